#include "launcher/application.h"
#include "ui/icons.h"

#include <QApplication>
#include <QStandardPaths>

#include <sys/prctl.h>
#include <sys/resource.h>

namespace {

QDir installationFolder()
{
    const QString named = qEnvironmentVariable("VASK_HOME");
    return named.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vask"
                           : named;
}

} // namespace

int main(int argc, char** argv)
{
    // Its memory holds the database's password: no core file, and no other process of the user reads it.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    prctl(PR_SET_DUMPABLE, 0);

    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    vask::applyLook();
    QApplication::setWindowIcon(vask::picture("vask.ico"));

    vask::WindowMessenger messenger;
    return vask::runApplication(installationFolder(), messenger, [] { return QDateTime::currentDateTime(); });
}
