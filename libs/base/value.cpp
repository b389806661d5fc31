/*
 * Reads, converts and compares cell values, each a variant whose active member gives its type. The
 * constructors turn empty texts and invalid dates into null, so the readers meet only null or
 * filled values. as() goes through these readers and back through the constructors, and the
 * comparison picks one reader for both sides by the types it meets.
 */
#include "base/value.h"

#include "base/text.h"

#include <ostream>

namespace vask {
namespace {

QStringView withoutTrailingBlanks(QStringView text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// Builds the ordering from < alone, so the types compared need no <=> of their own.
template <typename T>
std::weak_ordering compare(const T& a, const T& b)
{
    return a < b   ? std::weak_ordering::less
           : b < a ? std::weak_ordering::greater
                   : std::weak_ordering::equivalent;
}

} // namespace

Value::Value(QString text)
{
    if (!text.isEmpty())
        m_data = std::move(text);
}

Value::Value(QDate date)
{
    if (date.isValid())
        m_data = date;
}

Value::Value(const QDateTime& moment)
{
    if (moment.isValid())
        m_data = moment;
}

bool Value::isEmpty() const
{
    switch (type()) {
    case Type::Null:
        return true;
    case Type::Number:
        return std::get<Decimal>(m_data).isZero();
    case Type::Text:
        return QStringView(std::get<QString>(m_data)).trimmed().isEmpty();
    case Type::Flag:
        return !std::get<bool>(m_data);
    // A stored date is valid by construction, so neither kind of date counts as empty.
    default:
        return false;
    }
}

QString Value::text() const
{
    switch (type()) {
    case Type::Number:
        return std::get<Decimal>(m_data).toString();
    case Type::Text:
        return std::get<QString>(m_data);
    case Type::Date:
    case Type::DateTime:
        return formatDate(date());
    case Type::Flag:
        return flag() ? "S" : "N";
    default:
        return {};
    }
}

Decimal Value::number() const
{
    switch (type()) {
    case Type::Number:
        return std::get<Decimal>(m_data);
    case Type::Text:
        return Decimal::parse(std::get<QString>(m_data)).value_or(0);
    case Type::Flag:
        return flag() ? 1 : 0;
    default:
        return 0;
    }
}

QDate Value::date() const
{
    switch (type()) {
    case Type::Date:
        return std::get<QDate>(m_data);
    case Type::DateTime:
        return std::get<QDateTime>(m_data).date();
    case Type::Text:
        return parseDate(std::get<QString>(m_data));
    default:
        return {};
    }
}

QDateTime Value::dateTime() const
{
    return type() == Type::DateTime ? std::get<QDateTime>(m_data) : date().startOfDay();
}

// What cannot be read takes the blank of the wanted type: "abc" becomes 0 as a number, but null as
// a date, because the QDate constructor drops an invalid one.
Value Value::as(Type wanted) const
{
    if (isNull() || wanted == type())
        return *this;
    switch (wanted) {
    case Type::Number:
        return number();
    case Type::Text:
        return text();
    case Type::Date:
        return date();
    case Type::DateTime:
        return dateTime();
    case Type::Flag:
        return flag();
    default:
        return *this;
    }
}

std::weak_ordering operator<=>(const Value& a, const Value& b)
{
    using enum Value::Type;
    const auto either = [&](Value::Type type) { return a.type() == type || b.type() == type; };
    // "A7" is a word, so against 7 both compare as texts; blank text is not, and equals 0.
    const auto isWord = [](const Value& v) {
        return v.type() == Text && !v.isEmpty() && !Decimal::parse(v.text());
    };

    // The order of these tests matters: the first type found on either side decides how both are
    // read. A date against a moment compares days only.
    if (either(Flag))
        return a.flag() <=> b.flag();
    if (either(Date))
        return compare(a.date(), b.date());
    if (either(DateTime))
        return compare(a.dateTime(), b.dateTime());
    if (either(Number) && !isWord(a) && !isWord(b))
        return a.number() <=> b.number();
    return withoutTrailingBlanks(a.text()).compare(withoutTrailingBlanks(b.text())) <=> 0;
}

std::ostream& operator<<(std::ostream& out, const Value& value)
{
    return out << (value.isNull() ? "NULL" : value.text().toStdString());
}

std::ostream& operator<<(std::ostream& out, Decimal number)
{
    return out << number.toString().toStdString();
}

} // namespace vask
