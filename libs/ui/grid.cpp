// What a grid shows. Moving and editing are in grid_input.cpp.

#include "ui/grid.h"

#include "ui/screen.h"

#include <QtWidgets>

namespace vask {
namespace {

// One height serves the rows, the band of headings and the size hint, so they must change
// together.
constexpr int lineHeight = 22;
constexpr int widestWanted = 1180;
// The painter asks the model under this role whether a cell can be edited; cell() answers it from
// the column's condition.
constexpr int editableRole = Qt::UserRole;

/// Centres check boxes, shows which cell of the highlighted row takes the keys, and gives the whole text of
/// a cell that its column cuts short under the pointer.
class CellPainter final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& given,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, given, index);
        QStyleOptionViewItem option = given;
        initStyleOption(&option, index);
        const QStyle* style = view->style();
        // As the style does when it elides: a margin on each side of the text.
        const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        // The tip appears only when the text is wider than this. With a focus margin of 2, for
        // instance, 2 * (2 + 1) = 6 pixels are taken from the text's rectangle.
        const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view).width() - margins;
        if (option.fontMetrics.horizontalAdvance(option.text) > room)
            QToolTip::showText(event->globalPos(), option.text, view);
        else
            QToolTip::hideText();
        return true;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& index) const override
    {
        QStyleOptionViewItem option = given;
        initStyleOption(&option, index);
        // The view gives the focus state to the current cell alone. A current cell that cannot be
        // edited is painted like the rest of its highlighted row.
        const bool takesKeys = option.state & QStyle::State_HasFocus && index.data(editableRole).toBool();
        option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (takesKeys) {
            option.state &= ~QStyle::State_Selected;
            // The view has already painted the row's highlight under it.
            painter->fillRect(option.rect, option.palette.base());
        }
        // The parent is the grid, even when the frozen overlay is painting. The overlay never
        // takes the focus, so asking the painted view would pale the highlight over the frozen
        // columns while the grid has the keys.
        if (!static_cast<QWidget*>(parent())->hasFocus()) {
            option.palette.setColor(QPalette::Highlight, QColor("#cfdff2"));
            option.palette.setBrush(QPalette::HighlightedText, option.palette.text());
        }
        // The style would draw its own box at the left of the cell, so the feature is noted, taken
        // out of the option and drawn by hand below.
        const bool checkBox = option.features & QStyleOptionViewItem::HasCheckIndicator;
        option.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        const QStyle* style = option.widget->style();
        style->drawControl(QStyle::CE_ItemViewItem, &option, painter, option.widget);

        if (takesKeys) {
            painter->setPen(option.palette.color(QPalette::Highlight));
            // A one-pixel outline reaches one pixel beyond its rectangle at the right and bottom;
            // the adjustment keeps it inside the cell.
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        if (checkBox) {
            QStyleOptionButton box;
            // In a cell of 40 by 22 the box of 14 starts 13 pixels from the left and 4 from the
            // top.
            box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {14, 14}, option.rect);
            box.state = (option.state & QStyle::State_Enabled) |
                        (option.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
            style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, option.widget);
        }
    }
};

/// A header of two levels, with each heading across the columns that are under it.
class GroupedHeader final : public QHeaderView {
public:
    // Takes one heading for each column, empty where the column stands under none.
    GroupedHeader(QStringList headings, QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent), m_headings(std::move(headings))
    {
    }

    QSize sizeHint() const override { return QHeaderView::sizeHint() + QSize(0, lineHeight); }

private:
    void paintSection(QPainter* painter, const QRect& rect, int column) const override
    {
        const QString& heading = m_headings[column];
        if (heading.isEmpty())
            return QHeaderView::paintSection(painter, rect, column);
        QHeaderView::paintSection(painter, rect.adjusted(0, lineHeight, 0, 0), column);

        QStyleOptionHeader option;
        initStyleOption(&option);
        option.text = heading;
        option.textAlignment = Qt::AlignCenter;
        option.rect = {rect.topLeft(), QSize(rect.width(), lineHeight)};
        // Every section of a run draws the whole heading, so repainting any one of them gives the
        // same picture. With widths 80, 60 and 70 under one heading, the middle section widens its
        // rectangle by 80 to the left and 70 to the right, 210 in all. value() gives an empty
        // string beyond either end, which differs from the heading and stops the loops.
        for (int before = column - 1; m_headings.value(before) == heading; --before)
            option.rect.adjust(-sectionSize(before), 0, 0, 0);
        for (int after = column + 1; m_headings.value(after) == heading; ++after)
            option.rect.adjust(0, 0, sectionSize(after), 0);
        style()->drawControl(QStyle::CE_Header, &option, painter, this);
    }

