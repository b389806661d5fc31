/*
 * Edits the menu template in the window opened by abrir_f_perfil_menu_wq and checks the rows
 * stored in users_menu, users_opcion and menus. Grid1 holds the menus, Grid2 the titles of the
 * chosen menu, Grid3 the bars of the chosen title and Grid4 those of a sub-menu, so a click in one
 * grid decides where an insertion in the next one goes. Edits stay on screen until ComGrabar, or a
 * Yes on leaving, stores them together. The last two tests cover the preview in the menu bar and
 * the export to text files.
 */
#include "administracion_test.h"

namespace vask::test {
namespace {

class PerfilMenu : public PerfilTest {
protected:
    void abrir()
    {
        // The template is reduced before the window opens, so that the grids show the small one.
        smallTemplate();
        open(abrir_f_perfil_menu_wq);
    }

    // Both arguments go into the SQL as they are, so donde can be any condition, such as "true"
    // for all rows.
    QStringList barras(const QString& columnas, const QString& donde)
    {
        return rows(QString("SELECT %1 FROM users_opcion WHERE %2 ORDER BY titulo, titulo_sec, opcion")
                        .arg(columnas, donde));
    }
};

TEST_F(PerfilMenu, NewRowsFollowTheHighestCodeAndAreStoredWithTheirSubmenu)
{
    abrir();
    clickCell("Grid2", 1);
    // The bar chosen in Grid3 is no sub-menu yet, so nothing can be inserted below it.
    EXPECT_THAT(menuOf("Grid4"), ElementsAre("(Insertar Barra)", "(Insertar Separador)"));
    // The highest code under Caja is 05, so the separator gets 06 and the sub-menu 07. The
    // sub-menu's own bars go under titulo_sec 02, because 01 is taken, and start again at 01.
    chooseFromMenu("Grid3", "Insertar Separador");
    chooseFromMenu("Grid3", "Insertar Sub-menu");
    type("Cierres\n");
    chooseFromMenu("Grid4", "Insertar Barra");
    type("Diario\nwq_caja\n");
    type("txtCondicion1", "glsupervisor");
    // Typed in lower case but stored as SETTINGS.
    type("txtSalto_tabla1", "settings");
    clickCell("Grid3", 0);
    type("txtCondicion", "gcano_eje > 2020");
    chooseFromMenu("Grid2", "Insertar Titulo");
    type("Otros\n");
    clickCell("Grid1", 1, 1);
    type("Menú Nuevo");
    click("ComGrabar");

    EXPECT_THAT(said(), ElementsAre(guardado));
    EXPECT_EQ(focused(), "Grid2");
    // The first condition finds the new bars by their code, the second one the bars that were
    // given a condition, such as the existing Cobrar.
    EXPECT_THAT(
        barras(
            "titulo_sec, opcion, tipo, orden, nombre, comando, condicion, salto_tabla, titulo1, titulo_sec1",
            "titulo = '02' AND (opcion > '05' OR condicion IS NOT NULL)"),
        ElementsAre("00|01|Barra|01|Cobrar||gcano_eje > 2020|||", "00|06|Separador|06|\\-|||||",
                    "00|07|Submenu|07|Cierres||||02|02",
                    "02|01|Barra|01|Diario|wq_caja|glsupervisor|SETTINGS||"));
    // The sub-menu has a row of its own here, without order or name, since its name is stored with
    // bar 07.
    EXPECT_THAT(rows("SELECT titulo, titulo_sec, tipo, orden, nombre, estado FROM users_menu "
                     "WHERE titulo || titulo_sec > '0201' ORDER BY 1"),
                ElementsAre("02|02|Submenu|||1", "03|00|Menu|03|Otros|1"));
    EXPECT_EQ(scalar("SELECT cmenuname FROM menus WHERE cmenu_id = '03'"), "Menú Nuevo");

    // The first save made the stored state the new point of comparison, so a second one finds
    // nothing to do.
    click("ComGrabar");
    click("ComSalir");
    EXPECT_THAT(said(), ElementsAre(sinCambios));
    EXPECT_EQ(front(), "mainWindow");
}

TEST_F(PerfilMenu, ARowNeedsItsParentAndAFreeCode)
{
    smallTemplate();
    // Codes have two digits, so after 99 there is none left for another bar.
    given("UPDATE users_opcion SET opcion = '99' WHERE titulo = '01'");
    open(abrir_f_perfil_menu_wq);
    chooseFromMenu("Grid3", "Insertar Barra");
    // This menu has no titles, so a bar would have no parent.
    clickCell("Grid1", 1);
    chooseFromMenu("Grid3", "Insertar Barra");
    EXPECT_THAT(said(), ElementsAre(Has("último código"), Has("Primero inserte un título")));

    chooseFromMenu("Grid2", "Insertar Titulo");
    // Codes are counted within a menu: the first title here gets 01 again.
    EXPECT_THAT(gridRows("Grid2"), ElementsAre("01|01||[x]"));
    answer(Answer::No);
    press(Qt::Key_Escape);
    EXPECT_THAT(said(), ElementsAre(pregunta));
    EXPECT_EQ(front(), "mainWindow");
    EXPECT_THAT(rows("SELECT * FROM users_menu WHERE cmenu_id = '03'"), IsEmpty());
}

TEST_F(PerfilMenu, ASaveSendsOnlyWhatChangedAndAFailureKeepsIt)
{
    abrir();
    // Unticking the title takes the ticks off its bars, and ticking it again does not bring them
    // back. The title therefore ends unchanged at 1 and its bars at 0.
    clickCell("Grid2", 1, 3);
    EXPECT_EQ(gridRows("Grid3")[0], "01|01|Cobrar|Barra||");
    clickCell("Grid2", 1, 3);
    clickCell("Grid2", 1, 2);
    type("Tesoro");
    // Another user renames the bars after they were loaded. The save sends just the changed ticks,
    // so these names must survive it.
    given("UPDATE users_opcion SET nombre = 'De otro' WHERE opcion = '01'");

    failWrites("users_opcion");
    answer(Answer::Yes);
    click("ComSalir");
    EXPECT_THAT(said(), ElementsAre(pregunta, errorBox, grabacionFallida.text));
    ASSERT_EQ(front(), "f_perfil_menu");
    // The write to users_opcion failed, yet the new title name in users_menu is undone too: both
    // belong to one transaction.
    EXPECT_THAT(rows("SELECT * FROM users_menu WHERE nombre = 'Tesoro'"), IsEmpty());

    allowWrites("users_opcion");
    answer(Answer::Yes);
    click("ComSalir");
    EXPECT_EQ(front(), "mainWindow");
    EXPECT_THAT(rows("SELECT titulo, estado FROM users_menu WHERE nombre = 'Tesoro'"), ElementsAre("02|1"));
    EXPECT_THAT(barras("nombre, estado", "true"),
                ElementsAre("De otro|1", "De otro|0", "\\-|0", "Saldos|0", "De otro|0"));
}

TEST_F(PerfilMenu, ThePreviewShowsTheSavedStructureWithTheTicksOnScreen)
{
    smallTemplate();
    // The order 09 moves Cobrar behind Saldos, which shows that the preview follows orden and not
    // the code.
    given("UPDATE users_opcion SET orden = '09' WHERE nombre = 'Cobrar'");
    open(abrir_f_perfil_menu_wq);
    // This title is not saved, so the preview must leave it out.
    chooseFromMenu("Grid2", "Insertar Titulo");
    ASSERT_THAT(propio, Has("Sistema(Clave de Acceso"));
    click("ComMenu");
    EXPECT_EQ(menuBar(), "Sistema(Salir) Caja(- Saldos(Aprobar) Cobrar)");
    EXPECT_FALSE(enabled("ComGrabar") || enabled("ComMenu") || enabled("ComSalir"));
    EXPECT_TRUE(enabled("ComGemerar_data") && enabled("Grid2"));
    chooseSalir();
    EXPECT_EQ(menuBar(), propio);

    clickCell("Grid2", 0, 3);
    clickCell("Grid2", 1, 3);
    click("ComMenu");
    // With both titles unticked there is no Salir to choose, so Escape has to end the preview.
    EXPECT_EQ(menuBar(), "Sistema()");
    press(Qt::Key_Escape);
    EXPECT_EQ(menuBar(), propio);
    EXPECT_TRUE(enabled("ComGrabar"));
}

TEST_F(PerfilMenu, TheExportWritesTheSavedTemplateInFixedWidths)
{
    // The name has one character for each case of the export: plain, accented, the euro sign and
    // one the target encoding lacks. The row for ANA must not be exported.
    given(R"(UPDATE users_opcion SET nombre = 'Año € 漢', estado = 0, titulo_sec1 = '07'
              WHERE (cmenu_id, titulo, opcion) = ('00', '01', '01');
             INSERT INTO users_menu (cuser_id, cmenu_id, titulo, titulo_sec, tipo) VALUES ('ANA', '00', '02', '00', 'Menu'))");
    open(abrir_f_perfil_menu_wq);
    clickCell("Grid2", 2);
    takePicture();
    const QString carpeta = home.filePath("Archivos_a_enviar/Transfer/");

    // A folder with the name of the second file makes writing that file fail.
    session.home.mkpath(carpeta + "Tabla_24_02.Txt");
    click("ComGemerar_data");
    EXPECT_EQ(title(), "Tabla_24_01.Txt");
    takePicture();
    click("Cerrar");
    EXPECT_THAT(said(), ElementsAre(Has("No se pudo escribir")));

    session.home.rmdir(carpeta + "Tabla_24_02.Txt");
    click("ComGemerar_data");
    click("Cerrar");
    EXPECT_EQ(title(), "Tabla_24_02.Txt");
    click("Cerrar");
    EXPECT_THAT(said(), ElementsAre("Copia Finalizada....."));

    const QByteArray titulos = contentOf(carpeta + "Tabla_24_01.Txt");
    // A record takes 62 bytes including CR LF, so the size of the file is 62 times the number of
    // rows.
    EXPECT_EQ(titulos.left(62), "UPDRUZADEVE000100Menu      01\\<Sistema                     1\r\n");
    EXPECT_EQ(titulos.size(),
              62 * scalar("SELECT count(*) FROM users_menu WHERE cuser_id = 'RUZADEVE'").toInt());
    const QByteArray opciones = contentOf(carpeta + "Tabla_24_02.Txt");
    // In Windows-1252 ñ is the byte F1 and € is 80, while the Chinese character becomes a question
    // mark. Each takes one byte, which keeps the columns in place.
    EXPECT_EQ(opciones.mid(49, 8), "A\xF1o \x80 ? ");
    EXPECT_EQ(opciones.mid(279, 9), "VK_CLAVE ");
    // The end of the first record: estado 0, two blanks, titulo_sec1 07 and CR LF fill bytes 379
    // to 385. The next record starts at 386, the length of a record.
    EXPECT_EQ(opciones.mid(379, 10), "0  07\r\nUPD");
    EXPECT_EQ(opciones.size(),
              386 * scalar("SELECT count(*) FROM users_opcion WHERE cuser_id = 'RUZADEVE'").toInt());
}

} // namespace
} // namespace vask::test
