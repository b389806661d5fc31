#pragma once

#include "ui/screen.h"

namespace vask {

inline const QString claveCancelada = "2";
inline constexpr int anchoDeUsuario = 8;

/// Asks for a user's new password or, with a blank id, for a new user, whose id must not be `ocupado`.
/// It stores nothing: it answers the id, at its full width, followed by the password's hash, or
/// claveCancelada.
QString abrir_f_perfil_clave(Opener opener, const QString& usuario,
                             const std::function<bool(const QString& id)>& ocupado = {});

} // namespace vask
