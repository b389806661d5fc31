/*
 * Works the street screen: its list, its context menu, and the checks made when a street is added
 * or changed. Most tests load a small set of streets, act on the current row of the list and
 * compare the messages with the stored row. Refusals move the focus, and the tests rely on it by
 * typing straight on without naming a box. Streets are measured in blocks or, for type 6, in
 * kilometres, which changes both captions and formats.
 */
#include "catastro/abrir.h"
#include "support/clerk.h"

namespace vask::test {
namespace {

class Vias : public ScreenTest {
protected:
    /// LIMA runs from 1 to 10 and has block sides in 3 and 8.
    void abrirConDatos()
    {
        // NINGUNA, with code 0, must stay out of the list. CENTRAL is the one measured in
        // kilometres, and its fractions show the other number format.
        given(
            R"(INSERT INTO via VALUES (100001, 0, 1, 'NINGUNA', NULL, 0, 1), (100001, 1, 3, 'LOS PINOS', NULL, 1, 1200),
                                        (100001, 2, 1, 'LIMA', NULL, 1, 10), (100001, 3, 1, 'GRAU', NULL, 0, 4),
                                        (100001, 4, 6, 'CENTRAL', NULL, 2.5, 118.25);
                 INSERT INTO habilitacion VALUES (100001, 1, 'CENTRO', NULL, 1);
                 INSERT INTO cuadra_lado VALUES (1, 100001, 1, 2, 'A', 3, 1), (2, 100001, 1, 2, 'A', 8, 1))");
        open(abrir_wq_mant_vias);
        click("Búsqueda");
    }

