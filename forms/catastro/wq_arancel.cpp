/*
 * Lets a clerk pick developments and streets by ticks and edit the tariffs of their block sides
 * for one year. A tick in SQLHabilitacion appends rows to SQLVias, a tick there appends rows to
 * SQLArancel_Cuadra_Lado, and unticking takes them out again. Edits stay in that last cursor until
 * grabar writes them in one transaction. A tariff already used by a declaration must not change,
 * so comprobarUso marks such rows when a row is entered, before a global value is applied and
 * again before saving.
 */
#include "catastro/abrir.h"
#include "catastro/aranceles_datos.h"
#include "ui/base_screens.h"

namespace vask {
namespace {

constexpr int porCodigo = 2;
const QColor rojo("#c01c28");

bool libre(const CursorRow& lado)
{
    return lado["utilizado"] != "S";
}

void quitar(Cursor& lista, const Record& clave)
{
    // Off the rows, so that the cursor does not look for a new place after each one.
    lista.goTo(-1);
    for (const CursorRow& fila : lista.rowsWhere(clave))
        fila.erase();
}

/// The year's land tariffs. Ticking a development lists its streets, and ticking a street its block sides.
class wq_arancel final : public sform {
public:
    explicit wq_arancel(Opener opener)
        : sform(opener, "wq_arancel",
                "Mantenimiento de Aranceles-Período " + QString::number(opener.session.gcano_aplicacion))
    {
        cargar_cursoradapter(SQLHabilitacion, aranceles::habilitaciones());
        SQLVias.setOrder("habilitacion, via");
        SQLVias.relateTo(SQLHabilitacion, {"habilitacion"});
        // This cursor is not related to SQLVias, so it shows the sides of all ticked streets
        // together.
        SQLArancel_Cuadra_Lado.setOrder("habilitacion, via");

        Column{Group{"Seleccione Habilitación Urbana a buscar ", Row{optBusqueda, txtBusqueda, cmdBuscar}},
               Row{grdHabilitaciones, grdVias}, Group{"Ingrese Arancel  ", grdAranceles},
               Group{"Datos Arancel Seleccionado ",
                     Row{detalle("Habilitacion", "Habilitación Urbana "), detalle("Via", "Vía Urbana ")}},
               Row{txtGlobal, Stretch{},
                   label("lblUtilizado", "Arancel Utilizado en una Declaración Jurada").colour(rojo).bold(),
                   Stretch{}, cmdGrabar, cmdSalir}}
            .attachTo(this);
        txtBusqueda.focus();
    }

private:
    void cambiarBusqueda()
    {
        // The box takes four digits for a code and up to 50 characters for a name; what was typed
        // under the other choice is dropped.
        optBusqueda.value() == porCodigo ? txtBusqueda.digits(4) : txtBusqueda.chars(50);
        txtBusqueda.clear();
        txtBusqueda.focus();
    }

    void buscar()
    {
        const bool esCodigo = optBusqueda.value() == porCodigo;
        const bool vacia = esCodigo ? txtBusqueda.integer() == 0 : txtBusqueda.isEmpty();
        if (refuse(Message::Note, {{vacia, "Ingrese texto a buscar.....", txtBusqueda}}))
            return;
        // When no row matches, go answers false and the flag is raised before the focus moves,
        // because entering the grid runs entrarAHabilitaciones, which reads it.
        m_sinHallazgo = !SQLHabilitacion.go(SQLHabilitacion.findIf([&](const CursorRow& habilitacion) {
            return esCodigo ? habilitacion["habilitacion"] == txtBusqueda.integer()
                            : habilitacion["nombre"].text().contains(txtBusqueda.value().trimmed());
        }));
        grdHabilitaciones.focus();
    }

    /// A grid that is entered takes its first row, which would pass for the one found.
    void entrarAHabilitaciones()
    {
        // The exchange lowers the flag, so that only the first entry after a failed search leaves
        // the grid without a current row.
        if (std::exchange(m_sinHallazgo, false))
            SQLHabilitacion.goTo(-1);
    }

    void agregar_vias(const CursorRow& habilitacion)
    {
        const Record clave{{"habilitacion", habilitacion["habilitacion"]}};
        if (habilitacion["seleccionado"].flag()) {
            SQLVias.appendFrom(aranceles::vias(connection, habilitacion["habilitacion"]));
        } else {
            // The sides go with their streets: left behind, they would have no street to untick,
            // and grabar would still take them up.
            quitar(SQLVias, clave);
            quitar(SQLArancel_Cuadra_Lado, clave);
        }
        SQLVias.first();
        SQLArancel_Cuadra_Lado.first();
    }

