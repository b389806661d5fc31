/*
 * Drives the two property searches over the demo data and checks the rows listed, the boxes filled
 * from the current row and the id handed back in returned. The tests first add a second unit with
 * the same street and block codes, so a query that forgets the unit would list a row too many. The
 * last test uses no screen and draws sequence numbers through reservarSecuencia in two competing
 * transactions.
 */
#include "catastro/abrir.h"
#include "catastro/predios_datos.h"
#include "support/clerk.h"

namespace vask::test {
namespace {

class BusquedaPredios : public ScreenTest {
protected:
    BusquedaPredios() : ScreenTest(Data::Demo) {}

    /// A namesake of development 2, street 4 and block 02-02, with an exempt property of sequence 12.
    void otraUnidad()
    {
        given(R"(INSERT INTO entidad_estado (sec_ejec, nombre, departamento, provincia, distrito)
                 SELECT 2, 'OTRA', departamento, provincia, distrito FROM entidad_estado;
                 INSERT INTO sector_catastral VALUES (2, 2, 'S');
                 INSERT INTO manzana_catastral VALUES (2, 2, 2, 'M');
                 INSERT INTO habilitacion VALUES (2, 2, 'H', NULL, 1);
                 INSERT INTO via VALUES (2, 4, 1, 'V', NULL, 1, 9);
                 INSERT INTO cuadra_lado VALUES (900, 2, 2, 4, 'A', 1, 1);
                 INSERT INTO cuadra_lado_catastro VALUES (2, 900, 2, 2);
                 INSERT INTO predio_ubicacion VALUES (2, 900, 900, NULL, NULL, '101', NULL, 0, 2, 2, 12);
                 INSERT INTO predio VALUES (900, 2, 0, 0, 0, 33, 'S', 900))");
    }
    QStringList codigos() { return gridRows("grdPredios").replaceInStrings(QRegularExpression("\\|.*"), ""); }
};

TEST_F(BusquedaPredios, ListsTheUnitsPropertiesOfAStreetByCode)
{
    otraUnidad();
    // Sequence 10 shows the padding to four digits: it reads 02-02-0010 and sorts after 0005.
    given("UPDATE predio_ubicacion SET secuencia_catastral = 10 WHERE predio_ubicacion_id = 8");
    open(abrir_perdio_nuevo, 2, 4);
    EXPECT_THAT(codigos(), ElementsAre("02-02-0002", "02-02-0003", "02-02-0004", "02-02-0005", "02-02-0010"));
    EXPECT_EQ(gridRows("grdPredios")[0],
              "02-02-0002||PAR||LAS GAVIOTAS|SECTOR 02|1|150||G|A|602|MANZANA 02|");
    takePicture();

    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(text("txt_cod_predio") + text("txt_lado") + text("txt_predio_id"), "02-02-0004IMPAR26");
    type("\n");
    EXPECT_EQ(returned, 26);

    // The last choice was 26, so the 0 proves that leaving with Escape hands back no earlier id.
    open(abrir_perdio_nuevo, 2, 4);
    press(Qt::Key_Escape);
    EXPECT_EQ(returned, 0);

    open(abrir_perdio_nuevo, 0, 0);
    EXPECT_EQ(text("txt_lado"), "");
    click("Aceptar");
    EXPECT_EQ(returned, 0);
}

TEST_F(BusquedaPredios, ListsOnlyTheOwnersExemptProperties)
{
    otraUnidad();
    // Property 42 and the other unit's 900 now have owner 33 as well, yet the list must hold
    // property 40 alone. Side 0 is what the list shows as AMBOS.
    given(R"(UPDATE predio SET propietario_id = 33 WHERE predio_id = 42;
             UPDATE cuadra_lado SET lado = 0 WHERE (via, cuadra, lado) = (2, 1, 1))");
    open(abrir_wq_predio_inafectos, 33);
    EXPECT_THAT(gridRows("grdPredios"),
                ElementsAre("01-01-0005|COMERCIO|A|1|AMBOS|101|||||||SECTOR 01|MANZANA 01"));
    EXPECT_EQ(text("txt_predio_id"), "0000000040");
    takePicture();
    click("Aceptar");
    EXPECT_EQ(returned, 40);
}

TEST_F(BusquedaPredios, ASequenceIsDrawnUnderTheLockOfItsBlock)
{
    otraUnidad();
    db::Transaction tx(*connection);
    EXPECT_EQ(predios::reservarSecuencia(tx, 4, 6), 1);
    // The other unit's sequence 12 counts too, so the next number in this block is 13.
    EXPECT_EQ(predios::reservarSecuencia(tx, "02", "02"), 13);
    EXPECT_EQ(predios::reservarSecuencia(tx, 2, 2, 5), 13);
    EXPECT_EQ(predios::reservarSecuencia(tx, 2, 2, 12), 12);

    // A second connection is needed because a session never waits for its own locks. The timeout
    // of 1 ms turns the wait for block 4-6, still held by tx, into an error, while block 4-5 can
    // be drawn from.
    const auto otraEstacion = database.connect();
    otraEstacion->query("SET lock_timeout = 1");
    db::Transaction otra(*otraEstacion);
    EXPECT_EQ(predios::reservarSecuencia(otra, 4, 5), 1);
    EXPECT_THROW(predios::reservarSecuencia(otra, 4, 6), db::Error);
}

} // namespace
} // namespace vask::test
