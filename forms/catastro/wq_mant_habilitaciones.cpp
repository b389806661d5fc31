/*
 * Lists developments and lets the clerk add, change, activate or disable them, on top of the
 * shared screen PantallaNomenclador. The list's menu starts each action; agregar() and modificar()
 * open the entry boxes, and saving goes through grabarNueva() or grabarCambios(), which check the
 * entry before they start a transaction. Type 99 is a special case that aplicarTipo() enforces by
 * filling in and locking the name and the formal flag. A development in use can be opened, but its
 * changes are refused on saving.
 */
#include "catastro/abrir.h"
#include "catastro/nomenclador_pantalla.h"

namespace vask {
namespace {

// The type code for having no development, which aplicarTipo() pairs with a fixed name.
constexpr int sinHabilitacion = 99;

/// The unit's urban and rural developments. One that has block sides cannot change.
class wq_mant_habilitaciones final : public PantallaNomenclador {
public:
    explicit wq_mant_habilitaciones(Opener opener)
        : PantallaNomenclador(opener, "wq_mant_habilitaciones",
                              "Mantenimiento de Habiltaciones Urbanas/ Rurales", Nomenclador::habilitaciones,
                              {.tipo = "Tipo de Habilitación",
                               .ayudaTipo = "Tipo de Habilitaciones",
                               .nombre = "Nombre de la Habilitación",
                               .buscaFormal = "Formal  S/N",
                               .lista = "Habilitación",
                               .entrada = "Datos de la Habilitación",
                               .grabar = "Guardar cambios",
                               .cerrar = "Cerrar"})
    {
        txtBuscaTipo.mustBeListed(tipoIncorrecto);
        txtTipo.mustBeListed(tipoIncorrecto).onLeave([this] { aplicarTipo(); });
        disponer(grdHabilitaciones,
                 Form{{Row{txtTipo, txtTipoNombre}}, {Row{txtNombre, txtFormal, cmdGrabar, cmdCancelar}}});
    }

private:
    // Adding is offered even on an empty list, while the other two entries need a current row. The
    // verb follows the state of that row: "A" offers to disable it, and other states offer to
    // activate it.
    void menuLista(Menu& menu)
    {
        const bool hayFila = lista.hasCurrent();
        const QString verbo = lista["estado"] == "A" ? "&Inhabilitar" : "&Activar";
        menu.add("&Agregar Habilitación Urbana", [this] { agregar(); });
        menu.add(
            "&Modificar Habilitación Urbana", [this] { modificar(); }, hayFila);
        menu.add(
            verbo + " Habilitación Urbana", [this] { activarOInhabilitar(); }, hayFila);
    }

    void agregar()
    {
        abrirNueva();
        // aplicarTipo() otherwise runs when the type box is left, so it is called here to match
        // the name and formal boxes to the type with which the new entry opens.
        aplicarTipo();
        focusFirstOf({txtTipo, txtNombre, cmdGrabar});
    }

    void modificar()
    {
        abrirActual();
        for (bctextbox* box : {&txtTipo, &txtNombre, &txtFormal})
            box->setEnabled(txtBuscaTipo.value() != sinHabilitacion);
        focusFirstOf({txtTipo, cmdGrabar});
    }

    /// The absence of a development has a fixed name and is informal.
    void aplicarTipo()
    {
        // Type 99 sets the name to SIN HABILITACION and the flag to N, and locks both. With
        // another type the boxes open again and keep the text they hold.
        const bool fija = txtTipo.value() == sinHabilitacion;
        txtNombre.setEnabled(!fija);
        txtFormal.setEnabled(!fija);
        if (fija) {
            txtNombre.setValue("SIN HABILITACION");
            txtFormal.setValue("N");
        }
    }

    bool enUso() { return Nomenclador::habilitaciones.enUso(connection, codigoActual()); }

    bool grabarNueva() override
    {
        // The list of conditions is built before refuse() runs, so nombreRepetido() is evaluated
        // even when a box is empty.
        if (refuse({{txtTipo.isEmpty(), "Seleccione Tipo de Habilitación a registrar", txtTipo},
                    {txtNombre.isEmpty(), "Ingrese el Nombre de la Habilitación ", txtNombre},
                    {txtFormal.isEmpty(), "Ingrese si la Habilitación es Formal o Informal S/N", txtFormal},
                    {nombreRepetido(), "Nombre de la Habilitación Urbana ya existe"}}))
            return false;
        return transact([this](db::Transaction& tx) { insertar(tx); });
    }

    bool grabarCambios() override
    {
        // Besides the checks of a new entry, this turns down an entry without changes and a
        // development in use. The current code goes to nombreRepetido() because the row being
        // changed is already in the table under a name of its own.
        if (refuse(
                {{txtTipo.isEmpty(), "Seleccione el Tipo de Habilitación a registrar", txtTipo},
                 {txtNombre.isEmpty(),
                  {"Ingrese el Nombre de la Habilitación ", Message::Warning, "Aviso del Prograna"},
                  txtNombre},
                 {txtFormal.isEmpty(), "Ingrese si la Habilitación es Formal o Informal S/N", txtFormal},
                 sinCambios(),
                 {nombreRepetido(codigoActual()),
                  {"Nombre de Habilitación que pretende modificar ya existe.", Message::Information}},
                 {enUso(), {"Existen datos en la habilitacion no se puede modificar.....", Message::Flash}}}))
            return false;
        return transact([this](db::Transaction& tx) { actualizar(tx, entrada()); });
    }

    void activarOInhabilitar()
    {
        // Use is checked when the entry is chosen, not when the menu is built, and cambiarEstado()
        // is reached only if nothing was refused.
        if (!refuse(Message::Flash, {{enUso(), " No se puede Inactivar por que esta en uso..."}}))
            cambiarEstado();
    }

    bcgrid& grdHabilitaciones =
        grid("grdHabilitaciones", lista,
             {Col("Código", "habilitacion").digits(4).zeroPadded().centred(),
              Col("Tipo Habilitación", "nombre_tipo").wide(22),
              Col("Nombre Habilitación", "nombre").wide(40).stretch(),
              Col("Es\nFormal", "es_formal").chars(1).centred(), Col("Estado", "estado").chars(1).centred()})
            .rows(16)
            .menu([this](Menu& menu) { menuLista(menu); });
};

} // namespace

void abrir_wq_mant_habilitaciones(Opener opener)
{
    runModal<wq_mant_habilitaciones>(opener);
}

} // namespace vask
