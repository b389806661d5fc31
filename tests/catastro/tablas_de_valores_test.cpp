/*
 * Checks the yearly unit values and depreciation percentages as two screens show them. The tests
 * change rows through SQL, open a screen and read its grid as text, with the cells of a row joined
 * by bars. Opening either screen also sets the session's year, which the fixture has put wrong on
 * purpose. Where rows change while a screen is open, a change of page is what brings them in.
 */
#include "catastro/abrir.h"
#include "support/clerk.h"

namespace vask::test {
namespace {

class TablasDeValores : public ScreenTest {
protected:
    // Starts from a year other than the 2026 of the rows below, so a screen that left the
    // session's year alone would be noticed.
    TablasDeValores() : ScreenTest(Data::Demo) { session.gcano_aplicacion = 2023; }
};

TEST_F(TablasDeValores, UnitValuesAreThoseOfTheExecutionYearAndTheRegion)
{
    // Three conditions at once: the missing B wall leaves an empty cell, the disabled B roof of
    // 1216.10 is still shown, and the floor value 1 of region 2 must not replace A's 190.84.
    given(
        R"(DELETE FROM categoria_muro_aplicacion WHERE (ano_aplicacion, categoria_muro_columna) = (2026, 'B');
             UPDATE categoria_techo_aplicacion SET valor_categoria = 1216.10, estado = 'I'
              WHERE (ano_aplicacion, categoria_techo) = (2026, 'B');
             INSERT INTO categoria_piso_aplicacion VALUES (2026, 2, 'A', 1))");
    open(abrir_wq_mant_categorias);
    EXPECT_EQ(title(), "Valores Unitarios de Edificacion   MUNICIPALIDAD DISTRITAL DE VILLA SERENA");
    const QStringList filas = gridRows("grdCategorias");
    EXPECT_EQ(filas.size(), 10);
    EXPECT_THAT(filas.mid(0, 2), ElementsAre("A|355.79|216.10|190.84|193.09|208.12|70.23|202.67",
                                             "B||1,216.10|114.38|102.67|159.06|53.86|146.97"));
    takePicture();
}

TEST_F(TablasDeValores, AUnitWithoutARegionGetsNoUnitValuesButTheYearIsReset)
{
    given("UPDATE distrito SET region_natural = NULL");
    open(abrir_wq_mant_categorias);
    EXPECT_THAT(said(), ElementsAre("No se encuentra definida la región del gobierno Local "));
    EXPECT_EQ(front(), "mainWindow");
    EXPECT_EQ(session.gcano_aplicacion, workingYear);
}

TEST_F(TablasDeValores, EachPageOfDepreciationShowsItsClassification)
{
    // The fourth value picks a group of four columns and the fifth the column in it: material 2
    // with 2 is cell 6, where 7.5 shows as 8, and 3 with 4 is cell 12. Material 4 has no columns,
    // so age 20 is a row of dashes.
    given(R"(DELETE FROM cuadro_depreciacion WHERE (ano_aplicacion, clasificacion_predio) = (2026, 2);
             INSERT INTO material_predominante VALUES (4, 'MADERA');
             INSERT INTO cuadro_depreciacion VALUES (2026, 2, 20, 4, 1, 30), (2026, 2, 5, 2, 2, 7.5),
                                                    (2026, 2, 5, 3, 4, 100))");
    open(abrir_wq_mant_depreciacion);
    EXPECT_EQ(session.gcano_aplicacion, workingYear);
    EXPECT_EQ(text("txtEjecutora"), "100001  MUNICIPALIDAD DISTRITAL DE VILLA SERENA");
    const QStringList casas = gridRows("grdDepreciacion1");
    EXPECT_EQ(casas.value(0), "5|0|5|10|55|0|8|20|60|5|15|30|65");
    takePicture();

    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focused(), "grdDepreciacion2");
    EXPECT_THAT(gridRows("grdDepreciacion2"),
                ElementsAre("5|-|-|-|-|-|8|-|-|-|-|-|100", "20|-|-|-|-|-|-|-|-|-|-|-|-"))
        << "no row is not 0 %";
    click("Page1");
    EXPECT_EQ(gridRows("grdDepreciacion1"), casas);
}

TEST_F(TablasDeValores, TheSampleTablesSaySoUntilTheOfficesOwnTakeTheirPlace)
{
    open(abrir_wq_mant_categorias);
    EXPECT_TRUE(visible("lblMuestra"));
    EXPECT_EQ(text("lblMuestra"), "Valores de muestra: no son los oficiales");
    closeEverything();
    open(abrir_wq_mant_depreciacion);
    EXPECT_TRUE(visible("lblMuestra"));
    closeEverything();

    // As a load of the office's own figures changes them: a row written again unchanged stays a sample.
    for (const char* tabla : {"muro", "techo", "piso", "puerta", "bano", "electrica"})
        given(QString("UPDATE categoria_%1_aplicacion SET valor_categoria = valor_categoria + 1").arg(tabla));
    // This table's name ends differently, so the loop's pattern cannot build it.
    given(R"(UPDATE categoria_revestimiento_aplica SET valor_categoria = valor_categoria + 1;
             UPDATE cuadro_depreciacion SET porcentaje_depreciacion = porcentaje_depreciacion + 1
              WHERE clasificacion_predio = 1 AND antiguedad = 5)");
    open(abrir_wq_mant_categorias);
    EXPECT_FALSE(visible("lblMuestra"));
    closeEverything();
    open(abrir_wq_mant_depreciacion);
    EXPECT_TRUE(visible("lblMuestra")) << "the older ages are still samples";
    given("UPDATE cuadro_depreciacion SET porcentaje_depreciacion = porcentaje_depreciacion + 1 "
          "WHERE clasificacion_predio = 1 AND antiguedad > 5");
    // The screen is still open, and going to the other page and back makes it look at the changed
    // rows.
    click("Page2");
    click("Page1");
    EXPECT_FALSE(visible("lblMuestra"));
}

} // namespace
} // namespace vask::test
