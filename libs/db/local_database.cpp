/*
 * Keeps a small SQLite file and passes rows to and from it as Records. The constructor creates the
 * file and its tables when needed; after that the other methods reach the tables through query(),
 * which prepares, binds, steps and finalizes one statement per call. No statement stays open
 * between calls. Failures go through fail(), which reads the error from the handle and throws.
 */
#include "db/local_database.h"

#include "db/executor.h"

#include <sqlite3.h>

namespace vask::db {
namespace {

// BEGIN IMMEDIATE takes the write lock at once, so of two programs starting together the second
// waits, then repeats the script without effect, thanks to the NOT EXISTS tests. The version is
// set inside the transaction, so it becomes 1 only along with all the tables.
const char* const schema = R"(
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS settings (setcwallpaper TEXT, setccaption TEXT, setcicon TEXT);
    INSERT INTO settings (setccaption) SELECT 'VASK' WHERE NOT EXISTS (SELECT 1 FROM settings);

    CREATE TABLE IF NOT EXISTS ejecutora (
        ano_eje TEXT NOT NULL,   -- four digits
        sec_ejec TEXT NOT NULL,  -- six digits, with leading zeros
        nombre TEXT,
        mes_cierre TEXT,
        PRIMARY KEY (ano_eje, sec_ejec));

    CREATE TABLE IF NOT EXISTS users (
        cuser_id TEXT NOT NULL PRIMARY KEY,
        cpassword TEXT,  -- a hash
        sec_ejec INTEGER,
        lsupervisor BOOLEAN NOT NULL DEFAULT 0,
        lcontador BOOLEAN NOT NULL DEFAULT 0);

    CREATE TABLE IF NOT EXISTS users_menu (
        cuser_id TEXT, cmenu_id TEXT, titulo TEXT, titulo_sec TEXT,
        tipo TEXT, orden TEXT, nombre TEXT, procedimiento TEXT, estado INTEGER,
        PRIMARY KEY (cuser_id, cmenu_id, titulo, titulo_sec));

    CREATE TABLE IF NOT EXISTS users_opcion (
        cuser_id TEXT, cmenu_id TEXT, titulo TEXT, titulo_sec TEXT, opcion TEXT,
        tipo TEXT, orden TEXT, procedimiento TEXT, nombre TEXT, condicion TEXT, salto_tabla TEXT,
        salto_campo TEXT, comando TEXT, estado INTEGER, titulo1 TEXT, titulo_sec1 TEXT,
        PRIMARY KEY (cuser_id, cmenu_id, titulo, titulo_sec, opcion));

    PRAGMA user_version = 1;
    COMMIT;
)";

void bindValue(sqlite3_stmt* statement, int position, const Value& value)
{
    if (value.isNull())
        sqlite3_bind_null(statement, position);
    else if (value.type() == Value::Type::Flag ||
             (value.type() == Value::Type::Number && value.number().scale() == 0))
        sqlite3_bind_int64(statement, position, value.integer());
    else
        sqlite3_bind_text(statement, position, wireText(value), -1, SQLITE_TRANSIENT);
}

Value readValue(sqlite3_stmt* statement, int column)
{
    // The storage type must be read before the text, because the conversion to text can leave it
    // undefined.
    const int stored = sqlite3_column_type(statement, column);
    if (stored == SQLITE_NULL)
        return {};
    const QString text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // An expression has no declared type, so it passes both tests below and is read by how it is
    // stored.
    const QString declared = sqlite3_column_decltype(statement, column);
    if (sameName(declared, "BOOLEAN"))
        return text != "0";
    if (sameName(declared, "DATE"))
        return QDate::fromString(text, Qt::ISODate);
    return stored == SQLITE_TEXT ? Value(text) : Value(Decimal::parse(text));
}

} // namespace

