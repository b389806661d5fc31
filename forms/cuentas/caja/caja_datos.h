#pragma once

#include "db/connection.h"

/// The cashier's receipts.
namespace vask::caja {

/// The one payment form that needs neither number nor bank.
inline const QString efectivo = "01";

struct Recibo {
    struct Linea {
        int tributo;
        int cantidad;
        Decimal importe; ///< of one unit
    };
    struct Forma {
        QString tipo;
        Decimal importe;
        int banco = 0;
        QString numero = {};
    };
    struct Cuota {
        qint64 cuenta;
        int ano;
        int cuota;
        Decimal importe;
    };

    qint64 numero = 0;
    qint64 propietario = 0; ///< 0 for a payer who is not a taxpayer
    QDate fecha;
    int ano = 0; ///< the execution year, whatever the year of the debt
    QString documentoInterno = {};
    QString nota = {};
    std::vector<Linea> lineas = {};
    std::vector<Forma> formas = {};
    /// What the property-tax line pays, by year and number, so that two cashiers lock in the same order.
    std::vector<Cuota> cuotas = {};
};

/// tipo_forma_pago, nombre.
db::Query formasDePago();
/// tributo and nombre of those that can be collected in the year.
db::Query tributos(int ano);
/// The payments of that instalment number, of every year.
db::Query pagosDeCuota(qint64 propietario, int cuota);

bool numeroUsado(db::Executor& db, qint64 numero);
/// The taxpayer's pending property-tax instalments, as cuentas::deuda answers them, once the unit is seen to
/// collect the tax: what the cashier waits for on choosing it, in one statement. Throws a Refusal when the
/// unit cannot collect it.
db::Result deudaPredial(db::Executor& db, qint64 propietario);

/// Writes the receipt, pays its instalments and answers its id. Throws a Refusal when its parts do not add
/// up or an instalment is refused.
qint64 pagar(db::Transaction& tx, const Recibo& recibo);

struct Cobro {
    qint64 reciboId;
    /// The receipt's instalments as the payment found them once it held their locks, each beside a
    /// `respuesta` of 0.
    db::Result cuotas;
};
/// The payment as the cashier makes it: `pagar`, answering what its instalments owed when they were paid.
Cobro cobrar(db::Transaction& tx, const Recibo& recibo);

/// Whether the transaction in which `pagar` answered this id was committed, for a caller who never heard the
/// answer to its COMMIT. It waits for that transaction to end, so that a "no" is final.
bool quedoGrabado(db::Transaction& tx, qint64 reciboId, qint64 numero);

} // namespace vask::caja
