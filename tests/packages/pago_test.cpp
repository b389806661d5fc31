/*
 * Checks what an instalment costs on a given day and what happens when it is paid: interest, price
 * adjustment, benefits, refusals and concurrent payments. Debt adds the rates of 2026 to the base
 * fixture and holds one account of four instalments of 1,000.00. A typical test sets today's date,
 * pays or writes a benefit, then compares the listing and the payment rows as text. Long histories
 * are checked against a slow calculation written in SQL inside the test. The date and the account
 * are shared state, so the order of steps within a test matters.
 */
#include "package_test.h"

namespace vask::test {
namespace {

// The codes that a refused payment answers, where 0 means that it was taken. They must equal the
// database's own, which also keeps a message for each of them.
enum Refusal {
    ImporteNoValido = 11,
    SinCuenta = 13,
    SinCuota = 14,
    YaCancelada = 15,
    ExcedeLaDeuda = 16,
};

/// Interest is 0.9 % a month (0.30 a day on an instalment) until June 2026, then 1.2 %.
/// Prices move 9 % in January, then 1 %, 2 %, -0.5 % and 1 %.
class Debt : public PackageTest {
protected:
    // The body runs after the member `mine` is built, so that account is generated before there
    // are any rates. Subscripts past the fifth element of the array give NULL, which coalesce
    // turns into a price change of 0 from June to December.
    Debt()
    {
        given(R"(
            INSERT INTO mes_aplicacion (sec_ejec, tributo, ano_aplicacion, mes_aplicacion, tim, ipm)
            SELECT :sec_ejec, 1, 2026, mes, CASE WHEN mes <= 6 THEN 0.9 ELSE 1.2 END,
                   coalesce((ARRAY[9, 1, 2, -0.5, 1])[mes], 0)
              FROM generate_series(1, 12) AS mes)");
    }

    int pay(int cuota, const Value& importe) { return pagar(*connection, mine, cuota, importe); }

    /// Publishes a bracket for the second instalment. `kind` is "descuento" or "amnistia".
    void beneficio(const QString& kind, int tramo, const Record& cuota, int cuadraLado = 0)
    {
        // The bracket is written before its instalment and block sides, which repeat its key.
        // `cuota` is merged last, so a case can name another instalment than the second. With
        // cuadraLado at 0 no block side is written, and the bracket is then for everyone.
        const Record key{{"tributo", 1}, {"ano_aplicacion", 2026}, {"tramo", tramo}};
        insert(kind + "_tramo", key);
        insert(kind + "_cuota", key.with({{"cuota", 2}}).with(cuota));
        if (cuadraLado)
            insert(kind + "_cuadra_lado", key.with({{"cuadra_lado_id", cuadraLado}}));
    }

    void prorrogar(int cuota, const char* fecha)
    {
        // The condition is the instalment's number alone, so every period in the calendar that has
        // this number is moved.
        admin->update("tributo_periodo_cuota", {{"fecha_vencimiento_prorroga", fecha}}, {{"cuota", cuota}});
    }

    /// Twenty years of rates before these, that change every month and miss some.
    void twentyYearsOfRates()
    {
        // The formulas give uneven but repeatable rates: interest from 0 to 1.54 % and price
        // changes from -1.1 to 1.375 %. January 2006, for example, gets 0.14 and 0.1375. The last
        // condition leaves out one month in 17, 14 of the 240, beginning with May 2007.
        given(R"(
            INSERT INTO mes_aplicacion (sec_ejec, tributo, ano_aplicacion, mes_aplicacion, tim, ipm)
            SELECT :sec_ejec, 1, ano, mes, (ano * 7 + mes * 13) % 23 * 0.07,
                   ((ano * 5 + mes * 11) % 19 - 8) * 0.1375
              FROM generate_series(2006, 2025) AS ano, generate_series(1, 12) AS mes
             WHERE (ano * 12 + mes) % 17 <> 0)");
    }

