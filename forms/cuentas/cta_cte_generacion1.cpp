/*
 * Generates or cancels a taxpayer's property tax account for the session's year and shows the
 * result. On opening it loads the declarations and any account already there; m_generada then
 * decides which of the two actions is enabled. Generating takes two steps, each in its own
 * transaction: the assessed properties are marked, then the account is built from them. After
 * either action the header, instalment and base cursors are loaded again, and the result pages are
 * bound to these.
 */
#include "cuentas/abrir.h"
#include "cuentas/cuentas_datos.h"
#include "ui/base_screens.h"

namespace vask {
namespace {

// Tells which declarations are not ready: the assessment is still 0, or its process ended in state
// R. The red rows of the grid and the question in generar share this test, so the user is asked
// about just the rows that stand out.
bool sinAutoavaluo(const CursorRow& declaracion)
{
    return declaracion["autoavaluo"] == 0 || declaracion["estado_proceso"] == "R";
}

/// A taxpayer's declarations of the year, and the account that is generated from them.
class cta_cte_generacion1 final : public sform {
public:
    cta_cte_generacion1(Opener opener, qint64 propietario)
        : sform(opener, "cta_cte_generacion1",
                "Generación de la Cuenta Corriente Impuesto Predial por Contribuyente-Período " +
                    zeroPad(opener.session.gcano_aplicacion, 4)),
          propietario_id(propietario)
    {
        // The declarations come first, because the base cursor is related to them below.
        cargar_cursoradapter(CurExpediente_Propietario,
                             cuentas::declaraciones(propietario_id, ano_aplicacion));
        buscarCuenta();
        // Ties the base rows to the declaration selected in the grid by expediente, so the base
        // page shows what that declaration brought to the account.
        CurCta_Cte_Renta_DJ.relateTo(CurExpediente_Propietario, {"predio_expediente_id"});

        pgfResultados
            .add("pagCuenta", "Cuenta Co&rriente Contribuyente",
                 Column{Form{{txtCuenta}, {txtFecha}, {txtBase}, {txtInsoluto}}, Stretch{}})
            .add("pagCuotas", "C&uotas Generadas", grdCuotas)
            .add("pagBase", "&Base Imponible",
                 area("cntBase", "Base Imponible Aplicada").holding(Form{{txtExpediente}, {txtAutoavaluo}}));
        Column{advertencia(), declaraciones(), txtMensaje,
               area("cntResultados", "Ver Resultados Obtenidos.").holding(pgfResultados),
               Row{Stretch{}, cmdGenerar, cmdCancelar, cmdSalir}}
            .attachTo(this);
    }

private:
    Area& advertencia()
    {
        return area("cntAdvertencia", "ADVERTENCIA")
            .holding(Column{
                "Este procedimiento va a realizar el Cálculo de la Cuenta Corriente del Impuesto Predial "
                "POR CONTRIBUYENTE.",
                "Solo se van a tomar en cuenta aquellas DJU's en las cuales se ha generado el proceso de "
                "Autoavaluo.",
                "Aquellos registros (DJU's) que no han pasado por este proceso van a ser omitidos para el "
                "Cálculo de las Cuotas del Impuesto Predial.",
                "Si es que desea volver a hacer el cálculo de la Cuenta Corriente, primero tiene que cancelar "
                "la que se generó con anterioridad para poder continuar."});
    }

    Area& declaraciones()
    {
        return area("cntDeclaraciones", "DJU's  registradas por Contribuyente.")
            .holding(
                Column{grdDeclaraciones,
                       "Si es Estado esta en R, significa que ocurrió algún error al momento de generar "
                       "el proceso de Autoavaluo.",
                       "Si la columna Autoavaluo esta en 0 CERO, significa que esta pendiente el proceso "
                       "de generación de Autoavaluo en el registro que se presenta."});
    }

    // Takes the state from the database, both on opening and after a cancellation. The value 0
    // means no account, and it is still passed on so that the loads replace what the pages showed
    // before.
    void buscarCuenta()
    {
        const qint64 cuenta = cuentas::ultimaCuenta(connection, propietario_id, ano_aplicacion);
        m_generada = cuenta != 0;
        resultados_generacion(cuenta);
    }

