/*
 * Exercises ctacte_saldo.generarctacte, which turns the opening balances of a document into
 * accounts, one for each contributor and year. A test adds balances with saldo(), approves the
 * document with aprobar() or approving(), then reads the states with estados() and the accounts
 * with trasladadas(). A document is approved or refused whole, and a refusal is an ordinary answer
 * whose states stay written. The races run an approval against another approval, a payment or a
 * generation.
 */
#include "package_test.h"

namespace vask::test {
namespace {

using testing::HasSubstr;

class OpeningBalance : public PackageTest {
protected:
    OpeningBalance()
    {
        given("INSERT INTO tributo_periodo VALUES (:sec_ejec, 1, 2019), (:sec_ejec, 1, 2020)");
        for (const int id : {1, 2})
            insert("saldo_inicial_documento",
                   {{"saldo_inicial_documento_id", id}, {"cod_doc", 101}, {"num_doc", id}});
    }

    struct Cuota {
        int ano;
        int numero;
        int importe;
    };

    /// A balance registered on 16/05/2026 and put on the document. Each instalment fell due on 31 August of
    /// its year, and states 30.00 of interest and 5.00 of adjustment.
    int saldo(int documento, int contribuyente, const std::vector<Cuota>& cuotas, Value anterior = {})
    {
        // The header and its instalments share this key, so the id is drawn once, before either is
        // inserted.
        const Record key{{"saldo_inicial_id", admin->nextValue("saldo_inicial_seq")},
                         {"fecha_registro", "2026-05-16"}};
        insert("saldo_inicial", key.with({{"persona_municipio_id", contribuyente},
                                          {"tipo_saldo_inicial", anterior.isNull() ? 1 : 2},
                                          {"saldo_inicial_anterior_id", anterior},
                                          {"saldo_inicial_documento_id", documento},
                                          {"estado_proceso", "P"}}));
        for (const Cuota& cuota : cuotas)
            insert("saldo_inicial_cuota", key.with({{"tributo", 1},
                                                    {"ano_aplicacion", cuota.ano},
                                                    {"cuota", cuota.numero},
                                                    {"importe_cuota", cuota.importe},
                                                    {"importe_tim", 30},
                                                    {"importe_ipm", 5},
                                                    {"fecha_vencimiento", QDate(cuota.ano, 8, 31)}}));
        return key["saldo_inicial_id"].toInt();
    }

    static Record aprobar(db::Executor& on, int documento)
    {
        return *on.one("SELECT * FROM ctacte_saldo.generarctacte(:sec_ejec, :id, NULL)", {{"id", documento}});
    }

    // Packs an approval as a call that takes its connection from the caller, so that race() can
    // run it beside another. The document is captured by value because the call outlives this
    // function.
    static Call approving(int documento)
    {
        return [=](db::Executor& on) { return aprobar(on, documento)["vRespuesta1"].toInt(); };
    }

    void expectRefusal(int documento, const char* message)
    {
        const Record answer = aprobar(*connection, documento);
        EXPECT_EQ(answer["vRespuesta1"], 1);
        EXPECT_THAT(answer["pMensaje"].text().toStdString(), HasSubstr(message));
    }

    /// The document's state, then those of its balances.
    QString estados(int documento)
    {
        // "R|RR" is a refused document with two refused balances; the LEFT JOIN keeps a document
        // that has no balance.
        return rows(R"(
            SELECT d.estado_proceso, string_agg(s.estado_proceso, '' ORDER BY s.saldo_inicial_id)
              FROM saldo_inicial_documento d LEFT JOIN saldo_inicial s USING (saldo_inicial_documento_id)
             WHERE saldo_inicial_documento_id = :id GROUP BY 1)",
                    {{"id", documento}})
            .join('\n');
    }

    QStringList trasladadas()
    {
        // Accounts that did not come from a balance are left out, such as the one cuenta() makes.
        // The order is that of creation, not of years.
        return rows("SELECT ano_aplicacion, insoluto::integer FROM cta_cte_renta "
                    "WHERE saldo_inicial_id IS NOT NULL ORDER BY cta_cte_renta_id");
    }

    // Looks the account up at the time of the call, so the approval must have come first.
    Cuenta cuentaDe(int ano)
    {
        const Record key{{"titular", titular}, {"ano", ano}};
        return {titular, scalar("SELECT ctacte.cuenta(:sec_ejec, :titular, 1, :ano)", key).toInt(), ano};
    }

