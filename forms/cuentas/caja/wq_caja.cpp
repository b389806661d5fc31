/*
 * Drives the cashier's screen through one receipt after another. detallar() confirms the head and
 * opens the detail; editarTributo() lets the dialogs fill the shared cursors; cobrar() takes the
 * payment, and mpagar() gathers the cursors into a Recibo and writes it in one transaction.
 * entregar() then prints and starts the next receipt. If the outcome of a COMMIT is unknown,
 * m_enDuda keeps the receipt's id, and the commands of the detail phase first go through
 * sigueSinPagar() to settle it.
 */
#include "cuentas/abrir.h"
#include "cuentas/caja/cabecera.h"
#include "cuentas/caja/dialogos.h"
#include "cuentas/cuentas_datos.h"
#include "cuentas/importes.h"
#include "report/output.h"
#include "reports/reports.h"

namespace vask::caja {
namespace {

// Decides both what is charged and what is printed. Instalments left at 0 stay in the cursor but
// reach neither the Recibo nor the paper.
bool sePaga(const CursorRow& cuota)
{
    return cuota["importe_a_pagar"] > 0;
}

/// The cashier: one receipt at a time, first its head and then its lines and its payment.
class wq_caja final : public bcform {
public:
    explicit wq_caja(Opener opener) : bcform(opener, "wq_caja", "Caja")
    {
        allowCloseBox();
        mcargarcursor(Entidad_Estado, cuentas::entidad());
        mcargarcursor(CTributo, tributos(session.gcano_eje));
        mcargarcursor(CFormaPago, formasDePago());
        // One row per payment form, loaded once for the life of the window. Between receipts only
        // the amounts go back to 0; clearing the cursor would leave no form to pay with.
        CurForPag.appendFrom(CFormaPago);
        CurBanco.append({{"descripcion", "Banco de Credito"}, {"banco", 1}});
        CurBanco.append({{"descripcion", "InterBank"}, {"banco", 2}});
        CurRecDet.setOrder("tributo");

        // The window keeps its size from one receipt to the next.
        QSizePolicy sitio = cntDetalle.sizePolicy();
        sitio.setRetainSizeWhenHidden(true);
        cntDetalle.setSizePolicy(sitio);
        Column{area("cntRecibo", "Recibo").holding(Row{m_cabecera, Column{Stretch{}, cmdDetalle}}),
               cntDetalle.holding(
                   Column{Row{area("cntTributos", "Tributos a Pagar").holding(grdTributos),
                              area("cntLineas", "Detalle del Recibo a Emitir").holding(grdDetalle)},
                          Row{cmdTributo, cmdPago, cmdCancelar}}),
               Row{Stretch{}, txtTotal}}
            .attachTo(this);
        nuevoRecibo();
    }

private:
    // DialogoDeTributo keeps the detail visible while a tax dialog is open, but hides the buttons
    // that would start another action.
    enum class Fase { Cabecera, Detalle, DialogoDeTributo };

    Decimal total() const { return sumar(CurRecDet.rows(), totalDeLinea); }

    // Moves on to the next number and forgets the payer, whereas miniciarrecibo() alone, as used
    // by cancelar(), drops the lines and returns to the same head.
    void nuevoRecibo()
    {
        m_cabecera.siguiente();
        miniciarrecibo();
    }

    void miniciarrecibo()
    {
        CurRecDet.clear();
        CurPredioCtaCte.clear();
        for (const CursorRow& forma : CurForPag.rows())
            forma.set("importe", 0);
        m_fase = Fase::Cabecera;
        m_cabecera.setEnabled(true);
        m_cabecera.enfocar();
    }

    void detallar()
    {
        // Has to succeed before the head is disabled: the debt is later loaded for the payer it
        // settles, and the number and payer then stay fixed until the receipt is paid or
        // cancelled.
        if (!m_cabecera.confirmar())
            return;
        m_fase = Fase::Detalle;
        m_cabecera.setEnabled(false);
        CTributo.first();
        grdTributos.focus();
    }

    void cancelar()
    {
        if (sigueSinPagar())
            miniciarrecibo();
    }

    void editarTributo()
    {
        if (!sigueSinPagar() || !CTributo.hasCurrent())
            return;
        const int tributo = CTributo["tributo"].toInt();
        const bool predial = tributo == cuentas::impuestoPredial;
        // The debt is loaded once per receipt. Loading it again on reopening the dialog would
        // append the same instalments a second time, beside the amounts already entered.
        if (predial && CurPredioCtaCte.isEmpty() && !mcargarctacte())
            return;

        m_fase = Fase::DialogoDeTributo;
        refresh();
        const auto abrir = predial ? abrir_wq_caja_registro_predial : abrir_wq_caja_registro_otros;
        // The whole total goes to cash until the payment dialog says otherwise: a line of 30.00
        // followed by one of 90.00 leaves 120.00 in the cash row.
        if (abrir(*this, tributo, CTributo["nombre"].text()))
            CurForPag.find({{"tipo_forma_pago", efectivo}}).set("importe", total());
        m_fase = Fase::Detalle;
        grdTributos.focus();
    }

