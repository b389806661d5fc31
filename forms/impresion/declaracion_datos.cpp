/*
 * Defines the statements that feed a mass print of declarations and ties them into a master cursor
 * with its details. The master has a row for each declaration of the batch with a titular: the
 * inner lateral join drops the others, while the second person and the location are left joined
 * and may be null. The property code is sought among the neighbours on the same block sides, not
 * just in the batch: if properties 40 and 45 share an address, 45 prints the code of 40 even when
 * 40 is not being printed. Where none is found the code is 00000000.
 */
#include "impresion/datos_impresos.h"

namespace vask::impresion {
namespace {

// Properties of one block side and cadastral block that have the same address print the code of the first.
// Texts are cut to the boxes of the printed form; numbers never are.
const char* const declaraciones = R"(
    WITH predios AS MATERIALIZED (
        SELECT e.predio_expediente_id, u.predio_id, u.cuadra_lado_id, u.sector_catastral, u.manzana_catastral,
               u.habilitacion, u.habilitacion_nombre, u.tipo_habilitacion_descripcion, u.via, u.via_nombre,
               u.tipo_via_descripcion, u.numero_direccion, u.lote, u.block, u.manzana_urbana, u.cuadra, u.interior
          FROM predio_expediente e,
               LATERAL (SELECT * FROM predio_ubicacion_vw
                         WHERE predio_id = e.predio_id AND sec_ejec = e.sec_ejec LIMIT 1) AS u
         WHERE e.sec_ejec = :sec_ejec AND e.predio_expediente_id = ANY(:ids)),
    codigos AS (
        SELECT predio_id, first_value(cod_predio) OVER (
                   PARTITION BY g.cuadra_lado_id, g.sector_catastral, g.manzana_catastral, coalesce(km, 0),
                                rtrim(concat(block)), rtrim(concat(lote)), rtrim(concat(numero_direccion)),
                                rtrim(concat(numero_alterno)), rtrim(concat(interior)),
                                rtrim(concat(numero_departamento))
                   ORDER BY predio_id) AS cod_predio
          FROM (SELECT DISTINCT cuadra_lado_id, sector_catastral, manzana_catastral FROM predios) AS g,
               -- The neighbours from their own tables, with the code written as the view writes it: their
               -- keys guarantee the rows that the view would join.
               LATERAL (SELECT p.predio_id, u.km, u.block, u.lote, u.numero_direccion, u.numero_alterno,
                               p.interior, p.numero_departamento,
                               concat(to_char(u.sector_catastral, 'FM00'), to_char(u.manzana_catastral, 'FM00'),
                                      to_char(u.secuencia_catastral, 'FM0000'))::varchar(8) AS cod_predio
                          FROM predio_ubicacion u JOIN predio p USING (predio_ubicacion_id, sec_ejec)
                         WHERE (u.sec_ejec, u.cuadra_lado_id, u.sector_catastral, u.manzana_catastral)
                               = (:sec_ejec, g.cuadra_lado_id, g.sector_catastral, g.manzana_catastral)
                        OFFSET 0) AS vecino)
    SELECT e.predio_expediente_id, :ano::numeric(4) AS ano_eje, lpad(e.sec_ejec::text, 6) AS sec_ejec,
           t.tipo_doc AS tipo_documento, t.num_doc AS codigo_documento, t.apellidos, left(t.nombre, 60) AS nombres,
           c.tipo_doc AS tipo_documento2, c.num_doc AS codigo_documento2, c.apellidos AS apellidos2,
           left(c.nombre, 60) AS nombres2,
           to_char(u.habilitacion, 'FM0000') AS sec_zona,
           concat(rtrim(u.habilitacion_nombre), ' (', rtrim(u.tipo_habilitacion_descripcion), ')') AS nombre_zona,
           to_char(u.via, 'FM00000') AS sec_via, u.tipo_via_descripcion AS tipo_via, u.via_nombre AS nombre_via,
           left(u.numero_direccion, 5) AS num_direccion, left(u.lote, 5) AS lote, left(u.block, 2) AS block,
           coalesce(k.cod_predio, '00000000') AS cod_predio, left(u.manzana_urbana, 4) AS manzana_urbana,
           to_char(u.cuadra, 'FM99000') AS cuadra, left(u.interior, 5) AS interior,
           to_char(e.motivo_declaracion, 'FM00') AS motivo_declaracion,
           to_char(e.motivo_declaracion, 'FM00') AS motivo_declaracion_1,
           to_char(e.condicion_propietario, 'FM00') AS condicion_propiedad,
           round(e.porcentaje_copropiedad) AS porcentaje_propiedad,
           to_char(e.estado_construccion, 'FM00') AS estado_predio, to_char(e.uso_predio, 'FM00') AS uso_predio,
           e.numero_copropiedad AS numero_condominios, e.numero_recepcion, e.area_terreno,
           t.base_legal, t.resolucion, to_char(e.tipo_predio, 'FM00') AS tipo_predio,
           e.transferencia_notaria AS nombre_notaria, e.transferencia_fecha AS fecha_transferencia,
           e.transferencia_documento AS doc_transferencia,
           to_char(e.grupo, 'FM00') AS grupo, to_char(e.sub_grupo, 'FM00') AS sub_grupo,
           (SELECT nombre FROM uso_sub_grupo WHERE (grupo, sub_grupo) = (e.grupo, e.sub_grupo)) AS sub_grupo_nombre,
           e.fecha_recepcion, e.numero_declaracion, t.es_inafecto, t.es_exonerado AS es_pensionista,
           t.expediente_administrativo, t.expediente_fecha,
           coalesce(t.resolucion_fecha, CASE t.es_exonerado WHEN 'S' THEN t.fecha_inicio END) AS resolucion_fecha,
           t.remuneracion_pensionista, t.descripcion_base_legal,
           (SELECT nombre FROM uso_predio
             WHERE (grupo, sub_grupo, uso_predio) = (e.grupo, e.sub_grupo, e.uso_predio)) AS uso_predio_nombre,
           to_char(e.motivo_especificado, 'FM00') AS motivo_especificado
      FROM predio_expediente e
      JOIN LATERAL (SELECT * FROM declarante_vw
                     WHERE (predio_expediente_id, sec_ejec, tipo_parentesco) = (e.predio_expediente_id, e.sec_ejec, 1)
                     LIMIT 1) AS t ON true
      LEFT JOIN LATERAL (SELECT * FROM declarante_vw
                          WHERE (predio_expediente_id, sec_ejec, tipo_parentesco)
                                = (e.predio_expediente_id, e.sec_ejec, 2)
                            AND propietario_id <> t.propietario_id
                          LIMIT 1) AS c ON true
      LEFT JOIN (predios u LEFT JOIN codigos k USING (predio_id)) ON u.predio_expediente_id = e.predio_expediente_id
     WHERE e.sec_ejec = :sec_ejec AND e.predio_expediente_id = ANY(:ids)
     ORDER BY e.predio_expediente_id)";

// The person is left joined, so a transferor without a row in the view still gives a line, with
// its document and names null. The unit is part of the join because the same number may be used in
// another unit. The order groups the transferors under their declaration, in the ascending order
// of the master's rows, and then fixes their order within it.
const char* const transferentes = R"(
    SELECT t.predio_expediente_id, t.propietario_id, t.sec_ejec,
           p.tipo_doc, p.num_doc, p.apellido_paterno, p.apellido_materno, p.nombre
      FROM predio_transferencia t
      LEFT JOIN persona_municipio_vw p ON (p.persona_municipio_id, p.sec_ejec) = (t.propietario_id, t.sec_ejec)
     WHERE t.sec_ejec = :sec_ejec AND t.predio_expediente_id = ANY(:ids)
     ORDER BY t.predio_expediente_id, t.propietario_id)";

