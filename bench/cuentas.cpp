#include "bench.h"
#include "city.h"
#include "durable.h"
#include "workstation.h"

#include "cuentas/abrir.h"
#include "cuentas/caja/caja_datos.h"
#include "cuentas/cuentas_datos.h"
#include "cuentas/cuotas_reglas.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QTableWidget>
#include <QVBoxLayout>
#include <libpq-fe.h>

#include <future>
#include <set>

namespace vask::bench {
namespace {

/// The nth of `count` taxpayers spread through the city, all with an account of this year.
int payer(int n, int count, int taxpayers)
{
    return firstId + n * (taxpayers / count);
}

Figure timeToReadDebts(int taxpayers)
{
    constexpr int payers = 100;
    const auto connection = city(taxpayers, Records::Accounts).connect();
    const auto read = [&](int n) {
        if (caja::deudaPredial(*connection, payer(n, payers, taxpayers)).isEmpty())
            throw std::logic_error("A generated taxpayer owes nothing");
    };
    // Once untimed on the new connection, which reads only.
    read(0);
    return meanTimeOf(payers, read);
}

Figure timeToOpenStatement(int taxpayers)
{
    constexpr int payers = 10;
    Workstation desk(city(taxpayers, Records::Accounts));
    const auto open = [&](int n) {
        return desk.timeToOpen([&] { abrir_wq_cta_cte2(desk.session, payer(n, payers, taxpayers)); });
    };
    // Once untimed on the new workstation, whose first opening lays the screen out and plans its reads for
    // the first time; opening reads only.
    open(0);
    double total = 0;
    for (int n = 0; n < payers; ++n)
        total += open(n).value;
    return {total / payers, "ms"};
}

// Both against the same in the town, each city's mean after one payer read or opened untimed.
const Measure reading("cuentas.consulta", [] {
    atAnySize("cuentas.consulta a payer's debts", timeToReadDebts);
    // Opened from the declaration's screen rather than the menu: held to the screens' goal too.
    atMost(1, "cuentas.consulta statement, 100,000, against the goal",
           atAnySize("cuentas.consulta statement", timeToOpenStatement), {150, "ms"});
});

/// Both transactions of the button.
void generate(db::Connection& connection, qint64 taxpayer, const std::vector<Value>& properties)
{
    commit(connection,
           [&](db::Transaction& tx) { cuentas::marcarEnProceso(tx, properties, test::workingYear); });
    commit(connection, [&](db::Transaction& tx) {
        if (const auto salida = cuentas::generar(tx, taxpayer, test::workingYear); !salida.generada)
            throw std::logic_error(salida.mensaje.toStdString());
    });
}

// Durable, against pgbench's transaction.
const Measure generation("cuentas.generacion", [] {
    constexpr int batch = 200;
    const auto connection = city(metropolis, Records::Accounts).connect();
    int withoutAccount = firstId - 1;
    DurableServer().atMostFiveTransactions("cuentas.generacion", [&] {
        std::vector<std::pair<int, std::vector<Value>>> owners(batch);
        for (auto& [taxpayer, properties] : owners) {
            taxpayer = withoutAccount += 10;
            const db::Query declared = cuentas::declaraciones(taxpayer, test::workingYear);
            for (const Record& declaration : connection->query(declared.sql, declared.parameters))
                properties.push_back(declaration["predio_id"]);
        }
        return meanTimeOf(batch, [&](int n) { generate(*connection, owners[n].first, owners[n].second); });
    });
});

/// Cashiers who collect a past year's four instalments, with their interest, from one taxpayer after another.
class Counter {
public:
    explicit Counter(int cashiers)
    {
        std::generate_n(std::back_inserter(m_cashiers), cashiers,
                        [] { return city(metropolis, Records::Accounts).connect(); });
    }

    /// The time in which all serve their queues at once, divided by the receipts.
    Figure timePerReceipt()
    {
        std::vector<std::vector<caja::Recibo>> queues(m_cashiers.size());
        allAtOnce([&](db::Connection& connection, size_t cashier) {
            std::generate_n(std::back_inserter(queues[cashier]), queueLength,
                            [&] { return nextReceipt(connection); });
        });
        const auto serve = [&](db::Connection& connection, size_t cashier) {
            for (const caja::Recibo& receipt : queues[cashier])
                commit(connection, [&](db::Transaction& tx) { caja::cobrar(tx, receipt); });
        };
        return {timeOf([&] { allAtOnce(serve); }, 1).value / queueLength / m_cashiers.size(), "ms"};
    }

private:
    static constexpr int queueLength = 200;

