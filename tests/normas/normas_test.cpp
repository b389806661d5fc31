/*
 * Turns the clerk's steps into key strokes and clicks for the norm tests. The dialog helpers rely
 * on the focus moving in a fixed order: Enter leaves a field, and a date moves on by itself after
 * eight digits, so two dates are typed as sixteen. A changed field order breaks them all.
 */
#include "normas_test.h"

namespace vask::test {

void NormasTest::listar()
{
    open(abrir_wq_nota_ordenanza_lista);
    click("Busqueda");
}

void NormasTest::nueva(int motivo)
{
    open(abrir_wq_nota_ordenanza_lista);
    chooseFromMenu("grdNormas", "Crear Nota");
    type(QString::number(motivo) + '\n');
}

int NormasTest::filaDe(int numero)
{
    const QStringList normas = gridRows("grdNormas");
    // The padding and the bar keep 2 from matching 12: it looks for "0000002|". Without a match
    // the result is -1.
    return normas.indexOf(normas.filter(zeroPad(numero, 7) + '|').value(0));
}

void NormasTest::reabrir(int numero)
{
    listar();
    doubleClickCell("grdNormas", filaDe(numero));
}

void NormasTest::grabar()
{
    click("Grabar DJU");
    // Expects this message alone, so a caller must first take any earlier ones with said().
    EXPECT_THAT(said(), ElementsAre(grabado));
}

void NormasTest::moverAno(int anos)
{
    for (int paso = 0; paso < std::abs(anos); ++paso)
        press(anos > 0 ? Qt::Key_Up : Qt::Key_Down);
}

void NormasTest::calendario(int anos)
{
    registrarDetalle("grdTributos_INI");
    type("1\n");
    moverAno(anos);
    // The number of instalments is not typed, as tribute 1 fixes it at four.
    type("\npredial\n\n");
}

void NormasTest::prorroga(int afectada, const QString& vigencia)
{
    registrarDetalle("grdTributos_INI");
    type(QString("%1\n%2\n\n").arg(afectada).arg(vigencia));
}

void NormasTest::linea(int afectada, int anos)
{
    registrarDetalle("grdTributos_otro");
    type("1\n");
    moverAno(anos);
    // The digits 2 and 1 fill fields that move on by themselves, and the id of the affected norm
    // follows.
    type(QString("\n21%1\n\n").arg(afectada));
}

void NormasTest::tramo(const QString& descripcion, int cuotas)
{
    registrarDetalle("grdTramos");
    type(descripcion + '\n' + QString::number(cuotas));
    // Enter would go on to the street search fields, so the button accepts.
    click("cmdAceptar");
}

void NormasTest::tasa(const QString& tim, const QString& vigencia, int anos)
{
    registrarDetalle("grdTributos_TIM");
    type("1\n");
    moverAno(anos);
    type('\n' + tim + '\n' + vigencia + "\n\n");
}

void NormasTest::escribirCuotas(const QString& grid, int row, const QString& keys)
{
    // Column 1 is the due date.
    clickCell(grid, row, 1);
    type(keys);
}

void NormasTest::prepararDecision(const QString& boton, const QList<int>& numeros)
{
    open(abrir_wq_aprob_nota_ordenanza);
    click("Busqueda");
    for (const int numero : numeros)
        clickCell("grdNormas", filaDe(numero));
    click(boton);
    type("118"
         "012-2026-mdvs\n"
         "15062026"
         "norma de prueba\n");
}

void NormasTest::aprobar(const QList<int>& numeros)
{
    prepararDecision("Aprobar Nota", numeros);
    grabar();
    click("Salir");
}

void NormasTest::otraUnidad(int id)
{
    // The id is the caller's choice because the units share one sequence of ids.
    given(QString(R"(
        INSERT INTO entidad_estado VALUES (7, 'OTRA');
        INSERT INTO par_ope_rentas VALUES (7, 2030);
        INSERT INTO tributo VALUES (7, 1, 'PREDIAL DE OTRA');
        INSERT INTO ordenanza (sec_ejec, ordenanza, sec_ordenanza, tipo_ordenanza, estado, estado_envio, fecha_registro)
        VALUES (7, %1, 70, 1, 'A', 'A', '2026-01-05');
        INSERT INTO ordenanza_tributo VALUES (7, %1, 1, 2026))")
              .arg(id));
}

} // namespace vask::test
