#pragma once

#include "cursor/data_session.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/session.h"
#include "ui/textbox.h"

namespace vask {

inline const Message grabacionFallida{"La Grabación no se pudo concretar", Message::Warning, "Error"};

/// One line of a table of checks.
struct Check {
    Check(bool fails, Message message) : fails(fails), message(std::move(message)) {}
    Check(bool fails, Message message, Control& focus)
        : fails(fails), message(std::move(message)), focus(&focus)
    {
    }

    bool fails;
    Message message;
    Control* focus = nullptr;
};

/// What a screen is written with: its cursors, its controls, its checks and its saves.
/// A Screen is a Panel; a large one is made of several, each a class of its own.
class Panel : public QWidget {
public:
    Panel(Screen& screen, const QString& name);

    Screen& owner() const { return m_screen; }

    Session& session;
    db::Connection& connection;
    Messenger& say;

    // Cursors. They belong to the screen.

    Cursor& localCursor(const QString& name, const QString& layout);
    /// A cursor of this screen or of its openers.
    Cursor& cursorNamed(const QString& name) const;
    /// A query cursor. The adapter's name is the one that the notes of a failed fill show.
    Cursor& crear_cursoradapter(const QString& adapter, const QString& cursor);
    /// A failure shows its two notes, leaves the cursor empty and answers false.
    bool cargar_cursoradapter(Cursor& cursor, db::Query query, std::optional<Buffering> buffering = {});
    bool cargar_cursoradapter(const QString& adapter, db::Query query,
                              std::optional<Buffering> buffering = {});
    /// Lets go of the query. The rows stay.
    void cerrar_cursoradapter(Cursor& cursor) { cursor.release(); }

    /// The same for the record and list screens, whose adapters are named "CA_" and the alias.
    Cursor& mcrearcursor(const QString& alias) { return crear_cursoradapter("CA_" + alias, alias); }
    bool mcargarcursor(Cursor& cursor, db::Query query)
    {
        return cargar_cursoradapter(cursor, std::move(query));
    }
    /// Reads again with these parameters changed. A failure shows nothing: lastError holds it.
    bool mrefrescarcursor(Cursor& cursor, const Record& parameters = {});
    std::optional<db::Error> lastError;

    // Controls. Each is declared once, as a member, and placed by a layout.

    bctextbox& field(const QString& name, const QString& caption = {}, const Binding& binding = {});
    /// A display-only box with the description of the code in another box's pick-list.
    bctextbox& descriptionOf(const QString& name, const bctextbox& code);
    bceditbox& memo(const QString& name, const QString& caption = {}, const Binding& binding = {});
    bccombobox& choice(const QString& name, const QString& caption = {}, const Binding& binding = {});
    bccheckbox& check(const QString& name, const QString& caption = {}, const Binding& binding = {});
    bcoptiongroup& options(const QString& name, const QString& caption, const QStringList& options);
    bclabel& label(const QString& name, const QString& text = {});
    bccommandbutton& button(const QString& name, const QString& caption, Action action);
    bccommandbutton& iconButton(const QString& name, const QString& picture, const QString& tip,
                                Action action);
    bcgrid& grid(const QString& name, Cursor& cursor, std::vector<Col> columns);
    Area& area(const QString& name, const QString& title = {});
    Pages& pages(const QString& name);

    /// Puts the focus on the first of these that is enabled.
    void focusFirstOf(std::initializer_list<std::reference_wrapper<Control>> controls);

    // Checks and saves.

    /// Shows the first check that fails, puts the focus where it says, and answers true.
    bool refuse(std::initializer_list<Check> checks);
    /// The same, with every message shown as this kind and under this title.
    bool refuse(Message::Kind kind, std::initializer_list<Check> checks,
                const QString& title = avisoDelPrograma);

    using Work = std::function<void(db::Transaction&)>;
    /// Runs the work in one transaction and answers whether it was committed. A failure rolls back, then
    /// shows the error box and `failure`. A thrown Refusal rolls back, then shows only its own message.
    bool transact(const Work& work, const Message& failure = grabacionFallida);
    /// For a screen that reports database errors in its own words.
    bool transact(const Work& work, const std::function<void(const db::Error&)>& report);
    /// Commits the cursor's pending rows as one save. They stay pending after a failure, except that after a
    /// conflict, which no retry can mend, the cursor is read again.
    bool writeBack(Cursor& cursor, const Message& failure = grabacionFallida);

protected:
    Panel(Screen& self, Session& session, QWidget* parent);

private:
    Screen& m_screen;
};

} // namespace vask
