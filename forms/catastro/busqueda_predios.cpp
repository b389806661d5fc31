/*
 * Shows a modal list of properties with the detail of the current row, and hands back the id of
 * the one accepted. The base class builds the whole screen from a query and a list of columns, and
 * the two subclasses supply these. The grid and the detail boxes read the same cursor, so the
 * boxes show the row the grid stands on. The abrir functions run a subclass and turn its result
 * into an integer.
 */
#include "catastro/abrir.h"
#include "catastro/predios_datos.h"
#include "ui/base_screens.h"

namespace vask {
namespace {

// Serves the grid column and the detail box, so both show the same word. 2 gives PAR and 1 gives
// IMPAR; whatever else the row holds gives AMBOS. Without a row, as in an empty list, the answer
// is null and not AMBOS.
Value nombreDelLado(const CursorRow& predio)
{
    if (!predio)
        return {};
    return predio["lado"] == 2 ? "PAR" : predio["lado"] == 1 ? "IMPAR" : "AMBOS";
}

/// The columns of both pick-lists; each shows them in an order of its own.
struct Columnas {
    // A subclass picks from these by name, so a change to a heading or width here reaches both
    // lists.
    Col codigo = Col("Código\nPredio", "cod_predio").as(formats::cadastralCode()).centred();
    Col via = Col("Via", "via_nombre").wide(18).stretch();
    Col manzanaUrbana = Col("Manzana\nUrbana", "manzana_urbana").centred();
    Col cuadra = Col("Cuadra", "cuadra").centred();
    Col lado = Col("Lado", nombreDelLado).wide(6).centred();
    Col numero{"Número\nMunicipal", "numero_direccion"};
    Col alterno{"Número\nAlterno", "numero_alterno"};
    Col block = Col("Block", "block").wide(6);
    Col dpto{"Num.Dpto", "numero_departamento"};
    Col interior{"Interior", "interior"};
    Col lote = Col("Lote", "lote").wide(6);
    Col km = Col("Km.", "km").wide(4);
    Col sector = Col("Sector\nCatastral", "sector_descripcion").wide(12);
    Col manzana = Col("Manzana\nCatastral", "manzana_descripcion").wide(12);
};

/// A list of properties with the detail of the current one. It hands back the id of the one accepted.
class BusquedaPredios : public sform {
protected:
    BusquedaPredios(Opener opener, const QString& name, const QString& title, db::Query predios,
                    std::vector<Col> columnas)
        : sform(opener, name, title)
    {
        cargar_cursoradapter(CurPredio_Ubicacion_VW, std::move(predios));

        // The first four columns stay frozen, so the order a subclass gives also decides which
        // they are: code, lote, lado and km for perdio_nuevo; code, via, manzana urbana and cuadra
        // for wq_predio_inafectos. Activating a row and the Aceptar button run the same action.
        Column{grid("grdPredios", CurPredio_Ubicacion_VW, std::move(columnas))
                   .frozen(4)
                   .rows(12)
                   .onActivate(aceptar),
               Row{Group{"Ubicación", ubicacion()}, Group{"Información Catastral", catastro()}},
               Row{Stretch{},
                   button("cmdAceptar", "&Aceptar", aceptar).withPicture("ok").tip("Aceptar").skipTab(),
                   button("cmdSalir", "&Salir", [this] { finish(); })
                       .withPicture("exit")
                       .tip("Salir")
                       .skipTab()
                       .cancels()}}
            .attachTo(this);
    }

    // Must stay declared above txtPredio_Id, whose initialiser binds the box to this cursor.
    Cursor& CurPredio_Ubicacion_VW = crear_cursoradapter("CPredio_Ubicacion_VW", "CurPredio_Ubicacion_VW");
    // Kept as a member, unlike the other detail boxes, because a subclass adjusts its format after
    // the base has built the screen.
    bctextbox& txtPredio_Id = dato("Predio ID ", "predio_id").digits(10).blankWhenZero();

private:
    // Makes a read-only box bound to a column of the list and names it after the column: predio_id
    // gives txt_predio_id. A column can therefore have just one such box if names are to stay
    // distinct.
    bctextbox& dato(const QString& caption, const QString& column)
    {
        return field("txt_" + column, caption, {CurPredio_Ubicacion_VW, column}).displayOnly();
    }

