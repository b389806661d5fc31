#pragma once

#include "cursor/cursor.h"

namespace vask::habilitaciones {

inline const UpdateTable tabla{"habilitacion", {"sec_ejec", "habilitacion"}};

/// The types on offer: cod_detalle, nombre.
db::Query tipos();
/// An empty criterion does not count. Each row also has nombre_habilitacion, the name of its type.
db::Query buscar(const Value& tipo, const QString& nombre, const Value& formal);
db::Query porCodigo(const Value& codigo);

/// Some development other than `salvo` has this type and name.
bool nombreRepetido(db::Executor& db, const Value& tipo, const QString& nombre, const Value& salvo = {});
bool enUso(db::Executor& db, const Value& codigo);
qint64 siguienteCodigo(db::Executor& db);

} // namespace vask::habilitaciones
