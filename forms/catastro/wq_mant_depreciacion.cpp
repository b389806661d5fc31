/*
 * Shows one year's depreciation percentages on one tab for each classification. Building the
 * screen or turning a tab runs cargar_cuadro_depreciacion(), which queries the classification of
 * the current tab and refills two stores: the cursor of ages, which gives the grids their rows,
 * and a hash of percentages, which the computed cells read through porcentaje(). The grids of the
 * tabs share both stores, so these hold the figures of one tab at a time and must be refilled on
 * each turn.
 */
#include "catastro/abrir.h"
#include "catastro/valores_datos.h"
#include "ui/base_screens.h"

namespace vask {
namespace {

// Each in the order of its codes, from 1.
const QStringList clasificaciones{"CASA HABITACION", "TIENDA,DEPOSITO", "EDIFICIO-OFICINAS",
                                  "CLINICA,HOSPITALES,CINE"};
const QStringList materiales{"Concreto", "Ladrillo", "Adobe"};
const QStringList estados{"Muy bueno", "Bueno", "Regular", "Malo"};

/// The year's depreciation, to be consulted only: a page for each classification, a row for each age.
class wq_mant_depreciacion final : public sform {
public:
    explicit wq_mant_depreciacion(Opener opener)
        : sform(opener, "wq_mant_depreciacion", "Cuadro de Depreciación")
    {
        allowCloseBox();
        cargar_cursoradapter(CurEjecutora, valores::ejecutora());
        for (const QString& titulo : clasificaciones) {
            // The grid is added to m_grillas only on the next line, so the first round gives 1 and
            // the names grdDepreciacion1 and Page1.
            const QString numero = QString::number(m_grillas.size() + 1);
            m_grillas << &grid("grdDepreciacion" + numero, Depreciacion, columnas()).rows(12);
            pgfClasificacion.add("Page" + numero, titulo, *m_grillas.last());
        }
        Column{Row{txtEjecutora, txtAno, cmdSalir}, lblMuestra, pgfClasificacion}.attachTo(this);
        cargar_cuadro_depreciacion();
    }

private:
    void cargar_cuadro_depreciacion()
    {
        const int pagina = pgfClasificacion.currentIndex();
        // Tabs count from 0 and classification codes from 1, so the first tab asks for code 1.
        cargar_cursoradapter(cuadro_depreciacion, valores::depreciacion(m_ano, pagina + 1));
        Depreciacion.clear();
        m_porcentajes.clear();
        QSet<int> edades;
        for (const CursorRow& fila : cuadro_depreciacion.rows()) {
            const int antiguedad = fila["antiguedad"].toInt();
            // Several rows of the query can share an age, one for each material and state, but the
            // grid needs one line for it. Ages keep the order in which the query first gives them.
            if (!edades.contains(antiguedad)) {
                edades.insert(antiguedad);
                Depreciacion.append({{"antiguedad", fila["antiguedad"]}});
            }
            // Percentages are kept as whole numbers. If a key came twice, the later row would
            // replace the earlier one.
            m_porcentajes.insert(
                clave(antiguedad, fila["material_predominante"].toInt(), fila["estado_conservacion"].toInt()),
                fila["porcentaje_depreciacion"].number().rounded(0));
        }
        Depreciacion.first();
        m_grillas[pagina]->focus();
    }

    /// The grid asks for each cell that it paints, so the percentages are looked up by key.
    static qint64 clave(qint64 antiguedad, int material, int estado)
    {
        // Age 5, material 2 and state 3 give 50203. Keys stay distinct as long as material and
        // state are below 100.
        return (antiguedad * 100 + material) * 100 + estado;
    }

    /// "-" where the table has no row, so that it does not pass for 0 %.
    Value porcentaje(const CursorRow& edad, int material, int estado) const
    {
        return m_porcentajes.value(clave(edad["antiguedad"].toInt(), material, estado), "-");
    }

    // Builds the age column and then one column for each pair of material and state, 1 + 3 × 4 =
    // 13, with the states grouped under their material.
    std::vector<Col> columnas() const
    {
        std::vector<Col> columnas{Col("Antiguedad", "antiguedad").centred()};
        for (int material = 1; material <= materiales.size(); ++material)
            for (int estado = 1; estado <= estados.size(); ++estado) {
                // The loop counters are captured by value, because the grid calls this long after
                // the loops have ended.
                const auto valor = [=, this](const CursorRow& edad) {
                    return porcentaje(edad, material, estado);
                };
                columnas.push_back(Col(estados[estado - 1], valor)
                                       .digits(2)
                                       .wide(9)
                                       .centred()
                                       .under(materiales[material - 1]));
            }
        return columnas;
    }

    // Members are initialised in the order of declaration, so the year must stay above txtAno,
    // which shows it.
    const int m_ano = session.gcano_aplicacion;
    QList<bcgrid*> m_grillas;
    QHash<qint64, Value> m_porcentajes;

    Cursor& CurEjecutora = crear_cursoradapter("CEjecutora", "Ejecutora");
    Cursor& cuadro_depreciacion = crear_cursoradapter("Ccuadro_depreciacion", "cuadro_depreciacion");
    /// The ages; the grid looks their percentages up.
    Cursor& Depreciacion = localCursor("Depreciacion", "antiguedad N(3)");

    bctextbox& txtEjecutora = field("txtEjecutora", {}, {CurEjecutora, "rotulo"}).displayOnly();
    bctextbox& txtAno = field("txtAno", "Año de Cálculo").digits(4).displayOnly().setValue(m_ano);
    bccommandbutton& cmdSalir = iconButton("cmdSalir", "close", "Salir", [this] { finish(); }).cancels();
    bclabel& lblMuestra =
        label("lblMuestra", valores::avisoDeMuestra).bold().colour(Qt::darkRed).visibleWhen([this] {
            return valores::sonDeMuestra(cuadro_depreciacion);
        });
    Pages& pgfClasificacion = pages("pgfClasificacion").onTurn([this] { cargar_cuadro_depreciacion(); });
};

} // namespace

void abrir_wq_mant_depreciacion(Opener opener)
{
    // The screen copies the application year into m_ano while it is being built, so the session
    // has to be set first.
    opener.session.gcano_aplicacion = opener.session.gcano_eje;
    openModeless<wq_mant_depreciacion>(opener);
}

} // namespace vask
