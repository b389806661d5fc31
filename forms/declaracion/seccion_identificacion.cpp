/*
 * Edits the number, dates, motive and ownership of the declaration and the one it replaces. The
 * motive governs most of the rest: leaving its box clears transfer and replacement data it has no
 * use for and decides whether a specification can be given. The codes are written to expediente,
 * and the conditions and queries read them back from there or through dj, so each handler settles
 * its own code before it updates what depends on it. Spouse and representative are edited in
 * separate dialogs, and only their presence is shown here.
 */
#include "contribuyentes/documento.h"
#include "declaracion/declaracion_reglas.h"
#include "declaracion/dialogos.h"
#include "declaracion/listas_datos.h"
#include "declaracion/seccion.h"

namespace vask::declaracion {
namespace {

/// The declaration's own data: number, motive, ownership, further persons and what it replaces.
class Identificacion final : public Seccion {
public:
    Identificacion(Screen& pantalla, Declaracion& declaracion)
        : Seccion(pantalla, "cntIdentificacion", declaracion)
    {
        // Whatever was typed, leaving the box puts predioUrbano. A declaration loaded with another
        // code keeps it until the clerk passes through here.
        txttipo_pupr.caja.onLeave([this] { txttipo_pupr.caja.setValue(predioUrbano); });
        txttipo_pupr.descripcion->wide(8);
        txtMotivo.caja.onLeave([this] { aplicarMotivo(); });
        // Three states: closed while the motive takes no specification, open but read-only without
        // a motive, and otherwise editable. Help and leaving are replaced because the codes
        // admitted depend on the motive as well as on the list.
        txtEspecificacion.caja.enabledWhen([this] { return especificable(); })
            .readOnlyWhen([this] { return dj.motivo() == 0; })
            .help([this] { return elegirEspecificacion(); })
            .onLeave([this] { depurarEspecificacion(); });
        txtCondicion.caja.onLeave([this] { aplicarCondicion(); });
        txtReemplazo.caja.onLeave([this] { aplicarReemplazo(); });
        txtAnterior.caja.readOnlyWhen(sinReemplazo).onLeave([this] { comprobarAnterior(); });

        Column{grupo("grpIdentificacion", "Identificación del Contribuyente ")
                   .holding(
                       Form{{txtExpediente, txtFecha_Creacion},
                            {txtNroRecepcion, txtExpedienteID},
                            {txttipo_pupr.fila(), lblTipo_Persona},
                            {txtMotivo.fila()},
                            {txtEspecificacion.fila()},
                            {txtCondicion.fila()},
                            {txtnumero_condominio, txtPorcentaje_Propiedad},
                            {Row{chbRepresentanteLegal, cbRepresentante_Legal}, Row{chbConyuge, cbConyuge}}}),
               area("grpReemplazo", "Reemplazo de DJ de Autoavaluo ")
                   .enabledWhen(
                       [this] { return dj.editable(Pagina::Datos) && dj.motivo() == motivo::reemplazo; })
                   .holding(Form{{txtReemplazo.fila()}, {txtFecha_Declar_Jurada, txtAnterior.caja}})}
            .attachTo(this);
    }

    void mostrar() override
    {
        // Each time the declaration is shown the clerk has to pass the motive again, so a
        // confirmation given earlier does not carry over.
        m_motivoConfirmado = false;
        Seccion::mostrar();
    }

private:
    void validarNumero()
    {
        // The number is put in its standard form first, so that the search for a repeated one
        // compares what will be saved.
        txtExpediente.setValue(numeroDeDocumento(txtExpediente.value()));
        if (!dj.numeroOcupado())
            return;
        say.show(numeroRepetido);
        // A new declaration has no earlier number worth keeping and is left blank; any other gets
        // back the number it had when the box was entered.
        txtExpediente.setValue(dj.estado() == Estado::Nueva ? Value() : txtExpediente.valueOnEntry());
    }

    void validarFecha()
    {
        // An empty date is accepted. With 2012 as the year of the declaration, 3 January 2013 is
        // warned about and cleared.
        if (txtFecha_Creacion.isEmpty() || txtFecha_Creacion.date().year() == dj.ano())
            return;
        say.warning("Fecha de Declaración Jurada no puede ser distinta al Año de Aplicación");
        txtFecha_Creacion.clear();
    }

    /// Empties whatever the motive has no use for.
    void aplicarMotivo()
    {
        // An unlisted motive is emptied before anything else, since every decision below asks dj
        // for the motive.
        txtMotivo.depurar();
        // Must come before depurarEspecificacion(), which would otherwise find the specification
        // closed and empty it for motives that do admit one.
        m_motivoConfirmado = true;
        // A motive that is no transfer loses the transfer data and the transferors, so nothing
        // from a motive chosen earlier stays in the declaration.
        if (!dj.hayTransferencia()) {
            expediente.set({{"transferencia_fecha", {}},
                            {"tipo_transferencia", 0},
                            {"transferencia_documento", {}},
                            {"transferencia_notaria", {}}});
            for (const CursorRow& transfiriente : dj.SQLPredio_Transferencia.rows())
                transfiriente.erase();
        }
        if (dj.motivo() != motivo::reemplazo)
            txtReemplazo.caja.clear();
        // Runs after the replacement type may have been cleared, so that the date and number of
        // the former declaration go with it.
        aplicarReemplazo();
        depurarEspecificacion();
    }

