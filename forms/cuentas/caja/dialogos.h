#pragma once

#include "ui/base_screens.h"

// The cashier's dialogs. They work on the cashier's cursors, write nothing to the database, and answer
// whether the clerk accepted.

namespace vask::caja {

bool abrir_wq_caja_registro_predial(Opener opener, int tributo, const QString& nombre);
bool abrir_wq_caja_registro_otros(Opener opener, int tributo, const QString& nombre);
/// The cash handed over, and the change given back; both 0 when the cash was not counted.
struct Efectivo {
    Decimal entregado;
    Decimal vuelto;
};
/// Fills `efectivo` when the clerk accepts.
bool abrir_wq_caja_registro_pago(Opener opener, Decimal total, Efectivo& efectivo);
void abrir_wq_caja_consulta_pago(Opener opener, qint64 propietario, int cuota);

inline const Message montoNoValido{"Monto no es valido.....", Message::Note};

/// Of a row of CurRecDet.
Decimal totalDeLinea(const CursorRow& linea);

/// The sums of principal, interest, adjustment and discount over instalments or payments, and one more.
Area& filaDeTotales(Panel& panel, const Cursor& filas, bctextbox& ultimo);

/// A dialog that is left through "Aceptar" or "Cancelar". Its amounts admit the minus sign in order to
/// refuse it: were the key ignored, -90 would enter as 90.
class Dialogo : public bcform {
public:
    using bcform::bcform;

protected:
    /// False keeps the dialog open.
    virtual bool aceptar() = 0;

    bccommandbutton& cmdAceptar = button("cmdAceptar", "&Aceptar", [this] {
                                      if (aceptar())
                                          finish("OK");
                                  }).withPicture("ok");
    bccommandbutton& cmdCancelar =
        button("cmdCancelar", "&Cancelar", [this] { finish(); }).withPicture("cancel").cancels();
};

} // namespace vask::caja
