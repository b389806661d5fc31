/*
 * Runs layouts through a flow to count their pages, to print them, or to draw a single one on a
 * painter. The flow asks a feeder for a sheet at each page and gets a page to fill, nullptr where
 * pages are only counted, or nullopt when no more are wanted. Counting comes before printing
 * because the scope carries the total from the first page on. A print run does the same for one
 * job made of several pieces, with the page numbers running through.
 */
#include "report/document.h"

#include "report/print_job.h"

#include <QScopeGuard>

namespace vask::report {
namespace {

constexpr int pagesBetweenNotes = 25;

QSizeF paperOf(const Layout& layout)
{
    const QSizeF a4(2100, 2970);
    return layout.orientation == QPageLayout::Portrait ? a4 : a4.transposed();
}

} // namespace

Document::Document(Session& session, const DataSession& cursors, std::vector<Layout> layouts)
    : m_session(session), m_cursors(cursors), m_layouts(std::move(layouts))
{
}

QSizeF Document::paper() const
{
    // The first layout sets the paper for all of them, so the list may not be empty.
    return paperOf(m_layouts.front());
}

Printed Document::print(const PageCheck& proceed) const
{
    const int pages = m_pages.empty() ? runAll("Contando página %1", 0, Band::Use::Measure,
                                               [](const Flow::Place&) { return nullptr; })
                                      : pageCount();
    PrintJob job(m_session, m_layouts.front());
    Printed printed;
    // Whoever watches the pages says how far the job is.
    runAll(proceed ? QString() : "Imprimiendo página %1", pages, Band::Use::Draw,
           [&](const Flow::Place&) -> Flow::Sheet {
               // Once refused, proceed is not asked again. It is given the number of the page
               // about to be printed, from 1.
               if (proceed && (printed.stopped || !proceed(printed.pages + 1, pages))) {
                   printed.stopped = true;
                   return std::nullopt;
               }
               ++printed.pages;
               return &job.nextPage();
           });
    // A job stopped midway is still finished with the pages it has. Stopped at page 1 it is not,
    // and no file is named.
    if (printed.pages > 0) {
        job.finish();
        printed.file = job.fileName();
    }
    return printed;
}

void Document::paginate()
{
    m_pages.clear();
    runAll("Preparando página %1", 0, Band::Use::Measure, [&](const Flow::Place& place) {
        m_pages.push_back(place);
        return nullptr;
    });
}

void Document::drawPage(QPainter& painter, int page) const
{
    Scope scope(m_session, m_cursors);
    // Pages count from 0 and paginate() must have run. The scope is given the number of pages
    // before this one: 2 for the third.
    scope.page = page;
    scope.pages = pageCount();
    Page onlyPage;
    Flow::Sheet onlySheet = &onlyPage;
    // The sheet is given out once and nullopt after that, which ends the layout after a single
    // page.
    const auto feeder = [&](const Flow::Place&) { return std::exchange(onlySheet, std::nullopt); };
    Flow(scope, paper(), feeder, m_pages[page]).run(m_layouts);
    onlyPage.paint(painter);
}

int Document::runAll(const QString& progress, int total, Band::Use bands, const Flow::Feeder& feeder) const
{
    int pages = 0;
    // A guard, so that the note is also cleared when the layout throws.
    const QScopeGuard clearProgress([&] {
        if (pages >= pagesBetweenNotes)
            m_session.messenger.clearNote();
    });
    Scope scope(m_session, m_cursors);
    scope.pages = total;
    scope.bands = bands;
    Flow(std::move(scope), paper(), [&](const Flow::Place& place) {
        // Counted before the feeder is asked, so a run stopped at page 1 is not taken for one
        // without data.
        if (++pages % pagesBetweenNotes == 0 && !progress.isEmpty())
            m_session.messenger.progress(progress.arg(pages));
        return feeder(place);
    }).run(m_layouts);
    if (pages == 0)
        throw Refusal("No hay datos para imprimir");
    return pages;
}

int countPages(const Session& session, const DataSession& cursors, const Layout& layout)
{
    Scope scope(session, cursors);
    scope.bands = Band::Use::Measure;
    int pages = 0;
    Flow(std::move(scope), paperOf(layout), [&](const Flow::Place&) {
        ++pages;
        return nullptr;
    }).run(std::vector{layout});
    // Without pages this is 0, where runAll() would throw.
    return pages;
}

PrintRun::PrintRun(Session& session, const DataSession& cursors, const Layout& layout)
    : m_session(session), m_cursors(cursors), m_layout{layout},
      m_job(std::make_unique<PrintJob>(session, layout))
{
}

PrintRun::~PrintRun() = default;

void PrintRun::countPiece()
{
    countPiece(countPages(m_session, m_cursors, m_layout.front()));
}

void PrintRun::countPiece(int pages)
{
    // Pieces are counted in the order they are printed, since printPiece() finds its count by
    // position, and before the first is printed, since the total it passes on is the sum so far.
    m_piecePages.push_back(pages);
    m_pages += pages;
}

bool PrintRun::printPiece(const PageCheck& proceed, const std::function<void()>& meanwhile)
{
    // The piece is laid out whole once there is room for it, so that the jobs beside it are served in time.
    m_job->makeRoomFor(m_piece < m_piecePages.size() ? m_piecePages[m_piece] : 0, meanwhile);
    ++m_piece;
    Scope scope(m_session, m_cursors);
    // After a first piece of 3 pages, with 5 in all, the next begins with proceed(4, 5).
    scope.page = m_printed.pages;
    scope.pages = m_pages;
    Flow(std::move(scope), Document(m_session, m_cursors, m_layout).paper(),
         [&](const Flow::Place&) -> Flow::Sheet {
             if (proceed && (m_printed.stopped || !proceed(m_printed.pages + 1, m_pages))) {
                 m_printed.stopped = true;
                 return std::nullopt;
             }
             ++m_printed.pages;
             return &m_job->nextPage();
         })
        .run(m_layout);
    return !m_printed.stopped;
}

Printed PrintRun::finish(const std::function<void()>& meanwhile)
{
    // Goes by the pages counted, not those printed, so a run stopped at once still gets its
    // result.
    if (m_pages == 0)
        throw Refusal("No hay datos para imprimir");
    if (m_printed.pages > 0) {
        m_job->finish(meanwhile);
        m_printed.file = m_job->fileName();
    }
    return m_printed;
}

} // namespace vask::report