    QStringList m_headings;
};

// Used for the grid and for its frozen overlay alike, because their rows and headers must line up
// exactly. It sets up the view's present horizontal header, so groupHeadings() has to come first:
// a header put in later would lack these settings.
void dress(QTableView& view, QAbstractItemModel* model, QWidget* grid)
{
    view.setModel(model);
    // A view does not own its delegate; the grid does, as its parent.
    view.setItemDelegate(new CellPainter(grid));
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setAlternatingRowColors(true);
    view.setWordWrap(false);
    view.verticalHeader()->hide();
    view.verticalHeader()->setMinimumSectionSize(lineHeight);
    view.verticalHeader()->setDefaultSectionSize(lineHeight);
    view.horizontalHeader()->setMinimumSectionSize(20);
    // Only fitColumns() sets the widths; the clerk cannot drag them.
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.horizontalHeader()->setSectionsClickable(false);
    view.horizontalHeader()->setHighlightSections(false);
    // A list that waits behind an entry area is still read.
    QPalette legible;
    legible.setColor(QPalette::Disabled, QPalette::ButtonText,
                     legible.color(QPalette::Disabled, QPalette::WindowText));
    view.horizontalHeader()->setPalette(legible);
}

} // namespace

// Holds nothing but the number of rows. Every value is asked of the grid's cell() at the moment
// the view needs it, so the count has to be brought up to date by display() when the cursor grows
// or shrinks.
class bcgrid::Model final : public QAbstractTableModel {
public:
    explicit Model(bcgrid& grid) : QAbstractTableModel(&grid), m_grid(grid) {}

    /// Tells the view of more or fewer rows without a reset, which would lose its scroll position.
    void setRowCount(int rows)
    {
        // Rows are added or taken at the end, wherever the cursor really changed: from 10 to 12
        // announces rows 10 and 11, from 10 to 7 removes rows 7 to 9. The repaint in display()
        // then shows the right contents in each place. An equal count announces nothing.
        if (rows > m_rows) {
            beginInsertRows({}, m_rows, rows - 1);
            m_rows = rows;
            endInsertRows();
        } else if (rows < m_rows) {
            beginRemoveRows({}, rows, m_rows - 1);
            m_rows = rows;
            endRemoveRows();
        }
    }

    int rowCount(const QModelIndex&) const override { return m_rows; }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(m_grid.m_columns.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        try {
            return m_grid.cell(index.row(), index.column(), role);
        } catch (const std::exception& failure) {
            // Nothing may be thrown through a paint.
            return role == Qt::DisplayRole ? QVariant(failure.what()) : QVariant();
        }
    }
    QVariant headerData(int column, Qt::Orientation orientation, int role) const override
    {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? m_grid.m_columns[column].m_header
                                                                        : QVariant();
    }

private:
    bcgrid& m_grid;
    int m_rows = 0;
};

