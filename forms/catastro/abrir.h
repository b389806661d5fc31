#pragma once

#include "ui/screen.h"

namespace vask {

void abrir_wq_ct_mant_sectores(Opener opener);
void abrir_wq_mant_habilitaciones(Opener opener);

} // namespace vask
