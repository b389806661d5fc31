#pragma once

#include "db/connection.h"

/// The register of properties: each is a row of Predio and its row of Predio_Ubicacion.
namespace vask::predios {

// Rows of Predio_Ubicacion_VW, in the order of their cadastral codes.

db::Query deLaVia(const Value& habilitacion, const Value& via);
db::Query inafectosDe(const Value& propietario);
/// The criteria are columns of the view, named by the program. A null one does not count.
db::Query buscar(const Record& criterios);
db::Result porId(db::Executor& db, const Value& predio_id);

/// The cadastral sequence of a new property: `propuesta` when the unit has it free in that sector and block,
/// else the highest there, of any unit, plus one. Other workstations wait to draw in that block until the
/// transaction ends, so the location must be inserted in it.
qint64 reservarSecuencia(db::Transaction& tx, const Value& sector, const Value& manzana,
                         qint64 propuesta = 0);
/// The same, held back to go with the transaction's next statement, whose round trip hands it over.
void reservarSecuencia(db::Transaction& tx, const Value& sector, const Value& manzana, qint64 propuesta,
                       std::function<void(qint64)> reservada);

// `predio` has the columns of both tables that a clerk enters: neither ids nor sequence.

/// A property other than `salvo` has this address, whatever its lot. Until the transaction ends, no other
/// workstation can register one in that cadastral block.
bool direccionRepetida(db::Transaction& tx, const Record& predio, const Value& salvo);
/// Answers the new Predio_ID.
qint64 crear(db::Transaction& tx, const Record& predio);
/// The sequence stays, also on a move to another block.
void modificar(db::Transaction& tx, const Value& predio_id, const Record& predio);

/// Some declaration of the unit names it, of whatever year and state.
bool enUso(db::Executor& db, const Value& predio_id);
void eliminar(db::Transaction& tx, const Value& predio_id);

} // namespace vask::predios
