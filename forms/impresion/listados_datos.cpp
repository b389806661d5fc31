/*
 * Builds the queries behind the printed lists of the unit, its taxpayers, places, rates and
 * values. Each function just returns the text and the values to bind, with the rows already in
 * printing order; nothing is read here. Those limited to one unit name `:sec_ejec`, which is not
 * bound here and must be supplied when the query is run.
 */
#include "impresion/listados_datos.h"

namespace vask::listados {

// The left join keeps the unit's row when its district is not found, with a null region.
db::Query ejecutora()
{
    return {R"(SELECT e.*, d.region_natural
                 FROM entidad_estado e
                 LEFT JOIN distrito d USING (departamento, provincia, distrito)
                WHERE e.sec_ejec = :sec_ejec)"};
}

// A person registered in two units comes twice, once for each persona_municipio_id, which also
// settles the order of equal names.
db::Query contribuyentes()
{
    return {R"(SELECT m.persona_municipio_id, p.apellido_paterno, p.apellido_materno, p.nombre
                 FROM persona_municipio m
                 JOIN persona p USING (tipo_doc, num_doc)
                ORDER BY p.apellido_paterno COLLATE espanol, p.apellido_materno COLLATE espanol,
                         p.nombre COLLATE espanol, m.persona_municipio_id)"};
}

db::Query vias()
{
    return {R"(SELECT v.*, t.descripcion AS tipo_via_descripcion
                 FROM via v
                 JOIN tipo_via t USING (tipo_via)
                ORDER BY v.sec_ejec, v.via)"};
}

db::Query habilitaciones()
{
    return {R"(SELECT h.*, t.descripcion AS tipo_habilitacion_descripcion
                 FROM habilitacion h
                 JOIN tipo_habilitacion t USING (tipo_habilitacion)
                ORDER BY h.sec_ejec, h.habilitacion)"};
}

// The twelve months are generated and the rates left joined to them, so a month without rates
// survives with a null unit, and NULLS LAST puts it at the end. Missing days are worked out as the
// last day of the month: for February 2024, 1 February plus a month less a day is 29 February, so
// 29.
db::Query tasas(int ano)
{
    return {R"(SELECT m.sec_ejec, m.tributo, t.nombre AS nombre_tributo, :ano::integer AS ano_aplicacion,
                      mes AS mes_aplicacion, coalesce(m.ipm, 0) AS ipm, coalesce(m.tim, 0) AS tim,
                      coalesce(m.dias, extract(day FROM make_date(:ano, mes, 1) + interval '1 month - 1 day')) AS dias
                 FROM generate_series(1, 12) AS mes
                 LEFT JOIN mes_aplicacion m ON m.ano_aplicacion = :ano::integer AND m.mes_aplicacion = mes
                 LEFT JOIN tributo t USING (sec_ejec, tributo)
                ORDER BY m.sec_ejec NULLS LAST, m.tributo, mes)",
            {{"ano", ano}}};
}

// The side's id closes the order, so that sides equal in the rest always come in the same one.
db::Query cuadras()
{
    return {R"(SELECT * FROM cuadra_lado_catastro_vw
                WHERE sec_ejec = :sec_ejec
                ORDER BY habilitacion, via, sector_catastral, manzana_catastral, cuadra, lado, cuadra_lado_id)"};
}

db::Query predios()
{
    return {
        R"(SELECT habilitacion, tipo_habilitacion_descripcion, habilitacion_nombre, via, tipo_via_descripcion,
                      via_nombre, manzana_urbana, cuadra, lado, numero_direccion, numero_alterno, block, lote,
                      numero_departamento, interior, km, sector_catastral, manzana_catastral,
                      secuencia_catastral, es_inafecto
                 FROM predio_ubicacion_vw
                WHERE sec_ejec = :sec_ejec
                ORDER BY habilitacion, via, manzana_urbana, cuadra, lado, predio_id)"};
}

// The inner join leaves out the block sides that have no arancel in the year.
db::Query aranceles(int ano)
{
    return {R"(SELECT c.*, a.arancel
                 FROM arancel_cuadra_lado a
                 JOIN cuadra_lado_catastro_vw c USING (sec_ejec, cuadra_lado_id)
                WHERE sec_ejec = :sec_ejec AND a.ano_aplicacion = :ano
                ORDER BY habilitacion, via, sector_catastral, manzana_catastral, cuadra, lado, cuadra_lado_id)",
            {{"ano", ano}}};
}

db::Query valoresUnitarios(int ano)
{
    return {"SELECT * FROM categoria_vw WHERE sec_ejec = :sec_ejec AND ano_aplicacion = :ano ORDER BY letra",
            {{"ano", ano}}};
}

} // namespace vask::listados
