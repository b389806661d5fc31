#pragma once

#include "reports/estilo.h"

// What the declaration and the summary sheet have in common.

namespace vask::reports {

/// The name of a two-digit code in one of the lists of CurDescripciones.
Source nombreEn(const QString& lista, const Source& codigo);
/// "04 DECLARACIÓN ANUAL"; blank for a code of 0.
Source descrito(const QString& lista, const Source& codigo);

/// The boxes that identify a person.
std::vector<Section::Box> persona(const QString& papel, const Source& tipoDoc, const Source& numDoc,
                                  const Source& apellidos, const Source& nombres);

/// The letterhead of both sheets of a declaration.
Membrete membreteDeDeclaracion(const QString& nombre, const QString& hoja);
Signatures firmasDeDeclaracion();

} // namespace vask::reports
