#include "bench.h"
#include "city.h"
#include "durable.h"
#include "workstation.h"

#include "launcher/acceso_datos.h"
#include "launcher/commands.h"
#include "prgs/password.h"

#include <malloc.h>

#include <ranges>

namespace vask::bench {
namespace {

/// The metropolis, with its supervisor ANA, whose password is "sol".
const test::TestDatabase& staffedCity()
{
    const test::TestDatabase& database = city(metropolis, Records::Accounts);
    commit(*database.connect(), [](db::Transaction& tx) {
        if (!acceso::unitHasUsers(tx))
            acceso::createFirstSupervisor(tx, "ANA", hashPassword("sol"));
    });
    return database;
}

/// A process that is asked to end with its object.
struct Background : QProcess {
    ~Background() override
    {
        terminate();
        waitForFinished();
    }
};

/// An X server for the programs that are started from now on.
class Display {
public:
    Display()
    {
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-noreset"});
        while (!m_server.canReadLine())
            if (!m_server.waitForReadyRead())
                throw std::runtime_error("Xvfb did not start");
        qputenv("DISPLAY", ':' + m_server.readLine().trimmed());
    }

    /// The id of the shown window of that title; empty when there is none.
    static QString window(const QString& title)
    {
        QProcess search;
        search.start("xdotool", {"search", "--onlyvisible", "--name", '^' + title + '$'});
        search.waitForFinished();
        return search.readLine().trimmed();
    }

