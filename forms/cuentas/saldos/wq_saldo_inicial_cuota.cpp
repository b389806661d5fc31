/*
 * Edits one quota in a modal dialog, on a local copy, so that cancelling leaves the shared cursor
 * as it was. The constructor fills the copy from the current row or from a blank record, and the
 * boxes edit it. On accepting, aceptar completes the record, has tieneErrores check it, and then
 * overwrites, replaces or appends the row in saldo_inicial_cuota. The result is only pending
 * there; writing it to the database is left to the screen that opened the dialog. That screen must
 * already have created the cursors that are looked up here by name.
 */
#include "cuentas/importes.h"
#include "cuentas/saldos/dialogos.h"
#include "ui/base_screens.h"

namespace vask::saldos {
namespace {

constexpr int primerAno = 1990;
constexpr int ultimaCuota = 99;

/// One quota of an opening balance. It reads and writes the registration's cursors.
class wq_saldo_inicial_cuota final : public bcform {
public:
    wq_saldo_inicial_cuota(Opener opener, Accion action)
        : bcform(opener, "wq_saldo_inicial_cuota", "Detalle de la Cuota"),
          m_original(action == Accion::Replace ? saldo_inicial_cuota.current() : saldo_inicial_cuota.at(-1))
    {
        m_cuota.appendFrom(m_original ? m_original.record() : Record{});
        // Tax and quota number are fixed once the row exists. The year stays open, so it is the
        // one part of the key that a change can alter.
        txtTributo.setEnabled(!m_original);
        txtCuota.setEnabled(!m_original);
        Column{Form{{Row{txtTributo, descriptionOf("txtDesc_tributo", txtTributo)}},
                    {txtAno},
                    {txtCuota},
                    {txtImporte},
                    {txtTim},
                    {txtIpm},
                    {txtImporteTotal},
                    {txtFecha_vencimiento},
                    {txtNota}},
               Row{Stretch{}, cmdAceptar, cmdCancelar}}
            .attachTo(this);
    }

private:
    /// The debt must be older than the system. Without a first year of operation, no date is.
    bool vencimientoErrado() const
    {
        // With 2005 as first year of operation, 31/12/2004 passes and 01/01/2005 is refused. The
        // comparison with today matters only if that first year lies after the current one.
        const QDate fecha = txtFecha_vencimiento.date();
        return fecha.year() >= cursorNamed("par_ope_rentas")["ano_inicio_operacion"].toInt() ||
               fecha > session.today();
    }

    bool tieneErrores(const Record& cuota)
    {
        const qint64 ano = txtAno.integer();
        const CursorRow periodo =
            cursorNamed("tributo_periodo").find(cuota.only({"tributo", "ano_aplicacion"}));
        // This may find the very row being changed, so a match counts as a duplicate only when it
        // differs from m_original. For a new quota m_original is empty and any match is refused.
        const CursorRow igual =
            saldo_inicial_cuota.find(cuota.only({"saldo_inicial_id", "tributo", "ano_aplicacion", "cuota"}));
        // All the conditions are computed before refuse runs, so each must also cope with empty
        // boxes. An empty date, for instance, still goes through vencimientoErrado.
        return refuse(
            Message::Information,
            {{txtCuota.isEmpty(), "Debe ingresar el número de Cuota.", txtCuota},
             {txtCuota.integer() > ultimaCuota, "El número de Cuota no puede ser mayor a 99.", txtCuota},
             {txtTributo.isEmpty(), "Debe ingresar un código de Tributo.", txtTributo},
             {!txtTributo.listed(), "Código de Tributo errado.", txtTributo},
             {ano < primerAno || ano > session.today().year(), "Debe ingresar un Año válido.", txtAno},
             {!periodo, "Tributo no aplica en el Año", txtAno},
             {txtImporte.number() <= 0, "Debe ingresar un Importe válido.", txtImporte},
             {txtTim.number() < 0, "Debe ingresar un importe válido.", txtTim},
             {txtIpm.number() < 0, "Debe ingresar un importe válido.", txtIpm},
             {cuota["importe_emision"] < 0, "Debe ingresar un importe válido."},
             {txtFecha_vencimiento.isEmpty(), "Debe ingresar la Fecha de Vencimiento.", txtFecha_vencimiento},
             {vencimientoErrado(), "Fecha de Vencimiento errada, reingrese.", txtFecha_vencimiento},
             {igual && igual != m_original, "Registro ya existe.", m_original ? txtAno : txtCuota}},
            "Aviso del Sistema");
    }

