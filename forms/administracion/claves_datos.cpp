/*
 * Looks up and writes the password hash and the two role flags of a user, in the server's users
 * table and in the workstation's. Server writes go through the caller's transaction, while
 * grabarLocal opens the local database itself and writes outside that transaction.
 */
#include "administracion/claves_datos.h"

#include "db/local_database.h"

namespace vask::claves {
namespace {

// Runs against both databases, so both need these columns. It must end inside the WHERE clause,
// since esSupervisor appends a condition to it.
const QString porCodigo = "SELECT cpassword, lsupervisor, lcontador FROM users WHERE cuser_id = :id";

// On a conflict the existing row keeps its sec_ejec; only the hash and the flags are replaced.
void grabarLocal(const Session& session, const QString& id, const Usuario& usuario)
{
    db::LocalDatabase(session.home)
        .execute(R"(INSERT INTO users (cuser_id, cpassword, sec_ejec, lsupervisor, lcontador)
                    VALUES (:id, :hash, :unidad, :supervisor, :contador)
                        ON CONFLICT DO UPDATE SET cpassword = :hash, lsupervisor = :supervisor, lcontador = :contador)",
                 {{"id", id},
                  {"hash", usuario.hash},
                  {"unidad", session.gcsec_ejec},
                  {"supervisor", usuario.supervisor},
                  {"contador", usuario.contador}});
}

} // namespace

std::optional<Usuario> buscar(const Session& session, const QString& id)
{
    // The local table is asked only when the server has no row for the id.
    std::optional<Record> fila = session.GoConnDataSource.one(porCodigo, {{"id", id}});
    if (!fila)
        fila = db::LocalDatabase(session.home).one(porCodigo, {{"id", id}});
    if (!fila)
        return {};
    return Usuario{(*fila)["cpassword"].text(), (*fila)["lsupervisor"].flag(), (*fila)["lcontador"].flag()};
}

bool esSupervisor(db::Executor& db, const QString& id)
{
    // Looks only in the database it is given, and matches the 'S' that grabarUsuario writes.
    return db.exists(porCodigo + " AND lsupervisor = 'S'", {{"id", id}});
}

void grabarClave(db::Transaction& tx, const Session& session, const QString& id, const QString& hash)
{
    tx.update("users", {{"cpassword", hash}}, {{"cuser_id", id}});
    // Fetched to carry the role flags over to the local row; an unknown user gets both as false.
    // The hash is set afterwards because the one found may be the old one.
    Usuario usuario = buscar(session, id).value_or(Usuario{});
    usuario.hash = hash;
    grabarLocal(session, id, usuario);
}

void grabarUsuario(db::Transaction& tx, const Session& session, const QString& id, const Usuario& usuario)
{
    tx.update("users",
              {{"cpassword", usuario.hash},
               {"lsupervisor", usuario.supervisor ? "S" : "N"},
               {"lcontador", usuario.contador ? "S" : "N"}},
              {{"cuser_id", id}});
    grabarLocal(session, id, usuario);
}

} // namespace vask::claves
