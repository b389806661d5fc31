/*
 * Keeps four working lists in step for the profile editors: owners, titles, bars and sub-bars,
 * each filtered by the current row of the one before. llenar loads them unbuffered and then turns
 * on table buffering, so that only later edits are pending. The propagar methods carry an untick
 * down. grabar writes the pending rows in one transaction, accepts them and reads the query
 * cursors again, while the preview asks the lists what is ticked at that moment, saved or not.
 */
#include "administracion/pantalla_de_perfil.h"

#include "prgs/main_menu.h"

namespace vask {
namespace {

using namespace perfiles;

const QString columnasComunes =
    "cuser_id C(8), cmenu_id C(2), titulo C(2), titulo_sec C(2), tipo C(10), estado N(1), ";
const QString columnasDeBarra =
    columnasComunes + "opcion C(2), orden C(10), nombre C(80), condicion C(100), salto_tabla C(20), "
                      "salto_campo C(30), comando C(100), ";

/// From now on the list shows only the rows of its parent's current row, and stands on the first.
void mostrarComoDetalle(Cursor& lista, Cursor& padre, const QStringList& enlace)
{
    // A move in the owner list filters the titles, whose own move filters the bars, and so on
    // down. The key is copied at the time of the move, so the filter holds until the parent moves
    // again.
    QObject::connect(&padre, &Cursor::moved, &lista, [&lista, &padre, enlace] {
        lista.setFilter(
            [clave = padre.record().only(enlace)](const CursorRow& fila) { return fila.holds(clave); });
        // An empty list must empty the ones below too.
        if (!lista.first())
            emit lista.moved();
    });
}

void desmarcar(Cursor& lista, const Record& clave)
{
    for (const CursorRow& fila : todasLasFilas(lista, clave))
        fila.set("estado", 0);
}

bool estaMarcada(Cursor& lista, const Record& clave)
{
    return !todasLasFilas(lista, clave.with({{"estado", 1}})).empty();
}

/// In the tables only 1 means active, while a check box would show any number but 0 as ticked.
Record leida(const CursorRow& fila)
{
    return fila.record().set("estado", fila["estado"] == 1);
}

} // namespace

std::vector<CursorRow> todasLasFilas(Cursor& lista, const Record& clave)
{
    // The arrangement includes the filter that ties the list to its parent; it is lifted for the
    // search and then put back as the screen had it.
    const Cursor::Arrangement enPantalla = lista.arrangement();
    lista.setArrangement({});
    std::vector<CursorRow> filas = lista.rowsWhere(clave);
    lista.setArrangement(enPantalla);
    return filas;
}

bool deseaGuardar(Messenger& messenger)
{
    Message pregunta{"¿Desea guardar los cambios?", Message::Question, "Salir", Message::Buttons::YesNo};
    pregunta.defaultButton = 1;
    return messenger.show(pregunta) == Answer::Yes;
}

// The lists are built from the parameter estilo, because m_estilo is declared after them and isn't
// constructed yet at that point.
PantallaDePerfil::PantallaDePerfil(Opener opener, const QString& name, const QString& title,
                                   const Estilo& estilo)
    : sform(opener, name, title), cur_users(localCursor("cur_users", estilo.columnasDeUsers)),
      cur_menus(localCursor("cur_menus", columnasComunes + "orden C(2), nombre C(20)")),
      cur_opcion(localCursor("cur_opcion", columnasDeBarra + "titulox C(2), titulo_secx C(2)")),
      cur_opcio1(localCursor("cur_opcio1", columnasDeBarra + "titulo1 C(2), titulo_sec1 C(2), opcion1 C(2)")),
      m_estilo(estilo)
{
    cur_users.setOrder("cuser_id, cmenu_id");
    cur_opcion.setOrder("orden");
    cur_opcio1.setOrder("orden");
    mostrarComoDetalle(cur_menus, cur_users, claveDeMenu);
    mostrarComoDetalle(cur_opcion, cur_menus, claveDeTitulo);
    mostrarComoDetalle(cur_opcio1, cur_opcion, claveDeBarra);
    ComSalir.cancels();
}

bccommandbutton& PantallaDePerfil::boton(const QString& name, const QString& picture, const QString& tip,
                                         Action action)
{
    return iconButton(name, picture, tip, std::move(action)).enabledWhen([this] { return !m_enVistaPrevia; });
}

void PantallaDePerfil::llenar(const Action& agregar)
{
    // Clearing drops unsaved edits, so they have to be settled before this runs.
    for (Cursor* lista : todas()) {
        lista->clear();
        lista->setBuffering(Buffering::None);
    }
    agregar();
    for (Cursor* lista : todas())
        lista->setBuffering(Buffering::Table);
    cur_users.goTo(-1);
    // This move sets off the filters of the three lists below.
    cur_users.first();
}

void PantallaDePerfil::agregarMenu(const Value& menu, const Copia& copiar)
{
    // Or each new row would make the list below look for its details.
    const QSignalBlocker titulos(cur_menus), barras(cur_opcion);
    for (const CursorRow& fila : Users_Menu.rowsWhere({{"cuser_id", templateUser}, {"cmenu_id", menu}})) {
        const Record titulo = leida(fila);
        // Submenu headers aren't titles of their own here; agregarBarra reaches them through the
        // bar that opens them.
        if (!isOfKind(titulo, "Menu"))
            continue;
        // value() throws on an empty optional, so copiar must give a copy of every title; only
        // bars and sub-bars may be left out.
        cur_menus.appendFrom(copiar(titulo).value());
        for (const CursorRow& barra : Users_Opcion.rowsWhere(titulo.only(claveDeTitulo)))
            agregarBarra(leida(barra), copiar);
    }
    cur_menus.goTo(-1);
    cur_opcion.goTo(-1);
    cur_opcio1.goTo(-1);
}

void PantallaDePerfil::agregarBarra(const Record& barra, const Copia& copiar)
{
    const std::optional<Record> copia = copiar(barra);
    // A bar left out takes its whole submenu with it.
    if (!copia)
        return;
    cur_opcion.appendFrom(
        copia->with({{"titulox", barra["titulo1"]}, {"titulo_secx", barra["titulo_sec1"]}}));

    const Record submenu =
        barra.only(claveDeMenu).with({{"titulo", barra["titulo1"]}, {"titulo_sec", barra["titulo_sec1"]}});
    if (!isOfKind(barra, "Submenu") || !Users_Menu.find(submenu))
        return;
    // With a bar 01/00/03 that opens title 05/00, the stored row 05/00/02 enters with titulo 01,
    // titulo_sec 00 and opcion 03 from its parent, and keeps its own key as titulo1 05,
    // titulo_sec1 00 and opcion1 02.
    for (const CursorRow& fila : Users_Opcion.rowsWhere(submenu))
        if (const std::optional<Record> subBarra = copiar(leida(fila)))
            cur_opcio1.appendFrom(subBarra->with(copia->only(claveDeBarra))
                                      .with(barra.only({"titulo1", "titulo_sec1"}))
                                      .set("opcion1", fila["opcion"]));
}

void PantallaDePerfil::propagarTitulo()
{
    // Only unticking goes down; ticking a title leaves its bars as they are. Sub-bars carry the
    // titulo of their parent bar, so the same key reaches them.
    if (cur_menus["estado"] == 1)
        return;
    desmarcar(cur_opcion, cur_menus.record().only(claveDeTitulo));
    desmarcar(cur_opcio1, cur_menus.record().only(claveDeTitulo));
}

void PantallaDePerfil::propagarBarra()
{
    if (cur_opcion["estado"] != 1)
        desmarcar(cur_opcio1, cur_opcion.record().only(claveDeBarra));
}

bool PantallaDePerfil::hayCambios() const
{
    return std::ranges::any_of(todas(), &Cursor::hasPending);
}

bool PantallaDePerfil::grabar()
{
    const bool habiaCambios = hayCambios();
    if (habiaCambios) {
        if (!transact([this](db::Transaction& tx) { escribir(tx); }))
            return false;
        // Accepted only once the write succeeded: after a failed one the edits are still pending
        // and can be saved again.
        for (Cursor* lista : todas())
            lista->accept();
        leer();
    }
    say.show({habiaCambios ? "Cambios fueron guardados exitosamente......" : "No hay cambios a ser guardados",
              m_estilo.notas});
    grillaDeTitulos().focus();
    return true;
}

bool PantallaDePerfil::resolverCambios()
{
    // Nothing pending, or an answer other than Yes, gives true and writes nothing; after Yes the
    // result is that of grabar.
    return !hayCambios() || !deseaGuardar(say) || grabar();
}

void PantallaDePerfil::salir()
{
    // The close button skips checks, but a cell being typed is a change to ask about.
    if (leaveCurrent() && resolverCambios())
        finish();
}

MenuLayout PantallaDePerfil::menuDe(const Value& usuario, const Value& menu) const
{
    MenuLayout layout;
    const Record plantilla{{"cuser_id", templateUser}, {"cmenu_id", menu}};
    for (const CursorRow& titulo : Users_Menu.rowsWhere(plantilla))
        layout.titles.push_back(titulo.record());
    for (const CursorRow& barra : Users_Opcion.rowsWhere(plantilla))
        layout.bars.push_back(barra.record());

    // Both functions look at the lists when called and hold this, so the screen must outlive the
    // layout.
    layout.showsTitle = [=, this](const Record& titulo) {
        return estaMarcada(cur_menus, titulo.only(claveDeTitulo).set("cuser_id", usuario));
    };
    layout.showsBar = [=, this](const Record& barra) {
        if (estaMarcada(cur_opcion, barra.only(claveDeBarra).set("cuser_id", usuario)))
            return true;
        // The row may belong to a submenu: 05/00/02 is then looked up by titulo1 05, titulo_sec1
        // 00 and opcion1 02.
        return estaMarcada(cur_opcio1, {{"cuser_id", usuario},
                                        {"cmenu_id", menu},
                                        {"titulo1", barra["titulo"]},
                                        {"titulo_sec1", barra["titulo_sec"]},
                                        {"opcion1", barra["opcion"]}});
    };
    return layout;
}

bool PantallaDePerfil::mostrar(const MenuLayout& menu)
{
    // The flag takes its value when previewMenu returns, so the closing function has to run later
    // than that. It enables the screen before giving ComMenu the focus, which a disabled widget
    // can't take.
    return m_enVistaPrevia = previewMenu(session, menu, *this, m_estilo.nombrePublico, [this] {
               guard([this] {
                   m_enVistaPrevia = false;
                   setEnabled(true);
                   bringToFront();
                   ComMenu.focus();
               });
           });
}

} // namespace vask
