/*
 * Types into the boxes of a declaration and checks what each keeps, corrects or empties when it is
 * left. Codes are checked against tables, and some boxes depend on others: the motive governs the
 * transfer data, and the property type governs its state. The address is a chain from zone down to
 * lot, where a change at one level empties the levels below it. Saving repeats the check for codes
 * that are still missing.
 */
#include "declaracion_test.h"

namespace vask::test {
namespace {

TEST_F(Declarativa, BoxesCorrectWhatIsTypedAsTheyAreLeft)
{
    empezar("04");
    // The rows run in order on one screen, and some rely on earlier ones: with type 03 a typed
    // state 1 turns into 02, with type 07 a typed 3 turns into 01. Declaration numbers are padded
    // to ten places in capitals, so 7a gives 000000007A, and a percentage above 100 falls to 0.00.
    const struct {
        const char* caja;
        const char* teclas;
        const char* queda;
        const char* aviso = nullptr;
    } casos[] = {{"txtExpediente", "abc", ""},
                 {"txtExpediente", "7a", "000000007A"},
                 {"txtExpediente", "12", "", "Número de Declaración ya se encuentra ingresado"},
                 {"txtFecha_Creacion", "31/12/25", "",
                  "Fecha de Declaración Jurada no puede ser distinta al Año de Aplicación"},
                 {"txtNroRecepcion", "00", ""},
                 {"txtMotivo_Declaracion", "1", ""},
                 {"txtMotivo_Declaracion", "5", "05"},
                 {"txtTipo_Reemplazo_DJU", "1", "01"},
                 {"txtExpediente_Anterior", "14", "0000000014",
                  "Expediente no se encuentra registrado para el Contribuyente seleccionado"},
                 {"txtCondicion_Propiedad", "5", "05"},
                 {"txtPorcentaje_Propiedad", "100.5", "0.00"},
                 {"txtCondicion_Propiedad", "9", ""},
                 {"txttipo_predio", "3", "03"},
                 {"txtestado_predio", "1", "02"},
                 {"txttipo_predio", "7", "07"},
                 {"txtestado_predio", "3", "01"},
                 {"txtGrupo", "9", "01"},
                 {"txtSub_Grupo", "4", "01"},
                 {"txtUso_Predio", "3", ""},
                 {"txtclasificacion_predio", "8", ""}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caja);
        // The tab leaves the box, which is when the correction happens.
        type(caso.caja, caso.teclas + QString('\t'));
        EXPECT_EQ(text(caso.caja), caso.queda);
        EXPECT_EQ(said().join('|'), caso.aviso);
    }
    // Motive 04 takes neither a replacement type nor an earlier declaration, and sets the share to
    // 100 percent.
    type("txtMotivo_Declaracion", "04");
    EXPECT_EQ(texts({"txtTipo_Reemplazo_DJU", "txtExpediente_Anterior", "txtPorcentaje_Propiedad"}),
              "||100.00");
}

TEST_F(Declarativa, AStoredCodeThatIsNoLongerListedStaysUntilItsBoxIsLeft)
{
    // The code is withdrawn from the list while stored declarations still use it: the box shows 01
    // without a description.
    given("UPDATE tipo_predio SET estado = 'I' WHERE tipo_predio = 1");
    cargar("0190000001");
    EXPECT_EQ(texts({"txttipo_predio", "txtdesctipo"}), "01|");
    pulsar(Modificar);
    type("2\n");
    EXPECT_EQ(text("txtExpediente"), "0000000001");
    // The first message comes from the number 2 typed above, which belongs to another declaration;
    // the box has gone back to its own number. The save itself succeeds because the type box was
    // not entered.
    EXPECT_THAT(grabar(),
                ElementsAre("Número de Declaración ya se encuentra ingresado", grabacionSatisfactoria));
    EXPECT_THAT(guardado("predio_expediente", "tipo_predio", 14), ElementsAre("1"));

    pulsar(Modificar);
    // Entering the box is enough: saving leaves it, the withdrawn code is checked and emptied, and
    // the save is refused.
    click("txttipo_predio");
    EXPECT_THAT(grabar(), ElementsAre("Ingrese el tipo de Predio "));
}

TEST_F(Informativa, TheMotiveDecidesTheSpecificationAndTheTransfer)
{
    cargar("0190000010");
    EXPECT_THAT(menuOf("grd_Transfirientes"), ElementsAre("(Crear)", "(Eliminar)"));
    pulsar(Modificar);
    // 12 is no specification of the stored motive, so the box does not keep it.
    type("txtMotivo_Declaracion_1", "12");
    EXPECT_EQ(text("txtMotivo_Declaracion_1"), "");

    click("txtDocumento_Presentado");
    press(Qt::Key_F1);
    press(Qt::Key_Down);
    type("\n");
    EXPECT_EQ(text("txtDocumento_Presentado") + focused(), "02txtDocPresenTransf");

    // Changing the motive to 03 clears the transfer's date, notary and transferors, and the help
    // then lists that motive's own specifications.
    type("txtMotivo_Declaracion", "03");
    EXPECT_EQ(texts({"txtFecha_Transferencia", "txtNombre_Notaria"}), "|");
    EXPECT_THAT(gridRows("grd_Transfirientes"), IsEmpty());
    press(Qt::Key_F1);
    EXPECT_EQ(title(), "Ayuda: MODIFICACION-CARACTERISTICAS");
    EXPECT_THAT(gridRows("lstDev"), AllOf(Contains("06|REMODELACIÓN"), Not(Contains(Has("05|")))));
    type("\n");
    EXPECT_EQ(text("txtdescmotivo1"), "AMPLIACIÓN U OBRA NUEVA");

    // The transferors come back, so clearing them had changed the screen but not the stored rows.
    pulsar(Restaurar);
    EXPECT_EQ(text("txtdescmotivo1"), "COMPRA");
    EXPECT_THAT(gridRows("grd_Transfirientes"), ElementsAre(Has("PAREDES")));
}

class Ubicacion : public Declarativa {
protected:
    Ubicacion() { empezar("04\n\n\t\t"); }

