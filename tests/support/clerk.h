#pragma once

#include "support/database.h"
#include "support/stage.h"
#include "ui/formmanager.h"
#include "ui/screen.h"

#include <QMainWindow>
#include <QTemporaryDir>

namespace vask::test {

/// Works the real windows with keys and clicks, one step at a time, also inside modal screens and menus.
/// Controls are those of the front window, by object name; buttons also by caption or tooltip.
/// Asking for what is not there, or using what is hidden or disabled, fails the test.
class Clerk {
public:
    /// Runs application code that may open windows and wait in them.
    void act(std::function<void()> action);
    /// Lets the application run until the condition holds, for work done by another process.
    void waitUntil(const std::function<bool()>& condition);

    /// Types where the focus is. '\n' is Enter and '\t' is Tab. Remember that a full box moves on by itself.
    void type(const QString& keys);
    /// Clicks into the box, unless the focus is there, and types over its text.
    void type(const QString& box, const QString& keys);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Alt and a capital letter: a button's or a page's hot key.
    void alt(char letter) { press(Qt::Key(letter), Qt::AltModifier); }
    /// A button, a box, a check box, an option (by its text) or a page (by its name).
    void click(const QString& name);
    /// In a drop-down list, the first item that contains the text.
    void choose(const QString& list, const QString& text);

    void clickCell(const QString& grid, int row, int column = 0);
    void doubleClickCell(const QString& grid, int row, int column = 0);
    /// Opens the grid's right-click menu and chooses an entry.
    void chooseFromMenu(const QString& grid, const QString& entry);
    /// Chooses in the menu or cell list that is open.
    void chooseEntry(const QString& entry);
    /// The entries of the grid's right-click menu, the disabled ones in parentheses.
    QStringList menuOf(const QString& grid);

    /// The object name of the front window; empty when there is none.
    QString front() const;
    QString title() const { return frontWindow().windowTitle(); }
    /// The object name of the control that has the focus.
    QString focused() const;
    /// What a box, list, label or button shows.
    QString text(const QString& name) const;
    /// What each shows, joined by '|'.
    QString texts(const QStringList& names) const;
    bool enabled(const QString& name) const { return widget(name).isEnabled(); }
    bool visible(const QString& name) const { return widget(name).isVisible(); }
    bool ticked(const QString& name) const { return widget(name).property("checked").toBool(); }
    /// Each row as its cells joined by '|'; a check box is "[x]" or "[ ]".
    QStringList gridRows(const QString& grid) const;
    int currentRow(const QString& grid) const;

    /// Checks that the front window fits 1366 x 768, and saves its picture when VASK_PICTURES names a folder.
    void takePicture(const QString& name = {});
    /// The front window drawn over the windows beneath it, as the clerk sees it.
    QPixmap picture() const;

    QWidget& frontWindow() const;
    QWidget& widget(const QString& name) const;
    /// Closes whatever is still open, as a test must before the objects that its windows use go away.
    void closeEverything();

protected:
    /// The main window that stays under the screens, which closeEverything leaves open.
    QPointer<QWidget> m_desk;

private:
    QWidget& usable(const QString& name) const;
    void sendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers);
    void clickAt(QWidget& widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);
    bool openMenu(const QString& grid);

    Stage m_stage;
};

/// A menu's entries, with their & marks, as "Title(Bar - Submenu(Bar))".
QString outline(const QWidget& menu);

/// Records the messages in place of showing them, and answers the questions.
class RecordingMessenger final : public Messenger {
public:
    explicit RecordingMessenger(const db::Connection* connection = nullptr) : m_connection(connection) {}
    /// Fails the test for an error box or a failed fill that it never read.
    ~RecordingMessenger() override;

    void clearNote() override {}
    bool advance(const Advance& advance) override;
    void endAdvance() override { m_advancing = false; }

    /// The texts of a long job's dialog, each time that it moved.
    QStringList advances;
    /// The clerk presses "Cancelar" when the dialog has moved this many times; 0 for never.
    int cancelAt = 0;

    /// The texts shown since the last call, without the progress notes unless they are asked for.
    QStringList take(bool withProgress = false);
    /// Answers to the coming questions, in order. A question without one fails the test.
    QList<Answer> answers;
    /// Every message so far, for a test of kinds and titles.
    std::vector<Message> all;

private:
    Answer present(const Message& message) override;
    const db::Connection* m_connection;
    size_t m_taken = 0;
    /// A job's dialog is up, and a box shown now would stand over it.
    bool m_advancing = false;
};

/// Matches a QString that contains the text.
MATCHER_P(Has, text, "")
{
    return arg.contains(text);
}

/// The standard error box.
inline const auto errorBox = Has("Número de Error: ");

/// Puts the session in the test's unit and working year, at 10:30 on the test's day.
void placeInTheTestUnit(Session& session);

/// A logged-in session on a database of its own, and a clerk. The screens open in a main window built as the
/// program builds its own: the user's menu bar, and a work area under the edit toolbar.
class ScreenTest : public DatabaseTest, public Clerk {
protected:
    explicit ScreenTest(Data data = Data::NewUnit);
    void TearDown() override { closeEverything(); }

    /// Calls an opening function with the session and the arguments. What a modal screen hands back is in
    /// `returned` once it has closed; for other results, call act() with a lambda that sets a member.
    template <typename Function, typename... Arguments>
    void open(Function function, Arguments... arguments)
    {
        returned.reset();
        act([=, this] {
            if constexpr (std::is_convertible_v<decltype(function(session, arguments...)), Value>)
                returned = Value(function(session, arguments...));
            else
                function(session, arguments...);
        });
    }

    /// For a test that gives the session a main window of its own, or runs the program, which builds one.
    void withoutDesk();
    /// The main window under the screens, with the clerk's menu.
    QMainWindow& desk() const { return *m_mainWindow; }

    QStringList said() { return messages.take(); }
    void answer(Answer answer) { messages.answers << answer; }

    QTemporaryDir home;
    RecordingMessenger messages{connection.get()};
    Session session{*connection, messages, QDir(home.path())};
    std::optional<Value> returned;

private:
    CommandRegistry m_deskCommands;
    std::unique_ptr<QMainWindow> m_mainWindow = std::make_unique<QMainWindow>();
    /// Goes before the window, whose bars it takes down.
    std::unique_ptr<formmanager> m_editWindow;
};

} // namespace vask::test
