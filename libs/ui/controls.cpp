/*
 * Implements the controls a screen is built from, as Qt widgets that report what the clerk does
 * through the screen. Clicks and choices run inside guard(), where an input hands its new value to
 * edited(), which stores it and runs the change action. In the other direction, showValue() sets
 * the widget from value(). The two do not loop, because activated, clicked and idClicked are not
 * emitted by the setters that showValue() uses. Command buttons and page tabs call leaveCurrent()
 * first and stop if it refuses.
 */
#include "ui/controls.h"

#include "ui/icons.h"
#include "ui/screen.h"

#include <QtWidgets>

namespace vask {

bccommandbutton::bccommandbutton(QWidget& parent, Screen& screen, const QString& name)
    : Declared(parent, screen, name)
{
    // A click must not take the focus before the box that has it agrees.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, this, &bccommandbutton::press);
}

bccommandbutton& bccommandbutton::withPicture(const QString& name)
{
    setIcon(picture(name));
    if (text().isEmpty()) {
        setIconSize({22, 22});
        setFixedSize(38, 32);
    }
    return *this;
}

void bccommandbutton::press()
{
    owner().guard([this] {
        {
            // GLSalir is changed just for the leaving check: the rollback restores it when this
            // block ends, by return too, so m_action runs with the former value.
            const QScopedValueRollback leaving(owner().session.GLSalir, m_skipsChecks);
            // Leaving may change the state of this button, so isEnabled() is asked after it.
            if (!owner().leaveCurrent() || !isEnabled())
                return;
        }
        focus();
        // Both counts are taken after focus(), so that they compare just what happens during
        // m_action.
        const int requests = owner().focusRequests();
        const int dialogs = owner().dialogsClosed();
        if (m_action)
            m_action();
        // Left on the button, the next Enter would open the dialog again and the clerk never get past it.
        if (owner().dialogsClosed() != dialogs && owner().focusRequests() == requests &&
            window()->focusWidget() == this)
            focusNext();
    });
}

bool bccommandbutton::handleKey(QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Holding Enter down presses once; the repeats are swallowed.
        if (!key.isAutoRepeat())
            click();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        owner().moveOn(key.key() == Qt::Key_Right || key.key() == Qt::Key_Down);
        return true;
    default:
        return Declared::handleKey(key);
    }
}

bccombobox::bccombobox(QWidget& parent, Screen& screen, const QString& name, const QString& caption)
    : Input(parent, screen, name, caption)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(24);
    setMaxVisibleItems(16);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    wide(20);
    // A closed list is read like a closed box, not greyed like a button.
    QPalette legible;
    legible.setColor(QPalette::Disabled, QPalette::ButtonText,
                     legible.color(QPalette::Disabled, QPalette::Text));
    setPalette(legible);
    connect(this, &QComboBox::activated, this, [this](int index) {
        owner().guard([&] {
            const Value code = m_items.at(index).code;
            // showValue() lists the entries in row order, so the index of the choice is also that
            // of its row.
            if (m_listText.cursor)
                m_listText.cursor->goTo(index);
            // Picking the code already held runs no change action. While the value is null, a pick
            // is stored even if its own code is null too.
            if (code != value() || value().isNull())
                edited(code);
        });
    });
}

bccombobox& bccombobox::from(Cursor& list, const QString& textColumn, const QString& codeColumn)
{
    m_listText = {list, textColumn};
    m_codeColumn = codeColumn;
    watch(list);
    // Just marks the list as out of date; showValue() then reads the rows once, however many
    // changes came before it.
    connect(&list, &Cursor::changed, this, [this] { m_stale = true; });
    return with(m_stale, true);
}

bccombobox& bccombobox::items(std::vector<Item> items)
{
    m_items = std::move(items);
    return with(m_stale, true);
}

bccombobox& bccombobox::wide(int characters)
{
    setMinimumContentsLength(characters);
    return *this;
}

void bccombobox::showValue()
{
    if (std::exchange(m_stale, false)) {
        // Without a cursor, m_items already holds what items() gave. With one, its rows replace
        // whatever was there.
        if (m_listText.cursor) {
            m_items.clear();
            for (const CursorRow& row : m_listText.cursor->rows())
                m_items.push_back({row[m_listText.column].trimmed(), row[m_codeColumn]});
        }
        // The rows that stay are rewritten in place, which costs far less than making them again.
        const int kept = std::min(count(), int(m_items.size()));
        for (int row = 0; row < kept; ++row)
            if (itemText(row) != m_items[row].text)
                setItemText(row, m_items[row].text);
        // With 5 rows shown and 3 wanted, kept is 3 and the last 2 are removed. With 3 shown and 5
        // wanted, none are removed and the last 2 texts are inserted at 3.
        if (const int extra = count() - kept; extra > 0)
            model()->removeRows(kept, extra);
        QStringList texts;
        for (const Item& item : m_items | std::views::drop(kept))
            texts << item.text;
        insertItems(kept, texts);
    }
    // The first item with the code is chosen. A value that is not in the list shows as no choice
    // (-1) and is itself left alone.
    const auto chosen = std::ranges::find(m_items, value(), &Item::code);
    setCurrentIndex(chosen == m_items.end() ? -1 : static_cast<int>(chosen - m_items.begin()));
}