    // Lists the boxes from the top of the chain to the bottom, so an emptied level shows as a run
    // of bars at the end.
    QString direccion() const
    {
        return texts({"txtCodigo_zona", "txtcodigo_via", "txtmanzana", "txtCuadra", "txtLado",
                      "txtCod_Sector", "txtCodManzana", "txtnum_direccion", "txtcod_lote"});
    }
};

TEST_F(Ubicacion, ACodeThatTheCadastreLacksIsEmptiedWithAllBelowIt)
{
    // Each case starts again from 0001|0003|D|1|1|01|04|145 and its lot. Number 118 lies on side 2
    // of that block, so it clashes with side 1 and empties number and lot alone. An unknown side 3
    // also empties the sector and the cadastral block below it.
    const struct {
        const char* caja;
        const char* teclas;
        const char* queda;
        const char* aviso = nullptr;
    } casos[] = {{"txtnum_direccion", "171\n", "0001|0003|D|1|1|01|04|171|01-04-0002"},
                 {"txtnum_direccion", "45\n", "0001|0003|D|1|1|01|04||",
                  "Dirección Ingresada no concuerda con la Cuadra"},
                 {"txtnum_direccion", "118\n", "0001|0003|D|1|1|01|04||",
                  "Dirección Ingresada no concuerda con el Lado"},
                 {"txtLado", "3", "0001|0003|D|1|||||"},
                 {"txtCuadra", "2\n", "0001|0003|D||||||"},
                 {"txtmanzana", "z\n", "0001|0003|||||||"},
                 {"txtcodigo_via", "9\n", "0001|0009|||||||"},
                 {"txtCodigo_zona", "7\n", "||||||||"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caja);
        // "1145" is side 1 followed by number 145: the side box is full after one digit. Sector
        // and cadastral block fill in by themselves because this side has just one of each.
        type("txtCodigo_zona", "1\n3\nd\n1\n1145\n");
        type(caso.caja, caso.teclas);
        EXPECT_EQ(direccion(), caso.queda);
        EXPECT_EQ(said().join('|'), caso.aviso);
    }
}

TEST_F(Ubicacion, TheClerkChoosesAmongSeveralCadastralBlocks)
{
    type("4\n9\nl\n2\n2");
    // This side has several cadastral blocks, so nothing is filled in and the clerk is led to the
    // sector.
    EXPECT_EQ(focused(), "txtCod_Sector");
    type("04");
    press(Qt::Key_F1);
    EXPECT_THAT(gridRows("lstDev"), ElementsAre("02|MANZANA 02", "04|MANZANA 04"));
    press(Qt::Key_Down);
    type("\n210\n");
    EXPECT_EQ(direccion(), "0004|0009|L|2|2|04|04|210|04-04-0001");
}

TEST_F(Ubicacion, TheCadastralBlocksOfferedAreThoseOfTheSideAndTheSectorChosen)
{
    // Gives the same side a second sector, 02, so the sector list has two entries and the choice
    // can be seen to narrow the next list.
    given(R"(INSERT INTO cuadra_lado_catastro
             SELECT sec_ejec, cuadra_lado_id, 2, 2 FROM cuadra_lado WHERE (via, cuadra, lado) = (9, 2, 2))");
    type("4\n9\nl\n2\n2");
    press(Qt::Key_F1);
    EXPECT_THAT(gridRows("lstDev"), ElementsAre("02|SECTOR 02", "04|SECTOR 04"));
    type("\n");
    press(Qt::Key_F1);
    EXPECT_THAT(gridRows("lstDev"), ElementsAre("02|MANZANA 02"));
}

TEST_F(Ubicacion, ABoxTakesNoCodeWhileALevelAboveItIsEmpty)
{
    const struct {
        const char* arriba;
        const char* caja;
    } casos[] = {
        {"", "txtcodigo_via"}, {"1\n", "txtmanzana"}, {"1\n3\n", "txtCuadra"}, {"1\n3\nd\n", "txtLado"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caja);
        // The unknown zone 7 empties the whole address left by the previous case.
        type("txtCodigo_zona", "7\n");
        type("txtCodigo_zona", caso.arriba);
        type(caso.caja, "1");
        EXPECT_EQ(text(caso.caja), "");
    }
}

TEST_F(Ubicacion, ANumberTypedFirstGivesTheStreetBlockAndSide)
{
    // The two bare Enters pass over block and side, leaving them for the number to supply.
    type("1\n3\nd\n\n\n945\n");
    EXPECT_THAT(messages.take(true), ElementsAre("Número Municipal Ingresado no se encuentra registrado."));
    // 118 brings block 1 and side 2; "0104" then fills sector 01 and cadastral block 04.
    type("txtnum_direccion", "118\n0104");
    EXPECT_EQ(direccion(), "0001|0003|D|1|2|01|04|118|01-04-0003");
}

TEST_F(Ubicacion, ASideWithoutCadastralLinkCannotBeSaved)
{
    // Adds block 5 without a row in cuadra_lado_catastro, so no sector can be derived for number
    // 501 and the save must stop.
    given("INSERT INTO cuadra_lado VALUES (900, 100001, 1, 3, 'D', 5, 1)");
    type("1\n3\nd\n5\n1501\n\n");
    EXPECT_THAT(said(), ElementsAre(Has("No se ingresaron datos en Mantenimiento de Vías")));
    EXPECT_THAT(grabar(), Contains("El Sector Catastral no se encuentra definido"));
}

TEST_F(Ubicacion, APickedExemptPropertyBringsItsUseAndCannotBeRetyped)
{
    EXPECT_FALSE(visible("cbInafecto"));
    alt('P');
    EXPECT_THAT(said(),
                ElementsAre("Tiene que ingresar el Código de Habilitación Urbana y el Código de la Vía"));
    type("1\n3\n");
    alt('P');
    type("\n");
    EXPECT_EQ(direccion(), "0001|0003|D|1|1|01|04|145|01-04-0001");

    pulsar(Restaurar);
    pulsar(Nuevo);
    // Document type 06 followed by an eleven-digit RUC, here of an exempt legal person, for whom
    // the box of given names is hidden.
    type("0620900000334");
    EXPECT_EQ(texts({"lbEstado", "lblTipo_Persona"}), "Contribuyente Inafecto|PERSONA JURIDICA");
    EXPECT_FALSE(visible("txtNombres_Tit"));
    alt('I');
    type("\n");
    // The picked property fixes its address and use, so the typed 103 gives way to 101 and the
    // group does not replace TEMPLO.
    type("txtnum_direccion", "103\n");
    type("txtGrupo", "1\n");
    EXPECT_EQ(texts({"txtnum_direccion", "txtdescuso_predio", "txtValor_arancel"}), "101|TEMPLO|260.00");
}

} // namespace
} // namespace vask::test