bcgrid::bcgrid(QWidget& parent, Screen& screen, const QString& name, Cursor& cursor, std::vector<Col> columns)
    : Declared(parent, screen, name), m_cursor(&cursor), m_columns(std::move(columns)),
      m_model(new Model(*this)), m_editor(new QLineEdit(viewport()))
{
    // Comes before dress(), which sets up whichever horizontal header it finds.
    groupHeadings(*this);
    dress(*this, m_model, this);
    setTabKeyNavigation(false);
    // The view would otherwise scroll to each new current cell by itself, also sideways; display()
    // decides that instead.
    setAutoScroll(false);
    watch(cursor);
    // An entry area that opens under the grid shortens it, and must not hide the row being edited.
    const auto showCurrentRow = [this] {
        // scrollTo() may also move the columns, so the horizontal position is put back. The queued
        // connection runs this after the view has finished the layout that changed the range.
        const int sideways = horizontalScrollBar()->value();
        scrollTo(currentIndex());
        horizontalScrollBar()->setValue(sideways);
    };
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, showCurrentRow, Qt::QueuedConnection);
    // A new fill brings the current row into view even when it has the number of the last one.
    connect(&cursor, &Cursor::moved, selectionModel(), &QItemSelectionModel::clearCurrentIndex);

    // A single line edit serves every cell. Its validator looks up m_column and the current row at
    // each check, so m_column must be that of the cell being edited. A column's typedAs takes the
    // place of its ordinary format here, for typing only.
    m_editor->hide();
    m_editor->setFocusPolicy(Qt::ClickFocus);
    m_editor->setContextMenuPolicy(Qt::PreventContextMenu);
    m_editor->setValidator(new FormatValidator(
        [this] {
            const Col& column = m_columns[m_column];
            return column.m_typedAs ? column.m_typedAs(m_cursor->current()) : formatOf(column);
        },
        this));
    connect(m_editor, &QLineEdit::inputRejected, this, [this] { owner().say.flash(refusedKey); });
    m_editor->installEventFilter(this);
}

void bcgrid::groupHeadings(QTableView& view)
{
    QStringList headings;
    // The standard header stays when no column has a heading.
    for (const Col& column : m_columns)
        headings << column.m_heading;
    if (!headings.join("").isEmpty())
        view.setHorizontalHeader(new GroupedHeader(headings, &view));
}

bcgrid& bcgrid::frozen(int columns)
{
    // A second view of the same rows, laid over the left edge.
    m_frozenCount = columns;
    m_frozen = new QTableView(this);
    groupHeadings(*m_frozen);
    dress(*m_frozen, m_model, this);
    // Sharing the selection model keeps the highlight and the current cell the same in both views.
    // Qt requires it to belong to the same model, which dress() has just set.
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setAutoScroll(false);
    m_frozen->setFrameShape(QFrame::NoFrame);
    // Keys and clicks must reach the grid underneath, which is the one that handles them.
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_frozen->verticalScrollBar(),
            &QScrollBar::setValue);
    return *this;
}

bcgrid& bcgrid::withoutHeader()
{
    horizontalHeader()->hide();
    setShowGrid(false);
    return *this;
}

void bcgrid::setHeader(const QString& column, const QString& header)
{
    const int index = indexOf(column);
    m_columns[index].m_header = header;
    // The frozen overlay has the same model, so its header follows this signal too.
    emit m_model->headerDataChanged(Qt::Horizontal, index, index);
}

void bcgrid::sumcolumn(const QString& column)
{
    // With keys A, A, B and values 10, 20, 5, a current row under A gives 30; without an order the
    // total is 35. An empty cursor gives 0.
    const Cursor::SortKey& key = m_cursor->arrangement().key;
    ncolumnsum = 0;
    for (const CursorRow& row : m_cursor->rows())
        if (!key || key(row) == key(m_cursor->current()))
            ncolumnsum += row[column].number();
}

int bcgrid::indexOf(const QString& column) const
{
    const auto found =
        std::ranges::find_if(m_columns, [&](const Col& c) { return sameName(c.m_column, column); });
    if (found == m_columns.end())
        throwUnknown("la columna", objectName() + '.' + column);
    return static_cast<int>(found - m_columns.begin());
}

Format bcgrid::formatOf(const Col& column) const
{
    // A drop-down shows text from its list, while the cursor's column describes the code, so that
    // column must not complete the format.
    const int index = m_cursor && !column.m_listText.cursor ? m_cursor->indexOf(column.m_column) : -1;
    return column.m_format.completedBy(index < 0 ? nullptr : &m_cursor->columns()[index]);
}

