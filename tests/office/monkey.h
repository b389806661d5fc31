#pragma once

#include "dice.h"
#include "support/clerk.h"

class QLineEdit;

namespace vask::test {

/// Works whatever window is in front, knowing nothing of it but what a clerk sees. Chance alone seldom gets
/// past a screen's checks, so it prefers the moves that it has not made or that lead to such, and between
/// hostile entries it fills boxes in with what they have accepted before.
class Monkey {
public:
    /// Every file chooser is answered with `folder`.
    Monkey(Clerk& clerk, Dice& dice, QString folder)
        : m_clerk(clerk), m_dice(dice), m_folder(std::move(folder))
    {
    }

    /// Makes one move in the front window.
    void move();
    /// Types the text, as far as the screen lets it. In braces stand a key, {Alt+A}; a control to click,
    /// {@name}; or an entry of the open menu, {>Text}. A file chooser in the way is given the folder.
    void play(const QString& script);

    /// How many different moves it has been offered so far.
    int movesSeen() const { return static_cast<int>(m_promise.size()); }
    QStringList windowsSeen() const { return m_windows; }
    /// Told of each thing before it is done.
    std::function<void(const QString&)> onStep;

private:
    struct Move {
        QString name;
        int weight;
        std::function<void()> make;
        bool leaves = false;
    };
    using Moves = std::vector<Move>;

    Moves offered();
    void addMovesOf(QWidget& control, Moves& moves);
    const Move& pick(const Moves& moves);
    void learn(const Moves& moves);

    void attack(QWidget& box);
    void attackCell(const QString& grid);
    bool goToCell(const QString& grid);
    void enterHostile(QWidget* box);
    void fillIn();
    void satisfy(QLineEdit& box);
    QString plausibleFor(const QLineEdit& box);
    void pickFromList();
    void goAhead();
    void answerChooser(bool accepted);

    void paste(const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void click(const QString& name);

    Clerk& m_clerk;
    Dice& m_dice;
    QString m_folder;

    /// For each move, from 0 to 100, how likely it is to show something new.
    QHash<QString, int> m_promise;
    QString m_lastMove;
    QSet<QString> m_lastOffer;
    QHash<QString, QString> m_accepted;
    QStringList m_windows;
    QString m_window;
    int m_stay = 0;
};

} // namespace vask::test
