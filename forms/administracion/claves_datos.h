#pragma once

#include "ui/session.h"

/// A user's row on the server decides. The workstation's own table has a copy, or the only row of a local
/// user.
namespace vask::claves {

struct Usuario {
    QString hash;
    bool supervisor = false;
    bool contador = false;
};

std::optional<Usuario> buscar(const Session& session, const QString& id);
bool esSupervisor(db::Executor& db, const QString& id);

// Both write the server's row, if there is one, and then the local row, which they create when it is missing.
void grabarClave(db::Transaction& tx, const Session& session, const QString& id, const QString& hash);
void grabarUsuario(db::Transaction& tx, const Session& session, const QString& id, const Usuario& usuario);

} // namespace vask::claves
