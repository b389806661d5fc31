/*
 * Creates or changes one taxpayer in two records that are saved together: the person, and the
 * enrolment in the session's unit. The constructor loads the lists of places, then the two
 * records, and only then lays out the boxes, which are bound to the records' columns. Department,
 * province and district share one mechanism, driven by the table m_lugares, for help, name display
 * and validation. Saving checks the document, then the required boxes, writes in one transaction,
 * and finishes with the document's key.
 */
#include "contribuyentes/abrir.h"
#include "contribuyentes/ficha_datos.h"
#include "contribuyentes/ubicacion_datos.h"
#include "prgs/ejecutora.h"
#include "ui/ayuda.h"
#include "ui/base_screens.h"

namespace vask {
namespace {

// Counts as no place at all: validarLugares clears a box that holds it, and the required check
// then asks for a real code.
const QString sinLugar = "99";

// The condition is true when the box must be refused. A hidden box passes, which is how a company
// gets by without a maternal surname or names.
Check obligatorio(bctextbox& campo, const QString& dato)
{
    return {campo.isEmpty() && !campo.isHidden(), "El Ingreso " + dato + " es OBLIGATORIO", campo};
}

/// The older maintenance of one taxpayer: the opener gives the document, and the domicile is a free text.
class wq_mant_cont_dju1 final : public sform {
public:
    wq_mant_cont_dju1(Opener opener, const Documento& documento, bool nuevo)
        : sform(opener, "wq_mant_cont_dju1", "Mantenimiento de Contribuyentes"), m_nuevo(nuevo)
    {
        cargar_cursoradapter(Departamento, ubicacion::departamentos());
        cargar_cursoradapter(Provincia, ubicacion::provincias());
        cargar_cursoradapter(Distrito, ubicacion::distritos());
        cargar_cursoradapter(Maestro_Detalle, padron::tiposDeDocumento(padron::Tipos::Activos));
        // This may throw a Refusal, which ends the construction before anything is laid out. It
        // must precede esEmpresa, which reads the document from the loaded row.
        leer(documento);

        const Value tipo = Maestro_Detalle.find({{"codigo_det", documento.tipo}})["descripcion"];
        Column{Group{"Datos del Contribuyente",
                     Form{{Row{txtTipo_doc, field("txtTipo_doc_nombre").displayOnly().setValue(tipo)}},
                          {txtNum_doc},
                          {txtApellido_paterno},
                          {txtApellido_materno},
                          {txtNombre},
                          {conNombre(m_lugares[0])},
                          {conNombre(m_lugares[1])},
                          {conNombre(m_lugares[2])},
                          {txtDomicilio},
                          {txtTelefono},
                          {txtCasilla_postal},
                          {txtEmail}}},
               Row{Stretch{}, cmdGrabar, cmdSalir}}
            .attachTo(this);
        // A company keeps its whole name in apellido_paterno, so that box is relabelled and the
        // other two are hidden.
        if (esEmpresa()) {
            txtApellido_paterno.caption()->setText("Razón Social");
            txtApellido_materno.setVisible(false);
            txtNombre.setVisible(false);
        }
    }

private:
    /// One of the three levels of a place.
    struct Lugar {
        // The list of places of this level, for the whole country; clave says which of its columns
        // identify a row.
        Cursor& lista;
        /// The codes of the levels above, and last its own.
        QStringList clave;
        bctextbox& codigo;
        // Codes left out of the help list only. validarLugares does not consult them, so a typed
        // one stays if the list has it, except for sinLugar.
        QStringList noOfrecidos;
    };

    Documento documento() const { return Documento::de(SQLPersona); }
    bool esEmpresa() const { return documento().tipo == Documento::ruc; }

    void leer(const Documento& dado)
    {
        // A new taxpayer is read with an empty document, and the rows to edit are then appended
        // below; otherwise the given document is looked up.
        const Documento leido = m_nuevo ? Documento{} : dado;
        if (!cargar_cursoradapter(SQLPersona, ficha::persona(leido)) ||
            !cargar_cursoradapter(SQLPersona_Municipio, ficha::inscripciones(leido)))
            throw Refusal();
        if (m_nuevo) {
            const Ejecutora unidad = Ejecutora::leer(connection);
            SQLPersona.append(dado.columnas());
            // The place starts as that of the unit itself, which the clerk can change. The
            // telephone starts at 0, which its box shows as blank.
            SQLPersona_Municipio.append({{"departamento", unidad.departamento},
                                         {"provincia", unidad.provincia},
                                         {"distrito", unidad.distrito},
                                         {"telefono", 0}});
        } else if (SQLPersona_Municipio["sec_ejec"] != session.gcsec_ejec) {
            // An existing person can be changed here only through an enrolment in the session's
            // unit, because that is the key under which escribir saves.
            throw Refusal(ficha::noRegistrado);
        }
    }

