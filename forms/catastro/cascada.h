#pragma once

#include "catastro/niveles_datos.h"
#include "ui/textbox.h"

namespace vask::predios {

/// The boxes of a location, one a level, and the list of each: what lies under the codes chosen above it,
/// read anew whenever it is asked for. What a change does to the boxes below is the screen's to say.
class Cascada {
public:
    /// `elegidos` answers the codes chosen, by the columns of the levels; without it, the boxes' own codes.
    explicit Cascada(Textos textos, std::function<Record()> elegidos = {},
                     Enlace enlace = Enlace::PorCodigos);
    Cascada(const Cascada&) = delete;

    /// Takes `caja` as the box of the level.
    bctextbox& poner(Nivel nivel, bctextbox& caja);
    /// The query of the level's list as it stands at each call.
    std::function<db::Query()> lista(Nivel nivel) const;

    /// Every level above `nivel` has a code; niveles asks it of them all.
    bool llenoHasta(int nivel) const;
    /// Empties the box of the level and those of every level below it.
    void vaciarDesde(int nivel);
    /// The codes of the boxes, by the columns of their levels.
    Record codigos() const;

private:
    const Textos m_textos;
    const std::function<Record()> m_elegidos;
    const Enlace m_enlace;
    std::array<bctextbox*, niveles> m_cajas{};
};

} // namespace vask::predios
