/*
 * Runs one set of operations on either of two tables, developments or streets. An instance holds
 * the table's name, from which the code column, the type column and the type table are derived,
 * plus the first code to list and the order of the search. A new row takes its code from
 * siguienteCodigo and must be inserted in the same transaction. Two helpers for streets read the
 * range of block numbers in use and lock a street's row.
 */
#include "catastro/nomenclador_datos.h"

namespace vask {

const Nomenclador Nomenclador::habilitaciones{"habilitacion", 0, "n.habilitacion"};
// A street 0 may exist, and is never listed.
const Nomenclador Nomenclador::vias{"via", 1, "n.tipo_via, n.via"};

db::Query Nomenclador::tipos() const
{
    return {QString(R"(SELECT lpad(tipo_%1::text, 2, '0') AS cod_detalle, descripcion AS nombre, estado
                         FROM tipo_%1
                        WHERE estado = 'A' AND tipo_%1 <> 0
                        ORDER BY tipo_%1)")
                .arg(m_tabla)};
}

db::Query Nomenclador::buscar(const Value& tipo, const QString& nombre, const Value& formal) const
{
    // Both sides of LIKE pass through nombre_buscado, the added % signs included, so names are
    // compared in the form it gives. For streets :primero is 1, which hides code 0. A row whose
    // type is not on offer stays in the list with a null nombre_tipo.
    return {QString(R"(SELECT n.*, t.descripcion AS nombre_tipo
                         FROM %1 n
                         LEFT JOIN tipo_%1 t ON t.tipo_%1 = n.tipo_%1 AND t.estado = 'A' AND t.tipo_%1 <> 0
                        WHERE n.sec_ejec = :sec_ejec AND n.%1 >= :primero
                          AND (n.tipo_%1 = :tipo OR :tipo IS NULL)
                          AND nombre_buscado(n.nombre) LIKE nombre_buscado(:nombre) ESCAPE ''
                          AND (n.es_formal = :formal OR :formal IS NULL)
                        ORDER BY %2)")
                .arg(m_tabla, m_orden),
            {{"primero", m_primerCodigo},
             {"tipo", tipo.orNull()},
             {"nombre", '%' + nombre.trimmed() + '%'},
             {"formal", formal.orNull()}}};
}

bool Nomenclador::nombreRepetido(db::Executor& db, const Value& tipo, const QString& nombre,
                                 const Value& salvo) const
{
    // A null `salvo` exempts no row, as for a new entry; a row being changed passes its own code
    // so that it does not clash with itself.
    return db.exists(QString(R"(SELECT FROM %1
                                 WHERE sec_ejec = :sec_ejec AND tipo_%1 = :tipo AND rtrim(nombre) = :nombre
                                   AND %1 IS DISTINCT FROM :salvo)")
                         .arg(m_tabla),
                     {{"tipo", tipo}, {"nombre", nombre}, {"salvo", salvo}});
}

bool Nomenclador::enUso(db::Executor& db, const Value& codigo) const
{
    return db.exists(
        QString("SELECT FROM cuadra_lado WHERE sec_ejec = :sec_ejec AND %1 = :codigo").arg(m_tabla),
        {{"codigo", codigo}});
}

qint64 Nomenclador::siguienteCodigo(db::Transaction& tx) const
{
    // The lock must come before max is read: otherwise two workstations could both read 41 and
    // both take 42. Its keys are the table and the unit, so adding a street does not normally hold
    // up adding a development. It is released when the transaction ends.
    tx.query("SELECT pg_advisory_xact_lock(hashtext(:tabla), :sec_ejec::int)", {{"tabla", m_tabla}});
    return tx.scalar(QString("SELECT max(%1) FROM %1 WHERE sec_ejec = :sec_ejec").arg(m_tabla)).integer() + 1;
}

bool Nomenclador::actualizar(db::Executor& db, const Record& fila, const Record& cambios) const
{
    // The row is found by the unit and code in `fila`, the record as it was read, and not by
    // anything in `cambios`.
    return db.update(m_tabla, cambios, fila.only({"sec_ejec", m_tabla})) > 0;
}

std::optional<CuadrasUsadas> CuadrasUsadas::leer(db::Executor& db, const Value& via)
{
    // Without GROUP BY, min and max give a row of nulls even when nothing matches. HAVING removes
    // that row, so a street without sides gives an empty result. Sides in blocks 3, 1 and 8 give 1
    // and 8.
    const auto rango = db.one(R"(SELECT min(cuadra) AS primera, max(cuadra) AS ultima
                                   FROM cuadra_lado
                                  WHERE sec_ejec = :sec_ejec AND via = :via
                                 HAVING count(*) > 0)",
                              {{"via", via}});
    if (!rango)
        return {};
    return CuadrasUsadas{(*rango)["primera"].integer(), (*rango)["ultima"].integer()};
}

void bloquearVia(db::Transaction& tx, const Value& via)
{
    // Until the transaction ends, others wait to change or delete this street, or to insert a row
    // whose foreign key points to it.
    tx.query("SELECT FROM via WHERE sec_ejec = :sec_ejec AND via = :via FOR UPDATE", {{"via", via}});
}

} // namespace vask
