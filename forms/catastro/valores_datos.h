#pragma once

#include "db/executor.h"

/// The tables by which a construction is valued.
namespace vask::valores {

/// The session's unit: nombre, rotulo (code and name), and the region_natural of its district.
db::Query ejecutora();
/// A row of categoria_vw for each letter. Inactive values count too.
db::Query unitarios(int ano);
/// Every percentage of the year and classification, by age.
db::Query depreciacion(int ano, int clasificacion);

} // namespace vask::valores