    void allAtOnce(const std::function<void(db::Connection&, size_t)>& work)
    {
        std::vector<std::future<void>> working;
        for (size_t cashier = 0; cashier < m_cashiers.size(); ++cashier)
            working.push_back(std::async(std::launch::async, work, std::ref(*m_cashiers[cashier]), cashier));
        for (auto& cashier : working)
            cashier.get();
    }

    static caja::Recibo nextReceipt(db::Connection& connection)
    {
        static std::atomic<int> nextPayer = firstId;
        const int taxpayer = nextPayer++;
        Cursor debts("Deuda");
        commit(connection, [&](db::Transaction& tx) {
            debts.assign(cuentas::deuda(tx, taxpayer, cuentas::Cuotas::Pendientes));
        });

        caja::Recibo receipt{.numero = 9'000'000 + taxpayer,
                             .propietario = taxpayer,
                             .fecha = test::today,
                             .ano = test::workingYear};
        Decimal total;
        for (const CursorRow& debt : debts.rows()) {
            if (debt["ano_aplicacion"] == test::workingYear)
                break;
            receipt.cuotas.push_back({debt["cta_cte_renta_id"].integer(), debt["ano_aplicacion"].toInt(),
                                      debt["cuota"].toInt(), cuotas::saldo(debt)});
            total += cuotas::saldo(debt);
        }
        if (receipt.cuotas.size() != 4)
            throw std::logic_error("A generated taxpayer does not owe one past year");
        receipt.lineas = {{cuentas::impuestoPredial, 1, total}};
        receipt.formas = {{caja::efectivo, total}};
        return receipt;
    }

    std::vector<std::unique_ptr<db::Connection>> m_cashiers;
};

// A receipt, durable, against pgbench's transaction; what eight cashiers gain on one, against what eight
// clients of pgbench gain on one.
const Measure payment("cuentas.pago", [] {
    Counter one(1), eight(8);
    const Timing alone = [&] { return one.timePerReceipt(); };
    const DurableServer server;
    server.atMostFiveTransactions("cuentas.pago four late instalments", alone);

    const auto best = bestInTurns({alone, [&] { return eight.timePerReceipt(); }, //
                                   [&] { return server.pgbench(1); }, [&] { return server.pgbench(8); }});
    atLeast(0.6, "cuentas.pago speed-up of 8 cashiers, to pgbench", {best[0].value / best[1].value, "times"},
            {best[2].value / best[3].value, "times"});
});

/// Payers of the metropolis who owe the same four instalments of this year, with nothing before them, behind
/// four or nineteen years paid, or with twenty years unpaid. Made once, beside the city's own taxpayers.
class Histories {
public:
    enum Kind { OneYear, FiveYears, TwentyYears, TwentyUnpaid };
    static constexpr int kinds = 4;
    static constexpr int readers = 20;
    static constexpr int payers = 150;
    static constexpr int perKind = readers + payers; ///< readers first, then those who pay

    explicit Histories(const test::TestDatabase& database)
    {
        static bool made = false;
        if (made)
            return;
        const auto admin = database.connect("vask_admin");
        admin->query("SET session_replication_role = replica");
        for (const QString& statement : QString(historySql).split(";\n", Qt::SkipEmptyParts))
            admin->query(statement, {{"payers", kinds * perKind}, {"kind", perKind}});
        admin->query("ANALYZE");
        made = true;
    }

