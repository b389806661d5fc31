#pragma once

#include "prgs/menu_layout.h"
#include "ui/command_registry.h"

namespace vask {

/// Replaces the menu bar by the logged user's menu, whose commands are enabled only while no screen is the
/// active window. When it can't be read, says why, leaves the bar empty and answers false.
bool ver_perfil_new(Session& session, const CommandRegistry& commands);

/// Puts a menu that runs nothing in the place of the user's own, for the profile screen known as `name`
/// ("MENU" or "USUARIO"). A bar that begins with "Salir", or Esc, ends it through VK_MENU_DEFAUL, which calls
/// `enableScreen`; it also ends when the screen goes. While another preview runs, says so and answers false.
bool previewMenu(Session& session, const MenuLayout& layout, QWidget& screen, const QString& name,
                 std::function<void()> enableScreen);

/// Gives the user's own menu back, and enables the profile screen of that name if it had a preview.
void VK_MENU_DEFAUL(Session& session, const QString& name);

} // namespace vask
