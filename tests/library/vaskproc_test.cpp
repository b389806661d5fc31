/*
 * Pins down the results of small routines for numbers, dates and system matters that other code
 * calls by name. The first tests are mostly tables of inputs and expected outputs, and need at
 * most an in-memory table of holidays. Those on Vaskproc need a session as well, since the
 * routines read its date, its local files or its database, or put questions to the clerk.
 */
#include "db/local_database.h"
#include "library/vaskproc_fechas.h"
#include "library/vaskproc_numeros.h"
#include "library/vaskproc_sistema.h"
#include "support/clerk.h"

namespace vask::test {
namespace {

TEST(Numeros, AmountsInWords)
{
    // Cents are cut and not rounded, so 0.509 gives 50. An amount below one has no words before
    // its cents, and exactly 1 is the one whole amount here that is written without the Y.
    const std::pair<Decimal, QString> cases[] = {
        {0.509_d, "50"},
        {1, "UNO 00"},
        {1.5_d, "UNO Y 50"},
        {10.29_d, "DIEZ Y 29"},
        {115, "CIENTO QUINCE Y 00"},
        {16, "DIECISEIS Y 00"},
        {100100, "CIEN MIL CIEN Y 00"},
        {1235.56_d, "UN MIL DOSCIENTOS TREINTICINCO Y 56"},
        {1101000, "UN MILLON CIENTO UN MIL Y 00"},
        {21000001, "VEINTIUN MILLONES UNO Y 00"},
        {2000000000, "DOS MIL MILLONES Y 00"},
        {1001000000, "UN MIL UN MILLONES Y 00"},
    };
    for (const auto& [importe, palabras] : cases)
        EXPECT_EQ(LETREO(importe, 1), palabras + "/100 NUEVOS SOLES");
    EXPECT_EQ(LETREO(2500000, 2), "DOS MILLONES QUINIENTOS MIL Y 00/100 DOLARES AMERICANOS");
    // Half a cent leaves neither units nor cents, and the result is an empty text instead of a
    // zero in words.
    EXPECT_EQ(LETREO(0.005_d, 1), "");
    EXPECT_THROW(LETREO(1000000000000, 1), std::overflow_error);
}

TEST(Numeros, DigitsAndRounding)
{
    EXPECT_THAT((std::array{CONCILIA("12345678"), CONCILIA("00000000"), CONCILIA("4x000000999")}),
                ElementsAre(2, 0, 6));
    // 4.5 is rounded up before it is padded, and a number too long for the width comes back as
    // asterisks and is not cut.
    EXPECT_THAT((std::array{strzero(4.5_d, 3), strzero(1234, 3)}), ElementsAre("005", "***"));
    // Halves go away from zero, also below it, and negative places round to tens and hundreds:
    // 1250 at -2 gives 1300.
    EXPECT_THAT((std::array{vk_round(-(2.5_d), 0), vk_round(1250, -2)}), ElementsAre(-3, 1300));
    EXPECT_TRUE(SoloNumero(" 123 ") && SoloNumero("") && !SoloNumero("1 2"));
    // The result is the position, counted from 1, at which the file name starts: the a after the
    // last backslash is character 10.
    EXPECT_THAT((std::array{DEVUELVE_NOMBRE(R"(c:\datos\a.txt)"), DEVUELVE_NOMBRE("a.txt")}),
                ElementsAre(10, 1));
}

TEST(Fechas, WorkingDaysSkipTheHolidays)
{
    DataSession tablas;
    Cursor& feriado = tablas.create("feriado", "fecha D");
    for (const int dia : {28, 29})
        feriado.append({{"fecha", QDate(2026, 7, dia)}});
    // Only the holidays in the table are skipped: 4 July 2026 is a Saturday and still counts. A
    // start on a holiday first moves to the next working day, so 28 plus 0 gives 30 and 28 plus 1
    // gives 31.
    const std::array<int, 3> cases[] = {{1, 3, 4},   {27, 2, 31}, {28, 1, 31},
                                        {26, 2, 30}, {28, 0, 30}, {27, 0, 27}};
    for (const auto& [desde, dias, hasta] : cases)
        EXPECT_EQ(ADICIONA_DIAS_UTILES(tablas, QDate(2026, 7, desde), dias), QDate(2026, 7, hasta));

    EXPECT_TRUE(Val_Dato(tablas, "20260728", "feriado", "fecha"));
    EXPECT_EQ(feriado.position(), 0);
    // The left side runs first, so hasCurrent is asked after the failed search, which must leave
    // the cursor on no row.
    EXPECT_FALSE(Val_Dato(tablas, "202608", "feriado", "fecha") || feriado.hasCurrent());
}

using Vaskproc = ScreenTest;

TEST_F(Vaskproc, PeriodEndsAndTheirLines)
{
    EXPECT_EQ(Devuelve_fecha(session, "06", "A"), today);
    EXPECT_EQ(Devuelve_fecha(session, "02", "A"), QDate(2026, 2, 28));
    EXPECT_EQ(Devuelve_fecha(session, "01", "B"), QDate(2025, 12, 31));

    db::LocalDatabase(session.home)
        .store("ejecutora", {{"ano_eje", "2024"}, {"sec_ejec", "100001"}, {"mes_cierre", "02"}});
    // Month 14 can depend on the mes_cierre stored for the year: 2024 has 02 and ends on
    // 29.02.2024, while 2025 has no row and ends in December. 2100 is not a leap year, so its
    // February has 28 days.
    const std::array<QString, 5> cases[] = {
        {"", "", "03", "1", "al 31.12.2026"},
        {"2026", "14", "12", "1", "al 31.01.2027"},
        {"2026", "09", "09", "", "al 30 de Setiembre de 2026"},
        {"2026", "14", "12", "2", "al 31 de Enero de 2025 y 2027"},
        {"2024", "14", "07", "1", "al 29.02.2024"},
        {"2025", "14", "07", "1", "al 31.12.2025"},
        {"2100", "02", "02", "1", "al 28.02.2100"},
    };
    for (const auto& [ano, mes, cierre, forma, linea] : cases)
        EXPECT_EQ(Devuelve_fecha_rpt(session, ano, mes, cierre, forma), linea);
}

TEST_F(Vaskproc, TheDriveIsTriedUntilItIsReadOrTheClerkGivesUp)
{
    session.home.mkpath("sys");
    QFile settings(session.home.filePath("sys/sys_cont.ovr"));
    // The file stays open, so it has to be flushed before LEE_DISKET can read the setting from
    // disk.
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly) && settings.write("[General]\nunidad_a=disco\n") &&
                settings.flush());
    messages.answers = {Answer::Retry, Answer::Cancel};
    EXPECT_EQ(LEE_DISKET(session), "2");
    EXPECT_EQ(said(), QStringList(2, "Unidad A/B no preparada, Inserte diskette... "));

