#pragma once

#include "report/document.h"
#include "ui/screen.h"

// How a screen runs layouts over its cursors and those of its openers.

namespace vask::report {

/// Shows the layouts as one document and waits until the clerk closes it.
void preview(const Panel& opener, std::vector<Layout> layouts);

/// One job, with no dialog. A failure throws, and the screen's guard shows it.
Printed print(const Panel& opener, const Layout& layout, const PageCheck& proceed = {});

} // namespace vask::report
