/*
 * Limits and checks the length of document numbers, and splits a joined key.
 */
#include "contribuyentes/documento.h"

namespace vask {

int Documento::digitos(const Value& tipo)
{
    return tipo == dni ? 8 : tipo == ruc ? 11 : 20;
}

QString Documento::errorDeLongitud() const
{
    if ((tipo != dni && tipo != ruc) || numero.size() == digitos(tipo))
        return {};
    return tipo == dni ? "El DNI es de 8 digitos...corrija" : "El RUC es de 11 digitos...corrija";
}

std::optional<Documento> Documento::deClave(const Value& clave)
{
    if (clave.isEmpty())
        return std::nullopt;
    // The first two characters are the type: "0112345678" gives "01" and "12345678".
    return Documento{clave.text().left(2), clave.text().mid(2).trimmed()};
}

} // namespace vask
