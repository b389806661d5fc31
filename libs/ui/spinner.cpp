/*
 * Turns typed digits and arrow steps into one number. Both paths hand it to edited() inside the
 * screen's guard(), and showValue() brings the stored value back into the line edit. Steps are
 * held to the bounds, while typing is checked against the four-digit format alone.
 */
#include "ui/spinner.h"

#include "ui/screen.h"

namespace vask {
namespace {

const Format fourDigits{.kind = Format::Digits, .length = 4};

Value numberIn(const QString& text)
{
    return Decimal::parse(text);
}

} // namespace

bcspinner::bcspinner(QWidget& parent, Screen& screen, const QString& name, const QString& caption)
    : Input(parent, screen, name, caption)
{
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFixedSize(fontMetrics().horizontalAdvance("0000") + 36, 24);
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { owner().guard([&] { edited(numberIn(text)); }); });
    connect(lineEdit(), &QLineEdit::inputRejected, this, [this] { owner().say.flash(refusedKey); });
}

bcspinner& bcspinner::arrowsOnly()
{
    lineEdit()->setReadOnly(true);
    // Clicks on the number now fall through to the spinner, so mouseReleaseEvent() sees them too.
    lineEdit()->setAttribute(Qt::WA_TransparentForMouseEvents);
    return *this;
}

void bcspinner::showValue()
{
    // While the clerk is in the box, text that already reads as the value is left alone, so a
    // refresh does not move the caret.
    if (owner().current() != this || !numberIn(text()).isIdentical(value()))
        lineEdit()->setText(value().text());
    update();
}

void bcspinner::stepBy(int steps)
{
    // With bounds 2000 and 2010, a typed 50 steps up to max(min(51, 2010), 2000) = 2000.
    owner().guard([&] { edited(std::max(std::min(integer() + steps, m_highest), m_lowest)); });
    selectAll();
}

QAbstractSpinBox::StepEnabled bcspinner::stepEnabled() const
{
    return StepEnabled()
        .setFlag(StepUpEnabled, integer() < m_highest)
        .setFlag(StepDownEnabled, integer() > m_lowest);
}

QValidator::State bcspinner::validate(QString& text, int& position) const
{
    return fourDigits.admits(text, position) ? QValidator::Acceptable : QValidator::Invalid;
}

void bcspinner::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractSpinBox::mouseReleaseEvent(event);
    if (m_onClick)
        owner().guard(m_onClick);
}

bcspinner& spinner(Panel& panel, const QString& name, const QString& caption, const Binding& binding)
{
    return (new bcspinner(panel, panel.owner(), name, caption))->bind(binding);
}

} // namespace vask
