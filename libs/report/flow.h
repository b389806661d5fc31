#pragma once

#include "report/layout.h"

namespace vask::report {

/// The bands of a page at their places, kept until the page is painted, which may be on another thread.
/// Their texts share one buffer and their shapes a few arrays, so that a page waiting to be painted holds
/// little and is freed in a few pieces.
class Page {
public:
    void put(const Band& band, QPointF origin);
    /// Gives back what the arrays hold beyond the page, once it is complete.
    void squeeze();
    void paint(QPainter& painter) const;

private:
    struct Line {
        QPointF baseline;
        double squeeze;
        QRgb colour;
        /// In the texts.
        int start;
        int length;
        Font font;
    };
    struct Shade {
        QRectF area;
        QRgb colour;
    };
    /// Where each band's shades, frames and lines end.
    struct Ends {
        size_t shades;
        size_t frames;
        size_t lines;
    };

    std::vector<Shade> m_shades;
    std::vector<QRectF> m_frames;
    std::vector<Line> m_lines;
    std::vector<Ends> m_bands;
    QString m_texts;
};

/// Pours the bands of layouts into pages, keeping none of them.
///
/// Blocks repeat only through each(), so the counters of the loops under way name every band. A page is known
/// by the Place of its first band, and can be drawn again from there without the pages before it.
class Flow {
public:
    using Place = std::vector<int>;
    /// Where a page goes: to a page, or nowhere when it is only counted. Nothing ends the run.
    using Sheet = std::optional<Page*>;
    using Feeder = std::function<Sheet(const Place&)>;

    /// `scope.page` is the number of the page before `start`.
    Flow(Scope scope, QSizeF paper, Feeder feeder, Place start = {});

    /// Each layout begins a page, and the page numbers run on.
    void run(const std::vector<Layout>& layouts);

    Scope& scope() { return m_scope; }
    double width() const { return m_area.width(); }

    void each(int count, const std::function<void(int)>& step);
    void run(const Blocks& blocks);
    /// The head is printed with the first band that the body places, and again on every page that it reaches.
    void under(Band head, const std::function<void()>& body);
    void place(const Band& band);
    /// The next band begins a page.
    void breakPage() { m_pageIsOpen = false; }

private:
    void openPage();
    void put(const Band& band);

    Scope m_scope;
    QRectF m_area;
    Feeder m_feeder;
    Place m_start;
    Place m_place;
    const Layout* m_layout = nullptr;

    Sheet m_sheet = nullptr;
    bool m_pageIsOpen = false;
    double m_y = 0;
    double m_bottom = 0;
    std::vector<Band> m_heads;
    size_t m_headsOnPage = 0;
};

} // namespace vask::report
