/*
 * Dumps the database to a file and restores such a file into a new database by running pg_dump and
 * pg_restore, with a log of backups in file_backup. Both operations first open a connection of
 * their own, which tells a failed login from a failed tool, and on failure try to remove what they
 * had created. The log row is not written by either; anotar has to be called separately.
 */
#include "administracion/backup_datos.h"

#include <QEventLoop>
#include <QProcess>

namespace vask::backup {
namespace {

/// The login travels in the environment, which other users can't read, and never on the command line.
QProcessEnvironment entornoDe(const db::ConnectionSettings& acceso)
{
    const std::pair<const char*, QString> variables[] = {{"PGHOST", acceso.host},
                                                         {"PGPORT", acceso.port},
                                                         {"PGDATABASE", acceso.database},
                                                         {"PGUSER", acceso.user},
                                                         {"PGPASSWORD", acceso.password},
                                                         {"PGSSLMODE", acceso.sslMode},
                                                         {"PGSSLROOTCERT", acceso.sslRootCertificate},
                                                         {"PGCONNECT_TIMEOUT", "10"},
                                                         {"PGTARGETSESSIONATTRS", "read-write"}};
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // An empty setting is left out, so the inherited variable or the client library's default
    // applies: with no port given, PGPORT from the system or else 5432.
    for (const auto& [nombre, valor] : variables)
        if (!valor.isEmpty())
            entorno.insert(nombre, valor);
    return entorno;
}

bool ejecutar(const db::ConnectionSettings& acceso, const QString& programa, const QStringList& argumentos)
{
    QProcess proceso;
    proceso.setProcessEnvironment(entornoDe(acceso));
    // The clerk is told only that it failed; the cause goes to the application's error output.
    proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop espera;
    QObject::connect(&proceso, &QProcess::finished, &espera, &QEventLoop::quit);
    // Without a terminal to answer it, a password prompt would stall the tool; this makes it fail
    // instead.
    proceso.start(programa, QStringList{"--no-password"} + argumentos);
    if (!proceso.waitForStarted())
        return false;
    // Windows keep repainting during a long run, while clicks and keys are held back so that no
    // second operation starts meanwhile.
    espera.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop can also end because the application quits, with the tool still running; that
    // counts as failure. The exit code means something only after a normal exit.
    return proceso.state() == QProcess::NotRunning && proceso.exitStatus() == QProcess::NormalExit &&
           proceso.exitCode() == 0;
}

// Only db::Error becomes false; an exception of another type passes through to the caller.
bool resulta(const std::function<void()>& paso)
{
    try {
        paso();
        return true;
    } catch (const db::Error&) {
        return false;
    }
}

} // namespace

db::Query bitacora()
{
    return {"SELECT * FROM file_backup ORDER BY fecha, archivo, ruta"};
}

void anotar(const Session& session, const QString& carpeta, const QString& nombre)
{
    session.GoConnDataSource.insert(
        "file_backup",
        {{"sec_ejec", session.gcsec_ejec}, {"archivo", nombre}, {"fecha", session.now()}, {"ruta", carpeta}});
}

db::ConnectionSettings acceso(const db::Settings& settings)
{
    db::ConnectionSettings login = settings.connection();
    const QString propio = settings.value("usuario_backup");
    // User and password are chosen by the same test, so they stay a pair: vask_owner with
    // clave_owner, or the configured user with clave_backup.
    login.user = propio.isEmpty() ? "vask_owner" : propio;
    login.password = settings.secret(propio.isEmpty() ? "clave_owner" : "clave_backup");
    return login;
}

QString rutaDe(const QString& carpeta, const QString& nombre)
{
    if (nombre.contains('/') || nombre.contains('\\'))
        throw Refusal("Nombre de archivo no válido: " + nombre);
    // Absolute, so that no tool takes it for an option.
    return QDir(carpeta).absoluteFilePath(nombre + ".bak");
}

Outcome generar(const db::ConnectionSettings& acceso, const QString& ruta)
{
    if (!resulta([&] { db::Connection(acceso).open(); }))
        return Outcome::NotConnected;
    // NewOnly checks and creates in one step, so an existing backup is not overwritten, and the
    // file is private to its owner before any data reaches it.
    if (!QFile(ruta).open(QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) {
        if (QFile::exists(ruta))
            throw Refusal("El archivo " + ruta + " ya existe");
        return Outcome::Failed;
    }
    if (ejecutar(acceso, "pg_dump", {"--format=custom", "--lock-wait-timeout=30s", "--file=" + ruta}))
        return Outcome::Done;
    // A partial file left here would make the next attempt under that name be refused as already
    // existing.
    QFile::remove(ruta);
    return Outcome::Failed;
}

Outcome recuperar(const db::ConnectionSettings& acceso, const QString& ruta, const QString& nueva)
{
    db::Connection servidor(acceso);
    if (!resulta([&] { servidor.open(); }))
        return Outcome::NotConnected;
    // As scripts/db creates one: the owner's, whoever restores it, and with texts sorting by code point.
    if (!resulta([&] {
            // A name already in use fails here and returns before the DROP below, so an existing
            // database is not lost.
            servidor.query(
                "CREATE DATABASE " + nueva +
                " OWNER vask_owner TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C.UTF-8'");
        }))
        return Outcome::Failed;
    if (ejecutar(acceso, "pg_restore", {"--single-transaction", "--dbname=" + nueva, ruta}))
        return Outcome::Done;
    // This connection is to another database, as PostgreSQL won't drop the one in use. If the drop
    // fails too, the result is still Failed and the new database remains.
    resulta([&] { servidor.query("DROP DATABASE " + nueva); });
    return Outcome::Failed;
}

} // namespace vask::backup
