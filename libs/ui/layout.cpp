#include "ui/layout.h"

#include <QtWidgets>

namespace vask {
namespace {

constexpr int gap = 6;
constexpr int gapBeforeCaption = 10;

/// Fills the line only when nothing else in it wants to grow.
void keepLeft(QBoxLayout& line)
{
    line.setAlignment(Qt::AlignLeft);
}

/// A group or a panel takes all the room it is given.
bool isContainer(const QWidget* widget)
{
    return widget && widget->layout() && widget->sizePolicy().horizontalPolicy() != QSizePolicy::Fixed;
}

QBoxLayout* box(QBoxLayout::Direction direction)
{
    auto* layout = new QBoxLayout(direction);
    layout->setSpacing(gap);
    layout->setContentsMargins({});
    return layout;
}

/// A label would take a share of the spare room, and drift away from its box.
QWidget* snug(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap())
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return widget;
}

/// A grid outside the tab order has its place in it while the clerk is there, so that Tab goes on from it.
bool isStop(const QWidget& widget)
{
    return widget.focusPolicy() & Qt::TabFocus ||
           (qobject_cast<const QTableView*>(&widget) && widget.window()->focusWidget() == &widget);
}

void collectStops(QWidget& widget, QWidgetList& stops);

void tighten(QLayout& layout)
{
    if (auto* grid = qobject_cast<QGridLayout*>(&layout))
        grid->setVerticalSpacing(std::min(grid->verticalSpacing(), 2));
    else if (auto* line = qobject_cast<QBoxLayout*>(&layout);
             line && line->direction() == QBoxLayout::TopToBottom)
        line->setSpacing(std::min(line->spacing(), 3));
    for (int index = 0; QLayoutItem* item = layout.itemAt(index); ++index)
        if (item->layout())
            tighten(*item->layout());
    // Its sizes were measured with the old spacing, and are kept until told.
    layout.invalidate();
}

void collectStops(QLayout& layout, QWidgetList& stops)
{
    for (int index = 0; QLayoutItem* item = layout.itemAt(index); ++index) {
        if (item->widget())
            collectStops(*item->widget(), stops);
        else if (item->layout())
            collectStops(*item->layout(), stops);
    }
}

void collectStops(QWidget& widget, QWidgetList& stops)
{
    if (const auto* pages = qobject_cast<QTabWidget*>(&widget)) {
        for (int page = 0; page < pages->count(); ++page)
            collectStops(*pages->widget(page), stops);
    } else if (isStop(widget)) {
        stops << &widget;
    } else if (widget.layout()) {
        collectStops(*widget.layout(), stops);
    }
}

} // namespace

Item::Item(const QString& text) : m_widget(new QLabel(text)) {}

void Item::addBodyTo(QBoxLayout& layout) const
{
    if (m_widget)
        layout.addWidget(snug(m_widget));
    else if (m_layout)
        layout.addLayout(m_layout);
    else if (m_stretch)
        layout.addStretch();
}

QBoxLayout* Item::body() const
{
    QBoxLayout* line = box(QBoxLayout::LeftToRight);
    addBodyTo(*line);
    if (m_widget && !isContainer(m_widget))
        keepLeft(*line);
    return line;
}

void Item::attachTo(QWidget* widget) const
{
    QLayout* layout = Column{*this}.m_layout;
    const int margin = widget->isWindow() || qobject_cast<QGroupBox*>(widget) ? 9 : 0;
    layout->setContentsMargins(margin, margin, margin, margin);
    widget->setLayout(layout);
}

Row::Row(std::initializer_list<Item> items)
{
    QBoxLayout* line = box(QBoxLayout::LeftToRight);
    bool fills = false;
    for (const Item& item : items) {
        // The first caption is the row's own, so that a Form can align it.
        if (&item == items.begin()) {
            m_caption = item.m_caption;
        } else if (item.m_caption) {
            // The gap is the caption's own, so that it goes when the box is hidden.
            item.m_caption->setContentsMargins(gapBeforeCaption, 0, 0, 0);
            line->addWidget(snug(item.m_caption));
        }
        item.addBodyTo(*line);
        fills = fills || item.m_stretch || isContainer(item.m_widget);
    }
    if (!fills)
        keepLeft(*line);
    m_layout = line;
}

Column::Column(std::initializer_list<Item> items)
{
    QBoxLayout* column = box(QBoxLayout::TopToBottom);
    for (const Item& item : items) {
        if (item.m_caption) {
            QBoxLayout* line = item.body();
            line->insertWidget(0, snug(item.m_caption));
            column->addLayout(line);
        } else {
            item.addBodyTo(*column);
        }
    }
    m_layout = column;
}

Form::Form(std::initializer_list<std::initializer_list<Item>> lines)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(gap);
    grid->setVerticalSpacing(4);
    // Each item has three columns: its caption, its body and the gap before the next one.
    const int columns = 3 * static_cast<int>(std::ranges::max(lines, {}, std::ranges::size).size()) - 1;
    int row = 0;
    for (const auto& line : lines) {
        int column = 0;
        for (const Item& item : line) {
            if (column > 0)
                grid->setColumnMinimumWidth(column - 1, gapBeforeCaption - gap);
            if (item.m_caption)
                grid->addWidget(snug(item.m_caption), row, column);
            QBoxLayout* body = item.body();
            const int span = &item == line.end() - 1 ? columns - column - 1 : 1;
            grid->addLayout(body, row, column + 1, 1, span, body->alignment());
            column += 3;
        }
        ++row;
    }
    m_layout = grid;
}

Above::Above(const Item& item)
{
    QBoxLayout* column = box(QBoxLayout::TopToBottom);
    column->setSpacing(2);
    column->addWidget(snug(item.m_caption ? item.m_caption : new QLabel));
    item.addBodyTo(*column);
    m_layout = column;
}

Group::Group(const Column& content, const QString& title)
{
    auto* frame = new TitledBox(title);
    frame->hold(content);
    m_widget = frame;
}

void TitledBox::hold(const Item& content)
{
    content.attachTo(this);
    if (title().isEmpty()) {
        setContentsMargins({});
        layout()->setContentsMargins({});
    } else {
        layout()->setContentsMargins(6, 5, 6, 5);
    }
    // Beside a taller neighbour, the lines keep together at the top.
    layout()->setAlignment(Qt::AlignTop);
}

void TitledBox::paintEvent(QPaintEvent*)
{
    if (title().isEmpty())
        return;
    // Only the title is bold: a bold font on the box would pass to everything in it.
    QStylePainter painter(this);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.fontMetrics = QFontMetrics(bold);
    option.palette.setColor(QPalette::WindowText, QColor(isEnabled() ? "#27507f" : "#6b727c"));
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

void compact(QWidget& root)
{
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->layout())
            continue;
        if (auto* group = dynamic_cast<TitledBox*>(widget); group && !group->title().isEmpty())
            group->layout()->setContentsMargins(6, 1, 6, 3);
        tighten(*widget->layout());
    }
    for (QWidget* widget : root.findChildren<QWidget*>())
        widget->updateGeometry();
    if (QLayout* layout = root.layout()) {
        layout->setContentsMargins(4, 4, 4, 4);
        tighten(*layout);
    }
}

QWidgetList tabStops(QWidget& root)
{
    QWidgetList stops;
    if (root.layout())
        collectStops(*root.layout(), stops);
    return stops;
}

} // namespace vask
