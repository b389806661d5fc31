/*
 * Changes passwords through two dialogs, the user's own and the supervisor's, and checks the row
 * on the server as well as the one in the local database. The tests type whole sequences of fields
 * with Enter or Tab between them, so they also depend on where the focus goes after a refusal.
 * Each call of said() covers the messages since the one before it, which is why the order of
 * typing and checking matters.
 */
#include "administracion_test.h"

namespace vask::test {
namespace {

const QString actualizada = "Ok... Clave actualizada";
const QString incorrecta = "Clave incorrecta, Intente de nuevo";

class Claves : public AdministracionTest {
protected:
    Record localUser(const QString& id)
    {
        return local.one("SELECT * FROM users WHERE cuser_id = :id", {{"id", id}}).value();
    }

    // Opened on the session's own folder, so the tests seed and read the same local rows as the
    // dialogs.
    db::LocalDatabase local{session.home};
};

TEST_F(Claves, TheOwnDialogChecksInOrderAndAgainstTheServersRow)
{
    addUser("PRUEBA", {{"lcontador", "S"}});
    // The local password differs from the server's on purpose: vieja must be refused further down,
    // and secreta accepted. The 7 shows later that a change of password leaves the other local
    // columns alone.
    local.store("users", {{"cuser_id", "PRUEBA"}, {"cpassword", hashPassword("vieja")}, {"sec_ejec", 7}});
    local.store("users", {{"cuser_id", "SINCLAVE"}});
    open(abrir_f_usercla);
    EXPECT_EQ(focused(), "txtActual");

    const quint64 antes = passwordVerifications();
    type("txtUsuario", "prue\n\n\n\n\n");
    type("txtUsuario", "sinclave\n\n\n\n\n");
    type("txtUsuario", "prueba\nvieja\n\n\n\n");
    EXPECT_THAT(said(), ElementsAre("Usuario incorrecto, Intente de nuevo", incorrecta, incorrecta));
    // The unknown user's wait is as long as the others'.
    EXPECT_EQ(passwordVerifications() - antes, 3);
    type(" secreta\n\n\n\n");
    // The confirmation differs, so it is emptied and asked for again while the new password stays.
    // That is why the next typing holds the confirmation alone.
    type("nueva\notra\n\n");
    EXPECT_THAT(said(), ElementsAre("Ingrese nueva clave", "Confirme nueva clave"));
    EXPECT_EQ(text("txtConfirmacion"), "");

    // The server's write fails first, and the local row must then keep its old password, or the
    // two would disagree.
    failWrites("users");
    // The trailing blank does not count: the password stored in the end is nueva.
    type("nueva \n\n");
    takePicture();
    EXPECT_THAT(said(), ElementsAre(errorBox, grabacionFallida.text));
    EXPECT_TRUE(passwordMatches("vieja", localUser("PRUEBA")["cpassword"].text()));

    allowWrites("users");
    // The dialog kept its fields after the failure, so pressing the button again is enough.
    click("Aceptar");
    EXPECT_THAT(said(), ElementsAre(actualizada));
    EXPECT_EQ(front(), "mainWindow");
    EXPECT_TRUE(serverAccepts("PRUEBA", "nueva"));
    // Both places must hold the very same hash.
    EXPECT_EQ(localUser("PRUEBA")["cpassword"], scalar("SELECT cpassword FROM users"));
    EXPECT_EQ(localUser("PRUEBA")["sec_ejec"], 7);
}

TEST_F(Claves, TheSupervisorsDialogStartsFromTheEnteredUserAndCreatesALocalOne)
{
    addUser("CAJA1", {{"lsupervisor", "S"}, {"lcontador", "S"}});
    open(abrir_f_userclasp);
    EXPECT_THAT(said(), ElementsAre(Has("solo para supervisores")));
    EXPECT_EQ(front(), "mainWindow");

    session.glsupervisor = true;
    open(abrir_f_userclasp);
    type("txtUsuario", "");
    click("Aceptar");
    type("caja1\nnueva\nnueva");
    takePicture();
    click("Aceptar");
    EXPECT_THAT(said(), ElementsAre("Ingrese usuario", actualizada));
    // A new password alone leaves the user's supervisor and accountant flags as they were.
    EXPECT_THAT(rows("SELECT lsupervisor, lcontador FROM users"), ElementsAre("S|S"));

    open(abrir_f_userclasp);
    type("caja1\nnueva\nnueva");
    // Choosing this option turns the supervisor into an ordinary user, S to N, while lcontador
    // stays S.
    click("Usuario");
    click("Aceptar");
    EXPECT_THAT(rows("SELECT lsupervisor, lcontador FROM users"), ElementsAre("N|S"));

    open(abrir_f_userclasp);
    // CAJA is the beginning of CAJA1 but must not be taken for it. As the server has no such user,
    // the row is created locally and CAJA1 keeps its password.
    type("caja\nlocal\nlocal\n\n \n\n");
    EXPECT_THAT(rows("SELECT cuser_id FROM users"), ElementsAre("CAJA1"));
    EXPECT_TRUE(serverAccepts("CAJA1", "nueva"));
    const Record creado = localUser("CAJA");
    EXPECT_TRUE(passwordMatches("local", creado["cpassword"].text()));
    EXPECT_TRUE(creado["sec_ejec"] == unit && creado["lcontador"].flag() && !creado["lsupervisor"].flag());
}

TEST_F(Claves, TheTabAfterAFullIdLeadsToTheNewPassword)
{
    session.glsupervisor = true;
    open(abrir_f_userclasp);
    // The id has eight characters and fills its field. If both the last character and the Tab
    // moved the focus, nueva would land one field too far.
    type("txtUsuario", "cajero01\tnueva\tnueva");
    click("Aceptar");
    EXPECT_THAT(said(), ElementsAre(actualizada));
    EXPECT_TRUE(passwordMatches("nueva", localUser("CAJERO01")["cpassword"].text()));
}

} // namespace
} // namespace vask::test
