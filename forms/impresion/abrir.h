#pragma once

#include "ui/screen.h"

namespace vask {

/// Chooses the year's declarations by where their properties lie.
void abrir_wq_rep_dju_masivos_backup(Opener opener);

/// Lists the opener's candidates (CurInfoDJU_Predios) that have the filter's values, and prints those ticked.
void abrir_wq_rep_dju_masivos_impresion1(Opener opener, const Record& wcFiltro);

} // namespace vask
