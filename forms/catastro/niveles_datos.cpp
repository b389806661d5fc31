#include "catastro/niveles_datos.h"

namespace vask::predios {
namespace {

struct Filas {
    QString columna;
    /// Of the code as the boxes show it.
    QString codigo;
    /// A table of names and its table of types, or the block sides or their links themselves.
    QString origen;
    bool conTipo = false;
};

const std::array<Filas, niveles> filas{{
    {"habilitacion", "to_char(habilitacion, 'FM0000')", "habilitacion", true},
    {"via", "to_char(via, 'FM0000')", "via", true},
    {"manzana_urbana", "manzana_urbana", "cuadra_lado"},
    {"cuadra", "cuadra", "cuadra_lado"},
    {"lado", "lado", "cuadra_lado"},
    {"sector_catastral", "to_char(sector_catastral, 'FM00')", "cuadra_lado_catastro_vw"},
    {"manzana_catastral", "to_char(manzana_catastral, 'FM00')", "cuadra_lado_catastro_vw"},
}};

QString bajoLosNivelesDe(Nivel nivel, Enlace enlace)
{
    QString condicion = "sec_ejec = :sec_ejec";
    for (int arriba = 0; arriba < nivel; ++arriba) {
        if (enlace == Enlace::PorId && nivel > Lado && arriba <= Lado) {
            if (arriba == Lado)
                condicion += " AND cuadra_lado_id = :cuadra_lado_id";
            continue;
        }
        condicion += QString(" AND %1 = :%1").arg(filas[arriba].columna);
    }
    return condicion;
}

} // namespace

const QString& columnaDe(Nivel nivel)
{
    return filas[nivel].columna;
}

db::Query valoresDelNivel(Nivel nivel, const Record& lugar, const QString& textos, Enlace enlace)
{
    const Filas& de = filas[nivel];
    // A name is read once for each code, not once for each block side that has it.
    const QString sql = de.conTipo ? QString(R"(SELECT %1 AS codigo, %2 FROM %3 JOIN tipo_%3 USING (tipo_%3)
                                                 WHERE sec_ejec = :sec_ejec
                                                   AND %3 IN (SELECT %3 FROM cuadra_lado WHERE %4)
                                                 ORDER BY 1)")
                                   : QString("SELECT DISTINCT %1 AS codigo, %2 FROM %3 WHERE %4 ORDER BY 1");
    return {sql.arg(de.codigo, textos, de.origen, bajoLosNivelesDe(nivel, enlace)), lugar};
}

} // namespace vask::predios
