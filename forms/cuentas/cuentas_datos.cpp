/*
 * Holds the SQL for the property tax account. Some functions only describe a query for a cursor to
 * load, while others run at once on the executor or transaction they are given. None of them
 * commits, so the caller decides what belongs together. The parameter :sec_ejec is never in the
 * lists here, so whatever runs the statements has to supply it.
 */
#include "cuentas/cuentas_datos.h"

namespace vask::cuentas {

db::Query entidad()
{
    return {"SELECT * FROM entidad_estado WHERE sec_ejec = :sec_ejec"};
}

db::Query contribuyente(qint64 propietario)
{
    // The outer join keeps the person even when the document type has no description.
    return {R"(SELECT p.*, d.descripcion AS descripcion_doc
                 FROM persona_municipio_vw p
                 LEFT JOIN codigo_general_det d
                        ON (d.codigo, d.codigo_det) = ('DOC_ID_PERSONA', p.tipo_doc)
                WHERE p.sec_ejec = :sec_ejec AND p.persona_municipio_id = :id)",
            {{"id", propietario}}};
}

db::Query declaraciones(qint64 propietario, int ano)
{
    // The table of owners is joined twice: persona finds the declarations in which the taxpayer
    // has any part, titular demands that each also has a row with tipo_parentesco 1. A spouse thus
    // sees the declaration of the titular, and DISTINCT folds the repeats that the double join can
    // bring. The other joins are inner, so a declaration without a summary or a row for the year
    // is left out.
    return {R"(SELECT DISTINCT predio_expediente_id, e.numero_declaracion, e.numero_recepcion, r.autoavaluo,
                      predio_id, r.estado_proceso
                 FROM predio_expediente_propietario persona
                 JOIN predio_expediente_propietario titular USING (sec_ejec, predio_expediente_id, predio_id)
                 JOIN predio_expediente e USING (sec_ejec, predio_expediente_id, predio_id)
                 JOIN predio_resumen r USING (sec_ejec, predio_expediente_id)
                 JOIN predio_anual a USING (sec_ejec, predio_id, ano_aplicacion)
                WHERE sec_ejec = :sec_ejec AND persona.propietario_id = :propietario
                  AND titular.tipo_parentesco = 1 AND ano_aplicacion = :ano
                ORDER BY predio_expediente_id)",
            {{"propietario", propietario}, {"ano", ano}}};
}

qint64 ultimaCuenta(db::Executor& db, qint64 propietario, int ano)
{
    return db
        .scalar("SELECT ctacte.cuenta(:sec_ejec, :propietario, :tributo, :ano)",
                {{"propietario", propietario}, {"tributo", impuestoPredial}, {"ano", ano}})
        .integer();
}

db::Query cabecera(qint64 cuenta)
{
    return {"SELECT * FROM cta_cte_renta WHERE sec_ejec = :sec_ejec AND cta_cte_renta_id = :cuenta",
            {{"cuenta", cuenta}}};
}

db::Query cuotas(qint64 cuenta)
{
    return {"SELECT * FROM cta_cte_renta_cuota WHERE cta_cte_renta_id = :cuenta ORDER BY cuota",
            {{"cuenta", cuenta}}};
}

db::Query bases(qint64 cuenta)
{
    return {"SELECT * FROM cta_cte_renta_dj WHERE sec_ejec = :sec_ejec AND cta_cte_renta_id = :cuenta",
            {{"cuenta", cuenta}}};
}

void marcarEnProceso(db::Transaction& tx, const std::vector<Value>& predios, int ano)
{
    // Only rows of the given year change, and an empty list matches none.
    tx.execute(R"(UPDATE predio_anual SET estado_proceso = 'P'
                   WHERE sec_ejec = :sec_ejec AND ano_aplicacion = :ano AND predio_id = ANY(:predios))",
               {{"ano", ano}, {"predios", db::arrayOf(predios)}});
}

Generacion generar(db::Transaction& tx, qint64 propietario, int ano)
{
    // Reads the first row straight away, so it counts on the function returning one.
    const Record salida =
        tx.query("SELECT * FROM ctacte.generarctacte(:sec_ejec, :ano, :propietario, :tributo)",
                 {{"ano", ano}, {"propietario", propietario}, {"tributo", impuestoPredial}})[0];
    // A vRespuesta1 of 1 is the refusal; any other value counts as generated.
    return {salida["vRespuesta1"] != 1, salida["pCtaCteRentaId"].integer(), salida["pMensaje"].text()};
}

