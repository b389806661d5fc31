/*
 * Builds the read-only total boxes of the payment screens. Both forms of campoSuma end in
 * campoTotal, which takes a function and not a figure, so the total is worked out from the rows
 * when it is shown.
 */
#include "cuentas/importes.h"

namespace vask {

Decimal sumar(const std::vector<CursorRow>& filas, const ImporteDeFila& importe)
{
    Decimal total;
    for (const CursorRow& fila : filas)
        total += importe(fila);
    return total;
}

bctextbox& campoTotal(Panel& panel, const QString& name, const QString& caption, std::function<Value()> total)
{
    return panel.field(name, caption).amount(12).displayOnly().shows(std::move(total));
}

bctextbox& campoSuma(Panel& panel, const QString& name, const QString& caption, const Cursor& filas,
                     const QString& columna)
{
    // The cursor is captured by reference and must outlive the box; the column name is copied.
    return campoTotal(panel, name, caption, [&filas, columna] { return filas.sum(columna); });
}

bctextbox& campoSuma(Panel& panel, const QString& name, const QString& caption, const Cursor& filas,
                     ImporteDeFila importe)
{
    // Serves sums that no single column holds, such as a balance computed for each row.
    return campoTotal(panel, name, caption,
                      [&filas, importe = std::move(importe)] { return sumar(filas.rows(), importe); });
}

} // namespace vask
