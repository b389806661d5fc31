/*
 * Builds the queries behind the pick lists without running them; the caller loads the result into
 * a cursor or a help window. Numeric codes are turned into zero-padded text, so that text order is
 * also number order. Plain reference tables share one helper, and lists that depend on an earlier
 * choice take it as a bound parameter.
 */
#include "declaracion/listas_datos.h"

#include "contribuyentes/padron_datos.h"

namespace vask::declaracion::listas {
namespace {

/// A reference table whose code column is named as the table.
db::Query activos(const QString& tabla)
{
    // A table name cannot be a bound parameter, so it is put into the text itself; pass only names
    // fixed in the code, never input. For "tipo_predio", the active row 7 is answered as "07". The
    // pattern has room for two digits, so PostgreSQL would show a code above 99 as "##".
    return {
        QString("SELECT to_char(%1, 'FM00') AS codigo, descripcion FROM %1 WHERE estado = 'A' ORDER BY %1")
            .arg(tabla)};
}

} // namespace

db::Query tiposDeDocumento()
{
    // The shared query is wrapped to rename its code column. Its parameters must travel with its
    // text, and the order is set outside because an inner order is not guaranteed to survive.
    const db::Query tipos = padron::tiposDeDocumento(padron::Tipos::Registrables);
    return {"SELECT codigo_det AS codigo, descripcion FROM (" + tipos.sql + ") AS tipos ORDER BY 1",
            tipos.parameters};
}

db::Query contribuyentes(const Value& tipo_doc)
{
    // PostgreSQL's concat passes over nulls, so a taxpayer without surnames is still listed by
    // name, where joining with || would give null. Equal names are ordered by document number.
    return {R"(SELECT num_doc AS codigo,
                      concat(rtrim(apellido_paterno), ' ', rtrim(apellido_materno), ' ', nombre) COLLATE espanol AS descripcion
                 FROM persona_municipio_vw
                WHERE sec_ejec = :sec_ejec AND tipo_doc = :tipo_doc
                ORDER BY 2, 1)",
            {{"tipo_doc", tipo_doc}}};
}

db::Query urbanoRural()
{
    return {"SELECT '01' AS codigo, 'URBANO' AS descripcion"};
}

db::Query motivos(Clase clase)
{
    // Comparing the IN test with a boolean splits the reasons into two lists that never overlap:
    // reason 2 appears only for Clase::Informativa, and reason 4 only for any other kind.
    return {R"(SELECT to_char(motivo_declaracion, 'FM00') AS codigo, descripcion
                 FROM motivo_declaracion
                WHERE estado = 'A' AND (motivo_declaracion IN (1, 2, 3)) = :informativa
                ORDER BY 1)",
            {{"informativa", clase == Clase::Informativa}}};
}

db::Query generales(const QString& lista)
{
    // Only the first two characters of the stored code are answered.
    return {R"(SELECT left(codigo_det, 2) AS codigo, descripcion
                 FROM codigo_general_det
                WHERE codigo = :lista
                ORDER BY 1)",
            {{"lista", lista}}};
}

db::Query condiciones()
{
    return activos("condicion_propietario");
}

db::Query expedientesDe(const Value& propietario)
{
    // DISTINCT keeps a declaration from being repeated when the taxpayer has more than one row in
    // it, for instance as both titular and spouse. Number 123 is answered as "0000000123".
    return {R"(SELECT DISTINCT to_char(predio_expediente_id, 'FM0000000000') AS codigo,
                      e.estado_pexpediente AS descripcion
                 FROM predio_expediente_propietario p
                 JOIN predio_exp_resumen_ubica_vw e USING (predio_expediente_id, sec_ejec, predio_id)
                WHERE sec_ejec = :sec_ejec AND p.propietario_id = :propietario
                ORDER BY 1)",
            {{"propietario", propietario}}};
}

db::Query tiposDeTransferencia()
{
    // Does not use activos, because these codes have three digits, such as "005", and no state is
    // filtered.
    return {
        "SELECT to_char(tipo_transferencia, 'FM000') AS codigo, descripcion FROM tipo_transferencia ORDER BY 1"};
}

db::Query tiposDePredio()
{
    return activos("tipo_predio");
}

db::Query estadosDeConstruccion()
{
    return activos("estado_construccion");
}

db::Query grupos()
{
    return {"SELECT to_char(grupo, 'FM00') AS codigo, nombre AS descripcion FROM uso_grupo ORDER BY 1"};
}

db::Query subGrupos(const Value& grupo)
{
    return {R"(SELECT to_char(sub_grupo, 'FM00') AS codigo, nombre AS descripcion
                 FROM uso_sub_grupo
                WHERE grupo = :grupo
                ORDER BY 1)",
            {{"grupo", grupo}}};
}

db::Query usos(const Value& grupo, const Value& subGrupo)
{
    // The last step of a chain: a group narrows the subgroups, and both together narrow the uses,
    // so a change in either makes this list out of date.
    return {R"(SELECT to_char(uso_predio, 'FM00') AS codigo, nombre AS descripcion
                 FROM uso_predio
                WHERE grupo = :grupo AND sub_grupo = :sub_grupo
                ORDER BY 1)",
            {{"grupo", grupo}, {"sub_grupo", subGrupo}}};
}

db::Query clasificaciones()
{
    return activos("clasificacion_predio");
}

const predios::Textos& ubicacion()
{
    // The fragments are matched by position, so their order must follow the fields of
    // predios::Textos. They are built once and live until the program ends, which makes returning
    // a reference valid. A side other than 1 or 2, null included, reads "AMBOS".
    static const predios::Textos textos{
        "format('%s (%s)', rtrim(nombre), rtrim(descripcion)) AS descripcion",
        "format('%s (%s)', rtrim(nombre), rtrim(descripcion)) AS descripcion",
        "'' AS descripcion",
        "'' AS descripcion",
        "cuadra_lado_id, CASE lado WHEN 1 THEN 'IMPAR' WHEN 2 THEN 'PAR' ELSE 'AMBOS' END AS descripcion",
        "sector_descripcion AS descripcion",
        "manzana_descripcion AS descripcion"};
    return textos;
}

db::Query materiales()
{
    return activos("material_predominante");
}

db::Query estadosDeConservacion()
{
    return activos("estado_conservacion");
}

db::Query meses()
{
    // The pattern lets through 1 to 12 with or without a leading zero and drops codes such as "0"
    // or "13". Padding then turns "1" into "01".
    return {R"(SELECT lpad(codigo_det, 2, '0') AS codigo, upper(descripcion) AS descripcion
                 FROM codigo_general_det
                WHERE codigo = 'COD_MES' AND codigo_det ~ '^(0?[1-9]|1[0-2])$'
                ORDER BY 1)"};
}

db::Query letras(const Componente& componente, int region, int ano)
{
    // The letter's name serves as both table and column. The year and state conditions belong to
    // the join: in the WHERE they would drop the letters that have no value that year, which must
    // be listed with 0.
    return {QString(R"(SELECT l.%1 AS codigo, l.descripcion, coalesce(v.valor_categoria, 0) AS valor
                         FROM %1 l
                         LEFT JOIN %2 v ON v.region_natural = l.region_natural AND v.%1 = l.%1
                                       AND v.ano_aplicacion = :ano AND v.estado = 'A'
                        WHERE l.region_natural = :region
                        ORDER BY 1)")
                .arg(componente.letra, componente.valores),
            {{"region", region}, {"ano", ano}}};
}

} // namespace vask::declaracion::listas
