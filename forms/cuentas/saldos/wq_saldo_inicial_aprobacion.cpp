/*
 * Runs the modal screen on which a clerk puts balances on a document and has the server approve
 * it. Code and number together name the document: changing either drops what is loaded, and
 * leaving the number box reads the document or offers to create it. Adding and removing balances
 * write at once in their own transaction, while the date and the note wait in
 * saldo_inicial_documento until save. The buttons depend on the loaded state, so approving, adding
 * and removing are each followed by leerDocumento.
 */
#include "contribuyentes/padron_datos.h"
#include "cuentas/abrir.h"
#include "cuentas/importes.h"
#include "cuentas/saldos/pantalla_de_saldos.h"
#include "cuentas/saldos/saldos_datos.h"
#include "ui/ayuda.h"

namespace vask::saldos {
namespace {

Value estadoDelSaldo(const CursorRow& saldo)
{
    // Whatever is neither A nor R counts as pending here, whereas rotuloDe labels an unknown state
    // as an error.
    return saldo["estado_proceso"] == "A"   ? "APROBADO"
           : saldo["estado_proceso"] == "R" ? "RECHAZADO"
                                            : "PENDIENTE";
}

std::pair<QString, QColor> rotuloDe(const Value& estado)
{
    if (estado == "P")
        return {"Pendiente", Qt::darkBlue};
    if (estado == "A")
        return {"Aprobado", Qt::black};
    // A null state means that no document is loaded and leaves the label empty; a state of N, for
    // instance, would give "ERROR!".
    return {estado.isNull() ? "" : estado == "R" ? "Rechazado" : "ERROR!", Qt::red};
}

/// Gathers opening balances on a document, and has the server carry the document into the accounts.
class wq_saldo_inicial_aprobacion final : public PantallaDeSaldos {
public:
    explicit wq_saldo_inicial_aprobacion(Opener opener)
        : PantallaDeSaldos(opener, "wq_saldo_inicial_aprobacion", "Aprobación de Saldos")
    {
        mcargarcursor(tributo, tributos());
        mcargarcursor(maestro_documento, codigosDeDocumento());
        saldo_inicial_documento.writtenTo(tablaDeDocumentos).setBuffering(Buffering::Table);
        // Connected before the first reading, so that a move it causes already sets the label.
        connect(&saldo_inicial_documento, &Cursor::moved, this, [this] { mostrarEstado(); });
        leerDocumento();
        leerCandidatos();

        m_persona.tipo.enabledWhen(documentoEscrito);
        m_persona.numero.enabledWhen(documentoEscrito).onLeave([this] { cargarContribuyente(); });
        Column{area("cntDocumento", "Documento")
                   .holding(Form{
                       {Row{txtCod_doc, descriptionOf("txtCod_doc_descri", txtCod_doc), txtNum_doc, Text1}},
                       {Row{txtFecha_doc, txtNota, cmdAprobar_documento}}}),
               conAtajo(grdSaldo_inicial_doc, "Saldos del Documento", Qt::Key_F5,
                        Row{Stretch{}, cmdQuitar_documento}),
               area("cntContribuyente", "Contribuyente")
                   .holding(Row{m_persona.tipo, m_persona.numero, txtNombres, lblSinSaldos}),
               conAtajo(grdSaldo_inicial_cuota.rows(5), "Cuotas por Agregar", Qt::Key_F6,
                        Row{Stretch{}, txtImporteTotal, cmdAgregar_documento}),
               cntBotones}
            .attachTo(this);
    }

private:
    // Only the document's own fields can be pending; balances are added and removed directly in
    // the database.
    bool datachanged() const override { return saldo_inicial_documento.hasPending(); }
    qint64 documentoId() const { return saldo_inicial_documento["saldo_inicial_documento_id"].integer(); }
    Value candidato() const { return saldo_inicial["saldo_inicial_id"]; }

    // Id 0 stands for no document loaded. A rejected document still counts as open, since
    // aprobarDocumento can reopen it.
    bool abierto() const { return documentoId() != 0 && saldo_inicial_documento["estado_proceso"] != "A"; }
    bool abiertoConSaldos() const { return abierto() && !saldo_inicial_doc.isEmpty(); }
    /// After a removal the quotas listed may be another taxpayer's.
    bool puedeAgregar() const
    {
        // cargarContribuyente leaves the previous candidates loaded when the number is empty,
        // hence the test on the box. leerCandidatos lists only quotas of balances in state N, so a
        // rejected candidate finds none and cannot be added.
        return abierto() && !m_persona.numero.isEmpty() &&
               saldo_inicial_cuota.find({{"saldo_inicial_id", candidato()}});
    }

    // The document.

    bool validarCodigo()
    {
        if (txtCod_doc.isEmpty() || txtCod_doc.listed())
            return true;
        say.information("Código de Documento no existe, reingrese.");
        txtCod_doc.clear();
        return false;
    }

