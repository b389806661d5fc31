/*
 * Covers the ways to find a taxpayer: the search screen, the pickers that hand a document back,
 * and the direct look-ups. The search screen reaches taxpayers of any unit, and its menu decides
 * what may be done with the one found, while the look-ups stay within the session's unit. The
 * fixture for the search opens its screen at once, so data added by a test comes in with the next
 * search. The pickers are started by the tests themselves and give their result when they close.
 */
#include "padron_test.h"

namespace vask::test {
namespace {

class Busqueda : public PadronTest {
protected:
    Busqueda() { open(abrir_wq_busqueda_contribuyente); }

    void buscar(const QString& dni) { type("txtNumeroDocumento", dni + "\n\n"); }
    void eliminar(Answer respuesta)
    {
        // The answer has to be waiting before the menu is used, since the question comes up during
        // the deletion.
        answer(respuesta);
        chooseFromMenu("grdLista", "Eliminar Registro");
    }
};

TEST_F(Busqueda, FindsTaxpayersOfAnyUnitByDocumentOrNames)
{
    inscribirEnOtraUnidad("70000001");
    // This person is enrolled in no unit, so the search must not find them, unlike 70000001, who
    // is enrolled in another.
    given("INSERT INTO persona VALUES ('01', '70000002', 'ZUTANO', 'SIN', 'INSCRIBIR')");
    type("\n\n70000002\n\n");
    EXPECT_THAT(said(), ElementsAre("Ingrese número de documento.....", "No se encontro información....."));
    type("70000001\n\n");
    EXPECT_THAT(gridRows("grdLista"), ElementsAre("DNI|70000001|ZUTANO DE TAL JUAN"));
    EXPECT_EQ(focused(), "grdLista");

    choose("cboTipoDocumento", "RUC");
    type("\n20900000301\n\n");
    EXPECT_THAT(gridRows("grdLista"), ElementsAre("RUC|20900000301|PESQUERA MAR SERENO S.A.C."));

    // Changes to the search by names, whose boxes are the two surnames and the given names.
    alt('A');
    type("\n\n\n\n");
    EXPECT_THAT(said(), ElementsAre("Ingrese algun criterio......"));
    // The apostrophe must reach the query as an ordinary letter of the name.
    type("d'a\n\nluc\n\n");
    EXPECT_THAT(gridRows("grdLista"), ElementsAre(Has("D'ANGELO PRADO LUCIANA")));
    // A space blanks the box, so the given name of the search before does not narrow this one.
    type("txtNombre", " ");
    // The underscore stands for one letter and the text may lie anywhere in the name: ZAPATA
    // contains APA, while ZUTANO has no two A's with one letter between them.
    type("txtApellidoPaterno", "a_a\n\n\n\n");
    EXPECT_THAT(gridRows("grdLista"), AllOf(Contains(Has("ZAPATA")), Not(Contains(Has("ZUTANO")))));
    type("txtApellidoPaterno", "ar\n\n\n\n");
    takePicture();
}

TEST_F(Busqueda, NamesAreFoundWithoutTheirAccentsAndListedInSpanishOrder)
{
    struct Case {
        QString paterno, materno, nombre;
        QStringList found;
    };
    const QString chavez = "DNI|90000026|CHÁVEZ MONTOYA ÓSCAR";
    // A single space means no criterion and overwrites what the row before left in that box.
    const Case cases[] = {
        {"chavez", " ", " ", {chavez}},
        {"Chávez", " ", " ", {chavez}},
        {" ", " ", "oscar", {chavez}},
        {"santa ines", " ", " ", {"RUC|20900000323|CLÍNICA SANTA INÉS S.R.L."}},
        {" ", "nunez", " ", {"DNI|90000012|MENDOZA NÚÑEZ VÍCTOR RAÚL"}},
        // The wildcards stand for any letters, accented or not, with two letters in a row as with three.
        {"ch%z", " ", " ", {chavez}},
        {"c_avez", " ", " ", {chavez}},
        // The index is asked for some of the letters, but the whole text is compared.
        {"mendozx", " ", " ", {}},
        {"chavez", "mont", "oscar", {chavez}},
        // Of those found, the names that begin with C.
        {"c",
         " ",
         " ",
         {"DNI|90000003|CÁRDENAS DÁVILA ELENA", chavez, "RUC|20900000323|CLÍNICA SANTA INÉS S.R.L."}},
    };
    alt('A');
    for (const auto& [paterno, materno, nombre, found] : cases) {
        type("txtApellidoPaterno", paterno);
        type("txtApellidoMaterno", materno);
        type("txtNombre", nombre);
        click("Buscar");
        const QStringList listed = gridRows("grdLista");
        // Many names contain a C, so for that row the pattern skips two fields, type and number,
        // and keeps the names that start with it. Their order matters too: by bare character codes
        // CÁRDENAS would come after CLÍNICA.
        EXPECT_EQ(paterno == "c" ? listed.filter(QRegularExpression("^[^|]*\\|[^|]*\\|C")) : listed, found)
            << paterno.toStdString() << materno.toStdString() << nombre.toStdString();
    }
    takePicture();
}

TEST_F(Busqueda, ADeclarantCanOnlyBeViewed)
{
    // With an empty list there is no row to act on, so just the insertion is open.
    EXPECT_THAT(menuOf("grdLista"), ElementsAre("Insertar Registro", "(Modificar Registro)",
                                                "(Eliminar Registro)", "(Ver Registro)"));
    buscar("90000007");
    EXPECT_THAT(menuOf("grdLista"), ElementsAre("Insertar Registro", "(Modificar Registro)",
                                                "(Eliminar Registro)", "Ver Registro"));
    // A double click opens the record for viewing. The controls checked come from several parts of
    // the form, and Enter then closes it.
    doubleClickCell("grdLista", 0, 2);
    EXPECT_EQ(text("txtNombre"), "CARMEN LUCÍA");
    for (const char* control : {"txtNombre", "txtBlock", "txtBase_legal", "cmdGrabarCambios"})
        EXPECT_FALSE(enabled(control)) << control;
    type("\n");
    EXPECT_EQ(front(), "wq_busqueda_contribuyente");
}

TEST_F(Busqueda, TheListFollowsACreationAChangeAndADeletion)
{
    buscar("90000001");
    click("Nuevo");
    // Leaving the form without saving must add nothing, so the list checked below has one new row
    // and not two.
    press(Qt::Key_Escape);
    click("Nuevo");
    type("\n12345678soto\nríos\nana\n\n");
    press(Qt::Key_F1);
    type("serena\n\n\n\n\n\n\n\nb");
    click("Grabar");
    // The new taxpayer joins the row already found, without a new search, and becomes the current
    // row that the next menu acts on.
    EXPECT_THAT(gridRows("grdLista"), ElementsAre(Has("ALARCÓN"), "DNI|12345678|SOTO RÍOS ANA"));

    chooseFromMenu("grdLista", "Modificar Registro");
    type("sosa");
    click("Grabar");
    EXPECT_THAT(gridRows("grdLista"), ElementsAre(Has("ALARCÓN"), "DNI|12345678|SOSA RÍOS ANA"));
    EXPECT_THAT(said(), ElementsAre("Registro Grabado Correctamente", "Registro Grabado Correctamente"));

    eliminar(Answer::Cancel);
    failWrites("persona");
    eliminar(Answer::Ok);
    // The first question was answered with Cancel and has no message after it. The second was
    // accepted, and the failed write follows it.
    EXPECT_THAT(said(), ElementsAre(Has("Desea continuar"), Has("Desea continuar"), errorBox));
    EXPECT_THAT(guardado("12345678", "nombre"), ElementsAre("ANA"));

    allowWrites("persona");
    eliminar(Answer::Ok);
    EXPECT_THAT(said(), ElementsAre(Has("Desea continuar"), "Registro Eliminado Correctamente"));
    EXPECT_THAT(gridRows("grdLista"), ElementsAre(Has("ALARCÓN")));
    // The person goes as well, not just the enrolment in this unit.
    EXPECT_THAT(rows("SELECT 1 FROM persona WHERE num_doc = '12345678'"), IsEmpty());
}

TEST_F(Busqueda, NobodyIsDeletedWhileARowRefersToThem)
{
    // One statement for each kind of reference: an enrolment in another unit, a receipt, a
    // property and a file's representative.
    const QStringList referencias{
        R"(INSERT INTO persona_municipio (persona_municipio_id, sec_ejec, tipo_doc, num_doc)
           VALUES (900, 100002, '01', '%dni'))",
        "UPDATE recibo SET propietario_id = %id",
        "UPDATE predio SET propietario_id = %id WHERE es_inafecto = 'S'",
        "UPDATE predio_expediente SET tipo_doc_representante = '01', num_doc_representante = '%dni'",
    };
    int numero = 70000000;
    for (QString referencia : referencias) {
        SCOPED_TRACE(referencia.toStdString());
        // A new person in each round, from 70000001 on, so that the reference left by one round
        // cannot be what refuses the next.
        const QString dni = QString::number(++numero);
        inscribir(dni);
        // The loop variable is a copy, so replacing in place leaves the list alone. The id exists
        // only once the person has been enrolled.
        given(referencia.replace("%dni", dni).replace("%id", guardado(dni, "persona_municipio_id").first()));
        buscar(dni);
        eliminar(Answer::Ok);
        EXPECT_THAT(said(), ElementsAre(Has("Desea continuar"), Has("No se puede eliminar")));
        // The enrolment in another unit gives two rows for that person, so this asks for one of
        // them to be this unit's.
        EXPECT_THAT(guardado(dni, "sec_ejec"), Contains("100001"));
        EXPECT_EQ(gridRows("grdLista").size(), 1);
    }
}

using AyudaPorNombre = PadronTest;

TEST_F(AyudaPorNombre, HandsBackTheDocumentChosen)
{
    // The result is stored when the picker closes, so it can be checked only after the last keys.
    act([this] { elegido = abrir_wq_ayuda_cont_nombre(session); });
    type("\n\n\n\n");
    EXPECT_THAT(said(), ElementsAre("Ingrese texto a buscar....."));
    type("nadie\n\n\n\n");
    EXPECT_FALSE(enabled("cmdAceptar"));
    // The text is found inside a name too, as in SAN PEDRO. PEÑA comes before PESQUERA because Ñ
    // sorts after N and before S.
    type("txtApellidoPaterno", "pe\n\n\n\n");
    EXPECT_THAT(gridRows("grdLista"), ElementsAre("PARROQUIA SAN PEDRO PESCADOR|RUC|20900000334",
                                                  "PEÑA QUISPE, MARGARITA|DNI|90000015",
                                                  "PESQUERA MAR SERENO S.A.C.|RUC|20900000301"));
    takePicture();
    press(Qt::Key_End);
    type("\n\n");
    // The grid says RUC, but what is handed back is the type's code, 06.
    EXPECT_EQ(elegido, (Documento{"06", "20900000301"}));
}

TEST_F(AyudaPorNombre, OfExemptOwnersFindsANameTypedWithOtherAccents)
{
    act([this] { elegido = abrir_wq_ayuda_cont_inafecto(session); });
    type("párroquia\n\n");
    EXPECT_THAT(gridRows("grdLista"), ElementsAre(Has("PARROQUIA")));
    press(Qt::Key_Escape);
}

TEST_F(AyudaPorNombre, OfExemptOwnersListsNoOthers)
{
    act([this] { elegido = abrir_wq_ayuda_cont_inafecto(session); });
    type("p\n\n");
    // PESQUERA, which the general picker offers for a similar text, is left out here.
    EXPECT_THAT(gridRows("grdLista"), ElementsAre(Has("LOS PINOS"), Has("PARROQUIA")));
    takePicture();
    press(Qt::Key_Escape);
    EXPECT_EQ(front(), "mainWindow");
    // Escape hands back no document at all, rather than an empty one.
    EXPECT_EQ(elegido, std::nullopt);
}

using Padron = PadronTest;

TEST_F(Padron, ALookUpFindsOnlyThisUnitsTaxpayers)
{
    inscribirEnOtraUnidad("70000001");
    // The search screen does find this person. The look-ups refuse both the document and the id,
    // because the enrolment belongs to another unit.
    EXPECT_FALSE(padron::porDocumento(*connection, {"01", "70000001"}));
    EXPECT_FALSE(padron::porId(*connection, guardado("70000001", "persona_municipio_id").first().toInt()));

    // The number is given with a trailing space and must still match.
    const padron::Contribuyente parroquia = padron::porDocumento(*connection, {"06", "20900000334 "}).value();
    EXPECT_EQ(parroquia.id, 33);
    EXPECT_EQ(parroquia.nombreCompleto, "PARROQUIA SAN PEDRO PESCADOR");
    EXPECT_TRUE(parroquia.inafecto && !parroquia.pensionista);
    EXPECT_TRUE(padron::porId(*connection, 7).value().pensionista);
}

} // namespace
} // namespace vask::test