    bool especificable() const
    {
        // A transfer can always be specified. Any other motive has to be confirmed first, and the
        // annual and replacement motives never qualify: a loaded modification opens the box only
        // after the clerk has left the motive.
        return dj.hayTransferencia() ||
               (m_motivoConfirmado && dj.motivo() != motivo::anual && dj.motivo() != motivo::reemplazo);
    }

    db::Query especificaciones() const
    {
        // The annual motive shares the list of the transfers; every other one that is not a
        // transfer uses the list of modified characteristics.
        const bool deTransferencia = dj.hayTransferencia() || dj.motivo() == motivo::anual;
        return listas::generales(deTransferencia ? "MOTIVO_ESPECIFICADO" : "MOD_CARACTERISTICAS");
    }

    Value elegirEspecificacion()
    {
        // Only transfers and modifications have a pick-list. For other motives the answer is an
        // empty value, without running the query.
        if (!dj.hayTransferencia() && dj.motivo() != motivo::modificacion)
            return {};
        return txtEspecificacion.elegir(dj.hayTransferencia() ? "MOTIVOS-ESPECIFICACION"
                                                              : "MODIFICACION-CARACTERISTICAS",
                                        std::bind_front(admiteEspecificacion, dj.motivo()));
    }

    void depurarEspecificacion()
    {
        // The list alone is not enough: it may hold codes that this motive does not admit. Those
        // are emptied first, and depurar() then reloads the rows and checks what remains.
        if (!especificable() || !admiteEspecificacion(dj.motivo(), txtEspecificacion.caja.value().toInt()))
            txtEspecificacion.caja.clear();
        txtEspecificacion.depurar();
    }

    void aplicarCondicion()
    {
        // The default is set before enCondominio() is asked, so an empty box counts as a sole
        // owner and gets 100 % and no co-owners. Under a condominium both figures are left as
        // typed.
        if (txtCondicion.caja.isEmpty())
            txtCondicion.caja.setValue(propietarioUnico);
        if (!enCondominio())
            expediente.set({{"porcentaje_copropiedad", 100}, {"numero_copropiedad", 0}});
        txtCondicion.depurar();
    }

    void depurarPorcentaje()
    {
        if (!porcentajeValido(txtPorcentaje_Propiedad.value()))
            txtPorcentaje_Propiedad.clear();
    }

    void aplicarReemplazo()
    {
        // An unlisted type is emptied first. sinReemplazo() then sees it as missing, and the date
        // and id of the former declaration are cleared too.
        txtReemplazo.depurar();
        if (sinReemplazo())
            expediente.set({{"fecha_expediente_wq_anterior", {}}, {"predio_expediente_anterior_id", 0}});
    }

    void comprobarAnterior()
    {
        // Only warns and keeps the number, unlike the default handler, which would empty it.
        // existe() reloads the list, so the search is always among the declarations of the present
        // taxpayer.
        if (!txtAnterior.caja.isEmpty() && !txtAnterior.existe())
            say.warning("Expediente no se encuentra registrado para el Contribuyente seleccionado");
    }

    Value tipoDePersona() const
    {
        const Value tipo = dj.SQLPredio_Propietario["tipo_doc"];
        // Goes by the document type alone. Without a type the person counts as natural; any type
        // other than the DNI counts as legal.
        return tipo.isEmpty() || tipo == Documento::dni ? "PERSONA NATURAL" : "PERSONA JURIDICA";
    }

    /// A tick that only tells whether the person has been named.
    bccheckbox& marca(const QString& nombre, const QString& rotulo, Cursor& copia, const char* documento)
    {
        // The cursor is captured by reference so that the tick follows its current row. The
        // pointer to the column name is copied, so it must be a literal or live as long as the
        // box.
        bccheckbox& casilla =
            check(nombre, rotulo).shows([=, &copia] { return !copia[documento].isEmpty(); });
        // Without focus and mouse the box cannot be toggled, and it keeps its normal look, which
        // disabling it would grey out.
        casilla.setFocusPolicy(Qt::NoFocus);
        casilla.setAttribute(Qt::WA_TransparentForMouseEvents);
        return casilla;
    }

    bccommandbutton& verDatos(const QString& nombre, void (*abrir)(Opener, Declaracion&))
    {
        bccommandbutton& boton = button(nombre, "Ver Datos", [=, this] { abrir(*this, dj); });
        boton.setFixedHeight(24);
        return boton;
    }

