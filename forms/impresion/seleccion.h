#pragma once

#include "cursor/cursor.h"

namespace vask::impresion {

/// The unit's block sides, once for each of their cadastral links, with every name that the lists show.
/// `enlace` is the key of the link, which candidates carry too.
db::Query consultaDeLados();
/// The same of these block sides only.
db::Query consultaDeLados(const std::vector<Value>& lados);
/// The declarations of the unit with a summary for the year and where their properties lie: the next
/// `cuantos` after the id `desde`, in the order of their ids, or all of them in no order.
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
    qint64 predio_expediente_id = 0;
    QString numero_declaracion;
    QString numero_recepcion;
};

/// The choices made in the lists, each of which narrows the lists after it.
class Seleccion {
public:
    struct Entrada {
        QString nombre;
        QString codigo;

        bool operator==(const Entrada&) const = default;
    };
    static inline const QString todas = "*";

    Seleccion();

    /// The block sides of these candidates whose links are not known yet, each once.
    std::vector<Value> ladosDe(const db::Result& candidatos) const;
    /// Knows more block sides, so that a candidate is read with their names in one pass; those known are
    /// skipped. A candidate's side is added before the candidate.
    void agregarLados(const db::Result& lados);
    /// Adds candidates, in the order of their ids whatever the order of the rows, after those added before;
    /// those on none of the known block sides are none. Every list goes back to all.
    void agregar(const db::Result& candidatos);
    int cantidad() const { return std::ssize(m_expedientes); }
    Candidato candidato(int numero) const;
    qint64 expediente(int numero) const { return m_expedientes[size_t(numero)]; }

    /// What each list from the first given on offers under the choices above it; nothing at all without
    /// candidates.
    std::vector<std::vector<Entrada>> entradasDesde(int primera) const;
    /// The lists after it go back to all. A blank code, like `todas`, is no condition.
    void elegir(int lista, const QString& codigo);

    /// The numbers of the candidates that every choice lets through, in the order read.
    std::vector<int> elegidos() const;
    /// The conditions, for the clerk to read. It is never evaluated.
    QString texto() const;

private:
    struct Lista {
        std::vector<Entrada> entradas;
        QHash<QString, int> entradaDeNombre;
        /// Of a list of the candidates' own columns; those of a block side's are the side's.
        std::vector<int> entradaDeCandidato;
        QString eleccion;
        /// The candidates that the lists above let through, shared by the lists after a choice.
        std::shared_ptr<const std::vector<int>> candidatos;
    };

    int entrada(int lista, const QString& codigo, const QString& nombre);
    /// Both numbers of the rows, in this order of theirs.
    void agregarNumeros(const db::Result& candidatos, const std::vector<std::pair<qint64, int>>& orden);
    /// Which of the known block sides these candidates lie on.
    std::vector<char> ladosPresentes(const std::vector<int>& candidatos) const;
    /// Which entries of the list the candidates that the lists above let through have, or the block sides
    /// present among them, for a list of the sides' columns.
    std::vector<char> entradasPresentes(int lista, const std::vector<char>& lados) const;
    /// Those that the list lets through of the ones that the lists above do.
    std::shared_ptr<const std::vector<int>> pasan(int lista) const;

    std::vector<Lista> m_listas;
    /// The lists whose column is the block side's, the place of each list among them or -1, and the
    /// entries of each link in them, a link after another.
    std::vector<int> m_deLado;
    std::vector<int> m_enLado;
    std::vector<int> m_entradasDeLado;
    /// The number of each link known, by its key.
    QHash<qint64, int> m_lado;

    // A column for each thing kept of a candidate, which a town of them holds in a fraction of the room
    // that a row of values would take.
    std::vector<qint64> m_expedientes;
    std::vector<int> m_ladoDeCandidato;
    /// Both numbers of every candidate, one after the other, and where each one ends.
    QString m_numeros;
    std::vector<quint32> m_finDeNumero;
};

} // namespace vask::impresion
