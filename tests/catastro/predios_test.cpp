/*
 * Exercises the screen that maintains properties over the demo data, after a plain test of the
 * rules that read a block-length and a side from a municipal number. An entry runs from
 * development and street down to urban block, block-length, side and cadastral block, and each
 * choice limits what the next box accepts. A save writes both a location and a property, so the
 * tests count rows and read the joined view to show that the two are stored or dropped together.
 * The demo data holds 43 properties, the base of the expected counts and ids.
 */
#include "catastro/abrir.h"
#include "catastro/predios_reglas.h"
#include "support/clerk.h"

namespace vask::test {
namespace {

const QString grabado = "Registro Grabado Correctamente";
const QString noExiste = "Codigo No Existe";
const QString otraCuadra = "Dirección Ingresada no concuerda con la Cuadra";
const QString otroLado = "Dirección Ingresada no concuerda con el lado";

TEST(PrediosReglas, AMunicipalNumberTellsItsBlockLengthAndSide)
{
    // The digits before the last two give the block-length, so 345 lies in 3 and 46 in 0, and an
    // odd number is on side 1. The seven-digit number shows that this is no plain division by 100:
    // it still gives 12.
    const std::tuple<const char*, int, int> casos[] = {{"7", 0, 1},    {"46", 0, 2},    {"345", 3, 1},
                                                       {"0012", 0, 2}, {"1234", 12, 2}, {"1200001", 12, 1}};
    for (const auto& [numero, cuadra, lado] : casos)
        EXPECT_EQ(std::pair(predios::cuadraDe(numero), predios::ladoDe(numero)), std::pair(cuadra, lado))
            << numero;
}

class Predios : public ScreenTest {
protected:
    Predios() : ScreenTest(Data::Demo) { open(abrir_wq_mant_predio); }

