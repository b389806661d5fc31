#pragma once

#include "ui/controls.h"

/// The looks of the declaration screen, where a layout alone does not give them.
namespace vask::declaracion {

/// The buttons side by side, each over the name of its key.
QWidget& barraDeTeclas(std::initializer_list<QPushButton*> botones);

/// Numbers the page's boxes as the printed form does, and lines up the columns of its groups.
void presentarComoFormulario(QWidget& pagina);

/// The buttons that end a list dialog.
Item aceptarOCancelar(Screen& dialogo, Action aceptar);

inline constexpr int anchoDeRotulos = 184;

} // namespace vask::declaracion
