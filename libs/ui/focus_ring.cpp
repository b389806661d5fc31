/*
 * Draws an outline around the focused widget when it is of a kind that needs one. A FocusRings
 * object listens to focusChanged; follow() picks the target and moves its one Ring into the
 * target's parent, as a sibling. An event filter on the target then calls place(), so the outline
 * keeps up when the target moves, resizes, shows or hides. Target and ring are held by QPointer,
 * so one that is deleted reads as null.
 */
#include "ui/focus_ring.h"

#include "ui/controls.h"

#include <QtWidgets>

namespace vask {
namespace {

constexpr int ringWidth = 2;

/// Whether Fusion shows the focus of this widget too faintly to be seen from the desk.
bool needsRing(const QWidget* widget)
{
    // Null gives false, which follow() relies on before it reads now->parentWidget().
    // bcoptiongroup declares no Q_OBJECT, so it takes a dynamic_cast.
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) || dynamic_cast<const bcoptiongroup*>(widget);
}

/// Drawn over the ringed widget's edge, in its parent, and never in the way of the mouse.
class Ring final : public QWidget {
public:
    explicit Ring(QWidget* parent) : QWidget(parent)
    {
        setObjectName("focusRing");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), ringWidth));
        // The pen is centred on its path, so an inset of half its width, 1 pixel, keeps the whole
        // stroke inside the widget.
        painter.drawRoundedRect(
            QRectF(rect()).adjusted(ringWidth / 2.0, ringWidth / 2.0, -ringWidth / 2.0, -ringWidth / 2.0), 3,
            3);
    }
};

class FocusRings final : public QObject {
public:
    explicit FocusRings(QObject* parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    }

private:
    void follow(QWidget* now)
    {
        if (m_target)
            m_target->removeEventFilter(this);
        m_target = needsRing(now) && now->parentWidget() && !now->isWindow() ? now : nullptr;
        if (!m_target) {
            if (m_ring)
                m_ring->hide();
            return;
        }
        m_target->installEventFilter(this);
        // The ring is deleted along with its parent; m_ring is then null and a new one is made.
        if (!m_ring)
            m_ring = new Ring(m_target->parentWidget());
        else if (m_ring->parentWidget() != m_target->parentWidget())
            m_ring->setParent(m_target->parentWidget());
        // setParent() hides a widget, so place() must also show the ring again.
        place();
    }

    void place()
    {
        if (!m_target || !m_ring)
            return;
        // Ring and target share a parent, so no mapping is needed. A target at 10, 10 of 100 x 24
        // gets a ring at 9, 9 of 102 x 26.
        m_ring->setGeometry(m_target->geometry().adjusted(-1, -1, 1, 1));
        m_ring->setVisible(m_target->isVisible());
        m_ring->raise();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_target) {
            const QEvent::Type type = event->type();
            if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
                type == QEvent::Hide)
                place();
        }
        return false;
    }

    QPointer<QWidget> m_target;
    QPointer<Ring> m_ring;
};

} // namespace

void ringTheFocus()
{
    // qApp must exist by now; it owns the object and deletes it. A second call would add a second
    // ring.
    new FocusRings(qApp);
}

} // namespace vask