    static int payer(Kind kind, int n) { return 9'000'001 + kind * perKind + n; }
    static int firstPendingYear(Kind kind)
    {
        return kind == TwentyUnpaid ? test::workingYear - 19 : test::workingYear;
    }

private:
    static constexpr const char* historySql = R"(
        CREATE TABLE historia AS
        SELECT 9000001 + k AS payer, ano, 60000000 + k * 20 + 2026 - ano AS cuenta,
               k / :kind::integer <> 3 AND ano < 2026 AS pagada
          FROM generate_series(0, :payers::integer - 1) AS k,
               generate_series(2027 - (ARRAY[1, 5, 20, 20])[k / :kind::integer + 1], 2026) AS ano;
        INSERT INTO tributo_periodo (sec_ejec, tributo, ano_aplicacion)
        SELECT 100001, 1, ano FROM generate_series(2007, 2021) AS ano ON CONFLICT DO NOTHING;
        INSERT INTO tributo_periodo_cuota (sec_ejec, tributo, ano_aplicacion, cuota, fecha_vencimiento)
        SELECT 100001, 1, ano, cuota, make_date(ano, 3 * cuota, 1) - 1
          FROM generate_series(2007, 2021) AS ano, generate_series(1, 4) AS cuota ON CONFLICT DO NOTHING;
        INSERT INTO mes_aplicacion (sec_ejec, tributo, ano_aplicacion, mes_aplicacion, dias, tim, ipm)
        SELECT sec_ejec, tributo, ano, mes_aplicacion, dias, tim, ipm
          FROM mes_aplicacion, generate_series(2007, 2021) AS ano
         WHERE ano_aplicacion = 2025 ON CONFLICT DO NOTHING;
        INSERT INTO persona (tipo_doc, num_doc, apellido_paterno, apellido_materno, nombre, direccion)
        SELECT DISTINCT '01', 20000000 + payer, 'HISTORIA', 'LARGA', 'PAGADOR ' || payer, ' ' FROM historia;
        INSERT INTO persona_municipio (persona_municipio_id, sec_ejec, tipo_doc, num_doc, fecha_inscripcion,
                                       tipo_habilitacion, nombre_habilitacion, tipo_via, nombre_via,
                                       numero_direccion, cuadra_lado_id, sector_catastral, manzana_catastral)
        SELECT payer, sec_ejec, '01', 20000000 + payer, fecha_inscripcion, tipo_habilitacion, nombre_habilitacion,
               tipo_via, nombre_via, numero_direccion, cuadra_lado_id, sector_catastral, manzana_catastral
          FROM (SELECT DISTINCT payer FROM historia) AS h, persona_municipio
         WHERE persona_municipio_id = 1001;
        INSERT INTO cta_cte_renta (cta_cte_renta_id, sec_ejec, cta_cte_renta, tributo, ano_aplicacion,
                                   fecha_generacion, base_imponible, insoluto)
        SELECT cuenta, 100001, cuenta, 1, ano, make_date(ano, 1, 2), 100000, 1000 FROM historia;
        INSERT INTO cta_cte_renta_persona (cta_cte_renta_id, propietario_id, sec_ejec)
        SELECT cuenta, payer, 100001 FROM historia;
        INSERT INTO cta_cte_renta_cuota (cta_cte_renta_id, cuota, numero_recibo_emision, importe_cuota,
                                         fecha_vencimiento)
        SELECT cuenta, cuota, cuenta * 4 + cuota, 250, fecha_vencimiento
          FROM historia JOIN tributo_periodo_cuota ON ano_aplicacion = ano AND tributo = 1;
        INSERT INTO cta_cte_renta_pago (cta_cte_renta_pago_id, sec_ejec, cta_cte_renta_id, cuota, importe_cuota,
                                        fecha_pago, numero_recibo)
        SELECT cuenta * 4 + cuota, 100001, cuenta, cuota, 250, make_date(ano, 2, 17), lpad(cuenta::text, 10, '0')
          FROM historia, generate_series(1, 4) AS cuota
         WHERE pagada;
        CREATE TABLE bare_recibo (LIKE recibo INCLUDING ALL);
        CREATE TABLE bare_recibo_detalle (LIKE recibo_detalle INCLUDING ALL);
        CREATE TABLE bare_recibo_forma_pago (LIKE recibo_forma_pago INCLUDING ALL);
        CREATE TABLE bare_pago (LIKE cta_cte_renta_pago INCLUDING ALL);
        CREATE TABLE bare_cuenta (LIKE cta_cte_renta INCLUDING ALL);
        INSERT INTO bare_cuenta SELECT c.* FROM historia JOIN cta_cte_renta c ON c.cta_cte_renta_id = cuenta
         ORDER BY cuenta;
        GRANT ALL ON bare_recibo, bare_recibo_detalle, bare_recibo_forma_pago, bare_pago, bare_cuenta TO vask_app)";
};

const char* const kindNames[] = {"1 year", "5 years", "20 years", "20 years unpaid"};

/// The debts as the cashier's screen reads them on choosing the property tax: the unit's parameters and the
/// pending instalments, in one statement.
db::Result readDebts(db::Connection& connection, int payer)
{
    db::Result debts = caja::deudaPredial(connection, payer);
    if (debts.isEmpty())
        throw std::logic_error("A payer with history owes nothing");
    return debts;
}

/// The floor of reading debts: the rows that the debts are made of, fetched bare: the pending instalments,
/// with their due dates in force and their payments. Planned once, as the debts' own queries are. It leaves
/// out what the debts read besides: the rates, the benefits in force, the tribute and the unit's parameters.
constexpr const char* pendingRows = R"(
    PREPARE pendientes (numeric, numeric) AS
    SELECT c.*, q.*, v.*, p.*
      FROM cta_cte_renta_persona t
      JOIN cta_cte_renta c USING (cta_cte_renta_id)
      JOIN cta_cte_renta_cuota q USING (cta_cte_renta_id)
      LEFT JOIN tributo_periodo_cuota v
        ON (v.sec_ejec, v.tributo, v.ano_aplicacion, v.cuota) = (c.sec_ejec, c.tributo, c.ano_aplicacion, q.cuota)
      LEFT JOIN cta_cte_renta_pago p ON (p.cta_cte_renta_id, p.cuota) = (q.cta_cte_renta_id, q.cuota)
     WHERE t.propietario_id = $1 AND c.ano_aplicacion >= $2)";

