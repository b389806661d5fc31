#pragma once

#include "reports/estilo.h"

// What the listings of block sides, tariffs and properties have in common.

namespace vask::reports {

/// The heading of a development's rows.
Source habilitacion();
/// Street, urban block, block and side, followed by the listing's own columns.
std::vector<Table::Column> columnasDeCuadra(const std::vector<Table::Column>& propias);

} // namespace vask::reports
