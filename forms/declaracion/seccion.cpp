/*
 * Ties coded boxes to the lists that explain them, and gives the sections their shared ways of
 * making boxes. A Codigo runs its query again before it is checked or offered, so the answer
 * follows whatever the query depends on at that moment. Seccion owns the codes and reloads their
 * lists when the declaration is shown.
 */
#include "declaracion/seccion.h"

#include "ui/ayuda.h"

namespace vask::declaracion {

Codigo::Codigo(Panel& panel, bctextbox& caja, const QString& nombreDescripcion, const Lista& lista)
    : caja(caja),
      descripcion(nombreDescripcion.isEmpty() ? nullptr : &panel.descriptionOf(nombreDescripcion, caja)),
      m_panel(panel), m_filas(panel.crear_cursoradapter(lista.cursor, lista.cursor)),
      m_consulta(lista.consulta)
{
    caja.pickList(lista.titulo, m_filas, "codigo", "descripcion")
        .help([this, titulo = lista.titulo] { return elegir(titulo); })
        .onLeave([this] { depurar(); });
}

void Codigo::releer()
{
    if (!m_panel.cargar_cursoradapter(m_filas, m_consulta()))
        throw Refusal();
}

bool Codigo::existe()
{
    // Reloaded even when the box is empty, so the callers can count on fresh rows either way.
    releer();
    return !caja.isEmpty() && caja.listed();
}

void Codigo::depurar(const Value& reemplazo)
{
    if (!existe())
        caja.setValue(reemplazo);
}

Value Codigo::elegir(const QString& titulo, const std::function<bool(int)>& ofrecido)
{
    releer();
    const auto filtro = [&](const CursorRow& fila) { return !ofrecido || ofrecido(fila["codigo"].toInt()); };
    return ayuda(m_panel, {titulo, m_filas, "codigo", "descripcion", filtro});
}

void Seccion::mostrar()
{
    for (Codigo& codigo : m_codigos)
        codigo.releer();
}

Codigo& Seccion::codigo(bctextbox& caja, const QString& nombreDescripcion, const Codigo::Lista& lista)
{
    // A std::list never moves its elements. The reference returned here and the handlers that
    // captured the code's address would dangle otherwise.
    return m_codigos.emplace_back(*this, caja, nombreDescripcion, lista);
}

bctextbox& Seccion::cifras(const QString& nombre, const QString& rotulo, const Binding& columna, int cuantas)
{
    return field(nombre, rotulo, columna).digits(cuantas).zeroPadded().blankWhenZero();
}

Area& Seccion::grupo(const QString& nombre, const QString& titulo)
{
    return area(nombre, titulo).enabledWhen([this] { return dj.editable(Pagina::Datos); });
}

} // namespace vask::declaracion
