/*
 * Answers the database questions behind the location section: which cadastral pairs a side has,
 * what its tariff is, and which property stands at an address. identificar() asks ahead of time
 * and identidad() reads the answer, which is only a proposal. registrar() repeats the search under
 * a lock and either returns the property found or queues the insertion of a new one. Both searches
 * share one SQL text and one way of preparing its values, so they judge an address by the same
 * rules.
 */
#include "declaracion/ubicacion_datos.h"

#include "base/text.h"
#include "catastro/predios_datos.h"

namespace vask::declaracion::ubicaciones {
namespace {

// Trailing spaces are cut because the search compares with rtrim() on the stored side. The same
// trimming is applied before inserting, so a property saved with lot "12 " is found again as "12".
Record conTextosLimpios(Record lugar)
{
    for (const char* texto :
         {"block", "lote", "numero_direccion", "numero_alterno", "numero_departamento", "interior"})
        lugar.set(texto, trimmedRight(lugar[texto].text()));
    return lugar;
}

} // namespace

db::Result enlacesDelLado(db::Executor& db, const Record& lugar)
{
    return db.query(R"(SELECT sector_catastral, manzana_catastral
                         FROM cuadra_lado_catastro
                        WHERE sec_ejec = :sec_ejec AND cuadra_lado_id = :cuadra_lado_id)",
                    lugar);
}

// Serves the case where only the municipal number is known: it filters by zone, street and urban
// block, and leaves street block and side open.
db::Result enlacesDeLaManzana(db::Executor& db, const Record& lugar)
{
    return db.query(R"(SELECT sector_catastral, manzana_catastral
                         FROM cuadra_lado JOIN cuadra_lado_catastro USING (cuadra_lado_id, sec_ejec)
                        WHERE sec_ejec = :sec_ejec AND habilitacion = :habilitacion AND via = :via
                          AND manzana_urbana = :manzana_urbana)",
                    lugar);
}

namespace {

// Shared by the direct and the advance query, so that both read the same tariff. The caller passes
// only side and year; sec_ejec has to come from the executor.
const QString arancelDelLado = R"(SELECT arancel FROM arancel_cuadra_lado
                                   WHERE sec_ejec = :sec_ejec AND cuadra_lado_id = :lado AND ano_aplicacion = :ano)";

} // namespace

Decimal arancel(db::Executor& db, const Value& cuadra_lado_id, int ano)
{
    return db.scalar(arancelDelLado, {{"lado", cuadra_lado_id}, {"ano", ano}}).number();
}

db::Ahead arancelAdelantado(db::Connection& db, const Value& cuadra_lado_id, int ano)
{
    return db.queryAhead(arancelDelLado, {{"lado", cuadra_lado_id}, {"ano", ano}});
}

// Reads the first row of a finished query, whether from arancelAdelantado() or from identificar(),
// which adds a column of the same name. No row gives a default Decimal.
Decimal arancelDe(const db::Result& filas)
{
    return filas.isEmpty() ? Decimal() : filas[0]["arancel"].number();
}

std::optional<Record> predio(db::Executor& db, const Value& id)
{
    return db.one("SELECT * FROM predio_ubicacion_vw WHERE sec_ejec = :sec_ejec AND predio_id = :id",
                  {{"id", id}});
}

namespace {

// Of several properties at the address, the preferred one comes first, and else the oldest.
const QString identificacion = R"(
    WITH enlace AS (
        SELECT cuadra_lado_id, sec_ejec, sector_catastral, manzana_catastral
          FROM cuadra_lado JOIN cuadra_lado_catastro USING (cuadra_lado_id, sec_ejec)
         WHERE sec_ejec = :sec_ejec AND habilitacion = :habilitacion AND via = :via
           AND manzana_urbana = :manzana_urbana AND cuadra = :cuadra AND lado = :lado
           AND sector_catastral = :sector_catastral AND manzana_catastral = :manzana_catastral
    ), vecino AS (
        SELECT *
          FROM enlace
          JOIN predio_ubicacion USING (cuadra_lado_id, sec_ejec, sector_catastral, manzana_catastral)
          JOIN predio USING (predio_ubicacion_id, sec_ejec)
    )
    SELECT enlace.cuadra_lado_id, igual.predio_id,
           CASE WHEN igual.predio_id IS NULL THEN (SELECT count(*) + 1 FROM vecino)
                ELSE igual.secuencia_catastral END AS secuencia
      FROM enlace
      LEFT JOIN vecino igual
        ON rtrim(concat(block)) = coalesce(:block, '') AND rtrim(concat(lote)) = coalesce(:lote, '')
       AND rtrim(concat(numero_direccion)) = coalesce(:numero_direccion, '')
       AND rtrim(concat(numero_alterno)) = coalesce(:numero_alterno, '')
       AND rtrim(concat(numero_departamento)) = coalesce(:numero_departamento, '')
       AND rtrim(concat(interior)) = coalesce(:interior, '') AND coalesce(km, 0) = :km
     ORDER BY igual.predio_id = :preferido DESC, igual.predio_id
     LIMIT 1)";

