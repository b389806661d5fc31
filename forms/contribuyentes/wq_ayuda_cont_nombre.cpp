/*
 * Searches the registry by parts of a name and returns the document of the row chosen. One form
 * serves two openers, which differ in the window name and in the group of persons searched. The
 * search fills CContribuyenteNom, the grid shows it, and accepting turns its current row into a
 * key with which the form finishes; the opener turns that key back into a Documento.
 */
#include "contribuyentes/abrir.h"
#include "ui/base_screens.h"

namespace vask {
namespace {

/// "PEÑA QUISPE, MARGARITA"; a company has no comma.
Value apellidosYNombres(const CursorRow& persona)
{
    // The surnames are joined first and apart, so that the comma can only fall between them and
    // the names.
    const QString apellidos =
        joinFilled({persona["apellido_paterno"].text(), persona["apellido_materno"].text()});
    return joinFilled({apellidos, persona["nombre"].text()},
                      persona["tipo_doc"] == Documento::ruc ? " " : ", ");
}

/// Finds a taxpayer by name and hands the document back. Exempt owners are companies, with a single name.
class wq_ayuda_cont_nombre final : public bcform {
public:
    wq_ayuda_cont_nombre(Opener opener, const QString& name, padron::Entre quienes)
        : bcform(opener, name, "Ubicación"), m_quienes(quienes)
    {
        // The grid's type column looks its descriptions up in this list, so it is loaded before
        // any search can be made.
        mcargarcursor(CTipoDocumento, padron::tiposDeDocumento(padron::Tipos::Registrables));

        Column{Group{"Buscar", Row{Form{{txtApellidoPaterno}, {txtApellidoMaterno}, {txtNombre}}, cmdBuscar}},
               grdLista, Row{Stretch{}, cmdAceptar, cmdCancelar}}
            .attachTo(this);
        // The company's name is stored in apellido_paterno, so one box is enough. The two hidden
        // boxes stay empty and add no text to the search.
        if (quienes == padron::Entre::Inafectos) {
            txtApellidoPaterno.caption()->setText("Empresa : ");
            txtApellidoMaterno.setVisible(false);
            txtNombre.setVisible(false);
        }
    }

private:
    void buscar()
    {
        // One filled box is enough. With all three empty the search would have nothing to narrow
        // it and would ask for the whole group.
        const bool sinTexto =
            txtApellidoPaterno.isEmpty() && txtApellidoMaterno.isEmpty() && txtNombre.isEmpty();
        if (refuse(Message::Note, {{sinTexto, "Ingrese texto a buscar.....", txtApellidoPaterno}}))
            return;
        mcargarcursor(CContribuyenteNom, padron::buscar(m_quienes, txtApellidoPaterno.text(),
                                                        txtApellidoMaterno.text(), txtNombre.text()));
        grdLista.focus();
    }

    Value tipoDe(const CursorRow& persona) const
    {
        // The list holds just the registrable types, so the code of another type has no row to be
        // found in it.
        return CTipoDocumento.find({{"codigo_det", persona["tipo_doc"]}})["descripcion"];
    }

    const padron::Entre m_quienes;
    Cursor& CTipoDocumento = mcrearcursor("CTipoDocumento");
    Cursor& CContribuyenteNom = mcrearcursor("CContribuyenteNom");

    bctextbox& txtApellidoPaterno = field("txtApellidoPaterno", "Apellido Paterno : ").upper();
    bctextbox& txtApellidoMaterno = field("txtApellidoMaterno", "Apellido Materno : ").upper();
    bctextbox& txtNombre = field("txtNombre", "Nombres : ").upper();
    bccommandbutton& cmdBuscar =
        button("cmdBuscar", "Iniciar &búsqueda", [this] { buscar(); }).withPicture("search");
    // The cursors are declared above the grid because members are initialised in order of
    // declaration, and the grid is built on CContribuyenteNom.
    bcgrid& grdLista =
        grid("grdLista", CContribuyenteNom,
             {Col("Apellidos y Nombres y/o Razón Social del Contribuyente", apellidosYNombres)
                  .wide(46)
                  .stretch(),
              Col("Tipo Documento", [this](const CursorRow& fila) { return tipoDe(fila); }).wide(22),
              Col("Número_documento", "num_doc").wide(16)})
            .rows(12)
            .onActivate([this] { cmdAceptar.focus(); });
    // The key is read from the current row, hence the button's condition: before a search, or
    // after one that finds nothing, there is no document to return.
    bccommandbutton& cmdAceptar =
        button("cmdAceptar", "&Aceptar", [this] { finish(Documento::de(CContribuyenteNom).clave()); })
            .withPicture("ok")
            .enabledWhen([this] { return CContribuyenteNom.hasCurrent(); });
    bccommandbutton& cmdCancelar =
        button("cmdCancelar", "&Cancelar", [this] { finish(); }).withPicture("cancel").cancels();
};

} // namespace

std::optional<Documento> abrir_wq_ayuda_cont_nombre(Opener opener)
{
    return Documento::deClave(
        runModal<wq_ayuda_cont_nombre>(opener, "wq_ayuda_cont_nombre", padron::Entre::Contribuyentes));
}

std::optional<Documento> abrir_wq_ayuda_cont_inafecto(Opener opener)
{
    return Documento::deClave(
        runModal<wq_ayuda_cont_nombre>(opener, "wq_ayuda_cont_inafecto", padron::Entre::Inafectos));
}

} // namespace vask
