/*
 * Saves and deletes norms within the caller's transaction. A save creates the header or locks the
 * stored one, then writes lines, brackets, instalments and sides under the key it got back. A
 * delete takes the same lock and removes the details before the header. In both, the state read
 * from the database, not the one on the screen, decides whether the norm may change, and the lock
 * keeps that answer true until the transaction ends.
 */
#include "normas/grabacion_datos.h"

namespace vask::normas {
namespace {

/// Holds the norm against an approval or a delete. Answers its unit, id and state.
/// The id of a deleted norm is drawn again, so by itself it could name somebody else's new one.
std::optional<Record> bloquear(db::Transaction& tx, const Record& cabecera)
{
    // The type and the registration date must match as well as the id. Without a match the answer
    // is empty, which callers take as a deleted norm.
    return tx.one(R"(
        SELECT sec_ejec, ordenanza, estado FROM ordenanza
         WHERE sec_ejec = :sec_ejec AND ordenanza = :ordenanza
           AND tipo_ordenanza = :tipo_ordenanza AND fecha_registro = :fecha_registro
           FOR UPDATE)",
                  cabecera);
}

// This lock mode conflicts with itself and with writes, but not with plain reads. A second
// workstation waits here and takes its maximum after the first has finished.
Record crearCabecera(db::Transaction& tx, const Norma& norma)
{
    // Row locks would not keep two workstations from drawing the same numbers.
    tx.query("LOCK TABLE ordenanza IN SHARE ROW EXCLUSIVE MODE");
    // The two numbers have different scopes: ordenanza runs on across all units, while
    // sec_ordenanza restarts for each unit and year. After norm 57 of 2024, with id 310 the
    // highest, the unit's first norm of 2025 gets id 311 and number 1.
    return *tx.one(R"(
        INSERT INTO ordenanza (sec_ejec, ordenanza, sec_ordenanza, tipo_ordenanza, estado, estado_envio, fecha_registro)
        VALUES (:sec_ejec, (SELECT coalesce(max(ordenanza), 0) + 1 FROM ordenanza),
                (SELECT coalesce(max(sec_ordenanza), 0) + 1 FROM ordenanza
                  WHERE sec_ejec = :sec_ejec AND extract(year FROM fecha_registro) = extract(year FROM :fecha_registro::date)),
                :tipo_ordenanza, 'P', 'P', :fecha_registro)
        RETURNING sec_ejec, ordenanza, estado)",
                   norma.cur_nota.record());
}

/// Writes the working rows of a norm under its stored key.
class Detalles {
public:
    Detalles(db::Transaction& tx, const Norma& norma, Record clave)
        : m_tx(tx), m_norma(norma), m_clave(std::move(clave))
    {
    }

    /// Goes from each parent to its children, so that the brackets of a discarded line stay out.
    void grabar()
    {
        QStringList campos{"importe", "tipo_registro", "ind_inclusion", "ordenanza2", "tipo_pupr", "tim"};
        // For other motives the update leaves these two columns untouched.
        if (m_norma.motivo() == Motivo::Tasa)
            campos << "fecha_inicio_tim"
                   << "fecha_fin_tim";
        for (const CursorRow& linea : m_norma.lineas.rows()) {
            escribir("ordenanza_tributo", linea, claveDeLinea, campos);
            for (const CursorRow& tramo : m_norma.tramos.rowsWhere(linea.record().only(claveDeLinea)))
                grabarTramo(tramo);
        }
    }

private:
    void grabarTramo(const CursorRow& tramo)
    {
        escribir("ordenanza_tramo", tramo, claveDeTramo, {"descripcion", "importe", "numero_cuotas"});

        // The bracket's full key, because instalments and sides are looked up by value and not by
        // the cursor's current row.
        const Record suyas = tramo.record().only(claveDeTramo);
        QStringList campos{"tipo_detalle", "fecha_vencimiento", "porcentaje_capital", "porcentaje_interes",
                           "porcentaje_ajuste"};
        // A calendar has due dates but no validity range, so these columns are not written for it.
        if (m_norma.motivo() != Motivo::Calendario)
            campos << "fecha_inicio"
                   << "fecha_fin";
        for (const CursorRow& cuota : m_norma.cuotas.rowsWhere(suyas))
            escribir("ordenanza_cuota", cuota, claveDeTramo + QStringList{"ordenanza_cuota", "cuota"},
                     campos);
        // A block side is all key.
        for (const CursorRow& lado : m_norma.lados.rowsWhere(suyas))
            escribir("ordenanza_cuadra_lado", lado, claveDeTramo + QStringList{"cuadra_lado_id"},
                     {"cuadra_lado_id"});
    }

    void escribir(const QString& tabla, const CursorRow& fila, const QStringList& clave,
                  const QStringList& campos)
    {
        // Working rows carry neither unit nor norm; m_clave adds them. For a side, cuadra_lado_id
        // is both key and value: that update changes nothing, but its row count tells whether the
        // side is stored.
        const Record donde = m_clave.with(fila.record().only(clave));
        const Record valores = fila.record().only(campos);
        // Saving a bracket of four instalments for the first time updates none and inserts four;
        // saving it again updates the four. The lock on the norm keeps another save from inserting
        // between the two steps.
        if (m_tx.update(tabla, valores, donde) == 0)
            m_tx.insert(tabla, donde.with(valores));
    }

    db::Transaction& m_tx;
    const Norma& m_norma;
    const Record m_clave;
};

} // namespace

qint64 grabar(db::Transaction& tx, const Norma& norma)
{
    // Id 0 means the norm has not been saved yet.
    const std::optional<Record> guardada =
        norma.id() == 0 ? crearCabecera(tx, norma) : bloquear(tx, norma.cur_nota.record());
    if (!guardada)
        throw db::Error(db::Error::UpdateConflict, "La norma fue eliminada por otro usuario");
    // Pending and rejected norms can be written. An approved one without pending changes is
    // accepted as it is and only its id is returned.
    if ((*guardada)["estado"] != aprobada)
        Detalles(tx, norma, guardada->only({"sec_ejec", "ordenanza"})).grabar();
    else if (norma.tieneCambios())
        throw db::Error(db::Error::UpdateConflict, "La norma ya fue aprobada y no se puede modificar");
    return (*guardada)["ordenanza"].integer();
}

bool eliminar(db::Transaction& tx, const Record& cabecera)
{
    const std::optional<Record> guardada = bloquear(tx, cabecera);
    // A norm that is already gone counts as deleted.
    if (!guardada)
        return true;
    if ((*guardada)["estado"] == aprobada)
        return false;
    // Children go before their parents, so that no step leaves a detail without the row it hangs
    // from.
    for (const char* tabla :
         {"ordenanza_cuadra_lado", "ordenanza_cuota", "ordenanza_tramo", "ordenanza_tributo", "ordenanza"})
        tx.remove(tabla, guardada->only({"sec_ejec", "ordenanza"}));
    return true;
}

} // namespace vask::normas
