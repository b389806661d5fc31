/*
 * Prepares the process and Qt, then hands runApplication the installation folder, a messenger and
 * the system clock.
 */
#include "launcher/application.h"
#include "ui/icons.h"

#include <QApplication>
#include <QStandardPaths>

namespace {

QDir installationFolder()
{
    // An unset VASK_HOME and an empty one both lead to the default folder.
    const QString named = qEnvironmentVariable("VASK_HOME");
    return named.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vask"
                           : named;
}

} // namespace

int main(int argc, char** argv)
{
    vask::protectMemory();

    const QApplication application(argc, argv);
    // Otherwise closing the last visible window could make Qt quit while runApplication is still
    // at work.
    QApplication::setQuitOnLastWindowClosed(false);
    vask::applyLook();
    QApplication::setWindowIcon(vask::windowIcon());

    vask::WindowMessenger messenger;
    return vask::runApplication(installationFolder(), messenger, [] { return QDateTime::currentDateTime(); });
}
