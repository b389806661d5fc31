/*
 * Keeps the pensioner's tick and papers in the taxpayer's row. The tick governs the panel: it
 * enables the other boxes, and each change of it empties them through marcar(), which the form
 * also calls when the document type changes. For saving, rechazar() checks the data and columnas()
 * returns them trimmed.
 */
#include "contribuyentes/ficha/pension.h"

#include "contribuyentes/ficha_datos.h"

namespace vask::ficha {
namespace {

// Shared by marcar() and columnas(), so a column added here is both emptied and stored.
// resolucion_fecha has no box but is treated like the others.
const QStringList papeles{"base_legal",       "resolucion",       "fecha_inicio",
                          "resolucion_fecha", "expediente_fecha", "expediente_administrativo"};

} // namespace

Pension::Pension(Screen& screen, const Cursor& persona, Cursor& contribuyente)
    : Panel(screen, "cntPension"), m_contribuyente(contribuyente)
{
    mcargarcursor(CMaestro_detalle, regimenes());
    // The condition keeps a reference to the form's cursor, which must live as long as the panel.
    CheckEs_pensionista.enabledWhen([&persona] { return persona["tipo_doc"] == Documento::dni; })
        .onChange([this] {
            marcar(CheckEs_pensionista.isTicked());
            txtBase_legal.focus();
        });

    Column{Group{"Régimen Pensionario", Row{CheckEs_pensionista, txtBase_legal,
                                            descriptionOf("txtBase_legal_nombre", txtBase_legal)}},
           Group{"Doc. Municipal",
                 Row{Form{{txtResolucion, txtFecha_Inicio},
                          {txtExpediente_administrativo, txtEXpediente_Fecha, txtRemuneracion_mensual}},
                     Stretch{}}}}
        .attachTo(this);
}

bctextbox& Pension::dato(const QString& name, const QString& caption, const QString& columna)
{
    return field(name, caption, {m_contribuyente, columna}).upper().enabledWhen([this] {
        return CheckEs_pensionista.isTicked();
    });
}

void Pension::marcar(bool pensionista)
{
    // The amount goes back to 0, as in a new row, while the papers become null.
    m_contribuyente.set({{"es_pensionista", pensionista}, {"remuneracion_pensionista", 0}});
    for (const QString& columna : papeles)
        m_contribuyente.set(columna, {});
}

void Pension::validarRemuneracion()
{
    // With 850 on entry, typing 0 brings 850 back. If the box held 0 on entry it stays at 0, and
    // rechazar() stops the save.
    if (txtRemuneracion_mensual.number() <= 0)
        txtRemuneracion_mensual.setValue(txtRemuneracion_mensual.valueOnEntry());
}

Record Pension::columnas() const
{
    return recortados(
        m_contribuyente.record().only(papeles + QStringList{"es_pensionista", "remuneracion_pensionista"}));
}

bool Pension::rechazar()
{
    // Without the tick nothing is required. With it, the resolution and its date may still be left
    // empty.
    return CheckEs_pensionista.isTicked() &&
           refuse(Message::Note,
                  {{txtBase_legal.isEmpty(), "Ingrese Base Legal.....", txtBase_legal},
                   {txtExpediente_administrativo.isEmpty(), "Ingrese Expediente Administrativo.....",
                    txtExpediente_administrativo},
                   {txtEXpediente_Fecha.isEmpty(), "Ingrese la Fecha del Expediente Administrativo.....",
                    txtEXpediente_Fecha},
                   {txtRemuneracion_mensual.number() <= 0, "Ingrese la  remuneración del pensionista.....",
                    txtRemuneracion_mensual}});
}

} // namespace vask::ficha
