/*
 * Supplies the lists and lookups of the property screens: types in use, the three levels of use,
 * the texts shown beside each location level, and the owner by id or by document. The list
 * functions just build queries, while `propietario` runs its own and answers nothing when there is
 * no match.
 */
#include "catastro/predio/listas_datos.h"

namespace vask::predios::listas {
namespace {

// Developments and streets are alike: a table, its code of the same name, and a table of types.

db::Query tiposEnUso(const QString& tabla)
{
    // A type counts as in use when some row of the table has it, whatever the unit and whether or
    // not it has block sides.
    return {QString(R"(SELECT to_char(tipo_%1, 'FM00') AS codigo, descripcion AS nombre
                         FROM tipo_%1
                        WHERE tipo_%1 IN (SELECT tipo_%1 FROM %1)
                        ORDER BY 1)")
                .arg(tabla)};
}

db::Query nivelDeUso(const QString& tabla, const QString& codigo)
{
    // The padded code comes first and ORDER BY 1 sorts by it; the star adds the table's own
    // columns.
    return {QString("SELECT to_char(%2, 'FM00') AS codigo, * FROM %1 ORDER BY 1").arg(tabla, codigo)};
}

} // namespace

db::Query tiposDeHabilitacion()
{
    return tiposEnUso("habilitacion");
}

db::Query tiposDeVia()
{
    return tiposEnUso("via");
}

const Textos& ubicacion()
{
    // The entries follow the order of Nivel, because valoresDelNivel is given the text of its
    // level. Each must supply nombre, which the pick-lists read beside codigo. In the last two,
    // cuadra_lado_id takes part in SELECT DISTINCT, so a block linked to sides 7 and 9 can appear
    // once for each.
    static const Textos textos{
        R"(nombre, to_char(tipo_habilitacion, 'FM00') AS tipo, descripcion AS nombre_tipo,
           concat(rtrim(nombre), '    ', descripcion) AS rotulo)",
        R"(nombre, to_char(tipo_via, 'FM00') AS tipo, descripcion AS nombre_tipo,
           concat(rtrim(nombre), '    ', descripcion) AS rotulo)",
        "'' AS nombre",
        "'' AS nombre",
        "'' AS nombre",
        "sector_descripcion AS nombre, cuadra_lado_id",
        "manzana_descripcion AS nombre, cuadra_lado_id"};
    return textos;
}

db::Query grupos()
{
    return nivelDeUso("uso_grupo", "grupo");
}

db::Query subGrupos()
{
    return nivelDeUso("uso_sub_grupo", "sub_grupo");
}

db::Query usos()
{
    return nivelDeUso("uso_predio", "uso_predio");
}

std::optional<Record> propietario(db::Executor& db, qint64 id)
{
    return db.one("SELECT * FROM persona_municipio_vw WHERE persona_municipio_id = :id", {{"id", id}});
}

std::optional<Record> propietario(db::Executor& db, const Documento& documento)
{
    // False sorts before true, so a record of the session's unit comes ahead of those of other
    // units, and then the lowest id comes first.
    return db.one(R"(SELECT * FROM persona_municipio_vw
                      WHERE tipo_doc = :tipo AND num_doc = :numero
                      ORDER BY sec_ejec <> :sec_ejec, persona_municipio_id)",
                  {{"tipo", documento.tipo}, {"numero", documento.numero}});
}

} // namespace vask::predios::listas
