#pragma once

#include "base/record.h"
#include "db/error.h"

#include <QDir>

#include <memory>

struct sqlite3;

namespace vask::db {

/// The workstation's own tables, in data/vask; the first use creates them. Open it where it is needed.
/// Values are marked `:name` and always bound, each statement commits at once, and a failure throws
/// db::Error.
class LocalDatabase {
public:
    explicit LocalDatabase(const QDir& home);

    std::vector<Record> query(const QString& sql, const Record& parameters = {});
    /// Answers the number of rows touched.
    int execute(const QString& sql, const Record& parameters = {});
    /// The first row.
    std::optional<Record> one(const QString& sql, const Record& parameters = {});

    /// Inserts the row or, when its key is there, changes the columns given. The names are constants.
    void store(const QString& table, const Record& row);

    bool hasTable(const QString& name);
    /// Safe for a name that comes from outside: nothing for an unknown table, as for an empty one.
    std::optional<Record> firstRow(const QString& table);

private:
    [[noreturn]] void fail(const QString& sql) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};

} // namespace vask::db
