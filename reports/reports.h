#pragma once

#include "report/layout.h"

// The office's layouts, each with the cursors that it reads.

namespace vask::reports {

/// VIA (via with tipo_via_descripcion); Ejecutora.
report::Layout wq_rep_vias();

} // namespace vask::reports
