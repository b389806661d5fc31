#pragma once

#include "report/layout.h"

// The office's layouts, each with the cursors that it reads.

namespace vask::reports {

/// The two sheets of a declaration. SQLCursor with SQLPredio_Transferencia, SQLPredio_Caracteristica,
/// SQLCarac_Valor and SQLPredio_Resumen; CurEjecutora, CurDescripciones.
report::Layout R_REP_DJU();
report::Layout R_REP_DJU_2();
/// The summary sheet. SQLPredio_Expediente_Propietario with SQLConyuge_Resumen, SQLNumero_Documento,
/// SQLPredios_Contribuyente and SQLCta_Cte_Renta; CurEjecutora, CurDescripciones.
report::Layout r_rep_mae_hr();

/// The statement of account. CuCta_Cte; CurEntidad_Estado, CurContribuyente.
report::Layout r_cuenta_corriente();

/// VIA (via with tipo_via_descripcion); Ejecutora.
report::Layout wq_rep_vias();

} // namespace vask::reports
