/*
 * Runs the head of a receipt: it proposes the number, settles the payer against the register and
 * hands both over as a Recibo that still lacks its lines. While the taxpayer box is ticked, name
 * and id come from a lookup by document; unticked, the id stays 0 and the name is typed. Leaving
 * the document box, searching by name and confirming all go through that same lookup. Read
 * recibo() after confirmar() has answered true, since the document may have changed since the last
 * lookup.
 */
#include "cuentas/caja/cabecera.h"

#include "contribuyentes/padron_datos.h"
#include "ui/layout.h"

namespace vask::caja {

Cabecera::Cabecera(Screen& screen) : Panel(screen, "cntCabecera")
{
    mcargarcursor(CTipoDocumento, padron::tiposDeDocumento(padron::Tipos::Registrables));
    m_documento.tipo.from(CTipoDocumento, "rotulo", "codigo_det");

    bctextbox& txtDocumento = m_documento.numero;
    // An empty or unchanged number costs no query, and neither does a payer who is not a taxpayer.
    // A failed lookup answers false, which holds the clerk in the box.
    txtDocumento.onLeave([this, &txtDocumento] {
        return !esContribuyente() || txtDocumento.isEmpty() || !txtDocumento.isChanged() || buscarPagador();
    });
    for (const Qt::Key tecla : {Qt::Key_F1, Qt::Key_F3})
        txtDocumento.onKey(tecla, [this] { buscarPorNombre(); });

    // It never takes the focus, so that it can be cleared while the document box is refusing a stranger.
    chkContribuyente.setFocusPolicy(Qt::NoFocus);
    chkContribuyente.tip("Desmarque (Alt+N) para cobrar a quien no está registrado").onChange([this] {
        olvidarPagador();
        m_documento.tipo.focus();
    });

    Form{{txtNumeroRecibo, chkContribuyente},
         {m_documento.tipo, txtDocumento},
         {txtNombre},
         {txtDocumentoInterno},
         {txtNota}}
        .attachTo(this);
}

void Cabecera::siguiente()
{
    // After the highest number that fits none is proposed, and the cashier is asked for one.
    txtNumeroRecibo.setValue((numero() + 1) % 10'000'000'000);
    m_documento.poner({Documento::dni, ""});
    olvidarPagador();
    txtDocumentoInterno.clear();
    txtNota.clear();
}

bool Cabecera::confirmar()
{
    // A number of 0 is also what siguiente() leaves after 9999999999, because (9999999999 + 1) %
    // 10000000000 is 0.
    if (refuse(
            Message::Note,
            {{numero() == 0, "Ingrese número de recibo.....", txtNumeroRecibo},
             {m_documento.numero.isEmpty(), "Ingrese número de documento.....", m_documento.numero},
             {!esContribuyente() && txtNombre.isEmpty(), "Ingrese nombre ó razon social.....", txtNombre}}))
        return false;
    // The type or the check box may have changed since the number was typed.
    if (esContribuyente() && !buscarPagador())
        return false;
    // An early check, so that no lines are entered under a used number. Another cashier may still
    // take it meanwhile, so the screen asks again before payment.
    return !refuse(Message::Note,
                   {{numeroUsado(connection, numero()), "Número de Recibo ya existe.....", txtNumeroRecibo}});
}

Recibo Cabecera::recibo() const
{
    return {.numero = numero(),
            .propietario = ppropietarioid,
            .fecha = session.today(),
            .ano = session.gcano_eje,
            .documentoInterno = txtDocumentoInterno.text(),
            .nota = txtNota.text()};
}

Record Cabecera::datosImpresos() const
{
    const Documento documento = m_documento.valor();
    return {{"Tipo_Doc", documento.tipo},
            {"Num_Doc", documento.numero},
            {"Desc_Docum", CTipoDocumento.find({{"codigo_det", documento.tipo}})["descripcion"]},
            {"Numero_Recibo", numero()},
            {"Nombres_Cont", txtNombre.text()}};
}

void Cabecera::olvidarPagador()
{
    ppropietarioid = 0;
    txtNombre.clear();
}

bool Cabecera::buscarPagador()
{
    // Forgetting first means that a failed lookup leaves id 0 and no name, not those of the
    // previous payer.
    olvidarPagador();
    const auto pagador = padron::porDocumento(connection, m_documento.valor());
    if (refuse(Message::Note, {{!pagador, "Contribuyente no se encuentra registrado.....verifique.....",
                                m_documento.numero}}))
        return false;
    ppropietarioid = pagador->id;
    txtNombre.setValue(pagador->nombreCompleto);
    return true;
}

void Cabecera::buscarPorNombre()
{
    if (!m_documento.buscarPorNombre())
        return;
    if (esContribuyente())
        buscarPagador();
    txtDocumentoInterno.focus();
}

} // namespace vask::caja
