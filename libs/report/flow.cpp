#include "report/flow.h"

namespace vask::report {
namespace {

constexpr QMarginsF margins(140, 120, 140, 110);

} // namespace

void Page::paint(QPainter& painter) const
{
    for (const auto& [band, origin] : m_bands)
        band.paint(painter, origin);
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
    m_headsOnPage = std::min(m_headsOnPage, m_heads.size());
}

void Flow::place(const Band& band)
{
    m_start.clear();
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
    m_y += band.height();
}

} // namespace vask::report
