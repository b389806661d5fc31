/*
 * Adds the maintenance actions to the shared search form: a menu on the result list and the
 * handlers behind it. Each handler works on the document of the current row and hands the work to
 * the maintenance form or to the ficha functions. Changing and deleting are offered only for a
 * taxpayer who has not declared.
 */
#include "contribuyentes/abrir.h"
#include "contribuyentes/ficha_datos.h"
#include "contribuyentes/localizador.h"

namespace vask {
namespace {

const Message enUso{
    "No se puede eliminar: el contribuyente figura en otros registros o en otra municipalidad."};

/// The way into the registry: finds taxpayers of any unit, and creates, changes, shows or deletes one.
class wq_busqueda_contribuyente final : public Localizador {
public:
    explicit wq_busqueda_contribuyente(Opener opener)
        : Localizador(opener, "wq_busqueda_contribuyente", "Mantenimiento de Contribuyente",
                      {padron::Entre::Contribuyentes, padron::Tipos::Registrables})
    {
        Shape2.setVisible(false);
        grdLista.menu([this](Menu& menu) { PopupDocumento(menu); }).onActivate([this] { MVerRegistro(); });
    }

private:
    void PopupDocumento(Menu& menu)
    {
        const bool hayFila = CurContribuyente.hasCurrent();
        // The order matters: without a current row there is no document to ask about, and && then
        // skips the query.
        const bool libre = hayFila && !ficha::haDeclarado(connection, documentoActual());
        menu.add("&Insertar Registro", [this] { MNuevoRegistro(); });
        menu.add(
            "&Modificar Registro", [this] { MModificarRegistro(); }, libre);
        menu.add(
            "&Eliminar Registro", [this] { MEliminarRegistro(); }, libre);
        menu.separator();
        menu.add(
            "&Ver Registro", [this] { MVerRegistro(); }, hayFila);
    }

    void MModificarRegistro()
    {
        // The list is refreshed only when the maintenance form reports a result; leaving it
        // without one keeps the list as it is.
        if (abrir_wq_mantenimiento_contribuyente(*this, ModoFicha::Modificar, documentoActual()))
            mostrarGrabado();
    }

    void MVerRegistro() { abrir_wq_mantenimiento_contribuyente(*this, ModoFicha::Ver, documentoActual()); }

    void MEliminarRegistro()
    {
        Message pregunta("Desea continuar con la opción de eliminar registro.", Message::Question,
                         "Confirmar", Message::Buttons::OkCancel);
        pregunta.defaultButton = 1;
        if (say.show(pregunta) != Answer::Ok)
            return;
        // The search spans all units, but the deletion names the session's unit along with the
        // document. When ficha::eliminar answers false, the exception leaves the transaction's
        // work, and enUso tells the clerk why.
        const auto eliminar = [this](db::Transaction& tx) {
            if (!ficha::eliminar(tx, {session.gcsec_ejec, documentoActual()}))
                throw Refusal(enUso);
        };
        // The row leaves the list only after the transaction has succeeded, so the list never
        // drops a taxpayer who is still registered.
        if (transact(eliminar, Message(""))) {
            CurContribuyente.erase();
            say.show({"Registro Eliminado Correctamente", Message::Question});
        }
    }
};

} // namespace

void abrir_wq_busqueda_contribuyente(Opener opener)
{
    openModeless<wq_busqueda_contribuyente>(opener);
}

} // namespace vask
