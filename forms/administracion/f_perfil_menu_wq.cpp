/*
 * Edits the menu template, whose rows belong to templateUser: menus, their titles, the bars of a
 * title and the bars of a submenu. leer loads the stored rows, cargar_lista builds from them the
 * working lists that the grids show, and escribir hands those lists to grabarPlantilla. The insert
 * commands take the parent's key from the current row and number the new row above the codes in
 * both the working and the stored rows. A submenu bar points, through titulox and titulo_secx, to
 * the section that holds its own bars.
 */
#include "administracion/abrir.h"
#include "administracion/pantalla_de_perfil.h"
#include "administracion/transferencia.h"

namespace vask {
namespace {

using namespace perfiles;

// Codes are two digits wide, so a title, section or bar numbered 99 closes its series.
constexpr int ultimoCodigo = 99;

// Answers 0 when no row matches the key, which makes the first code of a series 01.
int mayor(Cursor& lista, const Record& clave, const QString& columna)
{
    int codigo = 0;
    for (const CursorRow& fila : todasLasFilas(lista, clave))
        codigo = std::max(codigo, fila[columna].toInt());
    return codigo;
}

// Goes one above the highest code of all the sources: 3 and 5 give "06". Gaps are not filled, so a
// series of 01 and 03 continues with 04.
QString codigoTras(std::initializer_list<int> usados)
{
    if (std::max(usados) >= ultimoCodigo)
        throw Refusal("No se puede agregar: ya se usó el último código (99)");
    return zeroPad(std::max(usados) + 1, 2);
}

/// The key of the list's current row, under which a new row goes.
Record padreEn(const Cursor& lista, const QStringList& clave, const QString& siFalta)
{
    // Without a current row there is no key to put the new row under, so the insertion stops with
    // the caller's message.
    if (!lista.hasCurrent())
        throw Refusal(siFalta);
    return lista.record().only(clave);
}

// isOfKind takes a record, so the row's type is wrapped in one.
bool esDeTipo(const CursorRow& fila, const QString& tipo)
{
    return isOfKind({{"tipo", fila["tipo"]}}, tipo);
}

QColor tintaDe(const CursorRow& barra)
{
    return esDeTipo(barra, "Submenu") ? "darkblue" : esDeTipo(barra, "Barra") ? "saddlebrown" : "black";
}

/// The editor of the template, from which every user's menu is granted.
class F_PERFIL_MENU final : public PantallaDePerfil {
public:
    explicit F_PERFIL_MENU(Opener opener)
        : PantallaDePerfil(opener, "f_perfil_menu", "Perfil de Acceso por Menú",
                           {"MENU", "cuser_id C(8), cmenu_id C(2), cmenuname C(100)", Message::Note})
    {
        say.progress("Creando Cursores..... ");
        cur_menus.setOrder("orden");
        // Must come before cargar_lista, which goes through Menus.
        leer();
        cargar_lista();

        Column{Row{Group{"Menú", Grid1}, Group{"Título", Grid2}},
               Row{Group{"Opción / Sub-menú", Grid3, casillasDe(cur_opcion, "")},
                   Group{"Opción", Grid4, casillasDe(cur_opcio1, "1")}},
               Row{Stretch{}, ComGrabar, ComMenu, ComGemerar_data, ComSalir}}
            .attachTo(this);
    }

private:
    void leer() override
    {
        cargar_cursoradapter(Menus, menus());
        cargar_cursoradapter(Users_Menu, titulosDePlantilla());
        cargar_cursoradapter(Users_Opcion, barrasDePlantilla());
    }

    void cargar_lista()
    {
        // Gives each menu a row in cur_users under templateUser, so the lists shared with the
        // per-user screen, which are keyed by user, also serve the template. The callback returns
        // the rows unchanged, where the per-user screen adapts or drops them.
        llenar([this] {
            for (const CursorRow& menu : Menus.rows()) {
                cur_users.append(menu.record().set("cuser_id", templateUser));
                agregarMenu(menu["cmenu_id"], [](const Record& fila) { return fila; });
            }
        });
    }

    void escribir(db::Transaction& tx) override { grabarPlantilla(tx, listas); }
    bcgrid& grillaDeTitulos() override { return Grid2; }

