#pragma once

#include "cursor/data_session.h"
#include "ui/session.h"

namespace vask {

/// Some screen is open to be the active one.
bool FormIsObject(const Session& session);
/// Brings forward the form manager's screen, if its caption begins with this one.
void SHOWWIND(const Session& session, const QString& caption);

/// Moves the cursor to the first row whose key begins with this text, or to none. The tag names the key's
/// columns, joined by "+".
bool Val_Dato(const DataSession& tablas, const QString& clave, const QString& alias, const QString& tag);
/// The text of a key: each of the tag's columns at its full width.
QString claveDe(const CursorRow& fila, const Cursor& cursor, const QString& tag);

/// Tests drive A:, the folder that the setting `unidad_a` names. "0": read at once; "1": read after a retry;
/// "2": the clerk gave up.
QString LEE_DISKET(Session& session);

struct ErrorFatal {
    int numero = 0;
    QString mensaje;
    QString linea_de_codigo;
    QString programa;
    int linea = 0;
    /// The statement that was being built, with its placeholders.
    QString WCsql = {};
};

/// Reports an error from which there is no way on, and ends the application. `gnconnect` is the caller's own
/// connection, if it has one: it is rolled back and closed.
void vk_error(Session& session, const ErrorFatal& error, db::Connection* gnconnect = nullptr);

} // namespace vask