    void agregar_cuadra_lado(const CursorRow& via)
    {
        say.progress("Agregando vías registradas ...");
        if (via["seleccionado"].flag()) {
            // The rows of sides carry the names of their development and street, since the grid
            // shows sides of several streets at once.
            const CursorRow habilitacion = SQLHabilitacion.find({{"habilitacion", via["habilitacion"]}});
            const Record nombres{{"nombre_habilitacion", habilitacion["nombre"]},
                                 {"descripcion_habilitacion", habilitacion["descripcion"]},
                                 {"nombre_via", via["nombre"]},
                                 {"descripcion_via", via["descripcion"]}};
            for (const Record& lado :
                 aranceles::lados(connection, ano_aplicacion, via["habilitacion"], via["via"]))
                SQLArancel_Cuadra_Lado.appendFrom(lado.with(nombres));
        } else {
            // Both columns are needed, as the same street code may be ticked under another
            // development, whose sides must stay.
            quitar(SQLArancel_Cuadra_Lado, via.record().only({"habilitacion", "via"}));
        }
        SQLArancel_Cuadra_Lado.first();
    }

    /// Asks again which of these rows are in use, as a declaration may have come since. Answers the others.
    std::vector<CursorRow> comprobarUso(std::vector<CursorRow> filas)
    {
        std::vector<Value> lados;
        for (const CursorRow& fila : filas)
            lados.push_back(fila["cuadra_lado_id"]);
        const std::set<Value> usados = aranceles::utilizados(connection, ano_aplicacion, lados);
        // Every row is marked before the used ones are dropped from the answer. Rows 10, 11 and 12
        // with only 11 in use end marked N, S and N, and the answer holds 10 and 12.
        for (const CursorRow& fila : filas)
            fila.set("utilizado", usados.contains(fila["cuadra_lado_id"]) ? "S" : "N");
        std::erase_if(filas, std::not_fn(libre));
        return filas;
    }

    // Only the marks matter here: they decide whether the row can be edited and whether it is red.
    void comprobarActual() { comprobarUso({SQLArancel_Cuadra_Lado.current()}); }
    bool hayUtilizados() const
    {
        // Reads the marks as comprobarUso last left them and does not query, so a check must come
        // first.
        return static_cast<bool>(SQLArancel_Cuadra_Lado.findIf(std::not_fn(libre)));
    }

    // The row already holds the new value and the old one is handed in: -3 typed over 12.50 goes
    // back to 12.50, while 0 is accepted.
    void rechazarNegativo(const Value& anterior)
    {
        if (SQLArancel_Cuadra_Lado["arancel"] < 0)
            SQLArancel_Cuadra_Lado.set("arancel", anterior);
    }

    void aplicarGlobal()
    {
        if (SQLArancel_Cuadra_Lado.isEmpty())
            return;
        if (txtGlobal.number() <= 0) {
            say.flash("Valor ingresado es incorrecto");
        } else if (say.confirm("Desea reemplazar los valores del Arancel con el valor ingresado")) {
            // The value goes only to the rows still free at this moment, and stays in the cursor
            // until grabar.
            for (const CursorRow& lado : comprobarUso(SQLArancel_Cuadra_Lado.rows()))
                lado.set("arancel", txtGlobal.number());
            if (hayUtilizados())
                say.note("Arancel se esta utilizando");
        }
        // Cleared whether the value was applied or not, so that leaving the box again does not
        // apply it twice.
        txtGlobal.setValue(0);
    }

    void grabar()
    {
        const bool grabado = transact([this](db::Transaction& tx) {
            // Keyed by block side: if a side is listed twice, it is handed over once, with the
            // tariff of the later row.
            std::map<Value, Decimal> porLado;
            // Use is checked again here because a declaration may have come while the screen was
            // open; sides in use are left out of the map and so are not handed over to be written.
            for (const CursorRow& lado : comprobarUso(SQLArancel_Cuadra_Lado.rows()))
                porLado[lado["cuadra_lado_id"]] = lado["arancel"].number();
            aranceles::grabar(tx, ano_aplicacion, porLado);
        });
        if (!grabado)
            return;
        if (hayUtilizados())
            say.note("Arancel se esta utilizando ... no se puede actualizar");
        say.warning("Grabación Satisfactoria");
    }

    /// The code and the name of the current block side's development or street.
    Row detalle(const QString& que, const QString& caption)
    {
        return {
            field("txt" + que, caption, {SQLArancel_Cuadra_Lado, que}).digits(4).zeroPadded().displayOnly(),
            field("txtNombre_" + que, {}, {SQLArancel_Cuadra_Lado, "nombre_" + que}).displayOnly()};
    }

