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

Value textoO(const Value& texto, const Value& siVacio)
{
    return texto.isEmpty() ? siVacio : trimmedRight(texto.text());
}

} // namespace

Grabacion::Grabacion(db::Transaction& tx, const Declaracion& declaracion, qint64 eliminada)
    : m_tx(tx), dj(declaracion),
      m_eliminada(eliminada), m_clave{{"predio_expediente_id", dj.id()}, {"sec_ejec", dj.sec_ejec}},
      m_hoy(tx.scalar("SELECT util.hoy()"))
{
}

void Grabacion::guardar(const QString& tabla, const CursorRow& copia, const Record& valores,
                        const Record& clave) const
{
    if (copia.isAdded())
        m_tx.insert(tabla, valores.with(m_clave).with(clave));
    else
        m_tx.updateRow(tabla, valores, m_clave.with(clave));
}

void Grabacion::transaccion_predio_expediente(qint64 predio_id) const
{
    Record fila = dj.SQLPredio_Expediente.record().with(rellenos);
    for (const char* columna : {"numero_recepcion", "tipo_doc_representante", "num_doc_representante"})
        fila.set(columna, textoO(fila[columna], " "));
    for (const char* columna : {"transferencia_documento", "transferencia_notaria"})
        fila.set(columna, textoO(fila[columna], {}));
    fila.set("numero_declaracion", fila["numero_declaracion"].trimmed());
    fila.set("predio_id", predio_id).set("fecha_proceso", m_hoy);
    guardar("predio_expediente", dj.SQLPredio_Expediente.current(), fila, {{"ano_declaracion", dj.ano()}});
}

void Grabacion::transaccion_predio_resumen() const
{
    guardar("predio_resumen", dj.SQLPredio_Resumen.current(),
            dj.SQLPredio_Resumen.record()
                .only({"arancel", "valor_otras_instalaciones", "valor_total_comun"})
                .with({{"estado_proceso", "N"}, {"fecha_estado_proceso", m_hoy}}),
            {{"ano_aplicacion", dj.ano()}});
}

void Grabacion::transaccion_predio_transferencia() const
{
    m_tx.remove("predio_transferencia", m_clave);
    for (const CursorRow& fila : dj.SQLPredio_Transferencia.rows())
        if (!fila["num_doc"].isEmpty())
            m_tx.insert("predio_transferencia", m_clave.with({{"propietario_id", fila["propietario_id"]}}));
}

/// Only the assessment changes a valuation, and a deleted line takes its own along.
void Grabacion::transaccion_caracteristica_valorizada() const
{
    for (const CursorRow& fila : dj.SQLCarac_Valor.rows())
        if (fila.isAdded() && fila["secuencia"] != m_eliminada)
            m_tx.insert("caracteristica_valorizada",
                        m_clave.with({{"ano_aplicacion", dj.ano()}, {"secuencia", fila["secuencia"]}}));
}

void Grabacion::transaccion_predio_caracteristica() const
{
    for (const CursorRow& linea : dj.SQLPredio_Caracteristica.rows()) {
        const Record clave{{"secuencia", linea["secuencia"]}};
        if (linea["secuencia"] == m_eliminada) {
            m_tx.remove("predio_caracteristica", m_clave.with(clave));
            continue;
        }
        Record fila = linea.record().with({{"region_natural", dj.region_natural},
                                           {"piso_predio", linea["piso_predio"].trimmed()},
                                           {"descripcion", textoO(linea["descripcion"], {})}});
        for (const Componente& componente : componentes)
            fila.set(componente.letra, textoO(linea[componente.letra], "J"));
        guardar("predio_caracteristica", linea, fila, clave);
    }
}

void Grabacion::transaccion_predio_propietario(qint64 predio_id) const
{
    m_tx.execute(R"(INSERT INTO predio_propietario (propietario_id, predio_id, sec_ejec)
                    VALUES (:propietario, :predio, :sec_ejec) ON CONFLICT DO NOTHING)",
                 {{"propietario", dj.SQLPredio_Propietario["propietario_id"]}, {"predio", predio_id}});
}

void Grabacion::guardarPersona(const Cursor& copia, int parentesco, qint64 predio_id) const
{
    const Record clave = m_clave.with({{"tipo_parentesco", parentesco}});
    if (copia["propietario_id"].isEmpty()) {
        m_tx.remove("predio_expediente_propietario", clave);
        return;
    }
    const Record valores{{"predio_id", predio_id}, {"propietario_id", copia["propietario_id"]}};
    if (m_tx.update("predio_expediente_propietario", valores, clave) == 0)
        m_tx.insert("predio_expediente_propietario", valores.with(clave));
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
    const Value predio_id_old = dj.SQLPredio_Expediente.current().asRead("predio_id");
    if (predio_id_old.isEmpty() || predio_id_old == predio_id)
        return;
    const Record mudanza{{"nuevo", predio_id}, {"anterior", predio_id_old}, {"ano", dj.ano()}};
    // Waits for a declaration of the old property that another workstation may be saving.
    m_tx.execute("SELECT FROM predio WHERE sec_ejec = :sec_ejec AND predio_id = :anterior FOR UPDATE",
                 mudanza);
    m_tx.execute(R"(INSERT INTO predio_anual (predio_id, ano_aplicacion, sec_ejec)
                    VALUES (:nuevo, :ano, :sec_ejec) ON CONFLICT DO NOTHING)",
                 mudanza);
    m_tx.execute(R"(DELETE FROM predio_anual a
                     WHERE sec_ejec = :sec_ejec AND predio_id = :anterior AND ano_aplicacion = :ano
                       AND NOT EXISTS (SELECT FROM predio_expediente e
                                        WHERE e.sec_ejec = a.sec_ejec AND e.predio_id = a.predio_id
                                          AND e.ano_declaracion = a.ano_aplicacion))",
                 mudanza);
}

} // namespace vask::declaracion
