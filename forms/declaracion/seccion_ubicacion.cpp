/*
 * Places a property by a chain of codes, from the urban zone down to the cadastral block, followed
 * by details such as number, lot and flat. Leaving a box runs its rule, which checks the levels
 * from there on, empties what no longer holds and has the declaration look up or forget the
 * property's code. The municipal number can also work upwards, giving the block and side from
 * which the links are then taken. The boxes write into cursors owned by the declaration, and
 * m_variosEnlaces records whether the cadastral pair is still the clerk's choice. Picking a
 * property from a search window fills everything at once and then calls the action given to the
 * constructor.
 */
#include "catastro/abrir.h"
#include "catastro/cascada.h"
#include "catastro/predios_reglas.h"
#include "declaracion/listas_datos.h"
#include "declaracion/seccion.h"

namespace vask::declaracion {
namespace {

// The chain of codes that places the property. One that the cadastre lacks is emptied with all below it.
using predios::Nivel;
using enum predios::Nivel;
/// The address details follow the levels.
constexpr int Detalles = predios::niveles;

/// Where the property stands, and which property of the register that is.
class Ubicacion final : public Seccion {
public:
    Ubicacion(Screen& pantalla, Declaracion& declaracion, Action predioElegido)
        : Seccion(pantalla, "cntUbicacion", declaracion), m_predioElegido(std::move(predioElegido))
    {
        regir(txtZona.caja, Habilitacion, [this] { validarHabilitacion(); });
        regir(txtVia.caja, Via, [this] { validarVia(); });
        regir(txtManzana.caja, ManzanaUrbana, [this] { validarDesde(ManzanaUrbana); });
        regir(txtCuadra.caja, Cuadra, [this] { validarDesde(Cuadra); });
        regir(txtLado.caja, Lado, [this] { validarLado(); });
        // These two boxes open only when the side has several cadastral pairs. Otherwise
        // tomarEnlace() fills them and there is nothing to choose.
        for (const Nivel nivel : {SectorCatastral, ManzanaCatastral})
            regir(niveles[nivel]->caja, nivel, [=, this] { validarCatastral(nivel); }).enabledWhen([this] {
                return m_variosEnlaces;
            });
        // Details ask for the whole chain, so these boxes stay read-only until the last cadastral
        // level is filled.
        for (bctextbox* detalle : detalles)
            regir(*detalle, Detalles, [this] { validarDetalle(); }).setFixedWidth(108);

        // The number may be typed before the street block and side, which then follow from it.
        regir(txtnum_direccion, Cuadra, [this] { validarNumero(); });

        Item(grupo("grpUbicacion", "Ubicación del Predio ")
                 .holding(Form{{txtZona.fila()},
                               {Row{txtVia.fila(), cbBusqueda_Predio, cbInafecto}},
                               {txtManzana.caja, txtCuadra.caja},
                               {Row{txtLado.caja, lb_paridad}},
                               {label("lblCatastral", "Ubicación Catastral (Sector y Manzana Catastral) ")},
                               {txtSector.fila()},
                               {txtManzanaCatastral.fila()},
                               {txtnum_direccion, txtnum_alterno},
                               {txtnum_dpto, txtlote},
                               {txtblock, txtinterior},
                               {txtkm, txtcod_lote}}))
            .attachTo(this);
    }

    void mostrar() override
    {
        // No choice of pair is pending when the section is shown, so the cadastral boxes start out
        // disabled.
        m_variosEnlaces = false;
        Seccion::mostrar();
    }

private:
    /// A box is read-only while a level above it is empty. Only a pick replaces an exempt property.
    bctextbox& regir(bctextbox& caja, int nivel, const Action& regla)
    {
        // Both conditions are evaluated when needed, not when the box is built. The rule is
        // skipped for an exempt property as well, because merely passing through a read-only box
        // could otherwise empty levels or drop the code.
        return caja.readOnlyWhen([=, this] { return dj.predioInafecto() || !llenoHasta(nivel); })
            .onLeave([=, this] {
                if (!dj.predioInafecto())
                    regla();
            });
    }

    // The level named is not itself included: llenoHasta(Cuadra) asks for zone, street and urban
    // block, but not for the street block.
    bool llenoHasta(int nivel) const { return m_cascada.llenoHasta(nivel); }