    // Needs the calendar and block sides that the base constructor has already written.
    const Cuenta mine = cuenta();
};

TEST_F(Debt, InterestTakesEachDaysRate)
{
    // Sets traps next to the right rates: 50 % for another tribute and 50 % for another unit, both
    // in March 2026, which must not be picked up. February 2027 gets 3 % while January 2027 has no
    // row at all.
    given("SELECT instalacion.crear_unidad(100002, 'OTRA', '150590', 2021);"
          "INSERT INTO tributo VALUES (:sec_ejec, 2, 'OTRO');"
          "INSERT INTO mes_aplicacion (sec_ejec, tributo, ano_aplicacion, mes_aplicacion, tim) "
          "VALUES (:sec_ejec, 1, 2027, 2, 3), (:sec_ejec, 2, 2026, 3, 50), (100002, 1, 2026, 3, 50)");
    // The due date earns nothing and the day asked for counts. The 73 days are 1 in February, 31
    // in March, 30 in April and 11 in May, at 1.38 each. The rate change is 10 days at 0.30 and 10
    // at 0.40. For 12.00 the two days are 0.0036 and 0.0048, which give 0.01 only if the sum is
    // rounded and not each day. The last case is 10 December days at 0.40, nothing for January,
    // and 2 February days at 1.00.
    const struct {
        const char* what;
        int capital;
        const char* vencimiento;
        const char* al;
        const char* expected;
    } cases[] = {
        {"early", 1000, "2026-02-27", "2026-01-10", "0.00"},
        {"on the due date", 1000, "2026-02-27", "2026-02-27", "0.00"},
        {"a day late", 1000, "2026-02-27", "2026-02-28", "0.30"},
        {"73 days", 4600, "2026-02-27", "2026-05-11", "100.74"},
        {"a rate change", 1000, "2026-06-20", "2026-07-10", "7.00"},
        {"due on a month's last day", 1000, "2026-06-30", "2026-07-01", "0.40"},
        {"rounded once", 12, "2026-06-29", "2026-07-01", "0.01"},
        {"a January without rate", 1000, "2026-12-21", "2027-02-02", "6.00"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(
            connection
                ->scalar("SELECT pago.interes(:sec_ejec, 1, :capital, :vencimiento, :al)",
                         {{"capital", each.capital}, {"vencimiento", each.vencimiento}, {"al", each.al}})
                .text(),
            each.expected)
            << each.what;
}

/// Interest rebuilt day by day, each day at a thirtieth of its month's rate, over twenty years of rates that
/// change every month and miss some; it must match to the cent, and follow every change of the rates. The
/// debts of an unpaid instalment due on that day take the same interest.
TEST_F(Debt, InterestOverLongHistoriesIsTheSumOfItsDays)
{
    twentyYearsOfRates();
    // Counts the cases in which pago.interes or pago.deudas departs from the daily sum, so 0 is
    // the pass. The series starts the day after the due date and is empty when the day asked for
    // is not later, as in both cases of 500; coalesce then makes the interest 0. The left join
    // keeps days whose month has no rate, and they add nothing.
    const QString differences = R"(
        SELECT count(*)
          FROM (VALUES (1000, '2006-02-28', '2026-12-29'), (4600, '2006-01-01', '2006-01-31'),
                       (12, '2007-06-29', '2026-07-01'), (250.37, '2011-11-30', '2012-03-01'),
                       (99999.99, '2008-02-28', '2024-02-29'), (1, '2015-05-05', '2015-05-06'),
                       (777, '2019-12-31', '2020-01-01'), (3210.5, '2005-12-15', '2027-02-02'),
                       (500, '2016-08-31', '2016-08-31'), (500, '2016-08-31', '2016-08-01'),
                       (640, '2010-03-09', '2014-06-20'))
               AS c (capital, vencimiento, al),
               LATERAL (SELECT round(c.capital * coalesce(sum(m.tim), 0) / 100 / 30, 2) AS interes
                          FROM generate_series(c.vencimiento::date + 1, c.al::date, interval '1 day') AS d (dia)
                          LEFT JOIN mes_aplicacion m
                            ON (m.sec_ejec, m.tributo, m.ano_aplicacion, m.mes_aplicacion)
                             = (:sec_ejec, 1, extract(year FROM d.dia), extract(month FROM d.dia))) AS dia_a_dia
         WHERE pago.interes(:sec_ejec, 1, c.capital, c.vencimiento::date, c.al::date) <> dia_a_dia.interes
            OR (SELECT (d.deuda).interes
                  FROM pago.deudas(ARRAY[(:sec_ejec, 1, 2026, 0, 1, c.capital, 0, 0, NULL, c.vencimiento::date,
                                          true, true, NULL, 0, false)::pago.cuota_vigente], c.al::date) AS d)
               <> dia_a_dia.interes)";
    EXPECT_EQ(scalar(differences), 0);
    // A count of 0 would also come out if both sides found no rates, so one figure is fixed as
    // well.
    EXPECT_EQ(scalar("SELECT pago.interes(:sec_ejec, 1, 1000, '2006-02-28', '2026-12-29')").text(),
              "1896.75");

    // One update, one delete and one insert, each left in place for the next. The inserted month
    // lies before the first rate and touches only the debt due on 2005-12-15: 16 days at 4.5 % a
    // month add about 77.05 to it.
    for (const char* change :
         {"UPDATE mes_aplicacion SET tim = tim + 0.35 WHERE ano_aplicacion = 2010",
          "DELETE FROM mes_aplicacion WHERE ano_aplicacion = 2013 AND mes_aplicacion > 6",
          "INSERT INTO mes_aplicacion (sec_ejec, tributo, ano_aplicacion, mes_aplicacion, tim) "
          "VALUES (:sec_ejec, 1, 2005, 12, 4.5)"}) {
        given(change);
        EXPECT_EQ(scalar(differences), 0) << change;
    }
    // With no rates at all the answer must be 0.00 and not null.
    given("TRUNCATE mes_aplicacion");
    EXPECT_EQ(scalar("SELECT pago.interes(:sec_ejec, 1, 1000, '2006-02-28', '2026-12-29')").text(), "0.00");
}

TEST_F(Debt, AdjustmentCompoundsFromTheFirstDueMonthToItsOwn)
{
    // The instalment's own month and the current month are left out. For the second instalment
    // February alone gives 1 %, February and March 1.01 x 1.02 = 1.0302, and with April's fall
    // 1.025049, hence 25.05. The third, due in August, also takes May and reaches 35.30. The first
    // is due in the starting month and has no adjustment. January's 9 % comes before the first due
    // date and never counts.
    const struct {
        const char* date;
        int cuota;
        const char* expected;
    } cases[] = {
        {"2026-02-28", 2, "1000.00|0.00|0.00|0.00|0.00|1000.00"},
        {"2026-03-01", 2, "1000.00|0.00|10.00|0.00|0.00|1010.00"},
        {"2026-04-30", 2, "1000.00|0.00|30.20|0.00|0.00|1030.20"},
        {"2026-06-28", 2, "1000.00|9.00|25.05|0.00|0.00|1034.05"},
        {"2026-06-28", 3, "1000.00|0.00|35.30|0.00|0.00|1035.30"},
        {"2026-03-29", 1, "1000.00|9.00|0.00|0.00|0.00|1009.00"},
    };
    for (const auto& each : cases) {
        on(each.date);
        EXPECT_EQ(deuda(mine, each.cuota), each.expected) << each.date;
    }

    // Today is still 29 March from the last case, so February is the only month that counts. The
    // factor is 0.97, and a fall below the starting level gives 0.00 instead of reducing the
    // principal.
    given("UPDATE mes_aplicacion SET ipm = -3 WHERE mes_aplicacion = 2");
    EXPECT_EQ(deuda(mine, 2), "1000.00|0.00|0.00|0.00|0.00|1000.00");
}

/// The debts of an unpaid instalment, rebuilt from the rates themselves over twenty years of them that change
/// every month and miss some: interest day by day, and the adjustment month by month from the month of the
/// account's first due date to the month before its own, or before today. They must match to the cent,
/// however far apart the dates lie and whether they fall inside the rates or around them, and follow every
/// change of the rates.
TEST_F(Debt, DebtsOverLongHistoriesAreTheirDaysAndMonths)
{
    twentyYearsOfRates();
    // The recursion starts at 1 in the first due month and multiplies by one month per step,
    // taking a month without a rate as 1. It stops at the month of the due date or of today,
    // whichever is earlier, and that last row holds the product up to the month before. The cases
    // include dates wholly before or after the rates, an instalment not yet due, and one due in
    // the starting month itself.
    const QString differences = R"(
        SELECT count(*)
          FROM (VALUES (1000, '2006-03-31', '2006-12-31', '2026-06-15'), (4600, '2006-01-31', '2006-01-31', '2007-01-01'),
                       (250.37, '2010-02-28', '2012-01-31', '2026-01-01'), (777, '2010-02-28', '2012-02-29', '2026-01-01'),
                       (99999.99, '2008-05-31', '2015-08-31', '2024-02-29'), (12, '2019-06-30', '2019-11-30', '2019-09-15'),
                       (640, '2005-03-31', '2005-09-30', '2026-01-01'), (3210.5, '2003-03-31', '2003-09-30', '2006-03-01'),
                       (1, '2025-10-31', '2027-03-31', '2027-06-01'), (500, '2027-12-31', '2029-06-30', '2030-01-01'),
                       (888, '2013-03-31', '2013-12-31', '2013-12-31'), (321, '2016-01-31', '2016-06-30', '2016-02-10'))
               AS c (capital, primero, vencimiento, al),
               LATERAL (SELECT round(c.capital * coalesce(sum(m.tim), 0) / 100 / 30, 2) AS interes
                          FROM generate_series(c.vencimiento::date + 1, c.al::date, interval '1 day') AS d (dia)
                          LEFT JOIN mes_aplicacion m
                            ON (m.sec_ejec, m.tributo, m.ano_aplicacion, m.mes_aplicacion)
                             = (:sec_ejec, 1, extract(year FROM d.dia), extract(month FROM d.dia))) AS dia_a_dia,
               LATERAL (WITH RECURSIVE mes (inicio, alza) AS (
                            SELECT date_trunc('month', c.primero::date)::date, 1::numeric
                             UNION ALL
                            SELECT (inicio + interval '1 month')::date,
                                   alza * coalesce((SELECT 1 + m.ipm / 100
                                                      FROM mes_aplicacion m
                                                     WHERE (m.sec_ejec, m.tributo, m.ano_aplicacion, m.mes_aplicacion)
                                                         = (:sec_ejec, 1, extract(year FROM inicio),
                                                            extract(month FROM inicio))), 1)
                              FROM mes
                             WHERE inicio < date_trunc('month', least(c.al::date, c.vencimiento::date)))
                        SELECT round(c.capital * greatest(alza - 1, 0), 2) AS ajuste
                          FROM mes
                         ORDER BY inicio DESC
                         LIMIT 1) AS mes_a_mes,
               LATERAL pago.devengo_de(:sec_ejec, 1, 2026, 0, 2, c.capital, 0, 0, c.vencimiento::date, NULL,
                                       c.primero::date, pago.ventana_de(:sec_ejec, 1, c.primero::date),
                                       c.al::date) AS d
         WHERE d.interes <> dia_a_dia.interes OR d.ajuste <> mes_a_mes.ajuste)";
    EXPECT_EQ(scalar(differences), 0);
    // Fixes one figure apart from the comparison. The due date is 31 December, so the months run
    // from March to November 2006. Their price changes add up to 1.925 %, but compounded they make
    // 19.19 on 1,000.00 and not 19.25.
    EXPECT_EQ(
        scalar("SELECT ajuste FROM pago.devengo_de(:sec_ejec, 1, 2026, 0, 2, 1000, 0, 0, '2006-12-31', NULL, "
               "'2006-03-31', pago.ventana_de(:sec_ejec, 1, '2006-03-31'), '2026-06-15')")
            .text(),
        "19.19");

    // The changes build on each other. June 2003 lies before all the other rates and inside the
    // adjustment of the 3210.50 debt alone, to which it gives 3.25 %, or 104.34. It adds no
    // interest, because that debt falls due in September 2003.
    for (const char* change :
         {"UPDATE mes_aplicacion SET tim = tim + 0.35, ipm = ipm - 0.4 WHERE ano_aplicacion = 2010",
          "DELETE FROM mes_aplicacion WHERE ano_aplicacion = 2013 AND mes_aplicacion > 6",
          "INSERT INTO mes_aplicacion (sec_ejec, tributo, ano_aplicacion, mes_aplicacion, tim, ipm) "
          "VALUES (:sec_ejec, 1, 2003, 6, 4.5, 3.25)"}) {
        given(change);
        EXPECT_EQ(scalar(differences), 0) << change;
    }
}

/// A payer of twenty years: some accounts settled, some paid in part, one carried from a balance, one whose
/// first instalment was prorogued, one whose first is not numbered 1, and a discount in force. Each pending
/// instalment is found by the payment just as the cashier's listing showed it, to the cent, and paying what
/// the listing asks leaves nothing owing.
TEST_F(Debt, TwentyYearsOfDebtsArePaidAsTheCashierListsThem)
{
    twentyYearsOfRates();
    // A new taxpayer, so the account held in `mine` stays out of the listing below.
    const Record payer{{"titular", contribuyente()}};
    const auto write = [&](const char* sql) { admin->query(sql, payer); };
    write("INSERT INTO tributo_periodo VALUES (:sec_ejec, 1, 2017)");
    // The second date is the extension. The account opened below for 2017 keeps 28 February as its
    // own due date, so this calendar row has to be consulted for its first instalment, which is
    // left unpaid.
    write("INSERT INTO tributo_periodo_cuota VALUES (:sec_ejec, 1, 2017, 1, '2017-02-28', '2017-04-28')");
    // Every year but 2009 an account, due at the end of February, May, August and November.
    write(R"(
        WITH cuenta AS (
            SELECT ano, c.cuotas, c.importe,
                   ctacte.abrir_cuenta(:sec_ejec, :titular, 1, ano, c.importe * cardinality(c.cuotas)) AS id
              FROM generate_series(2006, 2025) AS ano,
                   LATERAL (SELECT 150 + ano % 7 * 23.17,
                                   CASE ano WHEN 2013 THEN '{2,3,4}' ELSE '{1,2,3,4}' END::integer[])
                        AS c (importe, cuotas)
             WHERE ano <> 2009)
        INSERT INTO cta_cte_renta_cuota (cta_cte_renta_id, cuota, importe_cuota, fecha_vencimiento)
        SELECT id, cuota, importe, make_date(ano, 3 * cuota, 1) - 1 FROM cuenta, unnest(cuotas) AS cuota)");
    // Settled every third year, and the first half of the year after it.
    write(R"(
        INSERT INTO cta_cte_renta_pago (sec_ejec, cta_cte_renta_id, cuota, importe_cuota, fecha_pago,
                                        numero_recibo)
        SELECT :sec_ejec, cta_cte_renta_id, q.cuota, q.importe_cuota, q.fecha_vencimiento, '0000000001'
          FROM cta_cte_renta c
          JOIN cta_cte_renta_persona t USING (cta_cte_renta_id)
          JOIN cta_cte_renta_cuota q USING (cta_cte_renta_id)
         WHERE t.propietario_id = :titular
           AND (c.ano_aplicacion % 3 = 2 OR c.ano_aplicacion % 3 = 0 AND q.cuota <= 2))");
    // 2019 has its first half settled above, so this leaves its third instalment paid in part,
    // with some interest and adjustment already collected.
    write(R"(
        INSERT INTO cta_cte_renta_pago (sec_ejec, cta_cte_renta_id, cuota, importe_cuota, importe_tim,
                                        importe_ipm, fecha_pago, numero_recibo)
        SELECT :sec_ejec, cta_cte_renta_id, 3, 50, 2.75, 1.10, '2019-10-15', '0000000002'
          FROM cta_cte_renta WHERE ano_aplicacion = 2019)");
    // The carried account needs its opening balance, and the balance its document, so the rows are
    // written in that order. 2009 was left out of the years above to make room for it.
    insert("saldo_inicial_documento", {{"saldo_inicial_documento_id", 1}, {"cod_doc", 101}, {"num_doc", 1}});
    insert("saldo_inicial", {{"saldo_inicial_id", 1},
                             {"persona_municipio_id", payer["titular"]},
                             {"tipo_saldo_inicial", 1},
                             {"saldo_inicial_documento_id", 1},
                             {"fecha_registro", "2012-05-16"},
                             {"estado_proceso", "A"}});
    // These two instalments start with 30.00 of interest and 5.00 of adjustment of their own,
    // registered on 2012-05-16, beside what the rates give.
    write(R"(
        WITH cuenta AS (
            SELECT ctacte.abrir_cuenta(:sec_ejec, :titular, 1, 2009, 420, pSaldoInicialId => 1) AS id)
        INSERT INTO cta_cte_renta_cuota (cta_cte_renta_id, cuota, importe_cuota, importe_tim, importe_ipm,
                                         fecha_vencimiento, fecha_registro)
        SELECT id, cuota, importe, 30, 5, vencimiento, '2012-05-16'
          FROM cuenta, (VALUES (3, 200, DATE '2009-08-31'), (4, 220, DATE '2009-11-30'))
               AS q (cuota, importe, vencimiento))");
    // 2011 is one of the years that owe all four instalments, so this discount falls on a pending
    // one. It has no dates and no block sides, and is therefore in force for everyone.
    insert("descuento_tramo", {{"tributo", 1}, {"ano_aplicacion", 2011}, {"tramo", 1}});
    insert("descuento_cuota",
           {{"tributo", 1}, {"ano_aplicacion", 2011}, {"tramo", 1}, {"cuota", 4}, {"ipm", 50}});

    // Each instalment's figures, as the listing shows them or as the payment found them.
    const QString figures = R"(
        SELECT respuesta, ano_aplicacion, cuota, importe_cuota, importe_tim, importe_ipm, importe_descuento,
               pago_a_cuenta,
               importe_cuota + importe_tim + importe_ipm - importe_descuento - pago_a_cuenta AS total,
               cta_cte_renta_id
          FROM %1
         ORDER BY ano_aplicacion, cuota)";
    // The same columns in the same order are read from either source, so that the rows can be
    // compared as text.
    const auto read = [&](const QString& from, const Record& values = {}) {
        return connection->query(figures.arg(from), payer.with(values));
    };
    const QString listing = "pago.cuotas_por_cobrar(:titular, :sec_ejec, 1)";
    // Read before the payment, since the amounts to pay are taken from it and the payment changes
    // what is listed.
    const db::Result listed = read(listing);
    // Of the twenty years, six settled, seven owing their second half, six owing all, and the carried one.
    ASSERT_EQ(listed.size(), 6 * 4 + 7 * 2 + 2);
    // Four parallel arrays: the same position in each describes one instalment, so they must be
    // filled together.
    std::vector<Value> cuentas, anos, cuotas, importes;
    for (const Record& row : listed) {
        cuentas.push_back(row["cta_cte_renta_id"]);
        anos.push_back(row["ano_aplicacion"]);
        cuotas.push_back(row["cuota"]);
        importes.push_back(row["total"]);
    }
    // Expands the composite `cuota` into columns, so that the payment's answer has the shape of
    // the listing and fits the same query.
    const db::Result found = read(R"(
        (SELECT p.respuesta, (p.cuota).*
           FROM pago.cobra_cuotas(:titular, :sec_ejec, :cuentas::numeric[], :anos::numeric[],
                                  :cuotas::numeric[], :importes::numeric[], '0000000003') AS p) AS c)",
                                  {{"cuentas", db::arrayOf(cuentas)},
                                   {"anos", db::arrayOf(anos)},
                                   {"cuotas", db::arrayOf(cuotas)},
                                   {"importes", db::arrayOf(importes)}});
    EXPECT_EQ(rowsOf(found), rowsOf(listed));
    // Every listed total has now been paid, so not even a rounding cent may be left pending.
    EXPECT_THAT(rowsOf(read(listing)), IsEmpty());
}

