/*
 * Exercises the screen that maintains block sides and their links to cadastral blocks, through
 * typed entries, the grid's menu and searches. Block sides are rows of cuadra_lado and links are
 * rows of cuadra_lado_catastro, so one side can belong to several cadastral blocks; enlaces joins
 * the two tables to show what a step really stored. Reading said also empties it, so each check
 * covers the messages since the one before, and a bare call drops those of the preparation.
 * Answers to questions must be queued before the step that asks them.
 */
#include "catastro/abrir.h"
#include "support/clerk.h"

namespace vask::test {
namespace {

const QString grabado = "Registro Grabado Correctamente";
const QString enUso = "No se Puede Eliminar, Registro en Uso";
const QString pregunta = "Desea Eliminar EL Registro";

class CuadrasBase : public ScreenTest {
protected:
    using ScreenTest::ScreenTest;

    void menu(const QString& verbo) { chooseFromMenu("grdCuadras", verbo + " Registro"); }
    // The left join keeps a block side that has no link, with its last two columns empty, and
    // repeats a side once for each of its links. A row reads id, development, street, urban block,
    // block-length, side, sector and cadastral block.
    QStringList enlaces(const QString& condicion = "true")
    {
        return rows(
            "SELECT cuadra_lado_id, habilitacion, via, manzana_urbana, cuadra, lado, sector_catastral, "
            "manzana_catastral FROM cuadra_lado LEFT JOIN cuadra_lado_catastro USING (cuadra_lado_id) "
            "WHERE " +
            condicion + " ORDER BY 1, 7, 8");
    }
};

/// Blocks 1 and 2 of sector 1 take both sides at once; its block 3, and block 1 of sector 2, do not.
class Cuadras : public CuadrasBase {
protected:
    Cuadras()
    {
        // A street ends with its first and last block-length: street 1 runs from 1 to 9, and
        // street 2 from 12.2 to 12.8, a range that holds no whole number. The closing 1 or 0 of a
        // cadastral block tells whether it takes both sides at once.
        given(R"(INSERT INTO sector_catastral VALUES (100001, 1, 'UNO'), (100001, 2, 'DOS');
                 INSERT INTO manzana_catastral VALUES (100001, 1, 1, 'M1', 1), (100001, 1, 2, 'M2', 1),
                                                      (100001, 1, 3, 'M3', 0), (100001, 2, 1, 'N1', 0);
                 INSERT INTO habilitacion VALUES (100001, 1, 'CENTRO', NULL, 1), (100001, 2, 'EL SOL', NULL, 2);
                 INSERT INTO via VALUES (100001, 1, 1, 'LIMA', NULL, 1, 9), (100001, 2, 6, 'CORTA', NULL, 12.2, 12.8))");
        open(abrir_wq_mant_cuadra_lado);
    }