    static Col nombreConTipo(const QString& titulo, const QString& que)
    {
        return Col(titulo,
                   [que](const CursorRow& lado) -> Value {
                       // With que as via, it reads nombre_via and descripcion_via: LIMA described
                       // as JIRON gives LIMA (JIRON).
                       return lado["nombre_" + que].trimmed() + " (" + lado["descripcion_" + que].trimmed() +
                              ')';
                   })
            .stretch();
    }

    static Col marca(Rule<const Value&> alMarcar)
    {
        return Col("", "seleccionado").checkBox().editable().onEdit(std::move(alMarcar));
    }

    /// A later change of the session's year does not reach the open screen.
    const int ano_aplicacion = session.gcano_aplicacion;
    bool m_sinHallazgo = false;

    // Members are initialised in the order of their declaration, so the cursors stand before the
    // grids and boxes bound to them.
    Cursor& SQLHabilitacion = crear_cursoradapter("CHabilitacion", "SQLHabilitacion");
    Cursor& SQLVias = localCursor(
        "SQLVias", "habilitacion N(4), via N(4), nombre C(150), descripcion C(150), seleccionado N(1)");
    Cursor& SQLArancel_Cuadra_Lado =
        localCursor("SQLArancel_Cuadra_Lado",
                    "habilitacion N(4), via N(4), nombre_habilitacion C(150), nombre_via C(150), "
                    "descripcion_habilitacion C(150), descripcion_via C(150), cuadra_lado_id N(10), "
                    "arancel N(6,2), manzana_urbana C(5), cuadra N(5), lado N(1), utilizado C(1)");

    bcoptiongroup& optBusqueda =
        options("optBusqueda", {}, {"Por Nombre de Habilitación", "Por Código"}).onChange([this] {
            cambiarBusqueda();
        });
    bctextbox& txtBusqueda = field("txtBusqueda").chars(82).upper().wide(50);
    bccommandbutton& cmdBuscar =
        button("cmdBuscar", "Iniciar búsqueda", [this] { buscar(); }).withPicture("search").tip("Buscar");

    bcgrid& grdHabilitaciones = grid("grdHabilitaciones", SQLHabilitacion,
                                     {Col("Código", "habilitacion").digits(4).zeroPadded().centred(),
                                      Col("Nombre Habilitación", "nombre").wide(26).stretch(),
                                      Col("Tipo Habilitación", "descripcion").wide(22),
                                      marca([this](auto) { agregar_vias(SQLHabilitacion.current()); })})
                                    .rows(7)
                                    .onEnter([this] { entrarAHabilitaciones(); });

    bcgrid& grdVias =
        grid("grdVias", SQLVias,
             {Col("Código", "via").digits(4).zeroPadded().centred(),
              Col("Nombre Via", "nombre").wide(26).stretch(), Col("Tipo Via", "descripcion").wide(14),
              marca([this](auto) { agregar_cuadra_lado(SQLVias.current()); })})
            .rows(7);

    // Only free rows can be edited. The use is asked again on entering and on a change of row, so
    // the answer is recent when the clerk starts to type.
    bcgrid& grdAranceles =
        grid("grdAranceles", SQLArancel_Cuadra_Lado,
             {nombreConTipo("Nombre Habilitación", "habilitacion"), nombreConTipo("Tipo Via", "via"),
              Col("Manzana Urbana", "manzana_urbana").centred(), Col("Cuadra", "cuadra").centred(),
              Col("Lado", "lado").centred(),
              Col("Arancel", "arancel")
                  .amount(3, 2)
                  .wide(10)
                  .blankWhenZero()
                  .allowNegative()
                  .editable(libre)
                  .onEdit([this](const Value& anterior) { rechazarNegativo(anterior); })})
            .rows(10)
            .textColour([](const CursorRow& lado) { return libre(lado) ? QColor() : rojo; })
            .onEnter([this] { comprobarActual(); })
            .onRowChange([this] { comprobarActual(); });

    // A minus sign can be typed, but aplicarGlobal refuses zero and below.
    bctextbox& txtGlobal = field("txtGlobal", "Arancel Global (Solo vías seleccionadas)  ")
                               .amount(2, 2)
                               .blankWhenZero()
                               .allowNegative()
                               .readOnlyWhen([this] { return SQLArancel_Cuadra_Lado.isEmpty(); })
                               .onLeave([this] { aplicarGlobal(); });
    bccommandbutton& cmdGrabar = iconButton("cmdGrabar", "save", "Grabar Arancel", [this] { grabar(); });
    bccommandbutton& cmdSalir = iconButton("cmdSalir", "close", "Salir", [this] { finish(); }).cancels();
};

} // namespace

void abrir_wq_arancel(Opener opener)
{
    openModeless<wq_arancel>(opener);
}

} // namespace vask