TEST_F(Debt, AProrogationMovesTheDueDateOfAnAccountAlreadyGenerated)
{
    // 30 days at 0.30 make 9.00 of interest, so the 509.00 paid are that interest and 500.00 of
    // principal.
    on("2026-03-29");
    ASSERT_EQ(pay(1, 509), 0);
    prorrogar(1, "2026-03-31");

    // The 9.00 collected stand until the new due date has accrued as much.
    on("2026-04-30");
    EXPECT_EQ(deuda(mine, 1), "1000.00|9.00|0.00|0.00|509.00|500.00");
    EXPECT_EQ(connection->scalar("SELECT fecha_vencimiento::text FROM tmp_cta_cte WHERE cuota = 1"),
              "2026-03-31");
    // An account with nothing paid shows the plain rule: 30 days from 31 March give 9.00.
    EXPECT_EQ(deuda(cuenta(), 1), "1000.00|9.00|0.00|0.00|0.00|1009.00");
    // The account's first due date is now in March, so February's 1 % drops out and only March's 2
    // % remains: 20.00 where it would have been 30.20.
    EXPECT_EQ(deuda(mine, 2), "1000.00|0.00|20.00|0.00|0.00|1020.00");
    // The payment works the adjustment out from the same due date.
    ASSERT_EQ(pay(2, "1020.00"), 0);
    EXPECT_EQ(pagos(mine).back(), "1000.00|0.00|20.00|0.00");
}

