/*
 * Builds one bracket of a norm's line: its description, its number of instalments and the block
 * sides it covers. Two panels, for streets and for developments, each boil down to a Ubicacion
 * with a type and a chosen code. listarLados turns that pair into a query that fills the grid, and
 * registrar copies the ticked rows into the norm under the new bracket. The grid's cursor is what
 * links the search to the saving, so a new search discards the ticks made on the previous list.
 */
#include "normas/dialogo_detalle.h"
#include "normas/normas_datos.h"
#include "ui/ayuda.h"

namespace vask::normas {
namespace {

/// Narrows the block sides by street or by development: to those of a type, to one chosen by name, or both.
class PorUbicacion final : public Panel {
public:
    // Holds what differs between the two kinds of location, so that one panel class serves both.
    // With nombre "Via", the panel is named cntVia and its boxes txtTipoVia and txtVia.
    struct Clase {
        QString nombre; ///< of its table, and in the names of its boxes
        QString rotulo;
        int digitosDelTipo;
        QString tituloDeTipos;
        db::Query tipos;
        QString tituloDeNombres;
        // A plain function pointer, so it takes a free function or a lambda without captures. It
        // is called with the name that the clerk typed.
        db::Query (*nombres)(const QString&);
    };

    // The base is initialised before m_clase, so clase.nombre is still intact here when it is
    // read, ahead of the move.
    PorUbicacion(Screen& screen, Clase clase) : Panel(screen, "cnt" + clase.nombre), m_clase(std::move(clase))
    {
        // The types are loaded once, when the panel is built, whereas the names are queried again
        // at each search.
        cargar_cursoradapter(tipos, m_clase.tipos);
        Group{m_clase.rotulo, Form{{Row{txtTipo, txtTipoNombre}}, {txtNombre}}}.attachTo(this);
    }

    // The code comes from m_elegido and not from the text of the name box, so a name typed without
    // pressing Enter doesn't narrow the search.
    Ubicacion ubicacion() const { return {Value(txtTipo.integer()).orNull(), m_elegido}; }

private:
    void elegirNombre()
    {
        // With an empty name, or when the load answers false, no list opens and m_elegido keeps
        // its value. In the other case m_elegido is assigned after setValue, so it would survive
        // even if setValue set off the onChange that empties it.
        if (!txtNombre.isEmpty() && cargar_cursoradapter(nombres, m_clase.nombres(txtNombre.text()))) {
            if (!ayuda(*this, {m_clase.tituloDeNombres, nombres, "codigo", "nombre"}).isEmpty())
                txtNombre.setValue(nombres["nombre"]);
            // Also when the list was cancelled: its highlighted row counts.
            m_elegido = nombres["codigo"];
        }
        owner().moveOn();
    }

    // Must stay above the cursors and the boxes: their initialisers read m_clase, and members are
    // initialised in the order of their declaration.
    const Clase m_clase;
    // Code of the row picked in the list of names. Editing the name empties it, so that an old
    // code can't stay behind a new text.
    Value m_elegido;
    Cursor& tipos = crear_cursoradapter("CTipo_" + m_clase.nombre, "Tipo_" + m_clase.nombre);
    Cursor& nombres = crear_cursoradapter('C' + m_clase.nombre, m_clase.nombre);

public:
    // The list shows the code with its zeros, but it need not be typed with them.
    bctextbox& txtTipo = field("txtTipo" + m_clase.nombre, "Tipo")
                             .digits(m_clase.digitosDelTipo)
                             .pickList(m_clase.tituloDeTipos, tipos, "tipo", "descripcion")
                             .help([this] {
                                 return ayuda(*this, {m_clase.tituloDeTipos, tipos, "codigo", "descripcion"});
                             })
                             .mustBeListed({"Codigo Errado", Message::Note});
    // Declared after txtTipo because its initialiser uses that box.
    bctextbox& txtTipoNombre = descriptionOf(txtTipo.objectName() + "Nombre", txtTipo);
    bctextbox& txtNombre = field("txt" + m_clase.nombre, "Nombre")
                               .chars(150)
                               .upper()
                               .tip("Enter: Buscar")
                               .onChange([this] { m_elegido = {}; })
                               .onKey(Qt::Key_Return, [this] { elegirNombre(); });
};

/// Adds a bracket to the current line, with its instalments and the block sides that the clerk ticks.
class wq_ordenanza_det2 final : public DialogoDetalle {
public:
    explicit wq_ordenanza_det2(Opener entrada) : DialogoDetalle(entrada, "wq_ordenanza_det2")
    {
        mostrar(Column{Row{txtDescripcion, txtCuotas},
                       Group{"Criterios de Selección", Row{porVia, porHabilitacion, cmdBuscar}}, grdLados});
        porVia.txtNombre.onLeave([this] { porHabilitacion.txtNombre.focus(); });
        // ClickFocus keeps Tab from stopping at this box, yet a click can still give it the focus
        // that it needs to receive F1.
        porVia.txtTipoNombre.setFocusPolicy(Qt::ClickFocus);
        for (bctextbox* box : {&txtCuotas, &porVia.txtTipoNombre})
            box->onKey(Qt::Key_F1, [this] { Ayuda({}, {}); });
    }

private:
    void listarLados()
    {
        // Emptied before the check, so that a refused search doesn't leave sides on view that
        // belong to earlier criteria.
        sqlhabilit_vias.clear();
        const Ubicacion via = porVia.ubicacion();
        // The street needs a type or a chosen code. The development is optional and isn't enough
        // alone.
        if (refuse(Message::Information,
                   {{via.tipo.isNull() && via.codigo.isNull(),
                     "Debe Ingresar Algun Criterio de Busqueda en la Via", porVia.txtTipo}}))
            return;
        cargar_cursoradapter(sqlhabilit_vias, buscarLados(via, porHabilitacion.ubicacion()));
        grdLados.focus();
    }

