/*
 * Lets the clerk narrow a location down from a typed name to one block side, and copies the result
 * into the opener's cursor. Four cursors form a cascade: loading one list calls the reader of the
 * next, which takes its codes from the current rows above it. The grids call the same readers when
 * their row changes, so the lower lists follow the selection. The opener's cursor is written only
 * on accepting; cancelling leaves it as it was.
 */
#include "contribuyentes/wq_ayuda_contribuyente.h"

#include "contribuyentes/ubicacion_datos.h"
#include "ui/base_screens.h"

namespace vask {
namespace {

// The same width to which ubicacion::deLado cuts these names, so a location reads alike whether
// picked here or read again by its block side.
constexpr int anchoDeNombre = 30;

/// Four lists, each following the one before: developments, streets, block sides and cadastral blocks.
class wq_ayuda_contribuyente final : public bcform {
public:
    wq_ayuda_contribuyente(Opener opener, Cursor& direccion)
        : bcform(opener, "wq_ayuda_contribuyente", "Ubicación"), CurDirec(direccion)
    {
        // These boxes are bound to the list cursors and not to CurDirec: they show the current row
        // of each list, and nothing shown here is stored until the clerk accepts.
        cntSeleccion.holding(Form{
            {elegido("txtHabilitacion", "Habilitación :", {CHabilitacionLst, "nombre_habilitacion"})
                 .chars(150)},
            {Row{elegido("txtVia", "Via :", {CViaLst, "nombre_via"}).chars(150),
                 elegido("txtManzanaUrbana", "Mz. Urbana :", {CCuadraLadoLst, "manzana_urbana"}).chars(5),
                 elegido("txtCuadra", "Cuadra :", {CCuadraLadoLst, "cuadra"}).digits(5),
                 elegido("txtLado", "Lado :", {CCuadraLadoLst, "lado"}).digits(1)}}});
        Column{Group{"Buscar :", Row{txtBuscar, cmdBuscar}}, Row{grdHabilitaciones, grdVias},
               Row{grdLados, grdManzanas}, cntSeleccion, Row{Stretch{}, cmdAceptar, cmdCancelar}}
            .attachTo(this);
    }

private:
    void buscar()
    {
        if (refuse(Message::Note, {{txtBuscar.isEmpty(), "Ingrese texto a buscar.....", txtBuscar}}))
            return;
        // The lower lists are read at once and not left to the grid's row change, so that a search
        // that finds nothing also replaces the streets and block sides of the search before.
        mcargarcursor(CHabilitacionLst, ubicacion::habilitaciones(txtBuscar.text()));
        leerVias();
        grdHabilitaciones.focus();
    }

    void leerVias()
    {
        mcargarcursor(CViaLst, ubicacion::vias(CHabilitacionLst["habilitacion"]));
        leerLados();
    }

    void leerLados()
    {
        // Both codes are needed, since one street can run through several developments.
        mcargarcursor(CCuadraLadoLst, ubicacion::lados(CHabilitacionLst["habilitacion"], CViaLst["via"]));
        leerManzanas();
    }

    void leerManzanas()
    {
        mcargarcursor(CCuadraLadoCastastroLst, ubicacion::manzanas(CCuadraLadoLst["cuadra_lado_id"]));
    }

    void aceptar()
    {
        // All ten columns are set together, so no part of an earlier location is left beside the
        // new one. The names are cut: of one with 42 characters the first 30 are kept. A block
        // side may have no cadastral block, as the button asks only for a block side; the last two
        // values are therefore passed through integer().
        CurDirec.set(
            {{"TipoHabilitacion", CHabilitacionLst["tipo_habilitacion"]},
             {"NombreHabilitacion", CHabilitacionLst["nombre_habilitacion"].text().left(anchoDeNombre)},
             {"TipoVia", CViaLst["tipo_via"]},
             {"NombreVia", CViaLst["nombre_via"].text().left(anchoDeNombre)},
             {"ManzanaUrbana", CCuadraLadoLst["manzana_urbana"]},
             {"Cuadra", CCuadraLadoLst["cuadra"]},
             {"Lado", CCuadraLadoLst["lado"]},
             {"CuadraLadoID", CCuadraLadoLst["cuadra_lado_id"]},
             {"SectorCatastral", CCuadraLadoCastastroLst["sector_catastral"].integer()},
             {"ManzanaCatastral", CCuadraLadoCastastroLst["manzana_catastral"].integer()}});
        finish();
    }

    bctextbox& elegido(const QString& name, const QString& caption, const Binding& columna)
    {
        return field(name, caption, columna).displayOnly();
    }

    // Belongs to the opener and is held by reference, so it must outlive this form; the modal run
    // sees to that.
    Cursor& CurDirec;
    Cursor& CHabilitacionLst = mcrearcursor("CHabilitacionLst");
    Cursor& CViaLst = mcrearcursor("CViaLst");
    Cursor& CCuadraLadoLst = mcrearcursor("CCuadraLadoLst");
    Cursor& CCuadraLadoCastastroLst = mcrearcursor("CCuadraLadoCastastroLst");

    bctextbox& txtBuscar = field("txtBuscar", "Texto a buscar ").upper();
    bccommandbutton& cmdBuscar =
        button("cmdBuscar", "Iniciar &búsqueda", [this] { buscar(); }).withPicture("search");
    // The handlers name members that are declared further down. That works because they run on a
    // later event, when the whole form has been built.
    bcgrid& grdHabilitaciones = grid("grdHabilitaciones", CHabilitacionLst,
                                     {Col("Nombre Habilitación", "nombre_habilitacion").wide(24).stretch(),
                                      Col("Tipo Habilitación", "nombre_tipo_habilitacion").wide(22)})
                                    .onRowChange([this] { leerVias(); });
    bcgrid& grdVias = grid("grdVias", CViaLst,
                           {Col("Nombre Via", "nombre_via").wide(24).stretch(),
                            Col("Tipo Via", "nombre_tipo_via").wide(22)})
                          .onRowChange([this] { leerLados(); });
    bcgrid& grdLados = grid("grdLados", CCuadraLadoLst,
                            {Col("Mz.Urbana", "manzana_urbana").wide(16).centred().stretch(),
                             Col("Cuadra", "cuadra").wide(14).centred().stretch(),
                             Col("Lado", "lado").wide(14).centred().stretch()})
                           .rows(6)
                           .onRowChange([this] { leerManzanas(); });
    bcgrid& grdManzanas = grid("grdManzanas", CCuadraLadoCastastroLst,
                               {Col("Sector Catastral", "nombre_sector_catastral").wide(24).stretch(),
                                Col("Manzana Catastral", "nombre_manzana_catastral").wide(22)})
                              .rows(6);
    Area& cntSeleccion = area("cntSeleccion");
    bccommandbutton& cmdAceptar =
        button("cmdAceptar", "&Aceptar", [this] { aceptar(); }).withPicture("ok").enabledWhen([this] {
            // A current block side is enough of a test: its list is read with the development and
            // street chosen above, so those rows exist too.
            return CCuadraLadoLst.hasCurrent();
        });
    bccommandbutton& cmdCancelar =
        button("cmdCancelar", "&Cancelar", [this] { finish(); }).withPicture("cancel").cancels();
};

} // namespace

void abrir_wq_ayuda_contribuyente(Opener opener, Cursor& CurDirec)
{
    runModal<wq_ayuda_contribuyente>(opener, CurDirec);
}

} // namespace vask
