#include "reports/autoavaluo.h"

#include "base/text.h"

namespace vask::reports {

Source nombreEn(const QString& lista, const Source& codigo)
{
    // Every page looks up the same few codes: the row found for each is kept while it stands.
    struct Halladas {
        const Cursor* nombres = nullptr;
        QHash<QString, CursorRow> filas;
    };
    auto halladas = std::make_shared<Halladas>();
    return [lista, codigo, halladas](const Scope& scope) {
        const Cursor& nombres = scope.cursors["CurDescripciones"];
        if (halladas->nombres != &nombres)
            *halladas = {&nombres, {}};
        const QString clave = zeroPad(codigo.text(scope), 2);
        if (const auto fila = halladas->filas.constFind(clave); fila != halladas->filas.cend() && *fila &&
                                                                (*fila)["codigo"] == clave &&
                                                                (*fila)["lista"] == lista)
            return (*fila)["descripcion"];
        const CursorRow fila = nombres.find({{"lista", lista}, {"codigo", clave}});
        if (fila)
            halladas->filas.insert(clave, fila);
        return fila["descripcion"];
    };
}

Source descrito(const QString& lista, const Source& codigo)
{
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
