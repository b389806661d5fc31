#pragma once

#include "support/database.h"

namespace vask::test {

/// A new unit with two block sides and the calendar of 2026 (27/02, 29/05, 31/08, 30/11), and the steps by
/// which the screens bring a taxpayer as far as a payment. Each `changes` replaces default columns.
class PackageTest : public DatabaseTest {
protected:
    PackageTest();

    int contribuyente(const Record& changes = {});
    int predio(int cuadraLado = 1, const Record& changes = {});
    /// Not yet assessed: a new property of 700 m2 at a tariff of 1.00.
    int declaracion(int titular, const Record& changes = {});
    Record valorizar(int declaracion);
    /// Assessed at that value, and its property marked for the account.
    int declarado(int titular, int valor, const Record& changes = {});

    static Record generar(db::Executor& on, int titular, int ano = workingYear);
    struct Cuenta {
        int titular;
        int id;
        int ano = workingYear;
    };
    /// A new taxpayer's account, of four instalments of 1,000.00.
    Cuenta cuenta(int cuadraLado = 1);

    /// Makes that ISO date the application's today.
    void on(const char* date);
    /// "principal|interest|adjustment|discount|paid|owed", as the listing shows it today.
    QString deuda(const Cuenta& cuenta, int cuota);
    static int pagar(db::Executor& on, const Cuenta& cuenta, int cuota, const Value& importe);
    /// The account's payment rows, as "principal|interest|adjustment|discount".
    QStringList pagos(const Cuenta& cuenta);

    using Call = std::function<int(db::Executor&)>;
    /// Runs `second` on another workstation while `first` is still uncommitted, and answers both results.
    /// Fails the test unless the second had to wait.
    std::pair<int, int> race(const Call& first, const Call& second);

    void insert(const QString& table, const Record& row);

private:
    int m_lastId = 0;
};

} // namespace vask::test
