/*
 * Lists the streets in the VIA cursor with the range that each one covers, and counts them at the
 * end.
 */
#include "reports/estilo.h"
#include "reports/reports.h"

namespace vask::reports {
namespace {

/// Block numbers are whole; only a highway's kilometres have decimals.
Source extremo(const Source& valor)
{
    // A value equal to its own rounding is printed without decimals, otherwise with three: 12
    // stays 12, while 12.5 becomes 12.500. The number is compared, not its text, so 12.000 also
    // prints as 12. Alignment is set to the right here because the format is a custom one.
    return valor.formatted(
        [](const Value& v) { return v.number().grouped(v.number() == v.number().rounded(0) ? 0 : 3); },
        Align::Right);
}

} // namespace

Layout wq_rep_vias()
{
    return listado({.nombre = "wq_rep_vias", .titulo = "Listado de Vías", .unidad = "Ejecutora.nombre"},
                   {Table{
                       .rows = "VIA",
                       .columns = {{"Unidad", 8, code("sec_ejec", 6)},
                                   {"Código", 7, code("via", 4)},
                                   {"Tipo", 14, "tipo_via_descripcion"},
                                   {"Nombre", 30, "nombre"},
                                   {"Alias", 17, "alias"},
                                   {"Inicio", 8, extremo("inicio")},
                                   {"Fin", 8, extremo("fin")},
                                   {"Formal", 7, siNo("es_formal").centred()},
                                   {"Estado", 8, activo("estado")}},
                       .countLabel = "Total de vías",
                   }});
}

} // namespace vask::reports
