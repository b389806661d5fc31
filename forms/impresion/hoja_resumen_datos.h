#pragma once

#include "db/executor.h"

/// What a taxpayer's summary sheet holds, on the screen and on paper.
namespace vask::impresion::hoja {

// Statements to be joined laterally, so that the mass printing reads many sheets at once.

/// About `titular.propietario_id` in `:ano`. %1 stands for the columns wanted of each property.
extern const char* const sqlConyuge;
extern const char* const sqlPredios;
extern const char* const sqlCuenta;
/// About `documento.tipo` and `documento.numero`.
extern const char* const sqlDomicilio;

// One sheet.

db::Query contribuyente(const Value& propietario);
db::Query conyuge(const Value& propietario, int ano);
db::Query predios(const Value& propietario, int ano);
db::Query cuenta(const Value& propietario, int ano);
/// The document, with its names when it is that of a taxpayer of the unit.
db::Query representante(const Value& tipo, const Value& numero);
db::Query domicilio(const Value& tipo, const Value& numero);

} // namespace vask::impresion::hoja
