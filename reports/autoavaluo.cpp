/*
 * Supplies the parts that declaration papers share: sources that turn codes into names, the boxes
 * for a person, the letterhead and the signatures. The sources are closures evaluated against a
 * Scope while a report is made, so building them reads no cursor. The lookup itself is in
 * nombreEn, on which descrito and persona rest.
 */
#include "reports/autoavaluo.h"

#include "base/text.h"

namespace vask::reports {

Source nombreEn(const QString& lista, const Source& codigo)
{
    // Every page looks up the same few codes: the list's names are gathered once for each state of the
    // cursor, by the code as a stored text compares, trailing blanks aside, the first of each kept.
    struct Nombres {
        // Only compared, never followed; null at first, so that the first lookup gathers the
        // names.
        const Cursor* cursor = nullptr;
        quint64 revision = 0;
        /// Otherwise the codes compare as the values they are, and are looked up row by row.
        bool sonTextos = false;
        QHash<QString, Value> porCodigo;
    };
    const auto sinBlancosAlFinal = [](QStringView texto) {
        while (texto.endsWith(u' '))
            texto.chop(1);
        return texto.toString();
    };
    // Shared, so that copies of the returned source use one set of names, and the closure can
    // refill it although its own captures are const.
    auto nombres = std::make_shared<Nombres>();
    return [lista, codigo, nombres, sinBlancosAlFinal](const Scope& scope) {
        const Cursor& cursor = scope.cursors["CurDescripciones"];
        // Codes are looked up in two digits: 4 becomes "04".
        const QString clave = zeroPad(codigo.text(scope), 2);
        // Another cursor or a new revision throws away all the names and gathers them again, so a
        // change in the list shows at the next lookup.
        if (nombres->cursor != &cursor || nombres->revision != cursor.revision()) {
            const auto esTexto = [&](const QString& nombre) {
                const int columna = cursor.column(nombre);
                return columna >= 0 && cursor.columns()[columna].type == Value::Type::Text;
            };
            *nombres = {&cursor, cursor.revision(), esTexto("lista") && esTexto("codigo"), {}};
            const QString buscada = sinBlancosAlFinal(lista);
            // When either column isn't text, the loop gets an empty vector and the names stay
            // empty; the search below then asks the cursor itself each time.
            for (const CursorRow& fila : nombres->sonTextos ? cursor.rows() : std::vector<CursorRow>())
                if (const QString codigo = sinBlancosAlFinal(fila["codigo"].text());
                    sinBlancosAlFinal(fila["lista"].text()) == buscada &&
                    !nombres->porCodigo.contains(codigo))
                    nombres->porCodigo.insert(codigo, fila["descripcion"]);
        }
        if (!nombres->sonTextos)
            return cursor.find({{"lista", lista}, {"codigo", clave}})["descripcion"];
        // A code that isn't in the list gives a default Value, not an error.
        return nombres->porCodigo.value(sinBlancosAlFinal(clave));
    };
}

Source descrito(const QString& lista, const Source& codigo)
{
    // The code and its name are joined into one source when this is built, but evaluated only for
    // a code other than 0, so a 0 never shows as "00".
    return [codigo, ambos = joined({code(codigo, 2), nombreEn(lista, codigo)})](const Scope& scope) {
        return codigo.value(scope) == 0 ? QString() : ambos.text(scope);
    };
}

std::vector<Section::Box> persona(const QString& papel, const Source& tipoDoc, const Source& numDoc,
                                  const Source& apellidos, const Source& nombres)
{
    return {{"Documento del " + papel, 4, joined({nombreEn("doc_id_persona", tipoDoc), numDoc})},
            {"Apellidos o razón social", 4, apellidos},
            {"Nombres", 4, nombres}};
}

Membrete membreteDeDeclaracion(const QString& nombre, const QString& hoja)
{
    return {.nombre = nombre,
            .titulo = "Declaración Jurada de Autoavalúo",
            .unidad = "CurEjecutora.nombre",
            .subtitulo = prefixed("Impuesto Predial - " + hoja + " - Nº ", "numero_declaracion"),
            .ano = "ano_eje"};
}

Signatures firmasDeDeclaracion()
{
    return {{"Firma del contribuyente o representante legal", "Sello y firma de recepción"},
            "Declaro bajo juramento que los datos consignados en esta declaración son verdaderos."};
}

} // namespace vask::reports
