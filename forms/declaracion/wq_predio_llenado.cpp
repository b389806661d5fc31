/*
 * Runs the window in which a property's sworn declaration is created, searched, edited, saved and
 * assessed. One Declaracion, dj, holds the data and the state; the sections are built on it, while
 * the toolbar actions here check it, change it and repaint through mostrar(). Writes go through a
 * transaction, and dj is told the outcome only when that succeeded. Conditions on dj's state and
 * two flags of the window enable the buttons. A second request for the same class of declaration
 * brings the open window forward.
 */
#include "cuentas/abrir.h"
#include "declaracion/abrir.h"
#include "declaracion/declaracion_reglas.h"
#include "declaracion/dialogos.h"
#include "declaracion/presentacion.h"
#include "declaracion/seccion.h"
#include "impresion/abrir.h"
#include "ui/base_screens.h"

#include <QShortcut>

namespace vask::declaracion {
namespace {

const Message cambiosPendientes{"Tiene cambios pendientes por grabar", Message::Information};
const Message grabeAntes{"Antes debe grabar sus cambios", Message::Information};

/// The frame of the sworn declaration: its toolbar, its two pages and the actions on the declaration as a
/// whole. The boxes are in the sections.
class wq_predio_llenado final : public sform {
public:
    wq_predio_llenado(Opener opener, Clase clase)
        : sform(opener, "wq_predio_llenado", {}),
          dj(cursors, connection, session.gcsec_ejec, anoDeTrabajo(), clase)
    {
        rotular();
        Pgfexpediente
            .add("pDJU", "&Datos del Predio Urbano",
                 Row{Column{identificacion, transferencia}, Column{ubicacion, caracteristicas}},
                 [this] { return accesible(Pagina::Datos); })
            .add("pPredio_Construccion", "&Características de la Construcción", construccion,
                 [this] { return accesible(Pagina::Construccion); })
            .onTurn([this] { entrarEnPagina(); });
        Column{Row{barraDeTeclas({&cbBusqueda_Expediente, &cmdnew, &cmdsave, &cmdrestore, &cmddelete,
                                  &Cmdmodify, &cmdAno_Aplicacion, &cbCtaCte, &cbHojaResumen, &CmdSalir}),
                   cabecera},
               Pgfexpediente}
            .attachTo(this);
        // Both pages under the bars of the smallest desk, with the status line shown.
        compact(*this);
        presentarComoFormulario(*Pgfexpediente.currentWidget());

        // The grids are outside the tab order.
        hotKey(QKeySequence("Alt+T"), [this] { irALaLista(Pagina::Datos, "grd_Transfirientes"); });
        hotKey(QKeySequence("Alt+L"), [this] { irALaLista(Pagina::Construccion, "GrdConstruccion"); });
        // Both buttons have the access key G; the assessment comes first.
        cbAutovaluo.setShortcut({});
        cbGenera_ctaCte.setShortcut({});
        // In state N the assessment button is enabled and Alt+G presses it; in state A it is
        // disabled, and the same keys press the account button. Holding the keys down does not
        // repeat the action.
        auto* generar = new QShortcut(QKeySequence("Alt+G"), &construccion, [this] {
            (cbAutovaluo.isEnabled() ? cbAutovaluo : cbGenera_ctaCte).click();
        });
        generar->setAutoRepeat(false);
    }

    Clase clase() const { return dj.clase; }

private:
    // Runs while dj is being initialised, ahead of the members declared after it, so it may use
    // only what sform already provides, such as session and connection. A year it refuses throws,
    // and the window is not built.
    int anoDeTrabajo()
    {
        const int ano = session.gcano_aplicacion;
        if (ano < expedientes::primerAno(connection))
            throw Refusal(anoAnteriorAlInicio);
        if (!expedientes::existeAno(connection, ano))
            throw Refusal("No se encuentran datos del Año de Aplicación seleccionado");
        return ano;
    }

    void closing() override { dj.vaciar(); }

