#pragma once

#include "base/decimal.h"

#include <QDateTime>
#include <QString>

#include <iosfwd>
#include <variant>

namespace vask {

/// What a column, a parameter or a box holds. An empty text and an empty date are null, as in the database;
/// a single blank is a value. Reading never fails: null reads as the blank of the type asked for.
class Value {
public:
    enum class Type { Null, Number, Text, Date, DateTime, Flag };

    Value() = default;
    Value(Decimal number) : m_data(number) {}
    template <std::integral Integer>
    Value(Integer number) : m_data(Decimal(number))
    {
    }
    Value(bool flag) : m_data(flag) {}
    Value(QString text);
    Value(const char* text) : Value(QString(text)) {}
    Value(QDate date);
    Value(const QDateTime& moment);
    template <typename T>
    Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value())
    {
    }
    Value(std::floating_point auto) = delete;
    Value(const void*) = delete;

    Type type() const { return static_cast<Type>(m_data.index()); }
    bool isNull() const { return type() == Type::Null; }
    /// Null, only blanks, zero or false.
    bool isEmpty() const;

    QString text() const;
    QString trimmed() const { return text().trimmed(); }
    Decimal number() const;
    qint64 integer() const { return number().toInteger(); }
    int toInt() const { return static_cast<int>(integer()); }
    QDate date() const;
    QDateTime dateTime() const;
    /// True, "S", or a number other than 0.
    bool flag() const { return type() == Type::Text ? trimmed() == "S" : !isEmpty(); }

    /// This value as another type; null stays null.
    Value as(Type type) const;
    /// Null in place of an empty value, for columns in which 0 must not be stored.
    Value orNull() const { return isEmpty() ? Value() : *this; }
    /// The test for a change: unlike ==, it tells null from 0 and minds trailing blanks.
    bool isIdentical(const Value& other) const { return m_data == other.m_data; }

    /// Compares as a clerk reads: null is the blank of the other side, trailing blanks do not count, and a
    /// code compared with a number is read as one ("07" == 7). Texts sort by code point.
    friend std::weak_ordering operator<=>(const Value& a, const Value& b);
    friend bool operator==(const Value& a, const Value& b) { return (a <=> b) == 0; }

private:
    std::variant<std::monostate, Decimal, QString, QDate, QDateTime, bool> m_data;
};

std::ostream& operator<<(std::ostream& out, const Value& value);
std::ostream& operator<<(std::ostream& out, Decimal number);

} // namespace vask
