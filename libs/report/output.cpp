/*
 * Runs layouts over the cursors of the opener's owner, either in a modal preview or straight to a
 * print job. The preview paginates a Document once, shows it in a PageView and can print that same
 * Document from its window. The direct route builds a Document for a single layout and drops it
 * when the job ends.
 */
#include "report/output.h"

#include "report/page_view.h"

namespace vask::report {
namespace {

class Preview : public Screen {
public:
    Preview(Opener opener, Document& document)
        : Screen(opener, "vista_previa", "Vista Preliminar - " + document.title()), m_document(document)
    {
        allowCloseBox();
        const auto hasPrevious = [this] { return m_view.page() > 0; };
        const auto hasNext = [this] { return m_view.page() < lastPage(); };
        const auto tool = [this](const char* name, const char* picture, const char* tip,
                                 Action action) -> auto&
        {
            return iconButton(name, picture, tip, std::move(action)).skipTab();
        };
        // Pages are numbered from 0 inside and from 1 for the reader: page() 0 with lastPage() 11
        // reads "Página 1 de 12".
        const auto position = [this] {
            return QString("Página %1 de %2").arg(m_view.page() + 1).arg(lastPage() + 1);
        };

        Column{
            Row{tool("cmdPrimera", "first", "Primera página (Inicio)", [this] { m_view.showPage(0); })
                    .enabledWhen(hasPrevious),
                tool("cmdAnterior", "prior", "Página anterior (RePág)", [this] { m_view.turn(-1); })
                    .enabledWhen(hasPrevious),
                tool("cmdSiguiente", "next", "Página siguiente (AvPág)", [this] { m_view.turn(+1); })
                    .enabledWhen(hasNext),
                tool("cmdUltima", "last", "Última página (Fin)", [this] { m_view.showPage(lastPage()); })
                    .enabledWhen(hasNext),
                label("lblPagina").shows(position), Stretch{},
                tool("cmdAlejar", "zoom-out", "Alejar (-)", [this] { m_view.zoom(-1); }),
                tool("cmdAcercar", "zoom-in", "Acercar (+)", [this] { m_view.zoom(+1); }),
                button("cmdImprimir", "&Imprimir", [this] { print(); }).withPicture("print").skipTab(),
                button("cmdSalir", "&Salir", [this] { finish(); }).withPicture("close").cancels().skipTab()},
            m_view}
            .attachTo(this);

        hotKey(QKeySequence::Print, [this] { print(); });
        // The current page is worked out from the scroll position, so scrolling by hand must
        // refresh the label and the buttons as well.
        connect(m_view.verticalScrollBar(), &QScrollBar::valueChanged, this, &Screen::refreshLater);
    }

private:
    int lastPage() const { return m_document.pageCount() - 1; }

    void print()
    {
        // The flag is put back even when print() throws; otherwise the view would draw no new page
        // afterwards.
        const QScopedValueRollback printing(m_view.documentIsBusy, true);
        m_document.print();
        say.flash("Documento enviado a la impresora");
    }

    Document& m_document;
    // Declared after m_document, which its initializer reads. The window is its parent and owns
    // it.
    PageView& m_view = *new PageView(m_document, this);
};

} // namespace

void preview(const Panel& opener, std::vector<Layout> layouts)
{
    Document document(opener.session, opener.owner().cursors, std::move(layouts));
    // It must come before the window, which takes its page count from here. With no page it
    // throws, and no window opens.
    document.paginate();
    runModal<Preview>(opener, document);
}

Printed print(const Panel& opener, const Layout& layout, const PageCheck& proceed)
{
    return Document(opener.session, opener.owner().cursors, {layout}).print(proceed);
}

} // namespace vask::report
