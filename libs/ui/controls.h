#pragma once

#include "ui/control.h"
#include "ui/layout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

namespace vask {

/// A press first leaves the box or cell being edited, and does nothing if its check refuses.
/// "&" in the caption marks the access key.
class bccommandbutton : public Declared<bccommandbutton, QPushButton> {
public:
    bccommandbutton(QWidget& parent, Screen& screen, const QString& name);

    bccommandbutton& onPress(Action action) { return with(m_action, std::move(action)); }
    bccommandbutton& withPicture(const QString& name);
    /// An exit or search button: it sets GLSalir, so the box being left is not checked.
    bccommandbutton& skipsChecks() { return with(m_skipsChecks, true); }
    /// As skipsChecks, and Esc and the window's close box press it.
    bccommandbutton& cancels() { return with(m_cancels, true).skipsChecks(); }
    bool isCancel() const { return m_cancels; }

private:
    void press();
    bool handleKey(QKeyEvent& key) override;

    Action m_action;
    bool m_skipsChecks = false;
    bool m_cancels = false;
};

/// A drop-down list that shows a text and holds a code.
class bccombobox : public Input<bccombobox, QComboBox> {
public:
    struct Item {
        QString text;
        Value code;
    };

    bccombobox(QWidget& parent, Screen& screen, const QString& name, const QString& caption);

    /// Lists the cursor's rows, and follows their changes. A choice also moves the cursor to its row.
    bccombobox& from(Cursor& list, const QString& textColumn, const QString& codeColumn);
    bccombobox& items(std::vector<Item> items);
    bccombobox& wide(int characters);

private:
    void showValue() override;
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

    std::vector<Item> m_items;
    Binding m_listText;
    QString m_codeColumn;
    bool m_stale = false;
};

/// Holds true or false; in a text column "S" or "N", in a number column 1 or 0.
class bccheckbox : public Input<bccheckbox, QCheckBox> {
public:
    bccheckbox(QWidget& parent, Screen& screen, const QString& name, const QString& caption);

    bool isTicked() const { return value().flag(); }
    /// A text beside the box, which may follow its state.
    bccheckbox& texts(const QString& ticked, const QString& unticked = {});

private:
    void showValue() override;

    QString m_ticked;
    QString m_unticked;
};

/// Holds the number of the chosen option, from 1.
class bcoptiongroup : public Input<bcoptiongroup, QWidget> {
public:
    bcoptiongroup(QWidget& parent, Screen& screen, const QString& name, const QString& caption,
                  const QStringList& options);

    bcoptiongroup& vertical();
    QAbstractButton& option(int number) const { return *m_options.button(number); }

private:
    void showValue() override;
    bool handleKey(QKeyEvent& key) override;

    QButtonGroup m_options;
};

class bclabel : public Input<bclabel, QLabel> {
public:
    bclabel(QWidget& parent, Screen& screen, const QString& name);

    bclabel& bold();
    bclabel& colour(const QColor& colour);

private:
    void showValue() override { setText(value().text()); }
};

/// A part of a screen that is shown, hidden, enabled or disabled as a whole.
class Area : public Declared<Area, TitledBox> {
public:
    using Declared::Declared;
    Area& holding(const Item& content);
};

/// Pages with tabs. Turning a page first leaves the box being edited.
class Pages : public Declared<Pages, QTabWidget> {
public:
    Pages(QWidget& parent, Screen& screen, const QString& name);

    /// While the condition does not hold, the page cannot be turned to.
    Pages& add(const QString& name, const QString& title, const Item& content, Condition enabledWhen = {});
    /// After a page was turned, by the clerk or by the program.
    Pages& onTurn(Action action) { return with(m_onTurn, std::move(action)); }

private:
    void display() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    Action m_onTurn;
    std::map<int, Condition> m_pageEnabledWhen;
};

} // namespace vask
