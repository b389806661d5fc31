/*
 * Builds the queries on block sides and their cadastral links, and carries out the changes to
 * both. A block side is a row of cuadra_lado that several links may share, and a link is a row of
 * cuadra_lado_catastro, so the writers take a transaction in which both tables change together.
 * The same key lists and conditions serve the reads, the writes and the checks. Adding and
 * changing end by reading the link back through the view, which is the form the other functions
 * accept as `enlace`.
 */
#include "catastro/cuadras_datos.h"

namespace vask::cuadras {
namespace {

// The link's key extends the side's key, and the conditions below are built up in the same way.
// These constants are initialised in the order written, so a constant must stay below those it
// uses.
const QStringList claveDeLado{"cuadra_lado_id", "sec_ejec"};
const QStringList claveDeEnlace = claveDeLado + QStringList{"sector_catastral", "manzana_catastral"};
const QStringList datosDeLado{"sec_ejec", "habilitacion", "via", "manzana_urbana", "cuadra", "lado"};

// The placeholders are named like the columns, so a link's record can be bound as it stands.
const QString esElLado = "cuadra_lado_id = :cuadra_lado_id AND sec_ejec = :sec_ejec";
const QString esLaManzana = "sector_catastral = :sector_catastral AND manzana_catastral = :manzana_catastral";
const QString esElEnlace = esElLado + " AND " + esLaManzana;

// Streets and developments are read alike: `tabla` is "via" or "habilitacion".

db::Query tiposUsados(const QString& tabla)
{
    // With "via", each %1 turns into tipo_via, via n or l.via. A type is listed when at least one
    // of the unit's names of that type has a block side; names without sides do not count.
    return {QString(R"(SELECT to_char(tipo_%1, 'FM00') AS codigo, descripcion AS nombre
                         FROM tipo_%1
                        WHERE tipo_%1 IN (SELECT n.tipo_%1
                                            FROM %1 n
                                           WHERE n.sec_ejec = :sec_ejec
                                             AND EXISTS (SELECT FROM cuadra_lado l
                                                          WHERE (l.sec_ejec, l.%1) = (n.sec_ejec, n.%1)))
                        ORDER BY tipo_%1)")
                .arg(tabla)};
}

db::Query activas(const QString& tabla, const QString& orden, const Value& tipo)
{
    // The table and the order become part of the SQL text, so they must be names known here; the
    // type is a bound value. The order may also be the alias codigo, whose leading zeros make text
    // order agree with number order.
    return {QString(R"(SELECT to_char(%1, 'FM0000') AS codigo, nombre
                         FROM %1
                        WHERE sec_ejec = :sec_ejec AND estado = 'A' AND tipo_%1 = :tipo
                        ORDER BY %2)")
                .arg(tabla, orden),
            {{"tipo", tipo}}};
}

db::Query todas(const QString& tabla, const QString& orden)
{
    // USING merges the two type columns into one, so tipo_%1 can stand without a prefix. Unlike
    // `activas`, this keeps rows of every state, but a name whose type has no row drops out.
    return {QString(
                R"(SELECT to_char(%1, 'FM0000') AS codigo, concat(t.descripcion, '   ', n.nombre) AS rotulo,
                              to_char(tipo_%1, 'FM00') AS tipo, t.descripcion AS nombre_tipo, n.*
                         FROM %1 n
                         JOIN tipo_%1 t USING (tipo_%1)
                        WHERE sec_ejec = :sec_ejec
                        ORDER BY %2)")
                .arg(tabla, orden)};
}

Record leerEnlace(db::Executor& db, const Record& clave)
{
    // The view must hold the link: `one` answers an optional, and value() throws when it is empty.
    return db.one("SELECT * FROM cuadra_lado_catastro_vw WHERE " + esElEnlace, clave).value();
}

} // namespace

db::Query tiposDeVia()
{
    return tiposUsados("via");
}

db::Query tiposDeHabilitacion()
{
    return tiposUsados("habilitacion");
}

db::Query viasActivas(const Value& tipo)
{
    return activas("via", "nombre", tipo);
}

db::Query habilitacionesActivas(const Value& tipo)
{
    return activas("habilitacion", "codigo", tipo);
}

db::Query sectores()
{
    return {R"(SELECT to_char(sector_catastral, 'FM00') AS codigo, descripcion AS nombre
                 FROM sector_catastral
                WHERE sec_ejec = :sec_ejec
                ORDER BY codigo)"};
}

db::Query manzanas(const Value& sector)
{
    return {R"(SELECT to_char(manzana_catastral, 'FM00') AS codigo, descripcion AS nombre, lado_manzana
                 FROM manzana_catastral
                WHERE sec_ejec = :sec_ejec AND sector_catastral = :sector
                ORDER BY codigo)",
            {{"sector", sector}}};
}

db::Query vias()
{
    return todas("via", "rotulo");
}

db::Query habilitaciones()
{
    return todas("habilitacion", "codigo");
}

