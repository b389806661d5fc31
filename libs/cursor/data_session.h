#pragma once

#include "cursor/cursor.h"

#include <QPointer>

namespace vask {

/// The cursors of one screen. A name resolves to its own cursor first, then to its opener's;
/// closing touches only its own.
class DataSession : public QObject {
public:
    explicit DataSession(const DataSession* opener = nullptr) : m_opener(opener) {}

    /// A query cursor, or with a layout a local one. A name that the session already holds throws.
    Cursor& create(const QString& name, const QString& layout = {});

    Cursor* findOwn(const QString& name) const;
    Cursor* find(const QString& name) const;
    /// As find, but an unknown name throws.
    Cursor& operator[](const QString& name) const;

    /// Commits what row buffering still holds, as closing a screen must.
    void leaveRows();
    /// Empties the cursors and frees their names. They live on, since the screen's boxes refer to them.
    void closeAll();

private:
    QPointer<const DataSession> m_opener;
    std::vector<Cursor*> m_open;
};

} // namespace vask
