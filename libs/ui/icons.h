#pragma once

#include <QIcon>

namespace vask {

/// The icon of a picture name such as "save.bmp" (the extension does not matter). An unknown name throws.
QIcon picture(const QString& name);

/// The program's own icon, that of every window.
QIcon windowIcon();

/// Style, palette, font and icon theme of the whole program.
void applyLook();

} // namespace vask
