/*
 * Grants menu titles and bars to users in the window opened by abrir_f_perfil_usuario, and creates
 * users, changes their passwords and switches them on or off there. Choosing a user, then a title,
 * then a bar decides what the next grid shows. Ticks, new users and passwords stay pending, for
 * several users at once, until ComGrabar writes them in one go. Several tests change the database
 * between loading and saving, to show that the save judges by the server's current rows and keeps
 * the pending work when it fails.
 */
#include "administracion_test.h"

namespace vask::test {
namespace {

class PerfilUsuario : public PerfilTest {
protected:
    // ANA sorts before JEFA, so the tests address the ordinary user as row 0 and the supervisor as
    // row 1.
    PerfilUsuario()
    {
        addUser("ANA", {{"cuserlname", "ANA QUISPE ROJAS"}, {"flag_query", "S"}});
        addUser("JEFA", {{"cuserlname", "ROSA MAMANI FLORES"}, {"lsupervisor", "S"}});
    }

    void abrir()
    {
        smallTemplate();
        open(abrir_f_perfil_usuario);
    }

    // The granted codes of a user: two digits for a title and six for a bar. For example, 020101
    // is option 01 of sub-menu 01 under title 02.
    QStringList otorgado(const QString& usuario)
    {
        return rows(R"(SELECT titulo FROM users_menu WHERE cuser_id = :id AND estado = 1 UNION ALL
                       SELECT titulo || titulo_sec || opcion FROM users_opcion WHERE cuser_id = :id AND estado = 1
                       ORDER BY 1)",
                    {{"id", usuario}});
    }
};

TEST_F(PerfilUsuario, TicksDependOnTheirParentAndThoseOfSeveralUsersAreSavedTogether)
{
    abrir();
    EXPECT_EQ(gridRows("grdUsuarios")[0], "ANA|ANA QUISPE ROJAS|[ ]|[ ]|[ ]|[x]|[ ]|[x]");
    // Sistema has no box, so it cannot be granted or withdrawn here.
    EXPECT_THAT(gridRows("grdTitulos"), ElementsAre("Sistema|", "Caja|[ ]"));
    chooseFromMenu("grdUsuarios", "Acceso Total");

    clickCell("grdUsuarios", 1);
    chooseFromMenu("grdUsuarios", "Acceso Total");
    // This click takes away the title just granted by Acceso Total. Its bars then show no box at
    // all, not an empty one, because they cannot be granted without their title.
    clickCell("grdTitulos", 1, 1);
    EXPECT_THAT(gridRows("grdBarras"), ElementsAre("Cobrar|", "|", "Saldos|"));
    press(Qt::Key_Space);
    // Granting the title again offers its bars unticked; the former ticks are gone. The separator
    // has no box in either case.
    EXPECT_THAT(gridRows("grdBarras"), ElementsAre("Cobrar|[ ]", "|", "Saldos|[ ]"));
    // Ticking Saldos does not tick the bar below it, so JEFA ends with 020005 but without 020101.
    clickCell("grdBarras", 2, 1);
    EXPECT_THAT(gridRows("grdSubBarras"), ElementsAre("Aprobar|[ ]"));
    clickCell("grdUsuarios", 0, 7);
    // Another workstation changes the passwords after the users were loaded. Saving ANA's new
    // state must not write the old ones back.
    given("UPDATE users SET cpassword = 'de otro equipo'");
    click("ComGrabar");

    EXPECT_THAT(said(), ElementsAre(guardado));
    EXPECT_EQ(currentRow("grdUsuarios"), 0);
    // Acceso Total grants the separator 020002 too, although it has no box of its own.
    EXPECT_THAT(otorgado("ANA"), ElementsAre("02", "020001", "020002", "020005", "020101"));
    EXPECT_THAT(otorgado("JEFA"), ElementsAre("02", "020005"));
    EXPECT_THAT(rows("SELECT cestado, cpassword FROM users ORDER BY cuser_id"),
                ElementsAre("0|de otro equipo", "1|de otro equipo"));

    click("ComMenu");
    EXPECT_EQ(menuBar(), "Sistema(Salir) Caja(Cobrar - Saldos(Aprobar))");
    EXPECT_FALSE(session.screens.last()->isEnabled());
    chooseSalir();
    clickCell("grdTitulos", 1);
    // Withdrawing Saldos withdraws its sub-menu bar as well: 020005 and 020101 both disappear.
    clickCell("grdBarras", 2, 1);
    click("ComGrabar");
    EXPECT_THAT(otorgado("ANA"), ElementsAre("02", "020001", "020002"));
}

TEST_F(PerfilUsuario, OnlyActiveBarsWhoseJumpConditionHoldsAreOffered)
{
    smallTemplate();
    // With the other bars of the title inactive, the five new ones decide the result. Bar 11 has a
    // condition that holds; 12 has a false one, 13 an incomplete one, 14 an unknown table and 15 a
    // path instead of a table name. Only 020011 may be granted, and the bad conditions must not
    // stop the save.
    given(R"(UPDATE users_opcion SET estado = 0 WHERE titulo = '02';
             INSERT INTO users_opcion (cuser_id, cmenu_id, titulo, titulo_sec, opcion, tipo, nombre, salto_tabla, salto_campo)
             SELECT 'RUZADEVE', '00', '02', '00', opcion, 'Barra', opcion, tabla, campo FROM (VALUES
                ('11', 'SETTINGS', 'SETCCAPTION = "VASK"'), ('12', 'SETTINGS', 'SETCCAPTION = "OTRO"'),
                ('13', 'SETTINGS', 'SETCCAPTION = '), ('14', 'NO_EXISTE', '1 = 1'), ('15', '../sys/x', '1 = 1')
             ) AS saltos (opcion, tabla, campo))");
    open(abrir_f_perfil_usuario);
    chooseFromMenu("grdUsuarios", "Acceso Total");
    click("ComGrabar");
    EXPECT_THAT(otorgado("ANA"), ElementsAre("02", "020011"));
}

TEST_F(PerfilUsuario, ChangingTheMenuAsksAndStaysWhenTheSaveFails)
{
    abrir();
    chooseFromMenu("grdUsuarios", "Acceso Total");
    failWrites("users_opcion");
    // The Yes asks for a save, which fails. The window must then go back to the former menu with
    // its ticks, or the pending work would be lost.
    answer(Answer::Yes);
    choose("cmbMenu", "Rentas");
    EXPECT_THAT(said(), ElementsAre(pregunta, errorBox, grabacionFallida.text));
    EXPECT_EQ(text("cmbMenu"), "Menú Administración");
    EXPECT_EQ(gridRows("grdTitulos")[1], "Caja|[x]");
    // The title was to be written to users_menu, which accepts writes, so an empty result shows
    // that the whole save was undone.
    EXPECT_THAT(otorgado("ANA"), IsEmpty());

    // After a No the ticks are dropped, so coming back to the first menu finds nothing to save.
    answer(Answer::No);
    choose("cmbMenu", "Rentas");
    EXPECT_THAT(gridRows("grdTitulos"), IsEmpty());
    EXPECT_THAT(menuOf("grdUsuarios"),
                ElementsAre("(Acceso Total)", "(Cambiar Clave de Acceso)", "Insertar Usuario Rentas"));
    choose("cmbMenu", "Administración");
    click("ComGrabar");
    EXPECT_THAT(said(), ElementsAre(pregunta, sinCambios));
}

TEST_F(PerfilUsuario, ANewUserNeedsAFreeIdAndAConfirmedPassword)
{
    // This user belongs to another menu and is not in the grid, but an id must be free across all
    // menus.
    addUser("VECINO", {{"cmenu_id", "13"}});
    open(abrir_f_perfil_usuario);
    chooseFromMenu("grdUsuarios", "Insertar Usuario Administración");
    type("\n");
    EXPECT_THAT(said(), ElementsAre("Ingrese Código del Usuario....."));
    // The ids are typed in lower case and still meet the stored ones in upper case.
    for (const char* ocupado : {"ana", "vecino", "ruzadeve"}) {
        type("txtUsuario", ocupado);
        click("Aceptar");
        EXPECT_THAT(said(), ElementsAre(Has("ya existe"))) << ocupado;
    }
    // Passwords do tell upper from lower case, so UNA does not confirm una, and both fields are
    // emptied.
    type("txtUsuario", "beto\nuna\nUNA\n");
    EXPECT_THAT(said(), ElementsAre("Ingrese Clave.....", "Ingrese Confirmación de la Clave.....",
                                    "Clave invalida....."));
    EXPECT_EQ(text("txtClave") + text("txtConfirmacion"), "");
    type("una\tuna");
    takePicture();
    type("\nALBERTO RAMOS\n");
    EXPECT_THAT(said(), ElementsAre("Clave fue actualizada....."));
    clickCell("grdTitulos", 2, 1);
    clickCell("grdBarras", 1, 1);
    takePicture();

    // Taken meanwhile on another workstation.
    addUser("BETO");
    click("ComGrabar");
    // The id was free when it was typed, so the collision shows up at the save. The other
    // workstation's user must keep its password.
    EXPECT_THAT(said(), ElementsAre(errorBox, grabacionFallida.text));
    EXPECT_TRUE(serverAccepts("BETO", "secreta"));

    // The new user is still pending after the failed save, so it can be stored as soon as the id
    // is free again.
    given("DELETE FROM users WHERE cuser_id = 'BETO'");
    click("ComGrabar");
    EXPECT_THAT(rows("SELECT cuserlname, lsupervisor, cmenu_id, tipo_ue, sec_ejec, cestado, flag_insert "
                     "FROM users WHERE cuser_id = 'BETO'"),
                ElementsAre("ALBERTO RAMOS|N|00|01|100001|1|N"));
    EXPECT_TRUE(serverAccepts("BETO", "una"));
}

TEST_F(PerfilUsuario, TheTabAfterAFullIdLeadsToThePassword)
{
    open(abrir_f_perfil_usuario);
    chooseFromMenu("grdUsuarios", "Insertar Usuario Administración");
    // The eight characters fill the id field. The Tab after them must not skip the password, or
    // the two entries would end up in the wrong fields.
    type("albertor\tuna\tuna\n");
    EXPECT_THAT(said(), ElementsAre("Clave fue actualizada....."));
    EXPECT_THAT(gridRows("grdUsuarios"), Contains(Has("ALBERTOR")));
}

TEST_F(PerfilUsuario, OnlyASupervisorChangesASupervisorsPassword)
{
    abrir();
    clickCell("grdUsuarios", 1);
    chooseFromMenu("grdUsuarios", "Cambiar Clave de Acceso");
    EXPECT_THAT(said(), ElementsAre(Has("Solo un supervisor")));

    session.glsupervisor = true;
    chooseFromMenu("grdUsuarios", "Cambiar Clave de Acceso");
    EXPECT_FALSE(enabled("txtUsuario"));
    // The password was typed in full but the dialog is cancelled, so nothing may be left for the
    // save.
    type("otra\totra");
    click("Cancelar");
    click("ComGrabar");
    EXPECT_THAT(said(), ElementsAre(sinCambios));
}

TEST_F(PerfilUsuario, OnlyASupervisorChangesWhetherASupervisorIsActive)
{
    abrir();
    // The click has no effect for someone who is not a supervisor: the box stays ticked and
    // nothing is pending.
    clickCell("grdUsuarios", 1, 7);
    takePicture();
    EXPECT_EQ(gridRows("grdUsuarios")[1], "JEFA|ROSA MAMANI FLORES|[ ]|[ ]|[ ]|[ ]|[ ]|[x]");
    click("ComGrabar");
    EXPECT_THAT(said(), ElementsAre(sinCambios));

    clickCell("grdUsuarios", 0, 7);
    // ANA becomes a supervisor after her box was cleared, so the rule has to be checked again on
    // the stored row at the save.
    given("UPDATE users SET lsupervisor = 'S' WHERE cuser_id = 'ANA'");
    click("ComGrabar");
    EXPECT_THAT(said(), ElementsAre("Solo un supervisor puede cambiar el estado del supervisor ANA"));
    EXPECT_THAT(rows("SELECT cestado FROM users ORDER BY cuser_id"), ElementsAre("1", "1"));

    session.glsupervisor = true;
    // ANA's change is still pending from the refused save, so this one stores both users as
    // inactive.
    clickCell("grdUsuarios", 1, 7);
    click("ComGrabar");
    EXPECT_THAT(said(), ElementsAre(guardado));
    EXPECT_THAT(rows("SELECT cestado FROM users ORDER BY cuser_id"), ElementsAre("0", "0"));
}

TEST_F(PerfilUsuario, AUserDeletedMeanwhileFailsTheSaveAndNothingIsStored)
{
    abrir();
    clickCell("grdUsuarios", 0, 7);
    chooseFromMenu("grdUsuarios", "Acceso Total");
    // The save has to notice that its update of users finds no row. Otherwise ANA's grants would
    // be stored for a user who no longer exists.
    given("DELETE FROM users WHERE cuser_id = 'ANA'");
    click("ComGrabar");
    EXPECT_THAT(said(), ElementsAre(Has("otro usuario cambió o eliminó el registro de users"),
                                    grabacionFallida.text));
    EXPECT_THAT(otorgado("ANA"), IsEmpty());
}

TEST_F(PerfilUsuario, APendingPasswordIsRefusedOnceItsUserHasBecomeASupervisor)
{
    abrir();
    chooseFromMenu("grdUsuarios", "Cambiar Clave de Acceso");
    // The message speaks of an updated password, but until ComGrabar it is merely pending: the
    // server still accepts secreta below.
    type("otra\totra\n");
    given("UPDATE users SET lsupervisor = 'S' WHERE cuser_id = 'ANA'");
    click("ComGrabar");
    EXPECT_THAT(said(), ElementsAre("Clave fue actualizada.....", Has("Solo un supervisor")));
    EXPECT_TRUE(serverAccepts("ANA", "secreta"));

    session.glsupervisor = true;
    // The refusal kept the pending password, so a supervisor can save it without typing it again.
    click("ComGrabar");
    EXPECT_TRUE(serverAccepts("ANA", "otra"));
}

} // namespace
} // namespace vask::test
