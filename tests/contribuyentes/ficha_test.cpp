/*
 * Works the taxpayer's form in its modes for creating and modifying, from the keys typed to the
 * columns stored. The form is started through the fixture, stays open while the test types, and
 * leaves the document in a shared field when it closes. Boxes of fixed length pass the focus on by
 * themselves when full, so many key strings run two values together. The save checks the fields in
 * a fixed order and puts the focus on the first one that fails. A further group of tests covers
 * the address picker and what is written when another unit, another user or a failing table is
 * involved.
 */
#include "padron_test.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vask::test {
namespace {

class Ficha : public PadronTest {
protected:
    void abrir(ModoFicha modo, const Documento& documento = {})
    {
        // Captures copies, because the form goes on after this function has returned, when a
        // document passed as a temporary is already gone.
        act([=, this] { elegido = abrir_wq_mantenimiento_contribuyente(session, modo, documento); });
    }

    /// From the development's box: the first block side of the first development found.
    void ubicar(const QString& habilitacion)
    {
        press(Qt::Key_F1);
        type(habilitacion + "\n\n");
        click("Aceptar");
    }

    // Exactly one message is expected, and the focus on the missing field lets the caller type the
    // next value without naming its box.
    void esperarRechazo(const QString& nota, const QString& foco)
    {
        click("Grabar");
        EXPECT_THAT(said(), ElementsAre(nota));
        EXPECT_EQ(focused(), foco);
    }
};

TEST_F(Ficha, RegistersALocalPensionerByKeyboard)
{
    abrir(ModoFicha::Crear);
    type("\n1234567\n");
    EXPECT_THAT(said(), ElementsAre("El DNI es de 8 digitos...corrija"));
    // The eighth digit fills the box and moves on, so the surname follows without Enter. Its
    // trailing space is not stored.
    type("12345678d'onofrio \nsoto\nana maría\n\n");
    press(Qt::Key_F3);
    type("jazm\n\n\n");
    press(Qt::Key_Down);
    type("\n\n\n\n");
    // The nine digits of the telephone also fill their box, so ap-4 lands in the next one. The
    // last space ticks the pensioner's box, which opens the fields typed below.
    type("\n\n\n125\n\n\n\n987654321ap-4\nAna@Example.com\n ");
    // Read as 2, r-15, 01/02/2026, exp-77, 15/01/2026 and 1250.5. The dates are full after eight
    // digits and need no Enter, and the 2 is stored as 02.
    type("2\nr-15\n01022026exp-77\n150120261250.5\n");
    takePicture();
    type("\n");

    EXPECT_THAT(said(), IsEmpty());
    EXPECT_EQ(elegido, (Documento{"01", "12345678"}));
    EXPECT_THAT(guardado("12345678", "apellido_paterno, apellido_materno, nombre, direccion, domicilio, km, "
                                     "sec_ejec, fecha_inscripcion, estado_envio, es_rentas, es_inafecto"),
                ElementsAre("D'ONOFRIO|SOTO|ANA MARÍA| | | |100001|15/06/2026|P|N|N"));
    // A local address leaves department and district empty and takes development, street, sector
    // and block from the side that was picked. The e-mail keeps its small letters, unlike the
    // names.
    EXPECT_THAT(guardado("12345678",
                         "es_foraneo, departamento, distrito, tipo_habilitacion, nombre_habilitacion, "
                         "tipo_via, nombre_via, numero_direccion, lote, sector_catastral, "
                         "manzana_catastral, telefono, casilla_postal, email"),
                ElementsAre("N|||1|LOS JAZMINES|3|LAS ORQUÍDEAS|125||2|3|987654321|AP-4|Ana@Example.com"));
    EXPECT_THAT(guardado("12345678", "es_pensionista, base_legal, resolucion, fecha_inicio, "
                                     "expediente_administrativo, expediente_fecha, remuneracion_pensionista"),
                ElementsAre("S|02|R-15|01/02/2026|EXP-77|15/01/2026|1250.50"));
}

TEST_F(Ficha, TheSaveAsksForWhatIsMissingInOrder)
{
    abrir(ModoFicha::Crear);
    esperarRechazo("Ingrese Número Documento.....", "txtNumeroDocumento");
    // This number is already registered, but that is reported last, once nothing else is missing.
    type("90000001");
    esperarRechazo("Ingrese Apellido Paterno.....", "txtApellidoPaterno");
    type("a");
    esperarRechazo("Ingrese Apellido Materno.....", "txtApellidoMaterno");
    type("b");
    esperarRechazo("Ingrese Nombres.....", "txtNombre");
    type("c");
    esperarRechazo("Ingrese Nombre de Habilitación.....", "txtNombreHabilitacion");
    ubicar("serena");
    // Turning to an address outside the district drops the development just picked, so its name is
    // asked for again further down.
    click("Foráneo");
    esperarRechazo("Ingrese Departamento.....", "cboDepartamento");
    choose("cboDepartamento", "LIMA");
    esperarRechazo("Ingrese Provincia.....", "cboProvincia");
    choose("cboProvincia", "CAÑETE");
    esperarRechazo("Ingrese Distrito.....", "cboDistrito");
    choose("cboDistrito", "VILLA SERENA");
    esperarRechazo("Ingrese Tipo de Habilitación.....", "cboTipoHabilitacion");
    choose("cboTipoHabilitacion", "URBANIZACIÓN");
    esperarRechazo("Ingrese Nombre de Habilitación.....", "txtNombreHabilitacion");
    type("el olivar");
    esperarRechazo("Ingrese Tipo de Via.....", "cboTipoVia");
    choose("cboTipoVia", "CALLE");
    esperarRechazo("Ingrese Nombre de Via.....", "txtNombreVia");
    type("real");
    esperarRechazo("Ingrese Dirección.....( se requiere al menos un dato)", "txtBlock");
    type("txtInterior", "b");
    click("CheckEs_pensionista");
    // No legal basis has the code 77, so both the code and its name are emptied and the save still
    // asks for it.
    type("77");
    EXPECT_EQ(text("txtBase_legal") + text("txtBase_legal_nombre"), "");
    esperarRechazo("Ingrese Base Legal.....", "txtBase_legal");
    press(Qt::Key_F1);
    type("\n");
    esperarRechazo("Ingrese Expediente Administrativo.....", "txtExpediente_administrativo");
    type("x");
    esperarRechazo("Ingrese la Fecha del Expediente Administrativo.....", "txtEXpediente_Fecha");
    type("01012026");
    esperarRechazo("Ingrese la  remuneración del pensionista.....", "txtRemuneracion_mensual");
    type("900");
    // VILLA SERENA is the office's own district, so it cannot serve as an outside address. The
    // check waits until the fields are complete.
    esperarRechazo("Foráneo no debe ser de la misma localidad.....", "cboDepartamento");
    choose("cboDistrito", "SAN VICENTE");
    esperarRechazo("Contribuyente ya existe.....verifique.", "txtNumeroDocumento");

    type("12345678");
    click("Grabar");
    // No block side or sector remains from the first address, and a telephone left empty is stored
    // as 0.
    EXPECT_THAT(guardado("12345678", "es_foraneo, departamento, provincia, distrito, nombre_habilitacion, "
                                     "nombre_via, cuadra_lado_id, sector_catastral, telefono"),
                ElementsAre("S|15|05|01|EL OLIVAR|REAL|||0"));
}

TEST_F(Ficha, OnlyALegalEntityIsExemptAndAChangeOfTypeIsCheckedAgain)
{
    abrir(ModoFicha::Crear);
    // The given name and the pensioner's tick are set under DNI so that the change to RUC has
    // something to remove.
    type("txtNombre", "sobra");
    click("CheckEs_pensionista");
    choose("cboTipoDocumento", "RUC");
    EXPECT_THAT(text("txtApellidoPaterno_caption"), Has("Razón Social"));
    EXPECT_FALSE(visible("txtNombre") || ticked("CheckEs_pensionista") || enabled("CheckEs_pensionista"));
    // A RUC that begins with 10 cannot be exempt. The one typed next begins with 20, which opens
    // the box, and the space after the name ticks it.
    type("\n10123456781");
    EXPECT_FALSE(enabled("CheckEs_inafecto"));
    type("txtNumeroDocumento", "20123456781club de madres\n \n\n");
    EXPECT_EQ(text("CheckEs_inafecto"), "Inafecto");
    ubicar("serena");
    type("txtLote", "7");

    // Going back takes the exemption away and shows the given names empty. The number still has
    // eleven digits, so the save refuses it as a DNI.
    choose("cboTipoDocumento", "DNI");
    EXPECT_FALSE(ticked("CheckEs_inafecto") || enabled("CheckEs_inafecto"));
    EXPECT_EQ(text("txtNombre"), "");
    esperarRechazo("El DNI es de 8 digitos...corrija", "txtNumeroDocumento");

    // The box lets go only with a DNI.
    type("12345678");
    choose("cboTipoDocumento", "RUC");
    // The exemption was lost with the change of type, so the space at the end ticks it again.
    type("\n20123456781\n\n ");
    click("Grabar");
    EXPECT_THAT(guardado("20123456781", "apellido_paterno, apellido_materno, nombre, es_inafecto"),
                ElementsAre("CLUB DE MADRES| | |S"));
}

TEST_F(Ficha, ANumberLongerThanItsNewTypeIsShortenedKeyByKey)
{
    abrir(ModoFicha::Crear);
    choose("cboTipoDocumento", "RUC");
    type("\n20123456781");
    choose("cboTipoDocumento", "DNI");
    click("txtNumeroDocumento");
    // Changing the type does not cut the number. From 20123456781 the two Backspaces leave
    // 201234567, and Delete at the start leaves 01234567.
    for (const Qt::Key key :
         {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Home, Qt::Key_Delete})
        press(key);
    // Eight digits reached by deleting do not move the focus on, as typing the eighth does.
    EXPECT_EQ(text("txtNumeroDocumento") + '|' + focused(), "01234567|txtNumeroDocumento");
    type("9");
    EXPECT_THAT(said(), ElementsAre(refusedKey));
    EXPECT_EQ(text("txtNumeroDocumento"), "01234567");
}

TEST_F(Ficha, ControlAndDirectionCharactersAreRefusedTypedOrPasted)
{
    abrir(ModoFicha::Crear);
    type("txtApellidoPaterno", "ab");
    // The length is given because the text would otherwise end at the null character. The others
    // hold a tab and marks that change the direction of writing.
    for (const QString& pegado :
         {QString::fromUtf8("a\0b", 3), QString("a\tb"), QString("\u202Eab"), QString("ab\u2069")}) {
        QGuiApplication::clipboard()->setText(pegado);
        press(Qt::Key_V, Qt::ControlModifier);
    }
    for (const char16_t tecleado : {u'\0', u'\u202D'})
        type(QString(QChar(tecleado)));
    // Four texts pasted and two characters typed, with one refusal for each. A refused paste is
    // dropped whole, so its ordinary letters do not get in either.
    EXPECT_THAT(said(), ElementsAre(refusedKey, refusedKey, refusedKey, refusedKey, refusedKey, refusedKey));
    EXPECT_EQ(text("txtApellidoPaterno"), "AB");

    // An ordinary space is accepted, and pasted letters become capitals just as typed ones do.
    QGuiApplication::clipboard()->setText("c d");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text("txtApellidoPaterno"), "ABC D");
}

