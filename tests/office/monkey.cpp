/*
 * Drives the front window one random move at a time. Each turn lists the moves that the window
 * offers, scores the previous move by what it brought up, draws one by weight and runs it through
 * the clerk. Moves end in a few primitives that report to onStep before they act, so onStep must
 * be set before the first move or script. Since a step may close the window or destroy the box it
 * works on, the code holds boxes in QPointer and looks at the focus again after a step. File
 * choosers are answered apart from the other moves.
 */
#include "monkey.h"

#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/textbox.h"

#include <QtWidgets>

namespace vask::test {
namespace {

// Quotes, backslashes, wildcards, placeholders, markup and path parts, each of which means
// something to some layer that a text may pass through. The explicit length 3 keeps the NUL inside
// "a\0b", where a plain literal would end at it.
const QStringList hostileTexts{"'",
                               "\"",
                               "O'HIGGINS \"EL\"",
                               "'; DROP TABLE via; --",
                               "\\",
                               "A\\'B\\",
                               "%",
                               "%_%",
                               "%1 %2 :sec_ejec $1",
                               "{a,\"b}",
                               "([*+?",
                               "<b>&amp;",
                               "ñandú ÁÉÍÓÚ ü",
                               "ßŉ€😀",
                               " ",
                               "  a  ",
                               "$",
                               "../../x",
                               "a\nb\tc",
                               QString::fromLatin1("a\0b", 3),
                               ""};
// 32768, 2147483648 and 9223372036854775808 are each one past the largest signed integer of 16, 32
// and 64 bits. The Arabic three and the superscript two are digits to Unicode but not to ASCII.
const QStringList hostileNumbers{"0",   "-1",  "-0.01", "0.001",      ".",
                                 "-",   "1e9", "1,000", "00",         "100",
                                 "101", "13",  "32768", "2147483648", "9223372036854775808",
                                 "٣",   "²",   ""};
// Some have the right shape but are no day of the calendar: 2025 is no leap year, and there is no
// month 13. Others are real days at the ends of the range, and "1/" is unfinished.
const QStringList hostileDates{"31/02/2026", "29/02/2025", "00/00/0000", "99/99/9999", "01/01/0001",
                               "31/12/9999", "01/01/1900", "15/13/2026", "1/",         "15/06/26"};
/// Of each, a box gets as much as it admits.
const QStringList longestValues{QString(30, '9'), '-' + QString(30, '9'), QString(600, u'Ñ'),
                                QString(600, '\''), QString(600, u'ß')};

// F1 stands twice, so that it is drawn twice as often as any other key here.
const Qt::Key strayKeys[] = {
    Qt::Key_F1,  Qt::Key_F1,       Qt::Key_F2,     Qt::Key_F3,     Qt::Key_F4,
    Qt::Key_F5,  Qt::Key_F6,       Qt::Key_F7,     Qt::Key_F8,     Qt::Key_F9,
    Qt::Key_Up,  Qt::Key_Down,     Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Home,
    Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Insert, Qt::Key_Delete,
    Qt::Key_Tab, Qt::Key_Backtab,  Qt::Key_Space,  Qt::Key_Return, Qt::Key_Backspace};

// The pattern may match anywhere in the text and in either case, so "grab" finds "cmdGrabar".
bool mentions(const QString& text, const char* pattern)
{
    return text.contains(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));
}

// The object name, but for a button without one its caption less the mnemonic mark. The result
// serves both to name moves and to find the control again when it is clicked.
QString nameOf(const QWidget& control)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    return button && control.objectName().isEmpty() ? button->text().remove('&') : control.objectName();
}

QWidgetList usableControls(const QWidget& window)
{
    QWidgetList controls = window.findChildren<QWidget*>();
    controls.removeIf([&](const QWidget* control) {
        // findChildren also goes down into dialogs owned by this window; comparing window() keeps
        // their controls out.
        return control->window() != &window || !control->isVisible() || !control->isEnabled();
    });
    return controls;
}

QLineEdit* boxWithFocus()
{
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // A read-only box counts as none, as nothing could be entered there.
    return box && !box->isReadOnly() ? box : nullptr;
}

