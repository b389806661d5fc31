/*
 * Checks the monthly interest screen: which months it lists for the session's year, and what its
 * save and undo do with those not stored yet.
 */
#include "normas_test.h"

namespace vask::test {
namespace {

class Intereses : public NormasTest {
protected:
    Intereses() : NormasTest(Data::Demo) {}
};

TEST_F(Intereses, AFullYearIsOnlyShown)
{
    // Writes would fail from here on, so the success message shows that saving a full year writes
    // nothing.
    failWrites("mes_aplicacion");
    open(abrir_wq_mant_intereses);
    EXPECT_EQ(title(), "Mantenimiento de Intereses Periodo : 2026");
    EXPECT_THAT(gridRows("grdMeses"),
                AllOf(testing::SizeIs(12), Contains("1|ENERO|0.1500|0.90"), Contains("9|SETIEMBRE||0.90")));
    takePicture();
    click("Grabar");
    EXPECT_THAT(said(), ElementsAre("Grabó satisfactoriamente"));
}

TEST_F(Intereses, MissingMonthsAreAddedAfterTheStoredOnesAndWaitForTheSave)
{
    otraUnidad(20);
    // Only March belongs to this unit and tribute 1. The rows with 9 are decoys that must neither
    // show nor count as stored.
    given(
        "INSERT INTO mes_aplicacion VALUES (:sec_ejec, 1, 2024, 3, 0, 0, 1.2), (:sec_ejec, 2, 2024, 1, 0, 0, 9), (7, 1, 2024, 2, 0, 0, 9)");
    session.gcano_aplicacion = 2024;
    open(abrir_wq_mant_intereses);
    click("Deshacer");
    EXPECT_THAT(gridRows("grdMeses"), ElementsAre("3|MARZO||1.20"));
    click("Salir");

    open(abrir_wq_mant_intereses);
    EXPECT_THAT(gridRows("grdMeses").first(3), ElementsAre("3|MARZO||1.20", "1|ENERO||", "2|FEBRERO||"));
    failWrites("mes_aplicacion");
    // The failed save keeps the added months for the next one. February 2024 gets 29 days, while
    // the stored March keeps its 0.
    click("Grabar");
    allowWrites("mes_aplicacion");
    click("Grabar");
    EXPECT_THAT(said(), ElementsAre("No se pudo grabar", "Grabó satisfactoriamente"));
    EXPECT_THAT(
        rows(
            "SELECT dias FROM mes_aplicacion WHERE sec_ejec = :sec_ejec AND tributo = 1 AND ano_aplicacion = 2024 ORDER BY mes_aplicacion")
            .join(' '),
        "31 29 0 30 31 30 31 31 30 31 30 31");
}

} // namespace
} // namespace vask::test