    const int titular = contribuyente();
};

TEST_F(OpeningBalance, BecomesAnAccountForEachYearThatAccruesFromItsRegistration)
{
    given(R"(
        INSERT INTO mes_aplicacion (sec_ejec, tributo, ano_aplicacion, mes_aplicacion, tim, ipm)
        SELECT :sec_ejec, 1, ano, mes, 0.9, 1 FROM generate_series(2019, 2026) ano, generate_series(1, 12) mes;
        INSERT INTO tributo_periodo_cuota VALUES (:sec_ejec, 1, 2020, 2, '2020-05-29', '2026-12-31'))");
    saldo(1, titular, {{2019, 4, 100}, {2020, 1, 150}, {2020, 2, 200}});
    given("UPDATE saldo_inicial_cuota SET fecha_vencimiento = '2020-02-28' WHERE cuota = 1");

    EXPECT_EQ(approving(1)(*connection), 0);
    EXPECT_EQ(estados(1), "A|A");
    // The two instalments of 2020 join in one account: 150 + 200 = 350.
    EXPECT_THAT(trasladadas(), ElementsAre("2019|100", "2020|350"));
    EXPECT_THAT(inconsistencies(), IsEmpty());

    // Thirty days of new interest; neither the year's prorogation nor its price index touches it.
    EXPECT_EQ(deuda(cuentaDe(2020), 2), "200.00|31.80|5.00|0.00|0.00|236.80");
    // The stated interest of 30.00 has grown by 200 x 0.9 % = 1.80, so the whole debt is 200.00 +
    // 31.80 + 5.00 = 236.80.
    ASSERT_EQ(pagar(*connection, cuentaDe(2020), 2, "236.80"), 0);
    EXPECT_THAT(pagos(cuentaDe(2020)), ElementsAre("200.00|31.80|5.00|0.00"));
}

TEST_F(OpeningBalance, AModificationReplacesTheDebtItWasCopiedFrom)
{
    const int inicial = saldo(1, titular, {{2019, 1, 100}, {2020, 1, 200}});
    aprobar(*connection, 1);
    saldo(2, titular, {{2020, 1, 80}}, inicial);

    EXPECT_EQ(approving(2)(*connection), 0);
    // The account of 2019 goes too, though the modification says nothing of that year: it replaces
    // the whole balance, not just the years it lists.
    EXPECT_THAT(trasladadas(), ElementsAre("2020|80"));
    EXPECT_THAT(rows("SELECT estado_proceso, estado FROM saldo_inicial ORDER BY saldo_inicial_id"),
                ElementsAre("A|I", "A|"));
}

TEST_F(OpeningBalance, AModificationIsRejectedByAPaymentEvenOneUnderWay)
{
    const int inicial = saldo(1, titular, {{2019, 1, 100}, {2020, 1, 200}});
    aprobar(*connection, 1);
    saldo(2, titular, {{2020, 1, 80}}, inicial);

    // The payment goes first and succeeds, so the approval that runs into it must answer 1. It
    // pays 2019, a year absent from the modification, yet blocks all of it.
    EXPECT_EQ(race([&](db::Executor& on) { return pagar(on, cuentaDe(2019), 1, 10); }, approving(2)),
              std::pair(0, 1));
    expectRefusal(2, "ya tiene pagos");
    EXPECT_EQ(estados(2), "R|R");
    EXPECT_THAT(trasladadas(), ElementsAre("2019|100", "2020|200"));
}

TEST_F(OpeningBalance, OneBadBalanceRejectsItsDocumentUntilItIsMended)
{
    saldo(1, titular, {{2020, 1, 200}});
    // cuenta() gives a contributor who already has an account of 2026, so one instalment of the
    // three is at fault.
    saldo(1, cuenta().titular, {{2019, 1, 50}, {2026, 1, 100}});

    expectRefusal(1, "Contribuyente 40000002: ya tiene cuenta corriente del año 2026.");
    EXPECT_EQ(estados(1), "R|RR");
    EXPECT_THAT(trasladadas(), IsEmpty());

    // Refusal is not final: with the instalment gone, the same document is approved. Accounts
    // follow the order of the balances, so 2020 of the first comes before 2019 of the second.
    given("DELETE FROM saldo_inicial_cuota WHERE ano_aplicacion = 2026");
    EXPECT_EQ(approving(1)(*connection), 0);
    EXPECT_EQ(estados(1), "A|AA");
    EXPECT_THAT(trasladadas(), ElementsAre("2020|200", "2019|50"));
}

TEST_F(OpeningBalance, NothingToCarryIsRefused)
{
    // From the outside in: no document, a document without balances, a balance without
    // instalments.
    expectRefusal(99, "no existe");
    expectRefusal(1, "No tiene saldos");
    saldo(2, titular, {});
    expectRefusal(2, "no tiene cuotas");
}

TEST_F(OpeningBalance, OfTwoApprovalsAtOnceOneWins)
{
    saldo(1, titular, {{2020, 1, 200}});

    EXPECT_EQ(race(approving(1), approving(1)), std::pair(0, 1));
    EXPECT_EQ(estados(1), "A|A");
    EXPECT_THAT(trasladadas(), ElementsAre("2020|200"));
}

TEST_F(OpeningBalance, AnApprovalAndAGenerationNeverShareAYear)
{
    saldo(1, titular, {{2026, 1, 200}});
    declarado(titular, 1000);

    // Both would open the contributor's account of 2026. The generation gets there first, and the
    // approval is refused instead of making a second account.
    EXPECT_EQ(
        race([&](db::Executor& on) { return generar(on, titular)["vRespuesta1"].toInt(); }, approving(1)),
        std::pair(0, 1));
}

} // namespace
} // namespace vask::test
