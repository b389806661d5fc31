#include "catastro/abrir.h"
#include "catastro/condicion_formal.h"
#include "catastro/habilitaciones_datos.h"
#include "ui/base_screens.h"

namespace vask {
namespace {

constexpr int sinHabilitacion = 99;
constexpr int ultimoCodigo = 9999;

/// The unit's urban and rural developments: a search, its list, and an entry area to add or change one.
class wq_mant_habilitaciones final : public sform {
public:
    explicit wq_mant_habilitaciones(Opener opener)
        : sform(opener, "wq_mant_habilitaciones", "Mantenimiento de Habiltaciones Urbanas/ Rurales")
    {
        cargar_cursoradapter(Maestro_Detalle, habilitaciones::tipos());

        Column{
            cntBusqueda.holding(Form{{Row{txtBuscaTipo, descriptionOf("txtBuscaTipoNombre", txtBuscaTipo)}},
                                     {Row{txtBuscaNombre, txtBuscaFormal, cmdBuscar, cmdCerrar}}}),
            cntLista.holding(grdHabilitaciones),
            cntEntrada.holding(Form{{Row{txtTipo, descriptionOf("txtTipoNombre", txtTipo)}},
                                    {Row{txtNombre, txtFormal, cmdGrabar, cmdCancelar}}})}
            .attachTo(this);
    }

private:
    enum class Estado { Consultando, Agregando, Modificando };

    void buscar()
    {
        cargar_cursoradapter(
            C_habilitacion,
            habilitaciones::buscar(txtBuscaTipo.value(), txtBuscaNombre.text(), txtBuscaFormal.value()));
    }

    void menuLista(Menu& menu)
    {
        const bool hayFila = C_habilitacion.hasCurrent();
        const bool activa = C_habilitacion["estado"] == "A";
        menu.add("&Agregar Habilitación Urbana", [this] { agregar(); });
        menu.add(
            "&Modificar Habilitación Urbana", [this] { modificar(); }, hayFila);
        menu.add(
            activa ? "&Inhabilitar Habilitación Urbana" : "&Activar Habilitación Urbana",
            [=, this] { cambiarEstado(activa ? "I" : "A"); }, hayFila);
    }

    void agregar()
    {
        m_estado = Estado::Agregando;
        txtTipo.setValue(txtBuscaTipo.value()).setEnabled(txtBuscaTipo.isEmpty());
        txtNombre.clear();
        txtFormal.clear();
        aplicarTipo();
        focusFirstOf({txtTipo, txtNombre, cmdGrabar});
    }

    void modificar()
    {
        m_estado = Estado::Modificando;
        const bool editable = txtBuscaTipo.value() != sinHabilitacion;
        txtTipo.setValue(C_habilitacion["tipo_habilitacion"]).setEnabled(editable);
        txtNombre.setValue(C_habilitacion["nombre"]).setEnabled(editable);
        txtFormal.setValue(C_habilitacion["es_formal"]).setEnabled(editable);
        focusFirstOf({txtTipo, cmdGrabar});
    }

    /// The absence of a development has a fixed name and is informal.
    void aplicarTipo()
    {
        const bool fija = txtTipo.value() == sinHabilitacion;
        txtNombre.setEnabled(!fija);
        txtFormal.setEnabled(!fija);
        if (fija) {
            txtNombre.setValue("SIN HABILITACION");
            txtFormal.setValue("N");
        }
    }

    void cerrarEntrada()
    {
        m_estado = Estado::Consultando;
        grdHabilitaciones.focus();
    }

    Record entrada() const
    {
        return {{"tipo_habilitacion", txtTipo.integer()},
                {"nombre", txtNombre.text()},
                {"es_formal", txtFormal.value()}};
    }

    bool grabarNueva()
    {
        if (refuse({{txtTipo.isEmpty(), "Seleccione Tipo de Habilitación a registrar", txtTipo},
                    {txtNombre.isEmpty(), "Ingrese el Nombre de la Habilitación ", txtNombre},
                    {txtFormal.isEmpty(), "Ingrese si la Habilitación es Formal o Informal S/N", txtFormal},
                    {habilitaciones::nombreRepetido(connection, txtTipo.value(), txtNombre.text()),
                     "Nombre de la Habilitación Urbana ya existe"}}))
            return false;
        return transact([this](db::Transaction& tx) {
            const qint64 codigo = habilitaciones::siguienteCodigo(tx);
            if (codigo > ultimoCodigo)
                throw Refusal("No se puede agregar: ya se usó el último código (9999)");
            cargar_cursoradapter(Habilit_Urbana, habilitaciones::porCodigo({}), Buffering::Table);
            Habilit_Urbana.append(entrada().with(
                {{"sec_ejec", session.gcsec_ejec}, {"habilitacion", codigo}, {"estado", "A"}}));
            Habilit_Urbana.commit();
        });
    }

