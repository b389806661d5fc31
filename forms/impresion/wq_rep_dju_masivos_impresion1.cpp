#include "impresion/abrir.h"
#include "impresion/datos_impresos.h"
#include "report/document.h"
#include "report/output.h"
#include "reports/reports.h"
#include "ui/base_screens.h"
#include "ui/icons.h"

namespace vask {
namespace {

using namespace impresion;

enum Reporte { DJU = 1, HR };
enum Destino { VistaPreliminar = 1, Impresora };
/// Enough for the count to cost about what a batch costs the slower of the server and the layout, over
/// the batches; more would only compete with the painters of the run before it, and with the server.
constexpr int trabajadoresDelConteo = 4;

/// The main window's status bar, switched on for as long as a run reads.
class Avance {
public:
    explicit Avance(const Session& session)
        : m_barra(session.mainWindow ? session.mainWindow->statusBar() : nullptr)
    {
        if (m_barra)
            m_barra->show();
        m_desdeRepintado.start();
    }
    ~Avance()
    {
        if (m_barra) {
            m_barra->clearMessage();
            m_barra->hide();
        }
    }

    void porcentaje_avance(qint64 numero_registros, qint64 registro_actual)
    {
        const QString barras(registro_actual * 100 / numero_registros, u'¦');
        const Decimal porcentaje = Decimal(registro_actual * 100).dividedBy(numero_registros, 2);
        if (m_barra)
            m_barra->showMessage(barras + porcentaje.toString().rightJustified(6) + '%');
        if (m_desdeRepintado.hasExpired(100)) {
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            m_desdeRepintado.start();
        }
    }

private:
    QPointer<QStatusBar> m_barra;
    QElapsedTimer m_desdeRepintado;
};

/// A run's jobs to the printer, printed side by side from one reading: how far they are, whether the clerk
/// asked them to stop, and what they did.
class Tiraje {
public:
    /// A job of no more pages than this ends before a dialog would be read.
    static constexpr int paginasSinDialogo = 10;

    Tiraje(Messenger& say, const Cursor& maestro, const std::vector<qint64>& expedientes,
           const std::vector<report::Layout>& layouts)
        : m_say(say), m_maestro(maestro), m_expedientes(expedientes)
    {
        for (const report::Layout& layout : layouts)
            m_trabajos.push_back({layout.name});
    }
    ~Tiraje() { m_say.endAdvance(); }

    /// Before each page of a job. The first job tells how far the run is; once the clerk has asked, it stops
    /// at the next page that begins a declaration, so that none is printed in part, and the others stop after
    /// the declarations that it printed.
    bool pagina(size_t cual, int paginas)
    {
        Trabajo& trabajo = m_trabajos[cual];
        const Value expediente = m_maestro["predio_expediente_id"];
        const bool nueva = expediente != trabajo.ultima || trabajo.ultima.isNull();
        if (nueva && m_detener && (cual == 0 || expediente.number() > m_trabajos.front().ultima.number()))
            return false;
        if (nueva) {
            trabajo.ultima = expediente;
            ++trabajo.declaraciones;
        }
        ++trabajo.paginas;
        if (cual == 0 && paginas > paginasSinDialogo && !m_say.advance(avance(expediente)))
            m_detener = true;
        return true;
    }

    void terminar(size_t cual, const report::Printed& hecho) { m_trabajos[cual].archivo = hecho.file; }
    bool detenido() const { return m_detener; }

    /// What the run did, job by job, and where the files are.
    QString resumen(int conTitular) const
    {
        const auto plural = [](int n, const QString& uno, const QString& varios) {
            return QString("%1 %2").arg(Decimal(n).grouped(0), n == 1 ? uno : varios);
        };
        QStringList lineas{m_detener ? QString("Impresión cancelada: se imprimieron %1 de %2.")
                                           .arg(Decimal(m_trabajos.front().declaraciones).grouped(0),
                                                plural(conTitular, "declaración", "declaraciones"))
                                     : QString("Impresión terminada: %1.")
                                           .arg(plural(conTitular, "declaración", "declaraciones"))};
        QStringList archivos;
        QString carpeta;
        for (const Trabajo& trabajo : m_trabajos) {
            lineas << trabajo.layout + ": " + plural(trabajo.paginas, "página", "páginas");
            if (!trabajo.archivo.isEmpty()) {
                archivos << QFileInfo(trabajo.archivo).fileName();
                carpeta = QFileInfo(trabajo.archivo).absolutePath();
            }
        }
        if (!archivos.isEmpty())
            lineas << "En la carpeta " + QDir::toNativeSeparators(carpeta) + ":" << archivos;
        return lineas.join('\n');
    }

private:
    struct Trabajo {
        QString layout;
        int declaraciones = 0;
        int paginas = 0;
        QString archivo;
        Value ultima;
    };

