#pragma once

#include "report/document.h"

#include <QAbstractScrollArea>
#include <QCache>

namespace vask::report {

/// The pages of a document, one under another. Only those in view are drawn.
class PageView : public QAbstractScrollArea {
public:
    PageView(const Document& document, QWidget* parent);

    /// The page in the middle of the view, from 0.
    int page() const;
    void showPage(int page);
    void turn(int pages) { showPage(page() + pages); }
    void zoom(int steps);

    /// Set while the document prints: drawing a page would move the cursors under it.
    bool documentIsBusy = false;

private:
    QSize pageSize() const;
    int pitch() const;
    const QPixmap* pictureOf(int page);
    void fitScrollBars();

    QSize sizeHint() const override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override { fitScrollBars(); }
    void keyPressEvent(QKeyEvent* event) override;

    const Document& m_document;
    int m_zoom = 100;
    QCache<int, QPixmap> m_pictures{6};
};

} // namespace vask::report
