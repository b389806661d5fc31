/*
 * Searches the unit's block sides by type and code of street and development, lists them, and lets
 * a clerk add, change or delete one. buscar fills sqlhabilit_vias, the list's menu acts on its
 * current row, and Cnt01 does the adding and changing in an entry area of the same screen. While
 * Cnt01 is open the criteria and the list are disabled; when it calls back, volverALista returns
 * the focus to the list. Deleting is done here, in a transaction that repeats the check for use.
 */
#include "catastro/abrir.h"
#include "catastro/cuadra_lado_entrada.h"
#include "ui/base_screens.h"

namespace vask {
namespace {

const Message codigoErrado{"Codigo Errado", Message::Note};
const Message registroEnUso{"No se Puede Eliminar, Registro en Uso", Message::Information};

/// The unit's block sides, a row for each cadastral block that one lies in.
/// No button of this screen skips the check of the box being left.
class wq_mant_cuadra_lado final : public sform {
public:
    explicit wq_mant_cuadra_lado(Opener opener)
        : sform(opener, "wq_mant_cuadra_lado",
                "Mantenimiento de Vías y Habilitaciónes Urbanas por Sector y Manzana Catastral")
    {
        leerTipos();
        // No block side has this id: the list only takes its columns, for the rows added before any search.
        cargar_cursoradapter(sqlhabilit_vias, cuadras::enlaces({{"cuadra_lado_id", 0}}));
        sqlhabilit_vias.setOrder("cuadra_lado_id");

        cntCriterios.holding(
            Row{Form{{Row{TxtTipo_via, sinAyuda(descriptionOf("TxtDes_Tipo_via", TxtTipo_via))},
                      Row{TxtVia, sinAyuda(via.dato("TxtDes_Via"))}},
                     {Row{TxtTipo_zona, descriptionOf("TxtDes_Tipo_zona", TxtTipo_zona)},
                      Row{TxtHabilitacion, zona.dato("TxtDes_Habilitacion")}}},
                cmdBuscar});
        // cmdSalir stands outside cntCriterios, so it is not disabled with the criteria while the
        // entry area is open.
        Column{Group{"Criterios de Selección", Row{cntCriterios, cmdSalir}}, grdCuadras, Cnt01}.attachTo(
            this);
        // Escape closes the entry area when it is open, and only otherwise the screen.
        hotKey(Qt::Key_Escape, [this] { Cnt01.abierta() ? Cnt01.cerrar() : finish(); });
    }

private:
    void leerTipos()
    {
        cargar_cursoradapter(CurTipo_Via, cuadras::tiposDeVia());
        cargar_cursoradapter(CurTipo_Zona, cuadras::tiposDeHabilitacion());
    }

    /// A name that can be clicked into, and says on F1 that it has no list.
    bctextbox& sinAyuda(bctextbox& nombre)
    {
        nombre.setFocusPolicy(Qt::ClickFocus);
        return nombre.onKey(Qt::Key_F1,
                            [this] { say.warning("Campo no necesita Ayuda", "Aviso de Usuario"); });
    }

    // Serves both pairs of type and code. An empty type leaves the code as it is.
    void dejarTipo(bctextbox& tipo, bctextbox& codigo)
    {
        if (tipo.isEmpty())
            return;
        // A 6 becomes 06 before it is checked against the list. A type not listed is itself
        // cleared, with a message; a listed one clears the code, which may belong to another type.
        tipo.setValue(zeroPad(tipo.integer(), 2));
        (refuse({{!tipo.listed(), codigoErrado}}) ? tipo : codigo).clear();
    }

    void buscar()
    {
        // Emptied before the check, so a refused search leaves no rows of an earlier one.
        sqlhabilit_vias.clear();
        const Record criterios{{"tipo_via", TxtTipo_via.value()},
                               {"via", TxtVia.value()},
                               {"tipo_habilitacion", TxtTipo_zona.value()},
                               {"habilitacion", TxtHabilitacion.value()}};
        // The projection takes the value of each criterion; a single one that is not null is
        // enough to search.
        const bool sinCriterio = std::ranges::all_of(criterios, &Value::isNull, &Record::Entry::value);
        if (refuse(Message::Information,
                   {{sinCriterio, "Debe Ingresar Algun Criterio de Busqueda en la Via", TxtTipo_via}}))
            return;

        say.progress("Procesando información solicitada...");
        setCursor(Qt::WaitCursor);
        const bool leida = cargar_cursoradapter(sqlhabilit_vias, cuadras::enlaces(criterios));
        unsetCursor();
        sqlhabilit_vias.last();
        if (leida)
            say.progress("Proceso terminado...");
    }

    void menuLista(Menu& menu)
    {
        // Adding needs no current row, so it is offered on an empty list; the other two entries
        // need one.
        const bool hayFila = sqlhabilit_vias.hasCurrent();
        menu.add("&Agregar Registro", [this] { Cnt01.agregar(); });
        menu.separator();
        menu.add(
            "&Modificar Registro", [this] { Cnt01.modificar(); }, hayFila);
        menu.separator();
        menu.add(
            "&Eliminar Registro", [this] { eliminar_registro(); }, hayFila);
    }

    void volverALista(bool grabada)
    {
        // The saved block side may be the first of its street's or its development's type.
        if (grabada)
            leerTipos();
        grdCuadras.focus();
    }

