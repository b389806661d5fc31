/*
 * Shows the year's unit building values, a row for each letter, for reading only. The constructor
 * first reads the unit to learn its natural region, then the values, and a label warns when they
 * include sample data.
 */
#include "catastro/abrir.h"
#include "catastro/valores_datos.h"
#include "ui/base_screens.h"

namespace vask {
namespace {

Col componente(const QString& titulo, const char* columna)
{
    return Col(titulo, columna).amount(3, 2).wide(12).blankWhenZero();
}

/// The year's unit building values in the unit's natural region, to be consulted only.
class wq_mant_categorias final : public sform {
public:
    explicit wq_mant_categorias(Opener opener) : sform(opener, "wq_mant_categorias", {})
    {
        cargar_cursoradapter(Ejec, valores::ejecutora());
        const Value region = Ejec["region_natural"];
        // The throw leaves the constructor, so no screen opens for a unit whose district has no
        // region.
        if (region.isEmpty())
            throw Refusal({"No se encuentra definida la región del gobierno Local ", Message::Warning,
                           "Error de configuración"});
        cargar_cursoradapter(Categoria, valores::unitarios(session.gcano_aplicacion));

        setWindowTitle("Valores Unitarios de Edificacion   " + Ejec["nombre"].trimmed());
        // region_natural serves as the number of the choice; the group only shows it and cannot be
        // changed.
        optRegion.setValue(region).setEnabled(false);
        txtAno.setValue(session.gcano_aplicacion);
        Column{Row{optRegion, txtAno, Stretch{}, cmdSalir}, lblMuestra, grdCategorias}.attachTo(this);
        grdCategorias.focus();
    }

private:
    Cursor& Ejec = crear_cursoradapter("CEjec", "Ejec");
    Cursor& Categoria = crear_cursoradapter("CCategoria", "Categoria");

    bcoptiongroup& optRegion = options("optRegion", " Regiones", {"Costa", "Sierra", "Selva"});
    bctextbox& txtAno = field("txtAno", "Año de Cálculo").digits(4).displayOnly();
    bccommandbutton& cmdSalir = iconButton("cmdSalir", "close", "Salir", [this] { finish(); }).cancels();

    bclabel& lblMuestra =
        label("lblMuestra", valores::avisoDeMuestra).bold().colour(Qt::darkRed).visibleWhen([this] {
            // Asks the rows loaded in Categoria, so one sample row is enough to show the label.
            return valores::sonDeMuestra(Categoria);
        });
    bcgrid& grdCategorias =
        grid("grdCategorias", Categoria,
             {Col("Categoria", "letra").chars(1).centred(), componente("Muros Col.", "muro"),
              componente("Techo", "techo"), componente("Piso", "piso"),
              componente("Puertas/ Vent.", "puerta"), componente("Revestimiento", "revestimiento"),
              componente("Baño", "bano"), componente("I.Electrica", "electrica")})
            .rows(10);
};

} // namespace

void abrir_wq_mant_categorias(Opener opener)
{
    // The constructor takes the year from gcano_aplicacion, for the query and for txtAno, so it is
    // set to gcano_eje before the screen is built.
    opener.session.gcano_aplicacion = opener.session.gcano_eje;
    openModeless<wq_mant_categorias>(opener);
}

} // namespace vask
