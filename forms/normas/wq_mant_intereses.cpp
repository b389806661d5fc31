/*
 * Shows the monthly rates of the property tax for the session's year, one row a month. The stored
 * months are loaded first and the absent ones are added in the cursor with zero rates. Nothing new
 * reaches the table until the user saves, which commits the whole cursor in one transaction.
 */
#include "normas/abrir.h"
#include "normas/intereses_datos.h"
#include "normas/norma.h"
#include "ui/base_screens.h"

namespace vask {
namespace {

// Month 9 is written SETIEMBRE, the spelling usual in Peru, and the others take the name from
// monthName in capitals.
Value nombreDelMes(const CursorRow& fila)
{
    const int mes = fila["mes_aplicacion"].toInt();
    return mes == 9 ? "SETIEMBRE" : monthName(mes).toUpper();
}

/// The monthly rates of the property tax. They are not typed here: the screen only completes the year's
/// months.
class wq_mant_intereses final : public sform {
public:
    explicit wq_mant_intereses(Opener opener)
        : sform(opener, "wq_mant_intereses",
                "Mantenimiento de Intereses Periodo : " + QString::number(opener.session.gcano_aplicacion))
    {
        // The months are completed only after a successful load. With a failed one every month
        // would seem to be missing, and twelve zero rows would be added.
        if (cargar_cursoradapter(Mes_Aplicacion, intereses::meses(normas::impuestoPredial, m_ano),
                                 Buffering::Table))
            completarMeses();
        Column{Row{txtAno, Stretch{}, cmdGrabar, cmdDeshacer, cmdSalir}, grdMeses}.attachTo(this);
        txtAno.setEnabled(false);
        grdMeses.focus();
    }

private:
    void completarMeses()
    {
        // Only the gaps are filled, so stored rates are never overwritten: with months 1 to 10
        // present, rows 11 and 12 are added. The days follow the calendar, so February has 29 in
        // 2024 and 28 in 2023.
        for (int mes = 1; mes <= 12; ++mes)
            if (!Mes_Aplicacion.find({{"mes_aplicacion", mes}}))
                Mes_Aplicacion.append({{"sec_ejec", session.gcsec_ejec},
                                       {"tributo", normas::impuestoPredial},
                                       {"ano_aplicacion", m_ano},
                                       {"mes_aplicacion", mes},
                                       {"dias", QDate(m_ano, mes, 1).daysInMonth()},
                                       {"ipm", 0},
                                       {"tim", 0},
                                       {"tasa_devolucion", 0}});
        Mes_Aplicacion.first();
    }

    void grabar()
    {
        // The error handler is empty because the returned flag already picks the message shown
        // below.
        const bool grabado =
            transact([this](db::Transaction&) { Mes_Aplicacion.commit(); }, [](const db::Error&) {});
        say.information(grabado ? "Grabó satisfactoriamente" : "No se pudo grabar", "Mensaje");
    }

    // Declared before the cursor and the boxes, since txtAno takes its value while the members are
    // being initialised.
    const int m_ano = session.gcano_aplicacion;
    Cursor& Mes_Aplicacion =
        crear_cursoradapter("CMes_Aplicacion", "Mes_Aplicacion").writtenTo(intereses::tabla);

    bctextbox& txtAno = field("txtAno", "Año de Cálculo").digits(4).setValue(m_ano);
    bccommandbutton& cmdGrabar = iconButton("cmdGrabar", "save", "Grabar", [this] { grabar(); });
    bccommandbutton& cmdDeshacer =
        iconButton("cmdDeshacer", "undo", "Deshacer", [this] { Mes_Aplicacion.revert(); });
    bccommandbutton& cmdSalir = iconButton("cmdSalir", "exit", "Salir", [this] { finish(); }).cancels();
    // Zero rates are left blank, so a month that was just added looks unfilled.
    bcgrid& grdMeses =
        grid("grdMeses", Mes_Aplicacion,
             {Col("Mes", "mes_aplicacion").centred(), Col("Nombre", nombreDelMes).wide(14).stretch(),
              Col("I.P.M. (Mensual)", "ipm").blankWhenZero(), Col("T.I.M. (Mensual)", "tim").blankWhenZero()})
            .rows(12);
};

} // namespace

void abrir_wq_mant_intereses(Opener opener)
{
    openModeless<wq_mant_intereses>(opener);
}

} // namespace vask