    /// xdotool's own wait looks only twice a second.
    static void waitForWindow(const QString& title, bool shown)
    {
        for (const QDeadlineTimer patience(60'000); window(title).isEmpty() == shown;)
            if (patience.hasExpired())
                throw std::runtime_error(
                    ((shown ? "No window came: " : "A window never went: ") + title).toStdString());
    }

private:
    Background m_server;
};

/// The built program on a workstation of its own.
class Program {
public:
    explicit Program(const db::ConnectionSettings& server)
    {
        QDir(m_home.path()).mkpath("sys");
        QFile settings(m_home.filePath("sys/sys_cont.ovr"));
        settings.open(QIODevice::WriteOnly);
        QTextStream(&settings) << "ano_ins=" << test::workingYear << "\nsec_ejec=" << test::unit
                               << "\nserv_db=" << server.host << "\nnombre_db=" << server.database
                               << "\nusuario_db=" << server.user;
        settings.close();
        m_process.start("env", {"QT_QPA_PLATFORM=xcb", "VASK_HOME=" + m_home.path(), VASK_PROGRAM});
    }

    Figure memory() const { return residentMemoryOf(m_process.processId()); }

private:
    QTemporaryDir m_home;
    Background m_process;
};

const QString login = "Ingreso al Sistema";

/// The time from a start until the window of that title is shown, after the one before has gone.
Timing timeToShow(const QString& title, const std::function<void()>& end, const std::function<void()>& start)
{
    return [=] {
        end();
        Display::waitForWindow(title, false);
        return timeOf(
            [&] {
                start();
                Display::waitForWindow(title, true);
            },
            1);
    };
}

const Measure realProgram("launcher.program", [] {
    const db::ConnectionSettings server = staffedCity().settings();
    const Display display;
    std::optional<Program> program;
    std::optional<Background> bare;
    const Timing toLogin = timeToShow(
        login, [&] { program.reset(); }, [&] { program.emplace(server); });
    // The floor: Qt and the driver alone, on the same display, connecting to the same server and showing a
    // main window and a dialog over it.
    const Timing toBare = timeToShow(
        "vask_bare", [&] { bare.reset(); },
        [&] {
            bare.emplace().start(
                "env", {"QT_QPA_PLATFORM=xcb", VASK_BARE_LOGIN, server.host, server.database, server.user});
        });
    // The first start of each fills the caches of the disk and of the fonts.
    toLogin();
    toBare();
    // A start is short and the machine's spells are long, so it takes more turns than most.
    const std::vector<Figure> best = bestInTurns({toLogin, toBare}, 10);
    // Beyond the floor, it reads its settings, checks the schema's version and its unit, keeps the unit's
    // name locally, asks whether the unit has users, and shows a note and the backdrop.
    atMost(2, "launcher.program start to login, to a bare start", best[0], best[1]);

    outputOf("xdotool", QString("windowfocus --sync %1 key a n a Return s o l Return")
                            .arg(Display::window(login))
                            .split(' '));
    Display::waitForWindow(login, false);
    bare.reset();
    Background empty;
    empty.start("env", {"QT_QPA_PLATFORM=xcb", VASK_BARE, "window"});
    QThread::sleep(2);
    // Against an empty main window of Qt alone, on the same display.
    atMost(3, "launcher.program idle after login", program->memory(), residentMemoryOf(empty.processId()));
});

/// The bytes that the program has taken from the heap and not given back.
double heapInUse()
{
    malloc_trim(0);
    // Blocks in use, and the large ones that the allocator maps on their own, as a picture's pixels are.
    const auto in = mallinfo2();
    return double(in.uordblks + in.hblkhd) / 1048576.0;
}

// Every screen of the menu, on the city, from the command that the menu runs until it waits for the clerk.
// Its floor is the goal itself, 150 ms: nothing bare opens a screen. The screens take turns, so that a busy
// spell of the machine falls on all, and the first round warms each up.
const Measure screens("launcher.screens", [] {
    Workstation desk(staffedCity());
    acceso::logIn(desk.session, "ANA", "sol");
    CommandRegistry commands;
    addMenuCommands(commands);

    QStringList bars;
    std::vector<Timing> openings;
    for (const Record& bar : desk.connection->query(
             "SELECT DISTINCT comando FROM users_opcion WHERE tipo = 'Barra' AND comando <> 'VK_SALIR' "
             "ORDER BY comando")) {
        bars << bar["comando"].text();
        openings.push_back([&desk, &commands, command = bars.back()] {
            return desk.timeToOpen([&] { commands.run(desk.session, command); });
        });
    }
    std::multimap<double, QString, std::greater<>> bySlowness;
    const std::vector<Figure> best = bestInTurns(openings, 3);
    for (qsizetype n = 0; n < bars.size(); ++n)
        bySlowness.emplace(best[n].value, bars[n]);
    for (const auto& [time, command] : bySlowness | std::views::take(3))
        withoutGoal("launcher.screens slowest: " + command, {time, "ms"});
    atMost(1,
           QString("launcher.screens slowest of %1: %2, against the goal")
               .arg(bars.size())
               .arg(bySlowness.begin()->second),
           {bySlowness.begin()->first, "ms"}, {150, "ms"});
});

// What the openings leave behind: the heap after 500 rounds, against the heap after the first and the 2 MB
// that the goal allows. So many rounds let a leak of a few hundred bytes an opening show.
const Measure heap("launcher.heap", [] {
    Workstation desk(staffedCity());
    acceso::logIn(desk.session, "ANA", "sol");
    CommandRegistry commands;
    addMenuCommands(commands);
    QStringList bars;
    for (const Record& bar : desk.connection->query(
             "SELECT DISTINCT comando FROM users_opcion WHERE tipo = 'Barra' AND comando <> 'VK_SALIR' "
             "ORDER BY comando"))
        bars << bar["comando"].text();
    const auto round = [&] {
        for (const QString& command : bars)
            desk.timeToOpen([&] { commands.run(desk.session, command); });
        desk.closeEverything();
    };
    round();
    const double first = heapInUse();
    constexpr int rounds = 500;
    for (int n = 1; n < rounds; ++n)
        round();
    atMost(1,
           QString("launcher.heap after %1 rounds of %2 screens, after one and 2 MB")
               .arg(rounds)
               .arg(bars.size()),
           {heapInUse(), "MB"}, {first + 2, "MB"});
});

} // namespace
} // namespace vask::bench
