#pragma once

#include "db/connection.h"

#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace vask::test {

/// Stands between one connection at a time and the server, and can break at the worst moment: a COMMIT.
class Cable {
public:
    enum class Loses { Nothing, TheCommit, ItsAnswer };

    explicit Cable(const db::ConnectionSettings& server);
    ~Cable();

    /// Those of the server, through this cable.
    const db::ConnectionSettings& settings() const { return m_settings; }

    /// Breaks at the next COMMIT. With `staysDown`, no connection gets through afterwards until mend().
    void breakAtCommit(Loses what, bool staysDown = false);
    void mend() { m_down = false; }

private:
    void relay(int client);

    QTemporaryDir m_folder{"/tmp/vask-cable-XXXXXX"};
    QString m_serverFolder;
    db::ConnectionSettings m_settings;
    int m_listener;
    std::atomic<Loses> m_loses = Loses::Nothing;
    std::atomic<bool> m_staysDown = false;
    std::atomic<bool> m_down = false;
    std::jthread m_thread;
};

} // namespace vask::test
