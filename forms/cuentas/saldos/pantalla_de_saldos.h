#pragma once

#include "cuentas/campos_documento.h"
#include "ui/base_screens.h"

namespace vask::saldos {

/// The room for a document number on the screens of opening balances.
int digitosDeDocumento(const Value& tipo);

/// What the registration and the approval share: a taxpayer named by document, the quotas of that taxpayer,
/// and changes that stay pending until they are saved or undone.
class PantallaDeSaldos : public bcformreg {
protected:
    PantallaDeSaldos(Opener opener, const QString& name, const QString& title);

    virtual bool datachanged() const = 0;
    virtual void save() = 0;
    virtual void restore() = 0;

    /// As transact, but a failure offers to try again.
    bool intentar(const Work& work);
    /// The same, and it tells the clerk of the success.
    bool guardar(const Work& work);

    /// Looks the typed document up and shows the name. False when the registry has no such person.
    bool identificar();
    /// The value of the listed quotas of that balance.
    Decimal totalDelSaldo(const Value& saldo) const;
    /// A grid that Tab skips, in a frame whose title names the key that leads to it.
    Area& conAtajo(bcgrid& grid, const QString& titulo, Qt::Key tecla, const Item& pie = {});

    /// 0 while the document is not that of a taxpayer of the unit.
    qint64 persona_municipio_id = 0;

    Cursor& tipo_documento = mcrearcursor("tipo_documento");
    Cursor& tributo = mcrearcursor("tributo");
    Cursor& saldo_inicial = mcrearcursor("saldo_inicial");
    Cursor& saldo_inicial_cuota = mcrearcursor("saldo_inicial_cuota");

    CamposDocumento m_persona{*this, "Tipo de Documento : ", "Nro. Documento : ", digitosDeDocumento};
    bctextbox& txtNombres = field("txtNombres").displayOnly();
    bcgrid& grdSaldo_inicial_cuota;

private:
    void MGrabarCambios() final { save(); }
    void MDeshacerCambios() final { restore(); }
    void MSalir() final;
    void activated() final;
    void closing() final;

    /// Reports a failed write, and answers whether the clerk wants to try again.
    bool reintentar(const db::Error& error);
};

} // namespace vask::saldos