    Advance avance(const Value& expediente) const
    {
        const qint64 total = std::ssize(m_expedientes);
        const qint64 numero =
            std::ranges::lower_bound(m_expedientes, expediente.integer()) - m_expedientes.begin() + 1;
        return {"Impresión masiva",
                QString("Declaración %1 de %2").arg(Decimal(numero).grouped(0), Decimal(total).grouped(0)),
                numero, total};
    }

    Messenger& m_say;
    const Cursor& m_maestro;
    const std::vector<qint64>& m_expedientes;
    std::vector<Trabajo> m_trabajos;
    bool m_detener = false;
};

class wq_rep_dju_masivos_impresion1 final : public sform {
public:
    wq_rep_dju_masivos_impresion1(Opener opener, const Seleccion& seleccion)
        : sform(opener, "wq_rep_dju_masivos_impresion1",
                QString("Reportes Masivos-%1").arg(opener.session.gcano_aplicacion)),
          m_seleccion(seleccion), m_elegidos(std::make_shared<const std::vector<int>>(seleccion.elegidos()))
    {
        // The selection hands them in that order, and sorting them again would cost the clerk's time on a
        // whole town.
        if (!std::ranges::is_sorted(*m_elegidos, {},
                                    [&](int numero) { return seleccion.expediente(numero); }))
            registros.setOrder("Predio_Expediente_ID");
        carga_datos(false);
        mostrarReporte();
        Column{Row{grdRegistros,
                   Column{Group{"Seleccione Reporte", opgReporte}, Group{"Seleccione Destino", opgDestino},
                          Stretch{}, Row{Stretch{}, imagen, Stretch{}}, Row{Stretch{}, lblReporte, Stretch{}},
                          Stretch{}}},
               Row{Stretch{}, cmdEjecutar, cmdHojaResumen, cmdSalir}}
            .attachTo(this);
        grdRegistros.focus();
    }

private:
    /// The list is in the order of the ids, which a run relies on. Its rows are read from the selection,
    /// which outlives the screen, as they are shown, so that a town of them is never copied; ticking them
    /// all, or none, reads them so again.
    void carga_datos(bool marcados)
    {
        registros.clear();
        registros.appendFrom(
            std::ssize(*m_elegidos),
            {"Predio_Expediente_ID", "Numero_Declaracion", "Numero_Recepcion", "Seleccionado"},
            [&seleccion = m_seleccion, elegidos = m_elegidos, marcados](int fila, int columna) {
                const int numero = (*elegidos)[size_t(fila)];
                switch (columna) {
                case 0:
                    return Value(seleccion.expediente(numero));
                case 1:
                    return Value(seleccion.candidato(numero).numero_declaracion);
                case 2:
                    return Value(seleccion.candidato(numero).numero_recepcion);
                default:
                    return Value(int(marcados));
                }
            });
        registros.first();
    }

    void mostrarReporte()
    {
        const bool esDju = opgReporte.value() == int(DJU);
        imagen.setPixmap(picture(esDju ? "djusistema2.bmp" : "hoja_resumen_p1.bmp").pixmap(96));
        lblReporte.setValue(esDju ? "(DJU) Declaración Jurada de Autoavaluo" : "(HR) Hoja de Resumen");
    }

    void mostrarEleccion()
    {
        mostrarReporte();
        const bool imprime = destino() == Impresora;
        cmdEjecutar.setText(QString(imprime ? "Imprimir" : "Vista Preliminar") +
                            (opgReporte.value() == int(DJU) ? " (DJU)" : " (HR)"));
        cmdEjecutar.withPicture(imprime ? "print.bmp" : "preview.bmp");
    }

    Destino destino() const { return Destino(opgDestino.value().toInt()); }

