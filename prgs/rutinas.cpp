/*
 * Registers routines under the names that stored menu commands use, and holds the routines
 * themselves: dialogs and menu bars, month ends, the status bar clock, disk space and transfer
 * files. A bar's command comes full circle: VK_condicion_menu reads its row, tests its condition
 * against values of the session and hands the command to the registry that addRutinas filled. The
 * routines for folders and files report failure by throwing Refusal, while the menu and disk
 * checks speak through the session's messenger.
 */
#include "prgs/rutinas.h"

#include "base/text.h"
#include "ui/condition.h"

#include <QtWidgets>

namespace vask {
namespace {

// Takes a bare file name only, so that the result stays directly under the folder. Two dots in a
// row are refused wherever they stand, so "a..b" fails as well as "..".
QString pathIn(const QString& folder, const QString& file)
{
    if (file.isEmpty() || file.contains('/') || file.contains('\\') || file.contains(".."))
        throw Refusal("Nombre de archivo no válido: " + file);
    return QDir(folder).filePath(file);
}

Record globalsOf(const Session& session)
{
    return {{"gcsec_ejec", session.gcsec_ejec},
            {"gcano_eje", session.gcano_eje},
            {"gcano_aplicacion", session.gcano_aplicacion},
            {"gcuserid", session.gcuserid},
            {"gcmenu_id", session.gcmenu_id},
            {"glsupervisor", session.glsupervisor}};
}

} // namespace

void addRutinas(CommandRegistry& commands)
{
    const auto add = [&](const QString& name, auto action) {
        commands.add(name, action);
        commands.add("rutinas." + name, action);
    };
    add("VK_SALIR", VK_SALIR);
    // Stored commands may pass a mode, but only the user's own rank chooses the dialog.
    add("VK_CLAVE", [&commands](Session& session, const Value&) { VK_CLAVE(session, commands); });
    add("VK_MENU_DEFAUL",
        [](Session& session, const Value& screen) { VK_MENU_DEFAUL(session, screen.text()); });
    add("vk_reloj", [](Session& session, const Value& state) { vk_reloj(session, state.text()); });
    // The argument is ignored, so a stored command can't change the minimum: the default of
    // 10485760 bytes, 10 MiB, applies.
    add("vk_space", [](Session& session, const Value&) { vk_space(session); });
}

void VK_CLAVE(Session& session, const CommandRegistry& commands)
{
    commands.call(session, session.glsupervisor ? "f_userclasp" : "f_usercla");
}

void VK_CIERRA_DBF(DataSession& cursors)
{
    cursors.closeAll();
}

void VK_condicion_menu(Session& session, const CommandRegistry& commands, const QString& key)
{
    // The key is cut by position, so a short user must keep its trailing blanks: "ADMIN
    // 01020304" gives usuario ADMIN, menu 01, titulo 02, sec 03 and opcion 04. The blanks are
    // trimmed only after the cut.
    const auto bar = session.GoConnDataSource.one(R"(
        SELECT condicion, comando
          FROM users_opcion
         WHERE (cuser_id, cmenu_id, titulo, titulo_sec, opcion) = (:usuario, :menu, :titulo, :sec, :opcion))",
                                                  {{"usuario", key.left(8).trimmed()},
                                                   {"menu", key.mid(8, 2).trimmed()},
                                                   {"titulo", key.mid(10, 2).trimmed()},
                                                   {"sec", key.mid(12, 2).trimmed()},
                                                   {"opcion", key.mid(14, 2).trimmed()}});
    // A bar that has no row gets the same message as one whose condition fails. A bar that is
    // allowed but has no command does nothing, silently.
    if (!bar || !conditionHolds((*bar)["condicion"].text(), globalsOf(session)))
        session.messenger.information("Opción no disponible");
    else if (!(*bar)["comando"].isEmpty())
        commands.run(session, (*bar)["comando"].text());
}

