/*
 * Shows a paginated document as a scrolling column of page pictures. The vertical scroll bar holds
 * the position: page() derives the current page from it, and showPage() and zoom() write it back.
 * Painting asks pictureOf() for the pages in view, which draws the ones that its small cache
 * lacks.
 */
#include "report/page_view.h"

#include <QtWidgets>

namespace vask::report {
namespace {

constexpr int gap = 16;
constexpr int zoomStep = 25;
/// At 100 %, a landscape page still fits the smallest screen.
constexpr double pixelsPerDot = 0.42;

} // namespace

PageView::PageView(const Document& document, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document)
{
    setObjectName("paginas");
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

QSize PageView::pageSize() const
{
    return (m_document.paper() * pixelsPerDot * m_zoom / 100).toSize();
}

int PageView::pitch() const
{
    return pageSize().height() + gap;
}

// The point tested is at most half a pitch below the top of the view, so that page() returns the
// page that showPage() has just brought there, even when several fit. With a pitch of 800 and a
// view of 2000, the scroll value 800 gives 1200 / 800, page 1.
int PageView::page() const
{
    const int middle = verticalScrollBar()->value() + std::min(viewport()->height(), pitch()) / 2;
    return std::min(middle / pitch(), m_document.pageCount() - 1);
}

// A negative page, as from turn(-1) on the first, is held at 0 by the scroll bar's range.
void PageView::showPage(int page)
{
    verticalScrollBar()->setValue(std::min(page, m_document.pageCount() - 1) * pitch());
}

void PageView::zoom(int steps)
{
    // The position is kept in pages, since the pitch changes: 1200 at a pitch of 800 is 1.5 pages,
    // and becomes 1500 at a pitch of 1000.
    const double pagesAbove = double(verticalScrollBar()->value()) / pitch();
    m_zoom = std::clamp(m_zoom + steps * zoomStep, 50, 200);
    m_pictures.clear();
    // The range must grow before the value is set, or the scroll bar would cut the value to the
    // old maximum.
    fitScrollBars();
    verticalScrollBar()->setValue(qRound(pagesAbove * pitch()));
    viewport()->update();
}

void PageView::fitScrollBars()
{
    const QSize view = viewport()->size();
    // However small the pages, the last one can be brought to the top.
    const int lastTop = (m_document.pageCount() - 1) * pitch();
    // A page taller than the view needs the rest of its height and a gap below: three pages at a
    // pitch of 800 in a view of 600 scroll to 1600 + 216.
    verticalScrollBar()->setRange(0, lastTop + std::max(pitch() + gap - view.height(), 0));
    verticalScrollBar()->setPageStep(view.height());
    // When the page is narrower than the view the maximum is negative, and Qt then leaves 0 as the
    // one legal value.
    horizontalScrollBar()->setRange(0, pageSize().width() + 2 * gap - view.width());
    horizontalScrollBar()->setPageStep(view.width());
}

QSize PageView::sizeHint() const
{
    return pageSize() + QSize(4 * gap, 0);
}

// Null when the page is not cached and the document is busy. The cache owns the picture and may
// delete it at a later insertion, so the pointer is for immediate use.
const QPixmap* PageView::pictureOf(int page)
{
    if (!m_pictures.contains(page) && !documentIsBusy) {
        auto picture = std::make_unique<QPixmap>(pageSize() * devicePixelRatio());
        picture->setDevicePixelRatio(devicePixelRatio());
        picture->fill(Qt::white);
        QPainter painter(picture.get());
        painter.setRenderHint(QPainter::Antialiasing);
        const double scale = pageSize().width() / m_document.paper().width();
        painter.scale(scale, scale);
        m_document.drawPage(painter, page);
        painter.end();
        m_pictures.insert(page, picture.release());
    }
    return m_pictures[page];
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor("#8d96a2"));
    const int top = verticalScrollBar()->value();
    const int left =
        std::max((viewport()->width() - pageSize().width()) / 2, gap) - horizontalScrollBar()->value();
    const int last = std::min((top + viewport()->height()) / pitch(), m_document.pageCount() - 1);
    for (int page = top / pitch(); page <= last; ++page)
        if (const QPixmap* picture = pictureOf(page))
            painter.drawPixmap(left, page * pitch() + gap - top, *picture);
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Home:
        return showPage(0);
    case Qt::Key_End:
        return showPage(m_document.pageCount() - 1);
    case Qt::Key_PageUp:
        return turn(-1);
    case Qt::Key_PageDown:
        return turn(+1);
    case Qt::Key_Plus:
        return zoom(+1);
    case Qt::Key_Minus:
        return zoom(-1);
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

} // namespace vask::report
