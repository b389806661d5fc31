/*
 * Lists the taxpayers in the Persona cursor, one row each, without grouping and with a final
 * count.
 */
#include "reports/estilo.h"
#include "reports/reports.h"

namespace vask::reports {

Layout wq_rep_contribuyentes()
{
    // The first name column also holds the registered name of a company, hence its greater width.
    // The four widths add up to 100.
    return listado({.nombre = "wq_rep_contribuyentes",
                    .titulo = "Listado de Contribuyentes",
                    .unidad = "Ejecutora.nombre"},
                   {Table{
                       .rows = "Persona",
                       .columns = {{"Código", 11, code("persona_municipio_id", 10)},
                                   {"Apellido Paterno / Razón Social", 36, "apellido_paterno"},
                                   {"Apellido Materno", 23, "apellido_materno"},
                                   {"Nombres", 30, "nombre"}},
                       .countLabel = "Total de contribuyentes",
                   }});
}

} // namespace vask::reports