    bool mcargarctacte()
    {
        try {
            CurPredioCtaCte.appendFrom(deudaPredial(connection, m_cabecera.propietario()));
            return true;
        } catch (const db::Error& error) {
            // The false answer stops editarTributo() before it opens a dialog with no debt loaded.
            say.error(error);
            return false;
        }
    }

    void cobrar()
    {
        // The doubt is settled first. If the receipt in doubt was in fact recorded, the next check
        // would find its own number and refuse it as a duplicate instead of handing it over.
        if (!sigueSinPagar() ||
            refuse(Message::Note,
                   {{numeroUsado(connection, m_cabecera.numero()), "Número de recibo ya existe....."},
                    {CurRecDet.isEmpty(), "Ingrese detalle de la boleta.....", grdTributos}}))
            return;
        if (abrir_wq_caja_registro_pago(*this, total(), m_efectivo))
            mpagar();
    }

    Recibo recibo() const
    {
        Recibo recibo = m_cabecera.recibo();
        for (const CursorRow& linea : CurRecDet.rows())
            recibo.lineas.push_back(
                {linea["tributo"].toInt(), linea["cantidad"].toInt(), linea["importe"].number()});
        // Forms left at 0 are not sent. What remains must add up to the total, or the write is
        // refused.
        for (const CursorRow& forma : CurForPag.rows())
            if (forma["importe"] > 0)
                recibo.formas.push_back({forma["tipo_forma_pago"].text(), forma["importe"].number(),
                                         forma["banco"].toInt(), forma["numero"].text()});
        // The rows keep the order of deudaPredial(), by year and number, on which the locking
        // order of Recibo::cuotas relies. With 45.00, 20.00 and 0 to pay, two instalments are
        // sent, and the property-tax line has to be 65.00.
        for (const CursorRow& cuota : CurPredioCtaCte.rows())
            if (sePaga(cuota))
                recibo.cuotas.push_back({cuota["cta_cte_renta_id"].integer(), cuota["ano_aplicacion"].toInt(),
                                         cuota["cuota"].toInt(), cuota["importe_a_pagar"].number()});
        return recibo;
    }

    void mpagar()
    {
        const Recibo aPagar = recibo();
        // Filled before the payment, because a receipt whose COMMIT went unanswered may be printed
        // later from sigueSinPagar(), without passing here again.
        CurDatos_Recibo.clear();
        CurDatos_Recibo.append(m_cabecera.datosImpresos().with({{"Total", total()},
                                                                {"Fecha", aPagar.fecha},
                                                                {"Entregado", m_efectivo.entregado},
                                                                {"Vuelto", m_efectivo.vuelto}}));

        // Stays 0 until the write has returned, which lets `fallo` tell a failure while writing
        // from one at the COMMIT.
        qint64 escrito = 0;
        const auto escribir = [&](db::Transaction& tx) {
            Cobro cobro = caja::cobrar(tx, aPagar);
            m_deudaHallada = std::move(cobro.cuotas);
            escrito = cobro.reciboId;
        };
        const auto fallo = [&](const db::Error& error) {
            // With everything written, what failed is the COMMIT, and perhaps only its answer was lost.
            m_enDuda = escrito;
            // With `escrito` 0 this is true at once and the error is shown. Otherwise the server
            // is asked: if the receipt was recorded it has already been handed over, and if no
            // answer came the clerk has been told, so both cases end here.
            if (!sigueSinPagar())
                return;
            say.error(error);
            if (escrito != 0)
                say.warning("Verificado: el recibo no quedó grabado. Puede volver a pulsar Pago.");
        };
        if (transact(escribir, fallo))
            entregar();
    }

    /// Nothing is done with a receipt in doubt until the server says what became of it: paid again, changed
    /// or given another number, it could be collected twice. One that turns out to be paid is handed over.
    bool sigueSinPagar()
    {
        // The usual case costs no query.
        if (m_enDuda == 0)
            return true;
        bool grabado = false;
        // On failure m_enDuda keeps its id, so the next command asks again. The number is still
        // the one that was sent, since the head stays disabled throughout the detail phase.
        if (!transact(
                [&](db::Transaction& tx) { grabado = quedoGrabado(tx, m_enDuda, m_cabecera.numero()); },
                QString(
                    "No se pudo confirmar si el recibo Nº %1 quedó grabado. No lo cobre con otro número.\n"
                    "Pulse Pago cuando vuelva la conexión: si ya está grabado, solo se imprimirá.")
                    .arg(m_cabecera.numero())))
            return false;
        // Either answer ends the doubt. When the receipt was not recorded it stays on screen with
        // its lines and can be paid again.
        m_enDuda = 0;
        if (grabado)
            entregar();
        return !grabado;
    }

    void entregar()
    {
        say.information("Recibo ok, se procedera a imprimir.", "Titulo");
        // A paid receipt leaves the screen even if it cannot be printed.
        guard([this] { imprimir(); });
        // Lifted here and not at the end of imprimir(), so that a failed print cannot leave the
        // next receipt's debt filtered.
        CurPredioCtaCte.setFilter({});
        nuevoRecibo();
    }

