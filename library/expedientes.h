#pragma once

#include "cursor/data_session.h"

// In which month of an accounting year an expedient record falls: two digits, or "XX" for another year.
// The caller opens the cursors `exp`, `exp_sec`, `exp_doc` and `exp_fase`, and stands on the record in the
// first two. `exp_sec` and `exp_doc` hold their accounting year in `ano_ctb`.

namespace vask {

/// The keys are their columns' texts joined, each at its full width.
struct Devolucion {
    QString claveFase; ///< year, unit, expedient, cycle and phase
    Decimal monto;
    QString secuenciaARestaurar;
    QString faseARestaurar;
    QString secuenciaPadre;
    QString firma; ///< document code, number without blanks, and date as yyyymmdd
};

/// The month of an expense's reversal; "NN" when there is none.
QString DEV_GASTOS_ANTES(const DataSession& tablas, const Devolucion& devolucion, int gcano_eje);

QString INGRESOS_ANTES(const DataSession& tablas, const QString& ano, const QString& correlativo,
                       const QString& primerCorrelativo);
QString INGRESOS_ACTUAL(const DataSession& tablas, const QString& ano, const QString& anoDocumentos,
                        const QString& correlativo, const QString& primerCorrelativo);

} // namespace vask
