#pragma once

#include "ui/session.h"

namespace vask::acceso {

bool unitHasUsers(db::Executor& db);

/// Creates the unit's first user: a supervisor, granted the whole administration menu.
/// Throws a Refusal when the unit has a user by now, or the id belongs to another unit.
void createFirstSupervisor(db::Transaction& tx, const QString& id, const QString& passwordHash);

/// Makes the session this user's, and copies the user to the local table, when the id and the password are
/// those of an active user of the unit.
bool logIn(Session& session, const QString& id, const QString& password);

} // namespace vask::acceso
