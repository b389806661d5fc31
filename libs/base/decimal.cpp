#include "base/decimal.h"

#include <algorithm>
#include <stdexcept>

namespace vask {
namespace {

using Wide = __int128_t;
constexpr int maxDigits = 18;

constexpr Wide powerOfTen(int exponent)
{
    Wide power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

constexpr Wide limit = powerOfTen(maxDigits);

Wide magnitude(Wide number)
{
    return number < 0 ? -number : number;
}

Wide roundedQuotient(Wide dividend, Wide divisor)
{
    const Wide quotient = dividend / divisor;
    if (magnitude(dividend % divisor) * 2 < magnitude(divisor))
        return quotient;
    return (dividend < 0) == (divisor < 0) ? quotient + 1 : quotient - 1;
}

[[noreturn]] void overflow()
{
    throw std::overflow_error("El número es demasiado grande");
}

} // namespace

Decimal Decimal::fit(Wide units, int scale)
{
    while ((magnitude(units) >= limit || scale > maxDigits) && scale > 0 && units % 10 == 0) {
        units /= 10;
        --scale;
    }
    if (magnitude(units) >= limit || scale > maxDigits)
        overflow();
    Decimal result(static_cast<qint64>(units));
    result.m_scale = scale;
    return result;
}

Wide Decimal::unitsAt(int scale) const
{
    return m_units * powerOfTen(scale - m_scale);
}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    qint64 units = 0;
    int scale = 0;
    bool fraction = false;
    bool anyDigit = false;
    std::optional<bool> roundUp;
    for (const char c : text) {
        if (c == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        anyDigit = true;
        if (units < limit / 10 && scale < maxDigits) {
            units = units * 10 + (c - '0');
            scale += fraction;
        } else if (!fraction) {
            return std::nullopt;
        } else if (!roundUp) {
            roundUp = c >= '5';
        }
    }
    units += roundUp.value_or(false);
    if (!anyDigit || (units == limit && scale == 0))
        return std::nullopt;
    return fit(negative ? -units : units, scale);
}

std::optional<Decimal> Decimal::parse(const QString& text)
{
    return parse(std::string_view(text.trimmed().toStdString()));
}

Decimal Decimal::rounded(int scale) const
{
    if (scale >= m_scale)
        return fit(unitsAt(scale), scale);
    return fit(roundedQuotient(m_units, powerOfTen(m_scale - scale)), scale);
}

Decimal Decimal::truncated(int scale) const
{
    return scale >= m_scale ? *this : fit(m_units / powerOfTen(m_scale - scale), scale);
}

Decimal Decimal::dividedBy(Decimal divisor, int scale) const
{
    if (divisor.isZero())
        throw std::domain_error("División entre cero");
    Wide dividend = 0;
    if (__builtin_mul_overflow(Wide(m_units), powerOfTen(scale + divisor.m_scale), &dividend))
        overflow();
    return fit(roundedQuotient(dividend, divisor.m_units * powerOfTen(m_scale)), scale);
}

QString Decimal::toString() const
{
    QString digits = QString::number(qAbs(m_units)).rightJustified(m_scale + 1, '0');
    if (m_scale > 0)
        digits.insert(digits.size() - m_scale, '.');
    return m_units < 0 ? '-' + digits : digits;
}

QString Decimal::grouped(int scale) const
{
    const Decimal shown = rounded(scale);
    QString text = shown.toString();
    const qsizetype firstDigit = shown.m_units < 0 ? 1 : 0;
    const qsizetype point = shown.m_scale > 0 ? text.indexOf('.') : text.size();
    for (qsizetype at = point - 3; at > firstDigit; at -= 3)
        text.insert(at, ',');
    return text;
}

Decimal operator+(Decimal a, Decimal b)
{
    const int scale = std::max(a.m_scale, b.m_scale);
    return Decimal::fit(a.unitsAt(scale) + b.unitsAt(scale), scale);
}

Decimal operator-(Decimal a, Decimal b)
{
    const int scale = std::max(a.m_scale, b.m_scale);
    return Decimal::fit(a.unitsAt(scale) - b.unitsAt(scale), scale);
}

Decimal operator*(Decimal a, Decimal b)
{
    return Decimal::fit(Wide(a.m_units) * b.m_units, a.m_scale + b.m_scale);
}

std::weak_ordering operator<=>(Decimal a, Decimal b)
{
    const int scale = std::max(a.m_scale, b.m_scale);
    return a.unitsAt(scale) <=> b.unitsAt(scale);
}

Decimal operator""_d(const char* digits)
{
    return Decimal::parse(std::string_view(digits)).value();
}

} // namespace vask
