/*
 * Works the declaration list from the keyboard and follows the year of liquidation through it. The
 * year lives in the session, and can be changed in the list or on a new declaration. The tests
 * check what the screens show, which years are refused, and when the session's year may change.
 */
#include "declaracion_test.h"

namespace vask::test {
namespace {

TEST_F(Informativa, TheListHasTheTaxpayersDeclarationsOfThisKind)
{
    pulsar(Buscar);
    EXPECT_EQ(title(),
              "Lista de Declaraciones Juradas por Contribuyente Año de Liquidación-2026 (INFORMATIVAS)");
    type("029");
    type("0612\n");
    type("txtTipo_Documento", "0199999999");
    EXPECT_THAT(said(), ElementsAre("Debe ingresar un Tipo de Documento", "El RUC debe tener 11 dígitos",
                                    Has("NO se encuentra registrado.")));

    // Eight digits go to the number box alone. Elsewhere "01" is typed in front of them, which
    // fills the document type and moves on.
    type("txtNumero_Documento", "90000010");
    EXPECT_THAT(gridRows("grdExpedientes"),
                ElementsAre("0000000059|0000001059|16/02/2026|01- ADQUISICIÓN DE PREDIO|A"));
    type("txtExpediente", "22\n");
    EXPECT_THAT(said(), ElementsAre("Expediente no existe"));
}

TEST_F(Declarativa, TheGoToBoxLeadsToItsDeclaration)
{
    pulsar(Buscar);
    type("0190000006");
    // 17 heads this taxpayer's list, so a message naming 18 shows that the box moved the
    // selection.
    type("txtExpediente", "18\n\n");
    EXPECT_THAT(said(), ElementsAre(Has("Recuperación del Expediente 0000000018")));
}

TEST_F(Declarativa, ALoadTakesTheYearChosenInTheList)
{
    // With operation starting in 2025, the year 2024 is refused for being too early, whereas 1999
    // is refused as unknown. 2025 itself becomes usable below.
    given("UPDATE par_ope_rentas SET ano_inicio_operacion = 2025");
    pulsar(Buscar);
    alt('C');
    takePicture();
    type("txtAno_Aplicacion", "1999");
    type("txtAno_Aplicacion", "2024\n\n");
    EXPECT_THAT(said(),
                ElementsAre("Año de Liquidación seleccionado no existe", Has("menor al Año de Inicio")));
    EXPECT_EQ(session.gcano_aplicacion, 2026);

    alt('C');
    press(Qt::Key_Up);
    type("\n0190000001\n\n");
    EXPECT_THAT(title(), Has("Liquidación-2025 (DECLARATIVAS)"));
    EXPECT_EQ(text("txtExpedienteID"), "0000000001");
    EXPECT_EQ(
        text("txtautoavaluo"),
        scalar("SELECT autoavaluo FROM predio_resumen WHERE predio_expediente_id = 1").number().grouped());

    // Sets the session apart from the loaded declaration: the screen behind F11 must take its year
    // from the declaration, 2025.
    session.gcano_aplicacion = 2026;
    press(Qt::Key_F11);
    EXPECT_THAT(title(), Has("2025"));
}

TEST_F(Declarativa, ANewDeclarationChangesItsYearOnceAndOnlyBeforeItHasAProperty)
{
    empezar("04\n\n\t\t");
    alt('A');
    // Escape abandons the choice, so it does not use up the single change and Año stays on the
    // bar.
    press(Qt::Key_Escape);
    EXPECT_EQ(barra(), "Grabar Restaurar Año");
    alt('A');
    press(Qt::Key_Up);
    alt('A');
    EXPECT_THAT(title(), Has("-2025 "));
    EXPECT_EQ(session.gcano_aplicacion, 2025);
    EXPECT_EQ(barra(), "Grabar Restaurar");
    // A declaration date has to lie in the year of application, so changing the year empties it.
    EXPECT_EQ(text("txtFecha_Creacion"), "");

    pulsar(Restaurar);
    pulsar(Nuevo);
    type("0190000012");
    type("txtCodigo_zona", {});
    ubicar("133");
    EXPECT_EQ(barra(), "Grabar Restaurar");
    EXPECT_EQ(text("txtValor_arancel"), "209.30");
}

TEST_F(Declarativa, OpensOnlyInAYearOfOperation)
{
    for (const auto& [ano, mensaje] :
         {std::pair{2019, "Año de Aplicación no puede ser menor al Año de Inicio de Operación"},
          {2040, "No se encuentran datos del Año de Aplicación seleccionado"}}) {
        session.gcano_aplicacion = ano;
        open(abrir_wq_predio_llenado, Value());
        EXPECT_THAT(said(), ElementsAre(mensaje));
        // The one screen is the fixture's own; a refused year adds none.
        EXPECT_EQ(session.screens.size(), 1);
    }
    session.gcano_aplicacion = 2026;
    open(abrir_wq_predio_llenado, Value(0));
    EXPECT_THAT(title(), Has("(INFORMATIVAS)"));
}

} // namespace
} // namespace vask::test