    void imprimir()
    {
        say.progress("Espere un momento por favor imprimiéndose Recibo .... ");
        CurPredioCtaCte.setFilter(sePaga);
        actualizarCuotas();
        report::preview(*this, {reports::r_recibo_caja()});
    }

    /// The paper shows the instalments as the payment found them. Since they were listed, a discount may have
    /// lapsed, interest may have run or another cashier may have collected a part.
    void actualizarCuotas()
    {
        // Matched by account and instalment number; a row not found in the cursor is skipped.
        // Without instalments m_deudaHallada is empty and nothing changes.
        for (const Record& cuota : m_deudaHallada)
            if (const CursorRow fila = CurPredioCtaCte.find(cuota.only({"cta_cte_renta_id", "cuota"})))
                fila.copyFrom(cuota);
    }

    bccommandbutton& botonDeDetalle(const QString& name, const QString& caption, Action action)
    {
        return button(name, caption, std::move(action)).visibleWhen([this] {
            return m_fase == Fase::Detalle;
        });
    }

    Fase m_fase = Fase::Cabecera;
    /// The id of a receipt whose COMMIT was sent and never confirmed; 0 for none.
    qint64 m_enDuda = 0;
    /// Read inside the payment's transaction, while its instalments were locked.
    db::Result m_deudaHallada;
    // Filled by the payment dialog on acceptance, just before mpagar() copies it to the printed
    // data.
    Efectivo m_efectivo;

    // The cursors are declared ahead of the grids and boxes because members are initialised in
    // order of declaration, and those take references to them.
    Cursor& Entidad_Estado = mcrearcursor("Entidad_Estado");
    Cursor& CTributo = mcrearcursor("CTributo");
    Cursor& CFormaPago = mcrearcursor("CFormaPago");
    // importe is the price of one unit; the line's total is not stored but worked out by
    // totalDeLinea() for the grid, for the total and for the cash row.
    Cursor& CurRecDet =
        localCursor("CurRecDet", "tributo N(4), nombre C(150), cantidad N(5), importe N(15,2), estado C(1)");
    Cursor& CurForPag = localCursor(
        "CurForPag", "tipo_forma_pago C(2), nombre C(30), banco N(5), numero C(20), importe N(15,2)");
    Cursor& CurBanco = localCursor("CurBanco", "descripcion C(30), banco N(5)");
    // Takes the rows of deudaPredial(). importe_a_pagar is the part of each instalment that this
    // receipt collects.
    Cursor& CurPredioCtaCte = localCursor(
        "CurPredioCtaCte",
        "propietario_id N(10), descripcion_tributo C(150), cta_cte_renta_id N(10), ano_aplicacion N(4), "
        "cuota N(2), fecha_vencimiento D, importe_cuota N(18,2), importe_tim N(18,2), importe_ipm N(18,2), "
        "importe_descuento N(18,2), pago_a_cuenta N(18,2), importe_a_pagar N(18,2)");
    Cursor& CurDatos_Recibo = localCursor(
        "CurDatos_Recibo", "Tipo_Doc C(2), Num_Doc C(20), Desc_Docum C(100), Numero_Recibo N(10), "
                           "Nombres_Cont C(150), Total N(10,2), Fecha D, Entregado N(10,2), Vuelto N(10,2)");

    Cabecera& m_cabecera = *new Cabecera(*this);
    bccommandbutton& cmdDetalle =
        button("cmdDetalle", "&Detalle", [this] { detallar(); }).withPicture("detail").visibleWhen([this] {
            return m_fase == Fase::Cabecera;
        });

    Area& cntDetalle = area("cntDetalle").visibleWhen([this] { return m_fase != Fase::Cabecera; });
    bcgrid& grdTributos = grid("grdTributos", CTributo, {Col("", "nombre").wide(24).stretch()})
                              .withoutHeader()
                              .onActivate([this] { editarTributo(); });
    bcgrid& grdDetalle =
        grid("grdDetalle", CurRecDet,
             {Col("Concepto de Pago", "nombre").wide(24).stretch(), Col("Cantidad", "cantidad"),
              Col("Importe", "importe").amount(7), Col("Importe Total", totalDeLinea).amount(12)})
            .rows(6)
            .skipTab();
    bccommandbutton& cmdTributo =
        botonDeDetalle("cmdTributo", "&Tributo", [this] { editarTributo(); }).withPicture("add");
    bccommandbutton& cmdPago = botonDeDetalle("cmdPago", "&Pago", [this] { cobrar(); }).withPicture("pay");
    bccommandbutton& cmdCancelar =
        botonDeDetalle("cmdCancelar", "&Cancelar", [this] { cancelar(); }).withPicture("cancel").cancels();
    bctextbox& txtTotal = campoTotal(*this, "txtTotal", "Total a Pagar", [this] { return total(); }).bold();
};

} // namespace
} // namespace vask::caja

void vask::abrir_wq_caja(Opener opener)
{
    openModeless<caja::wq_caja>(opener);
}
