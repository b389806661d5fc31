#pragma once

#include "ui/command_registry.h"

namespace vask {

/// Everything that a menu bar may run.
void addMenuCommands(CommandRegistry& commands);

} // namespace vask
