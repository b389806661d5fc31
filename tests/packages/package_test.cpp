/*
 * Builds the data a payment test starts from, through the same database functions that value a
 * property and generate its account. cuenta() runs the whole chain: a taxpayer, a property, its
 * declaration, the valuation and the account; the tests then move today's date, read a debt or pay
 * it. Taxpayers, properties and declarations draw their ids from one counter, so their order of
 * creation shows in them. Statements name :sec_ejec without passing it, because the connections
 * keep it bound. race() sets two connections against each other to prove that one waits.
 */
#include "package_test.h"

#include <future>

namespace vask::test {

PackageTest::PackageTest()
{
    given(R"(
        INSERT INTO sector_catastral VALUES (:sec_ejec, 1, 'SECTOR');
        INSERT INTO manzana_catastral VALUES (:sec_ejec, 1, 1, 'MANZANA');
        INSERT INTO habilitacion (sec_ejec, habilitacion, nombre, tipo_habilitacion)
        VALUES (:sec_ejec, 1, 'CENTRO', 1);
        INSERT INTO via (sec_ejec, via, tipo_via, nombre, fin) VALUES (:sec_ejec, 1, 1, 'LOS PINOS', 9);
        INSERT INTO cuadra_lado VALUES (1, :sec_ejec, 1, 1, 'A', 1, 1), (2, :sec_ejec, 1, 1, 'A', 1, 2);
        INSERT INTO cuadra_lado_catastro VALUES (:sec_ejec, 1, 1, 1), (:sec_ejec, 2, 1, 1);
        INSERT INTO tributo_periodo VALUES (:sec_ejec, 1, 2026);
        INSERT INTO tributo_periodo_cuota
        VALUES (:sec_ejec, 1, 2026, 1, '2026-02-27'), (:sec_ejec, 1, 2026, 2, '2026-05-29'),
               (:sec_ejec, 1, 2026, 3, '2026-08-31'), (:sec_ejec, 1, 2026, 4, '2026-11-30'))");
}

void PackageTest::insert(const QString& table, const Record& row)
{
    // The row is laid over the unit, so a row that names its own sec_ejec keeps it.
    admin->insert(table, Record{{"sec_ejec", unit}}.with(row));
}

int PackageTest::contribuyente(const Record& changes)
{
    // The first id is 1, with document 40000001. The caller gets this id back, so `changes` must
    // not replace the id column.
    const int id = ++m_lastId;
    const Record row =
        Record{{"persona_municipio_id", id}, {"tipo_doc", "01"}, {"num_doc", 40000000 + id}}.with(changes);
    admin->insert("persona", row.only({"tipo_doc", "num_doc"}).with({{"apellido_paterno", "QUISPE"}}));
    insert("persona_municipio", row);
    return id;
}

int PackageTest::predio(int cuadraLado, const Record& changes)
{
    const int id = ++m_lastId;
    insert("predio_ubicacion", {{"predio_ubicacion_id", id},
                                {"cuadra_lado_id", cuadraLado},
                                {"sector_catastral", 1},
                                {"manzana_catastral", 1}});
    insert("predio", Record{{"predio_id", id}, {"predio_ubicacion_id", id}}.with(changes));
    return id;
}

int PackageTest::declaracion(int titular, const Record& changes)
{
    const int id = ++m_lastId;
    // predio() runs even when `changes` brings a predio_id. In a first cuenta() the taxpayer is 1,
    // its property 2, the declaration 3 and the default property 4, which that declaration does
    // not use.
    const Record row = Record{
        {"predio_expediente_id", id},
        {"predio_id", predio()},
        {"ano_declaracion", workingYear},
        {"numero_declaracion", id},
        {"fecha_recepcion", "2026-01-15"},
        {"motivo_declaracion", 4},
        {"condicion_propietario", 1},
        {"area_terreno", 700},
        {"clasificacion_predio", 1},
        {"tipo_predio", 1},
        {"estado_construccion", 1},
        {"grupo", 1},
        {"sub_grupo", 1},
        {"uso_predio", 1}}.with(changes);
    insert("predio_expediente", row);
    // Year and property are read back from the merged row, so these two tables follow whatever
    // `changes` replaced.
    insert("predio_resumen",
           {{"predio_expediente_id", id}, {"ano_aplicacion", row["ano_declaracion"]}, {"arancel", 1}});
    insert("predio_expediente_propietario", row.only({"predio_expediente_id", "predio_id"})
                                                .with({{"propietario_id", titular}, {"tipo_parentesco", 1}}));
    return id;
}

Record PackageTest::valorizar(int declaracion)
{
    // The year is the declaration's own, so one filed for another year is valued for that year.
    const Value ano = scalar("SELECT ano_declaracion FROM predio_expediente WHERE predio_expediente_id = :id",
                             {{"id", declaracion}});
    return *connection->one("SELECT * FROM ddjj.generarAutoavaluo(:sec_ejec, :id, :ano, NULL)",
                            {{"id", declaracion}, {"ano", ano}});
}

int PackageTest::declarado(int titular, int valor, const Record& changes)
{
    // At a tariff of 1.00 the area is also the value, so 565000 m2 give 565,000.00. It overrides
    // an area in `changes`.
    const int id = declaracion(titular, changes.with({{"area_terreno", valor}}));
    valorizar(id);
    // Without a condition this marks every row of predio_anual, earlier properties included.
    given("UPDATE predio_anual SET estado_proceso = 'P'");
    return id;
}

Record PackageTest::generar(db::Executor& on, int titular, int ano)
{
    return *on.one("SELECT * FROM ctacte.generarctacte(:sec_ejec, :ano, :titular, 1, 0, NULL)",
                   {{"ano", ano}, {"titular", titular}});
}

PackageTest::Cuenta PackageTest::cuenta(int cuadraLado)
{
    const int titular = contribuyente();
    declarado(titular, 565000, {{"predio_id", predio(cuadraLado)}});
    return {titular, generar(*connection, titular)["pCtaCteRentaId"].toInt()};
}

void PackageTest::on(const char* date)
{
    setToday(*connection, QDate::fromString(date, Qt::ISODate));
}

QString PackageTest::deuda(const Cuenta& cuenta, int cuota)
{
    // 'S' keeps settled instalments in the listing. It must run before the query below and on the
    // same connection, where its rows are held; an instalment it lacks gives an empty string.
    connection->query("SELECT pago.cuotas_cta_cte(:titular, 'S', :sec_ejec)", {{"titular", cuenta.titular}});
    return rowsOf(connection->query(R"(
        SELECT importe_cuota, importe_tim, importe_ipm, importe_descuento, pago_a_cuenta,
               importe_cuota + importe_tim + importe_ipm - (importe_descuento + pago_a_cuenta)
          FROM tmp_cta_cte WHERE cta_cte_renta_id = :id AND cuota = :cuota)",
                                    {{"id", cuenta.id}, {"cuota", cuota}}))
        .join('\n');
}

