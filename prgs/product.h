#pragma once

#include <QString>

namespace vask {

/// The application's title.
inline const QString gccabrep_pp = "VASK";

} // namespace vask