    CursorRow filaDe(const Lugar& lugar) const
    {
        // Looks up by the full path and not by the level's own code, which repeats from parent to
        // parent: province 01 is sought together with its department, such as 15 and 01.
        return lugar.lista.find(SQLPersona_Municipio.record().only(lugar.clave));
    }

    Value elegir(const Lugar& lugar)
    {
        // Drops the level's own code and keeps those above. For a district that leaves department
        // and province, so only the districts of that province are offered; for a department
        // nothing is left, and no parent limits the list.
        const Record padre = SQLPersona_Municipio.record().only(lugar.clave.mid(0, lugar.clave.size() - 1));
        const auto ofrecido = [&](const CursorRow& fila) {
            return fila.holds(padre) && !lugar.noOfrecidos.contains(fila[lugar.clave.last()].text());
        };
        return ayuda(*this, {lugar.lista.name(), lugar.lista, lugar.clave.last(), "nombre", ofrecido});
    }

    /// From the top, so that a code that goes takes those under it along.
    void validarLugares()
    {
        // With department 15 and province 10, changing the department to 08 makes this look for 08
        // and 10. If there is no such row the province is cleared, and the district, sought with
        // an empty province, goes next. A province code that also exists under 08 stays.
        for (const Lugar& lugar : m_lugares)
            if (!filaDe(lugar) || lugar.codigo.value() == sinLugar)
                lugar.codigo.clear();
    }

    // Answers true when saving must stop, after telling the clerk why.
    bool rechazarDocumento()
    {
        const auto aviso = [](const char* texto) { return Message(texto, Message::Information); };
        const QString longitud = documento().errorDeLongitud();
        if (refuse({{txtTipo_doc.isEmpty(), aviso("El Ingreso de un Tipo de Documento es OBLIGATORIO")},
                    {!longitud.isEmpty(), {longitud, Message::Warning, "Error"}},
                    {txtNum_doc.isEmpty(), aviso("El Ingreso de un Número de Documento es OBLIGATORIO")}}))
            return true;
        // Only a new taxpayer is checked for a duplicate: an existing one would find its own row
        // and could never be saved.
        if (!m_nuevo || !padron::porDocumento(connection, documento()))
            return false;
        say.information("El Número de Documento ingresado YA EXISTE");
        txtNum_doc.clear();
        return true;
    }

    void grabar()
    {
        // The document comes first, and || stops there, so the clerk does not get a second message
        // about the other boxes. The telephone is the one visible box that may be left empty.
        if (rechazarDocumento() ||
            refuse(Message::Information,
                   {obligatorio(txtApellido_paterno,
                                esEmpresa() ? "de la RAZON SOCIAL" : "del APELLIDO PATERNO"),
                    obligatorio(txtApellido_materno, "del APELLIDO MATERNO"),
                    obligatorio(txtNombre, "de los NOMBRES"),
                    obligatorio(txtDepartamento, "del DEPARTAMENTO"),
                    obligatorio(txtProvincia, "de la PROVINCIA"), obligatorio(txtDistrito, "del DISTRITO"),
                    obligatorio(txtDomicilio, "del DOMICILIO"),
                    obligatorio(txtCasilla_postal, "de la CASILLA POSTAL"),
                    obligatorio(txtEmail, "del e-Mail")}))
            return;
        // The form finishes only when the transaction succeeds; after a failure it stays open with
        // what was typed.
        if (transact([this](db::Transaction& tx) { escribir(tx); },
                     Message("Problemas en la Grabación", Message::Progress))) {
            say.progress("Registro Grabado Correctamente");
            finish(documento().clave());
        }
    }

    // Everything goes through the one transaction, so the person and the enrolment are saved
    // together or not at all.
    void escribir(db::Transaction& tx)
    {
        const ficha::Llave llave{session.gcsec_ejec, documento()};
        // A company's hidden names stay as they are: without their blanks no search by names would find it.
        const Record nombres = ficha::recortados(SQLPersona.record().only(
            esEmpresa() ? QStringList{"apellido_paterno"}
                        : QStringList{"apellido_paterno", "apellido_materno", "nombre"}));
        // Only the columns named here are passed on, not whatever else the loaded row holds.
        const Record contribuyente = ficha::recortados(SQLPersona_Municipio.record().only(
            {"departamento", "provincia", "distrito", "domicilio", "telefono", "casilla_postal", "email"}));
        if (m_nuevo) {
            const QDate hoy = session.today();
            // The form has no boxes for sexo, the two dates or estado, so a new person gets these
            // fixed values. The domicile is stored twice, in the person's direccion and in the
            // enrolment.
            ficha::crear(tx, llave,
                         nombres.with({{"direccion", contribuyente["domicilio"]},
                                       {"sexo", "M"},
                                       {"fecha_nacimiento", hoy},
                                       {"fecha_fallecimiento", hoy},
                                       {"estado", "P"}}),
                         contribuyente.with({{"fecha_inscripcion", hoy}, {"fecha_inicio", hoy}}));
        } else {
            // A change passes only the edited columns. The fixed values given at creation are not
            // among them, so dates or a sexo corrected elsewhere are not reset from here.
            ficha::modificarPersona(tx, llave.documento, nombres);
            ficha::modificarContribuyente(tx, llave, contribuyente);
        }
    }

