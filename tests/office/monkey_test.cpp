// A monkey in the screens of each menu command. The environment may hold:
//   VASK_MONKEY_EFFORT  moves to make for each different move found, for a longer run
//   VASK_MONKEY_SEED    another run
//   VASK_MONKEY_TRACE   print every step and message, to see what led to a crash

#include "declaracion/listas_datos.h"
#include "launcher/commands.h"
#include "monkey.h"
#include "ui/ayuda.h"

#include <QtWidgets>

#include <unistd.h>

namespace vask::test {
namespace {

constexpr int usualEffort = 3;
constexpr int movesOfAVisit = 30;
constexpr int secondsOfAHang = 120;

const QString newDeclaration =
    "{F5}0190000012900\n1503202677\n\n04\n\n\t\t1\n3\nd\n1\n1133\n\n\n\n\n\n\n0102\n\n\n0101"
    "{Alt+C}\t700\n{Alt+L}{Shift+F10}{>Insertar Registro}casa\n01032003071\nbcdaede590\n";
const QString newTransfer =
    "{F5}0190000012900\n1503202677\n\n0101052\n50\n\n0190000003\n\n\n0190000004\n\n010326\n"
    "lima\n01kardex\n{Alt+T}{Shift+F10}{>Crear}\n90000001\n{@txtCodigo_zona}"
    "1\n3\nd\n1\n1145\n\n\n\n\n\n\n0102\n\n\n0101{F6}180{F6}{F9}";
const QString partPayment = "90000018{Alt+D}{End}\n10\n20\n";
const QString newQuota =
    "{@txtNumeroDocumento}90000012\n\n{@grdLista}{Shift+F10}{>Ir a Registro}"
    "{@grdSaldo_inicial}{Shift+F10}{>Insertar saldo inicial}"
    "{@grdSaldo_inicial_cuota}{Shift+F10}{>Insertar cuota}1\n20201\n100\n12.5\n1.25\n31122020";
const QString newNorm = "{@grdNormas}{Shift+F10}{>Crear Nota}";

/// A way into what takes too many right keys in a row to be found by chance, and what shows that it got
/// there: a window that came to the front, the focus at its end as window.control, the start of a message
/// shown, or a table that gained a row. The visits to a command begin with each in turn, and then with none.
struct Opening {
    QString name;
    QString script;
    QString reaches;
};

const QHash<QString, std::vector<Opening>> openings{
    {"wq_predio_llenado(1)",
     {{"a new transfer", newTransfer, "predio_transferencia"},
      {"a transfer changed", "{F3}0190000010\n\n{F9}", "wq_predio_llenado.txtExpediente"}}},
    {"wq_predio_llenado(2)",
     {{"a new declaration", newDeclaration + "{F6}", "Grabacion satisfactoria"},
      {"a declaration changed", "{F3}0190000001\n\n{F9}", "wq_predio_llenado.txtExpediente"},
      {"its construction changed", "{F3}0190000023\n\n{Alt+C}{F9}",
       "Proceso culminado de Recuperación del Expediente"},
      {"its account", "{F3}0190000026\n\n{Alt+C}{Alt+G}{Alt+G}", "cta_cte_generacion1"},
      {"a declaration with a transfer changed", "{F3}0190000010\n\n{F9}", "wq_predio_llenado.txtExpediente"},
      {"its summary sheet", "{F3}0190000004\n\n{F12}", "wq_hoja_resumen2"},
      {"an exempt property", "{F5}0620900000334{Alt+I}", "wq_predio_inafectos"}}},
    {"wq_mant_predio",
     {{"an exempt owner",
       "{@TxtTipo_zona}01\n{@cmdbusqueda}{@Grdpredio}{Shift+F10}{>Modificar Registro}{@Inafecto}"
       "{@txtPropietario_Id}{F1}",
       "wq_ayuda_cont_inafecto"}}},
    // A payment takes the receipt number that the screen proposes, which the next one follows; so the later
    // openings type numbers that no run of the monkey's reaches.
    {"wq_caja",
     {{"a payment", partPayment + "{Alt+A}{Alt+P}", "wq_caja_registro_pago"},
      {"a part of the property tax", "{@txtNumeroRecibo}2000{@txtNumeroDocumento}" + partPayment,
       "wq_caja_registro_predial"},
      {"the tributes", "{@txtNumeroRecibo}3000{@txtNumeroDocumento}90000023{Alt+D}", "wq_caja.grdTributos"}}},
    {"wq_saldo_inicial",
     {{"a new quota", newQuota, "wq_saldo_inicial_cuota"},
      {"a balance left unsaved", newQuota + "{Alt+A}{Esc}", "Debe grabar o deshacer"}}},
    {"wq_saldo_inicial_aprobacion",
     {{"a pending document approved", "101038-2026-MDVS\n{Alt+P}", "cta_cte_renta_cuota"},
      {"a balance on a new document", "101NUEVO-1\n\n\n\n90000015{Alt+A}", "saldo_inicial"}}},
    {"wq_nota_ordenanza_lista",
     {{"a new prorogation", newNorm + "2\n", "wq_nota_ordenanza_new.grdTributos_INI"},
      {"a new amnesty", newNorm + "3\n", "wq_nota_ordenanza_new.grdTributos_otro"},
      {"a new discount", newNorm + "4\n", "wq_nota_ordenanza_new.grdTributos_otro"},
      {"a new interest rate", newNorm + "5\n", "wq_nota_ordenanza_new.grdTributos_TIM"},
      {"a new interest rate saved",
       newNorm +
           "5\n{@grdTributos_TIM}{Shift+F10}{>Registrar Detalle}1\n\n1.1\n0107202631122026\n\n{@cmdsave}",
       "ordenanza"}}},
    {"wq_aprob_nota_ordenanza",
     {{"a pending discount approved",
       "{@txtAno}\n\n{End}{Space}{Alt+A}118007-2026-MDVS\n15062026DESCUENTO POR FIESTAS PATRIAS\n{@cmdsave}",
       "descuento_cuota"}}},
    {"wq_rentas_backup",
     {{"a backup restored", "{@cmdDirectorio}{Alt+G}{Alt+R}{Alt+C}", "El backup fue recuperado"}}},
};

/// The refusals of the server that a screen may show in its own words' place, and why the clerk can read
/// them. Any other error box that names a state of the server is a fault: the screen owes a message of its
/// own.
struct LawfulRefusal {
    QString screen;
    QString state;
    QString why;
};

const std::vector<LawfulRefusal> lawfulRefusals{};

bool lawful(const QString& screen, const QString& state)
{
    return std::ranges::any_of(lawfulRefusals, [&](const LawfulRefusal& refusal) {
        return refusal.screen == screen && refusal.state == state;
    });
}

int setting(const char* variable, int otherwise)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : otherwise;
}

std::vector<std::string> menuCommands()
{
    // No bar of a supervisor's menu leads to these.
    std::vector<std::string> commands{"f_usercla", R"(wq_mant_cont_dju1("01", "90000018", "M"))",
                                      R"(wq_ayuda_ora("01"))"};
    QFile menus(sourcePath("db/reference/30_menus.sql"));
    menus.open(QIODevice::ReadOnly);
    const QRegularExpression bar(R"(\('\d+', '\d+', '[^']*', +'([^']+)'\))");
    for (const QRegularExpressionMatch& match : bar.globalMatch(QString(menus.readAll())))
        if (match.captured(1) != "VK_SALIR")
            commands.push_back(match.captured(1).toStdString());
    return commands;
}

/// The errors of one backend as the server logs them, so that one counts even when a screen hides it.
class ServerLog {
public:
    explicit ServerLog(db::Connection& connection)
        : m_file(connection.settings().host + "/../server.log"),
          m_error(QString(R"(\[%1\] ERROR:  ((\w{5}): .*))")
                      .arg(connection.scalar("SELECT pg_backend_pid()").text()))
    {
        EXPECT_TRUE(m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        m_file.seek(m_file.size());
    }

    /// Since the last call, but for the refusals that are the database's to make: a repeated key, a row in
    /// use, and those of the packages.
    QStringList faults()
    {
        QStringList found;
        for (const QRegularExpressionMatch& match : m_error.globalMatch(QString(m_file.readAll())))
            if (!match.captured(2).contains(QRegularExpression("^(23505|23503|P0001|VK)")))
                found << match.captured(1);
        return found;
    }

private:
    QFile m_file;
    QRegularExpression m_error;
};

class MonkeyRun : public DatabaseTest,
                  public Clerk,
                  private Messenger,
                  public testing::WithParamInterface<std::string> {
protected:
    MonkeyRun() : DatabaseTest(Data::Demo)
    {
        given(
            QString("ALTER DATABASE %1 SET log_error_verbosity = verbose").arg(database.settings().database));
        for (const QString user : {"JEFA", "CAJERA"})
            admin->insert("users", {{"cuser_id", user},
                                    {"cmenu_id", "00"},
                                    {"sec_ejec", unit},
                                    {"lsupervisor", user == "JEFA" ? "S" : "N"}});
        install(session.home, database);
        placeInTheTestUnit(session);
        session.gcuserid = "JEFA";
        session.gcmenu_id = "00";
        session.glsupervisor = true;
        session.mainWindow = &mainWindow;
        addMenuCommands(commands);
        // No screen opens this list; it gets one as a caller would.
        commands.add("wq_ayuda_ora", [](Session& session, const Value& tipo) {
            wq_ayuda_ora(session, {"Contribuyentes", "codigo", "descripcion", "Persona",
                                   declaracion::listas::contribuyentes(tipo), true});
        });
        monkey.onStep = [this](const QString& step) {
            awaitBackup();
            note(front() + ": " + step);
            if (m_seen && m_seen->value(m_seen->size() - 1) != front())
                m_seen->push_back(front());
        };
    }

    void TearDown() override
    {
        leave();
        for (const QString& copy : restored)
            given("DROP DATABASE " + copy + " WITH (FORCE)");
        alarm(0);
    }

    /// Answers what the opening saw on its way, when it did not get where it leads.
    std::optional<QStringList> play(const Opening& opening)
    {
        const Value since = scalar("SELECT txid_current()");
        m_seen.emplace();
        monkey.play(opening.script);
        awaitBackup();
        m_seen->push_back(front() + '.' + focused());
        const QStringList seen = *std::exchange(m_seen, std::nullopt);
        if (std::ranges::any_of(seen,
                                [&](const QString& sight) { return sight.startsWith(opening.reaches); }) ||
            tablesWritten(since).contains(opening.reaches))
            return std::nullopt;
        return seen;
    }

    /// The application takes no keys while another process works for it.
    void awaitBackup()
    {
        waitUntil([this] { return !m_backingUp; });
    }

    void leave()
    {
        awaitBackup();
        closeEverything();
    }

    void enter(const QString& command)
    {
        note("run " + command);
        act([=, this] { commands.run(session, command); });
        if (front().isEmpty())
            throw std::runtime_error("The command opens nothing: " + trail.last().toStdString());
    }

    void note(const QString& step)
    {
        if (qEnvironmentVariableIsSet("VASK_MONKEY_TRACE"))
            std::cout << step.toStdString() << std::endl;
        trail << step;
        if (trail.size() > 30)
            trail.removeFirst();
    }

    void fault(const QString& what)
    {
        if (!faults.contains(what))
            ADD_FAILURE() << what.toStdString() << "\nafter\n  " << trail.join("\n  ").toStdString();
        faults << what;
    }

    /// The tables that hold a row written since that transaction.
    QStringList tablesWritten(const Value& since)
    {
        return rows(R"(SELECT tablename FROM pg_tables
                        WHERE schemaname = 'public'
                          AND query_to_xml(format('SELECT FROM %I WHERE xmin::text::bigint > %s LIMIT 1',
                                                  tablename, :since::text), false, true, '')::text <> ''
                        ORDER BY 1)",
                    {{"since", since}});
    }