TEST_F(Debt, APaymentGoesToInterestThenAdjustmentThenPrincipal)
{
    // On this day the instalment owes 9.00 of interest and 25.05 of adjustment on top of its
    // principal. The second 5.00 straddles the two, 4.00 and 1.00, and the third payment covers
    // the other 24.05 of adjustment and 400.00 of principal.
    on("2026-06-28");
    for (const char* importe : {"5.00", "5.00", "424.05"})
        ASSERT_EQ(pay(2, importe), 0);
    EXPECT_EQ(deuda(mine, 2), "1000.00|9.00|25.05|0.00|434.05|600.00");

    on("2026-07-10"); // 600.00 for 2 days at 0.9 % and 10 at 1.2 %
    // Only the 600.00 left accrues: 0.36 in June and 2.40 in July, added to the 9.00 already
    // collected.
    EXPECT_EQ(deuda(mine, 2), "1000.00|11.76|25.05|0.00|434.05|602.76");
    ASSERT_EQ(pay(2, "602.76"), 0);
    EXPECT_THAT(pagos(mine), ElementsAre("0.00|5.00|0.00|0.00", "0.00|4.00|1.00|0.00",
                                         "400.00|0.00|24.05|0.00", "600.00|2.76|0.00|0.00"));

    // Once settled, an instalment keeps the figures it was paid with, whatever later dates or
    // rates would give. The 1036.81 are the 434.05 and 602.76 paid.
    on("2026-12-31");
    given("UPDATE mes_aplicacion SET tim = 5, ipm = 5");
    EXPECT_EQ(deuda(mine, 2), "1000.00|11.76|25.05|0.00|1036.81|0.00");
}

