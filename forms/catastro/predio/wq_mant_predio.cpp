/*
 * Lets a clerk search the properties, and add, change or delete one from the menu of the list.
 * m_estado steers the screen: while consulting, the criteria and the grid can be used; otherwise
 * the entry area shows, with its location and regime panels. abrirEntrada fills the panels from
 * C_PREDIO, grabar checks and stores them, and cerrarEntrada returns to the list. After each
 * successful write the list is adjusted in place, without another search.
 */
#include "catastro/abrir.h"
#include "catastro/cuadras_datos.h"
#include "catastro/predio/regimen.h"
#include "catastro/predio/ubicacion.h"
#include "catastro/predios_datos.h"
#include "ui/base_screens.h"

#include <QGuiApplication>
#include <QScopeGuard>

namespace vask {
namespace {

namespace listas = predios::listas;

/// The register of properties: a search, its list, and an entry area to add or change one.
class wq_mant_predio final : public sform {
public:
    explicit wq_mant_predio(Opener opener) : sform(opener, "wq_mant_predio", "Mantenimiento de Predio")
    {
        Permite_ayuda = true;
        // The list keeps to the cadastral sequence, whatever order the search answers in.
        C_PREDIO.setOrder("secuencia_catastral");
        for (CampoCodigo* criterio : {&tipoZona, &zona, &tipoVia, &via})
            criterio->caja.visibleWhen(consultando).onLeave([=] { criterio->comprobar("Codigo Errado"); });

        const Form criterios{
            {Row{tipoZona.caja, tipoZona.dato("TxtNombre_tipo_habilit").visibleWhen(consultando)},
             "Habilitación", Row{zona.caja, zona.dato("TxtNombre_Habilitacion")}},
            {Row{tipoVia.caja, sinAyuda(tipoVia.dato("TxtNombre_tipo_via")).visibleWhen(consultando)}, "Via",
             Row{via.caja, sinAyuda(via.dato("TxtNombre_via"))}}};
        Column{Group{"Criterios de Selección", Row{criterios, cmdbusqueda, cmdSalir}}, Grdpredio,
               Cnt01.holding(Column{ubicacion, Row{regimen, Column{Stretch{}, Row{cmdsave, cmdCerrar}}}})}
            .attachTo(this);
        resize(1340, 670);
    }

private:
    // Beyond hiding or showing the entry area, the state tells save whether to create a property
    // or change the current one.
    enum class Estado { Consultando, Agregando, Modificando };

    Value Ayuda(const Value&, const QString&) override
    {
        say.progress("Campo No Necesita Ayuda");
        return {};
    }

    /// A description that a click can enter, and that answers F1.
    bctextbox& sinAyuda(bctextbox& caja)
    {
        caja.setFocusPolicy(Qt::ClickFocus);
        return caja.onKey(Qt::Key_F1, [this] { Ayuda({}, {}); });
    }

    void buscar()
    {
        // Emptied before the criteria are judged, so a refused search leaves no old rows that seem
        // to answer it.
        C_PREDIO.clear();
        const Record criterios{{"tipo_habilitacion", tipoZona.caja.value()},
                               {"habilitacion", zona.caja.value()},
                               {"tipo_via", tipoVia.caja.value()},
                               {"via", via.caja.value()}};
        // One criterion is enough. Those left null go along to the query, which ignores them.
        const bool ninguno = std::ranges::all_of(criterios, &Value::isNull, &Record::Entry::value);
        if (refuse(Message::Information,
                   {{ninguno, "Debe Ingresar Algun Criterio de Busqueda en la Habilitación", tipoVia.caja}}))
            return;

        say.progress("Procesando información solicitada...");
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Restores the pointer on every way out, an exception included.
        const QScopeGuard puntero(QGuiApplication::restoreOverrideCursor);
        if (cargar_cursoradapter(C_PREDIO, predios::buscar(criterios)))
            say.progress("Procesando terminado...");
    }

