#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>
#include <string_view>

namespace vask {

/// An exact decimal of up to 18 digits. Sums and products are exact, rounding is half away from zero and
/// happens only where it is asked for, and a result that does not fit throws std::overflow_error.
class Decimal {
public:
    constexpr Decimal() = default;
    template <std::integral Integer>
    constexpr Decimal(Integer whole) : m_units(static_cast<qint64>(whole))
    {
    }
    Decimal(std::floating_point auto) = delete;

    /// Reads "-1234.50". Decimals that do not fit are rounded off; anything else gives nothing.
    static std::optional<Decimal> parse(std::string_view text);
    static std::optional<Decimal> parse(const QString& text);

    int scale() const { return m_scale; }
    bool isZero() const { return m_units == 0; }

    Decimal rounded(int scale) const;
    Decimal truncated(int scale) const;
    Decimal dividedBy(Decimal divisor, int scale) const;
    Decimal abs() const { return m_units < 0 ? -*this : *this; }
    /// The whole part.
    qint64 toInteger() const { return truncated(0).m_units; }

    /// "1234.50", with the decimals that the number carries.
    QString toString() const;
    /// "1,234.50".
    QString grouped(int scale = 2) const;

    Decimal operator-() const { return Decimal() - *this; }
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator*(Decimal a, Decimal b);
    friend std::weak_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return (a <=> b) == 0; }

private:
    static Decimal fit(__int128_t units, int scale);
    __int128_t unitsAt(int scale) const;

    qint64 m_units = 0;
    int m_scale = 0;
};

/// 12.50_d, read from its digits and never through a double.
Decimal operator""_d(const char* digits);

} // namespace vask
