/*
 * Prints small reports from three related cursors and checks the text, the page numbers and the
 * refusals that come out. addOwner fills the cursors, statement describes the layout, and print
 * runs it through Document and takes the file from the PDF printer. Other tests reach the same
 * pages by different roads: a Flow run directly, the preview, a PrintRun fed in pieces and a
 * PrintJob asked for pages one by one. The failure tests also check that the printer's folder is
 * left without a file.
 */
#include "report/document.h"

#include "report/page_view.h"
#include "report/print_job.h"
#include "reports/autoavaluo.h"
#include "support/clerk.h"
#include "support/pdf.h"

#include <QPrinterInfo>
#include <gmock/gmock.h>

#include <csignal>
#include <deque>

#include <sys/resource.h>

namespace vask::test {
namespace {

using namespace reports;

// Holds the cursors, the session and the printer of a test. The order of the fields matters,
// because they are built in it: the printer and the session need the folder, the session needs the
// connection and the messenger, and the three cursors are references into the data session.
class DocumentTest : public testing::Test {
protected:
    DocumentTest()
    {
        session.gcano_aplicacion = 2026;
        // A fixed time, so that the "Emitido el 15/06/2026 10:30" at the foot can be compared as
        // text.
        session.now = [] { return QDateTime({2026, 6, 15}, {10, 30}); };
        // Instalments follow their owner, and notes follow both owner and instalment. Through
        // these relations the layout finds the rows of the current owner and the note beside an
        // instalment.
        cuotas.relateTo(duenos, {"dueno"});
        notas.relateTo(cuotas, {"dueno", "cuota"});
    }

    /// Instalment n is worth n.01, and they come in groups of 25.
    void addOwner(int id, const QString& name, int instalments)
    {
        duenos.append({{"dueno", id}, {"nombre", name}});
        // The group comes from a division of integers: instalment 25 gives 49 / 25 = 1 and
        // instalment 26 gives 50 / 25 = 2.
        for (int n = 1; n <= instalments; ++n)
            cuotas.append({{"dueno", id}, {"cuota", n}, {"grupo", (n + 24) / 25}, {"importe", n + 0.01_d}});
    }

    // One statement for each owner. The table adds up its amounts by itself as it runs, while "A
    // pagar" is a separate sum over the related rows, so the two figures check one another. The
    // name shows in capitals beside the page number, which lets a test tell chained layouts apart.
    static Layout statement(const QString& name = "estado")
    {
        return documento({name, "Estado", literal("VILLA"), "Duenos.nombre"}, "Duenos",
                         {Section{"Titular", {{{"Código", 1, code("dueno", 4)}, {"Nombre", 3, "nombre"}}}},
                          Table{.title = "Cuotas",
                                .rows = related("Cuotas"),
                                .columns = {{"Cuota", 1, prefixed("c", code("cuota", 3))},
                                            {"Nota", 4, "Notas.texto"},
                                            {"Importe", 1, amount("importe"), totalled}},
                                .groupBy = prefixed("Grupo ", "grupo")},
                          Totals{{{"A pagar", amount(sum(related("Cuotas"), "importe"))}}},
                          Signatures{{"Titular", "Cajero"}}});
    }

    Printout print(std::vector<Layout> layouts)
    {
        Document(session, cursors, std::move(layouts)).print();
        return printer.takeOne();
    }

    // Gives the text of the refusal, or an empty string when the work goes through. Any other
    // exception passes on and fails the test.
    static QString refusalOf(const std::function<void()>& work)
    {
        try {
            work();
        } catch (const Refusal& refusal) {
            return refusal.message.text;
        }
        return {};
    }

    QString refusalOf(const Layout& layout)
    {
        return refusalOf([&] { Document(session, cursors, {layout}).print(); });
    }

    /// The refusal of the work when the file can't grow past a few pages, as on a full disk.
    static QString refusalOnAFullDisk(const std::function<void()>& work)
    {
        // By default this signal ends the process at the first write beyond the limit. Ignored, it
        // lets the write fail with an error that the printing can report.
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit before = limit;
        // Lowers the soft limit alone, so that it can be raised again without privileges. It holds
        // for any file the process writes, and is therefore put back as soon as the work is over.
        limit.rlim_cur = 30'000;
        setrlimit(RLIMIT_FSIZE, &limit);
        const QString refusal = refusalOf(work);
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, signal);
        return refusal;
    }

