/*
 * Checks the arithmetic, rounding and parsing of Decimal, the two ways of comparing a Value, and
 * the reading of dates. The cases are fixed numbers and texts without a database or a window.
 * Input that does not fit is either refused by the parser or answered with an exception, never
 * with a wrong number.
 */
#include "base/record.h"
#include "base/text.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vask {
namespace {

TEST(Decimal, SumsAndProductsAreExact)
{
    EXPECT_EQ(0.1_d + 0.2_d, 0.3_d);
    EXPECT_EQ((594.90_d * 590).toString(), "350991.00");
    EXPECT_EQ((1.005_d - 2).toString(), "-0.995");
    EXPECT_LT(-(0.01_d), 0);
}

TEST(Decimal, RoundsHalfAwayFromZero)
{
    // A half goes away from zero, so 2.675 becomes 2.68 and -2.675 becomes -2.68. A negative
    // number that rounds to zero loses its sign.
    const std::pair<Decimal, QString> cases[] = {
        {2.675_d, "2.68"}, {-(2.675_d), "-2.68"},          {2.6749_d, "2.67"},          {-(0.004_d), "0.00"},
        {7, "7.00"},       {999999.995_d, "1,000,000.00"}, {-(123456_d), "-123,456.00"}};
    for (const auto& [number, shown] : cases)
        EXPECT_EQ(number.grouped(2), shown);
    EXPECT_EQ(Decimal(100).dividedBy(3, 2), 33.33_d);
    // The second argument is the number of decimals: the quotient -0.025 is rounded to -0.03.
    EXPECT_EQ((0.05_d).dividedBy(-2, 2), -(0.03_d));
    EXPECT_EQ((9.999_d).truncated(2), 9.99_d);
}

TEST(Decimal, RefusesWhatItCannotHold)
{
    for (const QString text : {"", "-", ".", "1,5", "1.2.3", "1e3", "1234567890123456789"})
        EXPECT_FALSE(Decimal::parse(text)) << text.toStdString();
    // Surplus decimals are cut off, whereas surplus digits before the point, as in the last text
    // above, are refused.
    EXPECT_EQ(Decimal::parse(QString("33.33333333333333333333")), 33.3333333333333333_d);
    EXPECT_THROW(999999999999999999_d + 1, std::overflow_error);
    EXPECT_THROW(9999999999.99_d * 9999999999.99_d, std::overflow_error);
    EXPECT_THROW(Decimal(1).dividedBy(0, 2), std::domain_error);
}

TEST(Value, ComparesAsAClerkReadsButTellsChangesExactly)
{
    // Null equals zero and blanks, a text equals a number of the same value, and trailing blanks
    // do not count. isIdentical tells these pairs apart, so replacing one by the other is still a
    // change.
    const std::pair<Value, Value> alike[] = {{{}, 0}, {{}, " "}, {"07", 7}, {"AB  ", "AB"}};
    for (const auto& [a, b] : alike) {
        EXPECT_EQ(a, b);
        EXPECT_FALSE(a.isIdentical(b));
    }
    // Two texts are compared as texts, although either of them equals the number 7.
    EXPECT_NE(Value("07"), Value("7"));
    EXPECT_NE(Value("X"), Value(0));
    // Ñ comes after Z, not after N as in the Spanish alphabet.
    EXPECT_LT(Value("Z"), Value("Ñ"));
    EXPECT_TRUE(Value(1.50_d).isIdentical(1.5_d));
    EXPECT_TRUE(Value("").isNull());
}

TEST(Dates, OnlyRealDaysWithFourDigitYearsAreRead)
{
    EXPECT_EQ(parseDate("29/02/2024"), QDate(2024, 2, 29));
    for (const QString text : {"29/02/2026", "01/13/2026", "01/01/26", "01/01/0026", ""})
        EXPECT_FALSE(parseDate(text).isValid()) << text.toStdString();
}

} // namespace
} // namespace vask
