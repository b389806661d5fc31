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
        {Table{
            .title = "Valores por metro cuadrado de área construida",
            .rows = "Categoria",
            .columns = {{"Categoría", 10, Source("letra").centred()},
                        {"Muros y Columnas", 13, amount("muro")},
                        {"Techos", 13, amount("techo")},
                        {"Pisos", 13, amount("piso")},
                        {"Puertas y Ventanas", 13, amount("puerta")},
                        {"Revestimientos", 14, amount("revestimiento")},
                        {"Baños", 13, amount("bano")},
                        {"Instalaciones Eléctricas", 13, amount("electrica")}},
        }});
}

} // namespace vask::reports
