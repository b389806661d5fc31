/*
 * Lays out the blocks of a report as bands and hands these to the flow, which places them on
 * pages. Sources are read against the flow's scope, so a walk has to be moved to a row before that
 * row's sources are read. Heights are not known beforehand: text is written first, the band grows
 * to hold it, and bars, frames and rules are then fitted to the height reached. A table goes
 * through a run object that holds its walk and column edges for as long as it is printed.
 */
#include "report/blocks.h"

#include "report/flow.h"

namespace vask::report {
namespace {

constexpr double blockGap = 30;
constexpr double sidePadding = 12;
constexpr double linePadding = 7;

/// The edges of cells that share a width, from 0 to the width.
std::vector<double> edgesOf(const auto& cells, double width)
{
    std::vector<double> edges{0};
    for (const auto& cell : cells)
        edges.push_back(edges.back() + cell.width);
    // Widths are shares: 1, 2 and 1 in a width of 800 add up to the edges 0, 1, 3, 4, which are
    // scaled by 200 to 0, 200, 600, 800. The shares must not add up to zero, as their sum is the
    // divisor.
    const double scale = width / edges.back();
    for (double& edge : edges)
        edge *= scale;
    return edges;
}

/// Writes a text between two edges and answers the y below its padding.
double cell(Band& band, double left, double right, double y, const QString& text, TextStyle style)
{
    y = band.text(left + sidePadding, y + linePadding, right - left - 2 * sidePadding, text, style);
    band.growTo(y + linePadding);
    return y + linePadding;
}

/// A title as it is printed. Each block prints its own on every page it is on, and titles are few.
const QString& printedTitle(const QString& title)
{
    // Band::text finds the line breaks it has kept by the address of the letters, so the uppercase
    // copy is kept too: a fresh toUpper() would bring new letters and be broken anew. The
    // reference is for use at once, as a later call may clear the table.
    thread_local QHash<QString, QString> printed;
    auto found = printed.constFind(title);
    if (found == printed.cend()) {
        if (printed.size() >= 1024)
            printed.clear();
        found = printed.insert(title, title.toUpper());
    }
    return *found;
}

/// The gap before a block, and its title if it has one.
Band titleBand(Band band, const QString& title, double width)
{
    band.growTo(blockGap);
    if (!title.isEmpty()) {
        const double bottom = cell(band, 0, width, blockGap, printedTitle(title), {Font::Bold});
        const QRectF bar(0, blockGap, width, bottom - blockGap);
        band.shade(bar);
        band.frame(bar);
    }
    return band;
}

/// One printing of a table.
class TableRun {
public:
    TableRun(const Table& table, Flow& flow)
        : m_table(table), m_flow(flow), m_walk(flow.scope(), table.rows),
          m_edges(edgesOf(table.columns, flow.width()))
    {
    }

    void run()
    {
        m_flow.under(head(), [&] {
            // An empty table still prints its head, but neither totals nor a row count.
            if (m_walk.size() == 0)
                return m_flow.place(wideLine(m_table.whenEmpty, {Font::Body, Align::Centre, ink::label}));
            m_flow.run({[&](Flow&) { m_table.groupBy ? groups() : lines(0, m_walk.size()); },
                        [&](Flow&) { totals("Total", 0, m_walk.size()); }, [&](Flow&) { rowCount(); }});
        });
    }

private:
    using Column = Table::Column;

    void cells(Band& band, double y, Font font, const std::function<QString(const Column&)>& textOf) const
    {
        for (size_t index = 0; const Column& column : m_table.columns) {
            cell(band, m_edges[index], m_edges[index + 1], y, textOf(column), {font, column.value.align()});
            ++index;
        }
    }

    static TextStyle headStyle(const Column& column) { return {Font::SmallBold, column.value.align()}; }

