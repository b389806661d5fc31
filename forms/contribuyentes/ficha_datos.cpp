/*
 * Holds the queries and writes for a person and its rows as a taxpayer, one for each unit. The
 * person is found by document alone, the taxpayer's row by document and unit. Functions that take
 * a transaction leave its commit or rollback to the caller, so a form can join several writes.
 * Failures come out as db::Error, except for a deletion blocked by a reference, which returns
 * false.
 */
#include "contribuyentes/ficha_datos.h"

namespace vask::ficha {
namespace {

void exigirFila(int modificadas)
{
    // The key should match one row. A count of 0 means that it has gone since it was read, and the
    // exception keeps the save from passing as done.
    if (modificadas != 1)
        throw db::Error(db::Error::UpdateConflict, "Otro usuario ha eliminado al contribuyente");
}

/// The two references that no foreign key guards: an exempt property's owner and a legal representative.
bool citadoSinClave(db::Executor& db, const Documento& documento)
{
    return db.exists(
        R"(SELECT FROM persona_municipio m JOIN predio p ON p.propietario_id = m.persona_municipio_id
                         WHERE m.tipo_doc = :tipo_doc AND m.num_doc = :num_doc
                         UNION ALL
                        SELECT FROM predio_expediente
                         WHERE tipo_doc_representante = :tipo_doc AND num_doc_representante = :num_doc)",
        documento.columnas());
}

} // namespace

db::Query persona(const Documento& documento)
{
    return {"SELECT * FROM persona WHERE tipo_doc = :tipo_doc AND num_doc = :num_doc", documento.columnas()};
}

db::Query inscripciones(const Documento& documento)
{
    // False sorts before true, so the session's unit leads. For a session in unit 10 and rows of
    // units 7, 10 and 12, the row of 10 comes first and the others follow by their id.
    return {R"(SELECT m.*, e.departamento AS sede_departamento, e.provincia AS sede_provincia,
                      e.distrito AS sede_distrito
                 FROM persona_municipio m
                 JOIN entidad_estado e USING (sec_ejec)
                WHERE m.tipo_doc = :tipo_doc AND m.num_doc = :num_doc
                ORDER BY m.sec_ejec <> :sec_ejec, m.persona_municipio_id)",
            documento.columnas()};
}

db::Query regimenes()
{
    return {R"(SELECT btrim(codigo_det) AS codigo_det, descripcion FROM codigo_general_det
                WHERE codigo = 'REGIMEN_PENSIONARIO' ORDER BY 1)"};
}

bool existe(db::Executor& db, const Documento& documento)
{
    const db::Query fila = persona(documento);
    return db.exists(fila.sql, fila.parameters);
}

bool haDeclarado(db::Executor& db, const Documento& documento)
{
    // The pair is compared whole, so a declaration counts only when both the owner and the unit
    // match.
    return db.exists(R"(SELECT FROM persona_municipio m
                          JOIN predio_expediente_propietario p
                            ON (p.propietario_id, p.sec_ejec) = (m.persona_municipio_id, m.sec_ejec)
                         WHERE m.tipo_doc = :tipo_doc AND m.num_doc = :num_doc)",
                     documento.columnas());
}

void crear(db::Transaction& tx, const Llave& llave, const Record& persona, const Record& contribuyente)
{
    // The person goes in before the row that refers to it, the reverse of the order in eliminar().
    // The key is added last, from the document.
    tx.insert("persona", persona.with(llave.documento.columnas()));
    tx.insert("persona_municipio", contribuyente.with(llave.columnas())
                                       .set("persona_municipio_id", tx.nextValue("persona_municipio_seq")));
}

void modificarPersona(db::Transaction& tx, const Documento& documento, const Record& cambios)
{
    exigirFila(tx.update("persona", cambios, documento.columnas()));
}

void modificarContribuyente(db::Transaction& tx, const Llave& llave, const Record& cambios)
{
    exigirFila(tx.update("persona_municipio", cambios, llave.columnas()));
}

bool eliminar(db::Transaction& tx, const Llave& llave)
{
    // Asked beforehand because the database would let these rows be orphaned without an error.
    if (citadoSinClave(tx, llave.documento))
        return false;
    try {
        tx.remove("persona_municipio", llave.columnas());
        tx.remove("persona", llave.documento.columnas());
        return true;
    } catch (const db::Error& error) {
        if (error.number() != db::Error::ReferenceViolation)
            throw;
        // The taxpayer's row may already be removed at this point, for instance when another
        // unit's row still holds the person. PostgreSQL also accepts no more statements after the
        // error, hence the rollback.
        return false;
    }
}

Record recortados(const Record& fila)
{
    Record limpia;
    // Only texts change: " LIMA " becomes "LIMA", while numbers, dates and flags are copied as
    // they are.
    for (const auto& [columna, valor] : fila)
        limpia.set(columna, valor.type() == Value::Type::Text ? Value(valor.trimmed()) : valor);
    return limpia;
}

} // namespace vask::ficha
