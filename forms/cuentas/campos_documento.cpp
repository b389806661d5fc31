/*
 * Keeps a document type and its number in step. Every change of type, whether by the user, by
 * poner or by the look-up by name, goes through ajustarNumero, which sets how long the number may
 * be.
 */
#include "cuentas/campos_documento.h"

#include "contribuyentes/abrir.h"

namespace vask {

CamposDocumento::CamposDocumento(Panel& panel, const QString& rotuloTipo, const QString& rotuloNumero,
                                 Digitos digitos)
    : tipo(panel.choice("cboTipoDocumento", rotuloTipo).wide(22).onChange([this] { ajustarNumero(); })),
      numero(panel.field("txtNumeroDocumento", rotuloNumero).wide(20).tip("F1: Buscar por nombre")),
      m_panel(panel), m_digitos(digitos)
{
    poner({Documento::dni, ""});
}

void CamposDocumento::poner(const Documento& documento)
{
    // The type goes first so that the box already has the right length when the number arrives; in
    // the other order a long number could be cleared.
    tipo.setValue(documento.tipo);
    ajustarNumero();
    numero.setValue(documento.numero);
}

bool CamposDocumento::buscarPorNombre()
{
    const std::optional<Documento> elegido = abrir_wq_ayuda_cont_nombre(m_panel);
    if (elegido)
        poner(*elegido);
    return elegido.has_value();
}

void CamposDocumento::ajustarNumero()
{
    // If the new type allows 8 characters, an 11-character number is emptied, while one of 8 or
    // fewer stays.
    const int digitos = m_digitos(tipo.value());
    numero.digits(digitos);
    // Cut short, it would be somebody else's number.
    if (numero.text().size() > digitos)
        numero.clear();
}

} // namespace vask
