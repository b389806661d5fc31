/*
 * Lists the norms that match the criteria and lets the user settle several pending ones with a
 * single document. A search fills cur_cab, the ticks in the grid choose the norms, and one of two
 * buttons fixes the decision and opens the document area. Saving then checks the document and
 * applies the same record to every ticked norm, in the database and in the cursor, inside one
 * transaction. Changing a tick closes the document area again, so a button has to be pressed once
 * more for the new selection.
 */
#include "normas/abrir.h"
#include "normas/aprobacion_datos.h"
#include "normas/comun.h"
#include "normas/normas_datos.h"
#include "ui/ayuda.h"

namespace vask::normas {
namespace {

// Serves both to show the check box and to let it be edited, so a norm that is already decided
// offers nothing to tick.
bool estaPendiente(const CursorRow& norma)
{
    return norma["estado_envio"] == pendiente;
}

/// Approves or rejects the ticked norms under one document, all of them or none.
class wq_aprob_nota_ordenanza final : public sform {
public:
    explicit wq_aprob_nota_ordenanza(Opener opener)
        : sform(opener, "wq_aprob_nota_ordenanza", "Aprobación de Normas Municipales")
    {
        cargar_cursoradapter(Maestro_Documento, documentos());
        Column{criterios, grdNormas, Row{cmdAprobar, cmdRechazar},
               cntDocumento.holding(Form{
                   {Row{txtCod_doc, descriptionOf("txtCod_doc_desc", txtCod_doc), txtNum_doc, txtFecha_doc}},
                   {txtNotas}}),
               Row{Stretch{}, cmdsave, cmdrestore, cmdSalir}}
            .attachTo(this);
    }

private:
    void listar()
    {
        // Table buffering keeps the changes of many rows open together, which lets save() accept
        // or revert them in one call.
        cargar_cursoradapter(cur_cab,
                             buscar({.numero = criterios.numero(),
                                     .motivo = criterios.motivo(),
                                     .anoDePublicacion = criterios.ano()}),
                             Buffering::Table);
        grdNormas.focus();
    }

    // The state is tested as well as the tick because a decision leaves seleccionar untouched.
    // After a successful save the rows are still ticked, but they are no longer pending and so
    // drop out of this selection.
    std::vector<CursorRow> marcadas() const
    {
        return cur_cab.rowsWhere({{"seleccionar", true}, {"estado_envio", pendiente}});
    }

    void save()
    {
        if (refuse(Message::Question,
                   {{txtCod_doc.isEmpty(), "Debe Ingresar el Codigo de Documento...", txtCod_doc},
                    {txtNum_doc.isEmpty(), "Debe Ingresar el Numero de Documento...", txtNum_doc},
                    {txtFecha_doc.isEmpty(), "Debe Ingresar la Fecha de Publicación...", txtFecha_doc},
                    {txtNotas.isEmpty(), "Debe Ingresar el motivo de la Norma Legal...", txtNotas}},
                   avisoDePrograma))
            return;
        // The chosen state goes into both estado and estado_envio, so the two change together:
        // approving puts aprobada in each.
        const Record decision{{"fecha_publicacion", txtFecha_doc.date()},
                              {"cod_doc", txtCod_doc.text()},
                              {"num_doc", txtNum_doc.text().trimmed()},
                              {"nota", txtNotas.text().trimmed()},
                              {"estado", m_estadoElegido},
                              {"estado_envio", m_estadoElegido}};
        const auto decidirMarcadas = [&](db::Transaction& tx) {
            // The rows are collected once, before the first pass. Setting estado_envio on a row
            // therefore cannot disturb the loop, though the same row would no longer meet the
            // filter.
            for (const CursorRow& norma : marcadas()) {
                decidir(tx, norma, decision);
                norma.set(decision);
            }
        };
        if (transact(decidirMarcadas, registroNoGrabado)) {
            cur_cab.accept();
            say.show(registroGrabado);
        } else {
            // The loop may already have changed rows of the cursor when the transaction fails, so
            // the grid has to be put back along with the database.
            cur_cab.revert();
        }
    }

