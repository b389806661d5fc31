/*
 * Checks how ddjj.generarAutoavaluo values a declaration: each construction line by its letters,
 * age and area, then land, lines and typed amounts together. A test makes a declaration, adds
 * lines with linea(), runs valorizar() and reads the result with lineas() and resumen(). The state
 * goes from N, through P while the work is under way, to A with figures or R with a cause and
 * zeros. Several tests value a declaration, change its input and value it again.
 */
#include "package_test.h"

namespace vask::test {
namespace {

using testing::HasSubstr;

class Assessment : public PackageTest {
protected:
    /// 100 m2 of concrete in fair state, 25 years old (19 %). Seven different letters, worth 718.79.
    void linea(int declaracion, int secuencia, const Record& changes = {})
    {
        insert("predio_caracteristica", Record{{"predio_expediente_id", declaracion},
                                               {"secuencia", secuencia},
                                               {"piso_predio", "01"},
                                               {"material_predominante", 1},
                                               {"estado_conservacion", 3},
                                               {"ano_construccion", 2001},
                                               {"region_natural", 1},
                                               {"area_construida", 100},
                                               {"categoria_muro_columna", "B"},
                                               {"categoria_techo", "C"},
                                               {"categoria_piso", "D"},
                                               {"categoria_puerta_ventana", "E"},
                                               {"categoria_revestimiento", "F"},
                                               {"categoria_bano", "G"},
                                               {"categoria_electrica", "A"}}
                                            .with(changes));
    }

    QStringList lineas(int declaracion)
    {
        return rows(R"(
            SELECT antiguedad_construccion, valor_unitario::numeric(9,2), valor_unitario_sobretasa,
                   porcentaje_depreciacion::integer, monto_depreciado,
                   valor_unitario_depreciado::numeric(9,2), valor_area_construida
              FROM caracteristica_valorizada WHERE predio_expediente_id = :id ORDER BY secuencia)",
                    {{"id", declaracion}});
    }

    // Answers state, cod_error, cod_mensa, land, construction and total. On a rejection cod_mensa
    // is the number of the line at fault, or 0 when the fault is not in a line.
    QString resumen(int declaracion)
    {
        return rows(R"(
            SELECT estado_proceso, cod_error, cod_mensa, valor_terreno_urbano, valor_total_construccion,
                   autoavaluo
              FROM predio_resumen WHERE predio_expediente_id = :id)",
                    {{"id", declaracion}})
            .join('\n');
    }

    const int titular = contribuyente();
};

TEST_F(Assessment, ValuesALine)
{
    // Walls are worth 1 in the other years, so a figure taken from the wrong year would show in
    // the unit value.
    given("UPDATE categoria_techo_aplicacion SET estado = 'I' WHERE categoria_techo = 'A';"
          "UPDATE categoria_muro_aplicacion SET valor_categoria = 1 WHERE ano_aplicacion <> 2026");
    const struct {
        const char* what;
        Record changes;
        const char* expected; // age|unit value|increment|%|depreciation|depreciated|value
    } cases[] = {
        {"age on a step", {}, "25|718.79|0.00|19|136.57|582.22|58222.000"},
        {"age past it", {{"ano_construccion", 2000}}, "26|718.79|0.00|22|158.13|560.66|56066.000"},
        {"built later", {{"ano_construccion", 2027}}, "0|718.79|0.00|10|71.88|646.91|64691.000"},
        {"past every step",
         {{"ano_construccion", 1986}, {"material_predominante", 3}, {"estado_conservacion", 4}},
         "40|718.79|0.00|90|646.91|71.88|7188.000"},
        {"fourth floor", {{"piso_predio", "04"}}, "25|718.79|0.00|19|136.57|582.22|58222.000"},
        {"fifth floor", {{"piso_predio", "05"}}, "25|718.79|35.94|19|143.40|611.33|61133.000"},
        {"tenth floor", {{"piso_predio", "10"}}, "25|718.79|35.94|19|143.40|611.33|61133.000"},
        {"no floor", {{"piso_predio", " "}}, "25|718.79|0.00|19|136.57|582.22|58222.000"},
        {"half a cent", {{"area_construida", "0.75"}}, "25|718.79|0.00|19|136.57|582.22|436.670"},
        {"inactive letter", {{"categoria_techo", "A"}}, "25|600.23|0.00|19|114.04|486.19|48619.000"},
    };
    // In the first case 19 % of 718.79 is 136.57, which leaves 582.22, and 100 m2 make 58,222. On
    // the fifth and tenth floors 5 % is added before depreciation: 718.79 + 35.94 = 754.73, of
    // which 19 % is 143.40. For 0.75 m2 the value is 436.665, rounded to 436.67. A building year
    // after 2026 counts as age 0. The inactive letter lowers the unit value without rejecting the
    // line.
    for (const auto& each : cases) {
        const int id = declaracion(titular);
        linea(id, 1, each.changes);
        valorizar(id);
        EXPECT_THAT(lineas(id), ElementsAre(each.expected)) << each.what;
    }
}

