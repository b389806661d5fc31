/*
 * Defines the cursors of a mass print of summary sheets, one sheet for each declaration of the
 * batch that has a titular. The master finds the titular and the document whose domicile is
 * printed, and passes that document to the shared domicile statement, joined laterally. The spouse
 * and the account depend on the person and not on the declaration, so porTitular wraps their
 * shared statements to read them once for each person. The representative and the properties have
 * statements of their own that take the whole batch. Each detail carries predio_expediente_id, by
 * which it is related to the master.
 */
#include "impresion/datos_impresos.h"
#include "impresion/hoja_resumen_datos.h"

namespace vask::impresion {
namespace {

// The domicile is the representative's when the declaration names one.
const char* const titulares = R"(
    SELECT t.predio_id, t.predio_expediente_id, t.propietario_id, t.tipo_parentesco, t.situacion, t.estado,
           t.sec_ejec, t.tipo_doc, t.num_doc, t.apellido_paterno, t.apellido_materno, t.nombre, domicilio.*,
           t.es_inafecto, t.es_exonerado AS es_pensionista, t.base_legal, t.expediente_administrativo,
           t.remuneracion_pensionista, t.descripcion_base_legal
      FROM predio_expediente e
      JOIN LATERAL (SELECT * FROM declarante_vw
                     WHERE (predio_expediente_id, sec_ejec, tipo_parentesco) = (e.predio_expediente_id, e.sec_ejec, 1)
                     LIMIT 1) AS t ON true
     CROSS JOIN LATERAL (SELECT rtrim(e.tipo_doc_representante), rtrim(e.num_doc_representante)) AS r (tipo, numero)
     CROSS JOIN LATERAL (SELECT CASE WHEN '' IN (r.tipo, r.numero) THEN t.tipo_doc ELSE r.tipo END,
                                CASE WHEN '' IN (r.tipo, r.numero) THEN t.num_doc ELSE r.numero END
                        ) AS documento (tipo, numero)
     CROSS JOIN LATERAL (%1) AS domicilio
     WHERE e.sec_ejec = :sec_ejec AND e.predio_expediente_id = ANY(:ids)
     ORDER BY e.predio_expediente_id)";

// Gives no row when the declaration names no representative, or one who is not in the view under
// this unit: the join is an inner one. The document is trimmed on the right before it is compared,
// as the master does for the domicile.
const char* const representantes = R"(
    SELECT e.predio_expediente_id, p.persona_municipio_id, p.sec_ejec,
           p.tipo_doc, p.num_doc, p.apellido_paterno, p.apellido_materno, p.nombre
      FROM predio_expediente e
      JOIN persona_municipio_vw p ON (p.tipo_doc, p.num_doc, p.sec_ejec)
                                     = (rtrim(e.tipo_doc_representante), rtrim(e.num_doc_representante), e.sec_ejec)
     WHERE e.sec_ejec = :sec_ejec AND e.predio_expediente_id = ANY(:ids)
     ORDER BY e.predio_expediente_id)";

// The properties of each declaration's titular in the year, with the names of their places joined: looked up
// row by row, as the view of a declaration's location does, they cost more than the rest of the statement.
const char* const prediosDelTitular = R"(
    SELECT hoja.predio_expediente_id, h.nombre AS habilitacion_nombre, v.nombre AS via_nombre,
           u.numero_direccion, r.autoavaluo, e.predio_expediente_id AS predio_expediente_ori
      FROM predio_expediente_propietario hoja
     CROSS JOIN LATERAL (SELECT DISTINCT predio_expediente_id FROM predio_expediente_propietario
                          WHERE sec_ejec = hoja.sec_ejec AND propietario_id = hoja.propietario_id) AS suyo
      JOIN predio_expediente e ON (e.predio_expediente_id, e.sec_ejec) = (suyo.predio_expediente_id, hoja.sec_ejec)
      JOIN predio_resumen r ON (r.predio_expediente_id, r.sec_ejec) = (e.predio_expediente_id, e.sec_ejec)
      JOIN predio p ON (p.predio_id, p.sec_ejec) = (e.predio_id, e.sec_ejec)
      JOIN predio_ubicacion u ON (u.predio_ubicacion_id, u.sec_ejec) = (p.predio_ubicacion_id, p.sec_ejec)
      JOIN cuadra_lado cl ON (cl.cuadra_lado_id, cl.sec_ejec) = (u.cuadra_lado_id, u.sec_ejec)
      LEFT JOIN habilitacion h ON (h.sec_ejec, h.habilitacion) = (cl.sec_ejec, cl.habilitacion)
      LEFT JOIN via v ON (v.sec_ejec, v.via) = (cl.sec_ejec, cl.via)
     WHERE hoja.sec_ejec = :sec_ejec AND hoja.predio_expediente_id = ANY(:ids) AND hoja.tipo_parentesco = 1
       AND r.ano_aplicacion = :ano
     ORDER BY 1, predio_expediente_ori)";

/// The rows of a statement about `titular.propietario_id`, read once for each titular and repeated under each
/// of the titular's declarations.
QString porTitular(const QString& sql, const QString& orden = "1")
{
    // If titular 7 has declarations 10 and 12 in the batch, `sql` runs once for 7 and the last
    // join repeats its row under 10 and 12. OFFSET 0 keeps the server from merging the subquery
    // into the rest, and means that `sql` may end in a LIMIT but not in an OFFSET of its own. A
    // titular for whom `sql` gives nothing has no row. Both texts go in with one call of arg, so a
    // percent mark inside `sql` is not taken for a place to fill.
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

} // namespace

// The domicile statement takes the place of %1 in the master, where `documento` has already been
// defined by an earlier lateral join; it reads `documento.tipo` and `documento.numero` from there,
// so those names must be kept.
std::vector<CursorImpreso> cursoresDeHojaResumen()
{
    // The name is written once, since the details refer to their parent by this same text.
    const QString maestro = "SQLPredio_Expediente_Propietario";
    return {{maestro, QString(titulares).arg(hoja::sqlDomicilio)},
            {"SQLConyuge_Resumen", porTitular(hoja::sqlConyuge), maestro},
            {"SQLNumero_Documento", representantes, maestro},
            {"SQLPredios_Contribuyente", prediosDelTitular, maestro},
            {"SQLCta_Cte_Renta", porTitular(hoja::sqlCuenta), maestro}};
}

} // namespace vask::impresion
