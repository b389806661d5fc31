/*
 * Takes a unit from no records to a full set and back again, using keys alone. The fixture's
 * helpers each work one screen from opening to leaving it, and the single test chains them:
 * register, change, then delete. The order matters, because later records are entered with the
 * codes of earlier ones and cannot be deleted in just any order. Results are read back by SQL, and
 * the messages are taken at fixed points, so a helper that takes them expects none left over from
 * before.
 */
#include "catastro/abrir.h"
#include "contribuyentes/abrir.h"
#include "support/clerk.h"

namespace vask::test {
namespace {

const QString grabado = "Registro Grabado Correctamente";

/// The cadastre and the registry together, worked without the mouse from a unit that has nothing.
class UnidadNueva : public ScreenTest {
protected:
    void tabularHasta(const QString& control)
    {
        // Presses nothing if the control already has the focus. The limit of 40 turns a control
        // that Tab cannot reach into a failed check instead of an endless loop.
        for (int pasos = 0; pasos < 40 && focused() != control; ++pasos)
            press(Qt::Key_Tab);
        ASSERT_EQ(focused(), control);
    }
    void teclear(const QString& control, const QString& teclas)
    {
        tabularHasta(control);
        type(teclas);
    }
    void menu(const QString& lista, const QString& letra)
    {
        tabularHasta(lista);
        // Shift+F10 opens the context menu of the focused list, and the letter then picks the
        // entry.
        press(Qt::Key_F10, Qt::ShiftModifier);
        type(letra);
    }
    void salir()
    {
        press(Qt::Key_Escape);
        EXPECT_EQ(front(), "mainWindow");
    }

    void fijarArancel(const QString& valor)
    {
        // Finds the street through its development, marks it with the space and types the tariff
        // in the second grid. It checks the messages itself, so callers must have taken theirs
        // first.
        open(abrir_wq_arancel);
        type("pinos\n\n ");
        teclear("grdVias", " ");
        teclear("grdAranceles", valor);
        teclear("cmdGrabar", "\n");
        // The first is from passing through the empty global box.
        EXPECT_THAT(said(), ElementsAre("Valor ingresado es incorrecto", "Grabación Satisfactoria"));
        salir();
    }

    void registrarTodo()
    {
        // Sector and block come first, then development, street, block side, property and
        // taxpayer, and the tariff last, since it is set on a block side that must exist.
        open(abrir_wq_ct_mant_sectores);
        menu("grdSectores", "a");
        menu("grdManzanas", "a");
        salir();

        open(abrir_wq_mant_habilitaciones);
        menu("grdHabilitaciones", "a");
        type("1\nlos pinos\ns\n\n");
        salir();

        open(abrir_wq_mant_vias);
        menu("grdVias", "a");
        type("1\nlima\ns1\n9\n\n");
        salir();

        open(abrir_wq_mant_cuadra_lado);
        menu("grdCuadras", "a");
        type("1\n1\n1\n14\n1\na\n\n");
        salir();

        open(abrir_wq_mant_predio);
        menu("Grdpredio", "a");
        type("1\n1\na\n4\n1401");
        teclear("cmdsave", "\n");
        salir();

        open(abrir_wq_busqueda_contribuyente);
        menu("grdLista", "i");
        type("\n12345678soto\nríos\nana\n\n");
        // The address is not typed: the picker finds the development by part of its name, and the
        // block side chosen there gives the street.
        press(Qt::Key_F1);
        type("pinos\n\n");
        teclear("cmdAceptar", "\n");
        teclear("txtNumeroDireccion", "401");
        teclear("cmdGrabarCambios", "\n");
        salir();
        // Seven records were added but three messages are expected, so some screens save without a
        // word.
        EXPECT_THAT(said(), ElementsAre(grabado, grabado, grabado));

        fijarArancel("120.5");
    }

    /// Each property with its tariff, and who lives on its block side.
    QStringList vecindario()
    {
        // The joins are inner ones, so a property whose side lacks a tariff or a resident of the
        // same sector and block gives no row. One row therefore proves that the separate screens
        // agree.
        return rows(
            R"(SELECT u.cod_predio, u.manzana_urbana, u.numero_direccion, a.arancel, v.nombre, v.domicilio
                         FROM predio_ubicacion_vw u
                         JOIN arancel_cuadra_lado a USING (cuadra_lado_id)
                         JOIN persona_municipio USING (cuadra_lado_id, sector_catastral, manzana_catastral)
                         JOIN persona_municipio_vw v USING (persona_municipio_id))");
    }

