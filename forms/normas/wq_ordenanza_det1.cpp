/*
 * Dialog that adds one tribute line to the norm being edited, with its record type, its inclusion
 * and the norm it affects. The tribute and year come from the base class, which also makes the
 * first checks. The line goes into the working cursors only, and the entry screen stores it when
 * the norm is saved.
 */
#include "normas/dialogo_detalle.h"

namespace vask::normas {
namespace {

/// Adds a tribute line to an amnesty or a discount.
class wq_ordenanza_det1 final : public DialogoDeLinea {
public:
    explicit wq_ordenanza_det1(Opener entrada)
        : DialogoDeLinea(entrada, "wq_ordenanza_det1", Ofrece::SoloPredial)
    {
        mostrar(Form{{Row{txtTributo, txtTributoNombre}},
                     {spnAno},
                     {Row{txtRegistro, descriptionOf("txtRegistroNombre", txtRegistro)}},
                     {Row{txtInclusion, descriptionOf("txtInclusionNombre", txtInclusion)}},
                     {txtAfectada}});
    }

private:
    bool validar() override
    {
        // The boxes of this dialog are checked only if the tribute and the year have passed.
        return validarLinea() &&
               !refuse(Message::Question,
                       {{txtAfectada.isEmpty(), "Debe Ingresar la Ordenanza Afectada...", txtAfectada},
                        {txtRegistro.isEmpty(), "Debe Ingresar El Tipo de Registro...", txtRegistro},
                        {txtInclusion.isEmpty(), "Debe Ingresar La Afectación ...", txtInclusion}},
                       avisoDePrograma);
    }

    void registrar() override
    {
        // A repeated line is reported and the norm stays as it was.
        if (lineaExistente())
            return say.information("Tributo Ya Existe");
        norma.agregarLinea(linea().with({{"tipo_registro", txtRegistro.integer()},
                                         {"ind_inclusion", txtInclusion.integer()},
                                         {"ordenanza2", txtAfectada.integer()}}));
    }

    // Names only the lines, as registrar() adds nothing else.
    std::vector<Cursor*> descartables() const override { return {&norma.lineas}; }

    bctextbox& txtRegistro = field("txtRegistro", "Tipo Registro")
                                 .digits(1)
                                 .pickList("Tipo de Registro", norma.cur_tipo_registro, "codigo", "nombre")
                                 .mustBeListed();
    bctextbox& txtInclusion = field("txtInclusion", "Afectación")
                                  .digits(1)
                                  .pickList("AFECTACION", norma.cur_ind_inclusion, "codigo", "nombre")
                                  .mustBeListed();
    // The year is asked for through a callback, so it is the one in spnAno at that moment and not
    // the one at opening.
    bctextbox& txtAfectada = campoAfectada("Norma Afectada", [this] { return spnAno.value(); });
};

} // namespace

void abrir_wq_ordenanza_det1(Opener entrada)
{
    openModeless<wq_ordenanza_det1>(entrada);
}

} // namespace vask::normas
