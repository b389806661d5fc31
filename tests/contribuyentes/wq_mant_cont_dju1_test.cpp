/*
 * Drives the taxpayer form by keys and clicks, then compares its messages and the rows it stores.
 * The fixture opens the form on a document, for a new taxpayer or for a modification, and the
 * document that the form returns lands in elegido. A person has one row that the units share and
 * one more row in each unit where it is a taxpayer, so the tests look at both kinds.
 */
#include "padron_test.h"

namespace vask::test {
namespace {

class MantenimientoAntiguo : public PadronTest {
protected:
    void nuevo(const Documento& documento) { abrir(documento, true); }
    void abrir(const Documento& documento, bool esNuevo = false)
    {
        // The lambda copies documento, because callers pass a temporary that ends with their
        // statement. elegido changes when the form returns, so it is read after the form has
        // closed.
        act([=, this] { elegido = abrir_wq_mant_cont_dju1(session, documento, esNuevo); });
    }
    QString lugar() const { return text("txtDepartamento") + text("txtProvincia") + text("txtDistrito"); }
};

TEST_F(MantenimientoAntiguo, AsksForEachDatumAndCreatesBothRows)
{
    nuevo({"01", "12345678"});
    EXPECT_EQ(lugar() + text("txtDistrito_nombre"), "150590VILLA SERENA");
    // The form does not keep 77 as a department: the steps below are asked for one, and then for
    // the province and the district under it.
    type("txtDepartamento", "77");
    const std::pair<QString, QString> pasos[] = {{"del APELLIDO PATERNO", "soto"},
                                                 {"del APELLIDO MATERNO", "ríos"},
                                                 {"de los NOMBRES", "ana"},
                                                 {"del DEPARTAMENTO", "4"},
                                                 {"de la PROVINCIA", "1"},
                                                 {"del DISTRITO", "26"},
                                                 {"del DOMICILIO", "calle real 418"},
                                                 {"de la CASILLA POSTAL", "ap-4"},
                                                 {"del e-Mail", "ana@example.com"}};
    // Grabar stops at the first missing datum and leaves the focus in its box, so type() needs no
    // box name here.
    for (const auto& [dato, respuesta] : pasos) {
        click("Grabar");
        EXPECT_THAT(said(), ElementsAre("El Ingreso " + dato + " es OBLIGATORIO"));
        type(respuesta);
    }
    takePicture();
    click("Grabar");

    EXPECT_EQ(elegido, (Documento{"01", "12345678"}));
    // The short codes 4 and 1 are stored as 04 and 01. Sex, birth date and telephone were never
    // typed: M, today's date and 0 come from the form.
    EXPECT_THAT(guardado("12345678",
                         "nombre, direccion, sexo, fecha_nacimiento, estado, departamento, provincia, "
                         "distrito, domicilio, casilla_postal, telefono, fecha_inicio, es_pensionista"),
                ElementsAre("ANA|CALLE REAL 418|M|15/06/2026|P|04|01|26|CALLE REAL 418|ap-4|0|15/06/2026|N"));
}

TEST_F(MantenimientoAntiguo, APlaceMustLieInTheOneAboveIt)
{
    given(R"(INSERT INTO departamento VALUES ('30', 'EXTERIOR'), ('99', 'MULTIDEPARTAMENTAL');
             INSERT INTO provincia VALUES ('15', '99', 'MULTIPROVINCIAL'))");
    nuevo({"06", "20123456781"});
    type("txtProvincia", "01");
    EXPECT_EQ(lugar(), "1501");
    press(Qt::Key_F1);
    type("\n");
    EXPECT_EQ(lugar() + focused(), "150101txtDomicilio");
    // Province 99 exists under department 15, yet the form drops it and the district with it,
    // which leaves "15".
    type("txtProvincia", "99");
    EXPECT_EQ(lugar(), "15");
    type("txtDepartamento", "30");
    EXPECT_EQ(text("txtDepartamento_nombre"), "EXTERIOR");
    click("txtDepartamento");
    press(Qt::Key_F1);
    EXPECT_THAT(gridRows("lstDev"), AllOf(Contains(Has("LIMA")), Not(Contains(Has("EXTERIOR")))));
}

TEST_F(MantenimientoAntiguo, RefusesABadOrRegisteredDocument)
{
    const std::pair<Documento, QString> casos[] = {
        {{"", "1"}, "El Ingreso de un Tipo de Documento es OBLIGATORIO"},
        {{"06", "2012345678"}, "El RUC es de 11 digitos...corrija"},
        {{"04", ""}, "El Ingreso de un Número de Documento es OBLIGATORIO"},
        {{"01", "90000001"}, "El Número de Documento ingresado YA EXISTE"},
        {{"06", "20123456781"}, "El Ingreso de la RAZON SOCIAL es OBLIGATORIO"}};
    // Escape closes the form before the next case opens one. The last document has its 11 digits
    // and is new here, so the complaint moves on to the first missing datum.
    for (const auto& [documento, mensaje] : casos) {
        nuevo(documento);
        click("Grabar");
        EXPECT_THAT(said(), ElementsAre(mensaje));
        press(Qt::Key_Escape);
    }

    // The person exists, but as a taxpayer of the other unit, so no "YA EXISTE" comes and it is
    // the save that fails.
    inscribirEnOtraUnidad("70000001");
    nuevo({"01", "70000001"});
    type("a\nb\nc\n\n\n\nd\n\ne\nf\n\n");
    EXPECT_THAT(messages.take(true), ElementsAre(errorBox, "Problemas en la Grabación"));
    click("Salir");
    EXPECT_EQ(elegido, std::nullopt);
}

TEST_F(MantenimientoAntiguo, AModificationTouchesOnlyThisUnitsRow)
{
    given(R"(INSERT INTO persona_municipio (persona_municipio_id, sec_ejec, tipo_doc, num_doc)
             VALUES (900, 100002, '06', '20900000390'))");
    abrir({"06", "20900000390"});
    // The empty lines keep the three place codes. Ten digits fill the telephone box, which passes
    // the focus on without a newline, and the last newline presses the save button.
    type("depósitos del sur\n\n\n\nav. central 1270\n5113456789ap-9\na@example.com\n\n");
    // The rows come in order of sec_ejec. The new name shows in both, since they share the person,
    // while address and telephone change in the first alone.
    EXPECT_THAT(
        guardado("20900000390", "apellido_paterno, nombre, distrito, domicilio, telefono, nombre_via"),
        ElementsAre("DEPÓSITOS DEL SUR| |31|AV. CENTRAL 1270|5113456789|CENTRAL",
                    "DEPÓSITOS DEL SUR| || |0|"));

    inscribirEnOtraUnidad("70000001");
    abrir({"01", "70000001"});
    EXPECT_THAT(said(), ElementsAre(Has("NO se encuentra registrado")));
    EXPECT_EQ(front(), "mainWindow");
}

} // namespace
} // namespace vask::test
