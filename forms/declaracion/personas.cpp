/*
 * Gives the declaration screens their shared handling of identity documents: the type and number
 * boxes, their help lists, the checks on them and the way to a registered taxpayer. The type
 * drives the rest, since it decides the number's format and which taxpayers the help lists.
 */
#include "declaracion/personas.h"

#include "contribuyentes/abrir.h"
#include "declaracion/listas_datos.h"
#include "ui/ayuda.h"

namespace vask::declaracion::personas {
namespace {

Cursor& leerTipos(Panel& panel)
{
    // The cursor is looked up by name before one is created, so repeated calls share it; its rows
    // are loaded again on each call.
    Cursor* tipos = panel.owner().cursors.findOwn("Tipo_Documento");
    if (!tipos)
        tipos = &panel.crear_cursoradapter("CTipo_Documento", "Tipo_Documento");
    // A failed load ends the action by exception, so callers can use the returned list without
    // checking it.
    if (!panel.cargar_cursoradapter(*tipos, listas::tiposDeDocumento()))
        throw Refusal();
    return *tipos;
}

} // namespace

bctextbox& cajaTipo(Panel& panel, const QString& nombre, const QString& rotulo, const Binding& columna)
{
    return panel.field(nombre, rotulo, columna).digits(2).zeroPadded().help([&panel] {
        return elegirTipo(panel);
    });
}

bctextbox& cajaNumero(Panel& panel, const QString& nombre, const QString& rotulo, const bctextbox& tipo,
                      const Binding& columna, const QString& tituloAyuda)
{
    bctextbox& numero = panel.field(nombre, rotulo, columna).chars(20);
    numero.setFixedWidth(150);
    // The handlers run long after this function returns. The panel and both boxes are captured by
    // reference and must live as long as the handlers, while the title is copied because it may be
    // a temporary.
    return numero
        .onEnter([&] {
            // The format is set on each entry because the type may have changed since the last
            // one.
            const Format formato = formatoDelNumero(tipo.value());
            formato.kind == Format::Digits ? numero.digits(formato.length) : numero.chars(formato.length);
        })
        .help([&, tituloAyuda] {
            // Without a type there is nothing to list, so the help answers an empty value.
            return tipo.isEmpty() ? Value() : elegirNumero(panel, tipo.value(), tituloAyuda);
        });
}

void exigirTipo(Panel& panel, bctextbox& tipo, bctextbox& numero)
{
    if (panel.refuse(Message::Information, {{tipo.isEmpty(), "Debe ingresar un Tipo de Documento", tipo}}))
        numero.clear();
}

QString nombreDelTipo(Panel& panel, const Value& tipo)
{
    // A code that is not in the list gives an empty text, which callers use as the test for a
    // valid type.
    return leerTipos(panel).find({{"codigo", tipo}})["descripcion"].text();
}

Value elegirTipo(Panel& panel)
{
    return ayuda(panel, {"Tipo de Documento de Identidad", leerTipos(panel), "codigo", "descripcion"});
}

Value elegirNumero(Panel& panel, const Value& tipo, const QString& titulo)
{
    return wq_ayuda_sql(
        panel, {titulo, "codigo", "descripcion", "Numero_Documento", listas::contribuyentes(tipo), true});
}

Format formatoDelNumero(const Value& tipo)
{
    // Only these two types are limited to digits; others accept any text up to their length.
    const bool soloCifras = tipo == Documento::dni || tipo == Documento::ruc;
    return {.kind = soloCifras ? Format::Digits : Format::Text, .length = Documento::digitos(tipo)};
}

Documento documentoEn(const bctextbox& tipo, const bctextbox& numero)
{
    return {tipo.value().trimmed(), numero.value().trimmed()};
}

bool longitudCorrecta(Panel& panel, const Documento& documento)
{
    const char* aviso =
        documento.tipo == Documento::dni ? "El DNI debe tener 8 caracteres" : "El RUC debe tener 11 dígitos";
    return !panel.refuse(Message::Information, {{!documento.errorDeLongitud().isEmpty(), aviso}});
}

std::optional<padron::Contribuyente> registrar(Panel& panel)
{
    // The taxpayer is read again by the document the maintenance screen answers; without a
    // document the result is empty.
    const auto documento = abrir_wq_mantenimiento_contribuyente(panel);
    return documento ? padron::porDocumento(panel.connection, *documento) : std::nullopt;
}

} // namespace vask::declaracion::personas
