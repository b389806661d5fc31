/*
 * Exports the template's titles and bars as two fixed-width text files and lets the clerk edit
 * each. exportarPlantilla turns both query results into text, then writes one file at a time and
 * opens EditorDeArchivo on it, which writes again through the same escribir if the text was
 * changed and the clerk agrees. Rows are laid out as characters and become bytes only on writing.
 */
#include "administracion/transferencia.h"

#include "administracion/pantalla_de_perfil.h"
#include "prgs/rutinas.h"

#include <QSaveFile>

namespace vask {
namespace {

/// Each row on a line, with every column at the width that it has in the table.
QString registrosDe(const db::Result& filas)
{
    QString texto;
    for (const Record& fila : filas) {
        texto += "UPD";
        for (const ColumnInfo& columna : filas.columns()) {
            // A line break inside a value would split the row in two.
            const QString valor = fila[columna.name].text().replace('\n', ' ').replace('\r', ' ');
            // At width 5 the number 42 becomes three spaces and 42, and the text PREDIAL becomes
            // PREDI: text is cut to fit, numbers aren't.
            texto += columna.type == Value::Type::Number ? valor.rightJustified(columna.width)
                                                         : valor.leftJustified(columna.width, ' ', true);
        }
        texto += '\n';
    }
    return texto;
}

/// One byte for each character, so that widths hold in bytes too; "?" for one that the code page lacks.
QByteArray enWindows1252(const QString& texto)
{
    // The place of a character gives its byte: € at 0 is 0x80, ™ at 25 is 0x99. The ? marks hold
    // the places of unused codes, and removing one would shift those after it.
    static const QString desde0x80 = "€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";
    QByteArray bytes;
    for (const QChar letra : texto) {
        if (letra.unicode() < 0x80 || (letra.unicode() >= 0xA0 && letra.unicode() <= 0xFF))
            bytes += letra.toLatin1();
        else
            bytes += desde0x80.contains(letra) ? static_cast<char>(0x80 + desde0x80.indexOf(letra)) : '?';
    }
    return bytes;
}

void escribir(const QString& ruta, const QString& texto)
{
    // QSaveFile replaces the old file only on commit, so a failed write leaves that one as it was.
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) ||
        archivo.write(enWindows1252(texto).replace('\n', "\r\n")) < 0 || !archivo.commit())
        throw Refusal("No se pudo escribir el archivo " + ruta);
}

class EditorDeArchivo final : public bcform {
public:
    EditorDeArchivo(Opener opener, const QString& ruta, const QString& texto)
        : bcform(opener, "editor_de_archivo", QFileInfo(ruta).fileName()), ruta(ruta), escrito(texto)
    {
        edtTexto.setFont(QFont("Liberation Mono", 9));
        edtTexto.setLineWrapMode(QPlainTextEdit::NoWrap);
        edtTexto.setMinimumWidth(900);
        edtTexto.lines(26).setValue(texto);
        allowCloseBox();
        Column{edtTexto, Row{label("lblRuta", ruta), Stretch{}, cmdSalir}}.attachTo(this);
    }

private:
    void salir()
    {
        // When the file can't be written, escribir throws before finish is reached, so the editor
        // isn't closed and the text isn't lost.
        if (edtTexto.value().text() != escrito && deseaGuardar(say))
            escribir(ruta, edtTexto.value().text());
        finish();
    }

    const QString ruta;
    const QString escrito;
    bceditbox& edtTexto = memo("edtTexto");
    bccommandbutton& cmdSalir = iconButton("cmdSalir", "close", "Cerrar", [this] { salir(); }).cancels();
};

} // namespace

void exportarPlantilla(Opener opener)
{
    Session& session = opener.session;
    const auto leer = [&](const db::Query& consulta) {
        return registrosDe(session.GoConnDataSource.query(consulta.sql, consulta.parameters));
    };
    // Both are read first, so that they show the template of one moment.
    const std::pair<QString, QString> archivos[] = {{"Tabla_24_01.Txt", leer(perfiles::titulosDePlantilla())},
                                                    {"Tabla_24_02.Txt", leer(perfiles::barrasDePlantilla())}};

    const QDir carpeta(session.home.filePath("Archivos_a_enviar/Transfer"));
    VK_CHKDIR(carpeta.path());
    for (const auto& [nombre, texto] : archivos) {
        escribir(carpeta.filePath(nombre), texto);
        runModal<EditorDeArchivo>(opener, carpeta.filePath(nombre), texto);
    }
    session.messenger.note("Copia Finalizada.....");
}

} // namespace vask
