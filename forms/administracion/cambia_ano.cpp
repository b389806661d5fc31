/*
 * Lets the user choose the year the program works in. The constructor loads the known years and
 * the year operation began, which together bound the spinner. Saving stores the choice first and
 * then brings the session and the main window's title into line with it.
 */
#include "administracion/abrir.h"
#include "administracion/anos_datos.h"
#include "prgs/ejecutora.h"
#include "prgs/vaskrentas.h"
#include "ui/base_screens.h"
#include "ui/spinner.h"

namespace vask {
namespace {

// The lower limit also replaces a missing or shorter starting year: a start of 0 gives a spinner
// that begins at 1000.
constexpr int primerAno = 1000;
constexpr int ultimoAno = 9999;

/// Sets the year in which the session, and the next start, work.
class wq_mant_ano_ejecucion final : public sform {
public:
    explicit wq_mant_ano_ejecucion(Opener opener) : sform(opener, "wq_mant_ano_ejecucion", "Año de Cálculo")
    {
        cargar_cursoradapter(Periodo_Calculo, anos::todos());
        cargar_cursoradapter(par_ope_rentas, anos::inicioDeOperacion());
        txtEjecutora.setValue(Ejecutora::leer(connection).rotulo());
        // Both cursors must be loaded by now. With a start of 2005 and 2024 as the latest year,
        // the range is 2005 to 2024; with no years loaded it ends at 9999.
        spnAno.setValue(session.gcano_aplicacion)
            .between(std::max(par_ope_rentas["ano_aplicacion"].toInt(), primerAno),
                     Periodo_Calculo.isEmpty() ? ultimoAno : Periodo_Calculo.max("ano_aplicacion").toInt());

        allowCloseBox();
        Column{txtEjecutora, Form{{txtInicio}, {spnAno}}, Row{Stretch{}, cmdGrabar, cmdSalir}}.attachTo(this);
    }

private:
    void grabar()
    {
        const int ano = spnAno.integer();
        if (refuse({{ano < primerAno, "El año debe tener cuatro cifras", spnAno}}))
            return;
        // Stored before the session changes, so if this throws, the session and the title keep the
        // old year.
        anos::establecer(session, ano);
        session.gcano_aplicacion = session.gcano_eje = ano;
        titleMainWindow(session);
        say.warning("Grabacion Satisfactoria", "Aviso el Sistema");
    }

    // The cursors stay declared above the fields, because members are initialised in order and
    // txtInicio binds to par_ope_rentas.
    Cursor& Periodo_Calculo = crear_cursoradapter("CPeriodo_Calculo", "Periodo_Calculo");
    Cursor& par_ope_rentas = crear_cursoradapter("Cpar_ope_rentas", "par_ope_rentas");

    bctextbox& txtEjecutora = field("txtEjecutora").displayOnly().wide(50);
    bctextbox& txtInicio =
        field("txtInicio", "Año inicio Operacion", {par_ope_rentas, "ano_aplicacion"}).displayOnly();
    bcspinner& spnAno = spinner(*this, "spnAno", "Año de Aplicación");
    bccommandbutton& cmdGrabar = iconButton("cmdGrabar", "save", "Grabar", [this] { grabar(); });
    bccommandbutton& cmdSalir = iconButton("cmdSalir", "close", "Salir", [this] { finish(); }).cancels();
};

} // namespace

void abrir_cambia_ano(Opener opener)
{
    runModal<wq_mant_ano_ejecucion>(opener);
}

} // namespace vask
