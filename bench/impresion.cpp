#include "bench.h"
#include "city.h"
#include "workstation.h"

#include "impresion/abrir.h"
#include "impresion/seleccion.h"
#include "report/document.h"
#include "reports/reports.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPaintEngine>

#include <numeric>
#include <ranges>
#include <span>

namespace vask::bench {
namespace {

/// The painter's calls of a page, as the bare program makes them again: boxes, and texts at a point, each
/// with the pen, brush, font and transformation in force.
class PageRecorder : public QPaintDevice, QPaintEngine {
public:
    PageRecorder(QDataStream& stream) : QPaintEngine(AllFeatures), m_stream(stream) {}

private:
    QPaintEngine* paintEngine() const override { return const_cast<PageRecorder*>(this); }
    int metric(PaintDeviceMetric metric) const override
    {
        return metric >= PdmDevicePixelRatio ? QPaintDevice::metric(metric) : report::dotsPerInch;
    }
    Type type() const override { return User; }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override
    {
        m_stream << quint8(2);
        return true;
    }
    void updateState(const QPaintEngineState& state) override
    {
        m_pen = state.pen();
        m_brush = state.brush();
        m_font = state.font();
        m_transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        m_stream << quint8(1) << m_transform << m_pen << m_brush << m_font << at << item.text();
    }
    using QPaintEngine::drawRects;
    void drawRects(const QRectF* boxes, int count) override
    {
        for (const QRectF& box : std::span(boxes, count))
            m_stream << quint8(0) << m_transform << m_pen << m_brush << m_font << box;
    }