TEST_F(Debt, AnEarlyPartPaymentStopsTheAdjustmentOfWhatItPaid)
{
    // Before the due date there is no interest, so the 510.00 cover the 10.00 of February's
    // adjustment and 500.00 of principal.
    on("2026-03-01");
    ASSERT_EQ(pay(2, 510), 0);
    on("2026-04-30"); // 10.00, and 2.02 % more on the 500.00 left
    EXPECT_EQ(deuda(mine, 2), "1000.00|0.00|20.10|0.00|510.00|510.10");
    on("2026-06-28"); // prices fell in April; interest runs from the due date, not from the payment
    // The 10.00 collected stay, and the 500.00 left takes the growth since then: 1.025049 less
    // 1.01, or 7.52. Its interest is 30 days at 0.15.
    EXPECT_EQ(deuda(mine, 2), "1000.00|4.50|17.52|0.00|510.00|512.02");
}

TEST_F(Debt, TheLargestBenefitInForceApplies)
{
    on("2026-06-28"); // 1,000.00 of principal, 9.00 of interest, 25.05 of adjustment
    // This bracket stays in force through all the cases and gives 1 % of 25.05, or 0.25. That is
    // the answer whenever the case's own bracket does not apply or is worth less.
    beneficio("descuento", 9, {{"tim", 1}});
    // The figures are percentages. By the results, `importe` works on principal, `ipm` on interest
    // and `tim` on adjustment: 50 gives 4.50 of the 9.00 and 12.53 of the 25.05. Values are held
    // between 0 and 100, so -5 and 250 count as 0 and 100. Both dates of the window belong to it.
    const struct {
        const char* what;
        Record cuota;
        int cuadraLado;
        const char* expected;
    } cases[] = {
        {"off principal", {{"importe", 10}}, 0, "100.00"},
        {"off interest", {{"ipm", 50}}, 0, "4.50"},
        {"off adjustment", {{"tim", 50}}, 0, "12.53"},
        {"clamped", {{"importe", -5}, {"ipm", 250}}, 0, "9.00"},
        {"smaller than the other", {{"ipm", 1}}, 0, "0.25"},
        {"its only day",
         {{"importe", 10}, {"vigencia_inicio", "2026-06-28"}, {"vigencia_fin", "2026-06-28"}},
         0,
         "100.00"},
        {"not yet", {{"importe", 10}, {"vigencia_inicio", "2026-06-29"}}, 0, "0.25"},
        {"over", {{"importe", 10}, {"vigencia_fin", "2026-06-27"}}, 0, "0.25"},
        {"another instalment", {{"importe", 10}, {"cuota", 3}}, 0, "0.25"},
        {"the property's block side", {{"importe", 10}}, 1, "100.00"},
        {"another block side", {{"importe", 10}}, 2, "0.25"},
    };
    // Another taxpayer's account on block side 2, so that a bracket for that side does have a
    // property to reach, though not the one under test.
    cuenta(2);
    for (const QString kind : {"descuento", "amnistia"}) {
        for (const auto& each : cases) {
            beneficio(kind, 1, each.cuota, each.cuadraLado);
            // Fields are counted from 0, so section 3 is the fourth, the discount.
            EXPECT_EQ(deuda(mine, 2).section('|', 3, 3), each.expected)
                << qPrintable(kind) << ": " << each.what;
            // Instalments and block sides go before the bracket they belong to. Only bracket 1 is
            // removed, so the 0.25 of bracket 9 lasts for the next case.
            for (const char* table : {"_cuota", "_cuadra_lado", "_tramo"})
                admin->remove(kind + table, {{"tramo", 1}});
        }
    }
}

/// Alone in force, a bracket of block sides reaches only an account with a property on one of them, and one
/// for everyone reaches an account without any property too.
TEST_F(Debt, ABracketOfBlockSidesReachesOnlyItsProperties)
{
    on("2026-06-28");
    cuenta(2);
    const Cuenta withoutProperty = cuenta();
    // Removes the account's links to its declarations, which are what tie it to a property and so
    // to a block side.
    given(QString("DELETE FROM cta_cte_renta_dj WHERE cta_cte_renta_id = %1").arg(withoutProperty.id));
    // No other bracket is in force here, so 0.00 means that the bracket did not reach the account.
    const struct {
        int cuadraLado;
        bool withProperty;
        const char* expected;
    } cases[] = {{0, true, "100.00"},
                 {0, false, "100.00"},
                 {1, true, "100.00"},
                 {1, false, "0.00"},
                 {2, true, "0.00"}};
    for (const QString kind : {"descuento", "amnistia"}) {
        for (const auto& each : cases) {
            beneficio(kind, 1, {{"importe", 10}}, each.cuadraLado);
            EXPECT_EQ(deuda(each.withProperty ? mine : withoutProperty, 2).section('|', 3, 3), each.expected)
                << qPrintable(kind) << ": block side " << each.cuadraLado
                << (each.withProperty ? "" : ", no property");
            for (const char* table : {"_cuota", "_cuadra_lado", "_tramo"})
                admin->remove(kind + table, {{"tramo", 1}});
        }
    }
}

