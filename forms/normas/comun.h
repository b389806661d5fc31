#pragma once

// What the screens of norms have in common.

#include "normas/norma.h"
#include "ui/base_screens.h"

namespace vask::normas {

inline const QString avisoDePrograma = "aviso de programa";
inline const Message registroGrabado{"Registro Grabado Correctamente", Message::Question};
inline const Message registroNoGrabado{grabacionFallida.text, Message::Question, grabacionFallida.title};

/// Blue while the norm is pending, red when it was rejected.
QColor colorDeEstado(const CursorRow& norma);

/// The columns that describe a block side, after the one given.
std::vector<Col> columnasDeLado(Col primera);

/// The boxes by which a screen searches for norms. The motives stay in its cursor tipo_ordenanza.
class Criterios final : public Panel {
public:
    Criterios(Screen& screen, const QString& rotuloDelNumero, Action buscar);

    // Null while the box is empty.
    Value numero() const { return txtNota.value(); }
    Value motivo() const { return txtMotivo.value(); }
    Value ano() const { return txtAno.value(); }

private:
    Cursor& tipo_ordenanza;
    bctextbox& txtNota;
    bctextbox& txtMotivo;
    bctextbox& txtAno;
};

} // namespace vask::normas
