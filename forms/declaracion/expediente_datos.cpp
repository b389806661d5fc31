/*
 * Holds the SQL with which declarations are read, numbered, locked and assessed, one short
 * function for each statement. The functions keep no state: each takes the connection or executor
 * from its caller, who therefore decides in which transaction it runs, or returns a query for the
 * caller to run. Rows that belong to one year are found by a Clave of declaration and year, the
 * others by the id alone. The parameter lists written here leave out :sec_ejec, so the executor
 * has to supply it.
 */
#include "declaracion/expediente_datos.h"

namespace vask::declaracion::expedientes {
namespace {

// Begins with a space because it is glued to the end of a statement; callers add further
// conditions or an ORDER BY after it. Its columns are unqualified, so a joined table must not make
// them ambiguous.
const QString delExpediente = " WHERE sec_ejec = :sec_ejec AND predio_expediente_id = :id";
// Built from the constant above, which therefore has to be defined first.
const QString delAno = delExpediente + " AND ano_aplicacion = :ano";

} // namespace

db::Query anos()
{
    return {"SELECT ano_aplicacion FROM ano_aplicacion ORDER BY 1"};
}

bool existeAno(db::Executor& db, int ano)
{
    // PostgreSQL accepts a SELECT with no columns, which is enough when only the existence of a
    // row matters.
    return db.exists("SELECT FROM ano_aplicacion WHERE ano_aplicacion = :ano", {{"ano", ano}});
}

int primerAno(db::Executor& db)
{
    return db.scalar("SELECT ano_inicio_operacion FROM par_ope_rentas WHERE sec_ejec = :sec_ejec").toInt();
}

int regionNatural(db::Executor& db)
{
    const Value region = db.scalar(R"(SELECT region_natural
                                        FROM entidad_estado JOIN distrito USING (departamento, provincia, distrito)
                                       WHERE sec_ejec = :sec_ejec)");
    // A unit whose region is empty counts as region 1.
    return region.isEmpty() ? 1 : region.toInt();
}

db::Query delContribuyente(qint64 propietario, int ano, Clase clase)
{
    // The comparison with :informativa splits the declarations in two: motive 2 gives true and is
    // listed for Clase::Informativa, motive 5 gives false and is listed for the rest. The WHERE
    // sees the numeric column and not the text of the same name in the output, where 2 becomes
    // "02". The year is that of the declaration, not of application.
    return {R"(SELECT predio_expediente_id, e.fecha_proceso, p.estado, e.numero_recepcion,
                      to_char(motivo_declaracion, 'FM00') AS motivo_declaracion, m.descripcion
                 FROM predio_expediente_propietario p
                 JOIN predio_expediente e USING (predio_expediente_id, sec_ejec)
                 JOIN motivo_declaracion m USING (motivo_declaracion)
                WHERE sec_ejec = :sec_ejec AND p.propietario_id = :propietario AND e.ano_declaracion = :ano
                  AND (motivo_declaracion IN (1, 2, 3)) = :informativa
                ORDER BY predio_expediente_id)",
            {{"propietario", propietario}, {"ano", ano}, {"informativa", clase == Clase::Informativa}}};
}

namespace {

// Shared by the direct and the advance check, so that both apply the same rule. Leaving out the
// declaration's own id lets it be saved again under its number.
const QString otraConElNumero = R"(SELECT FROM predio_expediente
                                    WHERE sec_ejec = :sec_ejec AND ano_declaracion = :ano
                                      AND numero_declaracion = :numero AND predio_expediente_id <> :id)";

} // namespace

bool numeroOcupado(db::Executor& db, const Clave& clave, const Value& numero)
{
    return db.exists(otraConElNumero, Record(clave).set("numero", numero.trimmed()));
}

db::Ahead numeroOcupadoAdelantado(db::Connection& db, const Clave& clave, const Value& numero)
{
    // Wrapped in EXISTS so that one row with true or false comes back, even when no other
    // declaration has the number.
    return db.queryAhead("SELECT EXISTS (" + otraConElNumero + ")",
                         Record(clave).set("numero", numero.trimmed()));
}

std::optional<Record> cabecera(db::Executor& db, qint64 id)
{
    return db.one("SELECT * FROM predio_expediente" + delExpediente, {{"id", id}});
}

