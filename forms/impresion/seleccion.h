#pragma once

#include "cursor/cursor.h"

namespace vask::impresion {

/// Every declaration of the unit with a summary for the year, and where its property lies.
db::Query consultaDeCandidatos(int ano);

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

/// The choices made in the lists, each of which narrows the lists after it.
class Seleccion {
public:
    struct Entrada {
        QString nombre;
        QString codigo;
    };
    static inline const QString todas = "*";

    /// Reads the candidates once, so that a choice only compares integers.
    explicit Seleccion(const Cursor& candidatos);

    /// What the list offers under the choices above it; nothing at all without candidates.
    std::vector<Entrada> entradas(int lista) const;
    /// The lists after it go back to all. A blank code, like `todas`, is no condition.
    void elegir(int lista, const QString& codigo);

    /// Column and value of each condition.
    Record condiciones() const;
    /// The same, for the clerk to read. It is never evaluated.
    QString texto() const;

private:
    struct Lista {
        std::vector<Entrada> entradas;
        std::vector<int> entradaDeCandidato;
        QString eleccion;
        /// The candidates that the lists above let through.
        std::vector<int> candidatos;
    };

    std::vector<Lista> m_listas;
};

} // namespace vask::impresion
