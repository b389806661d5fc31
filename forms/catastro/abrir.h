#pragma once

#include "ui/screen.h"

namespace vask {

void abrir_wq_mant_predio(Opener opener);
// The pick-lists of properties answer the chosen Predio_ID, or 0.
qint64 abrir_perdio_nuevo(Opener opener, const Value& habilitacion, const Value& via);
qint64 abrir_wq_predio_inafectos(Opener opener, const Value& propietario_id);

void abrir_wq_ct_mant_sectores(Opener opener);
void abrir_wq_mant_habilitaciones(Opener opener);
void abrir_wq_mant_vias(Opener opener);
void abrir_wq_mant_cuadra_lado(Opener opener);
void abrir_wq_arancel(Opener opener);
/// These two first bring the session back to the execution year, even if they then refuse to open.
void abrir_wq_mant_categorias(Opener opener);
void abrir_wq_mant_depreciacion(Opener opener);

} // namespace vask
