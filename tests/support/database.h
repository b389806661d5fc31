#pragma once

#include "db/connection.h"
#include "support/printers.h"

#include <QDir>
#include <gmock/gmock.h>

namespace vask::test {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

inline constexpr int unit = 100001;
inline constexpr int workingYear = 2026;
/// Today, for the screens and for the server packages.
inline const QDate today(2026, 6, 15);

enum class Data {
    NewUnit, ///< reference data and a unit that has just been set up
    Demo,    ///< the demo municipality
};

/// A database of the test's own, cloned from a template and dropped afterwards.
class TestDatabase {
public:
    explicit TestDatabase(Data data);
    ~TestDatabase();

    db::ConnectionSettings settings(const QString& role = "vask_app") const;
    /// A connection as the application opens it: another workstation.
    std::unique_ptr<db::Connection> connect(const QString& role = "vask_app") const;

private:
    QString m_name;
};

/// Moves the server packages' today on this connection.
void setToday(db::Connection& connection, QDate date);

/// A file of the source tree.
QString sourcePath(const QString& relative);
/// A file's bytes; none when it cannot be read.
QByteArray contentOf(const QString& path);

/// Makes the folder a workstation of that database, which prints into its own subfolder "impresos".
/// A line of `moreSettings` takes the place of the one of the same name.
void install(const QDir& home, const TestDatabase& database, const QString& moreSettings = {});

/// Each row as its columns joined by '|', nulls empty: made for ElementsAre("1|SECTOR 01|A").
QStringList rowsOf(const db::Result& result);

class DatabaseTest : public testing::Test {
protected:
    explicit DatabaseTest(Data data = Data::NewUnit) : database(data) {}

    /// Runs statements, separated by ';', as the superuser on a connection of its own.
    void given(const QString& statements);
    /// What is committed, as another workstation sees it.
    QStringList rows(const QString& sql, const Record& parameters = {});
    Value scalar(const QString& sql, const Record& parameters = {});
    /// Makes every INSERT, UPDATE or DELETE (`events`) on the table fail, until allowWrites.
    void failWrites(const QString& table, const QString& events = "INSERT OR UPDATE OR DELETE");
    void allowWrites(const QString& table);
    /// Ends the backend of `connection`, as a pulled cable would.
    void cutConnection();
    /// The rows that break an invariant of db/consistency, each after its query's name.
    QStringList inconsistencies();

    TestDatabase database;
    const std::unique_ptr<db::Connection> admin = database.connect("vask_admin");
    /// The application's connection.
    const std::unique_ptr<db::Connection> connection = database.connect();
};

} // namespace vask::test
