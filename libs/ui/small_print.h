#pragma once

#include "base/text.h"

namespace vask {

/// Rich text for a label: small and grey.
inline QString smallPrint(const QString& text)
{
    return "<span style='font-size: 10px; color: #6b727c'>" + text.toHtmlEscaped() + "</span>";
}

/// A caption after the number that its box has on the paper form.
inline QString numbered(int number, const QString& caption)
{
    return smallPrint(zeroPad(number, 2)) + ' ' + caption.toHtmlEscaped();
}

} // namespace vask