    bool sinDetalles() const { return std::ranges::all_of(detalles, &bctextbox::isEmpty); }

    // Details go whatever the level, since they describe a place that no longer stands. The block
    // side id is set to 0 and the property's code forgotten for the same reason. A pending choice
    // of pair survives only when the emptying starts below Cuadra: from Lado it is kept, from
    // ManzanaUrbana it is dropped.
    void vaciarDesde(int nivel)
    {
        m_cascada.vaciarDesde(nivel);
        for (bctextbox* detalle : detalles)
            detalle->clear();
        lado.set("cuadra_lado_id", 0);
        dj.olvidarCodigo();
        m_variosEnlaces = m_variosEnlaces && nivel > Cuadra;
    }

    void validarHabilitacion()
    {
        if (!txtZona.existe())
            vaciarDesde(Habilitacion);
        // Read again in either case, because the street belongs to the zone that was just checked
        // or emptied.
        txtVia.releer();
    }

    void validarVia() { txtVia.existe() ? validarDesde(ManzanaUrbana) : vaciarDesde(ManzanaUrbana); }

    /// Down to the side, which names the block side.
    void validarDesde(Nivel desde)
    {
        // Stops at the first level that does not exist. Starting from ManzanaUrbana with a valid
        // urban block and an unknown street block, the urban block stays while street block, side
        // and everything after them are emptied.
        for (int nivel = desde; nivel <= Lado; ++nivel)
            if (!niveles[nivel]->existe())
                return vaciarDesde(nivel);
        // The id comes from the listed row behind the side's box. The property's code is forgotten
        // only when that id changes, so passing through the boxes without altering them keeps it.
        if (const Value id = txtLado.caja.listed()["cuadra_lado_id"]; id != lado["cuadra_lado_id"]) {
            lado.set("cuadra_lado_id", id);
            dj.olvidarCodigo();
        }
    }

    void validarLado()
    {
        // Has to run before the query, which searches by the cuadra_lado_id that this step stores.
        // If the side was emptied here, there is nothing to look up.
        validarDesde(Lado);
        if (!txtLado.caja.isEmpty())
            tomarEnlace(ubicaciones::enlacesDelLado(connection, dj.lugar()));
    }

    /// A single cadastral pair is taken; among several the clerk chooses.
    void tomarEnlace(const db::Result& enlaces)
    {
        m_variosEnlaces = enlaces.size() > 1;
        // With no pair both codes become 0, and with one they are copied from it. With several the
        // present values are left alone until the clerk picks.
        if (!m_variosEnlaces)
            ubicacion.set(enlaces.isEmpty() ? Record{{"sector_catastral", 0}, {"manzana_catastral", 0}}
                                            : enlaces[0]);
        txtSector.depurar();
        txtManzanaCatastral.depurar();
        // Someone moving backwards with Shift+Tab or the up arrow is not pulled forward to the
        // sector.
        const bool retrocede = owner().lnlastkey == Qt::Key_Backtab || owner().lnlastkey == Qt::Key_Up;
        if (m_variosEnlaces && !retrocede)
            txtSector.caja.focus();
    }

    void validarCatastral(Nivel nivel)
    {
        niveles[nivel]->depurar();
        // The cadastral block is listed within its sector, so a change of sector calls for reading
        // it again before the property is looked up.
        txtManzanaCatastral.releer();
        dj.predio_maximo();
    }

    void validarDetalle()
    {
        // Without a single detail the address does not single out a property, so its code is
        // dropped instead of being looked up.
        if (sinDetalles())
            return dj.olvidarCodigo();
        dj.predio_maximo();
        if (txtSector.caja.isEmpty() && txtManzanaCatastral.caja.isEmpty())
            say.warning(
                "No se ingresaron datos en Mantenimiento de Vías de Habilitaciones Urbanas por sector y "
                "manzana catastral");
    }

