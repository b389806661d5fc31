/*
 * Covers mass printing from the choice of declarations to the finished pages. The lists at the top
 * narrow down the candidates, the grid marks some of them, and the print buttons send these
 * through layouts whose text is read back from the PDF files. The expected values come from the
 * demo, from queries made alongside, or from copies of declaration 54 that are numerous enough to
 * span several batches. Reading the printer or the messages empties them, so the order of these
 * calls within a test matters.
 */
#include "impresion/abrir.h"
#include "impresion/seleccion.h"
#include "support/clerk.h"
#include "support/pdf.h"

namespace vask::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::Gt;
using testing::Not;
using testing::SizeIs;

/// The demo's declarations of 2026 are 14 to 59.
class ImpresionMasiva : public ScreenTest {
protected:
    ImpresionMasiva() : ScreenTest(Data::Demo) {}

    QStringList entradas(const QString& lista) const
    {
        // The cast to a reference throws when the named widget is no combo box, which fails the
        // test instead of reading from a null pointer.
        const auto& combo = dynamic_cast<QComboBox&>(widget(lista));
        QStringList textos;
        for (int entrada = 0; entrada < combo.count(); ++entrada)
            textos << combo.itemText(entrada);
        return textos;
    }

    /// The declarations that the current choices hand to the list.
    QList<int> seleccionadas()
    {
        // Opens the grid, reads the declaration ids from its first column and closes it again, so
        // that the test can go on choosing from the same lists.
        click("Registros Seleccionados");
        QList<int> expedientes;
        for (const QString& fila : gridRows("grdRegistros"))
            expedientes << fila.section('|', 0, 0).toInt();
        click("Salir");
        return expedientes;
    }

    // Works on the grid without any filter, where row 0 is declaration 14 and the ids follow
    // without gaps: 59 is in row 45. The mark is in the fourth column, after the id and the two
    // numbers.
    void marcar(const QList<int>& expedientes)
    {
        open(abrir_wq_rep_dju_masivos_backup);
        click("Registros Seleccionados");
        for (const int expediente : expedientes)
            clickCell("grdRegistros", expediente - 14, 3);
    }

    // Prints summary sheets and expects exactly one job, unlike the declarations, which make two.
    QStringList imprimirHojas(const QList<int>& expedientes)
    {
        marcar(expedientes);
        click("HR (Hoja de Resumen)");
        click("Imprimir (HR)");
        return printer.takeOne().pages;
    }

    // Formats a value from the database as the layouts print it, with separators, so that it can
    // be searched for in a page.
    QString importe(const QString& sql) { return scalar(sql).number().grouped(); }

    /// Far more than the screen reads before it shows itself, all where declaration 54 is, but the last
    /// ones across the road, on a block side where no declaration before them lies.
    void masDeUnLote()
    {
        // Copies the whole row and replaces just the id and the number, so no column has to be
        // listed. This adds 5000 declarations to the 46 of the demo; the last hundred, 5901 to
        // 6000, move to the new property 9001.
        given(R"(INSERT INTO predio_expediente
                 SELECT (jsonb_populate_record(e, jsonb_build_object('predio_expediente_id', n, 'numero_declaracion', n))).*
                   FROM predio_expediente e, generate_series(1001, 6000) AS n WHERE predio_expediente_id = 54;
                 INSERT INTO predio_resumen (predio_expediente_id, sec_ejec, ano_aplicacion)
                 SELECT n, 100001, 2026 FROM generate_series(1001, 6000) AS n;
                 INSERT INTO predio_ubicacion
                 SELECT (jsonb_populate_record(u, jsonb_build_object('predio_ubicacion_id', 9001, 'cuadra_lado_id', 28,
                                                                     'sector_catastral', 3, 'manzana_catastral', 4))).*
                   FROM predio_ubicacion u JOIN predio p USING (predio_ubicacion_id, sec_ejec)
                  WHERE p.predio_id = (SELECT predio_id FROM predio_expediente WHERE predio_expediente_id = 54);
                 INSERT INTO predio
                 SELECT (jsonb_populate_record(p, jsonb_build_object('predio_id', 9001, 'predio_ubicacion_id', 9001))).*
                   FROM predio p WHERE predio_id = (SELECT predio_id FROM predio_expediente WHERE predio_expediente_id = 54);
                 UPDATE predio_expediente SET predio_id = 9001 WHERE predio_expediente_id > 5900)");
    }

    /// Declaration 54 and a thousand copies of it, five batches, of which only these have a titular: a few
    /// pages, and batches enough for several workers to count.
    static inline const QList<int> conTitular{54, 1001, 1300, 1301, 1600, 1601, 1602, 1900, 2000};