// A blank km is bound as a number because the search compares it with coalesce(km, 0): a stored
// NULL and an empty box then meet as 0.
Record valoresDeIdentificacion(const Record& lugar, const Value& preferido)
{
    return conTextosLimpios(lugar).with({{"km", lugar["km"].integer()}, {"preferido", preferido.integer()}});
}

} // namespace

// The result has no row if the side lacks that cadastral pair. If the pair exists but no property
// matches all the details, predio_id is NULL and the sequence is the number of neighbours plus
// one: with 4 properties there, 5 is proposed. Otherwise the matching property comes with its own
// sequence.
db::Ahead identificar(db::Connection& db, const Record& lugar, const Value& preferido, int ano)
{
    // Kept: its plan takes several times as long to make as to run.
    return db.queryAheadPrepared(
        "SELECT *, (SELECT arancel FROM arancel_cuadra_lado a WHERE a.sec_ejec = :sec_ejec"
        " AND a.cuadra_lado_id = identidad.cuadra_lado_id AND a.ano_aplicacion = :ano) AS arancel FROM (" +
            identificacion + ") AS identidad",
        valoresDeIdentificacion(lugar, preferido).with({{"ano", ano}}));
}

// An empty optional means that the place is not linked, while a predio_id of 0 means that it is
// linked but no property matches. registrar() relies on that 0.
std::optional<Identidad> identidad(const db::Result& identificada)
{
    if (identificada.isEmpty())
        return {};
    const Record fila = identificada[0];
    return Identidad{fila["predio_id"].integer(), fila["cuadra_lado_id"].integer(),
                     fila["secuencia"].integer()};
}

Identidad registrar(db::Transaction& tx, const Record& lugar, Identidad propuesta)
{
    // The callback replaces the proposed sequence with the one reserved, and the insertion below
    // must use that one.
    predios::reservarSecuencia(tx, lugar["sector_catastral"], lugar["manzana_catastral"], propuesta.secuencia,
                               [&propuesta](qint64 secuencia) { propuesta.secuencia = secuencia; });
    // Only once the block is locked is the answer final. It goes with the lock, and draws the new property's
    // number when it finds none there.
    const db::Result filas = tx.queryPrepared(
        "SELECT *, CASE WHEN predio_id IS NULL THEN nextval('predio_seq') END AS nuevo FROM (" +
            identificacion + ") AS identidad",
        valoresDeIdentificacion(lugar, {}));
    // Another session may have registered the same address since the proposal was made. Its
    // property is then returned and nothing is inserted. No preferred id is passed, so among
    // several matches the lowest wins.
    if (const auto actual = identidad(filas); actual && actual->predio_id != 0)
        return *actual;

    // Without a row there is no drawn number to read, so one is taken from the same sequence. The
    // id serves as key for both the location and the property.
    propuesta.predio_id = filas.isEmpty() ? tx.nextValue("predio_seq") : filas[0]["nuevo"].integer();
    // With the declaration's writes, which name it.
    tx.later(R"(WITH ubicacion AS (
                    INSERT INTO predio_ubicacion (sec_ejec, predio_ubicacion_id, cuadra_lado_id, block, lote,
                                                  numero_direccion, numero_alterno, km, manzana_catastral,
                                                  sector_catastral, secuencia_catastral)
                    VALUES (:sec_ejec, :id, :cuadra_lado_id, :block, :lote, :numero_direccion, :numero_alterno,
                            :km, :manzana_catastral, :sector_catastral, :secuencia)
                )
                INSERT INTO predio (predio_id, sec_ejec, predio_ubicacion_id, numero_departamento, interior)
                VALUES (:id, :sec_ejec, :id, :numero_departamento, :interior))",
             conTextosLimpios(lugar).with({{"id", propuesta.predio_id},
                                           {"cuadra_lado_id", propuesta.cuadra_lado_id},
                                           {"km", lugar["km"].orNull()},
                                           {"secuencia", propuesta.secuencia}}));
    // The id is already final here, although the rows that carry it are written later in the
    // transaction.
    return propuesta;
}

} // namespace vask::declaracion::ubicaciones