    void rotular()
    {
        setWindowTitle(QString("Declaración Jurada de Autoavaluo Año de Liquidación-%1 %2 ")
                           .arg(dj.ano())
                           .arg(rotulo(dj.clase)));
    }

    void mostrar()
    {
        rotular();
        for (Seccion* seccion :
             {&cabecera, &identificacion, &transferencia, &ubicacion, &caracteristicas, &construccion})
            seccion->mostrar();
    }

    // The cast holds only while the constructor adds the pages in the order of Pagina's values; a
    // page inserted or moved there needs the same change in the enumeration.
    Pagina pagina() const { return static_cast<Pagina>(Pgfexpediente.currentIndex()); }

    bool accesible(Pagina cual) const
    {
        // Outside editing both pages open, and so they do for a new declaration. In any other edit
        // dj decides page by page.
        return !dj.enEdicion() || dj.estado() == Estado::Nueva || dj.editable(cual);
    }

    void entrarEnPagina()
    {
        if (pagina() == Pagina::Datos)
            return enfocar("txtExpediente");
        dj.fijarAno();
        enfocar("GrdConstruccion");
    }

    // The name must be the object name of a control that exists in the window: the pointer is not
    // tested, and a widget that is no Control makes the cast throw std::bad_cast. Renaming a box
    // in a section therefore means changing the names used here and in validacion().
    void enfocar(const QString& nombre) { dynamic_cast<Control&>(*findChild<QWidget*>(nombre)).focus(); }

    void irALaLista(Pagina suya, const QString& lista)
    {
        if (accesible(suya))
            enfocar(lista);
    }

    void nuevo()
    {
        if (refuse({{dj.verifica_edicion(), cambiosPendientes}}))
            return;
        // Nothing else clears this flag once it is set, because Modify, which sets it, is disabled
        // meanwhile.
        m_soloNuevo = false;
        Pgfexpediente.setCurrentIndex(0);
        dj.nueva();
        mostrar();
    }

    void grabar()
    {
        // Validation comes before the transaction, so a declaration that fails it writes nothing.
        // With an empty caja the focus is left alone.
        if (const auto falta = validacion(dj)) {
            say.show(falta->mensaje);
            if (!falta->caja.isEmpty())
                enfocar(falta->caja);
            return;
        }
        // Carries the property's identity out of the transaction to dj.grabada(). When the
        // transaction fails the method returns before that call, and m_restaurada stays as it was.
        ubicaciones::Identidad predio;
        if (!transact([&](db::Transaction& tx) { predio = dj.grabacion_expediente(tx); },
                      Message("Problemas en la grabación")))
            return;
        dj.grabada(predio);
        m_restaurada = false;
        refresh();
        say.warning("Grabacion satisfactoria");
        mostrar();
    }

    void restaurar()
    {
        // The state has to be read before dj.restaurar() can change it. A new declaration goes
        // back to the first page; any other edit stays on the page in view.
        if (dj.estado() == Estado::Nueva)
            Pgfexpediente.setCurrentIndex(0);
        dj.restaurar();
        m_restaurada = true;
        mostrar();
    }

    bool puedeEliminar() const
    {
        // A construction line being changed can be deleted whatever the flags say. For example,
        // Guardada just after a restore gives false because m_restaurada is true, while
        // CambiaConstruccion gives true at the same moment. States not named here give false.
        const bool sinModificar = dj.estado() == Estado::Guardada || dj.estado() == Estado::RecibeLinea;
        return dj.estado() == Estado::CambiaConstruccion || (sinModificar && !m_restaurada && !m_soloNuevo);
    }

    void confirmarEliminacion()
    {
        if (!refuse(Message::Information,
                    {{pagina() == Pagina::Datos, "No se pueden eliminar datos en esta página"},
                     {!dj.SQLPredio_Caracteristica.hasCurrent(), "No se tiene nada por eliminar"}}) &&
            say.confirm("Esta Seguro de Eliminar el Registro"))
            eliminarLinea();
    }

