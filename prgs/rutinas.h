#pragma once

#include "cursor/data_session.h"
#include "prgs/main_menu.h"
#include "prgs/vaskrentas.h"

namespace vask {

/// Lets the menu's commands name the routines that make sense there, as `VK_SALIR` or `rutinas.VK_SALIR`.
void addRutinas(CommandRegistry& commands);

/// Opens the password dialog that suits the logged user.
void VK_CLAVE(Session& session, const CommandRegistry& commands);

/// Closes the cursors of the caller's screen; those of other screens stay.
void VK_CIERRA_DBF(DataSession& cursors);

/// Runs the command of a template bar when its condition holds for the session. The key is the bar's
/// `cuser_id`, `cmenu_id`, `titulo`, `titulo_sec` and `opcion`, each at its full width.
void VK_condicion_menu(Session& session, const CommandRegistry& commands, const QString& key);

/// The month's last day, or the Friday before it when it falls on a weekend. Holidays don't count.
QDate Ultimo_dia_habil_x_Mes(const QString& year, const QString& month);

/// The days of February: "28" or "29".
QString Bisiesto(int year);

/// "ON" hides the clock of the status bar; anything else shows it.
void vk_reloj(Session& session, const QString& state);

/// With less than `minimum` bytes free in the installation's drive, says so and leaves the application.
void vk_space(Session& session, qint64 minimum = 10485760);

// Folders and transfer files. A failure, or a file name that would leave its folder, throws.

void VK_CHKDIR(const QString& folder);
QString VK_DIRBCK(const QString& base, const QString& part1, const QString& part2);
/// Erases those of the six files of one exchange that exist.
void VK_ERASESND(const QString& folder, const QString& file, const QString& kind);
/// Writes `c_tipo`, `c_data1` and `c_data2` of each row side by side, each at its full width.
void VK_COPYSND(const Cursor& cur_1, const QString& folder, const QString& file);

} // namespace vask
