#pragma once

#include "ui/session.h"

namespace vask {

using Clock = std::function<QDateTime()>;

/// Since the memory holds the database's password: no core file, and no other process of the user may read
/// it.
void protectMemory();

/// One whole run on the installation in `home`, from the start-up through the login to VK_SALIR.
/// Answers the process's exit status: not zero, after one message, when it could not start.
int runApplication(const QDir& home, Messenger& messenger, Clock clock);

} // namespace vask
