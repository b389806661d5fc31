/*
 * Enters or changes a block side: the link between a cadastral block, a street with its side and
 * cuadra number, and a development. agregar and modificar fill the boxes and set the mode, and the
 * mode decides which sides are allowed and which checks run. Leaving a box checks it against its
 * list; grabar checks again, because a box may depend on one changed after it. Only then does save
 * write in a transaction and copy the stored links into the screen's list. cerrar ends either path
 * and tells the screen whether something was saved.
 */
#include "catastro/cuadra_lado_entrada.h"

#include "catastro/tramo.h"
#include "ui/ayuda.h"

namespace vask {
namespace {

constexpr int ladoAmbos = 0;
constexpr int ladoImpar = 1;
constexpr int ladoPar = 2;
// The largest number that fits the three digits of TxtCuadra.
constexpr int mayorCuadra = 999;
const QString aviso = "Aviso";

} // namespace

EntradaCuadraLado::EntradaCuadraLado(Screen& screen, Cursor& lista, std::function<void(bool)> alCerrar)
    : Panel(screen, "Cnt01"), m_lista(lista), m_alCerrar(std::move(alCerrar))
{
    CurLado.append({{"codigo", "1"}, {"nombre", "IMPAR"}});
    CurLado.append({{"codigo", "2"}, {"nombre", "PAR"}});
    CurLado.append({{"codigo", "0"}, {"nombre", "AMBOS"}});
    TxtLado.pickList("Lado Via", CurLado, "codigo", "nombre").help([this] {
        // The filter is the test that dejarLado applies, so the help offers no side that leaving
        // the box would empty.
        return ayuda(*this, {"Lado Via", CurLado, "codigo", "nombre",
                             [this](const CursorRow& lado) { return ladoAdmitido(lado); }});
    });

    Row{Group{"Catastro", Form{{TxtSector, sector.dato("TxtNombre_Sector").wide(11)},
                               {TxtManzana, manzana.dato("TxtNombre_Manzana").wide(11)}}},
        Group{"Via", Form{{Row{TxtCodigo_Via, via.dato("TxtNombre_Via")}},
                          {Row{via.dato("TxtCodigo_Tipo_Via", "tipo", "Tipo").digits(2).wide(4),
                               via.dato("TxtNombre_Tipo_Via", "nombre_tipo")}},
                          {Row{TxtLado, descriptionOf("TxtNombre_Lado", TxtLado).wide(6), TxtCuadra,
                               campoTramo("TxtRango_Inicio", "Rango (", "inicio"), "-",
                               campoTramo("TxtRango_Fin", {}, "fin"), ")"}}}},
        Group{"Habilitación", Form{{Row{TxtCodigo_Zona, zona.dato("TxtNombre_Zona")}},
                                   {Row{zona.dato("TxtCodigo_Tipo_Zona", "tipo", "Tipo").digits(2).wide(4),
                                        zona.dato("TxtNombre_Tipo_Zona", "nombre_tipo")}},
                                   {TxtManzana_Urbana}}},
        Column{Stretch{}, cmdGrabar, cmdCancelar}}
        .attachTo(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    hide();
}

bctextbox& EntradaCuadraLado::campoTramo(const QString& name, const QString& caption, const QString& columna)
{
    // Streets measured in kilometres show two decimals, others whole numbers: 3.00 shows as 3. A
    // null limit stays blank, so it can't be taken for 0.
    return field(name, caption).displayOnly().wide(6).shows([=, this] {
        const int decimales = tramo::enKilometros(via["tipo"]) ? 2 : 0;
        return via[columna].isNull() ? Value() : via[columna].number().rounded(decimales);
    });
}

void EntradaCuadraLado::agregar()
{
    // There is no row at -1, so every value read from it is null and the boxes start empty.
    muestra_datos(m_lista.at(-1));
    abrir(Modo::Nuevo);
}

void EntradaCuadraLado::modificar()
{
    muestra_datos(m_lista.current());
    abrir(Modo::Modificar);
}

void EntradaCuadraLado::abrir(Modo modo)
{
    // Set before the focus moves, since the checks that run on leaving a box read the mode.
    m_modo = modo;
    show();
    TxtSector.focus();
}

void EntradaCuadraLado::cerrar(bool grabada)
{
    // The mode changes before the callback, so abierta() already answers false when the screen
    // asks from there.
    m_modo = Modo::Cerrada;
    hide();
    m_alCerrar(grabada);
}

void EntradaCuadraLado::muestra_datos(const CursorRow& fila)
{
    TxtSector.setValue(fila["sector_catastral"]);
    TxtManzana.setValue(fila["manzana_catastral"]);
    TxtCodigo_Via.setValue(fila["via"]);
    TxtLado.setValue(fila["lado"]);
    TxtCuadra.setValue(fila["cuadra"]);
    TxtCodigo_Zona.setValue(fila["habilitacion"]);
    TxtManzana_Urbana.setValue(fila["manzana_urbana"]);
    // Read after all the boxes are set, and sector before manzana, whose query takes the sector's
    // code. A new entry has no codes yet; its lists are read as the boxes are left.
    if (fila)
        for (CampoCodigo* campo : {&sector, &manzana, &via, &zona})
            campo->leer();
}

bool EntradaCuadraLado::dejarSector()
{
    // The block's list is read again for the new sector but its code is not checked here, so it
    // stays in the box until dejarManzana or validar tests it.
    const bool existe = sector.comprobar();
    // The block's code now stands for another block, or for none.
    if (!TxtManzana.value().isNull())
        manzana.leer();
    return existe;
}

bool EntradaCuadraLado::dejarManzana()
{
    // Without a valid sector or without a block, the side goes too, because whether AMBOS is
    // allowed depends on the block. Focus may still leave.
    if (TxtSector.listed() && !TxtManzana.value().isNull())
        return manzana.comprobar();
    TxtManzana.clear();
    TxtLado.clear();
    return true;
}

bool EntradaCuadraLado::ladoAdmitido(const CursorRow& lado) const
{
    // Sides 1 and 2 are allowed in both modes. Side 0 needs a new entry on a block whose
    // lado_manzana is 1, so it can't be set while modifying.
    return lado && (lado["codigo"] != ladoAmbos || (m_modo == Modo::Nuevo && manzana["lado_manzana"] == 1));
}

void EntradaCuadraLado::dejarLado()
{
    if (!ladoAdmitido(TxtLado.listed()))
        TxtLado.clear();
}

/// Outside the street's range it says so and empties the box.
bool EntradaCuadraLado::cuadraEnTramo()
{
    // Both limits belong to the range: on a street from 3 to 12, 3 and 12 pass and 13 is refused.
    // A street that is not in the list has no range to test and passes.
    const Decimal inicio = via["inicio"].number();
    const Decimal fin = via["fin"].number();
    if (!TxtCodigo_Via.listed() || (inicio <= TxtCuadra.number() && TxtCuadra.number() <= fin))
        return true;
    say.warning("La Cuadra Ingresada es Menor/Mayor al Intervalo de Cuadras de la Via\nCuadra Inicio:" +
                blankPad(inicio.rounded(0).toInteger(), 10) +
                "Cuadra Fin:" + blankPad(fin.rounded(0).toInteger(), 10));
    TxtCuadra.clear();
    return false;
}

bool EntradaCuadraLado::dejarCuadra()
{
    // Where no number that the box takes is in range, keeping the focus would trap the clerk.
    const bool imposible = std::min<qint64>(via["fin"].integer(), mayorCuadra) < via["inicio"].number();
    // The range check runs first, so the warning appears even where focus is released. For a
    // street from 1200 to 1500, min(1500, 999) is 999, below 1200: the box is emptied and the
    // clerk can move on.
    return cuadraEnTramo() || imposible;
}

Record EntradaCuadraLado::entrada() const
{
    // Codes go in as numbers, so a padded "07" compares equal to a 7 in the list.
    return {{"sec_ejec", session.gcsec_ejec},
            {"sector_catastral", TxtSector.integer()},
            {"manzana_catastral", TxtManzana.integer()},
            {"via", TxtCodigo_Via.integer()},
            {"lado", TxtLado.integer()},
            {"cuadra", TxtCuadra.integer()},
            {"habilitacion", TxtCodigo_Zona.integer()},
            {"manzana_urbana", TxtManzana_Urbana.text()}};
}

void EntradaCuadraLado::grabar()
{
    // A failure in either step leaves the panel open with what was typed.
    if (validar() && save())
        cerrar(true);
}

bool EntradaCuadraLado::validar()
{
    // The boxes that depend on the sector or the street may not have been visited since that changed.
    const auto cambio = [this](const QString& columna) {
        // Compares with the list's current row, which must still be the row that modificar opened.
        return m_modo == Modo::Nuevo || m_lista[columna] != entrada()[columna];
    };
    // Runs before the test for empty boxes: a block or side that doesn't fit the new sector is
    // emptied here and then reported as missing.
    if (cambio("sector_catastral")) {
        manzana.comprobar();
        dejarLado();
    }
    const auto vacio = [](const bctextbox& box) { return box.text().isEmpty(); };
    if (refuse(Message::Warning,
               {{vacio(TxtSector), "Debe de Ingresar el Sector", TxtSector},
                {vacio(TxtManzana), "Debe de Ingresar la Manzana", TxtManzana},
                {vacio(TxtCodigo_Via), "Debe de Ingresar la Via", TxtCodigo_Via},
                {vacio(TxtLado), "Debe de Ingresar el Lado de la Via", TxtLado},
                {vacio(TxtCuadra), "Debe de Ingresar la cuadra", TxtCuadra},
                {vacio(TxtCodigo_Zona), "Debe de Ingresar la Habilitación Urbana", TxtCodigo_Zona},
                {vacio(TxtManzana_Urbana), "Debe de Ingresar la Manzana_Urbana", TxtManzana_Urbana}},
               aviso))
        return false;
    // When modifying, an unchanged street skips this test, so a stored cuadra outside the range is
    // not refused at this point.
    if (cambio("via") && !cuadraEnTramo()) {
        TxtCuadra.focus();
        return false;
    }
    // Changes skip the searches for similar links; for them a duplicate shows up as a unique
    // violation in save.
    return m_modo == Modo::Modificar || validarNueva();
}

bool EntradaCuadraLado::validarNueva()
{
    const Record nueva = entrada();
    if (!cargar_cursoradapter(CurLadosCuadra, cuadras::ladosDeLaCuadra(nueva)) ||
        !cargar_cursoradapter(CurEnlacesCuadra, cuadras::enlaces(nueva.only({"via", "cuadra"}))))
        return false;

    // Takes the first row only. With no rows it is 0, the same as ladoAmbos, so entering AMBOS on
    // a cuadra without sides passes the first refusal below.
    const Value primerLado = CurLadosCuadra["lado"].integer();
    // Finds a link equal to the new one in every column except those named, after applying
    // cambios. Leaving out habilitacion, for instance, finds the same block, street, side, cuadra
    // and manzana urbana in whatever development.
    const auto igualSalvo = [&](const QStringList& columnas, const Record& cambios = {}) {
        Record buscado;
        for (const auto& [columna, valor] : nueva.with(cambios))
            if (!columnas.contains(columna))
                buscado.set(columna, valor);
        return static_cast<bool>(CurEnlacesCuadra.find(buscado));
    };
    const auto confirma = [this](const QString& pregunta) {
        return say.show({pregunta, Message::Warning, aviso, Message::Buttons::YesNo}) == Answer::Yes;
    };

    // An exact match would also satisfy the looser tests further down, so it is refused before the
    // clerk is asked anything.
    if (refuse(
            Message::Warning,
            {{nueva["lado"] == ladoAmbos && primerLado != ladoAmbos, "Ya existe un registro Par ó Inpar ..."},
             {manzana["lado_manzana"] == 0 && primerLado == nueva["lado"],
              "No se puede insertar el registro, Verifique la manzana catastral..."},
             {igualSalvo({}), "El Registro Ya Existe SQL ==>1 "},
             {igualSalvo({"manzana_urbana"}),
              "El sector y Manzana Catastral, Codigo de via, Lado, Cuadra y Codigo Habilit. Ya Existe SQL ==>2 "}},
            aviso))
        return false;
    if (igualSalvo({"habilitacion"}) &&
        !confirma("El sector y Manzana Catastral, Codigo de via,\n"
                  "Lado, Cuadra y Manzana Urbana Ya Existe, Desea Guardar el Registro SQL==>3 "))
        return false;
    if (igualSalvo({"sector_catastral", "manzana_catastral"}) &&
        !confirma("El Codigo de via, Lado, Cuadra, Codigo Habilitación \n"
                  "y Manzana Urbana Ya Existe, Desea Guardar el Registro SQL ==>4 "))
        return false;
    // A stored side 0 already covers both sides, so 1 or 2 can't be added beside it for otherwise
    // equal data.
    return !refuse(Message::Warning,
                   {{igualSalvo({}, {{"lado", ladoAmbos}}),
                     "El Sector, Manzana, Codigo de via, Cuadra, Codigo Habilitación \n"
                     "Tiene el Lado \"0\"(Ambos)...,No Puede Registrar el Mismo,\n"
                     "con otro lado ==> "}},
                   aviso);
}

bool EntradaCuadraLado::save()
{
    // Filled inside the transaction but used after it succeeds, so a failed save leaves the
    // screen's list as it was.
    std::vector<Record> enlaces;
    const auto informar = [this](const db::Error& error) {
        if (error.number() == db::Error::UniqueViolation)
            say.warning("Registro ya existe Verifique", "Aviso del Sistemas");
        say.show({grabacionFallida.text, Message::Question, grabacionFallida.title});
    };
    const auto escribir = [&](db::Transaction& tx) {
        enlaces = m_modo == Modo::Nuevo ? grabarNueva(tx) : std::vector{grabarCambios(tx)};
    };
    if (!transact(escribir, informar))
        return false;

    // A new AMBOS entry appends two rows here; a change overwrites the current one.
    for (const Record& enlace : enlaces)
        (m_modo == Modo::Nuevo ? m_lista.append() : m_lista.current()).set(enlace);
    say.show({"Registro Grabado Correctamente", Message::Question});
    return true;
}

std::vector<Record> EntradaCuadraLado::grabarNueva(db::Transaction& tx) const
{
    // AMBOS is not stored as 0 here but as two links, sides 1 and 2. Both are written in the same
    // transaction, so one can't remain without the other.
    if (TxtLado.value() != ladoAmbos)
        return {cuadras::agregar(tx, entrada())};
    return {cuadras::agregar(tx, entrada().set("lado", ladoImpar)),
            cuadras::agregar(tx, entrada().set("lado", ladoPar))};
}

Record EntradaCuadraLado::grabarCambios(db::Transaction& tx) const
{
    // The list's row identifies the stored link and tells whether the block changes. Properties
    // are looked up only if it does, and the refusal is thrown before anything is written.
    const Record enlace = m_lista.record();
    const bool seMuda = !m_lista.current().holds(entrada().only({"sector_catastral", "manzana_catastral"}));
    if (seMuda && cuadras::tienePredios(tx, enlace))
        throw Refusal({"No se Puede Cambiar el Sector o la Manzana, Registro en Uso", Message::Information});
    return cuadras::modificar(tx, enlace, entrada());
}

} // namespace vask
