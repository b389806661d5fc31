#pragma once

#include "contribuyentes/documento.h"
#include "ui/screen.h"

namespace vask::saldos {

void abrir_wq_saldo_inicial_registro(Opener opener, const Documento& persona);

enum class Accion { Insert, Replace };
/// Adds a quota to the registration's current balance, or changes its current quota. The change stays
/// pending.
void abrir_wq_saldo_inicial_cuota(Opener opener, Accion accion);

} // namespace vask::saldos
