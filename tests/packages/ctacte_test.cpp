/*
 * Checks how ctacte computes the yearly property tax and writes it to an account with its
 * instalments. impuesto() asks for the tax on a bare amount, while liquidar() generates a
 * contributor's account from the declarations made with declarado() and reads back base, deduction
 * and tax. expectRefusal() covers the answers that must leave no account behind. Tax is compared
 * to the cent, so a change in the scale, the minimum or the rounding shows.
 */
#include "package_test.h"

namespace vask::test {
namespace {

using testing::HasSubstr;

class Account : public PackageTest {
protected:
    QString impuesto(int ano, const char* base, bool pensionista = false)
    {
        return connection
            ->scalar("SELECT ctacte.impuesto(:sec_ejec, :ano, :base, :pensionista)",
                     {{"ano", ano}, {"base", base}, {"pensionista", pensionista}})
            .text();
    }

    /// Generates the account, and answers "base|deduction|tax".
    QString liquidar(int titular)
    {
        const Record answer = generar(*connection, titular);
        EXPECT_EQ(answer["vRespuesta1"], 0) << answer["pMensaje"];
        return rows("SELECT base_imponible::integer, monto_beneficio_pensionista::integer, "
                    "insoluto::numeric(9,2) FROM cta_cte_renta WHERE cta_cte_renta_id = :id",
                    {{"id", answer["pCtaCteRentaId"]}})
            .join('\n');
    }

    // Expects no account at all in the table, whoever its owner, so a test must call this before
    // it generates any.
    void expectRefusal(int titular, const char* message, int ano = workingYear)
    {
        const Record answer = generar(*connection, titular, ano);
        EXPECT_EQ(answer["vRespuesta1"], 1) << message;
        EXPECT_EQ(answer["pCtaCteRentaId"], 0) << message;
        EXPECT_THAT(answer["pMensaje"].text().toStdString(), HasSubstr(message));
        EXPECT_THAT(rows("SELECT * FROM cta_cte_renta"), IsEmpty());
    }

