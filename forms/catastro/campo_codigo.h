#pragma once

#include "ui/panel.h"

namespace vask {

/// A box for a code of a list that is read anew for each check and each F1.
class CampoCodigo {
public:
    /// Has the columns codigo and descripcion: every row for a null code, else only that code's.
    using Consulta = std::function<db::Query(const Value& codigo)>;

    /// Sizes the box and gives it its pick-list.
    CampoCodigo(Panel& panel, bctextbox& box, int digitos, const QString& tituloAyuda, Consulta consulta);
    CampoCodigo(const CampoCodigo&) = delete;

    /// Reads the row of the code in the box. False for a code that the list lacks; an empty box passes.
    bool leer();
    /// As leer, and a code that the list lacks is emptied.
    bool comprobar();

    /// A column of the code's row; null without one.
    Value operator[](const QString& columna) const { return box.listed()[columna]; }
    /// A display-only box that shows such a column.
    bctextbox& muestra(const QString& name, const QString& columna = "descripcion",
                       const QString& caption = {});

    bctextbox& box;

private:
    Panel& m_panel;
    Cursor& m_filas;
    const Consulta m_consulta;
};

} // namespace vask
