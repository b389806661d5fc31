/*
 * Builds the queries of the norm screens. A function that returns a db::Query only pairs the SQL
 * with its parameters and leaves running it to the caller, while one that takes an Executor runs
 * it at once. The list and the single header extend the same SELECT, and the four detail levels
 * share one filter by unit and norm. In the searches a null parameter switches its condition off.
 */
#include "normas/normas_datos.h"

namespace vask::normas {
namespace {

// Ends inside the WHERE so that callers can append AND conditions. The state of the type is tested
// in the join, so a norm whose type is no longer active is still listed, without the type's name;
// a norm with no document yet is kept in the same way.
const QString cabeceras = R"(
    SELECT o.*, t.descripcion AS nombre_tipo_ordenanza, d.nombre AS nombre_cod_doc, false AS seleccionar
      FROM ordenanza o
      LEFT JOIN tipo_ordenanza t ON t.tipo_ordenanza = o.tipo_ordenanza AND t.estado = 'A'
      LEFT JOIN maestro_documento d USING (cod_doc)
     WHERE o.sec_ejec = :sec_ejec)";

// The aliases are the column names of cur_ordenanza_cuadra_lado. The text starts with a line
// break, which separates it from whatever it is appended to.
const QString camposDeLado = R"(
    cuadra_lado_id, sector_catastral AS sector, manzana_catastral AS manzana, via, via_nombre AS nombre_via,
    tipo_via_descripcion AS nombre_tipo_via, lado, cuadra, habilitacion, habilitacion_nombre AS nombre_habilitacion,
    tipo_habilitacion_descripcion AS nombre_tipo_habilitacion, manzana_urbana)";

// select and orden become part of the SQL, so they must be fixed text; only the id is bound.
db::Query detalle(const QString& select, const Value& id, const QString& orden)
{
    return {select + " WHERE sec_ejec = :sec_ejec AND ordenanza = :id ORDER BY " + orden, {{"id", id}}};
}

db::Query tipos(const QString& tabla)
{
    // The table and its key column share a name, so %1 serves for both. Type 3 gives the code 03,
    // and the order follows the number.
    return {QString("SELECT lpad(%1::text, 2, '0') AS codigo, %1 AS tipo, descripcion FROM %1 ORDER BY tipo")
                .arg(tabla)};
}

db::Query porNombre(const QString& tabla, const QString& nombre)
{
    // The name can match at any position, and strpos gives % and _ no special meaning, as LIKE
    // would. Both names go through nombre_buscado, so they are compared in the same form.
    return {QString(R"(SELECT lpad(%1::text, 4, '0') AS codigo, nombre
                         FROM %1
                        WHERE sec_ejec = :sec_ejec AND estado = 'A' AND strpos(nombre_buscado(nombre), nombre_buscado(:nombre)) > 0
                        ORDER BY codigo)")
                .arg(tabla),
            {{"nombre", nombre.trimmed()}}};
}

} // namespace

db::Query buscar(const Busqueda& busqueda)
{
    // With motivo 3 and the rest null, this lists the unit's amnesties of all years. A year of
    // publication leaves out norms that have no publication date, since the comparison with null
    // is not true.
    return {cabeceras + R"(
       AND o.sec_ordenanza IS NOT NULL
       AND (o.sec_ordenanza = :numero OR :numero IS NULL)
       AND (o.tipo_ordenanza = :motivo OR :motivo IS NULL)
       AND (extract(year FROM o.fecha_registro) = :registro OR :registro IS NULL)
       AND (extract(year FROM o.fecha_publicacion) = :publicacion OR :publicacion IS NULL)
     ORDER BY o.ordenanza::text)",
            {{"numero", busqueda.numero},
             {"motivo", busqueda.motivo},
             {"registro", busqueda.anoDeRegistro},
             {"publicacion", busqueda.anoDePublicacion}}};
}

std::optional<Record> cabecera(db::Executor& db, const Value& id)
{
    // Unlike the search, this does not require a sec_ordenanza.
    return db.one(cabeceras + " AND o.ordenanza = :id", {{"id", id}});
}

db::Query lineas(const Value& id)
{
    // USING merges the shared columns, so the filter can name sec_ejec without a table. A line
    // whose tribute is not found is left out.
    return detalle(
        "SELECT l.*, nombre AS nombre_tributo FROM ordenanza_tributo l JOIN tributo USING (sec_ejec, tributo)",
        id, "tributo, ano_aplicacion");
}

db::Query tramos(const Value& id)
{
    // Publishing the due dates relies on this order to let the higher bracket prevail.
    return detalle("SELECT * FROM ordenanza_tramo", id, "ordenanza_tramo");
}