    // Has three outcomes. An empty number only refreshes or drops the code. While the side is
    // still unknown, the number is used to find it. Once the side is known, the number must agree
    // with it: one that yields street block 5 when block 4 is entered brings a message and is
    // cleared.
    void validarNumero()
    {
        if (!llenoHasta(Cuadra))
            return;
        if (txtnum_direccion.isEmpty())
            return sinDetalles() ? dj.olvidarCodigo() : dj.predio_maximo();

        // The completed form goes back into the box first, and street block and side are derived
        // from that same text.
        const QString numero = predios::numeroCompleto(txtnum_direccion.value().trimmed());
        txtnum_direccion.setValue(numero);
        const Record derivado{{"cuadra", predios::cuadraDe(numero)}, {"lado", predios::ladoDe(numero)}};
        // True while some level down to the side is empty, which is when the number may decide
        // them.
        if (!llenoHasta(SectorCatastral))
            ubicarPorNumero(derivado);
        else if (refuse(Message::Information,
                        {{derivado["cuadra"] != lado["cuadra"],
                          "Dirección Ingresada no concuerda con la Cuadra"},
                         {derivado["lado"] != lado["lado"], "Dirección Ingresada no concuerda con el Lado"}}))
            rechazarNumero();
        else
            dj.predio_maximo();
    }

    void ubicarPorNumero(const Record& derivado)
    {
        // Searches the whole urban block, as street block and side are not yet confirmed at this
        // point.
        const db::Result enlaces = ubicaciones::enlacesDeLaManzana(connection, dj.lugar());
        if (!enlaces.isEmpty()) {
            lado.set(derivado);
            // Checks the derived street block and side against the cadastre and empties them if
            // either is missing. The test that follows therefore catches both this case and an
            // urban block without links.
            validarDesde(Cuadra);
        }
        if (!llenoHasta(SectorCatastral)) {
            say.progress("Número Municipal Ingresado no se encuentra registrado.");
            return rechazarNumero();
        }
        tomarEnlace(enlaces);
        // With several pairs the lookup waits for validarCatastral(), which runs when the clerk
        // leaves the cadastral boxes.
        if (!m_variosEnlaces)
            validarDetalle();
    }

    void rechazarNumero()
    {
        txtnum_direccion.clear();
        dj.olvidarCodigo();
    }

    void buscarPredio()
    {
        if (!refuse(Message::Information,
                    {{!llenoHasta(ManzanaUrbana),
                      "Tiene que ingresar el Código de Habilitación Urbana y el Código de la Vía",
                      txtZona.caja}}))
            tomarPredio(abrir_perdio_nuevo(*this, lado["habilitacion"], lado["via"]), "afectos");
    }

    void tomarPredio(qint64 predio_id, const QString& clase)
    {
        // An id of 0 means that nothing was picked: the declaration stays as it was and the focus
        // returns to the street.
        if (predio_id == 0)
            return txtVia.caja.focus();
        say.progress("Espere un momento por favor recuperando predios " + clase + " ...");
        dj.tomarPredio(predio_id);
        // Called after the declaration has taken the property, so that the listener finds the new
        // data in place.
        m_predioElegido();
        txtkm.focus();
    }

    // Enters the box in the cascade at its level and pairs it with the list for that level.
    // m_cascada must therefore be declared above the code boxes, whose initialisers call this.
    Codigo& nivel(Nivel nivel, bctextbox& caja, const QString& descripcion, const QString& cursor,
                  const QString& titulo)
    {
        return codigo(m_cascada.poner(nivel, caja), descripcion, {cursor, titulo, m_cascada.lista(nivel)});
    }

    /// Reached by its key, so that Enter runs through the codes without opening it.
    bccommandbutton& buscador(const QString& nombre, const QString& tecla, const QString& tip, Action accion)
    {
        bccommandbutton& boton =
            button(nombre, tecla, std::move(accion)).withPicture("search").tip(tip).skipTab();
        boton.setShortcut(QKeySequence(tecla));
        boton.setFixedSize(66, 24);
        return boton;
    }

    const Action m_predioElegido;
    Cursor& lado = dj.SQLCuadra_Lado;
    Cursor& ubicacion = dj.SQLPredio_Ubicacion;
    // True while the side has more than one cadastral pair; it opens the sector and cadastral
    // block boxes.
    bool m_variosEnlaces = false;
    // The cadastral levels belong to the block side that the side resolved to.
    predios::Cascada m_cascada{listas::ubicacion(), [this] { return dj.lugar(); }, predios::Enlace::PorId};

