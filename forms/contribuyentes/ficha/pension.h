#pragma once

#include "ui/screen.h"

namespace vask::ficha {

/// Whether the taxpayer is a pensioner, which takes a DNI, and the papers that prove it.
class Pension final : public Panel {
public:
    Pension(Screen& screen, const Cursor& persona, Cursor& contribuyente);

    /// The taxpayer's columns that this panel keeps, as they are stored.
    Record columnas() const;
    /// Either way, the pensioner's data are emptied.
    void marcar(bool pensionista);

    bool rechazar();

private:
    void validarRemuneracion();
    bctextbox& dato(const QString& name, const QString& caption, const QString& columna);

    Cursor& m_contribuyente;
    Cursor& CMaestro_detalle = mcrearcursor("CMaestro_detalle");

    bccheckbox& CheckEs_pensionista =
        check("CheckEs_pensionista", "Pensionista : ", {m_contribuyente, "es_pensionista"}).texts("Si", "No");
    bctextbox& txtBase_legal =
        dato("txtBase_legal", "Base Legal", "base_legal")
            .digits(2)
            .zeroPadded()
            .pickList("RP(REGIMEN PENSIONARIO)", CMaestro_detalle, "codigo_det", "descripcion")
            .mustBeListed();
    bctextbox& txtResolucion = dato("txtResolucion", "Resolución de Alcaldía Nº", "resolucion");
    bctextbox& txtFecha_Inicio = dato("txtFecha_Inicio", "Fecha de Resolución", "fecha_inicio");
    bctextbox& txtExpediente_administrativo =
        dato("txtExpediente_administrativo", "Expediente Administrativo", "expediente_administrativo")
            .wide(16);
    bctextbox& txtEXpediente_Fecha = dato("txtEXpediente_Fecha", "Fecha Expediente", "expediente_fecha");
    bctextbox& txtRemuneracion_mensual =
        dato("txtRemuneracion_mensual", "Remuneración Mensual", "remuneracion_pensionista")
            .amount(7, 2)
            .onLeave([this] { validarRemuneracion(); });
};

} // namespace vask::ficha
