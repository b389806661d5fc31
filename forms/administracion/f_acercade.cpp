/*
 * Shows the product's name and the installation's unit in a modeless window that closes itself
 * when it loses activation. Losing it queues cederElPaso, which closes the window and then raises
 * whichever window took over.
 */
#include "administracion/abrir.h"
#include "administracion/anos_datos.h"
#include "prgs/product.h"
#include "ui/base_screens.h"
#include "ui/icons.h"

#include <QApplication>
#include <QTimer>

namespace vask {
namespace {

class Presentacion final : public bcform {
public:
    explicit Presentacion(Opener opener) : bcform(opener, "f_acercade", "Acerca de VASK")
    {
        auto* imagen = new QLabel(this);
        imagen->setPixmap(picture("vask").pixmap(96));
        bclabel& titulo = label("lblTitulo", gccabrep_pp);
        QFont grande = titulo.font();
        grande.setPixelSize(32);
        titulo.setFont(grande);

        // The unit is padded to six digits, so 1234 shows as 001234.
        Column{Row{*imagen,
                   Column{titulo.bold(), label("lblFabricante", "NORVEL").bold(),
                          label("lblEdicion", gccabrep_pp)},
                   Stretch{}},
               Group{"Instalación",
                     label("lblUnidad", "Unidad Ejecutora : " + zeroPad(session.gcsec_ejec, 6)),
                     label("lblNombre", anos::nombreDeLaUnidad(session).value_or("No identificado")).bold()},
               Row{Stretch{}, cmdSalir}}
            .attachTo(this);
    }

private:
    // The timer has this window as its context, so the call is dropped if the window is destroyed
    // first.
    void deactivated() override
    {
        // Afterwards, when what takes over is known.
        QTimer::singleShot(0, this, [this] { cederElPaso(); });
    }

    void cederElPaso()
    {
        // By now the window may have been closed with its button, or be active again; either way
        // there is nothing to hand over.
        if (!isOpen() || isActive())
            return;
        // Both candidates are taken before finish(), because closing this window can change which
        // one is active.
        const auto activa = std::ranges::find_if(session.screens, &Screen::isActive);
        Screen* elegida = activa == session.screens.end() ? nullptr : *activa;
        QWidget* ventana = QApplication::activeWindow();
        finish();
        // A screen of the session goes first, then another window of the application. When neither
        // is active, as when the user moved to another program, nothing is raised.
        if (elegida)
            elegida->bringToFront();
        else if (ventana)
            ventana->activateWindow();
    }

    bccommandbutton& cmdSalir = iconButton("cmdSalir", "close", "Cerrar", [this] { finish(); }).cancels();
};

} // namespace

void abrir_f_acercade(Opener opener)
{
    openModeless<Presentacion>(opener);
}

} // namespace vask
