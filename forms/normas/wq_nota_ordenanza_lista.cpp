/*
 * Lists the norms of one registration year and opens the entry screen to create or view one. Each
 * search is read into Ordenanza and copied to the local cursor cur_cab, which the grid shows. That
 * copy lets a single row be added, refreshed or erased after an action without repeating the
 * search.
 */
#include "normas/abrir.h"
#include "normas/comun.h"
#include "normas/grabacion_datos.h"
#include "normas/normas_datos.h"
#include "normas/wq_nota_ordenanza_new.h"

namespace vask::normas {
namespace {

/// The unit's norms, from where one is created, reopened or deleted.
class wq_nota_ordenanza_lista final : public sform {
public:
    explicit wq_nota_ordenanza_lista(Opener opener)
        : sform(opener, "wq_nota_ordenanza_lista", "Marco Legal (Ingreso de Normas Municipales)")
    {
        // Throwing from the constructor keeps the screen from opening at all. With operation
        // started in 2010, a session in 2009 is refused and one in 2010 goes on.
        if (session.gcano_aplicacion < anoDeInicioDeOperacion(connection))
            throw Refusal("Año de Aplicación no puede ser menor al Año de Inicio de Operación");
        // A norm created later is appended to the local cursor, which therefore needs an order of
        // its own. It compares text, as the search does, so id 10 comes before id 9.
        cur_cab.setOrderBy(
            [](const CursorRow& norma) { return std::vector<Value>{norma["ordenanza"].text()}; });

        allowCloseBox();
        Column{criterios, Group{"Documento Emitido", grdNormas}, Row{Stretch{}, cmdSalir}}.attachTo(this);
    }

private:
    void listar()
    {
        // An empty year falls back to the session's, so the search always carries a registration
        // year.
        const Value ano = criterios.ano().isNull() ? session.gcano_eje : criterios.ano();
        cargar_cursoradapter(
            Ordenanza,
            buscar({.numero = criterios.numero(), .motivo = criterios.motivo(), .anoDeRegistro = ano}));
        // Emptied first, or the rows of the previous search would stay beside the new ones.
        cur_cab.clear();
        cur_cab.appendFrom(Ordenanza);
        cur_cab.first();
        grdNormas.focus();
    }

    void menuNormas(Menu& menu)
    {
        menu.add("&Crear Nota", [this] { crearNota(); });
        menu.separator();
        // hasCurrent() is asked first so that the state is not read from an empty list. The state
        // on the row may be out of date, which is why eliminarNota() can still refuse.
        menu.add(
            "&Eliminar Nota", [this] { eliminarNota(); },
            cur_cab.hasCurrent() && cur_cab["estado_envio"] != aprobada);
    }

    void crearNota()
    {
        // The entry screen answers a null id when nothing was saved. Otherwise the header is read
        // back from the database, so the new row shows what was stored.
        const Value id = abrir_wq_nota_ordenanza_new(*this);
        if (const auto nueva = id.isNull() ? std::nullopt : cabecera(connection, id))
            cur_cab.appendFrom(*nueva);
    }

    void verNota()
    {
        // The row may be older than an approval, which closes the norm to changes.
        if (const auto guardada = cabecera(connection, cur_cab["ordenanza"]))
            cur_cab.current().copyFrom(*guardada);
        abrir_wq_nota_ordenanza_new(*this, cur_cab.record());
    }

    void eliminarNota()
    {
        const auto borrar = [this](db::Transaction& tx) {
            // The throw leaves before the row is erased below, so a norm that could not be deleted
            // stays in the list.
            if (!eliminar(tx, cur_cab.record()))
                throw Refusal("La norma ya fue aprobada y no se puede eliminar");
        };
        if (!transact(borrar, registroNoGrabado))
            return;
        // Done only after the transaction has succeeded, to keep the list in step with the table.
        cur_cab.erase();
        say.show(registroGrabado);
    }

    Cursor& Ordenanza = crear_cursoradapter("COrdenanza", "Ordenanza");
    Cursor& cur_cab = localCursor("cur_cab", camposDeCabecera);

    Criterios& criterios = *new Criterios(*this, "Nº  de Norma", [this] { listar(); });
    bcgrid& grdNormas =
        grid("grdNormas", cur_cab,
             {Col("Nº  Norma", "sec_ordenanza").zeroPadded().centred(),
              Col("Motivo de la Norma", "nombre_tipo_ordenanza").wide(28),
              Col("Fecha\npublicación", "fecha_publicacion").centred(),
              Col("Nota", "nota").wide(40).stretch(), Col("Cod. Doc.", "nombre_cod_doc").wide(20),
              Col("Núm. Documento", "num_doc").wide(13), Col("E", "estado").centred(),
              Col("EE", "estado_envio").centred()})
            .rows(14)
            .textColour(colorDeEstado)
            .menu([this](Menu& menu) { menuNormas(menu); })
            .onActivate([this] { verNota(); });
    bccommandbutton& cmdSalir = iconButton("cmdSalir", "exit", "Salir", [this] { finish(); }).cancels();
};

} // namespace
} // namespace vask::normas

void vask::abrir_wq_nota_ordenanza_lista(Opener opener)
{
    openModeless<normas::wq_nota_ordenanza_lista>(opener);
}
