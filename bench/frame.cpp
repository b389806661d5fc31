#include "bench.h"
#include "workstation.h"

#include "base/text.h"
#include "ui/ayuda.h"

namespace vask::bench {
namespace {

const QString everyRow = "SELECT * FROM muestra";

/// Without accents, in capitals, as the pick list compares texts.
QString plainCapitals(QString text)
{
    static constexpr QStringView accented = u"ÁÉÍÓÚ";
    for (QChar& c : text)
        if (const qsizetype vowel = c.unicode() < 128 ? -1 : accented.indexOf(c); vowel >= 0)
            c = u"AEIOU"[vowel];
    return text.toUpper();
}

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

// A cursor filled from a query, against the driver's bare fetch of the same rows, in turns after one of each
// that warms both up; its memory against what that fetch raises.
const Measure cursorFill("frame.cursor", [] {
    const Sample sample(200'000);
    const auto fill = [&] { Cursor("Muestra").fill(*sample.connection, {everyRow}); };
    const auto fetch = [&] { sample.bare.fetch(everyRow); };
    fill();
    fetch();
    const auto best = bestInTurns({[&] { return timeOf(fill, 1); }, [&] { return timeOf(fetch, 1); }}, 3);
    atMost(2, "frame.cursor fill of 200,000 rows", best[0], best[1]);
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

    // Narrowing: from the button until the grid shows the rows that hold the text, against the same search
    // over the same texts in plain memory, by the pick list's rule: the text as stored, then without accents
    // in capitals, and the rows found in the order of their names so folded. The product also reads each text
    // out of its cursor and draws the grid, which its goal leaves room for; folding every row before the
    // first test, in place of the few that hold the text as stored, would miss it.
    const auto [codes, names] = [&] {
        std::pair<std::vector<QString>, std::vector<QString>> texts;
        for (const QStringList& row : sample.bare.rows("SELECT num_doc, nombre FROM muestra").rows) {
            texts.first.push_back(row[0]);
            texts.second.push_back(row[1]);
        }
        return texts;
    }();
    const QString sought = "ABC";
    qsizetype found = 0;
    const Timing bareSearch = [&] {
        return timeOf(
            [&] {
                std::vector<std::pair<QString, size_t>> rows;
                for (size_t row = 0; row < names.size(); ++row)
                    if (names[row].contains(sought) && plainCapitals(names[row]).contains(sought))
                        rows.emplace_back(nameOrder(plainCapitals(names[row])).left(80), row);
                std::ranges::sort(rows, [&](const auto& one, const auto& other) {
                    return std::tie(one.first, codes[one.second]) <
                           std::tie(other.first, codes[other.second]);
                });
                found = std::ssize(rows);
            },
            1);
    };
    desk.click("cmdBuscar");
    desk.type(sought);
    const Timing narrow = [&] {
        const Figure time = timeOf([&] { desk.click("cmdBuscar"); }, 1);
        // Back to the box for the next round.
        desk.click("cmdBuscar");
        desk.type("txtDh1", sought);
        return time;
    };
    // The two of a round are a few milliseconds apart, so that their ratio holds while the machine's speed
    // changes from one second to the next, as it does here; the line shows the round of the median ratio.
    narrow();
    bareSearch();
    std::vector<std::pair<Figure, Figure>> rounds;
    for (int round = 0; round < 21; ++round) {
        const Figure product = narrow();
        rounds.emplace_back(product, bareSearch());
    }
    const auto median = rounds.begin() + std::ssize(rounds) / 2;
    std::ranges::nth_element(rounds, median, {},
                             [](const auto& round) { return round.first.value / round.second.value; });
    desk.click("cmdBuscar");
    if (const qsizetype shown = desk.gridRows("lstDev").size(); shown != found || shown == 0)
        throw std::runtime_error("The search did not narrow the list to the rows that hold the text");
    atMost(4, "frame.ayuda narrows them, to a bare search", median->first, median->second);
});

} // namespace
} // namespace vask::bench
