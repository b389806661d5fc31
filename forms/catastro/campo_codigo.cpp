#include "catastro/campo_codigo.h"

#include "ui/ayuda.h"

namespace vask {

CampoCodigo::CampoCodigo(Panel& panel, bctextbox& box, int digitos, const QString& tituloAyuda,
                         Consulta consulta)
    : box(box), m_panel(panel),
      m_filas(panel.crear_cursoradapter("C" + box.objectName(), "Cur" + box.objectName())),
      m_consulta(std::move(consulta))
{
    box.digits(digitos).zeroPadded().pickList(tituloAyuda, m_filas, "codigo", "descripcion");
    box.help([=, this] {
        if (!m_panel.cargar_cursoradapter(m_filas, m_consulta({})))
            return QString();
        return ayuda(m_panel, {tituloAyuda, m_filas, "codigo", "descripcion"});
    });
}

bool CampoCodigo::leer()
{
    return box.value().isNull() ||
           (m_panel.cargar_cursoradapter(m_filas, m_consulta(box.value())) && box.listed());
}

bool CampoCodigo::comprobar()
{
    const bool existe = leer();
    if (!existe)
        box.clear();
    return existe;
}

bctextbox& CampoCodigo::muestra(const QString& name, const QString& columna, const QString& caption)
{
    return m_panel.field(name, caption).displayOnly().shows([=, this] { return (*this)[columna]; });
}

} // namespace vask
