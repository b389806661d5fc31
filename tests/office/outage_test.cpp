#include "cuentas/caja/caja_datos.h"
#include "cuentas/cuentas_datos.h"
#include "dice.h"
#include "office.h"
#include "own_server.h"

#include <atomic>
#include <thread>

namespace vask::test {
namespace {

/// What the workstations of the race share.
struct Office {
    /// All work on the same taxpayer for some turns: after a payment, no account of theirs can be cancelled.
    static constexpr int turnsForEach = 48;

    std::vector<qint64> taxpayers;
    std::atomic<int> turn = 0;
    std::atomic<qint64> lastReceipt = 0;
    /// Whoever loses the connection now waits for the server.
    std::atomic<bool> restarting = false;
    std::atomic<bool> closed = false;

    void reopen()
    {
        restarting = false;
        restarting.notify_all();
    }
};

/// Generates, cancels and pays as the screens do, and keeps what it would have told its clerk.
class Workstation {
public:
    Workstation(Office& office, const TestDatabase& database, unsigned seed)
        : m_office(office), m_connection(database.connect()), m_dice(seed)
    {
    }

    void work()
    {
        while (!m_office.closed) {
            const int turn = m_office.turn++;
            m_office.turn.notify_all();
            const qint64 taxpayer =
                m_office.taxpayers[turn / Office::turnsForEach % m_office.taxpayers.size()];
            const int task = m_dice.below(10);
            // Payments join late, so that they meet an account that is coming and going.
            if (task < 5 && turn % Office::turnsForEach >= Office::turnsForEach / 3)
                pay(taxpayer);
            else if (task % 2 == 0)
                generate(taxpayer);
            else
                cancel(taxpayer);
        }
    }

    QStringList paid;
    int generated = 0;
    int cancelled = 0;
    int cutOff = 0;
    int inDoubt = 0;

private:
    /// False when it was refused or the connection was lost. Any other failure, a deadlock too, is a fault.
    bool transact(const std::function<void(db::Transaction&)>& job)
    {
        try {
            db::Transaction tx(*m_connection);
            job(tx);
            tx.commit();
            return true;
        } catch (const Refusal&) {
        } catch (const db::Error& error) {
            EXPECT_EQ(error.number(), db::Error::ConnectionLost) << error.what();
            ++cutOff;
            m_office.restarting.wait(true);
        }
        return false;
    }

    void generate(qint64 taxpayer)
    {
        cuentas::Generacion result{};
        if (transact([&](db::Transaction& tx) { result = cuentas::generar(tx, taxpayer, workingYear); }) &&
            result.generada)
            ++generated;
    }

    void cancel(qint64 taxpayer)
    {
        cuentas::Cancelacion result{};
        if (transact([&](db::Transaction& tx) { result = cuentas::cancelar(tx, taxpayer, workingYear); }))
            cancelled += result == cuentas::Cancelacion::Cancelada;
    }

    void pay(qint64 taxpayer)
    {
        db::Result debt;
        if (!transact([&](db::Transaction& tx) {
                debt = cuentas::deuda(tx, taxpayer, cuentas::Cuotas::Pendientes);
            }))
            return;
        const caja::Recibo receipt = receiptFor(taxpayer, debt);
        if (receipt.cuotas.empty())
            return;

        qint64 id = 0;
        bool stored = transact([&](db::Transaction& tx) { id = caja::pagar(tx, receipt); });
        // Everything was written, so only the server knows what became of the COMMIT.
        inDoubt += !stored && id != 0;
        // Once the office closes its server stays up, so a question that still goes unanswered means the
        // workstation cannot reach it again.
        for (bool known = stored || id == 0, late = false; !known && !testing::Test::HasFailure();) {
            known =
                transact([&](db::Transaction& tx) { stored = caja::quedoGrabado(tx, id, receipt.numero); });
            if (!known && std::exchange(late, m_office.closed.load())) {
                ADD_FAILURE() << "Receipt " << receipt.numero << " was never settled";
                return;
            }
        }
        if (stored)
            paid << QString("%1|%2|%3")
                        .arg(receipt.numero)
                        .arg(receipt.formas[0].importe.rounded(2).toString())
                        .arg(receipt.cuotas.size());
    }