    void menuLista(Menu& menu)
    {
        // Changing and deleting act on the current row, so they are offered only when there is
        // one; adding works on an empty list too.
        const bool hayFila = C_PREDIO.hasCurrent();
        menu.add("&Agregar Registro", [this] { abrirEntrada(Estado::Agregando); });
        menu.separator();
        menu.add(
            "&Modificar Registro", [this] { abrirEntrada(Estado::Modificando); }, hayFila);
        menu.separator();
        menu.add(
            "&Eliminar Registro", [this] { eliminar_registro(); }, hayFila);
    }

    void abrirEntrada(Estado estado)
    {
        const bool nuevo = estado == Estado::Agregando;
        // Position -1 holds no row, which empties the location boxes for a new property.
        ubicacion.mostrar(nuevo ? C_PREDIO.at(-1) : C_PREDIO.current());
        // A new property starts in the regime of the current one.
        regimen.mostrar(C_PREDIO.current());
        // Only the choice between taxable and exempt is carried over; the use and owner belong to
        // the other property.
        if (nuevo)
            regimen.vaciarUsoYPropietario();
        // The entry area is hidden while consulting, so the state changes before the focus moves
        // into it.
        m_estado = estado;
        ubicacion.enfocar();
    }

    void cerrarEntrada()
    {
        // The grid is enabled only while consulting, so the state goes back before the grid takes
        // the focus.
        m_estado = Estado::Consultando;
        Grdpredio.focus();
    }

    void grabar()
    {
        // An incomplete location ends the entry after its message, with nothing stored. Codes that
        // do not resolve keep it open for correction, and so does a write that fails for any
        // reason but a repeated address.
        if (!ubicacion.estaCompleta() || (ubicacion.resolver() && save()))
            cerrarEntrada();
    }

    /// Answers whether the entry is over: stored, or refused for its address.
    bool save()
    {
        const bool nuevo = m_estado == Estado::Agregando;
        // A new property has no id yet; the null makes the address check compare it with all the
        // others, while a change leaves out the property itself.
        const Value id = nuevo ? Value() : C_PREDIO["predio_id"];
        const Record predio = ubicacion.valores().with(regimen.valores());
        // Kept outside the transaction's function, since it must still be known after the refusal
        // has undone the transaction.
        bool repetida = false;
        db::Result grabado;
        const auto escribir = [&](db::Transaction& tx) {
            // This comes first because it also locks the cadastral block until the transaction
            // ends: two clerks storing the same address there go one after the other, and the
            // second finds the first's property.
            repetida = predios::direccionRepetida(tx, predio, id);
            if (repetida)
                throw Refusal(
                    {"La Dirección Ya Esta Ingresada ...", Message::Question, predios::tituloDeValidacion});
            if (!nuevo)
                predios::modificar(tx, id, predio);
            // Read back through the view in the same transaction, so the list receives the names
            // and codes that the stored columns lack.
            grabado = predios::porId(tx, nuevo ? predios::crear(tx, predio) : id);
        };
        // A repeated address answers true and closes the entry; any other failure answers false
        // and leaves the typed data on the screen.
        if (!transact(escribir, {grabacionFallida.text, Message::Question, "Error"}))
            return repetida;

        // A changed property replaces the current row. A new one is appended, or becomes the whole
        // content when the list was empty.
        if (!nuevo)
            C_PREDIO.set(grabado[0]);
        else if (C_PREDIO.isEmpty())
            C_PREDIO.assign(grabado);
        else
            C_PREDIO.append(grabado[0]);
        say.show({"Registro Grabado Correctamente", Message::Question});
        return true;
    }

    void eliminar_registro()
    {
        Message pregunta("Desea Eliminar EL Registro", Message::Question, {}, Message::Buttons::YesNo);
        pregunta.defaultButton = 1;
        if (say.show(pregunta) != Answer::Yes)
            return;
        const Value id = C_PREDIO["predio_id"];
        // A property with files in predio_expediente is kept, and the transaction is not even
        // begun.
        if (predios::enUso(connection, id))
            return say.information("No se Puede Eliminar, Registro en Uso");
        if (transact([&](db::Transaction& tx) { predios::eliminar(tx, id); },
                     [this](const db::Error&) { say.note("Problemas al eliminar..... "); })) {
            say.note("eliminacion  satisfactoria.....");
            // The row leaves the list only once the deletion has gone through.
            C_PREDIO.erase();
        }
    }

