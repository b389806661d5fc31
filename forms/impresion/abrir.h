#pragma once

#include "impresion/seleccion.h"
#include "ui/screen.h"

namespace vask {

/// Shows a taxpayer's summary sheet for the application year.
void abrir_wq_hoja_resumen2(Opener opener, const Value& propietario_id);

/// Chooses the year's declarations by where their properties lie.
void abrir_wq_rep_dju_masivos_backup(Opener opener);

/// Lists the declarations that the opener chose, and prints those ticked.
void abrir_wq_rep_dju_masivos_impresion1(Opener opener, const impresion::Seleccion& seleccion);

/// The general listings. Opening them makes the application year the execution year.
void abrir_wq_reportes_maestros_rentas(Opener opener);

} // namespace vask