    Codigo& txtZona =
        nivel(Habilitacion, cifras("txtCodigo_zona", "Nombre Habilit.Urb ", {lado, "habilitacion"}, 4),
              "txtdesczona", "CurHabilitacion", "Habilitación Urbana");
    Codigo& txtVia = nivel(Via, cifras("txtcodigo_via", "Nombre de Via ", {lado, "via"}, 4), "txtdescvia",
                           "CurVia_VW", "Vías Urbanas");
    Codigo& txtManzana =
        nivel(ManzanaUrbana, field("txtmanzana", "Manzana Urbana ", {lado, "manzana_urbana"}).upper(), {},
              "CurManzana_Urbana", "Manzana Urbana");
    Codigo& txtCuadra = nivel(Cuadra, field("txtCuadra", "Cuadra ", {lado, "cuadra"}).blankWhenZero(), {},
                              "CurCuadra", "Cuadra");
    Codigo& txtLado = nivel(Lado, cifras("txtLado", "Lado ", {lado, "lado"}, 1), {}, "CurLado", "Lado");
    bclabel& lb_paridad = label("lb_paridad").shows([this] {
        return txtLado.caja.isEmpty() ? QString() : txtLado.caja.description();
    });
    Codigo& txtSector =
        nivel(SectorCatastral, cifras("txtCod_Sector", "Sector ", {ubicacion, "sector_catastral"}),
              "txtDescCodSector", "CurSector_Catastral", "Sectores Catastrales");
    Codigo& txtManzanaCatastral =
        nivel(ManzanaCatastral, cifras("txtCodManzana", "Manzana ", {ubicacion, "manzana_catastral"}),
              "txtDescCodMzna", "CurManzana_Catastral", "Manzanas Catastrales");
    // Indexed by Nivel, so the order here must be that of the levels. It stands below the seven
    // references because it takes their addresses while being initialised.
    const std::array<Codigo*, Detalles> niveles{&txtZona, &txtVia,    &txtManzana,         &txtCuadra,
                                                &txtLado, &txtSector, &txtManzanaCatastral};

    bctextbox& txtnum_direccion =
        field("txtnum_direccion", "Número Municipal ", {ubicacion, "numero_direccion"}).digits(6);
    bctextbox& txtnum_alterno =
        field("txtnum_alterno", "Nº de Vía Alterna ", {ubicacion, "numero_alterno"}).digits(5);
    // This box and txtinterior belong to the property itself, the other details to its location;
    // registrar() writes them to separate tables accordingly.
    bctextbox& txtnum_dpto = field("txtnum_dpto", "Nº Dpto ", {dj.SQLPredio, "numero_departamento"}).upper();
    bctextbox& txtlote = field("txtlote", "Lote Urbano ", {ubicacion, "lote"}).upper();
    bctextbox& txtblock = field("txtblock", "Block,Edificio ", {ubicacion, "block"}).chars(5).upper();
    bctextbox& txtinterior =
        field("txtinterior", "Número Interior ", {dj.SQLPredio, "interior"}).chars(5).upper();
    bctextbox& txtkm = field("txtkm", "Km ", {ubicacion, "km"}).blankWhenZero();
    // These are the boxes that sinDetalles() tests and vaciarDesde() clears. The property code
    // below is display only and is not among them.
    const std::array<bctextbox*, 7> detalles{&txtnum_direccion, &txtnum_alterno, &txtnum_dpto, &txtlote,
                                             &txtblock,         &txtinterior,    &txtkm};
    bctextbox& txtcod_lote =
        field("txtcod_lote", "Código de Predio ", {dj.SQLCuadra_Lado_Catastro, "cod_predio"})
            .as(formats::cadastralCode())
            .bold()
            .displayOnly();

    bccommandbutton& cbBusqueda_Predio =
        buscador("cbBusqueda_Predio", "Alt+P", "Búsqueda de Predios", [this] { buscarPredio(); });
    bccommandbutton& cbInafecto =
        buscador("cbInafecto", "Alt+I", "Búsqueda de Predios Inafectos", [this] {
            tomarPredio(abrir_wq_predio_inafectos(*this, dj.propietario_id), "inafectos");
        }).visibleWhen([this] { return dj.SQLPredio_Propietario["es_inafecto"].flag(); });
};

} // namespace

Seccion& seccionUbicacion(Screen& pantalla, Declaracion& dj, Action predioElegido)
{
    return *new Ubicacion(pantalla, dj, std::move(predioElegido));
}

} // namespace vask::declaracion