db::Query enlaces(const Record& criterios)
{
    // A null is skipped because a comparison with null is never true and would empty the list.
    // With via = 12 and cuadra null, the condition is "sec_ejec = :sec_ejec AND via = :via". The
    // keys of `criterios` must be columns of the view, since they go into the text.
    QString condicion = "sec_ejec = :sec_ejec";
    for (const auto& [columna, valor] : criterios)
        if (!valor.isNull())
            condicion += QString(" AND %1 = :%1").arg(columna);
    return {"SELECT * FROM cuadra_lado_catastro_vw WHERE " + condicion +
                " ORDER BY cuadra_lado_id, sector_catastral, manzana_catastral",
            criterios};
}

db::Query ladosDeLaCuadra(const Record& entrada)
{
    // The urban block is left out on purpose of the match, so sides from different urban blocks
    // can appear together.
    return {R"(SELECT lado
                 FROM cuadra_lado
                WHERE sec_ejec = :sec_ejec AND habilitacion = :habilitacion AND via = :via AND cuadra = :cuadra
                ORDER BY cuadra_lado_id)",
            entrada};
}

Record agregar(db::Transaction& tx, const Record& entrada)
{
    // A side is the same one only if all six columns match. A null in the entry matches nothing.
    Value id = tx.scalar(R"(SELECT cuadra_lado_id
                              FROM cuadra_lado
                             WHERE sec_ejec = :sec_ejec AND habilitacion = :habilitacion AND via = :via
                               AND manzana_urbana = :manzana_urbana AND cuadra = :cuadra AND lado = :lado)",
                         entrada);
    // If side 7 already exists and the entry names another cadastral block, cuadra_lado stays as
    // it is and side 7 merely gains a second link.
    if (id.isNull()) {
        id = tx.nextValue("cuadra_lado_seq");
        tx.insert("cuadra_lado",
                  entrada.only(datosDeLado).with({{"cuadra_lado_id", id}, {"es_formal", "S"}}));
    }
    // The entry has no cuadra_lado_id, so the id found or just drawn is added before the key is
    // cut out.
    const Record clave = entrada.with({{"cuadra_lado_id", id}}).only(claveDeEnlace);
    tx.insert("cuadra_lado_catastro", clave);
    return leerEnlace(tx, clave);
}

Record modificar(db::Transaction& tx, const Record& enlace, const Record& entrada)
{
    // The entry's values replace the link's, while the id stays. Link (7, sector 1, block 2) with
    // an entry for block 5 gives the new key (7, sector 1, block 5).
    const Record clave = enlace.with(entrada).only(claveDeEnlace);
    // The side's row is shared, so its other links show these new values too. The old key, taken
    // from `enlace`, finds the row.
    tx.update("cuadra_lado", entrada.only(datosDeLado), enlace.only(claveDeLado));
    tx.updateRow("cuadra_lado_catastro", clave, enlace.only(claveDeEnlace));
    // No foreign key ties an address to its link.
    tx.update("persona_municipio", clave.only({"sector_catastral", "manzana_catastral"}),
              enlace.only(claveDeEnlace));
    return leerEnlace(tx, clave);
}

void eliminar(db::Transaction& tx, const Record& enlace)
{
    // The link goes first, so that the search below finds just the side's other links. In the
    // reverse order it would find this one and the side would never be removed.
    tx.removeRow("cuadra_lado_catastro", enlace.only(claveDeEnlace));
    if (!tx.exists("SELECT FROM cuadra_lado_catastro WHERE " + esElLado, enlace))
        tx.remove("cuadra_lado", enlace.only(claveDeLado));
}

void bloquear(db::Transaction& tx, const Record& enlace)
{
    // In PostgreSQL a foreign key check needs a share lock on the row it points to, and that waits
    // for FOR UPDATE. If the side is already gone, nothing is locked.
    tx.query("SELECT FROM cuadra_lado WHERE " + esElLado + " FOR UPDATE", enlace);
}

bool tienePredios(db::Executor& db, const Record& enlace)
{
    return db.exists("SELECT FROM predio_ubicacion WHERE " + esElEnlace, enlace);
}

bool enUso(db::Executor& db, const Record& enlace)
{
    // What stands on this very link settles the matter, however many other links the side has.
    if (tienePredios(db, enlace) || db.exists("SELECT FROM persona_municipio WHERE " + esElEnlace, enlace))
        return true;
    // With another link left, the side outlives this one, so references to the side alone do not
    // count.
    if (db.exists(
            QString("SELECT FROM cuadra_lado_catastro WHERE %1 AND NOT (%2)").arg(esElLado, esLaManzana),
            enlace))
        return false;
    // This is the last link and the side would go with it, so the search now goes by side alone.
    // It also finds addresses that name the side with a different sector or block.
    return db.exists(QString(R"(SELECT FROM persona_municipio WHERE %1
                                UNION ALL SELECT FROM ordenanza_cuadra_lado WHERE %1
                                UNION ALL SELECT FROM descuento_cuadra_lado WHERE %1
                                UNION ALL SELECT FROM amnistia_cuadra_lado WHERE %1)")
                         .arg(esElLado),
                     enlace);
}

bool tieneArancel(db::Executor& db, const Record& enlace)
{
    // The match is by side, so the answer is the same for all links of one side.
    return db.exists("SELECT FROM arancel_cuadra_lado WHERE " + esElLado, enlace);
}

} // namespace vask::cuadras
