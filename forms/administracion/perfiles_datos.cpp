/*
 * Builds the queries that feed the profile screens and writes their pending rows back. The
 * template and the users' copies live in the same tables, users_menu and users_opcion, told apart
 * by cuser_id. Both save functions go through grabarFilas, which sends titles, then bars, then
 * sub-bars, each under its stored key; they differ in the owner list and in the columns sent. They
 * write in the transaction passed in and leave the commit to the caller.
 */
#include "administracion/perfiles_datos.h"

#include "db/local_database.h"
#include "prgs/menu_layout.h"
#include "ui/condition.h"

namespace vask::perfiles {
namespace {

const Record plantilla{{"plantilla", templateUser}};
const QString editables = "cmenu_id IN ('00', '03', '13')";
const QString soloPlantilla = "cuser_id = :plantilla";
// Of the template only the active rows, but of the users every copy, also those with estado 0.
const QString conCopias = editables + " AND (cuser_id <> :plantilla OR estado = 1)";

db::Query filas(const QString& tabla, const QString& condicion, const QStringList& clave)
{
    // Table, condition and key become part of the SQL text, so they must come from constants in
    // the code; the template's id goes in as a parameter.
    return {QString("SELECT * FROM %1 WHERE %2 ORDER BY %3").arg(tabla, condicion, clave.join(", ")),
            plantilla};
}

Record cambiosDe(const CursorRow& fila, const QStringList& columnas)
{
    Record cambios;
    // An added row sends every column; of a row read with estado 0 and now holding 1, only estado
    // goes.
    for (const QString& columna : columnas)
        if (fila.isAdded() || !fila[columna].isIdentical(fila.asRead(columna)))
            cambios.set(columna, fila[columna]);
    return cambios;
}

/// Changes the stored row, whatever it holds by now, or inserts it when there is none.
void grabarFila(db::Transaction& tx, const QString& tabla, const Record& clave, const CursorRow& fila,
                const QStringList& columnas)
{
    const Record cambios = cambiosDe(fila, columnas);
    // No row updated means that none is stored under this key; the insert then needs all the
    // columns, not only the changed ones.
    if (!cambios.isEmpty() && tx.update(tabla, cambios, clave) == 0)
        tx.insert(tabla, clave.with(fila.record().only(columnas)));
}

void grabarFilas(db::Transaction& tx, const Listas& listas, const QStringList& deTitulo,
                 const QStringList& deBarra)
{
    for (const CursorRow& titulo : listas.cur_menus.pending())
        grabarFila(tx, "users_menu", titulo.record().only(claveDeTitulo), titulo, deTitulo);
    for (const CursorRow& barra : listas.cur_opcion.pending())
        grabarFila(tx, "users_opcion", barra.record().only(claveDeBarra), barra, deBarra);
    // The row also carries its parent's key, and saved under that one it would overwrite the
    // parent bar.
    for (const CursorRow& subBarra : listas.cur_opcio1.pending())
        grabarFila(tx, "users_opcion", claveDeSubBarra(subBarra), subBarra, deBarra);
}

/// Points the bar of a new sub-bar at its submenu, and gives the submenu the header that it needs.
void grabarSubmenu(db::Transaction& tx, const Record& subBarra)
{
    tx.update("users_opcion", subBarra.only({"titulo1", "titulo_sec1"}), subBarra.only(claveDeBarra));
    // Several new sub-bars of one submenu ask for the same header: the first inserts it, the
    // others change nothing.
    tx.execute(R"(INSERT INTO users_menu (cuser_id, cmenu_id, titulo, titulo_sec, tipo, estado)
                  VALUES (:cuser_id, :cmenu_id, :titulo1, :titulo_sec1, 'Submenu', 1)
                      ON CONFLICT DO NOTHING)",
               subBarra);
}

} // namespace

Record claveDeSubBarra(const CursorRow& subBarra)
{
    // A row with titulo 01, opcion 03, titulo1 05 and opcion1 02 is stored as titulo 05, opcion
    // 02.
    return subBarra.record()
        .only(claveDeMenu)
        .with({{"titulo", subBarra["titulo1"]},
               {"titulo_sec", subBarra["titulo_sec1"]},
               {"opcion", subBarra["opcion1"]}});
}

db::Query menus()
{
    return {"SELECT cmenu_id, cmenuname FROM menus ORDER BY cmenu_id"};
}

db::Query titulosDePlantilla()
{
    return filas("users_menu", soloPlantilla, claveDeTitulo);
}

db::Query barrasDePlantilla()
{
    return filas("users_opcion", soloPlantilla, claveDeBarra);
}

db::Query menusEditables()
{
    return filas("menus", editables, {"cmenu_id"});
}

db::Query usuarios()
{
    return filas("users", editables + " AND cuser_id <> :plantilla", {"cuser_id"});
}

db::Query titulosEditables()
{
    return filas("users_menu", conCopias, claveDeTitulo);
}

db::Query barrasEditables()
{
    return filas("users_opcion", conCopias, claveDeBarra);
}

bool existeUsuario(db::Executor& db, const QString& id)
{
    // The template's id counts as taken without a query.
    return id == templateUser || db.exists("SELECT FROM users WHERE cuser_id = :id", {{"id", id}});
}

bool cumpleSalto(const QDir& home, const Record& barra)
{
    if (barra["salto_tabla"].isEmpty())
        return true;
    try {
        // Only the first row of the local table is tested; without one the bar isn't on offer.
        const std::optional<Record> fila = db::LocalDatabase(home).firstRow(barra["salto_tabla"].trimmed());
        return fila && conditionHolds(barra["salto_campo"].text(), *fila);
    } catch (const db::Error&) {
        return false;
    }
}

void grabarPlantilla(db::Transaction& tx, const Listas& listas)
{
    // Here the owner list holds menus, of which only the name is saved.
    for (const CursorRow& menu : listas.cur_users.pending())
        tx.update("menus", {{"cmenuname", menu["cmenuname"]}}, {{"cmenu_id", menu["cmenu_id"]}});
    grabarFilas(tx, listas, {"tipo", "orden", "nombre", "estado"},
                {"tipo", "orden", "nombre", "condicion", "salto_tabla", "salto_campo", "comando", "estado"});
    // Runs after grabarFilas, so that a parent bar added in the same save is already there to be
    // updated.
    for (const CursorRow& subBarra : listas.cur_opcio1.pending())
        if (subBarra.isAdded())
            grabarSubmenu(tx, subBarra.record());
}

void grabarUsuarios(db::Transaction& tx, const Listas& listas, int sec_ejec)
{
    for (const CursorRow& usuario : listas.cur_users.pending()) {
        const Record cambios = cambiosDe(usuario, {"cuserlname", "cpassword", "cestado"});
        // Always an insert, so that an id taken meanwhile fails and does not get this password.
        // The table's defaults give a plain user without rights, of a unit of type "01".
        if (usuario.isAdded())
            tx.insert("users", usuario.record().only(claveDeMenu).with(cambios).set("sec_ejec", sec_ejec));
        else if (!cambios.isEmpty())
            tx.updateRow("users", cambios, {{"cuser_id", usuario["cuser_id"]}});
    }
    // No name, condition or command is sent for a user's copy; of the two saves, only the
    // template's writes those.
    grabarFilas(tx, listas, {"tipo", "estado"}, {"tipo", "orden", "estado"});
}

} // namespace vask::perfiles
