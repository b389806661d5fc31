#pragma once

#include "db/connection.h"

#include <QDir>
#include <QHash>

namespace vask::db {

/// The installation's settings, sys/sys_cont.ovr: an INI text in which no key occurs in two sections.
/// It is read on creation. Whatever is missing or damaged throws a db::Error that says what to mend.
class Settings {
public:
    explicit Settings(const QDir& home);

    /// The trimmed value of a key, whatever its section; empty when it is not there.
    QString value(const QString& key) const { return m_values.value(key.toLower()); }
    /// As value, but an empty one throws.
    QString required(const QString& key) const;
    /// The password in a file of sys/, which only its owner may be able to read. Empty without the file.
    QString secret(const QString& fileName) const;

    int unit() const;
    int workingYear() const;
    /// The password comes from VASK_DB_PASSWORD or else from sys/clave_db. serv_db may name several servers,
    /// separated by commas, and puerto_db a port for each.
    ConnectionSettings connection() const;

    /// Rewrites the line of `ano_ins` alone. On failure the file stays as it was.
    void setWorkingYear(int year);

private:
    QStringList readLines() const;
    int number(const QString& key, const QString& pattern, const QString& expected) const;
    [[noreturn]] void fail(const QString& cause) const;

    QDir m_folder;
    QString m_path;
    QHash<QString, QString> m_values;
};

} // namespace vask::db
