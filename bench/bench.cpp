/*
 * Registers named measures, runs those that the command line selects and prints their figures
 * against their goals. Static Measure objects fill a map, main hands its arguments to runMeasures,
 * and each selected measure calls back into the timing, memory and driver helpers here, then
 * reports through atMost, atLeast or withoutGoal. A missed goal or an exception clears one shared
 * flag, which decides the exit code at the end, so one failure does not keep the later measures
 * from running.
 */
#include "bench.h"

#include "ui/icons.h"

#include <libpq-fe.h>
#include <malloc.h>

#include <fstream>
#include <ranges>

namespace vask::bench {
namespace {

// The map is local to the function because static objects of other source files fill it, in an
// order that the language leaves open: the first call builds it, whoever makes it. Being sorted,
// it also fixes the order of the run by name.
std::map<QString, std::function<void()>>& measures()
{
    static std::map<QString, std::function<void()>> byName;
    return byName;
}

bool allGoalsMet = true;

void printLine(const QString& name, Figure figure, Figure reference, const char* relation, double goal,
               bool met)
{
    std::printf("%-56s %10.2f %-7s / %10.2f %-7s = %6.2f  goal %s %.2f  %s\n", qPrintable(name), figure.value,
                figure.unit, reference.value, reference.unit, figure.value / reference.value, relation, goal,
                met ? "ok" : "SHORT");
    // Output to a pipe is held back in blocks; flushing shows each result as soon as it is taken.
    std::fflush(stdout);
    allGoalsMet &= met;
}

// Takes the text between the field's name and "kB", so a line "VmRSS: 2048 kB" gives 2.0.
double megabytesIn(const QString& statusField, const QString& process = "self")
{
    QFile status("/proc/" + process + "/status");
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section(statusField + ':', 1).section("kB", 0, 0).toDouble() / 1024;
}

// A filter is any part of a name, and one match is enough: "cuentas" selects cuentas.pago and
// cuentas.consulta alike. No filters select everything; filters that match nothing list the names
// and count as failure.
int runMeasures(const QStringList& filters)
{
    int selected = 0;
    for (const auto& [name, run] : measures()) {
        const auto selects = [&name = name](const QString& filter) { return name.contains(filter); };
        if (!filters.isEmpty() && std::ranges::none_of(filters, selects))
            continue;
        ++selected;
        try {
            run();
        } catch (const std::exception& failure) {
            std::printf("%-56s FAILED: %s\n", qPrintable(name), failure.what());
            allGoalsMet = false;
        }
    }
    if (selected == 0) {
        std::puts("No such measure. There are:");
        for (const QString& name : measures() | std::views::keys)
            std::printf("  %s\n", qPrintable(name));
    }
    return selected > 0 && allGoalsMet ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

Measure::Measure(const QString& name, std::function<void()> run)
{
    // Names must be unique: emplace keeps the first measure of a name and drops a later one.
    measures().emplace(name, std::move(run));
}

void atMost(double goal, const QString& name, Figure figure, Figure reference)
{
    // Compared as a product, while the printed ratio is only for the reader: with a goal of 2, 30
    // ms against 20 ms meets 30 <= 40 and prints 1.50.
    printLine(name, figure, reference, "<=", goal, figure.value <= goal * reference.value);
}

void atLeast(double goal, const QString& name, Figure figure, Figure reference)
{
    printLine(name, figure, reference, ">=", goal, figure.value >= goal * reference.value);
}

void withoutGoal(const QString& name, Figure figure)
{
    std::printf("%-56s %10.2f %s\n", qPrintable(name), figure.value, figure.unit);
    std::fflush(stdout);
}

std::vector<Figure> bestInTurns(const std::vector<Timing>& timings, int rounds)
{
    // Infinity loses to any finite figure, so the first round replaces it and brings the unit
    // along.
    std::vector<Figure> best(timings.size(), {std::numeric_limits<double>::infinity(), ""});
    for (int round = 0; round < rounds; ++round)
        for (size_t n = 0; n < timings.size(); ++n)
            best[n] = std::ranges::min(best[n], timings[n](), {}, &Figure::value);
    return best;
}

namespace {

/// The times, in nanoseconds, of each work on each item. The works take their turns on a group of items, in
/// the order given and reversed from one group to the next, and each does the whole group, every item of it
/// `again` times more, before the next work's turn.
std::vector<std::vector<std::vector<qint64>>> timesInTurns(int items, const std::vector<PreparedWork>& works,
                                                           int rounds, int group, int again)
{
    const size_t count = works.size();
    // Indexed by work, item and sample. Each item collects rounds * (again + 1) samples: 10 rounds
    // with `again` 1 give 20.
    std::vector times(count, std::vector(items, std::vector<qint64>()));
    QElapsedTimer timer;
    // `turn` runs on across the rounds. With 3 items in groups of one, item 0 gets turns 0 and 3,
    // so its order flips from round to round; with 20 items it gets turns 0 and 20, the same order
    // each time.
    for (int round = 0, turn = 0; round < rounds; ++round)
        for (int first = 0; first < items; first += group, ++turn)
            for (size_t step = 0; step < count; ++step) {
                // On an odd turn four works run as 3, 2, 1, 0.
                const size_t work = turn % 2 ? count - 1 - step : step;
                // The last group may be short: 12 items in groups of 5 end with items 10 and 11.
                for (int item = first; item < std::min(items, first + group); ++item)
                    for (int run = 0; run <= again; ++run) {
                        // Repeated before every run, the second on the same item included, and
                        // outside the clock. Calling an empty function would throw, hence the
                        // test.
                        if (works[work].prepare)
                            works[work].prepare(item);
                        timer.start();
                        works[work].work(item);
                        times[work][item].push_back(timer.nsecsElapsed());
                    }
            }
    return times;
}

std::vector<PreparedWork> unprepared(const std::vector<ItemWork>& works)
{
    std::vector<PreparedWork> prepared;
    for (const ItemWork& work : works)
        prepared.push_back({{}, work});
    return prepared;
}

} // namespace

std::vector<Figure> bestOfEachInTurns(int items, const std::vector<ItemWork>& works, int rounds)
{
    return bestOfEachInTurns(items, unprepared(works), rounds);
}

std::vector<Figure> bestOfEachInTurns(int items, const std::vector<PreparedWork>& works, int rounds)
{
    timesInTurns(items, works, 1, 1, 1);
    std::vector<Figure> means;
    for (const auto& work : timesInTurns(items, works, rounds, 1, 1)) {
        double total = 0;
        // The best is taken for each item before the mean: samples of 3 and 9 ms on one item and 5
        // and 4 on another give (3 + 4) / 2 = 3.5 ms.
        for (const std::vector<qint64>& item : work)
            total += double(std::ranges::min(item));
        means.push_back({total / items / 1e6, "ms"});
    }
    return means;
}

std::vector<Figure> medianInTurns(int items, const std::vector<ItemWork>& works, int group)
{
    std::vector<Figure> medians;
    for (const auto& work : timesInTurns(items, unprepared(works), 1, group, 0)) {
        std::vector<qint64> all;
        // One round without repeats leaves exactly one sample for each item.
        for (const std::vector<qint64>& item : work)
            all.push_back(item.front());
        std::ranges::sort(all);
        // Sorted samples 2, 3, 5, 9 give (3 + 5) / 2 = 4; of five samples the third counts. There
        // must be at least one item.
        const size_t middle = all.size() / 2;
        medians.push_back(
            {(all.size() % 2 ? double(all[middle]) : (all[middle - 1] + all[middle]) / 2.0) / 1e6, "ms"});
    }
    return medians;
}

Figure timeOf(const std::function<void()>& work, int runs)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return {best / 1e6, "ms"};
}

Figure meanTimeOf(int count, const std::function<void(int)>& work)
{
    // A single run, since work such as a payment cannot be done twice on the same item. The clock
    // spans the whole loop: 200 items in 500 ms give 2.5 ms.
    const Figure all = timeOf([&] { std::ranges::for_each(std::views::iota(0, count), work); }, 1);
    return {all.value / count, all.unit};
}

Figure memoryOf(const std::function<void()>& work)
{
    // Hands free heap pages back before the baseline is read; otherwise the work could reuse pages
    // already counted as resident, and its rise would look smaller.
    malloc_trim(0);
    const double before = megabytesIn("VmRSS");
    return {peakMemoryOf(work).value - before, "MB"};
}

Figure peakMemoryOf(const std::function<void()>& work)
{
    malloc_trim(0);
    // The temporary stream is destroyed at the end of this statement, which writes the 5 out
    // before the work starts.
    std::ofstream("/proc/self/clear_refs") << "5"; // forgets the peak so far
    work();
    return {megabytesIn("VmHWM"), "MB"};
}

Figure residentMemoryOf(qint64 process)
{
    return {megabytesIn("VmRSS", QString::number(process)), "MB"};
}

QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits without a time limit. The wait also answers false when the program could not be
    // started, so that throws too.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error((program + " failed: " + process.readAllStandardError()).toStdString());
    return process.readAllStandardOutput();
}

// The null arguments leave port, options and password to libpq's defaults. The status is not
// looked at here: a failed connection shows as an exception from the first statement.
BareConnection::BareConnection(const db::ConnectionSettings& settings)
    : m_handle(PQsetdbLogin(qUtf8Printable(settings.host), nullptr, nullptr, nullptr,
                            qUtf8Printable(settings.database), qUtf8Printable(settings.user), nullptr),
               PQfinish)
{
}

void BareConnection::fetch(const QString& sql) const
{
    const std::unique_ptr<PGresult, void (*)(PGresult*)> rows(PQexec(m_handle.get(), qUtf8Printable(sql)),
                                                              PQclear);
    // libpq reports a null result as a fatal error, so a lost connection ends here as well. The
    // rows stay in the driver's own form, with nothing converted, which keeps this a floor.
    if (PQresultStatus(rows.get()) != PGRES_TUPLES_OK)
        throw std::runtime_error(PQerrorMessage(m_handle.get()));
}

BareConnection::Rows BareConnection::rows(const QString& sql) const
{
    const std::unique_ptr<PGresult, void (*)(PGresult*)> result(PQexec(m_handle.get(), qUtf8Printable(sql)),
                                                                PQclear);
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        throw std::runtime_error(PQerrorMessage(m_handle.get()));
    Rows rows;
    for (int column = 0; column < PQnfields(result.get()); ++column)
        rows.columns << PQfname(result.get(), column);
    for (int row = 0; row < PQntuples(result.get()); ++row) {
        QStringList& values = rows.rows.emplace_back();
        // libpq gives an empty string for NULL, so the two look the same in the result.
        for (int column = 0; column < rows.columns.size(); ++column)
            values << QString::fromUtf8(PQgetvalue(result.get(), row, column));
    }
    return rows;
}

void BareConnection::run(const QString& sql) const
{
    const std::unique_ptr<PGresult, void (*)(PGresult*)> result(PQexec(m_handle.get(), qUtf8Printable(sql)),
                                                                PQclear);
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        throw std::runtime_error(PQerrorMessage(m_handle.get()));
}

} // namespace vask::bench

int main(int argc, char** argv)
{
    // Both variables must be set before the application is constructed, which picks its platform
    // then. Offscreen, the screens need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QApplication application(argc, argv);
    vask::applyLook();
    return vask::bench::runMeasures(QApplication::arguments().mid(1));
}