TEST_F(Assessment, AddsLandLinesAndTypedValuesAndCanBeRepeated)
{
    const int id = declaracion(titular);
    linea(id, 1, {{"area_construida", 590}});
    // The update reaches only rows that exist, so the declaration has to be made first.
    given("UPDATE predio_resumen SET arancel = 218;"
          "UPDATE categoria_bano_aplicacion SET valor_categoria = 21.73 WHERE categoria_bano = 'G'");
    EXPECT_EQ(valorizar(id)["vRespuesta1"], 0);
    EXPECT_THAT(lineas(id), ElementsAre("25|734.44|0.00|19|139.54|594.90|350991.000"));
    // Land is 218 x 700 m2 = 152,600, and the line is 594.90 x 590 m2 = 350,991.
    EXPECT_EQ(resumen(id), "A|0|0|152600.000|350991.000|503591.000");

    linea(id, 3, {{"area_construida", 10}});
    given("UPDATE predio_resumen SET valor_otras_instalaciones = 400, valor_total_comun = 60.25");
    // The second run must replace the first one's lines and figures, not add to them.
    for (int run = 0; run < 2; ++run) {
        valorizar(id);
        EXPECT_EQ(lineas(id).size(), 2);
        EXPECT_EQ(resumen(id), "A|0|0|152600.000|356940.000|510000.250");
    }
}

TEST_F(Assessment, AssessingAgainRewritesOnlyTheLinesWhoseFiguresChanged)
{
    const int id = declaracion(titular);
    linea(id, 1);
    linea(id, 2);
    // PostgreSQL's xmin is the transaction that wrote a row version, so an unchanged value means
    // that the row was not written again, even with the same figures.
    const auto versions = [&] {
        return rows(
            "SELECT xmin FROM caracteristica_valorizada WHERE predio_expediente_id = :id ORDER BY secuencia",
            {{"id", id}});
    };
    valorizar(id);
    const QStringList first = versions();
    admin->update("predio_caracteristica", {{"area_construida", 50}},
                  {{"sec_ejec", unit}, {"predio_expediente_id", id}, {"secuencia", 2}});
    valorizar(id);
    EXPECT_THAT(lineas(id), ElementsAre("25|718.79|0.00|19|136.57|582.22|58222.000",
                                        "25|718.79|0.00|19|136.57|582.22|29111.000"));
    EXPECT_EQ(resumen(id), "A|0|0|700.000|87333.000|88033.000");
    const QStringList second = versions();
    EXPECT_EQ(second[0], first[0]);
    EXPECT_NE(second[1], first[1]);
}

TEST_F(Assessment, OnlyTheMarkOfAnAssessmentUnderWayCommitsWithoutWaitingForTheDisk)
{
    const int id = declaracion(titular);
    // As on an office's server; the throw-away one never waits.
    connection->execute("SET synchronous_commit = on");
    {
        db::Transaction tx(*connection);
        tx.execute("SELECT ddjj.marcar_en_proceso(:sec_ejec, :id, 2026)", {{"id", id}});
        // Asked before the commit, because the setting ends with the transaction and the
        // connection is then back to on. With off, the commit does not wait for the log to reach
        // the disk, and a crash of the server could lose it.
        EXPECT_EQ(tx.scalar("SHOW synchronous_commit"), "off");
        tx.commit();
    }
    EXPECT_EQ(resumen(id), "P|0|0|0.000|0.000|0.000");
    EXPECT_EQ(connection->scalar("SHOW synchronous_commit"), "on");
}