    QTemporaryDir home;
    PdfPrinter printer{home.path()};
    // Has empty settings: the reports here take their data from the cursors.
    db::Connection unused{{}};
    RecordingMessenger messenger;
    Session session{unused, messenger, home.path()};
    DataSession cursors;
    Cursor& duenos = cursors.create("Duenos", "dueno N(4), nombre C(150)");
    Cursor& cuotas = cursors.create("Cuotas", "dueno N(4), cuota N(3), grupo N(1), importe N(18,2)");
    Cursor& notas = cursors.create("Notas", "dueno N(4), cuota N(3), texto C(250)");
};

TEST_F(DocumentTest, ALongTableRunsOnUnderItsHeadsAndLosesNoRow)
{
    addOwner(1, "PEÑA", 55);
    addOwner(2, "ROJAS", 0);
    notas.append({{"dueno", 1}, {"cuota", 2}, {"texto", "fraccionada"}});

    const Printout job = print({statement()});

    // Owner 1 fills two pages and owner 2 starts the third, for an owner begins on a new page.
    ASSERT_EQ(job.pages.size(), 3);
    // A count of exactly one catches both a row lost at a page break and a row printed on both
    // sides of it.
    for (int n = 1; n <= 55; ++n)
        EXPECT_EQ(job.text().count(QString::asprintf("c%03d ", n)), 1) << n;
    EXPECT_THAT(job.pages[0], Has("Código Nombre 0001 PEÑA"));
    EXPECT_THAT(job.pages[0], Has("c001 1.01 c002 fraccionada 2.01 c003 3.01"));
    // The amounts 1.01 to 25.01 add up to 325 for the whole part and 25 times 0.01, which is
    // 325.25.
    EXPECT_THAT(job.pages[0], Has("c025 25.01 Subtotal 325.25 Grupo 2 c026"));
    // The break falls inside group 2, so the head of the group is repeated under the heads of the
    // columns.
    EXPECT_THAT(job.pages[1], Has("ESTADO PEÑA CUOTAS Cuota Nota Importe Grupo 2 c0"));
    // Group 3 has instalments 51 to 55, so 265 + 0.05. All 55 make 1,540 + 0.55.
    EXPECT_THAT(job.pages[1], Has("Subtotal 265.05 Total 1,540.55 A pagar 1,540.55"));
    // An owner without instalments still gets a page, with a line in place of the rows and a zero
    // to pay.
    EXPECT_THAT(job.pages[2], Has("0002 ROJAS CUOTAS Cuota Nota Importe Sin registros A pagar 0.00"));
    EXPECT_THAT(job.pages[2], Has("Emitido el 15/06/2026 10:30 ESTADO Página 3 de 3"));
}

TEST_F(DocumentTest, LongTextsWrapAndWideAmountsStayWhole)
{
    addOwner(1, "PEÑA", 1);
    // Changes the instalment just added. With 15 digits before the point, the amount is far wider
    // than its column would need for ordinary ones.
    cuotas.set("importe", 123456789012345.67_d);
    notas.append(
        {{"dueno", 1}, {"cuota", 1}, {"texto", QString("palabra ").repeated(30) + QString(200, 'Z')}});

    const QString text = print({statement()}).text();

    EXPECT_EQ(text.count("palabra"), 30);
    // The run of Z has no blank to break at, so it must be cut inside the word without losing a
    // letter.
    EXPECT_EQ(text.count('Z'), 200);
    // Once in the row, and once in the subtotal, the total and "A pagar". An amount broken over
    // two lines would not be counted.
    EXPECT_EQ(text.count("123,456,789,012,345.67"), 4);
}

TEST_F(DocumentTest, ChainedLayoutsNumberTheirPagesOnAndLeaveTheCursorsWhereTheyWere)
{
    addOwner(1, "PEÑA", 2);
    addOwner(2, "ROJAS", 2);
    // Puts the owners on their first row, a known place that the checks at the end can find again.
    duenos.first();

    const Printout job = print({statement("uno"), statement("dos")});

    // Two owners take a page each in either layout, and the total of 4 already stands on the first
    // page: the layouts are counted together before the printing.
    EXPECT_THAT(job.pages, testing::ElementsAre(Has("UNO Página 1 de 4"), Has("UNO Página 2 de 4"),
                                                Has("DOS Página 3 de 4"), Has("DOS Página 4 de 4")));
    EXPECT_EQ(duenos["dueno"], 1);
    EXPECT_EQ(cuotas.position(), 0);
}

TEST_F(DocumentTest, APageDrawnOnItsOwnIsThePageOfTheWholeRun)
{
    // Lengths that put a break before rows, subtotals, totals and signatures.
    for (int instalments = 30; instalments < 46; ++instalments)
        addOwner(instalments, "PEÑA", instalments);
    const std::vector layouts{statement("uno"), statement("dos")};
    Document document(session, cursors, layouts);
    // Must come before pageCount and drawPage are used, since it works out where the pages begin.
    document.paginate();

    // A deque leaves its elements where they are when it grows at the end, so the page pointers
    // given to the flow stay valid. A vector could move the pages.
    std::deque<Page> whole;
    Scope scope(session, cursors);
    // The total is printed at the foot of the page, so the scope needs it before the flow runs, or
    // the pages would differ from the document's.
    scope.pages = document.pageCount();
    Flow(scope, document.paper(), [&](const Flow::Place&) { return &whole.emplace_back(); }).run(layouts);

    ASSERT_EQ(document.pageCount(), whole.size());
    // A QPicture records the painter's commands, so equal bytes mean the same drawing in the same
    // order. The painter must end before the data is read.
    const auto picture = [](const std::function<void(QPainter&)>& draw) {
        QPicture picture;
        QPainter painter(&picture);
        draw(painter);
        painter.end();
        return QByteArray(picture.data(), picture.size());
    };
    // Goes from the last page to the first, so that no page can lean on the one before it having
    // just been drawn.
    for (int page = document.pageCount() - 1; page >= 0; --page)
        EXPECT_EQ(picture([&](QPainter& painter) { document.drawPage(painter, page); }),
                  picture([&](QPainter& painter) { whole[page].paint(painter); }))
            << page;
}

TEST_F(DocumentTest, ACodeIsNamedByTheFirstNameOfItsListAsTheNamesStandAtEachPrinting)
{
    Cursor& nombres = cursors.create("CurDescripciones", "lista C(10), codigo C(3), descripcion C(20)");
    // The first row has the right code in the wrong list, the third repeats a code already named,
    // and the fourth has a blank after its code. Owner 3 has no row at all.
    for (const auto& [lista, codigo, descripcion] : {std::tuple("otra", "01", "AJENA"),
                                                     {"tipo", "01", "CASA"},
                                                     {"tipo", "01", "DUPLICADA"},
                                                     {"tipo", "02 ", "TIENDA"}})
        nombres.append({{"lista", lista}, {"codigo", codigo}, {"descripcion", descripcion}});
    for (const int dueno : {1, 2, 3})
        addOwner(dueno, "PEÑA", 0);
    const Layout aviso =
        documento({"aviso"}, "Duenos", {Paragraph{joined({"nombre", nombreEn("tipo", "dueno")})}});

    // Owner 3 must come out with none of the names, not with the one found for the owner before.
    const auto unnamed =
        testing::Not(testing::AnyOf(Has("AJENA"), Has("CASA"), Has("DUPLICADA"), Has("TIENDA")));
    EXPECT_THAT(print({aviso}).pages, testing::ElementsAre(Has("PEÑA CASA"), Has("PEÑA TIENDA"), unnamed));
    // The name changes between two printings of the same layout, so a name remembered from the
    // first would show as CASA.
    nombres.find({{"descripcion", "CASA"}}).set("descripcion", "CHALET");
    EXPECT_THAT(print({aviso}).pages.front(), Has("PEÑA CHALET"));
}

TEST_F(DocumentTest, ThePreviewDrawsOnlyThePagesInView)
{
    for (int owner = 1; owner <= 100; ++owner)
        addOwner(owner, "PEÑA", 1);
    QSet<int> ownersRead;
    // insert() returns an iterator to the stored number, so the source notes which owner was read
    // and gives that number as its text.
    const Source owner = [&](const Scope& scope) { return *ownersRead.insert(scope["dueno"].toInt()); };
    Document document(session, cursors, {documento({"aviso"}, "Duenos", {Paragraph{owner}})});
    document.paginate();
    PageView view(document, nullptr);
    view.resize(900, 600);
    view.grab();
    // The first grab has drawn the opening pages. Forgetting their owners leaves the reads made
    // after the jump.
    ownersRead.clear();

    view.showPage(70);
    view.zoom(-1);
    view.grab();

    // Pages count from 0 and an owner takes one, so page 70 is that of owner 71. The zoom must not
    // move the view off it.
    EXPECT_EQ(view.page(), 70);
    // The next owner is read to find that the page is full.
    EXPECT_THAT(ownersRead, testing::UnorderedElementsAre(71, 72));
}

TEST_F(DocumentTest, AJobThatCannotBePrintedSaysWhyAndLeavesNoFile)
{
    EXPECT_EQ(refusalOf(statement()), "No hay datos para imprimir");

    addOwner(1, "PEÑA", 1);
    Layout broken = statement();
    broken.body.push_back(Paragraph{"Duenos.no_existe"});
    // Any exception will do here, as a field that doesn't exist need not end in a Refusal. What
    // matters is that no file is left.
    EXPECT_ANY_THROW(print({broken}));
    EXPECT_TRUE(printer.take().empty());

    printer.setFolder("sys/sys_cont.ovr/pdf");
    EXPECT_THAT(refusalOf(statement()), Has("No se pudo guardar el reporte en la carpeta"));

    printer.setFolder("");
    // An empty folder stands for the default printer. Where the machine has one, the check is
    // skipped, as the job would go to it.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        EXPECT_THAT(refusalOf(statement()), Has("No hay una impresora predeterminada"));
    }
}