    struct Inserting : Messenger {
        Answer present(const Message&) override
        {
            // The directory appears while the box is on screen, so the retry finds it and the
            // result is 1. The last call finds it at once and gives 0.
            return home.mkpath("disco") ? Answer::Retry : Answer::Cancel;
        }
        void clearNote() override {}
        QDir home;
    } inserting;
    inserting.home = session.home;
    Session other{*connection, inserting, session.home};
    EXPECT_EQ(LEE_DISKET(other), "1");
    EXPECT_EQ(LEE_DISKET(session), "0");
}

TEST_F(Vaskproc, AFatalErrorShowsItsStatementAndUndoesTheCallersWork)
{
    QMainWindow window;
    withoutDesk();
    session.mainWindow = &window;
    const auto own = database.connect();
    db::Transaction tx(*own);
    tx.insert("sector_catastral", {{"sec_ejec", unit}, {"sector_catastral", 1}, {"descripcion", "UNO"}});
    vk_error(session, {12, "falló", "x = y", "rutina", 7, "SELECT :clave"}, own.get());

    EXPECT_THAT(said(), ElementsAre(AllOf(Has("error................ : 12\n"), Has("GNconnect....... : 1")),
                                    Has("SELECT :clave")));
    // vk_error was given this connection and has rolled back its work, so the commit must fail and
    // the inserted row must be gone.
    EXPECT_THROW(tx.commit(), db::Error);
    EXPECT_THAT(rows("SELECT * FROM sector_catastral"), IsEmpty());
}

} // namespace
} // namespace vask::test
