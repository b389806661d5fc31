/*
 * Lets the cashier divide a receipt's total among the rows of CurForPag, one per payment form, and
 * note the cash handed over. The amounts are typed straight into that shared cursor, while the
 * cash and its change go back through the caller's Efectivo once everything has been checked.
 * Accepting first looks for missing bank details, then compares the sum with the total, and last
 * tests the change.
 */
#include "cuentas/caja/caja_datos.h"
#include "cuentas/caja/dialogos.h"
#include "cuentas/importes.h"

namespace vask::caja {
namespace {

// Every form other than cash counts as a bank one, so a new type needs a number and a bank unless
// it is excluded here.
bool esBancaria(const CursorRow& forma)
{
    return forma["tipo_forma_pago"] != efectivo;
}

// Locks and greys the cell on the cash row, by the same test that falta uses, so the columns that
// can be typed in are those that can be demanded.
Col soloBancaria(Col columna)
{
    return columna.editable(esBancaria).background([](const CursorRow& forma) {
        return QColor(esBancaria(forma) ? "#ffffff" : "#d9dce1");
    });
}

/// Splits the receipt's total among the payment forms, and works out the change.
class wq_caja_registro_pago final : public Dialogo {
public:
    wq_caja_registro_pago(Opener opener, Decimal total, Efectivo& efectivo)
        : Dialogo(opener, "wq_caja_registro_pago", "Pago"), m_total(total), m_efectivo(efectivo)
    {
        CurForPag.first();
        Column{Row{Stretch{}, txtTotalAPagar}, area("cntFormas", "Forma de Pago").holding(grdFormas),
               Row{Stretch{}, Form{{txtTotal}, {txtEntrega}, {txtVuelto}}},
               Row{Stretch{}, cmdAceptar, cmdCancelar}}
            .attachTo(this);
    }

private:
    Decimal enEfectivo() const { return CurForPag.find({{"tipo_forma_pago", efectivo}})["importe"].number(); }
    // With 100.00 handed over and 80.50 on the cash row the change is 19.50; with 70.00 it is
    // -10.50, which aceptar refuses. A delivery of 0 means none was noted, and gives 0 whatever
    // the cash row holds.
    Decimal vuelto() const { return txtEntrega.number() > 0 ? txtEntrega.number() - enEfectivo() : 0; }

    /// Says so, and goes to the cell, when the form brings an amount without that column.
    bool falta(const CursorRow& forma, const QString& columna, const QString& aviso)
    {
        // Cash rows and rows with no amount need neither number nor bank.
        if (!esBancaria(forma) || forma["importe"] == 0 || !forma[columna].isEmpty())
            return false;
        say.note(aviso);
        // The row has to be made current first, because focusCell is told only the column.
        CurForPag.go(forma);
        grdFormas.focusCell(columna);
        return true;
    }

    bool aceptar() override
    {
        // Stops at the first gap, the number before the bank, so the user gets one message at a
        // time.
        for (const CursorRow& forma : CurForPag.rows())
            if (falta(forma, "numero", "Ingrese Número......") ||
                falta(forma, "banco", "Ingrese Banco......"))
                return false;
        // For a total of 150.00, forms of 100.00 and 50.00 pass, while 100.00 and 40.00 are
        // refused.
        if (refuse(Message::Note,
                   {{txtTotal.number() != m_total, "Total Forma de Pago es diferente al Total a Pagar.....",
                     grdFormas},
                    {vuelto() < 0, "Entrega de Efectivo menor al Total a Pagar.....", txtEntrega}}))
            return false;
        // Reached only after all the checks, so a refusal or a cancel leaves the caller's values
        // as they were.
        m_efectivo = {txtEntrega.number(), vuelto()};
        return true;
    }

    const Decimal m_total;
    Efectivo& m_efectivo;
    Cursor& CurForPag = cursorNamed("CurForPag");

    bctextbox& txtTotalAPagar =
        campoTotal(*this, "txtTotalAPagar", "Total a Pagar", [this] { return m_total; }).bold();
    bcgrid& grdFormas =
        grid("grdFormas", CurForPag,
             {Col("Tipo", "nombre").wide(20).stretch(), soloBancaria(Col("Número", "numero").wide(16)),
              soloBancaria(
                  Col("Banco", "banco").dropDown(cursorNamed("CurBanco"), "descripcion", "banco").wide(14)),
              Col("Importe", "importe")
                  .amount(7)
                  .allowNegative()
                  .editable()
                  .preferred()
                  .onEdit([this](const Value&) {
                      // refuse answers true when a condition holds, hence the negation: a negative
                      // amount makes the edit fail.
                      return !refuse({{CurForPag["importe"] < 0, montoNoValido}});
                  })})
            .rows(4);
    bctextbox& txtTotal = campoSuma(*this, "txtTotal", "Total :", CurForPag, "importe");
    // A negative delivery turns into 0 on leaving the box, so -5 is treated as no delivery noted.
    bctextbox& txtEntrega =
        field("txtEntrega", "Entrega de Efectivo :")
            .amount(7)
            .allowNegative()
            .wide(14)
            .setValue(0)
            .onLeave([this] { txtEntrega.setValue(std::max<Decimal>(txtEntrega.number(), 0)); });
    bctextbox& txtVuelto = campoTotal(*this, "txtVuelto", "Vuelto :", [this] { return vuelto(); }).bold();
};

} // namespace

bool abrir_wq_caja_registro_pago(Opener opener, Decimal total, Efectivo& efectivo)
{
    return runModal<wq_caja_registro_pago>(opener, total, efectivo) == "OK";
}

} // namespace vask::caja
