/*
 * Lays out the summary sheet of a taxpayer: identity, fiscal address, exemptions, the properties
 * declared and the year's tax. The sheet is bound to SQLPredio_Expediente_Propietario, which
 * supplies the bare names in its sections, while spouse, representative, properties and tax
 * account are reached through cursors of their own. The three people share one set of column
 * names, so a single helper builds their boxes from the cursor's name.
 */
#include "reports/autoavaluo.h"
#include "reports/reports.h"

namespace vask::reports {
namespace {

std::vector<Section::Box> personaDe(const QString& papel, const QString& cursor)
{
    // Puts the cursor in front of the column, so that "SQLConyuge_Resumen" and "num_doc" become
    // "SQLConyuge_Resumen.num_doc". It captures by reference, which holds because it is only
    // called before personaDe returns; the sources must not keep it.
    const auto campo = [&](const char* columna) { return Source(cursor + '.' + columna); };
    return persona(papel, campo("tipo_doc"), campo("num_doc"),
                   joined({campo("apellido_paterno"), campo("apellido_materno")}), campo("nombre"));
}

/// A quarter of the year's tax, however many instalments the account has.
Value impuestoTrimestral(const Scope& scope)
{
    const Value anual = scope["SQLCta_Cte_Renta.insoluto"];
    // A missing tax stays null instead of turning into a quarter of 0.00. Otherwise the division
    // keeps two decimals: 250.00 gives 62.50. Four quarters need not add up to the year, as 100.01
    // gives 25.00 and so 100.00, which is why the annual figure is printed from insoluto itself.
    return anual.isNull() ? anual : anual.number().dividedBy(4, 2);
}

} // namespace

Layout r_rep_mae_hr()
{
    // Shared by the table and by the total of properties, so the number printed is that of the
    // rows listed.
    const Rows predios = related("SQLPredios_Contribuyente");
    // Widths are relative to their own row: the address rows add up to 12, 16 and 12, the
    // exemption row and the property table to 24.
    return documento(
        {.nombre = "r_rep_mae_hr",
         .titulo = "Hoja de Resumen",
         .unidad = "CurEjecutora.nombre",
         .subtitulo = prefixed("Impuesto Predial - Contribuyente ", code("propietario_id", 10))},
        "SQLPredio_Expediente_Propietario",
        {Section{"Identificación del contribuyente",
                 {personaDe("titular", "SQLPredio_Expediente_Propietario"),
                  personaDe("cónyuge", "SQLConyuge_Resumen"),
                  personaDe("representante legal", "SQLNumero_Documento")}},
         Section{"Domicilio fiscal del contribuyente o representante legal",
                 {{{"Departamento", 4, "departamento"},
                   {"Provincia", 4, "provincia"},
                   {"Distrito", 4, "distrito"}},
                  {{"Habilitación urbana", 6, joined({"nombre_tipo_habilitacion", "nombre_habilitacion"})},
                   {"Vía", 6, joined({"nombre_tipo_via", "nombre_via"})}},
                  {{"Número", 2, "numero_direccion"},
                   {"Nº alterno", 2, "numero_alterno"},
                   {"Manzana urbana", 3, "manzana_urbana"},
                   {"Lote", 2, "lote"},
                   {"Block", 2, "block"},
                   {"Dpto.", 2, "numero_departamento"},
                   {"Interior", 2, "interior"},
                   {"Km", 1, "km"}},
                  {{"Teléfono", 3, unlessZero("telefono")},
                   {"Casilla postal", 3, "casilla_postal"},
                   {"Correo electrónico", 6, "email"}}}},
         Section{"Inafectación y beneficio de pensionista",
                 {{{"Inafecto", 2, siNo("es_inafecto")},
                   {"Pensionista", 3, siNo("es_pensionista")},
                   {"Régimen pensionario", 11, joined({"base_legal", "descripcion_base_legal"})},
                   {"Expediente administrativo", 5, "expediente_administrativo"},
                   {"Pensión (S/)", 3, amount(unlessZero("remuneracion_pensionista"))}}}},
         Table{.title = "Predios declarados",
               .rows = predios,
               .columns = {{"Expediente", 3, code("predio_expediente_ori", 10)},
                           {"Habilitación urbana", 7, "habilitacion_nombre"},
                           {"Vía", 7, "via_nombre"},
                           {"Número", 3, "numero_direccion"},
                           {"Autoavalúo (S/)", 4, amount("autoavaluo")}},
               .whenEmpty = "Sin predios declarados"},
         Totals{{{"Total de predios declarados", amount(count(predios), 0)},
                 {"Base imponible", amount("SQLCta_Cte_Renta.base_imponible")},
                 {"Deducción de pensionista", amount("SQLCta_Cte_Renta.monto_beneficio_pensionista")},
                 {"Impuesto trimestral", amount(impuestoTrimestral)},
                 {"IMPUESTO ANUAL S/", amount("SQLCta_Cte_Renta.insoluto")}}},
         firmasDeDeclaracion()});
}

} // namespace vask::reports
