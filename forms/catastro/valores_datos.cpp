/*
 * Queries for the unit's heading and the valuation tables of one year, and a test for sample rows
 * in what was read.
 */
#include "catastro/valores_datos.h"

namespace vask::valores {

db::Query ejecutora()
{
    // The LEFT JOIN keeps the unit's row when its district is not found; region_natural is then
    // null.
    return {R"(SELECT e.nombre, concat(e.sec_ejec, '  ', e.nombre) AS rotulo, d.region_natural
                 FROM entidad_estado e
                 LEFT JOIN distrito d USING (departamento, provincia, distrito)
                WHERE e.sec_ejec = :sec_ejec)"};
}

db::Query unitarios(int ano)
{
    return {"SELECT * FROM categoria_vw WHERE sec_ejec = :sec_ejec AND ano_aplicacion = :ano ORDER BY letra",
            {{"ano", ano}}};
}

db::Query depreciacion(int ano, int clasificacion)
{
    return {R"(SELECT * FROM cuadro_depreciacion
                WHERE ano_aplicacion = :ano AND clasificacion_predio = :clasificacion
                ORDER BY antiguedad)",
            {{"ano", ano}, {"clasificacion", clasificacion}}};
}

bool sonDeMuestra(const Cursor& valores)
{
    // One marked row is enough; an empty cursor answers false.
    return std::ranges::any_of(valores.rows(),
                               [](const CursorRow& fila) { return fila["es_muestra"].flag(); });
}

} // namespace vask::valores
