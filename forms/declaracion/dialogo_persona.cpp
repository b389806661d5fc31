/*
 * Runs one modal dialog for two uses, naming the spouse or the legal representative of a
 * declaration by document type and number. The type and number boxes are bound to the
 * declaration's copies, so what is typed goes there directly and there is no separate step to
 * accept it. Changing either box forgets the person, leaving the number box looks them up, and
 * closing makes a last lookup if the name is still blank. A Papel carries the texts, names and
 * bindings that differ, and its conyuge pointer also switches on the rules that hold only for a
 * spouse.
 */
#include "declaracion/dialogos.h"
#include "declaracion/personas.h"
#include "ui/base_screens.h"
#include "ui/small_print.h"

namespace vask::declaracion {
namespace {

/// What tells the spouse's dialog from the representative's.
struct Papel {
    QString pantalla;
    QString titulo;
    QString encabezado;
    int casilla; ///< of the printed form
    // Completes the names of two boxes: "Con" gives txtTipo_Doc_Con and txtNum_Doc_Con.
    QString sufijo;
    QString cajaNombre;
    QString rotuloNombre;
    // Shown below the notice that the person is not registered; a yes opens the registration.
    QString pregunta;
    // Stays empty for the spouse, whose dialog has no note.
    QString nota;
    Binding tipo;
    Binding numero;
    /// The spouse is kept by id, and only a DNI can be typed for one.
    Cursor* conyuge = nullptr;
};

/// Names one more person of the declaration. Only a taxpayer of the unit stays named when it closes.
class DialogoPersona final : public sform {
public:
    DialogoPersona(Opener opener, const Papel& papel)
        : sform(opener, papel.pantalla, papel.titulo), m_papel(papel)
    {
        // A typed number first drops the person found for the old one; for a spouse the type is
        // then checked too.
        txtNumero.onChange([this] {
            olvidar();
            if (m_papel.conyuge)
                personas::exigirTipo(*this, txtTipo, txtNumero);
        });
        bclabel& encabezado = label("lblEncabezado", numbered(papel.casilla, papel.encabezado)).bold();
        encabezado.setTextFormat(Qt::RichText);
        Column{Row{encabezado, Stretch{},
                   iconButton("cmdCerrar", "exit", "Salir", [this] { finish(); }).skipTab().cancels()},
               Row{Above{txtTipo}, Above{txtNumero}, Above{txtNombre}},
               Row{papel.nota, Stretch{},
                   button("cmdSalir", "Salir", [this] { finish(); }).withPicture("exit").cancels()}}
            .attachTo(this);
    }

private:
    Documento documento() const { return personas::documentoEn(txtTipo, txtNumero); }

    // The name box has no binding, so the name of a person already stored has to be looked up each
    // time the dialog opens.
    void opened() override { identificar(); }

    /// The exit buttons skip the checks, so the boxes may hold a number that was never looked up.
    void closing() override
    {
        // Nothing is left to settle if neither box was changed, or if the number already has its
        // name.
        if (!m_tecleado || !txtNombre.isEmpty())
            return;
        // Read before vaciar, which empties the boxes it comes from.
        const Documento tecleado = documento();
        vaciar();
        // Looks up without asking to register anybody. A person found puts the document back in
        // the boxes; otherwise they stay blank and the declaration names nobody.
        anotar(padron::porDocumento(connection, tecleado));
    }

    // A change of type or number breaks the tie with the person found, so the name and the
    // spouse's id go at once. What was typed stays, for identificar to look up.
    void olvidar()
    {
        m_tecleado = true;
        anotar({});
    }

    void vaciar()
    {
        txtTipo.clear();
        txtNumero.clear();
        anotar({});
    }

    // The name and the spouse's id are written only here, so they cannot disagree. With no person
    // it blanks the name and sets the id to 0, but leaves the type and number as they are; vaciar
    // clears those itself.
    void anotar(const std::optional<padron::Contribuyente>& persona)
    {
        if (persona) {
            txtTipo.setValue(persona->documento.tipo);
            txtNumero.setValue(persona->documento.numero);
        }
        txtNombre.setValue(persona ? persona->nombreCompleto : QString());
        // For the representative there is no id to keep: the bound type and number are all that
        // the declaration holds.
        if (m_papel.conyuge)
            m_papel.conyuge->set("propietario_id", persona ? persona->id : 0);
    }

