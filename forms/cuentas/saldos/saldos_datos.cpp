/*
 * Builds the queries for opening balances and their approval documents, and holds the writes that
 * several clerks may attempt at once. The functions that return a db::Query only supply SQL and
 * parameters; the writing ones run inside the caller's transaction, and most of the checks throw
 * when stored rows are no longer as the clerk saw them. A balance goes from N (on no document) to
 * P (on one) through agregar and back through quitar, which share mover. In grabar the balances
 * are locked first, then quotas are checked, then everything is written.
 */
#include "cuentas/saldos/saldos_datos.h"

#include "ui/messenger.h"

#include <set>

namespace vask::saldos {
namespace {

db::Error conflicto()
{
    return {db::Error::UpdateConflict, "Conflicto de actualización: otro usuario cambió o eliminó el saldo"};
}

/// The stored balances that are deleted, that are modified by a new one, or whose quotas change.
std::vector<CursorRow> saldosTocados(const Cursor& saldos, const Cursor& cuotas)
{
    // For a new balance 8 that modifies 5 and has its own quotas, ids holds 5 and 8: 5 is stored
    // and gets listed, 8 is only added so far and is passed over. A balance that is changed itself
    // and also named in ids can come twice, which costs no more than a second lock in the same
    // transaction.
    std::vector<CursorRow> tocados;
    std::set<Value> ids;
    for (const CursorRow& saldo : saldos.pending()) {
        if (saldo.isAdded())
            ids.insert(saldo["saldo_inicial_anterior_id"]);
        else
            tocados.push_back(saldo);
    }
    for (const CursorRow& cuota : cuotas.pending())
        ids.insert(cuota["saldo_inicial_id"]);
    for (const CursorRow& saldo : saldos.rows())
        if (!saldo.isAdded() && ids.contains(saldo["saldo_inicial_id"]))
            tocados.push_back(saldo);
    return tocados;
}

/// The approval takes the same lock, so it carries a balance either before this save or after all of it.
void bloquearSinCambios(db::Transaction& tx, const CursorRow& saldo)
{
    const auto guardado = tx.one(R"(SELECT estado_proceso, estado, saldo_inicial_documento_id
                                      FROM saldo_inicial
                                     WHERE sec_ejec = :sec_ejec AND saldo_inicial_id = :id
                                       FOR UPDATE)",
                                 {{"id", saldo["saldo_inicial_id"]}});
    // No row means that somebody deleted the balance; a row that differs means that its state or
    // its document changed since it was read. The lock lasts until the transaction ends.
    if (!guardado || !saldo.holds(*guardado))
        throw conflicto();
}

/// The write-back compares only the columns that change, and none of a deleted row: a quota moved to another
/// year would bring back the amounts that somebody else has just mended.
void exigirSinCambios(db::Transaction& tx, const CursorRow& cuota)
{
    const auto guardada = tx.one(R"(SELECT * FROM saldo_inicial_cuota
                                     WHERE sec_ejec = :sec_ejec AND saldo_inicial_id = :saldo_inicial_id
                                       AND tributo = :tributo AND ano_aplicacion = :ano_aplicacion
                                       AND cuota = :cuota)",
                                 cuota.record());
    // The stored row comes with all its columns, so one changed amount is enough for a conflict,
    // even where the clerk edited another column.
    const auto comoSeLeyo = [&](const Record::Entry& dato) { return cuota.asRead(dato.name) == dato.value; };
    if (!guardada || !std::ranges::all_of(*guardada, comoSeLeyo))
        throw conflicto();
}

/// Runs a statement that moves one balance, while its document cannot be approved.
void mover(db::Transaction& tx, qint64 documento, qint64 saldo, const QString& sentencia)
{
    // The document is locked first, so its state cannot turn to A between this check and the
    // update. The statement itself carries the condition on the balance's state, and zero rows
    // touched therefore means that the balance has moved.
    const Record claves{{"documento", documento}, {"saldo", saldo}};
    if (tx.scalar(R"(SELECT estado_proceso FROM saldo_inicial_documento
                      WHERE sec_ejec = :sec_ejec AND saldo_inicial_documento_id = :documento
                        FOR UPDATE)",
                  claves) == "A")
        throw Refusal("El documento ya fue aprobado por otro usuario.");
    if (tx.execute(sentencia, claves) == 0)
        throw conflicto();
}

} // namespace

