#pragma once

#include "report/flow.h"

#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vask::report {

/// Pages on their way to the default printer or to a PDF file. Every failure throws a Refusal that says what
/// to look at, and a job that is not finished leaves no half a document behind.
///
/// The pages are painted on a thread of the job's own, a few behind the one being laid out, so that the
/// writer of the file, which costs the most, does not wait for the layout nor the layout for the writer.
class PrintJob {
public:
    PrintJob(const Session& session, const Layout& layout);
    ~PrintJob();

    /// Hands the page before it to be painted. Throws once painting has failed.
    Page& nextPage();
    /// Waits until the next `pages` can be handed over without waiting, or as many as are painted while
    /// another job is served: so that one job's pages never hold up those of a job beside it. `meanwhile`
    /// is called every few milliseconds of the wait.
    void makeRoomFor(int pages, const std::function<void()>& meanwhile = {});
    /// Waits for the painting to end, calling `meanwhile` every few milliseconds.
    void finish(const std::function<void()>& meanwhile = {});
    /// Of the PDF file; empty for a printer.
    QString fileName() const { return m_file.fileName(); }

private:
    void toFile(const QDir& folder, const QDateTime& now, const Layout& layout);
    void toPrinter(const Layout& layout);
    void require(bool success) const;
    /// Until the condition holds, under the lock; `meanwhile` is called without it every few milliseconds.
    void whileWaiting(const std::function<void()>& meanwhile, const std::function<bool()>& until);
    void send(std::optional<Page> page);
    /// On the painting thread, until it is told that there are no more pages or to give up.
    void paint();
    bool paintPage(const Page& page);

    QString m_failure;
    QFile m_file;
    std::unique_ptr<QPagedPaintDevice> m_device;
    QPainter m_painter;
    std::optional<Page> m_page;
    bool m_finished = false;

    std::mutex m_lock;
    std::condition_variable m_changed;
    /// Pages to paint, and an empty one after the last.
    std::deque<std::optional<Page>> m_waiting;
    /// How many may wait before the next is held back.
    size_t m_room;
    bool m_abandoned = false;
    bool m_failed = false;
    bool m_painted = false;
    std::thread m_painting;
};

} // namespace vask::report
