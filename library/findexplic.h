#pragma once

#include "ui/screen.h"

namespace vask {

/// Picks a file number of the workstation's table `DJ_LICENCIA`; empty when the clerk cancels.
QString abrir_findexplic(Opener opener);

} // namespace vask
