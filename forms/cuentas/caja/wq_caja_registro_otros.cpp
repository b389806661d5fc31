/*
 * Edits one receipt line for a tribute that has no account, in a modal dialogue. The boxes work on
 * CurDat, a local one-row copy taken from the tribute's line in CurRecDet or, failing that,
 * started from its code and name. CurRecDet itself is written only when accepting passes the
 * checks, so leaving by cancel changes nothing in the receipt.
 */
#include "cuentas/caja/dialogos.h"
#include "cuentas/importes.h"

namespace vask::caja {
namespace {

/// The quantity and unit amount of a tribute that has no account.
class wq_caja_registro_otros final : public Dialogo {
public:
    wq_caja_registro_otros(Opener opener, int tributo, const QString& nombre)
        : Dialogo(opener, "wq_caja_registro_otros", "Detalle del Pago"),
          m_linea(CurRecDet.find({{"tributo", tributo}}))
    {
        CurDat.appendFrom(m_linea ? m_linea.record() : Record{{"tributo", tributo}, {"nombre", nombre}});
        Column{txtNombre, Form{{txtCantidad}, {txtImporte}, {txtTotal}},
               Row{Stretch{}, cmdAceptar, cmdCancelar}}
            .attachTo(this);
    }

private:
    bool aceptar() override
    {
        // Both boxes let a minus sign in, so zero and negative are each caught here, with a
        // different message.
        if (refuse(Message::Note, {{txtCantidad.number() == 0, "Ingrese cantidad.....", txtCantidad},
                                   {txtCantidad.number() < 0, montoNoValido, txtCantidad},
                                   {txtImporte.number() == 0, "Ingrese Importe.....", txtImporte},
                                   {txtImporte.number() < 0, montoNoValido, txtImporte}}))
            return false;
        (m_linea ? m_linea : CurRecDet.append()).set(CurDat.record().with({{"estado", "P"}}));
        return true;
    }

    // Must stay declared above m_linea: members are initialised in declaration order, and the
    // search for m_linea runs on this cursor.
    Cursor& CurRecDet = cursorNamed("CurRecDet");
    Cursor& CurDat = localCursor("CurDat", "tributo N(4), nombre C(150), cantidad N(5), importe N(15,2)");
    /// None while the receipt has no line of the tribute.
    const CursorRow m_linea;

    bctextbox& txtNombre = field("txtNombre", "", {CurDat, "nombre"}).displayOnly().bold();
    bctextbox& txtCantidad =
        field("txtCantidad", "Cantidad :", {CurDat, "cantidad"}).digits(5).allowNegative();
    bctextbox& txtImporte =
        field("txtImporte", "Importe :", {CurDat, "importe"}).amount(7).allowNegative().wide(14);
    // Reads the copy being edited, not the receipt line, so it shows the total before anything is
    // accepted.
    bctextbox& txtTotal =
        campoTotal(*this, "txtTotal", "Total a Pagar", [this] { return totalDeLinea(CurDat.current()); });
};

} // namespace

bool abrir_wq_caja_registro_otros(Opener opener, int tributo, const QString& nombre)
{
    return runModal<wq_caja_registro_otros>(opener, tributo, nombre) == "OK";
}

} // namespace vask::caja
