#include "impresion/abrir.h"
#include "impresion/seleccion.h"
#include "ui/base_screens.h"

namespace vask {
namespace {

using namespace impresion;

/// Enough to show the screen at once; the rest come in batches short enough to leave the screen at the
/// clerk's hands between them.
constexpr int candidatosAlAbrir = 1'000;
constexpr int candidatosPorLote = 2'500;

/// Runs an action before each press of a key, but Esc, or of a button of the mouse in the widgets it watches.
class AntesDeTocar : public QObject {
public:
    AntesDeTocar(QObject* parent, std::function<void()> accion) : QObject(parent), m_accion(std::move(accion))
    {
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool tecla =
            event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape;
        if (tecla || event->type() == QEvent::MouseButtonPress)
            m_accion();
        return false;
    }

    std::function<void()> m_accion;
};

/// A sketch of nine blocks, one of which stands out.
class Plano : public QWidget {
public:
    explicit Plano(QWidget* parent) : QWidget(parent)
    {
        setObjectName("imgPlano");
        setMinimumWidth(220);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    void mostrar(int numero)
    {
        m_numero = numero;
        update();
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        constexpr int calle = 5;
        QPainter painter(this);
        painter.fillRect(rect(), QColor("#d9dde3"));
        painter.setPen(QColor("#9aa3af"));
        const QSize manzana = (size() - QSize(2 * calle, 2 * calle)) / 3;
        for (int numero = 0; numero < 9; ++numero) {
            const QRect area =
                QRect({calle + numero % 3 * manzana.width(), calle + numero / 3 * manzana.height()}, manzana)
                    .adjusted(calle, calle, -calle, -calle);
            const QSize lote(area.width() / 4, area.height() / 2);
            painter.setBrush(QColor(numero + 1 == m_numero ? "#a9c8ee" : "#fbfaf5"));
            for (int n = 0; n < 8; ++n)
                painter.drawRect(
                    QRect(area.topLeft() + QPoint(n % 4 * lote.width(), n / 4 * lote.height()), lote));
        }
    }

    int m_numero = 1;
};

class wq_rep_dju_masivos_backup final : public sform {
public:
    explicit wq_rep_dju_masivos_backup(Opener opener)
        : sform(opener, "wq_rep_dju_masivos_backup",
                QString("Declaración Jurada de Autoavaluo-Reportes %1").arg(opener.session.gcano_aplicacion))
    {
        for (int numero = 0; const Criterio& criterio : criterios()) {
            Cursor& entradas = localCursor(criterio.cursor, "nombre C(160), codigo C(15)");
            auto& lista = choice(criterio.control, criterio.etiqueta)
                              .from(entradas, "nombre", "nombre")
                              .wide(numero < 4 ? 52 : 20);
            // Also when the same entry is chosen again, which puts the lists below back to all.
            connect(&lista, &QComboBox::activated, this, [=, this] { guard([=, this] { elegir(numero); }); });
            if (numero < 4)
                lista.caption()->setMinimumWidth(175);
            lista.installEventFilter(&antesDeElegir);
            listas.push_back({entradas, lista, {}});
            ++numero;
        }
        leerPrimeros();
        llenarDesde(0);
        // Once the screen is drawn and has settled.
        if (!leidos)
            QTimer::singleShot(100, this, [this] { guard([this] { seguirLeyendo(); }); });

        const auto lista = [this](int numero) -> auto&
        {
            return listas[numero - 1].control;
        };
        Column{label("lblTitulo", "Por Ubicación del Predio").bold(),
               Row{Column{Group{"A. Por Tipo de Habilitación Urbana y/o Nombre de Habilitación Urbana",
                                Form{{lista(1)}, {lista(2)}}},
                          Group{"B. Por Tipo de Vía Urbana y/o Nombre de Vía", Form{{lista(3)}, {lista(4)}}}},
                   plano},
               Group{"Datos Ubicación Física del Predio :",
                     "Seleccione datos para mayor precisión de la búsqueda",
                     Form{{lista(5), lista(6), lista(7)},
                          {lista(8), lista(9), lista(10)},
                          {lista(11), lista(12), lista(13)},
                          {lista(14), lista(15), lista(16)}}},
               lcfiltro, Row{Stretch{}, cmdRegistros, cmdSalir}}
            .attachTo(this);
    }

private:
    struct Lista {
        Cursor& entradas;
        bccombobox& control;
        std::vector<Seleccion::Entrada> ofrecidas;
    };

    db::Result consultar(const db::Query& consulta)
    {
        return connection.query(consulta.sql, consulta.parameters);
    }

