/*
 * Ties a widget to its Screen and gives it the value it shows. The constructor enters the control
 * in the screen's list, and the destructor has the screen forget it. In between, intercept() sees
 * the widget's events before the widget does: it answers shortcuts on buttons, then offers a key
 * press to confirmsMove(), the onKey actions and handleKey(), in that order. ValueHolder picks the
 * source of the value and writes changes back.
 */
#include "ui/control.h"

#include "ui/screen.h"

#include <QAbstractButton>

namespace vask {

Control::Control(QWidget& widget, Screen& screen, const QString& name, const QString& caption)
    : m_widget(widget), m_screen(&screen)
{
    widget.setObjectName(name);
    screen.m_controls << this;
    if (caption.isEmpty())
        return;
    m_caption = new QLabel(caption, widget.parentWidget());
    m_caption->setObjectName(name + "_caption");
    widget.setAccessibleName(caption);
}

Control::~Control()
{
    // Control is the second base of Declared, so this runs while the widget itself still exists.
    if (m_screen)
        m_screen->forget(*this);
}

void Control::focus()
{
    m_screen->focus(*this);
}

void Control::focusNext()
{
    m_screen->stepFrom(&m_widget, true);
}

void Control::watch(const Cursor& cursor)
{
    // Controls bound to the same cursor share one connection. UniqueConnection needs a member
    // function here, as it does not work with lambdas.
    QObject::connect(&cursor, &Cursor::changed, m_screen, &Screen::refreshLater, Qt::UniqueConnection);
}

bool Control::intercept(QEvent& event)
{
    if (event.type() == QEvent::EnabledChange && m_caption)
        m_caption->setEnabled(m_widget.isEnabled());
    if (!m_screen || !m_screen->isOpen())
        return false;
    if (event.type() == QEvent::FocusIn)
        m_screen->followFocus();
    // Qt would press after a delay, while the clerk's next keys go to the wrong place.
    if (event.type() == QEvent::Shortcut && !static_cast<QShortcutEvent&>(event).isAmbiguous())
        if (auto* button = qobject_cast<QAbstractButton*>(&m_widget)) {
            button->click();
            return true;
        }
    if (event.type() == QEvent::FocusOut && m_screen->m_movedTo == &m_widget)
        m_screen->m_movedTo = nullptr;
    // A key that a child widget ignores goes on to its parent, whose intercept() would act on it
    // again without the hasFocus() test.
    if (event.type() != QEvent::KeyPress || !m_widget.hasFocus())
        return false;

    auto& key = static_cast<QKeyEvent&>(event);
    if (m_screen->confirmsMove(m_widget, key))
        return true;
    // The keypad's Enter is looked up as Return, so an action for it must be registered under
    // Key_Return.
    m_screen->lnlastkey = key.key() == Qt::Key_Enter ? Qt::Key_Return : key.key();
    if (const Action action = m_keys.value(m_screen->lnlastkey)) {
        m_screen->guard(action);
        return true;
    }
    return handleKey(key);
}

void Control::display()
{
    if (m_enabledWhen)
        m_widget.setEnabled(m_enabledWhen());
    if (m_visibleWhen)
        m_widget.setVisible(m_visibleWhen());
}

void Control::enter()
{
    if (m_onEnter)
        m_onEnter();
}

bool Control::handleKey(QKeyEvent& key)
{
    // Left to Qt, so that Ctrl+Tab can travel up to Pages::keyPressEvent().
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        m_screen->moveOn(key.key() != Qt::Key_Backtab && !(key.modifiers() & Qt::ShiftModifier));
        return true;
    default:
        return false;
    }
}

Value ValueHolder::value() const
{
    // A computed value hides the column, and the column hides m_own. If the cursor is deleted, its
    // QPointer becomes null and m_own, which store() also sets, takes over.
    if (m_computed)
        return m_computed();
    return m_binding.cursor ? (*m_binding.cursor)[m_binding.column] : m_own;
}

const ColumnInfo* ValueHolder::boundColumn() const
{
    const int column = m_binding.cursor ? m_binding.cursor->column(m_binding.column) : -1;
    return column < 0 ? nullptr : &m_binding.cursor->columns()[column];
}

void ValueHolder::store(const Value& value)
{
    m_own = value;
    if (const ColumnInfo* column = boundColumn()) {
        // An emptied number box holds 0.
        const bool zero = value.isNull() && column->type == Value::Type::Number;
        m_binding.cursor->set(m_binding.column, zero ? Value(0) : value);
    }
}

} // namespace vask
