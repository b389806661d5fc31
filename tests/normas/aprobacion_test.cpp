/*
 * Tests what approving or rejecting legal norms does to the published calendar, rates and
 * discounts, and through them to what taxpayers owe. A norm is entered and saved on its screen,
 * where it stays pending, and only aprobar carries it into the tables that the debt is computed
 * from. Norms are numbered in the order of their first save, and the tests use those numbers, so
 * adding or moving a norm shifts the ones after it. The last class works on demo data and checks
 * which controls each step of the decision opens.
 */
#include "normas_test.h"

namespace vask::test {
namespace {

class Aprobacion : public NormasTest {
protected:
    /// Taxpayers 1 and 2, each with a property on the block side of that number and a tax of 4,000.00.
    void darContribuyentes()
    {
        // The view dos yields the numbers 1 and 2, so each insert that reads it makes one row per
        // taxpayer, with n serving as the id all along. The rows go from the sector down to the
        // owner because later ones refer to earlier ones. A land area of 565,000 at an arancel of
        // 1 is what leads to the tax of 4,000.00, or four instalments of 1,000.00.
        given(R"(
            INSERT INTO sector_catastral VALUES (:sec_ejec, 1, 'SECTOR');
            INSERT INTO manzana_catastral VALUES (:sec_ejec, 1, 1, 'MANZANA');
            INSERT INTO habilitacion VALUES (:sec_ejec, 1, 'CENTRO', NULL, 1);
            INSERT INTO via VALUES (:sec_ejec, 1, 1, 'LIMA', NULL, 1, 9);
            CREATE TEMP VIEW dos (sec_ejec, n) AS SELECT 100001, generate_series(1, 2);
            INSERT INTO cuadra_lado SELECT n, sec_ejec, 1, 1, 'A', 1, n FROM dos;
            INSERT INTO cuadra_lado_catastro SELECT sec_ejec, n, 1, 1 FROM dos;
            INSERT INTO persona (tipo_doc, num_doc, apellido_paterno) SELECT '01', 40000000 + n, 'QUISPE' FROM dos;
            INSERT INTO persona_municipio (sec_ejec, persona_municipio_id, tipo_doc, num_doc)
            SELECT sec_ejec, n, '01', 40000000 + n FROM dos;
            INSERT INTO predio_ubicacion (sec_ejec, predio_ubicacion_id, cuadra_lado_id, sector_catastral, manzana_catastral)
            SELECT sec_ejec, n, n, 1, 1 FROM dos;
            INSERT INTO predio (sec_ejec, predio_id, predio_ubicacion_id) SELECT sec_ejec, n, n FROM dos;
            INSERT INTO predio_expediente (sec_ejec, predio_expediente_id, predio_id, numero_declaracion, ano_declaracion,
                                           fecha_recepcion, motivo_declaracion, condicion_propietario, area_terreno,
                                           clasificacion_predio, tipo_predio, estado_construccion, grupo, sub_grupo, uso_predio)
            SELECT sec_ejec, n, n, n, 2026, '2026-01-15', 4, 1, 565000, 1, 1, 1, 1, 1, 1 FROM dos;
            INSERT INTO predio_resumen (sec_ejec, predio_expediente_id, ano_aplicacion, arancel) SELECT sec_ejec, n, 2026, 1 FROM dos;
            INSERT INTO predio_expediente_propietario (sec_ejec, predio_expediente_id, predio_id, propietario_id, tipo_parentesco)
            SELECT sec_ejec, n, n, n, 1 FROM dos;
            SELECT ddjj.generarAutoavaluo(sec_ejec, n, 2026, NULL) FROM dos;
            UPDATE predio_anual SET estado_proceso = 'P')");
    }

    /// Each instalment as "principal|interest|discount" today, after trying to generate the account.
    QStringList deuda(int titular)
    {
        const Record de{{"titular", titular}};
        // Generating comes first, because the second call fills tmp_cta_cte from the account.
        // Without a published calendar there is no account, and the list comes back empty.
        connection->query("SELECT ctacte.generarctacte(:sec_ejec, 2026, :titular, 1, 0, NULL)", de);
        connection->query("SELECT pago.cuotas_cta_cte(:titular, 'S', :sec_ejec)", de);
        return rowsOf(connection->query(
            "SELECT importe_cuota, importe_tim, importe_descuento FROM tmp_cta_cte ORDER BY cuota"));
    }

    void darCalendario()
    {
        // The calendar is saved but still pending when this returns, so a test has to approve norm
        // 1 before it has any effect.
        nueva(1);
        calendario();
        grabar();
    }

