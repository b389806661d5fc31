#pragma once

#include <QString>

namespace vask::predios {

/// A municipal number has at least three digits: 45 is 045.
QString numeroCompleto(const QString& numero);
/// The block-length that a municipal number lies on.
int cuadraDe(const QString& numero);
/// Its side: 1 odd, 2 even.
int ladoDe(const QString& numero);

/// A detail of an address that begins with a zero, a blank or a sign stands for none.
bool esRelleno(const QString& detalle);
/// The whole kilometre of a text that begins with a number; else 0.
qint64 kilometro(const QString& texto);

} // namespace vask::predios