QString readPendingRows(Histories::Kind kind, int payer)
{
    return QString("EXECUTE pendientes(%1, %2)").arg(payer).arg(Histories::firstPendingYear(kind));
}

/// A receipt that pays this year's four instalments whole.
caja::Recibo receiptFor(db::Connection& connection, int payer)
{
    caja::Recibo receipt{.numero = 7'000'000'000LL + payer,
                         .propietario = payer,
                         .fecha = test::today,
                         .ano = test::workingYear};
    Decimal total;
    for (const Record& debt : readDebts(connection, payer))
        if (debt["ano_aplicacion"] == test::workingYear) {
            const Decimal owed = debt["importe_cuota"].number() + debt["importe_tim"].number() +
                                 debt["importe_ipm"].number() - debt["importe_descuento"].number() -
                                 debt["pago_a_cuenta"].number();
            receipt.cuotas.push_back(
                {debt["cta_cte_renta_id"].integer(), test::workingYear, debt["cuota"].toInt(), owed});
            total += owed;
        }
    if (receipt.cuotas.size() != 4)
        throw std::logic_error("A payer with history does not owe four instalments of this year");
    receipt.lineas = {{cuentas::impuestoPredial, 1, total}};
    receipt.formas = {{caja::efectivo, total}};
    return receipt;
}

/// The floor of a receipt: its rows written bare, in one round trip and one durable commit: the receipt, its
/// line, its form, its payments, and the mark of the account that they settle, since each of these receipts
/// pays all that its account owes. It leaves out what the receipt does besides, all of it in the server's
/// work before the commit: the instalments locked, their debts worked out under the locks, the keys checked
/// and which accounts are settled found out. Both wait for the disk once, at the commit.
QString bareReceipt(const caja::Recibo& receipt)
{
    QString sql =
        QString("BEGIN; INSERT INTO bare_recibo (sec_ejec, propietario_id, recibo_id, numero_recibo, "
                "importe, fecha_emision, estado) VALUES (100001, %1, %2, '%2', 1, current_date, 'P'); "
                "INSERT INTO bare_recibo_detalle (sec_ejec, recibo_id, tributo, ano_aplicacion, cantidad, "
                "importe, estado) VALUES (100001, %2, 1, 2026, 1, 1, 'P'); "
                "INSERT INTO bare_recibo_forma_pago (sec_ejec, recibo_id, tipo_forma_pago, importe) "
                "VALUES (100001, %2, '01', 1); ")
            .arg(receipt.propietario)
            .arg(receipt.numero);
    for (const caja::Recibo::Cuota& cuota : receipt.cuotas)
        sql += QString("INSERT INTO bare_pago (cta_cte_renta_pago_id, sec_ejec, cta_cte_renta_id, cuota, "
                       "importe_cuota, fecha_pago, numero_recibo) VALUES (nextval('cta_cte_renta_pago_seq'), "
                       "100001, %1, %2, %3, current_date, '%4'); ")
                   .arg(cuota.cuenta)
                   .arg(cuota.cuota)
                   .arg(cuota.importe.toString())
                   .arg(receipt.numero);
    std::set<qint64> accounts;
    for (const caja::Recibo::Cuota& cuota : receipt.cuotas)
        accounts.insert(cuota.cuenta);
    for (const qint64 account : accounts)
        sql += QString("UPDATE bare_cuenta SET saldada = true WHERE cta_cte_renta_id = %1; ").arg(account);
    return sql + "COMMIT";
}