    /// Saves the open norm, and sees that it comes back as it was and can be saved again.
    void grabarYReabrir(int numero, const QString& grid)
    {
        // Taken before the save, so that it holds what was typed and not what the database gave
        // back. The second save shows that a reopened norm passes its own checks unchanged.
        const QStringList escrito = gridRows(grid);
        grabar();
        reabrir(numero);
        EXPECT_EQ(gridRows(grid), escrito);
        grabar();
    }

    /// A bracket of one instalment, for the first of the two block sides.
    void tramoDelPrimerLado()
    {
        registrarDetalle("grdTramos");
        // After the description and the numbers, the search lists the block sides, and the space
        // bar ticks the one under the cursor, which is the first.
        type("lado impar\n1\n1\n\n");
        click("Busqueda");
        press(Qt::Key_Space);
        click("cmdAceptar");
    }

    QStringList meses()
    {
        return rows(
            "SELECT ano_aplicacion, mes_aplicacion, dias, ipm, tim FROM mes_aplicacion ORDER BY 1, 2");
    }
    QStringList vencimientos()
    {
        return rows(
            "SELECT fecha_vencimiento, fecha_vencimiento_prorroga FROM tributo_periodo_cuota ORDER BY cuota");
    }
};

TEST_F(Aprobacion, EachMotiveChangesTheDebtOnlyOnceItIsApproved)
{
    const QString alDia = "1000.00|0.00|0.00";
    darContribuyentes();

    nueva(1);
    calendario();
    grabarYReabrir(1, "grdCuotas_INI");
    // The norm is saved, but the debt stays empty until it is approved.
    EXPECT_THAT(deuda(1), IsEmpty());
    aprobar({1});
    EXPECT_THAT(deuda(1), ElementsAre(alDia, alDia, alDia, alDia));

    // 108 and 17 days late, at 0.9 % a month.
    nueva(5);
    // 0.9 % a month is 0.03 % a day, or 0.30 on 1,000.00: 108 days make 32.40 and 17 days make
    // 5.10. The last two instalments are not due yet and bear no interest.
    tasa("0.9", "0101202631122026");
    grabarYReabrir(2, "grdTributos_TIM");
    aprobar({2});
    EXPECT_THAT(deuda(1), ElementsAre("1000.00|32.40|0.00", "1000.00|5.10|0.00", alDia, alDia));

    // Now 76 days late.
    nueva(2);
    prorroga(1, "2802202631032026");
    // Only the first instalment gets a new date, so its interest falls to 76 times 0.30, or 22.80,
    // and the second keeps its 5.10.
    escribirCuotas("grdCuotas_INI", 0, "31032026\n");
    grabarYReabrir(3, "grdCuotas_INI");
    aprobar({3});
    EXPECT_THAT(deuda(1), ElementsAre("1000.00|22.80|0.00", "1000.00|5.10|0.00", alDia, alDia));

    // All the interest, on one block side.
    nueva(3);
    linea(1);
    tramoDelPrimerLado();
    // After the due date come the first and last day of the benefit, 1 and 30 June, which enclose
    // the day of the test. Taxpayer 2 is on the other block side and gets no discount.
    escribirCuotas("grdCuotas_otro", 0, "27022026\n01062026\n30062026\n0\n100\n50\n");
    grabarYReabrir(4, "grdCuotas_otro");
    aprobar({4});
    EXPECT_EQ(deuda(1).value(0), "1000.00|22.80|22.80");
    EXPECT_EQ(deuda(2).value(0), "1000.00|22.80|0.00");
    EXPECT_THAT(rows("SELECT importe, ipm, tim, ordenanza FROM amnistia_cuota"), ElementsAre("0|100|50|4"));

    // 2 % of the principal for everyone; the larger benefit applies.
    nueva(4);
    linea(1);
    tramo("todos", 1);
    escribirCuotas("grdCuotas_otro", 0, "27022026\n01062026\n30062026\n2\n");
    grabarYReabrir(5, "grdCuotas_otro");
    EXPECT_EQ(deuda(2).value(0), "1000.00|22.80|0.00");
    aprobar({5});
    // The 2 % would be 20.00. Taxpayer 1 keeps the 22.80 and does not get the sum of both, while
    // taxpayer 2, who had nothing, gets the 20.00.
    EXPECT_EQ(deuda(1).value(0), "1000.00|22.80|22.80");
    EXPECT_EQ(deuda(2).value(0), "1000.00|22.80|20.00");

    // The benefits ended on 30 June, so the discount is gone, and the interest has grown to 92
    // days, or 27.60.
    setToday(*connection, {2026, 7, 1});
    EXPECT_EQ(deuda(1).value(0), "1000.00|27.60|0.00");
    EXPECT_THAT(inconsistencies(), IsEmpty());
}

TEST_F(Aprobacion, ARatePublishesTheMonthsOfItsRangeThatFallInItsYear)
{
    darCalendario();
    // November is already published, with 30 days and an ipm of 0.25. The approval may change only
    // its tim, from 0.5 to 1.20, whereas the months it adds start with zero days and zero ipm.
    given("INSERT INTO mes_aplicacion VALUES (:sec_ejec, 1, 2026, 11, 30, 0.25, 0.5)");
    nueva(5);
    // The range starts on 15 November and ends on 10 February, and both of these partial months
    // are published whole. The same range is entered with three rates: 1.2 applies to the months
    // of 2026 and 1.3 to those of 2027, while 1.4 leaves no month behind.
    tasa("1.2", "1511202610022027");
    tasa("1.3", "1511202610022027", 1);
    tasa("1.4", "1511202610022027", 2);
    tasa("1.5", "0106202531032025", -1);
    grabar();
    aprobar({2});
    EXPECT_THAT(meses(), ElementsAre("2026|11|30|0.2500|1.20", "2026|12|0|0.0000|1.20",
                                     "2027|1|0|0.0000|1.30", "2027|2|0|0.0000|1.30"));
}

TEST_F(Aprobacion, ALaterNormMergesIntoWhatWasPublished)
{
    darContribuyentes();
    darCalendario();
    nueva(4);
    linea(1);
    tramoDelPrimerLado();
    tramo("segundo", 1);
    escribirCuotas("grdCuotas_otro", 0,
                   "01032026\n01062026\n30062026\n1\n2\n3\n02032026\n01062026\n30062026\n4\n");
    grabar();
    aprobar({1, 2});
    // Both brackets give a date for the first instalment, 1 and 2 March, and the one of the second
    // bracket stands.
    EXPECT_EQ(vencimientos().value(0), "02/03/2026|");

    nueva(2);
    prorroga(1, "0103202631032026");
    grabar();
    nueva(4);
    linea(1);
    tramo("nuevo", 1);
    escribirCuotas("grdCuotas_otro", 0, "03032026\n01072026\n31072026\n9\n");
    grabar();
    // The published rows are disturbed on purpose: approving the next two norms must bring
    // instalment 4 back and set the amount to 0 again.
    given("UPDATE tributo_periodo SET monto = 5; DELETE FROM tributo_periodo_cuota WHERE cuota = 4");
    aprobar({3, 4});

    // The first date is the 03/03/2026 of norm 4, which was approved after the extension.
    // Instalment 4 was deleted, so it returns without an extended date.
    EXPECT_THAT(vencimientos(), ElementsAre("03/03/2026|27/02/2026", "29/05/2026|29/05/2026",
                                            "31/08/2026|31/08/2026", "30/11/2026|"));
    // The new bracket takes the place of the first one and inherits its block side 1, but not its
    // 2 and 3, which become 0. The second bracket keeps its values and still belongs to norm 2.
    EXPECT_THAT(rows(R"(SELECT descripcion, cuadra_lado_id, vigencia_fin, importe, ipm, tim, ordenanza
                          FROM descuento_tramo JOIN descuento_cuota USING (tramo) LEFT JOIN descuento_cuadra_lado USING (tramo)
                         ORDER BY tramo)"),
                ElementsAre("NUEVO|1|31/07/2026|9|0|0|4", "SEGUNDO||30/06/2026|4|0|0|2"));
    EXPECT_EQ(scalar("SELECT monto FROM tributo_periodo WHERE ano_aplicacion = 2026"), 0);
}

TEST_F(Aprobacion, ARejectionAndAFailedApprovalPublishNothing)
{
    darCalendario();
    nueva(5);
    tasa("0.9", "0101202631122026");
    grabar();
    const QString estados =
        "SELECT estado, estado_envio, cod_doc, num_doc, fecha_publicacion, nota FROM ordenanza ORDER BY ordenanza";

    prepararDecision("Aprobar Nota", {1, 2});
    // The write fails while the rates of norm 2 are being published, and norm 1, approved in the
    // same save, has to stay pending too. The grid must agree with the database and lose its
    // ticks.
    failWrites("mes_aplicacion");
    click("Grabar DJU");
    EXPECT_THAT(said(), ElementsAre(errorBox, grabacionFallida.text));
    EXPECT_THAT(gridRows("grdNormas"), testing::Each(AllOf(Has("[ ]|"), Has("|||||P|P"))));
    EXPECT_THAT(rows(estados), ElementsAre("P|P||||", "P|P||||"));
    allowWrites("mes_aplicacion");

    prepararDecision("Aprobar Nota", {1, 2});
    // Norm 2 is decided elsewhere after it was ticked here. The save must notice that and refuse
    // both, which leaves norm 1 pending for the rejection below.
    given("UPDATE ordenanza SET estado = 'R', estado_envio = 'R' WHERE ordenanza = 2");
    click("Grabar DJU");
    EXPECT_THAT(said(), ElementsAre(Has("0000002 ya no está pendiente"), grabacionFallida.text));

    prepararDecision("Rechazar Nota", {1});
    grabar();
    // A rejection keeps the document typed with it, but nothing of the norm reaches the published
    // tables checked at the end.
    EXPECT_THAT(rows(estados), ElementsAre("R|R|118|012-2026-MDVS|15/06/2026|NORMA DE PRUEBA", "R|R||||"));
    EXPECT_EQ(gridRows("grdNormas").value(0),
              "|0000001|CALENDARIO INICIAL DE VENCIMIENTOS|118|012-2026-MDVS|NORMA DE PRUEBA|15/06/2026|R|R");
    EXPECT_THAT(vencimientos() + meses() + rows("SELECT * FROM tributo_periodo WHERE ano_aplicacion = 2026"),
                IsEmpty());
}

class AprobacionDemo : public NormasTest {
protected:
    AprobacionDemo() : NormasTest(Data::Demo) {}

