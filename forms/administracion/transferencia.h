#pragma once

#include "ui/screen.h"

namespace vask {

/// Writes the saved template to the two fixed-width transfer files, and opens each for the clerk to go over.
/// A file that can't be written throws.
void exportarPlantilla(Opener opener);

} // namespace vask
