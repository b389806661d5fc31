#pragma once

#include "ui/session.h"

namespace vask {

/// The switches of a session. The caption, the folder and the status bar act on the program; the others
/// state the rules to which cursors and boxes are built.
struct Environment {
    QString caption;
    QString folder;
    bool statusBar = true;

    bool bell = true;
    bool confirm = false; ///< a full box waits for Enter
    bool deleted = false; ///< rows marked deleted are hidden
    bool escape = true;   ///< Esc interrupts a running routine
    bool exact = false;   ///< equal texts need equal lengths
    bool exclusive = true;
    bool help = true;
    bool intensity = true;
    bool multiLocks = false;
    bool near = false; ///< a failed seek stops at the nearest row
    bool notify = true;
    bool safety = true; ///< overwriting a file asks first
    bool step = false;
    bool talk = true;
    int memoWidth = 50;
    QString onShutDown;
    QString path;
    QStringList classLibraries;
    QStringList procedures;

    bool operator==(const Environment&) const = default;
};

/// Applies the environment that the screens rely on, and on destruction puts back the one it found.
class vaskenviron {
public:
    vaskenviron(Session& session, Environment& current);
    vaskenviron(const vaskenviron&) = delete;
    ~vaskenviron() { reset(); }

    void set();
    void reset();

private:
    Session& m_session;
    Environment& m_current;
    const Environment m_recorded;
};

} // namespace vask