    void ejecutar(Reporte reporte, Destino destino)
    {
        const auto disenos = [reporte] {
            return reporte == DJU ? std::vector{reports::R_REP_DJU(), reports::R_REP_DJU_2()}
                                  : std::vector{reports::r_rep_mae_hr()};
        };
        const std::vector layouts = disenos();
        if (destino == VistaPreliminar) {
            if (reporte == DJU ? llenar_declaracion_jurada() : llenar_hoja_resumen())
                report::preview(*this, layouts);
            return;
        }
        // Each batch is printed and dropped before the next is read, so that the town is never held at once:
        // the batches are read once to count the pages of every job, on a few workers while the painters
        // wait for the count, then once more to print every job's pages of them, each job into its own file.
        std::vector<std::unique_ptr<report::PrintRun>> trabajos;
        DatosImpresos::Conteo conteo{
            // Each worker measures with layouts of its own, since a layout keeps what it last looked up.
            .medidor =
                [&session = session, disenos] {
                    return [&session, layouts = disenos()](const DataSession& lote) {
                        std::vector<int> paginas;
                        for (const report::Layout& layout : layouts)
                            paginas.push_back(report::countPages(session, lote, layout));
                        return paginas;
                    };
                },
            .contado =
                [&](const std::vector<int>& paginas) {
                    if (trabajos.empty())
                        for (const report::Layout& layout : layouts)
                            trabajos.push_back(std::make_unique<report::PrintRun>(session, cursors, layout));
                    for (size_t trabajo = 0; trabajo < trabajos.size(); ++trabajo)
                        trabajos[trabajo]->countPiece(paginas[trabajo]);
                    return true;
                },
            .trabajadores = std::min(QThread::idealThreadCount(), trabajadoresDelConteo)};
        if (!(reporte == DJU ? llenar_declaracion_jurada(&conteo) : llenar_hoja_resumen(&conteo)))
            return;
        if (trabajos.empty())
            throw Refusal("No hay datos para imprimir");
        Tiraje tiraje(say, cursors[reporte == DJU ? "SQLCursor" : "SQLPredio_Expediente_Propietario"],
                      m_expedientes, layouts);
        QElapsedTimer desdeRepintado;
        desdeRepintado.start();
        // While the reading and the painting are waited for, the windows paint.
        const auto repintar = [&] {
            if (desdeRepintado.hasExpired(100)) {
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                desdeRepintado.start();
            }
        };
        releer(reporte == DJU ? declaraciones : hojas, repintar, [&] {
            for (size_t trabajo = 0; trabajo < trabajos.size(); ++trabajo)
                trabajos[trabajo]->printPiece(
                    [&](int, int paginas) { return tiraje.pagina(trabajo, paginas); }, repintar);
            return !tiraje.detenido();
        });
        for (size_t trabajo = 0; trabajo < trabajos.size(); ++trabajo)
            tiraje.terminar(trabajo, trabajos[trabajo]->finish(repintar));
        // The summary takes the place of the job's dialog, which would otherwise stay up behind it.
        const QString resumen = tiraje.resumen(m_conTitular);
        say.endAdvance();
        say.information(resumen);
        // The dialog of a long job has taken this note's place.
        if (!m_omision.isEmpty())
            say.progress(m_omision);
    }

    /// With `conteo`, the pages of each batch are counted, and the batch dropped.
    bool llenar_declaracion_jurada(DatosImpresos::Conteo* conteo = nullptr)
    {
        return llenar(declaraciones, "No se ha seleccionado Declaraciones Juradas DJU para imprimir",
                      "falta propietario", conteo);
    }

    bool llenar_hoja_resumen(DatosImpresos::Conteo* conteo = nullptr)
    {
        return llenar(hojas, {"No se ha seleccionado ninguna Declaración Jurada", Message::Information},
                      "No tiene propietario", conteo);
    }

    bool llenar(DatosImpresos& datos, const Message& sinMarcas, const QString& sinTitular,
                DatosImpresos::Conteo* conteo)
    {
        declaraciones.vaciar();
        hojas.vaciar();
        m_omision.clear();
        m_expedientes.clear();
        m_conTitular = 0;
        std::vector<qint64>& expedientes = m_expedientes;
        // A scan: the index of the ticks that a search builds after a few runs would be held beside a
        // whole town's list.
        for (const CursorRow& registro : registros.rows())
            if (registro["Seleccionado"] == 1)
                expedientes.push_back(registro["Predio_Expediente_ID"].integer());
        if (refuse({{expedientes.empty(), sinMarcas}}))
            return false;

        Avance avance(session);
        // The workers of a count share these rows.
        const auto leer = [&](Cursor& cursor, const db::Query& consulta) {
            db::Result filas = connection.query(consulta.sql, consulta.parameters);
            cursor.assign(filas);
            return std::pair(cursor.name(), std::move(filas));
        };
        std::vector consultas{leer(ejecutora, consultaDeEjecutora()),
                              leer(descripciones, consultaDeDescripciones())};
        int& contador = m_conTitular;
        const auto leida = [&](bool tieneTitular) {
            if (tieneTitular)
                avance.porcentaje_avance(std::ssize(expedientes), ++contador);
            else
                say.progress(m_omision = sinTitular);
        };
        if (conteo) {
            conteo->consultas = std::move(consultas);
            // The layouts' fonts are made here, where the application lives, before a worker measures.
            report::fontOf(report::Font::Body);
            datos.contar(connection, session.gcano_aplicacion, expedientes, leida, *conteo);
        } else {
            datos.llenar(connection, session.gcano_aplicacion, expedientes, leida);
        }
        return true;
    }

