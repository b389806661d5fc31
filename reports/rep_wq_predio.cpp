/*
 * Lists the properties in CurPredios, grouped by development, with the address details of each
 * after the shared street columns.
 */
#include "reports/reports.h"
#include "reports/ubicacion.h"

namespace vask::reports {

Layout rep_wq_predio()
{
    // The page is landscape because nine columns follow the five shared ones. The property code is
    // three padded parts with hyphens: sector 1, block 12 and sequence 35 print as 01-12-0035. A
    // kilometre of zero is left blank, as most urban addresses would otherwise show a meaningless
    // 0.
    return listado(
        {.nombre = "rep_wq_predio",
         .titulo = "Listado de Predios",
         .unidad = "Ejecutora.nombre",
         .orientacion = QPageLayout::Landscape},
        {Table{
            .rows = "CurPredios",
            .columns = columnasDeCuadra({{"Número", 8, "numero_direccion"},
                                         {"Alterno", 8, "numero_alterno"},
                                         {"Block", 8, "block"},
                                         {"Lote", 8, "lote"},
                                         {"Dpto.", 7, "numero_departamento"},
                                         {"Interior", 7, "interior"},
                                         {"Km", 5, unlessZero("km")},
                                         {"Código de Predio", 13,
                                          joined({code("sector_catastral", 2), code("manzana_catastral", 2),
                                                  code("secuencia_catastral", 4)},
                                                 "-")},
                                         {"Inafecto", 8, siNo("es_inafecto").centred()}}),
            .groupBy = habilitacion(),
            .countLabel = "Total de predios",
        }});
}

} // namespace vask::reports
