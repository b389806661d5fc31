/*
 * Looks up and creates the users of a unit. The rows of templateUser are the model for menu
 * rights: createFirstSupervisor copies them to the new user, while unitHasUsers and logIn leave
 * that user out. logIn changes the session only once the password has matched.
 */
#include "launcher/acceso_datos.h"

#include "db/local_database.h"
#include "prgs/menu_layout.h"
#include "prgs/password.h"

namespace vask::acceso {

bool unitHasUsers(db::Executor& db)
{
    // :sec_ejec is not among the parameters given here, so the executor has to supply the unit
    // itself.
    return db.exists("SELECT FROM users WHERE sec_ejec = :sec_ejec AND cuser_id <> :plantilla",
                     {{"plantilla", templateUser}});
}

void createFirstSupervisor(db::Transaction& tx, const QString& id, const QString& passwordHash)
{
    // Two workstations may be asking at once.
    tx.query("LOCK TABLE users IN SHARE ROW EXCLUSIVE MODE");
    const Record user{{"id", id}, {"hash", passwordHash}, {"menu", "00"}, {"plantilla", templateUser}};
    // Must follow the lock, which lasts until the transaction ends: a second workstation waits
    // there, then finds the first one's user and is refused.
    if (unitHasUsers(tx))
        throw Refusal("La unidad ya tiene un supervisor, creado desde otro equipo");
    // This search isn't limited to the unit, so an id in use anywhere in the table is refused.
    if (id == templateUser || tx.exists("SELECT FROM users WHERE cuser_id = :id", user))
        throw Refusal("Ese código de usuario ya existe. Elija otro");

    tx.execute(R"(
        INSERT INTO users (cuser_id, cuserlname, cpassword, lsupervisor, cmenu_id, sec_ejec,
                           flag_insert, flag_update, flag_delete, flag_query, flag_store)
        VALUES (:id, 'SUPERVISOR', :hash, 'S', :menu, :sec_ejec, 'S', 'S', 'S', 'S', 'S'))",
               user);
    // Copies just the rows of type MENU, whatever their case or surrounding spaces, and sets
    // estado to 1 regardless of the template's. The options below are copied without a filter on
    // type.
    tx.execute(R"(
        INSERT INTO users_menu (cuser_id, cmenu_id, titulo, titulo_sec, tipo, estado)
        SELECT :id, cmenu_id, titulo, titulo_sec, tipo, 1
          FROM users_menu
         WHERE cuser_id = :plantilla AND cmenu_id = :menu AND upper(trim(tipo)) = 'MENU')",
               user);
    tx.execute(R"(
        INSERT INTO users_opcion (cuser_id, cmenu_id, titulo, titulo_sec, opcion, tipo, orden, estado)
        SELECT :id, cmenu_id, titulo, titulo_sec, opcion, tipo, orden, 1
          FROM users_opcion
         WHERE cuser_id = :plantilla AND cmenu_id = :menu)",
               user);
}

bool logIn(Session& session, const QString& id, const QString& password)
{
    const std::optional<Record> user =
        session.GoConnDataSource.one(R"(
        SELECT cuser_id, cpassword, sec_ejec, cmenu_id,
               lsupervisor = 'S' AS lsupervisor, lcontador = 'S' AS lcontador
          FROM users
         WHERE cuser_id = :id AND cuser_id <> :plantilla AND cestado = 1 AND sec_ejec = :sec_ejec)",
                                     {{"id", id.trimmed().toUpper()}, {"plantilla", templateUser}});
    // Without a matching row an empty hash is passed, and the code below dereferences user, so it
    // relies on passwordMatches answering false for that hash.
    if (!passwordMatches(password, user ? (*user)["cpassword"].text() : QString()))
        return false;

    // Stored before the session is touched, so an exception here leaves the session as it was.
    db::LocalDatabase(session.home)
        .store("users", user->only({"cuser_id", "cpassword", "sec_ejec", "lsupervisor", "lcontador"}));
    session.gcuserid = (*user)["cuser_id"].text();
    session.gcmenu_id = (*user)["cmenu_id"].text();
    session.glsupervisor = (*user)["lsupervisor"].flag();
    return true;
}

} // namespace vask::acceso
