#include "impresion/datos_impresos.h"

#include <QScopeGuard>

#include <malloc.h>

#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

namespace vask::impresion {
namespace {

/// Enough to make the cost of a statement vanish, and few enough for the progress to move.
constexpr size_t expedientesPorLote = 250;

std::vector<Value> loteDe(const std::vector<qint64>& expedientes, size_t desde)
{
    const size_t hasta = std::min(desde + expedientesPorLote, expedientes.size());
    return std::vector<Value>(expedientes.begin() + desde, expedientes.begin() + hasta);
}

} // namespace

DatosImpresos::DatosImpresos(DataSession& cursors, std::vector<CursorImpreso> definicion)
    : m_cursors(cursors), m_definicion(std::move(definicion))
{
    for (const CursorImpreso& cursor : m_definicion)
        m_cursors.create(cursor.nombre);
}

void DatosImpresos::vaciar()
{
    vaciar(m_cursors);
}

void DatosImpresos::vaciar(DataSession& cursors) const
{
    for (const CursorImpreso& cursor : m_definicion)
        cursors[cursor.nombre].clear();
}

std::vector<db::Ahead> DatosImpresos::pedir(db::Connection& connection, int ano,
                                            const std::vector<qint64>& expedientes, size_t desde) const
{
    std::vector<db::Ahead> lecturas;
    if (desde >= expedientes.size())
        return lecturas;
    const Record valores{{"ids", db::arrayOf(loteDe(expedientes, desde))}, {"ano", ano}};
    for (const CursorImpreso& cursor : m_definicion)
        lecturas.push_back(cursor.planPorLote ? connection.queryAhead(cursor.sql, valores)
                                              : connection.queryAheadPrepared(cursor.sql, valores));
    return lecturas;
}

std::vector<Value> DatosImpresos::agregarLote(DataSession& cursors, std::vector<db::Ahead>& lecturas,
                                              bool decodificadas) const
{
    const auto tomar = [&](db::Ahead& lectura) {
        db::Result filas = lectura.take();
        return decodificadas ? filas.keepingDecoded() : filas;
    };
    const CursorImpreso& maestro = m_definicion.front();
    const db::Result filas = tomar(lecturas.front());
    agregar(cursors, maestro, filas);
    for (size_t hijo = 1; hijo < m_definicion.size(); ++hijo)
        agregar(cursors, m_definicion[hijo], tomar(lecturas[hijo]));
    const int columna = cursors[maestro.nombre].column("predio_expediente_id");
    std::vector<Value> conTitular;
    for (int fila = 0; fila < filas.size(); ++fila)
        conTitular.push_back(filas.value(fila, columna));
    return conTitular;
}

void DatosImpresos::llenar(db::Connection& connection, int ano, const std::vector<qint64>& expedientes,
                           const std::function<void(bool)>& leida, const std::function<bool()>& usarLote,
                           Vuelta vuelta)
{
    vaciar();
    // The server reads the next batch while this one is used. The rows of a declaration without a titular
    // are read too, and belong to no row of the master.
    const auto pedir = [&](size_t desde) { return this->pedir(connection, ano, expedientes, desde); };

    // Rows asked for a second reading that did not follow are dropped: they may be old by now.
    std::vector<db::Ahead> siguiente = std::exchange(m_adelantado, {});
    if (std::exchange(m_loteAdelantado, {}) != std::pair(ano, loteDe(expedientes, 0)) ||
        vuelta != Vuelta::Segunda)
        siguiente = pedir(0);
    for (size_t desde = 0; desde < expedientes.size(); desde += expedientesPorLote) {
        const std::vector<Value> ids = loteDe(expedientes, desde);
        // Laying a batch out to print it reads each of its cells many times, beside the painters.
        const std::vector<Value> conTitular = agregarLote(m_cursors, siguiente, true);
        for (const Value& expediente : ids)
            leida(std::ranges::binary_search(conTitular, expediente));
        siguiente = pedir(desde + expedientesPorLote);
        if (usarLote && !conTitular.empty()) {
            relacionar(m_cursors);
            const bool seguir = usarLote();
            vaciar();
            if (!seguir)
                return;
        }
    }
    if (!usarLote)
        relacionar(m_cursors);
}

void DatosImpresos::contar(db::Connection& connection, int ano, const std::vector<qint64>& expedientes,
                           const std::function<void(bool)>& leida, const Conteo& conteo)
{
    vaciar();
    const size_t lotes = (expedientes.size() + expedientesPorLote - 1) / expedientesPorLote;
    const auto pedirLote = [&](db::Connection& conexion, size_t lote) {
        return pedir(conexion, ano, expedientes, lote * expedientesPorLote);
    };
    struct Contado {
        std::vector<Value> conTitular;
        std::vector<int> paginas;
    };
    // What counts batches on one thread: cursors of its own, with copies of the look-ups, and its own
    // layouts.
    class Contador {
    public:
        Contador(const DatosImpresos& datos, const Conteo& conteo) : m_datos(datos), m_medir(conteo.medidor())
        {
            for (const auto& [nombre, filas] : conteo.consultas)
                m_cursores.create(nombre).assign(filas);
            for (const CursorImpreso& cursor : datos.m_definicion)
                m_cursores.create(cursor.nombre);
        }

        Contado contar(std::vector<db::Ahead>& lecturas)
        {
            // Plain: the workers' batches at once, each decoded, would raise the count's peak.
            Contado contado{m_datos.agregarLote(m_cursores, lecturas, false)};
            if (!contado.conTitular.empty()) {
                m_datos.relacionar(m_cursores);
                contado.paginas = m_medir(m_cursores);
            }
            m_datos.vaciar(m_cursores);
            return contado;
        }

    private:
        const DatosImpresos& m_datos;
        DataSession m_cursores;
        std::function<std::vector<int>(const DataSession&)> m_medir;
    };
    // All under the mutex.
    struct {
        std::mutex mutex;
        std::condition_variable cambio;
        size_t siguiente = 0;
        /// The earliest batch that failed, and how; none is taken after it.
        size_t fallido = std::numeric_limits<size_t>::max();
        std::exception_ptr fallo;
        /// Counted and not yet told, by the batch's number.
        std::map<size_t, Contado> contados;
        /// The workers that have not ended.
        size_t trabajando = 0;
    } comun;
    const auto avisar = [&](const auto& cambiar) {
        {
            const std::scoped_lock unoAlaVez(comun.mutex);
            cambiar();
        }
        comun.cambio.notify_all();
    };

    // A worker that cannot open its connection takes no batch, and leaves them to those that could. One that
    // could asks for its next batch before it measures the one it has, so that the server reads while it
    // measures. Its failure is the failure of the earliest batch that it has not counted, and the batches
    // before it are counted still, so that the clerk is told of them as a reading in turn would have told.
    const auto trabajar = [&](const std::stop_token& parar, const std::unique_ptr<db::Connection>& propia) {
        const QScopeGuard terminado([&] { avisar([&] { --comun.trabajando; }); });
        try {
            propia->open();
        } catch (...) {
            return;
        }
        std::optional<size_t> pendiente;
        try {
            Contador contador(*this, conteo);
            const auto tomar = [&]() -> std::optional<std::pair<size_t, std::vector<db::Ahead>>> {
                size_t lote = 0;
                {
                    const std::scoped_lock unoAlaVez(comun.mutex);
                    if (parar.stop_requested() || comun.siguiente >= std::min(lotes, comun.fallido))
                        return std::nullopt;
                    lote = comun.siguiente++;
                }
                pendiente = pendiente.value_or(lote);
                return std::pair(lote, pedirLote(*propia, lote));
            };
            for (auto actual = tomar(); actual && !parar.stop_requested();) {
                auto siguiente = tomar();
                Contado contado = contador.contar(actual->second);
                avisar([&] { comun.contados.emplace(actual->first, std::move(contado)); });
                actual = std::move(siguiente);
                pendiente = actual ? std::optional(actual->first) : std::nullopt;
            }
        } catch (...) {
            avisar([&] {
                if (pendiente.value_or(0) < comun.fallido) {
                    comun.fallido = pendiente.value_or(0);
                    comun.fallo = std::current_exception();
                }
            });
        }
    };
    std::vector<std::jthread> trabajadores;
    // Stopped and waited for however this thread leaves, before what they share goes. What their batches
    // took goes back to the system, which would otherwise keep it in their threads' heaps beside the
    // printing's own.
    const QScopeGuard esperar([&] {
        for (std::jthread& trabajador : trabajadores)
            trabajador.request_stop();
        trabajadores.clear();
        malloc_trim(0);
    });
    comun.trabajando = std::min<size_t>(std::max(conteo.trabajadores, 1), lotes);
    for (size_t trabajador = 0; trabajador < comun.trabajando; ++trabajador)
        trabajadores.emplace_back(trabajar, connection.sibling());

    // This connection is idle meanwhile: the server reads the second reading's first batch on it.
    m_adelantado = pedirLote(connection, 0);
    m_loteAdelantado = {ano, loteDe(expedientes, 0)};
    // When the workers have all ended and left a batch neither counted nor failed, none could open its
    // connection: this thread counts the rest on its own, after that read, reading ahead as a reading in turn
    // does.
    std::optional<Contador> aqui;
    std::vector<db::Ahead> lecturas;
    for (size_t lote = 0; lote < lotes; ++lote) {
        std::optional<Contado> contado;
        if (!aqui) {
            std::unique_lock unoAlaVez(comun.mutex);
            comun.cambio.wait(unoAlaVez, [&] {
                return comun.contados.contains(lote) || lote >= comun.fallido || comun.trabajando == 0;
            });
            if (comun.contados.contains(lote))
                contado = std::move(comun.contados.extract(lote).mapped());
            else if (lote >= comun.fallido)
                std::rethrow_exception(comun.fallo);
        }
        if (!contado) {
            if (!aqui) {
                aqui.emplace(*this, conteo);
                lecturas = pedirLote(connection, lote);
            }
            std::vector<db::Ahead> siguiente = pedirLote(connection, lote + 1);
            contado = aqui->contar(lecturas);
            lecturas = std::move(siguiente);
        }
        for (const Value& expediente : loteDe(expedientes, lote * expedientesPorLote))
            leida(std::ranges::binary_search(contado->conTitular, expediente));
        if (!contado->conTitular.empty() && !conteo.contado(contado->paginas))
            return;
    }
}

void DatosImpresos::relacionar(DataSession& cursors) const
{
    cursors[m_definicion.front().nombre].first();
    for (const CursorImpreso& hijo : m_definicion | std::views::drop(1))
        cursors[hijo.nombre].relateTo(cursors[hijo.padre], hijo.enlace);
}

void DatosImpresos::agregar(DataSession& cursors, const CursorImpreso& destino, db::Result filas) const
{
    Cursor& cursor = cursors[destino.nombre];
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
