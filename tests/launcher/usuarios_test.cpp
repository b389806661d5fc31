/*
 * Follows user accounts from the login to the menu: what one run of the application changes in
 * rights or passwords must hold in the next run. Each entrar starts the application anew against
 * the same database, and salir must end an accepted run before the next login. JEFA, set up in the
 * constructor, does the administration in both tests.
 */
#include "../administracion/administracion_test.h"
#include "launcher/application.h"

namespace vask::test {
namespace {

/// The whole application, each time on a workstation that it has never run on.
class Acceso : public AdministracionTest {
protected:
    Acceso()
    {
        withoutDesk();
        addUser("JEFA", {{"lsupervisor", "S"}});
        given(
            R"(INSERT INTO users_menu (cuser_id, cmenu_id, titulo, titulo_sec, tipo) VALUES ('JEFA', '00', '08', '00', 'Menu');
                 INSERT INTO users_opcion (cuser_id, cmenu_id, titulo, titulo_sec, opcion, tipo)
                 VALUES ('JEFA', '00', '08', '00', '03', 'Barra'))");
    }

    /// Answers whether the login was accepted, and leaves again when it was not.
    bool entrar(const QString& usuario, const QString& clave)
    {
        // The counter gives each login its own directory, so a password or right can reach the
        // next run only through the shared database.
        const QDir equipo(home.filePath(QString("equipo%1").arg(++equipos)));
        install(equipo, database);
        act([=, this] { runApplication(equipo, messages, session.now); });
        type(usuario + '\n' + clave + '\n');
        const bool aceptado = front() == "mainWindow";
        if (!aceptado)
            press(Qt::Key_Escape);
        return aceptado;
    }

    void elegir(int titulo, const QString& barra)
    {
        // titulo counts from zero: 0 stays on the first pad and 1 goes one step to the right.
        press(Qt::Key_F10);
        for (int paso = 0; paso < titulo; ++paso)
            press(Qt::Key_Right);
        chooseEntry(barra);
    }

    void salir() { elegir(0, "Salir"); }

    int equipos = 0;
};

TEST_F(Acceso, AnAddedUserLogsInAndGetsExactlyTheBarsGranted)
{
    ASSERT_TRUE(entrar("jefa", "secreta"));
    elegir(1, "Perfil de Acceso por Usuario");
    choose("cmbMenu", "Rentas");
    chooseFromMenu("grdUsuarios", "Insertar Usuario Rentas");
    type("beto\tuna\tuna\n");
    // The title and the two bars clicked here are the whole of beto's Catastro menu. Sistema shows
    // up as well, though it is not ticked here.
    clickCell("grdTitulos", 2, 1);
    clickCell("grdBarras", 2, 1);
    clickCell("grdBarras", 6, 1);
    click("ComGrabar");
    salir();

    ASSERT_TRUE(entrar("beto", "una"));
    EXPECT_EQ(outline(*dynamic_cast<QMainWindow&>(frontWindow()).menuBar()).remove('&'),
              "Sistema(Clave de Acceso Acerca de VASK - Salir) Catastro(Vías - Aranceles)");
    salir();
}

TEST_F(Acceso, APasswordChangedInAnyDialogIsTheOneThatTheNextLoginNeeds)
{
    addUser("ANA");
    ASSERT_TRUE(entrar("ana", "secreta"));
    elegir(0, "Clave de Acceso");
    type("secreta\npropia\npropia\n\n");
    salir();
    EXPECT_FALSE(entrar("ana", "secreta"));
    ASSERT_TRUE(entrar("ana", "propia"));
    salir();

    ASSERT_TRUE(entrar("jefa", "secreta"));
    elegir(0, "Clave de Acceso");
    // JEFA's dialog takes the name of a user where ana's took the old password, so she can set a
    // password without knowing the one before.
    type("ana\ndada\ndada");
    click("Aceptar");
    salir();
    ASSERT_TRUE(entrar("ana", "dada"));
    salir();

    ASSERT_TRUE(entrar("jefa", "secreta"));
    elegir(1, "Perfil de Acceso por Usuario");
    chooseFromMenu("grdUsuarios", "Cambiar Clave de Acceso");
    type("perfil\tperfil\n");
    click("ComGrabar");
    salir();
    ASSERT_TRUE(entrar("ana", "perfil"));
    salir();
}

} // namespace
} // namespace vask::test