    void menu(const QString& verbo) { chooseFromMenu("grdVias", verbo + " Vía"); }
    QStringList guardada(int via)
    {
        // Reads the table and not the grid, whose padding differs: LIMA's start is 0001 in the
        // list and 1.000 here.
        return rows("SELECT tipo_via, nombre, inicio, fin, es_formal, estado FROM via WHERE via = :via",
                    {{"via", via}});
    }
};

TEST_F(Vias, ListsByTypeAndOffersWhatEachStreetAllows)
{
    abrirConDatos();
    EXPECT_THAT(gridRows("grdVias"),
                ElementsAre("0002|AVENIDA|LIMA|S|0001|0010|A", "0003|AVENIDA|GRAU|S|0000|0004|A",
                            "0001|CALLE|LOS PINOS|S|0001|1200|A",
                            "0004|CARRETERA|CENTRAL|S|02.500|118.250|A"));
    // Brackets mark an entry that is disabled. LIMA has block sides and cannot be deactivated,
    // while GRAU, clicked next, has none.
    EXPECT_THAT(menuOf("grdVias"), ElementsAre("Agregar Vía", "Modificar Vía", "(Desactivar Vía)"));
    clickCell("grdVias", 1);
    menu("Desactivar");
    EXPECT_THAT(guardada(3), ElementsAre("1|GRAU|0.000|4.000|S|I"));
    EXPECT_THAT(menuOf("grdVias"), ElementsAre("Agregar Vía", "(Modificar Vía)", "Activar Vía"));

    type("txtBuscaTipo", "0\n");
    EXPECT_THAT(said(), ElementsAre("Ingrese un Valor correcto"));
    // The type left in the search box passes to the new street, so the focus starts at the name
    // and the caption already speaks of kilometres.
    type("txtBuscaTipo", "06");
    menu("Agregar");
    EXPECT_EQ(focused(), "txtNombre");
    EXPECT_EQ(text("txtInicio_caption"), "Kilómetro Inicio");
}

TEST_F(Vias, AnAdditionIsCheckedAndAFailedSaveKeepsTheEntry)
{
    open(abrir_wq_mant_vias);
    menu("Agregar");
    // Each round saves first and then types into the box the refusal chose: the type, then the
    // name. The last two type nothing, so the missing end is reported twice.
    for (const char* teclas : {"6\n", "costanera\n\n", "", ""}) {
        click("Grabar");
        type(teclas);
    }
    EXPECT_THAT(said(), ElementsAre("Seleccione el Tipo de Vía a registrar", "Registre el Nombre de la Via ",
                                    "Registre la Cuadra Final", "Registre la Cuadra Final"));
    EXPECT_EQ(text("txtFin_caption"), "Kilometro Fin");

    type("txtInicio", "-1\n");
    EXPECT_THAT(said(), ElementsAre("No estan permitido valor negativo"));
    // An end of 9 lies before the start of 12.5, so it is refused, goes back to 0.000 and keeps
    // the focus.
    type("txtInicio", "12.5\n9\n");
    EXPECT_EQ(focused() + text("txtFin"), "txtFin0.000");
    EXPECT_THAT(said(), ElementsAre(valorIncorrecto));

    failWrites("via");
    type("100.25\n\n");
    EXPECT_THAT(said(), ElementsAre(errorBox, grabacionFallida.text));
    allowWrites("via");
    // Nothing is typed again after the failure, so the row can be complete only if the form kept
    // its entry.
    click("Grabar");
    EXPECT_THAT(guardada(1), ElementsAre("6|COSTANERA|12.500|100.250|S|A"));

    // With 9999 taken there is no four-digit code left. The name is checked before that, so the
    // repeated name is refused first and only a new one reaches the code limit.
    given("INSERT INTO via VALUES (100001, 9999, 1, 'ULTIMA', NULL, 1, 2)");
    menu("Agregar");
    type("06costanera\ns\n\n5\n\n");
    type("txtNombre", "otra");
    click("Grabar");
    EXPECT_THAT(said(), ElementsAre("Nombre de la Vía ya existe", Has("último código")));
}

TEST_F(Vias, TheRangeMustHoldTheBlockSides)
{
    abrirConDatos();
    menu("Modificar");
    // Both limits are refused and return to their stored values, which is why the save then finds
    // nothing to update.
    type("txtInicio", "5\n6\n\n");
    EXPECT_THAT(messages.take(true),
                ElementsAre("la cuadra inicial definida no puede ser mayor a la usada  (3)",
                            "la cuadra Final definida no puede ser menor a la usada (8)",
                            "No se tiene modificaciones por actualizar"));
    takePicture();
    // The limits may equal the outermost block sides, here 3 and 8.
    type("txtInicio", "3\n8\n\n");
    EXPECT_THAT(guardada(2), ElementsAre("1|LIMA|3.000|8.000|S|A"));

    // The next street has no block sides, but its start still cannot pass its end.
    press(Qt::Key_Down);
    menu("Modificar");
    type("txtInicio", "5");
    // GRAU ends at 4, so a start of 5 makes the save ask for a new end, and the 6 typed next goes
    // there.
    click("Grabar");
    EXPECT_THAT(said(), ElementsAre("Registre la Cuadra Final"));
    type("6\n\n");
    EXPECT_THAT(guardada(3), ElementsAre("1|GRAU|5.000|6.000|S|A"));
}

TEST_F(Vias, AChangeIsRefusedForATakenNameOrAStreetHeldElsewhere)
{
    abrirConDatos();
    menu("Modificar");
    type("txtNombre", "grau");
    click("Grabar");
    EXPECT_THAT(said(), ElementsAre("Nombre de Vía que pretende modificar ya existe."));

    // A name has to be unique within its type only: GRAU is taken among type 1, but free as type
    // 2.
    type("txtTipo", "02");
    {
        // A second connection holds the row locked while the screen tries to save. The inner block
        // ends the transaction, so the later save goes through with the same entry.
        db::Transaction otro(*admin);
        otro.query("SELECT FROM via WHERE via = 2 FOR UPDATE");
        click("Grabar");
    }
    EXPECT_THAT(said(), ElementsAre("Número de Error: 54\nOpcion esta siendo usada Reintente..."));
    click("Grabar");
    EXPECT_THAT(guardada(2), ElementsAre("2|GRAU|1.000|10.000|S|A"));
}

} // namespace
} // namespace vask::test
