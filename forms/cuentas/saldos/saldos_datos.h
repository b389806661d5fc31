#pragma once

#include "cursor/cursor.h"

/// Opening balances, and the documents that approve them.
namespace vask::saldos {

inline constexpr int inicial = 1;
inline constexpr int modificacion = 2;

inline const UpdateTable tablaDeSaldos{"saldo_inicial",
                                       {"sec_ejec", "saldo_inicial_id"},
                                       {"sec_ejec", "saldo_inicial_id", "persona_municipio_id",
                                        "tipo_saldo_inicial", "saldo_inicial_anterior_id", "fecha_registro",
                                        "estado_proceso"}};
inline const UpdateTable tablaDeCuotas{
    "saldo_inicial_cuota", {"sec_ejec", "saldo_inicial_id", "tributo", "ano_aplicacion", "cuota"}};
inline const UpdateTable tablaDeDocumentos{
    "saldo_inicial_documento", {"sec_ejec", "saldo_inicial_documento_id"}, {"fecha_doc", "nota"}};

// Registration.

/// codigo_det, descripcion.
db::Query tiposDeSaldo();
/// tributo and nombre of that tribute, or of all.
db::Query tributos(const Value& tributo = {});
db::Query periodos();
db::Query parametros();

/// The taxpayer's balances, each with cod_doc and num_doc of its document.
db::Query deContribuyente(qint64 contribuyente);
/// The quotas of the taxpayer's balances in that processing state, or of all.
db::Query cuotas(qint64 contribuyente, const Value& estado = {});
qint64 siguienteId(db::Executor& db);

/// Writes back what is pending in both cursors. It is an update conflict when a stored balance that the
/// changes rest on is no longer as it was read.
void grabar(db::Transaction& tx, Cursor& saldos, Cursor& cuotas);

// Approval.

/// cod_doc, nombre.
db::Query codigosDeDocumento();
/// num_doc, estado_descri.
db::Query documentosDe(int codigo);
db::Query documento(int codigo, const QString& numero);
/// Its balances that have quotas, with their taxpayer and their importe.
db::Query deDocumento(const Value& documento);
/// The taxpayer's balances that are on no document, or were rejected.
db::Query candidatos(qint64 contribuyente);

void crearDocumento(db::Transaction& tx, int codigo, const QString& numero);
// Both throw a Refusal for an approved document, and a conflict for a balance that has moved.
void agregar(db::Transaction& tx, qint64 documento, qint64 saldo);
void quitar(db::Transaction& tx, qint64 documento, qint64 saldo);
/// Makes a rejected document pending again.
void reabrir(db::Transaction& tx, qint64 documento);
/// Carries the document's balances into the accounts. Answers why not, when it could not.
std::optional<QString> aprobar(db::Transaction& tx, qint64 documento);

} // namespace vask::saldos
