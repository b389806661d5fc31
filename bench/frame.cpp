#include "bench.h"
#include "workstation.h"

#include "ui/ayuda.h"

namespace vask::bench {
namespace {

const QString everyRow = "SELECT * FROM muestra";

/// A table as wide as a list of taxpayers.
struct Sample {
    explicit Sample(int rows)
    {
        connection->query(
            "CREATE TABLE muestra AS SELECT n::numeric(10) AS id, '01'::varchar(2) AS tipo_doc, "
            "(10000000 + n)::varchar(20) AS num_doc, upper(md5(n::text))::varchar(150) AS nombre, "
            "(n / 7.0)::numeric(18,2) AS importe, date '2020-01-01' + n % 2000 AS fecha "
            "FROM generate_series(1, :rows::integer) AS n",
            {{"rows", rows}});
    }

    test::TestDatabase database{test::Data::NewUnit};
    std::unique_ptr<db::Connection> connection = database.connect("vask_admin");
    BareConnection bare{database.settings("vask_admin")};
};

// A cursor filled from a query, against the driver's bare fetch of the same rows; its memory against what
// that fetch raises.
const Measure cursorFill("frame.cursor", [] {
    const Sample sample(200'000);
    const auto fill = [&] { Cursor("Muestra").fill(*sample.connection, {everyRow}); };
    const auto fetch = [&] { sample.bare.fetch(everyRow); };
    atMost(2, "frame.cursor fill of 200,000 rows", timeOf(fill), timeOf(fetch));
    atMost(2, "frame.cursor memory", memoryOf(fill), memoryOf(fetch));
});

const Measure pickList("frame.ayuda", [] {
    const Sample sample(100'000);
    sample.connection->query("GRANT SELECT ON muestra TO vask_app");
    Workstation desk(sample.database);
    const SqlPickList list{"Muestra", "num_doc", "nombre", "Muestra", {everyRow}};

    // What the clerk waits for is the list read and shown; its floor, the driver's fetch of the same rows.
    const Timing open = [&] {
        desk.closeEverything();
        return timeOf([&] { desk.act([&] { wq_ayuda_sql(desk.session, list); }); }, 1);
    };
    const Timing fetch = [&] { return timeOf([&] { sample.bare.fetch(everyRow); }, 1); };
    open();
    const auto best = bestInTurns({open, fetch});
    atMost(1.5, "frame.ayuda opens on 100,000 rows, to a bare fetch", best[0], best[1]);

    // Narrowing searches the rows already read; its floor is the same fetch.
    desk.click("cmdBuscar");
    desk.type("ABC");
    atMost(1, "frame.ayuda narrows them", timeOf([&] { desk.click("cmdBuscar"); }, 1), best[1]);
    if (const qsizetype shown = desk.gridRows("lstDev").size(); shown == 0 || shown == 100'000)
        throw std::runtime_error("The search did not narrow the list");
});

} // namespace
} // namespace vask::bench
