#pragma once

#include "db/connection.h"

namespace vask {

/// A list of the unit's named places: its developments, or its streets. Both tables have a code that is
/// called like the table, a type, a name that is unique within the type, a formal condition and a state.
class Nomenclador {
public:
    static const Nomenclador habilitaciones;
    static const Nomenclador vias;

    const QString& columnaCodigo() const { return m_tabla; }
    QString columnaTipo() const { return "tipo_" + m_tabla; }

    /// The types on offer: cod_detalle, nombre.
    db::Query tipos() const;
    /// An empty criterion does not count. Each row also has nombre_tipo, the name of its type if on offer.
    db::Query buscar(const Value& tipo, const QString& nombre, const Value& formal) const;

    /// Some row other than `salvo` has this type and name.
    bool nombreRepetido(db::Executor& db, const Value& tipo, const QString& nombre,
                        const Value& salvo = {}) const;
    /// It has block sides.
    bool enUso(db::Executor& db, const Value& codigo) const;

    /// Other workstations that add to the unit's list wait until the transaction ends.
    qint64 siguienteCodigo(db::Transaction& tx) const;
    void insertar(db::Executor& db, const Record& fila) const { db.insert(m_tabla, fila); }
    /// False when the row is gone.
    bool actualizar(db::Executor& db, const Record& fila, const Record& cambios) const;

private:
    Nomenclador(QString tabla, int primerCodigo, QString orden)
        : m_tabla(std::move(tabla)), m_primerCodigo(primerCodigo), m_orden(std::move(orden))
    {
    }

    QString m_tabla;
    int m_primerCodigo;
    QString m_orden;
};

/// The lowest and the highest block number of a street's block sides.
struct CuadrasUsadas {
    qint64 primera;
    qint64 ultima;

    /// Nothing for a street without block sides.
    static std::optional<CuadrasUsadas> leer(db::Executor& db, const Value& via);
};

void bloquearVia(db::Transaction& tx, const Value& via);

} // namespace vask
