/*
 * Takes opening balances through their whole life: a clerk registers them with their quotas, puts
 * them on a document, approves it, and a cashier collects the debt. The registration screen holds
 * its changes until Grabar, while the approval screen acts on the document that its boxes name.
 * Several tests change the tables behind an open screen, because a save must notice what another
 * user did meanwhile. The small queries of the fixture read states and quotas back from the
 * tables.
 */
#include "cuentas/abrir.h"
#include "cuentas/saldos/dialogos.h"
#include "support/clerk.h"

namespace vask::test {
namespace {

using testing::SizeIs;

const QString guardado = "Sus cambios han sido guardados.";
const QString sinGrabar = "Debe grabar o deshacer sus últimos cambios.";
const QString grdSaldos = "grdSaldo_inicial";
const QString grdCuotas = "grdSaldo_inicial_cuota";
const QString enDocumento = "grdSaldo_inicial_doc";

/// In the demo, taxpayer 12 has no balance, 15 one on no document, 26 one on the pending document 038, 21 an
/// approved one, and 16 an approved one and its rejected modification, on document 031.
class Saldos : public ScreenTest {
protected:
    Saldos() : ScreenTest(Data::Demo) {}

    // The pattern completes an eight-digit number with two digits, so it serves taxpayers 10 to
    // 99: 12 gives 90000012.
    void registro(int contribuyente)
    {
        open(saldos::abrir_wq_saldo_inicial_registro,
             Documento{"01", QString("900000%1").arg(contribuyente)});
    }
    void documento(const QString& numero)
    {
        open(abrir_wq_saldo_inicial_aprobacion);
        // The three digits of the code fill its box and move the focus to the number.
        type("101" + numero + '\n');
    }
    // The keys start in the first box that the dialog lets one edit: the tribute when inserting,
    // the year when modifying.
    void cuota(const QString& entrada, const QString& teclas)
    {
        chooseFromMenu(grdCuotas, entrada + " cuota");
        type(teclas);
        alt('A');
    }
    void aprobarEnNuevo(const QString& numero)
    {
        // The answer is queued before the question appears. Creating the document, adding the
        // balance of taxpayer 12 and approving must give no other message than that question.
        answer(Answer::Yes);
        documento(numero);
        type("\n\n\n90000012\n\n");
        alt('P');
        EXPECT_EQ(text("Text1"), "Aprobado");
        EXPECT_THAT(said(), ElementsAre("Documento no existe, desea crearlo ? "));
        EXPECT_THAT(inconsistencies(), IsEmpty());
        press(Qt::Key_Escape);
    }