/// A bracket weighs as it stands after every change that the norms' screens, or an administrator, make to it:
/// its window moved, its block sides dropped, added, moved or emptied, its instalment removed. The look-up
/// that tells the debts which instalments have a benefit stands after each as a rebuild would leave it: one
/// that lets through more than it should costs only time, but one that lets through less loses a benefit.
TEST_F(Debt, ABracketChangedAfterwardsWeighsAsItNowStands)
{
    on("2026-06-28");
    cuenta(2);
    const Cuenta withoutProperty = cuenta();
    given(QString("DELETE FROM cta_cte_renta_dj WHERE cta_cte_renta_id = %1").arg(withoutProperty.id));
    // The look-up's rows as sorted text, so that it can be compared before and after a rebuild.
    const auto gate = [&] {
        return rows(
            "SELECT concat_ws('|', sec_ejec, tributo, ano_aplicacion, cuota, vigencia_inicio, vigencia_fin, "
            "para_todos) FROM pago.cuota_beneficiada ORDER BY 1");
    };
    for (const QString kind : {"descuento", "amnistia"}) {
        // Begins with a window that opens on 1 July, three days after the test's today, and with
        // the block side of `mine`.
        beneficio(kind, 1, {{"importe", 10}, {"vigencia_inicio", "2026-07-01"}}, 1);
        // Another bracket, of nothing but what is moved to it.
        insert(kind + "_tramo", {{"tributo", 1}, {"ano_aplicacion", 2026}, {"tramo", 2}});
        // Takes the key from the bracket's own row. It is filled in two goes: %2 now, and %1 later
        // with the kind.
        const QString toTheFirst = "INSERT INTO %1_cuadra_lado (sec_ejec, tributo, ano_aplicacion, tramo, "
                                   "cuadra_lado_id) SELECT sec_ejec, tributo, ano_aplicacion, tramo, %2 "
                                   "FROM %1_tramo WHERE tramo = 1";
        // Each step works on what the one before left. A bracket that loses its last block side
        // becomes one for everyone, which is why dropping, emptying or moving the sides gives
        // 100.00 to the account without a property too. TRUNCATE has its own step because
        // PostgreSQL does not fire DELETE triggers for it. In the replies "%1", passing "%1" as
        // the first argument keeps that mark for the kind.
        const struct {
            const char* what;
            QString change;
            const char* withProperty;
            const char* withoutProperty;
        } steps[] = {
            {"not yet in force", "", "0.00", "0.00"},
            {"its window opened", "UPDATE %1_cuota SET vigencia_inicio = NULL", "100.00", "0.00"},
            {"its block side dropped", "DELETE FROM %1_cuadra_lado", "100.00", "100.00"},
            {"another block side", toTheFirst.arg("%1", "2"), "0.00", "0.00"},
            {"moved to the property's", "UPDATE %1_cuadra_lado SET cuadra_lado_id = 1", "100.00", "0.00"},
            {"its block sides emptied", "TRUNCATE %1_cuadra_lado", "100.00", "100.00"},
            {"the property's again", toTheFirst.arg("%1", "1"), "100.00", "0.00"},
            {"moved to another bracket", "UPDATE %1_cuadra_lado SET tramo = 2", "100.00", "100.00"},
            {"its instalment removed", "DELETE FROM %1_cuota", "0.00", "0.00"},
        };
        for (const auto& step : steps) {
            // As the screens write, but for the truncation, which only the owner may do.
            if (!step.change.isEmpty())
                (step.change.startsWith("TRUNCATE") ? admin : connection)->query(step.change.arg(kind));
            EXPECT_EQ(deuda(mine, 2).section('|', 3, 3), QString(step.withProperty))
                << qPrintable(kind) << ": " << step.what;
            EXPECT_EQ(deuda(withoutProperty, 2).section('|', 3, 3), QString(step.withoutProperty))
                << qPrintable(kind) << ": " << step.what << ", no property";
            // Taken before the rebuild, which would otherwise hide a row that the change had left
            // wrong.
            const QStringList kept = gate();
            admin->query("SELECT pago.reunir_beneficios()");
            EXPECT_EQ(kept, gate()) << qPrintable(kind) << ": " << step.what;
        }
        // The sixth change to the block sides left one in bracket 2, and it must go before that
        // bracket is removed.
        admin->remove(kind + "_cuadra_lado", {{"tramo", 2}});
        for (const int tramo : {1, 2})
            admin->remove(kind + "_tramo", {{"tramo", tramo}});
    }
}

TEST_F(Debt, OfEqualBenefitsTheDiscountApplies)
{
    on("2026-06-28"); // 25.05 of adjustment
    beneficio("descuento", 1, {{"tim", 50}});
    beneficio("amnistia", 1, {{"tim", 50}});
    // Joins the discount with the mark that tells which kind gave it: N for a discount, S for an
    // amnesty.
    const auto applied = [&] {
        const QString descuento = deuda(mine, 2).section('|', 3, 3);
        return descuento + ' ' +
               connection
                   ->scalar("SELECT amnistiable FROM tmp_cta_cte WHERE cta_cte_renta_id = :id AND cuota = 2",
                            {{"id", mine.id}})
                   .text();
    };
    EXPECT_EQ(applied(), "12.53 N");
    // 60 % of 25.05 is 15.03, now more than the discount's 12.53, so the amnesty takes over.
    admin->update("amnistia_cuota", {{"tim", 60}}, {{"tramo", 1}});
    EXPECT_EQ(applied(), "15.03 S");
}

TEST_F(Debt, OnlyThePaymentThatSettlesEarnsTheBenefit)
{
    on("2026-06-28");
    // Worth 100.00 of principal and all 9.00 of interest, 109.00 together, and today is its last
    // day.
    beneficio("amnistia", 1, {{"importe", 10}, {"ipm", 100}, {"vigencia_fin", "2026-06-28"}});
    const Cuenta late = cuenta();
    EXPECT_EQ(deuda(mine, 2), "1000.00|9.00|25.05|109.00|0.00|925.05");
    EXPECT_EQ(pay(2, "925.06"), ExcedeLaDeuda);

    // Leaves 500.00 to pay, so it records no discount: 9.00, 25.05 and 391.00 of principal. The
    // payment that settles then covers 609.00 of principal with 500.00 of money and the 109.00.
    ASSERT_EQ(pay(2, "425.05"), 0);
    ASSERT_EQ(pagar(*connection, late, 2, "425.05"), 0);
    ASSERT_EQ(pay(2, 500), 0);
    EXPECT_THAT(pagos(mine), ElementsAre("391.00|9.00|25.05|0.00", "609.00|0.00|0.00|109.00"));

    // The window has closed. The settled account keeps its 109.00, while the other loses the
    // benefit and takes one more day on 609.00, which is 0.18.
    on("2026-06-29");
    EXPECT_EQ(deuda(mine, 2), "1000.00|9.00|25.05|109.00|925.05|0.00");
    EXPECT_EQ(deuda(late, 2), "1000.00|9.18|25.05|0.00|425.05|609.18");
}

TEST_F(Debt, ABenefitRefundsNothingPaidBeforeItsWindow)
{
    on("2026-06-28");
    // Covers the interest, the adjustment and 900.00 of principal, which leaves 100.00 owing
    // before the amnesty begins.
    ASSERT_EQ(pay(2, "934.05"), 0);
    beneficio("amnistia", 1,
              {{"importe", 10}, {"ipm", 100}, {"tim", 100}, {"vigencia_inicio", "2026-06-29"}});

    on("2026-06-29");
    // The benefit is worked out on what is still unpaid: 10 % of the 100.00, and the 0.03 of
    // interest of the new day. The 9.00 and 25.05 already collected are not given back.
    EXPECT_EQ(deuda(mine, 2), "1000.00|9.03|25.05|10.03|934.05|90.00");
    EXPECT_EQ(pay(2, 90), 0);
}

