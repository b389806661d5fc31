#pragma once

#include "cursor/data_session.h"

namespace vask::impresion {

/// A cursor of a mass report, and the statement that reads its rows for the declarations `:ids` in `:ano`.
struct CursorImpreso {
    QString nombre;
    QString sql;
    /// Empty for the master cursor, which comes first and has a row for each declaration with a titular.
    QString padre;
    QStringList enlace = {"predio_expediente_id"};
    /// Planned for each batch. Any other is kept by each connection and planned as the server decides, most
    /// often once: where a plan made for any batch reads it far slower, it is planned for its batch.
    bool planPorLote = false;
};

std::vector<CursorImpreso> cursoresDeDeclaracion();
std::vector<CursorImpreso> cursoresDeHojaResumen();

/// The cursors of one mass report, kept in a screen's data session.
class DatosImpresos {
public:
    DatosImpresos(DataSession& cursors, std::vector<CursorImpreso> definicion);

    /// A reading alone, or the second of the same declarations after contar, which has had the server read
    /// its first batch meanwhile.
    enum class Vuelta { Unica, Segunda };

    /// Reads the declarations, given in ascending order, many at a time. `leida` is told of each one, and
    /// whether it will be printed. With `usarLote`, each batch takes the place of the one before and is
    /// handed to it, related and at its first row, and the reading stops when it answers false; without,
    /// the cursors end with every batch.
    void llenar(db::Connection& connection, int ano, const std::vector<qint64>& expedientes,
                const std::function<void(bool tieneTitular)>& leida,
                const std::function<bool()>& usarLote = {}, Vuelta vuelta = Vuelta::Unica);
    void vaciar();

    /// A count of the pages of every batch, read and measured on a few workers beside this thread.
    struct Conteo {
        /// What the layouts read beside the batch, which each worker's cursors hold too: a name and its rows.
        std::vector<std::pair<QString, db::Result>> consultas;
        /// Called on each thread that counts, for it alone: what gives the pages of each job over the cursors
        /// handed to it, which hold one batch, related and at its first row. It must touch nothing that
        /// another thread uses.
        std::function<std::function<std::vector<int>(const DataSession&)>()> medidor;
        /// On this thread, in the batches' order, with the pages of each batch that has a titular; the count
        /// stops when it answers false.
        std::function<bool(const std::vector<int>& paginas)> contado;
        int trabajadores = 1;
    };

    /// Counts the pages of the declarations, given in ascending order, batch by batch as llenar reads them:
    /// each worker reads the batches that it takes on a connection of its own and measures them over cursors
    /// of its own, dropping each once counted. This thread tells `leida` and `conteo.contado` of them in
    /// order, and meanwhile asks `connection` for the first batch of the second reading. A worker that cannot
    /// open its connection leaves the batches to those that could, and when none could this thread counts
    /// them on `connection`, after that read. A failure of a batch stops them all and is thrown here.
    void contar(db::Connection& connection, int ano, const std::vector<qint64>& expedientes,
                const std::function<void(bool tieneTitular)>& leida, const Conteo& conteo);

private:
    /// The reads of the batch that begins at `desde`.
    std::vector<db::Ahead> pedir(db::Connection& connection, int ano, const std::vector<qint64>& expedientes,
                                 size_t desde) const;
    /// Puts each reading's rows in its cursor, and answers the declarations of the master's rows: those with
    /// a titular. `decodificadas` keeps each column decoded once read (Result::keepingDecoded).
    std::vector<Value> agregarLote(DataSession& cursors, std::vector<db::Ahead>& lecturas,
                                   bool decodificadas) const;
    void agregar(DataSession& cursors, const CursorImpreso& destino, db::Result filas) const;
    void relacionar(DataSession& cursors) const;
    void vaciar(DataSession& cursors) const;

    DataSession& m_cursors;
    std::vector<CursorImpreso> m_definicion;
    /// The first batch that a first reading asked for the second, and which it is.
    std::vector<db::Ahead> m_adelantado;
    std::pair<int, std::vector<Value>> m_loteAdelantado;
};

/// The unit's row, for the letterhead.
db::Query consultaDeEjecutora();
/// The names of the codes that the layouts print: lista, codigo, descripcion.
db::Query consultaDeDescripciones();

} // namespace vask::impresion