void runBare(pg_conn* connection, const QString& sql)
{
    const std::unique_ptr<PGresult, void (*)(PGresult*)> result(PQexec(connection, qUtf8Printable(sql)),
                                                                PQclear);
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        throw std::runtime_error(PQerrorMessage(connection));
}

/// The cashier's screen, taking one payer after another to the property tax.
class Cashier {
public:
    explicit Cashier(const test::TestDatabase& database) : m_desk(database)
    {
        m_desk.act([this] { abrir_wq_caja(m_desk.session); });
    }

    /// The payer's receipt at the list of tributes, on the property tax, whose debts are not read yet: the
    /// dialog left, the receipt before cancelled, the payer's document typed and the head confirmed.
    void ready(int payer, int pending)
    {
        leave();
        m_pending = pending;
        if (m_desk.visible("cmdCancelar"))
            m_desk.alt('C');
        m_desk.type("txtNumeroDocumento", QString::number(documentBase + payer));
        m_desk.alt('D');
        m_desk.press(Qt::Key_End);
    }
    /// The Enter that reads the payer's debts and opens the dialog on them, until it is drawn and waits.
    void open()
    {
        m_desk.press(Qt::Key_Return);
        m_opened = true;
    }
    /// The instalments that the dialog shows.
    int shown() { return int(m_desk.screen(dialog).cursors["CurPredioCtaCte"].size()); }
    /// The columns of the dialog's list, and its size.
    int columns() { return m_desk.screen(dialog).findChild<QAbstractItemView*>()->model()->columnCount(); }
    QSize size() { return m_desk.screen(dialog).size(); }

    /// The floor of the dialog: a bare window of that size with a table of as many columns, holding the
    /// rows read bare, until it is drawn and waits, as the clerk's keys are.
    void openBare(const BareConnection& bare, const QString& sql, int columns, QSize size)
    {
        m_desk.act([&] {
            const BareConnection::Rows rows = bare.rows(sql);
            m_bare = std::make_unique<QDialog>(&m_desk.frontWindow());
            auto* table = new QTableWidget(int(rows.rows.size()), columns, m_bare.get());
            table->setHorizontalHeaderLabels(rows.columns.mid(0, columns));
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < columns; ++column)
                    table->setItem(row, column, new QTableWidgetItem(rows.rows[row].value(column)));
            (new QVBoxLayout(m_bare.get()))->addWidget(table);
            m_bare->resize(size);
            m_bare->show();
        });
    }
    /// Back to the cashier's screen, from either dialog.
    void leave()
    {
        if (m_bare)
            m_desk.act([&] { m_bare.reset(); });
        // Every timed opening is checked here, after its clock: an error box in its place would be timed too.
        if (std::exchange(m_opened, false)) {
            if (m_desk.front() != dialog || shown() != m_pending)
                throw std::logic_error("The dialog does not show the payer's pending instalments");
            m_desk.press(Qt::Key_Escape);
        }
    }

private:
    std::unique_ptr<QDialog> m_bare;
    bool m_opened = false;
    int m_pending = 0;
    static constexpr int documentBase = 20'000'000; ///< as the histories give it
    static inline const QString dialog = "wq_caja_registro_predial";
    Workstation m_desk;
};

