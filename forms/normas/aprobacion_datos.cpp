// The published tables are keyed by unit, tribute and year, never by norm: a later norm overwrites what it
// reaches and deletes nothing.

#include "normas/aprobacion_datos.h"

#include "base/text.h"
#include "normas/normas_datos.h"

namespace vask::normas {
namespace {

// Spliced between a FROM clause and ON CONFLICT or further AND conditions, so it keeps a space at
// both ends. The record passed to the query supplies both values.
const QString deLaNorma = " WHERE sec_ejec = :sec_ejec AND ordenanza = :ordenanza ";

/// The months of each line's range that fall in the line's year.
void save_tim(db::Transaction& tx, const Record& norma)
{
    // A month counts when its first day lies between the first day of the starting month and the
    // end date. A 2024 line from 15 March to 10 June therefore publishes months 3 to 6, and one
    // from November 2024 to February 2025 only 11 and 12. A null date publishes nothing. An
    // existing month keeps its dias.
    tx.query(R"(
        INSERT INTO mes_aplicacion (sec_ejec, tributo, ano_aplicacion, mes_aplicacion, dias, tim, tasa_devolucion)
        SELECT sec_ejec, tributo, ano_aplicacion, mes, 0, tim, 0
          FROM ordenanza_tributo, generate_series(1, 12) AS mes)" +
                 deLaNorma + R"(
           AND make_date(ano_aplicacion::integer, mes, 1) BETWEEN date_trunc('month', fecha_inicio_tim)::date AND fecha_fin_tim
            ON CONFLICT (sec_ejec, tributo, ano_aplicacion, mes_aplicacion)
            DO UPDATE SET tim = excluded.tim, tasa_devolucion = 0)",
             norma);
}

void publicarPeriodos(db::Transaction& tx, const Record& norma)
{
    // A period that already exists has these settings put back to zero, whatever the motive of the
    // norm. A new one takes the table's defaults for them.
    tx.query(R"(
        INSERT INTO tributo_periodo (sec_ejec, tributo, ano_aplicacion)
        SELECT sec_ejec, tributo, ano_aplicacion FROM ordenanza_tributo)" +
                 deLaNorma + R"(
            ON CONFLICT (sec_ejec, tributo, ano_aplicacion)
            DO UPDATE SET porcentaje = 0, modo_pago = 0, monto = 0, tipo_persona = 0, tipo_descuento = 0,
                          tipo_purpr = 0, tipo_inclusion = 0)",
             norma);
}

/// Discounts and amnesties have three tables each, alike but for one column of the bracket, which takes its
/// default.
void publicarBeneficio(db::Transaction& tx, const Record& norma, const QString& beneficio,
                       const QString& columnaPropia)
{
    // %1 is the prefix of the table names, %2 the filter by norm and %3 the column to reset.
    // Bracket numbers are counted within each norm, so bracket 1 of a second norm takes over the
    // description of bracket 1 already published for that tribute and year.
    const QString tramos = R"(
        INSERT INTO %1_tramo (sec_ejec, tributo, ano_aplicacion, tramo, descripcion)
        SELECT sec_ejec, tributo, ano_aplicacion, ordenanza_tramo, btrim(descripcion) FROM ordenanza_tramo %2
            ON CONFLICT (sec_ejec, tributo, ano_aplicacion, tramo)
            DO UPDATE SET descripcion = excluded.descripcion, %3 = DEFAULT)";
    // A side published before is set back to A. Sides the bracket has from an earlier norm, and
    // this one lacks, keep their state.
    const QString lados = R"(
        INSERT INTO %1_cuadra_lado (sec_ejec, tributo, ano_aplicacion, tramo, cuadra_lado_id, estado)
        SELECT sec_ejec, tributo, ano_aplicacion, ordenanza_tramo, cuadra_lado_id, 'A' FROM ordenanza_cuadra_lado %2
            ON CONFLICT (sec_ejec, tributo, ano_aplicacion, tramo, cuadra_lado_id) DO UPDATE SET estado = 'A')";
    // ipm and tim are crossed on purpose: the payment package reads them so.
    const QString cuotas = R"(
        INSERT INTO %1_cuota (sec_ejec, tributo, ano_aplicacion, tramo, cuota, vigencia_inicio, vigencia_fin,
                              importe, ipm, tim, ordenanza)
        SELECT sec_ejec, tributo, ano_aplicacion, ordenanza_tramo, cuota, fecha_inicio, fecha_fin,
               porcentaje_capital, porcentaje_interes, porcentaje_ajuste, ordenanza
          FROM ordenanza_cuota %2
            ON CONFLICT (sec_ejec, tributo, ano_aplicacion, tramo, cuota)
            DO UPDATE SET vigencia_inicio = excluded.vigencia_inicio, vigencia_fin = excluded.vigencia_fin,
                          importe = excluded.importe, ipm = excluded.ipm, tim = excluded.tim,
                          ordenanza = excluded.ordenanza)";
    // Only table and column names go in through arg; the values are bound from norma. The brackets
    // go in before the sides and instalments that carry their number.
    tx.query(tramos.arg(beneficio, deLaNorma, columnaPropia), norma);
    tx.query(lados.arg(beneficio, deLaNorma), norma);
    // The conflict branch also replaces ordenanza, so a published instalment names the last norm
    // that wrote it.
    tx.query(cuotas.arg(beneficio, deLaNorma), norma);
}

