#pragma once

#include "db/connection.h"
#include "declaracion/codigos.h"

/// Reading declarations, locking them and having them assessed.
namespace vask::declaracion::expedientes {

/// A declaration in a year.
struct Clave {
    qint64 id;
    int ano;

    operator Record() const { return {{"id", id}, {"ano", ano}}; }
};

db::Query anos();
bool existeAno(db::Executor& db, int ano);
int primerAno(db::Executor& db);
int regionNatural(db::Executor& db);

/// Those of that year and kind in which the taxpayer is the titular or the spouse.
db::Query delContribuyente(qint64 propietario, int ano, Clase clase);
/// A declaration other than this one, in any state, has the number in that year.
bool numeroOcupado(db::Executor& db, const Clave& clave, const Value& numero);
/// The same, sent ahead; its answer is true or false.
db::Ahead numeroOcupadoAdelantado(db::Connection& db, const Clave& clave, const Value& numero);

std::optional<Record> cabecera(db::Executor& db, qint64 id);
/// The titular or the spouse, with document, names and tax status.
std::optional<Record> persona(db::Executor& db, qint64 id, int parentesco);
db::Result transfirientes(db::Executor& db, qint64 id);
db::Result lineas(db::Executor& db, qint64 id);
db::Result resumen(db::Executor& db, const Clave& clave);
db::Result valorizaciones(db::Executor& db, const Clave& clave);

/// False when another workstation holds the declaration. The lock outlives transactions.
bool tomar(db::Executor& db, qint64 id);
void soltar(db::Executor& db, qint64 id);
bool enUso(db::Executor& db, qint64 id);
/// Changes with every save, line delete and assessment; null while nothing is stored.
Value version(db::Executor& db, const Clave& clave);
/// Takes the declaration and answers its version, read once it is held; nothing when another workstation
/// holds it.
std::optional<Value> tomarVersion(db::Executor& db, const Clave& clave);

struct Respuesta {
    bool fallo = false;
    QString mensaje;
};
void marcarEnProceso(db::Executor& db, const Clave& clave);
Respuesta generarAutoavaluo(db::Executor& db, const Clave& clave);

bool soloCalculaBase(db::Executor& db, const Value& motivo);
/// The property tax has due dates in that year.
bool hayCronograma(db::Executor& db, int ano);

} // namespace vask::declaracion::expedientes
