#pragma once

#include "ui/panel.h"

namespace vask {

/// A one-letter box for "S" formal or "N" informal, with its pick-list. Anything else becomes `otherwise`.
bctextbox& campoFormal(Panel& panel, const QString& name, const QString& caption, const Value& otherwise);

} // namespace vask
