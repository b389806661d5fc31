#include "impresion/datos_impresos.h"

namespace vask::impresion {
namespace {

/// Enough to make the cost of a statement vanish, and few enough for the progress to move.
constexpr size_t expedientesPorLote = 250;

} // namespace

DatosImpresos::DatosImpresos(DataSession& cursors, std::vector<CursorImpreso> definicion)
    : m_cursors(cursors), m_definicion(std::move(definicion))
{
    for (const CursorImpreso& cursor : m_definicion)
        m_cursors.create(cursor.nombre);
}

void DatosImpresos::vaciar()
{
    for (const CursorImpreso& cursor : m_definicion)
        m_cursors[cursor.nombre].clear();
}

void DatosImpresos::llenar(db::Connection& connection, int ano, const std::vector<qint64>& expedientes,
                           const std::function<void(bool)>& leida, const std::function<bool()>& usarLote,
                           Vuelta vuelta)
{
    vaciar();
    const CursorImpreso& maestro = m_definicion.front();
    const auto parametros = [&](const std::vector<Value>& ids) -> Record {
        return {{"ids", db::arrayOf(ids)}, {"ano", ano}};
    };
    const auto lote = [&](size_t desde) {
        const size_t hasta = std::min(desde + expedientesPorLote, expedientes.size());
        return std::vector<Value>(expedientes.begin() + desde, expedientes.begin() + hasta);
    };
    // The server reads the next batch while this one is used. The rows of a declaration without a titular
    // are read too, and belong to no row of the master.
    const auto pedir = [&](size_t desde) {
        std::vector<db::Ahead> lecturas;
        if (desde >= expedientes.size())
            return lecturas;
        const Record valores = parametros(lote(desde));
        for (const CursorImpreso& cursor : m_definicion)
            lecturas.push_back(connection.queryAhead(cursor.sql, valores));
        return lecturas;
    };

    // Rows asked for a second reading that did not follow are dropped: they may be old by now.
    std::vector<db::Ahead> siguiente = std::exchange(m_adelantado, {});
    if (std::exchange(m_loteAdelantado, {}) != std::pair(ano, lote(0)) || vuelta != Vuelta::Segunda)
        siguiente = pedir(0);
    for (size_t desde = 0; desde < expedientes.size(); desde += expedientesPorLote) {
        const std::vector<Value> ids = lote(desde);
        const db::Result filas = siguiente.front().take();
        agregar(maestro, filas);
        for (size_t hijo = 1; hijo < m_definicion.size(); ++hijo)
            agregar(m_definicion[hijo], siguiente[hijo].take());
        const int columna = m_cursors[maestro.nombre].column("predio_expediente_id");
        std::vector<Value> conTitular;
        for (int fila = 0; fila < filas.size(); ++fila)
            conTitular.push_back(filas.value(fila, columna));
        for (const Value& expediente : ids)
            leida(std::ranges::binary_search(conTitular, expediente));
        siguiente = pedir(desde + expedientesPorLote);
        if (vuelta == Vuelta::Primera && siguiente.empty()) {
            m_adelantado = pedir(0);
            m_loteAdelantado = {ano, lote(0)};
        }
        if (usarLote && !conTitular.empty()) {
            relacionar();
            const bool seguir = usarLote();
            vaciar();
            if (!seguir)
                return;
        }
    }
    if (!usarLote)
        relacionar();
}

void DatosImpresos::relacionar()
{
    m_cursors[m_definicion.front().nombre].first();
    for (const CursorImpreso& hijo : m_definicion | std::views::drop(1))
        m_cursors[hijo.nombre].relateTo(m_cursors[hijo.padre], hijo.enlace);
}

void DatosImpresos::agregar(const CursorImpreso& destino, db::Result filas)
{
    Cursor& cursor = m_cursors[destino.nombre];
    // Its children would follow each new row, and index themselves again after every batch.
    const QSignalBlocker sinRelaciones(cursor);
    if (cursor.isEmpty())
        cursor.assign(std::move(filas));
    else
        cursor.appendFrom(filas);
}

db::Query consultaDeEjecutora()
{
    return {"SELECT * FROM entidad_estado WHERE sec_ejec = :sec_ejec"};
}

db::Query consultaDeDescripciones()
{
    return {R"(
        SELECT lista, CASE WHEN length(codigo) = 1 THEN '0' || codigo ELSE codigo END AS codigo, descripcion
          FROM (SELECT lower(codigo), codigo_det, descripcion FROM codigo_general_det
                UNION ALL SELECT 'motivo_declaracion', motivo_declaracion::text, descripcion FROM motivo_declaracion
                UNION ALL SELECT 'condicion_propietario', condicion_propietario::text, descripcion
                            FROM condicion_propietario
                UNION ALL SELECT 'tipo_predio', tipo_predio::text, descripcion FROM tipo_predio
                UNION ALL SELECT 'estado_construccion', estado_construccion::text, descripcion
                            FROM estado_construccion
                UNION ALL SELECT 'clasificacion_predio', clasificacion_predio::text, descripcion
                            FROM clasificacion_predio
                UNION ALL SELECT 'material_predominante', material_predominante::text, descripcion
                            FROM material_predominante
                UNION ALL SELECT 'estado_conservacion', estado_conservacion::text, descripcion
                            FROM estado_conservacion
               ) AS nombres (lista, codigo, descripcion))"};
}

} // namespace vask::impresion
