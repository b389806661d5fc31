/*
 * Shows two pages over one log of backups: the first makes a backup in a chosen folder, the second
 * restores the one selected in the grid. Both tasks go through realizar, which gives them the
 * connection settings, shows a note meanwhile and reports the outcome as a bool. A successful
 * backup is written to the log and the list is loaded again; a restore goes into a new database
 * and adds nothing to the log.
 */
#include "administracion/abrir.h"
#include "administracion/backup_datos.h"
#include "ui/base_screens.h"

#include <QFileDialog>
#include <QScopeGuard>
#include <QTimer>

namespace vask {
namespace {

QString fechaYHora(const QDateTime& momento)
{
    return momento.toString("dd/MM/yyyy HH:mm:ss");
}

/// Makes backups of the database, lists them, and restores one beside the database in use.
class wq_rentas_backup final : public sform {
public:
    explicit wq_rentas_backup(Opener opener) : sform(opener, "wq_rentas_backup", "Generación de Backup")
    {
        cargar_cursoradapter(file_backup, backup::bitacora());
        allowCloseBox();
        pgfBackup
            .add("pagBackup", "&Backup de la Base de Datos",
                 Form{{Row{txtDirectorio, cmdDirectorio}}, {Row{txtArchivo, Stretch{}, cmdGenerar}}})
            .add("pagReponer", "&Reponer Base de Datos",
                 Form{{txtDirectorioElegido}, {Row{txtArchivoElegido, Stretch{}, cmdRecuperar}}})
            .onTurn([this] { grdBitacora.focus(); })
            .setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        Column{Row{txtFecha, Stretch{}, cmdSalir}, pgfBackup, grdBitacora}.attachTo(this);
        cmdDirectorio.focus();

        // The clock runs only on the first page, where the file name shown depends on it; on the
        // second, ahora stands still.
        reloj.callOnTimeout(this, [this] {
            if (pgfBackup.currentIndex() == 0)
                guard([this] { ahora = session.now(); });
        });
        reloj.start(1000);
    }

private:
    QString nombreDelArchivo() const
    {
        // A sec_ejec of 123 is padded to 000123, so with the year 10 digits stand before Rentas;
        // the 14 of the date and time follow it.
        return zeroPad(session.gcano_eje, 4) + zeroPad(session.gcsec_ejec, 6) + "Rentas" +
               ahora.toString("ddMMyyyyHHmmss");
    }

    void elegirDirectorio()
    {
        const QString carpeta =
            QFileDialog::getExistingDirectory(this, "Directorio", txtDirectorio.value().text());
        // A cancelled dialog returns an empty string, which stays empty, for a slash alone would
        // mean the root folder. Otherwise /srv/copias becomes /srv/copias/, and a path that ends
        // in a slash gets no second one.
        txtDirectorio.setValue(carpeta.isEmpty() || carpeta.endsWith('/') ? carpeta : carpeta + '/');
    }

    void generar()
    {
        if (refuse(Message::Warning,
                   {{txtDirectorio.isEmpty(), "Falta Ingresar ruta para guardar información"}}, "Aviso"))
            return;
        const QString carpeta = txtDirectorio.value().text();
        // Taken once, since the name changes with ahora: the file, the log entry and the search in
        // the list must all use the same one.
        const QString nombre = nombreDelArchivo();
        const QString ruta = backup::rutaDe(carpeta, nombre);
        if (!realizar("Generando el backup.....",
                      [&](const auto& acceso) { return backup::generar(acceso, ruta); }))
            return;
        // Reached only when the task succeeded, so a failed backup gets no entry in the log.
        backup::anotar(session, carpeta, nombre);
        cargar_cursoradapter(file_backup, backup::bitacora());
        file_backup.seek({{"archivo", nombre}, {"ruta", carpeta}});
    }

