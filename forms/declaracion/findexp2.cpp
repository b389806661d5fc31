/*
 * Finds a taxpayer by identity document, lists their declarations of the session's year and of one
 * kind, and answers the id of the one chosen. Leaving the number box runs the search, which fills
 * two cursors: Persona_ID feeds the name boxes, and lista feeds the grid, the number box and the
 * reason label. Moving in the grid copies the row's number into the number box, and typing a
 * number there moves the grid. Accepting, by button or by activating a row, reads the current row
 * of lista and not the number box.
 */
#include "declaracion/dialogos.h"
#include "declaracion/personas.h"
#include "declaracion/presentacion.h"
#include "ui/base_screens.h"

namespace vask::declaracion {
namespace {

/// A taxpayer's declarations of the session's year, to choose one that is free.
class findexp2 final : public sform {
public:
    // The controls already exist when this body runs, because the member initialisers below create
    // them; the body only sets the title and places them.
    findexp2(Opener opener, Clase clase) : sform(opener, "findexp2", {}), m_clase(clase)
    {
        rotular();
        Column{Group{"Identificación del Contribuyente",
                     Form{{Row{txtTipo_Documento, txtTipo_Documento_Nombre, txtNumero_Documento}}},
                     Above{Row{txtApe_Pat_Tit, txtApe_Mat_Tit, txtNombres_Tit}}},
               Group{"Lista de Expedientes Ingresados (por Motivo de Declaración)",
                     "Seleccione el Número de Declaración Jurada que desea recuperar:", grdExpedientes,
                     Row{txtExpediente, lbDescripcion}},
               Row{cmdAno, "Solo si desea cambiar el Año de  Liquidación seleccionado actualmente. "},
               aceptarOCancelar(*this, [this] { aceptar(); })}
            .attachTo(this);
    }

private:
    // The title carries the session's year, so this has to run again whenever that year changes.
    void rotular()
    {
        setWindowTitle(QString("Lista de Declaraciones Juradas por Contribuyente Año de Liquidación-%1 %2")
                           .arg(session.gcano_aplicacion)
                           .arg(rotulo(m_clase)));
    }

    // Empties the person, the list and the chosen number together, so that a list cannot stay on
    // screen under another taxpayer's name.
    void olvidarContribuyente()
    {
        Persona_ID.clear();
        lista.clear();
        txtExpediente.setValue(0);
    }

    // The name looked up for the type doubles as the test of the type: an empty name means an
    // unknown or missing code, and then type, number and list are all cleared. A known type only
    // has its name shown.
    void validarTipo()
    {
        txtTipo_Documento_Nombre.setValue(personas::nombreDelTipo(*this, txtTipo_Documento.value()));
        if (!txtTipo_Documento_Nombre.isEmpty())
            return;
        txtTipo_Documento.clear();
        txtNumero_Documento.clear();
        olvidarContribuyente();
    }

    // The old taxpayer is dropped before any check, so each early return leaves an empty list and
    // not the previous person's. An empty number ends quietly, a wrong length has its message
    // shown by longitudCorrecta, and an unregistered document is reported here.
    void listar()
    {
        const Documento documento = personas::documentoEn(txtTipo_Documento, txtNumero_Documento);
        olvidarContribuyente();
        if (documento.numero.isEmpty() || !personas::longitudCorrecta(*this, documento))
            return;
        const auto contribuyente = padron::porDocumento(connection, documento);
        if (!contribuyente)
            return say.information(personas::noRegistrado);
        // The cursor was emptied above, so this row is the only one and the three name boxes show
        // it.
        Persona_ID.appendFrom(contribuyente->fila);
        cargar_cursoradapter(
            lista, expedientes::delContribuyente(contribuyente->id, session.gcano_aplicacion, m_clase));
        mostrarElegido();
    }

    void mostrarElegido() { txtExpediente.setValue(lista["predio_expediente_id"].integer()); }

    // Looks only among the rows already listed, so a declaration of another year or kind counts as
    // not existing. An unknown number is reported and reset to 0; an empty box gives no message.
    void irAlExpediente()
    {
        if (const CursorRow fila = lista.find({{"predio_expediente_id", txtExpediente.integer()}}))
            lista.go(fila);
        else if (refuse(Message::Information, {{!txtExpediente.isEmpty(), "Expediente no existe"}}))
            txtExpediente.setValue(0);
        // Moving on would pass through the document again, which puts the list back on its first row.
        if (lnlastkey != 0)
            grdExpedientes.focus();
    }

