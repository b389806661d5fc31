/*
 * Supplies what the norm screens share: a colour for the state, the column layout of block sides
 * and the search panel. Criterios fills its list of motives when it is built and hands the search
 * to the action it receives; the screen then reads the boxes through the panel's accessors, where
 * null means no filter.
 */
#include "normas/comun.h"

#include "normas/normas_datos.h"

namespace vask::normas {

QColor colorDeEstado(const CursorRow& norma)
{
    const Value estado = norma["estado_envio"];
    // Any other state, approved included, is shown in black.
    return estado == pendiente ? Qt::blue : estado == rechazada ? Qt::red : Qt::black;
}

std::vector<Col> columnasDeLado(Col primera)
{
    // The field names match both cur_ordenanza_cuadra_lado and the result of buscarLados, so one
    // layout serves the two. Codigo, Nombre and Tipo appear twice, and only the caption in under
    // tells them apart.
    return {std::move(primera),
            Col("Sector", "sector").digits(2).centred(),
            Col("Manzana", "manzana").digits(2).centred(),
            Col("Codigo", "via").digits(4).centred().under("Via"),
            Col("Nombre", "nombre_via").wide(16).stretch().under("Via"),
            Col("Tipo", "nombre_tipo_via").wide(10).under("Via"),
            Col("Lado", "lado").digits(1).centred(),
            Col("Cuadra", "cuadra").digits(5).centred(),
            Col("Codigo", "habilitacion").digits(4).centred().under("Habilitación"),
            Col("Nombre", "nombre_habilitacion").wide(16).stretch().under("Habilitación"),
            Col("Tipo", "nombre_tipo_habilitacion").wide(20).under("Habilitación"),
            Col("Manzana\nUrbana", "manzana_urbana").chars(5).centred()};
}

// The cursor is declared before the boxes, so it exists when the pick list of txtMotivo takes it.
Criterios::Criterios(Screen& screen, const QString& rotuloDelNumero, Action buscar)
    : Panel(screen, "cntCriterios"), tipo_ordenanza(crear_cursoradapter("Ctipo_ordenanza", "tipo_ordenanza")),
      txtNota(field("txtNota", rotuloDelNumero).digits(7)),
      txtMotivo(field("txtMotivo", "Motivo de la Norma")
                    .digits(2)
                    .pickList("Motivo de la Norma", tipo_ordenanza, "tipo_ordenanza", "descripcion")
                    .mustBeListed()),
      txtAno(field("txtAno", "Año de  Publicación:").digits(4))
{
    screen.Permite_ayuda = true;
    cargar_cursoradapter(tipo_ordenanza, motivos());
    Group{"Criterios de Selección",
          Row{txtNota, txtMotivo, descriptionOf("txtMotivoNombre", txtMotivo), txtAno,
              iconButton("cmdBuscar", "search", "Busqueda", std::move(buscar))}}
        .attachTo(this);
}

} // namespace vask::normas