    QStringList habilitados()
    {
        QStringList nombres{"cmdAprobar", "cmdRechazar", "txtCod_doc"};
        // Only the enabled names are left, in the order of the list, which the tests rely on when
        // they compare with ElementsAre.
        nombres.removeIf([this](const QString& nombre) { return !enabled(nombre); });
        return nombres;
    }
};

TEST_F(AprobacionDemo, ATickOpensTheDecisionAndTheDecisionOpensTheDocument)
{
    otraUnidad(20);
    open(abrir_wq_aprob_nota_ordenanza);
    type("txtAno", "2026\n\n");
    EXPECT_THAT(gridRows("grdNormas"), AllOf(testing::SizeIs(6), Not(Contains(Has("|P|P")))));
    // None of the six norms of 2026 is pending, so the tick opens no decision.
    press(Qt::Key_Space);
    EXPECT_THAT(habilitados(), IsEmpty());

    // An empty year lifts the filter, and the last row is then a norm that is still pending.
    type("txtAno", "\n\n");
    press(Qt::Key_End);
    press(Qt::Key_Space);
    EXPECT_THAT(habilitados(), ElementsAre("cmdAprobar", "cmdRechazar"));
    // The chosen decision closes its own button and leaves the other one open, so the clerk can
    // still change sides.
    click("Aprobar Nota");
    EXPECT_THAT(habilitados(), ElementsAre("cmdRechazar", "txtCod_doc"));

    type("999");
    click("Grabar DJU");
    press(Qt::Key_F2);
    doubleClickCell("lstDev", 3);
    // Each save reports only the first field that is wrong or empty and puts the caret there, so
    // the next text can be typed without choosing a box. With the save before the loop, this makes
    // four messages.
    for (const char* tecleado : {"007-2026-mdvs", "15062026", "descuento por fiestas patrias"}) {
        click("Grabar DJU");
        type(tecleado);
    }
    EXPECT_THAT(said(), ElementsAre("Debe Ingresar el Codigo de Documento...",
                                    "Debe Ingresar el Numero de Documento...",
                                    "Debe Ingresar la Fecha de Publicación...",
                                    "Debe Ingresar el motivo de la Norma Legal..."));
    takePicture();

    // The first click takes the tick away and closes the decision. The second sets it again, so
    // that the search can be seen to clear it too.
    clickCell("grdNormas", 8);
    EXPECT_THAT(habilitados(), IsEmpty());
    clickCell("grdNormas", 8);
    click("Busqueda");
    EXPECT_THAT(habilitados(), IsEmpty());
    // With no tick left, saving decides nothing, and norm 9 stays pending despite the document
    // that was typed for it.
    grabar();
    EXPECT_EQ(scalar("SELECT estado FROM ordenanza WHERE ordenanza = 9"), "P");
}

} // namespace
} // namespace vask::test