    // What each declaration added to the base, in order of declaration: a co-owner's share, or
    // 0.00 for an exempt one.
    QStringList aportes()
    {
        return rows("SELECT autoavaluo::numeric(9,2) FROM cta_cte_renta_dj ORDER BY predio_expediente_id");
    }
};

TEST_F(Account, TaxFollowsTheScaleOfItsYear)
{
    // In 2021 the brackets end at 66,000 and 264,000, the minimum is 26.40 and the deduction 220,000.
    const struct {
        int ano;
        const char* base;
        bool pensionista;
        const char* expected;
    } cases[] = {
        {2021, "0", false, "0.00"},         {2021, "0.01", false, "26.40"},
        {2021, "13202.49", false, "26.40"}, {2021, "13202.50", false, "26.41"},
        {2021, "66000", false, "132.00"},   {2021, "66100", false, "132.60"},
        {2021, "264000", false, "1320.00"}, {2021, "264100", false, "1321.00"},
        {2021, "389000", false, "2570.00"}, {2026, "389000", false, "2240.00"},
        {2021, "100", true, "0.00"},        {2021, "220000", true, "0.00"},
        {2021, "220000.01", true, "26.40"}, {2021, "389000", true, "750.00"},
    };
    // At 0.2 %, 13,202.49 gives 26.40498, which is the minimum, and 13,202.50 gives 26.405, which
    // rounds up to 26.41. For 2021, 389,000 pays 132 + 1,188 + 1,250 = 2,570: 0.2 % up to 66,000,
    // 0.6 % up to 264,000 and 1 % above. A pensioner one cent over the deduction already owes the
    // minimum.
    for (const auto& each : cases)
        EXPECT_EQ(impuesto(each.ano, each.base, each.pensionista), each.expected) << each.base;
}

TEST_F(Account, AUnitsOwnMinimumHoldsForItsYearOnly)
{
    given("SELECT instalacion.crear_unidad(100002, 'OTRA', '150590', 2021);"
          "INSERT INTO minimo_predial VALUES (:sec_ejec, 2021, 1), (100002, 2026, 2)");
    // 44.00 is the unit's own 1 % of a 4,400 tax unit. In 2026 it is back to 0.6 % of 5,500:
    // neither its rate of 2021 (55.00) nor the other unit's 2 % (110.00) applies.
    EXPECT_EQ(impuesto(2021, "100"), "44.00");
    EXPECT_EQ(impuesto(2026, "100"), "33.00");
}

TEST_F(Account, HasAnInstalmentForEachDueDateAndTheLastTakesTheOddCents)
{
    const int titular = contribuyente();
    declarado(titular, 50015);
    EXPECT_EQ(liquidar(titular), "50015|0|100.03");
    // A quarter of 100.03 is 25.0075; three instalments take 25.00 and the last what remains,
    // 100.03 - 75.00 = 25.03.
    EXPECT_THAT(rows("SELECT cuota, importe_cuota, importe_emision, fecha_vencimiento::text "
                     "FROM cta_cte_renta_cuota ORDER BY cuota"),
                ElementsAre("1|25.00|0.00|2026-02-27", "2|25.00|0.00|2026-05-29", "3|25.00|0.00|2026-08-31",
                            "4|25.03|0.00|2026-11-30"));

    // An instalment without a due date is not made. The new account must come after this change:
    // its 4,000.00 is split in three, and the last takes 1,333.34.
    given("UPDATE tributo_periodo_cuota SET fecha_vencimiento = NULL WHERE cuota = 4");
    EXPECT_THAT(rows("SELECT importe_cuota FROM cta_cte_renta_cuota WHERE cta_cte_renta_id = :id "
                     "ORDER BY cuota",
                     {{"id", cuenta().id}}),
                ElementsAre("1333.33", "1333.33", "1333.34"));
}

TEST_F(Account, LeavesOutWhatIsNotAValidDeclarationOfItsTitular)
{
    // Each value is a different power of two, so the base tells which declaration got in.
    const int titular = contribuyente();
    declarado(titular, 1);
    declarado(titular, 2, {{"ano_declaracion", 2025}});
    declarado(titular, 4, {{"estado", "I"}});
    declarado(titular, 8, {{"motivo_declaracion", 1}});
    const int changedSince = declarado(titular, 16);
    const int unmarked = predio();
    declarado(titular, 32, {{"predio_id", unmarked}});
    const int shared = predio();
    // Being listed as an owner in another contributor's declaration does not make that declaration
    // the titular's own.
    insert("predio_expediente_propietario",
           {{"predio_expediente_id", declarado(contribuyente(), 64, {{"predio_id", shared}})},
            {"predio_id", shared},
            {"propietario_id", titular},
            {"tipo_parentesco", 2}});
    // These marks are set back once the declarations exist. With the 16 or the 32 let in, the base
    // would read 17 or 33 instead of 1.
    admin->update("predio_resumen", {{"estado_proceso", "N"}}, {{"predio_expediente_id", changedSince}});
    admin->update("predio_anual", {{"estado_proceso", "N"}}, {{"predio_id", unmarked}});

    EXPECT_EQ(liquidar(titular), "1|0|33.00");
}

TEST_F(Account, CountsTheReplacementOrTheNewestOfAProperty)
{
    const int titular = contribuyente();
    const auto replacing = [](int id) {
        return Record{{"motivo_declaracion", 5}, {"predio_expediente_anterior_id", id}};
    };
    // The 2 counts in place of the 1 it replaces. The 8 is inactive, so the 4 stays.
    declarado(titular, 2, replacing(declarado(titular, 1)));
    declarado(titular, 8, replacing(declarado(titular, 4)).with({{"estado", "I"}}));
    // Naming itself as its predecessor must not cancel a declaration: the 16 still counts.
    const int itself = declarado(titular, 16);
    admin->update("predio_expediente", replacing(itself), {{"predio_expediente_id", itself}});

    // Three declarations of one property. The 128 is entered last but received earlier, so it
    // loses; the 32 and the 64 share a date, and the later entry wins. The base is then 2 + 4 + 16
    // + 64 = 86.
    const Record house{{"predio_id", predio()}, {"fecha_recepcion", "2026-02-10"}};
    declarado(titular, 32, house);
    declarado(titular, 64, house);
    declarado(titular, 128, house.with({{"fecha_recepcion", "2026-01-05"}}));

    EXPECT_EQ(liquidar(titular), "86|0|33.00");
    EXPECT_THAT(aportes(), ElementsAre("2.00", "4.00", "16.00", "64.00"));
}

TEST_F(Account, CoOwnersBringTheirShareAndExemptionsNothing)
{
    const Record house{{"predio_id", predio()}, {"condicion_propietario", 5}};
    const int hermana = contribuyente();
    const int hermano = contribuyente();
    const int parroquia =
        contribuyente({{"tipo_doc", "06"}, {"num_doc", "20100000001"}, {"es_inafecto", "S"}});
    declarado(hermana, 100050, house.with({{"porcentaje_copropiedad", "33.33"}}));
    declarado(hermano, 100050, house.with({{"porcentaje_copropiedad", "66.67"}}));
    declarado(hermano, 900000, {{"predio_id", predio(1, {{"es_inafecto", "S"}})}});
    declarado(parroquia, 900000);

    // 33.33 % of 100,050 is 33,346.665 and 66.67 % is 66,703.335; each rounds up to the cent, so
    // the two shares exceed the property's value by 0.01. liquidar() shows the base without cents.
    EXPECT_EQ(liquidar(hermana), "33347|0|66.69");
    EXPECT_EQ(liquidar(hermano), "66703|0|133.41");
    EXPECT_EQ(liquidar(parroquia), "0|0|0.00");
    EXPECT_THAT(aportes(), ElementsAre("33346.67", "66703.34", "0.00", "0.00"));

    // A tax of 0.00 leaves nothing to pay, so no row is offered.
    connection->query("SELECT pago.cuotas_cta_cte(:id, 'N', :sec_ejec)", {{"id", parroquia}});
    EXPECT_EQ(connection->scalar("SELECT count(*) FROM tmp_cta_cte"), 0);
}

TEST_F(Account, APensionerDeductsWithOnePropertyAndAtMostOneTaxUnitOfIncome)
{
    const struct {
        const char* pensionista;
        const char* ingreso;
        std::vector<int> predios;
        const char* expected;
    } cases[] = {
        {"S", "5500.00", {300000}, "300000|275000|50.00"},
        {"S", "900.00", {200000}, "200000|200000|0.00"},
        {"S", "5500.01", {300000}, "300000|0|1470.00"},
        {"S", "900.00", {200000, 100000}, "300000|0|1470.00"},
        {"N", "0", {300000}, "300000|0|1470.00"},
    };
    // 300,000 less the deduction of 275,000 is 25,000, taxed 50.00 at 0.2 %. With a base of
    // 200,000 the deduction stops at the base. One cent of income over 5,500 loses the deduction
    // whole, and so does a second property.
    for (const auto& each : cases) {
        const int titular =
            contribuyente({{"es_pensionista", each.pensionista}, {"remuneracion_pensionista", each.ingreso}});
        for (const int valor : each.predios)
            declarado(titular, valor);
        EXPECT_EQ(liquidar(titular), each.expected) << each.ingreso;
    }
}

TEST_F(Account, ARefusalSaysWhyAndWritesNothing)
{
    const int titular = contribuyente();
    expectRefusal(999, "no está registrado");
    expectRefusal(titular, "ninguna declaración");

    given("INSERT INTO ano_aplicacion VALUES (2099)");
    for (const int ano : {2025, 2026, 2099})
        declarado(titular, 1000, {{"ano_declaracion", ano}});
    expectRefusal(titular, "cronograma de vencimientos del año 2025", 2025);
    expectRefusal(titular, "parámetros del impuesto predial del año 2099", 2099);
    EXPECT_THROW(impuesto(2099, "1000"), db::Error);

    // Only the first bracket goes: a scale that does not start at 0 is refused, not applied from
    // where it starts.
    given("DELETE FROM escala_predial WHERE ano_aplicacion = 2026 AND desde_uit = 0");
    expectRefusal(titular, "escala del impuesto predial del año 2026");
}

TEST_F(Account, OfTwoGenerationsAtOnceOneWins)
{
    const int titular = contribuyente();
    declarado(titular, 1000);
    const auto generate = [&](db::Executor& on) { return generar(on, titular)["vRespuesta1"].toInt(); };

    EXPECT_EQ(race(generate, generate), std::pair(0, 1));
    EXPECT_EQ(scalar("SELECT count(*) FROM cta_cte_renta"), 1);
}

} // namespace
} // namespace vask::test
