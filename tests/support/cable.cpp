/*
 * Relays bytes between a database client and the server, and cuts the link at a chosen COMMIT. The
 * constructor listens in a folder of its own, to which the settings point, and a thread takes the
 * clients one after another and passes them to relay. The test's thread gives its orders through
 * atomics: relay uses up the order to break, and while the cable is down new clients are closed on
 * arrival.
 */
#include "support/cable.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vask::test {
namespace {

/// A socket bound or connected to the server's socket file in the folder.
int openSocket(const QString& folder, int (*attach)(int, const sockaddr*, socklen_t))
{
    sockaddr_un address{.sun_family = AF_UNIX};
    // PostgreSQL names its socket file after the port inside the host folder, so a client given
    // the folder as its host finds it. A path that is too long is cut, still with its final zero.
    qstrncpy(address.sun_path, QFile::encodeName(folder + "/.s.PGSQL.5432"), sizeof address.sun_path);
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (attach(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::system_error(errno, std::generic_category(), address.sun_path);
    return descriptor;
}

} // namespace

Cable::Cable(const db::ConnectionSettings& server)
    : m_serverFolder(server.host), m_settings(server), m_listener(openSocket(m_folder.path(), bind))
{
    m_settings.host = m_folder.path();
    listen(m_listener, 4);
    // The thread starts last, once the socket listens and the fields it reads are built.
    m_thread = std::jthread([this] {
        // The step of the loop closes the client, whether it was relayed or turned away. A
        // negative descriptor, as after the shutdown, ends the thread.
        for (int client = 0; (client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;
             close(client))
            if (!m_down)
                relay(client);
    });
}

Cable::~Cable()
{
    // The shutdown wakes both accept4 and the poll in relay. The descriptor is closed after the
    // join, so its number can't be given to another file while the thread still uses it.
    shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    close(m_listener);
}

void Cable::breakAtCommit(Loses what, bool staysDown)
{
    // Stored before m_loses, because relay reads it once it has found something to lose.
    m_staysDown = staysDown;
    m_loses = what;
}

void Cable::relay(int client)
{
    const int server = openSocket(m_serverFolder, connect);
    const QScopeGuard hangUp([server] { close(server); });
    // The listener reports a hang-up when the cable is destroyed.
    pollfd ends[] = {{client, POLLIN}, {server, POLLIN}, {m_listener, 0}};
    while (poll(ends, 3, -1) > 0 && ends[2].revents == 0) {
        // When both ends are ready the client goes first, and the next poll reports the server
        // again.
        const bool fromClient = ends[0].revents != 0;
        char bytes[16384];
        const ssize_t size = read(fromClient ? client : server, bytes, sizeof bytes);
        if (size <= 0)
            return;
        const bool isCommit = fromClient && QByteArray::fromRawData(bytes, size).contains("COMMIT");
        // The exchange disarms the break, so one order loses one COMMIT. For TheCommit the bytes
        // are not sent on. For ItsAnswer they are, and the link is cut before the answer is read.
        const Loses lost = isCommit ? m_loses.exchange(Loses::Nothing) : Loses::Nothing;
        if (lost != Loses::TheCommit)
            send(fromClient ? server : client, bytes, size, MSG_NOSIGNAL);
        if (lost != Loses::Nothing) {
            m_down = m_staysDown.load();
            return;
        }
    }
}

} // namespace vask::test
