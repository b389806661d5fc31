#pragma once

#include "ui/screen.h"

namespace vask {

/// Shows a taxpayer's summary sheet for the application year.
void abrir_wq_hoja_resumen2(Opener opener, const Value& propietario_id);

/// Chooses the year's declarations by where their properties lie.
void abrir_wq_rep_dju_masivos_backup(Opener opener);

/// Lists the opener's candidates (CurInfoDJU_Predios) that have the filter's values, and prints those ticked.
void abrir_wq_rep_dju_masivos_impresion1(Opener opener, const Record& wcFiltro);

/// The general listings. Opening them makes the application year the execution year.
void abrir_wq_reportes_maestros_rentas(Opener opener);

} // namespace vask
