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
Figure timeToSave(Declaracion& dj, db::Connection& connection)
{
    return timeOf(
        [&] {
            if (const auto falta = validacion(dj))
                throw std::logic_error(falta->mensaje.text.toStdString());
            ubicaciones::Identidad predio;
            commit(connection, [&](db::Transaction& tx) { predio = dj.grabacion_expediente(tx); });
            dj.grabada(predio);
        },
        1);
}

// Loading, against the same in the town.
const Measure load("declaracion.load", [] { compare("load", [](auto&, auto&) {}); });

// A save is timed twice. Loaded and saved, rolled back on the server that does not wait for the disk, against
// the same in the town: a commit's wait for the disk is the same at any size and would hide a save that grows
// with the city. Then the save alone, committed on a server that waits for the disk at each commit, against
// a transaction of pgbench's default script taken in turns with it; in a city of its own, since a save
// leaves a declaration to be assessed again and another property in place of its own, and each declaration
// is saved once.
const Measure change("declaracion.save", [] {
    compare("save after a load", [](Declaracion& dj, db::Connection& connection) {
        asLoaded(dj);
        saveRolledBack(dj, connection);
    });
    compare("save on a new property", [](Declaracion& dj, db::Connection& connection) {
        onANewProperty(dj);
        saveRolledBack(dj, connection);
    });

    const auto connection = cityApart(metropolis, Records::Declarations).connect();
    DataSession cursors;
    Declaracion dj(cursors, *connection, test::unit, test::workingYear, Clase::Declarativa);
    const DurableServer server;
    int round = 0;
    for (const auto& [what, edit] : {std::pair<QString, Change>{"after a load", asLoaded},
                                     std::pair<QString, Change>{"on a new property", onANewProperty}})
        server.atMostFiveTransactions("declaracion.save " + what, [&] {
            double total = 0;
            for (int n = 0; n < sampled; ++n) {
                dj.buscarexpediente(firstId + round + n * (metropolis / sampled + 1));
                edit(dj);
                total += timeToSave(dj, *connection).value;
            }
            ++round;
            return Figure{total / sampled, "ms"};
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