    /// Types sector, block, street, side, block-length, development and urban block, and saves.
    void agregar(const QString& campos)
    {
        menu("Agregar");
        // Full boxes move on by themselves, and an Enter right after confirms that; the block-length does
        // not fill its own.
        const QString manzana = campos.section(' ', 6);
        // For example, "01 01 0001 0 4 0001 a" is typed as 0101000104, Enter, 0001a and two
        // Enters. Without an urban block, an extra Enter steps over its box.
        type(campos.section(' ', 0, 4).remove(' ') + '\n' + campos.section(' ', 5, 5) +
             (manzana.isEmpty() ? "\n" : manzana) + "\n\n");
    }
};

TEST_F(Cuadras, BothSidesAreEnteredAtOnceAndCanThenBeFound)
{
    agregar("01 01 0001 0 4 0001 a");
    EXPECT_THAT(said(), ElementsAre(grabado));
    // Side 0 is not stored as such here: it becomes block sides 1 and 2, each with its own link to
    // the same cadastral block.
    EXPECT_THAT(enlaces(), ElementsAre("1|1|1|A|4|1|1|1", "2|1|1|A|4|2|1|1"));
    const QStringList listadas = gridRows("grdCuadras");
    EXPECT_THAT(listadas,
                ElementsAre("01|01|0001|LIMA|01 AVENIDA|1|4|0001|CENTRO|0001 URBANIZACIÓN|A", Has("|2|4|")));
    EXPECT_EQ(focused(), "grdCuadras");

    click("cmdBuscar");
    EXPECT_THAT(said(), ElementsAre("Debe Ingresar Algun Criterio de Busqueda en la Via"));
    EXPECT_THAT(menuOf("grdCuadras"), Contains("(Eliminar Registro)"));
    // A street code is refused while its type is empty. Type 6 is refused because CORTA, the
    // street of that type, has no block side yet.
    type("TxtVia", "1\n");
    type("TxtTipo_via", "6\n");
    EXPECT_THAT(said(), ElementsAre("Codigo Errado", "Codigo Errado"));
    type("TxtTipo_via", "1\n1\n1\n1\n\n");
    EXPECT_EQ(text("TxtDes_Via") + text("TxtDes_Habilitacion"), "LIMACENTRO");
    EXPECT_EQ(gridRows("grdCuadras"), listadas);
}

TEST_F(Cuadras, TheTypesToSearchByAreThoseOfTheUnitsOwnBlockSides)
{
    // The other unit's block side has codes that are also this unit's, of other types.
    given(R"(SELECT instalacion.crear_unidad(100002, 'OTRA', '150590', 2021);
             INSERT INTO habilitacion VALUES (100002, 1, 'LEJOS', NULL, 2);
             INSERT INTO via VALUES (100002, 2, 6, 'LEJANA', NULL, 1, 9);
             INSERT INTO cuadra_lado VALUES (91, 100002, 1, 2, 'A', 1, 1), (90, 100001, 1, 1, 'A', 7, 0))");
    // The screen is opened again so that it starts from the rows just added.
    closeEverything();
    open(abrir_wq_mant_cuadra_lado);
    // This unit does have a street of type 6 and a development of type 2, but its one block side,
    // 90, lies on street 1 of development 1, both of type 1. The other two types are used by the
    // other unit's side 91.
    type("TxtTipo_via", "6\n");
    type("TxtTipo_zona", "2\n");
    EXPECT_THAT(said(), ElementsAre("Codigo Errado", "Codigo Errado"));
    type("TxtTipo_via", "1\n");
    type("TxtTipo_zona", "1\n");
    EXPECT_EQ(text("TxtDes_Tipo_via") + text("TxtDes_Tipo_zona"), "AVENIDAURBANIZACIÓN");
    EXPECT_THAT(said(), IsEmpty());
}

TEST_F(Cuadras, ANewEntryIsComparedWithTheStoredOnes)
{
    agregar("01 01 0001 1 4 0001 a");
    given(R"(INSERT INTO cuadra_lado VALUES (90, 100001, 1, 1, 'A', 7, 0);
             INSERT INTO cuadra_lado_catastro VALUES (100001, 90, 1, 1))");
    // Drops the message of the first save, so that the loop sees those of its own case alone.
    said();
    const QStringList antes = enlaces();

    // The entries are compared with side 1 of block-length 4 in cadastral block 1, and with side
    // 90, which covers both sides of block-length 7. A different urban block on the same side is
    // refused, but a different development or cadastral block leads to a question. The last case
    // fails because block 3 does not take side 0.
    const std::pair<const char*, const char*> casos[]{
        {"01 01 0001 0 4 0001 b", "Ya existe un registro Par ó Inpar"},
        {"01 03 0001 1 4 0001 b", "Verifique la manzana catastral"},
        {"01 01 0001 1 4 0001 a", "El Registro Ya Existe SQL ==>1 "},
        {"01 01 0001 1 4 0001 b", "Ya Existe SQL ==>2 "},
        {"01 01 0001 1 4 0002 a", "Desea Guardar el Registro SQL==>3 "},
        {"01 02 0001 1 4 0001 a", "Desea Guardar el Registro SQL ==>4 "},
        {"01 01 0001 2 7 0001 a", "Tiene el Lado \"0\"(Ambos)"},
        {"01 01 0001 2 4 0001", "Debe de Ingresar la Manzana_Urbana"},
        {"01 03 0001 0 4 0001 a", "Debe de Ingresar el Lado de la Via"}};
    // Two answers suffice, since just the cases marked SQL==>3 and SQL ==>4 ask a question.
    messages.answers = {Answer::No, Answer::No};
    for (const auto& [campos, mensaje] : casos) {
        agregar(campos);
        EXPECT_THAT(said(), ElementsAre(Has(mensaje)));
        // The entry stays open after a refusal and has to be closed before the next one can start
        // from the menu.
        press(Qt::Key_Escape);
    }
    EXPECT_EQ(enlaces(), antes);

    answer(Answer::Yes);
    agregar("01 02 0001 1 4 0001 a");
    // Saying yes adds a second link to block side 1 instead of a second block side, so the same id
    // appears twice.
    EXPECT_THAT(enlaces("cuadra = 4"), ElementsAre("1|1|1|A|4|1|1|1", "1|1|1|A|4|1|1|2"));
}

TEST_F(Cuadras, ABoxHoldsTheFocusUntilItPassesUnlessNothingCan)
{
    menu("Agregar");
    // Two digits fill the box, which is then checked without an Enter. Sector 9 does not exist, so
    // the box is emptied and keeps the focus.
    type("09");
    EXPECT_EQ(focused() + text("TxtSector"), "TxtSector");
    EXPECT_THAT(said(), ElementsAre(valorIncorrecto));
    type("1\n");
    press(Qt::Key_F1);
    EXPECT_THAT(gridRows("lstDev"), ElementsAre("01|M1", "02|M2", "03|M3"));
    takePicture();
    // End picks block 3, which does not take both sides at once, so the list of sides below offers
    // no 0.
    press(Qt::Key_End);
    type("\n1\n");
    press(Qt::Key_F1);
    EXPECT_THAT(gridRows("lstDev"), ElementsAre("1|IMPAR", "2|PAR"));
    type("\n");
    // The click would take the focus out of the empty block-length box, so that box's check comes
    // first and the entry stays open.
    click("cmdCancelar");
    EXPECT_THAT(said(), ElementsAre("La Cuadra Ingresada es Menor/Mayor al Intervalo de Cuadras de la Via\n"
                                    "Cuadra Inicio:         1Cuadra Fin:         9"));
    EXPECT_EQ(focused(), "TxtCuadra");

    type("9\n");
    // No whole block-length lies between 12.2 and 12.8, so holding the focus would trap the clerk
    // here. The message still comes, but the focus moves on.
    type("TxtCodigo_Via", "2\n\n12\n");
    EXPECT_EQ(text("TxtRango_Inicio"), "12.20");
    EXPECT_THAT(said(), ElementsAre(Has("Intervalo de Cuadras")));
    EXPECT_EQ(focused(), "TxtCodigo_Zona");
}

TEST_F(Cuadras, WhatDependsOnAChangedSectorOrStreetIsCheckedAtTheSave)
{
    agregar("01 02 0001 1 4 0001 a");
    // This resident points to the block side and also repeats its sector and cadastral block, so a
    // move has to update both places.
    given(R"(INSERT INTO persona VALUES ('01', '70000001', 'VECINO');
             INSERT INTO persona_municipio (persona_municipio_id, sec_ejec, tipo_doc, num_doc, cuadra_lado_id,
                                            sector_catastral, manzana_catastral)
             VALUES (1, 100001, '01', '70000001', 1, 1, 2))");
    menu("Modificar");
    // Block-length 4 was right for street 1 but lies outside the range of street 2. Its box was
    // not edited, so it takes the save to find this out.
    type("TxtCodigo_Via", "0002");
    click("Grabar DJU");
    type("\n");
    press(Qt::Key_Escape);
    EXPECT_THAT(said(), ElementsAre(grabado, Has("Intervalo de Cuadras"), Has("Intervalo de Cuadras")));

    menu("Modificar");
    // Sector 2 has no block 2, so the old cadastral block cannot stay and must be entered again.
    type("2");
    click("Grabar DJU");
    EXPECT_THAT(said(), ElementsAre("Debe de Ingresar la Manzana"));
    type("01\n\n2");
    click("Grabar DJU");
    // The block side keeps its id 1 while its link moves from 1-2 to 2-1, and the resident's copy
    // follows.
    EXPECT_THAT(enlaces(), ElementsAre("1|1|1|A|4|2|2|1"));
    EXPECT_THAT(gridRows("grdCuadras"), ElementsAre(Has("02|01|0001|LIMA|01 AVENIDA|2|4|")));
    EXPECT_THAT(rows("SELECT sector_catastral, manzana_catastral FROM persona_municipio"),
                ElementsAre("2|1"));
}

TEST_F(Cuadras, AFailedSaveStoresNothingAndKeepsTheEntry)
{
    // The failure strikes the link and not the block side. As enlaces would also show a side
    // without a link, its empty result proves that neither was kept.
    failWrites("cuadra_lado_catastro");
    agregar("01 01 0001 0 4 0001 a");
    EXPECT_THAT(enlaces(), IsEmpty());
    allowWrites("cuadra_lado_catastro");

    // The view is away for one save, which must fail as well. The entry has outlived both
    // failures, so the next click stores it without retyping.
    given("ALTER VIEW cuadra_lado_catastro_vw RENAME TO perdida");
    click("Grabar DJU");
    given("ALTER VIEW perdida RENAME TO cuadra_lado_catastro_vw");
    EXPECT_THAT(said(), ElementsAre(grabacionFallida.text, Has("con ERROR"), Has(" Error : ")));
    EXPECT_THAT(gridRows("grdCuadras"), IsEmpty());

    click("Grabar DJU");
    menu("Modificar");
    // Sides 1 and 2 are both stored by now, so a change to side 1 is refused as a duplicate and
    // the grid keeps one row of each.
    type("TxtLado", "1");
    click("Grabar DJU");
    EXPECT_THAT(said(), ElementsAre(grabado, "Registro ya existe Verifique", grabacionFallida.text));
    EXPECT_THAT(gridRows("grdCuadras"), ElementsAre(Has("|1|4|"), Has("|2|4|")));
}

TEST_F(Cuadras, TheBlockSideGoesWithItsLastLinkOrNotAtAll)
{
    // The first answer accepts the second link in the second agregar. The other four belong to the
    // deletions: one declined, one that removes a link, one that fails and one that removes the
    // rest.
    messages.answers = {Answer::Yes, Answer::No, Answer::Yes, Answer::Yes, Answer::Yes};
    agregar("01 01 0001 1 4 0001 a");
    agregar("01 02 0001 1 4 0001 a");
    menu("Eliminar");
    EXPECT_EQ(enlaces().size(), 2);
    menu("Eliminar");
    said();

    // With one link left, a deletion must remove the block side too. That write fails, and the
    // link has to be there again afterwards.
    failWrites("cuadra_lado");
    menu("Eliminar");
    EXPECT_THAT(said(), ElementsAre(pregunta, errorBox, grabacionFallida.text));
    EXPECT_THAT(enlaces(), ElementsAre("1|1|1|A|4|1|1|1"));
    allowWrites("cuadra_lado");
    menu("Eliminar");
    EXPECT_THAT(enlaces(), IsEmpty());
    EXPECT_THAT(gridRows("grdCuadras"), IsEmpty());
}

class CuadrasDemo : public CuadrasBase {
protected:
    CuadrasDemo() : CuadrasBase(Data::Demo) { open(abrir_wq_mant_cuadra_lado); }
};

TEST_F(CuadrasDemo, WhatOthersReferToIsNeitherDeletedNorMoved)
{
    // Block side 2 has properties, and 1 only its tariffs; 27 and 28 had nothing.
    given(R"(UPDATE persona_municipio SET cuadra_lado_id = NULL WHERE cuadra_lado_id IN (1, 27, 28);
             DELETE FROM ordenanza_cuadra_lado WHERE cuadra_lado_id IN (1, 27, 28);
             DELETE FROM amnistia_cuadra_lado WHERE cuadra_lado_id IN (1, 27, 28);
             UPDATE persona_municipio SET cuadra_lado_id = 27 WHERE persona_municipio_id = 1;
             INSERT INTO ordenanza_cuadra_lado (sec_ejec, ordenanza, tributo, ano_aplicacion, ordenanza_tramo, cuadra_lado_id)
             SELECT sec_ejec, ordenanza, tributo, ano_aplicacion, ordenanza_tramo, 28 FROM ordenanza_tramo LIMIT 1)");
    const QStringList antes = enlaces();
    // Enter steps over both street boxes, so the search goes by development type 2 alone.
    type("\n\n2\n\n\n");
    // A single resident on side 27 or a single ordinance row on side 28 is enough to count as use,
    // and the refusal comes before any question.
    for (const int fila : {4, 5}) {
        clickCell("grdCuadras", fila);
        menu("Eliminar");
    }
    EXPECT_THAT(said(), ElementsAre(enUso, enUso));

    type("TxtTipo_zona", "7\n\n\n");
    clickCell("grdCuadras", 0);
    // Tariffs are noticed after the question, unlike other uses, so an answer is needed here.
    answer(Answer::Yes);
    menu("Eliminar");
    EXPECT_THAT(said(), ElementsAre(pregunta, "No se Puede Eliminar, Registro tiene arancel asignado..."));

    clickCell("grdCuadras", 1);
    menu("Eliminar");
    menu("Modificar");
    takePicture();
    // Modificar does open for a side in use. It is the changed cadastral block that the save
    // refuses.
    type("TxtManzana", "02");
    click("Grabar DJU");
    EXPECT_THAT(said(), ElementsAre(enUso, "No se Puede Cambiar el Sector o la Manzana, Registro en Uso"));
    EXPECT_EQ(enlaces(), antes);
}

} // namespace
} // namespace vask::test
