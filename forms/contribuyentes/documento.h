#pragma once

#include "base/record.h"

namespace vask {

/// An identity document: what names a person in the registry.
struct Documento {
    static inline const QString dni = "01";
    static inline const QString ruc = "06";

    QString tipo;
    QString numero;

    bool operator==(const Documento&) const = default;

    /// The most digits that a number of this type can have. A DNI and a RUC have exactly these.
    static int digitos(const Value& tipo);
    /// What to tell the clerk of a DNI or RUC of the wrong length; empty when there is nothing wrong.
    QString errorDeLongitud() const;
    /// Only a legal entity, whose RUC begins with 20, is registered as exempt.
    bool admiteInafectacion() const { return tipo == ruc && numero.startsWith("20"); }

    /// Of a Record, a Cursor or a row with the columns tipo_doc and num_doc.
    static Documento de(const auto& fila) { return {fila["tipo_doc"].trimmed(), fila["num_doc"].trimmed()}; }
    Record columnas() const { return {{"tipo_doc", tipo}, {"num_doc", numero.trimmed()}}; }

    /// Type and number as one text, in which a dialog hands a document back.
    QString clave() const { return tipo + numero; }
    static std::optional<Documento> deClave(const Value& clave);
};

} // namespace vask
