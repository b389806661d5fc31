/*
 * Holds a shared Environment at fixed values while a vaskenviron lives. The constructor copies
 * what it finds before set() overwrites it, and reset() works from that copy.
 */
#include "prgs/vaskenviron.h"

#include <QStatusBar>

namespace vask {

vaskenviron::vaskenviron(Session& session, Environment& current)
    : m_session(session), m_current(current), m_recorded(current)
{
    set();
}

void vaskenviron::set()
{
    Environment& e = m_current;
    e.deleted = e.multiLocks = true;
    e.bell = e.confirm = e.escape = e.exact = e.exclusive = e.help = e.intensity = false;
    e.near = e.notify = e.safety = e.statusBar = e.step = e.talk = false;
    e.memoWidth = 120;
    e.procedures = {"vaskproc"};

    if (m_session.mainWindow)
        m_session.mainWindow->statusBar()->hide();
}

void vaskenviron::reset()
{
    // Two switches don't return to their recorded values: multiLocks keeps the one in force now,
    // and help ends up on.
    const bool multiLocks = m_current.multiLocks;
    m_current = m_recorded;
    m_current.multiLocks = multiLocks;
    m_current.help = true;

    QDir::setCurrent(m_current.folder);
    if (m_session.mainWindow) {
        m_session.mainWindow->setWindowTitle(m_current.caption);
        m_session.mainWindow->statusBar()->setVisible(m_current.statusBar);
    }
}

} // namespace vask