TEST_F(Debt, TheListingHoldsOnlyItsLastCallAndItsOwnConnections)
{
    // Lists and reads on one connection, where the function leaves its rows.
    const auto list = [&](int titular, const char* todas, int secEjec = unit) {
        connection->query("SELECT pago.cuotas_cta_cte(:titular, :todas, :sec_ejec)",
                          {{"titular", titular}, {"todas", todas}, {"sec_ejec", secEjec}});
        return rowsOf(connection->query("SELECT cuota, situacion FROM tmp_cta_cte ORDER BY cuota"));
    };
    cuenta();
    on("2026-01-20");
    ASSERT_EQ(pay(1, 1000), 0);
    // One cent short, so the second instalment must still be listed as pending.
    ASSERT_EQ(pay(2, "999.99"), 0);

    EXPECT_THAT(list(mine.titular, "S"), ElementsAre("1|C", "2|P", "3|P", "4|P"));
    EXPECT_THAT(list(mine.titular, "N"), ElementsAre("2|P", "3|P", "4|P"));
    // The call above left three rows on `connection`. rows() reads through another one and must
    // see none of them.
    EXPECT_THAT(rows("SELECT * FROM tmp_cta_cte"), IsEmpty());
    // The taxpayer exists, but in the other unit the same id has no debts.
    EXPECT_THAT(list(mine.titular, "S", unit + 1), IsEmpty());
    EXPECT_THAT(list(0, "N"), IsEmpty());
}

/// An account is marked settled once its payments reach all its principal, whatever writes its instalments or
/// payments, and the pending debts pass it over then, and only then.
TEST_F(Debt, EveryWriteOfInstalmentsOrPaymentsKeepsTheAccountsSettledMark)
{
    on("2026-01-20");
    cuenta();
    const Record key{{"id", mine.id}};
    // First checks the mark of every account against its own sums, then returns this account's
    // mark and its number of pending instalments, as in "N 1". What is owed is principal plus
    // `importe_emision`, and only principal counts as paid. An account without instalments has a
    // null sum, which coalesce turns into nothing owing, so it counts as settled.
    const auto mark = [&] {
        EXPECT_EQ(scalar(R"(
            SELECT count(*)
              FROM cta_cte_renta c
             WHERE c.saldada <> NOT coalesce(
                       (SELECT sum(importe_cuota + importe_emision)
                          FROM cta_cte_renta_cuota q WHERE q.cta_cte_renta_id = c.cta_cte_renta_id)
                       > (SELECT coalesce(sum(importe_cuota), 0)
                            FROM cta_cte_renta_pago p WHERE p.cta_cte_renta_id = c.cta_cte_renta_id), false))"),
                  0);
        connection->query("SELECT pago.cuotas_cta_cte(:titular, 'N', :sec_ejec)",
                          {{"titular", mine.titular}});
        return connection
            ->scalar("SELECT CASE WHEN saldada THEN 'S' ELSE 'N' END || ' ' || "
                     "(SELECT count(*) FROM tmp_cta_cte) FROM cta_cte_renta WHERE cta_cte_renta_id = :id",
                     key)
            .text();
    };
    const auto write = [&](const char* sql) {
        admin->query(sql, key);
        return mark();
    };

    for (int cuota = 1; cuota <= 3; ++cuota)
        ASSERT_EQ(pay(cuota, 1000), 0);
    EXPECT_EQ(mark(), "N 1");
    ASSERT_EQ(pay(4, 1000), 0);
    EXPECT_EQ(mark(), "S 0");

    // The writes are cumulative and come in pairs, one that leaves the account owing and one that
    // settles it again. The first keeps the payment at 1,000.00 but turns 1.00 of it into
    // interest, which leaves principal unpaid. The 5.00 of `importe_emision` raise the amount owed
    // to 4,005.00 against 4,000.00 paid.
    const struct {
        const char* write;
        const char* expected;
    } cases[] = {
        {"UPDATE cta_cte_renta_pago SET importe_cuota = 999, importe_tim = 1 WHERE cta_cte_renta_id = :id "
         "AND cuota = 4",
         "N 1"},
        {"UPDATE cta_cte_renta_pago SET importe_cuota = 1000 WHERE cta_cte_renta_id = :id AND cuota = 4",
         "S 0"},
        {"DELETE FROM cta_cte_renta_pago WHERE cta_cte_renta_id = :id AND cuota = 4", "N 1"},
        {"INSERT INTO cta_cte_renta_pago (sec_ejec, cta_cte_renta_id, cuota, importe_cuota, fecha_pago, "
         "numero_recibo) VALUES (:sec_ejec, :id, 4, 1000, '2026-01-20', '0000000002')",
         "S 0"},
        {"UPDATE cta_cte_renta_cuota SET importe_emision = 5 WHERE cta_cte_renta_id = :id AND cuota = 1",
         "N 1"},
        {"UPDATE cta_cte_renta_cuota SET importe_emision = 0 WHERE cta_cte_renta_id = :id AND cuota = 1",
         "S 0"},
        {"INSERT INTO cta_cte_renta_cuota (cta_cte_renta_id, cuota, importe_cuota, fecha_vencimiento) "
         "VALUES (:id, 5, 10, '2026-12-30')",
         "N 1"},
        {"DELETE FROM cta_cte_renta_cuota WHERE cta_cte_renta_id = :id AND cuota = 5", "S 0"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(write(each.write), each.expected) << each.write;

    // A load marks every account at once, and so does emptying the payments.
    admin->query("UPDATE cta_cte_renta SET saldada = NOT saldada");
    EXPECT_EQ(write("SELECT pago.marcar_todas()"), "S 0");
    // With the payments gone, all four instalments are pending again.
    EXPECT_EQ(write("TRUNCATE cta_cte_renta_pago"), "N 4");
}

/// Whoever may leave a settled account owing again waits for the payment that is settling it, and then marks
/// it as it stands.
TEST_F(Debt, AnInstalmentAddedWhileAPaymentSettlesTheAccountLeavesItOwing)
{
    on("2026-01-20");
    // Three are paid beforehand, so that the payment inside the race is the one that settles the
    // account.
    for (int cuota = 1; cuota <= 3; ++cuota)
        ASSERT_EQ(pay(cuota, 1000), 0);
    race(
        [&](db::Executor& on) { return pagar(on, mine, 4, 1000); },
        [&](db::Executor& on) {
            on.query(
                "INSERT INTO cta_cte_renta_cuota (cta_cte_renta_id, cuota, importe_cuota, fecha_vencimiento) "
                "VALUES (:id, 5, 10, '2026-12-30')",
                {{"id", mine.id}});
            return 0;
        });
    // The new 10.00 instalment was added after the account had been settled, so the mark must have
    // gone back to false. Comparing with a selected false uses the database's own text for it.
    EXPECT_EQ(
        scalar("SELECT saldada FROM cta_cte_renta WHERE cta_cte_renta_id = :id", {{"id", mine.id}}).text(),
        scalar("SELECT false").text());
}

TEST_F(Debt, APaymentIsRefusedWithACodeThatHasItsMessage)
{
    on("2026-01-20");
    // A second taxpayer, used to ask for the payment of an account that belongs to someone else.
    const Cuenta other = cuenta();
    ASSERT_EQ(pay(1, 1000), 0);
    // On this day the second instalment owes exactly 1,000.00, so 1000.01 is one cent too much. A
    // null, zero or negative amount, or one below half a cent, is not valid. An account must match
    // in number, taxpayer and year together, so each of the last three cases has one of them wrong
    // and gets the same refusal.
    const struct {
        Cuenta cuenta;
        int cuota;
        Value importe;
        Refusal expected;
    } cases[] = {
        {mine, 2, {}, ImporteNoValido},
        {mine, 2, 0, ImporteNoValido},
        {mine, 2, -90, ImporteNoValido},
        {mine, 2, "0.004", ImporteNoValido},
        {mine, 2, "1000.01", ExcedeLaDeuda},
        {mine, 1, "0.01", YaCancelada},
        {mine, 5, 10, SinCuota},
        {{mine.titular, 999}, 2, 10, SinCuenta},
        {{other.titular, mine.id}, 2, 10, SinCuenta},
        {{mine.titular, mine.id, 2025}, 2, 10, SinCuenta},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(pagar(*connection, each.cuenta, each.cuota, each.importe), each.expected) << each.importe;
        EXPECT_FALSE(scalar("SELECT descripcion FROM mensaje_error WHERE mensaje_error = :code",
                            {{"code", int(each.expected)}})
                         .isEmpty());
    }
    // Puts the whole connection in another unit, from which an account that does exist must not be
    // found.
    connection->bindAlways("sec_ejec", unit + 1);
    EXPECT_EQ(pay(2, 10), SinCuenta);
    // The one payment is that of the first instalment, so no refusal left a row behind.
    EXPECT_EQ(scalar("SELECT count(*) FROM cta_cte_renta_pago"), 1);
}

TEST_F(Debt, AReceiptsInstalmentsArePaidInOrderUntilOneIsRefused)
{
    on("2026-01-20");
    // All the instalments belong to one account, so its id and year are repeated as often as there
    // are instalments.
    const auto payAll = [&](const char* cuotas, const char* importes) {
        return scalar(R"(SELECT pago.paga_cuotas(:titular, :sec_ejec, array_fill(:id::numeric, ARRAY[n]),
                                                 array_fill(:ano::numeric, ARRAY[n]), :cuotas, :importes,
                                                 '0000000001')
                           FROM cardinality(:cuotas::numeric[]) AS n)",
                      {{"titular", mine.titular},
                       {"id", mine.id},
                       {"ano", mine.ano},
                       {"cuotas", cuotas},
                       {"importes", importes}})
            .toInt();
    };
    const auto paid = [&] {
        return rows(
            "SELECT cuota, importe_cuota + importe_tim + importe_ipm FROM cta_cte_renta_pago ORDER BY 1");
    };

    EXPECT_EQ(payAll("{}", "{}"), 0);
    // The second entry is refused and ends the run. The 10.00 before it stay paid, while the 0 and
    // the 20 after it are not tried: the answer is the code of the first refusal, and nothing
    // appears for instalment 4.
    EXPECT_EQ(payAll("{1,3,2,4}", "{10,100000,0,20}"), ExcedeLaDeuda);
    EXPECT_THAT(paid(), ElementsAre("1|10.00"));
    EXPECT_EQ(payAll("{2,4}", "{30,40}"), 0);
    EXPECT_THAT(paid(), ElementsAre("1|10.00", "2|30.00", "4|40.00"));

    // An instalment that comes twice is owed, the second time, what the first left.
    EXPECT_EQ(payAll("{3,3}", "{600,400}"), 0);
    // Instalment 4 already has 40.00 paid. The 600.00 are taken and leave 360.00, so the 500.00
    // are refused.
    EXPECT_EQ(payAll("{4,4}", "{600,500}"), ExcedeLaDeuda);
    EXPECT_THAT(paid(), ElementsAre("1|10.00", "2|30.00", "3|600.00", "3|400.00", "4|40.00", "4|600.00"));
}

