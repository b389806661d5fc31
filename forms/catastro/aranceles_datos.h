#pragma once

#include "db/connection.h"

#include <map>
#include <set>

/// The land tariff of each block side and year. A stored tariff is in use, and frozen, once a declaration of
/// any year is of a property on its block side.
namespace vask::aranceles {

/// habilitacion, nombre, descripcion (its kind), and seleccionado, which is 0.
db::Query habilitaciones();
/// The streets that have block sides in the development: habilitacion, via, nombre, descripcion (its type).
db::Result vias(db::Executor& db, const Value& habilitacion);
/// The street's block sides in the development, with arancel (0 for none) and utilizado ("S" or "N").
db::Result lados(db::Executor& db, int ano, const Value& habilitacion, const Value& via);

/// Those of these block sides whose tariff is in use.
std::set<Value> utilizados(db::Executor& db, int ano, const std::vector<Value>& lados);
/// Stores a tariff for each block side; 0 removes it.
void grabar(db::Transaction& tx, int ano, const std::map<Value, Decimal>& porLado);

} // namespace vask::aranceles
