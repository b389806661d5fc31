#pragma once

#include "cursor/cursor.h"

namespace vask::sectores {

inline const UpdateTable tablaSectores{"sector_catastral", {"sec_ejec", "sector_catastral"}};
inline const UpdateTable tablaManzanas{"manzana_catastral",
                                       {"sec_ejec", "sector_catastral", "manzana_catastral"}};

db::Query lista();
db::Query manzanas(const Value& sector);
bool manzanaEnUso(db::Executor& db, const Value& sector, const Value& manzana);

/// Keeps other workstations from adding to the table until the transaction ends. False when the wait for
/// them ran out.
bool bloquear(db::Transaction& tx, const UpdateTable& tabla);

} // namespace vask::sectores
