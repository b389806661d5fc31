/*
 * Ties a code box to a list that is read again from its query before each check and each F1. The
 * query is a function, so it can use what other boxes hold at that moment.
 */
#include "catastro/campo_codigo.h"

#include "ui/ayuda.h"

namespace vask {

CampoCodigo::CampoCodigo(Panel& panel, bctextbox& caja, const QString& titulo,
                         std::function<db::Query()> consulta, const QString& rotulo)
    : caja(caja), lista(panel.crear_cursoradapter("C" + caja.objectName(), "Cur" + caja.objectName())),
      m_panel(panel), m_consulta(std::move(consulta))
{
    caja.pickList(titulo, lista, "codigo", "nombre").help([=, this] {
        // When the read fails, the empty text stands for nothing chosen, and no list opens.
        return leer() ? ayuda(m_panel, {titulo, lista, "codigo", rotulo}) : QString();
    });
}

bool CampoCodigo::leer()
{
    return m_panel.cargar_cursoradapter(lista, m_consulta());
}

bool CampoCodigo::comprobar(const QString& nota)
{
    caja.setValue(caja.text().trimmed());
    // The list must be read before listed() looks the code up, or an old list would decide.
    if (caja.isEmpty() || (leer() && caja.listed()))
        return true;
    if (!nota.isEmpty())
        m_panel.say.note(nota);
    caja.clear();
    return false;
}

bctextbox& CampoCodigo::dato(const QString& name, const QString& columna, const QString& caption)
{
    return m_panel.field(name, caption).displayOnly().shows([=, this] { return (*this)[columna]; });
}

} // namespace vask
