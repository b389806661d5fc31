#pragma once

#include "ui/bctoolbar.h"
#include "ui/command_registry.h"

namespace vask {

/// Docks the edit toolbar, dresses the main window from the local table `settings`, and runs one
/// record-editing screen at a time.
class formmanager : public QObject {
public:
    formmanager(Session& session, const CommandRegistry& commands);
    ~formmanager() override;

    /// Opens the registered screen with the arguments top, left and caption, unless one is already running.
    void runform(const QString& lcForm, const QString& lcFormCaption);
    /// Releases the running screen if its caption begins with this one.
    void releaseform(const QString& lcCaption);

    bctoolbar& oToolBar() const { return *m_toolBar; }
    /// The screen that runform opened, while it lasts.
    Screen* form() const;

private:
    void dressMainWindow();

    Session& m_session;
    const CommandRegistry& m_commands;
    std::unique_ptr<bctoolbar> m_toolBar;
    Screen* m_form = nullptr;
};

/// The session's form manager; null when it has none.
formmanager* oVaskEditWin(const Session& session);

} // namespace vask