db::Query tiposDeSaldo()
{
    return {R"(SELECT left(codigo_det, 2) AS codigo_det, descripcion
                 FROM codigo_general_det
                WHERE codigo = 'TIPO_SALDO_INICIAL' AND estado = 'A'
                ORDER BY codigo_det)"};
}

db::Query tributos(const Value& tributo)
{
    // A null tributo makes the second half of the condition true and lists them all. The value of
    // :sec_ejec is not among these parameters, so whatever runs the query has to bind it.
    return {R"(SELECT tributo, nombre FROM tributo
                WHERE sec_ejec = :sec_ejec AND (tributo = :tributo OR :tributo IS NULL)
                ORDER BY tributo)",
            {{"tributo", tributo}}};
}

db::Query periodos()
{
    return {"SELECT * FROM tributo_periodo WHERE sec_ejec = :sec_ejec"};
}

db::Query parametros()
{
    return {"SELECT * FROM par_ope_rentas WHERE sec_ejec = :sec_ejec"};
}

db::Query deContribuyente(qint64 contribuyente)
{
    return {R"(SELECT s.*, d.cod_doc, d.num_doc
                 FROM saldo_inicial s
                 LEFT JOIN saldo_inicial_documento d USING (sec_ejec, saldo_inicial_documento_id)
                WHERE s.sec_ejec = :sec_ejec AND s.persona_municipio_id = :contribuyente
                ORDER BY s.saldo_inicial_id)",
            {{"contribuyente", contribuyente}}};
}

db::Query cuotas(qint64 contribuyente, const Value& estado)
{
    return {R"(SELECT c.*
                 FROM saldo_inicial s JOIN saldo_inicial_cuota c USING (sec_ejec, saldo_inicial_id)
                WHERE sec_ejec = :sec_ejec AND s.persona_municipio_id = :contribuyente
                  AND (s.estado_proceso = :estado OR :estado IS NULL)
                ORDER BY saldo_inicial_id, c.ano_aplicacion, c.cuota, c.tributo)",
            {{"contribuyente", contribuyente}, {"estado", estado}}};
}

qint64 siguienteId(db::Executor& db)
{
    // Sequence numbers are not given back on a rollback, so ids are unique but may have gaps.
    return db.nextValue("saldo_inicial_seq");
}

void grabar(db::Transaction& tx, Cursor& saldos, Cursor& cuotas)
{
    // With the balances locked before the quotas are compared, another grabar on the same balance
    // has to wait and cannot alter its quotas between the check and the write.
    for (const CursorRow& saldo : saldosTocados(saldos, cuotas))
        bloquearSinCambios(tx, saldo);
    for (const CursorRow& cuota : cuotas.pending())
        if (!cuota.isAdded())
            exigirSinCambios(tx, cuota);
    // A deleted quota goes before its balance, and before a quota entered again with its key.
    for (const CursorRow& cuota : cuotas.pending())
        if (cuota.isDeleted())
            cuotas.commit(cuota);
    // New balances are inserted before the quotas that carry their id.
    saldos.commit();
    cuotas.commit();
}

db::Query codigosDeDocumento()
{
    return {
        "SELECT cod_doc, nombre FROM maestro_documento WHERE cod_doc IN ('101', '102', '103') ORDER BY cod_doc"};
}

db::Query documentosDe(int codigo)
{
    return {R"(SELECT num_doc, CASE estado_proceso WHEN 'A' THEN 'APROBADO' WHEN 'R' THEN 'RECHAZADO'
                                                   ELSE 'PENDIENTE' END AS estado_descri
                 FROM saldo_inicial_documento
                WHERE sec_ejec = :sec_ejec AND cod_doc = :codigo
                ORDER BY num_doc)",
            {{"codigo", codigo}}};
}

