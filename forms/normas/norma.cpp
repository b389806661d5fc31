/*
 * Holds the norm being entered in a set of related cursors. crear makes them, buffers the details
 * and ties brackets to lines and instalments to brackets; the constructor only looks the cursors
 * up by name, so crear must have run in that session first. Rows are added from the top down, a
 * line and then its brackets, and each row repeats its parent's key so that children can be found
 * by value.
 */
#include "normas/norma.h"

namespace vask::normas {
namespace {

void crearLista(DataSession& cursors, const QString& name, const QStringList& nombres)
{
    Cursor& lista = cursors.create(name, "codigo C(1), nombre C(50)");
    // The code is the position, read before the row is added: TOTAL gets 1 and CUOTAS 2. One
    // character leaves room for nine names.
    for (const QString& nombre : nombres)
        lista.append({{"codigo", lista.size() + 1}, {"nombre", nombre}});
}

} // namespace

const QString camposDeCabecera =
    "ordenanza N(7), sec_ordenanza N(7), tipo_ordenanza N(2), nombre_tipo_ordenanza C(100), "
    "fecha_publicacion D, cod_doc C(3), nombre_cod_doc C(100), num_doc C(20), estado C(1), "
    "estado_envio C(1), nota C(250), fecha_registro D";

Norma Norma::crear(DataSession& cursors)
{
    // Both prefixes end in a comma, ready for the columns that follow, and so give each level the
    // key fields of the one above.
    const QString deLinea = "tributo N(6), ano_aplicacion N(4), ";
    const QString deTramo = deLinea + "ordenanza_tramo N(4), ";
    cursors.create("cur_nota", camposDeCabecera);
    cursors.create("cur_ordenanza_tributo",
                   deLinea +
                       "nombre_tributo C(150), importe N(18,2), tipo_registro N(2), ind_inclusion N(2), "
                       "ordenanza2 N(7), tipo_pupr N(2), tim N(6,2), fecha_inicio_tim D, fecha_fin_tim D");
    cursors.create("cur_ordenanza_tramo",
                   deTramo + "numero_cuotas N(2), descripcion C(150), importe N(18,2)");
    cursors.create("cur_ordenanza_cuota",
                   deTramo +
                       "ordenanza_cuota N(6), cuota N(4), tipo_detalle N(2), fecha_inicio D, fecha_fin D, "
                       "fecha_vencimiento D, porcentaje_capital N(4), porcentaje_interes N(4), "
                       "porcentaje_ajuste N(4)");
    cursors.create("cur_ordenanza_cuadra_lado",
                   deTramo +
                       "cuadra_lado_id N(10), sector N(2), manzana N(2), via N(4), nombre_via C(100), "
                       "nombre_tipo_via C(100), lado N(1), cuadra N(5), habilitacion N(4), "
                       "nombre_habilitacion C(100), nombre_tipo_habilitacion C(100), manzana_urbana C(5)");
    crearLista(cursors, "cur_tipo_registro", {"TOTAL", "CUOTAS"});
    crearLista(cursors, "cur_ind_inclusion", {"GENERAL", "PARCIAL", "EXCEPCION"});

    // The lookup by name needs the cursors to exist already, hence its place after the last of
    // them is created.
    Norma norma(cursors);
    // Only the four details are buffered: the header and the two lists take no part in a revert or
    // in tieneCambios.
    for (Cursor* detalle : norma.detalles())
        detalle->setBuffering(Buffering::Table);
    // Each child is ordered by the same fields that relate it to its parent.
    norma.tramos.setOrder(claveDeLinea.join(','));
    norma.cuotas.setOrder(claveDeTramo.join(','));
    norma.lados.setOrder(claveDeTramo.join(','));
    norma.tramos.relateTo(norma.lineas, claveDeLinea);
    norma.cuotas.relateTo(norma.tramos, claveDeTramo);
    return norma;
}

// The members are references, so a copy of Norma works on the same cursors.
Norma::Norma(const DataSession& cursors)
    : cur_nota(cursors["cur_nota"]), lineas(cursors["cur_ordenanza_tributo"]),
      tramos(cursors["cur_ordenanza_tramo"]), cuotas(cursors["cur_ordenanza_cuota"]),
      lados(cursors["cur_ordenanza_cuadra_lado"]), cur_tipo_registro(cursors["cur_tipo_registro"]),
      cur_ind_inclusion(cursors["cur_ind_inclusion"])
{
}

std::vector<Cursor*> Norma::detalles() const
{
    return {&lineas, &tramos, &cuotas, &lados};
}

bool Norma::tieneCambios() const
{
    // Looks at the details only; a change in cur_nota does not count.
    return std::ranges::any_of(detalles(), &Cursor::hasPending);
}

bool Norma::tieneEstructura() const
{
    // With no line the answer is false for any motive; with one, it is already true for a rate.
    if (lineas.isEmpty() || motivo() == Motivo::Tasa)
        return !lineas.isEmpty();
    const CursorRow tramo = tramos.find(lineas.at(0).record().only(claveDeLinea));
    // The bracket is tested first, because without one there is no key to look for instalments by.
    return tramo && cuotas.find(tramo.record().only(claveDeTramo));
}

CursorRow Norma::agregarLinea(const Record& valores)
{
    return lineas.append(valores.with({{"tipo_pupr", 1}}));
}

Record Norma::agregarTramo(const CursorRow& linea, const QString& descripcion, int numeroDeCuotas)
{
    // The maximum is taken over the norm and not the line: if the first line has brackets 1 and 2,
    // the second line starts with 3.
    const Record clave = linea.record()
                             .only(claveDeLinea)
                             .with({{"ordenanza_tramo", tramos.max("ordenanza_tramo").integer() + 1}});
    tramos.append(clave.with({{"descripcion", descripcion}, {"numero_cuotas", numeroDeCuotas}}));
    // Four instalments get the numbers 1 to 4 in both ordenanza_cuota and cuota. Zero adds the
    // bracket alone.
    for (int cuota = 1; cuota <= numeroDeCuotas; ++cuota)
        cuotas.append(clave.with({{"ordenanza_cuota", cuota}, {"cuota", cuota}, {"tipo_detalle", 1}}));
    // Leaves the cursor on a first row and not on the last one added.
    cuotas.first();
    return clave;
}

} // namespace vask::normas
