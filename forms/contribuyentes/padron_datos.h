#pragma once

#include "base/text.h"
#include "contribuyentes/documento.h"
#include "db/executor.h"

/// Reading the registry of persons and taxpayers, for every area.
namespace vask::padron {

/// Surnames and names, or the company's name, of a Record, a Cursor or a row of the registry.
QString nombreCompleto(const auto& fila)
{
    return joinFilled(
        {fila["apellido_paterno"].text(), fila["apellido_materno"].text(), fila["nombre"].text()});
}

/// A taxpayer of the session's unit.
struct Contribuyente {
    qint64 id = 0; ///< propietario_id, in the other tables
    Documento documento;
    QString nombreCompleto;
    QString domicilio;
    bool pensionista = false;
    bool inafecto = false;
    /// The whole row of persona_municipio_vw.
    Record fila;
};

std::optional<Contribuyente> porDocumento(db::Executor& db, const Documento& documento);
std::optional<Contribuyente> porId(db::Executor& db, qint64 id);

enum class Tipos {
    Registrables, ///< the three with which a taxpayer is registered
    Activos,
};

/// The document types in code order: codigo_det, descripcion, and rotulo ("01 - DNI").
db::Query tiposDeDocumento(Tipos cuales);

/// Whom a search finds. Searches span all units.
enum class Entre { Personas, Contribuyentes, Inafectos };

// Both answer tipo_doc, num_doc, apellido_paterno, apellido_materno and nombre.
db::Query buscar(Entre quienes, const Documento& documento);
/// Each name contains its text, in which % and _ are wildcards; accents and case do not count.
db::Query buscar(Entre quienes, const QString& paterno, const QString& materno, const QString& nombre);

} // namespace vask::padron