    void eliminar_registro()
    {
        if (!sqlhabilit_vias.hasCurrent())
            return say.information("No se tiene nada por Eliminar");
        // A copy of the row, so that the checks and the deletion all concern the same block side.
        const Record enlace = sqlhabilit_vias.record();
        Message pregunta{"Desea Eliminar EL Registro", Message::Question, {}, Message::Buttons::YesNo};
        pregunta.defaultButton = 1;
        // A block side in use is refused before the question is asked.
        if (refuse({{cuadras::enUso(connection, enlace), registroEnUso}}) ||
            say.show(pregunta) != Answer::Yes)
            return;

        const auto eliminar = [&](db::Transaction& tx) {
            // The lock comes before the checks, because a use could be registered while the
            // question stood open, or between check and deletion. A Refusal thrown here ends the
            // transaction before anything is deleted.
            cuadras::bloquear(tx, enlace);
            if (cuadras::enUso(tx, enlace))
                throw Refusal(registroEnUso);
            // A tariff also holds the block side, even when enUso finds no use of it.
            if (cuadras::tieneArancel(tx, enlace))
                throw Refusal(
                    {"No se Puede Eliminar, Registro tiene arancel asignado...", Message::Information});
            cuadras::eliminar(tx, enlace);
        };
        // The row leaves the list only once the transaction has gone through.
        if (transact(eliminar))
            sqlhabilit_vias.erase();
    }

    // tipo names the column of the code, and tipo with _descripcion that of its text: a tipo_via
    // of 3 described as JIRON reads 03 JIRON with two digits.
    static Col columnaTipo(const QString& tipo, int digitos)
    {
        return {"Tipo", [=](const CursorRow& fila) -> Value {
                    return zeroPad(fila[tipo].integer(), digitos) + ' ' + fila[tipo + "_descripcion"].text();
                }};
    }

    Cursor& sqlhabilit_vias = crear_cursoradapter("CHabilit_Vias", "sqlhabilit_vias");
    Cursor& CurTipo_Via = crear_cursoradapter("CTipo_Via", "CurTipo_Via");
    Cursor& CurTipo_Zona = crear_cursoradapter("CTipo_Zona", "CurTipo_Zona");

    // It is given the same cursor as the list, and calls back with whether something was saved.
    EntradaCuadraLado& Cnt01 =
        *new EntradaCuadraLado(*this, sqlhabilit_vias, [this](bool grabada) { volverALista(grabada); });
    // Declared before the area and the grid that are given it, since members are initialised in
    // this order.
    const Condition consultando = [this] { return !Cnt01.abierta(); };

    Area& cntCriterios = area("cntCriterios").enabledWhen(consultando);
    bctextbox& TxtTipo_via = field("TxtTipo_via", "Tipo Via")
                                 .digits(2)
                                 .wide(3)
                                 .pickList("Tipo de Via", CurTipo_Via, "codigo", "nombre")
                                 .onLeave([this] { dejarTipo(TxtTipo_via, TxtVia); });
    bctextbox& TxtVia = field("TxtVia", "Código de Via").digits(4).zeroPadded().onLeave([this] {
        via.comprobar(codigoErrado.text);
    });
    bctextbox& TxtTipo_zona = field("TxtTipo_zona", "Tipo Habilitación")
                                  .digits(3)
                                  .pickList("Tipo de Habilitación", CurTipo_Zona, "codigo", "nombre")
                                  .onLeave([this] { dejarTipo(TxtTipo_zona, TxtHabilitacion); });
    bctextbox& TxtHabilitacion =
        field("TxtHabilitacion", "Código de Hab").digits(4).zeroPadded().onLeave([this] {
            zona.comprobar(codigoErrado.text);
        });
    // Its list comes from a function, so each call asks with the type that TxtTipo_via holds at
    // that time.
    CampoCodigo via{*this, TxtVia, "Vias", [this] { return cuadras::viasActivas(TxtTipo_via.value()); }};
    CampoCodigo zona{*this, TxtHabilitacion, "Habilitaciónes",
                     [this] { return cuadras::habilitacionesActivas(TxtTipo_zona.value()); }};
    bccommandbutton& cmdBuscar = iconButton("cmdBuscar", "search", "Buscar", [this] { buscar(); });
    bccommandbutton& cmdSalir = iconButton("cmdSalir", "close", "Salir", [this] { finish(); });

    bcgrid& grdCuadras =
        grid("grdCuadras", sqlhabilit_vias,
             {Col("Sector", "sector_catastral").digits(2).zeroPadded().centred().under("Catastro"),
              Col("Manzana", "manzana_catastral").digits(2).zeroPadded().centred().under("Catastro"),
              Col("Codigo", "via").digits(4).zeroPadded().centred().under("Via"),
              Col("Nombre", "via_nombre").wide(22).stretch().under("Via"),
              columnaTipo("tipo_via", 2).wide(16).under("Via"), Col("Lado", "lado").digits(1).centred(),
              Col("Cuadra", "cuadra").digits(3).centred(),
              Col("Codigo", "habilitacion").digits(4).zeroPadded().centred().under("Habilitación"),
              Col("Nombre", "habilitacion_nombre").wide(22).stretch().under("Habilitación"),
              columnaTipo("tipo_habilitacion", 4).wide(27).under("Habilitación"),
              Col("Manzana Urbana", "manzana_urbana").chars(5).centred()})
            .rows(19)
            .enabledWhen(consultando)
            .menu([this](Menu& menu) { menuLista(menu); });
};

} // namespace

// Runs modally, so the opener's windows wait until this screen is closed.
void abrir_wq_mant_cuadra_lado(Opener opener)
{
    runModal<wq_mant_cuadra_lado>(opener);
}

} // namespace vask
