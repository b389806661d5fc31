/*
 * Looks up a taxpayer and edits his opening balances and their quotas, keeping the changes pending
 * in two table-buffered cursors. Loading runs from cargarContribuyente through leerSaldos to
 * refreshform, which reads the person, the balances and the quotas in turn. The menus add and
 * erase rows in those cursors, and the quota dialog works on the same ones by name. Saving writes
 * both cursors in one transaction and reads them again, while restoring reverts both. As long as
 * something is pending, the person's boxes are locked and the quotas are not read again.
 */
#include "cuentas/cuentas_datos.h"
#include "cuentas/importes.h"
#include "cuentas/saldos/dialogos.h"
#include "cuentas/saldos/pantalla_de_saldos.h"
#include "cuentas/saldos/saldos_datos.h"

namespace vask::saldos {
namespace {

// Any state other than A or R shows blank, such as the N that agregarSaldo gives a new balance.
Value decision(const CursorRow& saldo)
{
    return saldo["estado_proceso"] == "A" ? "APROBADO" : saldo["estado_proceso"] == "R" ? "RECHAZADO" : "";
}

// Code 7 with number 123 gives the 7 padded to three places, a hyphen and 123.
Value documentoAprobado(const CursorRow& saldo)
{
    return saldo["cod_doc"].isNull()
               ? ""
               : blankPad(saldo["cod_doc"].integer(), 3) + '-' + saldo["num_doc"].text();
}

Value vigencia(const CursorRow& saldo)
{
    return saldo["estado"] == "I" ? "INACTIVO" : "ACTIVO";
}

/// The row before becomes current; after a row that was never saved, the one that follows.
void eliminarFila(Cursor& cursor)
{
    // Both values must be read before the row is erased. Erasing a saved row at position 3 leads
    // to 2, and one at 0 stays at 0; erasing an added row at 3 stays at 3.
    const int posicion = cursor.position();
    const bool nueva = cursor.current().isAdded();
    cursor.erase();
    cursor.goTo(nueva ? posicion : std::max(posicion - 1, 0));
}

/// A taxpayer's opening balances and their quotas.
class wq_saldo_inicial_registro final : public PantallaDeSaldos {
public:
    wq_saldo_inicial_registro(Opener opener, const Documento& persona)
        : PantallaDeSaldos(opener, "wq_saldo_inicial_registro", "Registro de Saldos iniciales")
    {
        mcargarcursor(tipo_saldo_inicial, tiposDeSaldo());
        mcargarcursor(tributo, tributos(cuentas::impuestoPredial));
        // Nothing on this screen shows these two cursors. The quota dialog finds them by name to
        // check the year and the due date.
        mcargarcursor(mcrearcursor("tributo_periodo"), periodos());
        mcargarcursor(mcrearcursor("par_ope_rentas"), parametros());
        saldo_inicial.writtenTo(tablaDeSaldos).setBuffering(Buffering::Table);
        saldo_inicial_cuota.writtenTo(tablaDeCuotas).setBuffering(Buffering::Table);
        saldo_inicial_cuota.setOrder("saldo_inicial_id, ano_aplicacion, cuota");

        // Another person may be chosen only without changes, because loading one reads
        // saldo_inicial again.
        const Condition sinCambios = [this] { return !datachanged(); };
        m_persona.tipo.enabledWhen(sinCambios);
        m_persona.numero.enabledWhen(sinCambios)
            .onEnter([this] { es_contribuyente = false; })
            .onLeave([this] { cargarContribuyente(); });
        grdSaldo_inicial_cuota.rows(12).menu([this](Menu& menu) { menuDeCuotas(menu); });

        Column{area("cntContribuyente", "Contribuyente")
                   .holding(Form{{Row{m_persona.tipo, m_persona.numero, lblNoRegistrado}}, {txtNombres}}),
               conAtajo(grdSaldo_inicial, "Saldos", Qt::Key_F5),
               conAtajo(grdSaldo_inicial_cuota, "Cuotas", Qt::Key_F6, Row{Stretch{}, txtImporteTotal}),
               cntBotones}
            .attachTo(this);

        m_persona.poner(persona);
        // The focus goes to the grid before loading, since cargarContribuyente moves it to the
        // document type when the person is not identified.
        grdSaldo_inicial.focus();
        cargarContribuyente();
    }

private:
    bool datachanged() const override
    {
        return saldo_inicial.hasPending() || saldo_inicial_cuota.hasPending();
    }
    Value saldoActual() const { return saldo_inicial["saldo_inicial_id"]; }

    void cargarContribuyente()
    {
        // Without a number es_contribuyente is not set again, so after a visit to the box the
        // menus stay shut.
        if (m_persona.numero.isEmpty())
            return m_persona.tipo.focus();
        const bool registrada = identificar();
        // The menus depend on the identifier and not on what identificar answers. The balances are
        // read even for 0, so that the grid does not keep those of the person before.
        es_contribuyente = persona_municipio_id != 0;
        leerSaldos();
        if (!registrada)
            m_persona.tipo.focus();
    }

    void leerSaldos()
    {
        mcargarcursor(saldo_inicial, deContribuyente(persona_municipio_id));
        refreshform();
    }

    void refreshform()
    {
        // Reading again would drop what is pending.
        if (!datachanged())
            mcargarcursor(saldo_inicial_cuota, cuotas(persona_municipio_id));
        saldo_inicial_cuota.first();
    }

