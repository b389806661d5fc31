/*
 * Runs the dialogs that add details to the norm being entered. Accepting goes through validar,
 * registrar and finish, while leaving reverts the cursors named by descartables before it closes.
 * DialogoDeLinea adds the tribute and year, from which it builds the key that finds an existing
 * line. The rows stay in cursors shared with the entry screen, and nothing here writes them to the
 * database.
 */
#include "normas/dialogo_detalle.h"

#include "normas/normas_datos.h"
#include "ui/ayuda.h"

namespace vask::normas {

DialogoDetalle::DialogoDetalle(Opener entrada, const QString& name)
    : sform(entrada, name, "Ingresar Tributo y Tramo"),
      cmdAceptar(iconButton("cmdAceptar", "ok", "Salir", [this] { aceptar(); })),
      cmdSalir(iconButton("cmdSalir", "exit", "Salir", [this] { salir(); }).cancels())
{
}

// A derived dialog passes its content here once its boxes exist, since the base constructor lays
// nothing out.
void DialogoDetalle::mostrar(const Item& contenido)
{
    Column{contenido, Row{Stretch{}, cmdAceptar, cmdSalir}}.attachTo(this);
}

void DialogoDetalle::aceptar()
{
    if (!validar())
        return;
    registrar();
    finish();
}

void DialogoDetalle::salir()
{
    // Pending rows go back to their last accepted state, so this also undoes edits, not just
    // additions.
    for (Cursor* detalle : descartables())
        detalle->revert();
    finish();
}

DialogoDeLinea::DialogoDeLinea(Opener entrada, const QString& name, Ofrece ofrece)
    : DialogoDetalle(entrada, name), Tributo(crear_cursoradapter("CTributo", "Tributo")),
      txtTributo(field("txtTributo", "Tributo")
                     .digits(6)
                     .zeroPadded()
                     .pickList("Tributos", Tributo, "codigo", "nombre")
                     .mustBeListed()),
      txtTributoNombre(descriptionOf("txtTributoNombre", txtTributo)),
      spnAno(spinner(*this, "spnAno", "Año de Aplicación")
                 .between(1000, 9999)
                 .arrowsOnly()
                 .setValue(session.gcano_eje)
                 .onClick([this] { cmdSalir.focus(); }))
{
    // The pick list was bound to the cursor while it was still empty; the rows arrive here.
    cargar_cursoradapter(Tributo, tributos());
    if (ofrece == Ofrece::SoloPredial)
        txtTributo.help([this] {
            const auto predial = [](const CursorRow& tributo) {
                return tributo["codigo"] == impuestoPredial;
            };
            return ayuda(*this, {"Tributos", Tributo, "codigo", "nombre", predial});
        });
}

bool DialogoDeLinea::validarLinea(const QString& titulo)
{
    // The checks go in order, the tribute before the year, and a refusal makes the result false.
    return !refuse(Message::Question,
                   {{txtTributo.value().isNull(), "Debe Ingresar el Tributo...", txtTributo},
                    {spnAno.isEmpty(), "Debe Ingresar el Año de Aplicación del Tributo..."}},
                   titulo);
}

Record DialogoDeLinea::linea() const
{
    // The key is stored as numbers: a box showing 000001 gives tributo 1, which is how the cursors
    // hold it.
    return {{"tributo", txtTributo.integer()},
            {"nombre_tributo", txtTributo.description()},
            {"ano_aplicacion", spnAno.integer()}};
}

CursorRow DialogoDeLinea::lineaExistente() const
{
    // The name is left out of the search, which goes by tribute and year alone.
    return norma.lineas.find(linea().only(claveDeLinea));
}

bctextbox& DialogoDeLinea::campoAfectada(const QString& caption, std::function<Value()> ano)
{
    // The cursor belongs to the session, so the handler can keep a reference after this function
    // returns. It is filled again on each F1 with the year of that moment.
    Cursor& calendarios = crear_cursoradapter("COrdenanza", "Ordenanza");
    return field("txtAfectada", caption).digits(7).help([this, &calendarios, ano = std::move(ano)] {
        cargar_cursoradapter(calendarios, calendariosAprobados(ano()));
        return ayuda(*this, {"Ordenanza", calendarios, "codigo", "nota"});
    });
}

} // namespace vask::normas
