/*
 * Checks how the screen deals with the persons of a declaration: its taxpayer, spouse,
 * representative and transferors. Unknown documents are answered with a question, and a yes leads
 * to the taxpayer master, where registrar() enters the person, who then comes back to the box that
 * asked. The expected lists follow the order of the keystrokes, so a changed key shifts them all.
 * The rule throughout is that a person who is not identified does not reach the database.
 */
#include "declaracion_test.h"

#include <QRegularExpression>

namespace vask::test {
namespace {

const auto noRegistrado = Has("El Contribuyente y/o Razón Social NO se encuentra registrado.");

class Personas : public Informativa {
protected:
    /// In the taxpayer master.
    void registrar(const QString& tipo, const QString& numero)
    {
        // Stops here when the master did not open, since the boxes named below belong to it.
        ASSERT_EQ(front(), "wq_mantenimiento_contribuyente");
        choose("cboTipoDocumento", tipo);
        type("txtNumeroDocumento", numero);
        type("txtApellidoPaterno", "rossi\nbianchi\nanna\n");
        click("txtNombreHabilitacion");
        press(Qt::Key_F1);
        type("serena\n\n");
        click("Aceptar");
        type("txtNumeroDireccion", "101");
        click("Grabar");
    }

    // Adds a row and types into its first cell, the document type; an Enter there keeps the type
    // that is offered.
    void transfiriente(const QString& teclas)
    {
        chooseFromMenu("grd_Transfirientes", "Crear");
        type(teclas);
    }
};

TEST_F(Personas, TheHeaderKeepsTheFocusUntilItHasATaxpayer)
{
    pulsar(Nuevo);
    type("02");
    // Joining the focused name and the text checks two things at once: the focus is still on the
    // box, and the box is empty again after the refused 02.
    EXPECT_EQ(focused() + text("txtTipo_Documento"), "txtTipo_Documento");
    type("1\n9000001\n99999999");
    press(Qt::Key_Escape);
    // In order: the type 02, a DNI of seven digits, a DNI of eight that nobody has, and the
    // attempt to leave with Escape.
    EXPECT_THAT(messages.take(true), ElementsAre(valorIncorrecto, "El DNI debe tener 8 caracteres",
                                                 noRegistrado, "Seleccione un contribuyente"));
    EXPECT_EQ(focused(), "txtNumero_Documento");
    EXPECT_FALSE(enabled("txtExpediente"));

    type("\n");
    registrar("CARN", "555");
    EXPECT_EQ(texts({"txtTipo_Documento", "txtNumero_Documento", "txtApe_Pat_Tit"}), "04|555|ROSSI");
    EXPECT_EQ(focused(), "txtExpediente");
}

TEST_F(Personas, OnlyIdentifiedTransferorsAreSaved)
{
    cargar("0190000010");
    pulsar(Modificar);
    // Taxpayer 35 is already a transferor here, so the new row is refused as a duplicate and stays
    // open. Meanwhile the menu shows its entry for creating in brackets, that is, disabled.
    transfiriente("\n90000035\n");
    EXPECT_THAT(menuOf("grd_Transfirientes"), ElementsAre("(Crear)", "Eliminar"));
    // Answers the two questions about 99999999: the first is declined and the document typed
    // again, the second opens the master.
    messages.answers = {Answer::No, Answer::Yes};
    type("99999999\n99999999\n");
    registrar("CARN", "555");
    EXPECT_THAT(messages.take(true), ElementsAre("No se pueden tener dos Códigos iguales", noRegistrado,
                                                 "Contribuyente NO se encuentra registrado", noRegistrado));

    // The x is refused on its own and the digits around it stay, so the cell holds 1234, which is
    // too short to identify anybody and blocks the save.
    transfiriente("02\n12x34\n");
    EXPECT_THAT(said(), ElementsAre(refusedKey, "El DNI debe tener 8 caracteres"));
    EXPECT_THAT(gridRows("grd_Transfirientes"),
                ElementsAre(Has("PAREDES"), "04|555|ROSSI BIANCHI ANNA", "01|1234|"));
    EXPECT_THAT(grabar(), ElementsAre(Has("1234 no está identificado")));
    chooseFromMenu("grd_Transfirientes", "Eliminar");
    // A row with a type but no number does not block the save; it is dropped, and the grid is back
    // to two rows. Taxpayer 41 is the one just registered.
    transfiriente("06\n");
    type("\t\t");
    EXPECT_EQ(focused(), "txtCodigo_zona");
    EXPECT_THAT(grabar(), ElementsAre(grabacionSatisfactoria));
    EXPECT_THAT(guardado("predio_transferencia", "propietario_id", 59), ElementsAre("35", "41"));
    EXPECT_EQ(gridRows("grd_Transfirientes").size(), 2);
}

TEST_F(Personas, EnterThroughTheirDialogsGoesOnPastBothPersonsToTheLocation)
{
    cargar("0190000019");
    pulsar(Modificar);
    click("cbRepresentante_Legal");
    type("\n\n\n");
    EXPECT_EQ(front() + '.' + focused(), "wq_predio_llenado.cbConyuge");
    // One Enter more than for the representative: the first one opens the spouse's dialog, which a
    // click did above.
    type("\n\n\n\n");
    EXPECT_EQ(front() + '.' + focused(), "wq_predio_llenado.txtCodigo_zona");
}

// First both persons are left unidentified, which must remove them from the save. Then the same
// dialog is used to register a spouse, who must be stored.
TEST_F(Personas, ASpouseOrRepresentativeWhoIsNotIdentifiedIsNotStored)
{
    cargar("0190000019");
    pulsar(Modificar);
    click("cbConyuge");
    EXPECT_EQ(text("txt_Conyuge_Nombre"), "URBINA VALDIVIA GONZALO");
    type("\n123\n\n");
    click("cbRepresentante_Legal");
    answer(Answer::No);
    type("0620999999999");
    type("txtNum_Doc_Rep", "2099");
    press(Qt::Key_Escape);
    EXPECT_THAT(said(),
                ElementsAre("El DNI debe tener 8 caracteres", Has("Desea ingresar el Representante Legal")));
    EXPECT_FALSE(ticked("chbConyuge") || ticked("chbRepresentanteLegal"));
    EXPECT_THAT(grabar(), ElementsAre(grabacionSatisfactoria));
    // The spouse that the declaration had is gone too, because the unfinished document replaced
    // that person's.
    EXPECT_THAT(guardado("predio_expediente_propietario", "propietario_id", 32), ElementsAre("19"));
    EXPECT_THAT(guardado("predio_expediente", "tipo_doc_representante, num_doc_representante", 32),
                ElementsAre(" | "));

    pulsar(Modificar);
    click("cbConyuge");
    type("04");
    EXPECT_EQ(text("txtTipo_Doc_Con"), "");
    answer(Answer::Yes);
    type("txtTipo_Doc_Con", "0199999999");
    registrar("CARN", "555");
    type("\n");
    EXPECT_THAT(grabar(), ElementsAre(Has("Desea ingresar el Cónyuge"), grabacionSatisfactoria));
    EXPECT_THAT(guardado("predio_expediente_propietario", "propietario_id", 32), ElementsAre("19", "41"));
}

// A failed read must not be taken for a person who does not exist, or the save would delete the
// spouse.
TEST_F(Personas, LookingAtTheSpouseWhileTheRegistryCannotBeReadRemovesNobody)
{
    cargar("0190000019");
    pulsar(Modificar);
    given("ALTER VIEW persona_municipio_vw RENAME TO inaccesible");
    click("cbConyuge");
    press(Qt::Key_Escape);
    EXPECT_THAT(said(), ElementsAre(errorBox));
    given("ALTER VIEW inaccesible RENAME TO persona_municipio_vw");
    EXPECT_THAT(grabar(), ElementsAre(grabacionSatisfactoria));
    EXPECT_EQ(guardado("predio_expediente_propietario", "propietario_id", 32).size(), 2);
}

TEST_F(Personas, ATransferorsPickListsOpenOnTheCellsValueAndListNamesInSpanishOrder)
{
    cargar("0190000010");
    pulsar(Modificar);
    QStringList filas;
    // Opens the pick list of the current cell, keeps its rows for the check at the end and returns
    // the code on which it opened. The rows are read before Escape closes the list.
    const auto elegida = [&] {
        press(Qt::Key_F1);
        filas = gridRows("lstDev");
        const QString valor = filas.value(currentRow("lstDev")).section('|', 0, 0);
        press(Qt::Key_Escape);
        return valor;
    };
    transfiriente("04");
    EXPECT_EQ(elegida(), "04");
    press(Qt::Key_Escape);
    type("\n90000035");
    EXPECT_EQ(elegida(), "90000035");
    // Picks the names that begin with C, after the bar that follows the code. Á sorts as A here,
    // while an order by character codes would put CHÁVEZ first.
    EXPECT_THAT(filas.filter(QRegularExpression(R"(\|C)")), ElementsAre(Has("CÁRDENAS"), Has("CHÁVEZ")));
}

} // namespace
} // namespace vask::test
