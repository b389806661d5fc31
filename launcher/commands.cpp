/*
 * Ties the command names stored in the menus to the functions that carry them out. Openers whose
 * parameters already fit are registered directly, and one that needs its arguments converted is
 * wrapped in a lambda. The names are a contract with the menu data: changing one here alone leaves
 * its menu entry pointing at a name that is no longer registered, and the compiler can't notice.
 */
#include "launcher/commands.h"

#include "administracion/abrir.h"
#include "catastro/abrir.h"
#include "contribuyentes/abrir.h"
#include "cuentas/abrir.h"
#include "declaracion/abrir.h"
#include "impresion/abrir.h"
#include "library/findexplic.h"
#include "normas/abrir.h"
#include "prgs/rutinas.h"

namespace vask {

// One line for each screen, under the name that db/reference/30_menus.sql gives it. An opener takes the
// session, and then a `const Value&` for each argument of the stored command.
void addMenuCommands(CommandRegistry& commands)
{
    addRutinas(commands);
    commands.add("findexplic", abrir_findexplic);

    // Contribuyentes
    commands.add("wq_busqueda_contribuyente", abrir_wq_busqueda_contribuyente);
    // Wrapped because the menu stores three separate values, while the opener wants the type and
    // number as one braced argument, followed by a flag.
    commands.add("wq_mant_cont_dju1",
                 [](Session& session, const Value& tipo, const Value& numero, const Value& accion) {
                     // With "1 ", " 25" and "N" the opener receives {"1", "25"} and true. Another
                     // accion gives false, and accion is not trimmed here as the other two are.
                     abrir_wq_mant_cont_dju1(session, {tipo.trimmed(), numero.trimmed()}, accion == "N");
                 });

    // Catastro
    commands.add("wq_ct_mant_sectores", abrir_wq_ct_mant_sectores);
    commands.add("wq_mant_habilitaciones", abrir_wq_mant_habilitaciones);
    commands.add("wq_mant_vias", abrir_wq_mant_vias);
    commands.add("wq_mant_cuadra_lado", abrir_wq_mant_cuadra_lado);
    commands.add("wq_arancel", abrir_wq_arancel);
    commands.add("wq_mant_categorias", abrir_wq_mant_categorias);
    commands.add("wq_mant_depreciacion", abrir_wq_mant_depreciacion);
    commands.add("wq_mant_predio", abrir_wq_mant_predio);

    // Declaración
    commands.add("wq_predio_llenado", abrir_wq_predio_llenado);

    // Normas
    commands.add("wq_nota_ordenanza_lista", abrir_wq_nota_ordenanza_lista);
    commands.add("wq_aprob_nota_ordenanza", abrir_wq_aprob_nota_ordenanza);
    commands.add("wq_mant_intereses", abrir_wq_mant_intereses);

    // Cuentas
    commands.add("wq_caja", abrir_wq_caja);
    commands.add("wq_saldo_inicial", abrir_wq_saldo_inicial);
    // Registered apart from wq_saldo_inicial, so that a menu can carry either command without the
    // other.
    commands.add("wq_saldo_inicial_aprobacion", abrir_wq_saldo_inicial_aprobacion);

    // Impresión
    commands.add("wq_reportes_maestros_rentas", abrir_wq_reportes_maestros_rentas);
    commands.add("wq_rep_dju_masivos_backup", abrir_wq_rep_dju_masivos_backup);

    // Administración
    commands.add("f_perfil_menu_wq", abrir_f_perfil_menu_wq);
    commands.add("f_perfil_usuario", abrir_f_perfil_usuario);
    commands.add("f_usercla", abrir_f_usercla);
    commands.add("f_userclasp", abrir_f_userclasp);
    commands.add("wq_rentas_backup", abrir_wq_rentas_backup);
    commands.add("cambia_ano", abrir_cambia_ano);
    commands.add("f_acercade", abrir_f_acercade);
}

} // namespace vask
