/*
 * Works out an instalment's debt, balance and adjustment factor from its row, without changing it.
 */
#include "cuentas/cuotas_reglas.h"

namespace vask::cuotas {

Decimal deudaActualizada(const CursorRow& cuota)
{
    return cuota["importe_cuota"].number() + cuota["importe_tim"].number() + cuota["importe_ipm"].number();
}

Decimal saldo(const CursorRow& cuota)
{
    // For example, 100.00 + 8.00 + 2.00 less a discount of 5.00 and 30.00 on account leaves 75.00.
    return deudaActualizada(cuota) - cuota["importe_descuento"].number() - cuota["pago_a_cuenta"].number();
}

Decimal factor(const CursorRow& cuota)
{
    const Decimal importe = cuota["importe_cuota"].number();
    // A zero principal gives 1.00 instead of a division by zero; 200.00 with an adjustment of
    // 10.00 gives 1.05.
    return importe.isZero() ? 1.00_d : (importe + cuota["importe_ipm"].number()).dividedBy(importe, 2);
}

} // namespace vask::cuotas
