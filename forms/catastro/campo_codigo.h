#pragma once

#include "ui/panel.h"

namespace vask {

/// A code box whose list may depend on other boxes, and so is read anew for each check and each F1.
class CampoCodigo {
public:
    /// The list has the columns codigo and nombre; its pick-list shows `rotulo` beside the code.
    CampoCodigo(Panel& panel, bctextbox& caja, const QString& titulo, std::function<db::Query()> consulta,
                const QString& rotulo = "nombre");
    CampoCodigo(const CampoCodigo&) = delete;

    /// A failure shows its notes, leaves the list empty and answers false.
    bool leer();
    /// A code that the list lacks is emptied, after the note if there is one. An empty box passes.
    bool comprobar(const QString& nota = {});

    /// A column of the code's row; null without one.
    Value operator[](const QString& columna) const { return caja.listed()[columna]; }
    /// A display-only box that shows such a column.
    bctextbox& dato(const QString& name, const QString& columna = "nombre", const QString& caption = {});

    bctextbox& caja;
    Cursor& lista;

private:
    Panel& m_panel;
    const std::function<db::Query()> m_consulta;
};

} // namespace vask
