/*
 * Takes what the receipt will pay on each pending instalment and sums it into a single receipt
 * line. The amounts are typed into the shared cursor CurPredioCtaCte under table buffering, and
 * each is checked against the instalment's balance as it is entered. Accepting keeps the edits and
 * replaces the tribute's line in CurRecDet; closing discards whatever was not accepted and turns
 * buffering off again.
 */
#include "cuentas/caja/dialogos.h"
#include "cuentas/cuotas_reglas.h"
#include "cuentas/importes.h"

namespace vask::caja {
namespace {

/// How much the receipt pays on each pending instalment of the property tax.
class wq_caja_registro_predial final : public Dialogo {
public:
    wq_caja_registro_predial(Opener opener, int tributo, const QString& nombre)
        : Dialogo(opener, "wq_caja_registro_predial", "Detalle del Pago"), m_tributo(tributo)
    {
        CurPredioCtaCte.first();
        // Holds the edits back from the shared cursor, so that closing can still revert them after
        // a cancel.
        CurPredioCtaCte.setBuffering(Buffering::Table);
        txtNombre.setValue(nombre);
        // With no pending instalment there is nothing to pay, and the only ways on are to cancel
        // or close.
        cmdAceptar.setEnabled(!CurPredioCtaCte.isEmpty());

        Column{txtNombre,
               area("cntCuotas", "Cuotas Pendientes de Pago")
                   .holding(Column{grdCuotas, "F1 o F3: pagar el total de la cuota"}),
               Row{filaDeTotales(*this, CurPredioCtaCte, txtACuenta), Stretch{},
                   Form{{txtDeuda}, {txtTotal}, {txtSaldo}}},
               Row{cmdPagos, Stretch{}, cmdAceptar, cmdCancelar}}
            .attachTo(this);
    }

private:
    Decimal total() const { return CurPredioCtaCte.sum("importe_a_pagar"); }

    // An amount may run from 0 up to the balance, both included. With a balance of 120.50, 120.50
    // passes, while 121.00 or -1.00 brings the message and sets the cell back to 0.
    bool validarImporte()
    {
        const Decimal importe = CurPredioCtaCte["importe_a_pagar"].number();
        if (importe >= 0 && importe <= cuotas::saldo(CurPredioCtaCte.current()))
            return true;
        say.show(montoNoValido);
        CurPredioCtaCte.set("importe_a_pagar", 0);
        return false;
    }

    void verPagos()
    {
        // Accept and cancel stay hidden until the payments window returns, then the focus goes
        // back to the grid.
        cmdAceptar.hide();
        cmdCancelar.hide();
        abrir_wq_caja_consulta_pago(*this, CurPredioCtaCte["propietario_id"].integer(),
                                    CurPredioCtaCte["cuota"].toInt());
        cmdAceptar.show();
        cmdCancelar.show();
        grdCuotas.focus();
    }

    bool aceptar() override
    {
        // Has to come before the dialogue closes, since closing reverts any edit still pending.
        CurPredioCtaCte.accept();
        // The old line goes first in every case: a second visit then leaves no duplicate, and a
        // total of 0 leaves the receipt without the tribute.
        CurRecDet.find({{"tributo", m_tributo}}).erase();
        // All instalments become one line of quantity 1: paying 100.00 and 50.00 gives 1 at
        // 150.00. How it is shared out stays in CurPredioCtaCte.
        if (total() != 0)
            CurRecDet.append({{"tributo", m_tributo},
                              {"nombre", CurPredioCtaCte["descripcion_tributo"]},
                              {"cantidad", 1},
                              {"importe", total()},
                              {"estado", "P"}});
        return true;
    }

    // The cursor belongs to other screens too, so it gets its unbuffered mode back. The revert
    // comes first, while there is still a buffer to drop; edits already accepted are not touched.
    void closing() override
    {
        CurPredioCtaCte.revert();
        CurPredioCtaCte.setBuffering(Buffering::None);
    }

    const int m_tributo;
    Cursor& CurRecDet = cursorNamed("CurRecDet");
    Cursor& CurPredioCtaCte = cursorNamed("CurPredioCtaCte");

    bctextbox& txtNombre = field("txtNombre").displayOnly().bold();
    // The total column and the help on the amount cell both use cuotas::saldo, so the figure
    // offered by the key is the upper limit that validarImporte allows.
    bcgrid& grdCuotas =
        grid("grdCuotas", CurPredioCtaCte,
             {Col("Cuota", "cuota").centred(), Col("Importe", "importe_cuota").amount(7),
              Col("Interes", "importe_tim").amount(7), Col("Ajuste", "importe_ipm").amount(7),
              Col("Descuento", "importe_descuento").amount(7),
              Col("Pago a Cuenta", "pago_a_cuenta").amount(7), Col("Total Cuota", cuotas::saldo).amount(7),
              Col("Fec.Venc.", "fecha_vencimiento").centred(),
              Col("Importe a Pagar", "importe_a_pagar")
                  .amount(7)
                  .allowNegative()
                  .editable()
                  .help([this] { return cuotas::saldo(CurPredioCtaCte.current()); }, {Qt::Key_F3})
                  .onEdit([this](const Value&) { return validarImporte(); })})
            .rows(12);

    bctextbox& txtACuenta = campoSuma(*this, "txtACuenta", "Pago a Cuenta", CurPredioCtaCte, "pago_a_cuenta");
    bctextbox& txtDeuda = campoSuma(*this, "txtDeuda", "Deuda Pendiente :", CurPredioCtaCte, cuotas::saldo);
    bctextbox& txtTotal = campoTotal(*this, "txtTotal", "Total a Pagar", [this] { return total(); }).bold();
    // What will still be owed after this receipt: a debt of 500.00 with 200.00 to pay shows
    // 300.00.
    bctextbox& txtSaldo =
        campoTotal(*this, "txtSaldo", "Saldo Pendiente :", [this] { return txtDeuda.number() - total(); });
    // Shown according to the current row, so it comes and goes as the user moves among
    // instalments.
    bccommandbutton& cmdPagos = button("cmdPagos", "&Ver detalle Pago a Cuenta", [this] { verPagos(); })
                                    .withPicture("detail")
                                    .visibleWhen([this] { return CurPredioCtaCte["pago_a_cuenta"] != 0; });
};

} // namespace

bool abrir_wq_caja_registro_predial(Opener opener, int tributo, const QString& nombre)
{
    return runModal<wq_caja_registro_predial>(opener, tributo, nombre) == "OK";
}

} // namespace vask::caja