    void recuperar()
    {
        // Without a current row there would be no folder and name to build the path from.
        if (refuse({{!session.glsupervisor, "Solo un supervisor puede recuperar un backup"},
                    {!file_backup.hasCurrent(), "Elija un backup de la lista", grdBitacora}}))
            return;
        const QString ruta = backup::rutaDe(file_backup["ruta"].text(), file_backup["archivo"].text());
        // The log may name a file that this computer doesn't have; the clerk is asked to confirm
        // only once it is found.
        if (refuse({{!QFileInfo(ruta).isFile(), "El archivo " + ruta + " no está en este equipo",
                     grdBitacora}}) ||
            !say.confirm("¿Desea recuperar " + ruta +
                         " en una base de datos nueva?\nLa base de datos en uso no cambiará."))
            return;
        // The time is read anew, because ahora stops on this page; with the seconds in it,
        // restores made at different moments get different names.
        const QString nueva = "vask_recuperada_" + session.now().toString("yyyyMMdd_HHmmss");
        if (realizar("Recuperando el backup.....",
                     [&](const auto& acceso) { return backup::recuperar(acceso, ruta, nueva); }))
            say.information("El backup fue recuperado en la base de datos " + nueva);
    }

    /// Runs a task with the backup login, under a progress note, and tells how it went.
    bool realizar(const QString& nota,
                  const std::function<backup::Outcome(const db::ConnectionSettings&)>& tarea)
    {
        const auto conNota = [&] {
            say.progress(nota);
            // Clears the note when the lambda ends, by a return or an exception, and so before
            // report tells the outcome.
            const QScopeGuard quitarNota([this] { say.clearNote(); });
            return tarea(backup::acceso(db::Settings(session.home)));
        };
        return SeparateConnection::report(say, conNota());
    }

    bctextbox& rotulada(const QString& name, const QString& caption, std::function<Value()> valor)
    {
        return field(name, caption).displayOnly().shows(std::move(valor));
    }

    Cursor& file_backup = crear_cursoradapter("Cfile_backup", "file_backup");
    // Declared before the boxes that show it, because members are built in the order of their
    // declaration.
    QDateTime ahora = session.now();
    QTimer reloj;

    bctextbox& txtFecha = rotulada("txtFecha", {}, [this] { return fechaYHora(ahora); }).wide(15);
    bccommandbutton& cmdSalir = iconButton("cmdSalir", "close", "Salir", [this] { finish(); }).cancels();
    Pages& pgfBackup = pages("pgfBackup");

    bctextbox& txtDirectorio = field("txtDirectorio", "Directorio").displayOnly();
    bccommandbutton& cmdDirectorio = button("cmdDirectorio", "...", [this] { elegirDirectorio(); });
    bctextbox& txtArchivo =
        rotulada("txtArchivo", "Nombre del Archivo", [this] { return nombreDelArchivo(); }).wide(28);
    bccommandbutton& cmdGenerar = button("cmdGenerar", "&Generar", [this] { generar(); }).withPicture("save");

    // This box and the next are bound to the current row of file_backup, so they follow the
    // selection in grdBitacora, and recuperar takes its path from that same row.
    bctextbox& txtDirectorioElegido =
        field("txtDirectorioElegido", "Directorio", {file_backup, "ruta"}).displayOnly();
    bctextbox& txtArchivoElegido =
        field("txtArchivoElegido", "Nombre del Archivo", {file_backup, "archivo"}).displayOnly().wide(28);
    bccommandbutton& cmdRecuperar =
        button("cmdRecuperar", "Re&cuperar Backup", [this] { recuperar(); }).withPicture("undo");

    bcgrid& grdBitacora =
        grid("grdBitacora", file_backup,
             {Col("Nombre del Archivo", "archivo").wide(26),
              Col("Fecha  de Generación",
                  [](const CursorRow& fila) { return Value(fechaYHora(fila["fecha"].dateTime())); })
                  .wide(15)
                  .centred(),
              Col("Ruta", "ruta").stretch()})
            .rows(10);
};

} // namespace

void abrir_wq_rentas_backup(Opener opener)
{
    openModeless<wq_rentas_backup>(opener);
}

} // namespace vask