TEST_F(Ficha, AFailedCreationLeavesNoPersonAndKeepsWhatWasTyped)
{
    abrir(ModoFicha::Crear);
    type("\n12345678a\nb\nc\n\n");
    ubicar("serena");
    type("\nb");
    // Fails the enrolment alone. The person belongs to the same save, so no row of theirs may
    // remain either.
    failWrites("persona_municipio");
    click("Grabar");
    EXPECT_THAT(said(), ElementsAre(errorBox, grabacionFallida.text));
    EXPECT_THAT(rows("SELECT 1 FROM persona WHERE num_doc = '12345678'"), IsEmpty());

    allowWrites("persona_municipio");
    // Saves again without retyping, which works only if the form still holds the entry.
    click("Grabar");
    EXPECT_THAT(guardado("12345678", "nombre, block"), ElementsAre("C|B"));
}

TEST_F(Ficha, SavingWithoutChangesKeepsEveryColumn)
{
    given("UPDATE persona_municipio SET resolucion_fecha = '2024-05-06' WHERE num_doc = '90000007'");
    for (const Documento& documento : {Documento{"01", "90000007"}, Documento{"01", "90000035"},
                                       Documento{"04", "900000029"}, Documento{"06", "20900000334"}}) {
        // Compares the whole stored row, so a column that the form emptied, trimmed or rewrote in
        // another format would show up.
        const QStringList antes = guardado(documento.numero, "*");
        abrir(ModoFicha::Modificar, documento);
        EXPECT_EQ(focused(), "txtApellidoPaterno");
        click("Grabar");
        EXPECT_EQ(elegido, documento);
        EXPECT_EQ(guardado(documento.numero, "*"), antes);
    }
}

