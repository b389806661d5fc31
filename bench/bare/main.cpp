// The floors of the measures that no query can give: what Qt alone costs for the same work.
//
// vask_bare pages CALLS PDF COUNT
//     draws COUNT pages into a new PDF, taking the pages of painter's calls of the file in turn, and prints
//     the milliseconds that took and the megabytes that the process held at its highest and before the
//     first page; every sampled page is drawn once into nothing beforehand, untimed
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

#include <cstdio>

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

int drawPages(const QString& calls, const QString& pdf, int count)
{
    const std::vector<Page> pages = read(calls);
    if (pages.empty())
        return EXIT_FAILURE;

    const auto drawInto = [&](QIODevice& file, int count) {
        QPdfWriter writer(&file);
        writer.setResolution(254);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        for (int page = 0; page < count; ++page) {
            if (page > 0)
                writer.newPage();
            draw(painter, pages[page % pages.size()]);
        }
    };
    const double before = megabytesIn("VmRSS");
    // Every sampled page once, thrown away: the fonts and glyphs that the program has loaded before it
    // prints, as it printed the same pages earlier, are loaded here too, and not timed.
    QFile nowhere("/dev/null");
    if (!nowhere.open(QIODevice::WriteOnly))
        return EXIT_FAILURE;
    drawInto(nowhere, int(pages.size()));
    QElapsedTimer timer;
    timer.start();
    {
        QFile file(pdf);
        if (!file.open(QIODevice::WriteOnly))
            return EXIT_FAILURE;
        drawInto(file, count);
    }
    std::printf("%.1f %.1f %.1f\n", timer.nsecsElapsed() / 1e6, megabytesIn("VmHWM"), before);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 5 && arguments[1] == "pages")
        return drawPages(arguments[2], arguments[3], arguments[4].toInt());
    if (arguments.size() == 2 && arguments[1] == "window") {
        QMainWindow window;
        window.menuBar()->addMenu("&Archivo")->addAction("&Salir", &application, &QApplication::quit);
        window.showMaximized();
        return QApplication::exec();
    }
    std::fputs("usage: vask_bare pages PICTURES PDF COUNT | vask_bare window\n", stderr);
    return EXIT_FAILURE;
}