    bctextbox& codigo(const QString& name, const QString& caption, int cifras)
    {
        return field(name, caption).digits(cifras).zeroPadded();
    }

    Estado m_estado = Estado::Consultando;
    // Reads m_estado each time it is asked, so the controls given this condition follow the state
    // without being told. It is declared ahead of the members whose initialisers use it.
    const Condition consultando = [this] { return m_estado == Estado::Consultando; };

    Cursor& C_PREDIO = crear_cursoradapter("Predio_busqueda", "C_PREDIO");

    CampoCodigo tipoZona{*this, codigo("TxtTipo_zona", "Tipo Habilitación", 2), "Tipo de Habilitación",
                         listas::tiposDeHabilitacion};
    // The type box is read when the list is requested, not when the screen is built, so the
    // developments offered follow the type typed.
    CampoCodigo zona{*this, codigo("TxtHabilitacion", {}, 4), "Habilitaciónes",
                     [this] { return cuadras::habilitacionesActivas(tipoZona.caja.integer()); }};
    CampoCodigo tipoVia{*this, codigo("TxtTipo_via", "Tipo Via", 2), "Tipo de Via", listas::tiposDeVia};
    CampoCodigo via{*this, codigo("Txtvia", {}, 4), "Vias",
                    [this] { return cuadras::viasActivas(tipoVia.caja.integer()); }};
    bccommandbutton& cmdbusqueda =
        iconButton("cmdbusqueda", "search", "Busqueda", [this] { buscar(); }).visibleWhen(consultando);

    // The seven frozen columns are the property's code and the three each of development and
    // street, which stay in sight while the rest scrolls.
    bcgrid& Grdpredio =
        grid("Grdpredio", C_PREDIO,
             {Col("Codigo\nPredio", "cod_predio").chars(8).centred(),
              Col("Codigo", "habilitacion").digits(4).centred().under("Habilitación"),
              Col("Nombre", "habilitacion_nombre").wide(14).under("Habilitación"),
              Col("Tipo", "tipo_habilitacion_descripcion").wide(14).under("Habilitación"),
              Col("Codigo", "via").digits(4).centred().under("Via"),
              Col("Nombre", "via_nombre").wide(14).under("Via"),
              Col("Tipo", "tipo_via_descripcion").wide(9).under("Via"),
              Col("Manzana\nUrbana", "manzana_urbana").chars(5).centred(),
              Col("Cuadra", "cuadra").digits(5).centred(), Col("Lado", "lado").digits(1).centred(),
              Col("Número\nMunicipal", "numero_direccion").wide(5),
              Col("Número\nAlterno", "numero_alterno").wide(5), Col("Block,\nEdificio", "block").wide(5),
              Col("Dpto.", "numero_departamento").wide(5), Col("Número\nInterior", "interior").wide(5),
              Col("Lote\nUrbano", "lote").wide(5),
              Col("Km", [](const CursorRow& predio) { return predio["km"].integer(); }).digits(4)})
            .frozen(7)
            .enabledWhen(consultando)
            .menu([this](Menu& menu) { menuLista(menu); });

    Area& Cnt01 = area("Cnt01").visibleWhen(std::not_fn(consultando));
    predios::Ubicacion& ubicacion = *new predios::Ubicacion(*this);
    predios::Regimen& regimen = *new predios::Regimen(*this);
    bccommandbutton& cmdsave = iconButton("cmdsave", "save", "Grabar DJU", [this] { grabar(); });
    // Esc presses the first of these two that can be used.
    bccommandbutton& cmdCerrar =
        iconButton("Cnt01.Command1", "close", "Salir", [this] { cerrarEntrada(); }).cancels();
    // While the entry area is hidden its own button cannot be used, so Esc comes here and leaves
    // the screen; during an entry it closes only the entry.
    bccommandbutton& cmdSalir =
        iconButton("Command1", "exit", "Salir", [this] { finish(); }).skipTab().cancels();
};

} // namespace

// The class is local to this file, so other code opens the screen through this function.
void abrir_wq_mant_predio(Opener opener)
{
    runModal<wq_mant_predio>(opener);
}

} // namespace vask
