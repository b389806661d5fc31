#include "bench.h"
#include "city.h"
#include "workstation.h"

#include "impresion/abrir.h"
#include "impresion/seleccion.h"
#include "report/document.h"
#include "reports/reports.h"

namespace vask::bench {
namespace {

/// The texts and boxes of a page, and nothing about their looks.
struct Marks {
    std::vector<std::pair<QPointF, QString>> texts;
    std::vector<QRectF> boxes;
};

class MarkRecorder : public QPaintDevice, QPaintEngine {
public:
    MarkRecorder() : QPaintEngine(AllFeatures) {}

    Marks marks;

private:
    QPaintEngine* paintEngine() const override { return const_cast<MarkRecorder*>(this); }
    int metric(PaintDeviceMetric metric) const override
    {
        return metric >= PdmDevicePixelRatio ? QPaintDevice::metric(metric) : 96;
    }
    Type type() const override { return User; }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        marks.texts.emplace_back(at, item.text());
    }
    using QPaintEngine::drawRects;
    void drawRects(const QRectF* boxes, int count) override
    {
        marks.boxes.insert(marks.boxes.end(), boxes, boxes + count);
    }
};

/// What a hundred pages of the run hold, taken evenly from both layouts.
std::vector<Marks> sampleOf(const report::Document& document)
{
    std::vector<Marks> pages;
    for (int sample = 0; sample < 100; ++sample) {
        MarkRecorder recorder;
        QPainter painter(&recorder);
        document.drawPage(painter, sample * document.pageCount() / 100);
        pages.push_back(recorder.marks);
    }
    return pages;
}

void drawBare(const QString& file, const std::vector<Marks>& sample, int pages)
{
    QPdfWriter writer(file);
    writer.setResolution(report::dotsPerInch);
    QPainter painter(&writer);
    painter.setFont(QFont("Liberation Sans", 8));
    for (int page = 0; page < pages; ++page) {
        const Marks& marks = sample[page % sample.size()];
        for (const QRectF& box : marks.boxes)
            painter.drawRect(box);
        for (const auto& [at, text] : marks.texts)
            painter.drawText(at, text);
        writer.newPage();
    }
}

/// The longest time for which the application's events went unattended during the work.
Figure longestPauseOf(const std::function<void()>& work)
{
    qint64 longest = 0;
    QElapsedTimer sinceTick;
    QTimer ticks;
    ticks.callOnTimeout([&] { longest = std::max(longest, sinceTick.restart()); });
    ticks.start(10);
    sinceTick.start();
    work();
    return {double(std::max(longest, sinceTick.elapsed())), "ms"};
}

const QString printList = "wq_rep_dju_masivos_impresion1";

const DataSession& openList(Workstation& desk)
{
    desk.act([&] { abrir_wq_rep_dju_masivos_backup(desk.session); });
    desk.click("Registros Seleccionados");
    return desk.screen(printList).cursors;
}

void tick(const DataSession& cursors, int declarations)
{
    int row = 0;
    for (const CursorRow& declaration : cursors["cuRegSeleccionados"].rows())
        if (const int wanted = row++ < declarations; declaration["Seleccionado"] != wanted)
            declaration.set("Seleccionado", wanted);
}

Figure timeToPrint(Workstation& desk)
{
    const Figure time = timeOf([&] { desk.click("cmdEjecutar"); }, 1);
    desk.screen(printList);
    return time;
}

const Measure selection("impresion.seleccion", [] {
    const test::TestDatabase& database = city(metropolis, Records::Declarations);
    const BareConnection bare(database.settings());
    const QString sql = impresion::consultaDeCandidatos(test::workingYear)
                            .sql.replace(":sec_ejec", QString::number(test::unit))
                            .replace(":ano", QString::number(test::workingYear));
    const Figure fetch = timeOf([&] { bare.fetch(sql); });

    Workstation desk(database);
    const auto open = [&] {
        desk.closeEverything();
        desk.act([&] { abrir_wq_rep_dju_masivos_backup(desk.session); });
        desk.screen("wq_rep_dju_masivos_backup");
    };
    atMost(3, "impresion.seleccion opens, 150,000 rows", timeOf(open), fetch);
    const auto choose = [&] { desk.choose("cbTipoHabilitacion", "01 - "); };
    atMost(1, "impresion.seleccion a choice", timeOf(choose, 1), fetch);
});

const Measure massRun("impresion.masiva", [] {
    Workstation desk(city(metropolis, Records::Declarations));
    const DataSession& cursors = openList(desk);
    const auto printThousand = [&] {
        tick(cursors, 1'000);
        return timeToPrint(desk).value;
    };
    const double before = printThousand();
    tick(cursors, 10'000);
    double large = 0;
    Figure pause;
    const Figure memory =
        peakMemoryOf([&] { pause = longestPauseOf([&] { large = timeToPrint(desk).value; }); });

    report::Document document(desk.session, cursors, {reports::R_REP_DJU(), reports::R_REP_DJU_2()});
    document.paginate();
    const int pages = document.pageCount();
    const std::vector<Marks> sample = sampleOf(document);
    const int barePages = pages / 4;
    const Figure bare = timeOf([&] { drawBare(desk.home.filePath("bare.pdf"), sample, barePages); }, 1);

    atLeast(0.6, "impresion.masiva 10,000 declarations to PDF", {pages / large * 1e3, "pages/s"},
            {barePages / bare.value * 1e3, "pages/s"});
    atMost(1, "impresion.masiva memory", memory, {400, "MB"});
    atMost(1, "impresion.masiva longest without repainting", pause, {1000, "ms"});

    QImage view(document.paper().toSize() / 2, QImage::Format_RGB32);
    QPainter painter(&view);
    painter.scale(0.5, 0.5);
    atMost(2, "impresion.masiva preview, last and first page",
           timeOf([&] { document.drawPage(painter, pages - 1); }),
           timeOf([&] { document.drawPage(painter, 0); }));

    // On both sides of the long run, during which the machine may have grown busier or quieter.
    const double small = (before + printThousand()) / 2;
    atMost(1.3, "impresion.masiva each at 10,000 and at 1,000", {large / 10'000, "ms"},
           {small / 1'000, "ms"});
});

const Measure summarySheets("impresion.hojas", [] {
    const auto thousandSheets = [](int taxpayers) {
        Workstation desk(city(taxpayers, Records::Accounts));
        tick(openList(desk), 1'000);
        desk.click("HR (Hoja de Resumen)");
        return timeToPrint(desk);
    };
    atMost(2, "impresion.hojas 1,000 in a city and in a town", thousandSheets(metropolis),
           thousandSheets(town));
});

} // namespace
} // namespace vask::bench
