#pragma once

#include "ui/panel.h"

namespace vask::predios {

/// A code box whose list depends on other boxes, and so is read anew at F1 and when the box is checked.
class CampoDeLista {
public:
    /// The list has the columns codigo and nombre; its pick-list shows `rotulo` beside the code.
    CampoDeLista(Panel& panel, bctextbox& caja, const QString& titulo, std::function<db::Query()> consulta,
                 const QString& rotulo = "nombre");
    CampoDeLista(const CampoDeLista&) = delete;

    /// A failure shows its notes and stops the action, so that it never passes for an unknown code.
    void leer();
    /// Empties the box, after the note, when it holds a code that is not listed.
    bool comprobar(const QString& nota);
    /// A display-only box with a column of the code's row.
    bctextbox& dato(const QString& name, const QString& columna = "nombre", const QString& caption = {});

    bctextbox& caja;
    Cursor& lista;

private:
    Panel& m_panel;
    std::function<db::Query()> m_consulta;
};

} // namespace vask::predios
