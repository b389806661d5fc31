#pragma once

#include "ui/base_screens.h"

#include <QFrame>
#include <QTimer>

// Ready-made rows of buttons, and the small classes of the library that no screen needs yet.
// Each is made with `new` and then belongs to its screen.

namespace vask {

/// Cut, copy, paste and undo buttons, without actions.
struct edittools : Panel {
    explicit edittools(Screen& screen);
};

/// One button that closes the screen.
struct exittool : Panel {
    explicit exittool(Screen& screen);
};

/// Navigation buttons that only announce themselves.
struct vcr : Panel {
    explicit vcr(Screen& screen);
};

/// The legend of a voucher screen's keys. Only "Escape" acts.
struct bccommandvouc : Panel {
    explicit bccommandvouc(Screen& screen);
};

/// The outputs of a report. Only "Cancelar" acts.
struct editreports : Panel {
    explicit editreports(Screen& screen);
};

/// A group of buttons whose value is the number of the one last pressed.
struct bccommandgroup : Panel {
    explicit bccommandgroup(Screen& screen, const QStringList& captions = {"Command1", "Command2"});
    int value = 1;
};

/// Pages that announce each turn.
struct bcpageframe : Pages {
    bcpageframe(Panel& panel, const QString& name);
};

/// A button that can be dragged and does nothing when clicked. It stands outside the layouts.
class bcdragicon : public bccommandbutton {
public:
    bcdragicon(Panel& panel, const QString& name);
    /// It goes back to its place when it is let go.
    bool oktoreset = true;

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    QPoint m_home;
    QPoint m_grip;
};

struct bcline : QFrame {
    bcline() { setFrameStyle(QFrame::HLine | QFrame::Sunken); }
};

using bctimer = QTimer;

/// An untitled window for a report's options, which Esc closes.
class bcreportform : public Screen {
public:
    bcreportform(Opener opener, const QString& name);
};

/// A set of one form, "Form1".
class bcformset : public Screen {
public:
    explicit bcformset(Opener opener) : Screen(opener, "Form1", "Form1") {}
    /// Takes the focus from a grid to `cmdfocuscontrol`.
    void moveoffgrid();
    Control* cmdfocuscontrol = nullptr;
};

/// A record screen and a list screen in one, opened modeless.
class bcformnew : public ButtonPanelScreen {
public:
    bcformnew(Opener opener, const QString& name, const QString& title);

protected:
    /// The one-column result grid `grdLista`, whose right-click menu valida_popup fills.
    bcgrid& resultGrid(Cursor& rows, Col column);
    virtual void valida_popup(Menu&) {}

    bool pnuevoregistro = false;
    bool pbuscar = true;
    bool pimprimir = true;
    bool pcancelarcambios = false;
    bool pdeshacercambios = false;
    bool pgrabarcambios = false;
    bool psalir = true;

    Area& CntCriterioBusqueda = area("CntCriterioBusqueda", "Criterios de Selección");
};

} // namespace vask
