// The floors of the measures that no query can give: what Qt alone costs for the same work.
//
// vask_bare pages CALLS PDF COUNT [CALLS PDF COUNT]...
//     draws COUNT pages into a new PDF, taking the pages of painter's calls of the file in turn, each PDF on
//     a thread of its own and all at once, and prints the milliseconds from their start to the last one's end
//     and the megabytes that the process held at its highest and before the first page; each thread draws
//     every one of its sampled pages once into nothing beforehand, untimed, since each keeps its own fonts
// vask_bare halves CALLS PDF COUNT [CALLS PDF COUNT]...
//     the same in two parts, for a floor taken on both sides of other work: draws COUNT pages of each and
//     prints their milliseconds, then waits for a line on its input that says how many more pages each PDF
//     gets, draws them on into the same PDFs, and prints the milliseconds of both parts together and the
//     megabytes as above
// vask_bare window
//     shows an empty main window with a menu and waits
//
// The start of the program has a floor of its own, in login.cpp, since the driver would weigh on these.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <latch>
#include <thread>

namespace {

double megabytesIn(const char* field)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section(QString(field) + ':', 1).section("kB", 0, 0).toDouble() / 1024;
}

/// A call of the painter with the state it was made in.
struct Call {
    QTransform transform;
    QPen pen;
    QBrush brush;
    QFont font;
    QRectF box;
    QPointF at;
    /// Null for a box.
    QString text;
};
using Page = std::vector<Call>;

std::vector<Page> read(const QString& file)
{
    std::vector<Page> pages;
    QFile calls(file);
    if (!calls.open(QIODevice::ReadOnly))
        return pages;
    QDataStream stream(&calls);
    Page page;
    while (!stream.atEnd()) {
        quint8 kind = 0;
        stream >> kind;
        if (kind == 2) {
            pages.push_back(std::move(page));
            page.clear();
            continue;
        }
        Call& call = page.emplace_back();
        stream >> call.transform >> call.pen >> call.brush >> call.font;
        if (kind == 0)
            stream >> call.box;
        else
            stream >> call.at >> call.text;
    }
    return pages;
}

void draw(QPainter& painter, const Page& page)
{
    for (const Call& call : page) {
        if (painter.transform() != call.transform)
            painter.setTransform(call.transform);
        if (painter.pen() != call.pen)
            painter.setPen(call.pen);
        if (painter.brush() != call.brush)
            painter.setBrush(call.brush);
        if (call.text.isNull()) {
            painter.drawRect(call.box);
            continue;
        }
        if (painter.font() != call.font)
            painter.setFont(call.font);
        painter.drawText(call.at, call.text);
    }
}

/// `counts` pages, one after the other, into a PDF that stays open between them; `between` is called after
/// each count but the last.
void drawInto(QIODevice& file, const std::vector<Page>& pages, const std::vector<int>& counts,
              const std::function<void()>& between = {})
{
    QPdfWriter writer(&file);
    writer.setResolution(254);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    int page = 0;
    for (size_t part = 0; part < counts.size(); ++part) {
        if (part > 0)
            between();
        for (const int last = page + counts[part]; page < last; ++page) {
            if (page > 0)
                writer.newPage();
            draw(painter, pages[page % pages.size()]);
        }
    }
}

/// Each of `files` is the calls, the PDF and the count of pages of one job; with `inTwo`, the count of the
/// first part, the second's being read from the input between them.
int drawPages(const QStringList& files, bool inTwo)
{
    struct Job {
        std::vector<Page> pages;
        QString pdf;
        std::vector<int> counts;
        bool written = false;
    };
    std::vector<Job> jobs;
    for (qsizetype file = 0; file + 2 < files.size(); file += 3) {
        jobs.push_back({read(files[file]), files[file + 1], {files[file + 2].toInt()}});
        if (jobs.back().pages.empty())
            return EXIT_FAILURE;
        if (inTwo)
            jobs.back().counts.push_back(0);
    }
    const double before = megabytesIn("VmRSS");
    const auto threadsAndThis = std::ptrdiff_t(jobs.size()) + 1;
    std::latch warm(threadsAndThis);
    std::latch go(1);
    std::latch firstDone(threadsAndThis);
    std::latch resume(1);
    std::vector<std::thread> threads;
    for (Job& job : jobs)
        threads.emplace_back([&] {
            // Every sampled page once, thrown away: the fonts and glyphs that the program has loaded
            // before it prints, as it printed the same pages earlier, are loaded here too, and not timed.
            QFile nowhere("/dev/null");
            if (nowhere.open(QIODevice::WriteOnly))
                drawInto(nowhere, job.pages, {int(job.pages.size())});
            warm.count_down();
            go.wait();
            QFile file(job.pdf);
            if (!file.open(QIODevice::WriteOnly)) {
                firstDone.count_down();
                return;
            }
            drawInto(file, job.pages, job.counts, [&] {
                firstDone.count_down();
                resume.wait();
            });
            job.written = file.error() == QFile::NoError;
        });
    warm.arrive_and_wait();
    QElapsedTimer timer;
    timer.start();
    go.count_down();
    double elapsed = 0;
    bool understood = true;
    if (inTwo) {
        firstDone.arrive_and_wait();
        elapsed = timer.nsecsElapsed() / 1e6;
        std::printf("%.1f\n", elapsed);
        std::fflush(stdout);
        QTextStream input(stdin);
        const QStringList rest = input.readLine().split(' ', Qt::SkipEmptyParts);
        understood = rest.size() == qsizetype(jobs.size());
        for (size_t job = 0; job < jobs.size() && understood; ++job)
            jobs[job].counts.back() = rest[qsizetype(job)].toInt();
        timer.start();
        resume.count_down();
    }
    for (std::thread& thread : threads)
        thread.join();
    elapsed += timer.nsecsElapsed() / 1e6;
    if (!understood || !std::ranges::all_of(jobs, &Job::written))
        return EXIT_FAILURE;
    std::printf("%.1f %.1f %.1f\n", elapsed, megabytesIn("VmHWM"), before);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() >= 5 && arguments.size() % 3 == 2 &&
        QStringList{"pages", "halves"}.contains(arguments[1]))
        return drawPages(arguments.mid(2), arguments[1] == "halves");
    if (arguments.size() == 2 && arguments[1] == "window") {
        QMainWindow window;
        window.menuBar()->addMenu("&Archivo")->addAction("&Salir", &application, &QApplication::quit);
        window.showMaximized();
        return QApplication::exec();
    }
    std::fputs("usage: vask_bare pages|halves CALLS PDF COUNT [CALLS PDF COUNT]... | vask_bare window\n",
               stderr);
    return EXIT_FAILURE;
}
