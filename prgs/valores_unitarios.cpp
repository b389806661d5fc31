/*
 * Builds the two queries behind the table of unit values and leaves running them to the caller.
 */
#include "prgs/valores_unitarios.h"

namespace vask::valores_unitarios {

db::Query ejecutora()
{
    // No value is given here for :sec_ejec, so the connection that runs the query has to have it
    // bound.
    return {R"(SELECT e.sec_ejec, e.nombre, d.region_natural
                 FROM entidad_estado e
                 JOIN distrito d USING (departamento, provincia, distrito)
                WHERE e.sec_ejec = :sec_ejec)"};
}

// The full joins keep a letter that only some of the tables have: one found in techo alone still
// gets its row, with 0 in the other six columns. USING merges the keys of both sides, so each
// further join and the WHERE see the letter whichever table it came from.
db::Query porLetra(int ano, const Value& region)
{
    // The seven tables begin alike, but each has its own name for the letter.
    return {R"(SELECT letra,
                      coalesce(muro, 0) AS muro, coalesce(techo, 0) AS techo, coalesce(piso, 0) AS piso,
                      coalesce(puerta, 0) AS puerta, coalesce(revestimiento, 0) AS revestimiento,
                      coalesce(bano, 0) AS bano, coalesce(electrica, 0) AS electrica
                 FROM categoria_muro_aplicacion m (ano, region, letra, muro)
                 FULL JOIN categoria_techo_aplicacion t (ano, region, letra, techo) USING (ano, region, letra)
                 FULL JOIN categoria_piso_aplicacion p (ano, region, letra, piso) USING (ano, region, letra)
                 FULL JOIN categoria_puerta_aplicacion u (ano, region, letra, puerta) USING (ano, region, letra)
                 FULL JOIN categoria_revestimiento_aplica r (ano, region, letra, revestimiento)
                      USING (ano, region, letra)
                 FULL JOIN categoria_bano_aplicacion b (ano, region, letra, bano) USING (ano, region, letra)
                 FULL JOIN categoria_electrica_aplicacion e (ano, region, letra, electrica)
                      USING (ano, region, letra)
                WHERE ano = :ano AND region = :region
                ORDER BY letra)",
            {{"ano", ano}, {"region", region}}};
}

} // namespace vask::valores_unitarios