LocalDatabase::LocalDatabase(const QDir& home) : m_handle(nullptr, sqlite3_close)
{
    home.mkpath("data");
    const QString path = home.absoluteFilePath("data/vask");
    // It holds password hashes, so it is born private.
    QFile(path).open(QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);

    sqlite3* handle = nullptr;
    // Without SQLITE_OPEN_CREATE, SQLite cannot make the file itself with wider permissions. The
    // NewOnly open above fails on a file that exists and leaves it as it is; a new empty file is a
    // valid database whose user_version is 0.
    const int opened = sqlite3_open_v2(path.toUtf8(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    // A failed open usually still gives a handle, which must be closed and which holds the message
    // that fail() reads.
    m_handle.reset(handle);
    if (opened != SQLITE_OK)
        fail({});
    // Set before the first statement, which may already meet another program's lock. Past five
    // seconds of waiting, the statement fails with SQLITE_BUSY, which fail() reports as InUse.
    sqlite3_busy_timeout(handle, 5000);

    if (one("PRAGMA user_version").value()["user_version"] == 0 &&
        sqlite3_exec(handle, schema, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail({});
}

// Call it right after the call that failed, since another call on the handle may replace the
// error. The extended code is needed to tell a repeated key from other broken constraints, such as
// NOT NULL.
void LocalDatabase::fail(const QString& sql) const
{
    const int code = sqlite3_extended_errcode(m_handle.get());
    const bool repeated = code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE;
    throw Error(repeated              ? Error::UniqueViolation
                : code == SQLITE_BUSY ? Error::InUse
                                      : Error::Other,
                QString("Base de datos local data/vask: %1.").arg(sqlite3_errmsg(m_handle.get())), {}, sql);
}

std::vector<Record> LocalDatabase::query(const QString& sql, const Record& parameters)
{
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in `sql` is compiled, which is why the schema script runs through
    // sqlite3_exec.
    if (sqlite3_prepare_v2(m_handle.get(), sql.toUtf8(), -1, &statement, nullptr) != SQLITE_OK)
        fail(sql);
    // Finalizes on a throw as well; sqlite3_close refuses to close a handle that still has
    // statements.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    for (int position = 1; position <= sqlite3_bind_parameter_count(statement); ++position)
        bindValue(statement, position,
                  parameters[QString(sqlite3_bind_parameter_name(statement, position)).mid(1)]);

    std::vector<Record> rows;
    int step = 0;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        Record& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.set(sqlite3_column_name(statement, column), readValue(statement, column));
    }
    // A broken constraint or a lock can show up only while stepping, so any end but SQLITE_DONE is
    // a failure.
    if (step != SQLITE_DONE)
        fail(sql);
    return rows;
}

int LocalDatabase::execute(const QString& sql, const Record& parameters)
{
    query(sql, parameters);
    // The count belongs to the latest INSERT, UPDATE or DELETE; a SELECT leaves the earlier number
    // in place.
    return sqlite3_changes(m_handle.get());
}

std::optional<Record> LocalDatabase::one(const QString& sql, const Record& parameters)
{
    // Reads every row before keeping the first, so a query on a large table should carry its own
    // LIMIT.
    const std::vector<Record> rows = query(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

// The conflict is found through a primary key or unique index; a table without one, such as
// settings, gets a new row each time. Columns missing from `row` keep their values in an existing
// row.
void LocalDatabase::store(const QString& table, const Record& row)
{
    QStringList columns, assignments, changes;
    for (const auto& entry : row) {
        columns << entry.name;
        assignments << QString("%1 = :%1").arg(entry.name);
        // IS NOT also compares nulls: a stored NULL differs from 5, where `<>` would give NULL and
        // skip the change.
        changes << QString("%1 IS NOT :%1").arg(entry.name);
    }
    // A row that is already as given is left alone, so that nothing waits for the disk to write it again.
    query(QString("INSERT INTO %1 (%2) VALUES (:%3) ON CONFLICT DO UPDATE SET %4 WHERE %5")
              .arg(table, columns.join(", "), columns.join(", :"), assignments.join(", "),
                   changes.join(" OR ")),
          row);
}

bool LocalDatabase::hasTable(const QString& name)
{
    // SQLite ignores the case of ASCII letters in table names, so the lookup does too.
    return one("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = :name COLLATE NOCASE",
               {{"name", name}})
        .has_value();
}

std::optional<Record> LocalDatabase::firstRow(const QString& table)
{
    if (!hasTable(table))
        return {};
    // A table name cannot be bound, so it is quoted, with inner quotes doubled: `a"b` becomes
    // `"a""b"`.
    return one(
        QString(R"(SELECT * FROM "%1" ORDER BY rowid LIMIT 1)").arg(QString(table).replace('"', "\"\"")));
}

} // namespace vask::db
