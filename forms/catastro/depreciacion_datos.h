#pragma once

#include "db/executor.h"

namespace vask::depreciacion {

/// The session's unit as the screen heads itself: rotulo.
db::Query ejecutora();
/// Every percentage of the year and classification, by age.
db::Query cuadro(int ano, int clasificacion);

} // namespace vask::depreciacion
