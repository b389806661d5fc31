/*
 * Paints the pages of one job on a thread of its own, while the caller lays out the next.
 * nextPage() and finish() pass completed pages through the queue m_waiting, closed by an empty
 * entry, and paint() takes them out in order. m_lock guards the queue and the flags, and m_changed
 * announces their changes in both directions. The device and the painter belong to the painting
 * thread from its start until it is joined. A job destroyed before finish() has succeeded is given
 * up, and its PDF file is removed.
 */
#include "report/print_job.h"

#include "base/text.h"
#include "db/settings.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace vask::report {
namespace {

/// Enough for the jobs of a run to be painted side by side while each batch is laid out for one after the
/// other, few enough to hold little.
constexpr size_t pagesAhead = 160;
/// Enough to paint while a batch is read and laid out for the jobs beside.
constexpr size_t pagesBehind = 64;

/// Names sort in the order of printing.
QString unusedName(const QDir& folder, const QDateTime& now, const QString& layout)
{
    const QString moment = now.toString("yyyyMMdd-HHmmss-");
    // The count is just a first guess: with two files of this second the search starts at 003, and
    // goes on while the name is taken.
    for (qsizetype job = folder.entryList({moment + '*'}).size() + 1;; ++job)
        if (const QString name = moment + zeroPad(job, 3) + '-' + layout + ".pdf"; !folder.exists(name))
            return folder.filePath(name);
}

} // namespace

PrintJob::PrintJob(const Session& session, const Layout& layout) : m_room(pagesAhead)
{
    if (const QString folder = db::Settings(session.home).value("impresora_pdf"); !folder.isEmpty())
        toFile(session.home.filePath(folder), session.now(), layout);
    else
        toPrinter(layout);
    m_device->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), layout.orientation, QMarginsF()));
    // Started last, because the thread uses the device as soon as a page arrives.
    m_painting = std::thread([this] {
        paint();
        const std::scoped_lock locked(m_lock);
        // Set however paint() ended, so that finish() wakes after a failure too.
        m_painted = true;
        m_changed.notify_all();
    });
}

PrintJob::~PrintJob()
{
    if (m_painting.joinable()) {
        {
            const std::scoped_lock locked(m_lock);
            m_abandoned = true;
        }
        m_changed.notify_all();
        // The thread may still be writing, so it must end before the file is closed and removed.
        m_painting.join();
    }
    // Removed by its name: a file that could not be written could not be closed either.
    if (!m_finished && m_file.isOpen()) {
        m_file.close();
        QFile::remove(m_file.fileName());
    }
}

void PrintJob::toFile(const QDir& folder, const QDateTime& now, const Layout& layout)
{
    // Set before the first step that can fail, as require() throws with this text.
    m_failure = "No se pudo guardar el reporte en la carpeta " + folder.path();
    m_file.setFileName(unusedName(folder, now, layout.name));
    // NewOnly refuses a file that has appeared since the name was chosen, so none is overwritten.
    require(folder.mkpath(".") && m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly));
    auto writer = std::make_unique<QPdfWriter>(&m_file);
    writer->setResolution(dotsPerInch);
    writer->setTitle(layout.title);
    writer->setCreator("VASK");
    m_device = std::move(writer);
}

void PrintJob::toPrinter(const Layout& layout)
{
    const QPrinterInfo installed = QPrinterInfo::defaultPrinter();
    if (installed.isNull())
        throw Refusal(
            "No hay una impresora predeterminada. Instale una, o indique en el ajuste impresora_pdf "
            "de sys/sys_cont.ovr la carpeta donde guardar los reportes en PDF.");
    m_failure = "No se pudo imprimir en la impresora " + installed.printerName();
    auto printer = std::make_unique<QPrinter>(installed, QPrinter::HighResolution);
    // Flow already leaves the margins within the paper, so the origin must be the paper's edge,
    // not that of the printable area.
    printer->setFullPage(true);
    printer->setDocName(layout.title);
    m_device = std::move(printer);
}