    Item ubicacion()
    {
        const auto corto = [this](auto caption, auto column) -> Item {
            return dato(caption, column).chars(10);
        };
        // The lado box replaces its bound number with the word from nombreDelLado, computed from
        // the current row.
        return Form{{dato("Código de Predio ", "cod_predio").as(formats::cadastralCode()).bold()},
                    {corto("Manzana Urbana ", "manzana_urbana"), corto("Cuadra ", "cuadra"),
                     dato("Lado ", "lado").chars(10).shows([this] {
                         return nombreDelLado(CurPredio_Ubicacion_VW.current());
                     })},
                    {corto("Número Municipal", "numero_direccion"),
                     corto("Número Alterno ", "numero_alterno"), corto("Block ", "block")},
                    {corto("Núm.Dpto. ", "numero_departamento"), corto("Interior ", "interior")},
                    {corto("Lote ", "lote"), corto("Km. ", "km")}};
    }

    Item catastro()
    {
        return Form{
            {Row{dato("Sector ", "sector_catastral").blankWhenZero(), dato({}, "sector_descripcion")}},
            {Row{dato("Manzana ", "manzana_catastral").blankWhenZero(), dato({}, "manzana_descripcion")}},
            {dato("Tipo de  Habilitación ", "tipo_habilitacion_descripcion")},
            {dato("Tipo de Vía ", "tipo_via_descripcion")},
            {txtPredio_Id}};
    }

    // Initialised before the constructor body runs, which is why the grid and the button can
    // already take it there.
    const Action aceptar = [this] { finish(CurPredio_Ubicacion_VW["predio_id"]); };
};

/// The properties on one street of a development.
class perdio_nuevo final : public BusquedaPredios {
public:
    perdio_nuevo(Opener opener, const Value& habilitacion, const Value& via)
        : BusquedaPredios(opener, "perdio_nuevo", "Búsqueda de Predios", predios::deLaVia(habilitacion, via),
                          columnas())
    {
    }

private:
    // Static because it is called while the base class is still being constructed, when no member
    // of this class exists yet.
    static std::vector<Col> columnas()
    {
        const Columnas c;
        return {c.codigo, c.lote,    c.lado,          c.km,    c.via,  c.sector,  c.cuadra,
                c.numero, c.alterno, c.manzanaUrbana, c.block, c.dpto, c.manzana, c.interior};
    }
};

/// The exempt properties of one owner.
class wq_predio_inafectos final : public BusquedaPredios {
public:
    wq_predio_inafectos(Opener opener, const Value& propietario)
        : BusquedaPredios(opener, "wq_predio_inafectos", "Búsqueda de Predios Inafectos",
                          predios::inafectosDe(propietario), columnas())
    {
        // Runs after the base constructor, which has already created the box and placed it in the
        // form.
        txtPredio_Id.zeroPadded();
    }

private:
    static std::vector<Col> columnas()
    {
        Columnas c;
        // Shows a zero km as blank, which the other list does not ask for.
        return {c.codigo,  c.via,    c.manzanaUrbana, c.cuadra,   c.lado, c.numero,
                c.alterno, c.block,  c.dpto,          c.interior, c.lote, c.km.blankWhenZero(),
                c.sector,  c.manzana};
    }
};

} // namespace

qint64 abrir_perdio_nuevo(Opener opener, const Value& habilitacion, const Value& via)
{
    // Leaving with Salir finishes without a value, and integer() turns that into the 0 the header
    // promises.
    return runModal<perdio_nuevo>(opener, habilitacion, via).integer();
}

qint64 abrir_wq_predio_inafectos(Opener opener, const Value& propietario_id)
{
    return runModal<wq_predio_inafectos>(opener, propietario_id).integer();
}

} // namespace vask
