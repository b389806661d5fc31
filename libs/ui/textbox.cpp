/*
 * Keeps the text on the screen and the stored value in step for one-line and multi-line boxes. In
 * the one-line box, typed() stores the value at each keystroke and remembers it in m_typed, by
 * which showValue() knows that the text is the clerk's own and must not be rewritten. A box filled
 * to its length, or an answer from the help, then moves on through the screen. On the way out
 * leave() tests the text, the pick-list and the inherited check, in that order.
 */
#include "ui/textbox.h"

#include "ui/ayuda.h"

#include <QtWidgets>

namespace vask {
namespace {

void shade(QWidget& box, bool closed)
{
    // A fresh palette carries no colours of its own, so an open box falls back to those it
    // inherits.
    QPalette palette;
    if (closed)
        palette.setColor(QPalette::Base, palette.color(QPalette::Disabled, QPalette::Base));
    box.setPalette(palette);
}

} // namespace

bctextbox::bctextbox(QWidget& parent, Screen& screen, const QString& name, const QString& caption)
    : Input(parent, screen, name, caption)
{
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, &bctextbox::typed);
    // A stored text or code may be longer than the box admits, as a number kept when its document's type
    // changed: it can still be shortened, and is never cut.
    setValidator(new FormatValidator(
        [this] {
            Format admitted = format();
            // With a length of 8 and 11 characters stored, 11 are admitted; once the value is down
            // to 9, so is the limit. A length of 0 is passed on unchanged.
            if ((admitted.kind == Format::Text || admitted.kind == Format::Digits) && admitted.length > 0)
                admitted.length = std::max<int>(admitted.length, value().text().size());
            return admitted;
        },
        this));
    connect(this, &QLineEdit::inputRejected, this, [this] { owner().say.flash(refusedKey); });
}

bctextbox& bctextbox::displayOnly()
{
    setFocusPolicy(Qt::NoFocus);
    setReadOnly(true);
    shade(*this, true);
    return *this;
}

bctextbox& bctextbox::secret()
{
    setEchoMode(QLineEdit::Password);
    return *this;
}

bctextbox& bctextbox::bold()
{
    QFont heavier = font();
    heavier.setBold(true);
    setFont(heavier);
    return *this;
}

bctextbox& bctextbox::help(std::function<Value()> pick, const QList<Qt::Key>& moreKeys)
{
    m_helpKeys << moreKeys;
    if (toolTip().isEmpty())
        setToolTip("F1: Ayuda");
    return with(m_help, std::move(pick));
}

bctextbox& bctextbox::pickList(const QString& title, Cursor& list, const QString& code,
                               const QString& description, const QList<Qt::Key>& moreKeys)
{
    m_listCode = {list, code};
    m_descriptionColumn = description;
    // The cursor is held by reference here, so it must outlive the box.
    return help([=, this, &list] { return ayuda(owner(), {title, list, code, description}); }, moreKeys);
}

CursorRow bctextbox::listed() const
{
    if (!m_listCode.cursor)
        throwUnknown("la lista de", objectName());
    return value().isNull() ? m_listCode.cursor->at(-1)
                            : m_listCode.cursor->find({{m_listCode.column, value()}});
}

void bctextbox::confirm(const Value& value)
{
    owner().guard([&] {
        focus();
        m_typed.reset();
        edited(value.type() == Value::Type::Text ? format().read(value.trimmed()) : value);
        // The text must be brought up to date before moving on, because leave() tests the text
        // itself and not just the value.
        showValue();
        owner().lnlastkey = Qt::Key_Return;
        // A rule run by edited() may already have sent the clerk elsewhere; a second move would
        // skip a control.
        if (owner().current() == this)
            owner().moveOn();
    });
}

void bctextbox::showValue()
{
    // The lock is settled first, since the choice below between editable and shown text depends on
    // it.
    if (m_readOnlyWhen && m_readOnlyWhen() != isReadOnly()) {
        setReadOnly(!isReadOnly());
        shade(*this, isReadOnly());
    }
    const Format shape = format();
    setAlignment(shape.alignment());
    const bool grows = shape.width == 0 && shape.widthInCharacters() >= 30;
    setSizePolicy(grows ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);

    const bool inside = owner().current() == this && !isReadOnly();
    if (inside && m_typed && m_typed->isIdentical(value()))
        return;
    // From here on the value no longer comes from the typed text: a rule changed it, or the clerk
    // is not editing here.
    m_typed.reset();
    const QString text = inside ? shape.editable(value()) : shape.shown(value());
    if (text == QLineEdit::text())
        return;
    const QSignalBlocker notAnEdit(this);
    QLineEdit::setText(text);
    // Outside the box the caret goes to the start, so that a long text shows its beginning.
    inside ? selectAll() : setCursorPosition(0);
}