int PackageTest::pagar(db::Executor& on, const Cuenta& cuenta, int cuota, const Value& importe)
{
    const Value answer = on.scalar(
        "SELECT * FROM pago.paga_cuota(:titular, :sec_ejec, :id, :ano, :cuota, :importe, '0000000001', NULL)",
        {{"titular", cuenta.titular},
         {"id", cuenta.id},
         {"ano", cuenta.ano},
         {"cuota", cuota},
         {"importe", importe}});
    EXPECT_FALSE(answer.isNull());
    return answer.toInt();
}

QStringList PackageTest::pagos(const Cuenta& cuenta)
{
    return rows("SELECT importe_cuota, importe_tim, importe_ipm, importe_descuento FROM cta_cte_renta_pago "
                "WHERE cta_cte_renta_id = :id ORDER BY cta_cte_renta_pago_id",
                {{"id", cuenta.id}});
}

std::pair<int, int> PackageTest::race(const Call& first, const Call& second)
{
    const auto other = database.connect();
    const Record otherProcess{{"pid", other->scalar("SELECT pg_backend_pid()")}};
    // Declared first, so that a failure rolls the winner back before it waits for the loser.
    std::future<int> loser;
    db::Transaction winner(*connection);
    const int won = first(winner);

    // The launch policy matters: a deferred task would never become ready nor block, and the loop
    // below would not end.
    loser = std::async(std::launch::async, [&] { return second(*other); });
    const auto finished = [&] {
        return loser.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    // Ends when the server reports the second connection blocked, or when the second call has
    // finished without waiting, which fails the test.
    while (!finished() && !scalar("SELECT cardinality(pg_blocking_pids(:pid))", otherProcess).flag()) {
    }
    EXPECT_FALSE(finished()) << "the second workstation did not wait for the first";
    // The commit must come before get(), since the second call is waiting for the locks this
    // transaction holds.
    winner.commit();
    return {won, loser.get()};
}

} // namespace vask::test
