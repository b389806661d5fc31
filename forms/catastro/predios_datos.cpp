#include "catastro/predios_datos.h"

namespace vask::predios {
namespace {

db::Query porCodigo(const QString& condicion, const Record& valores)
{
    return {"SELECT * FROM predio_ubicacion_vw WHERE sec_ejec = :sec_ejec AND " + condicion +
                " ORDER BY cod_predio, predio_id",
            valores};
}

/// Row locks would not serve for the first property of a block, when there is no row to lock.
void bloquearManzana(db::Transaction& tx, const Record& manzana)
{
    tx.query(
        "SELECT pg_advisory_xact_lock(hashtext('manzana_catastral'), :sector::int * 100 + :manzana::int)",
        manzana);
}

} // namespace

db::Query deLaVia(const Value& habilitacion, const Value& via)
{
    return porCodigo("habilitacion = :habilitacion AND via = :via",
                     {{"habilitacion", habilitacion}, {"via", via}});
}

db::Query inafectosDe(const Value& propietario)
{
    return porCodigo("es_inafecto = 'S' AND propietario_id = :propietario", {{"propietario", propietario}});
}

qint64 reservarSecuencia(db::Transaction& tx, const Value& sector, const Value& manzana, qint64 propuesta)
{
    const Record lugar{{"sector", sector.integer()}, {"manzana", manzana.integer()}};
    const QString enManzana =
        " FROM predio_ubicacion WHERE sector_catastral = :sector AND manzana_catastral = :manzana";
    bloquearManzana(tx, lugar);
    if (propuesta > 0 &&
        !tx.exists("SELECT" + enManzana + " AND secuencia_catastral = :propuesta AND sec_ejec = :sec_ejec",
                   lugar.with({{"propuesta", propuesta}})))
        return propuesta;
    return tx.scalar("SELECT max(secuencia_catastral)" + enManzana, lugar).integer() + 1;
}

} // namespace vask::predios
