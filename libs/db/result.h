#pragma once

#include "base/record.h"

#include <memory>
#include <mutex>
#include <string_view>

struct pg_result;

namespace vask::db {

/// The rows of a statement, kept as the driver received them and decoded when they are read.
/// Copies share the rows.
class Result {
public:
    Result() = default;
    /// Takes ownership.
    explicit Result(pg_result* rows);

    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    int affectedRows() const;
    QString commandTag() const;
    const std::vector<ColumnInfo>& columns() const { return m_columns; }

    Value value(int row, int column) const;
    /// The bytes as the server sent them, empty where value() is null; they last as long as the rows.
    std::string_view text(int row, int column) const;
    /// A copy that decodes each column once, at its first read, and keeps its values: for rows that are read
    /// many times, as a printed batch is. It may be read from several threads.
    Result keepingDecoded() const;
    Record operator[](int row) const;

    struct Iterator {
        const Result* result;
        int row;
        Record operator*() const { return (*result)[row]; }
        void operator++() { ++row; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, m_size}; }

private:
    struct Decoded {
        explicit Decoded(size_t columns) : once(columns), values(columns) {}
        std::vector<std::once_flag> once;
        std::vector<std::vector<Value>> values;
    };
    Value decode(int row, int column) const;

    std::shared_ptr<pg_result> m_rows;
    std::shared_ptr<Decoded> m_decoded;
    std::vector<ColumnInfo> m_columns;
    int m_size = 0;
};

} // namespace vask::db