void bctextbox::enter()
{
    owner().lnlastkey = 0;
    // Forgetting the typed value makes showValue() write the editable form, even when the value is
    // unchanged.
    m_typed.reset();
    m_justEntered = true;
    Input::enter();
    showValue();
    // showValue() returns early when the text is already right, so the selection cannot be left to
    // it.
    selectAll();
}

bool bctextbox::leave()
{
    bool passed = true;
    if (!isReadOnly() && !format().isReadable(QLineEdit::text())) {
        owner().say.flash("Fecha no válida");
        passed = false;
    } else if (m_unlisted && !value().isNull() && !listed()) {
        // A code of 0 is emptied without a message. Emptying does not refuse the move: the
        // inherited check below still runs, now on an empty value.
        if (!m_unlisted->text.isEmpty() && value() != 0)
            owner().say.show(*m_unlisted);
        clear();
    }
    passed = passed && Input::leave();
    if (!passed)
        selectAll();
    return passed;
}

bool bctextbox::handleKey(QKeyEvent& key)
{
    m_justEntered = false;
    if (typesRefusedCharacter(key) && !isReadOnly())
        owner().say.flash(refusedKey);
    else if (m_helpKeys.contains(key.key()))
        owner().guard([this] { askForHelp(); });
    else if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down)
        owner().moveOn(key.key() == Qt::Key_Down);
    else
        return Input::handleKey(key);
    return true;
}

void bctextbox::askForHelp()
{
    if (isReadOnly())
        return;
    // The box's own help goes before the screen's Ayuda(). An empty answer changes nothing and
    // does not move on.
    const Value picked = m_help                  ? m_help()
                         : owner().Permite_ayuda ? owner().Ayuda(value(), objectName())
                                                 : Value();
    if (!picked.isEmpty())
        confirm(picked);
}

void bctextbox::typed(const QString& text)
{
    owner().guard([&] {
        // Typing again withdraws the mark of an exit or search button, so that leaving the box
        // runs its check.
        owner().session.GLSalir = false;
        const Format shape = format();
        // Only a character typed at the end may move on. In a box of 4, correcting the 2 of 1234
        // stays, and so does Backspace from a stored 12345 to 1234.
        const bool full = shape.isFull(text) && cursorPosition() == text.size() &&
                          owner().lnlastkey != Qt::Key_Backspace && owner().lnlastkey != Qt::Key_Delete;
        store(shape.read(text));
        // Taken before m_onChange runs: if that rule alters the value, it differs from m_typed and
        // showValue() rewrites the text.
        m_typed = value();
        if (m_onChange)
            m_onChange();
        if (!full || owner().current() != this)
            return;
        // The check may show a message, and behind it the screen must not describe the code less its last
        // key.
        owner().refresh();
        owner().moveOnByItself(*this);
    });
}

void bctextbox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // The first click into the box selects everything, unless the clerk dragged a selection; later
    // clicks just place the caret.
    if (std::exchange(m_justEntered, false) && !hasSelectedText())
        selectAll();
}

QSize bctextbox::sizeHint() const
{
    const Format shape = format();
    const bool letters = shape.kind == Format::Text || shape.kind == Format::Unset;
    const int character = fontMetrics().horizontalAdvance(letters ? 'E' : '0');
    return {shape.widthInCharacters() * character + (letters ? 18 : 16), 24};
}

QSize bctextbox::minimumSizeHint() const
{
    // A growing box can be squeezed to 120 pixels, so a long text does not force the window wide.
    return sizeHint().boundedTo({120, 24});
}

bceditbox::bceditbox(QWidget& parent, Screen& screen, const QString& name, const QString& caption)
    : Input(parent, screen, name, caption)
{
    lines(3);
    // With upper(), typing "ab" stores "AB"; the text then differs from the value, and showValue()
    // rewrites it.
    connect(this, &QPlainTextEdit::textChanged, this,
            [this] { owner().guard([this] { edited(m_upper ? toPlainText().toUpper() : toPlainText()); }); });
}

bceditbox& bceditbox::lines(int count)
{
    setFixedHeight(count * fontMetrics().lineSpacing() + 12);
    return *this;
}

bceditbox& bceditbox::displayOnly()
{
    setFocusPolicy(Qt::NoFocus);
    setReadOnly(true);
    shade(*this, true);
    return *this;
}

void bceditbox::showValue()
{
    if (value().text() == toPlainText())
        return;
    // setPlainText() emits textChanged, which would otherwise come back as an edit by the clerk.
    const QSignalBlocker notAnEdit(this);
    const int position = textCursor().position();
    setPlainText(value().text());
    QTextCursor caret = textCursor();
    // The count includes the closing paragraph mark: "abc" counts 4, so the last valid position is
    // 3.
    caret.setPosition(hasFocus() ? std::min(position, document()->characterCount() - 1) : 0);
    setTextCursor(caret);
}

bool bceditbox::handleKey(QKeyEvent& key)
{
    return key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter && Input::handleKey(key);
}

} // namespace vask
