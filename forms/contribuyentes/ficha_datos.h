#pragma once

#include "contribuyentes/documento.h"
#include "db/connection.h"

/// Writing the registry: a person's row and its row as a taxpayer of a unit.
namespace vask::ficha {

inline const QString noRegistrado = "El Contribuyente y/o Razón Social NO se encuentra registrado.";

/// What names a taxpayer's row.
struct Llave {
    int sec_ejec;
    Documento documento;

    Record columnas() const { return documento.columnas().set("sec_ejec", sec_ejec); }
};

/// The person's whole row.
db::Query persona(const Documento& documento);
/// The person's whole rows as a taxpayer, the session unit's first. Each also has the place of its unit:
/// sede_departamento, sede_provincia, sede_distrito.
db::Query inscripciones(const Documento& documento);
/// The pension regimes: codigo_det, descripcion.
db::Query regimenes();

/// Whatever unit registered the person.
bool existe(db::Executor& db, const Documento& documento);
/// As titular or spouse, in any unit and state.
bool haDeclarado(db::Executor& db, const Documento& documento);

/// The columns that are not given take their defaults.
void crear(db::Transaction& tx, const Llave& llave, const Record& persona, const Record& contribuyente);
// Both fail when the row is no longer there.
void modificarPersona(db::Transaction& tx, const Documento& documento, const Record& cambios);
void modificarContribuyente(db::Transaction& tx, const Llave& llave, const Record& cambios);
/// False, and the transaction must be rolled back, while any row refers to the taxpayer or the person.
[[nodiscard]] bool eliminar(db::Transaction& tx, const Llave& llave);

/// The values as they are stored: texts trimmed, and so null when they are blank.
Record recortados(const Record& fila);

} // namespace vask::ficha
