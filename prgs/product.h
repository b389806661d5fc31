#pragma once

#include <QString>

namespace vask {

/// The application's title, its version, and the date of that version.
inline const QString gccabrep_pp = "VASK";
inline const QString gcversion = "1.0.0";
inline const QString gcfecha_version = "26/12/2026";

} // namespace vask
