// A unit's first year, from an empty office to its backup, by menu and keyboard alone.
// Every expected figure is worked by hand from the rules in docs/calculations.md.

#include "office.h"
#include "support/pdf.h"

#include <QProcess>

namespace vask::test {
namespace {

using testing::SizeIs;

constexpr int newUnit = 100002;
const QString unitName = "MUNICIPALIDAD DE PUERTO NUEVO";
const QString dni = "41234567";
const QString taxpayer = "QUISPE ROJAS ANA";
const QString saved = "Registro Grabado Correctamente";

/// A digest of each table's rows, for the tables that have that column.
QStringList digest(db::Connection& database, const QString& column, const QString& condition)
{
    QStringList tables;
    for (const QString& table : rowsOf(database.query(
             R"(SELECT DISTINCT tablename::text FROM pg_tables JOIN information_schema.columns
                    ON (table_schema, table_name) = (schemaname, tablename)
                 WHERE schemaname = 'public' AND column_name ~ :column ORDER BY 1)",
             {{"column", column}})))
        tables += rowsOf(database.query(
            QString("SELECT '%1', count(*), md5(string_agg(r::text, '' ORDER BY r::text)) FROM %1 r WHERE %2")
                .arg(table, condition)));
    return tables;
}

/// The parameter is what else the database holds. The demo uses the same codes and numbers for its own
/// sectors, streets, norms and declarations, with other tariffs, rates and due dates.
class Year : public OfficeTest, public testing::WithParamInterface<Data> {
protected:
    Year() : OfficeTest(GetParam(), newUnit)
    {
        EXPECT_EQ(dbScript({"unit", QString::number(newUnit), unitName, "150501", "2026"}),
                  "0: Unit 100002 is set up. The application will ask for its first supervisor.");
    }

    /// A restored database is named by the moment, and the runs may share the server.
    QDateTime on(int day, int month) const
    {
        return {QDate(2026, month, day), QTime(GetParam() == Data::Demo ? 9 : 10, 0)};
    }

    QStringList otherUnits()
    {
        const QString others = QString("sec_ejec <> %1").arg(newUnit);
        // An instalment has no unit of its own, but is its account's.
        return digest(*admin, "^sec_ejec$", others) +
               digest(*admin, "^cta_cte_renta_id$",
                      "cta_cte_renta_id IN (SELECT cta_cte_renta_id FROM cta_cte_renta WHERE " + others +
                          ')');
    }

    /// Runs the office's database command on this workstation: its exit status, and what it printed.
    QString dbScript(const QStringList& arguments) const
    {
        QProcess script;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VASK_HOME", session.home.path());
        script.setProcessEnvironment(environment);
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start(sourcePath("scripts/db"), arguments);
        script.waitForFinished(-1);
        return QString("%1: %2").arg(script.exitCode()).arg(QString(script.readAll()).trimmed());
    }

    void drawTheCadastre()
    {
        run("Sectores y Manzanas");
        runFromGrid("grdSectores", "Agregar Sector");
        runFromGrid("grdManzanas", "Agregar Manzana");
        EXPECT_THAT(gridRows("grdSectores") + gridRows("grdManzanas"),
                    ElementsAre("01|SECTOR 01|A", "01|MANZANA 01|[ ]|A"));
        escape();

        run("Habilitaciones");
        runFromGrid("grdHabilitaciones", "Agregar Habilitación Urbana");
        type("01las lomas\ns\n\n");
        EXPECT_THAT(gridRows("grdHabilitaciones"), ElementsAre("0001|URBANIZACIÓN|LAS LOMAS|S|A"));
        escape();

        run("Vías");
        runFromGrid("grdVias", "Agregar Vía");
        type("01del puerto\ns1\n9\n\n");
        EXPECT_THAT(gridRows("grdVias"), ElementsAre("0001|AVENIDA|DEL PUERTO|S|0001|0009|A"));
        escape();

        run("Cuadras y Lados");
        runFromGrid("grdCuadras", "Agregar Registro");
        type("01"   // sector
             "01"   // block
             "0001" // street
             "1"    // odd side
             "2\n"  // of its second block
             "0001" // development
             "a\n\n");
        EXPECT_THAT(said(), ElementsAre(saved));
        escape();
    }

