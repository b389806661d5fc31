/*
 * Checks accounting routines that work on in-memory tables: one group merges entries and fills a
 * printed voucher, the other finds the month in which an expedient's income or reversal counts.
 * Each test writes its rows as short strings through llenar, calls the routine and compares the
 * cells or the month it gives back. The voucher tests share the tables of their fixture, where
 * CONSOLIDA_ASIENTOS has to run before LLENA_CURSOR_COMPROBANTE if the entries are to be merged.
 */
#include "base/text.h"
#include "library/comprobantes.h"
#include "library/expedientes.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace vask {
namespace {

// The seven key columns that these tables start with. The text ends in a comma and a blank so that
// a table's own columns can be appended directly.
const QString clave =
    "ano_eje C(4), sec_ejec C(6), expediente C(2), ciclo C(1), fase C(1), secuencia C(1), correlativo C(1), ";

/// Adds rows written as their values, in the order of the columns, between blanks.
void llenar(Cursor& tabla, const QStringList& filas)
{
    // Values go to columns by position, so none may contain a blank and a row may not have more
    // values than the table has columns. A shorter row leaves its last columns unset, as the
    // expedient cases do with cod_doc and num_doc.
    for (const QString& fila : filas) {
        tabla.append();
        int columna = 0;
        for (const QString& valor : fila.split(' '))
            tabla.set(tabla.columns()[columna++].name, valor);
    }
    tabla.first();
}

class Comprobantes : public testing::Test {
protected:
    Comprobantes()
    {
        QString campos = "monto_debe N(9,2), monto_haber N(9,2), cta_pres_debe C(9), cta_pres_haber C(9), "
                         "tot_monto_clasif N(9,2), totretencion N(9,2)";
        for (int linea = 1; linea <= 20; ++linea)
            for (const QString campo : {"cuentad", "subctad", "monto_d", "cuentah", "subctah", "monto_h",
                                        "clasificador", "monto", "meta", "retencion", "monto_ret"})
                campos += ", " + campo + zeroPad(linea, 2) + " C(99)";
        tablas.create("comprobante", campos).append();

        // The three debits to 10 01 are kept apart by other entries, so they merge only if equal
        // accounts are found wherever they stand: 10 + 20 + 5 gives the 35.00 of monto_d01. The
        // entries with tipo_ctb 2 go to the cta_pres fields instead, as 95.02 and 97.04.
        llenar(
            tablas.create(
                "comprobante_asiento",
                clave +
                    "tipo_ctb C(1), nro_asiento C(1), tipo_d_h C(1), otro C(1), mayor C(2), sub_cta C(2), monto N(9,2)"),
            {k + "1 1 D - 10 01 10", k + "2 1 D - 95 02 7", k + "1 1 D - 10 01 20", k + "1 1 H - 42 03 35",
             k + "1 1 D - 10 01 5", k + "2 1 H - 97 04 8"});
        llenar(tablas.create("comprobante_clasif",
                             clave + "clasificador C(5), otro C(1), monto_nacional N(9,2)"),
               {k + "5.3 - 30", "2026 100002 01 G G 1 1 5.4 - 5"});
        llenar(
            tablas.create(
                "comprobante_meta",
                clave +
                    "c8 C(1), c9 C(1), c10 C(1), c11 C(1), c12 C(1), c13 C(1), c14 C(1), c15 C(1), c16 C(1), c17 C(1), c18 N(9,2)"),
            QStringList(25, k + "- a b c d e f g h i 1.5"));
        llenar(tablas.create("comprobante_retencion",
                             clave + "c8 C(1), c9 C(1), c10 C(2), c11 C(2), monto_nacional N(9,2)"),
               {k + "- - 40 17 3", "2026 100002 01 G G 1 1 - - 40 18 4"});
    }

    QString campos(const QString& nombres)
    {
        QStringList valores;
        for (const QString& nombre : nombres.split(' '))
            valores << tablas["comprobante"][nombre].text();
        return valores.join('|');
    }

