/*
 * Builds each level's query from the codes chosen so far. Every level needs its box from poner
 * before the boxes are read, since the pointers start null and are used unchecked.
 */
#include "catastro/cascada.h"

namespace vask::predios {

Cascada::Cascada(Textos textos, std::function<Record()> elegidos, Enlace enlace)
    : m_textos(std::move(textos)), m_elegidos(std::move(elegidos)), m_enlace(enlace)
{
}

bctextbox& Cascada::poner(Nivel nivel, bctextbox& caja)
{
    return *(m_cajas[nivel] = &caja);
}

std::function<db::Query()> Cascada::lista(Nivel nivel) const
{
    // Holds a pointer to this object, which must outlive the function. Codes are read at each
    // call, not now.
    return [this, nivel] {
        return valoresDelNivel(nivel, m_elegidos ? m_elegidos() : codigos(), m_textos[nivel], m_enlace);
    };
}

bool Cascada::llenoHasta(int nivel) const
{
    return std::none_of(m_cajas.begin(), m_cajas.begin() + nivel,
                        [](bctextbox* caja) { return caja->isEmpty(); });
}

void Cascada::vaciarDesde(int nivel)
{
    for (bctextbox* caja : m_cajas | std::views::drop(nivel))
        caja->clear();
}

Record Cascada::codigos() const
{
    Record codigos;
    for (int nivel = 0; nivel < niveles; ++nivel)
        codigos.set(columnaDe(Nivel(nivel)), m_cajas[nivel]->value());
    return codigos;
}

} // namespace vask::predios
