/*
 * Drives the norm entry screen and its list as a clerk would, and checks the messages, the grids
 * and the stored rows. A test opens a norm with nueva or reabrir, fills it through the dialog
 * helpers of NormasTest and saves with grabar, or presses the button itself where a refusal is
 * expected. Ingreso starts without a norm of its own unit, IngresoDemo with the demo norms. said()
 * hands over the messages gathered since its last call, so its place in a test matters.
 */
#include "normas_test.h"

namespace vask::test {
namespace {

using Ingreso = NormasTest;

/// Norms 1 to 7 of 2026 have the ids 3 to 9: a calendar, a rate, a discount, a prorogation, a rejected rate,
/// an amnesty and a pending discount.
class IngresoDemo : public NormasTest {
protected:
    IngresoDemo() : NormasTest(Data::Demo) {}
};

TEST_F(Ingreso, OnlyTheUnitsOwnCalendarOpensTheOtherMotivesAndNumbersAreItsOwn)
{
    // The other unit's approved calendar must not count for this one. Its id 8 is taken all the
    // same, so the first norm entered here gets the id 9 but the number 1.
    otraUnidad(8);
    nueva(5);
    EXPECT_THAT(said(), ElementsAre("Debe Ingresar el Calendario Inicial..."));
    click("Grabar DJU");
    // The refused motive 5 was not kept, so the first save asks for one. With motive 1 the second
    // save gets as far as the missing lines.
    type("txtTipo_Ordenanza", "1\n");
    click("Grabar DJU");
    EXPECT_THAT(said(), ElementsAre("Debe Ingresar el Tipo de Ordenanza...", "Faltan Tablas por Registrar"));
    calendario();
    grabar();

    // 7 is no motive: the field is emptied and no line can be registered. Motive 5 is taken now,
    // although the unit's calendar is still pending.
    nueva(7);
    EXPECT_EQ(text("txtTipo_Ordenanza"), "");
    EXPECT_THAT(menuOf("grdTributos_INI"), ElementsAre("(Registrar Detalle)"));
    type("txtTipo_Ordenanza", "5\n");
    tasa("1", "0101202631122026");
    grabar();
    EXPECT_THAT(gridRows("grdNormas"), ElementsAre("0000002|TASA DE INTERÉS MORATORIO (TIM)|||||P|P",
                                                   "0000001|CALENDARIO INICIAL DE VENCIMIENTOS|||||P|P"));

    // Numbers start again at 1 in a new year while ids run on: 10|2 is followed by 11|1.
    session.now = [] { return QDate(2027, 1, 4).startOfDay(); };
    nueva(1);
    calendario(1);
    grabar();
    EXPECT_THAT(rows("SELECT ordenanza, sec_ordenanza FROM ordenanza WHERE sec_ejec = :sec_ejec ORDER BY 1"),
                ElementsAre("9|1", "10|2", "11|1"));
}

TEST_F(Ingreso, ANewNormWaitsForAnotherWorkstationThatIsDrawingItsNumbers)
{
    nueva(1);
    calendario();
    // In milliseconds. Without it the save would wait for a transaction that this same thread
    // holds open, and the test would hang.
    connection->query("SET lock_timeout = 1");
    // The row with id 50 stays uncommitted during the save, which cannot see it and so has to wait
    // instead of drawing numbers beside it.
    db::Transaction otro(*admin);
    otro.query(
        "INSERT INTO ordenanza VALUES (:sec_ejec, 50, 5, NULL, NULL, NULL, 'P', 'P', NULL, 50, '2026-06-15')");
    click("Grabar DJU");
    EXPECT_THAT(said(), ElementsAre(Has("Número de Error: 54"), grabacionFallida.text));
}

TEST_F(Ingreso, AYearGetsOneCalendarOfLastWorkingDays)
{
    nueva(1);
    // Ten steps down from 2026 give 2016. The repeated year is refused within the same unsaved
    // norm, while 2026 is accepted as a second line.
    calendario(-10);
    calendario(-10);
    EXPECT_THAT(said(), ElementsAre(Has("Ya se encuentra registrado un calendario")));
    calendario();
    // The typed date is dropped, for the first row still shows 29/02/2016. In 2026 February ends
    // on a Saturday and May on a Sunday, hence the Fridays 27 and 29.
    escribirCuotas("grdCuotas_INI", 0, "01012016\n");
    EXPECT_THAT(gridRows("grdCuotas_INI"),
                ElementsAre("1|29/02/2016", "2|31/05/2016", "3|31/08/2016", "4|30/11/2016", "1|27/02/2026",
                            "2|29/05/2026", "3|31/08/2026", "4|30/11/2026"));
    grabar();
    EXPECT_THAT(
        rows(
            "SELECT ano_aplicacion, ordenanza_tramo, descripcion, numero_cuotas FROM ordenanza_tramo ORDER BY 1"),
        ElementsAre("2016|1|PREDIAL|4", "2026|2|PREDIAL|4"));

    // The check also covers the norms already stored: a pending or approved calendar blocks its
    // year, a rejected one leaves it free.
    nueva(1);
    calendario();
    given("UPDATE ordenanza SET estado = 'A', estado_envio = 'A'");
    calendario();
    EXPECT_THAT(said(), ElementsAre(Has("en estado pendiente"), Has("en estado aprobado")));
    given("UPDATE ordenanza SET estado = 'R', estado_envio = 'R'");
    calendario();
    EXPECT_THAT(gridRows("grdTributos_INI"), ElementsAre("IMPUESTO PREDIAL|2026"));

    // Opening the dialog again and leaving it with Esc drops the unsaved line together with its
    // instalments.
    registrarDetalle("grdTributos_INI");
    press(Qt::Key_Escape);
    EXPECT_THAT(gridRows("grdTributos_INI") + gridRows("grdCuotas_INI"), IsEmpty());
}

TEST_F(IngresoDemo, OnlyThePropertyTaxHasFixedInstalmentsAndDueDates)
{
    nueva(1);
    registrarDetalle("grdTributos_INI");
    type("9\n");
    click("cmdAceptar");
    type("1\n");
    EXPECT_EQ(text("txtCuotas"), "4");
    EXPECT_FALSE(enabled("txtCuotas"));
    // Unlike tribute 1, tribute 3 lets the clerk type the number of instalments. Up moves the year
    // to 2027, and the 2 instalments come without due dates, which the save then demands.
    type("txtTributo", "3\n");
    press(Qt::Key_Up);
    type("\n2\nalcabala 2027\n");
    takePicture();
    type("\n");
    EXPECT_THAT(gridRows("grdCuotas_INI"), ElementsAre("1|", "2|"));
    click("Grabar DJU");
    EXPECT_THAT(said(),
                ElementsAre("Debe Ingresar el Tributo...", "Debe Ingresar La Fecha de Vencimiento..."));
}

TEST_F(IngresoDemo, AProrogationCopiesAnApprovedNormOnce)
{
    nueva(2);
    registrarDetalle("grdTributos_INI");
    click("cmdAceptar");
    // The field takes the id of the affected norm, not its number. Id 9 is the pending discount,
    // which F1 does not offer, so the fields are reset and the next accept complains about the
    // year.
    type("txtAfectada", "9\n");
    EXPECT_EQ(texts({"txtAfectada", "txtTributo", "spnAno"}), "|000000|0");
    click("cmdAceptar");
    click("txtAfectada");
    press(Qt::Key_F1);
    EXPECT_THAT(gridRows("lstDev"), ElementsAre(Has("0000001|CALENDARIO"), Has("0000003|CALENDARIO")));
    // Row 1 is id 3, the calendar that has the number 1 in 2026.
    doubleClickCell("lstDev", 1);
    click("cmdAceptar");
    type("01062026");
    click("cmdAceptar");
    EXPECT_THAT(said(), ElementsAre("Debe Ingresar el Tributo...",
                                    "Debe Ingresar el Año de Aplicación del Tributo...",
                                    "Debe Ingresar la fecha de inicio de vigencia...",
                                    "Debe Ingresar la fecha de fin vigencia..."));
    type("30062026");
    takePicture("wq_ordenanza_det1_new_prorroga");
    type("\n\n");
    // The copied due dates can be changed: row 1 is the second instalment.
    escribirCuotas("grdCuotas_INI", 1, "30062026\n");
    // A second prorogation of id 3 adds nothing, and the stored validity stays in June 2026.
    prorroga(3, "0101202702012027");
    grabar();

    // The new norm has the number 8 and the id 10. Saving it again must not double its four
    // instalments.
    reabrir(8);
    takePicture("wq_nota_ordenanza_new_prorroga");
    grabar();
    EXPECT_THAT(rows(R"(SELECT ordenanza2, cuota, fecha_vencimiento, fecha_inicio, fecha_fin
                          FROM ordenanza_tributo JOIN ordenanza_cuota USING (ordenanza) WHERE ordenanza = 10 ORDER BY 2)"),
                ElementsAre("3|1|27/02/2026|01/06/2026|30/06/2026", "3|2|30/06/2026|01/06/2026|30/06/2026",
                            "3|3|31/08/2026|01/06/2026|30/06/2026", "3|4|30/11/2026|01/06/2026|30/06/2026"));
}

TEST_F(IngresoDemo, ALineIsCheckedInOrderAndNeverRepeated)
{
    nueva(4);
    EXPECT_THAT(menuOf("grdTramos"), ElementsAre("(Registrar Detalle)"));
    registrarDetalle("grdTributos_otro");
    press(Qt::Key_F1);
    EXPECT_THAT(gridRows("lstDev"), ElementsAre("000001|IMPUESTO PREDIAL"));
    type("\n");
    click("cmdAceptar");
    press(Qt::Key_F1);
    EXPECT_THAT(gridRows("lstDev"), ElementsAre(Has("0000003|")));
    type("\n");
    // 3 is no type of registration, so the accept still asks for one. After the 1 it goes on to
    // the next missing field.
    type("txtRegistro", "3");
    click("cmdAceptar");
    type("1");
    click("cmdAceptar");
    EXPECT_THAT(said(),
                ElementsAre("Debe Ingresar la Ordenanza Afectada...", "Debe Ingresar El Tipo de Registro...",
                            "Debe Ingresar La Afectación ..."));
    type("3");
    takePicture();
    click("cmdAceptar");

    // The tribute and year are those of the existing line, so this one is refused although it
    // names another affected norm, and the grid keeps id 3.
    linea(1);
    EXPECT_THAT(said(), ElementsAre("Tributo Ya Existe"));
    EXPECT_THAT(gridRows("grdTributos_otro"), ElementsAre("IMPUESTO PREDIAL|2026|3|TOTAL|EXCEPCION"));
    // Each save gets one check further: no bracket, then an instalment without a due date, then
    // one with a start but no end.
    click("Grabar DJU");
    tramo("uno", 1);
    click("Grabar DJU");
    escribirCuotas("grdCuotas_otro", 0, "27022026\n01062026\n");
    click("Grabar DJU");
    EXPECT_THAT(said(), ElementsAre("Faltan Tablas por Registrar", "Debe Ingresar La Fecha de Vencimiento...",
                                    "Debe Ingresar La Fecha de Inicio y de Fin..."));
}

TEST_F(IngresoDemo, BracketsAreNumberedOverTheNormAndThoseOfADiscardedLineAreNotSaved)
{
    reabrir(7);
    linea(1, -1);
    tramo("huérfano", 1);
    // The instalment of 2025 comes before the four stored ones of 2026, so it is row 0.
    escribirCuotas("grdCuotas_otro", 0, "28022025\n01062026\n30062026\n");
    // Leaving the dialog drops the line of 2025, but its bracket keeps its row and the number 2.
    registrarDetalle("grdTributos_otro");
    click("cmdSalir");
    tramo("segundo", 1);
    // Row 0 is the orphan and rows 1 to 4 are stored, so the new instalment is row 5. The save
    // skips the orphan without renumbering, which leaves the brackets 1 and 3.
    escribirCuotas("grdCuotas_otro", 5, "27022026\n01082026\n31082026\n5\n");
    grabar();
    EXPECT_THAT(
        rows(
            "SELECT ano_aplicacion, ordenanza_tramo, count(*) FROM ordenanza_cuota WHERE ordenanza = 9 GROUP BY 1, 2 ORDER BY 2"),
        ElementsAre("2026|1|4", "2026|3|1"));
}

TEST_F(IngresoDemo, BlockSidesAreSearchedByWhatTheBoxesShowAndAttachedOnce)
{
    reabrir(7);
    registrarDetalle("grdTramos");
    click("cmdAceptar");
    type("zona industrial\n");
    click("cmdAceptar");
    // 1 is the number of instalments, and 77 lands in the next field, where it is an unknown code.
    // A habilitation type alone is not enough to search by.
    type("1\n77\n");
    type("txtTipoHabilitacion", "1\n");
    click("Busqueda");
    EXPECT_THAT(said(), ElementsAre("Debe Ingresar la Descripción...", "Debe Ingresar El Numero de Cuotas...",
                                    "Codigo Errado", "Debe Ingresar Algun Criterio de Busqueda en la Via"));
    click("txtTipoViaNombre");
    press(Qt::Key_F1);
    EXPECT_THAT(said(), ElementsAre("Campo no necesita ayuda"));
    type("txtTipoVia", "1\n\n");
    click("Busqueda");
    EXPECT_THAT(gridRows("grdLados"),
                AllOf(testing::SizeIs(2), testing::Each(AllOf(Has("LIBERTAD"), Has("LOS JAZMINES")))));

    type("txtTipoHabilitacion", "");
    // A quote is ordinary text to the search. An error message from it would surface in the grabar
    // below, which accepts no other message than its own.
    type("txtVia", "o'\n");
    press(Qt::Key_Escape);
    // Part of a name is enough, without its accents. The first Enter searches and the second takes
    // the match.
    type("txtVia", "orquideas\n\n");
    EXPECT_EQ(text("txtVia"), "LAS ORQUÍDEAS");
    type("txtVia", "dustri\n\n");
    EXPECT_EQ(text("txtVia") + '|' + focused(), "INDUSTRIAL|txtHabilitacion");
    click("Busqueda");
    ASSERT_EQ(gridRows("grdLados").size(), 5);
    // Emptying the box must also forget the street picked through it, so the result grows from 5
    // sides to 11. The size is asserted because rows 9 and 10 are clicked next.
    type("txtVia", "");
    click("Busqueda");
    ASSERT_EQ(gridRows("grdLados").size(), 11);
    clickCell("grdLados", 9);
    clickCell("grdLados", 10);
    takePicture();
    click("cmdAceptar");

    escribirCuotas("grdCuotas_otro", 4, "27022026\n01082026\n31082026\n");
    takePicture();
    click("pagCuadras");
    EXPECT_THAT(gridRows("grdCuadras"), ElementsAre(Has("|4|2|9|INDUSTRIAL|")));
    grabar();
    // Saving the reopened norm must not attach the side a second time.
    reabrir(7);
    grabar();
    EXPECT_THAT(
        rows(
            "SELECT ordenanza_tramo, via, cuadra, lado FROM ordenanza_cuadra_lado JOIN cuadra_lado USING (cuadra_lado_id) WHERE ordenanza = 9"),
        ElementsAre("2|9|2|2"));
}

TEST_F(IngresoDemo, ARateIsCorrectedInItsLineSavedOrNot)
{
    nueva(5);
    registrarDetalle("grdTributos_TIM");
    // Each message leaves the cursor in the field it names, so the next text is typed without
    // naming a field.
    for (const char* tecleado : {"1\n", "1.5", "01072026", "31122026"}) {
        click("cmdAceptar");
        type(tecleado);
    }
    EXPECT_THAT(said(), ElementsAre("Debe Ingresar el Tributo...", "Debe Ingresar el Monto TIM...",
                                    "Debe Ingresar la Fecha Inicio del TIM...",
                                    "Debe Ingresar la Fecha Fin del TIM..."));
    takePicture();
    type("\n\n");
    // The same tribute and year correct the line from 1.5 to 1.25 instead of adding another.
    // Below, the same happens to the stored line.
    tasa("1.25", "0107202631122026");
    grabar();

    reabrir(8);
    EXPECT_THAT(gridRows("grdTributos_TIM"), ElementsAre("IMPUESTO PREDIAL|2026|1.25|01/07/2026|31/12/2026"));
    tasa("1.1", "0108202630112026");
    takePicture("wq_nota_ordenanza_new_tim");
    grabar();
    EXPECT_THAT(
        rows("SELECT tim, fecha_inicio_tim, fecha_fin_tim FROM ordenanza_tributo WHERE ordenanza = 10"),
        ElementsAre("1.10|01/08/2026|30/11/2026"));
}

TEST_F(IngresoDemo, AnApprovedNormKeepsMatchingWhatWasPublished)
{
    const QString cuotas = "SELECT * FROM ordenanza_cuota ORDER BY ordenanza, cuota";
    const QStringList antes = rows(cuotas);
    // Norm 4 is the prorogation and norm 6 the amnesty. Dates typed into them are ignored while
    // the save still reports success; the comparison with antes further down covers both.
    for (const auto& [numero, panel] : {std::pair{4, QString("INI")}, {6, "otro"}}) {
        reabrir(numero);
        EXPECT_THAT(menuOf("grdTributos_" + panel), ElementsAre("(Registrar Detalle)"));
        escribirCuotas("grdCuotas_" + panel, 0, "01012027\n");
        if (panel == "otro") {
            click("pagCuadras");
            takePicture("wq_nota_ordenanza_new_cuadras");
        }
        grabar();
    }

    reabrir(7);
    escribirCuotas("grdCuotas_otro", 0, "01012027\n");
    // The open screen still holds the norm as pending, so the save has to check the stored state
    // itself.
    given("UPDATE ordenanza SET estado = 'A', estado_envio = 'A' WHERE ordenanza = 9");
    click("Grabar DJU");
    EXPECT_THAT(said(), ElementsAre(Has("ya fue aprobada"), grabacionFallida.text));
    EXPECT_EQ(rows(cuotas), antes);

    // The list was filled before the approval and still offers the deletion, which must check the
    // stored state too.
    chooseFromMenu("grdNormas", "Eliminar Nota");
    EXPECT_THAT(said(), ElementsAre("La norma ya fue aprobada y no se puede eliminar"));
    type("\n");
    EXPECT_THAT(menuOf("grdTramos"), ElementsAre("(Registrar Detalle)"));
}

TEST_F(IngresoDemo, ANormThatTookTheIdOfADeletedOneIsNeitherOverwrittenNorDeleted)
{
    const QString cuotas = "SELECT * FROM ordenanza_cuota WHERE ordenanza = 9 ORDER BY cuota";
    const QStringList antes = rows(cuotas);
    reabrir(7);
    escribirCuotas("grdCuotas_otro", 0, "01012027\n");
    // Stands for a norm deleted elsewhere whose id went to a new one: the id is the same, the
    // motive is not.
    given("UPDATE ordenanza SET tipo_ordenanza = 3 WHERE ordenanza = 9");
    click("Grabar DJU");
    EXPECT_THAT(said(), ElementsAre(Has("fue eliminada"), grabacionFallida.text));

    // The chosen norm is already gone, so the deletion reports success but leaves the rows now
    // under id 9 alone.
    chooseFromMenu("grdNormas", "Eliminar Nota");
    EXPECT_THAT(said(), ElementsAre(grabado));
    EXPECT_EQ(rows(cuotas), antes);
}

TEST_F(Ingreso, AFailedSaveStoresNothingAndALostConnectionKeepsTheNorm)
{
    nueva(1);
    calendario();
    failWrites("ordenanza_cuota");
    click("Grabar DJU");
    EXPECT_THAT(said(), ElementsAre(errorBox, grabacionFallida.text));
    EXPECT_THAT(gridRows("grdNormas") + rows("SELECT * FROM ordenanza"), IsEmpty());

    allowWrites("ordenanza_cuota");
    admin->query(R"(CREATE FUNCTION cortar() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
                 AS 'BEGIN RETURN CASE WHEN pg_terminate_backend(pg_backend_pid()) THEN NEW END; END')");
    // Ends the server session in the middle of the save, so the transaction is lost with the
    // connection.
    given("CREATE TRIGGER corte BEFORE INSERT ON ordenanza_cuota FOR EACH ROW EXECUTE FUNCTION cortar()");
    nueva(1);
    calendario();
    click("Grabar DJU");
    EXPECT_THAT(said(), ElementsAre(errorBox, grabacionFallida.text));
    given("DROP TRIGGER corte ON ordenanza_cuota");
    // Nothing is typed again: the norm is still on the screen, and exactly four instalments show
    // that the cut save left none.
    grabar();
    EXPECT_EQ(scalar("SELECT count(*) FROM ordenanza_cuota"), 4);
}

TEST_F(IngresoDemo, TheListSearchesByRegistrationYearAndDeletesWhatIsNotApproved)
{
    otraUnidad(20);
    session.gcano_aplicacion = 2000;
    open(abrir_wq_nota_ordenanza_lista);
    EXPECT_THAT(said(), ElementsAre("Año de Aplicación no puede ser menor al Año de Inicio de Operación"));
    EXPECT_EQ(front(), "mainWindow");

    session.gcano_aplicacion = 2025;
    open(abrir_wq_nota_ordenanza_lista);
    EXPECT_THAT(menuOf("grdNormas"), ElementsAre("Crear Nota", "(Eliminar Nota)"));
    // 7 is no motive and filters nothing. The seven norms are those of 2026 although the session
    // works in 2025, because the list goes by the year of registration.
    type("txtMotivo", "7\n");
    click("Busqueda");
    EXPECT_EQ(gridRows("grdNormas").size(), 7);
    EXPECT_THAT(menuOf("grdNormas"), ElementsAre("Crear Nota", "(Eliminar Nota)"));
    takePicture();

    clickCell("grdNormas", 6);
    // The deletion fails on the norm's own row, and its four instalments must still be there
    // afterwards.
    failWrites("ordenanza", "DELETE");
    chooseFromMenu("grdNormas", "Eliminar Nota");
    EXPECT_THAT(said(), ElementsAre(errorBox, grabacionFallida.text));
    EXPECT_EQ(scalar("SELECT count(*) FROM ordenanza_cuota WHERE ordenanza = 9"), 4);
    allowWrites("ordenanza");
    chooseFromMenu("grdNormas", "Eliminar Nota");
    EXPECT_THAT(said(), ElementsAre(grabado));
    EXPECT_EQ(gridRows("grdNormas").size(), 6);
    EXPECT_EQ(scalar("SELECT max(ordenanza) FROM ordenanza WHERE sec_ejec = :sec_ejec"), 8);

    type("txtNota", "2\n\n2025\n\n");
    EXPECT_THAT(
        gridRows("grdNormas"),
        ElementsAre("0000002|TASA DE INTERÉS MORATORIO (TIM)|08/01/2025|TASA DE INTERÉS MORATORIO 2025|"
                    "ORDENANZA MUNICIPAL|002-2025-MDVS|A|A"));
    // The number 2 and the year 2025 stay in their boxes. That norm is a rate, so adding motive 1
    // leaves nothing.
    type("txtMotivo", "1\n\n\n");
    EXPECT_THAT(gridRows("grdNormas"), IsEmpty());
}

} // namespace
} // namespace vask::test
