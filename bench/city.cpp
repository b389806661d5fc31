/*
 * Generates demo databases enlarged to a wanted number of taxpayers, keeps them for the rest of
 * the process and compares a timing between two sizes. Both kinds of city go through one
 * generator, which remembers how many SQL files each database has had and runs only those still
 * needed.
 */
#include "city.h"

#include <future>

namespace vask::bench {
namespace {

struct City {
    test::TestDatabase database{test::Data::Demo};
    int stepsDone = 0;
};

/// Runs a file's statements all at once, each on its own connection.
void runStep(const test::TestDatabase& database, const QString& path, int taxpayers)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    std::vector<std::future<void>> running;
    // Statements of one file run concurrently, so none may rely on another's rows; what depends on
    // them belongs in a later file.
    for (const QString& statement : QString(file.readAll()).split(";\n", Qt::SkipEmptyParts))
        running.push_back(std::async(std::launch::async, [&database, statement, taxpayers] {
            const auto connection = database.connect("vask_admin");
            // Without the foreign keys' triggers, which cost more than the rows.
            connection->query("SET session_replication_role = replica");
            connection->query("SET work_mem = '128MB'");
            connection->query(statement, {{"contribuyentes", taxpayers}});
        }));
    // Rethrows a statement's failure; the remaining futures still wait as they are destroyed, so
    // no statement outlives the database reference.
    for (auto& statement : running)
        statement.get();
}

const test::TestDatabase& generated(int taxpayers, Records records, bool apart)
{
    // Never dropped one by one: they go with the cluster.
    static auto& cities = *new std::map<std::pair<int, bool>, City>;
    // Creates the database on first request. Map references survive later insertions, so cities
    // already handed out stay valid.
    City& city = cities[{taxpayers, apart}];
    // After Declarations (3), asking for Accounts (5) runs the files at 3 and 4 on the same
    // database.
    if (city.stepsDone >= static_cast<int>(records))
        return city.database;

    QElapsedTimer timer;
    timer.start();
    const QFileInfoList steps = QDir(VASK_CITY_DIR).entryInfoList({"*.sql"}, QDir::Files, QDir::Name);
    for (; city.stepsDone < static_cast<int>(records); ++city.stepsDone)
        runStep(city.database, steps[city.stepsDone].filePath(), taxpayers);
    // Gives the planner statistics of the rows just loaded.
    city.database.connect("vask_admin")->query("VACUUM ANALYZE");
    std::fprintf(stderr, "(a city of %d taxpayers, generated in %.0f s)\n", taxpayers, timer.elapsed() / 1e3);
    return city.database;
}

} // namespace

const test::TestDatabase& city(int taxpayers, Records records)
{
    return generated(taxpayers, records, false);
}

const test::TestDatabase& cityApart(int taxpayers, Records records)
{
    return generated(taxpayers, records, true);
}

Figure atAnySize(const QString& name, const std::function<Figure(int taxpayers)>& timeIn)
{
    const auto best = bestInTurns({std::bind(timeIn, metropolis), std::bind(timeIn, town)});
    atMost(2, name + ", 100,000 to 1,000", best[0], best[1]);
    return best[0];
}

} // namespace vask::bench
