#pragma once

#include "ui/command_registry.h"

namespace vask {

/// The main routine: titles the main window and runs the event loop until VK_SALIR. Should the loop end in
/// any other way, it opens the screen `pcparm`, with `pcmodulo` as its argument when there is one.
void vaskrentas(Session& session, const CommandRegistry& commands, const QString& pcparm = {},
                const QString& pcmodulo = {});

/// Shows the product, the execution year, the unit and the installation in the main window's title.
void titleMainWindow(const Session& session);

/// Leaves the application: drops what was typed ahead and ends the main routine's loop.
void VK_SALIR(Session& session);

} // namespace vask