std::optional<Record> persona(db::Executor& db, qint64 id, int parentesco)
{
    // The join matches only the unit, so the last condition is what ties the owner to the person;
    // without it the owner would be paired with everybody in the unit. The kinship code selects
    // which person of the declaration is wanted.
    return db.one(R"(SELECT propietario_id, tipo_doc, num_doc, apellido_paterno, apellido_materno, nombre,
                            es_inafecto, es_exonerado AS es_pensionista
                       FROM predio_expediente_propietario JOIN persona_municipio_vw USING (sec_ejec))" +
                      delExpediente +
                      " AND tipo_parentesco = :parentesco AND persona_municipio_id = propietario_id",
                  {{"id", id}, {"parentesco", parentesco}});
}

db::Result transfirientes(db::Executor& db, qint64 id)
{
    // concat treats a null as empty text, so a missing surname does not wipe out the whole name as
    // the || operator would. The separating spaces stay: "A", null and "B" give "A  B" with two
    // spaces.
    return db.query(R"(SELECT propietario_id, tipo_doc, num_doc,
                              concat(rtrim(apellido_paterno), ' ', rtrim(apellido_materno), ' ', rtrim(nombre))
                                  AS apellidos_nombres
                         FROM predio_transferencia JOIN persona_municipio_vw USING (sec_ejec))" +
                        delExpediente + " AND persona_municipio_id = propietario_id ORDER BY propietario_id",
                    {{"id", id}});
}

db::Result lineas(db::Executor& db, qint64 id)
{
    // Construction lines are read without a year, unlike their valuations, which are filtered by
    // it. Both come in order of secuencia.
    return db.query("SELECT * FROM predio_caracteristica" + delExpediente + " ORDER BY secuencia",
                    {{"id", id}});
}

db::Result resumen(db::Executor& db, const Clave& clave)
{
    return db.query("SELECT * FROM predio_resumen" + delAno, clave);
}

db::Result valorizaciones(db::Executor& db, const Clave& clave)
{
    return db.query("SELECT * FROM caracteristica_valorizada" + delAno + " ORDER BY secuencia", clave);
}

bool tomar(db::Executor& db, qint64 id)
{
    // The answer tells whether the lock was obtained, so a caller must test it before going on.
    // soltar is its counterpart for the same id.
    return db.scalar("SELECT util.tomar_expediente(:id)", {{"id", id}}).flag();
}

void soltar(db::Executor& db, qint64 id)
{
    db.execute("SELECT util.soltar_expediente(:id)", {{"id", id}});
}

bool enUso(db::Executor& db, qint64 id)
{
    // Here 1 means that the declaration is taken, whereas in generarAutoavaluo a 1 in the column
    // of the same name means success.
    return db.scalar("SELECT vRespuesta1 FROM util.bloqueaPredioExpediente(:sec_ejec, :id)", {{"id", id}}) ==
           1;
}

Value version(db::Executor& db, const Clave& clave)
{
    return db.scalar("SELECT util.version_expediente(:sec_ejec, :id, :ano)", clave);
}

std::optional<Value> tomarVersion(db::Executor& db, const Clave& clave)
{
    // The function is expected to answer one row even when it refuses; with no row at all, value()
    // throws std::bad_optional_access.
    const Record fila =
        db.one("SELECT * FROM util.tomar_version_expediente(:sec_ejec, :id, :ano)", clave).value();
    // An empty optional means that the declaration was not obtained, which is kept apart from a
    // version that was read but is itself empty.
    return fila["tomado"].flag() ? std::optional(fila["version"]) : std::nullopt;
}

void marcarEnProceso(db::Executor& db, const Clave& clave)
{
    db.execute("SELECT ddjj.marcar_en_proceso(:sec_ejec, :id, :ano)", clave);
}

Respuesta generarAutoavaluo(db::Executor& db, const Clave& clave)
{
    const Record fila = db.one("SELECT * FROM ddjj.generarAutoavaluo(:sec_ejec, :id, :ano)", clave).value();
    // Only a 1 counts as success. The message is passed on in either case, so the caller can show
    // why an assessment was refused.
    return {fila["vRespuesta1"] == 1, fila["pMensaje"].text()};
}

bool soloCalculaBase(db::Executor& db, const Value& motivo)
{
    // Only an exact "N" answers true; any other value counts as a motive that does generate the
    // tax.
    return db.scalar(
               "SELECT genera_impuesto_predial FROM motivo_declaracion WHERE motivo_declaracion = :motivo",
               {{"motivo", motivo}}) == "N";
}

bool hayCronograma(db::Executor& db, int ano)
{
    // One instalment row of tribute 1 for the year is enough; whether the schedule is complete is
    // not tested.
    return db.exists(
        "SELECT FROM tributo_periodo_cuota WHERE sec_ejec = :sec_ejec AND tributo = 1 AND ano_aplicacion = :ano",
        {{"ano", ano}});
}

} // namespace vask::declaracion::expedientes
