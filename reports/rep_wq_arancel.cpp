/*
 * Lists the land tariffs per square metre, one row of CurArancel for each, grouped by development.
 * The columns that place the block side come from columnasDeCuadra, and the four given here are
 * appended after them.
 */
#include "reports/reports.h"
#include "reports/ubicacion.h"

namespace vask::reports {

Layout rep_wq_arancel()
{
    return listado(
        {.nombre = "rep_wq_arancel", .titulo = "Listado de Aranceles", .unidad = "Ejecutora.nombre"},
        {Table{
            .rows = "CurArancel",
            .columns = columnasDeCuadra({{"Sector Catastral", 16, "sector_descripcion"},
                                         {"Manzana Catastral", 17, "manzana_descripcion"},
                                         {"Formal", 8, siNo("es_formal").centred()},
                                         {"Arancel por m² (S/)", 10, amount("arancel")}}),
            .groupBy = habilitacion(),
            .countLabel = "Total de registros",
        }});
}

} // namespace vask::reports
