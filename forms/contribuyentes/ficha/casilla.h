#pragma once

#include "base/text.h"

namespace vask::ficha {

/// A caption after the number that its item has on the paper registration form.
inline QString casilla(int numero, const QString& rotulo)
{
    return zeroPad(numero, 2) + "  " + rotulo;
}

} // namespace vask::ficha
