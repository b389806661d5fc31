/*
 * Edits the tariffs of block sides in the window opened by abrir_wq_arancel. Ticking a development
 * lists its streets, and ticking a street lists its block sides, whose tariffs are typed one by
 * one or filled in from txtGlobal. Changes stay in the grid until Grabar Arancel stores them, and
 * tariffs in use must survive both ways of editing. The fixture opens the window in its
 * constructor, so a test that changes the session does so with the window already open.
 */
#include "catastro/abrir.h"
#include "support/clerk.h"

#include <QRegularExpression>

namespace vask::test {
namespace {

const QString grabado = "Grabación Satisfactoria";
const QString enUso = "Arancel se esta utilizando ... no se puede actualizar";

/// LIBERTAD in VILLA SERENA has the block sides 1 to 4, of which 2 and 3 have declarations.
class Aranceles : public ScreenTest {
protected:
    Aranceles() : ScreenTest(Data::Demo) { open(abrir_wq_arancel); }

    void marcar(const QString& grid, int fila) { clickCell(grid, fila, 3); }
    void listarLibertad()
    {
        marcar("grdHabilitaciones", 0);
        marcar("grdVias", 0);
    }
    QStringList listados() const
    {
        // The greedy pattern removes everything up to the last bar and leaves the tariff column.
        return gridRows("grdAranceles").replaceInStrings(QRegularExpression(".*\\|"), "");
    }
    // The stored tariffs of LIBERTAD's four block sides, as id and value. A side without a tariff
    // has no row.
    QStringList guardados(int ano = workingYear)
    {
        return rows("SELECT cuadra_lado_id, arancel FROM arancel_cuadra_lado "
                    "WHERE ano_aplicacion = :ano AND cuadra_lado_id <= 4 ORDER BY 1",
                    {{"ano", ano}});
    }
};

TEST_F(Aranceles, TicksListAndUnlistStreetsAndBlockSides)
{
    EXPECT_EQ(title(), "Mantenimiento de Aranceles-Período 2026");
    marcar("grdHabilitaciones", 0);
    marcar("grdHabilitaciones", 2);
    EXPECT_THAT(gridRows("grdVias"), ElementsAre("0001|LIBERTAD|AVENIDA|[ ]", Has("COMERCIO"),
                                                 Has("DOS DE MAYO"), Has("LA UNIÓN"), Has("SAN MARTÍN")));
    marcar("grdVias", 3);
    // LIBERTAD is ticked after LA UNIÓN but listed first, so the list does not follow the order of
    // the ticks.
    marcar("grdVias", 0);
    EXPECT_EQ(gridRows("grdAranceles").value(0), "VILLA SERENA (CERCADO)|LIBERTAD (AVENIDA)|A|1|1|320.00");
    takePicture();

    clickCell("grdAranceles", 0);
    // This 5 is never saved. Unlisting the street drops it, and listing it again reads the stored
    // 320.00.
    type("5\n");
    marcar("grdVias", 0);
    marcar("grdVias", 0);
    EXPECT_EQ(listados().value(0), "320.00");

    // Unticking the development removes its streets along with their block sides, so the six rows
    // of LA UNIÓN remain.
    marcar("grdHabilitaciones", 0);
    EXPECT_EQ(gridRows("grdVias").size(), 2);
    EXPECT_THAT(listados(), ElementsAre("58.00", "58.00", "52.00", "52.00", "", ""));
    EXPECT_EQ(text("txtVia") + text("txtNombre_Via"), "0007LA UNIÓN");
}

TEST_F(Aranceles, TheSaveIsWholeAndLeavesTariffsInUseAlone)
{
    // Without a tariff, a block side with declarations is not in use.
    given("DELETE FROM arancel_cuadra_lado WHERE (cuadra_lado_id, ano_aplicacion) = (3, 2026)");
    const QStringList antes = guardados();
    const QStringList otroAno = guardados(2025);
    // The window was opened for 2026 and must go on saving to that year. The rows of 2025 are
    // compared at the end.
    session.gcano_aplicacion = 2025;
    listarLibertad();
    clickCell("grdAranceles", 0);
    // The 0 empties the tariff of side 1. The 7 is meant for side 2, which is in use and keeps
    // 320.00. Further down, side 3 takes 12.5 and side 4 refuses the negative number.
    type("0\n7");
    press(Qt::Key_Down);
    type("12.5\n-4");
    press(Qt::Key_Up);
    EXPECT_THAT(listados(), ElementsAre("", "320.00", "12.50", "295.00"));
    press(Qt::Key_Down);
    // No Enter follows, so the save itself has to take over the value from the open cell.
    type("999.99");

    // Only updates fail. Emptying side 1 and adding side 3 need other statements, and these must
    // be undone as well.
    failWrites("arancel_cuadra_lado", "UPDATE");
    click("Grabar Arancel");
    EXPECT_THAT(said(), ElementsAre(errorBox, grabacionFallida.text));
    EXPECT_EQ(guardados(), antes);

    allowWrites("arancel_cuadra_lado");
    click("Grabar Arancel");
    EXPECT_THAT(said(), ElementsAre(enUso, grabado));
    // Side 1 has lost its row because its tariff was emptied, and side 3 has gained one.
    EXPECT_THAT(guardados(), ElementsAre("2|320.00", "3|12.50", "4|999.99"));
    EXPECT_EQ(guardados(2025), otroAno);

    // Now that it is stored, the new tariff is in use too.
    clickCell("grdAranceles", 2);
    type("1");
    click("Grabar Arancel");
    EXPECT_THAT(guardados(), Contains("3|12.50"));
}

TEST_F(Aranceles, TheGlobalValueGoesToEveryFreeRow)
{
    listarLibertad();
    // The -3 is refused without a question, so the No answers the 20 and the Yes answers the 45.5.
    messages.answers = {Answer::No, Answer::Yes};
    for (const char* valor : {"-3\n", "20\n"})
        type("txtGlobal", valor);
    EXPECT_THAT(listados(), ElementsAre("320.00", "320.00", "295.00", "295.00"));
    type("txtGlobal", "45.5\n");
    EXPECT_THAT(said(), ElementsAre("Valor ingresado es incorrecto", Has("Desea reemplazar"),
                                    Has("Desea reemplazar"), "Arancel se esta utilizando"));
    // Sides 1 and 4 are free and take the value, while 2 and 3 keep theirs. Nothing is stored yet,
    // as the last check shows.
    EXPECT_THAT(listados(), ElementsAre("45.50", "320.00", "295.00", "45.50"));
    EXPECT_EQ(text("txtGlobal"), "");
    EXPECT_THAT(guardados(), Contains("1|320.00"));
}

TEST_F(Aranceles, ADigitBeyondTheLargestTariffIsRefusedAloud)
{
    listarLibertad();
    // 15 still fits but 150 does not, so the third key is refused and the field keeps what it had.
    type("txtGlobal", "150");
    EXPECT_THAT(said(), ElementsAre(refusedKey));
    EXPECT_EQ(text("txtGlobal"), "15");

    // Leaving the field with 15 in it asks whether to replace the tariffs.
    answer(Answer::No);
    clickCell("grdAranceles", 0);
    // A cell allows larger numbers than the global field: 100 is accepted, and the refused key is
    // the last zero.
    type("1000\n");
    EXPECT_THAT(said(), ElementsAre(Has("Desea reemplazar"), refusedKey));
    EXPECT_EQ(listados().value(0), "100.00");
}

TEST_F(Aranceles, FindsADevelopmentByNameOrCode)
{
    type("\n\n");
    EXPECT_THAT(said(), ElementsAre("Ingrese texto a buscar....."));
    type("amanecer\n\n");
    EXPECT_EQ(currentRow("grdHabilitaciones"), 2);
    type("txtBusqueda", "ninguna\n\n");
    EXPECT_EQ(focused(), "grdHabilitaciones");
    // A search without a match leaves no row selected, not the one found before.
    EXPECT_EQ(currentRow("grdHabilitaciones"), -1);
    click("Por Código");
    type("4\n\n");
    EXPECT_EQ(currentRow("grdHabilitaciones"), 3);

    // With nothing listed there is nothing to write, and the save still reports success.
    click("Grabar Arancel");
    EXPECT_THAT(said(), ElementsAre(grabado));
}

} // namespace
} // namespace vask::test
