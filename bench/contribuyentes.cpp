#include "bench.h"
#include "city.h"

#include "contribuyentes/ficha_datos.h"
#include "contribuyentes/padron_datos.h"

namespace vask::bench {
namespace {

constexpr int lookUps = 200;

/// Answers whether it found the taxpayer.
using LookUp = std::function<bool(db::Connection&, const padron::Contribuyente&)>;

/// Taxpayers spread through the whole registry of a city, and a connection to look them up.
struct Registry {
    explicit Registry(int taxpayers) : connection(city(taxpayers, Records::Declarations).connect())
    {
        for (int n = 0; n < lookUps; ++n)
            wanted.push_back(padron::porId(*connection, firstId + n * (taxpayers / lookUps)).value());
    }

    void lookUp(const LookUp& lookUp, int n) const
    {
        if (!lookUp(*connection, wanted[n]))
            throw std::logic_error("A generated taxpayer was not found");
    }

    std::unique_ptr<db::Connection> connection;
    std::vector<padron::Contribuyente> wanted;
};

/// The mean time of one look-up, over taxpayers spread through the whole registry, after the first of them
/// looked up untimed on the same connection, which reads only.
Figure timeIn(int taxpayers, const LookUp& lookUp)
{
    const Registry registry(taxpayers);
    registry.lookUp(lookUp, 0);
    return meanTimeOf(lookUps, [&](int n) { registry.lookUp(lookUp, n); });
}

void compare(const QString& what, const LookUp& lookUp)
{
    atAnySize("contribuyentes." + what, [&](int taxpayers) { return timeIn(taxpayers, lookUp); });
}

bool hasRows(db::Connection& db, const db::Query& query)
{
    return !db.query(query.sql, query.parameters).isEmpty();
}

// Each against the same look-up in the town, each city's mean after one look-up untimed.
const Measure byKey("contribuyentes.key", [] {
    compare("key id",
            [](auto& db, const auto& taxpayer) { return padron::porId(db, taxpayer.id).has_value(); });
    compare("key document", [](auto& db, const auto& taxpayer) {
        return padron::porDocumento(db, taxpayer.documento).has_value();
    });
    compare("key search and open", [](auto& db, const auto& taxpayer) {
        ficha::haDeclarado(db, taxpayer.documento);
        return hasRows(db, padron::buscar(padron::Entre::Contribuyentes, taxpayer.documento)) &&
               hasRows(db, ficha::inscripciones(taxpayer.documento));
    });
});

db::Query byNames(const padron::Contribuyente& taxpayer)
{
    const Record& row = taxpayer.fila;
    return padron::buscar(padron::Entre::Contribuyentes, row["apellido_paterno"].trimmed(),
                          row["apellido_materno"].trimmed(), row["nombre"].trimmed());
}

// The search, whose floor is the same search in the town, and then two letters against a bare search.
const Measure byName("contribuyentes.names", [] {
    // The nth taxpayer of the metropolis and of the town in turn, each counting at the best of its rounds:
    // whole rounds of each city apart let a busy spell fall on one of them.
    {
        const LookUp search = [](auto& db, const auto& taxpayer) { return hasRows(db, byNames(taxpayer)); };
        const Registry large(metropolis), small(town);
        const auto best = bestOfEachInTurns(
            lookUps, {[&](int n) { large.lookUp(search, n); }, [&](int n) { small.lookUp(search, n); }}, 10);
        atMost(2, "contribuyentes.names search, 100,000 to 1,000", best[0], best[1]);
    }

    // Two letters are too few for an index. The floor is the same search, as it was before accents were
    // folded: names compared as stored.
    const auto& database = city(metropolis, Records::Declarations);
    const auto connection = database.connect();
    const BareConnection bare(database.settings());
    const db::Query search = padron::buscar(padron::Entre::Contribuyentes, "QU", "", "");
    const QString asStored =
        R"(SELECT tipo_doc, num_doc, apellido_paterno, apellido_materno, nombre FROM persona p
                                 WHERE apellido_paterno LIKE '%QU%' AND apellido_materno LIKE '%%'
                                   AND nombre LIKE '%%' AND EXISTS (SELECT FROM persona_municipio m
                                        WHERE (m.tipo_doc, m.num_doc) = (p.tipo_doc, p.num_doc))
                                 ORDER BY apellido_paterno, apellido_materno, nombre, tipo_doc, num_doc)";
    const auto best = bestInTurns({[&] { return timeOf([&] { hasRows(*connection, search); }); },
                                   [&] { return timeOf([&] { bare.fetch(asStored); }); }});
    atMost(1.25, "contribuyentes.names search, two letters in 100,000", best[0], best[1]);
});

} // namespace
} // namespace vask::bench