    void cincoLotes()
    {
        // Declaration 54 has its titular already, so the list names the other eight. Each copy
        // gets its own value, n + 0.25, which makes a mix-up between declarations visible.
        given(R"(INSERT INTO predio_expediente
                 SELECT (jsonb_populate_record(e, jsonb_build_object('predio_expediente_id', n, 'numero_declaracion', n))).*
                   FROM predio_expediente e, generate_series(1001, 2000) AS n WHERE predio_expediente_id = 54;
                 INSERT INTO predio_expediente_propietario
                 SELECT 43, n, 40, 1, 0, 'A', 100001 FROM unnest('{1001, 1300, 1301, 1600, 1601, 1602, 1900, 2000}'::int[]) AS n;
                 INSERT INTO predio_resumen (predio_expediente_id, sec_ejec, ano_aplicacion, autoavaluo)
                 SELECT n, 100001, 2026, n + 0.25 FROM generate_series(1001, 2000) AS n)");
        open(abrir_wq_rep_dju_masivos_backup);
        // Of the demo's own declarations just 54 lies at this kilometre, so marking all of them
        // takes exactly 54 and its thousand copies.
        choose("cbKm", "14");
        click("Registros Seleccionados");
        chooseFromMenu("grdRegistros", "Selecciona Todos");
    }

    // Comes after the base class in construction, so the session whose folder it takes already
    // exists.
    PdfPrinter printer{session.home};
};

// The lists depend on each other from top to bottom: a choice limits the ones below it and sets
// them back to "Todas", while the ones above keep theirs.
TEST_F(ImpresionMasiva, AChoiceNarrowsTheListsBelowItAndResetsThem)
{
    open(abrir_wq_rep_dju_masivos_backup);
    EXPECT_EQ(title(), "Declaración Jurada de Autoavaluo-Reportes 2026");
    EXPECT_EQ(text("lcfiltro"), "");
    EXPECT_THAT(seleccionadas(), SizeIs(46));
    // Codes are listed in the order of texts, not of numbers, so 14 comes before 2.
    EXPECT_THAT(entradas("cbCuadra"), ElementsAre("1", "14", "2", "3", "Todas"));
    EXPECT_THAT(entradas("cbKm"), ElementsAre("", "0", "14", "Todas"));

    choose("cbHabilitacionUrbana", "LOS JAZMINES");
    EXPECT_THAT(entradas("cbVia"), ElementsAre("0001 - LIBERTAD", "0004 - LAS GAVIOTAS",
                                               "0005 - LAS ORQUÍDEAS", "0006 - LOS CIPRESES", "Todas"));
    choose("cbVia", "GAVIOTAS");
    choose("cbLado", "2 - PAR");
    choose("cbBlock", "B");
    EXPECT_EQ(text("lcfiltro"), " AND Habilitacion='0002'  AND Via='0004'  AND Lado='2'  AND Block='B' ");
    EXPECT_THAT(seleccionadas(), ElementsAre(46));
    takePicture();

    // Changing the top list throws away the street, side and block chosen above; none of them may
    // stay in the filter.
    choose("cbHabilitacionUrbana", "SIN HABILITACION");
    EXPECT_EQ(text("cbVia"), "Todas");
    choose("cbKm", "14");
    EXPECT_EQ(text("lcfiltro"), " AND Habilitacion='0005'  AND RTRIM(Km)='14' ");
    EXPECT_THAT(seleccionadas(), ElementsAre(54));

    // Choosing an entry counts as a choice even when it changes nothing, so the kilometre chosen
    // below it is dropped.
    choose("cbTipoHabilitacion", "Todas"); // as it already was
    EXPECT_EQ(text("lcfiltro"), "");
    press(Qt::Key_Escape);
    EXPECT_EQ(front(), "mainWindow");
}

TEST_F(ImpresionMasiva, CodesMatchWholeAndTheBlankEntryIsNoCondition)
{
    // The quote in the code would end the text early in a condition that does not escape it.
    given("UPDATE predio_ubicacion SET lote = 'D''X' WHERE predio_ubicacion_id = 2");
    open(abrir_wq_rep_dju_masivos_backup);

    choose("cbLote", "D'X");
    EXPECT_THAT(seleccionadas(), ElementsAre(15));

    choose("cbManzana_Urbana", "B");
    EXPECT_THAT(seleccionadas(), ElementsAre(35, 44)); // not those of B1

    choose("cbManzana_Urbana", "G");
    // Picks the first entry, the blank one, with the keyboard. The result has to be all of block
    // G, not just the properties without a department.
    click("cbNumDpto");
    press(Qt::Key_Home);
    press(Qt::Key_Return);
    EXPECT_EQ(text("cbNumDpto"), "");
    EXPECT_THAT(seleccionadas(), ElementsAre(21, 22, 39, 41, 46));
}

// A failed read leaves the lists empty. The screen still opens, but marking and running are
// disabled, and asking for a sheet gives a message instead of an empty page.
TEST_F(ImpresionMasiva, WithoutCandidatesThereIsNothingToChooseOrPrint)
{
    given("ALTER TABLE predio_resumen RENAME TO perdida");
    open(abrir_wq_rep_dju_masivos_backup);
    EXPECT_THAT(said(),
                ElementsAre("Carga del cursor CInfoDJU_Predios con ERROR.....", Has("predio_resumen")));
    EXPECT_THAT(entradas("cbVia"), IsEmpty());

    click("Registros Seleccionados");
    EXPECT_FALSE(enabled("cmdEjecutar"));
    EXPECT_THAT(menuOf("grdRegistros"), ElementsAre("(Selecciona Todos)", "(Quitar Selección)"));
    click("Hoja de Resumen");
    EXPECT_THAT(said(), ElementsAre("No se ha seleccionado ninguna Declaración Jurada"));
}

