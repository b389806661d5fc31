/*
 * Derives the block-length, side and kilometre of an address from the digits and leading
 * characters of its text alone, without the database.
 */
#include "catastro/predios_reglas.h"

#include "base/decimal.h"
#include "base/text.h"

#include <QRegularExpression>

namespace vask::predios {

QString numeroCompleto(const QString& numero)
{
    return zeroPad(numero.trimmed(), 3);
}

int cuadraDe(const QString& numero)
{
    // Padding comes first, so 45 becomes 045 and gives 0, while 345 gives 3 and 1234 gives 12.
    const QString cifras = numeroCompleto(numero);
    return cifras.left(cifras.size() > 3 ? 2 : 1).toInt();
}

int ladoDe(const QString& numero)
{
    return numero.toInt() % 2 == 0 ? 2 : 1;
}

bool esRelleno(const QString& detalle)
{
    return !detalle.isEmpty() && detalle.front() <= '0';
}

qint64 kilometro(const QString& texto)
{
    static const QRegularExpression numero(R"(^[0-9]+(\.[0-9]+)?)");
    return Decimal::parse(numero.match(texto).captured()).value_or(0).rounded(0).toInteger();
}

} // namespace vask::predios
