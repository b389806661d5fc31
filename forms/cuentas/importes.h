#pragma once

#include "ui/panel.h"

namespace vask {

using ImporteDeFila = std::function<Decimal(const CursorRow&)>;

Decimal sumar(const std::vector<CursorRow>& filas, const ImporteDeFila& importe);

/// A display-only amount, computed at each refresh.
bctextbox& campoTotal(Panel& panel, const QString& name, const QString& caption,
                      std::function<Value()> total);
/// The same, for the sum over a cursor's rows.
bctextbox& campoSuma(Panel& panel, const QString& name, const QString& caption, const Cursor& filas,
                     const QString& columna);
bctextbox& campoSuma(Panel& panel, const QString& name, const QString& caption, const Cursor& filas,
                     ImporteDeFila importe);

} // namespace vask
