#pragma once

#include "ui/screen.h"

namespace vask {

/// The base of the maintenance screens, and that of the dialogs. Both are the plain screen.
using sform = Screen;
using bcform = Screen;

/// A row of icon buttons, each enabled by a flag of the screen and calling one of its operations.
/// The screen places `cntBotones` in its layout, and hides the buttons that it has no use for.
class ButtonPanelScreen : public Screen {
public:
    using Screen::Screen;

protected:
    virtual void MCancelarCambios() {}
    virtual void MDeshacerCambios() {}
    virtual void MGrabarCambios() {}
    virtual void MNuevoRegistro() {}
    virtual void MPrimerRegistro() {}
    virtual void MUltimoRegistro() {}
    virtual void MPrevioRegistro() {}
    virtual void MSiguienteRegistro() {}
    virtual void MImprimir() {}
    virtual void MBuscar() {}
    virtual void MSalir() { finish(); }

    /// Makes the button of that name; with a flag, the flag enables it.
    bccommandbutton& panelButton(const QString& name, const bool* flag = nullptr);

    Area& cntBotones = area("cntBotones");
};

/// A record-entry screen, opened modal.
class bcformreg : public ButtonPanelScreen {
public:
    bcformreg(Opener opener, const QString& name, const QString& title);

protected:
    void MSalir() override { finish(pretorno); }

    QString popcion;
    QString pretorno;
    bool pcancelarcambios = false;
    bool pdeshacercambios = false;
    bool pgrabarcambios = false;
    bool psalir = true;

    bccommandbutton& cmdCancelarCambios = panelButton("cmdCancelarCambios", &pcancelarcambios);
    bccommandbutton& cmdDeshacerCambios = panelButton("cmdDeshacerCambios", &pdeshacercambios);
    bccommandbutton& cmdGrabarCambios = panelButton("cmdGrabarCambios", &pgrabarcambios);
    bccommandbutton& cmdSalir = panelButton("cmdSalir", &psalir);
};

/// A search-and-list screen, opened modeless. It fills `CntCriterioBusqueda` with its search boxes.
class bcformloc : public ButtonPanelScreen {
public:
    bcformloc(Opener opener, const QString& name, const QString& title);

protected:
    bool pnuevoregistro = true;
    bool pbuscar = true;
    bool pimprimir = true;

    Area& CntCriterioBusqueda = area("CntCriterioBusqueda", "Criterios de Selección");
    /// The four navigation buttons.
    Area& Shape2 = area("Shape2");
    bccommandbutton& cmdNuevoRegistro = panelButton("cmdNuevoRegistro", &pnuevoregistro);
    bccommandbutton& cmdImprimir = panelButton("cmdImprimir", &pimprimir);
    bccommandbutton& cmdBuscar = panelButton("cmdBuscar", &pbuscar);
    bccommandbutton& cmdSalir = panelButton("cmdSalir");
};

} // namespace vask
