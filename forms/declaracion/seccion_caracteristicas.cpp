/*
 * Edits the type, state, use and classification of the property, and keeps them consistent as the
 * clerk leaves each box. Type and state constrain each other through concuerda(), while group,
 * sub-group and use form a chain in which each list is queried with the codes before it. The boxes
 * write to the current row of expediente, which is also where those queries read their codes.
 */
#include "declaracion/listas_datos.h"
#include "declaracion/presentacion.h"
#include "declaracion/seccion.h"

namespace vask::declaracion {
namespace {

/// What kind of property it is, and what it is used for.
class Caracteristicas final : public Seccion {
public:
    Caracteristicas(Screen& pantalla, Declaracion& declaracion)
        : Seccion(pantalla, "cntCaracteristicas", declaracion)
    {
        txtTipo.caja.onLeave([this] { aplicarTipo(); });
        // The state has its own help because the plain list would also offer states that
        // contradict the type; its Lista therefore carries no title.
        txtEstado.caja.onLeave([this] { depurarEstado(); }).help([this] {
            return txtEstado.elegir("Estado del Predio", [this](int estado) { return concuerda(estado); });
        });
        // An exempt property brings its own use.
        txtGrupo.caja.readOnlyWhen([this] { return dj.predioInafecto(); }).onLeave([this] {
            // The group is settled first, since the list of sub-groups is queried by it. An
            // unlisted group becomes 1, and the sub-group is then checked against the list of that
            // group.
            txtGrupo.depurar(1);
            depurarSubGrupo();
        });
        txtSubGrupo.caja.readOnlyWhen([this] { return dj.predioInafecto() || txtGrupo.caja.isEmpty(); })
            .onLeave([this] { depurarSubGrupo(); });
        txtUso.caja.readOnlyWhen([this] {
            return dj.predioInafecto() || (txtGrupo.caja.isEmpty() && txtSubGrupo.caja.isEmpty());
        });
        // A classification that the row already had when read is kept even if the list no longer
        // has it; only a changed one is checked.
        txtClasificacion.caja.onLeave([this] {
            if (txtClasificacion.caja.value() != grabado("clasificacion_predio"))
                txtClasificacion.depurar();
        });

        txtEstado.caja.caption()->setWordWrap(true);
        txtEstado.caja.caption()->setFixedSize(anchoDeRotulos, 32);
        Item(grupo("grpDescripcion", "Descripción del Predio  ")
                 .holding(Form{{txtTipo.fila()},
                               {txtEstado.fila()},
                               {txtGrupo.fila()},
                               {txtSubGrupo.fila()},
                               {txtUso.fila()},
                               {txtClasificacion.fila()}}))
            .attachTo(this);
    }

private:
    Value grabado(const QString& columna) const { return expediente.current().asRead(columna); }
    bool esTerreno() const { return txtTipo.caja.value() == tipoTerreno; }
    /// Bare land, and nothing else, is unbuilt.
    bool concuerda(int estado) const { return esTerreno() == (estado == estadoSinConstruir); }

    void aplicarTipo()
    {
        // Land cannot have construction lines, so while there are any the type goes back to the
        // one the row was read with. Without lines the change stands and the state follows it at
        // once.
        if (esTerreno() && !dj.SQLPredio_Caracteristica.isEmpty())
            txtTipo.caja.setValue(grabado("tipo_predio"));
        else if (esTerreno())
            txtEstado.caja.setValue(estadoSinConstruir);
        txtTipo.depurar();
    }

    void depurarEstado()
    {
        // A state that contradicts the type is replaced by the usual one for that type before the
        // list is consulted.
        if (!concuerda(txtEstado.caja.value().toInt()))
            txtEstado.caja.setValue(esTerreno() ? estadoSinConstruir : estadoTerminado);
        txtEstado.depurar();
    }

    void depurarSubGrupo()
    {
        txtSubGrupo.depurar(1);
        // The list of uses depends on the sub-group just settled. Without this reload the use
        // would be described from the rows of the former sub-group.
        txtUso.releer();
    }

    Codigo& txtTipo = codigo(cifras("txttipo_predio", "Tipo de Predio ", {expediente, "tipo_predio"}),
                             "txtdesctipo", {"CurTipo_Predio", "Tipo de Predio", listas::tiposDePredio});
    Codigo& txtEstado =
        codigo(cifras("txtestado_predio", "Estado de Conservación   de la Construcción ",
                      {expediente, "estado_construccion"}),
               "txtdescestado", {"CurEstado_Construccion", {}, listas::estadosDeConstruccion});
    Codigo& txtGrupo = codigo(cifras("txtGrupo", "Uso (Grupo) ", {expediente, "grupo"}), "txtdescuso",
                              {"CurUso_Grupo", "Uso del Predio", listas::grupos});
    Codigo& txtSubGrupo =
        codigo(cifras("txtSub_Grupo", "Uso (Sub-Grupo)  ", {expediente, "sub_grupo"}), "txtdescsubgrupo",
               {"CurUso_Sub_Grupo", "Sub Grupo", [this] { return listas::subGrupos(expediente["grupo"]); }});
    Codigo& txtUso =
        codigo(cifras("txtUso_Predio", "Uso Predio ", {expediente, "uso_predio"}), "txtdescuso_predio",
               {"CurUso_Predio", "Uso Predio",
                [this] { return listas::usos(expediente["grupo"], expediente["sub_grupo"]); }});
    Codigo& txtClasificacion = codigo(
        cifras("txtclasificacion_predio", "Clasificación Predio ", {expediente, "clasificacion_predio"}),
        "txtdescclasificacion",
        {"CurClasificacion_Predio", "Clasificación del Predio", listas::clasificaciones});
};

} // namespace

Seccion& seccionCaracteristicas(Screen& pantalla, Declaracion& dj)
{
    return *new Caracteristicas(pantalla, dj);
}

} // namespace vask::declaracion