    QTemporaryDir home;
    QMainWindow mainWindow;
    Session session{*connection, *this, QDir(home.path())};
    CommandRegistry commands;
    Dice dice{static_cast<unsigned>(setting("VASK_MONKEY_SEED", 1))};
    Monkey monkey{*this, dice, home.path()};
    QStringList trail;
    QSet<QString> faults;
    /// The databases that its restores made.
    QStringList restored;

private:
    Answer present(const Message& message) override
    {
        note("    says " + message.text.simplified());
        m_backingUp = message.kind == Message::Progress && message.text.contains("backup");
        if (message.text.startsWith("El backup fue recuperado"))
            restored << message.text.section(' ', -1);
        if (message.waits() && connection->transaction())
            fault("Shown while a transaction was open: " + message.text);
        // Without a state of the server, the failure is the program's own.
        if (message.text.contains(QRegularExpression("(?s)Error: 9999.*Origen del Error: VASK|^ Error : ")))
            fault(message.text);
        static const QRegularExpression serverState("Origen del Error: PostgreSQL (\\w{5})");
        if (const QRegularExpressionMatch state = serverState.match(message.text);
            state.hasMatch() && !lawful(front(), state.captured(1)))
            fault("An error box of the server in " + front() + ": " + message.text);

        using enum Answer;
        if (m_seen) {
            m_seen->push_back(message.text);
            // The clerk of an opening goes the way that it leads.
            if (message.buttons == Message::Buttons::OkCancel)
                return Ok;
            if (message.buttons == Message::Buttons::YesNo ||
                message.buttons == Message::Buttons::YesNoCancel)
                return Yes;
        }
        switch (message.buttons) {
        case Message::Buttons::Ok:
            return Ok;
        case Message::Buttons::OkCancel:
            return dice.among(std::array{Ok, Ok, Cancel});
        case Message::Buttons::YesNo:
            return dice.among(std::array{Yes, Yes, No});
        case Message::Buttons::YesNoCancel:
            return dice.among(std::array{Yes, Yes, No, Cancel});
        case Message::Buttons::RetryCancel:
            return dice.among(std::array{Retry, Cancel});
        case Message::Buttons::AbortRetryIgnore:
            return dice.among(std::array{Abort, Retry, Ignore});
        }
        return Cancel;
    }

