#pragma once

#include "ui/session.h"

#include <QMdiArea>

namespace vask {

/// The main window's area under its bars, where the modeless screens open as frames of their own.
/// The bars stay in sight and in reach, and the window system sees one window, so closing a screen or a
/// box never sends the keyboard to a window that lies behind the others.
class WorkArea : public QMdiArea {
public:
    explicit WorkArea(QWidget* parent = nullptr);

    /// The work area of the session's main window; null when screens are windows of their own.
    static WorkArea* of(const Session& session);

    /// Tiled over the backdrop; a null picture brings the backdrop back.
    void setWallpaper(const QPixmap& wallpaper);
    bool hasWallpaper() const { return !m_wallpaper.isNull(); }

    /// Puts the screen in a frame of this area, as large as it wants up to the whole area, over the frame
    /// of the screen that opened it, and whole in sight.
    QMdiSubWindow& host(QWidget& screen, QSize wanted, const QWidget* over, bool closeBox);

protected:
    /// Drawn on the viewport where no wallpaper is set.
    virtual void drawBackdrop(QPainter& painter);
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Where a frame so placed is seen whole, or from the top left when it is larger than the area.
    static QPoint keptInside(QRect placed, const QRect& area);

    QPixmap m_wallpaper;
};

} // namespace vask
