#pragma once

#include "ui/screen.h"

namespace vask::normas {

/// Opens the norm with this header, or a new one, over the list of norms. Answers its id if it was saved.
Value abrir_wq_nota_ordenanza_new(Opener lista, const std::optional<Record>& cabecera = {});

} // namespace vask::normas
