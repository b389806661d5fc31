#pragma once

#include "base/value.h"

/// The range through which a street runs: block numbers or, on a highway, kilometres.
namespace vask::tramo {

inline bool enKilometros(const Value& tipoVia)
{
    return tipoVia == 6;
}

/// A whole number loses the decimals with which it is stored; a fraction is never hidden.
inline Decimal sinCeros(Decimal valor)
{
    return valor == valor.truncated(0) ? valor.truncated(0) : valor;
}

} // namespace vask::tramo