db::Query cuotas(const Value& id)
{
    return detalle("SELECT * FROM ordenanza_cuota", id, "ordenanza_tramo, ordenanza_cuota");
}

db::Query lados(const Value& id)
{
    // A side that the view does not contain is not loaded.
    return detalle(
        "SELECT tributo, ano_aplicacion, ordenanza_tramo," + camposDeLado +
            " FROM ordenanza_cuadra_lado JOIN cuadra_lado_catastro_vw USING (sec_ejec, cuadra_lado_id)",
        id, "cuadra_lado_id, sector, manzana");
}

int anoDeInicioDeOperacion(db::Executor& db)
{
    return db.scalar("SELECT ano_inicio_operacion FROM par_ope_rentas WHERE sec_ejec = :sec_ejec").toInt();
}

db::Query motivos()
{
    // The range matches Motivo, from Calendario to Tasa. A type outside it would reach the casts
    // to Motivo without a name there.
    return {R"(SELECT tipo_ordenanza, descripcion
                 FROM tipo_ordenanza
                WHERE tipo_ordenanza BETWEEN 1 AND 5 AND estado = 'A'
                ORDER BY tipo_ordenanza)"};
}

db::Query tributos()
{
    // Only tributes with a period are offered, in whatever year it falls. Tribute 1 gets the code
    // 000001.
    return {R"(SELECT lpad(tributo::text, 6, '0') AS codigo, nombre
                 FROM tributo
                WHERE sec_ejec = :sec_ejec AND tributo IN (SELECT tributo FROM tributo_periodo WHERE sec_ejec = :sec_ejec)
                ORDER BY tributo)"};
}

db::Query calendariosAprobados(const Value& ano)
{
    // The join gives one row per tribute line, so DISTINCT keeps a calendar with three lines from
    // appearing three times. A null year admits all years.
    return {R"(SELECT DISTINCT lpad(ordenanza::text, 7, '0') AS codigo, nota
                 FROM ordenanza
                 JOIN ordenanza_tributo USING (sec_ejec, ordenanza)
                WHERE sec_ejec = :sec_ejec AND tipo_ordenanza = 1 AND estado = 'A'
                  AND (ano_aplicacion = :ano OR :ano IS NULL)
                ORDER BY codigo)",
            {{"ano", ano}}};
}

bool hayCalendario(db::Executor& db)
{
    // Counts a calendar in any state, with or without lines. PostgreSQL accepts the empty column
    // list, as only the existence of a row matters.
    return db.exists("SELECT FROM ordenanza WHERE sec_ejec = :sec_ejec AND tipo_ordenanza = 1");
}

bool hayCalendario(db::Executor& db, int ano, const QString& estado)
{
    // The year is that of the tribute lines, so a calendar without lines is not found here.
    return db.exists(R"(SELECT FROM ordenanza JOIN ordenanza_tributo USING (sec_ejec, ordenanza)
                         WHERE sec_ejec = :sec_ejec AND tipo_ordenanza = 1 AND ano_aplicacion = :ano AND estado = :estado)",
                     {{"ano", ano}, {"estado", estado}});
}

db::Query tiposDeVia()
{
    return tipos("tipo_via");
}

db::Query tiposDeHabilitacion()
{
    return tipos("tipo_habilitacion");
}

db::Query vias(const QString& nombre)
{
    // The table name is fixed here, since porNombre writes it into the SQL; the text typed is
    // bound as a parameter.
    return porNombre("via", nombre);
}

db::Query habilitaciones(const QString& nombre)
{
    return porNombre("habilitacion", nombre);
}

db::Query buscarLados(const Ubicacion& via, const Ubicacion& habilitacion)
{
    // The street and the habilitación narrow the result together. With only a street type given,
    // all sides on streets of that type appear; with nothing given, all sides of the unit. Rows
    // start unselected.
    return {"SELECT false AS seleccion," + camposDeLado + R"(
               FROM cuadra_lado_catastro_vw
              WHERE sec_ejec = :sec_ejec
                AND (tipo_via = :tipo_via OR :tipo_via IS NULL)
                AND (via = :via OR :via IS NULL)
                AND (tipo_habilitacion = :tipo_habilitacion OR :tipo_habilitacion IS NULL)
                AND (habilitacion = :habilitacion OR :habilitacion IS NULL)
              ORDER BY cuadra_lado_id, sector, manzana)",
            {{"tipo_via", via.tipo},
             {"via", via.codigo},
             {"tipo_habilitacion", habilitacion.tipo},
             {"habilitacion", habilitacion.codigo}}};
}

} // namespace vask::normas
