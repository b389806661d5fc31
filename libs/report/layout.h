#pragma once

#include "report/source.h"

#include <QPageLayout>

namespace vask::report {

class Flow;

/// A piece of a layout. It places one band, or runs other blocks through Flow::each.
using Block = std::function<void(Flow&)>;
using Blocks = std::vector<Block>;

/// An A4 report. The header and the footer see the cursors as they stand for the first band of their page.
struct Layout {
    QString name;
    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::function<Band(const Scope&, double width)> header;
    std::function<Band(const Scope&, double width)> footer;
    Blocks body;
};

} // namespace vask::report
