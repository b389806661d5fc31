/*
 * Opens a modal pick list over a cursor and answers one column of the chosen row. The three public
 * functions differ in where the rows come from and which column is answered, and all of them end
 * in the same dialog. The dialog works on the cursor itself, not on a copy: showing, searching and
 * blanking the list each give the cursor another arrangement, and closing gives the caller's back.
 * A search passes through up to three boxes, enabled one after another, before its filter reaches
 * the cursor.
 */
#include "ui/ayuda.h"

#include "ui/base_screens.h"

namespace vask {
namespace {

// Swaps an accented capital for the letter at the same position in the plain string, so the two
// strings must keep the same order. Other letters stay as they are, Ñ among them: "ÁRBOL" gives
// "ARBOL".
QString withPlainCapitals(QString text)
{
    static constexpr QStringView accented = u"ÁÉÍÓÚ";
    for (QChar& c : text)
        if (const qsizetype vowel = c.unicode() < 128 ? -1 : accented.indexOf(c); vowel >= 0)
            c = u"AEIOU"[vowel];
    return text;
}

/// The accents go before the capitals come, so a small accented vowel keeps its accent.
QString normalForm(QString text)
{
    return withPlainCapitals(std::move(text)).toUpper();
}

/// One or two texts joined by Y (and), O (or) or NO (and not). A "$" ends a text.
struct Search {
    // "LOTE$X" searches for "LOTE", and a lone "$" leaves the first text empty, which shows every
    // row the list allows. The connector is dropped when the second box is blank, so a "Y" with
    // nothing after it does not refuse every row.
    Search(const QString& first, const QString& connector, const QString& second)
        : first(first.section('$', 0, 0).trimmed()),
          connector(second.trimmed().isEmpty() ? "" : connector.trimmed()),
          second(second.section('$', 0, 0).trimmed())
    {
    }

    bool showsAll() const { return first.isEmpty(); }
    bool matches(const QString& target) const
    {
        // QString::contains answers true for an empty text, so that case is ruled out first.
        // "ROJO" NO "CLARO" refuses "ROJO CLARO" and lets "ROJO OSCURO" through. When the first
        // text is missing, only O can still let the row in.
        const auto hasSecond = [&] { return !second.isEmpty() && target.contains(second); };
        if (!target.contains(first))
            return connector == u"O" && hasSecond();
        return connector == u"Y" ? hasSecond() : connector == u"NO" ? !hasSecond() : true;
    }

    QString first;
    QString connector;
    QString second;
};

class PickListDialog final : public bcform {
public:
    enum class Source { CallersCursor, Query };

    PickListDialog(Opener opener, const QString& name, const PickList& list, Source source,
                   const QString& answer)
        : bcform(opener, name, "Ayuda: " + list.title.trimmed()), m_list(list), m_source(source),
          m_answer(answer)
    {
        if (source == Source::Query)
            allowCloseBox();
        Column{Row{txtDh1, txtCon, txtDh2}, label("lblSeleccion", "Selección").bold(), lstDev, edtDescripcion,
               Row{cmdBuscar, Stretch{}, cmdAceptar, cmdCancelar}}
            .attachTo(this);
        // The list is arranged before the wanted row is looked for, since arrange() ends on the
        // first row and would undo the move.
        showAll();
        if (opener.screen)
            showValueOf(opener.screen->current());
        lstDev.focus();
    }

private:
    void opened() override
    {
        if (session.editToolBar)
            session.editToolBar->setEnabled(false);
    }

    void closing() override
    {
        // The search filter and sort key hold `this`, while the cursor outlives the dialog, so
        // they must not stay behind in it.
        m_rows.setArrangement(m_callers);
        if (session.editToolBar)
            session.editToolBar->setEnabled(m_toolBarWasEnabled);
    }

    void arrange(Cursor::Arrangement arrangement)
    {
        m_rows.setArrangement(std::move(arrangement));
        // The row that was current may not pass the new filter.
        m_rows.first();
    }

    void showAll() { arrange({m_filter, m_callers.key, m_callers.descending}); }

