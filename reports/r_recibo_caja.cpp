/*
 * Lays out a cash receipt: who paid and how, the concepts charged, the property tax instalments it
 * touches and the totals. The small functions ahead of the layout are handed to it as sources for
 * boxes and columns, so they run when the receipt is filled, not when the layout is built. A name
 * with a dot gives cursor and column, while a bare name in a table is a column of that table's
 * row.
 */
#include "reports/estilo.h"
#include "reports/reports.h"

namespace vask::reports {
namespace {

Decimal totalDeLinea(const Scope& linea)
{
    return linea["cantidad"].number() * linea["importe"].number();
}

/// What this payment leaves of the instalment, before any discount.
Decimal resto(const Scope& cuota)
{
    // Charges are added first, then earlier payments and this one come off. An instalment of 100
    // with 2 and 3 on top, nothing paid before and 95 paid now, leaves 10.
    return cuota["importe_cuota"].number() + cuota["importe_ipm"].number() + cuota["importe_tim"].number() -
           cuota["pago_a_cuenta"].number() - cuota["importe_a_pagar"].number();
}

/// Only the payment that settles an instalment earns its discount.
Decimal descuento(const Scope& cuota)
{
    // The discount must equal the remainder exactly. With importe_descuento at 10, a remainder of
    // 10 gives 10; had only 50 been paid, the remainder would be 55 and the result 0.
    return cuota["importe_descuento"] == resto(cuota) ? resto(cuota) : 0;
}

// Zero when the discount closes the instalment, otherwise the whole remainder: 0 and 55 in the two
// cases above.
Decimal saldo(const Scope& cuota)
{
    return resto(cuota) - descuento(cuota);
}

/// "EFECTIVO S/ 20.00; CHEQUE Nº 4471 (InterBank) S/ 100.00".
QString formasDePago(const Scope& scope)
{
    QStringList formas;
    for (const CursorRow& forma : scope.cursors["CurForPag"].rows()) {
        // Forms without an amount are skipped, so the text is empty if every row is zero.
        if (forma["importe"] == 0)
            continue;
        QString texto = forma["nombre"].trimmed();
        // Number and bank go together: when banco finds no row in CurBanco, as with the cash in
        // the example, neither is printed.
        if (const CursorRow banco = scope.cursors["CurBanco"].find({{"banco", forma["banco"]}}))
            texto += QString(" Nº %1 (%2)").arg(forma["numero"].trimmed(), banco["descripcion"].text());
        formas << texto + " S/ " + forma["importe"].number().grouped();
    }
    return formas.join("; ");
}

} // namespace

Layout r_recibo_caja()
{
    // The year comes from the session's gcano_eje, not from a cursor. The instalment table hangs
    // on the row count of CurPredioCtaCte, because a receipt may be for other concepts alone.
    return listado(
        {.nombre = "r_recibo_caja",
         .titulo = "Recibo de Caja",
         .unidad = "Entidad_Estado.nombre",
         .subtitulo = prefixed("Nº ", code("CurDatos_Recibo.Numero_Recibo", 10)),
         .ano = [](const Scope& scope) { return scope.session.gcano_eje; }},
        {Section{"Recibido de",
                 {{{"Nombre o razón social", 60, "CurDatos_Recibo.Nombres_Cont"},
                   {"Documento", 28, joined({"CurDatos_Recibo.Desc_Docum", "CurDatos_Recibo.Num_Doc"})},
                   {"Fecha de pago", 12, "CurDatos_Recibo.Fecha"}},
                  {{"Forma de pago", 100, formasDePago}}}},
         Table{.title = "Conceptos (en soles)",
               .rows = "CurRecDet",
               .columns = {{"Concepto de pago", 58, "nombre"},
                           {"Cantidad", 10, amount("cantidad", 0)},
                           {"Importe", 16, amount("importe")},
                           {"Importe total", 16, amount(totalDeLinea)}}},
         When{count("CurPredioCtaCte"),
              {Table{.title = "Cuotas del impuesto predial",
                     .rows = "CurPredioCtaCte",
                     .columns = {{"Año", 6, Source("ano_aplicacion").centred()},
                                 {"Cuota", 6, shown("cuota", formats::instalment()).centred()},
                                 {"Vencimiento", 11, Source("fecha_vencimiento").centred()},
                                 {"Importe", 11, amount("importe_cuota"), totalled},
                                 {"Ajuste", 9, amount("importe_ipm"), totalled},
                                 {"Interés", 9, amount("importe_tim"), totalled},
                                 {"Descuento", 10, amount(descuento), totalled},
                                 {"Pagado antes", 12, amount("pago_a_cuenta"), totalled},
                                 {"Este pago", 11, amount("importe_a_pagar"), totalled},
                                 {"Saldo", 11, amount(saldo), totalled}}}}},
         Totals{{{"Total pagado S/", amount("CurDatos_Recibo.Total")}}},
         // Only when the cash handed over was more than what it paid.
         When{"CurDatos_Recibo.Vuelto",
              {Totals{{{"Efectivo entregado", amount("CurDatos_Recibo.Entregado")},
                       {"Vuelto S/", amount("CurDatos_Recibo.Vuelto")}}}}},
         Signatures{{"Sello y firma del cajero"}}});
}

} // namespace vask::reports
