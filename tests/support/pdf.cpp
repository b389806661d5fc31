#include "support/pdf.h"

#include <QProcess>

namespace vask::test {
namespace {

QStringList pagesOf(const QString& file)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", file, "-"});
    if (!reader.waitForFinished(-1) || reader.exitCode() != 0)
        throw std::runtime_error("pdftotext could not read " + file.toStdString());
    QStringList pages = QString(reader.readAllStandardOutput()).split('\f');
    pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

} // namespace

PdfPrinter::PdfPrinter(const QDir& home) : m_home(home)
{
    setFolder("pdf");
}

void PdfPrinter::setFolder(const QString& folder)
{
    m_folder = folder;
    QSettings(m_home.filePath("sys/sys_cont.ovr"), QSettings::IniFormat).setValue("impresora_pdf", folder);
}

std::vector<Printout> PdfPrinter::take()
{
    std::vector<Printout> jobs;
    for (const QFileInfo& file : QDir(m_home.filePath(m_folder)).entryInfoList(QDir::Files, QDir::Name)) {
        const Printout& job = jobs.emplace_back(file.baseName().section('-', 3), pagesOf(file.filePath()));
        if (const QString pictures = qEnvironmentVariable("VASK_PICTURES"); !pictures.isEmpty()) {
            const QString copy = QDir(pictures).filePath(job.layout + ".pdf");
            QFile::remove(copy);
            QFile::copy(file.filePath(), copy);
        }
        QFile::remove(file.filePath());
    }
    return jobs;
}

Printout PdfPrinter::takeOne()
{
    const std::vector<Printout> jobs = take();
    if (jobs.size() != 1)
        throw std::runtime_error("Expected one print job, found " + std::to_string(jobs.size()));
    return jobs.front();
}

} // namespace vask::test