void save_descuento(db::Transaction& tx, const Record& norma)
{
    publicarBeneficio(tx, norma, "descuento", "tipo_descuento");
}

void save_amnistia(db::Transaction& tx, const Record& norma)
{
    // Here the column reset is estado, so a bracket published again returns to its default state.
    publicarBeneficio(tx, norma, "amnistia", "estado");
}

/// Bracket by bracket: where two give a date to one instalment, the higher number prevails.
void publicarVencimientos(db::Transaction& tx, const Record& norma, Motivo motivo)
{
    // Suppose instalment 1 is due on 31 March and a prorogation moves it to 30 April: the new date
    // goes to fecha_vencimiento_prorroga and 31 March stays. With any other motive it replaces
    // fecha_vencimiento. If the instalment has no row yet, even a prorogation inserts its date as
    // fecha_vencimiento.
    const QString vencimientos =
        QString(R"(
        INSERT INTO tributo_periodo_cuota (sec_ejec, tributo, ano_aplicacion, cuota, fecha_vencimiento)
        SELECT sec_ejec, tributo, ano_aplicacion, cuota, fecha_vencimiento FROM ordenanza_cuota %1
           AND tributo = :tributo AND ano_aplicacion = :ano_aplicacion AND ordenanza_tramo = :ordenanza_tramo
            ON CONFLICT (sec_ejec, tributo, ano_aplicacion, cuota) DO UPDATE SET %2 = excluded.fecha_vencimiento)")
            .arg(deLaNorma, motivo == Motivo::Prorroga ? "fecha_vencimiento_prorroga" : "fecha_vencimiento");
    // The query sorts by bracket number, which is what lets the higher one write last. A single
    // statement for all brackets would fail when two share an instalment, because PostgreSQL
    // refuses to update a row twice in one ON CONFLICT.
    const db::Query enOrden = tramos(norma["ordenanza"]);
    for (const Record& tramo : tx.query(enOrden.sql, enOrden.parameters))
        tx.query(vencimientos, tramo);
}

void publicar(db::Transaction& tx, const Record& norma)
{
    const auto motivo = static_cast<Motivo>(norma["tipo_ordenanza"].toInt());
    publicarPeriodos(tx, norma);
    // Calendars and prorogations match no branch: they publish only periods and due dates.
    if (motivo == Motivo::Amnistia)
        save_amnistia(tx, norma);
    else if (motivo == Motivo::Descuento)
        save_descuento(tx, norma);
    else if (motivo == Motivo::Tasa)
        save_tim(tx, norma);
    publicarVencimientos(tx, norma, motivo);
}

} // namespace

db::Query documentos()
{
    // The codes are text, but with three digits each their text order is also the numeric one.
    return {R"(SELECT cod_doc, nombre
                 FROM maestro_documento
                WHERE cod_doc IN ('101', '102', '103', '118', '119', '120', '220', '221', '222')
                ORDER BY cod_doc)"};
}

void decidir(db::Transaction& tx, const CursorRow& norma, const Record& decision)
{
    // More than the id, which is drawn again after a delete.
    const Record listada = norma.record().only({"sec_ejec", "ordenanza", "tipo_ordenanza", "fecha_registro"});
    // The state is tested in the update itself, so of two simultaneous decisions only one finds
    // the norm pending; the other changes no row and stops here, before publishing anything.
    if (tx.update("ordenanza", decision, listada.with({{"estado", pendiente}})) == 0)
        throw db::Error(db::Error::UpdateConflict,
                        "La norma " + zeroPad(norma["sec_ordenanza"].integer(), 7) + " ya no está pendiente");
    // A rejection ends with the update. An approval publishes in the same transaction, so the
    // state and the published tables are committed or rolled back together.
    if (decision["estado"] == aprobada)
        publicar(tx, listada);
}

} // namespace vask::normas
