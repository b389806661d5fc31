#include "contribuyentes/padron_datos.h"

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
           condicion + alcance + " ORDER BY apellido_paterno, apellido_materno, nombre, tipo_doc, num_doc";
}

const QString delDocumento = "tipo_doc = :tipo_doc AND num_doc = :num_doc";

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
    const auto contiene = [](const QString& texto) { return QString('%' + texto.trimmed() + '%'); };
    return {personas(quienes, R"(apellido_paterno LIKE :paterno ESCAPE ''
                             AND apellido_materno LIKE :materno ESCAPE ''
                             AND nombre LIKE :nombre ESCAPE '')"),
            {{"paterno", contiene(paterno)}, {"materno", contiene(materno)}, {"nombre", contiene(nombre)}}};
}

} // namespace vask::padron
