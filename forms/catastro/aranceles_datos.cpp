/*
 * Reads and writes the land tariffs of block sides for one year, and tells which of them are in
 * use. The in-use test is one SQL fragment, enUso, put into both lados and utilizados, so that the
 * list and the later check agree. It refers to the tariff by the alias a, which each query that
 * takes it in must define. grabar does not apply the test: a caller that must keep used tariffs as
 * they are has to ask utilizados first.
 */
#include "catastro/aranceles_datos.h"

namespace vask::aranceles {
namespace {

/// Of the tariff `a`.
const QString enUso = R"(EXISTS (SELECT FROM predio_ubicacion u
                                   JOIN predio USING (predio_ubicacion_id, sec_ejec)
                                   JOIN predio_expediente USING (predio_id, sec_ejec)
                                  WHERE u.cuadra_lado_id = a.cuadra_lado_id AND u.sec_ejec = a.sec_ejec))";

} // namespace

db::Query habilitaciones()
{
    return {R"(SELECT h.habilitacion, h.nombre, t.descripcion, 0 AS seleccionado
                 FROM habilitacion h
                 JOIN tipo_habilitacion t USING (tipo_habilitacion)
                WHERE h.sec_ejec = :sec_ejec
                ORDER BY h.habilitacion)"};
}

// DISTINCT folds the view's rows for one street into one. There is no ORDER BY, so callers can't
// count on an order.
db::Result vias(db::Executor& db, const Value& habilitacion)
{
    return db.query(R"(SELECT DISTINCT habilitacion, via, nombre, descripcion_tipo_via AS descripcion
                         FROM cuadra_lado_via_vw
                        WHERE sec_ejec = :sec_ejec AND habilitacion = :habilitacion)",
                    {{"habilitacion", habilitacion}});
}

// The left join keeps block sides without a tariff for the year. Their columns of a are null, so
// arancel becomes 0 and enUso finds nothing: such a side shows "N" even when a property on it has
// been declared.
db::Result lados(db::Executor& db, int ano, const Value& habilitacion, const Value& via)
{
    return db.query(QString(R"(SELECT cl.*, coalesce(a.arancel, 0) AS arancel,
                                      CASE WHEN %1 THEN 'S' ELSE 'N' END AS utilizado
                                 FROM cuadra_lado cl
                                 LEFT JOIN arancel_cuadra_lado a
                                   ON (a.cuadra_lado_id, a.sec_ejec, a.ano_aplicacion)
                                    = (cl.cuadra_lado_id, cl.sec_ejec, :ano)
                                WHERE cl.sec_ejec = :sec_ejec AND cl.habilitacion = :habilitacion AND cl.via = :via
                                ORDER BY cl.cuadra, cl.lado, cl.manzana_urbana)")
                        .arg(enUso),
                    {{"ano", ano}, {"habilitacion", habilitacion}, {"via", via}});
}

std::set<Value> utilizados(db::Executor& db, int ano, const std::vector<Value>& lados)
{
    // Starts from stored tariffs of the year, so a side without one can't be in the answer.
    const QString sql = R"(SELECT cuadra_lado_id
                             FROM arancel_cuadra_lado a
                            WHERE sec_ejec = :sec_ejec AND ano_aplicacion = :ano AND cuadra_lado_id = ANY(:lados)
                              AND )" +
                        enUso;
    std::set<Value> usados;
    for (const Record& fila : db.query(sql, {{"ano", ano}, {"lados", db::arrayOf(lados)}}))
        usados.insert(fila["cuadra_lado_id"]);
    return usados;
}

void grabar(db::Transaction& tx, int ano, const std::map<Value, Decimal>& porLado)
{
    // The two arrays are paired by position in unnest, so both must be filled in the same pass.
    // The map's unique keys give each side one source row; MERGE fails if two source rows change
    // the same target row.
    std::vector<Value> lados;
    std::vector<Value> valores;
    for (const auto& [lado, valor] : porLado) {
        lados.push_back(lado);
        valores.emplace_back(valor);
    }
    // With 12.50 stored, a new 0 deletes the row, 15.00 updates it, and 12.50 matches no branch
    // and leaves it untouched. With nothing stored, 0 inserts nothing, so no zero tariff is added
    // here.
    tx.query(R"(MERGE INTO arancel_cuadra_lado a
                USING unnest(:lados::numeric[], :valores::numeric[]) AS n (lado, valor)
                   ON (a.cuadra_lado_id, a.sec_ejec, a.ano_aplicacion) = (n.lado, :sec_ejec, :ano)
                 WHEN MATCHED AND n.valor = 0 THEN DELETE
                 WHEN MATCHED AND n.valor <> a.arancel THEN UPDATE SET arancel = n.valor
                 WHEN NOT MATCHED AND n.valor <> 0 THEN
                      INSERT (sec_ejec, ano_aplicacion, cuadra_lado_id, arancel)
                      VALUES (:sec_ejec, :ano, n.lado, n.valor))",
             {{"ano", ano}, {"lados", db::arrayOf(lados)}, {"valores", db::arrayOf(valores)}});
}

} // namespace vask::aranceles
