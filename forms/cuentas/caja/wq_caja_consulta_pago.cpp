/*
 * Shows the payments recorded on one instalment number of a taxpayer, with their sums below. The
 * rows are read once, on opening, and the dialog only displays them, so it answers nothing to its
 * caller.
 */
#include "cuentas/caja/caja_datos.h"
#include "cuentas/caja/dialogos.h"
#include "cuentas/cuotas_reglas.h"
#include "cuentas/importes.h"

namespace vask::caja {
namespace {

// Feeds both the grid's last column and the box at the foot, which keeps that sum in step with the
// rows above it. The discount is subtracted here, after the updated debt has been worked out.
Decimal totalPago(const CursorRow& pago)
{
    return cuotas::deudaActualizada(pago) - pago["importe_descuento"].number();
}

/// The payments already recorded on an instalment number.
class wq_caja_consulta_pago final : public bcform {
public:
    wq_caja_consulta_pago(Opener opener, qint64 propietario, int cuota)
        : bcform(opener, "wq_caja_consulta_pago", "Detalle del Pago")
    {
        mcargarcursor(CPredioPago, pagosDeCuota(propietario, cuota));
        Column{field("txtCuota", "Cuota :").digits(2).displayOnly().setValue(cuota),
               area("cntPagos", "Pagos").holding(grdPagos), filaDeTotales(*this, CPredioPago, txtTotal),
               Row{Stretch{}, cmdSalir}}
            .attachTo(this);
    }

private:
    Cursor& CPredioPago = mcrearcursor("CPredioPago");

    bcgrid& grdPagos =
        grid("grdPagos", CPredioPago,
             {Col("Importe", "importe_cuota").amount(7), Col("Interes", "importe_tim").amount(7),
              Col("Ajuste", "importe_ipm").amount(7), Col("Descuento", "importe_descuento").amount(7),
              Col("Total Pago", totalPago).amount(7), Col("Fec.Pago", "fecha_pago").centred()})
            .rows(6);
    // Goes last in the row of totals, as the one box that sums a computed value and not a stored
    // column.
    bctextbox& txtTotal = campoSuma(*this, "txtTotal", "Total Pago", CPredioPago, totalPago).bold();
    bccommandbutton& cmdSalir =
        button("cmdSalir", "&Salir", [this] { finish(); }).withPicture("close").cancels();
};

} // namespace

void abrir_wq_caja_consulta_pago(Opener opener, qint64 propietario, int cuota)
{
    runModal<wq_caja_consulta_pago>(opener, propietario, cuota);
}

} // namespace vask::caja
