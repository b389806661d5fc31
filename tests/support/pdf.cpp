/*
 * Points the installation's PDF printing at a folder and reads the resulting files back through
 * the pdftotext program. Taking the jobs also checks their text size and deletes the files, so the
 * next call finds only newer ones.
 */
#include "support/pdf.h"

#include <QProcess>
#include <QRegularExpression>

namespace vask::test {
namespace {

QStringList pagesOf(const QString& file)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", file, "-"});
    if (!reader.waitForFinished(-1) || reader.exitCode() != 0)
        throw std::runtime_error("pdftotext could not read " + file.toStdString());
    // Each page ends with a form feed, so "A\fB\f" splits into three pieces, the last of them
    // empty and dropped.
    QStringList pages = QString(reader.readAllStandardOutput()).split('\f');
    pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

/// How tall a word's box is for each point of its font: the ascent and descent of the house font.
constexpr double boxPerPoint = 0.905 + 0.212;

} // namespace

QStringList wordsSmallerThan(const QString& file, double points)
{
    QProcess reader;
    reader.start("pdftotext", {"-bbox", file, "-"});
    if (!reader.waitForFinished(-1) || reader.exitCode() != 0)
        throw std::runtime_error("pdftotext could not read " + file.toStdString());
    static const QRegularExpression word(
        R"re(<word xMin="[-\d.]+" yMin="([-\d.]+)" xMax="[-\d.]+" yMax="([-\d.]+)">([^<]*)</word>)re");
    QStringList tooSmall;
    for (const QRegularExpressionMatch& box : word.globalMatch(QString(reader.readAllStandardOutput()))) {
        // The box's height gives the font size: 11.17 points high / 1.117 is 10 pt. The margin of
        // 0.05 absorbs rounding, so with a limit of 8 a word of 7.96 passes and one of 7.9 is
        // listed.
        const double size = (box.captured(2).toDouble() - box.captured(1).toDouble()) / boxPerPoint;
        if (size < points - 0.05)
            tooSmall << QString("%1 (%2 pt)").arg(box.captured(3)).arg(size, 0, 'f', 1);
    }
    return tooSmall;
}

PdfPrinter::PdfPrinter(const QDir& home) : m_home(home)
{
    setFolder("pdf");
}

void PdfPrinter::setFolder(const QString& folder)
{
    m_folder = folder;
    // The temporary QSettings writes the file when it is destroyed, at the end of this statement.
    QSettings(m_home.filePath("sys/sys_cont.ovr"), QSettings::IniFormat).setValue("impresora_pdf", folder);
}

std::vector<Printout> PdfPrinter::take(const QString& picture)
{
    std::vector<Printout> jobs;
    for (const QFileInfo& file : QDir(m_home.filePath(m_folder)).entryInfoList(QDir::Files, QDir::Name)) {
        // The layout is what follows the third '-' of the file's name: "a-b-c-hoja-1.pdf" gives
        // "hoja-1".
        const Printout& job = jobs.emplace_back(file.baseName().section('-', 3), pagesOf(file.filePath()));
        if (const QStringList small = wordsSmallerThan(file.filePath(), 8); !small.isEmpty())
            throw std::runtime_error(QString("%1 prints text below 8 points: %2")
                                         .arg(job.layout, small.mid(0, 5).join(", "))
                                         .toStdString());
        if (const QString pictures = qEnvironmentVariable("VASK_PICTURES"); !pictures.isEmpty()) {
            const QString copy = QDir(pictures).filePath((picture.isEmpty() ? job.layout : picture) + ".pdf");
            // QFile::copy refuses to overwrite, so an older copy must go first. Jobs that share a
            // name leave only the last one's copy.
            QFile::remove(copy);
            QFile::copy(file.filePath(), copy);
        }
        QFile::remove(file.filePath());
    }
    return jobs;
}

Printout PdfPrinter::takeOne(const QString& picture)
{
    const std::vector<Printout> jobs = take(picture);
    // The files are already deleted by now, so a wrong count cannot be looked into by calling
    // take() again.
    if (jobs.size() != 1)
        throw std::runtime_error("Expected one print job, found " + std::to_string(jobs.size()));
    return jobs.front();
}

} // namespace vask::test
