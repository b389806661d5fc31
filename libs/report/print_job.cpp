#include "report/print_job.h"

#include "base/text.h"
#include "db/settings.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace vask::report {
namespace {

/// Names sort in the order of printing.
QString unusedName(const QDir& folder, const QDateTime& now, const QString& layout)
{
    const QString moment = now.toString("yyyyMMdd-HHmmss-");
    for (qsizetype job = folder.entryList({moment + '*'}).size() + 1;; ++job)
        if (const QString name = moment + zeroPad(job, 3) + '-' + layout + ".pdf"; !folder.exists(name))
            return folder.filePath(name);
}

} // namespace

PrintJob::PrintJob(const Session& session, const Layout& layout)
{
    if (const QString folder = db::Settings(session.home).value("impresora_pdf"); !folder.isEmpty())
        toFile(session.home.filePath(folder), session.now(), layout);
    else
        toPrinter(layout);
    m_device->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), layout.orientation, QMarginsF()));
}

PrintJob::~PrintJob()
{
    if (m_finished)
        return;
    if (m_painter.isActive()) {
        if (auto* printer = dynamic_cast<QPrinter*>(m_device.get()))
            printer->abort();
        m_painter.end();
    }
    if (m_file.isOpen())
        m_file.remove();
}

void PrintJob::toFile(const QDir& folder, const QDateTime& now, const Layout& layout)
{
    m_failure = "No se pudo guardar el reporte en la carpeta " + folder.path();
    m_file.setFileName(unusedName(folder, now, layout.name));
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
    printer->setFullPage(true);
    printer->setDocName(layout.title);
    m_device = std::move(printer);
}

QPainter& PrintJob::nextPage()
{
    if (m_painter.isActive()) {
        require(m_device->newPage() && m_file.error() == QFile::NoError);
    } else {
        require(m_painter.begin(m_device.get()));
        m_painter.scale(double(m_device->logicalDpiX()) / dotsPerInch,
                        double(m_device->logicalDpiY()) / dotsPerInch);
    }
    return m_painter;
}

void PrintJob::finish()
{
    require(m_painter.end());
    if (m_file.isOpen())
        require(m_file.flush() && m_file.error() == QFile::NoError);
    m_finished = true;
}

void PrintJob::require(bool success) const
{
    if (!success)
        throw Refusal({m_failure, Message::Stop});
}

} // namespace vask::report
