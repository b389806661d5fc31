/*
 * Turns the copies held by a declaration into insert, update and delete statements queued on one
 * transaction. The steps share the key built in the constructor, and those that store the
 * property's number receive it from the caller. Simple statements go through escribir, while rows
 * that may be new or already stored go through guardar, which picks the statement from the state
 * of the copy. Statements are queued in the order in which the steps are called, and
 * transaccion_predio_anual depends on transaccion_predio_expediente having been called before it.
 */
#include "declaracion/grabacion_datos.h"

#include "base/text.h"

namespace vask::declaracion {
namespace {

/// What every save writes into the columns that the screen does not ask for. Those written only once are
/// the table's defaults.
const Record rellenos{
    {"nombre_predio", " "},   {"numero_resolucion", " "},   {"fecha_adquisicion", QDate(1901, 1, 1)},
    {"tipo_inafectacion", 1}, {"reemplazo_declaracion", 0}, {"ano_declaracion_anterior", 0},
    {"area_comun", 0}};

// Trailing spaces are cut from a text that is not empty: "ABC  " is stored as "ABC".
Value textoO(const Value& texto, const Value& siVacio)
{
    return texto.isEmpty() ? siVacio : trimmedRight(texto.text());
}

} // namespace

// The key is computed here once, so the declaration must already have its id. The transaction and
// the declaration are kept by reference and must outlive this object. In the class, dj has to stay
// declared before m_clave, whose initialiser reads it.
Grabacion::Grabacion(db::Transaction& tx, const Declaracion& declaracion, const Value& hoy, qint64 eliminada)
    : m_tx(tx), dj(declaracion),
      m_eliminada(eliminada), m_clave{{"predio_expediente_id", dj.id()}, {"sec_ejec", dj.sec_ejec}},
      m_hoy(hoy)
{
}

void Grabacion::escribir(const db::Query& sentencia) const
{
    m_tx.later(sentencia.sql, sentencia.parameters);
}

// The key columns are written only on insertion; an update uses them just to find the row.
void Grabacion::guardar(const QString& tabla, const CursorRow& copia, const Record& valores,
                        const Record& clave) const
{
    if (copia.isAdded())
        return escribir(db::insertion(tabla, valores.with(m_clave).with(clave)));
    const db::Query cambio = db::updating(tabla, valores, m_clave.with(clave));
    // An update that touches no row means the row has gone since it was read, and the save must
    // fail then instead of losing the data silently. The check runs when the result arrives, after
    // this method has returned, which is why the table's name is captured by value.
    m_tx.later(cambio.sql, cambio.parameters, [tabla](const db::Result& hecho) {
        if (hecho.affectedRows() == 0)
            throw db::rowGone(tabla);
    });
}

void Grabacion::transaccion_predio_expediente(qint64 predio_id) const
{
    Record fila = dj.SQLPredio_Expediente.record().with(rellenos);
    // These three columns get a single space when empty, while the two transfer columns below get
    // an empty Value.
    for (const char* columna : {"numero_recepcion", "tipo_doc_representante", "num_doc_representante"})
        fila.set(columna, textoO(fila[columna], " "));
    for (const char* columna : {"transferencia_documento", "transferencia_notaria"})
        fila.set(columna, textoO(fila[columna], {}));
    fila.set("numero_declaracion", fila["numero_declaracion"].trimmed());
    // The caller's property and the server's day replace whatever the copy holds in these columns.
    fila.set("predio_id", predio_id).set("fecha_proceso", m_hoy);
    guardar("predio_expediente", dj.SQLPredio_Expediente.current(), fila, {{"ano_declaracion", dj.ano()}});
}

void Grabacion::transaccion_predio_resumen() const
{
    // Only these three amounts are taken from the copy, so an update leaves the other columns of
    // the summary as they are. Each save also puts the state back to "N" with the day's date.
    guardar("predio_resumen", dj.SQLPredio_Resumen.current(),
            dj.SQLPredio_Resumen.record()
                .only({"arancel", "valor_otras_instalaciones", "valor_total_comun"})
                .with({{"estado_proceso", "N"}, {"fecha_estado_proceso", m_hoy}}),
            {{"ano_aplicacion", dj.ano()}});
}

void Grabacion::transaccion_predio_transferencia() const
{
    // The stored rows are replaced as a whole, so the removal must be queued before the insertions
    // or it would delete them too. Rows without a document number are skipped: of three rows with
    // one such, two are stored.
    escribir(db::removal("predio_transferencia", m_clave));
    for (const CursorRow& fila : dj.SQLPredio_Transferencia.rows())
        if (!fila["num_doc"].isEmpty())
            escribir(db::insertion("predio_transferencia",
                                   m_clave.with({{"propietario_id", fila["propietario_id"]}})));
}

/// Only the assessment changes a valuation, and a deleted line takes its own along.
void Grabacion::transaccion_caracteristica_valorizada() const
{
    // A line that was already stored is passed over, and so is one that is added and deleted in
    // the same save. Only the key is given; the table's defaults fill the rest.
    for (const CursorRow& fila : dj.SQLCarac_Valor.rows())
        if (fila.isAdded() && fila["secuencia"] != m_eliminada)
            escribir(db::insertion(
                "caracteristica_valorizada",
                m_clave.with({{"ano_aplicacion", dj.ano()}, {"secuencia", fila["secuencia"]}})));
}

void Grabacion::transaccion_predio_caracteristica() const
{
    for (const CursorRow& linea : dj.SQLPredio_Caracteristica.rows()) {
        const Record clave{{"secuencia", linea["secuencia"]}};
        // The removal has no check on the rows affected, so deleting a line that was never stored
        // does no harm.
        if (linea["secuencia"] == m_eliminada) {
            escribir(db::removal("predio_caracteristica", m_clave.with(clave)));
            continue;
        }
        // Each line is stamped with the declaration's region, whatever region its copy holds.
        Record fila = linea.record().with({{"region_natural", dj.region_natural},
                                           {"piso_predio", linea["piso_predio"].trimmed()},
                                           {"descripcion", textoO(linea["descripcion"], {})}});
        // Each component's letter sits in a column named by componente.letra; an empty one is
        // stored as "J".
        for (const Componente& componente : componentes)
            fila.set(componente.letra, textoO(linea[componente.letra], "J"));
        guardar("predio_caracteristica", linea, fila, clave);
    }
}

void Grabacion::transaccion_predio_propietario(qint64 predio_id) const
{
    // An owner already tied to the property is left alone, and earlier owners are not removed.
    escribir({R"(INSERT INTO predio_propietario (propietario_id, predio_id, sec_ejec)
                 VALUES (:propietario, :predio, :sec_ejec) ON CONFLICT DO NOTHING)",
              {{"propietario", dj.SQLPredio_Propietario["propietario_id"]}, {"predio", predio_id}}});
}

