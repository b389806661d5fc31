#pragma once

#include "contribuyentes/padron_datos.h"
#include "ui/base_screens.h"

namespace vask {

/// A screen that finds persons by document or by names, lists them, and registers a new one with "Nuevo".
/// What can be done with the current row is for the derived screen to say, through `grdLista`.
class Localizador : public bcformloc {
protected:
    struct Reglas {
        padron::Entre quienes;
        padron::Tipos tipos;
        /// The room in the number box for each document type.
        std::function<int(const Value& tipo)> digitos = Documento::digitos;
        /// The icon of "Registro Grabado Correctamente".
        Message::Kind iconoGrabado = Message::Question;
    };

    Localizador(Opener opener, const QString& name, const QString& title, Reglas reglas);

    void MBuscar() override;
    void MNuevoRegistro() override;

    Documento documentoActual() const { return Documento::de(CurContribuyente); }
    QString descripcionDelTipo(const CursorRow& persona) const;
    /// Shows in the current row the names just stored, and says that they were.
    void mostrarGrabado();

    Cursor& CurTipoDocumento = mcrearcursor("CurTipoDocumento");
    /// The list, with the columns of padron::buscar.
    Cursor& CurContribuyente = mcrearcursor("CurContribuyente");
    bcgrid& grdLista;

private:
    void listar(const db::Query& busqueda, Control& criterio);
    void ajustarNumero();
    bool porDocumento() const { return pgfCriterios.currentIndex() == 0; }

    Reglas m_reglas;
    Pages& pgfCriterios = pages("pgfCriterios");
    bccombobox& cboTipoDocumento = choice("cboTipoDocumento", "Tipo de Documento : ")
                                       .from(CurTipoDocumento, "descripcion", "codigo_det")
                                       .onChange([this] { ajustarNumero(); });
    bctextbox& txtNumeroDocumento = field("txtNumeroDocumento", "Nro. Documento : ").wide(20);
    bctextbox& txtApellidoPaterno = field("txtApellidoPaterno", "Apellido Paterno : ").upper();
    bctextbox& txtApellidoMaterno = field("txtApellidoMaterno", "Apellido Materno : ").upper();
    bctextbox& txtNombre = field("txtNombre", "Nombres : ").upper();
};

} // namespace vask
