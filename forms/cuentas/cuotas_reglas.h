#pragma once

#include "cursor/cursor.h"

/// The sums of an instalment, over a row that has the columns of tmp_cta_cte.
namespace vask::cuotas {

/// Principal, interest and adjustment.
Decimal deudaActualizada(const CursorRow& cuota);
/// What settles it: that, less the discount and what was paid on account.
Decimal saldo(const CursorRow& cuota);
/// By which the adjustment multiplies the principal, to two decimals.
Decimal factor(const CursorRow& cuota);

} // namespace vask::cuotas
