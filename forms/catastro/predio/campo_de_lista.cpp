/*
 * Ties a code box to a list that is queried again for both help and checking, so that the list
 * follows the other boxes' current values.
 */
#include "catastro/predio/campo_de_lista.h"

#include "ui/ayuda.h"

namespace vask::predios {

CampoDeLista::CampoDeLista(Panel& panel, bctextbox& caja, const QString& titulo,
                           std::function<db::Query()> consulta, const QString& rotulo)
    : caja(caja), lista(panel.mcrearcursor("Lista_" + caja.objectName())), m_panel(panel),
      m_consulta(std::move(consulta))
{
    // The handler copies the texts but keeps `this`, so the object must outlive the box's use of
    // it.
    caja.pickList(titulo, lista, "codigo", "nombre").help([=, this] {
        leer();
        return ayuda(m_panel, {titulo, lista, "codigo", rotulo});
    });
}

void CampoDeLista::leer()
{
    if (!m_panel.mcargarcursor(lista, m_consulta()))
        throw Refusal();
}

bool CampoDeLista::comprobar(const QString& nota)
{
    caja.setValue(caja.value().trimmed());
    if (caja.isEmpty())
        return true;
    // The list is read before the lookup, since an earlier reading may belong to other choices.
    leer();
    if (caja.listed())
        return true;
    m_panel.say.note(nota);
    caja.clear();
    return false;
}

bctextbox& CampoDeLista::dato(const QString& name, const QString& columna, const QString& caption)
{
    return m_panel.field(name, caption).displayOnly().shows([=, this] { return caja.listed()[columna]; });
}

} // namespace vask::predios
