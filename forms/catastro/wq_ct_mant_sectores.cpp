/*
 * Keeps two linked lists, the sectors and the blocks of the current sector, each written to its
 * own table. New rows and changes of state are written at once through agregar and cambiarEstado,
 * while the ticks of lado_manzana wait in Ct_sector_manzana. grabarManzanas must therefore run
 * before leerManzanas reads the blocks of another sector, and before the screen closes. A block
 * that a block side refers to can have neither its state nor its tick changed.
 */
#include "catastro/abrir.h"
#include "catastro/sectores_datos.h"
#include "prgs/ejecutora.h"
#include "ui/base_screens.h"

namespace vask {
namespace {

// Codes have two digits in the names made from them: 98 is followed by 99, and after that agregar
// refuses.
constexpr int ultimoCodigo = 99;
const QString manzanaUsada = "Estos codigos estan siendo usados No se Pueden Inhabilitar";

/// The unit's cadastral sectors, and the blocks of the current one.
class wq_ct_mant_sectores final : public sform {
public:
    explicit wq_ct_mant_sectores(Opener opener)
        : sform(opener, "wq_ct_mant_sectores", "Mantenimiento de Sectores Catastrales")
    {
        txtEjecutora.setValue(Ejecutora::leer(connection).rotulo());
        cargar_cursoradapter(Ct_sector, sectores::lista(), Buffering::Table);
        // Needs the current sector, so it comes after the sectors are loaded.
        leerManzanas();

        Column{Row{txtEjecutora, cmdSalir}, Row{grdSectores, grdManzanas}}.attachTo(this);
        grdSectores.focus();
    }

private:
    void leerManzanas()
    {
        cargar_cursoradapter(Ct_sector_manzana, sectores::manzanas(Ct_sector["sector_catastral"]),
                             Buffering::Table);
    }

    bool manzanaEnUso()
    {
        return sectores::manzanaEnUso(connection, Ct_sector["sector_catastral"],
                                      Ct_sector_manzana["manzana_catastral"]);
    }

    /// The "Par/ Impar" ticks are the only changes that wait.
    bool grabarManzanas() { return writeBack(Ct_sector_manzana); }

    void menuSectores(Menu& menu)
    {
        menu.add("&Agregar Sector", [this] { agregar(Ct_sector, "sector_catastral", "SECTOR ", {}); });
        // Without a current sector the second entry is offered, but disabled.
        if (Ct_sector["estado"] == "A")
            menu.add("&Inhabilitar Sector", [this] { inhabilitarSector(); });
        else
            menu.add(
                "&Habilitar Sector", [this] { cambiarEstado(Ct_sector, "A"); }, Ct_sector.hasCurrent());
    }

    void menuManzanas(Menu& menu)
    {
        menu.add(
            "&Agregar Manzana", [this] { agregarManzana(); }, Ct_sector.hasCurrent());
        if (!Ct_sector_manzana.hasCurrent())
            return;
        // Opening the menu on a block in use shows the note at once and disables the entry. The
        // check is repeated on the click, as a block side may have been registered since.
        const bool libre = !refuse(Message::Note, {{manzanaEnUso(), manzanaUsada}});
        const bool activa = Ct_sector_manzana["estado"] == "A";
        menu.add(
            activa ? "&Inhabilitar Manzana" : "&Habilitar Manzana",
            [=, this] {
                if (!refuse(Message::Note, {{manzanaEnUso(), manzanaUsada}}))
                    cambiarEstado(Ct_sector_manzana, activa ? "I" : "A");
            },
            libre);
    }

    void agregarManzana()
    {
        agregar(Ct_sector_manzana, "manzana_catastral", "MANZANA ",
                {{"sector_catastral", Ct_sector["sector_catastral"]}, {"lado_manzana", 0}});
    }