QDate Ultimo_dia_habil_x_Mes(const QString& year, const QString& month)
{
    // The first of the month, plus a month, less a day, is right for any length of month. Qt
    // counts Monday as 1 and Friday as 5, so Saturday 31 August 2024 moves by 5 - 6 = -1 to the
    // 30th, and min keeps weekdays where they are.
    const QDate last = QDate(year.toInt(), month.toInt(), 1).addMonths(1).addDays(-1);
    return last.addDays(std::min(0, Qt::Friday - last.dayOfWeek()));
}

QString Bisiesto(int year)
{
    return QDate::isLeapYear(year) ? "29" : "28";
}

void vk_reloj(Session& session, const QString& state)
{
    QStatusBar* statusBar = session.mainWindow->statusBar();
    // The old label goes whatever the state, so that showing the clock twice doesn't leave two of
    // them.
    delete statusBar->findChild<QLabel*>("reloj");
    if (state == "ON")
        return;

    auto* clock = new QLabel;
    clock->setObjectName("reloj");
    statusBar->addPermanentWidget(clock);
    const auto tell = [clock, now = session.now] { clock->setText(now().toString("HH:mm:ss")); };
    // The timer belongs to the label, so deleting the label also ends the ticks that write to it.
    auto* timer = new QTimer(clock);
    timer->callOnTimeout(tell);
    timer->start(1000);
    tell();
}

void vk_space(Session& session, qint64 minimum)
{
    const QStorageInfo drive(session.home);
    // A drive that can't be examined counts as having room enough.
    if (!drive.isValid() || drive.bytesAvailable() >= minimum)
        return;
    session.messenger.show({"Espacio Insuficiente", Message::Question, "Sistema no se puede ejecutar..."});
    VK_SALIR(session);
}

void VK_CHKDIR(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw Refusal("No se pudo crear la carpeta " + folder);
}

QString VK_DIRBCK(const QString& base, const QString& part1, const QString& part2)
{
    // A second part of two characters other than "00" moves on to the next number: "07" and "03"
    // give "0800", and "99" wraps round to "00". Otherwise the parts are joined as they came.
    if (part2.size() == 2 && part2 != "00")
        return base + zeroPad((part1.toInt() + 1) % 100, 2) + "00";
    return base + part1 + part2;
}

void VK_ERASESND(const QString& folder, const QString& file, const QString& kind)
{
    // Called for its check alone: the paths below keep only what follows the first two characters
    // of the name.
    pathIn(folder, file);
    QStringList paths{pathIn(folder, (kind == "N" ? "TR" : "RP") + file.mid(2))};
    for (const QChar letter : QString("GISMC"))
        paths << pathIn(folder, letter + kind + file.mid(2));

    // The first file that can't be removed ends the loop; those erased before it stay erased.
    for (const QString& path : paths)
        if (QFile::exists(path) && !QFile::remove(path))
            throw Refusal("No se pudo borrar el archivo " + path);
}

void VK_COPYSND(const Cursor& cur_1, const QString& folder, const QString& file)
{
    QString text;
    for (const CursorRow& row : cur_1.rows()) {
        for (const char* field : {"c_tipo", "c_data1", "c_data2"}) {
            // A negative width leaves the text as it is. Otherwise it is padded or cut: at width
            // 5, "AB" gains three blanks and "ABCDEFG" becomes "ABCDE".
            const int width = cur_1.columns()[cur_1.column(field)].width;
            text += width < 0 ? row[field].text() : row[field].text().leftJustified(width, ' ', true);
        }
        text += "\r\n";
    }

    // One byte for each character, so that the widths hold in bytes too.
    QSaveFile output(pathIn(folder, file));
    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier file
    // untouched.
    if (!output.open(QIODevice::WriteOnly) || output.write(text.toLatin1()) < 0 || !output.commit())
        throw Refusal("No se pudo escribir el archivo " + output.fileName());
}

} // namespace vask