    Band head() const
    {
        Band band = titleBand(m_flow.scope().band(), m_table.title, m_flow.width());
        const double top = band.height();
        // The headings stand on a common line, next to the rows they head.
        std::vector<double> heights;
        // This pass only measures each heading. Width and style must match those of the pass
        // below, or the headings would miss their common line. The table needs at least one
        // column, as std::ranges::max takes no empty range.
        for (size_t index = 0; const Column& column : m_table.columns) {
            Band probe(Band::Use::Measure);
            heights.push_back(
                cell(probe, m_edges[index], m_edges[index + 1], 0, column.heading, headStyle(column)));
            ++index;
        }
        const double tallest = std::ranges::max(heights);
        for (size_t index = 0; const Column& column : m_table.columns) {
            cell(band, m_edges[index], m_edges[index + 1], top + linePadding / 2 + tallest - heights[index],
                 column.heading, headStyle(column));
            ++index;
        }
        const QRectF bar(0, top, m_flow.width(), band.height() + linePadding / 2 - top);
        band.shade(bar, m_table.title.isEmpty() ? ink::shade : ink::faintShade);
        band.frame(bar);
        return band;
    }

    Band wideLine(const QString& text, TextStyle style) const
    {
        Band band = m_flow.scope().band();
        // cell() answers where the rule goes. The rule's thickness lies above that y, within the
        // padding, so the band grows no taller.
        band.rule(0, cell(band, 0, m_flow.width(), linePadding, text, style), m_flow.width());
        return band;
    }

    void lines(int first, int end)
    {
        // Rows count from first, and end is one past the last: for 3 and 5 the rows are 3 and 4,
        // and row 4 gets the darker rule that closes the run.
        m_flow.each(end - first, [&](int row) {
            m_walk.go(first + row);
            Band band = m_flow.scope().band();
            cells(band, 0, Font::Body,
                  [&](const Column& column) { return column.value.text(m_flow.scope()); });
            band.rule(0, band.height(), m_flow.width(), first + row + 1 < end ? ink::faintRule : ink::rule);
            m_flow.place(band);
        });
    }

    void groups()
    {
        // Names and starts are gathered for the whole table before a group is placed. Only
        // neighbours are compared, so the names A, A, B, A make three groups with the starts 0, 2,
        // 3, and then 4 as the end of the last.
        QStringList names;
        std::vector<int> starts;
        for (int row = 0; row < m_walk.size(); ++row) {
            m_walk.go(row);
            if (const QString name = m_table.groupBy.text(m_flow.scope()); row == 0 || name != names.last()) {
                names << name;
                starts.push_back(row);
            }
        }
        starts.push_back(m_walk.size());
        m_flow.each(names.size(), [&](int group) {
            m_flow.under(wideLine(names[group], {Font::Bold}), [&] {
                m_flow.run({[&](Flow&) { lines(starts[group], starts[group + 1]); },
                            [&](Flow&) { totals("Subtotal", starts[group], starts[group + 1]); }});
            });
        });
    }

    void totals(const QString& label, int first, int end)
    {
        const auto totalled = std::ranges::find_if(m_table.columns, &Column::isTotalled);
        if (totalled == m_table.columns.end())
            return;
        Band band = m_flow.scope().band();
        // The label takes the room left of the first totalled column, and is left out when that is
        // the table's first column.
        if (totalled != m_table.columns.begin())
            cell(band, 0, m_edges[totalled - m_table.columns.begin()], 0, label, {Font::Bold, Align::Right});
        cells(band, 0, Font::Bold, [&](const Column& column) {
            return column.isTotalled ? column.value.written(m_walk.sum(column.value, first, end)) : QString();
        });
        band.shade({0, 0, m_flow.width(), band.height()}, ink::faintShade);
        band.rule(0, band.height(), m_flow.width());
        m_flow.place(band);
    }

    void rowCount()
    {
        if (m_table.countLabel.isEmpty())
            return;
        Band band = m_flow.scope().band();
        cell(band, 0, m_flow.width(), linePadding,
             m_table.countLabel + ": " + Decimal(m_walk.size()).grouped(0), {Font::Bold});
        m_flow.place(band);
    }

