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
};

std::vector<CursorImpreso> cursoresDeDeclaracion();
std::vector<CursorImpreso> cursoresDeHojaResumen();

/// The cursors of one mass report, kept in a screen's data session.
class DatosImpresos {
public:
    DatosImpresos(DataSession& cursors, std::vector<CursorImpreso> definicion);

    /// A reading alone, or one of two of the same declarations: while the first uses its last batch, the
    /// server reads the first batch again for the second, which follows at once.
    enum class Vuelta { Unica, Primera, Segunda };

    /// Reads the declarations, given in ascending order, many at a time. `leida` is told of each one, and
    /// whether it will be printed. With `usarLote`, each batch takes the place of the one before and is
    /// handed to it, related and at its first row, and the reading stops when it answers false; without,
    /// the cursors end with every batch.
    void llenar(db::Connection& connection, int ano, const std::vector<qint64>& expedientes,
                const std::function<void(bool tieneTitular)>& leida,
                const std::function<bool()>& usarLote = {}, Vuelta vuelta = Vuelta::Unica);
    void vaciar();

private:
    void agregar(const CursorImpreso& destino, db::Result filas);
    void relacionar();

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
