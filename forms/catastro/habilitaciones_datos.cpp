/*
 * Reads the unit's developments and their types: the search and its lookups build queries for the
 * caller to run, while the checks and the next code run at once on the executor given.
 */
#include "catastro/habilitaciones_datos.h"

namespace vask::habilitaciones {

db::Query tipos()
{
    return {R"(SELECT lpad(tipo_habilitacion::text, 2, '0') AS cod_detalle, descripcion AS nombre, estado
                 FROM tipo_habilitacion
                WHERE estado = 'A' AND tipo_habilitacion <> 0
                ORDER BY tipo_habilitacion)"};
}

db::Query buscar(const Value& tipo, const QString& nombre, const Value& formal)
{
    // The conditions on the type stand in the join, not in WHERE, so a development whose type is
    // inactive or 0 is still listed, with a null nombre_habilitacion. ESCAPE '' makes a backslash
    // an ordinary character. A name "  SAN " searches for "%SAN%", and an empty one for "%%".
    return {R"(SELECT h.*, t.descripcion AS nombre_habilitacion
                 FROM habilitacion h
                 LEFT JOIN tipo_habilitacion t
                   ON t.tipo_habilitacion = h.tipo_habilitacion AND t.estado = 'A' AND t.tipo_habilitacion <> 0
                WHERE h.sec_ejec = :sec_ejec
                  AND (h.tipo_habilitacion = :tipo OR :tipo IS NULL)
                  AND h.nombre LIKE :nombre ESCAPE ''
                  AND (h.es_formal = :formal OR :formal IS NULL)
                ORDER BY h.habilitacion)",
            {{"tipo", tipo.orNull()}, {"nombre", '%' + nombre.trimmed() + '%'}, {"formal", formal.orNull()}}};
}

db::Query porCodigo(const Value& codigo)
{
    return {"SELECT * FROM habilitacion WHERE sec_ejec = :sec_ejec AND habilitacion = :codigo",
            {{"codigo", codigo}}};
}

bool nombreRepetido(db::Executor& db, const Value& tipo, const QString& nombre, const Value& salvo)
{
    // With a null `salvo`, IS DISTINCT FROM is true for every code, so nothing is exempted. Blanks
    // are cut from the stored name alone; `nombre` must come without trailing ones.
    return db.exists(R"(SELECT FROM habilitacion
                         WHERE sec_ejec = :sec_ejec AND tipo_habilitacion = :tipo AND rtrim(nombre) = :nombre
                           AND habilitacion IS DISTINCT FROM :salvo)",
                     {{"tipo", tipo}, {"nombre", nombre}, {"salvo", salvo}});
}

bool enUso(db::Executor& db, const Value& codigo)
{
    return db.exists("SELECT FROM cuadra_lado WHERE sec_ejec = :sec_ejec AND habilitacion = :codigo",
                     {{"codigo", codigo}});
}

qint64 siguienteCodigo(db::Executor& db)
{
    // Gaps are not filled: codes 1, 2 and 7 give 8.
    return db.scalar("SELECT max(habilitacion) FROM habilitacion WHERE sec_ejec = :sec_ejec").integer() + 1;
}

} // namespace vask::habilitaciones
