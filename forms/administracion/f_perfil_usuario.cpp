/*
 * Grants the titles and bars of one menu to its users. leer loads the stored rows of the editable
 * menus, and listar rebuilds the working lists for the chosen menu by copying the template for
 * each user and taking the ticks from the user's own rows. Edits stay in those lists until
 * escribir stores them and repeats the supervisor checks within the transaction. Changing the menu
 * first settles pending changes and then lists again.
 */
#include "administracion/abrir.h"
#include "administracion/claves_datos.h"
#include "administracion/f_perfil_clave.h"
#include "administracion/pantalla_de_perfil.h"

namespace vask {
namespace {

using namespace perfiles;

/// Every user gets this title and its bars.
const QString tituloFijo = "01";
// Also builds the cursor's definition: joined with " L, " they become "flag_insert L, flag_update
// L" and so on. A name added here therefore needs a column of that name in the rows of Users.
const QStringList derechos{"flag_insert", "flag_update", "flag_delete", "flag_query", "flag_store"};

/// Decides, user by user, which titles and bars of a menu each one gets.
class f_perfil_usuario final : public PantallaDePerfil {
public:
    explicit f_perfil_usuario(Opener opener)
        : PantallaDePerfil(
              opener, "f_perfil_usuario", "Perfil de Acceso por Usuario",
              {"USUARIO",
               "cuser_id C(8), cuserlname C(50), cpassword C(128), cmenu_id C(2), cestado N(1), " +
                   derechos.join(" L, ") + " L, lsupervisor L",
               Message::Flash})
    {
        cargar_cursoradapter(Menus, menusEditables());
        // Has to be set before leer, because listar picks its rows by it.
        menuListado = Menus["cmenu_id"];
        cmbMenu.setValue(menuListado);
        leer();

        Column{Row{cmbMenu, Stretch{}}, Group{"Grupo", grdUsuarios},
               Row{Group{"Submódulo", grdTitulos}, Group{"Opción / Sub-menú", grdBarras},
                   Group{"Opción", grdSubBarras}},
               Row{Stretch{}, ComGrabar, ComMenu, ComSalir}}
            .attachTo(this);
    }

private:
    void leer() override
    {
        cargar_cursoradapter(Users, usuarios());
        cargar_cursoradapter(Users_Menu, titulosEditables());
        cargar_cursoradapter(Users_Opcion, barrasEditables());
        listar();
    }

    void listar()
    {
        // Worked out before the lists are filled, since copiaPara leaves out the bars found here.
        // The old entries are rows of an earlier listing and must go first.
        noOfrecidas.clear();
        for (const CursorRow& barra :
             Users_Opcion.rowsWhere({{"cuser_id", templateUser}, {"cmenu_id", menuListado}}))
            if (!cumpleSalto(session.home, barra.record()))
                noOfrecidas.push_back(barra);

        llenar([this] {
            // Until the last user is in, the lists below have nothing to follow.
            const QSignalBlocker alFinal(cur_users);
            for (const CursorRow& fila : Users.rowsWhere({{"cmenu_id", menuListado}})) {
                Record usuario = fila.record();
                // The working columns are logical, so the stored flags are converted one by one.
                for (const QString& derecho : derechos)
                    usuario.set(derecho, fila[derecho].flag());
                usuario.set("lsupervisor", fila["lsupervisor"].flag());
                agregarUsuario(usuario);
            }
        });
    }

    /// Makes the user the current one.
    void agregarUsuario(const Record& usuario)
    {
        // The titles and bars go in before the user's row, so they are already there when
        // appending makes that user current.
        agregarMenu(menuListado,
                    [&](const Record& plantilla) { return copiaPara(usuario["cuser_id"], plantilla); });
        cur_users.appendFrom(usuario);
    }

    // Turns a template row into the user's own, or into nothing for a bar that is not offered. The
    // name and key come from the template, and only the tick comes from the user's stored row.
    std::optional<Record> copiaPara(const Value& usuario, const Record& plantilla) const
    {
        // Only bars have an opcion, so its presence decides which key and which stored table to
        // use.
        const bool esBarra = plantilla.find("opcion");
        const Record clave = plantilla.only(esBarra ? claveDeBarra : claveDeTitulo);
        if (esBarra &&
            std::ranges::any_of(noOfrecidas, [&](const CursorRow& barra) { return barra.holds(clave); }))
            return {};

        const CursorRow propia =
            (esBarra ? Users_Opcion : Users_Menu).find(clave.with({{"cuser_id", usuario}}));
        // Only section 00 of the fixed title is ticked regardless of the stored row. For a row in
        // 01/01, a submenu's section, the user's own row decides.
        const bool fija = plantilla["titulo"] == tituloFijo && plantilla["titulo_sec"] == "00";
        QString nombre = plantilla["nombre"].text();
        // A separator's "\-" becomes an empty name, by which the grids below recognise it.
        // Elsewhere the "\<" marks are taken out, so "\<Ventas" is listed as "Ventas".
        return plantilla.with({{"cuser_id", usuario},
                               {"nombre", nombre.startsWith("\\-") ? QString() : nombre.remove("\\<")},
                               {"estado", fija || propia["estado"] == 1}});
    }

