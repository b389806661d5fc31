/*
 * Shows a taxpayer's account for the session's year as two lists of instalments, paid and pending,
 * without editing them. The constructor looks up the latest account and, if there is one,
 * leerCuotas reads the pending instalments and the complete set in one transaction. Whether an
 * instalment is paid is not read but derived: it is in the complete set and not among the pending
 * ones. Both groups are then copied, with their status, into CuCta_Cte, and the preview button
 * stays disabled while that is empty. Without an account a message appears and the screen opens
 * with empty lists.
 */
#include "cuentas/abrir.h"
#include "cuentas/cuentas_datos.h"
#include "cuentas/cuotas_reglas.h"
#include "cuentas/importes.h"
#include "report/output.h"
#include "reports/reports.h"
#include "ui/base_screens.h"

namespace vask {
namespace {

// Gives the amount columns one common format, in which a zero shows as blank.
Col importe(Col columna)
{
    return columna.amount().wide(10).blankWhenZero();
}

/// `finales` follow the updated debt. Each column has its format of its own: without an account the
/// lists are never read, and would otherwise open at the width of a long text.
std::vector<Col> columnas(const Col& cuota, const QString& emision, std::initializer_list<Col> finales)
{
    // The factor and the updated debt are passed as functions and worked out from each row. The
    // totals and leerCuotas use the same functions, so their figures agree with the grid's.
    std::vector<Col> todas{cuota,
                           Col("Recibo Emisión", "numero_recibo_emision").digits(10).zeroPadded().centred(),
                           Col("F.Vencimiento", "fecha_vencimiento").dateOnly().centred(),
                           importe({"Importe Cuota", "importe_cuota"}),
                           importe({emision, "importe_emision"}),
                           Col("Factor", cuotas::factor).amount(2),
                           importe({"Deuda Actualizada", cuotas::deudaActualizada})};
    todas.insert(todas.end(), finales);
    return todas;
}

// The text is the same on every row, since the list itself determines the status. It is captured
// by value because the column outlives this call.
Col estado(const QString& texto)
{
    return Col("Estado", [texto](const CursorRow&) { return texto; }).wide(9).centred();
}

/// The statement of a taxpayer's account of the year: the instalments paid, and those still owed.
class wq_cta_cte2 final : public sform {
public:
    // The title reads the session through opener, as the base class is not built yet at that
    // point. The account is looked up once it is, and 0 means that the year has none.
    wq_cta_cte2(Opener opener, qint64 propietario)
        : sform(opener, "wq_cta_cte2",
                "Estado de Cuenta Corriente por Contribuyente-Período " +
                    zeroPad(opener.session.gcano_aplicacion, 4)),
          propietario_id(propietario),
          cta_cte_renta_id(cuentas::ultimaCuenta(connection, propietario, session.gcano_aplicacion))
    {
        cargar_cursoradapter(CurEntidad_Estado, cuentas::entidad());
        cargar_cursoradapter(CurContribuyente, cuentas::contribuyente(propietario_id));
        if (cta_cte_renta_id == 0)
            say.stop("No se ha generado la Cuenta Corriente del Contribuyente seleccionado");
        else
            leerCuotas();

        Column{
            "Nota Importante : Solo se va a visualizar la última Cuenta Corriente Generada y no se va incluir "
            "en la visualización los pagos que se estén generando en caja en este momento.",
            pages("pgfEstado")
                .add("pagPredial", "Estado de Cuenta Corriente Predial",
                     Column{
                         "Cuotas Canceladas : Se muestra información de todas aquellas cuotas del Impuesto "
                         "Predial que han sido cancelada(s) en caja.",
                         grdCanceladas,
                         "Cuotas Pendientes de Cancelación : Se muestra información de todas aquellas cuotas "
                         "del Impuesto Predial que no han sido cancelada(s) en caja mas sus respectivos "
                         "ajustes e interéses.",
                         grdPendientes,
                         Row{area("cntCanceladas", "Resumen Cuentas Canceladas")
                                 .holding(Row{txtImporteCancelado, txtTotalCancelado}),
                             area("cntPendientes", "Resumen Cuentas Pendientes")
                                 .holding(Row{txtImportePendiente, txtTotalPendiente})}}),
            Row{Stretch{}, cmdImprimir, cmdSalir}}
            .attachTo(this);
    }

private:
    /// Both lists or neither: without the pending ones, every instalment would pass for paid.
    void leerCuotas()
    {
        // The results wait in local variables until the transaction has succeeded. If it fails,
        // neither cursor is touched, and both lists and CuCta_Cte stay empty.
        db::Result pendientes, todas;
        const auto leer = [&](db::Transaction& tx) {
            pendientes = cuentas::deuda(tx, propietario_id, cuentas::Cuotas::Pendientes, cta_cte_renta_id);
            todas = cuentas::deuda(tx, propietario_id, cuentas::Cuotas::Todas, cta_cte_renta_id);
        };
        if (!transact(leer, ""))
            return;

        SQLtmp_cta_cte.assign(pendientes);
        SQLtmp_cta_cte_canc.assign(todas);
        // With instalments 1 to 4 in the complete set and 3 and 4 pending, this leaves 1 and 2 as
        // paid. Comparing the instalment number is enough because both results belong to the same
        // account. The pending cursor must stay loaded as long as the filter is in use.
        SQLtmp_cta_cte_canc.setFilter([this](const CursorRow& cuota) {
            return !SQLtmp_cta_cte.find({{"cuota", cuota["cuota"]}});
        });

        // This has to follow the filter. Otherwise the pending instalments would enter CuCta_Cte
        // twice, once with S and once with N.
        for (const CursorRow& cuota : SQLtmp_cta_cte_canc.rows())
            CuCta_Cte.appendFrom(cuota.record().with(
                {{"Cancelado", "S"}, {"Factor", cuotas::factor(cuota)}, {"Desc_Situacion", "CANCELADO"}}));
        for (const CursorRow& cuota : SQLtmp_cta_cte.rows())
            CuCta_Cte.appendFrom(cuota.record().with(
                {{"Cancelado", "N"}, {"Factor", cuotas::factor(cuota)}, {"Desc_Situacion", "PENDIENTE"}}));
    }

