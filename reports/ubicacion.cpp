/*
 * Supplies the group heading and the leading columns shared by the listings of block sides,
 * tariffs and properties.
 */
#include "reports/ubicacion.h"

namespace vask::reports {

Source habilitacion()
{
    return joined({code("habilitacion", 4), "tipo_habilitacion_descripcion", "habilitacion_nombre"});
}

std::vector<Table::Column> columnasDeCuadra(const std::vector<Table::Column>& propias)
{
    std::vector<Table::Column> columnas{
        {"Código", 8, code("via", 4)},
        {"Vía", 30, joined({"tipo_via_descripcion", "via_nombre"})},
        {"Mz. Urbana", 8, Source("manzana_urbana").centred()},
        {"Cuadra", 8, Source("cuadra").centred()},
        {"Lado", 8, named("lado", {{"0", "AMBOS"}, {"1", "IMPAR"}, {"2", "PAR"}})}};
    // The listing's own columns always come last, in the order given. The shared five already take
    // 62 units of width.
    columnas.insert(columnas.end(), propias.begin(), propias.end());
    return columnas;
}

} // namespace vask::reports
