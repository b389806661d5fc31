/*
 * Drives the screen of master listings on the demo data and checks the text of what it prints. The
 * fixture's helper picks a listing, prints it and returns the text, which is compared with rows
 * queried from the database or with fixed words. Other tests follow the focus, the panels, the
 * session's year and a failed read. The screen must be open before the helper is called.
 */
#include "impresion/abrir.h"
#include "support/clerk.h"
#include "support/pdf.h"

namespace vask::test {
namespace {

class Listados : public ScreenTest {
protected:
    Listados() : ScreenTest(Data::Demo) {}

    QString imprimir(const QString& listado, const QString& picture = {})
    {
        choose("CmbReportes", listado);
        click("Imprimir");
        return printer.takeOne(picture).text();
    }

    PdfPrinter printer{session.home};
};

TEST_F(Listados, EachListingPrintsEveryRowOfItsTableAndShowsInThePreview)
{
    // Each query builds its rows as the paper shows them: id 42 becomes 0000000042. In Predios
    // only the first match is replaced, so 01020304 becomes 01-02-0304.
    const std::pair<QString, QString> cases[] = {
        {"Contribuyentes",
         "SELECT concat_ws(' ', to_char(persona_municipio_id, 'FM0000000000'), left(apellido_paterno, 12))"
         " FROM persona_municipio_vw"},
        {"Vías", "SELECT nombre FROM via"},
        {"Habilitaciones", "SELECT nombre FROM habilitacion"},
        {"Cuadras - Lados",
         "SELECT concat_ws(' ', via_nombre, manzana_urbana, cuadra) FROM cuadra_lado_catastro_vw"},
        {"Predios", R"(SELECT regexp_replace(cod_predio, '(..)(..)', '\1-\2-') FROM predio_ubicacion_vw)"},
        {"Arancel",
         "SELECT to_char(arancel, 'FM9,990.00') FROM arancel_cuadra_lado WHERE ano_aplicacion = 2026"},
        {"Valores Unitarios",
         "VALUES ('A 355.79 216.10 190.84 193.09 208.12 70.23 202.67'), ('Región Costa')"},
        {"T.I.M.", "SELECT concat_ws(' ', dias, ipm, tim) FROM mes_aplicacion WHERE ano_aplicacion = 2026"},
    };
    open(abrir_wq_reportes_maestros_rentas);
    for (const auto& [listado, esperado] : cases) {
        const QString papel = imprimir(listado);
        // Without rows the loop below would check nothing and pass.
        EXPECT_THAT(rows(esperado), Not(IsEmpty()));
        for (const QString& fila : rows(esperado))
            EXPECT_THAT(papel, Has(fila.trimmed())) << listado.toStdString();
        click("Vista Previa");
        EXPECT_EQ(front(), "vista_previa");
        // Closes the preview, so that the next listing is chosen on the screen beneath.
        press(Qt::Key_Escape);
    }
    takePicture();
}

TEST_F(Listados, AfterThePreviewTheKeysGoOnFromItsButton)
{
    open(abrir_wq_reportes_maestros_rentas);
    choose("CmbReportes", "Vías");
    click("Vista Previa");
    EXPECT_EQ(front(), "vista_previa");
    press(Qt::Key_Escape);
    EXPECT_EQ(front() + '.' + focused(), "wq_reportes_maestros_rentas.cmdPrint");
    press(Qt::Key_Space);
    EXPECT_THAT(printer.takeOne().text(), Has("LISTADO DE VÍAS"));
}

TEST_F(Listados, TaxpayersAreListedInSpanishOrder)
{
    open(abrir_wq_reportes_maestros_rentas);
    const QString papel = imprimir("Contribuyentes");
    // indexOf gives -1 for a missing name. A missing first would pass the comparison, hence the
    // second check; a missing second fails it.
    const auto before = [&](const QString& first, const QString& second) {
        EXPECT_LT(papel.indexOf(first), papel.indexOf(second)) << first.toStdString();
        EXPECT_GE(papel.indexOf(first), 0) << first.toStdString();
    };
    // By character codes Á and Ñ come after the plain letters, which would turn the first and last
    // pairs round. CH sorts as C and H, so it stays before CL.
    before("CÁRDENAS", "CHÁVEZ");
    before("CHÁVEZ", "CLÍNICA");
    before("PEÑA", "PESQUERA");
}

TEST_F(Listados, OnePanelShowsAtATimeAndComesBackWhenChosenAgain)
{
    open(abrir_wq_reportes_maestros_rentas);
    EXPECT_FALSE(visible("cmdPreview"));
    choose("CmbReportes", "Arancel");
    choose("CmbReportes", "T.I.M.");
    EXPECT_TRUE(visible("Cnt_TIM") && !visible("cntArancel"));
    click("Salir de Extorno");
    EXPECT_FALSE(visible("Cnt_TIM"));
    // The box already holds T.I.M., so the panel must return although the value is the same.
    choose("CmbReportes", "T.I.M.");
    EXPECT_TRUE(visible("Cnt_TIM"));
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    EXPECT_EQ(front(), "mainWindow");
}

TEST_F(Listados, TheYearIsResetAtOpeningAndOnlyTheRatesKeepIt)
{
    given("DELETE FROM mes_aplicacion WHERE ano_aplicacion = 2026 AND mes_aplicacion = 2");
    session.gcano_aplicacion = 2024;
    open(abrir_wq_reportes_maestros_rentas);
    EXPECT_THAT(imprimir("Valores Unitarios"),
                AllOf(Has("355.79"), Has("Valores de muestra: no son los oficiales")));

    // Set after opening, so it is not reset: Valores Unitarios finds nothing for 2030, while
    // T.I.M. still prints the deleted February, with zeros.
    session.gcano_aplicacion = 2030;
    EXPECT_THAT(imprimir("Valores Unitarios", "wq_rep_Valor_Unitario_vacio"),
                AllOf(Has("Sin registros"), Not(Has("Valores de muestra"))));
    EXPECT_THAT(imprimir("T.I.M."), AllOf(Has("FEBRERO 28 0.0000 0.00"), Not(Has("2030"))));
}

TEST_F(Listados, AFailedReadPrintsNothing)
{
    open(abrir_wq_reportes_maestros_rentas);
    // Revoked after opening, so that the failure falls on the read for printing.
    given("REVOKE SELECT ON via FROM vask_app");
    choose("CmbReportes", "Vías");
    click("Imprimir");
    EXPECT_THAT(said(), ElementsAre("Carga del cursor CVIA con ERROR.....", Has(" Error : ")));
    EXPECT_THAT(printer.take(), IsEmpty());
}

} // namespace
} // namespace vask::test
