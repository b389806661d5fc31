/*
 * Edits a person's document and names in the person's row, and the exemption in the taxpayer's
 * row. The document type steers the rest: a change of type goes through cambiarTipo(), which
 * redraws the boxes, drops what no longer applies and tells the form through its callback. Before
 * saving, the form asks rechazar() and rechazarRepetido(), then takes the names from nombres().
 */
#include "contribuyentes/ficha/identidad.h"

#include "contribuyentes/ficha_datos.h"

namespace vask::ficha {

Identidad::Identidad(Screen& screen, Cursor& persona, Cursor& contribuyente, ModoFicha modo, bool propio,
                     Action alCambiarTipo)
    : Panel(screen, "cntIdentidad"), m_persona(persona), m_contribuyente(contribuyente),
      m_nuevo(modo == ModoFicha::Crear), m_alCambiarTipo(std::move(alCambiarTipo))
{
    mcargarcursor(CTipoDocumentoReg, padron::tiposDeDocumento(padron::Tipos::Registrables));
    txtFecha_actualizacion.setValue(session.today());
    // The document is the key by which a stored person is updated, so it can be edited only while
    // the person is being created.
    cboTipoDocumento.setEnabled(m_nuevo);
    txtNumeroDocumento.setEnabled(m_nuevo);
    CheckEs_inafecto.enabledWhen([this, propio] { return propio && puedeSerInafecto(); });

    Group{"Datos del Contribuyente ",
          Form{{Row{cboTipoDocumento, txtNumeroDocumento, Stretch{}, txtFecha_actualizacion}},
               {Row{txtApellidoPaterno, txtApellidoMaterno, txtNombre}},
               {CheckEs_inafecto}}}
        .attachTo(this);
    // Needed once by hand: the caption of txtApellidoPaterno is created without its text, and the
    // room in the number box depends on the type.
    vestir();
}

bctextbox& Identidad::campoNombre(const QString& name, const QString& caption, const QString& columna)
{
    return field(name, caption, {m_persona, columna}).chars(30).upper();
}

bool Identidad::puedeSerInafecto() const
{
    // A new person needs a number of the right length that admits the exemption; for a stored one
    // it is enough to be a company.
    return m_nuevo ? documento().errorDeLongitud().isEmpty() && documento().admiteInafectacion()
                   : esEmpresa();
}

void Identidad::vestir()
{
    txtNumeroDocumento.digits(Documento::digitos(documento().tipo));
    txtApellidoPaterno.caption()->setText(numbered(4, esEmpresa() ? "Razón Social" : "Apelldio Paterno"));
    txtApellidoMaterno.setVisible(!esEmpresa());
    txtNombre.setVisible(!esEmpresa());
}

void Identidad::cambiarTipo()
{
    vestir();
    if (esEmpresa()) {
        // These two boxes are now hidden, so a name typed for a natural person would otherwise
        // stay in the row unseen.
        txtApellidoMaterno.clear();
        txtNombre.clear();
    }
    CheckEs_inafecto.setValue(false);
    m_alCambiarTipo();
}

bool Identidad::validarNumero()
{
    if (const QString error = documento().errorDeLongitud(); !error.isEmpty()) {
        say.warning(error, "Error");
        return false;
    }
    // The right to the exemption depends on the number, so an accepted number always starts as not
    // exempt and the box is ticked afterwards.
    CheckEs_inafecto.setValue(false);
    return true;
}

Record Identidad::nombres() const
{
    const Record escritos =
        recortados(m_persona.record().only({"apellido_paterno", "apellido_materno", "nombre"}));
    // Blanks, because a search by names never finds a null.
    const Record sinNombres{{"apellido_materno", " "}, {"nombre", " "}};
    // The blanks are added after the trimming, which would turn them into nulls. A company keeps
    // its trimmed name in apellido_paterno and gets " " in the other two columns.
    return esEmpresa() ? escritos.with(sinNombres) : escritos;
}

bool Identidad::rechazar()
{
    // The type may have changed since the number was accepted.
    const QString longitud = documento().errorDeLongitud();
    const auto nota = [](const char* texto) { return Message(texto, Message::Note); };
    return refuse({{txtNumeroDocumento.isEmpty(), nota("Ingrese Número Documento....."), txtNumeroDocumento},
                   {!longitud.isEmpty(), {longitud, Message::Warning, "Error"}, txtNumeroDocumento},
                   {txtApellidoPaterno.isEmpty(),
                    nota(esEmpresa() ? "Ingrese Razón Social....." : "Ingrese Apellido Paterno....."),
                    txtApellidoPaterno},
                   {!esEmpresa() && txtApellidoMaterno.isEmpty(), nota("Ingrese Apellido Materno....."),
                    txtApellidoMaterno},
                   {!esEmpresa() && txtNombre.isEmpty(), nota("Ingrese Nombres....."), txtNombre}});
}

bool Identidad::rechazarRepetido()
{
    // The type of form is tested first, so that no query runs for a stored person, who would
    // always be found.
    return refuse(Message::Note, {{m_nuevo && existe(connection, documento()),
                                   "Contribuyente ya existe.....verifique.", txtNumeroDocumento}});
}

} // namespace vask::ficha
