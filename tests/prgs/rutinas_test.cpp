#include "prgs/rutinas.h"
#include "support/database.h"

namespace vask::test {
namespace {

TEST(Rutinas, TheLastWorkingDayAvoidsWeekends)
{
    EXPECT_EQ(Ultimo_dia_habil_x_Mes("2008", "02"), QDate(2008, 2, 29));
    EXPECT_EQ(Ultimo_dia_habil_x_Mes("2026", "2"), QDate(2026, 2, 27));
    EXPECT_EQ(Ultimo_dia_habil_x_Mes("2026", "05"), QDate(2026, 5, 29));
    EXPECT_EQ(Ultimo_dia_habil_x_Mes("2026", "08"), QDate(2026, 8, 31));
    EXPECT_EQ(Bisiesto(2000) + Bisiesto(2024) + Bisiesto(2100) + Bisiesto(2026), "29292828");
}

TEST(Rutinas, BackupFolderNames)
{
    EXPECT_EQ(VK_DIRBCK("b", "05", "00"), "b0500");
    EXPECT_EQ(VK_DIRBCK("b", "05", "07"), "b0600");
    EXPECT_EQ(VK_DIRBCK("b", "99", "07"), "b0000");
    EXPECT_EQ(VK_DIRBCK("b", "05", "7"), "b057");
}

TEST(Rutinas, TransferFilesAreWrittenAndErasedInsideTheirFolder)
{
    const QTemporaryDir temporary;
    const QString folder = temporary.filePath("envios/2026");
    VK_CHKDIR(folder);

    Cursor cur_1("cur_1", "c_data2 C(2), c_tipo C(1), c_data1 C(5)");
    cur_1.append({{"c_tipo", "B"}, {"c_data1", "PEÑA"}});
    cur_1.append({{"c_tipo", "A"}, {"c_data1", "DEMASIADO"}, {"c_data2", "7"}});
    cur_1.setOrder("c_tipo");
    for (const char* file : {"TR01.TXT", "RP01.TXT", "GN01.TXT", "CN01.TXT", "GN02.TXT"})
        VK_COPYSND(cur_1, folder, file);
    EXPECT_EQ(contentOf(folder + "/TR01.TXT"), QString("ADEMAS7 \r\nBPEÑA   \r\n").toLatin1());

    for (const char* file : {"../01.TXT", "AB/01.TXT", "AB\\01.TXT", ".."}) {
        EXPECT_THROW(VK_COPYSND(cur_1, folder, file), Refusal);
        EXPECT_THROW(VK_ERASESND(folder, file, "N"), Refusal);
    }
    EXPECT_THROW(VK_ERASESND(folder, "AB01.TXT", "/../"), Refusal);

    VK_ERASESND(folder, "AB01.TXT", "N");
    EXPECT_THAT(QDir(folder).entryList(QDir::Files), ElementsAre("GN02.TXT", "RP01.TXT"));
}

} // namespace
} // namespace vask::test