// The first choice is made right after opening, when many candidates have not arrived yet. A list
// or the button has to fetch the rest first, or the counts would come out too small.
TEST_F(ImpresionMasiva, TheListsWaitForTheCandidatesThatAreStillToCome)
{
    masDeUnLote();
    open(abrir_wq_rep_dju_masivos_backup);
    choose("cbKm", "14");
    const QList<int> kilometro = seleccionadas();
    // The 5000 copies and declaration 54 itself, in the order of their ids.
    ASSERT_THAT(kilometro, SizeIs(5001));
    EXPECT_EQ(kilometro.front(), 54);
    EXPECT_EQ(kilometro.back(), 6000);
    choose("cbManzana_Urbana", "A3");
    // Block A3 belongs to property 9001 alone, so it selects exactly the hundred copies that were
    // moved there.
    EXPECT_THAT(seleccionadas(), AllOf(SizeIs(100), Each(Gt(5900))));

    // Starts again so that the button is the first thing used; above, the lists had already made
    // the screen read everything.
    closeEverything();
    open(abrir_wq_rep_dju_masivos_backup);
    EXPECT_THAT(seleccionadas(), SizeIs(5046)) << "the button waits too";
}

TEST_F(ImpresionMasiva, TheRestComeInBatchesWhileTheClerkLooks)
{
    masDeUnLote();
    open(abrir_wq_rep_dju_masivos_backup);
    // A3 comes with the last candidates, so its absence proves that the screen opened before it
    // had read them all, and its arrival below that the rest came without any action of the clerk.
    EXPECT_THAT(entradas("cbManzana_Urbana"), Not(Contains("A3")));
    waitUntil([&] { return entradas("cbManzana_Urbana").contains("A3"); });
    const QList<int> todas = seleccionadas();
    ASSERT_THAT(todas, SizeIs(5046));
    EXPECT_TRUE(std::ranges::is_sorted(todas)) << "each once, in order";
}

TEST_F(ImpresionMasiva, TheListShowsEachDeclarationWithItsOwnNumbersFromEveryBatch)
{
    masDeUnLote();
    // Varies the reception number by row: longer ones with a letter outside ASCII, and a blank one
    // both among the first candidates and in a later batch. A row that took its neighbour's number
    // would then show.
    given(R"(UPDATE predio_expediente SET numero_recepcion = 'Ñ-' || predio_expediente_id
              WHERE predio_expediente_id % 7 = 0;
             UPDATE predio_expediente SET numero_recepcion = ' ' WHERE predio_expediente_id IN (15, 3000))");
    open(abrir_wq_rep_dju_masivos_backup);
    waitUntil([&] { return entradas("cbManzana_Urbana").contains("A3"); });
    click("Registros Seleccionados");

    QStringList filas;
    // Padding the id to ten digits makes the order as text the same as the order by number. The
    // last part is the unmarked box, since nothing has been chosen.
    for (const Record& fila : admin->query(
             "SELECT lpad(predio_expediente_id::text, 10, '0') || '|' || numero_declaracion || '|' || "
             "rtrim(numero_recepcion) || '|[ ]' AS fila FROM predio_expediente JOIN predio_resumen "
             "USING (predio_expediente_id, sec_ejec) WHERE ano_aplicacion = 2026 ORDER BY 1"))
        filas << fila["fila"].text();
    ASSERT_THAT(filas, SizeIs(5046));
    EXPECT_EQ(gridRows("grdRegistros"), filas);
}