    void setTheTariff()
    {
        run("Aranceles");
        for (const char* list : {"grdHabilitaciones", "grdVias"}) {
            tabTo(list);
            type(" ");
        }
        tabTo("grdAranceles");
        type("320\n");
        push("cmdGrabar");
        // The first is for passing through the empty box of the global tariff.
        EXPECT_THAT(said(), ElementsAre("Valor ingresado es incorrecto", "Grabación Satisfactoria"));
        EXPECT_THAT(gridRows("grdAranceles"),
                    ElementsAre("LAS LOMAS (URBANIZACIÓN)|DEL PUERTO (AVENIDA)|A|2|1|320.00"));
        escape();
    }

    void registerTheTaxpayer()
    {
        run("Mantenimiento de Contribuyentes");
        runFromGrid("grdLista", "Insertar Registro");
        type('\n' + dni + "quispe\nrojas\nana\n");
        tabTo("txtNombreHabilitacion");
        press(Qt::Key_F1);
        type("lomas\n\n");
        push("Aceptar");
        tabTo("txtNumeroDireccion");
        type("215");
        push("Grabar");
        EXPECT_THAT(said(), ElementsAre(saved));
        EXPECT_THAT(gridRows("grdLista"), ElementsAre(Has(dni + '|' + taxpayer)));
        escape();
    }

    void enterTheCalendar()
    {
        run("Ingreso de Normas Municipales");
        runFromGrid("grdNormas", "Crear Nota");
        type("1\n");
        runFromGrid("grdTributos_INI", "Registrar Detalle");
        type("1\n\npredial 2026\n\n");
        // The last working days of February, May, August and November.
        EXPECT_THAT(gridRows("grdCuotas_INI"),
                    ElementsAre("1|27/02/2026", "2|29/05/2026", "3|31/08/2026", "4|30/11/2026"));
        push("cmdsave");
        EXPECT_THAT(said(), ElementsAre(saved));
        escape();
    }

    void enterTheInterestRate()
    {
        run("Ingreso de Normas Municipales");
        runFromGrid("grdNormas", "Crear Nota");
        type("5\n");
        runFromGrid("grdTributos_TIM", "Registrar Detalle");
        type("1\n\n1.2\n0101202631122026\n\n");
        push("cmdsave");
        EXPECT_THAT(said(), ElementsAre(saved));
        escape();
    }

    void approveTheNorm(int number)
    {
        run("Aprobación de Normas");
        type(QString::number(number));
        push("cmdBuscar");
        type(" ");
        alt('A');
        type(QString("118%1-2026\n15012026impuesto predial\n\n").arg(number));
        EXPECT_THAT(said(), ElementsAre(saved));
        EXPECT_THAT(gridRows("grdNormas"), ElementsAre(Has("|15/01/2026|A|A")));
        escape();
    }

    /// 800 m2 of land, and a brick house of 2010 in a good state.
    void declareTheHouse()
    {
        run("Declaración Jurada Declarativa");
        press(Qt::Key_F5);
        type("01" + dni + "1\n150120261\n\n04\n\n\t\t");
        type("1\n1\na\n2\n1215\n\n\n\n\n\n\n");
        type("0102\n\n\n0101");
        alt('C');
        type("\t800\n");
        alt('L');
        runFromGrid("GrdConstruccion", "Insertar Registro");
        type("casa\n02022010031\nccddedd180.5\n");
        press(Qt::Key_F6);
        EXPECT_THAT(said(), ElementsAre("Grabacion satisfactoria"));
        EXPECT_EQ(text("txtcod_lote"), "01-01-0001");
    }

    // Unit value    160.73 + 118.56 + 67.60 + 58.65 + 62.85 + 20.12 + 58.92 = 547.43
    // Depreciation  16 years fall in the row of 20: 17 % of 547.43 = 93.06, which leaves 454.37
    // House         454.37 x 180.50 = 82,013.785, rounded up to               82,013.79
    // Land          320.00 x 800                                             256,000.00
    void assessIt()
    {
        alt('G');
        EXPECT_THAT(gridRows("GrdConstruccion"),
                    ElementsAre("02-02|16|01|CCDDEDD|547.43|No Corresponde|454.37|180.50|82,013.79|CASA"));
        EXPECT_EQ(text("txtautoavaluo"), "338,013.79");
    }

