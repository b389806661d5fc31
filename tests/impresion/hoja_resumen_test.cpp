/*
 * Opens the summary sheet of one taxpayer at a time and compares its boxes with the demo's data,
 * changed beforehand by SQL where a case needs it. The helpers join several boxes with bars, so
 * one string covers a person, an address or the figures, and an empty box shows as nothing between
 * two bars. The sheet reads its data when it opens, so each change is followed by opening it
 * again.
 */
#include "impresion/abrir.h"
#include "support/clerk.h"

namespace vask::test {
namespace {

const QString sinCuenta = "No se ha generado Cuenta Corriente del Contribuyente seleccionado";

class HojaResumen : public ScreenTest {
protected:
    HojaResumen() : ScreenTest(Data::Demo) {}

    // Closes the sheet that is still open, if there is one, so that a test can go from one
    // taxpayer to the next.
    void abrir(int propietario)
    {
        if (!front().isEmpty())
            press(Qt::Key_Escape);
        open(abrir_wq_hoja_resumen2, propietario);
    }
    // Takes names separated by spaces and adds the same ending to each: with "Tit", txtNumDoc
    // becomes txtNumDocTit.
    QString textos(const QString& cajas, const QString& sufijo = {})
    {
        QStringList todos;
        for (const QString& caja : cajas.split(' '))
            todos << text(caja + sufijo);
        return todos.join('|');
    }
    QString persona(const QString& quien)
    {
        return textos("txtTipoDoc txtNumDoc txtApellido txtNombre", quien);
    }
    QString domicilio()
    {
        return textos("txtTipoVia txtNombreVia txtNumeroDireccion txtManzanaUrbana txtCuadra txtLado");
    }
    QString cifras()
    {
        return textos("txtNumero_Predios total_autoavaluo total_insoluto importe_cuota txtDeduccion");
    }
    // Read from the database so that the expected district follows the unit's own configuration.
    QString distritoDeLaUnidad()
    {
        return scalar(
                   "SELECT d.nombre FROM entidad_estado JOIN distrito d USING (departamento, provincia, distrito)")
            .text();
    }
};

TEST_F(HojaResumen, ShowsTheYearsDeclarationsAndAccount)
{
    given(
        R"(UPDATE cta_cte_renta SET base_imponible = 250000, insoluto = 1000.10, monto_beneficio_pensionista = 12
              WHERE ano_aplicacion = 2026;
             UPDATE predio_resumen SET autoavaluo = 1234567.5 WHERE ano_aplicacion = 2026)");
    abrir(1);
    EXPECT_THAT(said(), IsEmpty());
    EXPECT_EQ(title(), "Hoja de Resumen Impuesto Predial - 2026");
    EXPECT_EQ(persona("Tit"), "01|90000001|ALARCÓN BENITES|ROSA MARÍA");
    EXPECT_EQ(persona("Con"), "01|90000002|BARRIENTOS CUEVA|JULIO CÉSAR");
    EXPECT_EQ(persona("Rep"), "|||");
    EXPECT_TRUE(ticked("Local"));
    EXPECT_EQ(text("txtDistrito"), distritoDeLaUnidad());
    EXPECT_EQ(domicilio(), "02 JIRÓN|DOS DE MAYO|145|D|1|1");
    EXPECT_THAT(gridRows("grdPredios"), ElementsAre(Has("VILLA SERENA|DOS DE MAYO|1 234 567.50|")));
    // The instalment is a quarter of the tax: 1,000.10 / 4 = 250.025, rounded up to 250.03.
    EXPECT_EQ(cifras(), "1|250,000.00|1,000.10|250.03|12.00");

    // The spouse sees the property too, but has no account and is not his own spouse.
    abrir(2);
    EXPECT_THAT(said(), ElementsAre(sinCuenta));
    EXPECT_EQ(persona("Con"), "|||");
    EXPECT_EQ(cifras(), "1||||");

    session.gcano_aplicacion = 2024;
    abrir(1);
    EXPECT_THAT(said(), ElementsAre(sinCuenta));
    // Seven bars: three for a spouse with four empty boxes and four for the five empty figures. In
    // 2024 not even the number of properties is shown.
    EXPECT_EQ(title().right(4) + persona("Con") + cifras(), "2024|||||||");
    click("Salir");
    EXPECT_EQ(front(), "mainWindow");
}

TEST_F(HojaResumen, TheDomicileIsThatOfTheFirstRepresentative)
{
    abrir(31);
    takePicture();

    const QString nombrar = "UPDATE predio_expediente SET tipo_doc_representante = '%1', "
                            "num_doc_representante = '%2' WHERE predio_id = %3;";
    // The document on property 29 has a type but a blank number, so it is passed over and the one
    // on property 30 is taken.
    given(nombrar.arg("01", " ", "29") + nombrar.arg("01", "90000035", "30"));
    abrir(31);
    EXPECT_EQ(text("txtNumero_Predios"), "3");
    EXPECT_EQ(persona("Rep"), "01|90000035|PAREDES SOLÍS|AUGUSTO");
    EXPECT_TRUE(ticked("Foráneo"));
    EXPECT_EQ(text("txtDistrito"), "MIRAFLORES");
    EXPECT_EQ(domicilio(), "03 CALLE|LOS NOGALES|418||0|0");

    // An unregistered representative still counts: the document is shown without a name, and the
    // address stays empty rather than falling back on the taxpayer's.
    given(nombrar.arg("01", "12345678", "30"));
    abrir(31);
    EXPECT_EQ(persona("Rep"), "01|12345678||");
    EXPECT_TRUE(ticked("Local"));
    EXPECT_EQ(text("txtDistrito"), distritoDeLaUnidad());
    EXPECT_EQ(domicilio(), "00||||0|0");
}

// The clerk must see the database error, not the message that no account was generated. The
// property count is read separately and still appears.
TEST_F(HojaResumen, AnAccountThatCannotBeReadIsNotReportedAsMissing)
{
    given("ALTER TABLE cta_cte_renta_persona RENAME TO perdida");
    abrir(1);
    EXPECT_THAT(said(), ElementsAre(Has("Carga del cursor CCta_Cte_Renta"), Has(" Error : ")));
    EXPECT_EQ(cifras(), "1||||");
}

} // namespace
} // namespace vask::test
