#pragma once

#include "cursor/data_session.h"

// Routines on the voucher tables of an accounting schema. The caller opens those tables as cursors.

namespace vask {

struct ClaveComprobante {
    QString ano_eje;
    QString sec_ejec;
    QString expediente;
    QString ciclo;
    QString fase;
    QString secuencia;
    QString correlativo;
};

/// Blanks the lines of the print values, which the caller keeps for its layouts.
void INICIALIZA_COMPROBANTE(Record& valores);
/// Collapses the entries of `comprobante_asiento` that share all twelve key fields into the first of them.
void CONSOLIDA_ASIENTOS(const DataSession& tablas);
/// Fills the current row of `comprobante`, and the print values, for one voucher.
/// `gcsec_ejec` is the session's unit, whose retentions alone are totalled.
void LLENA_CURSOR_COMPROBANTE(const DataSession& tablas, const ClaveComprobante& clave,
                              const QString& operacion, int gcsec_ejec, Record& valores);
/// The notes of a phase, joined. The correlative does not count.
QString CONSOLIDA_NOTA(const DataSession& tablas, const ClaveComprobante& clave);
/// The amounts of `cur_2` for an indicator and year, each rounded to a whole number.
Decimal SumCiclo(const DataSession& tablas, const Value& indicador, const Value& ano);

} // namespace vask
