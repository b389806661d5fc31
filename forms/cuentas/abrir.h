#pragma once

#include "ui/screen.h"

namespace vask {

/// Generates, shows and cancels the taxpayer's property-tax account of the application year. Modal.
void abrir_cta_cte_generacion1(Opener opener, qint64 propietario_id);
/// The statement of that account. Modal.
void abrir_wq_cta_cte2(Opener opener, qint64 propietario_id);

void abrir_wq_caja(Opener opener);

void abrir_wq_saldo_inicial(Opener opener);
void abrir_wq_saldo_inicial_aprobacion(Opener opener);

} // namespace vask
