#pragma once

#include "ui/session.h"

namespace vask {

/// Shows the login, after asking for the first supervisor when the unit has no user. Answers false when the
/// clerk gives up; otherwise the session holds the user, the menu profile and the supervisor flag.
bool identifyUser(Session& session);

} // namespace vask
