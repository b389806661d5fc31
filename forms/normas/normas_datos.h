#pragma once

#include "normas/norma.h"

namespace vask::normas {

// Headers. Each row has the names of its motive and of its document type.

/// An empty criterion does not count.
struct Busqueda {
    Value numero;
    Value motivo;
    Value anoDeRegistro;
    Value anoDePublicacion;
};
/// In the order of their ids read as text. Each row also has seleccionar, for a tick.
db::Query buscar(const Busqueda& busqueda);
std::optional<Record> cabecera(db::Executor& db, const Value& id);

// The details of a stored norm, with the columns of its working cursors.

db::Query lineas(const Value& id);
db::Query tramos(const Value& id);
db::Query cuotas(const Value& id);
/// One row for each cadastral link.
db::Query lados(const Value& id);

// What the boxes offer and check.

int anoDeInicioDeOperacion(db::Executor& db);
/// tipo_ordenanza, descripcion.
db::Query motivos();
/// The tributes that have some period: codigo, nombre.
db::Query tributos();
/// The approved calendars, of one year or of any: codigo, nota.
db::Query calendariosAprobados(const Value& ano = {});
/// A calendar in any state and of any year.
bool hayCalendario(db::Executor& db);
bool hayCalendario(db::Executor& db, int ano, const QString& estado);

// The search for block sides.

/// codigo, tipo, descripcion.
db::Query tiposDeVia();
db::Query tiposDeHabilitacion();
/// The active ones whose name contains the text: codigo, nombre.
db::Query vias(const QString& nombre);
db::Query habilitaciones(const QString& nombre);

/// A type, one street or development, both or neither.
struct Ubicacion {
    Value tipo;
    Value codigo;
};
/// One row for each cadastral link, with seleccion for a tick.
db::Query buscarLados(const Ubicacion& via, const Ubicacion& habilitacion);

} // namespace vask::normas
