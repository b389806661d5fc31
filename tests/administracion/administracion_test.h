/*
 * Provides the fixtures for tests of the administration screens. The base one installs the module
 * over the test's session and database, adds users and checks their stored passwords; the derived
 * one adds a small menu template and ways to read and use the menu bar.
 */
#pragma once

#include "administracion/abrir.h"
#include "db/local_database.h"
#include "prgs/password.h"
#include "support/clerk.h"

#include <QtWidgets>

namespace vask::test {

// Kept in one place because they repeat the messages to the letter, the six dots included.
inline const QString guardado = "Cambios fueron guardados exitosamente......";
inline const QString sinCambios = "No hay cambios a ser guardados";
inline const QString pregunta = "¿Desea guardar los cambios?";

class AdministracionTest : public ScreenTest {
protected:
    explicit AdministracionTest(Data data = Data::NewUnit) : ScreenTest(data)
    {
        install(session.home, database);
    }

    /// With the password "secreta".
    void addUser(const QString& id, const Record& differences = {})
    {
        // Hashed once and reused for every user added, as the static lives for the whole run.
        static const QString hash = hashPassword("secreta");
        // The given differences are applied over these defaults, so a test names only the columns
        // that it cares about.
        admin->insert(
            "users",
            Record{{"cuser_id", id}, {"cpassword", hash}, {"cmenu_id", "00"}, {"sec_ejec", unit}}.with(
                differences));
    }

    bool serverAccepts(const QString& id, const QString& password)
    {
        // Checks against the hash stored in users, so it shows what was really saved and not what
        // the screen holds.
        return passwordMatches(
            password, scalar("SELECT cpassword FROM users WHERE cuser_id = :id", {{"id", id}}).text());
    }
};

/// For the two profile editors, whose previews take the place of the clerk's own menu.
class PerfilTest : public AdministracionTest {
protected:
    /// In place of the shipped template: menu 00 with title 01, and a title 02 that has a submenu.
    void smallTemplate()
    {
        // Both tables are emptied first, so no shipped row mixes with these. Option 05 comes third
        // by its orden, and its titulo1 and titulo_sec1 point to the submenu 02/01.
        given(R"(DELETE FROM users_menu; DELETE FROM users_opcion;
            INSERT INTO users_menu (cuser_id, cmenu_id, titulo, titulo_sec, tipo, orden, nombre) VALUES
                ('RUZADEVE', '00', '01', '00', 'Menu', '01', 'Sistema'),
                ('RUZADEVE', '00', '02', '00', 'MENU', '02', 'Caja'),
                ('RUZADEVE', '00', '02', '01', 'Submenu', NULL, NULL);
            INSERT INTO users_opcion (cuser_id, cmenu_id, titulo, titulo_sec, opcion, tipo, orden, nombre, titulo1, titulo_sec1) VALUES
                ('RUZADEVE', '00', '01', '00', '01', 'Barra', '01', 'Salir', NULL, NULL),
                ('RUZADEVE', '00', '02', '00', '01', 'Barra', '01', 'Cobrar', NULL, NULL),
                ('RUZADEVE', '00', '02', '00', '02', 'Separador', '02', '\-', NULL, NULL),
                ('RUZADEVE', '00', '02', '00', '05', 'SUBMENU', '03', 'Saldos', '02', '01'),
                ('RUZADEVE', '00', '02', '01', '01', 'Barra', '01', 'Aprobar', NULL, NULL))");
    }

    // Shortcut marks are removed to leave plain text. The member propio takes this text while the
    // fixture is being built, after the base constructor and before a test body can change the
    // bar.
    QString menuBar() const { return outline(*desk().menuBar()).remove('&'); }
    void chooseSalir()
    {
        // Relies on position: the last entry of the first menu.
        act([this] { desk().menuBar()->actions()[0]->menu()->actions().last()->trigger(); });
    }

    /// What the menu bar shows when no preview is on it.
    const QString propio = menuBar();
};

} // namespace vask::test
