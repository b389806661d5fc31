#pragma once

#include "base/decimal.h"

namespace vask {

/// The amount in words, as printed on receipts and cheques. Currency 1 is soles, any other dollars.
/// The cents are cut, not rounded. An amount of more than 12 whole digits throws.
QString LETREO(Decimal importe, int moneda);
/// The words of a group of three digits. Rank 1 is the units, 2 the thousands, 3 the millions.
QString letras(const QString& grupo, int rango);

Decimal vk_round(Decimal valor, int decimales);
/// Exactly that many digits; asterisks when the value does not fit.
QString strzero(Decimal valor, int ancho);
bool SoloNumero(const QString& texto);
/// The modulus 10 check digit of the first eight characters.
int CONCILIA(const QString& numero);
/// Where the file name begins in a path written with backslashes, counting from 1.
int DEVUELVE_NOMBRE(const QString& ruta);

} // namespace vask
