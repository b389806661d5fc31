/*
 * Lays out the unit values of construction, with one row per category and one column per building
 * element, under the natural region of the unit. Zero amounts are blanked by unlessZero, and a
 * notice follows the table when the figures are samples.
 */
#include "reports/estilo.h"
#include "reports/reports.h"

namespace vask::reports {

Layout wq_rep_Valor_Unitario()
{
    return listado(
        {.nombre = "wq_rep_Valor_Unitario",
         .titulo = "Valores Unitarios de Edificación",
         .unidad = "Ejecutora.nombre",
         .subtitulo = named("Ejecutora.region_natural",
                            {{"1", "Región Costa"}, {"2", "Región Sierra"}, {"3", "Región Selva"}})},
        // As on the screen, a category with no value for an element stays blank.
        {Table{
             .title = "Valores por metro cuadrado de área construida",
             .rows = "Categoria",
             .columns = {{"Categoría", 10, Source("letra").centred()},
                         {"Muros y Columnas", 13, amount(unlessZero("muro"))},
                         {"Techos", 13, amount(unlessZero("techo"))},
                         {"Pisos", 13, amount(unlessZero("piso"))},
                         {"Puertas y Ventanas", 13, amount(unlessZero("puerta"))},
                         {"Revestimientos", 14, amount(unlessZero("revestimiento"))},
                         {"Baños", 13, amount(unlessZero("bano"))},
                         {"Instalaciones Eléctricas", 13, amount(unlessZero("electrica"))}},
         },
         When{[](const Scope& scope) {
                  // One row flagged es_muestra is enough to mark the whole table, since a reader
                  // could not tell which figures are samples. With no rows any_of is false, and
                  // the notice is not printed.
                  return std::ranges::any_of(scope.cursors["Categoria"].rows(),
                                             [](const CursorRow& fila) { return fila["es_muestra"].flag(); });
              },
              {Paragraph{literal("Valores de muestra: no son los oficiales")}}}});
}

} // namespace vask::reports
