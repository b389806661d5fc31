#pragma once

#include "ui/control.h"

#include <QGroupBox>

class QBoxLayout;

namespace vask {

/// Anything that has a place on a screen: a control with its caption, a widget, a text, or a layout below.
/// The tab order is the order in which items are written.
class Item {
public:
    /// An empty place.
    Item() = default;
    template <std::derived_from<QWidget> Widget>
    Item(Widget& widget) : m_widget(&widget)
    {
        if constexpr (std::derived_from<Widget, Control>)
            m_caption = widget.caption();
    }
    Item(const QString& text);
    Item(const char* text) : Item(QString(text)) {}

    /// Makes this the whole content of a screen, a panel or any widget.
    void attachTo(QWidget* widget) const;

protected:
    friend struct Row;
    friend struct Column;
    friend struct Form;
    friend struct Above;

    /// The item without its caption, kept to the left unless it grows.
    QBoxLayout* body() const;
    void addBodyTo(QBoxLayout& layout) const;

    QWidget* m_caption = nullptr;
    QWidget* m_widget = nullptr;
    QLayout* m_layout = nullptr;
    bool m_stretch = false;
};

/// Takes up the spare room: Row{Stretch{}, aceptar, cancelar} keeps the buttons to the right.
struct Stretch : Item {
    Stretch() { m_stretch = true; }
};

struct Row : Item {
    Row(std::initializer_list<Item> items);
};

struct Column : Item {
    Column(std::initializer_list<Item> items);
};

/// Lines whose captions and boxes stand in aligned columns. A line is one item or several in braces;
/// the last item of a short line spans the rest:  Form{{nombre}, {Row{tipo, descripcion}, formal}}.
struct Form : Item {
    Form(std::initializer_list<std::initializer_list<Item>> lines);
};

/// An item with its caption over it.
struct Above : Item {
    explicit Above(const Item& item);
};

/// A frame with a title around a column of items.
struct Group : Item {
    Group(const QString& title, auto&&... items) : Group(Column{items...}, title) {}

private:
    Group(const Column& content, const QString& title);
};

/// The frame of a Group or an Area. Without a title nothing is drawn.
class TitledBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    void hold(const Item& content);

private:
    void paintEvent(QPaintEvent*) override;
};

/// Tightens the lines, the groups and the margins under `root`, for a screen that would not fit the work
/// area of the smallest desk otherwise. Every control keeps its size.
void compact(QWidget& root);

/// The widgets under `root` that Tab stops at, in reading order, usable now or not.
QWidgetList tabStops(QWidget& root);

} // namespace vask
