/*
 * Declares the panel of document, names and exemption, whose boxes write straight into the two
 * cursors that the form lends it. The cursors must outlive the panel, since it keeps references
 * and works out the document again from the person's row whenever it is asked.
 */
#pragma once

#include "contribuyentes/abrir.h"
#include "ui/small_print.h"

namespace vask::ficha {

/// The person's document and names, and the exemption, which depends on the document.
class Identidad final : public Panel {
public:
    Identidad(Screen& screen, Cursor& persona, Cursor& contribuyente, ModoFicha modo, bool propio,
              Action alCambiarTipo);

    Documento documento() const { return Documento::de(m_persona); }
    /// The columns of the person's names, as they are stored.
    Record nombres() const;

    // Both checks return true when the data are refused. The second queries the database, and the
    // form leaves it for last.
    bool rechazar();
    bool rechazarRepetido();

private:
    bool esEmpresa() const { return documento().tipo == Documento::ruc; }
    bool puedeSerInafecto() const;
    void vestir();
    void cambiarTipo();
    bool validarNumero();
    bctextbox& campoNombre(const QString& name, const QString& caption, const QString& columna);

    Cursor& m_persona;
    Cursor& m_contribuyente;
    const bool m_nuevo;
    // Run at the end of cambiarTipo(); the form uses it to empty the pensioner's data, which
    // belong to another panel.
    const Action m_alCambiarTipo;
    Cursor& CTipoDocumentoReg = mcrearcursor("CTipoDocumentoReg");

    bccombobox& cboTipoDocumento =
        choice("cboTipoDocumento", numbered(1, "Tipo Documento"), {m_persona, "tipo_doc"})
            .from(CTipoDocumentoReg, "rotulo", "codigo_det")
            .wide(24)
            .onChange([this] { cambiarTipo(); });
    bctextbox& txtNumeroDocumento =
        field("txtNumeroDocumento", numbered(2, "Nº Documento"), {m_persona, "num_doc"})
            .wide(20)
            .onLeave([this] { return validarNumero(); });
    bctextbox& txtFecha_actualizacion =
        field("txtFecha_actualizacion", numbered(0, "Fecha de Inscripción : ")).dateOnly().displayOnly();
    // The caption has no text yet because vestir() sets it, as a surname or a company's name.
    bctextbox& txtApellidoPaterno = campoNombre("txtApellidoPaterno", numbered(4, ""), "apellido_paterno");
    bctextbox& txtApellidoMaterno =
        campoNombre("txtApellidoMaterno", numbered(5, "Apellido Materno"), "apellido_materno");
    bctextbox& txtNombre = campoNombre("txtNombre", numbered(6, "Nombres"), "nombre");
    // Bound to the taxpayer's row, unlike the names, so nombres() does not carry it and the form
    // adds it when saving.
    bccheckbox& CheckEs_inafecto =
        check("CheckEs_inafecto", numbered(3, "Impuesto Predial : "), {m_contribuyente, "es_inafecto"})
            .texts("Inafecto", "Afecto");
};

} // namespace vask::ficha