bccheckbox::bccheckbox(QWidget& parent, Screen& screen, const QString& name, const QString& caption)
    : Input(parent, screen, name, caption)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QCheckBox::clicked, this, [this](bool ticked) { owner().guard([&] { edited(ticked); }); });
}

bccheckbox& bccheckbox::texts(const QString& ticked, const QString& unticked)
{
    m_ticked = ticked;
    return with(m_unticked, unticked.isEmpty() ? ticked : unticked);
}

void bccheckbox::showValue()
{
    setChecked(isTicked());
    setText(isTicked() ? m_ticked : m_unticked);
}

bcoptiongroup::bcoptiongroup(QWidget& parent, Screen& screen, const QString& name, const QString& caption,
                             const QStringList& options)
    : Input(parent, screen, name, caption)
{
    // Option 1 is chosen until something else is stored or a column is bound.
    m_own = 1;
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(3, 2, 3, 2);
    for (const QString& text : options) {
        auto* button = new QRadioButton(text);
        // The group takes the focus and the keys; a radio button with the focus would handle the
        // arrows by itself, past handleKey().
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
        // count() already includes the button just added, so the ids start at 1, as the held value
        // does.
        m_options.addButton(button, layout->count());
    }
    connect(&m_options, &QButtonGroup::idClicked, this, [this](int number) {
        owner().guard([&] {
            if (value() != number)
                edited(number);
        });
    });
}

bcoptiongroup& bcoptiongroup::vertical()
{
    static_cast<QBoxLayout*>(layout())->setDirection(QBoxLayout::TopToBottom);
    return *this;
}

void bcoptiongroup::showValue()
{
    // An exclusive group does not let its checked button be unchecked, so a value that matches no
    // option could not clear it.
    m_options.setExclusive(false);
    for (QAbstractButton* button : m_options.buttons())
        button->setChecked(value() == m_options.id(button));
    m_options.setExclusive(true);
}

bool bcoptiongroup::handleKey(QKeyEvent& key)
{
    const bool back = key.key() == Qt::Key_Left || key.key() == Qt::Key_Up;
    if (!back && key.key() != Qt::Key_Right && key.key() != Qt::Key_Down && key.key() != Qt::Key_Space)
        return Input::handleKey(key);
    const int count = static_cast<int>(m_options.buttons().size());
    for (int step = 1; step <= count; ++step) {
        // Counts from 0, wraps, and goes back to counting from 1. With 3 options and 1 held, Left
        // gives (0 + 6 - 1) % 3 + 1 = 3. Adding 2 * count keeps the sum from going below zero,
        // even when 0 is held. Disabled options are stepped over. The last step comes back to the
        // held option, where a click stores nothing.
        QAbstractButton& next = option((value().toInt() - 1 + 2 * count + (back ? -step : step)) % count + 1);
        if (next.isEnabled()) {
            next.click();
            break;
        }
    }
    return true;
}

bclabel::bclabel(QWidget& parent, Screen& screen, const QString& name) : Input(parent, screen, name)
{
    // A value that looks like markup is shown letter for letter instead of being rendered.
    setTextFormat(Qt::PlainText);
}

bclabel& bclabel::bold()
{
    QFont heavier = font();
    heavier.setBold(true);
    setFont(heavier);
    return *this;
}

bclabel& bclabel::colour(const QColor& colour)
{
    QPalette tinted;
    tinted.setColor(QPalette::WindowText, colour);
    setPalette(tinted);
    return *this;
}

Area& Area::holding(const Item& content)
{
    hold(content);
    return *this;
}

Pages::Pages(QWidget& parent, Screen& screen, const QString& name) : Declared(parent, screen, name)
{
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    // The tab bar handles its own clicks, wheel and access keys, so eventFilter() has to catch
    // them there, before the page turns.
    tabBar()->installEventFilter(this);
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (m_onTurn)
            owner().guard(m_onTurn);
    });
}

Pages& Pages::add(const QString& name, const QString& title, const Item& content, Condition enabledWhen)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    content.attachTo(page);
    const int index = addTab(page, title);
    // Keyed by tab index, which stays right as long as pages are only appended.
    if (enabledWhen)
        m_pageEnabledWhen[index] = std::move(enabledWhen);
    return *this;
}

void Pages::display()
{
    Control::display();
    // Disabling the current page makes Qt turn to another, so m_onTurn can run from here.
    for (const auto& [index, enabled] : m_pageEnabledWhen)
        if (enabled() != isTabEnabled(index))
            setTabEnabled(index, enabled());
}

bool Pages::eventFilter(QObject* watched, QEvent* event)
{
    // The wheel would turn pages without asking leaveCurrent().
    if (event->type() == QEvent::Wheel)
        return true;
    // Answering true swallows the event, so a refusal leaves the page where it is. A turn made
    // with setCurrentIndex() does not come through here and is not checked.
    if (event->type() == QEvent::Shortcut || event->type() == QEvent::MouseButtonPress)
        return !owner().leaveCurrent();
    return Declared::eventFilter(watched, event);
}

void Pages::keyPressEvent(QKeyEvent* event)
{
    const bool turns = event->modifiers() & Qt::ControlModifier &&
                       (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab);
    // After a refusal the key does not reach QTabWidget, so the page stays. Other keys pass
    // without the check.
    if (!turns || owner().leaveCurrent())
        QTabWidget::keyPressEvent(event);
}

} // namespace vask
