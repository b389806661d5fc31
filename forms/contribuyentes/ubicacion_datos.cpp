/*
 * Builds the SQL for choosing places: code lists of the whole country, type lists, and the unit's
 * cadastre. The cadastre queries form a chain, each taking codes from a row of the one before: a
 * development gives streets, the two give block sides, and a block side gives cadastral blocks.
 * These four use :sec_ejec without binding it here, so whoever runs them has to supply it. Only
 * deLado runs its query itself.
 */
#include "contribuyentes/ubicacion_datos.h"

namespace vask::ubicacion {
namespace {

/// Each of these tables has its own code in the column of its name.
db::Query lugares(const QString& tabla)
{
    // The table name is pasted into the SQL text, where a bound parameter cannot stand, so callers
    // must pass a fixed name and not typed text.
    return {QString("SELECT *, concat(t.%1, ' - ', left(nombre, 30)) AS rotulo FROM %1 t ORDER BY t.%1")
                .arg(tabla)};
}

db::Query tipos(const QString& tabla)
{
    // lpad fills with blanks to two places, so 5 lines up under 12; it would cut a longer code to
    // two characters.
    return {QString(R"(SELECT t.%1 AS codigo, concat(lpad(t.%1::text, 2), ' - ', descripcion) AS rotulo
                         FROM %1 t
                        WHERE estado = 'A' AND t.%1 <> 0
                        ORDER BY 1)")
                .arg(tabla)};
}

} // namespace

db::Query departamentos()
{
    return lugares("departamento");
}

db::Query provincias()
{
    return lugares("provincia");
}

db::Query distritos()
{
    return lugares("distrito");
}

db::Query tiposDeHabilitacion()
{
    return tipos("tipo_habilitacion");
}

db::Query tiposDeVia()
{
    return tipos("tipo_via");
}

db::Query habilitaciones(const QString& texto)
{
    // The text "lima " is passed as %lima%. ESCAPE '' makes a backslash an ordinary character. The
    // EXISTS keeps out developments without block sides, which would lead to no streets.
    return {R"(SELECT h.habilitacion, h.nombre AS nombre_habilitacion,
                      tipo_habilitacion, t.descripcion AS nombre_tipo_habilitacion
                 FROM habilitacion h
                 JOIN tipo_habilitacion t USING (tipo_habilitacion)
                WHERE h.sec_ejec = :sec_ejec AND h.estado = 'A' AND nombre_buscado(h.nombre) LIKE nombre_buscado(:nombre) ESCAPE ''
                  AND EXISTS (SELECT FROM cuadra_lado c
                               WHERE c.sec_ejec = h.sec_ejec AND c.habilitacion = h.habilitacion)
                ORDER BY h.nombre COLLATE espanol, h.habilitacion)",
            {{"nombre", '%' + texto.trimmed() + '%'}}};
}

db::Query vias(const Value& habilitacion)
{
    // The street needs a block side within this very development; a null code equals nothing in
    // SQL and gives no rows.
    return {R"(SELECT v.via, v.nombre AS nombre_via, tipo_via, t.descripcion AS nombre_tipo_via
                 FROM via v
                 JOIN tipo_via t USING (tipo_via)
                WHERE v.sec_ejec = :sec_ejec AND v.estado = 'A'
                  AND EXISTS (SELECT FROM cuadra_lado c
                               WHERE c.sec_ejec = v.sec_ejec AND c.via = v.via AND c.habilitacion = :habilitacion)
                ORDER BY v.nombre COLLATE espanol, v.via)",
            {{"habilitacion", habilitacion}}};
}

db::Query lados(const Value& habilitacion, const Value& via)
{
    return {R"(SELECT * FROM cuadra_lado
                WHERE sec_ejec = :sec_ejec AND habilitacion = :habilitacion AND via = :via
                ORDER BY manzana_urbana, cuadra, lado)",
            {{"habilitacion", habilitacion}, {"via", via}}};
}

db::Query manzanas(const Value& cuadraLadoId)
{
    return {R"(SELECT sector_catastral, sector_descripcion AS nombre_sector_catastral,
                      manzana_catastral, manzana_descripcion AS nombre_manzana_catastral
                 FROM cuadra_lado_catastro_vw
                WHERE sec_ejec = :sec_ejec AND cuadra_lado_id = :id
                ORDER BY sector_catastral, manzana_catastral)",
            {{"id", cuadraLadoId}}};
}

Record deLado(db::Executor& db, const Value& cuadraLadoId)
{
    // A development code of 0 becomes null and joins nothing, yet the LEFT JOIN keeps the block
    // side. The street join is an inner one: without its street, no row comes back.
    const QString sql =
        R"(SELECT h.tipo_habilitacion AS TipoHabilitacion, left(h.nombre, 30) AS NombreHabilitacion,
                                  v.tipo_via AS TipoVia, left(v.nombre, 30) AS NombreVia,
                                  c.manzana_urbana AS ManzanaUrbana, c.cuadra, c.lado,
                                  c.cuadra_lado_id AS CuadraLadoID
                             FROM cuadra_lado c
                             JOIN via v USING (sec_ejec, via)
                             LEFT JOIN habilitacion h
                               ON (h.sec_ejec, h.habilitacion) = (c.sec_ejec, nullif(c.habilitacion, 0))
                            WHERE c.cuadra_lado_id = :id)";
    return db.one(sql, {{"id", cuadraLadoId}}).value_or(Record{});
}

} // namespace vask::ubicacion
