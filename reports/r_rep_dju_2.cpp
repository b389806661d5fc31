/*
 * Lays out the declaration sheet that values a property: its construction line by line, then the
 * land, then the sums that make up the assessed value. It does no arithmetic of its own on the
 * values: unit prices, depreciation and the final figures are read from SQLCarac_Valor and
 * SQLPredio_Resumen, which must be calculated beforehand. Only the columns marked as totalled are
 * summed on the sheet. A notice is added when the summary's state says that the calculation is
 * still pending.
 */
#include "reports/autoavaluo.h"
#include "reports/reports.h"

namespace vask::reports {

Layout R_REP_DJU_2()
{
    // One source of rows serves both construction tables and the count that guards the second.
    // They have to stay the same, since the reader matches a line's features to its value by the
    // secuencia and piso_predio columns that both tables carry.
    const Rows lineas = related("SQLPredio_Caracteristica");
    const Source sinValorizar = [](const Scope& scope) {
        // Only the state "A" counts as calculated; any other value brings up the notice. The
        // condition does not hide the amounts, so a pending declaration still prints its totals
        // section, and the notice is what tells the reader how to take those figures.
        return scope["SQLPredio_Resumen.estado_proceso"] != "A";
    };
    // With no construction lines, the first table says "Terreno sin construir" and the count of 0
    // leaves out the valuation table, so bare land gets one message and not two. Month and year
    // are joined with a slash after the month is padded to two digits: 3 and 1998 give 03/1998.
    // Each construction table has widths that add up to 100. The land value appears twice on
    // purpose of layout: beside its area and tariff, and again as the first term of the totals.
    return documento(
        membreteDeDeclaracion("R_REP_DJU_2", "Determinación del autoavalúo"), "SQLCursor",
        {Section{"Contribuyente y predio",
                 {persona("titular", "tipo_documento", "codigo_documento", "apellidos", "nombres"),
                  {{"Código del predio", 3, shown("cod_predio", formats::cadastralCode())},
                   {"Dirección", 5,
                    joined({"tipo_via", "nombre_via", "num_direccion", prefixed("INT. ", "interior"),
                            prefixed("MZ. ", "manzana_urbana"), prefixed("LOTE ", "lote")})},
                   {"Clasificación", 4,
                    descrito("clasificacion_predio", "SQLPredio_Caracteristica.clasificacion_predio")}}}},
         Table{.title = "Características de la construcción",
               .rows = lineas,
               .columns = {{"Nº", 4, "secuencia"},
                           {"Piso", 5, "piso_predio"},
                           {"Mes y año", 9, joined({code("mes_construccion", 2), "ano_construccion"}, "/")},
                           {"Material", 14, nombreEn("material_predominante", "material_predominante")},
                           {"Conservación", 13, nombreEn("estado_conservacion", "estado_conservacion")},
                           {"Muros y columnas", 9, Source("categoria_muro_columna").centred()},
                           {"Techos", 7, Source("categoria_techo").centred()},
                           {"Pisos", 7, Source("categoria_piso").centred()},
                           {"Puertas y ventanas", 9, Source("categoria_puerta_ventana").centred()},
                           {"Revest.", 7, Source("categoria_revestimiento").centred()},
                           {"Baños", 7, Source("categoria_bano").centred()},
                           {"Instal. eléctricas", 9, Source("categoria_electrica").centred()}},
               .whenEmpty = "Terreno sin construir"},
         When{count(lineas),
              {Table{.title = "Valorización de la construcción (S/)",
                     .rows = lineas,
                     .columns = {{"Nº", 4, "secuencia"},
                                 {"Piso", 5, "piso_predio"},
                                 {"Antigüedad (años)", 10,
                                  shown("SQLCarac_Valor.antiguedad_construccion", formats::whole())},
                                 {"Valor unitario por m²", 11, amount("SQLCarac_Valor.valor_unitario")},
                                 {"Incremento", 10, amount("SQLCarac_Valor.valor_unitario_sobretasa")},
                                 {"Deprec. %", 9,
                                  shown("SQLCarac_Valor.porcentaje_depreciacion", formats::percentage())},
                                 {"Monto depreciado", 11, amount("SQLCarac_Valor.monto_depreciado")},
                                 {"Valor unitario depreciado", 12,
                                  amount("SQLCarac_Valor.valor_unitario_depreciado")},
                                 {"Área construida (m²)", 14, shown("area_construida", formats::area()),
                                  totalled},
                                 {"Valor del área construida", 14,
                                  amount("SQLCarac_Valor.valor_area_construida"), totalled}}}}},
         Section{"Valorización del terreno",
                 {{{"Área del terreno (m²)", 1, shown("area_terreno", formats::area())},
                   {"Arancel por m² (S/)", 1, amount("SQLPredio_Resumen.arancel")},
                   {"Valor del terreno (S/)", 1, amount("SQLPredio_Resumen.valor_terreno")}}}},
         Totals{{{"Valor del terreno", amount("SQLPredio_Resumen.valor_terreno")},
                 {"Valor de la construcción", amount("SQLPredio_Resumen.valor_total_construccion")},
                 {"Valor de otras instalaciones", amount("SQLPredio_Resumen.valor_otras_instalaciones")},
                 {"Valor de áreas comunes", amount("SQLPredio_Resumen.valor_total_comun")},
                 {"AUTOAVALÚO S/", amount("SQLPredio_Resumen.autoavaluo")}}},
         When{sinValorizar,
              {Paragraph{literal("El autoavalúo de esta declaración está pendiente de cálculo.")}}},
         firmasDeDeclaracion()});
}

} // namespace vask::reports
