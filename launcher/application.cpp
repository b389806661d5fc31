/*
 * Carries a run from connection to exit: it registers the commands, connects, shows the window,
 * identifies the user and hands over to vaskrentas. Scopes set the order of the teardown: screens,
 * then formmanager and vaskenviron, then the window, and the workstation last. An exception on the
 * way becomes one message and a failing exit status.
 */
#include "launcher/application.h"

#include "launcher/commands.h"
#include "launcher/login.h"
#include "launcher/main_window.h"
#include "prgs/coneccion.h"
#include "prgs/main_menu.h"
#include "prgs/vaskrentas.h"
#include "ui/formmanager.h"
#include "ui/screen.h"

#include <QScopeGuard>

#include <sys/prctl.h>
#include <sys/resource.h>

namespace vask {
namespace {

int runSession(Workstation& station, const CommandRegistry& commands)
{
    Session& session = station.session;
    // Giving up at the login is a normal exit, unlike a profile that can't be obtained below.
    if (!identifyUser(session))
        return EXIT_SUCCESS;

    const vaskenviron environment(session, station.environment);
    const formmanager manager(session, commands);
    // The screens go while everything that they use is still there.
    const QScopeGuard closeScreens([&] { closeAllScreens(session); });
    if (!ver_perfil_new(session, commands))
        return EXIT_FAILURE;
    vaskrentas(session, commands);
    return EXIT_SUCCESS;
}

} // namespace

void protectMemory()
{
    // Soft and hard limit are both zero, so an unprivileged process can't raise it again. Failure
    // only logs a warning, and the run goes on.
    const rlimit noCore{0, 0};
    if (setrlimit(RLIMIT_CORE, &noCore) != 0 || prctl(PR_SET_DUMPABLE, 0) != 0)
        qWarning("The memory of this process could not be protected");
}

int runApplication(const QDir& home, Messenger& messenger, Clock clock)
{
    CommandRegistry commands;
    addMenuCommands(commands);
    try {
        // Declared first, since the window and its children refer to it until they go.
        std::unique_ptr<Workstation> station;
        MainWindow window;
        station = coneccion(home, messenger, window);
        station->session.now = std::move(clock);
        // The window keeps a pointer to this session, so station must not be reassigned from here
        // on.
        window.serve(station->session, station->unitName);
        window.showMaximized();
        return runSession(*station, commands);
    } catch (const std::exception& failure) {
        messenger.stop(failure.what(), "VASK no puede iniciarse");
        return EXIT_FAILURE;
    }
}

} // namespace vask
