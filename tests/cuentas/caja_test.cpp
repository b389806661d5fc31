/*
 * Works the cashier's screen as a cashier would, from the payer through the tributes and the forms
 * of payment to the printed receipt, and checks the same payment on screen, on paper and in the
 * tables. The helpers of the fixture follow that path: prepararPagoParcial() fills a receipt of
 * 30.00, pagar() collects it, and imprimir() prints it and takes the messages that a success
 * leaves. A second fixture puts the screen on a connection that can be cut during COMMIT, to see
 * what becomes of a receipt whose outcome is unknown.
 */
#include "cuentas/abrir.h"
#include "cuentas/caja/caja_datos.h"
#include "support/cable.h"
#include "support/clerk.h"
#include "support/pdf.h"

namespace vask::test {
namespace {

using testing::Not;
using testing::SizeIs;

const QString reciboOk = "Recibo ok, se procedera a imprimir.";
const QString montoNoValido = "Monto no es valido.....";
const QString noRegistrado = "Contribuyente no se encuentra registrado.....verifique.....";

/// Taxpayer 18 owes instalments 3 and 4 of 2025, which come to 43.15 and 42.14 today, and all of 2026.
class Caja : public ScreenTest {
protected:
    Caja() : ScreenTest(Data::Demo) {}
    void SetUp() override { open(abrir_wq_caja); }

    // The property tax stands last in the list of tributes, so End reaches it. The payer must be
    // accepted first, because the list is his.
    void abrirPredial()
    {
        press(Qt::Key_End);
        type("\n");
    }
    /// A receipt that pays 10.00 on the first instalment and 20.00 on the second.
    void prepararPagoParcial()
    {
        // The eighth digit completes the number, so no newline is needed before Alt+D.
        type("90000018");
        alt('D');
        abrirPredial();
        type("10\n20\n");
        alt('A');
    }
    // Alt+P opens the forms of payment, where the cash already stands at the total, and Alt+A
    // accepts them. The success message stays unread for imprimir().
    void pagar()
    {
        alt('P');
        alt('A');
    }
    // Call it once after each successful payment: it expects exactly the two messages of that
    // payment, so an unread one from an earlier step makes it fail.
    QString imprimir(const QString& picture = {})
    {
        alt('I');
        press(Qt::Key_Escape);
        EXPECT_THAT(said(), ElementsAre(reciboOk, "Documento enviado a la impresora"));
        return printer.takeOne(picture).text();
    }

    /// Of the receipts that the test issued.
    QStringList recibos(const QString& columnas = "numero_recibo, recibo.importe", const QString& con = {})
    {
        // Numbers are stored with ten digits, so comparing them as text is comparing their values.
        // The limit leaves out the demo's receipts and the 0000002000 of "another cashier". ORDER
        // BY 1, 2 counts positions, so columnas must name at least two columns.
        return rows(QString("SELECT %1 FROM recibo %2 WHERE numero_recibo < '0000001000' ORDER BY 1, 2")
                        .arg(columnas, con.isEmpty() ? "" : "JOIN " + con + " USING (recibo_id)"));
    }
    QStringList pagos()
    {
        // The order is that in which the payments were written, not that of the instalments.
        return rows(
            R"(SELECT ano_aplicacion, cuota, importe_cuota, importe_tim, importe_ipm, importe_descuento
                         FROM cta_cte_renta_pago JOIN cta_cte_renta USING (cta_cte_renta_id)
                        WHERE numero_recibo < '0000001000' ORDER BY cta_cte_renta_pago_id)");
    }

