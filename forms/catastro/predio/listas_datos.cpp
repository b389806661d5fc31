#include "catastro/predio/listas_datos.h"

#include "catastro/predios_datos.h"

namespace vask::predios::listas {
namespace {

// Developments and streets are alike: a table, its code of the same name, and a table of types.

db::Query tiposEnUso(const QString& tabla)
{
    return {QString(R"(SELECT to_char(tipo_%1, 'FM00') AS codigo, descripcion AS nombre
                         FROM tipo_%1
                        WHERE tipo_%1 IN (SELECT tipo_%1 FROM %1)
                        ORDER BY 1)")
                .arg(tabla)};
}

db::Query conCuadras(const QString& tabla, const Record& lugar)
{
    return {QString(R"(SELECT to_char(%1, 'FM0000') AS codigo, nombre, to_char(tipo_%1, 'FM00') AS tipo,
                              descripcion AS nombre_tipo, concat(rtrim(nombre), '    ', descripcion) AS rotulo
                         FROM %1 JOIN tipo_%1 USING (tipo_%1)
                        WHERE sec_ejec = :sec_ejec AND %1 IN (SELECT %1 FROM cuadra_lado WHERE %2)
                        ORDER BY 1)")
                .arg(tabla, bajoLosNivelesDe(tabla)),
            lugar};
}

db::Query enlaces(const QString& nivel, const Record& lugar)
{
    return {
        QString(
            R"(SELECT DISTINCT to_char(%1_catastral, 'FM00') AS codigo, %1_descripcion AS nombre, cuadra_lado_id
                         FROM cuadra_lado_catastro_vw
                        WHERE %2
                        ORDER BY 1)")
            .arg(nivel, bajoLosNivelesDe(nivel + "_catastral")),
        lugar};
}

db::Query nivelDeUso(const QString& tabla, const QString& codigo)
{
    return {QString("SELECT to_char(%2, 'FM00') AS codigo, * FROM %1 ORDER BY 1").arg(tabla, codigo)};
}

} // namespace

db::Query tiposDeHabilitacion()
{
    return tiposEnUso("habilitacion");
}

db::Query tiposDeVia()
{
    return tiposEnUso("via");
}

db::Query habilitaciones(const Record& lugar)
{
    return conCuadras("habilitacion", lugar);
}

db::Query vias(const Record& lugar)
{
    return conCuadras("via", lugar);
}

db::Query manzanasUrbanas(const Record& lugar)
{
    return valoresDelNivel("manzana_urbana", lugar, "nombre");
}

db::Query cuadras(const Record& lugar)
{
    return valoresDelNivel("cuadra", lugar, "nombre");
}

db::Query lados(const Record& lugar)
{
    return valoresDelNivel("lado", lugar, "nombre");
}

db::Query sectores(const Record& lugar)
{
    return enlaces("sector", lugar);
}

db::Query manzanas(const Record& lugar)
{
    return enlaces("manzana", lugar);
}

db::Query grupos()
{
    return nivelDeUso("uso_grupo", "grupo");
}

db::Query subGrupos()
{
    return nivelDeUso("uso_sub_grupo", "sub_grupo");
}

db::Query usos()
{
    return nivelDeUso("uso_predio", "uso_predio");
}

std::optional<Record> propietario(db::Executor& db, qint64 id)
{
    return db.one("SELECT * FROM persona_municipio_vw WHERE persona_municipio_id = :id", {{"id", id}});
}

std::optional<Record> propietario(db::Executor& db, const Documento& documento)
{
    return db.one(R"(SELECT * FROM persona_municipio_vw
                      WHERE tipo_doc = :tipo AND num_doc = :numero
                      ORDER BY sec_ejec <> :sec_ejec, persona_municipio_id)",
                  {{"tipo", documento.tipo}, {"numero", documento.numero}});
}

} // namespace vask::predios::listas