    bccommandbutton& botonDeDecision(const QString& name, const QString& caption, const QString& estado)
    {
        // The captures are copies, so the button keeps its own estado after this function has
        // returned.
        const auto elegir = [=, this] {
            m_estadoElegido = estado;
            m_pideDocumento = true;
            txtCod_doc.focus();
        };
        // A button goes dead while its own decision is awaiting the document, and the other stays
        // usable to change one's mind. After Aprobar, m_estadoElegido is aprobada, so cmdAprobar
        // is disabled and cmdRechazar is enabled as long as some pending row is ticked.
        return button(name, caption, elegir).enabledWhen([=, this] {
            return !marcadas().empty() && !(m_pideDocumento && m_estadoElegido == estado);
        });
    }

    /// Stays in force until the other button is pressed.
    QString m_estadoElegido;
    bool m_pideDocumento = false;

    // The cursors are declared above the controls because members are initialised in order of
    // declaration, and the grid and the pick list bind to them.
    Cursor& cur_cab = crear_cursoradapter("COrdenanza", "cur_cab");
    Cursor& Maestro_Documento = crear_cursoradapter("CMaestro_Documento", "Maestro_Documento");

    Criterios& criterios = *new Criterios(*this, "Nota", [this] { listar(); });
    bcgrid& grdNormas =
        grid("grdNormas", cur_cab,
             {Col("Sel.", "seleccionar")
                  .checkBox()
                  .shownWhen(estaPendiente)
                  .editable(estaPendiente)
                  .onEdit([this](auto) { m_pideDocumento = false; }),
              Col("Nota", "sec_ordenanza").digits(7).zeroPadded().centred(),
              Col("Motivo de la Norma", "nombre_tipo_ordenanza").wide(31),
              Col("Cod. Doc.", "cod_doc").chars(3).centred(), Col("Núm. Documento", "num_doc").wide(13),
              Col("Nota", "nota").wide(42).stretch(),
              Col("Fecha\npublicación", "fecha_publicacion").dateOnly().centred(),
              Col("E", "estado").chars(1).centred(), Col("EE", "estado_envio").chars(1).centred()})
            .rows(12)
            .textColour(colorDeEstado);
    bccommandbutton& cmdAprobar = botonDeDecision("cmdAprobar", "&Aprobar Nota", aprobada).withPicture("ok");
    bccommandbutton& cmdRechazar =
        botonDeDecision("cmdRechazar", "&Rechazar Nota", rechazada).withPicture("cancel");

    // The boxes open only once a decision has been chosen, so m_estadoElegido is already set when
    // the document is typed.
    Area& cntDocumento =
        area("cntDocumento", "Documento Emitido").enabledWhen([this] { return m_pideDocumento; });
    bctextbox& txtCod_doc =
        field("txtCod_doc", "Código Documento :")
            .digits(3)
            .pickList("Codigo de Documento", Maestro_Documento, "cod_doc", "nombre")
            .help(
                [this] {
                    return ayuda(*this, {"Codigo de Documento", Maestro_Documento, "cod_doc", "nombre"});
                },
                {Qt::Key_F2})
            .mustBeListed();
    bctextbox& txtNum_doc = field("txtNum_doc", "Nro Documento :").chars(20).upper();
    bctextbox& txtFecha_doc = field("txtFecha_doc", "Fecha :").dateOnly();
    bctextbox& txtNotas = field("txtNotas", "Nota :").chars(250).upper();

    bccommandbutton& cmdsave = iconButton("cmdsave", "save", "Grabar DJU", [this] { save(); });
    // Closes the screen without saving, and skips the checks so that a half-filled document does
    // not hold the user back.
    bccommandbutton& cmdrestore =
        iconButton("cmdrestore", "undo", "Deshacer Cambios", [this] { finish(); }).skipsChecks();
    bccommandbutton& cmdSalir = iconButton("cmdSalir", "exit", "Salir", [this] { finish(); }).cancels();
};

} // namespace
} // namespace vask::normas

void vask::abrir_wq_aprob_nota_ordenanza(Opener opener)
{
    openModeless<normas::wq_aprob_nota_ordenanza>(opener);
}
