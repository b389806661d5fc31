#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace vask {

QString trimmedRight(QString text);

/// Pads on the left to the width. A longer text is never cut.
QString zeroPad(const QString& text, int width);
QString zeroPad(qint64 number, int width);
QString blankPad(qint64 number, int width);

/// The parts that are not blank, trimmed and joined.
QString joinFilled(const QStringList& parts, const QString& separator = " ");

/// Without accents or tildes, in capitals: "Chávez" and "CHAVEZ" are the same name to a clerk.
QString folded(const QString& text);

/// Sorts names as Spanish does: accents do not count, and Ñ comes after N.
QString nameOrder(const QString& text);

/// dd/mm/yyyy; empty for no date.
QString formatDate(QDate date);
/// Reads dd/mm/yyyy; anything else gives no date.
QDate parseDate(const QString& text);

/// "Enero" to "Diciembre"; empty outside 1 to 12.
QString monthName(int month);

} // namespace vask
