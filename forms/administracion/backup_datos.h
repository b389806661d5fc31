#pragma once

#include "db/settings.h"
#include "prgs/separate_connection.h"

/// Backups of the whole database, made and restored by the server's own tools while the windows repaint.
namespace vask::backup {

using Outcome = SeparateConnection::Outcome;

/// The backups of every unit, oldest first.
db::Query bitacora();
void anotar(const Session& session, const QString& carpeta, const QString& nombre);

/// The installation's database with the backup login: `usuario_backup` and sys/clave_backup, or else the
/// owner.
db::ConnectionSettings acceso(const db::Settings& settings);

/// Throws a Refusal for a name that would leave the folder.
QString rutaDe(const QString& carpeta, const QString& nombre);

/// Writes a new file that only its owner can read, and leaves none when it fails. Throws a Refusal when the
/// file exists.
Outcome generar(const db::ConnectionSettings& acceso, const QString& ruta);

/// Creates the database `nueva`, a plain identifier, from the file, and leaves none when it fails.
Outcome recuperar(const db::ConnectionSettings& acceso, const QString& ruta, const QString& nueva);

} // namespace vask::backup
