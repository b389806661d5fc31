#pragma once

#include "cursor/cursor.h"
#include "db/executor.h"

/// The tables by which a construction is valued.
namespace vask::valores {

/// The session's unit: nombre, rotulo (code and name), and the region_natural of its district.
db::Query ejecutora();
/// A row of categoria_vw for each letter. Inactive values count too.
db::Query unitarios(int ano);
/// Every percentage of the year and classification, by age.
db::Query depreciacion(int ano, int clasificacion);

/// Said wherever the sample tables of a demonstration are consulted.
inline const QString avisoDeMuestra = "Valores de muestra: no son los oficiales";
/// Whether a row of the cursor came from the sample tables rather than from the office's own.
bool sonDeMuestra(const Cursor& valores);

} // namespace vask::valores
