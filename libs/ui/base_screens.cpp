/*
 * Makes the icon buttons of the record-entry and search screens and lays them out. A button's name
 * picks its picture, tip and operation from one table, and a press calls that operation on the
 * screen, so a derived screen gives a button its effect by overriding the method. Buttons that are
 * members are made by their initialisers, before the constructor bodies here place them.
 */
#include "ui/base_screens.h"

namespace vask {

bccommandbutton& ButtonPanelScreen::panelButton(const QString& name, const bool* flag)
{
    using Self = ButtonPanelScreen;
    struct Face {
        const char* picture;
        const char* tip;
        void (Self::*operation)();
    };
    static const std::map<QString, Face> faces{
        {"cmdCancelarCambios", {"cancel.bmp", "Cancelar", &Self::MCancelarCambios}},
        {"cmdDeshacerCambios", {"wzundo.bmp", "Deshacer cambios", &Self::MDeshacerCambios}},
        {"cmdGrabarCambios", {"wzsave.bmp", "Grabar", &Self::MGrabarCambios}},
        {"cmdNuevoRegistro", {"new.bmp", "Nuevo", &Self::MNuevoRegistro}},
        {"cmdUltimoRegistro", {"wzend.bmp", "Ultimo registro", &Self::MUltimoRegistro}},
        {"cmdPrimerRegistro", {"wztop.bmp", "Primer registro", &Self::MPrimerRegistro}},
        {"cmdAnteriorRegistro", {"wzback.bmp", "Anterior registro", &Self::MPrevioRegistro}},
        {"cmdSiguienteRegistro", {"wznext.bmp", "Siguiente registro", &Self::MSiguienteRegistro}},
        {"cmdImprimir", {"wzprint.bmp", "Imprimir", &Self::MImprimir}},
        {"cmdBuscar", {"wzlocate.bmp", "Buscar", &Self::MBuscar}},
        {"cmdSalir", {"close.bmp", "Salir", &Self::MSalir}},
    };

    // A name that is not in the table throws std::out_of_range. The click handler keeps a
    // reference to the entry, which stays valid because the table is static and never changes.
    const Face& face = faces.at(name);
    bccommandbutton& made =
        iconButton(name, face.picture, face.tip, [this, &face] { (this->*face.operation)(); });
    // The flag is held by address and read at each test, so it must live as long as the button
    // does.
    if (flag)
        made.enabledWhen([flag] { return *flag; });
    if (name == "cmdSalir")
        made.cancels();
    else if (name == "cmdCancelarCambios" || name == "cmdDeshacerCambios")
        made.skipsChecks();
    return made;
}

bcformreg::bcformreg(Opener opener, const QString& name, const QString& title)
    : ButtonPanelScreen(opener, name, title)
{
    cntBotones.holding(Row{Stretch{}, cmdCancelarCambios, cmdDeshacerCambios, cmdGrabarCambios, cmdSalir});
}

bcformloc::bcformloc(Opener opener, const QString& name, const QString& title)
    : ButtonPanelScreen(opener, name, title)
{
    // These four are made without a flag, so no member of the screen switches them off.
    Shape2.holding(Row{panelButton("cmdPrimerRegistro"), panelButton("cmdAnteriorRegistro"),
                       panelButton("cmdSiguienteRegistro"), panelButton("cmdUltimoRegistro")});
    cntBotones.holding(Row{Stretch{}, cmdNuevoRegistro, Shape2, cmdImprimir, cmdBuscar, cmdSalir});
}

} // namespace vask
