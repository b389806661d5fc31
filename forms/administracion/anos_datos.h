#pragma once

#include "ui/session.h"

/// The years that can be worked on, which all units share.
namespace vask::anos {

/// The unit's first year of operation, as `ano_aplicacion`.
db::Query inicioDeOperacion();
db::Query todos();

/// Makes the year workable, and the one in which this workstation starts. The session is not changed.
void establecer(const Session& session, int ano);

/// The unit's name for the execution year, in the workstation's own table.
std::optional<QString> nombreDeLaUnidad(const Session& session);

} // namespace vask::anos
