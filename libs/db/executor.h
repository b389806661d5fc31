#pragma once

#include "db/error.h"
#include "db/result.h"

namespace vask::db {

/// A statement and its values, for whoever will run it (usually a cursor).
struct Query {
    QString sql;
    Record parameters = {};
};

/// Runs statements: a connection, or a transaction on one. Every failure throws db::Error.
///
/// Values are marked `:name` and always bound; `:sec_ejec` is the session's unit unless it is given.
/// The server infers each type from the first use, so write `(via = :via OR :via IS NULL)` in that order,
/// or cast: `:texto::text`. Table and column names are constants of the program.
class Executor {
public:
    virtual Result query(const QString& sql, const Record& parameters = {}) = 0;
    /// As query, for a statement run often whose plan does not hang on its values (a call of a function, a
    /// write by key): the connection parses it once and keeps it until it closes.
    virtual Result queryPrepared(const QString& sql, const Record& parameters = {}) = 0;

    /// Answers the number of rows touched.
    int execute(const QString& sql, const Record& parameters = {});
    /// The first row.
    std::optional<Record> one(const QString& sql, const Record& parameters = {});
    /// The first column of the first row; null without rows.
    Value scalar(const QString& sql, const Record& parameters = {});
    bool exists(const QString& sql, const Record& parameters = {});
    qint64 nextValue(const QString& sequence);

    void insert(const QString& table, const Record& row);
    /// `where` holds every column to match, `sec_ejec` included. Answer the number of rows touched.
    int update(const QString& table, const Record& changes, const Record& where);
    int remove(const QString& table, const Record& where);
    /// For a row that was read and must still be there. When none is touched, it was changed or deleted
    /// meanwhile: this throws `Error::UpdateConflict`, which fails the whole transaction.
    void updateRow(const QString& table, const Record& changes, const Record& where);
    void removeRow(const QString& table, const Record& where);

protected:
    ~Executor() = default;
};

/// The statements that Executor::insert, update and remove run.
Query insertion(const QString& table, const Record& row);
Query updating(const QString& table, const Record& changes, const Record& where);
Query removal(const QString& table, const Record& where);

/// What a write to a row that is no longer as it was read fails with.
Error rowGone(const QString& table);

/// Many values as one parameter: `WHERE predio_id = ANY(:ids)`.
Value arrayOf(const std::vector<Value>& values);

/// The text in which a value travels to the server.
QByteArray wireText(const Value& value);

} // namespace vask::db
