#include "impresion/abrir.h"
#include "impresion/datos_impresos.h"
#include "report/output.h"
#include "reports/reports.h"
#include "ui/base_screens.h"
#include "ui/icons.h"

namespace vask {
namespace {

using namespace impresion;

enum Reporte { DJU = 1, HR };
enum Destino { VistaPreliminar = 1, Impresora };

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

class wq_rep_dju_masivos_impresion1 final : public sform {
public:
    wq_rep_dju_masivos_impresion1(Opener opener, const Record& wcFiltro)
        : sform(opener, "wq_rep_dju_masivos_impresion1",
                QString("Reportes Masivos-%1").arg(opener.session.gcano_aplicacion))
    {
        carga_datos(wcFiltro);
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
    void carga_datos(const Record& filtro)
    {
        for (const CursorRow& candidato : cursorNamed("CurInfoDJU_Predios").rowsWhere(filtro))
            registros.append({{"Predio_Expediente_ID", candidato["predio_expediente_id"]},
                              {"Numero_Declaracion", candidato["numero_declaracion"]},
                              {"Numero_Recepcion", candidato["numero_recepcion"]}});
        registros.setOrder("Predio_Expediente_ID");
        registros.first();
    }

    void valida_popup(bool marcar)
    {
        for (const CursorRow& registro : registros.rows())
            registro.set("Seleccionado", int(marcar));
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
        if (!(reporte == DJU ? llenar_declaracion_jurada() : llenar_hoja_resumen()))
            return;
        const std::vector layouts = reporte == DJU ? std::vector{reports::R_REP_DJU(), reports::R_REP_DJU_2()}
                                                   : std::vector{reports::r_rep_mae_hr()};
        if (destino == VistaPreliminar)
            return report::preview(*this, layouts);
        for (const report::Layout& layout : layouts)
            report::print(*this, layout);
        // The page count of a long job has taken this note's place.
        if (!m_omision.isEmpty())
            say.progress(m_omision);
    }

    bool llenar_declaracion_jurada()
    {
        return llenar(declaraciones, "No se ha seleccionado Declaraciones Juradas DJU para imprimir",
                      "falta propietario");
    }

    bool llenar_hoja_resumen()
    {
        return llenar(hojas, {"No se ha seleccionado ninguna Declaración Jurada", Message::Information},
                      "No tiene propietario");
    }

    bool llenar(DatosImpresos& datos, const Message& sinMarcas, const QString& sinTitular)
    {
        declaraciones.vaciar();
        hojas.vaciar();
        m_omision.clear();
        std::vector<Value> expedientes;
        for (const CursorRow& registro : registros.rowsWhere({{"Seleccionado", 1}}))
            expedientes.push_back(registro["Predio_Expediente_ID"]);
        if (refuse({{expedientes.empty(), sinMarcas}}))
            return false;

        Avance avance(session);
        ejecutora.fill(connection, consultaDeEjecutora());
        descripciones.fill(connection, consultaDeDescripciones());
        int contador = 0;
        datos.llenar(connection, session.gcano_aplicacion, expedientes, [&](bool tieneTitular) {
            if (tieneTitular)
                avance.porcentaje_avance(std::ssize(expedientes), ++contador);
            else
                say.progress(m_omision = sinTitular);
        });
        return true;
    }

    /// The note for a declaration that the run has skipped.
    QString m_omision;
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
                    "&Selecciona Todos", [this] { valida_popup(true); }, !registros.isEmpty());
                menu.add(
                    "&Quitar Selección", [this] { valida_popup(false); }, !registros.isEmpty());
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

void abrir_wq_rep_dju_masivos_impresion1(Opener opener, const Record& wcFiltro)
{
    runModal<wq_rep_dju_masivos_impresion1>(opener, wcFiltro);
}

} // namespace vask
