#pragma once

#include "ui/base_screens.h"
#include "ui/bctoolbar.h"

namespace vask {

/// A screen that edits the rows of one cursor under the edit toolbar. The form manager opens it with top,
/// left and caption; the derived screen fills `mainCursor`, names its update table and binds its boxes to it.
class bceditform : public bcform, public RecordEditor {
public:
    bceditform(Opener opener, const QString& name, int top, int left, const QString& caption);

    FileResult First() override;
    FileResult Prior() override;
    FileResult Next() override;
    FileResult Last() override;
    bool AddNew() override;
    void Copy() override;
    void Restore() override;
    /// The deletion reaches the database with the next save.
    bool Delete() override;
    void PrintThis() override;
    bool Save() override;
    FileResult Close() override;
    bool isBeforeFirst() const override { return mainCursor.isEmpty(); }
    bool isPastLast() const override { return !mainCursor.hasCurrent(); }

protected:
    Answer asktosave();
    bool datachanged() const { return mainCursor.hasPending(); }
    bool isnewandempty() const;
    /// Typing is stored at once, so all that is left to commit is the check of the box being edited.
    bool writebuffer() { return leaveCurrent(); }
    void moveoffgrid();
    /// The window's close request: false keeps it open.
    bool QueryUnload();

    void activated() override;
    void closing() override;
    bool event(QEvent* event) override;

    Cursor& mainCursor;
    /// Empty for a screen that works without the toolbar.
    QString cToolBar = "bctoolbar";
    /// For an insert, an update and a delete that a trigger refuses.
    QStringList aErrorMsg{"No se pudo agregar el registro.", "No se pudo modificar el registro.",
                          "No se pudo eliminar el registro."};
    Control* cmdFocusControl = nullptr;

private:
    enum class Recovery { Stop, Retry, Overwrite };

    bool leaveRecord();
    FileResult step(int rows, FileResult atEnd);
    void enableNew(bool enabled);
    void showStatus(const QString& text);
    void requestClose();
    Recovery Error(const db::Error& error);
};

} // namespace vask