Cancelacion cancelar(db::Transaction& tx, qint64 propietario, int ano)
{
    // A payment holds its account until it commits, so the test that follows this lock misses none.
    std::vector<Value> cuentas;
    // FOR UPDATE OF c locks the account rows but not those of their persons, and the fixed order
    // keeps two cancellations of the same accounts from blocking each other. Accounts with a
    // saldo_inicial_id are neither locked nor collected, so they cannot reach the deletes.
    for (const Record& cuenta :
         tx.query(R"(SELECT cta_cte_renta_id
                       FROM cta_cte_renta c
                       JOIN cta_cte_renta_persona t USING (cta_cte_renta_id, sec_ejec)
                      WHERE sec_ejec = :sec_ejec AND t.propietario_id = :propietario AND c.tributo = :tributo
                        AND c.ano_aplicacion = :ano AND c.saldo_inicial_id IS NULL
                      ORDER BY cta_cte_renta_id
                        FOR UPDATE OF c)",
                  {{"propietario", propietario}, {"tributo", impuestoPredial}, {"ano", ano}}))
        cuentas.push_back(cuenta["cta_cte_renta_id"]);
    if (cuentas.empty())
        return Cancelacion::SinCuenta;

    // There is no filter by year or account here: a payment made on the 2019 account also stops
    // the cancellation of 2020.
    if (tx.exists(
            R"(SELECT FROM cta_cte_renta_persona JOIN cta_cte_renta_pago USING (cta_cte_renta_id, sec_ejec)
                      WHERE sec_ejec = :sec_ejec AND propietario_id = :propietario)",
            {{"propietario", propietario}}))
        return Cancelacion::ConPagos;

    // The account row goes last, so no detail is left pointing at an account already gone. Table
    // names cannot be bound as parameters, hence the joined text, taken from this fixed list.
    for (const QString tabla :
         {"cta_cte_renta_dj", "cta_cte_renta_cuota", "cta_cte_renta_persona", "cta_cte_renta"})
        tx.execute("DELETE FROM " + tabla + " WHERE cta_cte_renta_id = ANY(:cuentas)",
                   {{"cuentas", db::arrayOf(cuentas)}});
    return Cancelacion::Cancelada;
}

// With cuenta 0 the test reads 0 IN (0, id), true for every row, so all accounts come back; with
// 57 it holds only for rows of account 57.
db::Result deuda(db::Transaction& tx, qint64 propietario, Cuotas cuales, qint64 cuenta)
{
    // The rows that pago.cuotas_cta_cte would leave in its work table, in one round trip.
    return tx.query(
        R"(SELECT * FROM pago.estado_cta_cte(:propietario, :todas, :sec_ejec)
                        WHERE :cuenta::numeric IN (0, cta_cte_renta_id)
                        ORDER BY ano_aplicacion, cuota, cta_cte_renta_id)",
        {{"propietario", propietario}, {"todas", cuales == Cuotas::Todas ? "S" : "N"}, {"cuenta", cuenta}});
}

db::Result deuda(db::Transaction& tx, qint64 propietario, const std::vector<Cuota>& cuales)
{
    // Two lists filled in step, so the same position in both describes one instalment: instalments
    // 1 and 2 of account 12 become {12, 12} and {1, 2}.
    std::vector<Value> cuentas, numeros;
    for (const Cuota& cuota : cuales) {
        cuentas.emplace_back(cuota.cuenta);
        numeros.emplace_back(cuota.numero);
    }
    return tx.query(
        R"(SELECT * FROM pago.estado_de_cuotas(:propietario, :sec_ejec, :cuentas::numeric[], :cuotas::numeric[])
                        ORDER BY ano_aplicacion, cuota, cta_cte_renta_id)",
        {{"propietario", propietario}, {"cuentas", db::arrayOf(cuentas)}, {"cuotas", db::arrayOf(numeros)}});
}

} // namespace vask::cuentas
