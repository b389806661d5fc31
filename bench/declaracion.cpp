#include "bench.h"
#include "city.h"
#include "durable.h"

#include "declaracion/declaracion_reglas.h"

namespace vask::bench {
namespace {

using namespace declaracion;

constexpr int sampled = 100;

using Step = std::function<void(Declaracion&, db::Connection&)>;

/// The mean time of loading a declaration and then taking the step, over the whole city, after one
/// declaration that the mean leaves out loaded and stepped untimed on the same connection.
Figure timeIn(int taxpayers, const Step& step)
{
    const auto connection = city(taxpayers, Records::Declarations).connect();
    DataSession cursors;
    Declaracion dj(cursors, *connection, test::unit, test::workingYear, Clase::Declarativa);
    const auto loadAndStep = [&](int n) {
        dj.buscarexpediente(firstId + n * (taxpayers / sampled));
        step(dj, *connection);
    };
    // There are more declarations than taxpayers: this one follows the last that is timed.
    loadAndStep(sampled);
    return meanTimeOf(sampled, loadAndStep);
}

void compare(const QString& what, const Step& step)
{
    atAnySize("declaracion." + what, [&](int taxpayers) { return timeIn(taxpayers, step); });
}

using Change = std::function<void(Declaracion&)>;

/// Into editing and saved as it was loaded.
void asLoaded(Declaracion& dj)
{
    dj.modificar(Pagina::Datos);
}

/// Another interior is another property, which the save registers.
void onANewProperty(Declaracion& dj)
{
    dj.modificar(Pagina::Datos);
    dj.SQLPredio.set("interior", "NUEVO");
}

/// It is rolled back, so that other measures still find the declarations assessed.
void saveRolledBack(Declaracion& dj, db::Connection& connection)
{
    if (const auto falta = validacion(dj))
        throw std::logic_error(falta->mensaje.text.toStdString());
    db::Transaction tx(connection);
    dj.grabacion_expediente(tx);
    tx.execute("SET CONSTRAINTS ALL IMMEDIATE");
}

/// What the button does, from its checks to the commit and the screen taking the result in; not the load
/// before.
void save(Declaracion& dj, db::Connection& connection)
{
    if (const auto falta = validacion(dj))
        throw std::logic_error(falta->mensaje.text.toStdString());
    ubicaciones::Identidad predio;
    commit(connection, [&](db::Transaction& tx) { predio = dj.grabacion_expediente(tx); });
    dj.grabada(predio);
}

/// The tables that a save writes, and the columns that it sets in the rows of a header and of a line.
const QStringList savedTables =
    QString(
        "predio_ubicacion predio predio_expediente predio_resumen predio_transferencia predio_caracteristica "
        "predio_propietario predio_expediente_propietario predio_anual")
        .split(' ');
const QStringList headerColumns =
    QString(
        "predio_expediente_id estado predio_id numero_declaracion fecha_recepcion numero_recepcion tipo_pupr "
        "motivo_declaracion motivo_especificado condicion_propietario porcentaje_copropiedad numero_copropiedad "
        "tipo_doc_representante num_doc_representante tipo_reemplazo_dju fecha_expediente_wq_anterior "
        "predio_expediente_anterior_id transferencia_fecha tipo_transferencia transferencia_documento "
        "transferencia_notaria tipo_predio estado_construccion grupo sub_grupo uso_predio clasificacion_predio "
        "area_terreno nombre_predio numero_resolucion fecha_adquisicion tipo_inafectacion reemplazo_declaracion "
        "ano_declaracion_anterior area_comun fecha_proceso")
        .split(' ');
const QStringList lineColumns =
    QString(
        "secuencia descripcion material_predominante estado_conservacion ano_construccion mes_construccion "
        "piso_predio area_construida categoria_muro_columna categoria_techo categoria_piso "
        "categoria_puerta_ventana categoria_revestimiento categoria_bano categoria_electrica region_natural")
        .split(' ');

/// Copies of those tables, whole, with their keys, checks and indexes but without foreign keys or triggers,
/// and a sequence of their own, for the floor to write in.
void makeBareTables(const test::TestDatabase& database)
{
    const auto admin = database.connect("vask_admin");
    for (const QString& table : savedTables) {
        admin->query(QString("CREATE TABLE bare_%1 (LIKE %1 INCLUDING ALL)").arg(table));
        admin->query(QString("INSERT INTO bare_%1 SELECT * FROM %1").arg(table));
        admin->query(QString("GRANT ALL ON bare_%1 TO vask_app").arg(table));
    }
    admin->query("CREATE SEQUENCE bare_predio_seq AS integer START 10000000");
    admin->query("GRANT ALL ON bare_predio_seq TO vask_app");
    admin->query("VACUUM ANALYZE");
}

/// The text of `a = <a's value>, b = ...` for the row `alias`, each value as the server writes its literal;
/// `predio` stands in for the value of predio_id.
QString assignments(const QStringList& columns, const QString& alias, const QString& predio = {})
{
    QStringList parts;
    for (const QString& column : columns)
        parts << QString("'%1 = ' || %2")
                     .arg(column, column == "predio_id" && !predio.isEmpty()
                                      ? predio
                                      : QString("quote_nullable(%1.%2)").arg(alias, column));
    return parts.join(" || ', ' || ");
}

/// The floor of a save, as one text of statements that the server takes in one round trip: see the measure.
/// Made from the declaration's rows before the program saves it.
QString bareSave(db::Connection& connection, qint64 id, bool nuevo)
{
    // A new property's number is drawn by its location's row, and then named by every row that refers to it.
    const QString predio = nuevo ? "'currval(''bare_predio_seq'')'" : "clave.predio_id";
    const QString sql = QString(R"(
        WITH e AS (SELECT * FROM predio_expediente WHERE sec_ejec = :sec_ejec AND predio_expediente_id = :id),
             clave AS (SELECT format(' WHERE predio_expediente_id = %s AND sec_ejec = %s', predio_expediente_id,
                                     sec_ejec) AS de, predio_id, sec_ejec, ano_declaracion AS ano FROM e),
             p AS (SELECT p.* FROM e JOIN predio p USING (predio_id, sec_ejec)),
             u AS (SELECT u.* FROM p JOIN predio_ubicacion u USING (predio_ubicacion_id, sec_ejec)),
             t AS (SELECT t.* FROM predio_expediente_propietario t JOIN e USING (predio_expediente_id, sec_ejec)
                    WHERE tipo_parentesco = 1)
        SELECT concat_ws(E';\n', 'BEGIN',
            CASE WHEN :nuevo THEN
                'INSERT INTO bare_predio_ubicacion (sec_ejec, predio_ubicacion_id, cuadra_lado_id, block, lote, '
                'numero_direccion, numero_alterno, km, manzana_catastral, sector_catastral, secuencia_catastral) '
                'VALUES (' || concat_ws(', ', u.sec_ejec, 'nextval(''bare_predio_seq'')', u.cuadra_lado_id,
                                        quote_nullable(u.block), quote_nullable(u.lote),
                                        quote_nullable(u.numero_direccion), quote_nullable(u.numero_alterno),
                                        quote_nullable(u.km), u.manzana_catastral, u.sector_catastral,
                                        u.secuencia_catastral) || ')'
            END,
            CASE WHEN :nuevo THEN
                'INSERT INTO bare_predio (predio_id, sec_ejec, predio_ubicacion_id, numero_departamento, interior) '
                'VALUES (currval(''bare_predio_seq''), ' || p.sec_ejec || ', currval(''bare_predio_seq''), ' ||
                quote_nullable(p.numero_departamento) || ', ''NUEVO'')'
            END,
            'UPDATE bare_predio_expediente SET ' || %1 || clave.de || ' AND ano_declaracion = ' || clave.ano,
            (SELECT 'UPDATE bare_predio_resumen SET arancel = ' || quote_nullable(r.arancel) ||
                    ', valor_otras_instalaciones = ' || quote_nullable(r.valor_otras_instalaciones) ||
                    ', valor_total_comun = ' || quote_nullable(r.valor_total_comun) ||
                    ', estado_proceso = ''N'', fecha_estado_proceso = ' || quote_literal(util.hoy()) ||
                    clave.de || ' AND ano_aplicacion = ' || clave.ano
               FROM predio_resumen r JOIN e USING (predio_expediente_id, sec_ejec)
              WHERE r.ano_aplicacion = clave.ano),
            'DELETE FROM bare_predio_transferencia' || clave.de,
            (SELECT string_agg(format('INSERT INTO bare_predio_transferencia (propietario_id, predio_expediente_id, '
                                      'sec_ejec) VALUES (%s, %s, %s)', propietario_id, predio_expediente_id, sec_ejec),
                               E';\n' ORDER BY propietario_id)
               FROM predio_transferencia JOIN e USING (predio_expediente_id, sec_ejec)),
            (SELECT string_agg('UPDATE bare_predio_caracteristica SET ' || %2 || clave.de ||
                               ' AND secuencia = ' || l.secuencia, E';\n' ORDER BY l.secuencia)
               FROM predio_caracteristica l JOIN e USING (predio_expediente_id, sec_ejec)),
            format('INSERT INTO bare_predio_propietario (propietario_id, predio_id, sec_ejec) VALUES (%s, %s, %s) '
                   'ON CONFLICT DO NOTHING', t.propietario_id, %3, t.sec_ejec),
            format('UPDATE bare_predio_expediente_propietario SET predio_id = %s, propietario_id = %s%s '
                   'AND tipo_parentesco = 1', %3, t.propietario_id, clave.de),
            (SELECT coalesce(
                 max(format('UPDATE bare_predio_expediente_propietario SET predio_id = %s, propietario_id = %s%s '
                            'AND tipo_parentesco = 2', %3, c.propietario_id, clave.de)),
                 'DELETE FROM bare_predio_expediente_propietario' || clave.de || ' AND tipo_parentesco = 2')
               FROM predio_expediente_propietario c JOIN e USING (predio_expediente_id, sec_ejec)
              WHERE tipo_parentesco = 2),
            CASE WHEN :nuevo THEN
                format('INSERT INTO bare_predio_anual (predio_id, ano_aplicacion, sec_ejec) VALUES (%s, %s, %s) '
                       'ON CONFLICT DO NOTHING', %3, clave.ano, clave.sec_ejec)
            END,
            -- The old property leaves the year when no other declaration of that year is on it.
            CASE WHEN :nuevo AND NOT EXISTS (SELECT FROM predio_expediente x
                                              WHERE (x.predio_id, x.sec_ejec, x.ano_declaracion) =
                                                    (clave.predio_id, clave.sec_ejec, clave.ano)
                                                AND x.predio_expediente_id <> :id) THEN
                format('DELETE FROM bare_predio_anual WHERE predio_id = %s AND sec_ejec = %s '
                       'AND ano_aplicacion = %s', clave.predio_id, clave.sec_ejec, clave.ano)
            END,
            'COMMIT')
          FROM e, clave, p, u, t)")
                            .arg(assignments(headerColumns, "e", nuevo ? predio : QString()),
                                 assignments(lineColumns, "l"), predio);
    const QString text = connection.scalar(sql, {{"id", id}, {"nuevo", nuevo}}).text();
    if (text.isEmpty())
        throw std::logic_error("A generated declaration lacks a row that a save writes");
    return text;
}

// Loading, against the same in the town, each after one declaration loaded untimed.
const Measure load("declaracion.load", [] { compare("load", [](auto&, auto&) {}); });

// A save is timed twice. Loaded and saved, rolled back on the server that does not wait for the disk, against
// the same in the town (each city's mean after one declaration that it leaves out, saved and rolled back
// untimed): a commit's wait for the disk is the same at any size and would hide a save that grows with the
// city. Then the save alone, committed on a server that waits for the disk at each commit, in a city of its
// own, since a save leaves a declaration to be assessed again and another property in place of its own, and
// each declaration is saved once.
//
// The floor of that is what the save writes, bare, in one round trip and one durable commit: to copies of the
// tables that it writes (rows, keys, checks and indexes, but no foreign keys nor triggers), the statements
// that it makes, by key, with the declaration's own values, which are of the widths that the save writes: the
// header's update of the same 36 columns, the summary's update, the transferors deleted and each inserted
// again, an update of each construction line, the titular's property inserted unless it is there, the
// titular's row and the spouse's updated (or the spouse's deleted, when there is none). On a new property
// also the location and the property inserted, numbered by a sequence, the property's year inserted and, when
// no other declaration of the year is on it, the old property's deleted. It leaves out all that the save does
// besides: the lock and the version of the declaration, the day, the checks before it, the lock, the next
// number and the identification in the block, the lock on the old property, the foreign keys, the trigger of
// the summary and the check deferred to the commit. Both wait for the disk once, at the commit.
//
// Product and floor take turns on groups of a few declarations, after some that warm both up and are left
// out, and the median counts, as for the cashier's receipt.
const Measure change("declaracion.save", [] {
    compare("save after a load", [](Declaracion& dj, db::Connection& connection) {
        asLoaded(dj);
        saveRolledBack(dj, connection);
    });
    compare("save on a new property", [](Declaracion& dj, db::Connection& connection) {
        onANewProperty(dj);
        saveRolledBack(dj, connection);
    });

    constexpr int warming = 10;
    constexpr int counted = 150;
    constexpr int group = 5;
    const std::pair<QString, Change> kinds[] = {{"after a load", asLoaded},
                                                {"on a new property", onANewProperty}};
    constexpr int declarations = 2 * (warming + counted);
    const qint64 step = metropolis * 3 / 2 / declarations;

    const test::TestDatabase& database = cityApart(metropolis, Records::Declarations);
    makeBareTables(database);
    const auto connection = database.connect();
    const BareConnection bare(database.settings());

    // Each declaration is loaded, and its floor made, before anything is saved.
    std::vector<std::unique_ptr<DataSession>> sessions;
    std::vector<std::unique_ptr<Declaracion>> loaded[2];
    std::vector<QString> floors[2];
    for (int n = 0; n < warming + counted; ++n)
        for (int kind = 0; kind < 2; ++kind) {
            const qint64 id = firstId + (2 * n + kind) * step;
            floors[kind].push_back(bareSave(*connection, id, kind == 1));
            auto& cursors = *sessions.emplace_back(std::make_unique<DataSession>());
            auto& dj = *loaded[kind].emplace_back(std::make_unique<Declaracion>(
                cursors, *connection, test::unit, test::workingYear, Clase::Declarativa));
            dj.buscarexpediente(id);
            kinds[kind].second(dj);
        }

    const DurableServer server;
    std::vector<ItemWork> saving;
    for (int kind = 0; kind < 2; ++kind) {
        saving.push_back([&, kind](int n) { save(*loaded[kind][n], *connection); });
        saving.push_back([&, kind](int n) { bare.run(floors[kind][n]); });
    }
    medianInTurns(warming, saving, group);
    std::vector<ItemWork> afterWarming;
    for (const ItemWork& work : saving)
        afterWarming.push_back([&work](int n) { work(warming + n); });
    const auto medians = medianInTurns(counted, afterWarming, group);
    for (int kind = 0; kind < 2; ++kind)
        atMost(3, "declaracion.save " + kinds[kind].first + ", durable, to bare writes", medians[2 * kind],
               medians[2 * kind + 1]);
});

/// Both transactions of the button, and not the load that comes before.
Figure timeToAssess(Declaracion& dj, db::Connection& connection)
{
    Declaracion::Autoavaluo resultado;
    const auto assess = [&] {
        commit(connection, [&](db::Transaction& tx) { dj.marcarEnProceso(tx); });
        commit(connection, [&](db::Transaction& tx) { resultado = dj.generarAutoavaluo(tx); });
    };
    const Figure time = timeOf(assess, 1);
    if (resultado.fallo || resultado.resumen[0]["estado_proceso"] != "A")
        throw std::logic_error("A generated declaration could not be assessed");
    return time;
}

// On a server that waits for the disk at each commit, against a transaction of pgbench's default script (five
// statements and a commit) taken in turns with it.
const Measure assessment("declaracion.assessment", [] {
    const auto connection = city(metropolis, Records::Declarations).connect();
    DataSession cursors;
    Declaracion dj(cursors, *connection, test::unit, test::workingYear, Clase::Declarativa);
    int round = 0;
    DurableServer().atMostFiveTransactions("declaracion.assessment", [&] {
        double total = 0;
        for (int n = 0; n < sampled; ++n) {
            dj.buscarexpediente(firstId + round + n * (metropolis / sampled + 1));
            total += timeToAssess(dj, *connection).value;
        }
        ++round;
        return Figure{total / sampled, "ms"};
    });
});

} // namespace
} // namespace vask::bench