// Uses the selection without the screen and feeds it the same candidates twice, once in order and
// once scrambled. Both must give the same numbers, lists and results.
TEST_F(ImpresionMasiva, CandidatesThatComeInAnyOrderKeepTheirOwnEntriesAndNumbers)
{
    // The musical sign takes two units in a QString and four bytes in UTF-8, so a length counted
    // in characters would cut the numbers in the wrong place.
    given(R"(UPDATE predio_expediente SET numero_recepcion = 'Ñ𝄞-' || predio_expediente_id
              WHERE predio_expediente_id % 7 = 0;
             UPDATE predio_expediente SET numero_recepcion = ' ' WHERE predio_expediente_id = 15)");
    // The same candidates, the first ones in order and the rest in order or scrambled, as the server may
    // send them.
    const auto leida = [&](const QString& orden) {
        // Adds the block sides first, then ten candidates, then all those after the last id of
        // these ten. The ten always come in order; the argument decides the order of the rest.
        impresion::Seleccion seleccion;
        seleccion.agregarLados(connection->query(impresion::consultaDeLados().sql));
        const db::Query primeros = impresion::consultaDeCandidatos(2026, 0, 10);
        const db::Result filas = connection->query(primeros.sql, primeros.parameters);
        seleccion.agregar(filas);
        const db::Query resto = impresion::consultaDeCandidatos(2026, filas.value(filas.size() - 1, 0), {});
        seleccion.agregar(
            connection->query("SELECT * FROM (" + resto.sql + ") c ORDER BY " + orden, resto.parameters));
        return seleccion;
    };
    // Each list as its entries' names and codes, to be read when they differ.
    const auto ofrecidas = [](const impresion::Seleccion& seleccion, int primera) {
        QStringList listas;
        for (const std::vector<impresion::Seleccion::Entrada>& entradas : seleccion.entradasDesde(primera)) {
            QStringList lista;
            for (const auto& [nombre, codigo] : entradas)
                lista << nombre + '=' + codigo;
            listas << lista.join(", ");
        }
        return listas;
    };
    impresion::Seleccion ordenada = leida("predio_expediente_id");
    // Sorting by a hash gives an order unrelated to the id that is the same in every run, so a
    // failure can be repeated.
    impresion::Seleccion revuelta = leida("md5(predio_expediente_id::text)");

    QStringList candidatos;
    // Candidates are asked for by position, and positions have to follow the id even when the rows
    // arrived scrambled, as the sorted query below expects.
    for (int numero = 0; numero < revuelta.cantidad(); ++numero) {
        const impresion::Candidato candidato = revuelta.candidato(numero);
        candidatos << QString("%1|%2|%3")
                          .arg(candidato.predio_expediente_id)
                          .arg(candidato.numero_declaracion, candidato.numero_recepcion);
    }
    EXPECT_EQ(candidatos,
              rows("SELECT concat_ws('|', predio_expediente_id, numero_declaracion, numero_recepcion) "
                   "FROM predio_expediente JOIN predio_resumen USING (predio_expediente_id, sec_ejec) "
                   "WHERE ano_aplicacion = 2026 ORDER BY predio_expediente_id"));

    // Each entry of each list, chosen alone.
    EXPECT_EQ(ofrecidas(revuelta, 0), ofrecidas(ordenada, 0));
    for (int lista = 0; lista < std::ssize(impresion::criterios()); ++lista) {
        // Clears all the choices, because choosing in the first list resets the ones below it. The
        // entries are then copied, as the choices made in the loop change what the lists offer.
        ordenada.elegir(0, impresion::Seleccion::todas);
        const std::vector<impresion::Seleccion::Entrada> entradas = ordenada.entradasDesde(lista).at(0);
        for (const impresion::Seleccion::Entrada& entrada : entradas) {
            for (impresion::Seleccion* seleccion : {&ordenada, &revuelta}) {
                seleccion->elegir(0, impresion::Seleccion::todas);
                seleccion->elegir(lista, entrada.codigo);
            }
            const std::string eleccion = entrada.nombre.toStdString();
            // The same entry must select the same candidates in both, and leave the same entries
            // in the lists below it.
            EXPECT_EQ(revuelta.elegidos(), ordenada.elegidos()) << eleccion;
            EXPECT_EQ(ofrecidas(revuelta, lista + 1), ofrecidas(ordenada, lista + 1)) << eleccion;
        }
    }
}

// Prints four declarations and compares the text of the pages with the demo and with live queries,
// then prints them again and finally tries without a selection.
TEST_F(ImpresionMasiva, DeclarationsPrintAsTwoJobsThatAgreeWithTheDatabase)
{
    // Marked out of order on purpose of the check: the pages come sorted by id, so index 0 is 14,
    // 1 is 19, 2 is 35 and 3 is 59 in both jobs.
    marcar({59, 14, 19, 35});
    takePicture();
    click("Imprimir DJU");
    const QString carpeta = QDir::toNativeSeparators(QDir(session.home.filePath("pdf")).absolutePath());
    EXPECT_THAT(said(), ElementsAre(AllOf(Has("Impresión terminada: 4 declaraciones.\nR_REP_DJU: 4 páginas\n"
                                              "R_REP_DJU_2: 4 páginas\nEn la carpeta " +
                                              carpeta + ":\n"),
                                          Has("-R_REP_DJU.pdf\n"), Has("-R_REP_DJU_2.pdf"))));
    EXPECT_THAT(messages.advances, IsEmpty()) << "a job of a few pages ends before a dialog is read";

    const std::vector<Printout> jobs = printer.take();
    ASSERT_THAT(jobs, SizeIs(2));
    const QStringList datos = jobs[0].pages;
    const QStringList valores = jobs[1].pages;
    ASSERT_THAT(datos, SizeIs(4));
    ASSERT_THAT(valores, SizeIs(4));
    for (const char* texto :
         {"MUNICIPALIDAD DISTRITAL DE VILLA SERENA", "04 DECLARACIÓN ANUAL",
          "DNI 90000001 ALARCÓN BENITES ROSA MARÍA", "DNI 90000002 BARRIENTOS CUEVA JULIO CÉSAR",
          "01-04-0001 0001 VILLA SERENA (CERCADO) 0003 JIRÓN DOS DE MAYO", "001 145 D", "180.00"})
        EXPECT_THAT(datos[0], Has(texto));
    EXPECT_THAT(datos[1], Has("No Sí 01 D.L. 19990 - SISTEMA NACIONAL DE PENSIONES 893.00"));
    EXPECT_THAT(datos[1], Has("EXP-2024-107 22/04/2024 107-24 20/05/2024"));
    // Declaration 35 has no spouse, pension or representative, so nothing of the neighbouring
    // pages may show up on it.
    EXPECT_THAT(datos[2], Not(testing::AnyOf(Has("BARRIENTOS"), Has("D.L."), Has("PAREDES"))));
    EXPECT_THAT(datos[3], Has("01 ADQUISICIÓN DE PREDIO 01 COMPRA"));
    EXPECT_THAT(datos[3], Has("DNI 90000035 PAREDES SOLÍS AUGUSTO"));

    // Each building line of declaration 35 has to appear with its area directly followed by its
    // value, as the server computed it.
    for (const Record& linea :
         admin->query("SELECT * FROM caracteristica_valorizada JOIN predio_caracteristica "
                      "USING (predio_expediente_id, secuencia) WHERE predio_expediente_id = 35"))
        EXPECT_THAT(valores[2], Has(linea["area_construida"].number().grouped() + ' ' +
                                    linea["valor_area_construida"].number().grouped()));
    const QString resumen = " FROM predio_resumen WHERE predio_expediente_id = 35";
    EXPECT_THAT(valores[2], Has("Total 1,480.00 " + importe("SELECT valor_total_construccion" + resumen)));
    EXPECT_THAT(valores[2], Has("AUTOAVALÚO S/ " + importe("SELECT autoavaluo" + resumen)));
    EXPECT_THAT(valores[3], Has("Terreno sin construir"));
    EXPECT_THAT(valores[0], Has("MZ. D 01 CASA HABITACIÓN")) << "spelt as the use on the first page";
    EXPECT_THAT(datos[0], Has("R_REP_DJU Página 1 de 4")) << "each job counts its own pages";
    EXPECT_THAT(valores[3], Has("R_REP_DJU_2 Página 4 de 4"));

    // Printing a second time has to give the same pages, which shows that the first run left
    // nothing behind. The messages are read just to empty them.
    click("Imprimir DJU");
    said();
    EXPECT_EQ(printer.take().at(1).pages, valores);

    chooseFromMenu("grdRegistros", "Quitar Selección");
    click("Imprimir DJU");
    EXPECT_THAT(said(), ElementsAre("No se ha seleccionado Declaraciones Juradas DJU para imprimir"));
    EXPECT_THAT(printer.take(), IsEmpty());
}