// The declaration is joined just to add its clasificacion_predio to the columns of each
// construction. USING merges the two key columns, which is why the conditions can name them
// without a table. `secuencia` must stay among the columns read: together with the declaration it
// links each construction to its values.
const char* const construcciones = R"(
    SELECT c.*, e.clasificacion_predio
      FROM predio_caracteristica c JOIN predio_expediente e USING (predio_expediente_id, sec_ejec)
     WHERE sec_ejec = :sec_ejec AND predio_expediente_id = ANY(:ids)
     ORDER BY predio_expediente_id, secuencia)";

// A construction may have values for several years, so the year is part of the condition; without
// it the rows of other years would hang from the same construction. The link is made on two
// columns: the value with declaration 500 and secuencia 2 belongs to the construction with that
// same pair, not to the one with secuencia 1.
const char* const valorizaciones = R"(
    SELECT * FROM caracteristica_valorizada
     WHERE sec_ejec = :sec_ejec AND predio_expediente_id = ANY(:ids) AND ano_aplicacion = :ano
     ORDER BY predio_expediente_id, secuencia)";

// Limited to the printed year like the values above, since a declaration may have a summary for
// more than one. A declaration without one in that year gives no row here, but keeps its row in
// the master.
const char* const resumenes = R"(
    SELECT * FROM predio_resumen
     WHERE sec_ejec = :sec_ejec AND predio_expediente_id = ANY(:ids) AND ano_aplicacion = :ano
     ORDER BY predio_expediente_id)";

} // namespace

// Lists a parent before the cursors that hang from it, with the master first. The values are the
// one third level: they hang from the constructions, and so need `secuencia` in their link besides
// the declaration. The others keep the default link, predio_expediente_id. A new detail must read
// the columns of its link, under those names, and take its declarations from `:ids` as these do.
std::vector<CursorImpreso> cursoresDeDeclaracion()
{
    // The master names its fields so as to skip `padre`, which stays empty, and `enlace`. The
    // others are filled by position, name, statement, parent and link, so a change in the order of
    // the fields of CursorImpreso would silently shift one text into the place of another.
    return {
        {.nombre = "SQLCursor", .sql = declaraciones, .planPorLote = true},
        {"SQLPredio_Transferencia", transferentes, "SQLCursor"},
        {"SQLPredio_Caracteristica", construcciones, "SQLCursor"},
        {"SQLCarac_Valor", valorizaciones, "SQLPredio_Caracteristica", {"predio_expediente_id", "secuencia"}},
        {"SQLPredio_Resumen", resumenes, "SQLCursor"}};
}

} // namespace vask::impresion
