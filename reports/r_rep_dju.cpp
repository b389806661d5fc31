/*
 * Lays out the declaration sheet that describes a property: the filing itself, its owners,
 * location, use, exemptions and transfer. The sheet is bound to SQLCursor, so the bare field names
 * in its sections are columns of that cursor, while the table of transferors takes its rows from
 * SQLPredio_Transferencia. Coded fields go through descrito, which is given the list to look in
 * and then the field that holds the code. Two fields need more than that and have their own
 * functions, which are evaluated against the scope when the sheet is filled.
 */
#include "reports/autoavaluo.h"
#include "reports/reports.h"

namespace vask::reports {
namespace {

/// The motive decides which list its specification comes from.
Value motivoEspecificado(const Scope& scope)
{
    // Motives 1, 2 and 4 look the specification up in the list motivo_especificado. Any other
    // number, 0 included, uses mod_caracteristicas.
    const int motivo = scope["motivo_declaracion"].toInt();
    const bool transfiere = motivo == 1 || motivo == 2 || motivo == 4;
    // The field read is motivo_especificado in both cases; only the list changes. The same code
    // can therefore mean different things under motive 2 and motive 3, and must not be described
    // without checking the motive. The source is evaluated here because the function has to return
    // a value.
    return descrito(transfiere ? "motivo_especificado" : "mod_caracteristicas", "motivo_especificado")
        .value(scope);
}

/// In the four digits of every other list of streets, though the data carries five.
Source codigoDeVia()
{
    // Reading the field as a number drops its leading zeros before the code is padded again: 00123
    // becomes 123 and prints as 0123. Formatting the raw text would keep the fifth digit.
    return shown([](const Scope& scope) { return scope["sec_via"].number(); }, formats::code(4));
}

} // namespace

Layout R_REP_DJU()
{
    // The box widths written out here add up to 12 in each row, for example 2 + 5 + 5 for the
    // property code, development and street. Keep that sum when adding or resizing a box, so that
    // the edges of the rows stay in step. Counts and pensions go through unlessZero, so that a
    // zero is not printed as if it had been declared.
    return documento(
        membreteDeDeclaracion("R_REP_DJU", "Datos del predio"), "SQLCursor",
        {Section{"Declaración",
                 {{{"Expediente", 3, code("predio_expediente_id", 10)},
                   {"Nº de declaración", 3, "numero_declaracion"},
                   {"Nº de recepción", 3, "numero_recepcion"},
                   {"Fecha de recepción", 3, "fecha_recepcion"}},
                  {{"Motivo", 6, descrito("motivo_declaracion", "motivo_declaracion")},
                   {"Motivo especificado", 6, motivoEspecificado}}}},
         Section{"Identificación del contribuyente",
                 {persona("titular", "tipo_documento", "codigo_documento", "apellidos", "nombres"),
                  persona("cónyuge", "tipo_documento2", "codigo_documento2", "apellidos2", "nombres2"),
                  {{"Condición de propiedad", 8, descrito("condicion_propietario", "condicion_propiedad")},
                   {"Nº de condóminos", 2, shown(unlessZero("numero_condominios"), formats::whole())},
                   {"% de propiedad", 2, shown("porcentaje_propiedad", formats::percentage())}}}},
         Section{"Ubicación del predio",
                 {{{"Código del predio", 2, shown("cod_predio", formats::cadastralCode())},
                   {"Habilitación urbana", 5, joined({"sec_zona", "nombre_zona"})},
                   {"Vía", 5, joined({codigoDeVia(), "tipo_via", "nombre_via"})}},
                  {{"Cuadra", 2, "cuadra"},
                   {"Número", 2, "num_direccion"},
                   {"Manzana urbana", 2, "manzana_urbana"},
                   {"Lote", 2, "lote"},
                   {"Block", 2, "block"},
                   {"Interior", 2, "interior"}}}},
         Section{"Datos del predio",
                 {{{"Tipo de predio", 5, descrito("tipo_predio", "tipo_predio")},
                   {"Estado de la construcción", 4, descrito("estado_construccion", "estado_predio")},
                   {"Área del terreno (m²)", 3, shown("area_terreno", formats::area())}},
                  {{"Grupo y subgrupo de uso", 5,
                    joined({joined({"grupo", "sub_grupo"}, "."), "sub_grupo_nombre"})},
                   {"Uso", 7, joined({"uso_predio", "uso_predio_nombre"})}}}},
         Section{"Inafectación y beneficio de pensionista",
                 {{{"Inafecto", 2, siNo("es_inafecto")},
                   {"Pensionista", 2, siNo("es_pensionista")},
                   {"Régimen pensionario", 6, joined({"base_legal", "descripcion_base_legal"})},
                   {"Pensión (S/)", 2, amount(unlessZero("remuneracion_pensionista"))}},
                  {{"Expediente administrativo", 3, "expediente_administrativo"},
                   {"Fecha del expediente", 3, "expediente_fecha"},
                   {"Resolución", 3, "resolucion"},
                   {"Fecha de la resolución", 3, "resolucion_fecha"}}}},
         Section{"Transferencia",
                 {{{"Fecha", 2, "fecha_transferencia"},
                   {"Documento presentado", 5, "doc_transferencia"},
                   {"Notaría", 5, "nombre_notaria"}}}},
         Table{.title = "Transferentes",
               .rows = related("SQLPredio_Transferencia"),
               .columns = {{"Documento", 4, joined({nombreEn("doc_id_persona", "tipo_doc"), "num_doc"})},
                           {"Apellidos o razón social", 4, joined({"apellido_paterno", "apellido_materno"})},
                           {"Nombres", 4, "nombre"}},
               .whenEmpty = "Sin transferentes"},
         firmasDeDeclaracion()});
}

} // namespace vask::reports
