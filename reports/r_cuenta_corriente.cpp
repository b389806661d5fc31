/*
 * Lays out the statement of a current account: who the taxpayer is, the instalments grouped by
 * situation, what is still pending and a closing note. The functions deuda and saldo work on one
 * row of CuCta_Cte, and both the table and the totals below it use them, so the two can't follow
 * different formulas. The table takes them as they are; the totals pass them through siPendiente
 * first.
 */
#include "reports/estilo.h"
#include "reports/reports.h"

namespace vask::reports {
namespace {

// Amount, adjustment and interest together: 100.00 + 2.50 + 1.20 gives 103.70.
Decimal deuda(const Scope& cuota)
{
    return cuota["importe_cuota"].number() + cuota["importe_ipm"].number() + cuota["importe_tim"].number();
}

// What is left of the debt after discount and payments: 103.70 - 10.00 - 50.00 gives 43.70.
Decimal saldo(const Scope& cuota)
{
    return deuda(cuota) - cuota["importe_descuento"].number() - cuota["pago_a_cuenta"].number();
}

/// The value on the rows of a pending instalment; blank on the others.
Source siPendiente(Source valor)
{
    // Cancelado is read from the row being evaluated, so one source serves the whole sum, and a
    // settled instalment adds nothing to it.
    return [valor = std::move(valor)](const Scope& cuota) {
        return cuota["Cancelado"].flag() ? Value() : valor.value(cuota);
    };
}

Source totalPendiente(Source valor)
{
    return amount(sum("CuCta_Cte", siPendiente(std::move(valor))));
}

} // namespace

Layout r_cuenta_corriente()
{
    // The four totals agree because saldo is derived from deuda on the same pending rows: debts of
    // 103.70 and 100.00, less 10.00 discounted and 50.00 paid, leave 143.70. A change to one
    // formula has to keep that subtraction true. Factor is the one amount column without a total.
    return listado(
        {.nombre = "r_cuenta_corriente",
         .titulo = "Estado de Cuenta Corriente",
         .unidad = "CurEntidad_Estado.nombre",
         .subtitulo = "CuCta_Cte.Descripcion_Tributo"},
        {Section{
             "Contribuyente",
             {{{"Código", 12, code("CurContribuyente.persona_municipio_id", 10)},
               {"Apellidos y nombres o razón social", 68,
                joined({"CurContribuyente.apellido_paterno", "CurContribuyente.apellido_materno",
                        "CurContribuyente.nombre"})},
               {"Documento", 20, joined({"CurContribuyente.descripcion_doc", "CurContribuyente.num_doc"})}},
              {{"Domicilio fiscal", 80, "CurContribuyente.domicilio"},
               {"Cuenta corriente", 20, code("CuCta_Cte.Cta_Cte_Renta_ID", 10)}}}},
         Table{.title = "Cuotas (en soles)",
               .rows = "CuCta_Cte",
               .columns = {{"Cuota", 6, shown("cuota", formats::instalment()).centred()},
                           {"Vencimiento", 11, Source("fecha_vencimiento").centred()},
                           {"Importe", 11, amount("importe_cuota"), totalled},
                           {"Factor", 7, amount("Factor")},
                           {"Ajuste", 9, amount("importe_ipm"), totalled},
                           {"Interés", 9, amount("importe_tim"), totalled},
                           {"Total deuda", 11, amount(deuda), totalled},
                           {"Descuento", 10, amount("importe_descuento"), totalled},
                           {"Pagado", 11, amount("pago_a_cuenta"), totalled},
                           {"Saldo", 11, amount(saldo), totalled}},
               .groupBy = "Desc_Situacion"},
         Totals{{{"Total de cuotas pendientes", totalPendiente(deuda)},
                 {"Menos descuentos vigentes", totalPendiente("importe_descuento")},
                 {"Menos pagos a cuenta", totalPendiente("pago_a_cuenta")},
                 {"Saldo por pagar S/", totalPendiente(saldo)}}},
         Paragraph{literal("Los ajustes, intereses y descuentos están calculados a la fecha de emisión. "
                           "Este documento es informativo y no es un comprobante de pago.")}});
}

} // namespace vask::reports
