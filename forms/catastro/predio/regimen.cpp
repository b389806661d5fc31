/*
 * Drives the panel where a property is marked taxable or exempt and, when exempt, given a use and
 * an owner. The use is three codes, each looked up together with the codes before it, so lookups,
 * help and clearing all work on the first levels of m_uso. The owner lives in m_propietario; its
 * boxes only show that record. mostrar fills both from a row, and valores gathers them again for
 * storing.
 */
#include "catastro/predio/regimen.h"

#include "catastro/predio/listas_datos.h"
#include "contribuyentes/abrir.h"
#include "ui/ayuda.h"

namespace vask::predios {

Regimen::Regimen(Screen& screen) : Panel(screen, "cntRegimen")
{
    cargar_cursoradapter(m_uso[0].lista, listas::grupos());
    cargar_cursoradapter(m_uso[1].lista, listas::subGrupos());
    cargar_cursoradapter(m_uso[2].lista, listas::usos());
    Optiongroup1.onChange([this] { vaciarUsoYPropietario(); });

    auto& nombreDelUso = field("txtUso_Predio_Descripcion", "Uso del Predio").displayOnly().shows([this] {
        return elegido(2)["nombre"];
    });
    auto& documento = field("txtPropietario_Id", "Propietario")
                          .digits(11)
                          .readOnlyWhen([] { return true; })
                          .tip("F1: Ayuda")
                          .onKey(Qt::Key_F1, [this] { elegirPropietario(); })
                          .shows([this] { return m_propietario ? (*m_propietario)["num_doc"] : Value(); });
    auto& nombre = field("txtPropietario_Descripcion").displayOnly().shows([this] {
        return m_propietario ? padron::nombreCompleto(*m_propietario) : QString();
    });

    Area& inafecto = area("cntInafecto").visibleWhen([this] { return esInafecto(); });
    // Without the use's line the choice keeps its room, and stays under the address.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Column{Optiongroup1,
           inafecto.holding(Row{"Uso Predio", m_uso[0].caja, m_uso[1].caja, m_uso[2].caja, nombreDelUso,
                                documento, nombre}),
           Stretch{}}
        .attachTo(this);
}

Regimen::Nivel Regimen::nivel(size_t indice, const QString& name, const QString& titulo, const QString& tabla,
                              const QString& columna)
{
    // The constructor's body loads this cursor after m_uso has been built, so the help holds it by
    // reference; a copy would be taken before the rows arrive.
    Cursor& lista = mcrearcursor(tabla);
    const auto elegir = [=, this, &lista] {
        // Read when the help opens: for indice 2 it offers only the uses under the grupo and
        // sub_grupo typed by then.
        const Record superiores = codigos(indice);
        return ayuda(*this, {titulo, lista, "codigo", "nombre",
                             [=](const CursorRow& fila) { return fila.holds(superiores); }});
    };
    return {field(name).digits(2).zeroPadded().tip("Grupo").help(elegir).onLeave(
                [=, this] { validarNivel(indice); }),
            lista, columna};
}

Record Regimen::codigos(size_t cuantos) const
{
    Record codigos;
    for (const Nivel& nivel : m_uso | std::views::take(cuantos))
        codigos.set(nivel.columna, nivel.caja.integer());
    return codigos;
}

CursorRow Regimen::elegido(size_t indice) const
{
    // The codes above take part in the search: elegido(1) looks for grupo and sub_grupo together.
    return m_uso[indice].lista.find(codigos(indice + 1));
}

void Regimen::validarNivel(size_t indice)
{
    bctextbox& caja = m_uso[indice].caja;
    if (caja.isEmpty())
        return;
    caja.tip(elegido(indice)["nombre"].text());
    // A known code clears only the levels below it, an unknown one itself as well: a wrong
    // sub_grupo (indice 1) empties boxes 1 and 2 and keeps the grupo. The lookup is done before
    // the first box is cleared.
    for (const Nivel& inferior : m_uso | std::views::drop(elegido(indice) ? indice + 1 : indice))
        inferior.caja.clear();
}

void Regimen::elegirPropietario()
{
    if (const auto documento = abrir_wq_ayuda_cont_inafecto(*this)) {
        // A document without a matching row leaves the property with no owner.
        m_propietario = listas::propietario(connection, *documento);
        owner().moveOn();
    }
}

void Regimen::mostrar(const CursorRow& predio)
{
    Optiongroup1.setValue(predio["es_inafecto"] == "S" ? 2 : 1);
    // Done for both regimes, so that a taxable row keeps nothing of the exempt one shown before
    // it.
    vaciarUsoYPropietario();
    if (!esInafecto())
        return;
    for (const Nivel& nivel : m_uso)
        nivel.caja.setValue(predio[nivel.columna].orNull());
    m_propietario = listas::propietario(connection, predio["propietario_id"].integer());
}

void Regimen::vaciarUsoYPropietario()
{
    for (const Nivel& nivel : m_uso)
        nivel.caja.tip("Grupo").clear();
    m_propietario.reset();
}

Record Regimen::valores() const
{
    // A property without an owner is stored with propietario_id 0, not null.
    return codigos(m_uso.size())
        .with({{"es_inafecto", esInafecto() ? "S" : "N"},
               {"propietario_id", m_propietario ? (*m_propietario)["persona_municipio_id"] : Value(0)}});
}

} // namespace vask::predios
