/*
 * Lists the monthly late-payment interest and adjustment rates for each tax, as held in Mes_Eje.
 */
#include "base/text.h"
#include "reports/estilo.h"
#include "reports/reports.h"

namespace vask::reports {

Layout wq_rep_TIM()
{
    // The year in the heading is read from the rows' own cursor, not from the session. I.P.M.
    // keeps four decimals where T.I.M. uses the default of amount.
    return listado(
        {.nombre = "wq_rep_TIM",
         .titulo = "Tasa de Interés Moratorio (T.I.M.)",
         .unidad = "Ejecutora.nombre",
         .ano = "Mes_Eje.ano_aplicacion"},
        {Table{
            .rows = "Mes_Eje",
            .columns = {{"Unidad", 9, code("sec_ejec", 6)},
                        {"Tributo", 36, joined({"tributo", "nombre_tributo"})},
                        {"Mes", 17,
                         [](const Scope& s) { return monthName(s["mes_aplicacion"].toInt()).toUpper(); }},
                        {"Días", 8, Source("dias").centred()},
                        {"I.P.M. (%)", 15, amount("ipm", 4)},
                        {"T.I.M. (%)", 15, amount("tim")}},
        }});
}

} // namespace vask::reports
