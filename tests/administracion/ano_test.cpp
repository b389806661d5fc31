/*
 * Types years into the year window opened by abrir_cambia_ano, saves them with Grabar, and
 * compares what the session, the settings and the table ano_aplicacion hold afterwards. The about
 * box is opened before and after, since its unit name depends on the working year. The second test
 * makes the save fail in the database and then in a file, and expects the session to keep 2026
 * both times.
 */
#include "administracion_test.h"
#include "db/settings.h"

namespace vask::test {
namespace {

class Ano : public AdministracionTest {
protected:
    void grabar(const QString& ano)
    {
        type("spnAno", ano);
        click("Grabar");
    }

    /// The session's two years and that of the settings.
    QList<int> anos() const
    {
        return {session.gcano_eje, session.gcano_aplicacion, db::Settings(session.home).workingYear()};
    }
};

TEST_F(Ano, ANewYearBecomesWorkableAndTheAboutBoxKnowsTheUnitInIt)
{
    open(abrir_f_acercade);
    EXPECT_EQ(text("lblUnidad"), "Unidad Ejecutora : 100001");
    EXPECT_EQ(text("lblNombre"), "No identificado");

    open(abrir_cambia_ano);
    act([] {});
    EXPECT_EQ(session.screens.size(), 1) << "the about box closes when another window is activated";
    EXPECT_EQ(text("txtInicio"), "2021");
    press(Qt::Key_Up);
    EXPECT_EQ(text("spnAno"), "2026");
    takePicture();
    grabar("2025");
    grabar("2027");
    EXPECT_THAT(said(), ElementsAre("Grabacion Satisfactoria", "Grabacion Satisfactoria"));
    EXPECT_THAT(anos(), ElementsAre(2027, 2027, 2027));
    EXPECT_THAT(desk().windowTitle(), Has("(2027 - 100001)"));
    EXPECT_THAT(rows("SELECT * FROM ano_aplicacion WHERE ano_aplicacion > 2024 ORDER BY 1"),
                ElementsAre("2025", "2026", "2027"));

    click("Salir");
    open(abrir_f_acercade);
    EXPECT_THAT(text("lblNombre"), Has("VILLA SERENA"));
    takePicture();
}

TEST_F(Ano, TheSessionKeepsItsYearUnlessEverythingWasWritten)
{
    open(abrir_cambia_ano);
    // Four characters are not enough: the leading zero makes 0999 a refused year. This message
    // comes before writes are made to fail, so it stems from the check of the input.
    grabar("0999");
    failWrites("ano_aplicacion");
    grabar("2027");
    EXPECT_THAT(said(), ElementsAre(Has("cuatro cifras"), errorBox));
    EXPECT_THAT(anos(), ElementsAre(2026, 2026, 2026));

    allowWrites("ano_aplicacion");
    // The database accepts writes again here, so the missing file alone must stop the change of
    // year.
    QFile::remove(home.filePath("sys/sys_cont.ovr"));
    grabar("2027");
    EXPECT_THAT(said(), ElementsAre(Has("sys_cont.ovr")));
    EXPECT_EQ(session.gcano_eje, 2026);
}

} // namespace
} // namespace vask::test