    void escribir(db::Transaction& tx) override
    {
        grabarUsuarios(tx, listas, session.gcsec_ejec);
        // Again, now that the rows are locked: a user may have been promoted since the change was made.
        for (const CursorRow& usuario : cur_users.pending()) {
            // A new user has no earlier value to compare with, so only rows that were read can
            // count as changed.
            const auto cambio = [&](const char* columna) {
                return !usuario.isAdded() && !usuario[columna].isIdentical(usuario.asRead(columna));
            };
            const QString id = usuario["cuser_id"].trimmed();
            // A Refusal here leaves escribir with the transaction still uncommitted, after the
            // rows have been written.
            if (cambio("cpassword"))
                exigirSupervisor(tx, id, "Solo un supervisor puede cambiar la clave del supervisor " + id);
            if (cambio("cestado"))
                exigirSupervisor(tx, id, "Solo un supervisor puede cambiar el estado del supervisor " + id);
        }
    }

    bcgrid& grillaDeTitulos() override { return grdTitulos; }

    void verMenu() override
    {
        if (mostrar(menuDe(cur_users["cuser_id"], menuListado)))
            setEnabled(false);
    }

    void cambiarMenu()
    {
        // When the changes are not settled, the box goes back to the menu still listed.
        // menuListado moves only afterwards, so until then it matches the rows in the lists.
        if (!resolverCambios()) {
            cmbMenu.setValue(menuListado);
            return;
        }
        menuListado = cmbMenu.value();
        // Reads nothing from the server: leer loaded the rows of all the editable menus, and
        // listar filters them.
        listar();
        grdUsuarios.focus();
    }

    void PopupUsuario(Menu& menu)
    {
        const bool hayUsuario = cur_users.hasCurrent();
        // The ampersands are doubled because a single one in a menu text marks a shortcut: "Altas
        // & Bajas" needs "Altas && Bajas".
        QString perfil = Menus.find({{"cmenu_id", menuListado}})["cmenuname"].trimmed().mid(5);
        menu.add(
            "Acceso Total", [this] { darAccesoTotal(); }, hayUsuario);
        menu.add(
            "Cambiar &Clave de Acceso", [this] { cambiarClave(); }, hayUsuario);
        menu.add("&Insertar Usuario " + perfil.replace('&', "&&"), [this] { insertarUsuario(); });
    }

    void darAccesoTotal()
    {
        // Filters by user alone, so the rows under all of the user's titles are ticked, not just
        // those under the current one. As the three lists are covered here, nothing has to be
        // propagated.
        for (Cursor* lista : {&cur_menus, &cur_opcion, &cur_opcio1})
            for (const CursorRow& fila : todasLasFilas(*lista, {{"cuser_id", cur_users["cuser_id"]}}))
                fila.set("estado", 1);
    }

    // A supervisor's session passes without a query. Otherwise the database passed in decides: the
    // connection when a change is started, the transaction when it is saved.
    void exigirSupervisor(db::Executor& db, const QString& id, const QString& aviso) const
    {
        if (!session.glsupervisor && claves::esSupervisor(db, id))
            throw Refusal(aviso);
    }

    /// Only a supervisor deactivates a supervisor.
    bool cambiaEstado(const CursorRow& usuario) const
    {
        // Goes by the flag loaded with the list, which may have become outdated; escribir asks the
        // server again before the change can stand.
        return session.glsupervisor || !usuario["lsupervisor"].flag();
    }

    void cambiarClave()
    {
        const QString id = cur_users["cuser_id"].trimmed();
        // Asked before the dialog opens, so nobody types a password that would then be refused.
        exigirSupervisor(connection, id, "Solo un supervisor puede cambiar la clave del supervisor " + id);
        // The answer starts with the id at its full width, so the hash begins at position 8. It
        // stays in the list until the save.
        if (const QString resultado = abrir_f_perfil_clave(*this, id); resultado != claveCancelada)
            cur_users.set("cpassword", resultado.mid(anchoDeUsuario));
    }

