/*
 * Names the table and key for saving interest months, and declares their query.
 */
#pragma once

#include "cursor/cursor.h"

namespace vask::intereses {

inline const UpdateTable tabla{"mes_aplicacion", {"sec_ejec", "tributo", "ano_aplicacion", "mes_aplicacion"}};

db::Query meses(int tributo, int ano);

} // namespace vask::intereses