    void eliminarLinea()
    {
        // The line goes from the database first; if that fails, dj.lineaEliminada() is not called.
        // The construction section receives this method as a callback and reaches it without
        // passing through confirmarEliminacion().
        if (!escribir([this](db::Transaction& tx) { dj.eliminarLinea(tx); }))
            return;
        dj.lineaEliminada();
        enfocar("GrdConstruccion");
    }

    void modificar()
    {
        if (refuse(Message::Information,
                   {{!dj.tieneContribuyente(), sinContribuyente},
                    {dj.id() == 0, "Debe cargar el expediente primero antes de modificarlo"},
                    {!dj.activa(), "Registro se encuentra Eliminado. No se puede Modificar"}}))
            return;
        // The answer of refuse() is kept: with an empty summary it is true, which disables Modify
        // and Search, and Delete too for a saved declaration, until nuevo() clears it.
        m_soloNuevo = refuse(Message::Information,
                             {{dj.SQLPredio_Resumen.isEmpty(), "No se tiene nada por modificar"}});
        if (m_soloNuevo)
            return;
        // The page in view is the one opened for editing. It does not turn, so entrarEnPagina() is
        // called directly.
        dj.modificar(pagina());
        entrarEnPagina();
    }

    void buscar()
    {
        if (refuse({{dj.verifica_edicion(), cambiosPendientes}}))
            return;
        const qint64 id = abrir_findexp2(*this, dj.clase);
        if (id == 0)
            return say.progress("No se ha seleccionado ningún expediente a modificar");
        m_restaurada = false;
        dj.buscarexpediente(id);
        mostrar();
        say.flash("Proceso culminado de Recuperación del Expediente " + zeroPad(id, 10));
    }

    void cambiarAno()
    {
        // A 0, from a cancelled or refused choice, changes nothing. Otherwise the session and dj
        // move to the new year together.
        if (const int ano = abrir_wq_ano_liquidacion(*this)) {
            session.gcano_aplicacion = ano;
            dj.cambiarAno(ano);
            mostrar();
        }
    }

    void generarAutoavaluo()
    {
        if (refuse(
                Message::Information,
                {{dj.verifica_edicion(), grabeAntes},
                 {dj.estadoProceso() == "R",
                  "Autovaluo se generó con errores. Modifique algún dato para poder volver a generar."},
                 {dj.estadoProceso() == "A",
                  "Autovaluo ya se encuentra generado. Modifique algún dato para poder volver a generar."}}))
            return;
        say.progress("Espere un momento por favor .... cambiandose estado de proceso");
        // Marking is a transaction of its own, finished before the calculation begins, so a
        // calculation that fails does not undo it.
        if (!escribir([this](db::Transaction& tx) { dj.marcarEnProceso(tx); }))
            return;
        say.progress("Espere un momento por favor .... Autovaluo generandose");
        Declaracion::Autoavaluo resultado;
        if (!escribir([&](db::Transaction& tx) { resultado = dj.generarAutoavaluo(tx); }))
            return;
        // A failure can also come back from a transaction that went through: fallo tells of it,
        // and dj.autoavaluoGenerado() is then not called.
        if (resultado.fallo)
            return say.warning("Problemas al Generar el AutoAvaluo \nMensaje de Error : " +
                               resultado.mensaje);
        say.progress("Recuperando resultados .... espere por favor");
        dj.autoavaluoGenerado(resultado);
        entrarEnPagina();
        say.progress(resultado.mensaje);
    }