    /// The list opens on the row of the value in the box, or the grid's cell, that asked for it.
    void showValueOf(const Control* asking)
    {
        // Stays empty when no control asked, or one of neither kind, and the list then opens on
        // its first row.
        Value wanted;
        if (const auto* box = dynamic_cast<const ValueHolder*>(asking))
            wanted = box->value();
        else if (const auto* grid = dynamic_cast<const bcgrid*>(asking))
            wanted = grid->cellValue();
        if (wanted.isEmpty())
            return;
        // The value is sought in the column that will be answered, which for wq_ayuda_ora is the
        // description.
        const int column = m_rows.column(m_answer);
        if (!m_rows.go(m_rows.findIf([&](const CursorRow& row) { return row.at(column) == wanted; })))
            m_rows.first();
    }

    /// What the clerk types on the list: the start of a description, or of a code.
    bool beginsWith(const CursorRow& row, const QString& typed) const
    {
        const QString sought = folded(typed);
        const auto begins = [&](int column) {
            // Only as many characters as were typed are compared: "Lo" finds "Lote 12".
            return folded(row.at(column).trimmed().left(typed.size())) == sought;
        };
        return begins(m_description) || begins(m_code);
    }

    void askForText()
    {
        // A filter that refuses every row keeps the list empty while the text is being typed.
        arrange({[](const CursorRow&) { return false; }});
        txtDh1.setEnabled(true);
        txtDh1.focus();
        cmdBuscar.setText("&Iniciar búsqueda");
    }

    void search()
    {
        if (txtDh1.isEmpty())
            return;
        const Search wanted(txtDh1.text(), txtCon.text(), txtDh2.text());
        cmdBuscar.setText("&Ingresar texto a buscar");
        // With txtDh1 disabled, the next press of cmdBuscar starts a new text instead of
        // searching.
        for (bctextbox* box : {&txtDh1, &txtCon, &txtDh2})
            box->setEnabled(false);

        // `wanted` goes into the filter by copy, as the cursor goes on using it after this
        // function has returned.
        if (wanted.showsAll())
            showAll();
        else
            arrange({[=, this](const CursorRow& row) { return matches(row, wanted); },
                     [this](const CursorRow& row) {
                         // The first 80 characters of the name decide the order, and the code
                         // decides between equal names.
                         return std::vector<Value>{
                             nameOrder(normalForm(row.at(m_description).text())).left(80), row.at(m_code)};
                     }});

        if (!m_rows.isEmpty())
            return lstDev.focus();
        // The filter stays in place, so the list is still empty; cmdBuscar, which gets the focus,
        // starts over with askForText().
        for (bctextbox* box : {&txtDh1, &txtCon, &txtDh2})
            box->clear();
        say.flash("No se encontraron registros");
        cmdBuscar.focus();
    }

    bool matches(const CursorRow& row, const Search& wanted) const
    {
        const QString description = row.at(m_description).text();
        // Without searchInCode the code is an empty text, which neither contains the first text
        // nor adds to what is searched.
        const QString code = m_list.searchInCode ? row.at(m_code).text() : QString();
        // A query's rows are first narrowed by the first text, as they are stored.
        if (m_source == Source::Query && !description.contains(wanted.first) && !code.contains(wanted.first))
            return false;
        return wanted.matches(normalForm(code + description)) && (!m_filter || m_filter(row));
    }

    void leaveFirstText()
    {
        // normalForm() takes the accents off capitals in the rows, so the typed text has to lose
        // them too.
        txtDh1.setValue(withPlainCapitals(txtDh1.text()));
        // A text that starts with "$" has nothing to join, so the focus goes straight to the
        // button. An empty box enables nothing more.
        if (!txtDh1.isEmpty() && !txtDh1.value().trimmed().startsWith('$'))
            txtCon.setEnabled(true);
        else if (!txtDh1.isEmpty())
            cmdBuscar.focus();
    }

    void leaveConnector()
    {
        // Return on an empty connector searches for the first text alone, while leaving it with
        // another key opens the second box. A connector outside the list opens nothing.
        if (txtCon.isEmpty() && lnlastkey == Qt::Key_Return)
            search();
        else if (QStringList{"Y", "O", "NO", ""}.contains(txtCon.value().trimmed()))
            txtDh2.setEnabled(true);
    }

    void leaveSecondText()
    {
        txtDh2.setValue(withPlainCapitals(txtDh2.text()));
        if (!txtDh2.isEmpty() && lnlastkey == Qt::Key_Return)
            search();
    }