    void aceptar()
    {
        // The local copy has no columns for these three values. The registration date becomes
        // today's on a change too.
        const Record cuota =
            m_cuota.record().with({{"sec_ejec", session.gcsec_ejec},
                                   {"saldo_inicial_id", cursorNamed("saldo_inicial")["saldo_inicial_id"]},
                                   {"fecha_registro", session.today()}});
        if (tieneErrores(cuota))
            return;
        // The year is part of the key. Deletions are saved first, so quotas can take each other's years.
        if (m_original["ano_aplicacion"] == cuota["ano_aplicacion"]) {
            m_original.set(cuota);
        } else {
            // A new quota comes here as well: m_original has no row and so no year to equal the
            // accepted one, which is at least 1990.
            m_original.erase();
            saldo_inicial_cuota.append(cuota);
        }
        finish();
    }

    Decimal valorTotal() const
    {
        // The issue charge has no box of its own but counts in the total: 100.00 + 5.00 + 2.00
        // with a charge of 3.00 shows 110.00.
        return txtImporte.number() + txtTim.number() + txtIpm.number() + m_cuota["importe_emision"].number();
    }

    bctextbox& importe(const QString& name, const QString& caption, const QString& columna)
    {
        return field(name, caption, {m_cuota, columna}).amount(10).allowNegative();
    }

    // Members are initialised in the order of declaration, so this must stay above m_original, and
    // m_cuota above the boxes bound to it.
    Cursor& saldo_inicial_cuota = cursorNamed("saldo_inicial_cuota");
    /// The quota being changed; none for a new one.
    const CursorRow m_original;
    Cursor& m_cuota =
        localCursor("cuota", "tributo N(6), ano_aplicacion N(4), cuota N(4), importe_cuota N(12,2), "
                             "importe_tim N(12,2), importe_ipm N(12,2), importe_emision N(12,2), "
                             "fecha_vencimiento D, nota C");

    bctextbox& txtTributo = field("txtTributo", "Tributo", {m_cuota, "tributo"})
                                .blankWhenZero()
                                .pickList("CONCEPTOS", cursorNamed("tributo"), "tributo", "nombre");
    bctextbox& txtAno = field("txtAño", "Año Deuda", {m_cuota, "ano_aplicacion"}).blankWhenZero();
    bctextbox& txtCuota =
        field("txtCuota", "Cuota", {m_cuota, "cuota"}).blankWhenZero().onKey(Qt::Key_F1, [this] {
            say.progress("Este campo no necesita ayuda");
        });
    bctextbox& txtImporte = importe("txtImporte", "Valor Histórico", "importe_cuota");
    bctextbox& txtTim = importe("txtTim", "Intereses", "importe_tim");
    bctextbox& txtIpm = importe("txtIpm", "Ajustes", "importe_ipm");
    bctextbox& txtImporteTotal =
        campoTotal(*this, "txtImporteTotal", "Valor Total", [this] { return valorTotal(); });
    bctextbox& txtFecha_vencimiento =
        field("txtFecha_vencimiento", "Fecha Vcto.", {m_cuota, "fecha_vencimiento"});
    bctextbox& txtNota = field("txtNota", "Glosa", {m_cuota, "nota"});
    bccommandbutton& cmdAceptar =
        button("cmdAceptar", "&Aceptar", [this] { aceptar(); }).withPicture("ok").skipTab();
    bccommandbutton& cmdCancelar =
        button("cmdCancelar", "&Cancelar", [this] { finish(); }).withPicture("cancel").cancels().skipTab();
};

} // namespace

void abrir_wq_saldo_inicial_cuota(Opener opener, Accion accion)
{
    runModal<wq_saldo_inicial_cuota>(opener, accion);
}

} // namespace vask::saldos