    bool grabarCambios()
    {
        const Value codigo = C_habilitacion["habilitacion"];
        if (refuse({{txtTipo.isEmpty(), "Seleccione el Tipo de Habilitación a registrar", txtTipo},
                    {txtNombre.isEmpty(),
                     {"Ingrese el Nombre de la Habilitación ", Message::Warning, "Aviso del Prograna"},
                     txtNombre},
                    {txtFormal.isEmpty(), "Ingrese si la Habilitación es Formal o Informal S/N", txtFormal},
                    {C_habilitacion.current().holds(entrada()),
                     {"No se tiene modificaciones por actualizar", Message::Progress}},
                    {habilitaciones::nombreRepetido(connection, txtTipo.value(), txtNombre.text(), codigo),
                     {"Nombre de Habilitación que pretende modificar ya existe.", Message::Information}},
                    {habilitaciones::enUso(connection, codigo),
                     {"Existen datos en la habilitacion no se puede modificar.....", Message::Flash}}}))
            return false;
        return actualizar(entrada());
    }

    void grabar()
    {
        if (m_estado == Estado::Agregando ? grabarNueva() : grabarCambios()) {
            cerrarEntrada();
            buscar();
        }
    }

    void cambiarEstado(const QString& estado)
    {
        if (habilitaciones::enUso(connection, C_habilitacion["habilitacion"]))
            return say.flash(" No se puede Inactivar por que esta en uso...");
        if (actualizar({{"estado", estado}}))
            C_habilitacion.set("estado", estado);
    }

    /// Changes the stored row of the list's current development.
    bool actualizar(const Record& cambios)
    {
        return transact([&](db::Transaction&) {
            cargar_cursoradapter(Habilit_Urbana, habilitaciones::porCodigo(C_habilitacion["habilitacion"]),
                                 Buffering::Table);
            if (!Habilit_Urbana.hasCurrent())
                throw Refusal(grabacionFallida);
            Habilit_Urbana.set(cambios);
            Habilit_Urbana.commit();
        });
    }

    bctextbox& campoTipo(const QString& name)
    {
        return field(name, "Tipo de Habilitación")
            .digits(2)
            .zeroPadded()
            .pickList("Tipo de Habilitaciones", Maestro_Detalle, "cod_detalle", "nombre")
            .mustBeListed({"Ingrese un Valor correcto", Message::Note});
    }

    Estado m_estado = Estado::Consultando;
    const Condition consultando = [this] { return m_estado == Estado::Consultando; };

    Cursor& Maestro_Detalle = crear_cursoradapter("CMaestro_Detalle", "Maestro_Detalle");
    Cursor& C_habilitacion = crear_cursoradapter("CHabilitacion", "C_habilitacion");
    Cursor& Habilit_Urbana =
        crear_cursoradapter("CHabilit_Urbana", "Habilit_Urbana").writtenTo(habilitaciones::tabla);

    Area& cntBusqueda = area("cntBusqueda", "Criterio de Búsqueda").enabledWhen(consultando);
    bctextbox& txtBuscaTipo = campoTipo("txtBuscaTipo");
    bctextbox& txtBuscaNombre = field("txtBuscaNombre", "Nombre de la Habilitación").chars(150).upper();
    bctextbox& txtBuscaFormal = campoFormal(*this, "txtBuscaFormal", "Formal  S/N", {});
    bccommandbutton& cmdBuscar = iconButton("cmdBuscar", "search", "Búsqueda", [this] { buscar(); });
    bccommandbutton& cmdCerrar = iconButton("cmdCerrar", "close", "Cerrar", [this] { finish(); }).cancels();

    Area& cntLista = area("cntLista", "Habilitación").enabledWhen(consultando);
    bcgrid& grdHabilitaciones =
        grid("grdHabilitaciones", C_habilitacion,
             {Col("Código", "habilitacion").digits(4).zeroPadded().centred(),
              Col("Tipo Habilitación", "nombre_habilitacion").wide(22),
              Col("Nombre Habilitación", "nombre").wide(40).stretch(),
              Col("Es\nFormal", "es_formal").chars(1).centred(), Col("Estado", "estado").chars(1).centred()})
            .rows(16)
            .menu([this](Menu& menu) { menuLista(menu); });

    Area& cntEntrada = area("cntEntrada", "Datos de la Habilitación").visibleWhen(std::not_fn(consultando));
    bctextbox& txtTipo = campoTipo("txtTipo").onLeave([this] { aplicarTipo(); });
    bctextbox& txtNombre = field("txtNombre", "Nombre de la Habilitación").chars(150).upper();
    bctextbox& txtFormal = campoFormal(*this, "txtFormal", "Es Formal S/N", "S");
    bccommandbutton& cmdGrabar = iconButton("cmdGrabar", "save", "Guardar cambios", [this] { grabar(); });
    bccommandbutton& cmdCancelar =
        iconButton("cmdCancelar", "close", "Cerrar", [this] { cerrarEntrada(); }).cancels();
};

} // namespace

void abrir_wq_mant_habilitaciones(Opener opener)
{
    runModal<wq_mant_habilitaciones>(opener);
}

} // namespace vask
