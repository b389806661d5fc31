#pragma once

#include "db/connection.h"

/// From a typed address to a property of the register. A `lugar` is what Declaracion::lugar() answers.
namespace vask::declaracion::ubicaciones {

/// The cadastral pairs (sector_catastral, manzana_catastral) of the block side.
db::Result enlacesDelLado(db::Executor& db, const Record& lugar);
/// Those of every side of the urban block.
db::Result enlacesDeLaManzana(db::Executor& db, const Record& lugar);

/// The block side's land tariff; 0 when it has none that year.
Decimal arancel(db::Executor& db, const Value& cuadra_lado_id, int ano);

/// A row of predio_ubicacion_vw.
std::optional<Record> predio(db::Executor& db, const Value& id);

/// Which property an address stands for.
struct Identidad {
    qint64 predio_id = 0; ///< 0 for one that the save will create
    qint64 cuadra_lado_id = 0;
    qint64 secuencia = 0;
};

/// Sends ahead which property the address stands for, with the tariff of its block side in the year, which
/// `identidad` and `arancelDe` read. Of several properties at one address it is the `preferido`, or else the
/// oldest.
db::Ahead identificar(db::Connection& db, const Record& lugar, const Value& preferido, int ano);
/// Nothing when the codes named no block side with that cadastral pair.
std::optional<Identidad> identidad(const db::Result& identificada);
/// The block side's tariff, sent ahead; `arancelDe` reads it.
db::Ahead arancelAdelantado(db::Connection& db, const Value& cuadra_lado_id, int ano);
Decimal arancelDe(const db::Result& filas);

/// Creates the property, unless another workstation has just done so.
Identidad registrar(db::Transaction& tx, const Record& lugar, Identidad propuesta);

} // namespace vask::declaracion::ubicaciones
