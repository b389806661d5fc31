#pragma once

#include "ui/control.h"
#include "ui/format.h"
#include "ui/messenger.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace vask {

/// The entry box. Its text is selected on entry; Enter, the arrows and a full box move on.
/// Without a declared format it takes that of its column.
class bctextbox : public Input<bctextbox, QLineEdit>, public Formatted<bctextbox> {
public:
    bctextbox(QWidget& parent, Screen& screen, const QString& name, const QString& caption);

    /// The value as it is shown: with its zeros, without trailing blanks.
    QString text() const { return format().shown(value()); }
    Decimal number() const { return value().number(); }
    qint64 integer() const { return value().integer(); }
    QDate date() const { return value().date(); }
    void clear() { setValue({}); }
    void setText(const QString&) = delete; // setValue

    /// Shows a value and never takes the focus.
    bctextbox& displayOnly();
    /// Can be entered, but not changed.
    bctextbox& readOnlyWhen(Condition condition) { return with(m_readOnlyWhen, std::move(condition)); }
    bctextbox& secret();
    bctextbox& bold();

    /// F1, and the other keys given, ask `pick`. An answer that is not empty is written and confirmed.
    bctextbox& help(std::function<Value()> pick, const QList<Qt::Key>& moreKeys = {});
    /// F1 opens the pick-list on this cursor.
    bctextbox& pickList(const QString& title, Cursor& list, const QString& code, const QString& description,
                        const QList<Qt::Key>& moreKeys = {});
    /// The pick-list's row of the code in the box.
    CursorRow listed() const;
    QString description() const { return listed()[m_descriptionColumn].text(); }
    /// On leaving, and before onLeave, a code that the pick-list lacks is emptied after the message.
    bctextbox& mustBeListed(Message otherwise = "")
    {
        return with(m_unlisted, std::optional(std::move(otherwise)));
    }

    /// Writes the value and leaves the box as Enter would.
    void confirm(const Value& value);

private:
    Format format() const { return m_format.completedBy(boundColumn()); }
    void showValue() override;
    void enter() override;
    bool leave() override;
    bool handleKey(QKeyEvent& key) override;
    void askForHelp();
    void typed(const QString& text);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    Condition m_readOnlyWhen;
    std::function<Value()> m_help;
    QList<Qt::Key> m_helpKeys{Qt::Key_F1};
    Binding m_listCode;
    QString m_descriptionColumn;
    std::optional<Message> m_unlisted;
    /// What the text being typed stands for; while the value is still this, the text is left alone.
    std::optional<Value> m_typed;
    bool m_justEntered = false;
};

/// A text of several lines. Tab moves on; Enter starts a line.
class bceditbox : public Input<bceditbox, QPlainTextEdit> {
public:
    bceditbox(QWidget& parent, Screen& screen, const QString& name, const QString& caption);

    bceditbox& lines(int count);
    bceditbox& upper() { return with(m_upper, true); }
    bceditbox& displayOnly();

private:
    void showValue() override;
    bool handleKey(QKeyEvent& key) override;

    bool m_upper = false;
};

} // namespace vask
