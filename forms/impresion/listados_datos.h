#pragma once

#include "db/executor.h"

namespace vask::listados {

/// The unit, with its natural region.
db::Query ejecutora();

// These four span every unit.
db::Query contribuyentes();
db::Query vias();
db::Query habilitaciones();
/// The year's rates, followed by a row of zeros for each month that has none.
db::Query tasas(int ano);

db::Query cuadras();
db::Query predios();
db::Query aranceles(int ano);
db::Query valoresUnitarios(int ano);

} // namespace vask::listados
