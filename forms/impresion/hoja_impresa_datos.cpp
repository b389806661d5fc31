#include "impresion/datos_impresos.h"

namespace vask::impresion {
namespace {

// The domicile is the representative's when the declaration names one, in whichever unit that person is
// registered. A local domicile lies in the unit's own district.
const char* const titulares = R"(
    SELECT t.predio_id, t.predio_expediente_id, t.propietario_id, t.tipo_parentesco, t.situacion, t.estado,
           t.sec_ejec, t.tipo_doc, t.num_doc, t.apellido_paterno, t.apellido_materno, t.nombre,
           (SELECT nombre FROM departamento WHERE departamento = lugar.departamento) AS departamento,
           (SELECT nombre FROM provincia
             WHERE (departamento, provincia) = (lugar.departamento, lugar.provincia)) AS provincia,
           (SELECT nombre FROM distrito
             WHERE (departamento, provincia, distrito)
                   = (lugar.departamento, lugar.provincia, lugar.distrito)) AS distrito,
           d.tipo_habilitacion, d.nombre_habilitacion, cl.manzana_urbana, d.tipo_via, d.nombre_via, d.block, d.lote,
           d.km, d.numero_direccion, d.numero_alterno, d.numero_departamento, d.interior, d.email, d.telefono,
           d.casilla_postal, cl.habilitacion, cl.via,
           (SELECT descripcion FROM tipo_via WHERE tipo_via = d.tipo_via) AS nombre_tipo_via,
           t.es_inafecto, t.es_exonerado AS es_pensionista, t.base_legal, t.expediente_administrativo,
           t.remuneracion_pensionista, t.descripcion_base_legal
      FROM predio_expediente e
      JOIN entidad_estado unidad USING (sec_ejec)
      JOIN LATERAL (SELECT * FROM declarante_vw
                     WHERE (predio_expediente_id, sec_ejec, tipo_parentesco) = (e.predio_expediente_id, e.sec_ejec, 1)
                     LIMIT 1) AS t ON true
     CROSS JOIN LATERAL (SELECT rtrim(e.tipo_doc_representante), rtrim(e.num_doc_representante)) AS r (tipo, numero)
      LEFT JOIN LATERAL (SELECT * FROM persona_municipio
                          WHERE tipo_doc = CASE WHEN '' IN (r.tipo, r.numero) THEN t.tipo_doc ELSE r.tipo END
                            AND num_doc = CASE WHEN '' IN (r.tipo, r.numero) THEN t.num_doc ELSE r.numero END
                          ORDER BY sec_ejec <> e.sec_ejec, persona_municipio_id
                          LIMIT 1) AS d ON true
      LEFT JOIN LATERAL (SELECT d.departamento, d.provincia, d.distrito WHERE d.es_foraneo = 'S'
                         UNION ALL
                         SELECT unidad.departamento, unidad.provincia, unidad.distrito
                          WHERE d.es_foraneo IS DISTINCT FROM 'S') AS lugar ON true
      LEFT JOIN cuadra_lado cl ON (cl.cuadra_lado_id, cl.sec_ejec) = (d.cuadra_lado_id, e.sec_ejec)
     WHERE e.sec_ejec = :sec_ejec AND e.predio_expediente_id = ANY(:ids)
     ORDER BY e.predio_expediente_id)";

const char* const representantes = R"(
    SELECT e.predio_expediente_id, p.persona_municipio_id, p.sec_ejec,
           p.tipo_doc, p.num_doc, p.apellido_paterno, p.apellido_materno, p.nombre
      FROM predio_expediente e
      JOIN persona_municipio_vw p ON (p.tipo_doc, p.num_doc, p.sec_ejec)
                                     = (rtrim(e.tipo_doc_representante), rtrim(e.num_doc_representante), e.sec_ejec)
     WHERE e.sec_ejec = :sec_ejec AND e.predio_expediente_id = ANY(:ids)
     ORDER BY e.predio_expediente_id)";

/// The rows of a statement about `titular.propietario_id`, read once for each titular and repeated under each
/// of the titular's declarations.
QString porTitular(const QString& sql, const QString& orden = "1")
{
    return QString(R"(
        WITH hoja AS (SELECT predio_expediente_id, propietario_id FROM predio_expediente_propietario
                       WHERE sec_ejec = :sec_ejec AND predio_expediente_id = ANY(:ids) AND tipo_parentesco = 1)
        SELECT hoja.predio_expediente_id, fila.*
          FROM (SELECT DISTINCT propietario_id FROM hoja) AS titular
         CROSS JOIN LATERAL (%1 OFFSET 0) AS fila
          JOIN hoja ON hoja.propietario_id = titular.propietario_id
         ORDER BY 1, %2)")
        .arg(sql, orden);
}

// Always one row, blank without a spouse. Where the declarations name several, the latest counts.
const char* const conyuge = R"(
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

const char* const predios = R"(
    SELECT habilitacion_nombre, via_nombre, numero_direccion, predio_expediente_id AS predio_expediente_ori,
           autoavaluo
      FROM predio_exp_resumen_ubica_vw
     WHERE sec_ejec = :sec_ejec AND ano_aplicacion = :ano
       AND predio_expediente_id IN (SELECT predio_expediente_id FROM predio_expediente_propietario
                                     WHERE sec_ejec = :sec_ejec AND propietario_id = titular.propietario_id))";

const char* const cuenta = R"(
    SELECT c.cta_cte_renta_id, c.sec_ejec, cta_cte_renta, tributo, ano_aplicacion, fecha_generacion, base_imponible,
           estado, insoluto, monto_beneficio_pensionista
      FROM cta_cte_renta c JOIN cta_cte_renta_persona p USING (cta_cte_renta_id)
     WHERE c.sec_ejec = :sec_ejec AND tributo = 1 AND ano_aplicacion = :ano
       AND p.propietario_id = titular.propietario_id
     ORDER BY cta_cte_renta_id
     LIMIT 1)";

} // namespace

std::vector<CursorImpreso> cursoresDeHojaResumen()
{
    const QString maestro = "SQLPredio_Expediente_Propietario";
    return {{maestro, titulares},
            {"SQLConyuge_Resumen", porTitular(conyuge), maestro},
            {"SQLNumero_Documento", representantes, maestro},
            {"SQLPredios_Contribuyente", porTitular(predios, "predio_expediente_ori"), maestro},
            {"SQLCta_Cte_Renta", porTitular(cuenta), maestro}};
}

} // namespace vask::impresion
