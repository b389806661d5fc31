#pragma once

#include "cursor/cursor.h"

namespace vask::impresion {

/// The unit's block sides, once for each of their cadastral links, with every name that the lists show.
/// `enlace` is the key of the link, which candidates carry too.
db::Query consultaDeLados();
/// The same of these block sides only.
db::Query consultaDeLados(const std::vector<Value>& lados);
/// The declarations of the unit with a summary for the year and where their properties lie: the next
/// `cuantos` after the id `desde`, or all of them, in the order of their ids.
db::Query consultaDeCandidatos(int ano, const Value& desde, std::optional<int> cuantos);

/// One of the lists that narrow the candidates.
struct Criterio {
    QString etiqueta;
    QString control;
    QString cursor;
    QString columna;
    /// Shown after the code.
    QString columnaDeNombre;
    int largoDeNombre = -1;
    bool todasAlInicio = false;
    /// How the filter text names the column, where that is not `columna`.
    QString enFiltro;
};

/// From the development down to the kilometre.
const std::vector<Criterio>& criterios();

/// A declaration as the print list shows it.
struct Candidato {
    Value predio_expediente_id;
    QString numero_declaracion;
    QString numero_recepcion;
};

/// The choices made in the lists, each of which narrows the lists after it.
class Seleccion {
public:
    struct Entrada {
        QString nombre;
        QString codigo;
    };
    static inline const QString todas = "*";

    Seleccion();

    /// The block sides of these candidates whose links are not known yet, each once.
    std::vector<Value> ladosDe(const db::Result& candidatos) const;
    /// Knows more block sides, so that a candidate is read with their names in one pass; those known are
    /// skipped. A candidate's side is added before the candidate.
    void agregarLados(const db::Result& lados);
    /// Adds candidates, of which those on none of the known block sides are none. Every list goes back to
    /// all.
    void agregar(const db::Result& candidatos);
    int cantidad() const { return std::ssize(m_candidatos); }

    /// What the list offers under the choices above it; nothing at all without candidates.
    std::vector<Entrada> entradas(int lista) const;
    /// The lists after it go back to all. A blank code, like `todas`, is no condition.
    void elegir(int lista, const QString& codigo);

    /// The candidates that every choice lets through, in the order read.
    std::vector<Candidato> elegidos() const;
    /// The conditions, for the clerk to read. It is never evaluated.
    QString texto() const;

private:
    struct Lista {
        std::vector<Entrada> entradas;
        QHash<QString, int> entradaDeNombre;
        std::vector<int> entradaDeCandidato;
        QString eleccion;
        /// The candidates that the lists above let through, shared by the lists after a choice.
        std::shared_ptr<const std::vector<int>> candidatos;
    };

    int entrada(int lista, const QString& codigo, const QString& nombre);
    /// Those that the list lets through of the ones that the lists above do.
    std::shared_ptr<const std::vector<int>> pasan(int lista) const;

    std::vector<Lista> m_listas;
    /// The lists whose column is the block side's, and the entries of each link in them.
    std::vector<int> m_deLado;
    std::vector<int> m_entradasDeLado;
    /// The number of each link known, by its key.
    QHash<qint64, int> m_lado;
    std::vector<Candidato> m_candidatos;
};

} // namespace vask::impresion