    void validarTipo()
    {
        // A spouse is admitted only with a DNI, a representative with any type that has a name. A
        // refused type takes the number with it, since the number means nothing without its type.
        const bool admitido = !m_papel.conyuge || txtTipo.value() == Documento::dni;
        if (!admitido || personas::nombreDelTipo(*this, txtTipo.value()).isEmpty())
            vaciar();
    }

    void identificar()
    {
        // The length is tested only when both boxes are filled. An incomplete or badly sized
        // document blanks the name without a search and without the question.
        if (txtTipo.isEmpty() || txtNumero.isEmpty() || !personas::longitudCorrecta(*this, documento()))
            return anotar({});
        auto persona = padron::porDocumento(connection, documento());
        // The question is put only when the lookup finds nobody. A refusal, or a registration that
        // gives no person, leaves it empty for the steps below.
        if (!persona && say.confirm(personas::noRegistrado + '\n' + m_papel.pregunta))
            persona = personas::registrar(*this);
        anotar(persona);
        if (!persona) {
            say.progress(personas::seleccioneUno);
            // Only the number goes; the type stays, ready for another try.
            txtNumero.clear();
        }
    }

    // Declared before the boxes because their initializers read names and bindings from it, and
    // members are built in the order of declaration. For the same reason txtTipo comes before
    // txtNumero, which takes it as an argument.
    const Papel m_papel;
    /// Just looking at the person never removes them, even if the name could not be read.
    bool m_tecleado = false;

    bctextbox& txtTipo = personas::cajaTipo(*this, "txtTipo_Doc_" + m_papel.sufijo, "TD", m_papel.tipo)
                             .onChange([this] { olvidar(); })
                             .onLeave([this] { validarTipo(); });
    bctextbox& txtNumero = personas::cajaNumero(*this, "txtNum_Doc_" + m_papel.sufijo, "Número de Documento",
                                                txtTipo, m_papel.numero)
                               .onLeave([this] { identificar(); });
    bctextbox& txtNombre = field(m_papel.cajaNombre, m_papel.rotuloNombre).wide(42).upper().displayOnly();
};

} // namespace

// The same cursor serves the two bindings and the conyuge pointer, so the document and the id land
// in one row.
void abrir_wq_conyuge(Opener opener, Declaracion& dj)
{
    Cursor& conyuge = dj.SQLPredio_Expediente_Conyuge;
    runModal<DialogoPersona>(opener, Papel{.pantalla = "wq_conyuge",
                                           .titulo = "Datos del Cónyuge",
                                           .encabezado = "Datos del Cónyuge",
                                           .casilla = 59,
                                           .sufijo = "Con",
                                           .cajaNombre = "txt_Conyuge_Nombre",
                                           .rotuloNombre = "Apellidos y Nombres Cónyuge",
                                           .pregunta = "Desea ingresar el Cónyuge",
                                           .tipo = {conyuge, "tipo_doc"},
                                           .numero = {conyuge, "num_doc"},
                                           .conyuge = &conyuge});
}

// Leaves conyuge null, which lifts the DNI rule and writes no id. The representative has no row of
// its own: the type and number are columns of the declaration itself.
void abrir_wq_representante_legal1(Opener opener, Declaracion& dj)
{
    runModal<DialogoPersona>(
        opener, Papel{.pantalla = "wq_representante_legal1",
                      .titulo = "Representante Legal",
                      .encabezado = "Datos del Representante Legal ",
                      .casilla = 58,
                      .sufijo = "Rep",
                      .cajaNombre = "txtRepre_Nombre",
                      .rotuloNombre = "Apellidos y Nombres o Razón Social",
                      .pregunta = "Desea ingresar el Representante Legal",
                      .nota = "Nota:Seleccione Datos del Representante Legal, si es que lo tuviera, de\n"
                              "lo contrario debe ingresarlo como si fuera un Contribuyente cualquiera.",
                      .tipo = {dj.SQLPredio_Expediente, "tipo_doc_representante"},
                      .numero = {dj.SQLPredio_Expediente, "num_doc_representante"}});
}

} // namespace vask::declaracion
