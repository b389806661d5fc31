#include "contribuyentes/padron_datos.h"

#include <algorithm>

namespace vask::padron {
namespace {

std::optional<Contribuyente> leer(db::Executor& db, const QString& condicion, const Record& parametros)
{
    const auto leida =
        db.one("SELECT * FROM persona_municipio_vw WHERE sec_ejec = :sec_ejec AND " + condicion, parametros);
    if (!leida)
        return std::nullopt;
    const Record& fila = *leida;
    return Contribuyente{.id = fila["persona_municipio_id"].integer(),
                         .documento = Documento::de(fila),
                         .nombreCompleto = nombreCompleto(fila),
                         .domicilio = fila["domicilio"].trimmed(),
                         .pensionista = fila["es_exonerado"].flag(),
                         .inafecto = fila["es_inafecto"].flag(),
                         .fila = fila};
}

QString personas(Entre quienes, const QString& condicion)
{
    const QString inscripcion =
        " AND EXISTS (SELECT FROM persona_municipio m WHERE (m.tipo_doc, m.num_doc) = (p.tipo_doc, p.num_doc)%1)";
    const QString alcance = quienes == Entre::Personas    ? QString()
                            : quienes == Entre::Inafectos ? inscripcion.arg(" AND m.es_inafecto = 'S'")
                                                          : inscripcion.arg("");
    return "SELECT tipo_doc, num_doc, apellido_paterno, apellido_materno, nombre FROM persona p WHERE " +
           condicion + alcance +
           " ORDER BY apellido_paterno COLLATE espanol, apellido_materno COLLATE espanol, nombre COLLATE espanol, "
           "tipo_doc, num_doc";
}

const QString delDocumento = "tipo_doc = :tipo_doc AND num_doc = :num_doc";

/// A pattern that every name found by the clerk's text matches as well: the plain letters and digits of
/// each run of them, three at a time and in their order, as capitals. Each trigram that the index is asked
/// for costs a reading of every row that holds it, and a common name's trigrams are held by thousands of
/// rows, so that those of the whole text cost more than the few rows left justify. Letters that folding may
/// change are left out, as are the ends of runs. Empty without three of them in a row.
QString letrasEnOrden(const QString& texto)
{
    QString patron;
    for (qsizetype i = 0, seguidas = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        seguidas = c.unicode() < 128 && c.isLetterOrNumber() ? seguidas + 1 : 0;
        if (seguidas > 0 && seguidas % 3 == 0)
            patron += '%' + texto.mid(i - 2, 3).toUpper();
    }
    return patron.isEmpty() ? patron : patron + '%';
}

} // namespace

std::optional<Contribuyente> porDocumento(db::Executor& db, const Documento& documento)
{
    return leer(db, delDocumento, documento.columnas());
}

std::optional<Contribuyente> porId(db::Executor& db, qint64 id)
{
    return leer(db, "persona_municipio_id = :id", {{"id", id}});
}

db::Query tiposDeDocumento(Tipos cuales)
{
    return {R"(SELECT left(codigo_det, 2) AS codigo_det, left(descripcion, 50) AS descripcion,
                      concat(left(codigo_det, 2), ' - ', left(descripcion, 50)) AS rotulo
                 FROM codigo_general_det
                WHERE codigo = 'DOC_ID_PERSONA' AND estado = 'A'
                  AND (:todos = 'S' OR left(codigo_det, 2) IN ('01', '04', '06'))
                ORDER BY 1)",
            {{"todos", cuales == Tipos::Activos ? "S" : "N"}}};
}

db::Query buscar(Entre quienes, const Documento& documento)
{
    return {personas(quienes, delDocumento), documento.columnas()};
}

db::Query buscar(Entre quienes, const QString& paterno, const QString& materno, const QString& nombre)
{
    const std::pair<QString, QString> buscados[] = {{"apellido_paterno", paterno.trimmed()},
                                                    {"apellido_materno", materno.trimmed()},
                                                    {"nombre", nombre.trimmed()}};
    const bool porTrigramas = std::ranges::any_of(buscados, [](const auto& buscado) {
        int seguidas = 0;
        for (const QChar c : buscado.second)
            if ((seguidas = c.isLetterOrNumber() ? seguidas + 1 : 0) == 3)
                return true;
        return false;
    });
    // With fewer than three letters in a row there is no trigram to read. The covering index is then read
    // whole, its folded names taken in place of folding each row's; "C", the database's own collation, keeps
    // the trigram index out of that.
    QStringList condiciones;
    if (!porTrigramas)
        condiciones << "nombre_buscado(apellido_paterno) >= ''";
    const QString comparacion =
        porTrigramas ? "nombre_buscado(%1) LIKE nombre_buscado(:%1) ESCAPE ''"
                     : R"((nombre_buscado(%1) COLLATE "C") LIKE nombre_buscado(:%1) ESCAPE '')";
    Record patrones;
    for (const auto& [columna, texto] : buscados) {
        // An empty box matches every stored name, as "%%" would, without folding each one.
        if (texto.isEmpty()) {
            condiciones << QString("%1 IS NOT NULL").arg(columna);
            continue;
        }
        patrones.set(columna, '%' + texto + '%');
        const QString letras = letrasEnOrden(texto);
        if (!porTrigramas || letras.isEmpty()) {
            condiciones << comparacion.arg(columna);
            continue;
        }
        // The index finds the rows by a few of the letters; the whole pattern is then compared on those.
        condiciones
            << QString("nombre_buscado(%1) LIKE :%1_letras ESCAPE ''").arg(columna)
            << QString(R"((nombre_buscado(%1) COLLATE "C") LIKE nombre_buscado(:%1) ESCAPE '')").arg(columna);
        patrones.set(columna + "_letras", letras);
    }
    return {personas(quienes, condiciones.join(" AND ")), patrones};
}

} // namespace vask::padron
