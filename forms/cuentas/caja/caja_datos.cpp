#include "cuentas/caja/caja_datos.h"

#include "base/text.h"
#include "cuentas/cuentas_datos.h"
#include "ui/messenger.h"

namespace vask::caja {
namespace {

/// Keeps the advisory locks of receipts clear of others.
constexpr qint64 candadoDeRecibo = 0x43414A41LL << 32;

QString numeroGuardado(qint64 numero)
{
    return zeroPad(numero, 10);
}

Refusal rechazo(db::Executor& db, const Value& codigo, const QString& titulo)
{
    const QString texto =
        db.scalar("SELECT descripcion FROM mensaje_error WHERE mensaje_error = :codigo", {{"codigo", codigo}})
            .trimmed();
    return Refusal({texto.isEmpty() ? "ERROR DESCONOCIDO..." : texto, Message::Question, titulo});
}

/// The total, once it is known that the forms bring it and that the instalments take the property-tax line.
Decimal totalCuadrado(const Recibo& recibo)
{
    Decimal total, predial, cobrado, aplicado;
    for (const Recibo::Linea& linea : recibo.lineas) {
        total += linea.cantidad * linea.importe;
        if (linea.tributo == cuentas::impuestoPredial)
            predial += linea.cantidad * linea.importe;
    }
    for (const Recibo::Forma& forma : recibo.formas)
        cobrado += forma.importe;
    for (const Recibo::Cuota& cuota : recibo.cuotas)
        aplicado += cuota.importe;
    if (cobrado != total || aplicado != predial)
        throw Refusal("El recibo no cuadra con sus formas de pago o con sus cuotas.");
    return total;
}

/// Draws the id, holding its lock until the transaction ends, and writes the receipt with its lines and
/// forms, in one round trip: the cashier waits for each. A workstation that vanishes in the middle of a
/// payment is dropped by the server before those who wait for its locks give up.
qint64 escribirRecibo(db::Transaction& tx, const Recibo& recibo, const Decimal& total)
{
    std::vector<Value> tributos, cantidades, unitarios, tipos, bancos, numeros, importes;
    for (const Recibo::Linea& linea : recibo.lineas) {
        tributos.emplace_back(linea.tributo);
        cantidades.emplace_back(linea.cantidad);
        unitarios.emplace_back(linea.importe);
    }
    for (const Recibo::Forma& forma : recibo.formas) {
        tipos.emplace_back(forma.tipo);
        bancos.push_back(Value(forma.banco).orNull());
        numeros.emplace_back(forma.numero.trimmed());
        importes.emplace_back(forma.importe);
    }
    return tx
        .queryPrepared(
            R"(WITH reservado AS (
                   SELECT id, pg_advisory_xact_lock(:candado + id),
                          set_config('idle_in_transaction_session_timeout', '20s', true)
                     FROM nextval('caja_seq') AS id
               ), cabecera AS (
                   INSERT INTO recibo (sec_ejec, propietario_id, recibo_id, numero_recibo, importe, fecha_emision,
                                       documento_interno, nota, estado)
                   SELECT :sec_ejec, :propietario, id, :numero, :total, :fecha, :documento, :nota, 'P'
                     FROM reservado
               ), lineas AS (
                   INSERT INTO recibo_detalle (sec_ejec, recibo_id, tributo, ano_aplicacion, cantidad, importe, estado)
                   SELECT :sec_ejec, id, l.tributo, :ano, l.cantidad, l.importe, 'P'
                     FROM reservado, unnest(:tributos::numeric[], :cantidades::numeric[], :unitarios::numeric[])
                                     AS l (tributo, cantidad, importe)
               ), formas AS (
                   INSERT INTO recibo_forma_pago (sec_ejec, recibo_id, tipo_forma_pago, banco, numero, importe)
                   SELECT :sec_ejec, id, f.tipo, f.banco, f.numero, f.importe
                     FROM reservado, unnest(:tipos::text[], :bancos::numeric[], :numeros::text[], :importes::numeric[])
                                     AS f (tipo, banco, numero, importe)
               )
               SELECT id FROM reservado)",
            {{"candado", candadoDeRecibo},
             {"propietario", Value(recibo.propietario).orNull()},
             {"numero", numeroGuardado(recibo.numero)},
             {"total", total},
             {"fecha", recibo.fecha},
             {"documento", recibo.documentoInterno.trimmed()},
             {"nota", recibo.nota.trimmed()},
             {"ano", recibo.ano},
             {"tributos", db::arrayOf(tributos)},
             {"cantidades", db::arrayOf(cantidades)},
             {"unitarios", db::arrayOf(unitarios)},
             {"tipos", db::arrayOf(tipos)},
             {"bancos", db::arrayOf(bancos)},
             {"numeros", db::arrayOf(numeros)},
             {"importes", db::arrayOf(importes)}})
        .value(0, 0)
        .integer();
}

