#include "library/vaskproc_sistema.h"

#include "db/settings.h"
#include "prgs/vaskrentas.h"
#include "ui/formmanager.h"
#include "ui/screen.h"

namespace vask {
namespace {

/// True to try the drive again.
bool errdrive(Messenger& messenger)
{
    return messenger.show({"Unidad A/B no preparada, Inserte diskette... ", Message::Warning,
                           "Generación de Error", Message::Buttons::RetryCancel}) == Answer::Retry;
}

void cerrarConexion(Messenger& messenger, db::Connection& conexion)
{
    try {
        conexion.query("ROLLBACK");
    } catch (const db::Error& error) {
        const QString numero = QString::number(error.number());
        messenger.stop(QStringList{"Número de error................ : " + numero,
                                   "Mensaje de error............... : " + error.message(),
                                   "Número de error ODBC........... : " + numero,
                                   "Mensaje de error ODBC.......... : " + error.message().trimmed(),
                                   "Estado actual del ODBC......... : " + error.sqlState(),
                                   "Control de conexión ODBC....... : 1"}
                           .join('\n'),
                       "Error");
    }
    conexion.close();
}

} // namespace

bool FormIsObject(const Session& session)
{
    return !session.screens.isEmpty();
}

void SHOWWIND(const Session& session, const QString& caption)
{
    const formmanager* manager = oVaskEditWin(session);
    if (Screen* form = manager ? manager->form() : nullptr; form && form->windowTitle().startsWith(caption)) {
        form->bringToFront();
    }
}

QString claveDe(const CursorRow& fila, const Cursor& cursor, const QString& tag)
{
    QString clave;
    for (const QString& campo : tag.split('+')) {
        const ColumnInfo& columna = cursor.columns().at(cursor.column(campo));
        if (columna.type == Value::Type::Date)
            clave += fila[campo].date().toString("yyyyMMdd").leftJustified(8);
        else if (columna.type == Value::Type::Number)
            clave += fila[campo].text().rightJustified(columna.width);
        else
            clave += fila[campo].text().leftJustified(columna.width);
    }
    return clave;
}

bool Val_Dato(const DataSession& tablas, const QString& clave, const QString& alias, const QString& tag)
{
    Cursor& tabla = tablas[alias];
    return tabla.go(
        tabla.findIf([&](const CursorRow& fila) { return claveDe(fila, tabla, tag).startsWith(clave); }));
}

QString LEE_DISKET(Session& session)
{
    const QString unidad = db::Settings(session.home).value("unidad_a");
    QString resultado = "0";
    while (unidad.isEmpty() || !QDir(session.home.filePath(unidad)).isReadable()) {
        if (!errdrive(session.messenger))
            return "2";
        resultado = "1";
    }
    return resultado;
}

void vk_error(Session& session, const ErrorFatal& error, db::Connection* gnconnect)
{
    // Closing makes the server roll back, so that no lock is held while the boxes wait.
    session.GoConnDataSource.close();
    closeAllScreens(session);

    session.messenger.stop(QStringList{"Número de error................ : " + QString::number(error.numero),
                                       "Mensaje de error............... : " + error.mensaje,
                                       "Programa con error........... : " + error.programa,
                                       "Número de línea del error. : " + QString::number(error.linea),
                                       "Línea de código con error : " + error.linea_de_codigo,
                                       "Valor de GNconnect....... : " + QString::number(gnconnect != nullptr)}
                               .join('\n'),
                           "Error");
    if (!error.WCsql.isEmpty()) {
        const QString sql = error.WCsql.leftJustified(300);
        session.messenger.stop(sql.mid(0, 100) + '\n' + sql.mid(100, 100) + '\n' + sql.mid(200, 100),
                               "Error");
    }
    if (gnconnect)
        cerrarConexion(session.messenger, *gnconnect);
    VK_SALIR(session);
}

} // namespace vask
