/*
 * Takes the document of the declaring taxpayer, finds or registers that person and hands the row
 * to the declaration. The type must be settled before the number, as it decides what the number
 * may hold; leaving the number starts the search. Once the declaration has its taxpayer, the
 * shared condition abierta closes both boxes, and the rest of the header only displays the row
 * held in titular.
 */
#include "declaracion/personas.h"
#include "declaracion/seccion.h"

namespace vask::declaracion {
namespace {

/// The declaring taxpayer. Once taken it stays: another taxpayer means another declaration.
class Cabecera final : public Seccion {
public:
    Cabecera(Screen& pantalla, Declaracion& declaracion) : Seccion(pantalla, "cntContribuyente", declaracion)
    {
        Row{Above{txtTipo_Documento}, Above{txtNumero_Documento},
            Above{Row{txtApe_Pat_Tit, txtApe_Mat_Tit, txtNombres_Tit}}, Above{lbEstado}}
            .attachTo(this);
        lbEstado.setFixedSize(165, 24);
        // The holder of a RUC has a single name, shown in txtApe_Pat_Tit, so the other two boxes
        // would stand empty.
        for (bctextbox* caja : {&txtApe_Mat_Tit, &txtNombres_Tit})
            caja->visibleWhen([this] { return titular["tipo_doc"] != Documento::ruc; });
    }

    // The base version is not called because this section creates no Codigo, so there are no lists
    // to reload.
    void mostrar() override
    {
        if (abierta())
            txtTipo_Documento.focus();
    }

private:
    bool validarTipo()
    {
        // A type without a description is not among those offered. It is cleared first, so the
        // answer is false for an unknown type and for an empty box alike.
        if (personas::nombreDelTipo(*this, txtTipo_Documento.value()).isEmpty())
            txtTipo_Documento.clear();
        return !txtTipo_Documento.isEmpty();
    }

    bool tomarContribuyente()
    {
        const Documento documento = Documento::de(titular);
        // An incomplete document ends here without a message from this method; a wrong length has
        // already been reported by longitudCorrecta().
        if (documento.tipo.isEmpty() || documento.numero.isEmpty() ||
            !personas::longitudCorrecta(*this, documento))
            return false;
        auto contribuyente = padron::porDocumento(connection, documento);
        if (!contribuyente) {
            say.information(personas::noRegistrado);
            // Whoever was registered is taken as the answer, even if under a document other than
            // the one typed, so the number is not searched again.
            contribuyente = personas::registrar(*this);
        }
        if (!contribuyente) {
            say.progress(personas::seleccioneUno);
            // Nobody was found or registered: the id goes back to 0 so that the declaration does
            // not point to a taxpayer.
            dj.propietario_id = 0;
            return false;
        }
        dj.tomarContribuyente(contribuyente->fila);
        return true;
    }

    Value situacion() const
    {
        // The order matters: a taxpayer with both marks is shown as Inafecto.
        return titular["es_inafecto"].flag()      ? "Contribuyente Inafecto"
               : titular["es_pensionista"].flag() ? "Contribuyente Exonerado"
                                                  : "";
    }

    bctextbox& nombre(const QString& caja, const QString& columna, const QString& tip,
                      const QString& rotulo = {})
    {
        return field(caja, rotulo, {titular, columna}).upper().displayOnly().tip(tip);
    }

    Cursor& titular = dj.SQLPredio_Propietario;
    // Declared before the boxes because their initialisers use it. It holds only for a new
    // declaration without a taxpayer, so a loaded one never opens them.
    const Condition abierta = [this] { return dj.estado() == Estado::Nueva && !dj.tieneContribuyente(); };

    bctextbox& txtTipo_Documento = personas::cajaTipo(*this, "txtTipo_Documento", "TD", {titular, "tipo_doc"})
                                       .tip("Tipo Documento")
                                       .enabledWhen(abierta)
                                       .onLeave([this] { return validarTipo(); });
    // Has to follow txtTipo_Documento, which it takes by reference to know what the number may
    // hold.
    bctextbox& txtNumero_Documento =
        personas::cajaNumero(*this, "txtNumero_Documento", "Número Documento", txtTipo_Documento,
                             {titular, "num_doc"})
            .tip("Nùmero Documento")
            .enabledWhen(abierta)
            .onChange([this] { personas::exigirTipo(*this, txtTipo_Documento, txtNumero_Documento); })
            .onLeave([this] { return tomarContribuyente(); });
    bctextbox& txtApe_Pat_Tit = nombre("txtApe_Pat_Tit", "apellido_paterno", "Apellido Paterno",
                                       "Apellidos y Nombres o Razón Social del Contribuyente");
    bctextbox& txtApe_Mat_Tit = nombre("txtApe_Mat_Tit", "apellido_materno", "Apellido Materno");
    bctextbox& txtNombres_Tit = nombre("txtNombres_Tit", "nombre", "Nombres");
    bclabel& lbEstado = label("lbEstado").bold().colour("#a03a00").shows([this] { return situacion(); });
};

} // namespace

Seccion& seccionContribuyente(Screen& pantalla, Declaracion& dj)
{
    return *new Cabecera(pantalla, dj);
}

} // namespace vask::declaracion