    // The same key as girado, written as the start of a row, with the blank that separates it from
    // the next value.
    const QString k = "2026 100001 01 G G 1 1 ";
    const ClaveComprobante girado{"2026", "100001", "01", "G", "G", "1", "1"};
    DataSession tablas;
    Record valores;
};

TEST_F(Comprobantes, AVoucherIsFilledFromItsMergedEntries)
{
    CONSOLIDA_ASIENTOS(tablas);
    LLENA_CURSOR_COMPROBANTE(tablas, girado, "7", 100001, valores);
    EXPECT_EQ(campos("monto_debe cta_pres_debe monto_haber cta_pres_haber"), "7.00|95.02|8.00|97.04");
    EXPECT_EQ(campos("cuentad01 subctad01 monto_d01 cuentad02 subctah01 monto_h01"),
              "10|1001|35.00||4203|35.00");
    EXPECT_EQ(campos("clasificador01 monto01 clasificador02 tot_monto_clasif"), "5.3|30.00||35.00");
    EXPECT_EQ(campos("retencion02 monto_ret02 totretencion"), "4018|4.00|3.00");
    EXPECT_EQ(campos("meta20"), "a    b   c . d . e . f . g . h i                1.50");
    EXPECT_EQ(valores["monto_d01"], 35);
}

TEST_F(Comprobantes, WithoutAnOperationNoEntryIsWritten)
{
    // The operation 000 keeps the entries out, so the debit stays at 0.00 and cuentad01 blank, but
    // the classifiers are filled all the same.
    LLENA_CURSOR_COMPROBANTE(tablas, girado, "000", 100001, valores);
    EXPECT_EQ(campos("monto_debe cuentad01 clasificador01"), "0.00||5.3");
}

TEST_F(Comprobantes, NotesAreJoinedAndCyclesAddRoundedAmounts)
{
    llenar(tablas.create("expediente_nota", clave + "notas C(9)"),
           {k + "uno,", "2026 100001 02 G G 1 1 otro", k + "dos"});
    EXPECT_EQ(CONSOLIDA_NOTA(tablas, girado), "uno,dos");
    // Each amount is rounded before it is added: 10.5 and 10.6 both become 11, which gives 22,
    // where rounding the sum of 21.1 would give 21. The row of 2025 does not count.
    llenar(tablas.create("cur_2", "indicador C(1), ano_entorno C(4), monto N(9,2)"),
           {"A 2026 10.5", "A 2026 10.6", "A 2025 9"});
    EXPECT_EQ(SumCiclo(tablas, "A", "2026"), 22);
}

/// An expedient executed in March. The first row of exp_sec is current.
struct Expediente : DataSession {
    Expediente(const QStringList& secuencias, const QStringList& documentos)
    {
        // The month 03 is kept apart from the months of the dates in the income cases, so a result
        // of 03 can have come only from mes_eje.
        llenar(create("exp", "expediente C(2), tipo_operacion C(2), mes_eje C(2)"), {"01 N 03"});
        llenar(
            create("exp_sec", clave + "ano_ctb C(4), fecha_doc D, estado C(1), cod_doc C(3), num_doc C(9)"),
            secuencias);
        llenar(create("exp_doc", clave + "ano_ctb C(4), fecha_doc D, monto_nacional N(9,2)"), documentos);
        llenar(create("exp_fase", clave + "secuencia_padre C(1)"),
               {"2026 100001 01 G G 1 - 0", "2026 100001 01 G G 2 - 1"});
    }
};

TEST(Expedientes, TheMonthOfAnIncome)
{
    const QString s = "2026 100001 01 I R 1 ";
    const QString viejo = "2024 100001 01 I R 1 ";
    struct Case {
        QStringList secuencias, documentos;
        QString antes, actual;
    };
    // Dates are written day first. The first two cases differ only in the state: with R the month
    // before is 03, from mes_eje, and with X it is 02, from the document of 10/02/2026. In the
    // fourth, 05 is the month of the exp_sec row, 10/05/2026. XX means that no month applies.
    const Case cases[] = {
        {{s + "2 2026 10/01/2026 R"}, {s + "2 2026 10/02/2026"}, "03", "03"},
        {{s + "2 2026 10/01/2026 X"}, {s + "2 2026 10/02/2026"}, "02", "03"},
        {{s + "2 2026 10/01/2025 R"}, {s + "2 2026 10/02/2026"}, "XX", "XX"},
        {{s + "2 2026 10/05/2026 R"}, {s + "2 2026 10/02/2026", s + "1 2025 10/12/2025"}, "XX", "05"},
        {{s + "2 2026 10/01/2026 R"}, {s + "2 2025 10/02/2026"}, "02", "02"},
        {{s + "2 2026 10/01/2026 R"}, {}, "01", "01"},
        {{s + "2 2026 10/01/2026 R", s + "1 2025 10/12/2025 R"}, {}, "XX", "01"},
        {{viejo + "2 2026 10/01/2026 R"}, {viejo + "2 2026 10/02/2026"}, "XX", "03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Each call gets newly built tables, so a cursor moved by the first function cannot change
        // what the second one finds.
        EXPECT_EQ(INGRESOS_ANTES(Expediente(c.secuencias, c.documentos), "2026", "2", "1"), c.antes);
        EXPECT_EQ(INGRESOS_ACTUAL(Expediente(c.secuencias, c.documentos), "2026", "2026", "2", "1"),
                  c.actual);
    }
}

TEST(Expedientes, TheMonthOfAReversalLeavesTheCallerWhereItWas)
{
    const QString g = "2026 100001 01 G G ";
    const Expediente tablas({g + "1 1 2026 05/01/2026 A 009 77", g + "2 1 2026 20/04/2026 D 009 77"},
                            {g + "1 1 2026 05/01/2026 50", g + "2 1 2026 20/04/2026 -50"});
    // The keys are the columns of exp_sec run together, each text with a different number of them.
    // The last one joins cod_doc 009, num_doc 77 and the date 20260420, which leads to the second
    // row and so to month 04.
    Devolucion devolucion{"202610000101GG", 50, "202610000101GG11", "202610000101GG1", "1", "0097720260420"};
    EXPECT_EQ(DEV_GASTOS_ANTES(tablas, devolucion, 2026), "04");
    // llenar left both tables on their first row, and the function has to put them back there
    // after its search.
    EXPECT_EQ(tablas["exp_sec"].position() + tablas["exp_fase"].position(), 0);
    EXPECT_EQ(DEV_GASTOS_ANTES(tablas, devolucion, 2025), "XX");
    // No document has an amount of 49, so the answer changes from a month to NN, which is distinct
    // from the XX of a year that does not fit.
    devolucion.monto = 49;
    EXPECT_EQ(DEV_GASTOS_ANTES(tablas, devolucion, 2026), "NN");
}

} // namespace
} // namespace vask
