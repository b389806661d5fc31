/*
 * Proves the consistency queries in both directions: on the demo data they must find nothing, and
 * after a planted fault exactly the query named beside it must answer. The faults are SQL run
 * through admin, one per transaction, and inconsistencies() is asked while the fault is still in
 * place. A fault must therefore not disturb what the other queries compare.
 */
#include "support/database.h"

namespace vask::test {
namespace {

class Consistency : public DatabaseTest {
protected:
    Consistency() : DatabaseTest(Data::Demo) {}
};

TEST_F(Consistency, TheDemoIsSoundAndEachQueryCatchesItsFault)
{
    ASSERT_THAT(inconsistencies(), IsEmpty());

    // Some faults move a cent instead of adding one, so that other sums still hold: the third
    // takes 0.01 from importe_tim and gives it to importe_cuota in the same row, and the fourth
    // puts that 0.01 in a second row of the same cuota with importe_cuota 0.
    const struct {
        const char* query;
        const char* fault;
    } cases[] = {
        {"cuotas_suman_el_impuesto",
         "UPDATE cta_cte_renta_cuota SET importe_cuota = importe_cuota + 0.01 WHERE cuota = 4"},
        {"cuotas_suman_el_impuesto", "DELETE FROM cta_cte_renta_cuota WHERE cta_cte_renta_id NOT IN "
                                     "(SELECT cta_cte_renta_id FROM cta_cte_renta_pago)"},
        {"ninguna_cuota_pagada_de_mas",
         "UPDATE cta_cte_renta_pago SET importe_cuota = importe_cuota + 0.01, importe_tim = importe_tim - 0.01 "
         "WHERE importe_tim > 0"},
        {"ninguna_cuota_pagada_de_mas", R"(
            WITH rebajado AS (UPDATE cta_cte_renta_pago SET importe_tim = importe_tim - 0.01
                               WHERE importe_tim > 0 RETURNING *)
            INSERT INTO cta_cte_renta_pago (sec_ejec, cta_cte_renta_id, cuota, importe_cuota, importe_tim,
                                            fecha_pago, numero_recibo)
            SELECT sec_ejec, cta_cte_renta_id, cuota, 0, 0.01, fecha_pago, numero_recibo FROM rebajado)"},
        {"recibo_igual_a_sus_partes", "UPDATE recibo_detalle SET cantidad = cantidad + 1 WHERE tributo = 2"},
        {"recibo_igual_a_sus_partes", "DELETE FROM recibo_forma_pago WHERE tipo_forma_pago = '02'"},
        {"linea_predial_igual_a_sus_pagos", "DELETE FROM cta_cte_renta_pago WHERE cuota = 4"},
        {"linea_predial_igual_a_sus_pagos", "UPDATE recibo_detalle SET tributo = 2 WHERE tributo = 1"},
        {"una_cuenta_por_tributo_y_ano", "UPDATE cta_cte_renta SET ano_aplicacion = 2026"},
        {"cuenta_saldada_sin_deuda", "UPDATE cta_cte_renta SET saldada = true"},
        {"autoavaluo_igual_a_sus_partes", "UPDATE predio_resumen SET autoavaluo = autoavaluo + 0.01"},
        {"autoavaluo_igual_a_sus_partes", "UPDATE predio_expediente SET area_terreno = area_terreno + 1"},
        {"autoavaluo_igual_a_sus_partes", "DELETE FROM caracteristica_valorizada WHERE secuencia = 2"},
    };
    for (const auto& each : cases) {
        // Nothing commits it, so the fault goes with the end of the loop body and the next case
        // starts from the demo again.
        db::Transaction undone(*admin);
        undone.query(each.fault);
        QStringList queries = inconsistencies();
        // One fault can break many rows; cutting each at its first colon leaves the query's name,
        // and repeats are then dropped.
        for (QString& row : queries)
            row = row.section(':', 0, 0);
        queries.removeDuplicates();
        EXPECT_THAT(queries, ElementsAre(each.query)) << each.fault;
    }
}

} // namespace
} // namespace vask::test