    // The tax unit is 5,500.00, so the brackets end at 82,500.00 and 330,000.00.
    // 0.2 % of 82,500.00 + 0.6 % of 247,500.00 + 1 % of 8,013.79 = 165.00 + 1,485.00 + 80.14 = 1,730.14
    void generateTheAccount()
    {
        alt('G');
        alt('G');
        EXPECT_THAT(said(), ElementsAre(Has("Si es que desea volver a generar")));
        EXPECT_EQ(text("txtInsoluto"), "1,730.14");
        EXPECT_THAT(gridRows("grdCuotas"),
                    ElementsAre(Has("|432.53||27/02/2026"), Has("|432.53||29/05/2026"),
                                Has("|432.53||31/08/2026"), Has("|432.55||30/11/2026")));
        escape();
        alt('S');
    }

    /// The cashier types the day's first receipt number.
    void openTheDebt(int receipt)
    {
        run("Caja");
        tabTo("txtNumeroRecibo");
        type(QString::number(receipt) + "\n\n" + dni);
        alt('D');
        EXPECT_THAT(gridRows("grdTributos"), ElementsAre("IMPUESTO PREDIAL"));
        type("\n");
    }

    /// Answers the text of the receipt.
    QString collectInCash()
    {
        alt('A');
        alt('P');
        alt('A');
        EXPECT_THAT(said(), ElementsAre(Has("Recibo ok")));
        const QString receipt = printThePreview();
        escape();
        return receipt;
    }

    QString printThePreview()
    {
        alt('I');
        escape();
        EXPECT_THAT(said(), ElementsAre("Documento enviado a la impresora"));
        return printer.takeOne().text();
    }

    // 1.2 % a month is 0.04 % a day. From 27/02 to 10/04 are 42 days: 432.53 x 1.68 % = 7.27.
    // Of 200.00, 7.27 go to interest and 192.73 to principal, which leaves 239.80.
    void payPartOfTheFirstInstalmentLate()
    {
        openTheDebt(1);
        EXPECT_THAT(gridRows("grdCuotas"),
                    ElementsAre(Has("1|432.53|7.27|0.00|0.00|0.00|439.80|"), Has("|432.53|29/05"),
                                Has("|432.53|31/08"), Has("|432.55|30/11")));
        type("200\n");
        EXPECT_THAT(collectInCash(),
                    AllOf(Has(unitName), Has("Nº 0000000001"), Has(taxpayer + " DNI " + dni + " 10/04/2026"),
                          Has("2026 01 27/02/2026 432.53 0.00 7.27 0.00 0.00 200.00 239.80"),
                          Has("Total pagado S/ 200.00")));
    }

    // On 15/09:  1  239.80 for 158 days since the part payment, 6.32 % = 15.16     254.96
    //            2  432.53 for 109 days, 4.36 % = 18.86                            451.39
    //            3  432.53 for 15 days, 0.60 % = 2.60                              435.13
    //            4  not yet due                                                    432.55
    void payTheRest()
    {
        openTheDebt(2);
        for (int instalment = 1; instalment <= 4; ++instalment) {
            press(Qt::Key_F1);
            press(Qt::Key_Down);
        }
        EXPECT_THAT(gridRows("grdCuotas"),
                    ElementsAre("1|432.53|22.43|0.00|0.00|200.00|254.96|27/02/2026|254.96",
                                "2|432.53|18.86|0.00|0.00|0.00|451.39|29/05/2026|451.39",
                                "3|432.53|2.60|0.00|0.00|0.00|435.13|31/08/2026|435.13",
                                "4|432.55|0.00|0.00|0.00|0.00|432.55|30/11/2026|432.55"));
        EXPECT_THAT(collectInCash(), AllOf(Has("Nº 0000000002"), Has("Total pagado S/ 1,574.03")));
    }

    void findTheDeclaration()
    {
        run("Declaración Jurada Declarativa");
        press(Qt::Key_F3);
        type("01" + dni + "\n\n");
        EXPECT_THAT(said(), ElementsAre(Has("Proceso culminado")));
    }

    // The two receipts, 200.00 + 1,574.03, are the tax and 7.27 + 15.16 + 18.86 + 2.60 of interest.
    void printTheStatement()
    {
        press(Qt::Key_F11);
        EXPECT_THAT(gridRows("grdCanceladas"), SizeIs(4));
        EXPECT_THAT(gridRows("grdPendientes"), IsEmpty());
        EXPECT_EQ(text("txtImporteCancelado") + ' ' + text("txtTotalCancelado"), "1,730.14 1,774.03");
        alt('E');
        EXPECT_THAT(printThePreview(),
                    AllOf(Has(unitName), Has(taxpayer), Has("1,774.03"), Has("Saldo por pagar S/ 0.00")));
        escape();
    }

