/*
 * Holds the cashier's queries and the one write that records a receipt. deudaPredial() lists what
 * is owed; pagar() and cobrar() both go through escribir(), which checks that the parts add up and
 * then sends everything to a single server function. When the answer to a COMMIT is lost,
 * quedoGrabado() finds out what became of the receipt. The server refuses by answering a code in a
 * row, which rechazo() turns into a text for the clerk.
 */
#include "cuentas/caja/caja_datos.h"

#include "base/text.h"
#include "cuentas/cuentas_datos.h"
#include "ui/messenger.h"

namespace vask::caja {
namespace {

/// Keeps the advisory locks of receipts clear of others.
constexpr qint64 candadoDeRecibo = 0x43414A41LL << 32;

// Receipt 42 is stored as 0000000042. Writing and searching must both go through here, since a
// search for the bare 42 as text would find nothing.
QString numeroGuardado(qint64 numero)
{
    return zeroPad(numero, 10);
}

// Runs on the caller's executor, inside its transaction if there is one. That works because the
// refusal arrived as an ordinary row: after an SQL error PostgreSQL would reject this query until
// a rollback.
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
    // With 2 units at 15.00 and a property-tax line of 1 at 90.00, total is 120.00 and predial
    // 90.00, so the forms must add up to 120.00 and the instalments to 90.00. Without a
    // property-tax line the instalments must add up to 0.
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
    // Compared exactly: one cent of difference refuses the receipt before anything is sent.
    if (cobrado != total || aplicado != predial)
        throw Refusal("El recibo no cuadra con sus formas de pago o con sus cuotas.");
    return total;
}

/// Writes the receipt and pays its instalments in one call, since the cashier waits for each round trip.
/// Each row answers the receipt's id and 0 beside an instalment as the payment found it, or beside nothing
/// when it pays none.
db::Result escribir(db::Transaction& tx, const Recibo& recibo)
{
    const Decimal total = totalCuadrado(recibo);
    // The server receives parallel arrays, in which position i of each array in a group describes
    // the same line, form or instalment. Every pass of a loop must therefore add one element to
    // each vector of its group, even when the value is null.
    std::vector<Value> tributos, cantidades, unitarios, tipos, bancos, numeros, importesDeForma;
    for (const Recibo::Linea& linea : recibo.lineas) {
        tributos.emplace_back(linea.tributo);
        cantidades.emplace_back(linea.cantidad);
        unitarios.emplace_back(linea.importe);
    }
    for (const Recibo::Forma& forma : recibo.formas) {
        tipos.emplace_back(forma.tipo);
        // Bank 0 stands for no bank and travels as null, as does payer 0 below.
        bancos.push_back(Value(forma.banco).orNull());
        numeros.emplace_back(forma.numero.trimmed());
        importesDeForma.emplace_back(forma.importe);
    }
    std::vector<Value> cuentas, anos, cuotas, importes;
    for (const Recibo::Cuota& cuota : recibo.cuotas) {
        cuentas.emplace_back(cuota.cuenta);
        anos.emplace_back(cuota.ano);
        cuotas.emplace_back(cuota.cuota);
        importes.emplace_back(cuota.importe);
    }
    db::Result filas = tx.queryPrepared(
        R"(SELECT r.recibo_id, r.respuesta, (r.cuota).*
             FROM pago.cobra_recibo(:candado, :sec_ejec, :propietario, :numero, :total, :fecha, :documento, :nota,
                                    :ano, :tributos::numeric[], :cantidades::numeric[], :unitarios::numeric[],
                                    :tipos::text[], :bancos::numeric[], :numeros::text[], :importes_forma::numeric[],
                                    :cuentas::numeric[], :anos::numeric[], :cuotas::numeric[],
                                    :importes::numeric[]) AS r
            ORDER BY (r.cuota).ano_aplicacion, (r.cuota).cuota, (r.cuota).cta_cte_renta_id)",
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
         {"importes_forma", db::arrayOf(importesDeForma)},
         {"cuentas", db::arrayOf(cuentas)},
         {"anos", db::arrayOf(anos)},
         {"cuotas", db::arrayOf(cuotas)},
         {"importes", db::arrayOf(importes)}});
    // Column 1 is `respuesta`. The first row is enough, because a refusal applies to the whole
    // receipt and not to one instalment.
    if (const Value codigo = filas.value(0, 1); codigo != 0)
        throw rechazo(tx, codigo, "Error");
    return filas;
}

} // namespace

// The cuts to 2 and 30 characters match the widths of tipo_forma_pago and nombre in CurForPag,
// which is filled from these rows.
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

// sec_ejec can stand unqualified in the WHERE because both joins merge it through USING; joined
// with ON it would be ambiguous.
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
        db.queryPrepared(R"(SELECT *
                                     FROM pago.cuotas_por_cobrar(:propietario, :sec_ejec, :tributo)
                                    ORDER BY ano_aplicacion, cuota, cta_cte_renta_id)",
                         {{"propietario", propietario}, {"tributo", cuentas::impuestoPredial}});
    // No rows means nothing is pending, which is not a refusal. The code is in column 0 here,
    // whereas escribir() finds it in column 1.
    if (const Value codigo = deuda.isEmpty() ? Value(0) : deuda.value(0, 0); codigo != 0)
        throw rechazo(db, codigo, avisoDelPrograma);
    return deuda;
}

qint64 pagar(db::Transaction& tx, const Recibo& recibo)
{
    return escribir(tx, recibo).value(0, 0).integer();
}

Cobro cobrar(db::Transaction& tx, const Recibo& recibo)
{
    db::Result filas = escribir(tx, recibo);
    // Braces evaluate from left to right, so the id is read before the rows are moved away. A
    // receipt without instalments still brings a row holding its id, with nothing beside it; an
    // empty result is answered instead, so that nobody takes that row for an instalment.
    return {filas.value(0, 0).integer(), recibo.cuotas.empty() ? db::Result() : std::move(filas)};
}

bool quedoGrabado(db::Transaction& tx, qint64 reciboId, qint64 numero)
{
    // The key is the base also passed to pago.cobra_recibo plus the receipt's id, and the lock
    // lasts until this transaction ends. It must be a statement of its own ahead of the SELECT:
    // within a single statement the snapshot would predate the wait, and a receipt committed
    // during it could be missed.
    tx.query("SELECT pg_advisory_xact_lock(:candado)", {{"candado", candadoDeRecibo + reciboId}});
    // The number too: after a crash the server may hand out again an id that was never committed.
    return tx.exists(
        "SELECT FROM recibo WHERE sec_ejec = :sec_ejec AND recibo_id = :id AND numero_recibo = :numero",
        {{"id", reciboId}, {"numero", numeroGuardado(numero)}});
}

} // namespace vask::caja