    /// Until the clerk has passed the motive, only a transfer opens its specification.
    bool m_motivoConfirmado = false;
    // Both conditions are declared before the boxes that take them, and read expediente each time
    // they are asked, so the boxes open and close as the codes change.
    const Condition enCondominio = [this] { return expediente["condicion_propietario"] == condomino; };
    const Condition sinReemplazo = [this] { return expediente["tipo_reemplazo_dju"].isEmpty(); };

    bctextbox& txtExpediente =
        field("txtExpediente", "Nro.Declaracion Jurada ", {expediente, "numero_declaracion"})
            .upper()
            .onLeave([this] { validarNumero(); });
    bctextbox& txtFecha_Creacion =
        field("txtFecha_Creacion", "Fecha ", {expediente, "fecha_recepcion"}).onLeave([this] {
            validarFecha();
        });
    bctextbox& txtNroRecepcion =
        field("txtNroRecepcion", "Nro.Recepción ", {expediente, "numero_recepcion"}).upper().onLeave([this] {
            txtNroRecepcion.setValue(numeroDeDocumento(txtNroRecepcion.value()));
        });
    bctextbox& txtExpedienteID =
        cifras("txtExpedienteID", "Nro.Expediente ID ", {expediente, "predio_expediente_id"}, 10)
            .displayOnly();
    Codigo& txttipo_pupr =
        codigo(cifras("txttipo_pupr", "Predio Urbano/Rural ", {expediente, "tipo_pupr"}), "txtdescpu_pr",
               {"Urbano_Rural", "Tipo de Declaración Urbana/Rural", listas::urbanoRural});
    bctextbox& lblTipo_Persona =
        field("lblTipo_Persona", "Tipo Contribuyente ").wide(16).displayOnly().shows([this] {
            return tipoDePersona();
        });

    Codigo& txtMotivo = codigo(
        cifras("txtMotivo_Declaracion", "Motivo Declaración ", {expediente, "motivo_declaracion"}),
        "txtdescmotivo",
        {"CurMotivo_Declaracion", "Motivo de la Declaración", [this] { return listas::motivos(dj.clase); }});
    // The Lista has no title because elegirEspecificacion() gives one that fits the motive.
    Codigo& txtEspecificacion =
        codigo(cifras("txtMotivo_Declaracion_1", "Especificar Motivo  ", {expediente, "motivo_especificado"}),
               "txtdescmotivo1", {"CurMotivo_Especificado", {}, [this] { return especificaciones(); }});

    Codigo& txtCondicion = codigo(
        cifras("txtCondicion_Propiedad", "Cond.del Contribuyente ", {expediente, "condicion_propietario"}),
        "txtdesccondicion", {"CurCondicion_Propietario", "Condición de la Propiedad", listas::condiciones});
    bctextbox& txtnumero_condominio =
        field("txtnumero_condominio", "Nº de Co-Propietarios ", {expediente, "numero_copropiedad"})
            .enabledWhen(enCondominio);
    bctextbox& txtPorcentaje_Propiedad =
        field("txtPorcentaje_Propiedad", "% de Co-Propiedad ", {expediente, "porcentaje_copropiedad"})
            .enabledWhen(enCondominio)
            .onLeave([this] { depurarPorcentaje(); });

    bccheckbox& chbRepresentanteLegal =
        marca("chbRepresentanteLegal", "Datos del Representante Legal ", expediente, "num_doc_representante");
    bccommandbutton& cbRepresentante_Legal = verDatos("cbRepresentante_Legal", abrir_wq_representante_legal1);
    bccheckbox& chbConyuge =
        marca("chbConyuge", "Datos del Cónyuge ", dj.SQLPredio_Expediente_Conyuge, "num_doc");
    bccommandbutton& cbConyuge = verDatos("cbConyuge", abrir_wq_conyuge);

    Codigo& txtReemplazo =
        codigo(cifras("txtTipo_Reemplazo_DJU", "Tipo Reemplazo ", {expediente, "tipo_reemplazo_dju"}),
               "txtdesctiporeemplazo", {"CurTipo_Reemplazo", "TIPO DE REEMPLAZO DE DJU", [] {
                                            return listas::generales("TIPO_REEMPLAZO");
                                        }});
    bctextbox& txtFecha_Declar_Jurada = field("txtFecha_Declar_Jurada", "Fecha Declaración  Jurada ",
                                              {expediente, "fecha_expediente_wq_anterior"})
                                            .readOnlyWhen(sinReemplazo);
    // Without a name for the description, descripcion is null. fila() would dereference it, so the
    // page lays out caja alone.
    Codigo& txtAnterior = codigo(cifras("txtExpediente_Anterior", "Número  Declaración ",
                                        {expediente, "predio_expediente_anterior_id"}, 10),
                                 {}, {"CurExpediente_Contribuyente", "Expedientes Contribuyente", [this] {
                                          return listas::expedientesDe(dj.propietario_id);
                                      }});
};

} // namespace

Seccion& seccionIdentificacion(Screen& pantalla, Declaracion& dj)
{
    return *new Identificacion(pantalla, dj);
}

} // namespace vask::declaracion
