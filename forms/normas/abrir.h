/*
 * Declares the functions that open three screens, each from an Opener.
 */
#pragma once

#include "ui/screen.h"

namespace vask {

void abrir_wq_nota_ordenanza_lista(Opener opener);
void abrir_wq_aprob_nota_ordenanza(Opener opener);
void abrir_wq_mant_intereses(Opener opener);

} // namespace vask
