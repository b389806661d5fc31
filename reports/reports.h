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
/// The cashier's receipt. CurDatos_Recibo; CurRecDet, CurPredioCtaCte (those paid), CurForPag, CurBanco,
/// Entidad_Estado.
report::Layout r_recibo_caja();

// The general listings. Each reads Ejecutora and the cursor named beside it.
report::Layout wq_rep_contribuyentes(); // Persona
report::Layout wq_rep_vias();           // VIA
report::Layout wq_rep_habilitaciones(); // HABILITACION
report::Layout rep_wq_cuadra_lado();    // CurCuadra_Lado_Catastro_VW
report::Layout rep_wq_predio();         // CurPredios
report::Layout rep_wq_arancel();        // CurArancel
report::Layout wq_rep_Valor_Unitario(); // Categoria
report::Layout wq_rep_TIM();            // Mes_Eje

} // namespace vask::reports