    Value elegirNumero()
    {
        mcargarcursor(documento_consulta, documentosDe(txtCod_doc.value().toInt()));
        return ayuda(*this, {txtCod_doc.description(), documento_consulta, "num_doc", "estado_descri"});
    }

    /// No button may act on a document other than the one that the boxes name.
    void soltarDocumento()
    {
        saldo_inicial_documento.clear();
        saldo_inicial_doc.clear();
    }

    /// A date or note still to be saved is kept.
    bool leerDocumento()
    {
        // With changes pending the short circuit skips the reading of the header and counts as
        // success. The balances are read afterwards in either case, because documentoId has to
        // come from the header as it now stands.
        const bool leido =
            datachanged() ||
            mcargarcursor(saldo_inicial_documento, documento(txtCod_doc.value().toInt(), txtNum_doc.text()));
        mcargarcursor(saldo_inicial_doc, deDocumento(documentoId()));
        return leido;
    }

    void confirmarNumero()
    {
        // A failed read must not pass for a missing document, or the clerk would be offered to
        // create one that may exist.
        if (!leerDocumento() || documentoId() != 0 || !documentoEscrito())
            return;
        Message pregunta("Documento no existe, desea crearlo ? ", Message::Question, avisoDelPrograma,
                         Message::Buttons::YesNo);
        pregunta.defaultButton = 1;
        // intentar runs only after a Yes. The insert hands back no id, so the second reading is
        // what fetches the new document.
        if (say.show(pregunta) == Answer::Yes && intentar([this](db::Transaction& tx) {
                crearDocumento(tx, txtCod_doc.value().toInt(), txtNum_doc.text());
            }))
            leerDocumento();
        else
            txtCod_doc.focus();
    }

    void mostrarEstado()
    {
        const auto [texto, color] = rotuloDe(saldo_inicial_documento["estado_proceso"]);
        QPalette paleta = Text1.palette();
        paleta.setColor(QPalette::Text, color);
        Text1.setValue(texto).setPalette(paleta);
    }

    void save() override
    {
        if (guardar([this](db::Transaction&) { saldo_inicial_documento.commit(); }))
            leerCandidatos();
    }

    void restore() override
    {
        // The revert has to come first: leerDocumento keeps a header with pending changes and
        // would not read it again.
        saldo_inicial_documento.revert();
        if (documentoId() != 0)
            leerDocumento();
    }

    void aprobarDocumento()
    {
        if (refuse(Message::Information, {{datachanged(), "Antes debe grabar sus últimos cambios."}}))
            return;
        std::optional<QString> rechazo;
        // A document in R is first set back to P in a transaction of its own, and aprobar runs
        // only if that succeeded; the reopening is therefore not undone when the approval fails.
        // The warning appears only when the transaction went through and the server still said no.
        // The document is read again after each of these outcomes.
        if ((saldo_inicial_documento["estado_proceso"] != "R" ||
             intentar([this](db::Transaction& tx) { reabrir(tx, documentoId()); })) &&
            intentar([&](db::Transaction& tx) { rechazo = aprobar(tx, documentoId()); }) && rechazo)
            say.warning("Mensaje de Error : " + *rechazo);
        leerDocumento();
    }

    // Its balances.

    void cargarContribuyente()
    {
        if (m_persona.numero.isEmpty()) {
            // The box waits empty after each addition, and must not swallow a click elsewhere.
            if (lnlastkey != 0)
                m_persona.tipo.focus();
            return;
        }
        const bool registrada = identificar();
        es_contribuyente = persona_municipio_id != 0;
        leerCandidatos();
        if (!registrada)
            m_persona.tipo.focus();
    }

    void leerCandidatos()
    {
        mcargarcursor(saldo_inicial, candidatos(persona_municipio_id));
        listarCuotas(persona_municipio_id);
    }

    void listarCuotas(qint64 contribuyente)
    {
        mcargarcursor(saldo_inicial_cuota, cuotas(contribuyente, "N"));
    }

    void agregarSaldo()
    {
        // Whether this succeeds or fails, the taxpayer is cleared and both lists are read again.
        // The id goes to 0 before leerCandidatos, which would otherwise list the same taxpayer
        // once more.
        intentar([this](db::Transaction& tx) { agregar(tx, documentoId(), candidato().integer()); });
        m_persona.numero.clear();
        txtNombres.clear();
        persona_municipio_id = 0;
        leerCandidatos();
        leerDocumento();
        m_persona.numero.focus();
    }

    void quitarSaldo()
    {
        // A copy is needed because leerDocumento reloads saldo_inicial_doc, and the taxpayer of
        // the removed row is still wanted for listarCuotas.
        const Record saldo = saldo_inicial_doc.record();
        // A rejected balance stays with its document.
        if (saldo["estado_proceso"] == "P")
            intentar(
                [&](db::Transaction& tx) { quitar(tx, documentoId(), saldo["saldo_inicial_id"].integer()); });
        leerDocumento();
        listarCuotas(saldo["persona_municipio_id"].integer());
        m_persona.numero.focus();
    }

