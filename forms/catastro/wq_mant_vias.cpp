/*
 * Maintains streets and the range each one covers, in blocks or in kilometres according to its
 * type. agregar() and modificar() open the entry and call mostrarTramo(), which fits the range
 * boxes to the type; leaving a box then corrects its value at once. For an existing street,
 * m_usadas holds the blocks in use, and the handlers of the range boxes keep the range around
 * them. Saving runs validar() again over the whole entry, then writes inside a transaction with a
 * limited lock wait.
 */
#include "catastro/abrir.h"
#include "catastro/nomenclador_pantalla.h"
#include "catastro/tramo.h"

namespace vask {
namespace {

// The limit that grabarConEspera() sets on waiting for a lock before the save is refused.
constexpr int segundosDeEspera = 5;
constexpr int segundosDeAviso = 2;
const QString valorNegativo = "No estan permitido valor negativo";

/// The unit's streets, each with the range of block numbers or kilometres that it runs through.
class wq_mant_vias final : public PantallaNomenclador {
public:
    explicit wq_mant_vias(Opener opener)
        : PantallaNomenclador(opener, "wq_mant_vias", "Mantenimiento de Vias", Nomenclador::vias,
                              {.tipo = "Tipo de Vía",
                               .ayudaTipo = "Tipo de Vías",
                               .nombre = "Nombre de la Vía",
                               .buscaFormal = "Formal S/N",
                               .lista = "Vias",
                               .entrada = "Datos de la Vía",
                               .grabar = "Grabar",
                               .cerrar = "Salir"})
    {
        txtBuscaTipo.onLeave([this] { comprobarTipo(txtBuscaTipo); });
        txtTipo.onLeave([this] { dejarTipo(); });
        disponer(grdVias, Form{{Row{txtTipo, txtTipoNombre}},
                               {Row{txtNombre, txtFormal}},
                               {Row{txtInicio, txtFin, Stretch{}, cmdGrabar, cmdCancelar}}});
    }

private:
    void menuLista(Menu& menu)
    {
        const bool hayFila = lista.hasCurrent();
        // With no current row the left side is false, so the use query is not run without a street
        // to ask about. The query does run each time the menu is built on a row.
        const bool libre = hayFila && !Nomenclador::vias.enUso(connection, codigoActual());
        menu.add("&Agregar Vía", [this] { agregar(); });
        // A street in state "I" must be activated before it can be changed. Being in use does not
        // block the change, since m_usadas limits the range instead.
        menu.add(
            "&Modificar Vía", [this] { modificar(); }, hayFila && lista["estado"] != "I");
        menu.add(
            lista["estado"] == "A" ? "&Desactivar Vía" : "&Activar Vía", [this] { cambiarEstado(); }, libre);
    }

    void agregar()
    {
        // Drops the limits of the street changed before; otherwise the range of the new street
        // would be held to blocks that belong to another.
        m_usadas.reset();
        abrirNueva();
        mostrarTramo(0, 0);
        focusFirstOf({txtTipo, txtNombre});
    }

    void modificar()
    {
        m_usadas = CuadrasUsadas::leer(connection, codigoActual());
        abrirActual();
        // mostrarTramo() reads the type box to choose between blocks and kilometres, so it comes
        // after the row has been opened in the boxes.
        mostrarTramo(lista["inicio"].number(), lista["fin"].number());
        txtTipo.focus();
    }

    /// A type that is not on offer is emptied, and answers false.
    bool comprobarTipo(bctextbox& tipo)
    {
        // An empty box passes here, so that the clerk can leave it; validar() refuses an empty
        // type on saving.
        if (!refuse({{!tipo.isEmpty() && !tipo.listed(), tipoIncorrecto}}))
            return true;
        tipo.clear();
        return false;
    }

    void dejarTipo()
    {
        // A typed 0 counts as no type: it is cleared first, so comprobarTipo() lets it pass
        // without a message.
        if (txtTipo.integer() == 0)
            txtTipo.clear();
        // The numbers already in the range boxes are kept; only their labels and mask change with
        // the type. After a refused type they stay as they were.
        if (comprobarTipo(txtTipo))
            mostrarTramo(txtInicio.number(), txtFin.number(), "Kilometro");
    }

    /// Gives the two range boxes the labels and the mask of the type.
    void mostrarTramo(Decimal inicio, Decimal fin, const QString& kilometro = "Kilómetro")
    {
        const bool enKilometros = tramo::enKilometros(txtTipo.value());
        const QString medida = enKilometros ? kilometro : "Cuadra";
        txtInicio.caption()->setText(medida + " Inicio");
        txtFin.caption()->setText(medida + " Fin");
        // The mask is changed before the values are set, so that these are entered under the mask
        // of the current type.
        for (bctextbox* box : {&txtInicio, &txtFin})
            enKilometros ? box->amount(3, 3) : box->digits(4);
        txtInicio.setValue(tramo::sinCeros(inicio));
        txtFin.setValue(tramo::sinCeros(fin));
    }

    void rechazarNegativo(bctextbox& box, const QString& titulo)
    {
        // Puts back the value that the box had when it was entered, so the callers go on to check
        // a number read afresh from the box.
        if (refuse(Message::Warning, {{box.number() < 0, valorNegativo}}, titulo))
            box.setValue(box.valueOnEntry());
    }

