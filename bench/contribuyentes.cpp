#include "bench.h"
#include "city.h"

#include "contribuyentes/ficha_datos.h"
#include "contribuyentes/padron_datos.h"

namespace vask::bench {
namespace {

constexpr int lookUps = 200;

/// Answers whether it found the taxpayer.
using LookUp = std::function<bool(db::Connection&, const padron::Contribuyente&)>;

/// The mean time of one look-up, over taxpayers spread through the whole registry.
Figure timeIn(int taxpayers, const LookUp& lookUp)
{
    const auto connection = city(taxpayers, Records::Declarations).connect();
    std::vector<padron::Contribuyente> wanted;
    for (int n = 0; n < lookUps; ++n)
        wanted.push_back(padron::porId(*connection, firstId + n * (taxpayers / lookUps)).value());

    return meanTimeOf(lookUps, [&](int n) {
        if (!lookUp(*connection, wanted[n]))
            throw std::logic_error("A generated taxpayer was not found");
    });
}

void compare(const QString& what, const LookUp& lookUp)
{
    atAnySize("contribuyentes." + what, [&](int taxpayers) { return timeIn(taxpayers, lookUp); });
}

bool hasRows(db::Connection& db, const db::Query& query)
{
    return !db.query(query.sql, query.parameters).isEmpty();
}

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

} // namespace
} // namespace vask::bench