TEST_F(Assessment, StatusRNamesTheCauseAndLeavesNoValue)
{
    // Prepares the last case: the lines are of material 1 until it changes one to material 2.
    given("DELETE FROM cuadro_depreciacion WHERE ano_aplicacion = 2026 AND material_predominante = 2");
    const struct {
        const char* table;
        Record changes;
        const char* codes;
        const char* message;
    } cases[] = {
        {"predio_resumen", {{"arancel", 0}}, "1|0", "no tiene arancel"},
        {"predio_expediente", {{"area_terreno", 0}}, "2|0", "área de terreno"},
        {"predio_resumen", {{"valor_otras_instalaciones", -1}}, "3|0", "otras instalaciones"},
        {"predio_resumen", {{"valor_total_comun", -1}}, "3|0", "áreas comunes"},
        {"predio_caracteristica", {{"area_construida", -1}}, "3|2", "Línea 2: El área construida"},
        {"predio_caracteristica", {{"material_predominante", 0}}, "4|2", "Línea 2: Falta el material"},
        {"predio_caracteristica", {{"estado_conservacion", 0}}, "4|2", "Línea 2: Falta el estado"},
        {"predio_caracteristica", {{"ano_construccion", 0}}, "4|2", "Línea 2: Falta el año"},
        {"predio_caracteristica", {{"region_natural", 2}}, "5|2", "Línea 2: No hay valores unitarios"},
        {"predio_caracteristica", {{"material_predominante", 2}}, "6|2", "Línea 2: No hay depreciación"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.message);
        const int id = declaracion(titular);
        linea(id, 1);
        linea(id, 2);
        valorizar(id);
        // A sound assessment comes first, 2 x 58,222 + 700 = 117,144, so that the rejection has
        // real figures to wipe and does not just find zeros.
        ASSERT_EQ(resumen(id), "A|0|0|700.000|116444.000|117144.000");

        Record row{{"sec_ejec", unit}, {"predio_expediente_id", id}};
        // A line needs its number besides the declaration's id. The comparison goes through
        // QString because two char pointers would compare addresses.
        if (QString(each.table) == "predio_caracteristica")
            row.set("secuencia", 2);
        admin->update(each.table, each.changes, row);
        const Record answer = valorizar(id);
        // A rejection is a completed assessment: the call answers 0, and the cause is in the
        // message and the codes.
        EXPECT_EQ(answer["vRespuesta1"], 0);
        EXPECT_THAT(answer["pMensaje"].text().toStdString(), HasSubstr(each.message));
        EXPECT_EQ(resumen(id), QString("R|%1|0.000|0.000|0.000").arg(each.codes));
        EXPECT_EQ(lineas(id), QStringList(2, "0|0.00|0.00|0|0.00|0.00|0.000"));
    }
}

TEST_F(Assessment, ALineIsNeverValuedWithAnotherYearsParameters)
{
    const int id = declaracion(titular);
    linea(id, 1);
    given("DELETE FROM escala_predial WHERE ano_aplicacion = 2026;"
          "DELETE FROM parametro_predial WHERE ano_aplicacion = 2026");
    valorizar(id);
    EXPECT_EQ(resumen(id), "R|7|1|0.000|0.000|0.000");
}

TEST_F(Assessment, FailsForADeclarationOfAnotherYearOrUnit)
{
    const int id = declaracion(titular);
    // Each pair is wrong in one part, the year or the unit. The call answers 1 and leaves the
    // declaration in N, unlike a rejection, which writes R.
    for (const auto& [secEjec, ano] : {std::pair{unit, 2025}, {unit + 1, 2026}})
        EXPECT_EQ(connection->scalar("SELECT * FROM ddjj.generarAutoavaluo(:sec_ejec, :id, :ano, NULL)",
                                     {{"sec_ejec", secEjec}, {"id", id}, {"ano", ano}}),
                  1);
    EXPECT_EQ(resumen(id), "N|0|0|0.000|0.000|0.000");
}

} // namespace
} // namespace vask::test