    void insertarUsuario()
    {
        // An id counts as taken if it is in the list, where it may not be saved yet, or in the
        // database, which also knows users outside this menu.
        const QString resultado = abrir_f_perfil_clave(*this, {}, [this](const QString& id) {
            return cur_users.find({{"cuser_id", id}}) || existeUsuario(connection, id);
        });
        if (resultado == claveCancelada)
            return;
        // The id loses its padding here. Having no stored rows, a new user starts with only the
        // fixed title and its bars ticked.
        agregarUsuario({{"cuser_id", resultado.left(anchoDeUsuario).trimmed()},
                        {"cpassword", resultado.mid(anchoDeUsuario)},
                        {"cmenu_id", menuListado},
                        {"cestado", 1}});
        grdUsuarios.focusCell("cuserlname");
    }

    /// The columns of a list of bars, which can be granted only while their parent is.
    static std::vector<Col> columnas(const Cursor& padre, Action alMarcar)
    {
        // A separator or a bar of the fixed title never gets a check box. The others get one while
        // the parent's current row is ticked, so a bar cannot be granted under a title that is
        // not.
        const auto seOtorga = [&padre](const CursorRow& barra) {
            return !barra["nombre"].isEmpty() && barra["titulo"] != tituloFijo && padre["estado"] == 1;
        };
        const auto sombra = [](const CursorRow& barra) {
            return barra["nombre"].isEmpty() ? grisClaro : gris;
        };
        return {Col("Descripción", "nombre").wide(27).stretch().background(sombra),
                Col("Estado", "estado")
                    .checkBox()
                    .shownWhen(seOtorga)
                    .editable(seOtorga)
                    .background(
                        [=](const CursorRow& barra) { return seOtorga(barra) ? Qt::white : sombra(barra); })
                    .onEdit([=](const Value&) { alMarcar(); })};
    }

    static bool esOpcional(const CursorRow& titulo) { return titulo["titulo"] != tituloFijo; }

    Cursor& Users = crear_cursoradapter("CUsers", "Users");
    // The menu whose rows are in the lists. It differs from cmbMenu while a change of menu is
    // being settled.
    Value menuListado;
    /// The template bars whose jump condition does not hold.
    std::vector<CursorRow> noOfrecidas;

    // Shows the menu's name and holds its cmenu_id, the value that menuListado takes.
    bccombobox& cmbMenu =
        choice("cmbMenu", "Menú :").from(Menus, "cmenuname", "cmenu_id").wide(30).onChange([this] {
            cambiarMenu();
        });

    // The five rights are shown without being marked editable; the name is, and so is the state
    // where cambiaEstado allows it.
    bcgrid& grdUsuarios =
        grid("grdUsuarios", cur_users,
             {Col("Código", "cuser_id").wide(10), Col("Nombre", "cuserlname").stretch().editable(),
              Col("Insert", "flag_insert").checkBox(), Col("Update", "flag_update").checkBox(),
              Col("Delete", "flag_delete").checkBox(), Col("Query", "flag_query").checkBox(),
              Col("Store", "flag_store").checkBox(),
              Col("Est.", "cestado")
                  .checkBox()
                  .editable([this](const CursorRow& usuario) { return cambiaEstado(usuario); })
                  .background(
                      [this](const CursorRow& usuario) { return cambiaEstado(usuario) ? Qt::white : gris; })})
            .rows(7)
            .menu([this](Menu& menu) { PopupUsuario(menu); });

    bcgrid& grdTitulos =
        grid("grdTitulos", cur_menus,
             {Col("Descripción", "nombre").stretch(),
              Col("Estado", "estado")
                  .checkBox()
                  .shownWhen(esOpcional)
                  .editable(esOpcional)
                  .background([](const CursorRow& titulo) { return esOpcional(titulo) ? Qt::white : gris; })
                  .onEdit([this](auto) { propagarTitulo(); })})
            .rows(10);
    // Bars depend on the current title and pass their state down through propagarBarra; sub-bars
    // depend on the current bar and have nothing below them.
    bcgrid& grdBarras = grid("grdBarras", cur_opcion, columnas(cur_menus, [this] { propagarBarra(); }));
    bcgrid& grdSubBarras = grid("grdSubBarras", cur_opcio1, columnas(cur_opcion, [] {}));
};

} // namespace

void abrir_f_perfil_usuario(Opener opener)
{
    openModeless<f_perfil_usuario>(opener);
}

} // namespace vask
