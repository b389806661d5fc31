#pragma once

#include "db/executor.h"

/// The values per square metre of construction, as they are shown and listed.
namespace vask::valores_unitarios {

/// The session's unit with the natural region of its district: sec_ejec, nombre, region_natural.
db::Query ejecutora();

/// A row for each letter: letra, then muro, techo, piso, puerta, revestimiento, bano and electrica,
/// which are 0 where the letter has no value. Inactive values count too.
db::Query porLetra(int ano, const Value& region);

} // namespace vask::valores_unitarios
