/*
 * Reads and writes properties, each kept as a row in predio and one in predio_ubicacion that share
 * a key. The lists come from predio_ubicacion_vw through one common query. Writers first take a
 * lock: on the cadastral block to compare addresses or draw a sequence number, on the property's
 * row to change or delete it. These locks last until the transaction ends, so callers should check
 * and write within the same one.
 */
#include "catastro/predios_datos.h"

namespace vask::predios {
namespace {

// These two lists divide one record between the tables. secuencia_catastral is in neither: crear
// sets it separately, and modificar leaves it as it is.
const QStringList columnasDeUbicacion{"cuadra_lado_id",    "block",           "lote",
                                      "numero_direccion",  "numero_alterno",  "km",
                                      "manzana_catastral", "sector_catastral"};
const QStringList columnasDePredio{"grupo",       "sub_grupo",           "uso_predio", "propietario_id",
                                   "es_inafecto", "numero_departamento", "interior"};

// The condition becomes part of the SQL text, so it must be built from fixed text and column
// names, with what the user typed passed in valores. The value of :sec_ejec is not among them and
// has to come from whoever runs the query.
db::Query porCodigo(const QString& condicion, const Record& valores)
{
    return {"SELECT * FROM predio_ubicacion_vw WHERE sec_ejec = :sec_ejec AND " + condicion +
                " ORDER BY cod_predio, predio_id",
            valores};
}

/// Row locks would not serve for the first property of a block, when there is no row to lock.
/// Goes with the next statement, which it holds up until the lock is granted.
void bloquearManzana(db::Transaction& tx, const Record& manzana)
{
    // Sector 3 and block 7 give the key 307; keys stay distinct as long as block numbers are below
    // 100. The lock is released by commit or rollback.
    tx.later(
        "SELECT pg_advisory_xact_lock(hashtext('manzana_catastral'), :sector::int * 100 + :manzana::int)",
        manzana);
}

/// The key of the property's location, and with it of the property. Nothing when it is gone.
std::optional<Record> bloquearPredio(db::Transaction& tx, const Value& predio_id)
{
    // This lock holds off others who change or delete the property, but not inserts that merely
    // refer to it by foreign key.
    return tx.one(R"(SELECT sec_ejec, predio_ubicacion_id FROM predio
                      WHERE sec_ejec = :sec_ejec AND predio_id = :id
                        FOR NO KEY UPDATE)",
                  {{"id", predio_id}});
}

} // namespace

db::Query deLaVia(const Value& habilitacion, const Value& via)
{
    return porCodigo("habilitacion = :habilitacion AND via = :via",
                     {{"habilitacion", habilitacion}, {"via", via}});
}

db::Query inafectosDe(const Value& propietario)
{
    return porCodigo("es_inafecto = 'S' AND propietario_id = :propietario", {{"propietario", propietario}});
}

db::Query buscar(const Record& criterios)
{
    QStringList condiciones;
    // Every criterion yields a condition such as (via = :via OR :via IS NULL), so a null one lets
    // all rows through. The names end up in the SQL and must be columns of the view.
    for (const auto& criterio : criterios)
        condiciones << QString("(%1 = :%1 OR :%1 IS NULL)").arg(criterio.name);
    return porCodigo(condiciones.join(" AND "), criterios);
}

db::Result porId(db::Executor& db, const Value& predio_id)
{
    const db::Query consulta = porCodigo("predio_id = :id", {{"id", predio_id}});
    return db.query(consulta.sql, consulta.parameters);
}

namespace {

/// Locks the block, and answers the statement that draws its next sequence, to follow the lock.
db::Query siguienteSecuencia(db::Transaction& tx, const Value& sector, const Value& manzana, qint64 propuesta)
{
    const Record lugar{{"sector", sector.integer()}, {"manzana", manzana.integer()}};
    const QString enManzana =
        " FROM predio_ubicacion WHERE sector_catastral = :sector AND manzana_catastral = :manzana";
    // The lock is a statement of its own because a query sees the data as of its start: one that
    // waited for the lock itself could still miss the number just used by another. The answered
    // query must therefore be the next to run on tx.
    bloquearManzana(tx, lugar);
    // With 14 as the highest number, a proposal of 9 gives 9 if it is free and 15 if it is taken;
    // a proposal of 0 also gives 15. A block without properties starts at 1.
    return {"SELECT CASE WHEN :propuesta::numeric > 0 AND NOT EXISTS (SELECT" + enManzana +
                " AND secuencia_catastral = :propuesta AND sec_ejec = :sec_ejec) THEN :propuesta"
                " ELSE (SELECT coalesce(max(secuencia_catastral), 0) + 1" +
                enManzana + ") END",
            lugar.with({{"propuesta", propuesta}})};
}

} // namespace

