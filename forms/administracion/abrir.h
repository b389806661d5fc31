#pragma once

#include "ui/screen.h"

namespace vask {

void abrir_f_perfil_menu_wq(Opener opener);
void abrir_f_perfil_usuario(Opener opener);
void abrir_f_usercla(Opener opener);
/// Refuses whoever is not a supervisor.
void abrir_f_userclasp(Opener opener);
void abrir_wq_rentas_backup(Opener opener);
void abrir_cambia_ano(Opener opener);
void abrir_f_acercade(Opener opener);

} // namespace vask