// Intermediate counts as admitted, so an unfinished value passes. The text comes by value because
// validate() takes a reference that it may change. Only the validator is asked: without one
// everything is admitted, and a maximum length plays no part.
bool admits(const QLineEdit& box, QString text)
{
    int end = static_cast<int>(text.size());
    return !box.validator() || box.validator()->validate(text, end) != QValidator::Invalid;
}

// Builds the longest admitted prefix from falling powers of two, which finds it only if each
// shorter prefix is admitted too. Where a validator stops at 30 characters, the steps down to 32
// fail, then 16, 8, 4 and 2 add up to 30 and 1 fails. The steps sum to 1023, the most it can
// return.
QString asMuchAsFits(const QLineEdit& box, const QString& text)
{
    int length = 0;
    for (int step = 512; step > 0; step /= 2)
        if (length + step <= text.size() && admits(box, text.left(length + step)))
            length += step;
    return text.left(length);
}

bool isPickList(const QString& window)
{
    return QStringList{"ayuda", "wq_ayuda_sql", "wq_ayuda_ora"}.contains(window);
}

} // namespace

void Monkey::move()
{
    // A chooser is no turn of its own: it leaves m_window, m_lastMove and the last offer alone, so
    // the move that opened it is judged by the window that follows.
    if (dynamic_cast<QFileDialog*>(&m_clerk.frontWindow()))
        return answerChooser(m_dice.percent(80));
    const QString window = m_clerk.front();
    // Counts the moves made in a row in the same window, from 0 on the first. m_window must be set
    // before offered(), which reads it to choose and name the moves.
    m_stay = std::exchange(m_window, window) == window ? m_stay + 1 : 0;
    if (!m_windows.contains(window))
        m_windows << window;

    const Moves moves = offered();
    // Has to come before m_lastMove is overwritten, since it scores the previous move by the
    // present offer. It also gives each new move its first promise, which pick() multiplies by.
    learn(moves);
    const Move& chosen = pick(moves);
    m_lastMove = chosen.name;
    const QPointer<QLineEdit> before = boxWithFocus();
    try {
        chosen.make();
    } catch (const std::runtime_error&) {
        // The clerk gives up when a check keeps the focus or the control has gone.
    }
    // A box that keeps the focus would hold the monkey for the rest of the run.
    if (before && before == boxWithFocus() && !QApplication::activePopupWidget())
        satisfy(*before);
}

void Monkey::play(const QString& script)
try {
    // Splits the script into orders in braces and the runs of text between them:
    // "{F3}0190000010\n\n{F9}" gives a key, a text with its two line ends, and a key. A chooser is
    // looked for before each part, so one opened by the last part stays for the next move().
    for (const QRegularExpressionMatch& part : QRegularExpression(R"(\{(.*?)\}|[^{]+)").globalMatch(script)) {
        if (dynamic_cast<QFileDialog*>(&m_clerk.frontWindow()))
            answerChooser(true);
        onStep("play " + part.captured().simplified());
        const QString order = part.captured(1);
        if (order.isEmpty())
            m_clerk.type(part.captured());
        else if (order.startsWith('@'))
            m_clerk.click(order.mid(1));
        else if (order.startsWith('>'))
            m_clerk.chooseEntry(order.mid(1));
        else
            m_clerk.press(QKeySequence(order)[0].key(), QKeySequence(order)[0].keyboardModifiers());
    }
} catch (const std::runtime_error&) {
    // Earlier moves may have changed the rows that the script counts on.
}

