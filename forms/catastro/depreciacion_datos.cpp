/*
 * Builds, without running them, the query for the unit's heading and the one for the depreciation
 * rows of a year and classification, in order of age.
 */
#include "catastro/depreciacion_datos.h"

namespace vask::depreciacion {

db::Query ejecutora()
{
    return {"SELECT concat(sec_ejec, '  ', nombre) AS rotulo FROM entidad_estado WHERE sec_ejec = :sec_ejec"};
}

db::Query cuadro(int ano, int clasificacion)
{
    return {R"(SELECT * FROM cuadro_depreciacion
                WHERE ano_aplicacion = :ano AND clasificacion_predio = :clasificacion
                ORDER BY antiguedad)",
            {{"ano", ano}, {"clasificacion", clasificacion}}};
}

} // namespace vask::depreciacion
