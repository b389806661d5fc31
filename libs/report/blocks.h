#pragma once

#include "report/layout.h"

// The blocks that layouts are made of. Widths are shares of the page's width.

namespace vask::report {

/// The blocks once for each row.
struct ForEach {
    Rows rows;
    Blocks blocks;

    void operator()(Flow& flow) const;
};

/// The blocks only when the condition is neither blank, zero nor false.
struct When {
    Source condition;
    Blocks blocks;

    void operator()(Flow& flow) const;
};

struct NewPage {
    void operator()(Flow& flow) const;
};

/// Lines of boxes under a title, each box a small label over its value.
struct Section {
    struct Box {
        QString label;
        int width;
        Source value;
    };

    QString title;
    std::vector<std::vector<Box>> lines;

    void operator()(Flow& flow) const;
};

inline constexpr bool totalled = true;

/// A line for each row, under column heads that repeat on every page.
struct Table {
    struct Column {
        QString heading;
        int width;
        Source value;
        bool isTotalled = false;
    };

    QString title;
    Rows rows;
    std::vector<Column> columns;
    /// Neighbouring rows with the same text stand under it, with subtotals of their own.
    Source groupBy;
    /// Ends the table with this label and the number of rows.
    QString countLabel;
    QString whenEmpty = "Sin registros";

    void operator()(Flow& flow) const;
};

/// Labelled figures on the right; the last one stands out.
struct Totals {
    struct Line {
        QString label;
        Source value;
    };

    std::vector<Line> lines;

    void operator()(Flow& flow) const;
};

struct Paragraph {
    Source text;

    void operator()(Flow& flow) const;
};

/// Lines to sign on, side by side, under the statement that is signed.
struct Signatures {
    QStringList captions;
    QString statement;

    void operator()(Flow& flow) const;
};

} // namespace vask::report