TEST_F(ImpresionMasiva, TheDeclarationCutsTextsButNoNumberAndSharesTheCodeOfATwinAddress)
{
    // Makes the texts longer than their columns and the numbers as long as they get. It also adds
    // taxpayer 10 as spouse on declaration 22, where the page must not repeat the name.
    given(R"(UPDATE predio SET numero_departamento = '301 ' WHERE predio_id = 9;
             UPDATE predio_ubicacion SET block = 'TORRE' WHERE predio_ubicacion_id IN (8, 9);
             UPDATE cuadra_lado SET cuadra = 1234, manzana_urbana = 'ABCDE' WHERE via = 4;
             UPDATE predio_expediente SET numero_copropiedad = 120 WHERE predio_expediente_id = 22;
             INSERT INTO predio_expediente_propietario VALUES (9, 22, 10, 2, 0, 'A', 100001))");
    marcar({22, 46});
    click("Imprimir DJU");

    const QStringList paginas = printer.take().at(0).pages;
    EXPECT_THAT(paginas.at(0), Has("02-02-0001"));
    EXPECT_THAT(paginas.at(1), Has("02-02-0005"));
    // ABCDE is cut to ABCD and TORRE to TO, but the block number 1234 and the 120 co-owners are
    // printed in full, since a shortened number would be a different number.
    EXPECT_THAT(paginas[0], Has("1234 150 ABCD TO "));
    EXPECT_THAT(paginas[0], Has("ÚNICO 120 100.00"));
    EXPECT_EQ(paginas[0].count("JIMÉNEZ"), 1) << "nobody is their own spouse";
}

// Two declarations in two layouts make four pages. In the preview they form one document with
// continuous numbers, and printing from there gives one job instead of two.
TEST_F(ImpresionMasiva, ThePreviewChainsBothLayoutsAndCanPrintThem)
{
    marcar({14, 15});
    click("Vista Preliminar");
    click("Vista Preliminar (DJU)");
    EXPECT_THAT(printer.take(), IsEmpty());
    EXPECT_EQ(text("lblPagina"), "Página 1 de 4");
    // Goes to the last page, 4, and one back to 3, which is the first page of the second layout.
    press(Qt::Key_End);
    press(Qt::Key_PageUp);
    EXPECT_EQ(text("lblPagina"), "Página 3 de 4");
    takePicture();

    click("Imprimir");
    EXPECT_THAT(printer.takeOne().pages,
                ElementsAre(Has("R_REP_DJU Página 1 de 4"), Has("R_REP_DJU Página 2 de 4"),
                            Has("R_REP_DJU_2 Página 3 de 4"), Has("R_REP_DJU_2 Página 4 de 4")));
    press(Qt::Key_Escape);

    click("Hoja de Resumen");
    EXPECT_EQ(title(), "Vista Preliminar - Hoja de Resumen");
    EXPECT_EQ(text("lblPagina"), "Página 1 de 2");
}