    void clearNote() override { m_backingUp = false; }

    bool m_backingUp = false;
    /// While an opening plays, the windows that come to the front and the messages.
    std::optional<QStringList> m_seen;
};

TEST_P(MonkeyRun, BreaksNothing)
{
    const QString command = QString::fromStdString(GetParam());
    const Value start = scalar("SELECT txid_current()");
    ServerLog log(*connection);

    const int effort = setting("VASK_MONKEY_EFFORT", usualEffort);
    const std::vector<Opening> ways = openings.value(command);
    const int visits = static_cast<int>(ways.size()) + 1;
    // What each saw on its last way astray, until it gets there once.
    std::vector<std::optional<QStringList>> astray(ways.size(), QStringList());
    int moves = 0;
    for (; moves < std::max(effort * monkey.movesSeen(), movesOfAVisit * visits); ++moves) {
        alarm(secondsOfAHang);
        if (moves % movesOfAVisit == 0 && visits > 1) {
            leave();
            session.gcano_aplicacion = workingYear;
            enter(command);
            if (const size_t way = moves / movesOfAVisit % visits; way < ways.size())
                if (const auto seen = play(ways[way]); astray[way])
                    astray[way] = seen;
        }
        if (front().isEmpty())
            enter(command);
        monkey.move();
        for (const QString& error : log.faults())
            fault("The server refused a statement: " + error);
        if (connection->transaction())
            fault("A transaction stays open while the clerk works");
    }
    leave();

    // Else a screen that changed under an opening would leave its depths unseen, and say nothing.
    for (size_t way = 0; way < ways.size(); ++way)
        EXPECT_FALSE(astray[way]) << "The opening \"" << ways[way].name.toStdString() << "\" of "
                                  << GetParam() << " never reached " << ways[way].reaches.toStdString()
                                  << "; it saw\n  " << astray[way]->join("\n  ").toStdString();
    EXPECT_THAT(inconsistencies(), IsEmpty());
    EXPECT_THAT(rows("SELECT ruta FROM file_backup"), testing::Each(Has(home.path())));
    std::cout << moves << " moves in " << monkey.windowsSeen().join(' ').toStdString()
              << "\nwrote: " << tablesWritten(start).join(' ').toStdString() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Menu, MonkeyRun, testing::ValuesIn(menuCommands()), [](const auto& command) {
    return QString::fromStdString(command.param).remove(QRegularExpression("\\W|\".*")).toStdString();
});

} // namespace
} // namespace vask::test
