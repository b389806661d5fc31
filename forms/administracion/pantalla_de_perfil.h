#pragma once

#include "administracion/perfiles_datos.h"
#include "prgs/menu_layout.h"
#include "ui/base_screens.h"

namespace vask {

/// The rows with these values, also those that the list is not showing.
std::vector<CursorRow> todasLasFilas(Cursor& lista, const Record& clave);

/// Whether the clerk answers Yes to "¿Desea guardar los cambios?".
bool deseaGuardar(Messenger& messenger);

/// What the editor of the template and the editor of the users share: four working lists, each the detail
/// of the one before, which hold the edits until the save; and the buttons that save, preview and close.
class PantallaDePerfil : public sform {
protected:
    struct Estilo {
        QString nombrePublico; ///< by which VK_MENU_DEFAUL knows the screen
        QString columnasDeUsers;
        Message::Kind notas;
    };

    PantallaDePerfil(Opener opener, const QString& name, const QString& title, const Estilo& estilo);

    /// Writes what is pending.
    virtual void escribir(db::Transaction& tx) = 0;
    /// Fills the query cursors.
    virtual void leer() = 0;
    virtual void verMenu() = 0;
    virtual bcgrid& grillaDeTitulos() = 0;

    /// Empties the lists and lets `agregar` fill them. What it adds is not pending.
    void llenar(const Action& agregar);
    /// What a template row becomes in a working list; nothing leaves it out.
    using Copia = std::function<std::optional<Record>(const Record& plantilla)>;
    /// Adds the titles, bars and sub-bars of a menu of the template.
    void agregarMenu(const Value& menu, const Copia& copiar);

    /// Asks whether to save what is pending. False when that save failed.
    bool resolverCambios();

    /// After the current title or bar was unticked, so is everything under it.
    void propagarTitulo();
    void propagarBarra();

    /// The template of a menu in key order, showing what the lists have ticked for this owner.
    MenuLayout menuDe(const Value& usuario, const Value& menu) const;
    /// False while another preview runs.
    bool mostrar(const MenuLayout& menu);

    static inline const QColor gris{192, 192, 192};
    static inline const QColor grisClaro{225, 225, 225};

    Cursor& Menus = crear_cursoradapter("CMenus", "Menus");
    Cursor& Users_Menu = crear_cursoradapter("CUsers_Menu", "Users_Menu");
    Cursor& Users_Opcion = crear_cursoradapter("CUsers_Opcion", "Users_Opcion");

    Cursor& cur_users;
    Cursor& cur_menus;
    Cursor& cur_opcion;
    Cursor& cur_opcio1;
    const perfiles::Listas listas{cur_users, cur_menus, cur_opcion, cur_opcio1};

    bccommandbutton& ComGrabar = boton("ComGrabar", "save", "Guardar Cambios", [this] { grabar(); });
    bccommandbutton& ComMenu = boton("ComMenu", "menu", "Ver Menú", [this] { verMenu(); });
    bccommandbutton& ComSalir = boton("ComSalir", "close", "Cerrar", [this] { salir(); });

private:
    bccommandbutton& boton(const QString& name, const QString& picture, const QString& tip, Action action);
    std::array<Cursor*, 4> todas() const { return {&cur_users, &cur_menus, &cur_opcion, &cur_opcio1}; }
    void agregarBarra(const Record& barra, const Copia& copiar);
    bool hayCambios() const;
    bool grabar();
    void salir();

    const Estilo m_estilo;
    bool m_enVistaPrevia = false;
};

} // namespace vask
