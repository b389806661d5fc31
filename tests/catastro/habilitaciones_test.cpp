/*
 * Exercises the screen that maintains urban developments: the search, its pick list, additions,
 * changes and switching off. The stored developments are written before the screen opens, and
 * development 1 alone has a block side, which bars it from being changed. Checks look at the grid
 * and messages, and guardada reads the stored row to show what was really saved. A refused or
 * failed save leaves the entry open, so several tests correct it and go on.
 */
#include "catastro/abrir.h"
#include "support/clerk.h"

namespace vask::test {
namespace {

class Habilitaciones : public ScreenTest {
protected:
    Habilitaciones()
    {
        // Code 57 leaves a gap on purpose: the next development gets 58, one above the highest,
        // and not 3.
        given(
            R"(INSERT INTO habilitacion VALUES (100001, 1, 'SAN JOSE', NULL, 1), (100001, 2, 'EL SOL', NULL, 1),
                                                 (100001, 57, 'SANTA ROSA', NULL, 2);
                 INSERT INTO via VALUES (100001, 1, 1, 'LIMA', NULL, 1, 9);
                 INSERT INTO cuadra_lado VALUES (1, 100001, 1, 1, 'A', 1, 1))");
        open(abrir_wq_mant_habilitaciones);
    }

    void menu(const QString& verbo) { chooseFromMenu("grdHabilitaciones", verbo + " Habilitación Urbana"); }
    QStringList guardada(int codigo)
    {
        return rows(
            "SELECT tipo_habilitacion, nombre, es_formal, estado FROM habilitacion WHERE habilitacion = :c",
            {{"c", codigo}});
    }
};

TEST_F(Habilitaciones, SearchesByTypeAndPartOfTheName)
{
    type("\nsan\n\n\n");
    EXPECT_THAT(gridRows("grdHabilitaciones"),
                ElementsAre("0001|URBANIZACIÓN|SAN JOSE|S|A", "0057|ASENTAMIENTO HUMANO|SANTA ROSA|S|A"));
    // The part may stand anywhere in the name, and neither case nor accent matters: "josé" finds
    // SAN JOSE.
    type("txtBuscaNombre", "josé\n\n\n");
    EXPECT_THAT(gridRows("grdHabilitaciones"), ElementsAre("0001|URBANIZACIÓN|SAN JOSE|S|A"));
    type("txtBuscaNombre", "san");

    // Two digits fill the box, so it is checked and emptied without an Enter. A lone 2 needs the
    // Enter and is padded to 02.
    type("txtBuscaTipo", "77");
    EXPECT_THAT(said(), ElementsAre("Ingrese un Valor correcto"));
    EXPECT_EQ(text("txtBuscaTipo"), "");
    type("txtBuscaTipo", "2\n");
    EXPECT_EQ(text("txtBuscaTipo") + text("txtBuscaTipoNombre"), "02ASENTAMIENTO HUMANO");
    click("Búsqueda");
    EXPECT_THAT(gridRows("grdHabilitaciones"), ElementsAre(Has("SANTA ROSA")));
}

TEST_F(Habilitaciones, APickListOpensOnTheBoxsValueAndGoesToTheRowThatBeginsAsTyped)
{
    type("txtBuscaTipo", "2");
    press(Qt::Key_F1);
    const auto highlighted = [&] { return gridRows("lstDev").value(currentRow("lstDev")); };
    EXPECT_EQ(highlighted(), "02|ASENTAMIENTO HUMANO");
    // Letters add up to a beginning of the name: c, ce and cen lead to rows 04, 07 and 09. No name
    // begins with "cenz", so z starts afresh, and a digit is looked up in the code column.
    const std::pair<QString, QString> steps[] = {{"c", "04|CONJUNTO HABITACIONAL"},
                                                 {"e", "07|CERCADO"},
                                                 {"n", "09|CENTRO POBLADO"},
                                                 {"z", "08|ZONA INDUSTRIAL"},
                                                 {"1", "10|CASERÍO"}};
    for (const auto& [letter, row] : steps) {
        type(letter);
        EXPECT_EQ(highlighted(), row) << letter.toStdString();
    }
    takePicture();
    press(Qt::Key_Up);
    type("\n");
    EXPECT_EQ(text("txtBuscaTipo") + text("txtBuscaTipoNombre"), "09CENTRO POBLADO");
}

TEST_F(Habilitaciones, AnAdditionIsCheckedAndAFailedSaveKeepsTheEntry)
{
    menu("Agregar");
    click("Guardar cambios");
    press(Qt::Key_F1);
    EXPECT_EQ(title(), "Ayuda: Tipo de Habilitaciones");
    type("\nel sol\n\n\n");
    EXPECT_THAT(said(), ElementsAre("Seleccione Tipo de Habilitación a registrar",
                                    "Nombre de la Habilitación Urbana ya existe"));

    failWrites("habilitacion");
    // The apostrophe must reach the table as part of the name. The code is 58 and the name is
    // stored in capitals.
    type("txtNombre", "d'onofrio\nn\n\n");
    EXPECT_THAT(said(), ElementsAre(errorBox, grabacionFallida.text));
    allowWrites("habilitacion");
    click("Guardar cambios");
    EXPECT_THAT(guardada(58), ElementsAre("1|D'ONOFRIO|N|A"));
    EXPECT_FALSE(visible("cntEntrada"));
    EXPECT_EQ(gridRows("grdHabilitaciones").size(), 4);
}

TEST_F(Habilitaciones, Type99HasAFixedNameAndExistsOnce)
{
    // This goes into the search box, from which the new entry takes its type. The three boxes are
    // then locked, and Enter saves the first entry but is refused for the second.
    type("99");
    for (int vez = 0; vez < 2; ++vez) {
        menu("Agregar");
        EXPECT_FALSE(enabled("txtTipo") || enabled("txtNombre") || enabled("txtFormal"));
        type("\n");
    }
    EXPECT_THAT(guardada(58), ElementsAre("99|SIN HABILITACION|N|A"));
    EXPECT_THAT(said(), ElementsAre("Nombre de la Habilitación Urbana ya existe"));

    // The first Escape closes the refused entry, and the second leaves the screen.
    press(Qt::Key_Escape);
    EXPECT_EQ(focused(), "grdHabilitaciones");
    press(Qt::Key_Escape);
    EXPECT_EQ(front(), "mainWindow");
}

TEST_F(Habilitaciones, OnlyADevelopmentWithoutBlockSidesChanges)
{
    click("Búsqueda");
    menu("Inhabilitar");
    menu("Modificar");
    takePicture();
    type("\notro\n\n\n");
    EXPECT_THAT(said(), ElementsAre(" No se puede Inactivar por que esta en uso...",
                                    "Existen datos en la habilitacion no se puede modificar....."));
    press(Qt::Key_Escape);

    // Development 2 has no block side, so it can be switched off and edited.
    press(Qt::Key_Down);
    menu("Inhabilitar");
    menu("Modificar");
    click("Guardar cambios");
    type("txtNombre", "san jose\n\n\n");
    EXPECT_THAT(messages.take(true), ElementsAre("No se tiene modificaciones por actualizar",
                                                 "Nombre de Habilitación que pretende modificar ya existe."));
    // Names must differ within a type, not across types: SAN JOSE is refused for type 1 but
    // accepted for type 2. The edit leaves the state at I.
    type("txtTipo", "02\n\n\n\n");
    EXPECT_THAT(guardada(2), ElementsAre("2|SAN JOSE|S|I"));
    EXPECT_THAT(guardada(1), ElementsAre("1|SAN JOSE|S|A"));
}

} // namespace
} // namespace vask::test