    // The three cursors are loaded together for the same account; reloading only some would mix
    // the header of one account with the instalments or bases of another.
    void resultados_generacion(qint64 cuenta)
    {
        cargar_cursoradapter(CurCta_Cte_Renta, cuentas::cabecera(cuenta));
        cargar_cursoradapter(CurCta_Cte_Renta_Cuota, cuentas::cuotas(cuenta));
        cargar_cursoradapter(CurCta_Cte_Renta_DJ, cuentas::bases(cuenta));
    }

    void generar()
    {
        // The question appears only if some declaration is not ready, and declining it stops
        // before anything is written.
        if (CurExpediente_Propietario.findIf(sinAutoavaluo) &&
            !say.confirm("Tiene que efectuar proceso de generación de Autoavaluo en los registros con valor "
                         "CERO o Estado de Proceso Rechazado\nDesea continuar"))
            return;
        say.warning("Si es que desea volver a generar el Cálculo de la Cuenta Corriente, primero tiene que "
                    "cancelar la que se generó con anterioridad para poder continuar.");
        // The marks must be in place before the account is generated, so a failure in the first
        // step skips the second.
        if (actualizar_estado_proceso())
            genera_cta_cte();
    }

    // Collects the properties whose assessment is above 0 and marks them for the year. A row at 0
    // is skipped, one at 45000 is taken. A property with two expedientes can enter the list twice,
    // which does no harm, as the update only tests membership. The marks have their own
    // transaction and stay even if the generation that follows is refused.
    bool actualizar_estado_proceso()
    {
        say.progress("Espere un momento por favor .... actualizandose estado de proceso");
        std::vector<Value> predios;
        for (const CursorRow& declaracion : CurExpediente_Propietario.rows())
            if (declaracion["autoavaluo"] > 0)
                predios.push_back(declaracion["predio_id"]);
        return transact([&](db::Transaction& tx) { cuentas::marcarEnProceso(tx, predios, ano_aplicacion); },
                        "");
    }

    void genera_cta_cte()
    {
        say.progress("Espere un momento por favor .... generándose la Cuenta Corriente ... ");
        cuentas::Generacion salida;
        // A false here means that the transaction failed, and the screen keeps what it had. A
        // refusal by the database function is another matter: the transaction succeeds and
        // salida.generada carries the answer, so the message and the account returned are still
        // shown below.
        if (!transact(
                [&](db::Transaction& tx) { salida = cuentas::generar(tx, propietario_id, ano_aplicacion); },
                ""))
            return;
        if (!salida.generada)
            say.warning("Problemas al Generar la Cuenta Corriente \nMensaje de Error : " + salida.mensaje);
        m_generada = salida.generada;
        txtMensaje.setValue(salida.mensaje.toUpper());
        // After a refusal this may be the account that the year already has, so the pages show it
        // instead of going blank.
        resultados_generacion(salida.cuenta);
    }

    // Deletes the generated account if the rules in cuentas::cancelar allow it. The screen changes
    // only after a real deletion: a failed transaction, a missing account or registered payments
    // all return early.
    void cancelar_cuenta()
    {
        using enum cuentas::Cancelacion;
        say.progress("Espere un momento por favor .... buscando Cuenta Corriente generada ...");
        cuentas::Cancelacion salida{};
        // The order around the || matters: salida starts out as Cancelada, so it means something
        // only once the transaction has succeeded.
        if (!transact(
                [&](db::Transaction& tx) { salida = cuentas::cancelar(tx, propietario_id, ano_aplicacion); },
                "") ||
            refuse(
                Message::Information,
                {{salida == SinCuenta, "No se ha generado Cuenta Corriente. No se tiene nada por cancelar"},
                 {salida == ConPagos, "No se puede Cancelar Generación de Cuenta Corriente por que el\n"
                                      "Contribuyente ya tiene registrado pagos en Caja"}}))
            return;
        txtMensaje.clear();
        // Searches again instead of assuming that none is left, because cancelar spares accounts
        // that come from an opening balance.
        buscarCuenta();
    }

    bctextbox& dato(const QString& name, const QString& caption, const Binding& binding)
    {
        return field(name, caption, binding).displayOnly().wide(16);
    }

    const qint64 propietario_id;
    // Read once on opening, so the queries, the marks and the generation of one window all work on
    // the same year.
    const int ano_aplicacion = session.gcano_aplicacion;
    // Enables exactly one of the generate and cancel buttons at a time. It must be updated
    // whenever the account shown changes.
    bool m_generada = false;