TEST_F(ImpresionMasiva, ADeclarationWithoutTitularIsSkippedAndNotCounted)
{
    given("DELETE FROM predio_expediente_propietario WHERE predio_expediente_id = 15");
    // A real window stands in for the desk, because the progress is shown in a status bar. It
    // lives just as long as this test, so the screens have to be closed before the end.
    QMainWindow principal;
    withoutDesk();
    session.mainWindow = &principal;
    QStringList avance;
    QObject::connect(principal.statusBar(), &QStatusBar::messageChanged,
                     [&](const QString& texto) { avance << texto; });

    EXPECT_THAT(imprimirHojas({14, 15, 16}), ElementsAre(Has("ALARCÓN"), Has("DELGADO")));
    EXPECT_THAT(messages.take(true),
                ElementsAre("No tiene propietario", Has("Impresión terminada: 2 declaraciones."),
                            "No tiene propietario"))
        << "when it is skipped, and again after the job";
    // Progress counts the printed declarations against the three marked, so it ends at two thirds.
    // The bar drops the fraction (66) while the percentage is rounded (66.67). The last, empty
    // text clears it.
    EXPECT_THAT(avance, ElementsAre(QString(33, u'¦') + " 33.33%", QString(66, u'¦') + " 66.67%", ""));
    EXPECT_TRUE(principal.statusBar()->isHidden());
    closeEverything();
}

TEST_F(ImpresionMasiva, ARunAfterOneThatPrintedNothingReadsTheDeclarationsAfresh)
{
    // Sets the owner's rows aside before deleting them, so that they can be put back unchanged
    // between the two runs.
    given(
        "CREATE TABLE titulares AS SELECT * FROM predio_expediente_propietario WHERE predio_expediente_id = 15;"
        "DELETE FROM predio_expediente_propietario WHERE predio_expediente_id = 15");
    marcar({15});
    click("Imprimir DJU");
    EXPECT_THAT(said(), ElementsAre("No hay datos para imprimir"));

    given("INSERT INTO predio_expediente_propietario SELECT * FROM titulares");
    // The mark on declaration 15 is still there. A run that reused what the first one had read
    // would again find no titular and print nothing.
    click("Imprimir DJU");
    EXPECT_THAT(said(), ElementsAre(Has("Impresión terminada: 1 declaración.")));
    EXPECT_THAT(printer.take(), Each(testing::Field(&Printout::pages, SizeIs(1))));
}

TEST_F(ImpresionMasiva, ALongRunShowsHowFarItIsAndStopsAtTheNextDeclarationWhenCancelled)
{
    open(abrir_wq_rep_dju_masivos_backup);
    click("Registros Seleccionados");
    chooseFromMenu("grdRegistros", "Selecciona Todos");
    // Cancels at the third report of progress. That declaration is still finished, so both jobs
    // end with three pages and no fourth report appears.
    messages.cancelAt = 3;
    click("Imprimir DJU");

    EXPECT_THAT(messages.advances,
                ElementsAre("Declaración 1 de 46", "Declaración 2 de 46", "Declaración 3 de 46"));
    const QStringList dicho = said();
    ASSERT_THAT(dicho, ElementsAre(Has("Impresión cancelada: se imprimieron 3 de 46 declaraciones.\n"
                                       "R_REP_DJU: 3 páginas\nR_REP_DJU_2: 3 páginas\nEn la carpeta ")));
    const std::vector<Printout> impresos = printer.take();
    ASSERT_THAT(impresos, SizeIs(2)) << "both jobs stop after the same declarations";
    for (const Printout& impreso : impresos) {
        EXPECT_THAT(dicho[0], Has(QString("-%1.pdf").arg(impreso.layout)));
        ASSERT_THAT(impreso.pages, SizeIs(3)) << "the count that it gave";
        // The total was counted before printing began, so the third page still says 3 of 46
        // although the job ends there.
        EXPECT_THAT(impreso.pages[2], AllOf(Has("Nº 0000000003"), Has("Página 3 de 46")));
    }

    WindowMessenger real; // to look at the message as a clerk sees it
    // The dialog waits for an answer, so it is opened through act(), which lets the test go on to
    // take the picture and then close it with Enter.
    act([&] { real.information(dicho[0]); });
    takePicture("impresion_cancelada");
    press(Qt::Key_Return);
}

TEST_F(ImpresionMasiva, AFailedReadPrintsNothing)
{
    marcar({14});
    // The table that is missing belongs to the second layout, yet the first one must not be
    // printed either.
    given("ALTER TABLE caracteristica_valorizada RENAME TO perdida");
    click("Imprimir DJU");
    EXPECT_THAT(said(), ElementsAre(errorBox));
    EXPECT_THAT(printer.take(), IsEmpty());

    given("ALTER TABLE perdida RENAME TO caracteristica_valorizada");
    // Nothing was marked again: the failed run kept the selection, and the same button now prints
    // it.
    click("Imprimir DJU");
    EXPECT_THAT(printer.take().at(1).pages, SizeIs(1));
}