    const Table& m_table;
    Flow& m_flow;
    Walk m_walk;
    std::vector<double> m_edges;
};

} // namespace

void ForEach::operator()(Flow& flow) const
{
    Walk walk(flow.scope(), rows);
    flow.each(walk.size(), [&](int row) {
        walk.go(row);
        flow.run(blocks);
    });
}

void When::operator()(Flow& flow) const
{
    if (condition.value(flow.scope()).flag())
        flow.run(blocks);
}

void NewPage::operator()(Flow& flow) const
{
    flow.breakPage();
}

void Section::operator()(Flow& flow) const
{
    Band band = titleBand(flow.scope().band(), title, flow.width());
    for (const std::vector<Box>& boxes : lines) {
        const std::vector<double> edges = edgesOf(boxes, flow.width());
        const double top = band.height();
        for (size_t index = 0; const Box& box : boxes) {
            const auto [left, right] = std::pair(edges[index], edges[index + 1]);
            const double y =
                cell(band, left, right, top, box.label, {Font::Small, box.value.align(), ink::label});
            // Starting one padding higher cancels the value's own top padding, so 7 and not 14 lie
            // between label and value. With one line each, a box is 7 + 34.8 + 7 + 37.2 + 7 = 93
            // high.
            cell(band, left, right, y - linePadding, box.value.text(flow.scope()),
                 {Font::Body, box.value.align()});
            ++index;
        }
        // The tallest box of the line is known only now, and all its frames reach down to it.
        for (size_t index = 0; index < boxes.size(); ++index)
            band.frame({QPointF(edges[index], top), QPointF(edges[index + 1], band.height())});
    }
    flow.place(band);
}

void Table::operator()(Flow& flow) const
{
    TableRun(*this, flow).run();
}

void Totals::operator()(Flow& flow) const
{
    const double right = flow.width();
    // Measured back from the right edge: 34 mm for the figures and 60 mm for the labels.
    const double middle = right - 340;
    const double left = middle - 600;
    Band band = flow.scope().band();
    band.growTo(blockGap);
    for (const Line& line : lines) {
        // Compared by address, so an earlier line with the same label is not taken for the last.
        const bool isLast = &line == &lines.back();
        const Font font = isLast ? Font::Large : Font::Body;
        const double top = band.height();
        cell(band, left, middle, top + linePadding / 2, line.label, {font});
        cell(band, middle, right, top + linePadding / 2, line.value.text(flow.scope()), {font, Align::Right});
        const QRectF box(QPointF(left, top), QPointF(right, band.height() + linePadding / 2));
        if (isLast)
            band.shade(box);
        // The frame also grows the band to the bottom of the box, which is where the next line
        // starts.
        band.frame(box);
    }
    flow.place(band);
}

void Paragraph::operator()(Flow& flow) const
{
    Band band = flow.scope().band();
    band.text(0, blockGap, flow.width(), text.text(flow.scope()));
    flow.place(band);
}

void Signatures::operator()(Flow& flow) const
{
    constexpr double roomToSign = 190;
    constexpr double lineWidth = 640;
    Band band = flow.scope().band();
    // The statement, the room to sign and the lines share one band, so no page break can part
    // them.
    const double y = band.text(0, blockGap, flow.width(), statement) + roomToSign;
    const double share = flow.width() / captions.size();
    // Each line is centred in its share: two captions in a width of 1920 get 960 each, so their
    // lines start at 160 and 1120.
    for (double x = (share - lineWidth) / 2; const QString& caption : captions) {
        band.rule(x, y, lineWidth, ink::text);
        band.text(x, y + linePadding, lineWidth, caption, {Font::Small, Align::Centre});
        x += share;
    }
    flow.place(band);
}

} // namespace vask::report
