/*
 * Finds persons by document or by names, depending on the open page, and lists them in a grid.
 * Both searches end in listar(), which fills CurContribuyente, the cursor behind the grid and the
 * source of the current document. A new person comes from the modal form as a document only, is
 * appended to that cursor and then completed from the database. The rules given by the derived
 * screen set which persons and document types are offered.
 */
#include "contribuyentes/localizador.h"

#include "contribuyentes/abrir.h"

namespace vask {

// The grid needs CurContribuyente, which is declared above grdLista and so already exists. The
// rules are moved into m_reglas, so the body must read them from there.
Localizador::Localizador(Opener opener, const QString& name, const QString& title, Reglas reglas)
    : bcformloc(opener, name, title),
      grdLista(grid("grdLista", CurContribuyente,
                    {Col("Tipo Documento", [this](const CursorRow& fila) { return descripcionDelTipo(fila); })
                         .wide(22),
                     Col("Número_documento", "num_doc").wide(16),
                     Col("Apellidos y Nombres y/o Razón Social del Contribuyente",
                         padron::nombreCompleto<CursorRow>)
                         .wide(50)
                         .stretch()})
                   .rows(16)),
      m_reglas(std::move(reglas))
{
    mcargarcursor(CurTipoDocumento, padron::tiposDeDocumento(m_reglas.tipos));
    // No row, but the columns that a new person's needs.
    mcargarcursor(CurContribuyente, padron::buscar(m_reglas.quienes, Documento{}));
    pimprimir = false;
    cboTipoDocumento.setValue(Documento::dni);
    // Fits the number box to the type that has just been set.
    ajustarNumero();

    pgfCriterios
        .add("pagDocumento", "Por &Documento", Group{"", Form{{cboTipoDocumento}, {txtNumeroDocumento}}})
        .add("pagNombres", "Por &Apellidos / Nombres",
             Group{"", Form{{txtApellidoPaterno, txtApellidoMaterno}, {txtNombre}}})
        .onTurn([this] { (porDocumento() ? txtNumeroDocumento : txtApellidoPaterno).focus(); });
    // "Buscar" follows the criteria, so that Enter leads to it.
    Column{CntCriterioBusqueda.holding(Row{pgfCriterios, cmdBuscar}), grdLista, cntBotones}.attachTo(this);
    CntCriterioBusqueda.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    txtNumeroDocumento.focus();
}

void Localizador::MBuscar()
{
    if (porDocumento()) {
        const Documento documento{cboTipoDocumento.value().text(), txtNumeroDocumento.text()};
        if (!refuse(Message::Note,
                    {{txtNumeroDocumento.isEmpty(), "Ingrese número de documento.....", txtNumeroDocumento}}))
            listar(padron::buscar(m_reglas.quienes, documento), txtNumeroDocumento);
    } else {
        // One name is enough. With all three empty the search would have no pattern to compare and
        // would list every person with stored names.
        const bool sinCriterio =
            txtApellidoPaterno.isEmpty() && txtApellidoMaterno.isEmpty() && txtNombre.isEmpty();
        if (!refuse(Message::Note, {{sinCriterio, "Ingrese algun criterio......", txtApellidoPaterno}}))
            listar(padron::buscar(m_reglas.quienes, txtApellidoPaterno.text(), txtApellidoMaterno.text(),
                                  txtNombre.text()),
                   txtApellidoPaterno);
    }
}

void Localizador::listar(const db::Query& busqueda, Control& criterio)
{
    say.progress("Buscando.....");
    grdLista.focus();
    CurContribuyente.fill(connection, busqueda);
    say.clearNote();
    // When nothing is found, the box that led the search is handed over with the message, so that
    // the clerk can correct it.
    refuse(Message::Note, {{CurContribuyente.isEmpty(), "No se encontro información.....", criterio}});
}

void Localizador::MNuevoRegistro()
{
    const auto creado = abrir_wq_mantenimiento_contribuyente(*this);
    grdLista.focus();
    if (creado) {
        // mostrarGrabado() takes the document from the current row, so the new row needs its key
        // before the names can be read.
        CurContribuyente.append(creado->columnas());
        mostrarGrabado();
    }
}

void Localizador::mostrarGrabado()
{
    // Searches among all persons, not those of m_reglas.quienes: someone just registered may fall
    // outside a narrower list, such as that of the exempt, and must still appear with the stored
    // names.
    const db::Query persona = padron::buscar(padron::Entre::Personas, documentoActual());
    CurContribuyente.set(connection.one(persona.sql, persona.parameters).value_or(Record{}));
    say.show({"Registro Grabado Correctamente", m_reglas.iconoGrabado});
}

QString Localizador::descripcionDelTipo(const CursorRow& persona) const
{
    return CurTipoDocumento.find({{"codigo_det", persona["tipo_doc"]}})["descripcion"].trimmed();
}

void Localizador::ajustarNumero()
{
    // The rules may replace the usual lengths with their own, so the digits are asked of them
    // rather than of Documento.
    txtNumeroDocumento.digits(m_reglas.digitos(cboTipoDocumento.value()));
}

} // namespace vask