/// Pays the receipt's instalments with `funcion`, which answers the code of a refusal first, then the
/// instalments as it found them.
db::Result pagarCuotas(db::Transaction& tx, const Recibo& recibo, const QString& funcion)
{
    std::vector<Value> cuentas, anos, cuotas, importes;
    for (const Recibo::Cuota& cuota : recibo.cuotas) {
        cuentas.emplace_back(cuota.cuenta);
        anos.emplace_back(cuota.ano);
        cuotas.emplace_back(cuota.cuota);
        importes.emplace_back(cuota.importe);
    }
    db::Result pagadas = tx.queryPrepared(funcion, {{"propietario", recibo.propietario},
                                                    {"cuentas", db::arrayOf(cuentas)},
                                                    {"anos", db::arrayOf(anos)},
                                                    {"cuotas", db::arrayOf(cuotas)},
                                                    {"importes", db::arrayOf(importes)},
                                                    {"numero", numeroGuardado(recibo.numero)}});
    if (const Value codigo = pagadas.isEmpty() ? Value(0) : pagadas.value(0, 0); codigo != 0)
        throw rechazo(tx, codigo, "Error");
    return pagadas;
}

qint64 escribir(db::Transaction& tx, const Recibo& recibo)
{
    return escribirRecibo(tx, recibo, totalCuadrado(recibo));
}

} // namespace

db::Query formasDePago()
{
    return {R"(SELECT left(codigo_det, 2) AS tipo_forma_pago, left(descripcion, 30) AS nombre
                 FROM codigo_general_det
                WHERE codigo = 'RECIBO_FORMA_PAGO' AND estado = 'A'
                ORDER BY codigo_det)"};
}

db::Query tributos(int ano)
{
    return {R"(SELECT tributo, t.nombre
                 FROM tributo_periodo p JOIN tributo t USING (sec_ejec, tributo)
                WHERE sec_ejec = :sec_ejec AND p.ano_aplicacion = :ano AND t.tipo_tributo = 'I'
                ORDER BY t.nombre COLLATE espanol, tributo)",
            {{"ano", ano}}};
}

db::Query pagosDeCuota(qint64 propietario, int cuota)
{
    return {R"(SELECT p.*
                 FROM cta_cte_renta_persona t
                 JOIN cta_cte_renta c USING (cta_cte_renta_id, sec_ejec)
                 JOIN cta_cte_renta_pago p USING (cta_cte_renta_id, sec_ejec)
                WHERE sec_ejec = :sec_ejec AND t.propietario_id = :propietario AND c.estado_proceso = 'A'
                  AND p.cuota = :cuota
                ORDER BY p.fecha_pago, p.cta_cte_renta_pago_id)",
            {{"propietario", propietario}, {"cuota", cuota}}};
}

bool numeroUsado(db::Executor& db, qint64 numero)
{
    return db.exists("SELECT FROM recibo WHERE sec_ejec = :sec_ejec AND numero_recibo = :numero",
                     {{"numero", numeroGuardado(numero)}});
}

db::Result deudaPredial(db::Executor& db, qint64 propietario)
{
    // A single statement sees one state of the accounts, and needs no transaction of its own.
    db::Result deuda =
        db.queryPrepared(R"(SELECT c.respuesta, (c.cuota).*
                                     FROM pago.cuotas_por_cobrar(:propietario, :sec_ejec, :tributo) AS c
                                    ORDER BY (c.cuota).ano_aplicacion, (c.cuota).cuota, (c.cuota).cta_cte_renta_id)",
                         {{"propietario", propietario}, {"tributo", cuentas::impuestoPredial}});
    if (const Value codigo = deuda.isEmpty() ? Value(0) : deuda.value(0, 0); codigo != 0)
        throw rechazo(db, codigo, avisoDelPrograma);
    return deuda;
}

qint64 pagar(db::Transaction& tx, const Recibo& recibo)
{
    const qint64 id = escribir(tx, recibo);
    if (!recibo.cuotas.empty())
        pagarCuotas(tx, recibo, R"(SELECT pago.paga_cuotas(:propietario, :sec_ejec, :cuentas::numeric[],
                                                            :anos::numeric[], :cuotas::numeric[],
                                                            :importes::numeric[], :numero))");
    return id;
}

Cobro cobrar(db::Transaction& tx, const Recibo& recibo)
{
    Cobro cobro{escribir(tx, recibo), {}};
    if (!recibo.cuotas.empty())
        cobro.cuotas = pagarCuotas(tx, recibo, R"(SELECT c.respuesta, (c.cuota).*
                                                    FROM pago.cobra_cuotas(:propietario, :sec_ejec,
                                                                           :cuentas::numeric[], :anos::numeric[],
                                                                           :cuotas::numeric[], :importes::numeric[],
                                                                           :numero) AS c
                                                   ORDER BY (c.cuota).ano_aplicacion, (c.cuota).cuota,
                                                            (c.cuota).cta_cte_renta_id)");
    return cobro;
}

bool quedoGrabado(db::Transaction& tx, qint64 reciboId, qint64 numero)
{
    tx.query("SELECT pg_advisory_xact_lock(:candado)", {{"candado", candadoDeRecibo + reciboId}});
    // The number too: after a crash the server may hand out again an id that was never committed.
    return tx.exists(
        "SELECT FROM recibo WHERE sec_ejec = :sec_ejec AND recibo_id = :id AND numero_recibo = :numero",
        {{"id", reciboId}, {"numero", numeroGuardado(numero)}});
}

} // namespace vask::caja
