/*
 * Declares a panel that stays hidden until agregar or modificar opens it and that works on the
 * screen's own list. Each box checks itself when left, mostly through a CampoCodigo that looks its
 * code up. The members initialise one another, so their order matters: cursors first, then boxes,
 * then the CampoCodigo objects that hold references to those boxes.
 */
#pragma once

#include "catastro/campo_codigo.h"
#include "catastro/cuadras_datos.h"

namespace vask {

/// The entry panel of the block-side screen: its boxes, its checks, and the save that also updates the list.
class EntradaCuadraLado final : public Panel {
public:
    /// `alCerrar` runs when the panel has closed, after a save or without one.
    EntradaCuadraLado(Screen& screen, Cursor& lista, std::function<void(bool grabada)> alCerrar);

    // Opens with empty boxes for a new link.
    void agregar();
    /// Opens on the list's current row.
    void modificar();
    // Hides the panel and passes grabada on to alCerrar. The Salir button uses the default false;
    // grabar passes true.
    void cerrar(bool grabada = false);
    bool abierta() const { return m_modo != Modo::Cerrada; }

private:
    enum class Modo { Cerrada, Nuevo, Modificar };

    void abrir(Modo modo);
    void muestra_datos(const CursorRow& fila);

    bool dejarSector();
    bool dejarManzana();
    void dejarLado();
    bool dejarCuadra();
    /// The sides that may be entered now.
    bool ladoAdmitido(const CursorRow& lado) const;
    bool cuadraEnTramo();
    bctextbox& campoTramo(const QString& name, const QString& caption, const QString& columna);

    // The boxes as a record with the list's column names, ready to compare or to write.
    Record entrada() const;
    void grabar();
    bool validar();
    bool validarNueva();
    bool save();
    std::vector<Record> grabarNueva(db::Transaction& tx) const;
    Record grabarCambios(db::Transaction& tx) const;

    // Belongs to the screen; save appends to it or changes its current row.
    Cursor& m_lista;
    const std::function<void(bool)> m_alCerrar;
    Modo m_modo = Modo::Cerrada;

    Cursor& CurLado = localCursor("CurLado", "codigo C(1), nombre C(20)");
    Cursor& CurLadosCuadra = crear_cursoradapter("CLadosCuadra", "CurLadosCuadra");
    Cursor& CurEnlacesCuadra = crear_cursoradapter("CEnlacesCuadra", "CurEnlacesCuadra");

    // The handlers name members declared further down, which is fine because they run when a box
    // is left, after construction.
    bctextbox& TxtSector =
        field("TxtSector", "Sector ").digits(2).zeroPadded().onLeave([this] { return dejarSector(); });
    bctextbox& TxtManzana =
        field("TxtManzana", "Manzana").digits(2).zeroPadded().onLeave([this] { return dejarManzana(); });
    bctextbox& TxtCodigo_Via =
        field("TxtCodigo_Via", "Codigo").digits(4).zeroPadded().onLeave([this] { return via.comprobar(); });
    // Answers nothing, so unlike its neighbours it can't hold the focus; a side that isn't allowed
    // is just emptied.
    bctextbox& TxtLado = field("TxtLado", "Lado").digits(1).onLeave([this] { dejarLado(); });
    bctextbox& TxtCuadra = field("TxtCuadra", "Cuadra").digits(3).onLeave([this] { return dejarCuadra(); });
    bctextbox& TxtCodigo_Zona =
        field("TxtCodigo_Zona", "Codigo").digits(4).zeroPadded().onLeave([this] { return zona.comprobar(); });
    bctextbox& TxtManzana_Urbana = field("TxtManzana_Urbana", "Manzana Urbana").chars(5).upper();

    CampoCodigo sector{*this, TxtSector, "Codigo Sector", cuadras::sectores};
    // Asks for the sector's code at each read, so the blocks offered are those of the sector now
    // entered.
    CampoCodigo manzana{*this, TxtManzana, "Codigo Manzana",
                        [this] { return cuadras::manzanas(sector["codigo"]); }};
    CampoCodigo via{*this, TxtCodigo_Via, "Vias", cuadras::vias, "rotulo"};
    CampoCodigo zona{*this, TxtCodigo_Zona, "Habilitaciónes", cuadras::habilitaciones, "rotulo"};

    bccommandbutton& cmdGrabar = iconButton("cmdGrabar", "save", "Grabar DJU", [this] { grabar(); });
    bccommandbutton& cmdCancelar = iconButton("cmdCancelar", "close", "Salir", [this] { cerrar(); });
};

} // namespace vask
