/*
 * Loads the keys and values of one text file into a hash on construction, and the getters answer
 * from that hash. A key is known by its lowercase name alone. Values are checked when they are
 * asked for, not on loading, so a missing one goes unnoticed until its getter throws. Only writing
 * the year goes back to that file, and it then brings the hash into line.
 */
#include "db/settings.h"

#include <QRegularExpression>
#include <QSaveFile>

namespace vask::db {
namespace {

QString keyOf(const QString& line)
{
    return line.section('=', 0, 0).trimmed().toLower();
}

} // namespace

Settings::Settings(const QDir& home)
    : m_folder(home.filePath("sys")), m_path(m_folder.filePath("sys_cont.ovr"))
{
    static const QRegularExpression nothing(R"(^([;#].*|\[[^\]]+\])?$)");
    // The branch reset (?|...) gives both forms the same group, so captured(1) is x for a="x" as
    // for a=x.
    static const QRegularExpression assignment(R"re(^[\w.-]+\s*=\s*(?|"(.*)"|(.*))$)re");

    const QStringList lines = readLines();
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QString line = lines[at].trimmed();
        if (const auto match = assignment.match(line); match.hasMatch())
            m_values[keyOf(line)] = match.captured(1).trimmed();
        else if (!nothing.match(line).hasMatch())
            fail(QString("la línea %1 está dañada").arg(at + 1));
    }
}

QStringList Settings::readLines() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        fail(file.exists() ? "no se puede leer" : "no existe");
    // A final newline yields an empty last element, so joining the lines with '\n' gives the same
    // text back.
    return QString::fromUtf8(file.readAll()).split('\n');
}

void Settings::fail(const QString& cause) const
{
    throw Error(Error::Other, QString("Archivo de configuración %1: %2.").arg(m_path, cause));
}

QString Settings::required(const QString& key) const
{
    if (value(key).isEmpty())
        fail("falta el valor de " + key);
    return value(key);
}

int Settings::number(const QString& key, const QString& pattern, const QString& expected) const
{
    // required() runs first, so an empty value is reported as missing, not as malformed. The
    // patterns passed in limit the digits, so toInt() cannot overflow.
    if (!QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(required(key)).hasMatch())
        fail(key + " debe ser " + expected);
    return value(key).toInt();
}

int Settings::unit() const
{
    // The lookahead refuses a code made of zeros alone: 000 fails, while 007 passes and gives 7.
    return number("sec_ejec", "(?!0+$)[0-9]{1,6}", "un código de hasta seis cifras");
}

int Settings::workingYear() const
{
    return number("ano_ins", "[1-9][0-9]{3}", "un año de cuatro cifras");
}

QString Settings::secret(const QString& fileName) const
{
    QFile file(m_folder.filePath(fileName));
    if (!file.exists())
        return {};
    if (file.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther))
        throw Error(Error::Other, QString("El archivo de clave %1 está al alcance de otros usuarios: "
                                          "debe tener los permisos 0600.")
                                      .arg(file.fileName()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(Error::Other, QString("No se puede leer el archivo de clave %1.").arg(file.fileName()));
    // Only the line end is removed: blanks around the password are part of it.
    return QString::fromUtf8(file.readLine()).remove('\n');
}

ConnectionSettings Settings::connection() const
{
    // The driver's own complaint would name neither the file nor the keys.
    const qsizetype ports = value("puerto_db").count(',') + 1;
    // An empty puerto_db counts as one port, and a single port goes with any number of servers.
    // Two commas make three ports, which need exactly three servers.
    if (ports > 1 && ports != required("serv_db").count(',') + 1)
        fail("puerto_db debe tener un puerto, o uno para cada servidor de serv_db");
    const QString password = qEnvironmentVariable("VASK_DB_PASSWORD");
    return {.host = required("serv_db"),
            .port = value("puerto_db"),
            .database = required("nombre_db"),
            .user = required("usuario_db"),
            .password = password.isEmpty() ? secret("clave_db") : password,
            .sslMode = value("sslmode"),
            .sslRootCertificate = value("sslrootcert")};
}

void Settings::setWorkingYear(int year)
{
    if (year < 1000 || year > 9999)
        fail("ano_ins debe ser un año de cuatro cifras");

    const QString assignment = QString("ano_ins=%1").arg(year);
    // The lines come from the file because m_values keeps neither comments, order nor sections.
    QStringList lines = readLines();
    for (QString& line : lines)
        if (keyOf(line) == "ano_ins")
            line = assignment;
    if (!lines.contains(assignment))
        lines.prepend(assignment);

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(lines.join('\n').toUtf8()) < 0 || !file.commit())
        fail("no se puede escribir");
    // Updated only after the commit, so a failed write leaves the year in memory as it was too.
    m_values["ano_ins"] = QString::number(year);
}

} // namespace vask::db