    void generarCuenta()
    {
        if (refuse(
                Message::Information,
                {{expedientes::soloCalculaBase(connection, dj.motivo()),
                  "Motivo de Declaración seleccionado SOLO calcula Base Imponible (Cálculo de Autoavaluo)"},
                 {!expedientes::hayCronograma(connection, dj.ano()),
                  "No se ha creado Cronograma de Vencimiento vigente en el presente Año de Liquidación."},
                 {dj.verifica_edicion(), grabeAntes}}))
            return;
        // These notices stop nothing: in state R, or with no assessment, the account generation
        // opens all the same, and in state A it opens without a notice.
        if (dj.estadoProceso() == "R")
            say.information(
                "Autovaluo se generó con errores. No formará parte de la Generación de Cuenta Corriente.");
        else if (dj.estadoProceso() != "A")
            say.information(
                "No se ha generado Autovaluo en la Declaración Jurada seleccionada. No formará parte de "
                "la Generación de Cuenta Corriente");
        abrirDelContribuyente(abrir_cta_cte_generacion1);
    }

    void verHojaResumen()
    {
        if (!refuse({{dj.verifica_edicion(), cambiosPendientes}}))
            abrirDelContribuyente(abrir_wq_hoja_resumen2);
    }

    /// In the year on the screen, even if the session has moved to another since.
    void abrirDelContribuyente(const std::function<void(Opener, qint64)>& abrir)
    {
        // The session's year is replaced for the length of this call and put back on leaving, even
        // by an exception. With 2023 on the screen and 2024 in the session, abrir sees 2023 and
        // the session is at 2024 again afterwards. A window that reads the session's year only
        // after abrir has returned gets 2024.
        const QScopedValueRollback ano(session.gcano_aplicacion, dj.ano());
        abrir(*this, dj.propietario_id);
    }

    /// A transaction whose failure shows the error box and nothing more.
    bool escribir(const Work& trabajo) { return transact(trabajo, Message("")); }

    bool puedeBuscar() const
    {
        // RecibeLinea is let through even when it counts as editing; buscar() itself still refuses
        // if verifica_edicion() answers true.
        return (!dj.enEdicion() || dj.estado() == Estado::RecibeLinea) && !m_soloNuevo;
    }

    /// The toolbar is outside the tab order, so each of its buttons has a key.
    bccommandbutton& herramienta(const QString& nombre, const QString& imagen, const QString& tip,
                                 const QString& tecla, Action accion)
    {
        // The focus goes back first and accion runs last, so an action that moves the focus
        // itself, such as modificar(), has the final word.
        const auto pulsar = [this, accion = std::move(accion)] {
            // The clerk stays in the box, whose check may still be due.
            if (current())
                current()->focus();
            accion();
        };
        bccommandbutton& boton = iconButton(nombre, imagen, tip, pulsar).skipTab();
        boton.setShortcut(QKeySequence(tecla));
        return boton;
    }

    // Members are initialised in the order of declaration, so dj has to stay above the sections,
    // which are built from it.
    Declaracion dj;
    /// Restoring closes Delete until the next search or save.
    bool m_restaurada = false;
    /// A declaration without a summary of the year leaves nothing to do but New.
    bool m_soloNuevo = false;
    // These two conditions must stay above the buttons, whose initialisers hand them to
    // enabledWhen().
    const Condition enEdicion = [this] { return dj.enEdicion(); };
    const Condition hayContribuyente = [this] { return dj.propietario_id != 0; };

