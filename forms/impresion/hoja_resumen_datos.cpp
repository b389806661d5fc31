/*
 * Builds the queries that fill one summary sheet, and holds the statements that a mass print joins
 * to many. These take no person as a parameter: they refer to a row named `titular` or
 * `documento`, which whoever embeds them must place before them in a lateral join. For one sheet,
 * deTitular and deDocumento make that row from bound values, so that both ways of printing share
 * the SQL of the spouse, the account and the domicile. `:sec_ejec` is not among the values bound
 * here and must be supplied when the query is run.
 */
#include "impresion/hoja_resumen_datos.h"

namespace vask::impresion::hoja {

// Always one row, blank without a spouse. Where the declarations name several, the latest counts.
const char* const sqlConyuge = R"(
    SELECT p.persona_municipio_id, p.sec_ejec, p.tipo_doc, p.num_doc, p.apellido_paterno, p.apellido_materno, p.nombre
      FROM (SELECT) AS siempre
      LEFT JOIN persona_municipio_vw p ON p.persona_municipio_id = (
           SELECT c.propietario_id
             FROM predio_expediente_propietario suyo
             JOIN predio_expediente_propietario c USING (predio_expediente_id, sec_ejec)
             JOIN predio_resumen r USING (predio_expediente_id, sec_ejec)
            WHERE sec_ejec = :sec_ejec AND suyo.propietario_id = titular.propietario_id AND r.ano_aplicacion = :ano
              AND c.tipo_parentesco = 2 AND c.propietario_id <> titular.propietario_id
            ORDER BY predio_expediente_id DESC
            LIMIT 1))";

// The declarations are chosen with IN rather than a join, so one in which the person is listed
// twice still comes once. It has no order of its own: whoever embeds it must give one.
const char* const sqlPredios = R"(
    SELECT %1
      FROM predio_exp_resumen_ubica_vw
     WHERE sec_ejec = :sec_ejec AND ano_aplicacion = :ano
       AND predio_expediente_id IN (SELECT predio_expediente_id FROM predio_expediente_propietario
                                     WHERE sec_ejec = :sec_ejec AND propietario_id = titular.propietario_id))";

// Of several accounts for the year, the order and LIMIT 1 keep the one with the lowest
// cta_cte_renta_id. A person with none gives no row, unlike the spouse and the domicile.
const char* const sqlCuenta = R"(
    SELECT c.cta_cte_renta_id, c.sec_ejec, cta_cte_renta, tributo, ano_aplicacion, fecha_generacion, base_imponible,
           estado, insoluto, monto_beneficio_pensionista
      FROM cta_cte_renta c JOIN cta_cte_renta_persona p USING (cta_cte_renta_id)
     WHERE c.sec_ejec = :sec_ejec AND tributo = 1 AND ano_aplicacion = :ano
       AND p.propietario_id = titular.propietario_id
     ORDER BY cta_cte_renta_id
     LIMIT 1)";

