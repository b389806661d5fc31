#pragma once

#include "db/executor.h"

#include <array>

/// The levels of a location, from the top: a block side (development, street, urban block, street block and
/// side) and then its cadastral link (sector and block). A box of a location lists only what lies under the
/// codes chosen above it.
namespace vask::predios {

enum Nivel { Habilitacion, Via, ManzanaUrbana, Cuadra, Lado, SectorCatastral, ManzanaCatastral };
inline constexpr int niveles = 7;

/// The level's column in cuadra_lado and in its links: habilitacion, via, ..., manzana_catastral.
const QString& columnaDe(Nivel nivel);

/// What a screen's lists show beside the code, one entry a level: columns of the level's rows, as SQL.
/// Those rows are habilitacion and via, each joined to its table of types (whose descripcion they take), for
/// a development and a street; cuadra_lado for the urban block, street block and side; and
/// cuadra_lado_catastro_vw for the cadastral levels.
using Textos = std::array<QString, niveles>;

/// How the cadastral levels find their block side: by its five codes, or by the cuadra_lado_id that the side
/// resolved to.
enum class Enlace { PorCodigos, PorId };

/// The values of a level on the unit's block sides under the levels chosen above it in `lugar` (named by
/// their columns), each once: codigo, with the level's zeros, and `textos`, in code order.
db::Query valoresDelNivel(Nivel nivel, const Record& lugar, const QString& textos,
                          Enlace enlace = Enlace::PorCodigos);

} // namespace vask::predios
