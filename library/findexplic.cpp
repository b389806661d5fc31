/*
 * Shows the declarations kept in the station's local database in a modal screen and returns the
 * expedient number chosen. The rows are copied once into a cursor that the grid, the text box and
 * the accept button share; its current row is the selection. Moving in the grid updates the box,
 * and leaving the box after typing moves the cursor.
 */
#include "library/findexplic.h"

#include "db/local_database.h"

namespace vask {
namespace {

QColor colorDeEnvio(const CursorRow& fila)
{
    static const QHash<QString, QColor> colores{{"P", {0, 0, 255}},
                                                {"N", {0, 128, 128}},
                                                {"R", {255, 0, 0}},
                                                {"V", {128, 128, 128}},
                                                {"T", {128, 128, 128}}};
    // Other states, and an empty one, are drawn in black.
    return colores.value(fila["estado_envio"].text(), Qt::black);
}

class findexplic final : public Screen {
public:
    explicit findexplic(Opener opener) : Screen(opener, "findexplic", "Declaraciones de la estación")
    {
        // The cursor and controls already exist here, as member initialisers run before the
        // constructor body.
        leer();
        mostrarExpediente();
        Column{grdExpedientes, Row{txtExpediente, Stretch{}, cmdAceptar, cmdCancelar}}.attachTo(this);
    }

private:
    void leer()
    {
        db::LocalDatabase local(session.home);
        // A station without the table shows an empty list.
        if (!local.hasTable("dj_licencia"))
            return;
        for (const Record& fila :
             local.query("SELECT * FROM dj_licencia ORDER BY ano_eje, sec_ejec, expediente"))
            DJ_LICENCIA.appendFrom(fila);
        DJ_LICENCIA.first();
    }

    void mostrarExpediente() { txtExpediente.setValue(DJ_LICENCIA["expediente"]); }

    bool irAlExpediente()
    {
        if (txtExpediente.isEmpty() || !txtExpediente.isChanged())
            return true;
        // Typing 123 searches for "0000123". The search covers only the session's year and unit,
        // although the grid lists the others too.
        txtExpediente.setValue(zeroPad(txtExpediente.text(), 7));
        const CursorRow fila = DJ_LICENCIA.find({{"ano_eje", session.gcano_eje},
                                                 {"sec_ejec", session.gcsec_ejec},
                                                 {"expediente", txtExpediente.value()}});
        // A refusal also keeps "Aceptar" from handing back another file than the one typed.
        return !refuse(Message::Information, {{!fila, "Expediente no existe"}}) && DJ_LICENCIA.go(fila);
    }

    // Takes the number from the current row, not from the box.
    void aceptar() { finish(DJ_LICENCIA["expediente"]); }

    // Declared before the grid, which binds to it while the members are being initialised in
    // order.
    Cursor& DJ_LICENCIA = localCursor(
        "DJ_LICENCIA",
        "ano_eje N(4), sec_ejec N(6), expediente C(7), tipo_licencia C(12), fecha_recepcion D, estado_envio C(1)");

    bcgrid& grdExpedientes =
        grid("grdExpedientes", DJ_LICENCIA,
             {Col("Expediente", "expediente").centred(), Col("Tipo", "tipo_licencia").stretch(),
              Col("Fech.Rece.", "fecha_recepcion").centred(), Col("Envío", "estado_envio").centred()})
            .rows(12)
            .textColour(colorDeEnvio)
            .onRowChange([this] { mostrarExpediente(); });
    bctextbox& txtExpediente =
        field("txtExpediente", "Ir al Expediente Nº").digits(10).onLeave([this] { return irAlExpediente(); });
    bccommandbutton& cmdAceptar = button("cmdAceptar", "&Aceptar", [this] { aceptar(); }).withPicture("ok");
    bccommandbutton& cmdCancelar =
        button("cmdCancelar", "Ca&ncelar", [this] { finish(); }).withPicture("cancel").cancels();
};

} // namespace

QString abrir_findexplic(Opener opener)
{
    return runModal<findexplic>(opener).text();
}

} // namespace vask
