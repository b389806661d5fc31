/*
 * Opens, without blocking the other windows, a search for a person among the active document
 * types, and from the menu of the result list passes the current document on to the registration
 * of opening balances. The search itself comes from Localizador; its options and the menu entry
 * are set here.
 */
#include "contribuyentes/localizador.h"
#include "cuentas/abrir.h"
#include "cuentas/saldos/dialogos.h"
#include "cuentas/saldos/pantalla_de_saldos.h"

namespace vask {
namespace {

/// Finds the person whose opening balances are to be registered.
class wq_saldo_inicial final : public Localizador {
public:
    explicit wq_saldo_inicial(Opener opener)
        : Localizador(opener, "wq_saldo_inicial", "SALDOS INICIALES",
                      {.quienes = padron::Entre::Personas,
                       .tipos = padron::Tipos::Activos,
                       .digitos = saldos::digitosDeDocumento,
                       .iconoGrabado = Message::Information})
    {
        Shape2.setEnabled(false);
        // hasCurrent is evaluated when this callback fills the menu, not once at construction.
        grdLista.menu([this](Menu& menu) {
            menu.add(
                "&Ir a Registro", [this] { MVerRegistro(); }, CurContribuyente.hasCurrent());
        });
    }

private:
    void MVerRegistro() { saldos::abrir_wq_saldo_inicial_registro(*this, documentoActual()); }
};

} // namespace

void abrir_wq_saldo_inicial(Opener opener)
{
    openModeless<wq_saldo_inicial>(opener);
}

} // namespace vask