    bool validar() override
    {
        // The line may have been discarded while this dialog stood open.
        return !refuse(Message::Question,
                       {{txtDescripcion.isEmpty(), "Debe Ingresar la Descripción...", txtDescripcion},
                        {txtCuotas.integer() == 0, "Debe Ingresar El Numero de Cuotas...", txtCuotas},
                        {!norma.lineas.hasCurrent(), "Debe Ingresar el Tributo..."}},
                       avisoDePrograma);
    }

    void registrar() override
    {
        // The returned record is merged into each side below and ties it to this bracket. Reading
        // the current line relies on the hasCurrent check in validar.
        const Record tramo =
            norma.agregarTramo(norma.lineas.current(), txtDescripcion.text(), txtCuotas.value().toInt());
        // A side is listed once for each cadastral block that it touches.
        QSet<qint64> agregados;
        // If side 7 stands in two ticked rows, the first puts 7 into agregados and is appended,
        // and the second finds it there and is skipped.
        for (const CursorRow& lado : sqlhabilit_vias.rowsWhere({{"seleccion", true}}))
            if (const qint64 id = lado["cuadra_lado_id"].integer(); !agregados.contains(id)) {
                agregados << id;
                norma.lados.appendFrom(lado.record().with(tramo));
            }
    }

    std::vector<Cursor*> descartables() const override
    {
        // The lines are not in this list, since this dialog adds beneath an existing line and
        // creates none.
        return {&norma.tramos, &norma.cuotas, &norma.lados};
    }

    // Must be declared above grdLados, whose initialiser takes this cursor.
    Cursor& sqlhabilit_vias = crear_cursoradapter("CCuadra_Lado", "sqlhabilit_vias");

    bctextbox& txtDescripcion = field("txtDescripcion", "Descripción").chars(150).upper();
    bctextbox& txtCuotas = field("txtCuotas", "Numero Cuotas").digits(2).setValue(0);
    PorUbicacion& porVia =
        *new PorUbicacion(*this, {"Via", "Por Via", 2, "Tipo de Via", tiposDeVia(), "Vias", vias});
    PorUbicacion& porHabilitacion =
        *new PorUbicacion(*this, {"Habilitacion", "Por Habilitación", 3, "Tipo de Habilitación",
                                  tiposDeHabilitacion(), "Habilitaciónes", habilitaciones});
    bccommandbutton& cmdBuscar = iconButton("cmdBuscar", "search", "Busqueda", [this] { listarLados(); });
    // The editable check box writes to "seleccion", the column by which registrar picks its rows.
    bcgrid& grdLados =
        grid("grdLados", sqlhabilit_vias, columnasDeLado(Col("Sel.", "seleccion").checkBox().editable()))
            .rows(11);
};

} // namespace

void abrir_wq_ordenanza_det2(Opener entrada)
{
    openModeless<wq_ordenanza_det2>(entrada);
}

} // namespace vask::normas
