/*
 * Runs the location part of the property entry: seven codes that lead from development and street
 * down to a cadastral block, and the address details beside them. Leaving a box checks its code,
 * and leaving the side also fills sector and block. To store, estaCompleta must pass first, then
 * resolver, which reads each level again; only then does valores have the row it takes
 * cuadra_lado_id from.
 */
#include "catastro/predio/ubicacion.h"

#include "catastro/predios_reglas.h"
#include "ui/screen.h"

namespace vask::predios {
namespace {

const QString codigoNoExiste = "Codigo No Existe";

} // namespace

Ubicacion::Ubicacion(Screen& screen) : Panel(screen, "cntUbicacion")
{
    // The side has its own check because it also settles the two levels below it; the other six
    // only confirm that their code exists.
    for (CampoCodigo* campo : cascada())
        campo->caja.onLeave(
            [=, this] { return campo == &lado ? validarLado() : campo->comprobar(codigoNoExiste); });
    // With a single link validarLado fills these two, so the clerk may type in them only when
    // there are several to choose from.
    for (CampoCodigo* campo : {&sector, &manzana})
        campo->caja.enabledWhen([this] { return m_variosEnlaces; });

    Column{Row{Group{"Ubicación", Form{{Row{zona.caja, zona.dato("TxtNombre_zona")},
                                        Row{zona.dato("Cnt01.TxtTipo_zona", "tipo", "Tipo").digits(2),
                                            zona.dato("TxtNombre_tipo_zona", "nombre_tipo").wide(22)}},
                                       {Row{via.caja, via.dato("Cnt01.TxtNombre_via")},
                                        Row{via.dato("Cnt01.TxtTipo_via", "tipo", "Tipo").digits(2),
                                            via.dato("Cnt01.TxtNombre_tipo_via", "nombre_tipo").wide(22)}},
                                       {Row{manzanaUrbana.caja, cuadra.caja, lado.caja}}}},
               Group{"Catastro", Form{{Row{sector.caja, sector.dato("TxtNombre_sector")}},
                                      {Row{manzana.caja, manzana.dato("Txtnombre_manzana")}}}}},
           Group{"Dirección",
                 Row{TxtNum_direccion, TxtNum_alterno, TxtBlock, TxtDpto, TxtInterior, TxtLote, TxtKm}}}
        .attachTo(this);
}

CampoCodigo Ubicacion::nivel(Nivel nivel, bctextbox& caja, const QString& titulo, const QString& rotulo)
{
    // Braces evaluate from left to right, so the box is placed in the cascade before the list of
    // its level is taken. The cascade itself has to be declared ahead of the members that are
    // initialised through here.
    return {*this, m_cascada.poner(nivel, caja), titulo, m_cascada.lista(nivel), rotulo};
}

bctextbox& Ubicacion::detalle(const QString& name, const QString& caption, int length)
{
    bctextbox& caja = field(name, caption).chars(length).upper();
    // Only what the clerk types is judged: passing through must not lose a stored "01".
    return caja.onLeave([&caja] {
        if (caja.isChanged() && esRelleno(caja.value().text()))
            caja.clear();
    });
}

void Ubicacion::mostrar(const CursorRow& predio)
{
    // As texts, since a block-length or a kilometre of 0 is not an empty box.
    const auto codigo = [&](const char* columna, int cifras = 1) {
        // A code is padded to its width, so development 12 shows as "0012", while a cuadra of 0
        // shows as "0". Without a row the text is empty.
        return predio ? zeroPad(predio[columna].integer(), cifras) : QString();
    };
    zona.caja.setValue(codigo("habilitacion", 4));
    via.caja.setValue(codigo("via", 4));
    manzanaUrbana.caja.setValue(predio["manzana_urbana"]);
    cuadra.caja.setValue(codigo("cuadra"));
    lado.caja.setValue(codigo("lado"));
    sector.caja.setValue(codigo("sector_catastral", 2));
    manzana.caja.setValue(codigo("manzana_catastral", 2));
    TxtNum_direccion.setValue(predio["numero_direccion"]);
    TxtNum_alterno.setValue(predio["numero_alterno"]);
    TxtBlock.setValue(predio["block"]);
    TxtDpto.setValue(predio["numero_departamento"]);
    TxtInterior.setValue(predio["interior"]);
    TxtLote.setValue(predio["lote"]);
    TxtKm.setValue(codigo("km"));
    // Done once all the boxes are set, and only for the four levels that show a name beside their
    // code.
    if (predio)
        for (CampoCodigo* conNombre : {&zona, &via, &sector, &manzana})
            conNombre->leer();
}

/// A side with one cadastral link settles sector and block; with several, the clerk chooses.
bool Ubicacion::validarLado()
{
    if (lado.caja.isEmpty())
        return true;
    if (!lado.comprobar(codigoNoExiste))
        return false;
    // Sector comes before block, in the order of the cascade, and each box takes the code of its
    // list's current row.
    for (CampoCodigo* campo : {&sector, &manzana}) {
        if (!campo->leer())
            return false;
        campo->caja.setValue(campo->lista["codigo"]);
    }
    // One list with several rows is enough: with one sector and two blocks both boxes are emptied
    // and opened, and the clerk enters the pair.
    m_variosEnlaces = sector.lista.size() > 1 || manzana.lista.size() > 1;
    if (m_variosEnlaces) {
        sector.caja.clear();
        manzana.caja.clear();
    }
    return true;
}

bool Ubicacion::validarNumero()
{
    if (TxtNum_direccion.isEmpty())
        return true;
    // The completed number goes back into the box first, so the one compared here is also the one
    // that valores stores.
    const QString numero = numeroCompleto(TxtNum_direccion.text());
    TxtNum_direccion.setValue(numero);
    // A side of 0 counts as not given, and then only the cuadra is compared.
    const qint64 suLado = lado.caja.integer();
    if (!refuse(
            Message::Information,
            {{cuadraDe(numero) != cuadra.caja.integer(), "Dirección Ingresada no concuerda con la Cuadra"},
             {suLado != 0 && ladoDe(numero) != suLado, "Dirección Ingresada no concuerda con el lado"}}))
        return true;
    // A number that disagrees with the block side is dropped rather than left for storing.
    TxtNum_direccion.clear();
    return false;
}

bool Ubicacion::estaCompleta()
{
    // One of these four is enough, so a lot alone makes an address; block, apartment and interior
    // do not count.
    const bool sinDireccion =
        TxtNum_direccion.isEmpty() && TxtNum_alterno.isEmpty() && TxtLote.isEmpty() && TxtKm.isEmpty();
    // The conditions stand in the order of the form, which decides which missing box is reported
    // when there are several.
    return !refuse(
        Message::Question,
        {{zona.caja.isEmpty(), "Debe Ingresar el Codigo de Zona..."},
         {via.caja.isEmpty(), "Debe Ingresar el Codigo de Via..."},
         {manzanaUrbana.caja.isEmpty(), "Debe Ingresar la Manzana Urbana..."},
         {cuadra.caja.isEmpty(), "Debe Ingresar la Cuadra..."},
         {lado.caja.isEmpty(), "Debe Ingresar el lado de la Cuadra..."},
         {sinDireccion, "Debe Ingresar el Numero Municipal, el Numero Alterno ó el Lote Urbano...,"},
         {sector.caja.isEmpty(), "Debe Ingresar el Sector Catastral..."},
         {manzana.caja.isEmpty(), "Debe Ingresar La Manzana Catastral..."}},
        tituloDeValidacion);
}

bool Ubicacion::resolver()
{
    // Goes from the top down and stops at the first level that fails, so an error is reported
    // where the path breaks and not at the levels under it.
    for (CampoCodigo* campo : cascada()) {
        if (!campo->leer())
            return false;
        if (!campo->caja.listed()) {
            say.note(codigoNoExiste);
            // Sector and block belong to the side: leaving it finds them again.
            (campo == &sector || campo == &manzana ? lado : *campo).caja.focus();
            return false;
        }
    }
    return true;
}

Record Ubicacion::valores() const
{
    // Comes from the row found for the cadastral block, so resolver must have succeeded on the
    // present codes. Development, street, urban block, cuadra and side are not stored themselves;
    // this id stands for them.
    return {{"cuadra_lado_id", manzana["cuadra_lado_id"]},
            {"sector_catastral", sector.caja.integer()},
            {"manzana_catastral", manzana.caja.integer()},
            {"numero_direccion", TxtNum_direccion.value().trimmed()},
            {"numero_alterno", TxtNum_alterno.value().trimmed()},
            {"block", TxtBlock.value().trimmed()},
            {"numero_departamento", TxtDpto.value().trimmed()},
            {"interior", TxtInterior.value().trimmed()},
            {"lote", TxtLote.value().trimmed()},
            {"km", kilometro(TxtKm.text())}};
}

} // namespace vask::predios