    // Asks whether the declaration is held but does not take it; holding it is the work of
    // expedientes::tomar.
    void aceptar()
    {
        const qint64 id = lista["predio_expediente_id"].integer();
        if (!refuse({{expedientes::enUso(connection, id), expedienteEnUso}}))
            finish(id);
    }

    // An answer of 0 or the same year changes nothing. A new year is written to the session
    // itself, so it stays in force after this dialog closes, even when no declaration is chosen.
    void cambiarAno()
    {
        const int ano = abrir_wq_ano_liquidacion(*this);
        if (ano != 0 && ano != session.gcano_aplicacion) {
            session.gcano_aplicacion = ano;
            rotular();
            // Clearing the type and then validating it empties the number, the person and the list
            // too, since they were read for the old year. The list is then empty, so the focus
            // goes to the type box.
            txtTipo_Documento.clear();
            validarTipo();
        }
        (lista.isEmpty() ? static_cast<Control&>(txtTipo_Documento) : grdExpedientes).focus();
    }

    // Gives an empty text when there is no row, as in an empty list. With reason 4 and description
    // "X", the grid shows "4- X" and the label "4-X".
    static QString motivoDe(const CursorRow& fila, const QString& guion)
    {
        return fila ? fila["motivo_declaracion"].text() + guion + fila["descripcion"].text() : QString();
    }

    bctextbox& nombre(const QString& caja, const QString& columna, const QString& rotulo = {})
    {
        return field(caja, rotulo, {Persona_ID, columna}).displayOnly();
    }

    // Members are initialised in the order they are declared, so the cursors must stay above the
    // controls bound to them, and the type box above the number box that receives it.
    const Clase m_clase;
    Cursor& Persona_ID =
        localCursor("Persona_ID", "apellido_paterno C(40), apellido_materno C(40), nombre C(150)");
    Cursor& lista = crear_cursoradapter("CPredio_Expediente_Propietario", "CurPredio_Expediente_Propietario");

    bctextbox& txtTipo_Documento =
        personas::cajaTipo(*this, "txtTipo_Documento", "Tipo de Documento").onLeave([this] {
            validarTipo();
        });
    bctextbox& txtTipo_Documento_Nombre = field("txtTipo_Documento_Nombre").upper().displayOnly();
    // Typing a number without a type clears it again; the search waits until the box is left.
    bctextbox& txtNumero_Documento =
        personas::cajaNumero(*this, "txtNumero_Documento", "Número de Documento", txtTipo_Documento, {},
                             "Número de Documento de Identidad")
            .onChange([this] { personas::exigirTipo(*this, txtTipo_Documento, txtNumero_Documento); })
            .onLeave([this] { listar(); });
    bctextbox& txtApe_Pat_Tit =
        nombre("txtApe_Pat_Tit", "apellido_paterno", "Apellidos y Nombres o Razón Social del Contribuyente");
    bctextbox& txtApe_Mat_Tit = nombre("txtApe_Mat_Tit", "apellido_materno");
    bctextbox& txtNombres_Tit = nombre("txtNombres_Tit", "nombre");

    bcgrid& grdExpedientes =
        grid("grdExpedientes", lista,
             {Col("Número de Expediente", "predio_expediente_id").digits(10).zeroPadded().centred(),
              Col("Número de Recepción", "numero_recepcion").chars(10).centred(),
              Col("F.Proceso", "fecha_proceso").dateOnly().centred(),
              Col("Motivo Declaración", [](const CursorRow& fila) { return motivoDe(fila, "- "); })
                  .wide(36)
                  .stretch(),
              Col("E", "estado").chars(1).centred()})
            .rows(7)
            .onRowChange([this] { mostrarElegido(); })
            .onActivate([this] { aceptar(); });
    // Ten padded digits, as in the grid's first column, so that the same declaration reads alike
    // in both.
    bctextbox& txtExpediente = field("txtExpediente", "Ir a la Declaración Jurada Nº  ")
                                   .digits(10)
                                   .zeroPadded()
                                   .skipTab()
                                   .onLeave([this] { irAlExpediente(); });
    bclabel& lbDescripcion = label("lbDescripcion").shows([this] { return motivoDe(lista.current(), "-"); });
    bccommandbutton& cmdAno = button("cmdAno", "&Cambiar Año de Liquidación", [this] { cambiarAno(); })
                                  .withPicture("calendar")
                                  .tip("Cambio Año de Lioquidacion")
                                  .skipTab();
};

} // namespace

qint64 abrir_findexp2(Opener opener, Clase clase)
{
    return runModal<findexp2>(opener, clase).integer();
}

} // namespace vask::declaracion
