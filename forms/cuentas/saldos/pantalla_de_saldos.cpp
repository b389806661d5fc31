/*
 * Gives the opening-balance screens their common ground: a document typed by the clerk is resolved
 * to a person and a taxpayer id, quotas are listed and totalled, and writes go through one path
 * that reports failures. Derived screens hand their work to guardar or intentar; a failed
 * transaction reaches reintentar, which either restores the screen's data or asks the clerk, whose
 * answer may lead back into the loop. What counts as unsaved is left to the derived datachanged,
 * save and restore.
 */
#include "cuentas/saldos/pantalla_de_saldos.h"

#include "contribuyentes/padron_datos.h"
#include "cuentas/cuotas_reglas.h"
#include "cuentas/importes.h"

#include <QApplication>
#include <QStatusBar>

namespace vask::saldos {
namespace {

// The grid column and totalDelSaldo both use this function, so a balance's total is the sum of the
// values shown in that column.
Decimal valorTotal(const CursorRow& cuota)
{
    return cuotas::deudaActualizada(cuota) + cuota["importe_emision"].number();
}

// The cursor is captured by reference and searched when a cell is worked out, so tributos may be
// filled after the grid exists but must outlive it.
std::vector<Col> columnasDeCuotas(const Cursor& tributos)
{
    const auto concepto = [&tributos](const CursorRow& cuota) {
        return tributos.find({{"tributo", cuota["tributo"]}})["nombre"];
    };
    return {Col("Concepto", concepto).wide(16),
            Col("Año", "ano_aplicacion").centred(),
            Col("Cuota", "cuota").centred(),
            Col("Valor Histórico", "importe_cuota").wide(10),
            Col("Intereses", "importe_tim").wide(10),
            Col("Ajustes", "importe_ipm").wide(10),
            Col("Valor Total", valorTotal).amount().wide(11),
            Col("Vencimiento", "fecha_vencimiento").centred(),
            Col("Fecha Registro", "fecha_registro").centred(),
            Col("Glosa", "nota").wide(25).stretch()};
}

} // namespace

int digitosDeDocumento(const Value& tipo)
{
    return tipo == Documento::dni ? 8 : 20;
}

PantallaDeSaldos::PantallaDeSaldos(Opener opener, const QString& name, const QString& title)
    : bcformreg(opener, name, title),
      grdSaldo_inicial_cuota(grid("grdSaldo_inicial_cuota", saldo_inicial_cuota, columnasDeCuotas(tributo)))
{
    pdeshacercambios = pgrabarcambios = true;
    mcargarcursor(tipo_documento, padron::tiposDeDocumento(padron::Tipos::Activos));
    m_persona.tipo.from(tipo_documento, "descripcion", "codigo_det");
    m_persona.numero.onKey(Qt::Key_F1, [this] {
        if (m_persona.buscarPorNombre())
            moveOn();
    });
}

bool PantallaDeSaldos::intentar(const Work& work)
{
    // std::exchange clears the flag before each attempt, so another one takes place only if
    // reintentar has answered true; any other failure ends the loop with false.
    for (bool otraVez = true; std::exchange(otraVez, false);)
        if (transact(work, [&](const db::Error& error) { otraVez = reintentar(error); }))
            return true;
    return false;
}

bool PantallaDeSaldos::guardar(const Work& work)
{
    if (!intentar(work))
        return false;
    say.information("Sus cambios han sido guardados.");
    return true;
}

bool PantallaDeSaldos::reintentar(const db::Error& error)
{
    if (error.number() == db::Error::InUse) {
        say.warning("Ha ocurrido un conflicto de actualización [108]\n"
                    "Los datos ingresados a partir de su última grabación serán desechados.");
        restore();
        return false;
    }
    QApplication::beep();
    const Answer respuesta = say.show({error.message() + "\nProcedimiento: " + objectName() + "\nLínea: 0",
                                       Message::Stop, "Error", Message::Buttons::AbortRetryIgnore});
    // MSalir declines to close while changes are pending. Either way the answer is not Retry, so
    // the attempt ends here.
    if (respuesta == Answer::Abort)
        MSalir();
    return respuesta == Answer::Retry;
}

bool PantallaDeSaldos::identificar()
{
    // The two lookups are independent: a person can be in the registry without being a taxpayer,
    // which gives true with persona_municipio_id at 0.
    const db::Query busqueda = padron::buscar(padron::Entre::Personas, m_persona.valor());
    const auto persona = connection.one(busqueda.sql, busqueda.parameters);
    const auto contribuyente = padron::porDocumento(connection, m_persona.valor());
    txtNombres.setValue(persona ? padron::nombreCompleto(*persona) : "DOCUMENTO NO REGISTRADO");
    persona_municipio_id = contribuyente ? contribuyente->id : 0;
    return persona.has_value();
}

Decimal PantallaDeSaldos::totalDelSaldo(const Value& saldo) const
{
    return sumar(saldo_inicial_cuota.rowsWhere({{"saldo_inicial_id", saldo}}), valorTotal);
}

Area& PantallaDeSaldos::conAtajo(bcgrid& grid, const QString& titulo, Qt::Key tecla, const Item& pie)
{
    // With Qt::Key_F5 and the title "Saldos del Documento" the frame reads "Saldos del Documento
    // (F5)".
    hotKey(tecla, [&grid] { grid.focus(); });
    return area("cnt_" + grid.objectName(), QString("%1 (%2)").arg(titulo, QKeySequence(tecla).toString()))
        .holding(Column{grid.skipTab(), pie});
}

void PantallaDeSaldos::MSalir()
{
    if (!refuse(Message::Information, {{datachanged(), "Debe grabar o deshacer sus últimos cambios."}}))
        finish();
}

void PantallaDeSaldos::activated()
{
    if (session.mainWindow)
        session.mainWindow->statusBar()->showMessage(windowTitle());
}

void PantallaDeSaldos::closing()
{
    if (session.mainWindow)
        session.mainWindow->statusBar()->clearMessage();
}

} // namespace vask::saldos
