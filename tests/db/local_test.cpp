/*
 * Runs the settings reader and the local database against real files in a temporary folder that
 * lasts for one test. Tests put raw bytes on disk, call the classes under test, and compare both
 * the returned values and the bytes left behind. Objects are often built anew on the same folder,
 * which shows that a result reached the disk and was not just kept in memory.
 */
#include "db/local_database.h"
#include "db/settings.h"
#include "support/database.h"

#include <QTemporaryDir>

namespace vask::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const QByteArray goodSettings =
    "; Oficina de Rentas\n[General]\nano_ins = 2026\r\nnombre_db=vask\n"
    "Serv_db=\" /run/a,b \"\npuerto_db=5432,5433\n\n[instalacion]\nsec_ejec=000123\nusuario_db=app\n";

class Installation : public testing::Test {
protected:
    // Returns void because ASSERT_TRUE needs it; a failed open leaves this method but not the
    // calling test. The file is closed when the method ends, so the content is on disk for the
    // next statement.
    void write(const QString& name, const QByteArray& content)
    {
        home.mkpath("sys");
        QFile file(home.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray read(const QString& name) { return contentOf(home.filePath(name)); }

    // Declared before the QDir because that member's initializer reads this path.
    QTemporaryDir folder;
    QDir home{folder.path()};
};

TEST_F(Installation, SettingsAreReadAndTheYearIsWrittenBackAlone)
{
    write("sys/sys_cont.ovr", goodSettings);
    db::Settings settings(home);
    EXPECT_EQ(settings.unit(), 123);
    EXPECT_EQ(settings.workingYear(), 2026);
    EXPECT_EQ(settings.connection().host, "/run/a,b");
    EXPECT_EQ(settings.connection().port, "5432,5433");

    EXPECT_THROW(settings.setWorkingYear(227), db::Error);
    settings.setWorkingYear(2027);
    // The expected bytes are the original with one line changed: the blanks and the CR of the
    // year's line go, while the comment, the quotes and the other lines stay as they were.
    EXPECT_EQ(read("sys/sys_cont.ovr"), QByteArray(goodSettings).replace("ano_ins = 2026\r", "ano_ins=2027"));

    // Without its folder the file cannot be written. The year in memory must then stay 2027, so a
    // new year may be taken up only after its write has succeeded.
    QDir(home.filePath("sys")).removeRecursively();
    EXPECT_THROW(settings.setWorkingYear(2028), db::Error);
    EXPECT_EQ(settings.workingYear(), 2027);
}

TEST_F(Installation, DamagedSettingsNameTheirFault)
{
    // Goes through construction and the three getters, so a case passes whichever of them reports
    // the damage.
    const auto use = [&] {
        const db::Settings settings(home);
        settings.unit();
        settings.workingYear();
        settings.connection();
    };
    EXPECT_THAT(use, ThrowsMessage<db::Error>(HasSubstr("sys_cont.ovr: no existe")));

    // Each pair swaps one text of the good file. In the last case three ports meet the two hosts
    // of "/run/a,b", which is neither one port for both nor one for each.
    const std::array<const char*, 3> cases[] = {
        {"nombre_db=vask", "nombre_db vask", "la línea 4 está dañada"},
        {"nombre_db=vask", "nombre_db=", "falta el valor de nombre_db"},
        {"2026", "26", "ano_ins debe ser un año de cuatro cifras"},
        {"000123", "12A", "sec_ejec debe ser un código"},
        {"5432,5433", "5432,5433,5434", "puerto_db debe tener un puerto, o uno para cada servidor"},
    };
    for (const auto& [good, bad, cause] : cases) {
        write("sys/sys_cont.ovr", QByteArray(goodSettings).replace(good, bad));
        EXPECT_THAT(use, ThrowsMessage<db::Error>(HasSubstr(cause)));
    }
}

TEST_F(Installation, ThePasswordComesFromAPrivateFileOrTheEnvironment)
{
    write("sys/sys_cont.ovr", goodSettings + "odbc_clv=antigua\n");
    const db::Settings settings(home);
    EXPECT_EQ(settings.connection().password, "");

    write("sys/clave_db", "s3creto\n");
    QFile::setPermissions(home.filePath("sys/clave_db"), QFile::ReadOwner | QFile::ReadOther);
    EXPECT_THAT([&] { settings.connection(); }, ThrowsMessage<db::Error>(HasSubstr("0600")));
    // The same settings object sees the new permissions, so the file must be looked at on each
    // call, not at construction.
    QFile::setPermissions(home.filePath("sys/clave_db"), QFile::ReadOwner);
    EXPECT_EQ(settings.connection().password, "s3creto");

    qputenv("VASK_DB_PASSWORD", "otra");
    EXPECT_EQ(settings.connection().password, "otra");
    // The variable belongs to the whole process and would override the password file in later
    // tests.
    qunsetenv("VASK_DB_PASSWORD");
}

TEST_F(Installation, LocalTablesAreCreatedPrivateAndKeepWhatIsStored)
{
    // The quote and the comment dashes would break a statement built by joining text; the id has
    // to travel as a bound value.
    const QString id = "Ñ'); --";
    db::LocalDatabase(home).store("users", {{"cuser_id", id}, {"sec_ejec", 7}, {"lsupervisor", true}});
    // A second store for the same cuser_id adds the password and must leave sec_ejec and
    // lsupervisor alone, as the checks below show.
    db::LocalDatabase(home).store("users", {{"cuser_id", id}, {"cpassword", "007"}});
    EXPECT_FALSE(QFile::permissions(home.filePath("data/vask")) & (QFile::ReadGroup | QFile::ReadOther));

    db::LocalDatabase local(home);
    const Record user = local.one("SELECT * FROM users WHERE cuser_id = :id", {{"id", id}}).value();
    // isIdentical compares the type as well, so "007" must not come back as the number 7.
    // lcontador was not stored and has to read as false.
    EXPECT_TRUE(user["sec_ejec"].isIdentical(7));
    EXPECT_TRUE(user["cpassword"].isIdentical("007"));
    EXPECT_TRUE(user["lsupervisor"].isIdentical(true));
    EXPECT_TRUE(user["lcontador"].isIdentical(false));
    EXPECT_EQ(local.query("SELECT * FROM settings").size(), 1u);
    EXPECT_EQ(local.firstRow("SETTINGS").value()["SetcCaption"], "VASK");
    EXPECT_FALSE(local.firstRow("users; DROP TABLE users"));
    // Has to follow the firstRow call above: the count of 1 shows that the table survived it, and
    // that two stores made one row.
    EXPECT_EQ(local.execute("DELETE FROM users"), 1);
}

TEST_F(Installation, StoringWhatIsThereAlreadyWritesNothing)
{
    const Record stored{{"cuser_id", "ANA"}, {"cpassword", "007"}, {"sec_ejec", 7}};
    db::LocalDatabase(home).store("users", stored);
    const struct {
        const char* name;
        Record row;
        bool writes;
    } cases[] = {
        {"the same row", stored, false},
        {"some of its columns", {{"cuser_id", "ANA"}, {"sec_ejec", 7}}, false},
        {"another number", {{"cuser_id", "ANA"}, {"sec_ejec", 8}}, true},
        {"a text emptied", {{"cuser_id", "ANA"}, {"cpassword", Value()}}, true},
    };
    // The cases share one file and build on each other: the third turns 7 into 8 before the fourth
    // empties the password.
    for (const auto& [name, row, writes] : cases) {
        const QByteArray before = read("data/vask");
        db::LocalDatabase local(home);
        local.store("users", row);
        // Read while the database is still open, so a write must have reached this file by the
        // time store returns. The earlier bytes were taken before opening, so opening may not
        // alter the file either.
        EXPECT_EQ(read("data/vask") != before, writes) << name;
        for (const auto& [column, value] : row)
            EXPECT_TRUE(local.one("SELECT * FROM users").value()[column].isIdentical(value)) << name;
    }
}

TEST_F(Installation, ADamagedLocalDatabaseIsReportedAndLeftAlone)
{
    home.mkpath("data");
    write("data/vask", "esto no es una base de datos");
    EXPECT_THAT([&] { db::LocalDatabase local(home); }, ThrowsMessage<db::Error>(HasSubstr("data/vask")));
    EXPECT_EQ(read("data/vask"), "esto no es una base de datos");
}

} // namespace
} // namespace vask::test