    Cursor& CurExpediente_Propietario =
        crear_cursoradapter("CExpediente_Propietario", "CurExpediente_Propietario");
    Cursor& CurCta_Cte_Renta = crear_cursoradapter("CCta_Cte_Renta", "CurCta_Cte_Renta");
    Cursor& CurCta_Cte_Renta_Cuota = crear_cursoradapter("CCta_Cte_Renta_Cuota", "CurCta_Cte_Renta_Cuota");
    Cursor& CurCta_Cte_Renta_DJ = crear_cursoradapter("CCta_Cte_Renta_DJ", "CurCta_Cte_Renta_DJ");

    // Red marks the rows that sinAutoavaluo picks out, those that generar asks about.
    bcgrid& grdDeclaraciones =
        grid("grdDeclaraciones", CurExpediente_Propietario,
             {Col("Expediente", "predio_expediente_id").digits(10).zeroPadded().blankWhenZero().centred(),
              Col("Número de Declaración", "numero_declaracion").centred(),
              Col("Número de Recepción", "numero_recepcion").centred(),
              Col("Autoavaluo", "autoavaluo").amount().blankWhenZero(),
              Col("Estado", "estado_proceso").centred()})
            .rows(5)
            .textColour(
                [](const CursorRow& fila) { return sinAutoavaluo(fila) ? QColor(Qt::red) : QColor(); });
    bctextbox& txtMensaje = field("txtMensaje", "Mensaje:").displayOnly();

    Pages& pgfResultados = pages("pgfResultados");
    bctextbox& txtCuenta = dato("txtCuenta", "Cuenta Corriente ID", {CurCta_Cte_Renta, "cta_cte_renta_id"})
                               .digits(10)
                               .zeroPadded();
    bctextbox& txtFecha = dato("txtFecha", "Fecha de Generación", {CurCta_Cte_Renta, "fecha_generacion"});
    bctextbox& txtBase = dato("txtBase", "Autoavaluo", {CurCta_Cte_Renta, "base_imponible"}).amount();
    bctextbox& txtInsoluto = dato("txtInsoluto", "Insoluto", {CurCta_Cte_Renta, "insoluto"}).amount();
    bcgrid& grdCuotas =
        grid("grdCuotas", CurCta_Cte_Renta_Cuota,
             {Col("Cuota", "cuota").digits(2).zeroPadded().centred(),
              Col("Nro.Recibo Emisión", "numero_recibo_emision").digits(10).zeroPadded().centred(),
              Col("Importe Cuota", "importe_cuota").blankWhenZero(),
              Col("Importe Emisión", "importe_emision").blankWhenZero(),
              Col("Fecha Vcmto.", "fecha_vencimiento").centred()})
            .rows(4);
    // Bound to the related base cursor, so this box and the next follow the declaration selected
    // above, not the account header.
    bctextbox& txtExpediente =
        dato("txtExpediente", "Expediente", {CurCta_Cte_Renta_DJ, "predio_expediente_id"})
            .digits(10)
            .zeroPadded();
    bctextbox& txtAutoavaluo =
        dato("txtAutoavaluo", "Autoavaluo", {CurCta_Cte_Renta_DJ, "autoavaluo"}).amount().blankWhenZero();

    bccommandbutton& cmdGenerar =
        button("cmdGenerar", "&Generar Cuenta Corriente Impuesto Predial", [this] { generar(); })
            .withPicture("calculate")
            .tip("Generar Cuenta Corriente")
            .enabledWhen([this] { return !m_generada; })
            .skipTab();
    // This cancels the account, not the window; leaving is the work of cmdSalir.
    bccommandbutton& cmdCancelar =
        button("cmdCancelar", "&Cancelar Generación de Cuenta Corriente", [this] { cancelar_cuenta(); })
            .withPicture("undo")
            .enabledWhen([this] { return m_generada; })
            .skipTab();
    bccommandbutton& cmdSalir =
        button("cmdSalir", "&Salir", [this] { finish(); }).withPicture("close").cancels().skipTab();
};

} // namespace

void abrir_cta_cte_generacion1(Opener opener, qint64 propietario_id)
{
    runModal<cta_cte_generacion1>(opener, propietario_id);
}

} // namespace vask