void Grabacion::guardarPersona(const Cursor& copia, int parentesco, qint64 predio_id) const
{
    // The titular and the spouse share one table and differ only in tipo_parentesco. A copy
    // without a person removes that row, so clearing the spouse on the declaration also clears it
    // in the database.
    const Record clave = m_clave.with({{"tipo_parentesco", parentesco}});
    if (copia["propietario_id"].isEmpty())
        return escribir(db::removal("predio_expediente_propietario", clave));
    // The row is updated when there is one and inserted when not, in one statement.
    escribir({R"(WITH cambiada AS (
                     UPDATE predio_expediente_propietario SET predio_id = :predio_id, propietario_id = :propietario_id
                      WHERE predio_expediente_id = :predio_expediente_id AND sec_ejec = :sec_ejec
                        AND tipo_parentesco = :tipo_parentesco
                     RETURNING 1
                 )
                 INSERT INTO predio_expediente_propietario
                             (predio_id, propietario_id, predio_expediente_id, sec_ejec, tipo_parentesco)
                 SELECT :predio_id, :propietario_id, :predio_expediente_id, :sec_ejec, :tipo_parentesco
                  WHERE NOT EXISTS (SELECT FROM cambiada))",
              clave.with({{"predio_id", predio_id}, {"propietario_id", copia["propietario_id"]}})});
}

void Grabacion::transaccion_predio_expediente_propietario(qint64 predio_id) const
{
    guardarPersona(dj.SQLPredio_Expediente_Propietario, parentescoTitular, predio_id);
}

void Grabacion::transaccion_predio_expediente_conyuge(qint64 predio_id) const
{
    guardarPersona(dj.SQLPredio_Expediente_Conyuge, parentescoConyuge, predio_id);
}

/// A new declaration needs nothing here: the database gives its property the year along with the summary.
void Grabacion::transaccion_predio_anual(qint64 predio_id) const
{
    // Compares the property as it was read from the database with the one being saved; the steps
    // below are needed only when the declaration moves to another property.
    const Value predio_id_old = dj.SQLPredio_Expediente.current().asRead("predio_id");
    if (predio_id_old.isEmpty() || predio_id_old == predio_id)
        return;
    const Record mudanza{{"nuevo", predio_id}, {"anterior", predio_id_old}, {"ano", dj.ano()}};
    // Waits for a declaration of the old property that another workstation may be saving.
    escribir({"SELECT FROM predio WHERE sec_ejec = :sec_ejec AND predio_id = :anterior FOR UPDATE", mudanza});
    escribir({R"(INSERT INTO predio_anual (predio_id, ano_aplicacion, sec_ejec)
                 VALUES (:nuevo, :ano, :sec_ejec) ON CONFLICT DO NOTHING)",
              mudanza});
    // The old property loses the year only if no declaration of that year still names it. This
    // declaration must therefore have been moved first, or its own row would keep the year alive.
    // Moving from property 5 to 8 in 2024 adds 2024 to property 8 and takes it from 5, unless
    // another declaration of 5 exists for 2024.
    escribir({R"(DELETE FROM predio_anual a
                     WHERE sec_ejec = :sec_ejec AND predio_id = :anterior AND ano_aplicacion = :ano
                       AND NOT EXISTS (SELECT FROM predio_expediente e
                                        WHERE e.sec_ejec = a.sec_ejec AND e.predio_id = a.predio_id
                                          AND e.ano_declaracion = a.ano_aplicacion))",
              mudanza});
}

} // namespace vask::declaracion