QVariant bcgrid::cell(int position, int index, int role) const
{
    // Qt may ask for cells while the screen is not open or after the cursor is gone; they are then
    // blank.
    if (!m_cursor || !owner().isOpen())
        return {};
    const Col& column = m_columns[index];
    const CursorRow row = m_cursor->at(position);
    // The background is exempt from shownWhen, so a row's colour runs on through its blank cells.
    // A blank cell also answers no to editableRole.
    if (!row || (role != Qt::BackgroundRole && column.m_shownWhen && !column.m_shownWhen(row)))
        return {};
    // Called only by the roles that need it, so that asking for a colour does not run a computed
    // column.
    const auto value = [&] { return column.m_computed ? column.m_computed(row) : row[column.m_column]; };
    const auto brush = [&](const Col::RowColour& colourOf) {
        const QColor colour = colourOf ? colourOf(row) : QColor();
        return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    };

    switch (role) {
    case Qt::DisplayRole:
        // The list is searched for the row whose code equals this cell's value, and that row's
        // text is shown.
        if (const Cursor* list = column.m_listText.cursor)
            return list->find({{column.m_codeColumn, value()}})[column.m_listText.column].text();
        return column.m_checkBox ? QVariant() : formatOf(column).shown(value());
    case Qt::CheckStateRole:
        return column.m_checkBox ? QVariant(value().flag() ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::TextAlignmentRole: {
        const Format format = formatOf(column);
        // Plain whole numbers line up on the right. Digits held as text or filled with zeros are
        // codes and keep the alignment of their format.
        const bool count =
            format.kind == Format::Digits && value().type() == Value::Type::Number && !format.zeroPadded;
        return QVariant::fromValue(column.m_centred ? Qt::Alignment(Qt::AlignCenter)
                                   : count          ? Qt::AlignRight | Qt::AlignVCenter
                                                    : format.alignment());
    }
    case Qt::ForegroundRole:
        return brush(m_textColour);
    case Qt::BackgroundRole:
        return brush(column.m_background);
    case editableRole:
        return column.m_editable && column.m_editable(row);
    default:
        return {};
    }
}

void bcgrid::display()
{
    Control::display();
    if (!m_cursor)
        return;
    for (const Col& column : m_columns)
        if (!column.m_computed)
            m_cursor->column(column.m_column);
    // An edit belongs to one row and to the focus. If either has gone elsewhere, what was typed is
    // dropped rather than stored in the wrong row.
    if (m_editedRow && (*m_editedRow != m_cursor->current() || owner().current() != this))
        dropEdit();

    // The count goes first, since the index made below is valid only for rows the model already
    // has.
    m_model->setRowCount(m_cursor->size());
    // Keeps the present column if it can be edited in the new row. Otherwise the preferred ones
    // are tried from the left until one is editable, then the first editable column, then column
    // 0. With column 0 closed and an editable column 2 preferred, the focus lands on 2.
    for (int column = 0; column < std::ssize(m_columns) && !isEditable(m_column); ++column)
        if (m_columns[column].m_preferred)
            m_column = column;
    if (!isEditable(m_column))
        m_column = std::max(nextEditable(-1, 1), 0);
    const QModelIndex index = m_model->index(m_cursor->position(), m_column);
    const bool moved = index != currentIndex();
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The widths must be settled before scrollTo() works out where the cell lies.
    fitColumns();
    if (moved && index.isValid()) {
        const int sideways = horizontalScrollBar()->value();
        scrollTo(index);
        // The columns move sideways only to show an editable cell of the control that has the
        // focus; otherwise the clerk's horizontal position is kept.
        if (!isEditable(m_column) || owner().current() != this)
            horizontalScrollBar()->setValue(sideways);
    }
    // Changed values are not announced by the model, so the whole view is painted again.
    viewport()->update();
    if (m_frozen)
        m_frozen->viewport()->update();
}

int bcgrid::widthOf(const Col& column) const
{
    const Format format = formatOf(column);
    const bool letters = format.kind == Format::Text || format.kind == Format::Unset;
    const int characters = column.m_checkBox ? 2 : format.widthInCharacters();
    // Measures a header with line breaks by its widest line.
    const int header = horizontalHeader()->isHidden() ? 0 : fontMetrics().size(0, column.m_header).width();
    // With digits 7 pixels wide, 10 characters need 70 and a header of 90 wins, giving 104 with
    // the padding.
    return std::max(characters * fontMetrics().horizontalAdvance(letters ? 'E' : '0'), header) + 14;
}

void bcgrid::fitColumns()
{
    std::vector<int> widths;
    for (const Col& column : m_columns)
        widths.push_back(widthOf(column));
    // A number wider than its format widens its column.
    const int top = std::max(rowAt(0), 0);
    for (int index = 0; index < std::ssize(m_columns); ++index)
        if (const auto kind = formatOf(m_columns[index]).kind;
            kind == Format::Amount || kind == Format::Digits)
            for (int row = top; row < std::min(top + 50, m_model->rowCount({})); ++row)
                widths[index] = std::max(
                    widths[index],
                    fontMetrics().horizontalAdvance(m_model->index(row, index).data().toString()) + 14);

    const int spare = viewport()->width() - std::reduce(widths.begin(), widths.end());
    const auto stretching = static_cast<int>(std::ranges::count(m_columns, true, &Col::m_stretch));
    int sharers = stretching > 0 ? stretching : static_cast<int>(m_columns.size());
    // Stretching columns take all the spare width, or give up to 60 pixels each when it is short:
    // two of them with -200 to spare lose 60 each. Where none stretches, all columns share a
    // surplus but none shrinks.
    int left = stretching > 0 ? std::max(spare, -60 * stretching) : std::max(spare, 0);
    for (int index = 0; index < std::ssize(m_columns); ++index) {
        if (stretching == 0 || m_columns[index].m_stretch) {
            // Dividing what is left by the sharers still to come loses no pixel to rounding: 100
            // among three gives 33, 33 and 34.
            const int share = left / sharers--;
            widths[index] += share;
            left -= share;
        }
        setColumnWidth(index, widths[index]);
        // The overlay gets every width, not only those of its visible columns, so both views are
        // laid out alike.
        if (m_frozen)
            m_frozen->setColumnWidth(index, widths[index]);
    }
    if (m_frozen) {
        // Without rows there is nothing to hold still, and the overlay would cover the hint.
        m_frozen->setVisible(m_model->rowCount({}) > 0);
        m_frozen->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
        // The overlay ends with the last frozen column and above the horizontal scroll bar.
        // frozen() must not be given more columns than the grid has, as the sum runs over that
        // many widths.
        m_frozen->setGeometry(frameWidth(), frameWidth(),
                              std::reduce(widths.begin(), widths.begin() + m_frozenCount),
                              horizontalHeader()->height() + viewport()->height());
    }
}

// The position needs no conversion, because the viewports of the grid and its overlay start at the
// same point.
bool bcgrid::viewportEvent(QEvent* event)
{
    // The frozen columns let the pointer through, but a tip over them is of their cell, not of the one
    // scrolled under them.
    if (event->type() == QEvent::ToolTip && m_frozen &&
        static_cast<QHelpEvent*>(event)->pos().x() < m_frozen->width())
        return QApplication::sendEvent(m_frozen->viewport(), event);
    return QTableView::viewportEvent(event);
}

void bcgrid::updateGeometries()
{
    // The base class goes first, as it settles the viewport's width that fitColumns() shares out.
    QTableView::updateGeometries();
    if (isVisible() && owner().isOpen())
        fitColumns();
}

void bcgrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // What follows is for an empty grid that can be used; a disabled one stays bare.
    if (m_model->rowCount({}) > 0 || !isEnabled())
        return;
    QPainter painter(viewport());
    // There is no highlighted row to tell that the keys come here.
    if (hasFocus()) {
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
    }
    // The hint speaks of the menu's options, so a grid without a menu does not show it.
    if (!m_menu)
        return;
    painter.setPen(palette().color(QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(viewport()->rect(), Qt::AlignCenter, "Clic derecho o Mayús+F10 para las opciones");
}

QSize bcgrid::sizeHint() const
{
    // Room for the vertical scroll bar is counted even when it is not needed, so that its
    // appearance does not squeeze the columns.
    int width = verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    for (const Col& column : m_columns)
        width += widthOf(column);
    const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    // Eight rows ask for 8 * 22 = 176 pixels besides the header and frame. Columns that need more
    // than widestWanted are reached by scrolling.
    return {std::min(width, widestWanted), header + m_rowsWanted * lineHeight + 2 * frameWidth()};
}

} // namespace vask