    void verMenu() override
    {
        MenuLayout menu = menuDe(templateUser, cur_users["cmenu_id"]);
        // Previews the menu in the order given by orden. The sort is stable, so rows with equal
        // numbers keep the order in which menuDe gave them.
        for (std::vector<Record>* filas : {&menu.titles, &menu.bars})
            std::ranges::stable_sort(*filas, {}, [](const Record& fila) { return fila["orden"]; });
        mostrar(menu);
    }

    // A new code also follows the stored rows that no list shows, or the save would overwrite one.

    void insertarTitulo()
    {
        // Section 00 marks a title of the menu itself. The sections of its submenus share its
        // number and count up from 01.
        const Record menu = padreEn(cur_users, claveDeMenu, "Primero elija un menú");
        const QString codigo =
            codigoTras({mayor(cur_menus, menu, "titulo"), mayor(Users_Menu, menu, "titulo")});
        insertar(Grid2, cur_menus, menu.with({{"titulo", codigo}, {"titulo_sec", "00"}}), "Menu", codigo);
    }

    void insertarBarra(const QString& tipo)
    {
        const Record titulo = padreEn(cur_menus, claveDeTitulo, "Primero inserte un título");
        // Bars are numbered within their title, so each title starts again at 01.
        const QString codigo =
            codigoTras({mayor(cur_opcion, titulo, "opcion"), mayor(Users_Opcion, titulo, "opcion")});
        insertar(Grid3, cur_opcion, titulo.with({{"opcion", codigo}}), tipo, codigo);
    }

    void insertarSubBarra(const QString& tipo)
    {
        // Counts on a current row of type Submenu, which PopupOpcion1 ensures by enabling its
        // entries only then.
        const Record barra = cur_opcion.record().only(claveDeBarra);
        const Record menu = barra.only(claveDeMenu);
        // The first bar put into a submenu opens a section for it, numbered above those that
        // sibling bars point to and those stored under the title. In title 02, with sections 00
        // and 01 taken, the submenu gets 02/02. Later bars find titulo_secx filled and reuse it.
        if (cur_opcion["titulo_secx"].isEmpty()) {
            const Value titulo = barra["titulo"];
            const QString seccion =
                codigoTras({mayor(cur_opcion, menu.with({{"titulox", titulo}}), "titulo_secx"),
                            mayor(Users_Menu, menu.with({{"titulo", titulo}}), "titulo_sec")});
            cur_opcion.set({{"titulox", titulo}, {"titulo_secx", seccion}});
        }
        // The same section is spelled in two ways: titulo1 and titulo_sec1 in the working list of
        // sub-bars, titulo and titulo_sec in the stored rows. Each search below needs its own
        // form.
        const Record submenu =
            menu.with({{"titulo1", cur_opcion["titulox"]}, {"titulo_sec1", cur_opcion["titulo_secx"]}});
        const Record guardado =
            menu.with({{"titulo", cur_opcion["titulox"]}, {"titulo_sec", cur_opcion["titulo_secx"]}});
        const QString codigo =
            codigoTras({mayor(cur_opcio1, submenu, "opcion1"), mayor(Users_Opcion, guardado, "opcion")});
        // The row carries the key of the submenu bar above it as well as its own section; the
        // first ties it to its parent in the lists, the second says where it is stored.
        insertar(Grid4, cur_opcio1, barra.with(submenu).set("opcion1", codigo), tipo, codigo);
    }

    static void insertar(bcgrid& grilla, Cursor& lista, const Record& clave, const QString& tipo,
                         const QString& orden)
    {
        // A new row starts active, with orden equal to its code. A separator is recognised by its
        // name "\-", while other types start with an empty name for the user to fill in.
        lista.append(clave.with(
            {{"tipo", tipo}, {"orden", orden}, {"nombre", tipo == "Separador" ? "\\-" : ""}, {"estado", 1}}));
        grilla.focusCell("nombre");
    }

    void PopupOpcion(Menu& menu)
    {
        menu.add("&Insertar Barra", [this] { insertarBarra("Barra"); });
        menu.add("&Insertar Separador", [this] { insertarBarra("Separador"); });
        menu.add("&Insertar Sub-menu", [this] { insertarBarra("Submenu"); });
    }

