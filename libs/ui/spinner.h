#pragma once

#include "ui/panel.h"

#include <QAbstractSpinBox>

namespace vask {

/// A whole number of up to four digits, such as a year. Its arrows, and the Up and Down keys, step it by one.
class bcspinner : public Input<bcspinner, QAbstractSpinBox> {
public:
    bcspinner(QWidget& parent, Screen& screen, const QString& name, const QString& caption);

    int integer() const { return value().toInt(); }

    /// Where the arrows stop. A typed number is taken as typed, inside these bounds or not.
    bcspinner& between(int lowest, int highest) { return with(m_lowest, lowest).with(m_highest, highest); }
    /// Takes no typing.
    bcspinner& arrowsOnly();
    /// After a click on the arrows or, when it takes no typing, anywhere on it.
    bcspinner& onClick(Action action) { return with(m_onClick, std::move(action)); }

private:
    void showValue() override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& text, int& position) const override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

    int m_lowest = 0;
    int m_highest = 9999;
    Action m_onClick;
};

bcspinner& spinner(Panel& panel, const QString& name, const QString& caption = {},
                   const Binding& binding = {});

} // namespace vask
