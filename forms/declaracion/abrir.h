#pragma once

#include "ui/screen.h"

namespace vask {

/// The sworn declaration. Type 1, 0 or none is for the informative ones, any other for the declarative ones.
void abrir_wq_predio_llenado(Opener opener, const Value& tipo_pantalla = {});

} // namespace vask
