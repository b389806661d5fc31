#pragma once

#include "db/connection.h"

/// The current account of the property tax.
namespace vask::cuentas {

inline constexpr int impuestoPredial = 1;

db::Query entidad();
db::Query contribuyente(qint64 propietario);

/// The year's declarations in which the taxpayer is titular or spouse, with their assessment.
db::Query declaraciones(qint64 propietario, int ano);
/// 0 when there is none.
qint64 ultimaCuenta(db::Executor& db, qint64 propietario, int ano);
db::Query cabecera(qint64 cuenta);
db::Query cuotas(qint64 cuenta);
/// What each declaration brought to the account's base.
db::Query bases(qint64 cuenta);

/// Only marked properties enter an account.
void marcarEnProceso(db::Transaction& tx, const std::vector<Value>& predios, int ano);

struct Generacion {
    bool generada;
    /// The new account; after a refusal, the one that the year already has, or 0.
    qint64 cuenta;
    QString mensaje;
};
Generacion generar(db::Transaction& tx, qint64 propietario, int ano);

enum class Cancelacion { Cancelada, SinCuenta, ConPagos };
/// Deletes the year's generated account, unless the taxpayer has paid anything of any year. An account
/// carried over from an opening balance stays: nothing could generate it again.
Cancelacion cancelar(db::Transaction& tx, qint64 propietario, int ano);

enum class Cuotas { Pendientes, Todas };
/// The taxpayer's instalments as they stand today, by year and number: the columns of tmp_cta_cte,
/// numero_recibo_emision and importe_emision. Of one account, or with 0 of all. It takes a transaction
/// because the receipt reads its instalments inside its own, while it holds their locks.
db::Result deuda(db::Transaction& tx, qint64 propietario, Cuotas cuales, qint64 cuenta = 0);

struct Cuota {
    qint64 cuenta;
    int numero;
};
/// The same of these instalments alone, whatever their state: what is left of the others costs nothing.
db::Result deuda(db::Transaction& tx, qint64 propietario, const std::vector<Cuota>& cuales);

} // namespace vask::cuentas
