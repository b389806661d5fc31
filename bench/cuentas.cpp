#include "bench.h"
#include "city.h"
#include "durable.h"
#include "workstation.h"

#include "cuentas/abrir.h"
#include "cuentas/caja/caja_datos.h"
#include "cuentas/cuentas_datos.h"
#include "cuentas/cuotas_reglas.h"

#include <future>

namespace vask::bench {
namespace {

/// The nth of `count` taxpayers spread through the city, all with an account of this year.
int payer(int n, int count, int taxpayers)
{
    return firstId + n * (taxpayers / count);
}

Figure timeToOpenCashier(int taxpayers)
{
    Workstation desk(city(taxpayers, Records::Accounts));
    return desk.timeToOpen([&] { abrir_wq_caja(desk.session); });
}

Figure timeToReadDebts(int taxpayers)
{
    constexpr int payers = 100;
    const auto connection = city(taxpayers, Records::Accounts).connect();
    return meanTimeOf(payers, [&](int n) {
        caja::chequearParametros(*connection, cuentas::impuestoPredial);
        commit(*connection, [&](db::Transaction& tx) {
            if (cuentas::deuda(tx, payer(n, payers, taxpayers), cuentas::Cuotas::Pendientes).isEmpty())
                throw std::logic_error("A generated taxpayer owes nothing");
        });
    });
}

Figure timeToOpenStatement(int taxpayers)
{
    constexpr int payers = 10;
    Workstation desk(city(taxpayers, Records::Accounts));
    double total = 0;
    for (int n = 0; n < payers; ++n) {
        const auto open = [&] { abrir_wq_cta_cte2(desk.session, payer(n, payers, taxpayers)); };
        total += desk.timeToOpen(open).value;
    }
    return {total / payers, "ms"};
}

const Measure reading("cuentas.consulta", [] {
    atAnySize("cuentas.consulta cashier opens", timeToOpenCashier);
    atAnySize("cuentas.consulta a payer's debts", timeToReadDebts);
    atAnySize("cuentas.consulta statement", timeToOpenStatement);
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
                commit(connection, [&](db::Transaction& tx) { caja::pagar(tx, receipt); });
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

} // namespace
} // namespace vask::bench
