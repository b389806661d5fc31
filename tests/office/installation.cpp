/*
 * Prepares what the office tests run on: a home directory with its settings file, and a database
 * server of the test's own. OwnServer talks to a child script over its standard streams, one line
 * each way.
 */
#include "installation.h"

namespace vask::test {

QString sourcePath(const QString& relative)
{
    return VASK_SOURCE_DIR "/" + relative;
}

void install(const QDir& home, const TestDatabase& database)
{
    home.mkpath("sys");
    QFile file(home.filePath("sys/sys_cont.ovr"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QTextStream(&file) << "ano_ins=" << workingYear << "\nsec_ejec=" << unit
                       << "\nserv_db=" << database.settings().host
                       << "\nnombre_db=" << database.settings().database
                       << "\nusuario_db=vask_app\nimpresora_pdf=impresos\n";
}

OwnServer::OwnServer()
{
    m_keeper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_keeper.start(sourcePath("scripts/with-test-db"), {sourcePath("tests/office/own_server.sh")});
    // The first line from the script is the host.
    qputenv("VASK_TEST_HOST", answer());
}

OwnServer::~OwnServer()
{
    qputenv("VASK_TEST_HOST", m_sharedHost);
    // The end of its input tells the script to finish.
    m_keeper.closeWriteChannel();
    m_keeper.waitForFinished(-1);
}

void OwnServer::tell(const QByteArray& order)
{
    m_keeper.write(order + '\n');
    // Waits without a time limit, so the script must answer every order with one line.
    answer();
}

QByteArray OwnServer::answer()
{
    while (!m_keeper.canReadLine())
        if (!m_keeper.waitForReadyRead(-1))
            throw std::runtime_error("The test's own server has gone");
    return m_keeper.readLine().trimmed();
}

} // namespace vask::test