    QStringList estados(int contribuyente)
    {
        // Order of creation puts a balance (type 1) before its modification (type 2). The second
        // part is the state, for example N for none, A for approved and R for rejected.
        return rows(
            "SELECT tipo_saldo_inicial, estado_proceso FROM saldo_inicial WHERE persona_municipio_id = :c "
            "ORDER BY saldo_inicial_id",
            {{"c", contribuyente}});
    }
    QStringList guardadas(int contribuyente)
    {
        return rows(
            "SELECT ano_aplicacion, cuota, importe_cuota FROM saldo_inicial JOIN saldo_inicial_cuota "
            "USING (saldo_inicial_id) WHERE persona_municipio_id = :c ORDER BY saldo_inicial_id, 1, 2",
            {{"c", contribuyente}});
    }
    // Does on the server what the approval button does, so a screen already open still shows the
    // document as pending.
    void otroApruebaEl038()
    {
        given(
            "SELECT ctacte_saldo.generarctacte(100001, saldo_inicial_documento_id) FROM saldo_inicial_documento "
            "WHERE num_doc = '038-2026-MDVS'");
    }
};

TEST_F(Saldos, ABalanceIsRegisteredApprovedModifiedAndPaid)
{
    open(abrir_wq_saldo_inicial);
    // An entry in brackets is disabled: with no taxpayer in the list there is nowhere to go.
    EXPECT_THAT(menuOf("grdLista"), ElementsAre("(Ir a Registro)"));
    type("txtNumeroDocumento", "90000012\n\n");
    takePicture();
    chooseFromMenu("grdLista", "Ir a Registro");
    EXPECT_THAT(menuOf(grdSaldos),
                ElementsAre("Insertar saldo inicial", "(Eliminar saldo)", "(Modificar saldo)"));
    chooseFromMenu(grdSaldos, "Insertar saldo inicial");
    chooseFromMenu(grdCuotas, "Insertar cuota");
    // Tribute 1, year 2020 and quota 1; the four digits of the year move the focus on by
    // themselves. The amounts give 100 + 12.50 + 1.25 = 113.75.
    type("1\n20201\n100\n12.5\n1.25\n31122020padrón");
    takePicture();
    alt('A');
    EXPECT_EQ(text("txtImporteTotal"), "113.75");
    // Unsaved changes keep the screen open and lock the taxpayer's number, and nothing has reached
    // the tables yet.
    press(Qt::Key_Escape);
    EXPECT_FALSE(enabled("txtNumeroDocumento"));
    EXPECT_THAT(estados(12), IsEmpty());
    click("Grabar");
    EXPECT_THAT(said(), ElementsAre(sinGrabar, guardado));
    click("Salir");
    aprobarEnNuevo("r-1");

    chooseFromMenu("grdLista", "Ir a Registro");
    EXPECT_THAT(gridRows(grdSaldos), ElementsAre("SALDO INICIAL|15/06/2026|APROBADO|101-R-1|ACTIVO"));
    EXPECT_THAT(menuOf(grdCuotas), ElementsAre("(Insertar cuota)", "(Eliminar cuota)", "(Modificar cuota)"));
    // An approved balance is not edited. Its modification is a balance of its own with a copy of
    // the quotas, and that copy accepts changes.
    chooseFromMenu(grdSaldos, "Modificar saldo");
    EXPECT_THAT(menuOf(grdCuotas), ElementsAre("Insertar cuota", "(Eliminar cuota)", "(Modificar cuota)"));
    press(Qt::Key_Down);
    cuota("Modificar", "\n80");
    EXPECT_EQ(text("txtImporteTotal"), "93.75");
    click("Grabar");
    click("Salir");
    EXPECT_THAT(said(), ElementsAre(guardado));
    // The approved 100.00 stays as it was beside the 80.00 of the modification.
    EXPECT_THAT(guardadas(12), ElementsAre("2020|1|100.00", "2020|1|80.00"));
    aprobarEnNuevo("r-2");

    open(abrir_wq_caja);
    type("90000012");
    alt('D');
    press(Qt::Key_End);
    type("\n");
    // After the second approval the cashier sees a single quota for 2020, the modified one: 80.00
    // + 12.50 + 1.25 = 93.75. The filter picks it by its due date.
    EXPECT_THAT(gridRows("grdCuotas").filter("/2020"),
                ElementsAre("1|80.00|12.50|1.25|0.00|0.00|93.75|31/12/2020|0.00"));
    press(Qt::Key_F1);
    for (const char boton : {'A', 'P', 'A'})
        alt(boton);
    EXPECT_THAT(rows("SELECT importe FROM recibo WHERE numero_recibo = '0000000001'"), ElementsAre("93.75"));
    EXPECT_THAT(inconsistencies(), IsEmpty());
}

TEST_F(Saldos, ATaxpayerIsFoundByANameWithoutItsAccents)
{
    open(abrir_wq_saldo_inicial);
    alt('A');
    // Neither the missing accent nor the small letters may hide CHÁVEZ.
    type("txtApellidoPaterno", "chavez");
    click("Buscar");
    EXPECT_THAT(gridRows("grdLista"), ElementsAre(Has("CHÁVEZ MONTOYA")));
}

TEST_F(Saldos, AQuotaIsCheckedInOrder)
{
    registro(15);
    chooseFromMenu(grdCuotas, "Insertar cuota");
    // Each refusal leaves the focus in the box that the next keys mend.
    const std::pair<QString, QString> pasos[] = {{"", "Debe ingresar el número de Cuota."},
                                                 {"100", "El número de Cuota no puede ser mayor a 99."},
                                                 {"1", "Debe ingresar un código de Tributo."},
                                                 {"2", "Código de Tributo errado."},
                                                 {"1", "Debe ingresar un Año válido."},
                                                 {"1989", "Debe ingresar un Año válido."},
                                                 {"2027", "Debe ingresar un Año válido."},
                                                 {"1990", "Tributo no aplica en el Año"},
                                                 {"2020", "Debe ingresar un Importe válido."},
                                                 {"5\n-1\n-1", "Debe ingresar un importe válido."},
                                                 {"0", "Debe ingresar un importe válido."},
                                                 {"0", "Debe ingresar la Fecha de Vencimiento."},
                                                 {"01012021", "Fecha de Vencimiento errada, reingrese."},
                                                 {"31122020", "Registro ya existe."}};
    // The steps mark the limits: 100 is above the last quota number, 1989 and 2027 fall outside
    // the years allowed, and 1990 is a good year in which the tribute does not apply. A quota of
    // 2020 refuses a date in 2021. The last step has everything right and meets the quota that
    // taxpayer 15 already has.
    for (const auto& [teclas, aviso] : pasos) {
        type(teclas);
        alt('A');
        EXPECT_THAT(said(), ElementsAre(aviso)) << teclas.toStdString();
    }
    // Cancelling after so many refusals must leave his four quotas and no fifth.
    alt('C');
    EXPECT_THAT(gridRows(grdCuotas), SizeIs(4));
}

TEST_F(Saldos, QuotasCanTakeEachOthersKeysAndAFailedSaveSendsEverythingAgain)
{
    // His four instalments of 2018 and four of 2019 are of 31.20.
    registro(26);
    const QStringList antes = guardadas(26);
    // The first row, quota 1 of 2018, cannot become quota 1 of 2019 while another row holds that
    // key.
    cuota("Modificar", "2019");
    EXPECT_THAT(said(), ElementsAre("Registro ya existe."));
    alt('C');
    // The fifth row is quota 1 of 2019. It moves to 2020 with 9.00, which frees its key, and the
    // first row then takes it with 8.00.
    clickCell(grdCuotas, 4);
    cuota("Modificar", "20209");
    press(Qt::Key_Home);
    cuota("Modificar", "20198");
    press(Qt::Key_Home);
    // Quota 2 of 2018 is deleted and inserted again under the same key, so the save has to write a
    // deletion, two changes of key and an insertion without any of them colliding.
    chooseFromMenu(grdCuotas, "Eliminar cuota");
    cuota("Insertar", "1\n20182\n7\n\n\n30062018");
    takePicture();

    failWrites("saldo_inicial_cuota", "INSERT");
    // Retry runs into the same failure and Abort gives up, which explains the two equal messages.
    // The stored quotas must be the old ones, with no deletion or update left behind.
    answer(Answer::Retry);
    answer(Answer::Abort);
    click("Grabar");
    EXPECT_THAT(said(), ElementsAre(Has("fallo provocado"), Has("fallo provocado"), sinGrabar));
    EXPECT_EQ(guardadas(26), antes);
    allowWrites("saldo_inicial_cuota");
    // The failed save must not count its changes as sent: this one has to carry all four again.
    click("Grabar");
    EXPECT_THAT(guardadas(26), ElementsAre("2018|2|7.00", "2018|3|31.20", "2018|4|31.20", "2019|1|8.00",
                                           "2019|2|31.20", "2019|3|31.20", "2019|4|31.20", "2020|1|9.00"));
}

TEST_F(Saldos, ABalanceApprovedMeanwhileIsNotChanged)
{
    registro(26);
    chooseFromMenu(grdCuotas, "Eliminar cuota");
    // The approval comes between the deletion on screen and its save, so the save must find that
    // the balance is no longer pending.
    otroApruebaEl038();
    answer(Answer::Ignore);
    click("Grabar");
    EXPECT_THAT(said(), ElementsAre(Has("Conflicto de actualización")));
    EXPECT_THAT(guardadas(26), SizeIs(8));
    // Undoing reads the tables again, which brings back the deleted quota and the new state.
    click("Deshacer cambios");
    EXPECT_THAT(gridRows(grdSaldos), ElementsAre(Has("APROBADO")));
    EXPECT_THAT(gridRows(grdCuotas), SizeIs(8));
}

TEST_F(Saldos, AQuotaMendedMeanwhileIsNotOverwritten)
{
    registro(26);
    // The screen changes the year and the other user the amount. Different columns are still a
    // conflict, because the row is no longer the one that was read.
    cuota("Modificar", "2020");
    given("UPDATE saldo_inicial_cuota SET importe_cuota = 5 WHERE ano_aplicacion = 2018 AND cuota = 1");
    answer(Answer::Ignore);
    click("Grabar");
    EXPECT_THAT(said(), ElementsAre(Has("Conflicto de actualización")));
    EXPECT_EQ(guardadas(26).value(0), "2018|1|5.00");
}

TEST_F(Saldos, ARejectedBalanceIsDeletedWithItsQuotasAndAStrangerHasNoMenus)
{
    registro(16);
    EXPECT_THAT(menuOf(grdSaldos),
                ElementsAre("(Insertar saldo inicial)", "(Eliminar saldo)", "(Modificar saldo)"));
    // The first row is the approved balance, where the whole menu is disabled. Down goes to the
    // rejected modification, which can be deleted.
    press(Qt::Key_Down);
    chooseFromMenu(grdSaldos, "Eliminar saldo");
    click("Grabar");
    EXPECT_THAT(estados(16), ElementsAre("1|A"));
    // The eight quotas left on screen are those of the approved balance.
    EXPECT_THAT(gridRows(grdCuotas), SizeIs(8));

    // An unknown number must clear what the previous taxpayer left, or the menus would act on him.
    type("txtNumeroDocumento", "11111111");
    EXPECT_EQ(text("txtNombres") + '|' + focused(), "DOCUMENTO NO REGISTRADO|cboTipoDocumento");
    EXPECT_TRUE(visible("lblNoRegistrado"));
    EXPECT_THAT(menuOf(grdSaldos) + gridRows(grdSaldos) + gridRows(grdCuotas), IsEmpty());
}

TEST_F(Saldos, TheButtonsActOnlyOnTheDocumentThatTheBoxesName)
{
    open(abrir_wq_saldo_inicial_aprobacion);
    // Code 1 is refused and leaves the focus in its box, so 101 replaces it.
    type("1\n101");
    press(Qt::Key_F2);
    press(Qt::Key_End);
    type("\n");
    EXPECT_EQ(texts({"txtNum_doc", "Text1"}), "038-2026-MDVS|Pendiente");
    // With the note unsaved, neither approving nor leaving is allowed.
    type("txtNota", "otra");
    click("cmdAprobar_documento");
    click("Salir");
    EXPECT_THAT(said(), ElementsAre("Código de Documento no existe, reingrese.",
                                    "Antes debe grabar sus últimos cambios.", sinGrabar));
    click("Grabar");
    EXPECT_THAT(rows("SELECT nota, estado_proceso FROM saldo_inicial_documento WHERE num_doc LIKE '038%'"),
                ElementsAre("OTRA|P"));
    EXPECT_THAT(said(), ElementsAre(guardado));

    // Another code names another document, so the buttons go off at once, before anything is
    // looked up.
    type("txtCod_doc", "102");
    EXPECT_FALSE(enabled("cmdAprobar_documento") || enabled("cmdQuitar_documento"));
    answer(Answer::No);
    type("\n\n\n");
    failWrites("saldo_inicial_documento");
    // Yes is for the question and Ignore for the error that follows. The document that could not
    // be created leaves no state on screen, and the table keeps its three.
    answer(Answer::Yes);
    answer(Answer::Ignore);
    type("\n");
    EXPECT_THAT(said(), ElementsAre(Has("desea crearlo"), Has("desea crearlo"), Has("fallo provocado")));
    EXPECT_EQ(text("Text1") + focused(), "txtCod_doc");
    EXPECT_EQ(scalar("SELECT count(*) FROM saldo_inicial_documento"), 3);
}

TEST_F(Saldos, OnlyTheBalanceWhoseQuotasAreListedIsAddedAndNeverToAnApprovedDocument)
{
    documento("038-2026-mdvs");
    type("txtNumeroDocumento", "90000015");
    EXPECT_EQ(focused(), "cmdAgregar_documento");
    takePicture();
    // Taking the balance of 26 off the document sets it back to N. The grid goes on listing his
    // quotas although the box already names 15.
    alt('Q');
    EXPECT_THAT(estados(26), ElementsAre("1|N"));
    EXPECT_THAT(gridRows(grdCuotas), SizeIs(8));
    EXPECT_FALSE(enabled("cmdAgregar_documento")) << "the quotas are those of 26, and the box names 15";

    // Taxpayer 26 is looked up and added again, and the box is then left on 15 with his quotas
    // listed, ready for Alt+A.
    type("90000026\n\n90000015");
    EXPECT_THAT(gridRows(enDocumento), ElementsAre(AllOf(Has("DNI|90000026|"), Has("|PENDIENTE"))));
    otroApruebaEl038();
    // The screen still believes the document pending. The refusal leaves the balance of 15 as it
    // was and also brings the screen up to date.
    alt('A');
    EXPECT_THAT(said(), ElementsAre(Has("ya fue aprobado")));
    EXPECT_THAT(estados(15), ElementsAre("1|N"));
    EXPECT_EQ(text("Text1"), "Aprobado");
    EXPECT_FALSE(enabled("cmdAprobar_documento") || enabled("cmdQuitar_documento"));
}

TEST_F(Saldos, ARejectedDocumentKeepsItsBalancesAndSaysWhy)
{
    documento("031-2026-mdvs");
    // On a rejected document this button changes nothing, so the modification stays on it as 2|R.
    alt('Q');
    EXPECT_THAT(estados(16), ElementsAre("1|A", "2|R"));

    failWrites("saldo_inicial_documento");
    answer(Answer::Ignore);
    // The first attempt fails in the write and the second reaches the server's own refusal. After
    // both, the document must still read Rechazado, not a state that was never stored.
    alt('P');
    allowWrites("saldo_inicial_documento");
    alt('P');
    EXPECT_THAT(said(), ElementsAre(Has("fallo provocado"),
                                    AllOf(Has("Mensaje de Error : "), Has("ya tiene pagos"))));
    EXPECT_EQ(text("Text1"), "Rechazado");
}

} // namespace
} // namespace vask::test
