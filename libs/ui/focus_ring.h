#pragma once

namespace vask {

/// From now on, the control that has the focus is ringed in the accent colour, as Fusion rings only a text
/// box plainly: a button, a check box, a group of options, a drop-down list or a grid. Page tabs take no
/// focus: they are turned by their access keys and Ctrl+Tab.
void ringTheFocus();

} // namespace vask
