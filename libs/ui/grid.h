#pragma once

#include "ui/control.h"
#include "ui/format.h"

#include <QLineEdit>
#include <QMenu>
#include <QTableView>

namespace vask {

/// A right-click menu, built each time it opens. "&" marks the access key.
class Menu {
public:
    void add(const QString& text, Action action, bool enabled = true);
    void separator() { m_menu.addSeparator(); }

private:
    friend class bcgrid;
    explicit Menu(QWidget* parent) : m_menu(parent) {}
    void run(QPoint where);

    QMenu m_menu;
    QHash<QAction*, Action> m_actions;
};

/// A column of a grid: a column of its cursor, or a value computed from the row. "\n" breaks the header.
class Col : public Formatted<Col> {
public:
    using RowColour = std::function<QColor(const CursorRow&)>;

    Col(QString header, const char* column) : m_header(std::move(header)), m_column(column) {}
    Col(QString header, std::function<Value(const CursorRow&)> computed)
        : m_header(std::move(header)), m_computed(std::move(computed))
    {
    }

    /// Shares the spare width with the other columns that stretch.
    Col& stretch() { return with(m_stretch, true); }
    Col& centred() { return with(m_centred, true); }
    /// Neighbouring columns under the same heading share it, above their own headers.
    Col& under(const QString& heading) { return with(m_heading, heading); }
    /// An invalid colour leaves the cell as it is.
    Col& background(RowColour colour) { return with(m_background, std::move(colour)); }

    /// The cell is blank on the other rows, even a check box.
    Col& shownWhen(Cursor::Predicate when) { return with(m_shownWhen, std::move(when)); }

    /// Typed in place, on the rows for which the condition holds.
    Col& editable(Cursor::Predicate when = [](const CursorRow&) { return true; })
    {
        return with(m_editable, std::move(when));
    }
    /// What may be typed, where that depends on the row.
    Col& typedAs(std::function<Format(const CursorRow&)> format)
    {
        return with(m_typedAs, std::move(format));
    }
    /// Where a cell that cannot be edited leads, in place of the row's first editable one.
    Col& preferred() { return with(m_preferred, true); }
    /// Shown as a check box; when editable, Space or a click turns it.
    Col& checkBox() { return with(m_checkBox, true).centred(); }
    /// Shows the list's text for the code held; when editable, Space, F4, a letter or a click drops the list.
    Col& dropDown(Cursor& list, const QString& textColumn, const QString& codeColumn)
    {
        return with(m_listText, Binding(list, textColumn)).with(m_codeColumn, codeColumn);
    }
    /// Runs after an edit has been stored in the current row, with the value before it. A refusal keeps the
    /// cell current and puts that value back, unless the rule has set another.
    Col& onEdit(Rule<const Value&> rule) { return with(m_onEdit, std::move(rule)); }
    /// As bctextbox::help.
    Col& help(std::function<Value()> pick, const QList<Qt::Key>& moreKeys = {})
    {
        return with(m_help, std::move(pick)).with(m_helpKeys, moreKeys + QList{Qt::Key_F1});
    }

private:
    friend class bcgrid;
    template <typename T>
    Col& with(T& member, T value)
    {
        member = std::move(value);
        return *this;
    }

    QString m_header;
    QString m_heading;
    QString m_column;
    std::function<Value(const CursorRow&)> m_computed;
    bool m_stretch = false;
    bool m_centred = false;
    bool m_checkBox = false;
    bool m_preferred = false;
    RowColour m_background;
    Cursor::Predicate m_shownWhen;
    Cursor::Predicate m_editable;
    std::function<Format(const CursorRow&)> m_typedAs;
    Binding m_listText;
    QString m_codeColumn;
    Rule<const Value&> m_onEdit;
    std::function<Value()> m_help;
    QList<Qt::Key> m_helpKeys;
};

/// The rows of a cursor; the highlighted one is the cursor's current row. Only the rows in view are read.
/// In a row with editable cells the focus rests on one of them: typing or F2 edits it, Esc drops the edit,
/// Enter and Tab go to the next one.
class bcgrid : public Declared<bcgrid, QTableView> {
public:
    bcgrid(QWidget& parent, Screen& screen, const QString& name, Cursor& cursor, std::vector<Col> columns);

    /// The height, in rows, that the grid asks for.
    bcgrid& rows(int count) { return with(m_rowsWanted, count); }
    /// The first columns stay in place while the others scroll.
    bcgrid& frozen(int columns);
    bcgrid& withoutHeader();
    bcgrid& textColour(Col::RowColour colour) { return with(m_textColour, std::move(colour)); }

    /// Opened by a right click, the Menu key or Shift+F10. One without entries does not open.
    bcgrid& menu(std::function<void(Menu&)> build) { return with(m_menu, std::move(build)); }
    /// Before the clerk goes to another row; answering false stays. Moves by the program run neither rule.
    bcgrid& onLeaveRow(Rule<> rule) { return with(m_onLeaveRow, std::move(rule)); }
    bcgrid& onRowChange(Action action) { return with(m_onRowChange, std::move(action)); }
    /// A double click or Enter on a row.
    bcgrid& onActivate(Action action) { return with(m_onActivate, std::move(action)); }
    /// Letters typed outside a cell go to the first row that begins with them, as `begins` says. They add up
    /// while a row begins with them all; any other key starts afresh.
    bcgrid& findsAsTyped(std::function<bool(const CursorRow&, const QString& typed)> begins)
    {
        return with(m_findsAsTyped, std::move(begins));
    }

    void setHeader(const QString& column, const QString& header);
    /// Puts the focus on this column's cell of the current row.
    void focusCell(const QString& column);
    /// The value in the cell that has the focus: what is being typed into it, else what it holds.
    Value cellValue() const;

    /// Totals a column into ncolumnsum: over the rows that share the current row's key when the cursor has an
    /// order, else over all.
    void sumcolumn(const QString& column);
    Decimal ncolumnsum;

private:
    class Model;

    QVariant cell(int row, int column, int role) const;
    Format formatOf(const Col& column) const;
    /// Gives the view a header of two levels when any column stands under a heading.
    void groupHeadings(QTableView& view);
    int indexOf(const QString& column) const;
    bool isEditable(int column) const;
    int nextEditable(int from, int step) const;
    int widthOf(const Col& column) const;
    void fitColumns();

    bool goTo(int row, int column);
    void advance(bool forward, bool acrossRows);
    void startEdit(QKeyEvent* key = nullptr);
    bool finishEdit();
    void dropEdit();
    bool storeCell(const Value& value);
    void openMenu(QPoint where);
    bool handleCellKey(QKeyEvent& key);
    void findTyped(const QString& letters);

    void display() override;
    void enter() override;
    bool leave() override;
    bool handleKey(QKeyEvent& key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    void focusInEvent(QFocusEvent*) override { viewport()->update(); }
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    QSize sizeHint() const override;

    QPointer<Cursor> m_cursor;
    std::vector<Col> m_columns;
    Model* m_model;
    QLineEdit* m_editor;
    std::optional<CursorRow> m_editedRow;
    QTableView* m_frozen = nullptr;
    int m_frozenCount = 0;
    int m_column = 0;
    int m_rowsWanted = 8;
    Col::RowColour m_textColour;
    std::function<void(Menu&)> m_menu;
    Rule<> m_onLeaveRow;
    Action m_onRowChange;
    Action m_onActivate;
    std::function<bool(const CursorRow&, const QString&)> m_findsAsTyped;
    QString m_typed;
};

} // namespace vask