    Value tipoDeDocumento(const CursorRow& saldo) const
    {
        return tipo_documento.find({{"codigo_det", saldo["tipo_doc"]}})["descripcion"];
    }

    bctextbox& clave(const QString& name, const QString& caption)
    {
        // While a date or note is unsaved the key boxes are disabled, so typing in them cannot
        // make soltarDocumento throw that change away.
        return field(name, caption).enabledWhen([this] { return !datachanged(); }).onChange([this] {
            soltarDocumento();
        });
    }

    bctextbox& dato(const QString& name, const QString& caption, const QString& columna)
    {
        return field(name, caption, {saldo_inicial_documento, columna})
            .enabledWhen(documentoEscrito)
            .readOnlyWhen([this] { return documentoId() == 0; });
    }

    // Kept apart from persona_municipio_id, which agregarSaldo sets to 0: a notice tied to that id
    // would appear after an addition. It starts as true so that nothing is shown before a lookup.
    bool es_contribuyente = true;
    // Has to be declared above the text boxes: dato hands it over while they are being
    // initialised, and members are initialised in the order of their declaration.
    const Condition documentoEscrito = [this] { return !txtCod_doc.isEmpty() && !txtNum_doc.isEmpty(); };

    Cursor& maestro_documento = mcrearcursor("maestro_documento");
    Cursor& documento_consulta = mcrearcursor("documento_consulta");
    Cursor& saldo_inicial_documento = mcrearcursor("saldo_inicial_documento");
    Cursor& saldo_inicial_doc = mcrearcursor("saldo_inicial_doc");

    bctextbox& txtCod_doc =
        clave("txtCod_doc", "Código Documento :")
            .digits(3)
            .zeroPadded()
            .pickList("Códigos de Documento", maestro_documento, "cod_doc", "nombre", {Qt::Key_F2})
            .onLeave([this] { return validarCodigo(); });
    bctextbox& txtNum_doc = clave("txtNum_doc", "Nro Documento :")
                                .chars(20)
                                .upper()
                                .help([this] { return elegirNumero(); }, {Qt::Key_F2})
                                .onLeave([this] { confirmarNumero(); });
    bctextbox& txtFecha_doc = dato("txtFecha_doc", "Fecha :", "fecha_doc").dateOnly();
    bctextbox& txtNota = dato("txtNota", "Nota :", "nota").upper();
    bctextbox& Text1 = field("Text1").wide(12).displayOnly().bold();
    // Approval needs at least one balance in the list, and deDocumento leaves out balances without
    // quotas.
    bccommandbutton& cmdAprobar_documento =
        button("cmdAprobar_documento", "A&probar Documento", [this] { aprobarDocumento(); })
            .withPicture("ok")
            .enabledWhen([this] { return abiertoConSaldos(); })
            .skipTab();

    bcgrid& grdSaldo_inicial_doc =
        grid("grdSaldo_inicial_doc", saldo_inicial_doc,
             {Col("Tipo Documento", [this](const CursorRow& saldo) { return tipoDeDocumento(saldo); })
                  .wide(20),
              Col("Nro. Documento", "num_doc").wide(13),
              Col("Nombre / Razón Social",
                  [](const CursorRow& saldo) { return padron::nombreCompleto(saldo); })
                  .stretch(),
              Col("Importe Total", "importe").amount(), Col("Fecha Registro", "fecha_registro").centred(),
              Col("Estado", estadoDelSaldo).wide(11).centred()})
            .rows(5);
    bccommandbutton& cmdQuitar_documento =
        button("cmdQuitar_documento", "&Quitar de Documento", [this] { quitarSaldo(); })
            .withPicture("remove")
            .enabledWhen([this] { return abiertoConSaldos(); })
            .skipTab();

    bclabel& lblSinSaldos =
        label("lblSinSaldos", "No tiene Saldos Iniciales").bold().colour(Qt::darkRed).visibleWhen([this] {
            return !es_contribuyente;
        });
    // Totals the current candidate alone, though the grid may list quotas of several balances.
    bctextbox& txtImporteTotal = campoTotal(*this, "txtImporteTotal", "Valor Total", [this] {
                                     return totalDelSaldo(candidato());
                                 }).bold();
    bccommandbutton& cmdAgregar_documento =
        button("cmdAgregar_documento", "&Agregar a Documento", [this] { agregarSaldo(); })
            .withPicture("add")
            .enabledWhen([this] { return puedeAgregar(); });
};

} // namespace
} // namespace vask::saldos

void vask::abrir_wq_saldo_inicial_aprobacion(Opener opener)
{
    runModal<saldos::wq_saldo_inicial_aprobacion>(opener);
}
