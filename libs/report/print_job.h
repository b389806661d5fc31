#pragma once

#include "report/layout.h"

#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>

namespace vask::report {

/// Pages on their way to the default printer or to a PDF file. Every failure throws a Refusal that says what
/// to look at, and a job that is not finished leaves no half a document behind.
class PrintJob {
public:
    PrintJob(const Session& session, const Layout& layout);
    ~PrintJob();

    QPainter& nextPage();
    void finish();
    /// Of the PDF file; empty for a printer.
    QString fileName() const { return m_file.fileName(); }

private:
    void toFile(const QDir& folder, const QDateTime& now, const Layout& layout);
    void toPrinter(const Layout& layout);
    void require(bool success) const;

    QString m_failure;
    QFile m_file;
    std::unique_ptr<QPagedPaintDevice> m_device;
    QPainter m_painter;
    bool m_finished = false;
};

} // namespace vask::report
