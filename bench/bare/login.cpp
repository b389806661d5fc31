// The floor of the program's start: Qt and the driver alone, doing what the program does before its login.
//
// vask_bare_login HOST DATABASE USER
//     connects to the server, shows a maximised main window with a menu and over it a dialog titled
//     "vask_bare" with two boxes and two buttons, and waits

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

#include <libpq-fe.h>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: vask_bare_login HOST DATABASE USER\n", stderr);
        return EXIT_FAILURE;
    }
    const std::unique_ptr<PGconn, void (*)(PGconn*)> connection(
        PQsetdbLogin(qUtf8Printable(arguments[1]), nullptr, nullptr, nullptr, qUtf8Printable(arguments[2]),
                     qUtf8Printable(arguments[3]), nullptr),
        PQfinish);
    if (PQstatus(connection.get()) != CONNECTION_OK) {
        std::fputs(PQerrorMessage(connection.get()), stderr);
        return EXIT_FAILURE;
    }
    QMainWindow window;
    window.setWindowTitle("Principal");
    window.menuBar()->addMenu("&Archivo")->addAction("&Salir", &application, &QApplication::quit);
    window.showMaximized();
    QDialog dialog(&window);
    dialog.setWindowTitle("vask_bare");
    auto* form = new QFormLayout(&dialog);
    form->addRow("Usuario", new QLineEdit);
    form->addRow("Clave", new QLineEdit);
    form->addRow(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    return dialog.exec() == QDialog::Accepted ? EXIT_SUCCESS : EXIT_FAILURE;
}
