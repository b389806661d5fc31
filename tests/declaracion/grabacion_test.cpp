/*
 * Types whole declarations into the screen as a clerk would and compares its messages, its boxes
 * and the rows it leaves in the database. A test opens one kind of declaration through its
 * fixture, fills or loads it with the helpers, saves, and then queries the tables by declaration
 * id, 60 being the one a test creates. Keys go to whatever box has the focus, so the order of the
 * typed strings is part of what is tested. Reading the messages also takes them, which is why an
 * expected list covers just what came since the last reading.
 */
#include "declaracion_test.h"

namespace vask::test {
namespace {

// The relationship comes first because guardado() sorts by the first column: the titular (1) is
// listed before the spouse (2). A row "2|4|1" is taxpayer 4 as the spouse on property 1.
const QString personas = "tipo_parentesco, propietario_id, predio_id";

// Goes through the full cycle: fill, add a building line, save, assess. The state of the toolbar
// is checked between the steps, since each step changes what the clerk may do next.
TEST_F(Declarativa, ANewPropertyIsDeclaredSavedAndAssessedByKeyboard)
{
    EXPECT_EQ(title(), "Declaración Jurada de Autoavaluo Año de Liquidación-2026 (DECLARATIVAS) ");
    EXPECT_EQ(barra(), "Nuevo Expedientes");
    llenar();
    EXPECT_EQ(barra(), "Grabar Restaurar");
    // Two properties stand on this side, but the third sequence is the other side's.
    EXPECT_EQ(text("txtcod_lote"), "01-04-0003");
    menuDeLineas("Insertar");
    type("casa\n01032003071\nbcdaede590\n");
    EXPECT_EQ(texts({"txtvalormuro", "txtTotal", "txtValor_arancel"}), "229.39|734.44|218.00");
    // The assessment works on saved rows, so with the form still unsaved it has to be refused,
    // without a change to what was typed.
    alt('G');
    EXPECT_THAT(said(), ElementsAre("Antes debe grabar sus cambios"));

    EXPECT_THAT(grabar(), ElementsAre(grabacionSatisfactoria));
    EXPECT_EQ(barra(), "Nuevo Eliminar Modificar Expedientes");
    // The box showed 0003 before the save, one past the two properties on this side. The saved
    // code must skip the number that the other side already uses, so it becomes 0004, the same as
    // cod_predio in the view below.
    EXPECT_EQ(text("txtcod_lote"), "01-04-0004");
    // Asks for the lock as another workstation: true means that the screen still holds the
    // declaration after saving it.
    EXPECT_TRUE(bloqueada(60));
    // Shows how typed values are stored: numbers are padded to ten digits (900 becomes
    // 0000000900), 15032026 becomes a date and motive 04 becomes 4. The last column is a
    // condition, and its S says that the notary is null and not an empty text.
    EXPECT_THAT(
        guardado("predio_expediente",
                 "predio_id, ano_declaracion, numero_declaracion, numero_recepcion, fecha_recepcion, "
                 "fecha_proceso, motivo_declaracion, porcentaje_copropiedad, area_terreno, nombre_predio, "
                 "fecha_adquisicion, num_doc_representante, transferencia_notaria IS NULL"),
        ElementsAre("44|2026|0000000900|0000000077|15/03/2026|15/06/2026|4|100.00|700.000| |01/01/1901| |S"));
    EXPECT_THAT(rows("SELECT predio_ubicacion_id, cod_predio, numero_direccion, km, es_inafecto "
                     "FROM predio_ubicacion_vw WHERE predio_id = 44"),
                ElementsAre("44|01040004|133||N"));
    EXPECT_THAT(guardado("predio_expediente_propietario", personas), ElementsAre("1|12|44"));
    // Saving a declaration also registers the property for its owner and for the year; a missing
    // row in either table would make this join come back empty.
    EXPECT_THAT(rows("SELECT propietario_id, ano_aplicacion FROM predio_propietario "
                     "JOIN predio_anual USING (predio_id) WHERE predio_id = 44"),
                ElementsAre("12|2026"));

    alt('G');
    EXPECT_THAT(messages.take(true), Contains("Autoavalúo generado correctamente."));
    EXPECT_THAT(gridRows("GrdConstruccion"),
                ElementsAre("01-03|23|01|BCDAEDE|734.44|No Corresponde|594.90|590.00|350,991.00|CASA"));
    // Depreciation of 19% turns the unit value 734.44 into 594.90, and times 590.00 of area that
    // is 350,991.00. The land is 700 x 218.00 = 152,600.00, and the two add up to 503,591.00.
    EXPECT_EQ(texts({"txtPorcentaje_depreciacion", "TxtValor_terreno_urbano", "txtautoavaluo"}),
              "19.00|152,600.00|503,591.00");
    // The condition is false just when both are disabled: after the assessment it can neither be
    // repeated nor have its land area edited.
    EXPECT_FALSE(enabled("cbAutovaluo") || enabled("txtArea_terreno"));
    EXPECT_TRUE(bloqueada(60));
    EXPECT_THAT(inconsistencies(), IsEmpty());
}

// House number 145 already belongs to property 1, so this declaration must attach to it. The
// second half clears the screen, finds the declaration again and takes persons off it.
TEST_F(Informativa, ATransferOfAnExistingPropertyIsSavedFoundAndChanged)
{
    empezar("01");
    type("01052\n50\n");
    // The representative's document comes first and the spouse's second. Further down, 90000003 is
    // stored on the declaration itself, while taxpayer 4 becomes a row of its own with
    // relationship 2.
    type("\n0190000003");
    takePicture();
    type("\n\n\n0190000004");
    takePicture();
    // The transfer date is typed with a two-digit year, 010326, and stored as 01/03/2026; the
    // notary's name is stored in capitals.
    type("\n\n010326\nnotaría lima\n01kardex 9\n");
    for (const char* dni : {"90000001", "90000002"}) {
        alt('T');
        chooseFromMenu("grd_Transfirientes", "Crear");
        type(QString("\n%1\n").arg(dni));
    }
    // Types nothing and is there for the focus: ubicar() types into the current box and has to
    // begin at the development.
    type("txtCodigo_zona", {});
    ubicar("145");
    type("0102\n\n\n0101");
    EXPECT_EQ(text("txtcod_lote"), "01-04-0001");
    // The refusal leaves the focus on the land area, so the next line can type 180 without naming
    // the box.
    EXPECT_THAT(grabar(), ElementsAre("Ingrese el Area del Terreno"));
    type("180");
    EXPECT_THAT(grabar(), ElementsAre(grabacionSatisfactoria));
    // The demo's next property is 44, so a count of 43 proves that the save reused property 1 and
    // created none.
    EXPECT_EQ(scalar("SELECT count(*) FROM predio"), 43);
    EXPECT_THAT(guardado("predio_expediente_propietario", personas), ElementsAre("1|12|1", "2|4|1"));
    EXPECT_THAT(guardado("predio_expediente",
                         "num_doc_representante, transferencia_fecha, transferencia_notaria, "
                         "motivo_especificado, numero_copropiedad, porcentaje_copropiedad"),
                ElementsAre("90000003|01/03/2026|NOTARÍA LIMA|1|2|50.00"));

    // Starting a new declaration and dropping it empties the screen, so what is checked after
    // loading comes from the database and not from what was typed before.
    pulsar(Nuevo);
    pulsar(Restaurar);
    EXPECT_EQ(barra(), "Nuevo Expedientes");
    // This is the spouse's document, not the titular's: the search has to find a declaration
    // through either of them, and the titular shown is still MENDOZA.
    cargar("0190000004");
    EXPECT_THAT(gridRows("grd_Transfirientes"), ElementsAre("01|90000001|ALARCÓN BENITES ROSA MARÍA",
                                                            "01|90000002|BARRIENTOS CUEVA JULIO CÉSAR"));
    EXPECT_EQ(texts({"txtApe_Pat_Tit", "txtdescmotivo1", "txtdescvia", "lb_paridad", "txtcod_lote"}),
              "MENDOZA|COMPRA|DOS DE MAYO (JIRÓN)|IMPAR|01-04-0001");
    EXPECT_TRUE(ticked("chbConyuge") && ticked("chbRepresentanteLegal"));

    pulsar(Modificar);
    takePicture();
    EXPECT_EQ(barra(), "Grabar Restaurar");
    EXPECT_FALSE(enabled("pPredio_Construccion"));
    // The menu acts on the current row, here the first one, so of the transferors 1 and 2 just 2
    // is left in the table after the save.
    alt('T');
    chooseFromMenu("grd_Transfirientes", "Eliminar");
    // Enter on the document type and Escape out of the dialog take the spouse off the declaration;
    // the row "2|4|1" saved earlier is gone after the next save.
    click("cbConyuge");
    type("txtTipo_Doc_Con", "\n");
    press(Qt::Key_Escape);
    EXPECT_THAT(grabar(), ElementsAre(grabacionSatisfactoria));
    EXPECT_THAT(guardado("predio_transferencia", "propietario_id"), ElementsAre("2"));
    EXPECT_THAT(guardado("predio_expediente_propietario", personas), ElementsAre("1|12|1"));
}

// Makes each table that a save writes fail in turn. The form is filled once and never retyped, so
// the last save also proves that no failure lost anything of it.
TEST_F(Declarativa, AFailureAtAnyStepLeavesNoRowAndKeepsWhatWasTyped)
{
    const QStringList tablas{"predio_ubicacion",   "predio",
                             "predio_expediente",  "predio_resumen",
                             "predio_anual",       "predio_caracteristica",
                             "predio_propietario", "predio_expediente_propietario"};
    // The join supplies the brackets between the tables, the prefix opens the first subquery and
    // the final bracket closes the last. The result is a single row with eight counts, which can
    // be compared as a whole.
    const QString censo = "SELECT (SELECT count(*) FROM " + tablas.join("), (SELECT count(*) FROM ") + ')';
    const QStringList antes = rows(censo);
    llenar();
    menuDeLineas("Insertar");
    type("\n010320030701");
    for (const QString& tabla : tablas) {
        failWrites(tabla);
        EXPECT_THAT(grabar(), ElementsAre(errorBox, "Problemas en la grabación")) << tabla.toStdString();
        EXPECT_EQ(rows(censo), antes) << tabla.toStdString();
        // Must be undone before the next round, or the save would stop again at the earlier table
        // and the later ones would not be reached.
        allowWrites(tabla);
    }
    EXPECT_THAT(grabar(), ElementsAre(grabacionSatisfactoria));
    EXPECT_THAT(guardado("predio_expediente JOIN predio_ubicacion_vw USING (predio_id)",
                         "numero_direccion, area_terreno"),
                ElementsAre("133|700.000"));
    EXPECT_THAT(guardado("predio_caracteristica", "secuencia, ano_construccion, categoria_techo"),
                ElementsAre("1|2003|J"));
}

// Moves declaration 14 three times. Its persons must follow to each property, and a property left
// behind loses its entry for the year unless somebody else has declared it.
TEST_F(Declarativa, AMoveTakesThePersonsAndTheYearAlong)
{
    // Limited to the properties that the moves touch, so that the rest of the demo's entries for
    // the year do not matter.
    const QString anuales = "SELECT predio_id FROM predio_anual "
                            "WHERE ano_aplicacion = 2026 AND predio_id IN (1, 12, 42, 44, 45) ORDER BY 1";
    cargar("0190000001");
    pulsar(Modificar);
    // No property has number 147, so the move creates number 44. Property 1 then drops out of the
    // year and 44 comes in; 12 was there before.
    type("txtnum_direccion", "147");
    EXPECT_THAT(grabar(), ElementsAre(grabacionSatisfactoria));
    EXPECT_THAT(guardado("predio_expediente_propietario", personas, 14), ElementsAre("1|1|44", "2|2|44"));
    EXPECT_THAT(rows(anuales), ElementsAre("12", "44"));

    // Again without loading, to a property that a co-owner has declared, and away from it.
    for (const auto& [direccion, quedan] :
         {std::pair{"2\n5\ni\n2\n2240\n\n\n9\n", QStringList{"12"}},
          std::pair{"2\n6\nj\n1\n1195\n\n\n20\n", QStringList{"12", "42"}}}) {
        pulsar(Modificar);
        // After the block come the block number, one digit for the side and the house number:
        // "2\n2240" is block 2, side 2, number 240, and "1\n1195" is block 1, side 1, number 195.
        // Property 12 stays in the year after the second move because its co-owner declared it.
        type("txtCodigo_zona", direccion);
        EXPECT_THAT(grabar(), ElementsAre(grabacionSatisfactoria));
        EXPECT_EQ(rows(anuales), quedan);
    }
    EXPECT_THAT(guardado("predio_expediente_propietario", personas, 14), ElementsAre("1|1|42", "2|2|42"));
    EXPECT_THAT(guardado("predio_resumen", "arancel, estado_proceso", 14), ElementsAre("176.00|N"));
    // Unlike the entries for the year, the links between owner and property stay: taxpayer 1 keeps
    // a row for each place that the declaration passed through.
    EXPECT_THAT(rows("SELECT predio_id FROM predio_propietario WHERE propietario_id = 1 ORDER BY 1"),
                ElementsAre("1", "12", "42", "44"));
}

// What was found while typing is not relied on: the save looks the address up again, both to
// refuse one that does not exist and to find a property registered in the meantime.
TEST_F(Declarativa, TheSaveSettlesThePropertyAgain)
{
    cargar("0190000001");
    pulsar(Modificar);
    // The street is not in this development, and its box is never visited.
    type("txtCodigo_zona", "2");
    EXPECT_THAT(grabar(), ElementsAre("La Ubicación del Predio no esta Registrada correctamente"));
    // Restoring has to bring back the code along with the property's code, since the refused save
    // left the form with development 2.
    pulsar(Restaurar);
    EXPECT_EQ(texts({"txtCodigo_zona", "txtcod_lote"}), "0001|01-04-0001");
    EXPECT_EQ(barra(), "Nuevo Modificar Expedientes");

    llenar();
    // Registered after the form was filled, as if by another workstation, at the very number 133
    // that the form holds. The save has to take property 500 and not create one of its own.
    given(
        "INSERT INTO predio_ubicacion SELECT sec_ejec, 500, cuadra_lado_id, NULL, NULL, '133', NULL, 0, 4, 1, 9 "
        "FROM predio_ubicacion WHERE predio_ubicacion_id = 1;"
        "INSERT INTO predio (predio_id, sec_ejec, predio_ubicacion_id) VALUES (500, 100001, 500)");
    EXPECT_THAT(grabar(), ElementsAre(grabacionSatisfactoria));
    EXPECT_THAT(guardado("predio_expediente", "predio_id"), ElementsAre("500"));
}

// With the address left alone the property stays as it was, even when its number in the register
// no longer matches the one on the screen. The tariff, however, is read anew.
TEST_F(Declarativa, AnUntouchedAddressKeepsItsPropertyThoughTheRegisterChanges)
{
    cargar("0190000001");
    // Runs after loading, so the screen still holds the old number. Looking up 145 again would
    // find nothing and create a second property.
    given("UPDATE predio_ubicacion SET numero_direccion = '149' WHERE predio_ubicacion_id = 1;"
          "UPDATE arancel_cuadra_lado SET arancel = 300");
    pulsar(Modificar);
    type("txtNroRecepcion", "5");
    EXPECT_THAT(grabar(), ElementsAre(grabacionSatisfactoria));
    EXPECT_THAT(guardado("predio_expediente JOIN predio_resumen USING (predio_expediente_id)",
                         "predio_id, arancel", 14),
                ElementsAre("1|300.00"));
    EXPECT_EQ(scalar("SELECT count(*) FROM predio"), 43);
}

// Starts from a taxpayer and nothing else and saves after each answer, which walks through the
// checks one by one in the order in which the screen makes them.
TEST_F(Declarativa, TheSaveAsksForWhatIsMissingInOrder)
{
    pulsar(Nuevo);
    type("0190000012");
    // Each entry is a refusal, the box that must then have the focus, and the keys that satisfy
    // it. Some keys run on into later boxes: the 301 typed after the side does not count as any of
    // the three numbers that the next refusal asks for.
    const struct {
        const char* mensaje;
        const char* foco;
        const char* teclas;
    } pasos[] = {
        {"Ingrese el Número de Declaración", "txtExpediente", "900"},
        {"Ingrese Fecha de la Declaración", "txtFecha_Creacion", "15032026"},
        {"Ingrese el Tipo de Declaración Jurada Predio Urbano/Predio Rural", "txttipo_pupr", "2"},
        {"Ingrese el Motivo de la Declaración Jurada ", "txtMotivo_Declaracion", "0505"},
        {"Porcentaje de Propiedad Inválido ", "txtPorcentaje_Propiedad", "40"},
        {"Ingrese el Número de Condominios", "txtnumero_condominio", "2\n\n\t\t2"},
        {"Ingrese la Fecha de la Declaración Jurada Anterior", "txtFecha_Declar_Jurada", "1/1/99"},
        {"Ingrese Número de la Declaración Jurada Anterior", "txtExpediente_Anterior", "24"},
        {"Ingrese la Habilitación Urbana", "txtCodigo_zona", "1"},
        {"Ingrese el Código de Vía", "txtcodigo_via", "3"},
        {"Ingrese la Manzana Urbana", "txtmanzana", "d"},
        {"Ingrese el Número de Cuadra", "txtCuadra", "1"},
        {"Ingrese el Número de Lado", "txtLado", "1\n\n\n301"},
        {"El ingreso de uno de estos datos es Obligatorio : \nNúmero Municipal,Número Alterno ó Lote Urbano",
         "txtnum_direccion", "\n\n\n7"},
        {"Ingrese el tipo de Predio ", "txttipo_predio", "1"},
        {"Ingrese el estado de Predio ", "txtestado_predio", "2"},
        {"Ingrese el Uso del Predio ", "txtUso_Predio", "1"},
        {"Ingrese la Clasificación del Predio", "txtclasificacion_predio", "1"},
        {"Ingrese el Area del Terreno", "txtArea_terreno", "90"}};
    for (const auto& paso : pasos) {
        // Stops at the first mismatch, because with the focus elsewhere all the keys that follow
        // would land in the wrong boxes.
        ASSERT_THAT(grabar(), ElementsAre(paso.mensaje));
        ASSERT_EQ(focused(), paso.foco);
        type(paso.teclas);
    }

    // A line does not excuse page 1, whose number another workstation has taken meanwhile.
    menuDeLineas("Insertar");
    // Declaration 20 is also marked as eliminated here: a number stays taken even then.
    given(
        "UPDATE predio_expediente SET numero_declaracion = '0000000900', estado = 'I' WHERE predio_expediente_id = 20");
    EXPECT_THAT(grabar(), ElementsAre("Número de Declaración ya se encuentra ingresado"));
    type("901");
    // Once the header is complete, the checks go on to the inserted line and put the focus on the
    // missing cell. The 13 typed as month ends up as 1, and floor 3 is stored as 03.
    for (const auto& [mensaje, teclas] : {std::pair{"material predominante", "1"},
                                          {"Estado de Conservación", "1"},
                                          {"Año de Construcción", "2020"},
                                          {"Mes de Construcción", "13"},
                                          {"Número de Piso", "3"}}) {
        ASSERT_THAT(grabar(), ElementsAre(Has(mensaje)));
        type(teclas);
    }
    EXPECT_THAT(grabar(), ElementsAre(grabacionSatisfactoria));
    EXPECT_THAT(guardado("predio_caracteristica", "mes_construccion, piso_predio"), ElementsAre("1|03"));
    EXPECT_THAT(guardado("predio_expediente",
                         "tipo_pupr, fecha_expediente_wq_anterior, predio_expediente_anterior_id"),
                ElementsAre("1|01/01/1999|24"));
}

// Modifying can be started, but each change is refused: two messages come from the menu of the
// lines and the third from the save. Both lines must still be in the table.
TEST_F(Declarativa, AnEliminatedDeclarationTakesNoChange)
{
    given("UPDATE predio_expediente SET estado = 'I' WHERE predio_expediente_id = 14");
    cargar("0190000001");
    pulsar(Modificar);
    alt('C');
    menuDeLineas("Eliminar");
    menuDeLineas("Insertar");
    EXPECT_THAT(grabar(), ElementsAre(Has("No se puede Modificar"), Has("No se puede Modificar"),
                                      "Registro se encuentra Eliminado. No se puede Actualizar"));
    EXPECT_THAT(guardado("predio_caracteristica", "secuencia", 14), ElementsAre("1", "2"));
}

TEST_F(Declarativa, ADeclarationWithoutSummaryOrLinesLeavesOnlyNew)
{
    given("DELETE FROM predio_caracteristica WHERE predio_expediente_id = 14;"
          "DELETE FROM predio_resumen WHERE predio_expediente_id = 14");
    cargar("0190000001");
    pulsar(Eliminar);
    alt('C');
    pulsar(Eliminar);
    pulsar(Modificar);
    // One message for each key: deleting on the first page, deleting on the buildings page where
    // there is no line, and modifying without a summary.
    EXPECT_THAT(said(), ElementsAre("No se pueden eliminar datos en esta página",
                                    "No se tiene nada por eliminar", "No se tiene nada por modificar"));
    EXPECT_EQ(barra(), "Nuevo");
    pulsar(Nuevo);
    pulsar(Restaurar);
    EXPECT_EQ(barra(), "Nuevo Expedientes");
}

TEST_F(Declarativa, AnAssessmentThatTheServerRefusesStaysInProcessAndOnOffer)
{
    // Keeps the parameter list of the real function, since another one would create an overload
    // beside it instead of replacing it. The 1 stands for failure, and the text has to reach the
    // clerk.
    given("CREATE OR REPLACE FUNCTION ddjj.generarAutoavaluo(OUT vRespuesta1 smallint, pSecEjec numeric, "
          "pPredioExpedienteId numeric, pAnoAplicacion numeric, INOUT pMensaje text DEFAULT NULL) "
          "LANGUAGE sql AS $$ SELECT 1::smallint, 'Hoy no' $$");
    cargar("0190000026");
    alt('C');
    // The second round shows that the assessment can still be asked for after a refusal. The
    // summary stays in state P both times.
    for (int vez = 0; vez < 2; ++vez) {
        alt('G');
        EXPECT_THAT(said(), ElementsAre("Problemas al Generar el AutoAvaluo \nMensaje de Error : Hoy no"));
    }
    EXPECT_THAT(guardado("predio_resumen", "estado_proceso", 38), ElementsAre("P"));
}

} // namespace
} // namespace vask::test