TEST_F(Ficha, AModificationChangesThisUnitsRowOnly)
{
    inscribirEnOtraUnidad("90000007");
    // The name has 32 characters and the taxpayer's column receives the first 30, which is why
    // CASTILLA ends as CASTIL below.
    given("UPDATE via SET nombre = 'GRAN MARISCAL DON RAMÓN CASTILLA' WHERE via = 3");
    abrir(ModoFicha::Modificar, {"01", "90000007"});
    EXPECT_EQ(text("cboDistrito"), "90 - VILLA SERENA");
    // A remuneration of 0 is not accepted, and the box returns to the stored amount.
    type("txtRemuneracion_mensual", "0\n");
    EXPECT_EQ(text("txtRemuneracion_mensual"), "893.00");
    // Removing the tick empties the legal basis and the dates and sets the remuneration to 0.00 in
    // the row.
    click("CheckEs_pensionista");
    type("txtLote", "4");
    click("Grabar");
    // The second row is the other unit's enrolment of the same person, which must have neither the
    // street nor the lot.
    EXPECT_THAT(guardado("90000007", "nombre_via, lote, es_pensionista, base_legal, fecha_inicio, "
                                     "expediente_fecha, remuneracion_pensionista"),
                ElementsAre("GRAN MARISCAL DON RAMÓN CASTIL|4|N||||0.00", "||N||||0.00"));
}

