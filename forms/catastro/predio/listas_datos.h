#pragma once

#include "catastro/niveles_datos.h"
#include "contribuyentes/documento.h"
#include "db/executor.h"

/// What the boxes of the property master offer. Every list has the columns codigo and nombre.
namespace vask::predios::listas {

// The search criteria: the types in use in any unit.

db::Query tiposDeHabilitacion();
db::Query tiposDeVia();

/// What the boxes of the way down to a cadastral block list beside codigo: nombre; for a development and a
/// street also tipo, nombre_tipo and rotulo (name and type); for the cadastral levels also cuadra_lado_id.
const Textos& ubicacion();

// The three levels of use, whole, with the codes of their own level and those above.

db::Query grupos();
db::Query subGrupos();
db::Query usos();

// A row of persona_municipio_vw, of any unit. By document, that of the session's unit is preferred.

std::optional<Record> propietario(db::Executor& db, qint64 id);
std::optional<Record> propietario(db::Executor& db, const Documento& documento);

} // namespace vask::predios::listas
