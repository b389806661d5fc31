#pragma once

#include "declaracion/declaracion.h"

namespace vask::declaracion {

/// The statements that store a declaration's copies, a step for each table. They change no copy. They go to
/// the server together with the transaction's next statement, in one round trip.
class Grabacion {
public:
    /// `hoy` is the server's day; `eliminada` is the number of a line to delete in place of storing it.
    Grabacion(db::Transaction& tx, const Declaracion& declaracion, const Value& hoy, qint64 eliminada = 0);

    void transaccion_predio_expediente(qint64 predio_id) const;
    void transaccion_predio_resumen() const;
    void transaccion_predio_transferencia() const;
    void transaccion_caracteristica_valorizada() const;
    void transaccion_predio_caracteristica() const;
    void transaccion_predio_propietario(qint64 predio_id) const;
    void transaccion_predio_expediente_propietario(qint64 predio_id) const;
    void transaccion_predio_expediente_conyuge(qint64 predio_id) const;
    void transaccion_predio_anual(qint64 predio_id) const;

private:
    void escribir(const db::Query& sentencia) const;
    /// Inserts the row of an added copy and updates that of any other.
    void guardar(const QString& tabla, const CursorRow& copia, const Record& valores,
                 const Record& clave) const;
    void guardarPersona(const Cursor& copia, int parentesco, qint64 predio_id) const;

    db::Transaction& m_tx;
    const Declaracion& dj;
    const qint64 m_eliminada;
    const Record m_clave;
    const Value m_hoy;
};

} // namespace vask::declaracion
