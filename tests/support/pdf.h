#pragma once

#include <QDir>
#include <QStringList>

namespace vask::test {

/// One print job, as read back from its PDF file.
struct Printout {
    QString layout;
    /// The text of each page in reading order, with each run of blanks and line breaks made one blank.
    QStringList pages;

    QString text() const { return pages.join(' '); }
};

/// The words of a PDF file whose text is smaller than the points given, each with its size.
QStringList wordsSmallerThan(const QString& file, double points);

/// Sets an installation to print to PDF files, and reads them.
/// With VASK_PICTURES naming a folder, a copy of each file is left there to look at.
/// Every file read is held to the house rule that no text is smaller than 8 points: one that breaks it
/// throws, so that each printing test checks the layouts that it prints.
class PdfPrinter {
public:
    explicit PdfPrinter(const QDir& home);
    void setFolder(const QString& folder);

    /// The jobs printed since the last call, in order. The copy for the pictures is named after the layout,
    /// or as given.
    std::vector<Printout> take(const QString& picture = {});
    /// The same, where there must be exactly one.
    Printout takeOne(const QString& picture = {});

private:
    QDir m_home;
    QString m_folder;
};

} // namespace vask::test