    /// Some of the instalments, in whole or in part.
    caja::Recibo receiptFor(qint64 taxpayer, const db::Result& debt)
    {
        caja::Recibo receipt{++m_office.lastReceipt, taxpayer, today, workingYear};
        Decimal total;
        for (const Record& row : debt) {
            const Decimal due = row["importe_cuota"].number() + row["importe_tim"].number() +
                                row["importe_ipm"].number() - row["importe_descuento"].number() -
                                row["pago_a_cuenta"].number();
            const Decimal amount = m_dice.percent(30) ? due : due.dividedBy(3, 2);
            if (amount <= 0 || m_dice.percent(40))
                continue;
            receipt.cuotas.push_back({row["cta_cte_renta_id"].integer(), row["ano_aplicacion"].toInt(),
                                      row["cuota"].toInt(), amount});
            total += amount;
        }
        receipt.lineas = {{cuentas::impuestoPredial, 1, total}};
        receipt.formas = {{caja::efectivo, total}};
        return receipt;
    }

    Office& m_office;
    std::unique_ptr<db::Connection> m_connection;
    Dice m_dice;
};

/// Eight workstations race through the taxpayers while something befalls their server. Afterwards every
/// receipt reported as paid is stored whole, no other is, and the invariants hold.
template <class Server>
class Race : public Server, public DatabaseTest {
protected:
    Race() : DatabaseTest(Data::Demo) {}

    /// `befall` is given the number of turns that the race should last, and returns when it is over.
    void race(const std::function<void(Office&, int turns)>& befall)
    {
        Office office;
        for (const QString& id : rows(R"(SELECT propietario_id FROM cta_cte_renta_persona
                                           LEFT JOIN cta_cte_renta_pago USING (cta_cte_renta_id)
                                          GROUP BY propietario_id HAVING count(fecha_pago) = 0 ORDER BY 1)"))
            office.taxpayers.push_back(id.toLongLong());
        ASSERT_GE(office.taxpayers.size(), 10u);
        const Value lastOfTheDemo = scalar("SELECT max(recibo_id) FROM recibo");
        office.lastReceipt = scalar("SELECT max(numero_recibo) FROM recibo").integer();

        std::list<Workstation> stations;
        {
            std::vector<std::jthread> threads;
            const QScopeGuard close([&] {
                office.closed = true;
                office.reopen();
            });
            for (unsigned seed = 1; seed <= 8; ++seed)
                threads.emplace_back(&Workstation::work, &stations.emplace_back(office, database, seed));
            befall(office, static_cast<int>(office.taxpayers.size()) * Office::turnsForEach);
        }

        QStringList paid;
        int generated = 0, cancelled = 0, cutOff = 0;
        for (const Workstation& station : stations) {
            paid << station.paid;
            generated += station.generated;
            cancelled += station.cancelled;
            cutOff += station.cutOff;
            inDoubt += station.inDoubt;
        }
        EXPECT_THAT(rows(R"(SELECT numero_recibo::numeric, importe,
                                   (SELECT count(*) FROM cta_cte_renta_pago p
                                     WHERE p.numero_recibo = r.numero_recibo)
                              FROM recibo r WHERE recibo_id > :last)",
                         {{"last", lastOfTheDemo}}),
                    testing::UnorderedElementsAreArray(paid));
        EXPECT_THAT(inconsistencies(), IsEmpty());
        // A race in which one of these never happened would prove nothing.
        EXPECT_THAT((std::array{int(paid.size()), generated, cancelled, cutOff}),
                    testing::Each(testing::Gt(0)));
        std::cout << paid.size() << " paid, " << generated << " generated, " << cancelled << " cancelled, "
                  << cutOff << " cut off, " << inDoubt << " in doubt\n";
    }

    static void waitForTurn(Office& office, int last)
    {
        for (int turn = office.turn; turn < last; turn = office.turn)
            office.turn.wait(turn);
    }

    /// Receipts whose COMMIT went unanswered, which the server was asked about.
    int inDoubt = 0;
};

class Outage : public Race<OwnServer> {};

TEST_F(Outage, RacingWorkstationsLoseNoPaidReceiptAndLeaveNoHalfOne)
{
    // Backends are killed all along and, halfway, the server.
    race([&](Office& office, int turns) {
        Dice dice(0);
        const auto killUntil = [&](int lastTurn) {
            for (int turn = office.turn; turn < lastTurn;) {
                waitForTurn(office, turn + 5 + dice.below(20));
                turn = office.turn;
                admin->query(R"(SELECT pg_terminate_backend(pid)
                                  FROM (SELECT pid FROM pg_stat_activity WHERE usename = 'vask_app'
                                         ORDER BY pid OFFSET :victim LIMIT 1) AS chosen)",
                             {{"victim", dice.below(8)}});
            }
        };
        killUntil(turns / 2);
        office.restarting = true;
        crashServer();
        startServer();
        office.reopen();
        killUntil(office.turn + turns / 2);
    });
}

/// A primary whose standby confirms each commit. The workstations are given both, the standby first.
class StandbyPair : public OwnServer {
public:
    StandbyPair() : OwnServer("tests/office/standby_pair.sh") {}

