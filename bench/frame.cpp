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

const Measure cursorFill("frame.cursor", [] {
    const Sample sample(200'000);
    const auto fill = [&] { Cursor("Muestra").fill(*sample.connection, {everyRow}); };
    const auto fetch = [&] { sample.bare.fetch(everyRow); };
    atMost(2, "frame.cursor fill of 200,000 rows", timeOf(fill), timeOf(fetch));
    atMost(2, "frame.cursor memory", memoryOf(fill), memoryOf(fetch));
});

const Measure pickList("frame.ayuda", [] {
    const Sample sample(100'000);
    const Figure fetch = timeOf([&] { sample.bare.fetch(everyRow); });
    Cursor rows("Muestra");
    rows.fill(*sample.connection, {everyRow});

    Workstation desk(sample.database);
    const auto open = [&] {
        desk.closeEverything();
        desk.act([&] { ayuda(desk.session, {"Muestra", rows, "num_doc", "nombre"}); });
    };
    atMost(1, "frame.ayuda opens on 100,000 rows", timeOf(open), fetch);

    desk.click("cmdBuscar");
    desk.type("ABC");
    atMost(1, "frame.ayuda narrows them", timeOf([&] { desk.click("cmdBuscar"); }, 1), fetch);
    if (rows.isEmpty() || rows.size() == 100'000)
        throw std::runtime_error("The search did not narrow the list");
});

} // namespace
} // namespace vask::bench