    void menu(const QString& verbo) { chooseFromMenu("Grdpredio", verbo + " Registro"); }
    /// Searches the whole of "LOS JAZMINES" and goes to the property with this code.
    void irA(const QString& codigo)
    {
        type("TxtTipo_zona", "01");
        click("Busqueda");
        // The code must be among those found, because indexOf gives -1 for any other and no such
        // row can be clicked.
        clickCell("Grdpredio", static_cast<int>(codigos().indexOf(codigo)));
    }
    QStringList codigos() { return gridRows("Grdpredio").replaceInStrings(QRegularExpression("\\|.*"), ""); }
    QStringList guardado(int id, const QString& columnas)
    {
        return rows("SELECT " + columnas + " FROM predio_ubicacion_vw WHERE predio_id = :id", {{"id", id}});
    }
};

TEST_F(Predios, SearchesByCheckedCriteriaAndListsBySequence)
{
    EXPECT_THAT(menuOf("Grdpredio"),
                ElementsAre("Agregar Registro", "(Modificar Registro)", "(Eliminar Registro)"));
    // A street counts only with its type.
    type("Txtvia", "5\n\n");
    // The street code alone is no criterion: it is refused, and with nothing else entered the
    // search does not run.
    EXPECT_THAT(said(),
                ElementsAre("Codigo Errado", "Debe Ingresar Algun Criterio de Busqueda en la Habilitación"));
    EXPECT_EQ(focused(), "TxtTipo_via");

    type("3\n");
    press(Qt::Key_F1);
    // The list is in order of name, not of code, so one step down reaches street 5.
    EXPECT_THAT(gridRows("lstDev"), ElementsAre("0007|LA UNIÓN", "0005|LAS ORQUÍDEAS", "0006|LOS CIPRESES"));
    press(Qt::Key_Down);
    type("\n\n");
    EXPECT_EQ(texts({"TxtNombre_tipo_via", "TxtNombre_via"}), "CALLE|LAS ORQUÍDEAS");
    // The last four digits, the sequence, order the list before the cadastral block does: 02040001
    // comes ahead of 02030002.
    EXPECT_THAT(codigos(), ElementsAre("02030001", "02040001", "02030002", "02040002", "02040003"));
    EXPECT_EQ(gridRows("Grdpredio")[0],
              "02030001|2|LOS JAZMINES|URBANIZACIÓN|5|LAS ORQUÍDEAS|CALLE|H|1|1|131|||||4|0");
    takePicture("wq_mant_predio_lista");
    press(Qt::Key_Escape);
    EXPECT_EQ(front(), "mainWindow");
}

TEST_F(Predios, AnAdditionGoesDownTheCascadeAndSurvivesAFailedSave)
{
    menu("Agregar");
    // Each wrong value is followed by a right one: 7 then 2, 9 then 4, z then g, 2 then 1, and 3
    // then 2. A refused box is emptied and keeps the focus, so the typing can simply go on.
    type("7\n2\n9\n4\nz\ng\n2\n1\n32");
    EXPECT_THAT(said(), ElementsAre(noExiste, noExiste, noExiste, noExiste, noExiste));
    EXPECT_EQ(text("TxtNombre_zona") + text("Cnt01.TxtNombre_tipo_via") + text("Txtnombre_manzana"),
              "LOS JAZMINESMALECÓNMANZANA 02");
    // This side has one link, so its cadastral block is filled in and the sector box is locked.
    // The list and the search boxes are out of reach while the entry is open.
    EXPECT_FALSE(enabled("Txtcod_sector") || enabled("Grdpredio") || visible("Txtvia"));
    // On block-length 1, side 2, the number 250 belongs to block-length 2 and 151 to the odd side,
    // so 150 is the first to pass.
    type("250\n151\n150\n012\nc\n1234567 2\nl-1\n14.6");
    EXPECT_THAT(said(), ElementsAre(otraCuadra, otroLado));

    failWrites("predio");
    click("cmdsave");
    EXPECT_THAT(said(), ElementsAre(errorBox, grabacionFallida.text));
    // The location must not outlive the failed write of its property.
    EXPECT_EQ(scalar("SELECT count(*) FROM predio_ubicacion"), 43);
    EXPECT_THAT(codigos(), IsEmpty());

    allowWrites("predio");
    click("cmdsave");
    EXPECT_THAT(said(), ElementsAre(grabado));
    // The code joins sector 02, block 02 and the next sequence, 0006. Letters come out as
    // capitals, and 14.6 is listed as 15.
    EXPECT_THAT(
        gridRows("Grdpredio"),
        ElementsAre(
            "02020006|2|LOS JAZMINES|URBANIZACIÓN|4|LAS GAVIOTAS|MALECÓN|G|1|2|150||C|1234567||L-1|15"));
    // The id is 45 and not 44, because the failed save used up a value that a rollback does not
    // give back.
    EXPECT_THAT(guardado(45, "es_inafecto, grupo, sub_grupo, uso_predio, propietario_id, estado"),
                ElementsAre("N|0|0|0|0|A"));
    EXPECT_EQ(focused(), "Grdpredio");

    answer(Answer::Yes);
    menu("Eliminar");
    EXPECT_THAT(said(), Contains("eliminacion  satisfactoria....."));
    EXPECT_EQ(scalar("SELECT count(*) FROM predio_ubicacion"), 43);
}

TEST_F(Predios, ASideWithSeveralLinksLetsTheClerkChoose)
{
    irA("02020001");
    menu("Agregar");
    type("4\n9\nl\n2\n2");
    // The side is linked to more than one cadastral block, so the screen leaves both boxes empty
    // and stops at the sector.
    EXPECT_EQ(focused() + text("Txtcod_sector") + text("Txtcod_manzana"), "Txtcod_sector");
    // Sector 1 is refused and 4 accepted, as the side has no link in sector 1.
    type("1\n4\n");
    press(Qt::Key_F1);
    EXPECT_THAT(gridRows("lstDev"), ElementsAre("02|MANZANA 02", "04|MANZANA 04"));
    press(Qt::Key_Down);
    type("\n200");
    click("cmdsave");
    EXPECT_THAT(said(), ElementsAre(noExiste, grabado));
    // The list moves to the new property, although the search had left it on another one.
    EXPECT_EQ(codigos().value(currentRow("Grdpredio")), "04040001");
    EXPECT_THAT(guardado(44, "via, cuadra, lado"), ElementsAre("9|2|2"));
}

TEST_F(Predios, ARefusedValidationClosesTheEntry)
{
    // Each case gets one step further than the one before. The fourth uses the side with several
    // links and skips its cadastral block. The last differs from a stored address in its lot
    // alone, which does not make it a new address.
    const std::pair<const char*, const char*> casos[] = {
        {"", "Debe Ingresar el Codigo de Zona..."},
        {"2\n4\ng\n1\n", "Debe Ingresar el lado de la Cuadra..."},
        {"2\n4\ng\n1\n2\n\n\na\n",
         "Debe Ingresar el Numero Municipal, el Numero Alterno ó el Lote Urbano...,"},
        {"4\n9\nl\n2\n204\n\n200", "Debe Ingresar La Manzana Catastral..."},
        {"2\n4\ng\n1\n2150\n\na\n301\n\notro lote", "La Dirección Ya Esta Ingresada ..."}};
    for (const auto& [teclas, mensaje] : casos) {
        menu("Agregar");
        type(teclas);
        click("cmdsave");
        EXPECT_THAT(said(), ElementsAre(mensaje));
        // Unlike a value refused in its box, a refusal at the save closes the entry, so each case
        // starts again from the menu.
        EXPECT_FALSE(visible("Cnt01"));
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM predio"), 43);
}

TEST_F(Predios, AModificationKeepsWhatWasNotEditedAndIsLocatedAgain)
{
    // These values must come through a save unharmed, down to the leading zero of '01', which
    // reading it as a number would lose.
    given(R"(UPDATE predio_ubicacion SET block = 'TORRE DEL NORTE', km = 12345 WHERE predio_ubicacion_id = 3;
             UPDATE predio SET numero_departamento = '01', interior = 'FONDO-2' WHERE predio_id = 3)");
    const QString direccion = "cod_predio, cuadra, block, numero_departamento, interior, km";
    irA("02030001");
    menu("Modificar");
    // The Enters walk through the boxes without editing any and end in the save.
    type(QString(14, '\n'));
    EXPECT_THAT(said(), ElementsAre(grabado));
    EXPECT_THAT(guardado(3, direccion), ElementsAre("02030001|1|TORRE DEL NORTE|01|FONDO-2|12345"));

    // The boxes below a changed one still hold the old block-length, and then the old cadastral block.
    menu("Modificar");
    type("TxtManzana_Urbana", "i");
    click("cmdsave");
    EXPECT_EQ(focused(), "TxtCuadra");
    // The old block-length 1 does not exist in urban block I. Once it is 2, the old cadastral
    // block 03 no longer fits either, which is the second refusal.
    type("2");
    click("cmdsave");
    EXPECT_THAT(said(), ElementsAre(noExiste, noExiste));
    // The number must follow the new block-length: 131 was right for 1, and 231 is right for 2 on
    // the same odd side.
    type("\n231");
    click("cmdsave");
    EXPECT_THAT(said(), ElementsAre(grabado));
    EXPECT_THAT(guardado(3, direccion), ElementsAre("02040001|2|TORRE DEL NORTE|01|FONDO-2|12345"));
    EXPECT_THAT(gridRows("Grdpredio").value(currentRow("Grdpredio")), Has("|I|2|1|231|"));
}

TEST_F(Predios, OnlyAnExemptPropertyHasAUseAndAnOwner)
{
    const QString regimen = "es_inafecto, grupo, sub_grupo, uso_predio, propietario_id";
    irA("02040003");
    menu("Modificar");
    EXPECT_EQ(texts({"txtUso_Predio_Descripcion", "txtPropietario_Descripcion"}),
              "CENTRO EDUCATIVO|ASOC. EDUCATIVA LOS PINOS");
    takePicture();
    click("txtUso_Grupo");
    type("\n9\n");
    // The refused 9 leaves just the group 04, since the boxes below it are emptied too.
    EXPECT_EQ(text("txtUso_Grupo") + text("txtUso_sub_grupo") + text("txtUso_Predio"), "04");
    type("txtUso_sub_grupo", "4\n");
    press(Qt::Key_F1);
    type("\n");
    press(Qt::Key_F1);
    type("parroquia\n\n");
    click("Aceptar");
    EXPECT_EQ(text("txtPropietario_Id"), "20900000334");
    type("\n");
    EXPECT_THAT(guardado(41, regimen), ElementsAre("S|4|4|1|33"));

    menu("Agregar");
    // A new entry begun from an exempt property stays exempt, but takes over neither its use nor
    // its owner.
    EXPECT_TRUE(ticked("Inafecto"));
    EXPECT_EQ(text("txtUso_Grupo") + text("txtPropietario_Id"), "");
    press(Qt::Key_Escape);

    menu("Modificar");
    click("Afecto");
    EXPECT_FALSE(visible("txtUso_Grupo"));
    // Passing through Afecto has cleared the use and the owner for good. Coming back does not
    // restore them, and what is left empty is stored as 0.
    click("Inafecto");
    click("cmdsave");
    EXPECT_THAT(guardado(41, regimen), ElementsAre("S|0|0|0|0"));
}

TEST_F(Predios, OnlyAnUndeclaredPropertyIsDeletedWithItsLeftovers)
{
    // An owner link and a yearly row without a declaration do not count as use; they have to go
    // together with property 42.
    given(R"(INSERT INTO predio_propietario VALUES (1, 42, 100001);
             INSERT INTO predio_anual VALUES (42, 2026, 100001))");
    const auto eliminar = [this](Answer respuesta) {
        answer(respuesta);
        menu("Eliminar");
        // The first message is the question itself, so what remains is the outcome, and nothing at
        // all after a No.
        return said().mid(1);
    };
    irA("02020001");
    EXPECT_THAT(eliminar(Answer::Yes), ElementsAre("No se Puede Eliminar, Registro en Uso"));

    irA("02050005");
    EXPECT_THAT(eliminar(Answer::No), IsEmpty());
    failWrites("predio_ubicacion");
    EXPECT_THAT(eliminar(Answer::Yes), ElementsAre("Problemas al eliminar..... "));
    // The deletion is undone as a whole: the view still finds the property with its location.
    EXPECT_THAT(guardado(42, "cod_predio"), ElementsAre("02050005"));

    allowWrites("predio_ubicacion");
    EXPECT_THAT(eliminar(Answer::Yes), ElementsAre("eliminacion  satisfactoria....."));
    EXPECT_THAT(codigos(), Not(Contains("02050005")));
    EXPECT_THAT(
        rows(
            "SELECT 1 FROM predio_anual FULL JOIN predio_propietario USING (predio_id) WHERE predio_id = 42"),
        IsEmpty());
}

} // namespace
} // namespace vask::test
