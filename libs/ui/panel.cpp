/*
 * Gives a screen, or a part of one, its cursors, controls, checks and saves. Cursors are created
 * in the owning screen's collection, so the panels of one screen find each other's by name.
 * Database failures while reading become notes or lastError outside a transaction, but are thrown
 * on inside one, so that they reach transact(), which turns them into messages and a false answer.
 */
#include "ui/panel.h"

#include "ui/screen.h"

namespace vask {

// A Screen passes itself here before its own members exist, so this constructor may only bind the
// reference, not use it.
Panel::Panel(Screen& self, Session& session, QWidget* parent)
    : QWidget(parent), session(session), connection(session.GoConnDataSource), say(session.messenger),
      m_screen(self)
{
}

// For a part of a screen: the screen becomes the Qt parent, and its Panel base must already be
// built, as the session is read from it.
Panel::Panel(Screen& screen, const QString& name) : Panel(screen, screen.session, &screen)
{
    setObjectName(name);
}

Cursor& Panel::localCursor(const QString& name, const QString& layout)
{
    return m_screen.cursors.create(name, layout);
}

Cursor& Panel::cursorNamed(const QString& name) const
{
    return m_screen.cursors[name];
}

// The adapter's name is kept as the cursor's object name, by which cargar_cursoradapter() finds it
// later. The duplicate test comes before create(), so a refused name leaves no new cursor behind.
Cursor& Panel::crear_cursoradapter(const QString& adapter, const QString& name)
{
    if (m_screen.cursors.findChild<Cursor*>(adapter))
        throw std::invalid_argument(QString("El adaptador '%1' ya existe").arg(adapter).toStdString());
    Cursor& cursor = m_screen.cursors.create(name);
    cursor.setObjectName(adapter);
    return cursor;
}

bool Panel::cargar_cursoradapter(Cursor& cursor, db::Query query, std::optional<Buffering> buffering)
{
    // Without a value the cursor keeps the buffering it has.
    if (buffering)
        cursor.setBuffering(*buffering);
    try {
        cursor.fill(connection, std::move(query));
        return true;
    } catch (const db::Error& error) {
        // Inside a save the failure is the save's, and no note may wait while its locks are held.
        if (connection.transaction())
            throw;
        // A cursor that has no object name is reported under its cursor name.
        say.fillFailed(cursor.objectName().isEmpty() ? cursor.name() : cursor.objectName(), error);
        return false;
    }
}

bool Panel::cargar_cursoradapter(const QString& adapter, db::Query query, std::optional<Buffering> buffering)
{
    if (Cursor* cursor = m_screen.cursors.findChild<Cursor*>(adapter))
        return cargar_cursoradapter(*cursor, std::move(query), buffering);
    // An unknown adapter gives a note and false even inside a transaction, so the caller has to
    // look at the answer.
    say.note("Cursor " + adapter + " no fue creado.....");
    return false;
}

bool Panel::mrefrescarcursor(Cursor& cursor, const Record& parameters)
{
    try {
        cursor.requery(parameters);
        return true;
    } catch (const db::Error& error) {
        if (connection.transaction())
            throw;
        // Set only on failure and not cleared by a later success, so it is meaningful just after a
        // false answer.
        lastError = error;
        return false;
    }
}

bctextbox& Panel::field(const QString& name, const QString& caption, const Binding& binding)
{
    return (new bctextbox(*this, m_screen, name, caption))->bind(binding);
}

bctextbox& Panel::descriptionOf(const QString& name, const bctextbox& code)
{
    // The lambda holds a reference to the code's box, which must therefore live as long as this
    // one can be displayed.
    return field(name).displayOnly().shows([&code] { return code.description(); });
}

bceditbox& Panel::memo(const QString& name, const QString& caption, const Binding& binding)
{
    return (new bceditbox(*this, m_screen, name, caption))->bind(binding);
}

bccombobox& Panel::choice(const QString& name, const QString& caption, const Binding& binding)
{
    return (new bccombobox(*this, m_screen, name, caption))->bind(binding);
}

bccheckbox& Panel::check(const QString& name, const QString& caption, const Binding& binding)
{
    return (new bccheckbox(*this, m_screen, name, caption))->bind(binding);
}

bcoptiongroup& Panel::options(const QString& name, const QString& caption, const QStringList& options)
{
    return *new bcoptiongroup(*this, m_screen, name, caption, options);
}

bclabel& Panel::label(const QString& name, const QString& text)
{
    return (new bclabel(*this, m_screen, name))->setValue(text);
}

bccommandbutton& Panel::button(const QString& name, const QString& caption, Action action)
{
    auto* button = new bccommandbutton(*this, m_screen, name);
    button->setText(caption);
    button->setFixedHeight(30);
    return button->onPress(std::move(action));
}

bccommandbutton& Panel::iconButton(const QString& name, const QString& picture, const QString& tip,
                                   Action action)
{
    bccommandbutton& icon = button(name, {}, std::move(action)).withPicture(picture).tip(tip);
    // The button has no caption, so the tip also serves as its name for screen readers.
    icon.setAccessibleName(tip);
    return icon;
}

bcgrid& Panel::grid(const QString& name, Cursor& cursor, std::vector<Col> columns)
{
    return *new bcgrid(*this, m_screen, name, cursor, std::move(columns));
}

Area& Panel::area(const QString& name, const QString& title)
{
    auto* area = new Area(*this, m_screen, name);
    area->setTitle(title);
    return *area;
}

Pages& Panel::pages(const QString& name)
{
    return *new Pages(*this, m_screen, name);
}

void Panel::focusFirstOf(std::initializer_list<std::reference_wrapper<Control>> controls)
{
    // Brings the controls up to date before their enabled state is tested. If none is enabled, the
    // focus stays where it is.
    m_screen.refresh();
    for (Control& control : controls)
        if (control.widget().isEnabled())
            return control.focus();
}

bool Panel::refuse(std::initializer_list<Check> checks)
{
    // The first true one wins: with false, true, true only the second message is shown. The
    // conditions were all evaluated when the list was built, so a later one cannot rely on an
    // earlier one having passed.
    const auto failed = std::ranges::find(checks, true, &Check::fails);
    if (failed == checks.end())
        return false;
    say.show(failed->message);
    if (failed->focus)
        failed->focus->focus();
    return true;
}

bool Panel::refuse(Message::Kind kind, std::initializer_list<Check> checks, const QString& title)
{
    const auto failed = std::ranges::find(checks, true, &Check::fails);
    if (failed == checks.end())
        return false;
    Check styled = *failed;
    // Only the text survives from the original message; buttons, default button and seconds return
    // to their defaults. The check's focus is kept.
    styled.message = {failed->message.text, kind, title};
    return refuse({styled});
}

bool Panel::transact(const Work& work, const Message& failure)
{
    return transact(work, [&](const db::Error& error) {
        say.error(error);
        // An empty text leaves just the error box.
        if (!failure.text.isEmpty())
            say.show(failure);
    });
}

bool Panel::transact(const Work& work, const std::function<void(const db::Error&)>& report)
{
    try {
        // Declared inside the try block, so that it is destroyed before a handler runs and no box
        // waits for the clerk with the transaction still open.
        db::Transaction transaction(connection);
        work(transaction);
        // A failure of the commit itself reaches the same handlers as one of the work.
        transaction.commit();
        return true;
    } catch (const Refusal& refusal) {
        say.error(refusal);
    } catch (const db::Error& error) {
        report(error);
    } catch (const std::exception& failure) {
        // Refusal and db::Error are caught earlier because this handler would take them too. The
        // rest is wrapped, so report gets a db::Error in each case.
        report(db::Error(db::Error::Other, failure.what()));
    }
    return false;
}

bool Panel::writeBack(Cursor& cursor, const Message& failure)
{
    const auto report = [&](const db::Error& error) {
        say.error(error);
        say.show(failure);
        if (error.number() == db::Error::UpdateConflict) {
            // The pending changes are dropped first, then the rows are read again; writeBack()
            // still answers false, since nothing was saved.
            cursor.revert();
            mrefrescarcursor(cursor);
        }
    };
    // With nothing pending it answers true without opening a transaction.
    return !cursor.hasPending() || transact([&](db::Transaction&) { cursor.commit(); }, report);
}

} // namespace vask
