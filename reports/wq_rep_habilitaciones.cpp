/*
 * Lists the developments in the HABILITACION cursor, ungrouped and with a final count.
 */
#include "reports/estilo.h"
#include "reports/reports.h"

namespace vask::reports {

Layout wq_rep_habilitaciones()
{
    // The unit is padded to six digits and the development to four, so 25 prints as 0025, the same
    // form that heads the groups in the location listings. The seven widths add up to 100.
    return listado({.nombre = "wq_rep_habilitaciones",
                    .titulo = "Listado de Habilitaciones",
                    .unidad = "Ejecutora.nombre"},
                   {Table{
                       .rows = "HABILITACION",
                       .columns = {{"Unidad", 8, code("sec_ejec", 6)},
                                   {"Código", 7, code("habilitacion", 4)},
                                   {"Tipo", 25, "tipo_habilitacion_descripcion"},
                                   {"Nombre", 32, "nombre"},
                                   {"Alias", 13, "alias"},
                                   {"Formal", 7, siNo("es_formal").centred()},
                                   {"Estado", 8, activo("estado")}},
                       .countLabel = "Total de habilitaciones",
                   }});
}

} // namespace vask::reports
