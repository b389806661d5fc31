#include "report/document.h"

#include "report/print_job.h"

#include <QScopeGuard>

namespace vask::report {
namespace {

constexpr int pagesBetweenNotes = 25;

} // namespace

Document::Document(Session& session, const DataSession& cursors, std::vector<Layout> layouts)
    : m_session(session), m_cursors(cursors), m_layouts(std::move(layouts))
{
}

QSizeF Document::paper() const
{
    const QSizeF a4(2100, 2970);
    return m_layouts.front().orientation == QPageLayout::Portrait ? a4 : a4.transposed();
}

void Document::print() const
{
    PrintJob job(m_session, m_layouts.front());
    runAll("Imprimiendo página %1", [&](const Flow::Place&) { return &job.nextPage(); });
    job.finish();
}

void Document::paginate()
{
    m_pages.clear();
    runAll("Preparando página %1", [&](const Flow::Place& place) {
        m_pages.push_back(place);
        return nullptr;
    });
}

void Document::drawPage(QPainter& painter, int page) const
{
    Scope scope(m_session, m_cursors);
    scope.page = page;
    Flow::Sheet onlySheet = &painter;
    const auto feeder = [&](const Flow::Place&) { return std::exchange(onlySheet, std::nullopt); };
    Flow(scope, paper(), feeder, m_pages[page]).run(m_layouts);
}

void Document::runAll(const QString& progress, const Flow::Feeder& feeder) const
{
    int pages = 0;
    const QScopeGuard clearProgress([&] {
        if (pages >= pagesBetweenNotes)
            m_session.messenger.clearNote();
    });
    Flow({m_session, m_cursors}, paper(), [&](const Flow::Place& place) {
        if (++pages % pagesBetweenNotes == 0)
            m_session.messenger.progress(progress.arg(pages));
        return feeder(place);
    }).run(m_layouts);
    if (pages == 0)
        throw Refusal("No hay datos para imprimir");
}

} // namespace vask::report
