/*
 * Runs the main event loop and decides from its exit code what comes next. The loop carries a name
 * and belongs to the main window, which is how VK_SALIR finds it without being handed a pointer.
 */
#include "prgs/vaskrentas.h"

#include "base/text.h"
#include "prgs/product.h"

#include <QCoreApplication>

namespace vask {
namespace {

const char* const loopName = "vaskrentas";
constexpr int leftByVkSalir = 1000;

} // namespace

void titleMainWindow(const Session& session)
{
    if (session.mainWindow)
        session.mainWindow->setWindowTitle(QString("%1 (%2 - %3) - \"%4\"")
                                               .arg(gccabrep_pp, zeroPad(session.gcano_eje, 4),
                                                    blankPad(session.gcsec_ejec, 6), session.home.path()));
}

void vaskrentas(Session& session, const CommandRegistry& commands, const QString& pcparm,
                const QString& pcmodulo)
{
    titleMainWindow(session);

    QEventLoop loop(session.mainWindow);
    loop.setObjectName(loopName);
    // Only VK_SALIR ends the loop with this code, so any other end goes on to open the screen,
    // provided pcparm isn't blank.
    if (loop.exec() == leftByVkSalir || pcparm.trimmed().isEmpty())
        return;

    CommandRegistry::Arguments arguments;
    if (!pcmodulo.trimmed().isEmpty())
        arguments << pcmodulo;
    commands.call(session, pcparm, arguments);
}

void VK_SALIR(Session& session)
{
    QCoreApplication::removePostedEvents(nullptr, QEvent::KeyPress);
    // When no such loop exists, only the pending key presses are dropped.
    if (auto* loop = session.mainWindow->findChild<QEventLoop*>(loopName))
        loop->exit(leftByVkSalir);
}

} // namespace vask
