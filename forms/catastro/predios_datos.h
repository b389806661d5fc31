#pragma once

#include "db/connection.h"

/// The register of properties: each is a row of Predio and its row of Predio_Ubicacion.
namespace vask::predios {

// Rows of Predio_Ubicacion_VW, in the order of their cadastral codes.

db::Query deLaVia(const Value& habilitacion, const Value& via);
db::Query inafectosDe(const Value& propietario);

/// The cadastral sequence of a new property: `propuesta` when the unit has it free in that sector and block,
/// else the highest there, of any unit, plus one. Other workstations wait to draw in that block until the
/// transaction ends, so the location must be inserted in it.
qint64 reservarSecuencia(db::Transaction& tx, const Value& sector, const Value& manzana,
                         qint64 propuesta = 0);

} // namespace vask::predios