    void PopupOpcion1(Menu& menu)
    {
        // Only a submenu can hold bars of its own, so on other rows the entries are shown
        // disabled.
        const bool enSubmenu = esDeTipo(cur_opcion.current(), "Submenu");
        for (const QString tipo : {"Barra", "Separador"})
            menu.add(
                "&Insertar " + tipo, [=, this] { insertarSubBarra(tipo); }, enSubmenu);
    }

    /// The columns of a grid of bars, which have a check box only while their parent is active.
    static std::vector<Col> columnas(const char* codigo, const Cursor& padre, Action alMarcar)
    {
        // Separators are light grey in whatever column; other rows take the column's colour.
        const auto fondo = [](QColor color) {
            return [=](const CursorRow& fila) { return esDeTipo(fila, "Separador") ? grisClaro : color; };
        };
        // Reads the parent's current row at each call, so the check boxes follow the parent's
        // state. The cursor is held by reference and must outlive the grid.
        const auto activo = [&padre](const CursorRow&) { return padre["estado"] == 1; };
        return {Col("Cod.", codigo).centred().background(fondo(gris)),
                Col("Ord.", "orden").digits(2).zeroPadded().centred().editable().background(fondo({})),
                Col("Nombre", "nombre").wide(24).stretch().editable().background(fondo({})),
                Col("Tipo", "tipo").wide(7).background(fondo(gris)),
                Col("Comando", "comando").wide(17).editable().background(fondo({})),
                Col("Est.", "estado")
                    .checkBox()
                    .shownWhen(activo)
                    .editable(activo)
                    .background([=](const CursorRow& fila) { return activo(fila) ? QColor() : gris; })
                    .onEdit([=](const Value&) { alMarcar(); })};
    }

    // Boxes for the columns the grid does not show or shows cramped, bound to the list's current
    // row and disabled when there is none. The suffix keeps the names of the two sets apart:
    // txtComando and txtComando1.
    Form casillasDe(Cursor& lista, const QString& sufijo)
    {
        const auto casilla = [&](const QString& nombre, const QString& rotulo, const char* columna) -> auto&
        {
            return field(nombre + sufijo, rotulo, {lista, columna}).enabledWhen([&lista] {
                return lista.hasCurrent();
            });
        };
        return {{casilla("txtComando", "Comando :", "comando")},
                {casilla("txtCondicion", "Condición :", "condicion")},
                {Row{casilla("txtSalto_tabla", "Salto :", "salto_tabla").upper(),
                     casilla("txtSalto_campo", {}, "salto_campo").upper()}}};
    }

    bccommandbutton& ComGemerar_data =
        iconButton("ComGemerar_data", "export", "Generar Data", [this] { exportarPlantilla(*this); });

    bcgrid& Grid1 =
        grid("Grid1", cur_users,
             {Col("Cod.", "cmenu_id").centred(), Col("Nombre", "cmenuname").stretch().editable()});
    // Changing a title's state calls propagarTitulo, as changing a bar's in Grid3 calls
    // propagarBarra.
    bcgrid& Grid2 =
        grid("Grid2", cur_menus,
             {Col("Cod.", "titulo").centred(),
              Col("Ord.", "orden").digits(2).zeroPadded().centred().editable(),
              Col("Nombre", "nombre").stretch().editable(),
              Col("Est.", "estado").checkBox().editable().onEdit([this](auto) { propagarTitulo(); })})
            .menu([this](Menu& menu) { menu.add("&Insertar Titulo", [this] { insertarTitulo(); }); });
    bcgrid& Grid3 = grid("Grid3", cur_opcion, columnas("opcion", cur_menus, [this] { propagarBarra(); }))
                        .rows(9)
                        .textColour(tintaDe)
                        .menu([this](Menu& menu) { PopupOpcion(menu); });
    // Nothing hangs from these bars, so a change of state has nothing to pass down.
    bcgrid& Grid4 = grid("Grid4", cur_opcio1, columnas("opcion1", cur_opcion, [] {}))
                        .textColour(tintaDe)
                        .menu([this](Menu& menu) { PopupOpcion1(menu); });
};

} // namespace

void abrir_f_perfil_menu_wq(Opener opener)
{
    openModeless<F_PERFIL_MENU>(opener);
}

} // namespace vask
