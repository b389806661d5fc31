#pragma once

#include "cursor/cursor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace vask {

class Screen;

using Action = std::function<void()>;
using Condition = std::function<bool()>;

/// A rule that may refuse by answering false. One that answers nothing always passes.
template <typename... Arguments>
class Rule {
public:
    Rule() = default;
    template <std::invocable<Arguments...> Function>
    Rule(Function function)
        : m_function([function](Arguments... arguments) {
              if constexpr (std::is_void_v<std::invoke_result_t<Function, Arguments...>>)
                  return function(arguments...), true;
              else
                  return static_cast<bool>(function(arguments...));
          })
    {
    }
    bool operator()(Arguments... arguments) const { return !m_function || m_function(arguments...); }

private:
    std::function<bool(Arguments...)> m_function;
};

/// A column of a cursor's current row.
struct Binding {
    Binding() = default;
    Binding(Cursor& cursor, QString column) : cursor(&cursor), column(std::move(column)) {}

    QPointer<Cursor> cursor;
    QString column;
};

/// What a screen knows of each thing on it.
class Control {
public:
    virtual ~Control();

    QWidget& widget() const { return m_widget; }
    QLabel* caption() const { return m_caption; }
    /// Puts the focus here, without running the check of the box that had it.
    void focus();

protected:
    friend class Screen;
    Control(QWidget& widget, Screen& screen, const QString& name, const QString& caption);

    Screen& owner() const { return *m_screen; }
    /// Puts the focus on the next stop of the tab order, without a check.
    void focusNext();
    /// Refreshes the screen whenever the cursor changes.
    void watch(const Cursor& cursor);
    bool intercept(QEvent& event);

    /// Brings the widget up to date. It runs after every action, so it must be cheap.
    virtual void display();
    virtual void enter();
    /// False keeps the focus here.
    virtual bool leave() { return m_onLeave(); }
    virtual bool handleKey(QKeyEvent& key);

    Condition m_enabledWhen;
    Condition m_visibleWhen;
    Action m_onEnter;
    Rule<> m_onLeave;
    QMap<int, Action> m_keys;

private:
    QWidget& m_widget;
    Screen* m_screen;
    QPointer<QLabel> m_caption;
};

/// A Qt widget as a Control, with the words in which every control is declared.
template <typename Self, typename Widget>
class Declared : public Widget, public Control {
public:
    Declared(QWidget& parent, Screen& screen, const QString& name, const QString& caption = {})
        : Widget(&parent), Control(*this, screen, name, caption)
    {
    }

    // Conditions are asked again after every action. Without one, setEnabled and setVisible serve.
    Self& enabledWhen(Condition condition) { return with(m_enabledWhen, std::move(condition)); }
    Self& visibleWhen(Condition condition) { return with(m_visibleWhen, std::move(condition)); }

    Self& onEnter(Action action) { return with(m_onEnter, std::move(action)); }
    /// Runs when the clerk leaves, changed or not. Answering false keeps the focus.
    Self& onLeave(Rule<> rule) { return with(m_onLeave, std::move(rule)); }
    Self& onKey(Qt::Key key, Action action) { return with(m_keys[key], std::move(action)); }

    Self& tip(const QString& text)
    {
        this->setToolTip(text);
        return self();
    }
    Self& skipTab()
    {
        this->setFocusPolicy(Qt::FocusPolicy(this->focusPolicy() & Qt::ClickFocus));
        return self();
    }

    void setVisible(bool visible) override
    {
        Widget::setVisible(visible);
        if (caption())
            caption()->setVisible(visible);
    }

protected:
    Self& self() { return static_cast<Self&>(*this); }
    template <typename T>
    Self& with(T& member, T value)
    {
        member = std::move(value);
        return self();
    }
    bool event(QEvent* event) override { return intercept(*event) || Widget::event(event); }
};

/// The value of a control: its own, a column's, or one computed at each refresh.
class ValueHolder {
public:
    Value value() const;
    bool isEmpty() const { return value().isEmpty(); }
    const Value& valueOnEntry() const { return m_onEntry; }
    /// Since the clerk came in.
    bool isChanged() const { return value() != m_onEntry; }

protected:
    const ColumnInfo* boundColumn() const;
    void store(const Value& value);

    Binding m_binding;
    std::function<Value()> m_computed;
    Action m_onChange;
    Value m_own;
    Value m_onEntry;
};

/// A control that holds a value. What the clerk types is stored at once, so the control and its column
/// never disagree.
template <typename Self, typename Widget>
class Input : public Declared<Self, Widget>, public ValueHolder {
public:
    using Declared<Self, Widget>::Declared;

    Self& bind(const Binding& binding)
    {
        if (binding.cursor)
            this->watch(*binding.cursor);
        return this->with(m_binding, binding);
    }
    /// Computed at each refresh: read cursors and members here, not the database.
    Self& shows(std::function<Value()> computed) { return this->with(m_computed, std::move(computed)); }
    /// After each change made by the clerk; setValue does not run it.
    Self& onChange(Action action) { return this->with(m_onChange, std::move(action)); }

    Self& setValue(const Value& value)
    {
        store(value);
        showValue();
        return this->self();
    }

protected:
    virtual void showValue() = 0;

    void display() override
    {
        Control::display();
        showValue();
    }
    void enter() override
    {
        m_onEntry = value();
        Control::enter();
    }
    /// Stores the clerk's change; to be called inside Screen::guard.
    void edited(const Value& value)
    {
        store(value);
        if (m_onChange)
            m_onChange();
    }
};

} // namespace vask
