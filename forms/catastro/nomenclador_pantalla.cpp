/*
 * Drives a search list and an entry area through one state: consulting, adding or changing.
 * abrirNueva and abrirActual fill the entry boxes and leave the consulting state; grabar calls the
 * derived screen's save for that state and, on success, returns to the list and searches again.
 * The derived screen must call disponer before an entry can be closed, since that sets the grid.
 * Its saves are expected to use insertar and actualizar inside a transaction.
 */
#include "catastro/nomenclador_pantalla.h"

namespace vask {
namespace {

// The refusal in insertar spells this number out, so the two must change together.
constexpr int ultimoCodigo = 9999;

} // namespace

PantallaNomenclador::PantallaNomenclador(Opener opener, const QString& name, const QString& title,
                                         const Nomenclador& datos, Rotulos rotulos)
    : sform(opener, name, title), m_datos(datos), m_rotulos(std::move(rotulos))
{
    // By now the boxes and cursors exist, as members are initialised before this body. m_datos and
    // m_rotulos must stay declared ahead of them in the class, because their initialisers read
    // both.
    cargar_cursoradapter(Maestro_Detalle, m_datos.tipos());
    C_condicion.append({{"condicion", "S"}, {"nombre", "ES FORMAL"}});
    C_condicion.append({{"condicion", "N"}, {"nombre", "INFORMAL"}});
}

void PantallaNomenclador::disponer(bcgrid& grilla, const Item& campos)
{
    m_grilla = &grilla;
    // The areas test m_estado through this condition, so setting the state is what swaps list and
    // entry. Adding and changing both count as not consulting.
    const Condition consultando = [this] { return m_estado == Estado::Consultando; };
    const Form criterios{{Row{txtBuscaTipo, descriptionOf("txtBuscaTipoNombre", txtBuscaTipo)}},
                         {Row{txtBuscaNombre, txtBuscaFormal, cmdBuscar, cmdCerrar}}};

    Column{area("cntBusqueda", "Criterio de Búsqueda").holding(criterios).enabledWhen(consultando),
           area("cntLista", m_rotulos.lista).holding(grilla).enabledWhen(consultando),
           area("cntEntrada", m_rotulos.entrada).holding(campos).visibleWhen(std::not_fn(consultando))}
        .attachTo(this);
}

bctextbox& PantallaNomenclador::campoTipo(const QString& name)
{
    // Two padded digits match cod_detalle: 5 becomes "05", which the list holds.
    bctextbox& box = field(name, m_rotulos.tipo).digits(2).zeroPadded();
    return box.pickList(m_rotulos.ayudaTipo, Maestro_Detalle, "cod_detalle", "nombre");
}

bctextbox& PantallaNomenclador::campoFormal(const QString& name, const QString& caption,
                                            const Value& otherwise)
{
    bctextbox& box = field(name, caption).chars(1).upper();
    // `box` is captured by reference to the control itself, and `otherwise` by copy because the
    // argument may be a temporary. After an unlisted X, the search box falls back to null, which
    // means no filter, and the entry box to "S".
    return box.pickList("Es Formal", C_condicion, "condicion", "nombre").onLeave([&box, otherwise] {
        if (!box.listed())
            box.setValue(otherwise);
    });
}

void PantallaNomenclador::buscar()
{
    cargar_cursoradapter(lista,
                         m_datos.buscar(txtBuscaTipo.value(), txtBuscaNombre.text(), txtBuscaFormal.value()));
}

void PantallaNomenclador::abrirNueva()
{
    m_estado = Estado::Agregando;
    // A type used in the search is carried over and locked; with no such type the box is open.
    txtTipo.setValue(txtBuscaTipo.value()).setEnabled(txtBuscaTipo.isEmpty());
    txtNombre.clear();
    txtFormal.clear();
}

void PantallaNomenclador::abrirActual()
{
    m_estado = Estado::Modificando;
    // Enabling undoes the lock that an earlier abrirNueva may have left.
    txtTipo.setValue(lista[m_datos.columnaTipo()]).setEnabled(true);
    txtNombre.setValue(lista["nombre"]);
    txtFormal.setValue(lista["es_formal"]);
}

void PantallaNomenclador::cerrarEntrada()
{
    // The state changes before the focus moves, because the list's area is enabled only while
    // consulting.
    m_estado = Estado::Consultando;
    m_grilla->focus();
}

void PantallaNomenclador::grabar()
{
    // A save that answers false leaves the state and the typed values as they are.
    if (m_estado == Estado::Agregando ? grabarNueva() : grabarCambios()) {
        cerrarEntrada();
        buscar();
    }
}

Record PantallaNomenclador::entrada() const
{
    // The type goes as a number, so "05" in the box becomes 5.
    return {{m_datos.columnaTipo(), txtTipo.integer()},
            {"nombre", txtNombre.text()},
            {"es_formal", txtFormal.value()}};
}

bool PantallaNomenclador::nombreRepetido(const Value& salvo)
{
    return m_datos.nombreRepetido(connection, txtTipo.value(), txtNombre.text(), salvo);
}

Check PantallaNomenclador::sinCambios() const
{
    // The comparison uses the virtual entrada(), so columns that a derived screen adds are
    // compared too.
    return {lista.current().holds(entrada()),
            {"No se tiene modificaciones por actualizar", Message::Progress}};
}

void PantallaNomenclador::insertar(db::Transaction& tx)
{
    // The code is drawn in the transaction that inserts the row, which keeps the lock on the list
    // until the row is stored. After 9999 the next code is 10000, and the save is refused.
    const qint64 codigo = m_datos.siguienteCodigo(tx);
    if (codigo > ultimoCodigo)
        throw Refusal("No se puede agregar: ya se usó el último código (9999)");
    m_datos.insertar(
        tx, entrada().with(
                {{"sec_ejec", session.gcsec_ejec}, {m_datos.columnaCodigo(), codigo}, {"estado", "A"}}));
}

void PantallaNomenclador::actualizar(db::Transaction& tx, const Record& cambios)
{
    // No row updated means that it has gone since the list was read; the exception stops the save.
    if (!m_datos.actualizar(tx, lista.record(), cambios))
        throw Refusal(grabacionFallida);
}

void PantallaNomenclador::cambiarEstado()
{
    // Any state other than "A" turns into "A". The list is changed just after the transaction
    // succeeds, so a failure leaves it showing the old state.
    const Record cambio{{"estado", lista["estado"] == "A" ? "I" : "A"}};
    if (transact([&](db::Transaction& tx) { actualizar(tx, cambio); }))
        lista.set(cambio);
}

} // namespace vask