    PdfPrinter printer{session.home};
};

TEST_F(Caja, LateInstalmentsArePaidInWholeAndInPartWithoutTheMouse)
{
    type("90000018");
    EXPECT_EQ(text("txtNombre"), "SOTOMAYOR TELLO FERNANDO");
    type("exp-7\n\n\n");
    EXPECT_THAT(gridRows("grdTributos"),
                ElementsAre("DERECHO DE TRÁMITE", "IMPUESTO DE ALCABALA", "IMPUESTO PREDIAL"));
    // F1 puts the whole debt of the instalment, 43.15, in its row. With 10 on the next one the
    // total is 53.15.
    abrirPredial();
    press(Qt::Key_F1);
    type("\n10\n");
    EXPECT_EQ(text("txtTotal"), "53.15");
    takePicture();
    alt('A');
    press(Qt::Key_Home);
    type("\n2\n18.5\n");
    takePicture();
    type("\n");
    EXPECT_THAT(gridRows("grdDetalle"),
                ElementsAre("IMPUESTO PREDIAL|1|53.15|53.15", "DERECHO DE TRÁMITE|2|18.50|37.00"));
    takePicture();

    // The tab leaves the cash amount as proposed and goes to the cash handed over: 100.00 - 90.15
    // = 9.85.
    alt('P');
    type("\t100");
    EXPECT_EQ(text("txtVuelto"), "9.85");
    type("\n\n");
    // Each instalment's line ends with discount, paid before, paid now and balance. For the
    // fourth, 39.36 + 0.43 + 2.35 = 42.14, and 42.14 - 10.00 leaves 32.14.
    EXPECT_THAT(imprimir(),
                AllOf(Has("Nº 0000000001"), Has("SOTOMAYOR TELLO FERNANDO DNI 90000018 15/06/2026"),
                      Has("EFECTIVO S/ 90.15"),
                      Has("2025 03 29/08/2025 39.34 0.39 3.42 0.00 0.00 43.15 0.00 "
                          "2025 04 28/11/2025 39.36 0.43 2.35 0.00 0.00 10.00 32.14 Total"),
                      Has("DERECHO DE TRÁMITE 2 18.50 37.00"),
                      Has("Total pagado S/ 90.15 Efectivo entregado 100.00 Vuelto S/ 9.85")));
    EXPECT_THAT(
        recibos("numero_recibo, propietario_id, importe, fecha_emision, documento_interno, nota IS NULL"),
        ElementsAre("0000000001|18|90.15|15/06/2026|exp-7|S"));
    // Both instalments make one line of the receipt, under the working year 2026 although the debt
    // is of 2025. The second line keeps the unit price, 18.50, and not the 37.00.
    EXPECT_THAT(recibos("tributo, ano_aplicacion, cantidad, d.importe", "recibo_detalle d"),
                ElementsAre("1|2026|1|53.15", "2|2026|2|18.50"));
    // A part payment covers the additions before the tax: of the 10.00, 2.35 and 0.43 go first,
    // and 7.22 is left for the tax.
    EXPECT_THAT(pagos(), ElementsAre("2025|3|39.34|3.42|0.39|0.00", "2025|4|7.22|2.35|0.43|0.00"));

    // Printing leaves the screen ready for the next payer: the next number, no name, no internal
    // document and a total of zero.
    EXPECT_EQ(text("txtNumeroRecibo") + text("txtNombre") + text("txtDocumentoInterno") + '|' +
                  text("txtTotal"),
              "2|0.00");
    type("90000018");
    alt('D');
    abrirPredial();
    EXPECT_EQ(gridRows("grdCuotas").value(0), "4|39.36|2.35|0.43|0.00|10.00|32.14|28/11/2025|0.00");
    alt('V');
    EXPECT_THAT(gridRows("grdPagos"), ElementsAre("7.22|2.35|0.43|0.00|10.00|15/06/2026"));
    takePicture();
    alt('S');
    // The 10.00 paid before now stands in its own column, and F3 charges the 32.14 that remains of
    // 2025.
    press(Qt::Key_F3);
    alt('A');
    alt('P');
    type("\t32.14");
    EXPECT_EQ(text("txtVuelto"), "0.00");
    type("\n\n");
    EXPECT_THAT(imprimir(), AllOf(Has("2025 04 28/11/2025 39.36 0.43 2.35 0.00 10.00 32.14 0.00"),
                                  Not(Has("Efectivo entregado")), Not(Has("Vuelto"))))
        << "the exact cash leaves no change to tell";
    EXPECT_THAT(inconsistencies(), IsEmpty());

    session.gcano_aplicacion = 2025;
    open(abrir_wq_cta_cte2, 18);
    EXPECT_THAT(gridRows("grdCanceladas"), SizeIs(4));
    EXPECT_THAT(gridRows("grdPendientes"), IsEmpty());
}

TEST_F(Caja, TheTributesStandInSpanishOrder)
{
    // The screen that SetUp opened has to go first, so that the list is read after the name has
    // changed. A plain comparison of character codes would put Á after D and I.
    closeEverything();
    given("UPDATE tributo SET nombre = 'ÁRBITRIOS' WHERE nombre = 'IMPUESTO DE ALCABALA'");
    open(abrir_wq_caja);
    type("90000018");
    type("exp-7\n\n\n");
    EXPECT_THAT(gridRows("grdTributos"), ElementsAre("ÁRBITRIOS", "DERECHO DE TRÁMITE", "IMPUESTO PREDIAL"));
}

TEST_F(Caja, TheReceiptShowsADiscountOnlyWhereThePaymentEarnedIt)
{
    // An amnesty forgives taxpayer 8 the interest of 2025.
    type("90000008");
    alt('D');
    abrirPredial();
    // The first instalment is paid whole and the second gets 1.00, so one payment earns the
    // discount and the other does not.
    press(Qt::Key_F1);
    type("\n1\n");
    alt('A');
    pagar();
    const QString impreso = imprimir();
    const QStringList descuentos = rows(
        "SELECT importe_descuento FROM cta_cte_renta_pago WHERE numero_recibo = '0000000001' ORDER BY cuota");
    // An assertion that stops the test, because descuentos[0] is read below.
    ASSERT_THAT(descuentos, ElementsAre(Not("0.00"), "0.00"));
    // The amount of the receipt includes the 1.00 of the second instalment, so these figures are
    // found in the line of totals and not in that of the first instalment.
    EXPECT_THAT(impreso, Has(descuentos[0] + " 0.00 " +
                             scalar("SELECT importe FROM recibo WHERE numero_recibo = '0000000001'").text()));
}

TEST_F(Caja, TheReceiptShowsTheDebtAsThePaymentFoundIt)
{
    type("90000018");
    alt('D');
    abrirPredial();
    type("43.15\n20\n");
    alt('A');

    // Another cashier collects a part of the second instalment, and ten days of interest run on both.
    given("SELECT pago.paga_cuota(18, 100001, ctacte.cuenta(100001, 18, 1, 2025), 2025, 4, 2, '0000002000')");
    // The amounts typed stay as they are while the debt under them moves. The third instalment
    // grows to 43.27, so 43.15 leaves 0.12. The fourth is 42.26, less the 2.00 of the other
    // cashier and these 20.00, which leaves 20.26.
    setToday(*connection, today.addDays(10));
    pagar();
    EXPECT_THAT(imprimir(), Has("2025 03 29/08/2025 39.34 0.39 3.54 0.00 0.00 43.15 0.12 "
                                "2025 04 28/11/2025 39.36 0.43 2.47 0.00 2.00 20.00 20.26 Total"));
}

TEST_F(Caja, AChequeAndCashMustAddUpToTheCent)
{
    prepararPagoParcial();
    alt('P');
    // The -1 is refused at once and 17.99 replaces it. Each Alt+A then meets the next obstacle: no
    // number, no bank, and 12.00 + 17.99 = 29.99 against 30.00.
    type("12\n-1\n17.99\n");
    alt('A');
    type("4471\n");
    alt('A');
    type(" ");
    chooseEntry("InterBank");
    alt('A');
    clickCell("grdFormas", 1, 0);
    // With 18 the forms add up to 30.00, but 11.99 does not cover the 12.00 due in cash.
    type("18\t11.99");
    alt('A');
    EXPECT_THAT(said(), ElementsAre(montoNoValido, "Ingrese Número......", "Ingrese Banco......",
                                    "Total Forma de Pago es diferente al Total a Pagar.....",
                                    "Entrega de Efectivo menor al Total a Pagar....."));
    // 20.00 - 12.00 = 8.00, since the cheque takes no part in the change.
    type("20\n");
    EXPECT_EQ(text("txtVuelto"), "8.00") << "the change is that of the cash, not of the total";
    takePicture();
    alt('A');
    EXPECT_THAT(imprimir("r_recibo_caja_vuelto"),
                AllOf(Has("EFECTIVO S/ 12.00; CHEQUE Nº 4471 (InterBank) S/ 18.00"),
                      Has("Efectivo entregado 20.00 Vuelto S/ 8.00")));
    EXPECT_THAT(recibos("tipo_forma_pago, banco, numero, f.importe", "recibo_forma_pago f"),
                ElementsAre("01|||12.00", "02|2|4471|18.00"));
    EXPECT_THAT(inconsistencies(), IsEmpty());
}

TEST_F(Caja, ThePropertyTaxNeedsTheUnitsParameters)
{
    // The parameters are deleted while the screen is already open, so they are looked for when the
    // tribute is opened.
    given("DELETE FROM par_ope_rentas");
    type("90000018");
    alt('D');
    abrirPredial();
    EXPECT_THAT(said(), ElementsAre("La municipalidad no tiene registrados sus parámetros de operación."));
    EXPECT_THAT(gridRows("grdDetalle"), IsEmpty());
    EXPECT_EQ(text("txtTotal"), "0.00");
}

TEST_F(Caja, TheTributeDialogsRefuseBadAmountsAndCancelRestores)
{
    prepararPagoParcial();
    // One cent above the debt of 43.15 is refused and the row falls to nothing, which leaves the
    // 20.00 of the second. The -9 then empties that one too.
    type("\n43.16\n");
    EXPECT_EQ(text("txtTotal"), "20.00");
    type("\n-9\n");
    EXPECT_EQ(text("txtTotal"), "0.00");
    // Cancelling drops both edits, so the dialog opens again with the 10.00 and 20.00 accepted
    // before.
    alt('C');
    type("\n");
    EXPECT_EQ(text("txtTotal"), "30.00");
    // Zero on both instalments takes the property tax off the receipt, and without a line there is
    // nothing to pay.
    type("0\n0\n");
    alt('A');
    alt('P');
    EXPECT_THAT(said(), ElementsAre(montoNoValido, montoNoValido, "Ingrese detalle de la boleta....."));

    press(Qt::Key_Home);
    alt('T');
    // Five entries give four messages. The 2 is a good quantity, so the complaint passes to the
    // amount and the next keys fall in that box. The 5 completes the line and closes the dialog.
    for (const QString tecleado : {"", "-2", "2", "-5", "5"}) {
        type(tecleado);
        alt('A');
    }
    EXPECT_THAT(said(),
                ElementsAre("Ingrese cantidad.....", montoNoValido, "Ingrese Importe.....", montoNoValido));
    type("\n3\n\n\n");
    EXPECT_THAT(gridRows("grdDetalle"), ElementsAre("DERECHO DE TRÁMITE|3|5.00|15.00"));

    alt('C');
    EXPECT_EQ(texts({"txtNumeroRecibo", "txtNumeroDocumento", "txtTotal"}), "1|90000018|0.00");
}

TEST_F(Caja, AnAmountReadsTheCommaAsItsPointAndRefusesASecondOne)
{
    type("90000018");
    alt('D');
    press(Qt::Key_Home);
    alt('T');
    // The quantity is a whole number and refuses its comma. The amount takes the first comma as
    // its point and refuses the second, so 12,5,0 reads 12.50.
    type("2,\n12,5,0");
    EXPECT_THAT(said(), ElementsAre(refusedKey, refusedKey));
    EXPECT_EQ(texts({"txtCantidad", "txtImporte"}), "2|12.50");
    alt('A');
    EXPECT_THAT(gridRows("grdDetalle"), ElementsAre("DERECHO DE TRÁMITE|2|12.50|25.00"));
}

TEST_F(Caja, TheStoredPayerIsThePrintedOne)
{
    alt('D');
    type("90000018");
    // Changing the type of document must drop the payer already found, or the receipt would name
    // him under a document that is not his.
    choose("cboTipoDocumento", "04");
    alt('D');
    EXPECT_THAT(said(), ElementsAre("Ingrese número de documento.....", noRegistrado));

    choose("cboTipoDocumento", "01");
    click("txtNumeroDocumento");
    press(Qt::Key_F3);
    type("sotomayor\n\n\n\n\n\n");
    EXPECT_EQ(text("txtNombre") + '|' + focused(), "SOTOMAYOR TELLO FERNANDO|txtDocumentoInterno");

    type("txtNumeroDocumento", "11111111");
    alt('N');
    alt('D');
    type("ana paz");
    // 0 is no number and 1001 belongs to a receipt of the demo. 7 passes, and the next number
    // proposed follows from it: 8.
    for (const QString numero : {"0", "1001", "7"}) {
        type("txtNumeroRecibo", numero);
        alt('D');
    }
    EXPECT_THAT(said(), ElementsAre(noRegistrado, "Ingrese nombre ó razon social.....",
                                    "Ingrese número de recibo.....", "Número de Recibo ya existe....."));
    abrirPredial();
    // A payer who is not registered has no account, so there is no instalment to accept.
    EXPECT_FALSE(enabled("cmdAceptar"));
    alt('C');
    press(Qt::Key_Home);
    type("\n1\n5\n\n");
    pagar();
    EXPECT_THAT(imprimir(), Has("ANA PAZ DNI 11111111"));
    // The receipt has no propietario_id: the column stays empty after the bar.
    EXPECT_THAT(recibos("numero_recibo, propietario_id"), ElementsAre("0000000007|"));
    EXPECT_EQ(text("txtNumeroRecibo"), "8");
}

TEST_F(Caja, NoNumberIsProposedAfterTheHighest)
{
    // Ten nines fill the ten digits of the number, so there is no next one and the box stays empty
    // after the payment. The click puts the focus where prepararPagoParcial() types.
    type("txtNumeroRecibo", "9999999999");
    click("txtNumeroDocumento");
    prepararPagoParcial();
    pagar();
    imprimir();
    type("90000018");
    alt('D');
    EXPECT_THAT(said(), ElementsAre("Ingrese número de recibo....."));
}

TEST_F(Caja, AFailedPaymentLeavesNoTraceAndKeepsTheReceipt)
{
    prepararPagoParcial();
    const auto sinRastro = [&] {
        EXPECT_THAT(recibos() + pagos(), IsEmpty());
        EXPECT_EQ(text("txtTotal"), "30.00");
    };

    // The connection ends between the two instalments.
    admin->query("CREATE FUNCTION corte() RETURNS trigger LANGUAGE plpgsql AS "
                 "$$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$");
    given(
        "CREATE TRIGGER corte BEFORE INSERT ON cta_cte_renta_pago FOR EACH ROW WHEN (NEW.cuota = 4) EXECUTE FUNCTION corte()");
    pagar();
    EXPECT_THAT(said(), ElementsAre(Has("Se perdió la conexión")));
    sinRastro();

    // Another cashier takes most of the second one.
    given(R"(DROP TRIGGER corte ON cta_cte_renta_pago;
             SELECT pago.paga_cuota(18, 100001, ctacte.cuenta(100001, 18, 1, 2025), 2025, 4, 40, '0000002000'))");
    // The same receipt is sent again, which shows that the screen has connected anew. Of the
    // 42.14, only 2.14 are left, less than the 20.00 asked.
    pagar();
    EXPECT_THAT(said(), ElementsAre(Has("excede la deuda de la cuota")));
    sinRastro();

    // The renamed receipt now falls within the range that recibos() reads, so sinRastro() would
    // fail from here on. The number is checked again at Alt+P, before the forms of payment open.
    given("UPDATE recibo SET numero_recibo = '0000000001' WHERE numero_recibo = '0000001001'");
    alt('P');
    EXPECT_THAT(said(), ElementsAre("Número de recibo ya existe....."));
    EXPECT_EQ(front(), "wq_caja");
}

TEST_F(Caja, AReceiptThatDoesNotAddUpIsNeverWritten)
{
    const qint64 cuenta = scalar("SELECT ctacte.cuenta(100001, 18, 1, 2025)").integer();
    // Each pair breaks one equality by a cent: 9.99 collected for a line of 10, then 10.01 applied
    // to the instalment against the same line. caja::pagar() is called directly, so the refusal
    // does not depend on the checks of the screen.
    for (const auto& [cobrado, aplicado] : {std::pair(9.99_d, 10_d), std::pair(10_d, 10.01_d)}) {
        db::Transaction tx(*connection);
        const caja::Recibo recibo{.numero = 1,
                                  .propietario = 18,
                                  .fecha = today,
                                  .ano = 2026,
                                  .lineas = {{1, 1, 10}},
                                  .formas = {{caja::efectivo, cobrado}},
                                  .cuotas = {{cuenta, 2025, 3, aplicado}}};
        EXPECT_THROW(caja::pagar(tx, recibo), Refusal);
    }
}

/// A part payment, which the server would accept again, and a COMMIT that takes the server a while.
class CajaSinRespuesta : public Caja {
protected:
    void SetUp() override
    {
        // A deferred constraint trigger runs at COMMIT, so the pause falls inside it and not at
        // the INSERT. The result of an AFTER trigger is ignored, hence the NULL.
        admin->query("CREATE FUNCTION demora() RETURNS trigger LANGUAGE plpgsql AS "
                     "$$ BEGIN PERFORM pg_sleep(0.2); RETURN NULL; END $$");
        given(
            "CREATE CONSTRAINT TRIGGER demora AFTER INSERT ON recibo INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION demora()");
        // Replaces the SetUp() of Caja without calling it, so the one cashier's screen is that on
        // remota. The unit and the day belong to a connection and must be set on this one as well.
        remota.bindAlways("sec_ejec", unit);
        setToday(remota, today);
        act([this] { abrir_wq_caja(sesion); });
        prepararPagoParcial();
    }

