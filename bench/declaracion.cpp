#include "bench.h"
#include "city.h"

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
    Figure figure = timeOf([&] {
        for (int n = 0; n < sampled; ++n) {
            dj.buscarexpediente(firstId + n * (taxpayers / sampled));
            step(dj, *connection);
        }
    });
    figure.value /= sampled;
    return figure;
}

void compare(const QString& what, const Step& step)
{
    atMost(2, "declaracion." + what + ", 100,000 to 1,000", timeIn(metropolis, step), timeIn(town, step));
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

} // namespace
} // namespace vask::bench
