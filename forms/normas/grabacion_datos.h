#pragma once

#include "normas/norma.h"

namespace vask::normas {

/// Numbers a new norm and writes it, or writes the details of a stored one again. Answers its id.
/// Fails when the stored norm was deleted meanwhile, or was approved and this one differs from it.
qint64 grabar(db::Transaction& tx, const Norma& norma);

/// Deletes a norm with all its details. False, and nothing is deleted, when it is approved.
bool eliminar(db::Transaction& tx, const Record& cabecera);

} // namespace vask::normas
