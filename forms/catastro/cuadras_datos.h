#pragma once

#include "db/connection.h"

/// Block sides, and their links to cadastral blocks.
namespace vask::cuadras {

// The lists of the code boxes have codigo and nombre.

/// The types that occur in the unit's block sides.
db::Query tiposDeVia();
db::Query tiposDeHabilitacion();
db::Query viasActivas(const Value& tipo);
db::Query habilitacionesActivas(const Value& tipo);

db::Query sectores();
/// Also lado_manzana.
db::Query manzanas(const Value& sector);
/// Also rotulo (type and name), tipo, nombre_tipo, inicio and fin.
db::Query vias();
/// Also rotulo, tipo and nombre_tipo.
db::Query habilitaciones();

// A link is a row of cuadra_lado_catastro_vw. An entry has sec_ejec, sector_catastral, manzana_catastral,
// habilitacion, via, manzana_urbana, cuadra and lado.

/// The links that hold these of tipo_via, via, tipo_habilitacion, habilitacion and cuadra; a null does not
/// count.
db::Query enlaces(const Record& criterios);
/// The block sides of the entry's development, street and block-length, oldest first.
db::Query ladosDeLaCuadra(const Record& entrada);

/// Links the entry's block side, which is made if it is new. Answers the link.
Record agregar(db::Transaction& tx, const Record& entrada);
/// Changes the block side and moves this one link, with the addresses on it. Answers the link as it is now.
Record modificar(db::Transaction& tx, const Record& enlace, const Record& entrada);
/// The block side goes with its last link.
void eliminar(db::Transaction& tx, const Record& enlace);

/// Nothing new can refer to the link's block side until the transaction ends.
void bloquear(db::Transaction& tx, const Record& enlace);
bool tienePredios(db::Executor& db, const Record& enlace);
/// A property or a taxpayer's address stands on the link; or it is the last one of a block side that an
/// address or a norm names.
bool enUso(db::Executor& db, const Record& enlace);
bool tieneArancel(db::Executor& db, const Record& enlace);

} // namespace vask::cuadras