    bccommandbutton& cmdnew = herramienta("cmdnew", "new", "Nuevo Registro DJU", "F5", [this] {
                                  nuevo();
                              }).enabledWhen(std::not_fn(enEdicion));
    bccommandbutton& cmdsave =
        herramienta("cmdsave", "save", "Grabar DJU", "F6", [this] { grabar(); }).enabledWhen(enEdicion);
    bccommandbutton& cmdrestore =
        herramienta("cmdrestore", "undo", "Restaurar Registro DJU", "F7", [this] { restaurar(); })
            .enabledWhen(enEdicion)
            .skipsChecks();
    bccommandbutton& cmddelete =
        herramienta("cmddelete", "delete", "Eliminar Característica Predio", "F8", [this] {
            confirmarEliminacion();
        }).enabledWhen([this] { return puedeEliminar(); });
    bccommandbutton& Cmdmodify =
        herramienta("Cmdmodify", "modify", "Modificar Registro DJU", "F9", [this] {
            modificar();
        }).enabledWhen([this] { return dj.estado() == Estado::Guardada && !m_soloNuevo; });
    bccommandbutton& cbBusqueda_Expediente =
        herramienta("cbBusqueda_Expediente", "search", "Expedientes por Contribuyente", "F3", [this] {
            buscar();
        }).enabledWhen([this] {
              return puedeBuscar();
          }).skipsChecks();
    bccommandbutton& cmdAno_Aplicacion =
        herramienta("cmdAno_Aplicacion", "calendar", "Año de Liquidación", "Alt+A", [this] {
            cambiarAno();
        }).enabledWhen([this] {
              return dj.admiteOtroAno();
          }).skipsChecks();
    bccommandbutton& cbCtaCte = herramienta("cbCtaCte", "pay", "Ver Cuenta Corriente", "F11",
                                            [this] { abrirDelContribuyente(abrir_wq_cta_cte2); })
                                    .enabledWhen(hayContribuyente)
                                    .skipsChecks();
    bccommandbutton& cbHojaResumen =
        herramienta("cbHojaResumen", "detail", "Ver Hoja de Resumen", "F12", [this] { verHojaResumen(); })
            .enabledWhen(hayContribuyente)
            .skipsChecks();
    bccommandbutton& CmdSalir =
        herramienta("CmdSalir", "exit", "Salir", "Alt+S", [this] { finish(); }).skipsChecks();

    bccommandbutton& cbAutovaluo =
        button("cbAutovaluo", "&Generar Autoavaluo", [this] { generarAutoavaluo(); })
            .withPicture("calculate")
            .skipTab()
            .enabledWhen([this] { return dj.estadoProceso() == "N"; });
    bccommandbutton& cbGenera_ctaCte =
        button("cbGenera_ctaCte", "&Generar Cuenta Corriente", [this] { generarCuenta(); })
            .withPicture("pay")
            .tip("Vista Previa de la Cuenta Corriente")
            .skipTab()
            .enabledWhen([this] { return dj.id() != 0; });

    Pages& Pgfexpediente = pages("Pgfexpediente");
    Seccion& cabecera = seccionContribuyente(*this, dj);
    Seccion& identificacion = seccionIdentificacion(*this, dj);
    Seccion& transferencia = seccionTransferencia(*this, dj);
    Seccion& caracteristicas = seccionCaracteristicas(*this, dj);
    // The callback uses ubicacion, the very reference being initialised here, so
    // seccionUbicacion() must keep it for later and not call it while building the section.
    Seccion& ubicacion = seccionUbicacion(*this, dj, [this] {
        ubicacion.mostrar();
        caracteristicas.mostrar();
    });
    // The two buttons are placed inside this section, so they have to be declared before it.
    Seccion& construccion = seccionConstruccion(
        *this, dj, [this] { eliminarLinea(); }, Row{cbAutovaluo, cbGenera_ctaCte});
};

} // namespace
} // namespace vask::declaracion

void vask::abrir_wq_predio_llenado(Opener opener, const Value& tipo_pantalla)
{
    using namespace declaracion;
    // An empty value or 1 gives Informativa; any other value, such as 2, gives Declarativa.
    const Clase clase =
        tipo_pantalla.isEmpty() || tipo_pantalla == 1 ? Clase::Informativa : Clase::Declarativa;
    // The lock is the connection's, so it could not keep two screens of one workstation off a declaration.
    for (Screen* pantalla : opener.session.screens)
        if (auto* abierta = dynamic_cast<wq_predio_llenado*>(pantalla);
            abierta && abierta->clase() == clase) {
            // The window comes forward with the declaration and year it already had. The other
            // class does not match, so one window of each can be open together.
            return abierta->bringToFront();
        }
    openModeless<wq_predio_llenado>(opener, clase);
}