Monkey::Moves Monkey::offered()
{
    Moves moves;
    // An open menu offers only its entries and Esc, and any other popup only Esc, because the
    // controls behind a popup are out of reach.
    if (const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (const QAction* entry : menu->actions())
            if (const QString text = entry->text().remove('&'); entry->isEnabled() && !entry->isSeparator())
                moves.push_back({"menu " + text, 10, [=, this] {
                                     onStep("choose " + text);
                                     m_clerk.chooseEntry(text);
                                 }});
    } else if (!QApplication::activePopupWidget()) {
        for (QWidget* control : usableControls(m_clerk.frontWindow()))
            addMovesOf(*control, moves);
        // Only the first key combination of a shortcut is used.
        for (const auto* hotKey : m_clerk.frontWindow().findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
            moves.push_back({hotKey->key().toString(), 10,
                             [this, key = hotKey->key()[0]] { press(key.key(), key.keyboardModifiers()); }});
        moves.push_back({"stray keys", 20, [this] {
                             for (int count = 0; count < 3 && !m_clerk.front().isEmpty(); ++count)
                                 press(m_dice.among(strayKeys));
                         }});
        if (isPickList(m_window))
            moves.push_back({"pick", 600, [this] { pickFromList(); }, true});
        else if (m_window == "vista_previa")
            moves.push_back({"leave", 900, [this] { press(Qt::Key_Escape); }, true});
        else
            moves.push_back({"fill in", 60, [this] { fillIn(); }});
    }
    // Added in every case, so the list is never empty and pick() has something to draw from.
    moves.push_back({"Esc", 10, [this] { press(Qt::Key_Escape); }, true});
    // With the window in its name, a move that looks the same in two windows earns its promise in
    // each apart.
    for (Move& move : moves)
        move.name.prepend(m_window + ' ');
    return moves;
}

// The moves may keep pointers to the controls, so they hold good only until the chosen one runs;
// the next turn lists them anew. A control of no kind known here adds nothing.
void Monkey::addMovesOf(QWidget& control, Moves& moves)
{
    const QString name = nameOf(control);
    const auto add = [&](const QString& what, int weight, std::function<void()> make) {
        moves.push_back({what + ' ' + name, weight, std::move(make)});
    };

    if (const auto* button = dynamic_cast<bccommandbutton*>(&control)) {
        add("click", button->isCancel() ? 10 : 20, [=, this] { click(name); });
        // Relies on add() having just put the click at the end. A move marked as leaving is
        // weighed by the length of the stay, not by its promise.
        moves.back().leaves = button->isCancel() || mentions(name, "salir");
    } else if (qobject_cast<QAbstractButton*>(&control) && !name.isEmpty()) {
        add("click", 10, [=, this] { click(name); });
    } else if (dynamic_cast<bctextbox*>(&control) || dynamic_cast<bceditbox*>(&control)) {
        if (control.property("readOnly").toBool())
            return;
        add("attack", 10, [this, &control] { attack(control); });
        if (control.toolTip().contains("F1"))
            add("help", 8, [=, this] { click(name), press(Qt::Key_F1); });
    } else if (const auto* list = dynamic_cast<bccombobox*>(&control); list && list->count() > 0) {
        add("choose", 10, [=, this] {
            const QString text = list->itemText(m_dice.below(list->count()));
            onStep("choose " + text + " in " + name);
            m_clerk.choose(name, text);
        });
    } else if (const auto* pages = qobject_cast<QTabWidget*>(&control)) {
        for (int page = 0; page < pages->count(); ++page)
            if (const QString tab = pages->widget(page)->objectName(); page != pages->currentIndex())
                add("turn to " + tab, 10, [=, this] { click(tab); });
    } else if (const auto* grid = dynamic_cast<bcgrid*>(&control)) {
        add("menu of", 30, [=, this] { goToCell(name), press(Qt::Key_F10, Qt::ShiftModifier); });
        // The menu is offered even on an empty grid, where it may be the way to a first row; the
        // moves below need a row to draw.
        if (grid->model()->rowCount() == 0)
            return;
        add("Enter in", 15, [=, this] { goToCell(name), press(Qt::Key_Return); });
        add("attack", 25, [=, this] { attackCell(name); });
        add("double click", 8, [=, this] {
            const int row = m_dice.below(grid->model()->rowCount());
            const int column = m_dice.below(grid->model()->columnCount());
            onStep(QString("double click %1 %2,%3").arg(name).arg(row).arg(column));
            m_clerk.doubleClickCell(name, row, column);
        });
    }
}

/// A move is worth what the best of those that it brought up is, and is worn by repeating.
void Monkey::learn(const Moves& moves)
{
    QSet<QString> offer;
    int best = 0;
    for (const Move& move : moves) {
        offer << move.name;
        if (!m_promise.contains(move.name))
            m_promise[move.name] = 100;
        // Moves that leave are not counted, or each way into a window would seem worthwhile for
        // its exit alone.
        if (!move.leaves && !m_lastOffer.contains(move.name))
            best = std::max(best, m_promise[move.name]);
    }
    // A move that brings up nothing falls from 100 to 33, 11 and then 8, where it stays, so it can
    // still be drawn. One that brings up a fresh move gets 90, and one that leads to that gets 81:
    // the promise fades with distance.
    if (const auto last = m_promise.find(m_lastMove); last != m_promise.end())
        *last = std::max({best * 9 / 10, *last / 3, 8});
    m_lastOffer = offer;
}

// Draws by running totals: the first total above the number drawn wins. A fresh click of weight 20
// takes 2000 shares and an Esc of weight 10 on the first move takes 30, so the totals are 2000 and
// 2030, and a draw of 2000 falls to Esc. After 20 more moves there Esc has 130, while the click,
// worn to 8, has 160. The result refers into `moves`, which must outlive it.
const Monkey::Move& Monkey::pick(const Moves& moves)
{
    std::vector<int> upTo;
    int total = 0;
    for (const Move& move : moves)
        upTo.push_back(total += move.weight * (move.leaves ? 3 + m_stay / 2 : m_promise[move.name]));
    return moves[std::ranges::upper_bound(upTo, m_dice.below(total)) - upTo.begin()];
}

void Monkey::attack(QWidget& box)
{
    const QPointer<QWidget> target = &box;
    if (!box.hasFocus())
        click(box.objectName());
    // The click may have closed the window, or another box may have kept the focus; the text would
    // then go elsewhere.
    if (!target || !target->hasFocus())
        return;
    enterHostile(target);
    // Mostly Tab, since leaving the box is what sets off its check.
    if (target && target->hasFocus())
        press(m_dice.percent(80) ? Qt::Key_Tab : m_dice.among(std::array{Qt::Key_F1, Qt::Key_Escape}));
    if (m_dice.percent(50))
        goAhead();
}

// Tells whether the table still exists and has the focus afterwards. An empty table is clicked as
// a whole, as it has no cell to draw.
bool Monkey::goToCell(const QString& grid)
{
    const QPointer table = &dynamic_cast<QTableView&>(m_clerk.widget(grid));
    if (const int rows = table->model()->rowCount(); rows == 0) {
        click(grid);
    } else {
        const int row = m_dice.below(rows);
        const int column = m_dice.below(table->model()->columnCount());
        onStep(QString("click %1 %2,%3").arg(grid).arg(row).arg(column));
        m_clerk.clickCell(grid, row, column);
    }
    return table && table->hasFocus();
}

void Monkey::attackCell(const QString& grid)
{
    if (!goToCell(grid))
        return;
    press(m_dice.among(std::array{Qt::Key_F2, Qt::Key_F2, Qt::Key_F2, Qt::Key_Space, Qt::Key_F1}));
    // The key may open an editor in the cell or do something else, so whatever writable box has
    // the focus now is filled, and none is no error.
    if (QLineEdit* editor = boxWithFocus()) {
        m_dice.percent(60) ? enterHostile(editor) : paste(plausibleFor(*editor));
        press(Qt::Key_Return);
    }
    if (m_dice.percent(40))
        goAhead();
}

void Monkey::enterHostile(QWidget* box)
{
    const auto* line = qobject_cast<QLineEdit*>(box);
    // A box that refuses a letter is taken as numeric, date boxes included. One that is no
    // QLineEdit counts as text and gets its value whole.
    const bool numeric = line && !admits(*line, "A");
    if (m_dice.percent(30)) {
        // Numeric boxes draw from the first two entries only, so the digit strings must stay at
        // the head of longestValues.
        const QString longest = longestValues[m_dice.below(numeric ? 2 : longestValues.size())];
        return paste(line ? asMuchAsFits(*line, longest) : longest);
    }
    // A text box gets a hostile text three times in four and otherwise a hostile number. A numeric
    // box gets dates if it admits a full one, and numbers if not.
    const QString text = m_dice.among(!numeric && m_dice.percent(75)                   ? hostileTexts
                                      : line && admits(*line, "15/06/2026") && numeric ? hostileDates
                                                                                       : hostileNumbers);
    if (!line || admits(*line, text))
        return paste(text);
    // Key by key the box takes a part, and what is left may spill into the next one.
    paste({});
    onStep("type «" + text + "»");
    // A validator turns down a paste as a whole but typed keys one at a time: where only digits
    // pass, "1,000" leaves "1000". The cut at 12 bounds how much can spill.
    m_clerk.type(text.left(12));
}

/// As a clerk who means well: from the focus to the end of the form, and then its main button.
void Monkey::fillIn()
{
    // The pointers are only compared, never followed, as a control may be gone by then. No focus
    // at all is kept as null, so that ends the walk too when it recurs.
    QSet<const QWidget*> passed;
    while (m_clerk.front() == m_window && !QApplication::activePopupWidget() &&
           !passed.contains(QApplication::focusWidget())) {
        QWidget* control = QApplication::focusWidget();
        passed << control;
        // A button that had the focus at the start does not end the walk; a later one does in 70
        // of 100 cases, and is otherwise passed with Tab.
        if (dynamic_cast<bccommandbutton*>(control) && passed.size() > 1 && m_dice.percent(70))
            break;
        if (QLineEdit* box = boxWithFocus()) {
            satisfy(*box);
            // No Tab is needed, since satisfy() presses Return itself. If the box still holds the
            // focus, it is already in `passed` and the walk ends.
            continue;
        }
        if (const auto* list = qobject_cast<QComboBox*>(control); list && list->currentText().isEmpty())
            press(Qt::Key_Down);
        else if (const auto* memo = qobject_cast<QPlainTextEdit*>(control);
                 memo && memo->toPlainText().isEmpty())
            paste("Nota");
        press(Qt::Key_Tab);
    }
    if (m_clerk.front() == m_window)
        goAhead();
}

/// Tries values until the box lets the focus go with something in it.
void Monkey::satisfy(QLineEdit& target)
{
    const QPointer box = &target;
    // Taken now, because the box or its window may be gone by the time the value is remembered.
    const QString key = m_clerk.front() + ' ' + box->objectName();
    const auto inside = [&] { return box && box->hasFocus() && !QApplication::activePopupWidget(); };

    for (int attempt = 0; attempt < 5 && inside(); ++attempt) {
        // Zeros, separators and spaces alone count as blank, so "0.00" or an empty date mask "  /
        // /" gets filled in, while "10" may stay.
        const bool blank = !box->text().contains(QRegularExpression("[^0.,/ -]"));
        if (attempt == 0 && !blank && m_dice.percent(85)) {
            // What is there may do.
        } else if (attempt < 2 && m_accepted.contains(key) && m_dice.percent(50)) {
            paste(m_accepted[key]);
        } else if (box->toolTip().contains("F1") &&
                   m_dice.percent(mentions(box->objectName(), "(num|nro).*doc") ? 20 : 85)) {
            press(Qt::Key_F1);
            if (isPickList(m_clerk.front()))
                pickFromList();
        } else {
            // The fifth and last try empties the box, in case it lets the focus go only without a
            // value.
            paste(attempt == 4 ? QString() : plausibleFor(*box));
        }
        if (inside())
            press(Qt::Key_Return);
    }
    // Only a value that the box let go of is remembered, for later visits to the box of that name
    // in that window.
    if (box && !inside() && !box->text().isEmpty())
        m_accepted[key] = box->text();
}

/// Something that the demo municipality might know.
QString Monkey::plausibleFor(const QLineEdit& box)
{
    const auto* control = dynamic_cast<const Control*>(&box);
    const QString label =
        box.objectName() + ' ' + (control && control->caption() ? control->caption()->text() : "");
    // The tests run from the narrowest kind of box to the widest, and the order matters: a free
    // text box admits nearly everything, so the later ones lean on the label as well.
    const bool text = admits(box, "A");

    if (box.echoMode() == QLineEdit::Password)
        return "clave";
    if (!text && admits(box, "15/06/2026"))
        return mentions(label, "fin|hasta|venc") ? "31/12/2026"
                                                 : QString("%1/06/2026").arg(10 + m_dice.below(6));
    if (mentions(label, "a[nñ]o\\b|a[nñ]o[A-Z_]") && admits(box, "2026"))
        return m_dice.percent(75) ? "2026" : QString::number(2020 + m_dice.below(8));
    // Gives 90000001 to 90000048, or, where eleven digits fit, now and then one of eight numbers
    // from 20900000301 to 20900000378 in steps of 11.
    if (mentions(label, "doc|dni") && admits(box, "90000018"))
        return admits(box, "20900000001") && m_dice.percent(30)
                   ? QString::number(20900000301 + 11 * m_dice.below(8))
                   : QString::number(90000001 + m_dice.below(48));
    if (text && !admits(box, "AA"))
        return m_dice.among(QStringList{"S", "N", "A", "B", "C", "1"});
    if (text && admits(box, "SANTA") && !mentions(label, "num|nro|cod"))
        return m_dice.among(QStringList{"A", "SAN", "LOS", "ROSA", QString("N%1").arg(m_dice.below(1000))});
    // Mostly 1 to 3, otherwise up to 40, cut to what the box admits: 27 becomes 2 where one digit
    // fits.
    return asMuchAsFits(box, QString::number(1 + m_dice.below(m_dice.percent(60) ? 3 : 40)));
}

void Monkey::pickFromList()
{
    const QString list = m_clerk.front();
    for (int row = m_dice.percent(40) ? 0 : m_dice.below(6); row > 0; --row)
        press(Qt::Key_Down);
    press(Qt::Key_Return);
    // The list stays when Return chose nothing, for instance without rows; Esc keeps it from
    // holding up the caller.
    if (m_clerk.front() == list)
        press(Qt::Key_Escape);
}

/// Presses a button that sends what was entered to the database.
void Monkey::goAhead()
{
    if (m_clerk.front().isEmpty() || QApplication::activePopupWidget())
        return;
    QStringList saving, searching;
    for (const QWidget* control : usableControls(m_clerk.frontWindow())) {
        const auto* button = dynamic_cast<const bccommandbutton*>(control);
        if (!button || button->isCancel())
            continue;
        // Name, caption and tooltip are searched together, so a word in any of them is enough. A
        // button that fits both groups counts as saving, and searching ones are clicked only when
        // there is none that saves.
        const QString label = nameOf(*button) + button->text().remove('&') + button->toolTip();
        if (mentions(label, "grab|guard|acept|aprob|gener|pago|detalle|proces"))
            saving << nameOf(*button);
        else if (mentions(label, "busc|búsq|imprim"))
            searching << nameOf(*button);
    }
    if (!saving.isEmpty() || !searching.isEmpty())
        click(m_dice.among(saving.isEmpty() ? searching : saving));
}

void Monkey::answerChooser(bool accepted)
{
    auto& chooser = dynamic_cast<QFileDialog&>(m_clerk.frontWindow());
    onStep("answer the file chooser");
    m_clerk.act([&] {
        chooser.setDirectory(m_folder);
        // QFileDialog makes accept() protected; through QDialog it is public, and as it is virtual
        // the chooser's own still runs.
        accepted ? static_cast<QDialog&>(chooser).accept() : chooser.reject();
    });
}

/// Over the text of the box that has the focus.
void Monkey::paste(const QString& text)
{
    // One arg() call with all three values fills the places at once. Chained calls would also
    // replace the %1 and %2 that a hostile text brings along.
    onStep(QString("paste «%1» (%2) into %3")
               .arg(text.left(24), QString::number(text.size()), m_clerk.focused()));
    QApplication::clipboard()->setText(text);
    // Goes to the clerk directly, so that the whole paste is reported as one step.
    m_clerk.press(Qt::Key_A, Qt::ControlModifier);
    text.isEmpty() ? m_clerk.press(Qt::Key_Delete) : m_clerk.press(Qt::Key_V, Qt::ControlModifier);
}

// Does nothing once no window is left, which lets a caller chain a key after a click that may have
// closed the last one.
void Monkey::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // A key in a file chooser could pick a folder that is not the monkey's.
    if (m_clerk.front().isEmpty() || dynamic_cast<QFileDialog*>(&m_clerk.frontWindow()))
        return;
    onStep("press " + QKeySequence(modifiers | key).toString() + " in " + m_clerk.focused());
    m_clerk.press(key, modifiers);
}

void Monkey::click(const QString& name)
{
    onStep("click " + name);
    m_clerk.click(name);
}

} // namespace vask::test
