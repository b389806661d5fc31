#pragma once

#include "declaracion/declaracion.h"

namespace vask::declaracion {

inline const Message numeroRepetido = "Número de Declaración ya se encuentra ingresado";
inline const Message sinContribuyente{"No se ha seleccionado un Contribuyente", Message::Information};

/// Why a declaration cannot be saved.
struct Falta {
    Message mensaje;
    QString caja = {}; ///< the object name of the box that mends it
};

/// The first rule that fails on the pages being edited. It also settles the property anew, so that what is
/// saved is the address shown.
std::optional<Falta> validacion(Declaracion& dj);

/// A declaration or reception number with its zeros; empty unless its leading digits count above 0.
QString numeroDeDocumento(const Value& tecleado);
bool porcentajeValido(const Value& porcentaje);
/// Whether a motive offers this code of its list of specifications.
bool admiteEspecificacion(int motivoDeclarado, int especificacion);

} // namespace vask::declaracion