TEST_F(Ficha, OfAnotherUnitsTaxpayerOnlyTheNamesChange)
{
    inscribirEnOtraUnidad("70000001");
    abrir(ModoFicha::Modificar, {"01", "70000001"});
    // The form shows a district although the column itself is empty, and the save must not write
    // it there.
    EXPECT_EQ(text("cboDistrito"), "01 - CUSCO");
    EXPECT_FALSE(enabled("txtBlock") || enabled("Optiongroup1") || enabled("CheckEs_pensionista"));
    type("nuevo\n\n\n\n");
    // The names change, but the enrolment stays with unit 100002 and is not moved to this one.
    EXPECT_THAT(guardado("70000001", "apellido_paterno, sec_ejec, distrito"), ElementsAre("NUEVO|100002|"));
}

TEST_F(Ficha, ATaxpayerDeletedMeanwhileIsNeitherSavedNorOpened)
{
    inscribir("70000001", unit);
    // Without an address the save would stop at the missing fields and never get as far as the
    // deleted row.
    given("UPDATE persona_municipio SET cuadra_lado_id = 1, lote = '1' WHERE num_doc = '70000001'");
    abrir(ModoFicha::Modificar, {"01", "70000001"});
    given("DELETE FROM persona_municipio WHERE num_doc = '70000001'");
    click("Grabar");
    // The row vanished while the form was open, so the save has to notice that there is nothing to
    // update and must not create it again.
    EXPECT_THAT(said(), ElementsAre(Has("Otro usuario ha eliminado"), grabacionFallida.text));
    press(Qt::Key_Escape);
    EXPECT_EQ(elegido, std::nullopt);

    abrir(ModoFicha::Modificar, {"01", "70000002"});
    EXPECT_THAT(said(), ElementsAre(Has("NO se encuentra registrado")));
    EXPECT_EQ(front(), "mainWindow");
}

TEST_F(Ficha, ThePickerFollowsEachListAndAcceptsOnlyABlockSide)
{
    // Changes the choices on offer: two streets are disabled, and development 4 gets one more
    // side, on street 9.
    given(R"(UPDATE via SET estado = 'I' WHERE via IN (7, 8);
             INSERT INTO cuadra_lado VALUES (900, 100001, 4, 9, 'Z', 3, 1))");
    abrir(ModoFicha::Modificar, {"01", "90000001"});
    click("txtNombreHabilitacion");
    press(Qt::Key_F1);
    type("\n\n");
    EXPECT_THAT(said(), ElementsAre("Ingrese texto a buscar....."));
    // The accent typed does not count and the text may lie inside the name, so both CANTERA and
    // AMANECER match.
    type("án\n\n");
    EXPECT_THAT(gridRows("grdHabilitaciones"), ElementsAre(Has("LA CANTERA"), Has("NUEVO AMANECER")));
    press(Qt::Key_Down);
    // This development offers no block side, so there is nothing to accept, and Escape leaves the
    // old address as it was.
    EXPECT_THAT(gridRows("grdLados"), IsEmpty());
    EXPECT_FALSE(enabled("cmdAceptar"));
    press(Qt::Key_Escape);
    EXPECT_EQ(text("txtNombreVia"), "DOS DE MAYO");

    // Picks a side and, unless the second argument is negative, a block of it. Saving closes the
    // form, so it has to be opened again before the next call.
    const auto mudar = [this](int lado, int manzana) {
        click("txtNombreHabilitacion");
        press(Qt::Key_F1);
        type("a\n\n");
        clickCell("grdLados", lado);
        if (manzana >= 0) {
            clickCell("grdManzanas", manzana);
            takePicture();
        }
        click("Aceptar");
        click("Grabar");
        return guardado("90000001", "nombre_via, sector_catastral, manzana_catastral");
    };
    EXPECT_THAT(mudar(3, 1), ElementsAre("INDUSTRIAL|4|4"));
    abrir(ModoFicha::Modificar, {"01", "90000001"});
    // With no block chosen, sector and block are stored as 0, where the first call stored 4 and 4.
    EXPECT_THAT(mudar(4, -1), ElementsAre("INDUSTRIAL|0|0"));
}

} // namespace
} // namespace vask::test
