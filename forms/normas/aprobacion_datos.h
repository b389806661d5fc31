#pragma once

#include "normas/norma.h"

namespace vask::normas {

/// The types of document that can publish a norm: cod_doc, nombre.
db::Query documentos();

/// Writes the decision (the document, and both state letters) into a norm of the list and, when it approves,
/// publishes the norm. Fails unless the stored norm is still pending.
void decidir(db::Transaction& tx, const CursorRow& norma, const Record& decision);

} // namespace vask::normas