TEST_F(DocumentTest, AJobThatFailsHalfWaySaysWhyAndLeavesNoFile)
{
    // Far more pages than are laid out ahead of the painting.
    for (int owner = 1; owner <= 150; ++owner)
        addOwner(owner, "PEÑA", 1);
    // The same data prints whole first, so the refusals below can't come from the data.
    ASSERT_THAT(print({statement()}).pages, testing::SizeIs(150));
    // After the last owner, once it is no longer counted but drawn.
    Layout failsWhenDrawn = statement();
    failsWhenDrawn.body.push_back(Paragraph{[](const Scope& scope) -> Value {
        if (scope.bands == Band::Use::Draw)
            throw Refusal("La nota final no se puede leer");
        return {};
    }});
    EXPECT_EQ(refusalOf(failsWhenDrawn), "La nota final no se puede leer");
    EXPECT_TRUE(printer.take().empty());

    // Here the layout is sound and the file is what fails, so the refusal has to travel from the
    // writing back to the caller.
    EXPECT_THAT(refusalOnAFullDisk([&] { Document(session, cursors, {statement()}).print(); }),
                Has("No se pudo guardar el reporte en la carpeta"));
    EXPECT_TRUE(printer.take().empty());
}

/// A run fed piece by piece, as the mass printing feeds it, with far more pages in each than are laid out
/// ahead of the painting.
TEST_F(DocumentTest, ARunOfPiecesNumbersItsPagesOnAndAFailureInThePaintingLeavesNoFile)
{
    // The counting and the printing must see the same pieces in the same order, for the first
    // fixes the total that the second prints. So both refill the cursors from nothing: piece 1,
    // for instance, has owners 201 to 400.
    const auto run = [&] {
        PrintRun job(session, cursors, statement());
        const auto eachPiece = [&](const std::function<void()>& use) {
            for (int piece = 0; piece < 3; ++piece) {
                duenos.clear();
                cuotas.clear();
                for (int owner = 1; owner <= 200; ++owner)
                    addOwner(piece * 200 + owner, "PEÑA", 1);
                // The filling leaves the cursor at its end, and the piece has to be read from its
                // first owner.
                duenos.first();
                use();
            }
        };
        eachPiece([&] { job.countPiece(); });
        eachPiece([&] { job.printPiece(); });
        return job.finish().pages;
    };
    EXPECT_EQ(run(), 600);
    const Printout printed = printer.takeOne();
    ASSERT_THAT(printed.pages, testing::SizeIs(600));
    // Index 399 is the last page of the second piece, so its number shows that the count runs on
    // from one piece to the next.
    EXPECT_THAT(printed.pages[399], testing::AllOf(Has("0400 PEÑA"), Has("Página 400 de 600")));

    EXPECT_THAT(refusalOnAFullDisk([&] { run(); }), Has("No se pudo guardar el reporte en la carpeta"));
    EXPECT_TRUE(printer.take().empty());
}