db::Query documento(int codigo, const QString& numero)
{
    return {
        "SELECT * FROM saldo_inicial_documento WHERE sec_ejec = :sec_ejec AND cod_doc = :codigo AND num_doc = :numero",
        {{"codigo", codigo}, {"numero", numero}}};
}

db::Query deDocumento(const Value& documento)
{
    // A sum over no rows is null, so IS NOT NULL drops a balance without quotas, while one whose
    // quotas add up to 0 stays. A single quota of 100.00 with 5.00, 0.00 and 2.50 beside it gives
    // an importe of 107.50.
    return {R"(SELECT s.saldo_inicial_id, s.persona_municipio_id, s.fecha_registro, s.estado_proceso,
                      tipo_doc, num_doc, p.apellido_paterno, p.apellido_materno, p.nombre, c.importe
                 FROM saldo_inicial s
                 JOIN persona_municipio USING (sec_ejec, persona_municipio_id)
                 JOIN persona p USING (tipo_doc, num_doc)
                CROSS JOIN LATERAL (SELECT sum(importe_cuota + importe_tim + importe_ipm + importe_emision) AS importe
                                      FROM saldo_inicial_cuota
                                     WHERE sec_ejec = s.sec_ejec AND saldo_inicial_id = s.saldo_inicial_id) c
                WHERE s.sec_ejec = :sec_ejec AND s.saldo_inicial_documento_id = :documento
                  AND c.importe IS NOT NULL
                ORDER BY s.saldo_inicial_id)",
            {{"documento", documento}}};
}

db::Query candidatos(qint64 contribuyente)
{
    return {R"(SELECT * FROM saldo_inicial
                WHERE sec_ejec = :sec_ejec AND persona_municipio_id = :contribuyente AND estado_proceso IN ('N', 'R')
                ORDER BY saldo_inicial_id)",
            {{"contribuyente", contribuyente}}};
}

void crearDocumento(db::Transaction& tx, int codigo, const QString& numero)
{
    tx.execute(R"(INSERT INTO saldo_inicial_documento (sec_ejec, saldo_inicial_documento_id, cod_doc, num_doc)
                  VALUES (:sec_ejec, nextval('saldo_inicial_documento_seq'), :codigo, :numero))",
               {{"codigo", codigo}, {"numero", numero}});
}

void agregar(db::Transaction& tx, qint64 documento, qint64 saldo)
{
    // Only a balance in N matches; one that another clerk has put on a document meanwhile yields
    // zero rows and the conflict in mover.
    mover(tx, documento, saldo,
          R"(UPDATE saldo_inicial SET saldo_inicial_documento_id = :documento, estado_proceso = 'P'
              WHERE sec_ejec = :sec_ejec AND saldo_inicial_id = :saldo AND estado_proceso = 'N')");
}

void quitar(db::Transaction& tx, qint64 documento, qint64 saldo)
{
    // Naming the document as well keeps a balance that has since gone to another one from being
    // pulled off it.
    mover(tx, documento, saldo,
          R"(UPDATE saldo_inicial SET saldo_inicial_documento_id = NULL, estado_proceso = 'N'
              WHERE sec_ejec = :sec_ejec AND saldo_inicial_id = :saldo AND estado_proceso = 'P'
                AND saldo_inicial_documento_id = :documento)");
}

void reabrir(db::Transaction& tx, qint64 documento)
{
    tx.execute(R"(UPDATE saldo_inicial_documento SET estado_proceso = 'P'
                   WHERE sec_ejec = :sec_ejec AND saldo_inicial_documento_id = :documento AND estado_proceso = 'R')",
               {{"documento", documento}});
}

std::optional<QString> aprobar(db::Transaction& tx, qint64 documento)
{
    // The refusal comes back as data: vRespuesta1 of 1 gives the text of pMensaje, any other value
    // gives nullopt. Nothing is thrown for it, so the caller has to look at the result.
    const Record salida = tx.query("SELECT * FROM ctacte_saldo.generarctacte(:sec_ejec, :documento)",
                                   {{"documento", documento}})[0];
    return salida["vRespuesta1"] == 1 ? std::optional(salida["pMensaje"].text()) : std::nullopt;
}

} // namespace vask::saldos