qint64 reservarSecuencia(db::Transaction& tx, const Value& sector, const Value& manzana, qint64 propuesta)
{
    const db::Query siguiente = siguienteSecuencia(tx, sector, manzana, propuesta);
    return tx.scalar(siguiente.sql, siguiente.parameters).integer();
}

void reservarSecuencia(db::Transaction& tx, const Value& sector, const Value& manzana, qint64 propuesta,
                       std::function<void(qint64)> reservada)
{
    const db::Query siguiente = siguienteSecuencia(tx, sector, manzana, propuesta);
    // The number is not known on return: reservada receives it when the queued statement is run,
    // so whatever depends on it belongs in that function.
    tx.later(siguiente.sql, siguiente.parameters, [reservada = std::move(reservada)](const db::Result& fila) {
        reservada(fila.value(0, 0).integer());
    });
}

bool direccionRepetida(db::Transaction& tx, const Record& predio, const Value& salvo)
{
    bloquearManzana(tx, {{"sector", predio["sector_catastral"]}, {"manzana", predio["manzana_catastral"]}});
    // IS DISTINCT FROM also works with a null salvo, which then excludes no property. A stored km
    // of null counts as 0.
    QString sql = R"(SELECT FROM predio_ubicacion JOIN predio USING (predio_ubicacion_id, sec_ejec)
                      WHERE sec_ejec = :sec_ejec AND cuadra_lado_id = :cuadra_lado_id
                        AND sector_catastral = :sector_catastral AND manzana_catastral = :manzana_catastral
                        AND predio_id IS DISTINCT FROM :salvo AND coalesce(km, 0) = :km)";
    // Blank and null are the same here: a stored " A " matches "A", and a stored "" matches a null
    // value, which a plain = would not.
    for (const char* texto :
         {"block", "numero_direccion", "numero_alterno", "numero_departamento", "interior"})
        sql += QString(" AND nullif(btrim(%1), '') IS NOT DISTINCT FROM :%1").arg(texto);
    return tx.exists(sql, predio.with({{"salvo", salvo}}));
}

qint64 crear(db::Transaction& tx, const Record& predio)
{
    // Drawn first, so the block is locked before the rows are written and no other property can
    // take the same number meanwhile.
    const qint64 secuencia = reservarSecuencia(tx, predio["sector_catastral"], predio["manzana_catastral"]);
    // One key serves both inserts, and the location goes first because the property refers to it.
    // Sequence values are not given back on rollback, so gaps in the ids are normal.
    const Record clave = *tx.one(
        "SELECT :sec_ejec::numeric AS sec_ejec, nextval('predio_ubicacion_seq') AS predio_ubicacion_id");
    tx.insert("predio_ubicacion",
              predio.only(columnasDeUbicacion).with(clave).set("secuencia_catastral", secuencia));
    const qint64 id = tx.nextValue("predio_seq");
    tx.insert("predio", predio.only(columnasDePredio).with(clave).with({{"predio_id", id}, {"estado", "A"}}));
    return id;
}

void modificar(db::Transaction& tx, const Value& predio_id, const Record& predio)
{
    const auto clave = bloquearPredio(tx, predio_id);
    // Someone else may have deleted the property since the list was read; the error stops the
    // change before either table is touched.
    if (!clave)
        throw db::Error(db::Error::UpdateConflict, "El predio fue eliminado por otro usuario");
    tx.update("predio_ubicacion", predio.only(columnasDeUbicacion), *clave);
    tx.update("predio", predio.only(columnasDePredio), *clave);
}

bool enUso(db::Executor& db, const Value& predio_id)
{
    return db.exists("SELECT FROM predio_expediente WHERE sec_ejec = :sec_ejec AND predio_id = :id",
                     {{"id", predio_id}});
}

void eliminar(db::Transaction& tx, const Value& predio_id)
{
    // What is left of it in predio_propietario and predio_anual goes by cascade.
    if (const auto clave = bloquearPredio(tx, predio_id)) {
        // The reverse of the order in crear: the property refers to the location, so it goes
        // first.
        tx.remove("predio", *clave);
        tx.remove("predio_ubicacion", *clave);
    }
}

} // namespace vask::predios
