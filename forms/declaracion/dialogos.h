#pragma once

#include "declaracion/declaracion.h"
#include "ui/screen.h"

/// The dialogs that only the declaration screen opens.
namespace vask::declaracion {

/// Answers the id of a declaration that nobody else has open, or 0. It may change the session's year.
qint64 abrir_findexp2(Opener opener, Clase clase);
/// Answers the year chosen, or 0.
int abrir_wq_ano_liquidacion(Opener opener);

// Both write into the declaration's copies.
void abrir_wq_conyuge(Opener opener, Declaracion& dj);
void abrir_wq_representante_legal1(Opener opener, Declaracion& dj);

} // namespace vask::declaracion