    /// Adds a row with the list's next code and a name made from it.
    void agregar(Cursor& lista, const QString& codigo, const QString& nombre, const Record& resto)
    {
        // Pending ticks are written first, because reading the blocks again would drop them; if
        // that fails, nothing is added.
        if (!grabarManzanas())
            return;
        const bool agregado = transact([&](db::Transaction& tx) {
            if (!sectores::bloquear(tx, lista.updateTable()))
                throw Refusal("Registro esta siendo usado reintente luego");
            // Read again under the lock, so that codes added by other workstations count. If the
            // highest is then 12, the new row gets 13 and the name SECTOR 13 or MANZANA 13.
            lista.requery();
            const qint64 siguiente = lista.max(codigo).integer() + 1;
            if (siguiente > ultimoCodigo)
                throw Refusal("No se puede agregar: ya se usó el último código (99)");
            lista.append(resto.with({{"sec_ejec", session.gcsec_ejec},
                                     {codigo, siguiente},
                                     {"descripcion", nombre + zeroPad(siguiente, 2)},
                                     {"estado", "A"}}));
            lista.commit();
        });
        // Takes back a row that was appended before the failure.
        if (!agregado)
            lista.revert();
        // The current sector may have changed, so its blocks are read to match.
        if (&lista == &Ct_sector)
            leerManzanas();
    }

    void inhabilitarSector()
    {
        if (Ct_sector_manzana.findIf([](const CursorRow& manzana) { return manzana["estado"] != "I"; }))
            return say.flash("No se puede Inactivar por que existen Detalles ...");
        cambiarEstado(Ct_sector, "I");
    }

    void cambiarEstado(Cursor& lista, const QString& estado)
    {
        lista.set("estado", estado);
        if (writeBack(lista))
            return;
        // The row returns to the state it was read with, so that the list does not show a change
        // that was not written.
        lista.set("estado", lista.current().asRead("estado"));
        if (&lista == &Ct_sector && grabarManzanas())
            leerManzanas();
    }

    bool validarLado()
    {
        return !refuse(Message::Flash, {{manzanaEnUso(), "Registro en uso no puede ser modificado"}});
    }

    void salir()
    {
        if (grabarManzanas())
            finish();
    }

    Cursor& Ct_sector = crear_cursoradapter("CCt_sector", "Ct_sector").writtenTo(sectores::tablaSectores);
    Cursor& Ct_sector_manzana =
        crear_cursoradapter("CCt_sector_manzana", "Ct_sector_manzana").writtenTo(sectores::tablaManzanas);

    bctextbox& txtEjecutora = field("txtEjecutora").displayOnly();
    bccommandbutton& cmdSalir = iconButton("cmdSalir", "close.bmp", "Salir", [this] { salir(); }).cancels();

    // On a change of sector, onLeaveRow writes the ticks while their blocks are still loaded, and
    // a failure holds the row; only then does onRowChange load the next blocks.
    bcgrid& grdSectores = grid("grdSectores", Ct_sector,
                               {Col("Sector", "sector_catastral").zeroPadded().centred(),
                                Col("Nombre de Sector Catastral", "descripcion").wide(24).stretch(),
                                Col("E", "estado").centred()})
                              .rows(15)
                              .menu([this](Menu& menu) { menuSectores(menu); })
                              .onLeaveRow([this] { return grabarManzanas(); })
                              .onRowChange([this] { leerManzanas(); });

    bcgrid& grdManzanas = grid("grdManzanas", Ct_sector_manzana,
                               {Col("Mza", "manzana_catastral").zeroPadded().centred(),
                                Col("Nombre de Manzana Catastral", "descripcion").wide(24).stretch(),
                                Col("Par/ Impar", "lado_manzana").checkBox().editable().onEdit([this](auto) {
                                    return validarLado();
                                }),
                                Col("E", "estado").centred()})
                              .menu([this](Menu& menu) { menuManzanas(menu); });
};

} // namespace

void abrir_wq_ct_mant_sectores(Opener opener)
{
    openModeless<wq_ct_mant_sectores>(opener);
}

} // namespace vask
