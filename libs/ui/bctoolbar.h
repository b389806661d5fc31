#pragma once

#include "ui/session.h"

namespace vask {

enum FileResult { FILE_OK, FILE_BOF, FILE_EOF, FILE_CANCEL };

/// What the edit toolbar asks of a record-editing screen.
class RecordEditor {
public:
    virtual FileResult First() = 0;
    virtual FileResult Prior() = 0;
    virtual FileResult Next() = 0;
    virtual FileResult Last() = 0;
    virtual bool AddNew() = 0;
    virtual void Copy() = 0;
    virtual void RegView(bool /*isNew*/) {}
    virtual void Restore() = 0;
    virtual bool Delete() = 0;
    virtual void PrintThis() = 0;
    virtual bool Save() = 0;
    /// FILE_OK lets the form manager release the screen.
    virtual FileResult Close() = 0;

    /// Whether the main cursor is before its first row, or past its last; an empty one is both.
    virtual bool isBeforeFirst() const = 0;
    virtual bool isPastLast() const = 0;

    bool lAllowNew = true;
    bool lAllowEdits = true;
    bool lAllowDelete = true;

protected:
    ~RecordEditor() = default;
};

/// The edit toolbar. Its buttons act on the screen last active, when that is a RecordEditor.
class bctoolbar : public QToolBar {
public:
    /// `release` gets the caption of a screen that has agreed to close.
    bctoolbar(Session& session, std::function<void(const QString&)> release);

    /// Enables the buttons that suit the screen. FILE_BOF and FILE_EOF say that its cursor is at that end.
    void Refresh(FileResult condition = FILE_OK);
    void disableButtons();

    QAction *cmdFirst, *cmdPrior, *cmdNext, *cmdLast, *cmdNew, *cmdCopy, *cmdRestore, *cmdDelete, *cmdPrint,
        *cmdSave, *cmdClose;

private:
    QAction* addButton(const QString& name, const QString& pictureName, const QString& tip,
                       std::function<void(RecordEditor&)> click);
    void refreshAfterMove(FileResult result, const QList<FileResult>& moved);
    void closeActiveScreen(RecordEditor& editor);
    RecordEditor* activeEditor() const;

    Session& m_session;
    std::function<void(const QString&)> m_release;
};

} // namespace vask