    /// The same declarations once more, telling nothing of them, but letting the windows paint.
    void releer(DatosImpresos& datos, const std::function<void()>& repintar,
                const std::function<bool()>& usarLote)
    {
        datos.llenar(
            connection, session.gcano_aplicacion, m_expedientes, [&](bool) { repintar(); }, usarLote,
            DatosImpresos::Vuelta::Segunda);
    }

    const Seleccion& m_seleccion;
    /// The candidates that the list shows, in the order of the selection.
    std::shared_ptr<const std::vector<int>> m_elegidos;
    /// The note for a declaration that the run has skipped.
    QString m_omision;
    /// The declarations of the last run, in ascending order, and how many of them have a titular.
    /// As whole numbers, which a town of them holds in a quarter of the room.
    std::vector<qint64> m_expedientes;
    int m_conTitular = 0;
    Cursor& registros =
        localCursor("cuRegSeleccionados", "Predio_Expediente_ID N(10), Numero_Declaracion C(10), "
                                          "Numero_Recepcion C(10), Seleccionado N(1)");
    Cursor& ejecutora = cursors.create("CurEjecutora");
    Cursor& descripciones = cursors.create("CurDescripciones");
    DatosImpresos declaraciones{cursors, cursoresDeDeclaracion()};
    DatosImpresos hojas{cursors, cursoresDeHojaResumen()};

    bcgrid& grdRegistros =
        grid("grdRegistros", registros,
             {Col("Expediente", "Predio_Expediente_ID").digits(10).zeroPadded().blankWhenZero(),
              Col("Número de Declaración", "Numero_Declaracion").stretch(),
              Col("Número de Recepción", "Numero_Recepcion").stretch(),
              Col("", "Seleccionado").checkBox().editable()})
            .rows(16)
            .menu([this](Menu& menu) {
                menu.add(
                    "&Selecciona Todos", [this] { carga_datos(true); }, !registros.isEmpty());
                menu.add(
                    "&Quitar Selección", [this] { carga_datos(false); }, !registros.isEmpty());
            });
    bcoptiongroup& opgReporte =
        options("opgReporte", {}, {"DJU (Declaración Jurada de Autoavaluo)", "HR (Hoja de Resumen)"})
            .vertical()
            .setValue(int(DJU))
            .onChange([this] { mostrarEleccion(); });
    bcoptiongroup& opgDestino = options("opgDestino", {}, {"Vista Preliminar", "Impresora"})
                                    .vertical()
                                    .setValue(int(Impresora))
                                    .onChange([this] { mostrarEleccion(); });
    QLabel& imagen = *new QLabel(this);
    bclabel& lblReporte = label("lblReporte").bold();

    bccommandbutton& cmdEjecutar =
        button("cmdEjecutar", "Imprimir DJU",
               [this] { ejecutar(Reporte(opgReporte.value().toInt()), destino()); })
            .withPicture("print.bmp")
            .tip("Imprimir")
            .enabledWhen([this] { return !registros.isEmpty(); });
    bccommandbutton& cmdHojaResumen = button("cmdHojaResumen", "Hoja de Resumen", [this] {
                                          ejecutar(HR, VistaPreliminar);
                                      }).withPicture("preview.bmp");
    bccommandbutton& cmdSalir =
        button("cmdSalir", "Salir", [this] { finish(); }).withPicture("close.bmp").tip("Salir").cancels();
};

} // namespace

void abrir_wq_rep_dju_masivos_impresion1(Opener opener, const impresion::Seleccion& seleccion)
{
    runModal<wq_rep_dju_masivos_impresion1>(opener, seleccion);
}

} // namespace vask