    const qint64 propietario_id;
    const qint64 cta_cte_renta_id;

    Cursor& CurEntidad_Estado = crear_cursoradapter("CEntidad_Estado", "CurEntidad_Estado");
    Cursor& CurContribuyente = crear_cursoradapter("CContribuyente", "CurContribuyente");
    // These two cursors must stay declared above the grids and totals, whose initialisers take
    // them by reference.
    Cursor& SQLtmp_cta_cte = cursors.create("SQLtmp_cta_cte");
    Cursor& SQLtmp_cta_cte_canc = cursors.create("SQLtmp_cta_cte_canc");
    // Cancelado, Factor and Desc_Situacion do not come from the query's rows: leerCuotas adds
    // them, with the factor stored as a plain number.
    Cursor& CuCta_Cte = localCursor(
        "CuCta_Cte",
        "Sec_Ejec N(6), Tributo N(6), Cta_Cte_Renta_ID N(10), Cuota N(2), Importe_Cuota N(18,2), "
        "Importe_Tim N(18,2), Importe_Ipm N(18,2), Amnistiable C(1), Amnistiadora C(1), Fecha_Vencimiento D, "
        "Ano_Aplicacion N(4), Propietario_ID N(10), Importe_Descuento N(18,2), Descripcion_Tributo C(150), "
        "Situacion C(1), Pago_A_Cuenta N(18,2), Cancelado C(1), Factor N(18,2), Desc_Situacion C(50)");

    bcgrid& grdCanceladas =
        grid("grdCanceladas", SQLtmp_cta_cte_canc,
             columnas(Col("Cuota", "cuota").as(formats::instalment()).centred(), "D. Emisión",
                      {importe({"Interés", "importe_tim"}),
                       importe({"Total Deuda", cuotas::deudaActualizada}), estado("Cancelado")}))
            .rows(5);
    bcgrid& grdPendientes =
        grid("grdPendientes", SQLtmp_cta_cte,
             columnas(Col("Cuota", "cuota").as(formats::instalment()).centred(), "D.Emisión",
                      {importe({"Total Deuda", cuotas::deudaActualizada}), estado("Pendiente")}))
            .rows(5);

    // The totals of paid instalments run on the filtered cursor, like their grid. With four
    // instalments of 50.00 and two of them pending, each group adds up to 100.00.
    bctextbox& txtImporteCancelado =
        campoSuma(*this, "txtImporteCancelado", "Importe Cuota", SQLtmp_cta_cte_canc, "importe_cuota");
    bctextbox& txtTotalCancelado =
        campoSuma(*this, "txtTotalCancelado", "Total Deuda", SQLtmp_cta_cte_canc, cuotas::deudaActualizada)
            .bold();
    bctextbox& txtImportePendiente =
        campoSuma(*this, "txtImportePendiente", "Importe Cuota", SQLtmp_cta_cte, "importe_cuota")
            .blankWhenZero();
    bctextbox& txtTotalPendiente =
        campoSuma(*this, "txtTotalPendiente", "Total Deuda", SQLtmp_cta_cte, cuotas::deudaActualizada).bold();

    // The condition is false without an account, after a failed read and for an account without
    // instalments.
    bccommandbutton& cmdImprimir = button("cmdImprimir", "&Estado Cuenta Corriente Arbitrios",
                                          [this] { report::preview(*this, {reports::r_cuenta_corriente()}); })
                                       .withPicture("preview")
                                       .tip("Vista Previa de la Cuenta Corriente")
                                       .enabledWhen([this] { return !CuCta_Cte.isEmpty(); });
    bccommandbutton& cmdSalir =
        button("cmdSalir", "&Salir", [this] { finish(); }).withPicture("close").cancels();
};

} // namespace

void abrir_wq_cta_cte2(Opener opener, qint64 propietario_id)
{
    runModal<wq_cta_cte2>(opener, propietario_id);
}

} // namespace vask