    /// A failure is told as a failed fill, and ends the reading with what was read before.
    void leer(const std::function<void()>& paso)
    {
        if (leidos)
            return;
        try {
            paso();
        } catch (const std::exception& fallo) {
            session.messenger.fillFailed("CInfoDJU_Predios", fallo);
            leidos = true;
        }
    }

    void agregar(const db::Result& filas, int cuantos)
    {
        seleccion.agregar(filas);
        if (filas.size() < cuantos)
            leidos = true;
        else
            ultimoLeido = filas.value(filas.size() - 1, 0);
    }

    /// The first candidates with the few block sides they lie on, which is quick to show.
    void leerPrimeros()
    {
        leer([this] {
            const db::Result filas =
                consultar(consultaDeCandidatos(session.gcano_aplicacion, 0, candidatosAlAbrir));
            if (const std::vector<Value> lados = seleccion.ladosDe(filas); !lados.empty())
                seleccion.agregarLados(consultar(consultaDeLados(lados)));
            agregar(filas, candidatosAlAbrir);
        });
    }

    /// Every block side of the unit at once, which costs far less than a few at a time; then the rest of
    /// the candidates, a batch at a time.
    void leerMas()
    {
        leer([this] {
            if (!ladosLeidos)
                leerLados();
            else
                agregar(
                    consultar(consultaDeCandidatos(session.gcano_aplicacion, ultimoLeido, candidatosPorLote)),
                    candidatosPorLote);
        });
    }

    void leerLados()
    {
        seleccion.agregarLados(consultar(consultaDeLados()));
        ladosLeidos = true;
    }

    /// A step at a time, between the clerk's events; the lists are filled once all are in.
    void seguirLeyendo()
    {
        if (leidos)
            return;
        leerMas();
        if (leidos)
            llenarDesde(0);
        else
            QTimer::singleShot(0, this, [this] { guard([this] { seguirLeyendo(); }); });
    }

    /// What is still to come, for the clerk is about to use the lists: in one read, which the server answers
    /// far sooner than the batches.
    void completar()
    {
        if (leidos)
            return;
        setCursor(Qt::WaitCursor);
        const auto restituir = qScopeGuard([this] { unsetCursor(); });
        leer([this] {
            if (!ladosLeidos)
                leerLados();
            seleccion.agregar(consultar(consultaDeCandidatos(session.gcano_aplicacion, ultimoLeido, {})));
            leidos = true;
        });
        llenarDesde(0);
    }

    void elegir(int numero)
    {
        seleccion.elegir(numero, listas[numero].entradas["codigo"].text());
        llenarDesde(numero + 1);
        // The block-length has no plan of its own.
        if (numero != 5)
            plano.mostrar(numero % 9 + 1);
    }

    /// A list that offers what it did is left as it is, which spares drawing it again.
    void llenarDesde(int primera)
    {
        std::vector<std::vector<Seleccion::Entrada>> nuevas = seleccion.entradasDesde(primera);
        for (int numero = primera; numero < std::ssize(listas); ++numero) {
            Lista& lista = listas[numero];
            if (std::vector<Seleccion::Entrada>& entradas = nuevas[numero - primera];
                entradas != lista.ofrecidas) {
                lista.entradas.clear();
                for (const auto& [nombre, codigo] : entradas)
                    lista.entradas.append({{"nombre", nombre}, {"codigo", codigo}});
                lista.ofrecidas = std::move(entradas);
            }
            lista.control.setValue("Todas");
        }
    }

    bool leidos = false;
    bool ladosLeidos = false;
    Value ultimoLeido = 0;
    Seleccion seleccion;
    AntesDeTocar& antesDeElegir = *new AntesDeTocar(this, [this] { guard([this] { completar(); }); });
    std::vector<Lista> listas;
    Plano& plano = *new Plano(this);
    bceditbox& lcfiltro = memo("lcfiltro").lines(3).displayOnly().shows([this] { return seleccion.texto(); });
    bccommandbutton& cmdRegistros = button("cmdRegistros", "&Registros Seleccionados",
                                           [this] {
                                               completar();
                                               abrir_wq_rep_dju_masivos_impresion1(*this, seleccion);
                                           })
                                        .withPicture("datagrid.bmp")
                                        .tip("Lista de Registros")
                                        .skipTab();
    bccommandbutton& cmdSalir = button("cmdSalir", "Salir", [this] { finish(); })
                                    .withPicture("close.bmp")
                                    .tip("Salir")
                                    .cancels()
                                    .skipTab();
};

} // namespace

void abrir_wq_rep_dju_masivos_backup(Opener opener)
{
    runModal<wq_rep_dju_masivos_backup>(opener);
}

} // namespace vask
