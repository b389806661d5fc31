#include "bench.h"
#include "city.h"
#include "durable.h"

#include "declaracion/declaracion_reglas.h"

namespace vask::bench {
namespace {

using namespace declaracion;

constexpr int sampled = 100;

using Step = std::function<void(Declaracion&, db::Connection&)>;

/// The mean time of loading a declaration and then taking the step, over the whole city.
Figure timeIn(int taxpayers, const Step& step)
{
    const auto connection = city(taxpayers, Records::Declarations).connect();
    DataSession cursors;
    Declaracion dj(cursors, *connection, test::unit, test::workingYear, Clase::Declarativa);
    return meanTimeOf(sampled, [&](int n) {
        dj.buscarexpediente(firstId + n * (taxpayers / sampled));
        step(dj, *connection);
    });
}

void compare(const QString& what, const Step& step)
{
    atAnySize("declaracion." + what, [&](int taxpayers) { return timeIn(taxpayers, step); });
}

/// It is rolled back, so that other measures still find the declarations assessed.
void save(Declaracion& dj, db::Connection& connection)
{
    if (const auto falta = validacion(dj))
        throw std::logic_error(falta->mensaje.text.toStdString());
    db::Transaction tx(connection);
    dj.grabacion_expediente(tx);
    tx.execute("SET CONSTRAINTS ALL IMMEDIATE");
}

// Loading, and saving, each against the same in the town.
const Measure load("declaracion.load", [] { compare("load", [](auto&, auto&) {}); });

const Measure change("declaracion.save", [] {
    compare("save after a load", [](Declaracion& dj, db::Connection& connection) {
        dj.modificar(Pagina::Datos);
        save(dj, connection);
    });
    compare("save on a new property", [](Declaracion& dj, db::Connection& connection) {
        dj.modificar(Pagina::Datos);
        dj.SQLPredio.set("interior", "NUEVO");
        save(dj, connection);
    });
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
