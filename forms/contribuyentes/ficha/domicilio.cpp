/*
 * Edits a taxpayer's address, which is either local, found through a block side of the unit, or
 * foreign, written out by hand. Two cursors share the data: the taxpayer row holds the place,
 * numbering and contact details, and CurDirec holds one row with the development, the street and
 * the block side. mostrar() fills them from the stored row, cambiarLocalidad() resets them when
 * the kind of address changes, and columnas() joins them again for saving. The caller is expected
 * to ask the two rechazar methods for objections.
 */
#include "contribuyentes/ficha/domicilio.h"

#include "contribuyentes/ficha_datos.h"
#include "contribuyentes/ubicacion_datos.h"
#include "contribuyentes/wq_ayuda_contribuyente.h"

namespace vask::ficha {
namespace {

const QStringList lugar{"departamento", "provincia", "distrito"};
const QStringList numeracion{"block",   "lote", "numero_direccion", "numero_alterno", "numero_departamento",
                             "interior"};
const QStringList contacto{"telefono", "casilla_postal", "email"};

} // namespace

Domicilio::Domicilio(Screen& screen, Cursor& contribuyente)
    : Panel(screen, "cntDomicilio"), m_contribuyente(contribuyente)
{
    mcargarcursor(CTipoHabilitacionReg, ubicacion::tiposDeHabilitacion());
    mcargarcursor(CTipoViaReg, ubicacion::tiposDeVia());
    mcargarcursor(CDepartamentoReg, ubicacion::departamentos());
    mcargarcursor(CurProvincia, ubicacion::provincias());
    mcargarcursor(CurDistrito, ubicacion::distritos());
    // The lists of places are loaded by now, so listarLugares(), which mostrar() calls last, has
    // rows to filter.
    mostrar();

    Column{Group{"Ubicación del Contribuyente", Form{{Optiongroup1},
                                                     {cboDepartamento, cboProvincia, cboDistrito},
                                                     {cboTipoHabilitacion, txtNombreHabilitacion},
                                                     {cboTipoVia, txtNombreVia},
                                                     {Row{txtManzanaUrbana, txtCuadra, txtLado}}}},
           Group{"Dirección", Form{{txtBlock, txtLote, txtNumeroDireccion, txtNumeroAlterno,
                                    txtNumeroDepartamento, txtInterior},
                                   {TxtTelefono, TxtCasillaPostal, txtEmail}}}}
        .attachTo(this);
}

// A list that is enabled under the foraneo condition; for a local address the place comes from the
// unit instead.
bccombobox& Domicilio::lista(const QString& name, const QString& caption, const Binding& binding)
{
    return choice(name, caption, binding).wide(24).enabledWhen(foraneo);
}

bctextbox& Domicilio::dato(const QString& name, const QString& caption, const QString& columna)
{
    return field(name, caption, {m_contribuyente, columna}).upper();
}

Record Domicilio::lugarDeLaUnidad() const
{
    return {{"departamento", m_unidad.departamento},
            {"provincia", m_unidad.provincia},
            {"distrito", m_unidad.distrito}};
}

// A foreign address is copied from the taxpayer's own columns. A local one is looked up from its
// block side, with the cadastral sector and block added from the stored row.
void Domicilio::mostrar()
{
    const CursorRow fila = m_contribuyente.current();
    if (esForaneo()) {
        CurDirec.append({{"TipoHabilitacion", fila["tipo_habilitacion"]},
                         {"NombreHabilitacion", fila["nombre_habilitacion"]},
                         {"TipoVia", fila["tipo_via"]},
                         {"NombreVia", fila["nombre_via"]}});
    } else {
        CurDirec.append(ubicacion::deLado(connection, fila["cuadra_lado_id"])
                            .with({{"SectorCatastral", fila["sector_catastral"]},
                                   {"ManzanaCatastral", fila["manzana_catastral"]}}));
        // A stored row may be another unit's, and local to that one.
        const bool nueva = fila["persona_municipio_id"].isNull();
        // A new taxpayer gets the place of this unit, and a stored one the place in its columns
        // with the prefix sede_, such as sede_distrito.
        for (const auto& [columna, propio] : lugarDeLaUnidad())
            fila.set(columna, nueva ? propio : fila["sede_" + columna]);
    }
    Optiongroup1.setValue(int{esForaneo() ? Foraneo : Local});
    listarLugares();
}

void Domicilio::cambiarLocalidad()
{
    // The flag is written before the branch below asks esForaneo(). That answer cannot come from
    // the option group, since mostrar() sets the group from it.
    m_contribuyente.set("es_foraneo", Optiongroup1.value().toInt() == Foraneo);
    CurDirec.clear();
    // The old address is dropped, but CurDirec must keep one row, because columnas() reads its
    // current values.
    CurDirec.append();
    if (esForaneo()) {
        vaciarLugares(lugar);
        cboDepartamento.focus();
    } else {
        m_contribuyente.set(lugarDeLaUnidad());
        listarLugares();
        txtNombreHabilitacion.focus();
    }
}

// Empties the given place columns and narrows the lists again, since their filters do not follow
// the row by themselves.
void Domicilio::vaciarLugares(const QStringList& columnas)
{
    for (const QString& columna : columnas)
        m_contribuyente.set(columna, {});
    listarLugares();
}

void Domicilio::listarLugares()
{
    const auto dentroDe = [this](const QStringList& columnas) {
        // The filter keeps a copy of the parent values taken at this moment. After each change of
        // department or province listarLugares() must run again, or the lists go on showing places
        // of the former choice.
        return [padre = m_contribuyente.record().only(columnas)](const CursorRow& fila) {
            return fila.holds(padre);
        };
    };
    CurProvincia.setFilter(dentroDe({"departamento"}));
    // Districts must match both columns: with department 15 and province 01, a district row of
    // department 15 and province 02 is left out.
    CurDistrito.setFilter(dentroDe({"departamento", "provincia"}));
}

void Domicilio::elegirUbicacion()
{
    abrir_wq_ayuda_contribuyente(*this, CurDirec);
}

// Gives the address as it is to be stored, with the columns that belong to the other kind of
// address emptied, so that nothing is left from before a change of kind.
Record Domicilio::columnas() const
{
    Record fila = m_contribuyente.record()
                      .only(numeracion + contacto)
                      .with({
                          {"es_foraneo", m_contribuyente["es_foraneo"]},
                          {"tipo_habilitacion", CurDirec["TipoHabilitacion"]},
                          {"nombre_habilitacion", CurDirec["NombreHabilitacion"]},
                          {"tipo_via", CurDirec["TipoVia"]},
                          {"nombre_via", CurDirec["NombreVia"]},
                      });
    // A local address stores no place of its own; mostrar() fills it in again from the unit or
    // from the sede_ columns.
    for (const QString& columna : lugar)
        fila.set(columna, esForaneo() ? m_contribuyente[columna] : Value());
    const auto siEsLocal = [this](const char* columna) { return esForaneo() ? Value() : CurDirec[columna]; };
    return recortados(fila.with({{"cuadra_lado_id", siEsLocal("CuadraLadoID")},
                                 {"sector_catastral", siEsLocal("SectorCatastral")},
                                 {"manzana_catastral", siEsLocal("ManzanaCatastral")}}));
}

// The types of development and street and the street name are required of a foreign address only.
// The place, the name of the development and at least one of the six numbering columns are
// required of both kinds.
bool Domicilio::rechazar()
{
    const bool sinNumeracion = std::ranges::all_of(
        numeracion, [this](const QString& columna) { return m_contribuyente[columna].isEmpty(); });
    return refuse(
        Message::Note,
        {{cboDepartamento.isEmpty(), "Ingrese Departamento.....", cboDepartamento},
         {cboProvincia.isEmpty(), "Ingrese Provincia.....", cboProvincia},
         {cboDistrito.isEmpty(), "Ingrese Distrito.....", cboDistrito},
         {esForaneo() && cboTipoHabilitacion.isEmpty(), "Ingrese Tipo de Habilitación.....",
          cboTipoHabilitacion},
         {txtNombreHabilitacion.isEmpty(), "Ingrese Nombre de Habilitación.....", txtNombreHabilitacion},
         {esForaneo() && cboTipoVia.isEmpty(), "Ingrese Tipo de Via.....", cboTipoVia},
         {esForaneo() && txtNombreVia.isEmpty(), "Ingrese Nombre de Via.....", txtNombreVia},
         {sinNumeracion, "Ingrese Dirección.....( se requiere al menos un dato)", txtBlock}});
}

bool Domicilio::rechazarForaneoDelDistrito()
{
    // Department, province and district must all equal the unit's for this to refuse; a foreign
    // address in another district of the same province passes.
    return refuse(Message::Note, {{esForaneo() && m_contribuyente.current().holds(lugarDeLaUnidad()),
                                   "Foráneo no debe ser de la misma localidad.....", cboDepartamento}});
}

} // namespace vask::ficha