    // Keeps the start at or before the first block in use. Without m_usadas there is no such
    // limit.
    void dejarInicio()
    {
        rechazarNegativo(txtInicio, avisoDelPrograma);
        if (!m_usadas || txtInicio.number() <= m_usadas->primera)
            return;
        // With first used block 5 and stored start 3, typing 8 brings back 3. Had the stored start
        // been 7, the result would be 5, as the smaller of the two.
        txtInicio.setValue(tramo::sinCeros(std::min<Decimal>(m_usadas->primera, lista["inicio"].number())));
        say.flash(
            QString("la cuadra inicial definida no puede ser mayor a la usada  (%1)").arg(m_usadas->primera),
            segundosDeAviso);
    }

    bool dejarFin()
    {
        rechazarNegativo(txtFin, "Aviso del sistema");
        // An end of 0 means not given yet and is let through here. With start 4, an end of 2 is
        // reset to 0 and the answer is false, before the blocks in use are looked at.
        if (txtFin.number() != 0 && txtFin.number() < txtInicio.number()) {
            txtFin.setValue(0);
            return false;
        }
        // With last used block 9, typing 6 brings back the stored end.
        if (m_usadas && txtFin.number() < m_usadas->ultima) {
            txtFin.setValue(tramo::sinCeros(lista["fin"].number()));
            say.flash(
                QString("la cuadra Final definida no puede ser menor a la usada (%1)").arg(m_usadas->ultima),
                segundosDeAviso);
        }
        return true;
    }

    // Adds the range to the record of the shared screen. As an override, it also serves calls to
    // entrada() made from the base class.
    Record entrada() const override
    {
        return PantallaNomenclador::entrada().with(
            {{"inicio", txtInicio.number()}, {"fin", txtFin.number()}});
    }

    bool validar()
    {
        // The start may have been raised past the end without a visit to the end box.
        const bool sinFin = txtFin.number() == 0 || txtFin.number() < txtInicio.number();
        return !refuse(Message::Warning,
                       {{txtTipo.isEmpty(), "Seleccione el Tipo de Vía a registrar", txtTipo},
                        {txtNombre.isEmpty(), "Registre el Nombre de la Via ", txtNombre},
                        {sinFin, "Registre la Cuadra Final", txtFin}},
                       "Aviso de Usuario") &&
               !refuse(
                   Message::Warning,
                   {{txtFormal.isEmpty(), "Registre si es Formal o Informal la habilitación S/N", txtFormal}},
                   "Aviso de usuario");
    }

    bool grabarNueva() override
    {
        // The name is looked up only once validar() has passed.
        if (!validar() || refuse({{nombreRepetido(), "Nombre de la Vía ya existe"}}))
            return false;
        return grabarConEspera([this](db::Transaction& tx) { insertar(tx); });
    }

    bool grabarCambios() override
    {
        if (!validar() || refuse({sinCambios()}))
            return false;
        return grabarConEspera([this](db::Transaction& tx) {
            // The street is locked before the name is looked up, and both belong to the same
            // transaction as the update. A repeated name leaves by exception, so actualizar() is
            // not reached.
            bloquearVia(tx, codigoActual());
            if (nombreRepetido(codigoActual()))
                throw Refusal({"Nombre de Vía que pretende modificar ya existe.", Message::Information});
            actualizar(tx, entrada());
        });
    }

    /// A save that gives up when another workstation keeps it waiting.
    bool grabarConEspera(const Work& grabar)
    {
        return transact([&](db::Transaction& tx) {
            // The limit has to be set before the work runs, because it is the work that may wait
            // for a lock.
            tx.limitLockWait(segundosDeEspera);
            try {
                grabar(tx);
            } catch (const db::Error& error) {
                // Only the error for a row in use becomes a message to retry; other database
                // errors go on unchanged.
                if (error.number() != db::Error::InUse)
                    throw;
                throw Refusal("Número de Error: 54\nOpcion esta siendo usada Reintente...");
            }
        });
    }

    // Builds a range column whose text depends on the type of each row: kilometres are rounded to
    // 3 decimals and padded to 6 characters, blocks to 4, so block 12 reads 0012.
    static Col columnaTramo(const QString& titulo, const QString& columna)
    {
        const auto texto = [columna](const CursorRow& via) -> Value {
            const Decimal valor = via[columna].number();
            return tramo::enKilometros(via["tipo_via"]) ? zeroPad(valor.rounded(3).toString(), 6)
                                                        : zeroPad(tramo::sinCeros(valor).toString(), 4);
        };
        return Col(titulo, texto).amount(4, 3).under("Tramo");
    }

    /// While a street with block sides is being changed, its range must go on holding them.
    std::optional<CuadrasUsadas> m_usadas;

    bcgrid& grdVias =
        grid("grdVias", lista,
             {Col("Código", "via").digits(4).zeroPadded().centred(), Col("Tipo Vía", "nombre_tipo").wide(16),
              Col("Nombre Vía", "nombre").wide(40).stretch(),
              Col("Es Formal", "es_formal").chars(1).centred(), columnaTramo("Inicio", "inicio"),
              columnaTramo("Fin", "fin"), Col("Estado", "estado").chars(1).centred()})
            .rows(16)
            .menu([this](Menu& menu) { menuLista(menu); });

    bctextbox& txtInicio =
        field("txtInicio", "Cuadra Inicio").digits(4).allowNegative().wide(8).onLeave([this] {
            dejarInicio();
        });
    bctextbox& txtFin = field("txtFin", "Cuadra Fin").digits(4).allowNegative().wide(8).onLeave([this] {
        return dejarFin();
    });
};

} // namespace

void abrir_wq_mant_vias(Opener opener)
{
    openModeless<wq_mant_vias>(opener);
}

} // namespace vask
