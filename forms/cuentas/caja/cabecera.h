#pragma once

#include "cuentas/caja/caja_datos.h"
#include "cuentas/campos_documento.h"

namespace vask::caja {

/// The head of a receipt: its number, its payer and its notes.
class Cabecera final : public Panel {
public:
    explicit Cabecera(Screen& screen);

    /// Proposes the next number and forgets the payer.
    void siguiente();
    void enfocar() { m_documento.numero.focus(); }
    /// Settles who the payer is. False, after saying why, when the receipt cannot go on.
    bool confirmar();

    qint64 numero() const { return txtNumeroRecibo.integer(); }
    /// 0 for a payer who is not a taxpayer.
    qint64 propietario() const { return ppropietarioid; }
    /// The receipt without its lines.
    Recibo recibo() const;
    /// Its columns of CurDatos_Recibo.
    Record datosImpresos() const;

private:
    bool esContribuyente() const { return chkContribuyente.isTicked(); }
    void olvidarPagador();
    bool buscarPagador();
    void buscarPorNombre();

    qint64 ppropietarioid = 0;
    Cursor& CTipoDocumento = mcrearcursor("CTipoDocumento");

    bctextbox& txtNumeroRecibo = field("txtNumeroRecibo", "Nº de Recibo :").digits(10).bold();
    bccheckbox& chkContribuyente = check("chkContribuyente", "Contribuyente :").texts("&No").setValue(true);
    CamposDocumento m_documento{*this, "Tipo Documento :", "Nro.Documento :", Documento::digitos};
    bctextbox& txtNombre =
        field("txtNombre", "Nombre / Razon Social :").chars(150).upper().enabledWhen([this] {
            return !esContribuyente();
        });
    bctextbox& txtDocumentoInterno = field("txtDocumentoInterno", "Documento Interno :");
    bctextbox& txtNota = field("txtNota", "Nota :").chars(100);
};

} // namespace vask::caja