TEST_F(ImpresionMasiva, EachSummarySheetRepeatsItsOwnersPropertiesAndAccount)
{
    // Gives taxpayer 6 a second account in the same year, and makes taxpayer 3 the spouse on
    // declaration 18. The sheet has to show the figures of the account that was there before, not
    // a mix of both.
    given(R"(INSERT INTO cta_cte_renta VALUES (900, 100001, 900, 1, 2026, '2026-03-01', 1, 'A', 1);
             INSERT INTO cta_cte_renta_persona VALUES (900, 6, 100001);
             INSERT INTO predio_expediente_propietario VALUES (5, 18, 3, 2, 0, 'A', 100001))");
    const QStringList hojas = imprimirHojas({15, 17, 18, 32});
    ASSERT_THAT(hojas, SizeIs(4));

    // Works out the expected figures by query, leaving out account 900. The quarterly amount is
    // rounded to cents as on the sheet.
    const Record cuenta = *admin->one("SELECT *, round(insoluto / 4, 2) AS trimestral FROM cta_cte_renta "
                                      "JOIN cta_cte_renta_persona USING (cta_cte_renta_id) "
                                      "WHERE propietario_id = 6 AND cta_cte_renta_id <> 900");
    const QString cifras =
        QString("declarados 2 Base imponible %1 Deducción de pensionista 0.00 "
                "Impuesto trimestral %2 IMPUESTO ANUAL S/ %3")
            .arg(cuenta["base_imponible"].number().grouped(), cuenta["trimestral"].number().grouped(),
                 cuenta["insoluto"].number().grouped());
    const QString predio = "0000000018 VILLA SERENA COMERCIO 223 " +
                           importe("SELECT autoavaluo FROM predio_resumen WHERE predio_expediente_id = 18");
    // Declarations 17 and 18 are both of taxpayer 6, so two sheets come out, and each lists both
    // properties and the same account.
    for (const QString& hoja : {hojas[1], hojas[2]})
        EXPECT_THAT(
            hoja, testing::AllOf(Has("FIGUEROA GAMARRA"), Has("CÁRDENAS DÁVILA"), Has(predio), Has(cifras)));

    EXPECT_THAT(hojas[0], Has(predio)) << "a spouse's sheet lists the couple's property";
    EXPECT_EQ(hojas[0].count("CÁRDENAS"), 1) << "nobody is their own spouse";
    // With the figures empty the labels follow each other directly in the text of the page, which
    // is how their absence is checked.
    EXPECT_THAT(hojas[3], Has("Impuesto trimestral IMPUESTO ANUAL S/ Declaro")) << "no account yet";
}

TEST_F(ImpresionMasiva, TheSummarySheetsDomicileIsTheRepresentativesOrElseTheTitulars)
{
    // Declaration 51 gets a document type without a number, which is no representative.
    // Declaration 47 gets a number that nobody has, which is one, though without a known address.
    given(R"(UPDATE predio_expediente SET tipo_doc_representante = '01' WHERE predio_expediente_id = 51;
             UPDATE predio_expediente SET num_doc_representante = '12345678' WHERE predio_expediente_id = 47)");
    const QStringList hojas = imprimirHojas({14, 47, 51, 52, 53});
    ASSERT_THAT(hojas, SizeIs(5));

    // One entry for each sheet, in the order of the ids printed above; the loop pairs them by
    // position.
    const struct {
        const char* caso;
        QStringList textos;
    } esperado[] = {
        {"local", {"LIMA CAÑETE VILLA SERENA", "DOS DE MAYO", "145 D", "900000001"}},
        {"unregistered representative", {"LIMA CAÑETE VILLA SERENA Habilitación urbana Vía Número"}},
        {"foreign, and half a document is no representative", {"AREQUIPA AREQUIPA", "DEL VALLE", "905"}},
        {"foreign with a local representative",
         {"SALAS VERA", "CÁRDENAS DÁVILA", "CAÑETE VILLA SERENA", "120 A"}},
        {"foreign representative",
         {"ALMACENES DEL SUR", "PAREDES SOLÍS", "LIMA LIMA MIRAFLORES", "LOS NOGALES"}},
    };
    for (int hoja = 0; const auto& [caso, textos] : esperado) {
        for (const QString& texto : textos)
            EXPECT_THAT(hojas[hoja], Has(texto)) << caso;
        ++hoja;
    }
}

TEST_F(ImpresionMasiva, ARunLongerThanABatchKeepsEveryDeclarationWithItsOwnRows)
{
    // Adds 260 copies, which with declaration 54 make 261 and so take more than one batch.
    // Titulars and values are added for all of them, so none is skipped.
    given(R"(INSERT INTO predio_expediente
             SELECT (jsonb_populate_record(e, jsonb_build_object('predio_expediente_id', n, 'numero_declaracion', n))).*
               FROM predio_expediente e, generate_series(1001, 1260) AS n WHERE predio_expediente_id = 54;
             INSERT INTO predio_expediente_propietario SELECT 43, n, 40, 1, 0, 'A', 100001 FROM generate_series(1001, 1260) AS n;
             INSERT INTO predio_resumen (predio_expediente_id, sec_ejec, ano_aplicacion, autoavaluo)
             SELECT n, 100001, 2026, n + 0.25 FROM generate_series(1001, 1260) AS n)");
    open(abrir_wq_rep_dju_masivos_backup);
    choose("cbKm", "14");
    click("Registros Seleccionados");
    chooseFromMenu("grdRegistros", "Selecciona Todos");
    click("Imprimir DJU");

    const QStringList valores = printer.take().at(1).pages;
    ASSERT_THAT(valores, SizeIs(261));
    EXPECT_THAT(valores.back(), Has("Página 261 de 261")) << "the numbers run on from batch to batch";
    // Page 0 is declaration 54, so the copy n is at n - 1000: 1001 on index 1 and 1260 on index
    // 260. Its own value beside its number shows that rows were not swapped between batches.
    for (int n = 1001; n <= 1260; ++n)
        ASSERT_THAT(valores[n - 1000],
                    testing::AllOf(Has(QString("Nº %1").arg(n)), Has("S/ " + (n + 0.25_d).grouped())));
}

