#pragma once

#include "cursor/data_session.h"
#include "ui/session.h"

namespace vask {

/// The days of the month; 0 for a month outside 1 to 12.
int Lastday(int ano, int mes);
/// With flag "A", the end of that month of the execution year (today, while it runs); with any other, the end
/// of the month before. No date for a month outside 1 to 12.
QDate Devuelve_fecha(const Session& session, const QString& mes, const QString& flag);
/// A report's period line, such as "al 31 de Marzo de 2026". Month "14" asks for the liquidation line, a
/// month after the closing. Form "1" writes figures, and form "2" also names the year before.
QString Devuelve_fecha_rpt(const Session& session, const QString& ano, QString mes, QString mesCierre,
                           const QString& forma);
/// Counts the days that are not in the cursor `feriado` (column `fecha`), and never ends on one that is.
QDate ADICIONA_DIAS_UTILES(const DataSession& tablas, QDate fecha, int dias);

} // namespace vask