TEST_F(Debt, CollectingNeedsTheUnitsParametersAndAPeriodOfTheTribute)
{
    // 0 means that collecting is possible, 1 that the unit has no parameters, and 2 that the
    // tribute has no period.
    EXPECT_THAT(rows("SELECT pago.chequea_par_ope_rentas(:sec_ejec, 1), pago.chequea_par_ope_rentas(999, 1), "
                     "pago.chequea_par_ope_rentas(:sec_ejec, 2)"),
                ElementsAre("0|1|2"));
}

TEST_F(Debt, TheCashierReadsThePendingInstalmentsOrOneRefusal)
{
    // A refusal comes back as a single row with its code and no instalment, as in "1||".
    const auto read = [&](int unidad, int tributo) {
        return rowsOf(connection->query(
            "SELECT respuesta, cuota, importe_cuota FROM pago.cuotas_por_cobrar(:titular, :unidad, :tributo) "
            "ORDER BY cuota",
            {{"titular", mine.titular}, {"unidad", unidad}, {"tributo", tributo}}));
    };
    // The first instalment falls due today, so it has no interest yet, and no month has passed to
    // adjust the others. Each is settled with exactly 1,000.00.
    on("2026-02-27");
    ASSERT_EQ(pay(2, 1000), 0);
    EXPECT_THAT(read(unit, 1), ElementsAre("0|1|1000.00", "0|3|1000.00", "0|4|1000.00"));
    EXPECT_THAT(read(999, 1), ElementsAre("1||"));
    EXPECT_THAT(read(unit, 2), ElementsAre("2||"));

    for (int cuota : {1, 3, 4})
        ASSERT_EQ(pay(cuota, 1000), 0);
    // Owing nothing is not a refusal: the answer is no rows at all.
    EXPECT_THAT(read(unit, 1), IsEmpty());
}

TEST_F(Debt, OfTwoCashiersAtOnceOneCollects)
{
    // This is all that the fourth instalment owes between June and its due date: 1.01 x 1.02 x
    // 0.995 x 1.01 gives 35.30 of adjustment. One payment therefore settles it and leaves nothing
    // for the other.
    const auto collect = [&](db::Executor& on) { return pagar(on, mine, 4, "1035.30"); };

    // The second must look at the debt again after its wait. With the figures from before it, the
    // same instalment would be collected twice.
    EXPECT_EQ(race(collect, collect), std::pair(0, int(YaCancelada)));
    EXPECT_EQ(pagos(mine).size(), 1);
}

TEST_F(Debt, AnAccountCancelledMeanwhileIsNotPaid)
{
    const auto cancel = [&](db::Executor& on) {
        // The rows that refer to the account go first, and the empty suffix stands for the account
        // itself, last.
        for (const char* table : {"_dj", "_cuota", "_persona", ""})
            on.remove(QString("cta_cte_renta") + table, {{"cta_cte_renta_id", mine.id}});
        return 0;
    };
    // The payment waits for the cancellation to commit and must then answer that there is no
    // account, not fail or write a payment for it.
    EXPECT_EQ(race(cancel, [&](db::Executor& on) { return pagar(on, mine, 1, 10); }).second, SinCuenta);
}

} // namespace
} // namespace vask::test