    /// Returns once the standby has replayed what the primary has written.
    void replayOnStandby() { tell("replay"); }
    /// The standby takes no more WAL from the primary.
    void cutStandby() { tell("cut"); }
    void promoteStandby() { tell("promote"); }
};

class Failover : public Race<StandbyPair> {
protected:
    Failover()
    {
        replayOnStandby();
        // A payment's COMMIT, once its every statement is through, waits while the test holds this lock.
        admin->query(R"(CREATE FUNCTION public.retener() RETURNS trigger LANGUAGE plpgsql
                        AS $$ BEGIN PERFORM pg_advisory_xact_lock_shared(1, 1); RETURN NULL; END $$)");
        admin->query(R"(CREATE CONSTRAINT TRIGGER retener AFTER INSERT ON recibo DEFERRABLE INITIALLY DEFERRED
                        FOR EACH ROW EXECUTE FUNCTION public.retener())");
    }
};

TEST_F(Failover, WorkstationsCarryOnAgainstThePromotedStandbyAndLoseNoPaidReceipt)
{
    const auto waitUntil = [&](
                               const QString& sql,
                               const std::function<bool()>& orElse = [] { return false; }) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!admin->scalar(sql).flag() && !orElse()) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "The primary never came to: " << sql.toStdString();
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    qint64 lastBeforeFailover = 0;
    race([&](Office& office, int turns) {
        // Halfway through a taxpayer's turns, when payments are made.
        waitForTurn(office, turns / 2 + Office::turnsForEach / 2);
        // The cut comes while a payment is committing, so that its outcome is in doubt.
        db::Connection holder(database.settings("vask_admin"));
        holder.query("SELECT pg_advisory_lock(1, 1)");
        waitUntil(R"(SELECT count(*) > 0 FROM pg_stat_activity
                      WHERE wait_event = 'advisory' AND query = 'COMMIT')");
        cutStandby();
        holder.query("SELECT pg_advisory_unlock(1, 1)");
        // Each COMMIT now waits for a standby that never answers, so that none is reported while the primary
        // alone has it, and holds its locks meanwhile. Should commits go on regardless, a taxpayer's turns
        // later the crash loses them.
        const int cut = office.turn;
        waitUntil(R"(SELECT count(*) = 8 FROM pg_stat_activity
                      WHERE usename = 'vask_app' AND (wait_event = 'SyncRep' OR wait_event_type = 'Lock')
                        AND NOT (wait_event = 'advisory' AND query = 'COMMIT'))",
                  [&] { return office.turn >= cut + Office::turnsForEach; });
        office.restarting = true;
        crashServer();
        promoteStandby();
        lastBeforeFailover = office.lastReceipt;
        office.reopen();
        waitForTurn(office, office.turn + turns / 2);
    });
    EXPECT_GT(inDoubt, 0);
    // The workstations found the promoted standby themselves and paid on it.
    EXPECT_GT(scalar("SELECT count(*) FROM recibo WHERE numero_recibo::numeric > :last",
                     {{"last", lastBeforeFailover}})
                  .integer(),
              0);
}

class Restart : public OwnServer, public OfficeTest {
protected:
    Restart() : OfficeTest(Data::Demo, unit) {}
};

TEST_F(Restart, TheApplicationCarriesOnWithWhatWasTyped)
{
    start(session.now());
    createSupervisor();
    logIn();
    run("Caja");
    type("90000018exp-7");
    alt('D');

    // A restart between two keys goes unnoticed, although the debt is read through a temporary table.
    crashServer();
    startServer();
    press(Qt::Key_End);
    type("\n10\n20\n");
    alt('A');
    EXPECT_THAT(said(), IsEmpty());

    alt('P');
    crashServer();
    alt('A');
    EXPECT_THAT(said(), ElementsAre(Has("No se pudo conectar a la base de datos")));
    EXPECT_THAT(gridRows("grdDetalle"), ElementsAre("IMPUESTO PREDIAL|1|30.00|30.00"));

    startServer();
    alt('P');
    alt('A');
    EXPECT_THAT(said(), ElementsAre(Has("Recibo ok")));
    EXPECT_THAT(rows("SELECT propietario_id, importe FROM recibo WHERE documento_interno = 'exp-7'"),
                ElementsAre("18|30.00"));
    EXPECT_THAT(inconsistencies(), IsEmpty());
}

} // namespace
} // namespace vask::test
