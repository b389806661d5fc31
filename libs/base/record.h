#pragma once

#include "base/value.h"

#include <QStringList>

#include <vector>

namespace vask {

/// Named values in order: a row that was read, a row to write, or the parameters of a statement.
/// Names ignore case. Reading a name that is not there throws, and names it.
class Record {
public:
    struct Entry {
        QString name;
        Value value;
    };

    Record() = default;
    Record(std::initializer_list<Entry> entries) : m_entries(entries) {}

    const Value& operator[](const QString& name) const;
    const Value* find(const QString& name) const;
    Record& set(const QString& name, Value value);

    /// A copy in which the other record's values replace or join these.
    Record with(const Record& other) const;
    Record only(const QStringList& names) const;

    bool isEmpty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};

/// The name and type of a column. Width and scale are -1 where they are not declared.
struct ColumnInfo {
    QString name;
    Value::Type type = Value::Type::Text;
    int width = -1;
    int scale = -1;

    bool operator==(const ColumnInfo&) const = default;
};

bool sameName(const QString& a, const QString& b);

/// A column, cursor or parameter that the program names and does not exist.
[[noreturn]] void throwUnknown(const QString& what, const QString& name);

} // namespace vask
