/*
 * Lists block sides with their cadastral sector and block, grouped by development. It shares its
 * leading columns with the other location listings.
 */
#include "reports/reports.h"
#include "reports/ubicacion.h"

namespace vask::reports {

// The final count is of rows, not of sides: one side touching two cadastral blocks adds 2. That is
// why its label speaks of records.
Layout rep_wq_cuadra_lado()
{
    return listado({.nombre = "rep_wq_cuadra_lado",
                    .titulo = "Listado de Cuadras y Lados",
                    .unidad = "Ejecutora.nombre"},
                   {Table{
                       .rows = "CurCuadra_Lado_Catastro_VW",
                       .columns = columnasDeCuadra({{"Sector Catastral", 17, "sector_descripcion"},
                                                    {"Manzana Catastral", 17, "manzana_descripcion"},
                                                    {"Formal", 8, siNo("es_formal").centred()}}),
                       .groupBy = habilitacion(),
                       // A side has a row for each cadastral block that it touches.
                       .countLabel = "Total de registros",
                   }});
}

} // namespace vask::reports
