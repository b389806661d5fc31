/*
 * Brings a run up in a fixed order: the settings describe the connection, the shared connection is
 * opened, its schema version is checked, and only then are the session's unit bound and its row
 * read. The Workstation being filled carries the results, and its unit name is also copied to the
 * local table. A failed check leaves by exception, so the caller gets a complete Workstation or
 * none.
 */
#include "prgs/coneccion.h"

#include "base/text.h"
#include "db/local_database.h"
#include "prgs/ejecutora.h"

#include <QScopeGuard>

namespace vask {
namespace {

[[noreturn]] void fail(const QString& cause)
{
    throw db::Error(db::Error::Other, cause);
}

void requireKnownSchema(db::Connection& connection)
{
    // to_regclass gives null for a missing table instead of failing, so a database without
    // schema_migrations counts as version 0 and is refused with the message below.
    const int version = connection.scalar("SELECT to_regclass('schema_migrations')::text").isNull()
                            ? 0
                            : connection.scalar("SELECT max(version) FROM schema_migrations").toInt();
    if (version != VASK_SCHEMA_VERSION)
        fail(QString("La base de datos tiene la versión %1 del esquema y este programa necesita la %2. %3")
                 .arg(version)
                 .arg(VASK_SCHEMA_VERSION)
                 .arg(version > VASK_SCHEMA_VERSION ? "Actualice el programa."
                                                    : "Actualícela con scripts/db migrate."));
}

/// The local table names the unit for each year; nothing else fills it.
void copyUnitLocally(const Session& session, const QString& name)
{
    db::LocalDatabase local(session.home);
    // UNION drops duplicates and adds the working year even when ano_aplicacion has no row for it.
    for (const Record& year : session.GoConnDataSource.query(
             "SELECT ano_aplicacion FROM ano_aplicacion UNION SELECT :ano", {{"ano", session.gcano_eje}}))
        local.store("ejecutora", {{"ano_eje", year["ano_aplicacion"].text()},
                                  {"sec_ejec", zeroPad(session.gcsec_ejec, 6)},
                                  {"nombre", name}});
}

} // namespace

ConnectionPieces::ConnectionPieces(const db::Settings& settings)
{
    const db::ConnectionSettings login = settings.connection();
    gcprovider = "Provider=" + settings.value("provee_db");
    gcdbuser = "User ID=" + login.user;
    gcpassword = "Password=" + login.password;
    // For Oracle the data source is the database name and gcdatabase keeps its blank; otherwise
    // the two pieces carry the host and the database.
    if (settings.value("provee_db").startsWith("OraOLEDB.Oracle.1")) {
        gcservidor = "Data Source=" + login.database;
        gcplsqlrset = "PLSQLRSet=1";
    } else {
        gcdatabase = "Initial Catalog=" + login.database;
        gcservidor = "Data Source=" + login.host;
    }
}

// The connection is declared before the session and so is built first, as the session's
// initializer needs it.
Workstation::Workstation(const db::Settings& settings, const QDir& home, Messenger& messenger)
    : pieces(settings), connection(settings.connection()), session{connection, messenger, home}
{
    session.gcsec_ejec = settings.unit();
    session.gcano_eje = session.gcano_aplicacion = settings.workingYear();
    session.gcuserid = connection.settings().user;
}

std::unique_ptr<Workstation> coneccion(const QDir& home, Messenger& messenger, QMainWindow& mainWindow)
{
    auto station = std::make_unique<Workstation>(db::Settings(home), home.absolutePath(), messenger);
    station->environment = {.caption = mainWindow.windowTitle(),
                            .folder = QDir::currentPath(),
                            .safety = false,
                            .talk = false,
                            .path = "LIBS;PRGS;FORMS;REPORTS;SYS;progs"};
    Session& session = station->session;
    session.mainWindow = &mainWindow;

    coneccion(session);
    // First the version: an older database may lack what the next statements call.
    requireKnownSchema(station->connection);
    // Bound before Ejecutora::leer, whose query names :sec_ejec without passing a value.
    station->connection.bindAlways("sec_ejec", session.gcsec_ejec);
    station->connection.runOnOpen({"SELECT util.abrir_sesion()"});

    const Ejecutora unit = Ejecutora::leer(station->connection);
    // A missing row comes back with code 0, so for any other unit this comparison catches its
    // absence too.
    if (unit.sec_ejec != session.gcsec_ejec)
        fail(QString("La unidad ejecutora %1 no existe en la base de datos.")
                 .arg(zeroPad(session.gcsec_ejec, 6)));
    station->unitName = unit.nombre;
    copyUnitLocally(session, station->unitName);
    return station;
}

void coneccion(Session& session)
{
    session.messenger.progress("Conectando a la Base de Datos..... ");
    // The guard removes the note even when open throws.
    const QScopeGuard clearNote([&] { session.messenger.clearNote(); });
    session.GoConnDataSource.open();
}

} // namespace vask
