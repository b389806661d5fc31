/*
 * Exercises the screen where sectors and their blocks are added, switched on and off and ticked.
 * Its two grids depend on each other: the blocks shown belong to the current sector, and a tick on
 * a block is held back until the clerk changes sector or leaves. The tests therefore compare the
 * grid with the stored rows, and use failing writes and a foreign lock to check that nothing is
 * lost or half done.
 */
#include "catastro/abrir.h"
#include "support/clerk.h"

namespace vask::test {
namespace {

class Sectores : public ScreenTest {
protected:
    /// Sector 1 with blocks 1 (in use), 2 and 5; sector 2 without blocks; and a sector 0, which is never
    /// listed.
    void abrirConDatos()
    {
        given(
            R"(INSERT INTO sector_catastral VALUES (100001, 0, 'CERO'), (100001, 1, 'UNO'), (100001, 2, 'DOS');
                 INSERT INTO manzana_catastral VALUES (100001, 1, 1, 'M1'), (100001, 1, 2, 'M2'), (100001, 1, 5, 'M5');
                 INSERT INTO habilitacion VALUES (100001, 1, 'CENTRO', NULL, 1);
                 INSERT INTO via VALUES (100001, 1, 1, 'LIMA', NULL, 1, 9);
                 INSERT INTO cuadra_lado VALUES (1, 100001, 1, 1, 'A', 1, 1);
                 INSERT INTO cuadra_lado_catastro VALUES (100001, 1, 1, 1))");
        open(abrir_wq_ct_mant_sectores);
    }

    // Ordered by block code, so the values stand for blocks 1, 2 and 5 of the test data.
    QStringList lados()
    {
        return rows("SELECT lado_manzana FROM manzana_catastral ORDER BY manzana_catastral");
    }
};

TEST_F(Sectores, AnEmptyUnitGetsItsFirstSectorAndBlock)
{
    open(abrir_wq_ct_mant_sectores);
    EXPECT_THAT(text("txtEjecutora"), Has("[100001] "));
    // With no sector there is nothing to add a block to.
    EXPECT_THAT(menuOf("grdManzanas"), ElementsAre("(Agregar Manzana)"));

    chooseFromMenu("grdSectores", "Agregar Sector");
    chooseFromMenu("grdManzanas", "Agregar Manzana");
    EXPECT_THAT(gridRows("grdSectores"), ElementsAre("01|SECTOR 01|A"));
    EXPECT_THAT(rows("SELECT * FROM manzana_catastral"), ElementsAre("100001|1|1|MANZANA 01|0|A"));

    chooseFromMenu("grdSectores", "Inhabilitar Sector");
    EXPECT_THAT(said(), ElementsAre("No se puede Inactivar por que existen Detalles ..."));
    chooseFromMenu("grdManzanas", "Inhabilitar Manzana");
    chooseFromMenu("grdSectores", "Inhabilitar Sector");
    chooseFromMenu("grdSectores", "Habilitar Sector");
    EXPECT_THAT(rows("SELECT s.estado, m.estado FROM sector_catastral s, manzana_catastral m"),
                ElementsAre("A|I"));
}

TEST_F(Sectores, TheNextCodeFollowsWhatOthersAddedAndStopsAt99)
{
    abrirConDatos();
    clickCell("grdManzanas", 1);
    // The row is added behind the grid's back, after the blocks were read. The next code is still
    // 99 and not 6, so it comes from the table; the gaps at 3 and 4 are not filled.
    given("INSERT INTO manzana_catastral VALUES (100001, 1, 98, 'DE OTRO')");
    chooseFromMenu("grdManzanas", "Agregar Manzana");
    EXPECT_EQ(gridRows("grdManzanas").value(currentRow("grdManzanas")), "99|MANZANA 99|[ ]|A");
    takePicture();
    chooseFromMenu("grdManzanas", "Agregar Manzana");
    EXPECT_THAT(said(), ElementsAre(Has("último código")));

    // The screen would wait for the lock held through the other connection. A timeout of 1 ms
    // turns that wait into the message to try again.
    connection->query("SET lock_timeout = 1");
    db::Transaction otro(*admin);
    otro.query("LOCK TABLE sector_catastral IN SHARE ROW EXCLUSIVE MODE");
    chooseFromMenu("grdSectores", "Agregar Sector");
    EXPECT_THAT(said(), ElementsAre("Registro esta siendo usado reintente luego"));
    EXPECT_EQ(gridRows("grdSectores").size(), 2);
}

TEST_F(Sectores, ABlockInUseCannotChange)
{
    abrirConDatos();
    EXPECT_THAT(menuOf("grdManzanas"), ElementsAre("Agregar Manzana", "(Inhabilitar Manzana)"));
    // Block 1 has a block side, which both bars the menu entry and refuses the tick.
    press(Qt::Key_Space);
    EXPECT_THAT(said(), ElementsAre("Estos codigos estan siendo usados No se Pueden Inhabilitar",
                                    "Registro en uso no puede ser modificado"));
    EXPECT_EQ(gridRows("grdManzanas")[0], "01|M1|[ ]|A");
}

TEST_F(Sectores, ATickWaitsForTheNextWriteBackAndSurvivesItsFailure)
{
    abrirConDatos();
    // Ticks block 2 on the screen, while the table still holds 0 for it.
    clickCell("grdManzanas", 1, 2);
    EXPECT_THAT(lados(), ElementsAre("0", "0", "0"));

    failWrites("manzana_catastral");
    // Changing sector and leaving both try to write the tick first. Each attempt fails with its
    // own pair of messages, and the screen stays on sector 1 with the tick pending.
    clickCell("grdSectores", 1);
    click("Salir");
    EXPECT_THAT(said(), ElementsAre(errorBox, grabacionFallida.text, errorBox, grabacionFallida.text));
    EXPECT_EQ(currentRow("grdSectores"), 0);

    allowWrites("manzana_catastral");
    // The pending tick is written now without being set again, and sector 2 then shows its empty
    // list of blocks.
    clickCell("grdSectores", 1);
    EXPECT_THAT(lados(), ElementsAre("0", "1", "0"));
    EXPECT_THAT(gridRows("grdManzanas"), IsEmpty());
    press(Qt::Key_Escape);
    EXPECT_EQ(front(), "mainWindow");
}

} // namespace
} // namespace vask::test
