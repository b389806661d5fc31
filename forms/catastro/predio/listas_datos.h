#pragma once

#include "contribuyentes/documento.h"
#include "db/executor.h"

/// What the boxes of the property master offer. Every list has the columns codigo and nombre.
namespace vask::predios::listas {

// The search criteria: the types in use in any unit.

db::Query tiposDeHabilitacion();
db::Query tiposDeVia();

// The way down to a cadastral block. `lugar` has the columns chosen above: habilitacion, via,
// manzana_urbana, cuadra, lado and sector_catastral.

/// Also tipo, nombre_tipo, and rotulo (name and type).
db::Query habilitaciones(const Record& lugar);
/// Also tipo and nombre_tipo.
db::Query vias(const Record& lugar);
db::Query manzanasUrbanas(const Record& lugar);
db::Query cuadras(const Record& lugar);
db::Query lados(const Record& lugar);
db::Query sectores(const Record& lugar);
/// Also cuadra_lado_id.
db::Query manzanas(const Record& lugar);

// The three levels of use, whole, with the codes of their own level and those above.

db::Query grupos();
db::Query subGrupos();
db::Query usos();

// A row of persona_municipio_vw, of any unit. By document, that of the session's unit is preferred.

std::optional<Record> propietario(db::Executor& db, qint64 id);
std::optional<Record> propietario(db::Executor& db, const Documento& documento);

} // namespace vask::predios::listas
