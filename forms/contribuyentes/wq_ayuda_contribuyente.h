#pragma once

#include "ui/screen.h"

namespace vask {

/// The location picker. When the clerk accepts, it writes the choice into the current row of `CurDirec`.
void abrir_wq_ayuda_contribuyente(Opener opener, Cursor& CurDirec);

} // namespace vask