    // Binds to the person's record, whereas dato binds to the enrolment. The choice decides which
    // of the two records an edit ends up in.
    bctextbox& campoNombre(const QString& name, const QString& caption, const QString& columna)
    {
        return field(name, caption, {SQLPersona, columna}).chars(30).upper();
    }

    bctextbox& dato(const QString& name, const QString& caption, const QString& columna)
    {
        return field(name, caption, {SQLPersona_Municipio, columna});
    }

    /// Completes the level's box, and puts the place's name beside it.
    Row conNombre(const Lugar& lugar)
    {
        // The handlers keep a reference to lugar and run long after this method returns. It must
        // therefore be an element of m_lugares, which lives as long as the form, and not a
        // temporary. Padding turns a typed 1 into 01, the form in which the codes are compared.
        lugar.codigo.digits(2).zeroPadded().help([&] { return elegir(lugar); }).onLeave([this] {
            validarLugares();
        });
        return {lugar.codigo, field(lugar.codigo.objectName() + "_nombre").displayOnly().shows([&] {
                    return filaDe(lugar)["nombre"];
                })};
    }

    // Set before the constructor's body runs, as leer already depends on it there.
    const bool m_nuevo;
    Cursor& Departamento = crear_cursoradapter("CDepartamento", "Departamento");
    Cursor& Provincia = crear_cursoradapter("CProvincia", "Provincia");
    Cursor& Distrito = crear_cursoradapter("CDistrito", "Distrito");
    Cursor& Maestro_Detalle = crear_cursoradapter("CMaestro_Detalle", "Maestro_Detalle");
    Cursor& SQLPersona = crear_cursoradapter("CPersona", "SQLPersona");
    Cursor& SQLPersona_Municipio = crear_cursoradapter("CPersona_Municipio", "SQLPersona_Municipio");

    bctextbox& txtTipo_doc =
        field("txtTipo_doc", "Tipo Documento", {SQLPersona, "tipo_doc"}).digits(2).displayOnly();
    bctextbox& txtNum_doc = field("txtNum_doc", "Nº Documento", {SQLPersona, "num_doc"}).displayOnly();
    bctextbox& txtApellido_paterno =
        campoNombre("txtApellido_paterno", "Apellido Paterno", "apellido_paterno");
    bctextbox& txtApellido_materno =
        campoNombre("txtApellido_materno", "Apellido Materno", "apellido_materno");
    bctextbox& txtNombre = campoNombre("txtNombre", "Nombres", "nombre");
    bctextbox& txtDepartamento = dato("txtDepartamento", "Departamento", "departamento");
    bctextbox& txtProvincia = dato("txtProvincia", "Provincia", "provincia");
    bctextbox& txtDistrito = dato("txtDistrito", "Distrito", "distrito");
    bctextbox& txtDomicilio = dato("txtDomicilio", "Domicilio", "domicilio").upper().wide(50);
    // Shows the 0 that leer gives to a new enrolment as an empty box.
    bctextbox& txtTelefono = dato("txtTelefono", "Nº de Teléfono", "telefono").blankWhenZero();
    bctextbox& txtCasilla_postal = dato("txtCasilla_postal", "Casilla Postal", "casilla_postal");
    bctextbox& txtEmail = dato("txtEmail", "Correo Electrónico ", "email").chars(30);
    bccommandbutton& cmdGrabar = button("cmdGrabar", "&Grabar", [this] { grabar(); }).withPicture("save");
    bccommandbutton& cmdSalir =
        button("cmdSalir", "&Salir", [this] { finish(); }).withPicture("close").cancels();

    // Declared last because it refers to cursors and boxes that must be initialised first. The
    // order from department to district is part of the logic: validarLugares clears downwards in
    // it, and the layout takes the levels by index. Each clave repeats the one above and adds its
    // own column at the end, which elegir relies on.
    const std::array<Lugar, 3> m_lugares{{
        {Departamento, {"departamento"}, txtDepartamento, {"00", "30", "98", sinLugar}},
        {Provincia, {"departamento", "provincia"}, txtProvincia, {sinLugar}},
        {Distrito, {"departamento", "provincia", "distrito"}, txtDistrito, {}},
    }};
};

} // namespace

// The result comes from the key passed to finish after a successful save; leaving with the exit
// button passes none.
std::optional<Documento> abrir_wq_mant_cont_dju1(Opener opener, const Documento& documento, bool nuevo)
{
    return Documento::deClave(runModal<wq_mant_cont_dju1>(opener, documento, nuevo));
}

} // namespace vask
