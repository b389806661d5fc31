#include "launcher/main_window.h"

#include "base/text.h"
#include "prgs/product.h"
#include "prgs/vaskrentas.h"
#include "ui/screen.h"
#include "ui/work_area.h"

#include <QtWidgets>

namespace vask {

/// The work area, whose background is drawn unless the settings name a wallpaper: the unit, who is
/// working, and the keys.
class MainWindow::Backdrop : public WorkArea {
public:
    Backdrop(const Session& session, QString unitName) : m_session(session), m_unitName(std::move(unitName))
    {
    }

private:
    void drawBackdrop(QPainter& painter) override
    {
        const QRect rect = viewport()->rect();
        const int height = rect.height();
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, height);
        sky.setColorAt(0, QColor("#e8eef5"));
        sky.setColorAt(1, QColor("#d3deea"));
        painter.fillRect(rect, sky);
        drawHill(painter, 0.70, 0.84, QColor("#c5d3e3"));
        drawHill(painter, 0.90, 0.78, QColor("#b4c6da"));

        const QRect page = rect.adjusted(40, 32, -40, -18);
        drawText(painter, page, Qt::AlignLeft, 26, QFont::Bold, m_unitName);
        drawText(painter, page.adjusted(0, 38, 0, 0), Qt::AlignLeft, 15, QFont::Normal,
                 "Administración Tributaria  ·  Unidad Ejecutora " + zeroPad(m_session.gcsec_ejec, 6));

        const bool loggedIn = !m_session.gcmenu_id.trimmed().isEmpty();
        if (!loggedIn)
            return;
        drawText(painter, page, Qt::AlignBottom | Qt::AlignLeft, 13, QFont::Normal,
                 "F10: menú      Ctrl+F6: pantallas abiertas");
        drawText(painter, page, Qt::AlignBottom | Qt::AlignRight, 13, QFont::Normal,
                 "Usuario: " + m_session.gcuserid);
    }

    /// `left` and `right` are the heights at which it meets the edges, as fractions of the window's.
    void drawHill(QPainter& painter, double left, double right, QColor colour) const
    {
        const double w = viewport()->width(), h = viewport()->height();
        QPainterPath hill({0, h * left});
        hill.cubicTo(w * 0.35, h * (left - 0.12), w * 0.6, h * (right + 0.1), w, h * right);
        hill.lineTo(w, h);
        hill.lineTo(0, h);
        painter.fillPath(hill, colour);
    }

    void drawText(QPainter& painter, QRect area, int alignment, int pixels, QFont::Weight weight,
                  const QString& text) const
    {
        QFont face = font();
        face.setPixelSize(pixels);
        face.setWeight(weight);
        painter.setFont(face);
        painter.setPen(QColor("#34506f"));
        painter.drawText(area, alignment,
                         painter.fontMetrics().elidedText(text, Qt::ElideRight, area.width()));
    }

    const Session& m_session;
    QString m_unitName;
};

MainWindow::MainWindow()
{
    setObjectName("mainWindow");
    setWindowTitle(gccabrep_pp);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Without a window manager, maximising does nothing.
    resize(screen()->availableSize());
}

void MainWindow::serve(Session& session, const QString& unitName)
{
    m_session = &session;
    setCentralWidget(new Backdrop(session, unitName));
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    const bool control = event->modifiers() == Qt::ControlModifier;
    if (event->key() == Qt::Key_F10) {
        // Coming from a screen, the key arrives before the window system has made this window active.
        m_menuBarWanted = true;
        isActiveWindow() ? openMenuBar() : activateWindow();
    } else if (control && (event->key() == Qt::Key_F6 || event->key() == Qt::Key_Tab)) {
        // The one longest unused, so that repeating the key goes through them all.
        if (m_session && !m_session->screens.isEmpty()) {
            m_session->screens.first()->bringToFront();
        }
    } else {
        QMainWindow::keyPressEvent(event);
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_menuBarWanted)
        QMetaObject::invokeMethod(this, &MainWindow::openMenuBar, Qt::QueuedConnection);
}

void MainWindow::openMenuBar()
{
    if (!std::exchange(m_menuBarWanted, false))
        return;
    menuBar()->setActiveAction(menuBar()->actions().value(0));
    if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        popup->setActiveAction(popup->actions().value(0));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The window goes when the run ends, after its screens.
    event->ignore();
    if (m_session)
        VK_SALIR(*m_session);
}

} // namespace vask
