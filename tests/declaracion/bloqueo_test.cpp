/*
 * Checks the lock that the declaration screen holds on its declaration, with a second connection
 * playing another workstation. Loading takes the lock; loading another declaration, starting a new
 * one or closing the screen gives it back. The remaining tests cover refusals: a declaration in
 * use, a connection lost halfway through a change, and a load that fails.
 */
#include "declaracion/declaracion.h"
#include "declaracion_test.h"

namespace vask::test {
namespace {

class Bloqueo : public Declarativa {
protected:
    // Not a mere probe: when it returns true, the second connection holds the lock until
    // otroSuelta is called.
    bool otroToma(int id) { return otro->scalar("SELECT util.tomar_expediente(:id)", {{"id", id}}).flag(); }
    void otroSuelta(int id) { otro->execute("SELECT util.soltar_expediente(:id)", {{"id", id}}); }

    const std::unique_ptr<db::Connection> otro = database.connect();
};

TEST_F(Bloqueo, IsHeldForAsLongAsTheDeclarationIsShown)
{
    cargar("0190000001");
    EXPECT_FALSE(otroToma(14));
    alt('C');
    // Neither deleting a line nor leaving the list with Escape may give up the lock.
    menuDeLineas("Eliminar");
    pulsar(Buscar);
    press(Qt::Key_Escape);
    EXPECT_THAT(messages.take(true), ElementsAre("No se ha seleccionado ningún expediente a modificar"));
    EXPECT_FALSE(otroToma(14));

    // The menu leads back to this screen: a second one would share its lock.
    open(abrir_wq_predio_llenado, Value(2));
    EXPECT_EQ(session.screens.size(), 1);

    cargar("0190000003");
    EXPECT_TRUE(!bloqueada(14) && bloqueada(15));
    pulsar(Nuevo);
    EXPECT_FALSE(bloqueada(15));
    pulsar(Restaurar);
    cargar("0190000003");
    pulsar(Modificar);
    alt('S');
    EXPECT_EQ(front(), "mainWindow");
    EXPECT_FALSE(bloqueada(15));
}

TEST_F(Bloqueo, TheListRefusesADeclarationInUseAndStaysOpen)
{
    ASSERT_TRUE(otroToma(17));
    pulsar(Buscar);
    type("0190000006\n\n");
    EXPECT_THAT(said(), ElementsAre(enUso));
    takePicture();
    press(Qt::Key_Down);
    alt('A');
    EXPECT_EQ(texts({"txtExpedienteID", "lbEstado"}), "0000000018|Contribuyente Exonerado");
}

TEST_F(Bloqueo, OneTakenAfterTheListsTestIsNotLoaded)
{
    DataSession cursores;
    declaracion::Declaracion dj(cursores, *connection, unit, workingYear, declaracion::Clase::Declarativa);
    // Loads 15 first, so that the refusal of 14 has an earlier declaration to let go. Calling the
    // class directly bypasses the list's own test.
    dj.buscarexpediente(15);
    ASSERT_TRUE(otroToma(14));
    EXPECT_THROW(dj.buscarexpediente(14), Refusal);
    EXPECT_EQ(dj.id(), 0);
    EXPECT_TRUE(otroToma(15));
}

TEST_F(Bloqueo, AfterALostConnectionNoWriteOverridesAnotherWorkstation)
{
    cargar("0190000001");
    alt('C');
    pulsar(Modificar);
    type("txtArea_terreno", "181");
    // The lock ends with the lost session, which is why the other side can take 14 on the next
    // line. Saving and deleting must both ask for it again.
    cutConnection();
    ASSERT_TRUE(otroToma(14));
    EXPECT_THAT(grabar(), ElementsAre(enUso));
    menuDeLineas("Eliminar");
    EXPECT_THAT(said(), ElementsAre(enUso));

    otroSuelta(14);
    EXPECT_THAT(grabar(), ElementsAre(grabacionSatisfactoria));
    EXPECT_TRUE(bloqueada(14));

    // This time the other one saves, and is gone before the clerk does.
    pulsar(Modificar);
    type("txtArea_terreno", "182");
    cutConnection();
    // The lock is free this time, so retaking it cannot stop the save; the changed summary has to.
    otro->execute("UPDATE predio_resumen SET valor_total_comun = 5 WHERE predio_expediente_id = 14");
    // Tried twice because the first refusal must not make the screen accept the other's data as
    // its own starting point.
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_THAT(grabar(), ElementsAre(Has("cambió mientras no había conexión")));
    EXPECT_THAT(guardado("predio_expediente", "area_terreno", 14), ElementsAre("181.000"));
}

TEST_F(Bloqueo, ALoadOrANewThatFailsLeavesTheScreenEmpty)
{
    cargar("0190000003");
    // The missing table breaks the load and the missing sequence breaks the new declaration,
    // giving one error box for each. Neither 14 nor the previously shown 15 may stay locked.
    given(
        "ALTER TABLE predio_caracteristica RENAME TO oculta; ALTER SEQUENCE predio_expediente_seq RENAME TO otra");
    pulsar(Buscar);
    type("0190000001\n\n");
    pulsar(Nuevo);
    EXPECT_THAT(said(), ElementsAre(errorBox, errorBox));
    EXPECT_EQ(texts({"txtExpedienteID", "txtApe_Pat_Tit", "txtdescvia", "txtcod_lote"}), "|||");
    EXPECT_EQ(barra(), "Nuevo Expedientes");
    EXPECT_FALSE(bloqueada(14) || bloqueada(15));
}

} // namespace
} // namespace vask::test
