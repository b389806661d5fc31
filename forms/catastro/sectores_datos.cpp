/*
 * Queries on the cadastral sectors and blocks of the session's unit, and the lock that must be
 * held before a new code is computed.
 */
#include "catastro/sectores_datos.h"

namespace vask::sectores {

db::Query lista()
{
    // Sector 0 is kept out of the list.
    return {R"(SELECT sec_ejec, sector_catastral, descripcion, estado
                 FROM sector_catastral
                WHERE sec_ejec = :sec_ejec AND sector_catastral <> 0
                ORDER BY sector_catastral)"};
}

db::Query manzanas(const Value& sector)
{
    return {R"(SELECT sec_ejec, sector_catastral, manzana_catastral, descripcion, lado_manzana, estado
                 FROM manzana_catastral
                WHERE sec_ejec = :sec_ejec AND sector_catastral = :sector
                ORDER BY manzana_catastral)",
            {{"sector", sector}}};
}

bool manzanaEnUso(db::Executor& db, const Value& sector, const Value& manzana)
{
    return db.exists(R"(SELECT FROM cuadra_lado_catastro
                         WHERE sec_ejec = :sec_ejec AND sector_catastral = :sector AND manzana_catastral = :manzana)",
                     {{"sector", sector}, {"manzana", manzana}});
}

// The mode conflicts with itself and with inserts, updates and deletes, so two workstations cannot
// both hold it; plain reads go on.
bool bloquear(db::Transaction& tx, const UpdateTable& tabla)
{
    // Row locks would not serve for the first code, when there is no row to lock.
    return tx.tryLock("LOCK TABLE " + tabla.name + " IN SHARE ROW EXCLUSIVE MODE");
}

} // namespace vask::sectores
