#pragma once

#include "report/flow.h"

namespace vask::report {

/// What a print job did.
struct Printed {
    int pages = 0;
    /// The PDF file that it wrote, when the setting `impresora_pdf` sends the jobs to a folder.
    QString file;
    /// It ended before its last page.
    bool stopped = false;
};

/// Asked before each page is printed, with its number from 1 and the job's total; false ends the job there,
/// with the pages before it.
using PageCheck = std::function<bool(int page, int pages)>;

/// Layouts chained over a screen's cursors, on the paper of the first. The cursors must keep their rows for
/// as long as the document is used; their current rows are put back after each use.
class Document {
public:
    Document(Session& session, const DataSession& cursors, std::vector<Layout> layouts);

    const QString& title() const { return m_layouts.front().title; }
    QSizeF paper() const;

    /// Sends every page as one job to the default printer, or to a new file in the folder of the setting
    /// `impresora_pdf`. Throws a Refusal when it can't. Unless it is paginated, the pages are counted first,
    /// so that each can say how many there are.
    Printed print(const PageCheck& proceed = {}) const;

    /// Finds where each page begins, drawing nothing. Throws a Refusal when there is no page.
    void paginate();
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    /// Counted from 0. It costs the same wherever the page is.
    void drawPage(QPainter& painter, int page) const;

private:
    int runAll(const QString& progress, int pages, Band::Use bands, const Flow::Feeder& feeder) const;

    Session& m_session;
    const DataSession& m_cursors;
    std::vector<Layout> m_layouts;
    std::vector<Flow::Place> m_pages;
};

class PrintJob;

/// The pages of a layout over the rows that the cursors hold now, as PrintRun::countPiece counts them. It
/// draws nothing and touches no painter, so it may run on any thread whose cursors and layout are its own.
int countPages(const Session& session, const DataSession& cursors, const Layout& layout);

/// A job, as Document::print makes it, over cursors that hold a piece of the rows at a time, so that no more
/// than a piece is ever held. Every piece is counted first, so that each page can say how many there are,
/// then printed; each piece begins a page.
class PrintRun {
public:
    PrintRun(Session& session, const DataSession& cursors, const Layout& layout);
    ~PrintRun();

    /// The pages of the rows that the cursors hold now.
    void countPiece();
    /// A piece counted elsewhere, by countPages, in the order of the pieces.
    void countPiece(int pages);
    /// The pages of the rows that the cursors hold now, numbered on from the last piece. False once `proceed`
    /// has ended the job. `meanwhile` is called every few milliseconds while it waits for the painting.
    bool printPiece(const PageCheck& proceed = {}, const std::function<void()>& meanwhile = {});
    /// Throws a Refusal when no piece had a page. A run that is not finished leaves nothing behind.
    /// `meanwhile` is called every few milliseconds while the last pages are painted.
    Printed finish(const std::function<void()>& meanwhile = {});

private:
    Session& m_session;
    const DataSession& m_cursors;
    std::vector<Layout> m_layout;
    std::unique_ptr<PrintJob> m_job;
    int m_pages = 0;
    /// Of each piece as counted, and the next to print.
    std::vector<int> m_piecePages;
    size_t m_piece = 0;
    Printed m_printed;
};

} // namespace vask::report
