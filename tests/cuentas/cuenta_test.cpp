/*
 * Follows a taxpayer's yearly account from its generation through its cancellation to the printed
 * statement. The year comes from session.gcano_aplicacion, which a test sets before it opens the
 * screen. cuentasDe() reads the stored accounts, so that a test can compare what the screen says
 * with what remains. One test leaves the screen aside and sets two connections against each other,
 * to see that a cancellation waits for a payment.
 */
#include "cuentas/abrir.h"
#include "cuentas/cuentas_datos.h"
#include "support/clerk.h"
#include "support/pdf.h"

#include <future>

namespace vask::test {
namespace {

const auto advertencia = Has("Si es que desea volver a generar");
const auto conPagos = Has("ya tiene registrado pagos en Caja");

class Cuenta : public ScreenTest {
protected:
    Cuenta() : ScreenTest(Data::Demo) {}

    /// "year|instalments|tax" of each account.
    QStringList cuentasDe(int propietario)
    {
        // Grouping is by account and not by year, so two accounts of one year would give two
        // entries instead of one sum.
        return rows(R"(SELECT ano_aplicacion, count(*), sum(importe_cuota)
                         FROM cta_cte_renta JOIN cta_cte_renta_persona USING (cta_cte_renta_id)
                         JOIN cta_cte_renta_cuota USING (cta_cte_renta_id)
                        WHERE propietario_id = :p GROUP BY cta_cte_renta_id ORDER BY 1)",
                    {{"p", propietario}});
    }
};

TEST_F(Cuenta, IsGeneratedCancelledAndGeneratedAgain)
{
    open(abrir_cta_cte_generacion1, 19);
    EXPECT_FALSE(enabled("cmdCancelar"));
    alt('G');
    EXPECT_THAT(said(), ElementsAre(advertencia));
    EXPECT_EQ(text("txtMensaje"), "CUENTA CORRIENTE GENERADA CORRECTAMENTE.");
    const QStringList generada = cuentasDe(19);
    // The box shows the tax with commas for the thousands and the query does not. The test stops
    // here on failure, because generada is the reference for the rest.
    ASSERT_THAT(generada, ElementsAre("2026|4|" + text("txtInsoluto").remove(',')));
    EXPECT_THAT(gridRows("grdDeclaraciones"), ElementsAre(Has(text("txtAutoavaluo") + "|A")));
    EXPECT_EQ(text("txtAutoavaluo"), text("txtBase"));
    EXPECT_FALSE(enabled("cmdGenerar"));
    alt('U');
    EXPECT_TRUE(visible("grdCuotas"));
    takePicture();

    // The account must survive whole when its deletion fails, instalments included. Writes are
    // allowed again before the real cancellation.
    failWrites("cta_cte_renta", "DELETE");
    click("cmdCancelar");
    EXPECT_THAT(said(), ElementsAre(errorBox));
    EXPECT_EQ(cuentasDe(19), generada);
    allowWrites("cta_cte_renta");

    alt('C');
    EXPECT_THAT(cuentasDe(19), IsEmpty());
    EXPECT_EQ(text("txtMensaje") + text("txtCuenta") + text("txtAutoavaluo"), "");
    EXPECT_THAT(gridRows("grdCuotas"), IsEmpty());
    // The declaration has not changed, so the second account must equal the first, down to the sum
    // of the tax.
    click("cmdGenerar");
    EXPECT_EQ(cuentasDe(19), generada);
    EXPECT_THAT(inconsistencies(), IsEmpty());
}

TEST_F(Cuenta, AnUnassessedDeclarationIsAskedAboutAndARefusalIsShown)
{
    open(abrir_cta_cte_generacion1, 26);
    // No ends the attempt at the first question. Yes reaches the warning and then the server,
    // whose refusal is both shown in a box and kept in txtMensaje. The button stays enabled for
    // another try.
    answer(Answer::No);
    click("cmdGenerar");
    EXPECT_THAT(said(), ElementsAre(Has("Desea continuar")));

    answer(Answer::Yes);
    click("cmdGenerar");
    EXPECT_THAT(said(), ElementsAre(Has("Desea continuar"), advertencia,
                                    Has("Mensaje de Error : El contribuyente no es titular")));
    EXPECT_THAT(text("txtMensaje"), Has("NO ES TITULAR"));
    EXPECT_TRUE(enabled("cmdGenerar"));
    EXPECT_THAT(cuentasDe(26), IsEmpty());
}

TEST_F(Cuenta, CancellingSparesWhatIsPaidCarriedOverOrOfAnotherYear)
{
    // Escape closes the screen, so each call starts from a fresh one with its own year.
    const auto cancelar = [&](int propietario, int ano) {
        session.gcano_aplicacion = ano;
        open(abrir_cta_cte_generacion1, propietario);
        click("cmdCancelar");
        press(Qt::Key_Escape);
        return said();
    };
    // Payments on 2025 also protect the account of 2026, so both accounts of taxpayer 18 remain.
    EXPECT_THAT(cancelar(18, 2026), ElementsAre(conPagos)) << "his payments are of 2025";
    EXPECT_EQ(cuentasDe(18).size(), 2);
    // The account of 2020 is not one that this screen can cancel, and that of 2026 goes without
    // touching it.
    EXPECT_THAT(cancelar(21, 2020), ElementsAre(Has("No se tiene nada por cancelar")));
    EXPECT_THAT(cancelar(21, 2026), IsEmpty());
    EXPECT_THAT(cuentasDe(21), ElementsAre("2020|4|99.00"));
}

TEST_F(Cuenta, CancellingWaitsForAPaymentUnderWayAndThenRefuses)
{
    // The payment needs a connection of its own: its transaction stays open, with its locks, while
    // the other one tries to cancel.
    const auto caja = database.connect();
    db::Transaction pago(*caja);
    ASSERT_EQ(
        pago.scalar("SELECT pago.paga_cuota(6, 100001, ctacte.cuenta(100001, 6, 1, 2026), 2026, 1, 1, '7')"),
        0);

    // The async policy is needed. A deferred task would not start until get(), and the loop below
    // would never see it ready. Until then the main thread must leave connection alone.
    auto cancelacion = std::async(std::launch::async, [&] {
        db::Transaction tx(*connection);
        return cuentas::cancelar(tx, 6, 2026);
    });
    // The loop ends when the server shows a session waiting for a lock. It also ends if the
    // cancellation finishes without waiting, so that a missing lock fails the comparison below
    // instead of hanging the test.
    while (
        cancelacion.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready &&
        !admin->exists(
            "SELECT FROM pg_stat_activity WHERE datname = current_database() AND wait_event_type = 'Lock'")) {
    }
    // The commit releases the lock, and the cancellation must now see the payment. A check made
    // before the wait would have missed it.
    pago.commit();
    EXPECT_EQ(cancelacion.get(), cuentas::Cancelacion::ConPagos);
}

TEST_F(Cuenta, TheStatementShowsAndPrintsOnlyTheYearsAccount)
{
    // Taxpayer 18 owes the last two instalments of 2025, and all four of 2026.
    session.gcano_aplicacion = 2025;
    PdfPrinter printer(session.home);
    open(abrir_wq_cta_cte2, 18);
    takePicture();
    // In the second row the total is 39.34 of tax, 0.29 and 0.21 of additions: 39.84. The factor
    // 1.01 is 39.63 / 39.34, rounded.
    EXPECT_THAT(gridRows("grdCanceladas"),
                ElementsAre("01|0000000025|28/02/2025|39.34||1.00|40.63|1.29|40.63|Cancelado",
                            "02|0000000026|30/05/2025|39.34||1.01|39.84|0.21|39.84|Cancelado"));
    EXPECT_THAT(gridRows("grdPendientes"),
                ElementsAre("03|0000000027|29/08/2025|39.34||1.01|43.15|43.15|Pendiente",
                            "04|0000000028|28/11/2025|39.36||1.01|42.14|42.14|Pendiente"));
    // Each pair sums its own grid: 39.34 + 39.34 = 78.68 and 40.63 + 39.84 = 80.47 above, 39.34 +
    // 39.36 = 78.70 and 43.15 + 42.14 = 85.29 here below.
    EXPECT_EQ(text("txtImporteCancelado") + ' ' + text("txtTotalCancelado"), "78.68 80.47");
    EXPECT_EQ(text("txtImportePendiente") + ' ' + text("txtTotalPendiente"), "78.70 85.29");

    alt('E');
    click("Imprimir");
    EXPECT_THAT(printer.takeOne().text(),
                AllOf(Has("SOTOMAYOR TELLO FERNANDO DNI 90000018"),
                      Has("CANCELADO 01 28/02/2025 39.34 1.00 0.00 1.29 40.63 0.00 40.63 0.00"),
                      Has("02 30/05/2025 39.34 1.01 0.29 0.21 39.84"),
                      Has("PENDIENTE 03 29/08/2025 39.34 1.01 0.39 3.42 43.15 0.00 0.00 43.15"),
                      Has("Saldo por pagar S/ 85.29")));
}

TEST_F(Cuenta, AnInstalmentOfNothingHasFactorOne)
{
    // A tax of zero cannot be the divisor of a factor, so the rows must show 1.00 by rule. With
    // nothing owed, the four count as cancelled.
    open(abrir_wq_cta_cte2, 7);
    EXPECT_THAT(gridRows("grdCanceladas"), AllOf(testing::SizeIs(4), testing::Each(Has("|1.00|"))));
}

TEST_F(Cuenta, WithoutAnAccountOrAfterAFailedCallThereIsNothingToPrint)
{
    // Renaming the function makes the query of the statement fail. Taxpayer 19 has no account and
    // gets the plain notice, taxpayer 1 gets the error, and in both cases the grids stay empty and
    // printing is disabled.
    given("ALTER FUNCTION pago.devengo_de RENAME TO ausente");
    for (const int propietario : {19, 1}) {
        open(abrir_wq_cta_cte2, propietario);
        EXPECT_THAT(gridRows("grdCanceladas") + gridRows("grdPendientes"), IsEmpty());
        EXPECT_FALSE(enabled("cmdImprimir"));
        click("cmdSalir");
    }
    EXPECT_THAT(said(), ElementsAre(Has("No se ha generado la Cuenta Corriente"), errorBox));
}

} // namespace
} // namespace vask::test