    // The boxes start disabled: askForText() enables the first, and the rule run on leaving a box
    // may enable the next.
    bctextbox& searchBox(const QString& name, const QString& caption, int length,
                         void (PickListDialog::*rule)())
    {
        bctextbox& box = field(name, caption).chars(length).upper().onLeave([=, this] { (this->*rule)(); });
        box.setEnabled(false);
        return box;
    }

    // The widest code among the first 200 rows, taken as at least 2, plus one: a longest code of 6
    // gives 7, and an empty cursor gives 3. It runs while lstDev is being initialised, so it
    // measures the rows under the caller's arrangement.
    int codeWidth() const
    {
        qsizetype widest = 2;
        for (int row = 0; row < std::min(m_rows.size(), 200); ++row)
            widest = std::max(widest, m_rows.at(row).at(m_code).trimmed().size());
        return static_cast<int>(widest) + 1;
    }

    // The column is read before finish() is called, while the chosen row is still current.
    void accept() { finish(m_rows[m_answer].trimmed()); }

    // Members are initialised in this order: the cursor and the column numbers must come before
    // the controls that use them. m_callers and m_toolBarWasEnabled record the state found, before
    // showAll() and opened() change it.
    const PickList m_list;
    const Source m_source;
    const QString m_answer;
    Cursor& m_rows = m_list.cursor;
    const int m_code = m_rows.column(m_list.code);
    const int m_description = m_rows.column(m_list.description);
    const Cursor::Arrangement m_callers = m_rows.arrangement();
    const Cursor::Predicate m_filter = m_list.filter ? m_list.filter : m_callers.filter;
    const bool m_toolBarWasEnabled = session.editToolBar && session.editToolBar->isEnabled();

    bctextbox& txtDh1 = searchBox("txtDh1", "Texto a buscar ", 15, &PickListDialog::leaveFirstText);
    bctextbox& txtCon = searchBox("txtCon", "", 2, &PickListDialog::leaveConnector).tip("Y, O, NO");
    bctextbox& txtDh2 = searchBox("txtDh2", "", 15, &PickListDialog::leaveSecondText);
    bcgrid& lstDev =
        grid("lstDev", m_rows,
             {Col("", [this](const CursorRow& row) { return row.at(m_code); }).wide(codeWidth()),
              Col("", [this](const CursorRow& row) { return row.at(m_description); }).wide(48).stretch()})
            .withoutHeader()
            .rows(13)
            .onActivate([this] { accept(); })
            .findsAsTyped(
                [this](const CursorRow& row, const QString& typed) { return beginsWith(row, typed); });
    bceditbox& edtDescripcion =
        memo("edtDescripcion", "", {m_rows, m_list.description}).lines(2).displayOnly();
    // One button with two roles, told apart by whether txtDh1 is enabled.
    bccommandbutton& cmdBuscar = button("cmdBuscar", "&Ingresar texto a buscar", [this] {
                                     txtDh1.isEnabled() ? search() : askForText();
                                 }).withPicture("search");
    bccommandbutton& cmdAceptar = button("cmdAceptar", "&Aceptar", [this] { accept(); }).withPicture("ok");
    bccommandbutton& cmdCancelar =
        button("cmdCancelar", "&Cancelar", [this] { finish(); }).withPicture("cancel").cancels();
};

// The dialog only refers to `rows`, which lives in this function, so the modal run has to end
// before it returns. A query that fails shows its message and answers an empty text, and no dialog
// opens.
QString pickFromQuery(Opener opener, const QString& name, const SqlPickList& list, const QString& answer)
{
    Cursor rows(list.alias);
    try {
        rows.fill(opener.session.GoConnDataSource, list.query);
    } catch (const db::Error& error) {
        opener.session.messenger.fillFailed("C" + list.alias, error);
        return {};
    }
    const PickList shown{list.title, rows, list.code, list.description, {}, list.searchInCode};
    return runModal<PickListDialog>(opener, name, shown, PickListDialog::Source::Query, answer).text();
}

} // namespace

QString ayuda(Opener opener, const PickList& list)
{
    return runModal<PickListDialog>(opener, "ayuda", list, PickListDialog::Source::CallersCursor, list.code)
        .text();
}

QString wq_ayuda_sql(Opener opener, const SqlPickList& list)
{
    return pickFromQuery(opener, "wq_ayuda_sql", list, list.code);
}

QString wq_ayuda_ora(Opener opener, const SqlPickList& list)
{
    return pickFromQuery(opener, "wq_ayuda_ora", list, list.description);
}

} // namespace vask
