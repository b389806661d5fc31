#pragma once

#include "report/blocks.h"

// The house style: every paper of the office has the same letterhead and footer.

namespace vask::reports {

using namespace report;

/// The session's application year.
Source anoDeAplicacion();

struct Membrete {
    /// The layout's name, which the footer shows and PDF files take.
    QString nombre;
    QString titulo;
    /// The unit's name, from whichever cursor the screen keeps it in.
    Source unidad;
    /// Under the title: a number, a period.
    Source subtitulo;
    Source ano = anoDeAplicacion();
    QPageLayout::Orientation orientacion = QPageLayout::Portrait;
};

/// The blocks once, running on from page to page.
Layout listado(const Membrete& membrete, Blocks cuerpo);
/// The blocks for each row, each time from a new page.
Layout documento(const Membrete& membrete, Rows filas, Blocks cuerpo);

Source siNo(const Source& marca);
Source activo(const Source& estado);

} // namespace vask::reports
