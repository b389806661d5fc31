/*
 * Builds one screen from a table of listings: each row gives an entry in the combo and a panel
 * with buttons to preview and print. Choosing an entry stores its panel name in a shared value,
 * and a panel shows while that value equals its own name. Pressing preview or print first makes
 * sure that the cursors are loaded, then builds the layout and hands it to the report output. The
 * constructor creates the panels and their cursors before it reads the data used at opening.
 */
#include "impresion/abrir.h"
#include "impresion/listados_datos.h"
#include "report/output.h"
#include "reports/reports.h"
#include "ui/base_screens.h"

#include <QVBoxLayout>

namespace vask {
namespace {

// `panel` names the area and is also the combo's value for the row, so it must be unique in the
// table: two rows sharing it would show together.
struct Listado {
    QString item;
    QString panel;
    QString titulo;
    QString opcion;
    QString adaptador;
    QString cursor;
    /// Takes the application year. Without one, the listing prints what was read at opening.
    std::function<db::Query(int)> consulta;
    report::Layout (*layout)();
};

// The panels' handlers keep references to these rows, which therefore have to live as long as the
// screen does. The lambdas drop the year that they are given, while `aranceles` and
// `valoresUnitarios` take it.
const Listado listadosGenerales[] = {
    {"Contribuyentes", "cntcontribuyentes", "Reporte de Contribuyentes", "Listado de Contribuyentes",
     "CPersona", "Persona", [](int) { return listados::contribuyentes(); }, reports::wq_rep_contribuyentes},
    {"Vías", "CntVias", "Reporte de Vías", "Vías", "CVIA", "VIA", [](int) { return listados::vias(); },
     reports::wq_rep_vias},
    {"Habilitaciones", "CntHabilitaciones", "Reporte de Habilitaciones", "Habilitaciones", "Chabilitacion",
     "HABILITACION", [](int) { return listados::habilitaciones(); }, reports::wq_rep_habilitaciones},
    {"Cuadras - Lados", "cntCuadraLado", "Reporte de Cuadra Lado", "Cuadra Lado", "CCuadra_Lado_Catastro_VW",
     "CurCuadra_Lado_Catastro_VW", [](int) { return listados::cuadras(); }, reports::rep_wq_cuadra_lado},
    {"Predios", "cntPredio", "Reporte de Predios", "Predios", "CPredios", "CurPredios",
     [](int) { return listados::predios(); }, reports::rep_wq_predio},
    {"Arancel", "cntArancel", "Reporte del Aranceles", "Aranceles", "CArancel", "CurArancel",
     listados::aranceles, reports::rep_wq_arancel},
    {"Valores Unitarios", "Cnt_Valores", "Reporte de Valores Unitarios ", "Valores Unitarios", "CCategoria",
     "Categoria", listados::valoresUnitarios, reports::wq_rep_Valor_Unitario},
    {"T.I.M.", "Cnt_TIM", "Reporte del T.I.M. ", "T.I.M.", "CMes_Eje", "Mes_Eje", nullptr,
     reports::wq_rep_TIM},
};

/// The listings of the master tables: the one chosen shows its panel.
class wq_reportes_maestros_rentas final : public sform {
public:
    explicit wq_reportes_maestros_rentas(Opener opener)
        : sform(opener, "wq_reportes_maestros_rentas", "Reportes generales")
    {
        // Set before the rates are read below, since that query takes this year; the listings'
        // queries read it again at each press.
        session.gcano_aplicacion = session.gcano_eje;
        allowCloseBox();

        auto* paneles = new QVBoxLayout(&cntPaneles);
        paneles->setContentsMargins({});
        for (const Listado& listado : listadosGenerales)
            paneles->addWidget(&panelDe(listado));
        carga_titulos_reportes();
        cargar_cursoradapter(Ejecutora, listados::ejecutora());
        // The loop above has created this cursor, through the T.I.M. row, so this read has to come
        // after it.
        cargar_cursoradapter(cursorNamed("Mes_Eje"), listados::tasas(session.gcano_aplicacion));

        Column{Above{CmbReportes}, cntPaneles, Stretch{}}.attachTo(this);
        resize(440, 180);
    }

private:
    void carga_titulos_reportes()
    {
        std::vector<bccombobox::Item> items;
        for (const Listado& listado : listadosGenerales)
            items.push_back({listado.item, listado.panel});
        CmbReportes.items(items);
        // Also when the same item is chosen again, after its panel was closed.
        connect(&CmbReportes, &QComboBox::activated, this,
                [this] { guard([this] { m_visible = CmbReportes.value(); }); });
    }

    Area& panelDe(const Listado& listado)
    {
        Cursor& filas = crear_cursoradapter(listado.adaptador, listado.cursor);
        // A listing with a query is read again at each press. T.I.M. has none: `first()` finds the
        // rows read at opening, and only when there are none are the rates asked for again. A
        // false result leaves the press without preview or printing.
        const auto cargar = [&, this] {
            // Without its rates or its unit, a listing would pass for an empty one.
            return (Ejecutora.hasCurrent() || cargar_cursoradapter(Ejecutora, listados::ejecutora())) &&
                   (listado.consulta
                        ? cargar_cursoradapter(filas, listado.consulta(session.gcano_aplicacion))
                        : filas.first() || cargar_cursoradapter(filas, listados::tasas(session.gcano_eje)));
        };
        // Takes `cargar` by copy, because that local is gone by the time a button is pressed.
        const auto ver = [=, this, &listado] {
            if (cargar())
                report::preview(*this, {listado.layout()});
        };
        const auto imprimir = [=, this, &listado] {
            if (cargar())
                report::print(*this, listado.layout());
        };
        // Hides the panel and leaves the screen open; the combo isn't touched.
        const auto ocultar = [this] { m_visible = {}; };

        return area(listado.panel, listado.titulo)
            .visibleWhen([&, this] { return m_visible == listado.panel; })
            .holding(Column{options("Opciones", {}, {listado.opcion}).skipTab(),
                            Row{Stretch{}, iconButton("cmdPreview", "preview.bmp", "Vista Previa", ver),
                                iconButton("cmdPrint", "print.bmp", "Imprimir", imprimir),
                                iconButton("cmdSalir", "close.bmp", "Salir", ocultar).cancels(),
                                iconButton("CmdCerrar", "cancel.bmp", "Salir de Extorno", ocultar)}});
    }

    Value m_visible;
    Cursor& Ejecutora = crear_cursoradapter("CEjecutora", "Ejecutora");
    bccombobox& CmbReportes = choice("CmbReportes", "Seleccione la opción de reporte a emitir...").wide(34);
    Area& cntPaneles = area("cntPaneles");
};

} // namespace

void abrir_wq_reportes_maestros_rentas(Opener opener)
{
    openModeless<wq_reportes_maestros_rentas>(opener);
}

} // namespace vask
