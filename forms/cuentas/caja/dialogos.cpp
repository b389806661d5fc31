/*
 * Holds the arithmetic of a receipt line and builds the row of totals for the cashier's dialogs.
 */
#include "cuentas/caja/dialogos.h"

#include "cuentas/importes.h"

namespace vask::caja {

Decimal totalDeLinea(const CursorRow& linea)
{
    return linea["cantidad"].number() * linea["importe"].number();
}

Area& filaDeTotales(Panel& panel, const Cursor& filas, bctextbox& ultimo)
{
    // Each box sums one column of `filas`, so any cursor passed in must have the four columns
    // named below.
    const auto suma = [&](const QString& name, const QString& caption, const QString& columna) {
        return Above(campoSuma(panel, name, caption, filas, columna).wide(12));
    };
    return panel.area("cntTotales", "Total")
        .holding(Row{suma("txtImporte", "Importe", "importe_cuota"),
                     suma("txtInteres", "Interes", "importe_tim"), suma("txtAjuste", "Ajuste", "importe_ipm"),
                     suma("txtDescuento", "Descuento", "importe_descuento"), Above(ultimo.wide(12))});
}

} // namespace vask::caja