// A payer's debts as the cashier's screen reads them, whose floor is the rows they are made of fetched bare
// by one statement planned once; the dialog of those debts, opened by the Enter on the property tax in the
// cashier's screen until it is drawn and waits, whose floor is a bare window with a table of the same rows
// fetched bare, shown and drawn likewise; and the screen's receipt with its commit, whose floor is the same
// rows written bare in one round trip and one durable commit. Product and floor take turns payer by payer.
const Measure history("cuentas.historia", [] {
    const test::TestDatabase& database = city(metropolis, Records::Accounts);
    const Histories histories(database);
    const auto connection = database.connect();
    const BareConnection bare(database.settings());
    bare.run("SET plan_cache_mode = force_generic_plan");
    bare.run(pendingRows);

    // The goals: flat in the years paid behind the same pending instalments, and within three times the
    // floor. The figures come as each kind's product and then its floor.
    const auto report = [](const QString& what, const char* floor, const std::vector<Figure>& best) {
        atMost(1.3, QString("cuentas.historia %1, 20 years paid to 1").arg(what),
               best[2 * Histories::TwentyYears], best[2 * Histories::OneYear]);
        for (int kind = 0; kind < Histories::kinds; ++kind)
            atMost(3, QString("cuentas.historia %1, %2, to %3").arg(what, kindNames[kind], floor),
                   best[2 * kind], best[2 * kind + 1]);
    };

    // A payer's debts as the cashier loads them, against a bare read of the pending instalments' rows. Each
    // payer is read by the screen's statement and bare in turn, for every kind, and the best of the rounds
    // counts for each payer.
    std::vector<ItemWork> reading;
    for (int kind = 0; kind < Histories::kinds; ++kind) {
        const auto payer = [kind](int n) { return Histories::payer(Histories::Kind(kind), n); };
        reading.push_back([&, payer](int n) { readDebts(*connection, payer(n)); });
        reading.push_back(
            [&, kind, payer](int n) { bare.fetch(readPendingRows(Histories::Kind(kind), payer(n))); });
    }
    report("a payer's debts", "a bare read", bestOfEachInTurns(Histories::readers, reading, 30));

    // The dialog of a payer's debts, against a bare window of the same rows read bare. Each payer's is opened
    // by the screen and bare in turn, for every kind, and the best of the rounds counts for each payer. The
    // screen's readiness for the key, and the bare window's closing, are not timed.
    Cashier cashier(database);
    int columns = 0;
    QSize size;
    const auto pending = [](int kind) { return kind == Histories::TwentyUnpaid ? 80 : 4; };
    for (int kind = 0; kind < Histories::kinds; ++kind) {
        cashier.ready(Histories::payer(Histories::Kind(kind), 0), pending(kind));
        cashier.open();
        columns = cashier.columns();
        size = cashier.size();
    }
    std::vector<PreparedWork> opening;
    for (int kind = 0; kind < Histories::kinds; ++kind) {
        const auto payer = [kind](int n) { return Histories::payer(Histories::Kind(kind), n); };
        opening.push_back({[&, kind, payer](int n) { cashier.ready(payer(n), pending(kind)); },
                           [&](int) { cashier.open(); }});
        opening.push_back({[&](int) { cashier.leave(); },
                           [&, kind, payer](int n) {
                               cashier.openBare(bare, readPendingRows(Histories::Kind(kind), payer(n)),
                                                columns, size);
                           }});
    }
    const std::vector<Figure> dialogs = bestOfEachInTurns(Histories::readers, opening, 15);
    cashier.leave();
    report("the dialog of a payer's debts", "a bare window of its rows", dialogs);
    // Opened from a key rather than the menu, it is a screen the clerk waits for all the same.
    atMost(1, "cuentas.historia the dialog of a payer's debts, 20 years unpaid, against the goal",
           dialogs[2 * Histories::TwentyUnpaid], {150, "ms"});

    // The screen's whole receipt with its commit, against a bare durable write of the same rows. A receipt is
    // paid once, so five payers' are made by the screen and then bare, or the other way round, for every
    // kind, and the median counts, over many payers: a commit's wait for the disk swings far more than a
    // read.
    const DurableServer server;
    const std::unique_ptr<pg_conn, void (*)(pg_conn*)> writer(
        PQsetdbLogin(qUtf8Printable(database.settings().host), nullptr, nullptr, nullptr,
                     qUtf8Printable(database.settings().database), qUtf8Printable(database.settings().user),
                     nullptr),
        PQfinish);
    std::vector<std::vector<caja::Recibo>> receipts(Histories::kinds);
    for (int kind = 0; kind < Histories::kinds; ++kind)
        for (int n = Histories::readers; n < Histories::perKind; ++n)
            receipts[kind].push_back(receiptFor(*connection, Histories::payer(Histories::Kind(kind), n)));
    std::vector<ItemWork> paying;
    for (int kind = 0; kind < Histories::kinds; ++kind) {
        paying.push_back([&, kind](int n) {
            commit(*connection, [&](db::Transaction& tx) { caja::cobrar(tx, receipts[kind][n]); });
        });
        paying.push_back([&, kind](int n) { runBare(writer.get(), bareReceipt(receipts[kind][n])); });
    }
    // The first payers warm both up, and are left out.
    constexpr int warming = 10;
    constexpr int group = 5;
    medianInTurns(warming, paying, group);
    std::vector<ItemWork> afterWarming;
    for (const ItemWork& work : paying)
        afterWarming.push_back([&work](int n) { work(warming + n); });
    report("the cashier's receipt", "a bare durable write",
           medianInTurns(Histories::payers - warming, afterWarming, group));
});

} // namespace
} // namespace vask::bench
