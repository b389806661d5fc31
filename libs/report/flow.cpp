/*
 * Pours the nested blocks of layouts into numbered pages. Flow::run() enters layouts and blocks
 * through each(), whose counters in m_place record the position, and place() opens a page when a
 * band does not fit. openPage() hands that position to the feeder and gets back a Page to fill, a
 * null pointer when pages are just counted, or no value, which stops the loops. A filled Page
 * later replays its bands on a painter.
 */
#include "report/flow.h"

#include <QPainter>

namespace vask::report {
namespace {

constexpr QMarginsF margins(140, 120, 140, 110);

} // namespace

void Page::put(const Band& band, QPointF origin)
{
    for (const Band::Shade& shade : band.m_shades)
        m_shades.push_back({shade.area.translated(origin), shade.colour});
    for (const QRectF& frame : band.m_frames)
        m_frames.push_back(frame.translated(origin));
    for (const Band::Line& line : band.m_lines) {
        // The start is the length of the shared buffer so far, so the entry is made before the
        // text is appended: after texts of 5 and 3 characters, the next starts at 8.
        m_lines.push_back({origin + line.baseline, line.squeeze, line.style.colour, int(m_texts.size()),
                           int(line.text.size()), line.style.font});
        m_texts += line.text;
    }
    m_bands.push_back({m_shades.size(), m_frames.size(), m_lines.size()});
}

void Page::squeeze()
{
    m_shades.shrink_to_fit();
    m_frames.shrink_to_fit();
    m_lines.shrink_to_fit();
    m_bands.shrink_to_fit();
    m_texts.squeeze();
}

void Page::paint(QPainter& painter) const
{
    Ends from{};
    for (const Ends& to : m_bands) {
        for (size_t shade = from.shades; shade < to.shades; ++shade)
            painter.fillRect(m_shades[shade].area, QColor(m_shades[shade].colour));

        if (from.frames < to.frames)
            painter.setPen(QPen(QColor(ink::rule), 2));
        for (size_t frame = from.frames; frame < to.frames; ++frame)
            painter.drawRect(m_frames[frame]);

        // Each band sets its own font and pen, whatever the band before left.
        const Line* before = nullptr;
        for (size_t index = from.lines; index < to.lines; ++index) {
            const Line& line = m_lines[index];
            if (!before || before->font != line.font)
                painter.setFont(fontOf(line.font));
            if (!before || before->colour != line.colour)
                painter.setPen(QColor(line.colour));
            before = &line;

            const QString text = QString::fromRawData(m_texts.constData() + line.start, line.length);
            if (line.squeeze == 1) {
                painter.drawText(line.baseline, text);
            } else {
                painter.save();
                painter.translate(line.baseline);
                painter.scale(line.squeeze, 1);
                painter.drawText(QPointF(), text);
                painter.restore();
            }
        }
        from = to;
    }
}

Flow::Flow(Scope scope, QSizeF paper, Feeder feeder, Place start)
    : m_scope(std::move(scope)), m_area(QRectF({}, paper).marginsRemoved(margins)),
      m_feeder(std::move(feeder)), m_start(std::move(start))
{
}

void Flow::run(const std::vector<Layout>& layouts)
{
    each(std::ssize(layouts), [&](int index) {
        m_layout = &layouts[index];
        breakPage();
        run(m_layout->body);
    });
}

void Flow::run(const Blocks& blocks)
{
    each(std::ssize(blocks), [&](int index) { blocks[index](*this); });
}

void Flow::each(int count, const std::function<void(int)>& step)
{
    // Resuming at {0, 2, 5} enters the first layout, its third block and the sixth turn of the
    // loop inside; deeper loops begin at 0.
    const size_t depth = m_place.size();
    m_place.push_back(depth < m_start.size() ? m_start[depth] : 0);
    for (; m_sheet && m_place[depth] < count; ++m_place[depth])
        step(m_place[depth]);
    m_place.pop_back();
}

void Flow::under(Band head, const std::function<void()>& body)
{
    m_heads.push_back(std::move(head));
    body();
    m_heads.pop_back();
    // A head whose body placed nothing was not printed, so the count is capped at the heads left,
    // not lowered by one.
    m_headsOnPage = std::min(m_headsOnPage, m_heads.size());
}

void Flow::place(const Band& band)
{
    // The band resumed at has been reached, so the loops entered from here on begin at 0.
    m_start.clear();
    // Heads still due count too: with m_y at 900 and m_bottom at 1000, a band of 60 under a
    // pending head of 50 opens a page. A band taller than a page is still placed, on a fresh one.
    double needed = band.height();
    for (const Band& head : m_heads | std::views::drop(m_headsOnPage))
        needed += head.height();
    if (!m_pageIsOpen || m_y + needed > m_bottom)
        openPage();
    while (m_headsOnPage < m_heads.size())
        put(m_heads[m_headsOnPage++]);
    put(band);
}

void Flow::openPage()
{
    m_sheet = m_feeder(m_place);
    m_pageIsOpen = true;
    m_headsOnPage = 0;
    ++m_scope.page;

    // The footer goes first because its height sets m_bottom, the limit for the bands; m_y then
    // returns to the top for the header.
    const Band footer = m_layout->footer(m_scope, width());
    m_y = m_bottom = m_area.bottom() - footer.height();
    put(footer);
    m_y = m_area.top();
    put(m_layout->header(m_scope, width()));
}

void Flow::put(const Band& band)
{
    if (Page* page = m_sheet.value_or(nullptr))
        page->put(band, {m_area.left(), m_y});
    // This advances without a page too, so that counted pages break where drawn ones do.
    m_y += band.height();
}

} // namespace vask::report
