#pragma once

#include "cursor/cursor.h"

#include <QDir>

/// The menu template, the users, and each user's copy of the template's keys.
namespace vask::perfiles {

inline const QStringList claveDeMenu{"cuser_id", "cmenu_id"};
inline const QStringList claveDeTitulo{"cuser_id", "cmenu_id", "titulo", "titulo_sec"};
inline const QStringList claveDeBarra{"cuser_id", "cmenu_id", "titulo", "titulo_sec", "opcion"};

/// The key under which a row of a working list is stored: for a sub-bar, not its parent's.
Record claveDeSubBarra(const CursorRow& subBarra);

// Every menu and its whole template, in key order.
db::Query menus();
db::Query titulosDePlantilla();
db::Query barrasDePlantilla();

// The profiles whose users can be edited: their active template and every user's copy, in key order.
db::Query menusEditables();
db::Query usuarios();
db::Query titulosEditables();
db::Query barrasEditables();

bool existeUsuario(db::Executor& db, const QString& id);

/// Whether a template bar is on offer in this installation. A jump condition that can't be tested fails.
bool cumpleSalto(const QDir& home, const Record& barra);

struct Listas {
    const Cursor& cur_users;
    const Cursor& cur_menus;
    const Cursor& cur_opcion;
    const Cursor& cur_opcio1;
};

// Each sends only the pending rows, and of a changed row only the changed columns.
void grabarPlantilla(db::Transaction& tx, const Listas& listas);
void grabarUsuarios(db::Transaction& tx, const Listas& listas, int sec_ejec);

} // namespace vask::perfiles
