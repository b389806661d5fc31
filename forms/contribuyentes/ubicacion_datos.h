#pragma once

#include "db/executor.h"

/// The places of which a fiscal domicile is made.
namespace vask::ubicacion {

// The whole country in code order. Each row has its codes, nombre, and rotulo ("15 - LIMA").
db::Query departamentos();
db::Query provincias();
db::Query distritos();

// The types on offer: codigo, rotulo.
db::Query tiposDeHabilitacion();
db::Query tiposDeVia();

// The unit's cadastre, from a part of a development's name down to the cadastral blocks of one block side.
db::Query habilitaciones(const QString& texto);
db::Query vias(const Value& habilitacion);
db::Query lados(const Value& habilitacion, const Value& via);
db::Query manzanas(const Value& cuadraLadoId);

/// A block side of any unit as the cadastre names it now, in the columns of CurDirec; empty when there is
/// none.
Record deLado(db::Executor& db, const Value& cuadraLadoId);

} // namespace vask::ubicacion