    void save() override
    {
        // If the save fails with changes still pending, refreshform does not read the quotas again
        // and the user can correct them and retry.
        if (guardar([this](db::Transaction& tx) { grabar(tx, saldo_inicial, saldo_inicial_cuota); }))
            return leerSaldos();
        saldo_inicial.first();
        refreshform();
    }

    void restore() override
    {
        // Both cursors must be reverted before reading, because refreshform skips the quotas while
        // either has changes.
        saldo_inicial_cuota.revert();
        saldo_inicial.revert();
        leerSaldos();
    }

    void menuDeSaldos(Menu& menu)
    {
        if (!es_contribuyente)
            return;
        const Value estado = saldo_inicial["estado_proceso"];
        // An empty list has to be excluded, as 0 approved of 0 would pass for all. One approved
        // and one new balance give 1 against 2, so a second modification must wait until the first
        // is approved or deleted.
        const bool todosAprobados =
            !saldo_inicial.isEmpty() &&
            std::ssize(saldo_inicial.rowsWhere({{"estado_proceso", "A"}})) == saldo_inicial.size();
        menu.add(
            "&Insertar saldo inicial", [this] { agregarSaldo({}); },
            !saldo_inicial.find({{"tipo_saldo_inicial", inicial}}));
        menu.add(
            "&Eliminar saldo", [this] { eliminarSaldo(); }, estado == "N" || estado == "R");
        menu.separator();
        menu.add(
            "&Modificar saldo", [this] { agregarSaldo(saldo_inicial.max("saldo_inicial_id")); },
            todosAprobados);
    }

    /// The initial balance or, with an earlier one, a modification that starts as its copy.
    void agregarSaldo(const Value& anterior)
    {
        // The number is taken from the database at once, in a transaction of its own, because the
        // pending quotas need it to point to their balance. If that fails, nothing is added.
        qint64 id = 0;
        if (!intentar([&](db::Transaction& tx) { id = siguienteId(tx); }))
            return;
        const Record nuevo{
            {"sec_ejec", session.gcsec_ejec}, {"saldo_inicial_id", id}, {"fecha_registro", session.today()}};
        saldo_inicial.append(nuevo.with({{"persona_municipio_id", persona_municipio_id},
                                         {"tipo_saldo_inicial", anterior.isNull() ? inicial : modificacion},
                                         {"saldo_inicial_anterior_id", anterior},
                                         {"estado_proceso", "N"}}));
        // A modification copies the quotas: those of balance 12 are repeated under the new number,
        // say 15, with today's date and their amounts unchanged.
        for (const CursorRow& cuota : saldo_inicial_cuota.rowsWhere({{"saldo_inicial_id", anterior}}))
            saldo_inicial_cuota.append(cuota.record().with(nuevo));
        refreshform();
    }

    void eliminarSaldo()
    {
        // The quotas go first, while saldoActual still names the balance being deleted. Afterwards
        // eliminarFila moves to another row.
        for (const CursorRow& cuota : saldo_inicial_cuota.rowsWhere({{"saldo_inicial_id", saldoActual()}}))
            cuota.erase();
        eliminarFila(saldo_inicial);
        refreshform();
    }

    void menuDeCuotas(Menu& menu)
    {
        if (!es_contribuyente || !saldo_inicial.hasCurrent())
            return;
        const bool abierto = saldo_inicial["estado_proceso"] != "A";
        // Deleting and changing act on the current quota, so it must belong to the selected
        // balance. Inserting needs only a balance that is not approved.
        const bool propia = abierto && saldo_inicial_cuota["saldo_inicial_id"] == saldoActual();
        menu.add(
            "&Insertar cuota", [this] { abrir_wq_saldo_inicial_cuota(*this, Accion::Insert); }, abierto);
        menu.add(
            "&Eliminar cuota", [this] { eliminarFila(saldo_inicial_cuota); }, propia);
        menu.separator();
        menu.add(
            "&Modificar cuota", [this] { abrir_wq_saldo_inicial_cuota(*this, Accion::Replace); }, propia);
    }

    Value tipoDeSaldo(const CursorRow& saldo) const
    {
        return tipo_saldo_inicial.find({{"codigo_det", saldo["tipo_saldo_inicial"]}})["descripcion"];
    }

    /// The menus are refused while the number box may hold another document than the one loaded.
    bool es_contribuyente = false;

    Cursor& tipo_saldo_inicial = mcrearcursor("tipo_saldo_inicial");

    bclabel& lblNoRegistrado = label("lblNoRegistrado", "No registrado como Contribuyente")
                                   .bold()
                                   .colour(Qt::darkRed)
                                   .visibleWhen([this] { return persona_municipio_id == 0; });
    bcgrid& grdSaldo_inicial =
        grid("grdSaldo_inicial", saldo_inicial,
             {Col("Tipo de Saldo", [this](const CursorRow& saldo) { return tipoDeSaldo(saldo); }).wide(22),
              Col("Fecha de Registro", "fecha_registro").centred(),
              Col("Estado Proceso", decision).wide(11).centred(),
              Col("Doc.Aprobado", documentoAprobado).wide(24), Col("Estado", vigencia).wide(9).centred()})
            .rows(4)
            .onRowChange([this] { refreshform(); })
            .menu([this](Menu& menu) { menuDeSaldos(menu); });
    bctextbox& txtImporteTotal = campoTotal(*this, "txtImporteTotal", "Importe Total", [this] {
                                     return totalDelSaldo(saldoActual());
                                 }).bold();
};

} // namespace

void abrir_wq_saldo_inicial_registro(Opener opener, const Documento& persona)
{
    runModal<wq_saldo_inicial_registro>(opener, persona);
}

} // namespace vask::saldos
