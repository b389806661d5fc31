/*
 * Covers the construction lines of a declaration, their assessment and the screens that follow
 * from it. A line delete is stored at once, while inserted and changed lines wait for the save.
 * Tests make a write fail or change rows behind the screen's back, then compare the boxes and grid
 * with the stored tables. Screen and database have to agree after a success, and a failed
 * operation has to leave the stored rows as they were.
 */
#include "declaracion_test.h"

namespace vask::test {
namespace {

/// On page 2 of declaration 35, which has five lines.
class Construccion : public Declarativa {
protected:
    Construccion()
    {
        cargar("0190000023");
        alt('C');
    }

    // Reads the stored lines, not the grid, as "sequence|floor", such as "2|02".
    QStringList pisos() { return guardado("predio_caracteristica", "secuencia, piso_predio", 35); }
};

TEST_F(Construccion, ADeleteIsStoredAtOnceAndNeverSentAgain)
{
    press(Qt::Key_End);
    takePicture("wq_predio_llenado_construccion");
    EXPECT_EQ(text("txtincremento"), "35.58");
    // The delete also writes the summary. When that write fails, the line must remain both in the
    // grid and in the table, hence the two counts of 5.
    failWrites("predio_resumen");
    menuDeLineas("Eliminar");
    EXPECT_THAT(said(), ElementsAre(errorBox));
    EXPECT_EQ(gridRows("GrdConstruccion").size(), 5);
    EXPECT_EQ(pisos().size(), 5);
    allowWrites("predio_resumen");

    // The first Eliminar is declined and the second confirmed, so one line goes and four remain.
    messages.answers = {Answer::No, Answer::Yes};
    pulsar(Eliminar);
    pulsar(Eliminar);
    EXPECT_EQ(guardado("caracteristica_valorizada", "secuencia", 35).size(), 4);
    EXPECT_EQ(text("txtvalor_total_construccion"),
              guardado("caracteristica_valorizada", "to_char(sum(valor_area_construida), 'FM9,999,999.00')",
                       35)[0]);
    EXPECT_THAT(guardado("predio_resumen", "estado_proceso", 35), ElementsAre("N"));

    menuDeLineas("Insertar");
    EXPECT_FALSE(enabled("pDJU") || enabled("GrdConstruccion"));
    // The new line takes sequence 5, which the deleted last line has just left free.
    type("\n010120260109");
    EXPECT_THAT(grabar(), Contains(grabacionSatisfactoria));
    pulsar(Modificar);
    EXPECT_THAT(grabar(), ElementsAre(grabacionSatisfactoria));
    EXPECT_THAT(pisos(), ElementsAre("1|01", "2|02", "3|03", "4|04", "5|09"));
}

TEST_F(Construccion, AChangedStoredLineIsWritten)
{
    const QString linea = "piso_predio, area_construida, descripcion";
    const QStringList antes = guardado("predio_caracteristica", "secuencia, " + linea, 35);
    pulsar(Modificar);
    alt('L');
    press(Qt::Key_Down);
    type("txtpredio_piso", "7\n");
    type("txtarea_construida", "61.5\n");
    type("txtDescripcion", "altillo\n");
    EXPECT_THAT(grabar(), ElementsAre(grabacionSatisfactoria));
    // Comparing the whole list, with only the second entry replaced, also shows that the other
    // four lines were not touched. Typed values are stored in normal form: 7 as 07, 61.5 as
    // 61.500, and the text in capitals.
    QStringList despues = antes;
    despues[1] = "2|07|61.500|ALTILLO";
    EXPECT_EQ(guardado("predio_caracteristica", "secuencia, " + linea, 35), despues);
}

TEST_F(Construccion, ADeclarationThatMeetsNoRowFailsItsSaveAndStoresNothing)
{
    pulsar(Modificar);
    // Changes the property as well as a line, so the failed save has two tables to leave alone.
    type("txtArea_terreno", "999\n");
    alt('L');
    press(Qt::Key_Down);
    type("txtarea_construida", "61.5\n");
    // Another workstation moves the declaration to another year, which leaves its summary as it was.
    given("UPDATE predio_expediente SET ano_declaracion = 2025 WHERE predio_expediente_id = 35");
    // Taken after the other workstation's update and before the save, so a difference can come
    // only from the save.
    const QStringList lineas = guardado("predio_caracteristica", "secuencia, area_construida", 35);
    EXPECT_THAT(grabar(), ElementsAre(Has("otro usuario cambió o eliminó el registro de predio_expediente"),
                                      "Problemas en la grabación"));
    EXPECT_THAT(guardado("predio_caracteristica", "secuencia, area_construida", 35), lineas);
    EXPECT_THAT(guardado("predio_expediente", "ano_declaracion, area_terreno", 35),
                ElementsAre("2025|420.000"));
    // What the clerk typed stays on the screen after the failure, although the table keeps its old
    // area.
    EXPECT_EQ(text("txtarea_construida"), "61.50");
}

TEST_F(Construccion, ADeleteDuringAChangeStoresOnlyLinesAndSummary)
{
    pulsar(Modificar);
    type("txtArea_terreno", "999\n77\n");
    alt('L');
    press(Qt::Key_Down);
    type("txtvalor_otras_instalaciones", "1\n");
    menuDeLineas("Eliminar");
    pulsar(Restaurar);
    EXPECT_EQ(texts({"txtArea_terreno", "txtvalor_otras_instalaciones"}), "420.00|77.00");
    EXPECT_THAT(pisos(), ElementsAre("1|01", "3|03", "4|04", "5|05"));

    menuDeLineas("Insertar");
    pulsar(Buscar);
    press(Qt::Key_F12);
    EXPECT_THAT(said(), testing::Each("Tiene cambios pendientes por grabar"));
    // Drops the inserted line, which was never saved, so the grid is back at four.
    pulsar(Restaurar);
    EXPECT_EQ(gridRows("GrdConstruccion").size(), 4);
    // The stored row reads "1|value"; mid(2) cuts off the sequence and its bar.
    EXPECT_EQ(text("txtvalor_unitario"),
              guardado("caracteristica_valorizada", "secuencia, round(valor_unitario, 2)", 35)[0].mid(2));
}

TEST_F(Construccion, TheBoxesOfALineRefuseWhatCannotBe)
{
    pulsar(Modificar);
    // retiene tells whether the focus stays in the box after the keys. A case without aviso
    // expects no message, as a null text equals the empty join.
    const struct {
        const char* caja;
        const char* teclas;
        bool retiene;
        const char* aviso = nullptr;
    } casos[] = {
        {"txtano_construccion", "\n", true, "El Año de Construcción no puede ser cero o blanco"},
        {"txtano_construccion", "2027", false, "Año de Contrucción no puede ser mayor al Año de Liquidación"},
        {"txtmuro", "k", true, "Valor ingresado es incorrecto"},
        {"txtmuro", "a", false},
        {"txtarea_construida", "0\n", true, "El valor del area tiene que ser mayor a cero"},
        {"txtarea_construida", "5\n", false},
        {"txtArea_terreno", "0\n", true, "El  Area de Terreno no Puede ser 0 M2"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caja);
        type(caso.caja, caso.teclas);
        EXPECT_EQ(focused() == caso.caja, caso.retiene);
        EXPECT_EQ(said().join('|'), caso.aviso);
    }
    // The year 2027 let the focus go but was not kept, since it lies after 2026. The wall has the
    // value of category A, accepted after the refused K.
    EXPECT_EQ(texts({"txtano_construccion", "txtvalormuro"}), "|355.79");

    pulsar(Restaurar);
    alt('D');
    pulsar(Modificar);
    // A new declaration accepts type 07, but this one has construction lines, so the box returns
    // to 01.
    type("txttipo_predio", "07");
    EXPECT_EQ(text("txttipo_predio"), "01");
}

TEST_F(Construccion, ADigitForALetterIsRefusedAloudOnEveryWayOut)
{
    pulsar(Modificar);
    type("txttecho", "5");
    pulsar(Grabar);
    alt('G');
    // One message for each way out: the filled box moving on, the Grabar button and the shortcut.
    EXPECT_THAT(said(), ElementsAre(valorIncorrecto, valorIncorrecto, valorIncorrecto));
    EXPECT_EQ(focused(), "txttecho");
}

TEST_F(Construccion, ALineNeedsATariffAndAPropertyThatIsBuilt)
{
    cargar("0190000028");
    EXPECT_THAT(menuOf("GrdConstruccion"), ElementsAre("(Insertar Registro)", "(Eliminar Registro)"));

    empezar("04\n\n\t\t");
    type("3\n7\na3\n3\n1301\n");
    alt('C');
    type("\t90\n");
    EXPECT_THAT(said(), ElementsAre(Has("no se ha encontrado Arancel")));
    // Parentheses mark an entry that cannot be chosen: without a tariff no line can be inserted.
    EXPECT_THAT(menuOf("GrdConstruccion"), Contains("(Insertar Registro)"));
}

TEST_F(Declarativa, AnAssessmentThatFailsCanBeRepeated)
{
    cargar("0190000026");
    alt('C');
    failWrites("caracteristica_valorizada");
    alt('G');
    EXPECT_THAT(said(), ElementsAre(errorBox));
    allowWrites("caracteristica_valorizada");

    given("UPDATE predio_caracteristica SET material_predominante = 0 WHERE predio_expediente_id = 38");
    // After the failed write the same key must assess again, not treat the assessment as done.
    alt('G');
    EXPECT_THAT(messages.take(true), Contains(Has("Línea 1: Falta el material predominante.")));
    // An assessment now exists, though with errors, so this time the key warns and moves on to
    // cta_cte_generacion1.
    alt('G');
    EXPECT_THAT(said(), ElementsAre(Has("Autovaluo se generó con errores. No formará parte")));
    EXPECT_EQ(front(), "cta_cte_generacion1");
}

TEST_F(Declarativa, TheFollowOnScreensOpenForTheTaxpayer)
{
    EXPECT_FALSE(enabled("cbCtaCte") || enabled("cbHojaResumen"));
    cargar("0190000001");
    // The first pair names its type, from which the list's element type is deduced; bare braces in
    // both would not compile.
    for (const auto& [tecla, pantalla] :
         {std::pair{Qt::Key_F11, "wq_cta_cte2"}, {Qt::Key_F12, "wq_hoja_resumen2"}}) {
        press(tecla);
        EXPECT_EQ(front(), pantalla);
        press(Qt::Key_Escape);
    }
    EXPECT_THAT(said(), IsEmpty());

    cargar("0190000026");
    alt('C');
    click("cbGenera_ctaCte");
    EXPECT_THAT(said(), Contains(Has("No se ha generado Autovaluo en la Declaración Jurada seleccionada.")));
    press(Qt::Key_Escape);

    given("DELETE FROM tributo_periodo_cuota WHERE tributo = 1 AND ano_aplicacion = 2026");
    click("cbGenera_ctaCte");
    // The schedule is still missing here, yet the message is about the motive, so the motive has
    // to be checked first.
    given("UPDATE motivo_declaracion SET genera_impuesto_predial = 'N'");
    click("cbGenera_ctaCte");
    EXPECT_THAT(said(), ElementsAre(Has("No se ha creado Cronograma"), Has("SOLO calcula Base Imponible")));
    EXPECT_EQ(front(), "wq_predio_llenado");
}

} // namespace
} // namespace vask::test