    // Each of these opens its screen and finds the row.
    void hallarVia()
    {
        open(abrir_wq_mant_vias);
        type("\nlima\n\n\n");
    }
    void hallarCuadra()
    {
        open(abrir_wq_mant_cuadra_lado);
        type("1\n1\n\n\n\n");
    }
    void hallarPredio()
    {
        open(abrir_wq_mant_predio);
        type("1\n1\n\n\n\n");
    }
    void hallarContribuyente()
    {
        open(abrir_wq_busqueda_contribuyente);
        type("12345678\n\n");
    }

    void cambiarTodo()
    {
        hallarVia();
        menu("grdVias", "m");
        type("\nlima norte");
        teclear("cmdGrabar", "\n");
        salir();

        hallarCuadra();
        menu("grdCuadras", "m");
        // The block letter is changed here alone. The property's screen is given just a new
        // number, yet its row must show B afterwards.
        teclear("TxtManzana_Urbana", "b\n\n");
        salir();

        hallarPredio();
        menu("Grdpredio", "m");
        teclear("TxtNum_direccion", "403");
        teclear("cmdsave", "\n");
        salir();

        hallarContribuyente();
        menu("grdLista", "m");
        teclear("txtNombre", "eva");
        teclear("txtNumeroDireccion", "403");
        teclear("cmdGrabarCambios", "\n");
        salir();
        EXPECT_THAT(said(), ElementsAre(grabado, grabado, grabado));

        fijarArancel("130");
    }

    /// Deletes the current row and leaves. Answers the last message.
    QString eliminar(const QString& lista, const QList<Answer>& respuestas)
    {
        // Queued before the menu is used, because the question comes up while the entry is being
        // carried out.
        messages.answers = respuestas;
        menu(lista, "e");
        salir();
        // Joining and splitting again yields the last line, not the last whole message: a final
        // message of two lines gives its second.
        return said().join('\n').section('\n', -1);
    }
};

TEST_F(UnidadNueva, AClerkRegistersFindsChangesAndDeletesEverythingByKeyboard)
{
    registrarTodo();
    ASSERT_THAT(vecindario(),
                ElementsAre("01010001|A|401|120.50|ANA|AVENIDA LIMA 401 - URBANIZACIÓN LOS PINOS"));

    cambiarTodo();
    ASSERT_THAT(vecindario(),
                ElementsAre("01010001|B|403|130.00|EVA|AVENIDA LIMA NORTE 403 - URBANIZACIÓN LOS PINOS"));
    EXPECT_THAT(inconsistencies(), IsEmpty());

    // The block side stays for as long as anything stands on it.
    hallarPredio();
    EXPECT_EQ(eliminar("Grdpredio", {Answer::Yes}), "eliminacion  satisfactoria.....");
    hallarCuadra();
    // No answer is queued, as the refusal is expected before any question. Once the taxpayer is
    // gone the question does come, and then it is the tariff that holds the side.
    EXPECT_EQ(eliminar("grdCuadras", {}), "No se Puede Eliminar, Registro en Uso");
    hallarContribuyente();
    EXPECT_EQ(eliminar("grdLista", {Answer::Ok}), "Registro Eliminado Correctamente");
    hallarCuadra();
    EXPECT_THAT(eliminar("grdCuadras", {Answer::Yes}), Has("tiene arancel"));
    // With the tariff at 0 the side can go, and the counts below show that no tariff row outlives
    // it.
    fijarArancel("0");
    hallarCuadra();
    eliminar("grdCuadras", {Answer::Yes});
    for (const QString tabla : {"persona", "predio_ubicacion", "arancel_cuadra_lado", "cuadra_lado"})
        EXPECT_EQ(scalar("SELECT count(*) FROM " + tabla), 0) << tabla.toStdString();

    // A street is never deleted, only disabled.
    hallarVia();
    menu("grdVias", "d");
    EXPECT_THAT(rows("SELECT nombre, estado FROM via"), ElementsAre("LIMA NORTE|I"));
}

} // namespace
} // namespace vask::test