// The reference holds until the next call, which sends the page away; the last page is sent by
// finish().
Page& PrintJob::nextPage()
{
    if (m_page)
        send(std::move(m_page));
    return m_page.emplace();
}

void PrintJob::makeRoomFor(int pages, const std::function<void()>& meanwhile)
{
    const size_t wanted = std::max<size_t>(pages, 0);
    // For 40 pages it waits until at most 120 are queued; for 300 the floor of 64 applies, and
    // m_room grows to as much as 365 to take them. The inner min keeps the unsigned subtraction
    // from wrapping.
    const size_t left = std::max(pagesBehind, pagesAhead - std::min(pagesAhead, wanted));
    whileWaiting(meanwhile, [&] { return m_failed || m_waiting.size() <= left; });
    const std::scoped_lock locked(m_lock);
    require(!m_failed);
    // The page being laid out goes too.
    m_room = std::max(pagesAhead, m_waiting.size() + wanted + 1);
}

void PrintJob::finish(const std::function<void()>& meanwhile)
{
    if (m_page)
        send(std::move(m_page));
    send(std::nullopt);
    whileWaiting(meanwhile, [&] { return m_painted; });
    m_painting.join();
    require(!m_failed);
    // Flushing brings out write errors that the file's buffer still hid.
    if (m_file.isOpen())
        require(m_file.flush() && m_file.error() == QFile::NoError);
    // Set last: after a throw above, the destructor still removes the file.
    m_finished = true;
}

void PrintJob::whileWaiting(const std::function<void()>& meanwhile, const std::function<bool()>& until)
{
    std::unique_lock locked(m_lock);
    while (!m_changed.wait_for(locked, std::chrono::milliseconds(20), until))
        if (meanwhile) {
            // Unlocked, so that the painting goes on during the call.
            locked.unlock();
            meanwhile();
            locked.lock();
        }
}

void PrintJob::send(std::optional<Page> page)
{
    if (page)
        page->squeeze();
    std::unique_lock locked(m_lock);
    // A failed thread empties the queue no further, so failure has to end the wait as well.
    m_changed.wait(locked, [&] { return m_failed || m_waiting.size() < m_room; });
    require(!m_failed);
    m_waiting.push_back(std::move(page));
    locked.unlock();
    m_changed.notify_all();
}

void PrintJob::paint()
{
    for (;;) {
        std::unique_lock locked(m_lock);
        m_changed.wait(locked, [&] { return m_abandoned || !m_waiting.empty(); });
        if (m_abandoned)
            break;
        // The page is taken under the lock but painted without it, so that more can be queued
        // meanwhile.
        const std::optional<Page> page = std::move(m_waiting.front());
        m_waiting.pop_front();
        locked.unlock();
        m_changed.notify_all();

        // The empty entry closes the document. QPainter::end() is false on a painter that never
        // began, so a job without pages fails here.
        const bool painted = page ? paintPage(*page) : m_painter.end();
        if (painted && !page)
            return;
        if (!painted) {
            locked.lock();
            m_failed = true;
            locked.unlock();
            m_changed.notify_all();
            break;
        }
    }
    // A job that is given up, or that failed, leaves nothing on the printer.
    if (m_painter.isActive()) {
        if (auto* printer = dynamic_cast<QPrinter*>(m_device.get()))
            printer->abort();
        m_painter.end();
    }
}

bool PrintJob::paintPage(const Page& page)
{
    if (m_painter.isActive()) {
        // begin() opens the first page by itself, so newPage() is for the later ones. Errors in
        // writing the PDF show on the file.
        if (!m_device->newPage() || m_file.error() != QFile::NoError)
            return false;
    } else {
        if (!m_painter.begin(m_device.get()))
            return false;
        // From layout dots to device dots, once for the whole job: a device with twice dotsPerInch
        // gets a scale of 2.
        m_painter.scale(double(m_device->logicalDpiX()) / dotsPerInch,
                        double(m_device->logicalDpiY()) / dotsPerInch);
    }
    page.paint(m_painter);
    return true;
}

void PrintJob::require(bool success) const
{
    if (!success)
        throw Refusal({m_failure, Message::Stop});
}

} // namespace vask::report