    QDataStream& m_stream;
    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    QTransform m_transform;
};

/// A hundred pages of the document, taken evenly, in a file for the bare program.
void samplePages(const report::Document& document, const QString& file)
{
    QFile pages(file);
    pages.open(QIODevice::WriteOnly);
    QDataStream stream(&pages);
    for (int sample = 0; sample < 100; ++sample) {
        PageRecorder recorder(stream);
        QPainter painter(&recorder);
        document.drawPage(painter, sample * document.pageCount() / 100);
    }
}

/// The mass printing's layouts, each a job of its own with a file of its own.
std::vector<report::Layout> massLayouts()
{
    return {reports::R_REP_DJU(), reports::R_REP_DJU_2()};
}

/// Each layout's sample taken from its own pages alone, as its job prints them, into a file of calls for
/// each; in the order of massLayouts().
QStringList sampleLayouts(Workstation& desk, const DataSession& cursors)
{
    QStringList files;
    for (const report::Layout& layout : massLayouts()) {
        report::Document document(desk.session, cursors, {layout});
        document.paginate();
        files << desk.home.filePath(QString("pages-%1.calls").arg(files.size()));
        samplePages(document, files.back());
    }
    return files;
}

struct BareRun {
    Figure time;
    /// How far drawing raised the program's resident memory at its highest.
    Figure memory;
};

/// Qt alone, drawing as many of each layout's sampled pages as its job printed into a PDF of its own, each
/// on a thread of its own and all at once, as the program writes its files; timed until the last is done.
BareRun barePrint(const Workstation& desk, const QStringList& samples, const std::vector<int>& pages)
{
    QStringList arguments{"pages"};
    for (size_t job = 0; job < pages.size(); ++job)
        arguments << samples[qsizetype(job)] << desk.home.filePath(QString("bare-%1.pdf").arg(job))
                  << QString::number(pages[job]);
    const QStringList figures = outputOf(VASK_BARE, arguments).trimmed().split(' ');
    for (size_t job = 0; job < pages.size(); ++job)
        QFile::remove(desk.home.filePath(QString("bare-%1.pdf").arg(job)));
    return {{figures[0].toDouble(), "ms"}, {figures[1].toDouble() - figures[2].toDouble(), "MB"}};
}

/// The bare program as above, its pages drawn in two parts on both sides of the work, in one process, into
/// the same PDFs: the first part's pages are given, the second's are what `work` answers less those.
struct BareAround {
    BareRun run;
    Figure before;
    Figure after;
};
BareAround barePrintAround(const Workstation& desk, const QStringList& samples, const std::vector<int>& first,
                           const std::function<std::vector<int>()>& work)
{
    QStringList arguments{"halves"};
    for (size_t job = 0; job < first.size(); ++job)
        arguments << samples[qsizetype(job)] << desk.home.filePath(QString("bare-%1.pdf").arg(job))
                  << QString::number(first[job]);
    QProcess bare;
    bare.start(VASK_BARE, arguments);
    const auto line = [&] {
        while (!bare.canReadLine())
            if (!bare.waitForReadyRead(-1))
                throw std::runtime_error(
                    ("The bare program failed: " + bare.readAllStandardError()).toStdString());
        return QString(bare.readLine()).trimmed().split(' ');
    };
    const double before = line()[0].toDouble();
    const std::vector<int> pages = work();
    QStringList rest;
    for (size_t job = 0; job < first.size(); ++job) {
        if (pages[job] < first[job])
            throw std::runtime_error("The bare program drew more pages than the work printed");
        rest << QString::number(pages[job] - first[job]);
    }
    bare.write((rest.join(' ') + '\n').toUtf8());
    bare.closeWriteChannel();
    const QStringList figures = line();
    bare.waitForFinished(-1);
    for (size_t job = 0; job < first.size(); ++job)
        QFile::remove(desk.home.filePath(QString("bare-%1.pdf").arg(job)));
    if (bare.exitStatus() != QProcess::NormalExit || bare.exitCode() != 0)
        throw std::runtime_error(("The bare program failed: " + bare.readAllStandardError()).toStdString());
    const double all = figures[0].toDouble();
    return {{{all, "ms"}, {figures[1].toDouble() - figures[2].toDouble(), "MB"}},
            {before, "ms"},
            {all - before, "ms"}};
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

/// Until the box that says what was printed.
Figure timeToPrint(Workstation& desk)
{
    const Figure time = timeOf([&] { desk.click("cmdEjecutar"); }, 1);
    desk.press(Qt::Key_Return);
    desk.screen(printList);
    return time;
}

/// The pages of the files that the runs left, which are taken away: for each of massLayouts(), those of its
/// files, which bear its name.
std::vector<int> pagesPrinted(const Workstation& desk)
{
    const std::vector<report::Layout> layouts = massLayouts();
    std::vector<int> pages(layouts.size());
    for (const QFileInfo& file : QDir(desk.home.filePath("pdf")).entryInfoList(QDir::Files)) {
        const auto layout = std::ranges::find_if(layouts, [&](const report::Layout& layout) {
            return file.fileName().endsWith('-' + layout.name + ".pdf");
        });
        if (layout == layouts.end())
            throw std::runtime_error(("A file of no layout: " + file.fileName()).toStdString());
        pages[size_t(layout - layouts.begin())] +=
            outputOf("pdfinfo", {file.filePath()}).section("Pages:", 1).section('\n', 0, 0).toInt();
        QFile::remove(file.filePath());
    }
    return pages;
}

int total(const std::vector<int>& pages)
{
    return std::accumulate(pages.begin(), pages.end(), 0);
}

/// A statement with its values written in, for the bare connection.
QString written(const db::Query& query)
{
    QString sql = query.sql;
    for (const auto& [name, value] : query.parameters.with({{"sec_ejec", test::unit}}))
        sql.replace(':' + name, value.isNull() ? "NULL"
                                : value.type() == Value::Type::Text
                                    ? '\'' + value.text().replace('\'', "''") + '\''
                                    : value.text());
    return sql;
}

/// Every candidate with its location, in one row: what the bare choice works on.
const QString everyCandidate = QString(R"(
    SELECT e.predio_expediente_id, l.*, u.block, u.lote, u.numero_direccion, u.numero_alterno, u.km::text, p.numero_departamento,
           p.interior
      FROM predio_expediente e
      JOIN predio_resumen r USING (predio_expediente_id, sec_ejec)
      JOIN predio p USING (predio_id, sec_ejec)
      JOIN predio_ubicacion u USING (predio_ubicacion_id, sec_ejec)
      JOIN (%1) l ON l.enlace = u.cuadra_lado_id * 10000 + u.sector_catastral * 100 + u.manzana_catastral
     WHERE e.sec_ejec = %2 AND r.ano_aplicacion = %3
     ORDER BY e.predio_expediente_id)")
                                   .arg(written(impresion::consultaDeLados()))
                                   .arg(test::unit)
                                   .arg(test::workingYear);

/// What the screen reads, written for the bare connection: as it opens, the first candidates with the block
/// sides they lie on; as the clerk takes a list at once, every block side and the rest of the candidates.
std::pair<QStringList, QStringList> readsOfTheScreen(db::Connection& connection)
{
    const db::Query first = impresion::consultaDeCandidatos(test::workingYear, 0, 1'000);
    const db::Result rows = connection.query(first.sql, first.parameters);
    const Value last = rows.value(rows.size() - 1, 0);
    return {{written(first), written(impresion::consultaDeLados(impresion::Seleccion().ladosDe(rows)))},
            {written(impresion::consultaDeLados()),
             written(impresion::consultaDeCandidatos(test::workingYear, last, {}))}};
}

/// The work of a choice in the first list with nothing around it, on candidates whose entries are numbered
/// beforehand: the entries of every other list among the candidates that it lets through, in order, put into
/// the boxes whose lists they change, as the screen leaves alone a list that offers what it did.
class BareChoice {
public:
    explicit BareChoice(const BareConnection::Rows& rows) : m_texts(impresion::criterios().size())
    {
        const std::vector<impresion::Criterio>& lists = impresion::criterios();
        const auto column = [&](const QString& name) { return rows.columns.indexOf(name.toLower()); };
        std::vector<std::unordered_map<QString, int>> numbers(lists.size());
        for (const QStringList& row : rows.rows) {
            std::vector<int>& entries = m_candidates.emplace_back();
            for (size_t list = 0; list < lists.size(); ++list) {
                const QString code = row[column(lists[list].columna)].trimmed();
                const QString text =
                    lists[list].columnaDeNombre.isEmpty()
                        ? code
                        : code + " - " +
                              row[column(lists[list].columnaDeNombre)].left(lists[list].largoDeNombre);
                const auto number = numbers[list].try_emplace(text, int(m_texts[list].size()));
                if (number.second)
                    m_texts[list].push_back(text);
                entries.push_back(number.first->second);
            }
        }
        for (size_t box = 1; box < lists.size(); ++box)
            m_boxes.push_back(std::make_unique<QComboBox>());
    }

    void choose(const QString& text)
    {
        const int chosen = int(std::ranges::find(m_texts.front(), text) - m_texts.front().begin());
        std::vector<std::vector<bool>> present;
        for (size_t list = 1; list < m_texts.size(); ++list)
            present.emplace_back(m_texts[list].size());
        for (const std::vector<int>& entries : m_candidates)
            if (entries.front() == chosen)
                for (size_t list = 1; list < entries.size(); ++list)
                    present[list - 1][entries[list]] = true;
        for (size_t list = 1; list < m_texts.size(); ++list) {
            QStringList shown;
            for (size_t entry = 0; entry < m_texts[list].size(); ++entry)
                if (present[list - 1][entry])
                    shown << m_texts[list][entry];
            shown.sort();
            shown.prepend("Todas");
            if (shown == m_shown[list - 1])
                continue;
            m_boxes[list - 1]->clear();
            m_boxes[list - 1]->addItems(shown);
            m_shown[list - 1] = std::move(shown);
        }
    }

private:
    std::vector<std::vector<QString>> m_texts;
    std::vector<std::vector<int>> m_candidates;
    std::vector<std::unique_ptr<QComboBox>> m_boxes;
    std::vector<QStringList> m_shown = std::vector<QStringList>(m_texts.size() - 1);
};

// Opening, and the first choice, which waits for the rest, against the same statements fetched bare (and for
// the choice the same work in plain containers); a later choice against that work alone, whose floor is the
// lists that the choice lets through, found in plain containers and put into the boxes they change, boxes
// that are never shown. Its goal leaves room for what the floor does not do: the screen draws itself again
// after each key, about as long as the rest of the choice.
const Measure selection("impresion.seleccion", [] {
    const test::TestDatabase& database = city(metropolis, Records::Declarations);
    const BareConnection bare(database.settings());
    const BareConnection::Rows candidates = bare.rows(everyCandidate);
    Workstation desk(database);
    const std::pair<QStringList, QStringList> reads = readsOfTheScreen(*desk.connection);
    const auto fetch = [&](const QStringList& reads) {
        for (const QString& sql : reads)
            bare.fetch(sql);
    };

    const auto open = [&] {
        desk.closeEverything();
        return timeOf(
            [&] {
                desk.act([&] { abrir_wq_rep_dju_masivos_backup(desk.session); });
                desk.screen("wq_rep_dju_masivos_backup");
            },
            1);
    };
    const auto openBare = [&] { return timeOf([&] { fetch(reads.first); }, 1); };
    const auto choose = [&] { desk.choose("cbTipoHabilitacion", "01 - "); };
    const auto firstChoice = [&] {
        open();
        return timeOf(choose, 1);
    };
    BareChoice choice(candidates);
    const auto restBare = [&] {
        return timeOf(
            [&] {
                fetch(reads.second);
                choice.choose(desk.text("cbTipoHabilitacion"));
            },
            1);
    };

    // A sort that spills to disk costs the floor as much, since it sends the same statements: what the sorts
    // of the screen's reads write to disk, as the server's plans tell when it runs the same statements with
    // their values written in, against the bytes of the rows that they read, must be nothing: the leader's
    // sorts and each parallel worker's. Only sorts count: a hash join that spills a batch of a parallel plan,
    // as the planner may choose from one analysis to the next, is the fastest plan it has for them.
    double bytesRead = 0;
    double sortedOnDisk = 0;
    for (const QString& sql : reads.first + reads.second) {
        for (const QStringList& row : bare.rows(sql).rows)
            for (const QString& value : row)
                bytesRead += double(value.toUtf8().size());
        const QString plan = bare.rows("EXPLAIN (ANALYZE, FORMAT JSON) " + sql).rows.at(0).at(0);
        const auto spilled = [&](const QJsonObject& sort) {
            if (sort["Sort Space Type"].toString() == "Disk")
                sortedOnDisk += sort["Sort Space Used"].toDouble() * 1e3;
        };
        std::function<void(const QJsonObject&)> walk = [&](const QJsonObject& node) {
            // The node's own figures are the leader's; each parallel worker sorts its share apart.
            spilled(node);
            for (const QJsonValue& worker : node["Workers"].toArray())
                spilled(worker.toObject());
            for (const QJsonValue& child : node["Plans"].toArray())
                walk(child.toObject());
        };
        walk(QJsonDocument::fromJson(plan.toUtf8()).array().at(0).toObject()["Plan"].toObject());
    }
    atMost(0, "impresion.seleccion sorts on disk, in the screen's reads, to the rows",
           {sortedOnDisk / 1e6, "MB"}, {bytesRead / 1e6, "MB"});

    // Once beforehand, which warms up the rest.
    firstChoice();
    const std::vector<Figure> opening = bestInTurns({open, openBare, firstChoice, restBare});
    atMost(3, "impresion.seleccion opens, 150,000 candidates", opening[0], opening[1]);
    atMost(1.5, "impresion.seleccion first choice, while the rest come", opening[2], opening[3]);

    // By the keyboard, as a clerk goes through a list without opening it, down and up between two entries;
    // the bare choice follows each key with the entry it chose. A choice takes a few milliseconds, so many
    // rounds are cheap, and the first ones only warm up.
    desk.choose("cbTipoHabilitacion", "02 - ");
    bool down = true;
    const auto later = [&] {
        return timeOf([&] { desk.press((down = !down) ? Qt::Key_Down : Qt::Key_Up); }, 1);
    };
    const auto laterBare = [&] { return timeOf([&] { choice.choose(desk.text("cbTipoHabilitacion")); }, 1); };
    bestInTurns({later, laterBare}, 4);
    const std::vector<Figure> choosing = bestInTurns({later, laterBare}, 60);
    atMost(3.5, "impresion.seleccion a later choice", choosing[0], choosing[1]);
});

// The print list of every candidate of the city, from the button until it waits for the clerk, against the
// goal of 150 ms itself: nothing bare opens a screen. The selection has read them all before.
const Measure printListOpening("impresion.lista", [] {
    Workstation desk(city(metropolis, Records::Declarations));
    if (openList(desk)["cuRegSeleccionados"].size() < 150'000)
        throw std::runtime_error("The list does not hold every candidate");
    desk.click("Salir");
    const auto open = [&] {
        const Figure time = timeOf([&] { desk.click("Registros Seleccionados"); }, 1);
        desk.screen(printList);
        desk.click("Salir");
        return time;
    };
    atMost(1, "impresion.lista opens on 150,000 candidates, against the goal", bestInTurns({open}, 5)[0],
           {150, "ms"});
});

// Printing to PDF against Qt alone (bench/bare) doing the same work bare: for each of the two jobs, the
// painter's calls of a sample of that layout's own pages, replayed for as many pages as the job printed into
// a PDF of its own, each on a thread of its own and both at once, as the program writes its two files; timed
// from their start to the later end, each thread having drawn its sampled pages once before the timer, as
// the program has printed them before. What the program does beyond that floor is its own: the count for
// "Página N de M", the layout and the reads, on its main thread. Its memory against what the same raises the
// bare program's.
const Measure massRun("impresion.masiva", [] {
    Workstation desk(city(metropolis, Records::Declarations));
    const DataSession& cursors = openList(desk);
    constexpr int sampled = 2'000;
    tick(cursors, sampled);
    desk.click("Vista Preliminar");
    desk.click("cmdEjecutar");
    QStringList samples;
    {
        // The bench's own copy of the pages, gone before the runs whose memory is measured.
        samples = sampleLayouts(desk, cursors);
        report::Document document(desk.session, cursors, massLayouts());
        document.paginate();

        QImage view(document.paper().toSize() / 2, QImage::Format_RGB32);
        QPainter painter(&view);
        painter.scale(0.5, 0.5);
        const int lastPage = document.pageCount() - 1;
        // A page of the preview is drawn from where it starts, whatever comes before it: the last page is
        // weighed against the first.
        atMost(2, "impresion.masiva preview, last and first page",
               timeOf([&] { document.drawPage(painter, lastPage); }),
               timeOf([&] { document.drawPage(painter, 0); }));
    }
    desk.click("Salir");
    desk.click("Impresora");

    std::vector<int> pages;
    const auto product = [&] {
        const Figure time = timeToPrint(desk);
        pages = pagesPrinted(desk);
        return time;
    };
    const auto bare = [&] { return barePrint(desk, samples, pages).time; };
    // Once each beforehand, so that neither pays for loading what the other finds loaded; then each goes
    // first in half the rounds, so that neither always follows the other's disk writes. The best of each is
    // its shortest time, which is its highest speed.
    product();
    bare();
    std::vector<Figure> times = bestInTurns({product, bare}, 2);
    const std::vector<Figure> reversed = bestInTurns({bare, product}, 2);
    times = {std::ranges::min(times[0], reversed[1], {}, &Figure::value),
             std::ranges::min(times[1], reversed[0], {}, &Figure::value)};
    const auto speed = [&](const Figure& time) { return Figure{total(pages) / time.value * 1e3, "pages/s"}; };
    atLeast(0.9, "impresion.masiva 2,000 declarations to PDF", speed(times[0]), speed(times[1]));

    const auto printThousand = [&] {
        tick(cursors, 1'000);
        const Figure time = timeToPrint(desk);
        pagesPrinted(desk);
        return time.value;
    };
    const double before = printThousand();
    tick(cursors, 10'000);
    double large = 0;
    Figure pause;
    const Figure memory = memoryOf([&] { pause = longestPauseOf([&] { large = timeToPrint(desk).value; }); });
    pages = pagesPrinted(desk);
    atMost(2, "impresion.masiva memory, 10,000 declarations to PDF", memory,
           barePrint(desk, samples, pages).memory);
    // Against a second: a window that draws nothing for longer looks hung to the clerk; nothing bare
    // repaints a window while it prints.
    atMost(1, "impresion.masiva longest without repainting", pause, {1000, "ms"});
    // On both sides of the long run, during which the machine may have grown busier or quieter.
    const double small = (before + printThousand()) / 2;
    atMost(1.3, "impresion.masiva each at 10,000 and at 1,000", {large / 10'000, "ms"},
           {small / 1'000, "ms"});

    // Three times as many: what the run holds must not grow with it, beyond what the PDF itself needs.
    tick(cursors, 30'000);
    Figure peak;
    const Figure more = memoryOf([&] { peak = peakMemoryOf([&] { timeToPrint(desk); }); });
    pages = pagesPrinted(desk);
    atMost(2, "impresion.masiva memory, 30,000 declarations to PDF", more,
           barePrint(desk, samples, pages).memory);
    // Against the goal itself: the whole process, the open list of every candidate included.
    atMost(1, "impresion.masiva peak of the process, 30,000 to PDF, against the goal", peak, {150, "MB"});
});

// Every declaration of the city to PDF through the screen. Its floor for memory and time is the bare program
// (bench/bare) drawing as many pages as each job printed, taken in turn from a sample of that layout's own
// pages, into a PDF of its own, each on a thread of its own and both at once, as the program writes them: the
// room that the two PDFs of that many pages need, and nothing of the data. The peak of the whole process, the
// open list of every candidate included, is against the goal itself.
//
// The product's run is one, of the whole city, since a cost that grows with the run must show. The floor
// takes its turns on both sides of it: the bare program, in one process and into the same two PDFs, draws
// about half of each job's pages just before the run (as many as that job printed for each of the 10,000
// declarations before, for half the city's) and the rest just after; its time is the sum of both halves.
// A load that rises or falls steadily through the three weighs on both sides alike, as does one that comes
// or goes halfway through the run; the two halves' times are told, so that a change that the turns could
// not even out shows as their difference.
//
// Flat memory is the growth from 10,000 declarations to the city: how far the process's peak rose above what
// it held before the run, at the city less at 10,000, printed just before by the same screen on the same list
// (the list and its ticks, held before either run, count in neither; nor does what the first print to a file
// keeps for good, since 1,000 are printed before both), against the bare program's peak for the city's pages
// less its peak for those of 10,000. The bare growth, about 10 MB, is what the two PDFs' own bookkeeping
// needs for fifteen times the pages; what the product holds for each declaration of the run comes on top of
// it. The goal is that growth itself: what the run keeps of each declaration, such as its id, and the
// allocator's swings of a few megabytes in a process of over a hundred must fit in what the bare program
// needs for the PDFs alone; some forty bytes held for each declaration printed exceed it.
const Measure wholeCity("impresion.ciudad", [] {
    Workstation desk(city(metropolis, Records::Declarations));
    const DataSession& cursors = openList(desk);
    tick(cursors, 2'000);
    desk.click("Vista Preliminar");
    desk.click("cmdEjecutar");
    const QStringList samples = sampleLayouts(desk, cursors);
    desk.click("Salir");
    desk.click("Impresora");

    // Once before either measured run: what the first print to a file keeps for good (the PDF engine's
    // state, fonts, prepared statements) is then held before both, and counts in neither.
    tick(cursors, 1'000);
    timeToPrint(desk);
    pagesPrinted(desk);

    constexpr int some = 10'000;
    tick(cursors, some);
    const Figure memoryOfSome = memoryOf([&] { timeToPrint(desk); });
    const std::vector<int> pagesOfSome = pagesPrinted(desk);
    const BareRun bareOfSome = barePrint(desk, samples, pagesOfSome);

    const int declarations = cursors["cuRegSeleccionados"].size();
    tick(cursors, declarations);
    std::vector<int> half;
    for (const int pages : pagesOfSome)
        half.push_back(int(qint64(pages) * declarations / some / 2));
    Figure time;
    Figure peak;
    Figure memory;
    std::vector<int> pages;
    const BareAround bare = barePrintAround(desk, samples, half, [&] {
        memory = memoryOf([&] { peak = peakMemoryOf([&] { time = timeToPrint(desk); }); });
        return pages = pagesPrinted(desk);
    });
    const QString all = QLocale(QLocale::English).toString(declarations);
    atMost(1, "impresion.ciudad peak of the process, " + all + " to PDF, against the goal", peak,
           {150, "MB"});
    atMost(2, "impresion.ciudad memory, " + all + " declarations to PDF", memory, bare.run.memory);
    atMost(1, "impresion.ciudad growth of the peak, 10,000 to " + all,
           {memory.value - memoryOfSome.value, "MB"},
           {bare.run.memory.value - bareOfSome.memory.value, "MB"});
    const auto speed = [&](const Figure& time) { return Figure{total(pages) / time.value * 1e3, "pages/s"}; };
    atLeast(0.9, "impresion.ciudad " + all + " to PDF, bare on both sides", speed(time),
            speed(bare.run.time));
    withoutGoal(QString("impresion.ciudad time, %1 pages").arg(total(pages)), {time.value / 60e3, "min"});
    withoutGoal(QString("impresion.ciudad time of the bare, %1 pages before").arg(total(half)),
                {bare.before.value / 60e3, "min"});
    withoutGoal(QString("impresion.ciudad time of the bare, %1 pages after").arg(total(pages) - total(half)),
                {bare.after.value / 60e3, "min"});
});

// A thousand summary sheets in the city, against the same thousand in the town. Each round opens both anew
// and prints each twice, the first to warm its statements and layouts up; the second is timed.
const Measure summarySheets("impresion.hojas", [] {
    const auto thousandSheets = [](int taxpayers) -> Timing {
        return [taxpayers] {
            Workstation desk(city(taxpayers, Records::Accounts));
            tick(openList(desk), 1'000);
            desk.click("HR (Hoja de Resumen)");
            const auto print = [&] {
                const Figure time = timeToPrint(desk);
                const QFileInfoList files = QDir(desk.home.filePath("pdf")).entryInfoList(QDir::Files);
                if (files.isEmpty())
                    throw std::runtime_error("The summary sheets left no file");
                for (const QFileInfo& file : files)
                    QFile::remove(file.filePath());
                return time;
            };
            print();
            return print();
        };
    };
    const std::vector<Figure> best = bestInTurns({thousandSheets(metropolis), thousandSheets(town)}, 3);
    atMost(2, "impresion.hojas 1,000 in a city and in a town", best[0], best[1]);
});

} // namespace
} // namespace vask::bench
