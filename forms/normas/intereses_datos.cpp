/*
 * Builds the query for the stored months of one tribute and year, sorted by month.
 */
#include "normas/intereses_datos.h"

namespace vask::intereses {

db::Query meses(int tributo, int ano)
{
    return {R"(SELECT * FROM mes_aplicacion
                WHERE sec_ejec = :sec_ejec AND tributo = :tributo AND ano_aplicacion = :ano
                ORDER BY mes_aplicacion)",
            {{"tributo", tributo}, {"ano", ano}}};
}

} // namespace vask::intereses