// Always one row. The person may be registered in any unit; a local domicile lies in this unit's district.
const char* const sqlDomicilio = R"(
    SELECT d.es_foraneo,
           (SELECT nombre FROM departamento WHERE departamento = lugar.departamento) AS departamento,
           (SELECT nombre FROM provincia
             WHERE (departamento, provincia) = (lugar.departamento, lugar.provincia)) AS provincia,
           (SELECT nombre FROM distrito
             WHERE (departamento, provincia, distrito)
                   = (lugar.departamento, lugar.provincia, lugar.distrito)) AS distrito,
           d.tipo_habilitacion, d.nombre_habilitacion, d.tipo_via, d.nombre_via,
           (SELECT descripcion FROM tipo_habilitacion
             WHERE tipo_habilitacion = d.tipo_habilitacion) AS nombre_tipo_habilitacion,
           (SELECT descripcion FROM tipo_via WHERE tipo_via = d.tipo_via) AS nombre_tipo_via,
           cl.habilitacion, cl.via, cl.manzana_urbana, cl.cuadra, cl.lado,
           d.block, d.lote, d.km, d.numero_direccion, d.numero_alterno, d.numero_departamento, d.interior,
           d.email, d.telefono, d.casilla_postal
      FROM entidad_estado unidad
      LEFT JOIN LATERAL (SELECT * FROM persona_municipio
                          WHERE tipo_doc = documento.tipo AND num_doc = documento.numero
                          ORDER BY sec_ejec <> unidad.sec_ejec, persona_municipio_id
                          LIMIT 1) AS d ON true
      LEFT JOIN LATERAL (SELECT d.departamento, d.provincia, d.distrito WHERE d.es_foraneo = 'S'
                         UNION ALL
                         SELECT unidad.departamento, unidad.provincia, unidad.distrito
                          WHERE d.es_foraneo IS DISTINCT FROM 'S') AS lugar ON true
      LEFT JOIN cuadra_lado cl ON (cl.cuadra_lado_id, cl.sec_ejec) = (d.cuadra_lado_id, unidad.sec_ejec)
     WHERE unidad.sec_ejec = :sec_ejec)";

namespace {

// `orden` is written into the statement as it stands and must name a column of `fila`, or its
// position; by default the first. The outer query sorts because an order inside a subquery does
// not bind the query around it.
db::Query deTitular(const QString& sql, const Value& propietario, int ano, const QString& orden = "1")
{
    // The cast gives the parameter a type, which the server could not infer from a bare SELECT of
    // it.
    return {QString("SELECT fila.* FROM (SELECT :propietario::numeric) AS titular (propietario_id), "
                    "LATERAL (%1) AS fila ORDER BY %2")
                .arg(sql, orden),
            {{"propietario", propietario}, {"ano", ano}}};
}

// Needs no order, as the two statements given to it yield a single row each.
db::Query deDocumento(const QString& sql, const Value& tipo, const Value& numero)
{
    // The document is trimmed here because the statements compare it as it comes; the mass print
    // trims it in SQL instead.
    return {QString("SELECT fila.* FROM (SELECT :tipo::text, :numero::text) AS documento (tipo, numero), "
                    "LATERAL (%1) AS fila")
                .arg(sql),
            {{"tipo", tipo.trimmed()}, {"numero", numero.trimmed()}}};
}

} // namespace

// Reads the view directly, so an unknown person gives no row.
db::Query contribuyente(const Value& propietario)
{
    return {
        "SELECT * FROM persona_municipio_vw WHERE sec_ejec = :sec_ejec AND persona_municipio_id = :propietario",
        {{"propietario", propietario}}};
}

db::Query conyuge(const Value& propietario, int ano)
{
    return deTitular(sqlConyuge, propietario, ano);
}

// Asks for all the columns of the view. The %1 of sqlPredios must be filled before deTitular,
// which inserts the text without looking for places inside it.
db::Query predios(const Value& propietario, int ano)
{
    return deTitular(QString(sqlPredios).arg("*"), propietario, ano, "predio_expediente_id");
}

db::Query cuenta(const Value& propietario, int ano)
{
    return deTitular(sqlCuenta, propietario, ano);
}

// `(SELECT)` is one row without columns, so the left join has a row to keep when nobody matches:
// the document then comes back with null names. Type and number are taken from `documento` and not
// from the view for the same reason.
db::Query representante(const Value& tipo, const Value& numero)
{
    return deDocumento(
        R"(SELECT tipo AS tipo_doc, numero AS num_doc, apellido_paterno, apellido_materno, nombre
                            FROM (SELECT) AS siempre
                            LEFT JOIN persona_municipio_vw
                              ON (tipo_doc, num_doc, sec_ejec) = (tipo, numero, :sec_ejec))",
        tipo, numero);
}

db::Query domicilio(const Value& tipo, const Value& numero)
{
    return deDocumento(sqlDomicilio, tipo, numero);
}

} // namespace vask::impresion::hoja
