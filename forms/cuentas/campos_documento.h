#pragma once

#include "contribuyentes/documento.h"
#include "ui/panel.h"

namespace vask {

/// A list of document types, and a number box as long as the type shown allows. It starts on the DNI.
class CamposDocumento {
public:
    using Digitos = int (*)(const Value& tipo);

    CamposDocumento(Panel& panel, const QString& rotuloTipo, const QString& rotuloNumero, Digitos digitos);
    CamposDocumento(const CamposDocumento&) = delete;

    Documento valor() const { return {tipo.value().trimmed(), numero.value().trimmed()}; }
    void poner(const Documento& documento);
    /// Opens the look-up by name and puts its answer in the boxes; false when nobody was chosen.
    bool buscarPorNombre();

    bccombobox& tipo;
    bctextbox& numero;

private:
    void ajustarNumero();

    Panel& m_panel;
    Digitos m_digitos;
};

} // namespace vask
