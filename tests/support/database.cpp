/*
 * Gives each test a PostgreSQL database cloned from a template, and connections to it under
 * different roles. Creating and dropping go through a short-lived connection to another database,
 * since none can be dropped from inside itself. The fixture's helpers work through the admin
 * connection, so they see only what the application's connection has committed.
 */
#include "support/database.h"

#include <QDir>
#include <QTextStream>
#include <QUuid>

namespace vask::test {
namespace {

db::ConnectionSettings serverSettings(const QString& database, const QString& role)
{
    const QString host = qEnvironmentVariable("VASK_TEST_HOST");
    if (host.isEmpty())
        throw std::runtime_error("This test needs a database: run it through scripts/with-test-db");
    return {.host = host, .database = database, .user = role};
}

void administer(const QString& statement)
{
    db::Connection(serverSettings("postgres", "vask_admin")).query(statement);
}

} // namespace

TestDatabase::TestDatabase(Data data) : m_name("test_" + QUuid::createUuid().toString(QUuid::Id128))
{
    // The name goes in unquoted: "test_" and 32 lowercase hex digits make a plain identifier,
    // within the server's limit of 63 bytes.
    administer(QString("CREATE DATABASE %1 OWNER vask_owner TEMPLATE %2")
                   .arg(m_name, data == Data::Demo ? "vask_demo" : "vask_nueva"));
}

TestDatabase::~TestDatabase()
{
    // FORCE ends sessions still open on the database, which would otherwise block the drop. An
    // exception leaving a destructor would terminate the whole test program.
    try {
        administer(QString("DROP DATABASE %1 WITH (FORCE)").arg(m_name));
    } catch (const db::Error&) {
        // It goes with the throw-away cluster.
    }
}

db::ConnectionSettings TestDatabase::settings(const QString& role) const
{
    return serverSettings(m_name, role);
}

std::unique_ptr<db::Connection> TestDatabase::connect(const QString& role) const
{
    auto connection = std::make_unique<db::Connection>(settings(role));
    connection->bindAlways("sec_ejec", unit);
    connection->runOnOpen({"SELECT util.abrir_sesion()"});
    setToday(*connection, today);
    return connection;
}

void setToday(db::Connection& connection, QDate date)
{
    // The false makes the setting last for the session, not just for the current transaction.
    connection.runOnOpen({"SELECT set_config('vask.hoy', :date, false)", {{"date", date}}});
}

QStringList rowsOf(const db::Result& result)
{
    QStringList rows;
    for (int row = 0; row < result.size(); ++row) {
        QStringList cells;
        for (int column = 0; column < std::ssize(result.columns()); ++column)
            cells << result.value(row, column).text();
        rows << cells.join('|');
    }
    return rows;
}

void DatabaseTest::given(const QString& statements)
{
    // The split ignores quoting, so a ';' inside a literal or a function body would cut the
    // statement in two. Blank pieces, as after a final ';', are skipped.
    for (const QString& statement : statements.split(';'))
        if (!statement.trimmed().isEmpty())
            admin->query(statement);
}

QStringList DatabaseTest::rows(const QString& sql, const Record& parameters)
{
    return rowsOf(admin->query(sql, parameters));
}

Value DatabaseTest::scalar(const QString& sql, const Record& parameters)
{
    return admin->scalar(sql, parameters);
}

void DatabaseTest::failWrites(const QString& table, const QString& events)
{
    // Sent directly, not through given(), because the body holds a ';'. Several tables can fail at
    // once: they share the function, and a trigger's name need only be unique within its table.
    admin->query("CREATE OR REPLACE FUNCTION planted_failure() RETURNS trigger LANGUAGE plpgsql AS "
                 "$$ BEGIN RAISE EXCEPTION 'fallo provocado'; END $$");
    admin->query(QString("CREATE TRIGGER planted_failure BEFORE %1 ON %2 FOR EACH ROW "
                         "EXECUTE FUNCTION planted_failure()")
                     .arg(events, table));
}

void DatabaseTest::allowWrites(const QString& table)
{
    admin->query("DROP TRIGGER planted_failure ON " + table);
}

void DatabaseTest::cutConnection()
{
    // The connection to be cut reports its own pid first; the admin's then waits up to 10 seconds
    // for that backend to end.
    admin->query("SELECT pg_terminate_backend(:pid, 10000)",
                 {{"pid", connection->scalar("SELECT pg_backend_pid()")}});
}

QStringList DatabaseTest::inconsistencies()
{
    QStringList broken;
    for (const QFileInfo& check : QDir(sourcePath("db/consistency")).entryInfoList({"*.sql"})) {
        QFile file(check.filePath());
        file.open(QIODevice::ReadOnly);
        // A row "7|A" from saldos.sql is reported as "saldos: 7|A".
        for (const QString& row : rows(file.readAll()))
            broken << check.baseName() + ": " + row;
    }
    return broken;
}

QString sourcePath(const QString& relative)
{
    return VASK_SOURCE_DIR "/" + relative;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void install(const QDir& home, const TestDatabase& database, const QString& moreSettings)
{
    home.mkpath("sys");
    QFile file(home.filePath("sys/sys_cont.ovr"));
    // Opening for writing empties the file, so a folder that PdfPrinter has already set there is
    // lost: install first.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QTextStream(&file) << "ano_ins=" << workingYear << "\nsec_ejec=" << unit
                       << "\nserv_db=" << database.settings().host
                       << "\nnombre_db=" << database.settings().database
                       << "\nusuario_db=vask_app\nimpresora_pdf=impresos\n"
                       << moreSettings;
}

} // namespace vask::test