/// The connections that the server admits beside those open when the clerk prints: as many as the count's
/// workers ask for, one for the four of them, or none, when the count goes on the screen's own.
class ImpresionMasivaConCupo : public ImpresionMasiva, public testing::WithParamInterface<int> {};
// Below any real number of connections; the test then leaves the database's limit alone.
constexpr int sinLimite = -1;

TEST_P(ImpresionMasivaConCupo, BatchesNumberThePagesInTheirOrderHoweverManyWorkersConnect)
{
    cincoLotes();
    // The limit is what is connected at this moment plus the parameter. The screen is already open
    // by then, so it keeps its own connection and just the ones added for printing can be refused.
    if (GetParam() != sinLimite)
        given(QString("ALTER DATABASE %1 CONNECTION LIMIT %2")
                  .arg(scalar("SELECT current_database()").text())
                  .arg(scalar("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database()")
                           .integer() +
                       GetParam()));
    click("Imprimir DJU");
    EXPECT_THAT(said(), ElementsAre(Has("Impresión terminada: 9 declaraciones.\nR_REP_DJU: 9 páginas\n"
                                        "R_REP_DJU_2: 9 páginas\n")));
    const std::vector<Printout> impresos = printer.take();
    ASSERT_THAT(impresos, SizeIs(2));
    for (const Printout& impreso : impresos) {
        ASSERT_THAT(impreso.pages, SizeIs(9)) << qPrintable(impreso.layout);
        for (int pagina = 0; pagina < 9; ++pagina)
            EXPECT_THAT(impreso.pages[pagina], Has(QString("Página %1 de 9").arg(pagina + 1)))
                << qPrintable(impreso.layout);
        // Starts at the second page because the first is declaration 54, which has the demo's own
        // number. The copies have their id as number, so the list of ids gives the expected order.
        for (int pagina = 1; pagina < 9; ++pagina)
            EXPECT_THAT(impreso.pages[pagina], Has(QString("Nº %1").arg(conTitular[pagina])))
                << qPrintable(impreso.layout);
    }
}

// The names are built by hand because a test's name may not contain the minus sign of -1. They
// come out as Unlimited, RoomFor1 and RoomFor0.
INSTANTIATE_TEST_SUITE_P(Conteo, ImpresionMasivaConCupo, testing::Values(sinLimite, 1, 0),
                         [](const testing::TestParamInfo<int>& cupo) {
                             return cupo.param < 0 ? std::string("Unlimited")
                                                   : "RoomFor" + std::to_string(cupo.param);
                         });

TEST_F(ImpresionMasiva, ABatchThatFailsOnAWorkerStopsTheCountThereAndPrintsNothing)
{
    cincoLotes();
    // Never inlined, and dearer than any other condition: it sees only the rows of the batch of 1700.
    given(R"(CREATE FUNCTION legible(id numeric) RETURNS boolean LANGUAGE sql SECURITY DEFINER COST 100000
             RETURN id <> 1700 OR 1 / (id - 1700) = 0;
             ALTER TABLE predio_resumen RENAME TO resumen;
             CREATE VIEW predio_resumen AS SELECT * FROM resumen WHERE legible(predio_expediente_id);
             GRANT SELECT ON predio_resumen TO vask_app)");
    click("Imprimir DJU");
    const QStringList dicho = messages.take(true);
    EXPECT_THAT(dicho.filter("Número de Error: "), SizeIs(1));
    // In batches of 250 the first holds 54 and 1001 to 1249, with two titulars, and the second
    // 1250 to 1499, also with two. That leaves 248 without one in each, 496 messages, before the
    // third batch reaches 1700.
    EXPECT_EQ(dicho.count("falta propietario"), 2 * 248) << "the two batches before it, and no more";
    EXPECT_THAT(printer.take(), IsEmpty());

    // Puts the table back in place of the view. The selection is still marked, and a count that
    // was broken off must not affect the next one, which finds all nine.
    given("DROP VIEW predio_resumen; ALTER TABLE resumen RENAME TO predio_resumen");
    click("Imprimir DJU");
    EXPECT_THAT(said(), ElementsAre(Has("Impresión terminada: 9 declaraciones.")));
    EXPECT_THAT(printer.take(), Each(testing::Field(&Printout::pages, SizeIs(9))));
}

} // namespace
} // namespace vask::test
