/*
 * Collects a tribute's monthly rate and the two dates between which it applies, and writes them
 * into the norm being edited. validar holds the checks and registrar the write, both resting on
 * the line that DialogoDeLinea describes.
 */
#include "normas/dialogo_detalle.h"

namespace vask::normas {
namespace {

/// Gives a tribute and year their monthly interest rate, or corrects the one that the norm has.
class wq_ordenanza_det1_new_tim final : public DialogoDeLinea {
public:
    explicit wq_ordenanza_det1_new_tim(Opener entrada)
        : DialogoDeLinea(entrada, "wq_ordenanza_det1_new_tim", Ofrece::SoloPredial)
    {
        mostrar(Form{{Row{txtTributo, txtTributoNombre}}, {spnAno}, {txtTim}, {txtInicio}, {txtFin}});
    }

private:
    bool validar() override
    {
        // The base's checks run first, and a failure there short-circuits, so the clerk isn't
        // shown a second message from the list below.
        return validarLinea() &&
               !refuse(Message::Question,
                       {{txtTim.isEmpty(), "Debe Ingresar el Monto TIM...", txtTim},
                        {txtInicio.isEmpty(), "Debe Ingresar la Fecha Inicio del TIM...", txtInicio},
                        {txtFin.isEmpty(), "Debe Ingresar la Fecha Fin del TIM...", txtFin}},
                       avisoDePrograma);
    }

    void registrar() override
    {
        // Built once from the base's line plus the three TIM columns, so that the update and the
        // insertion below write the same values.
        const Record tasa = linea().with({{"tim", txtTim.number()},
                                          {"fecha_inicio_tim", txtInicio.date()},
                                          {"fecha_fin_tim", txtFin.date()}});
        // A tribute and year that the norm already has are overwritten in place, which keeps them
        // from appearing twice.
        if (const CursorRow existente = lineaExistente())
            existente.set(tasa);
        else
            norma.agregarLinea(tasa);
    }

    bctextbox& txtTim = field("txtTim", "TIM").amount(3, 2).setValue(0);
    bctextbox& txtInicio = field("txtInicio", "Fecha Inicio TIM").dateOnly();
    bctextbox& txtFin = field("txtFin", "Fecha Fin TIM").dateOnly();
};

} // namespace

void abrir_wq_ordenanza_det1_new_tim(Opener entrada)
{
    openModeless<wq_ordenanza_det1_new_tim>(entrada);
}

} // namespace vask::normas