/// A wait for room ends when the painting has failed, and says so, even with more pages waiting than the
/// room asked for would leave.
TEST_F(DocumentTest, AWaitForRoomEndsInTheRefusalWhenThePaintingHasFailed)
{
    // One failure must be told twice: the inner refusalOf takes the refusal thrown by nextPage,
    // and the outer one takes that of makeRoomFor. The logic_error is no Refusal, so it would pass
    // through both and fail the test.
    EXPECT_THAT(refusalOnAFullDisk([&] {
                    report::PrintJob job(session, statement());
                    // The first page takes long to paint, so that the pages handed over meanwhile fill the
                    // room, and are still waiting when the file outgrows the disk some pages on.
                    report::Band texts;
                    for (int line = 0; line < 300; ++line)
                        texts.text(0, line * 10, 1800, QString("Línea %1 ").arg(line).repeated(8));
                    job.nextPage().put(texts, {});
                    // The loop has no exit of its own and ends when nextPage throws.
                    const QString failed = refusalOf([&] {
                        for (;;)
                            job.nextPage();
                    });
                    EXPECT_THAT(failed, Has("No se pudo guardar el reporte en la carpeta"));
                    // The failure is known before the wait begins, so a wait that goes on has overlooked it.
                    job.makeRoomFor(160,
                                    [] { throw std::logic_error("the wait went on after the failure"); });
                }),
                Has("No se pudo guardar el reporte en la carpeta"));
}

} // namespace
} // namespace vask::test
