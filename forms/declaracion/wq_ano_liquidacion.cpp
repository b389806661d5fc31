/*
 * Lets the clerk pick the liquidation year in a modal dialog and hands it back as an int, with 0
 * for no choice. The cursor of years is the one source of the answer: the grid moves it by row,
 * the typed box moves it through a search, and accepting reads its current row, not the box. The
 * constructor loads the years and starts on the session's, which stays unchanged here; the caller
 * applies the new one.
 */
#include "declaracion/dialogos.h"
#include "declaracion/presentacion.h"
#include "ui/base_screens.h"

namespace vask::declaracion {
namespace {

class wq_ano_liquidacion final : public sform {
public:
    explicit wq_ano_liquidacion(Opener opener)
        : sform(opener, "wq_ano_liquidacion",
                QString("Año de Liquidación-%1").arg(opener.session.gcano_aplicacion))
    {
        cargar_cursoradapter(Ano_Aplicacion, expedientes::anos());
        Ano_Aplicacion.seek({{"ano_aplicacion", session.gcano_aplicacion}});

        bclabel& instruccion =
            label("lblInstruccion",
                  "Seleccione de la lista que se presenta a continuación el  Año de Liquidación a utilizar.");
        instruccion.setWordWrap(true);
        Column{instruccion,
               Group{"Año de Liquidación",
                     Row{grdAnos, Column{Form{{txtAno_Liquidacion}, {txtAno_Aplicacion}}, Stretch{}}}},
               aceptarOCancelar(*this, [this] { aceptar(); })}
            .attachTo(this);
    }

private:
    void irAlAno()
    {
        // A year that is not in the list leaves the cursor where it was. The message needs
        // something typed, so leaving the box empty is silent; after the message, 0 blanks the
        // box.
        const CursorRow ano = Ano_Aplicacion.find({{"ano_aplicacion", txtAno_Aplicacion.integer()}});
        if (ano)
            Ano_Aplicacion.go(ano);
        else if (refuse(Message::Information,
                        {{!txtAno_Aplicacion.isEmpty(), "Año de Liquidación seleccionado no existe"}}))
            txtAno_Aplicacion.setValue(0);
    }

    void aceptar()
    {
        const int ano = Ano_Aplicacion["ano_aplicacion"].toInt();
        // A year before the first one gives its message and still closes the dialog, with 0, which
        // cambiarAno() takes as no change.
        finish(refuse({{ano < expedientes::primerAno(connection), anoAnteriorAlInicio}}) ? 0 : ano);
    }

    Cursor& Ano_Aplicacion = crear_cursoradapter("CAno_Aplicacion", "Ano_Aplicacion");

    bcgrid& grdAnos =
        grid("grdAnos", Ano_Aplicacion, {Col("", "ano_aplicacion").digits(4).wide(10).centred()})
            .withoutHeader()
            .rows(7)
            .onRowChange([this] { txtAno_Aplicacion.setValue(Ano_Aplicacion["ano_aplicacion"]); })
            .onActivate([this] { aceptar(); });
    bctextbox& txtAno_Liquidacion = field("txtAno_Liquidacion", "Año de Liquidación Actual")
                                        .digits(4)
                                        .displayOnly()
                                        .setValue(session.gcano_aplicacion);
    bctextbox& txtAno_Aplicacion = field("txtAno_Aplicacion", "Año de Liquidación  ")
                                       .digits(4)
                                       .blankWhenZero()
                                       .setValue(0)
                                       .skipTab()
                                       .onLeave([this] { irAlAno(); });
};

} // namespace

int abrir_wq_ano_liquidacion(Opener opener)
{
    return runModal<wq_ano_liquidacion>(opener).toInt();
}

} // namespace vask::declaracion
