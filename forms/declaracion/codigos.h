#pragma once

#include <QString>

#include <array>

/// The codes of the reference tables on which rules depend.
namespace vask::declaracion {

namespace motivo {
inline constexpr int adquisicion = 1;
inline constexpr int transferencia = 2;
inline constexpr int modificacion = 3;
inline constexpr int anual = 4;
inline constexpr int reemplazo = 5;
} // namespace motivo

inline constexpr int predioUrbano = 1;
inline constexpr int propietarioUnico = 1;
inline constexpr int condomino = 5;
inline constexpr int tipoTerreno = 7;
inline constexpr int estadoSinConstruir = 1;
inline constexpr int estadoTerminado = 2;
inline constexpr int parentescoTitular = 1;
inline constexpr int parentescoConyuge = 2;

/// Motives 1 to 3 are informative and the others declarative. A screen works with one kind only.
enum class Clase { Informativa, Declarativa };

inline QString rotulo(Clase clase)
{
    return clase == Clase::Informativa ? "(INFORMATIVAS)" : "(DECLARATIVAS)";
}

/// One of the seven components of a building, which a construction line grades with a letter.
struct Componente {
    const char* letra;   ///< the line's column, and the table that describes its letters
    const char* valores; ///< the table of its unit values
};

inline constexpr std::array<Componente, 7> componentes{{
    {"categoria_muro_columna", "categoria_muro_aplicacion"},
    {"categoria_techo", "categoria_techo_aplicacion"},
    {"categoria_piso", "categoria_piso_aplicacion"},
    {"categoria_puerta_ventana", "categoria_puerta_aplicacion"},
    {"categoria_revestimiento", "categoria_revestimiento_aplica"},
    {"categoria_bano", "categoria_bano_aplicacion"},
    {"categoria_electrica", "categoria_electrica_aplicacion"},
}};

} // namespace vask::declaracion