    void readTheSummarySheet()
    {
        press(Qt::Key_F12);
        QStringList shown;
        for (const char* box : {"txtNumDocTit", "txtNombreVia", "txtNumero_Predios", "total_autoavaluo",
                                "total_insoluto", "importe_cuota"})
            shown << text(box);
        // The sheet's quarter is the tax over four, rounded, and not an instalment.
        EXPECT_THAT(shown, ElementsAre(dni, "DEL PUERTO", "1", "338,013.79", "1,730.14", "432.54"));
        escape();
        alt('S');
    }

    void printEveryDeclarationAndSheet()
    {
        run("Declaraciones y Hojas de Resumen");
        alt('R');
        runFromGrid("grdRegistros", "Selecciona Todos");
        push("cmdEjecutar");
        tabTo("opgReporte");
        press(Qt::Key_Down);
        push("cmdEjecutar");
        EXPECT_THAT(
            said(),
            ElementsAre(
                Has("Impresión terminada: 1 declaración.\nR_REP_DJU: 1 página\nR_REP_DJU_2: 1 página"),
                Has("Impresión terminada: 1 declaración.\nr_rep_mae_hr: 1 página")));

        const std::vector<Printout> jobs = printer.take();
        ASSERT_THAT(jobs, SizeIs(3));
        EXPECT_THAT(jobs[0].pages, ElementsAre(AllOf(Has(unitName), Has(dni), Has("DEL PUERTO"))));
        EXPECT_THAT(jobs[1].pages,
                    ElementsAre(AllOf(Has("82,013.79"), Has("256,000.00"), Has("338,013.79"))));
        EXPECT_THAT(jobs[2].pages, ElementsAre(AllOf(Has(dni), Has("338,013.79"), Has("1,730.14"))));
        escape();
        escape();
    }

    /// Waits for the task of another process, and answers all that was said of it.
    QStringList outcome()
    {
        waitUntil([this] { return !messages.all.back().text.endsWith("....."); });
        return said();
    }

    void backUp()
    {
        run("Generación de Backup");
        type("\n" + home.path() + '\n');
        // The dialog's list of completions, when it is up in time, takes an Enter for itself.
        for (int again = 0; again < 3 && front() == "QFileDialog"; ++again)
            press(Qt::Key_Return);
        alt('G');
        EXPECT_THAT(outcome(), ElementsAre("Tarea rezalizada"));
        EXPECT_THAT(gridRows("grdBitacora"), ElementsAre(Has("2026100002Rentas15092026")));
    }

    void restore()
    {
        alt('R');
        answer(Answer::Yes);
        alt('C');
        const QString message = outcome().last();
        ASSERT_THAT(message, Has("El backup fue recuperado"));
        escape();

        db::ConnectionSettings copy = database.settings("vask_admin");
        copy.database = message.section(' ', -1);
        db::Connection restored(copy);
        // A backup is logged after it is made.
        const QString butTheLog = "tableoid <> 'file_backup'::regclass";
        EXPECT_EQ(digest(restored, ".", butTheLog), digest(*admin, ".", butTheLog));
        given("DROP DATABASE " + copy.database + " WITH (FORCE)");
    }

    PdfPrinter printer{session.home};
};

TEST_P(Year, IsWorkedByKeyboardAndLeavesTheOtherUnitAlone)
{
    const QStringList before = otherUnits();

    start(on(15, 1));
    createSupervisor();
    logIn();
    drawTheCadastre();
    setTheTariff();
    registerTheTaxpayer();
    enterTheCalendar();
    approveTheNorm(1);
    enterTheInterestRate();
    approveTheNorm(2);
    declareTheHouse();
    assessIt();
    generateTheAccount();
    quit();

    start(on(10, 4));
    logIn();
    payPartOfTheFirstInstalmentLate();
    quit();

    start(on(15, 9));
    logIn();
    payTheRest();
    findTheDeclaration();
    printTheStatement();
    readTheSummarySheet();
    printEveryDeclarationAndSheet();
    backUp();
    restore();
    quit();

    EXPECT_EQ(dbScript({"verify"}), "0: Every invariant holds.");
    EXPECT_EQ(otherUnits(), before);
}

INSTANTIATE_TEST_SUITE_P(Beside, Year, testing::Values(Data::NewUnit, Data::Demo), [](const auto& other) {
    return other.param == Data::Demo ? "TheDemo" : "AnEmptyUnit";
});

} // namespace
} // namespace vask::test
