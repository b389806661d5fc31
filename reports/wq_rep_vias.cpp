#include "reports/estilo.h"
#include "reports/reports.h"

namespace vask::reports {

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
                                   {"Inicio", 8, amount("inicio", 3)},
                                   {"Fin", 8, amount("fin", 3)},
                                   {"Formal", 7, siNo("es_formal").centred()},
                                   {"Estado", 8, activo("estado")}},
                       .countLabel = "Total de vías",
                   }});
}

} // namespace vask::reports