    // Paid once means one receipt, its two payments and the next number. A payment sent twice
    // would show in the tables even if the screen looked right.
    void pagadoUnaVez()
    {
        EXPECT_THAT(imprimir(), Has("Total pagado S/ 30.00"));
        EXPECT_EQ(text("txtNumeroRecibo"), "2");
        EXPECT_THAT(recibos(), ElementsAre("0000000001|30.00"));
        EXPECT_THAT(pagos(), SizeIs(2));
    }

    // The order of these members matters: remota connects through cable, and sesion refers to
    // remota. sesion shares the home of session, where the printer of Caja finds the document.
    Cable cable{database.settings()};
    db::Connection remota{cable.settings()};
    Session sesion{.GoConnDataSource = remota,
                   .messenger = messages,
                   .home = session.home,
                   .gcsec_ejec = unit,
                   .gcano_eje = workingYear,
                   .now = session.now};
};

TEST_F(CajaSinRespuesta, ACommitThatNeverArrivedCanBeTriedAgain)
{
    // The server never receives the COMMIT and undoes the transaction. The screen finds no
    // receipt, says so and keeps it, and the second pagar() goes through because the break happens
    // once.
    cable.breakAtCommit(Cable::Loses::TheCommit);
    pagar();
    EXPECT_THAT(said(), ElementsAre(Has("Se perdió la conexión"), Has("el recibo no quedó grabado")));
    EXPECT_THAT(recibos(), IsEmpty());
    pagar();
    pagadoUnaVez();
}

TEST_F(CajaSinRespuesta, ACommitWhoseAnswerWasLostIsASuccess)
{
    // Here the receipt is written and just the answer is missing. The screen must find it by
    // itself: pagadoUnaVez() accepts no message about the connection.
    cable.breakAtCommit(Cable::Loses::ItsAnswer);
    pagar();
    pagadoUnaVez();
}

TEST_F(CajaSinRespuesta, AReceiptInDoubtIsFrozenUntilTheServerAnswers)
{
    cable.breakAtCommit(Cable::Loses::ItsAnswer, /*staysDown=*/true);
    pagar();
    // While the question is open, cancelling, adding a tribute and paying again all ask the server
    // first. With the payment itself that makes four messages. Cancelling would lose a receipt
    // that may exist, and paying could charge it twice.
    for (const char boton : {'C', 'T', 'P'})
        alt(boton);
    EXPECT_THAT(said().filter("No se pudo confirmar si el recibo Nº 1 quedó grabado"), SizeIs(4));
    EXPECT_EQ(front() + '|' + text("txtTotal"), "wq_caja|30.00");

    // Once the server answers, the same Alt+C finds the receipt written and ends in success
    // instead of cancelling.
    cable.mend();
    alt('C');
    pagadoUnaVez();
}

} // namespace
} // namespace vask::test
