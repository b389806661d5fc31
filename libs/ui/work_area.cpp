#include "ui/work_area.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPainter>

namespace vask {

WorkArea::WorkArea(QWidget* parent) : QMdiArea(parent)
{
    setObjectName("workArea");
    setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Its own Ctrl+Tab would take the key from the pages of every screen; Ctrl+F6 goes through the screens.
    qApp->removeEventFilter(this);
}

WorkArea* WorkArea::of(const Session& session)
{
    return session.mainWindow ? dynamic_cast<WorkArea*>(session.mainWindow->centralWidget()) : nullptr;
}

void WorkArea::setWallpaper(const QPixmap& wallpaper)
{
    m_wallpaper = wallpaper;
    viewport()->update();
}

namespace {

/// Below its layout's minimum a screen's controls would lie over each other, and a click meant for one
/// would land on what is behind it: a screen too large for the area is cut off, never squeezed.
QSize smallest(const QWidget& screen, QSize margins)
{
    return screen.minimumSizeHint().expandedTo(screen.minimumSize()) + margins;
}

} // namespace

QMdiSubWindow& WorkArea::host(QWidget& screen, QSize wanted, const QWidget* over, bool closeBox)
{
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    QMdiSubWindow& frame = *addSubWindow(&screen, flags);
    frame.setObjectName(screen.objectName() + "Frame");
    frame.setWindowTitle(screen.windowTitle());
    frame.setWindowIcon(screen.windowIcon());
    const QSize margins = frame.sizeHint() - screen.sizeHint();
    frame.resize((wanted + margins).boundedTo(viewport()->size()).expandedTo(smallest(screen, margins)));

    const QRect area = viewport()->rect();
    const QRect below = over ? over->geometry() : area;
    QRect placed(QPoint(), frame.size());
    placed.moveCenter(below.center());
    frame.move(keptInside(placed, area));
    return frame;
}

QPoint WorkArea::keptInside(QRect placed, const QRect& area)
{
    placed.moveTop(std::min(placed.top(), area.bottom() + 1 - placed.height()));
    placed.moveLeft(std::min(placed.left(), area.right() + 1 - placed.width()));
    return {std::max(placed.left(), 0), std::max(placed.top(), 0)};
}

/// When the area shrinks, as when the status line appears or the window is made smaller, every screen is
/// kept whole in sight: moved back inside, and made smaller where it can be. When the room comes back, a
/// screen so pushed goes back to where it was, rather than staying where the shrinking left it.
void WorkArea::resizeEvent(QResizeEvent* event)
{
    QMdiArea::resizeEvent(event);
    // The backdrop is drawn to the area's size, and a part left from before would be out of place.
    viewport()->update();
    constexpr const char* placedBefore = "placedBeforeTheAreaShrank";
    constexpr const char* pushedTo = "pushedWhenTheAreaShrank";
    const QRect area = viewport()->rect();
    for (QMdiSubWindow* frame : subWindowList()) {
        if (!frame->widget() || !frame->isVisible())
            continue;
        // A screen that the clerk has moved since stays where it was put.
        QRect before = frame->property(placedBefore).toRect();
        if (frame->geometry() != frame->property(pushedTo).toRect())
            before = {};
        if (area.contains(frame->geometry()) && before.isNull())
            continue;
        const QRect wanted = before.isNull() ? frame->geometry() : before;
        const QSize margins = frame->size() - frame->widget()->size();
        frame->resize(wanted.size().boundedTo(area.size()).expandedTo(smallest(*frame->widget(), margins)));
        frame->move(keptInside(QRect(wanted.topLeft(), frame->size()), area));
        const bool whole = frame->geometry() == wanted;
        frame->setProperty(placedBefore, whole ? QVariant() : QVariant(wanted));
        frame->setProperty(pushedTo, whole ? QVariant() : QVariant(frame->geometry()));
    }
}

void WorkArea::drawBackdrop(QPainter& painter)
{
    painter.fillRect(viewport()->rect(), palette().window());
}

void WorkArea::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    if (m_wallpaper.isNull())
        drawBackdrop(painter);
    else
        painter.fillRect(viewport()->rect(), QBrush(m_wallpaper));
}

} // namespace vask
