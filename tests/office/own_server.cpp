/*
 * Drives a keeper process through its standard input and output, one line per order and one per
 * reply; the first line it prints is the host.
 */
#include "own_server.h"

namespace vask::test {

OwnServer::OwnServer(const QString& keeper)
{
    m_keeper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_keeper.start(sourcePath("scripts/with-test-db"), {sourcePath(keeper)});
    qputenv("VASK_TEST_HOST", answer());
}

OwnServer::~OwnServer()
{
    qputenv("VASK_TEST_HOST", m_sharedHost);
    m_keeper.closeWriteChannel();
    m_keeper.waitForFinished(-1);
}

void OwnServer::tell(const QByteArray& order)
{
    m_keeper.write(order + '\n');
    answer();
}

QByteArray OwnServer::answer()
{
    // Output may arrive in pieces, so this waits for a whole line, without a time limit.
    while (!m_keeper.canReadLine())
        if (!m_keeper.waitForReadyRead(-1))
            throw std::runtime_error("The test's own server has gone");
    return m_keeper.readLine().trimmed();
}

} // namespace vask::test
