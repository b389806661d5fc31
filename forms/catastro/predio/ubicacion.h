#pragma once

#include "catastro/campo_codigo.h"
#include "catastro/cascada.h"
#include "catastro/predio/listas_datos.h"

namespace vask::predios {

inline const QString tituloDeValidacion = "aviso de programa";

/// Where a property lies: the way down from its development to its cadastral block, and its address there.
class Ubicacion final : public Panel {
public:
    explicit Ubicacion(Screen& screen);

    /// Shows a row of the list; no row empties the boxes.
    void mostrar(const CursorRow& predio);
    void enfocar() { zona.caja.focus(); }

    /// Tells the clerk of the first box that is missing, if any.
    bool estaCompleta();
    /// Looks the boxes up again, since changing one leaves those below it as they were. When they lead to no
    /// block side and link, it says so and goes to the first that is wrong.
    bool resolver();
    /// The columns to store, once resolved.
    Record valores() const;

private:
    CampoCodigo nivel(Nivel nivel, bctextbox& caja, const QString& titulo, const QString& rotulo = "nombre");
    bctextbox& detalle(const QString& name, const QString& caption, int length);
    std::array<CampoCodigo*, 7> cascada()
    {
        return {&zona, &via, &manzanaUrbana, &cuadra, &lado, &sector, &manzana};
    }
    bool validarLado();
    bool validarNumero();

    bool m_variosEnlaces = false;
    Cascada m_cascada{listas::ubicacion()};

    CampoCodigo zona = nivel(Habilitacion, field("TxtCodigo_zona", "Habilitación").digits(4).zeroPadded(),
                             "Habilitaciónes", "rotulo");
    CampoCodigo via = nivel(Via, field("TxtCodigo_via", "Via").digits(4).zeroPadded(), "Vias");
    CampoCodigo manzanaUrbana =
        nivel(ManzanaUrbana, field("TxtManzana_Urbana", "Mz. Urbana").chars(5).upper(), "Manzana Urbana");
    CampoCodigo cuadra =
        nivel(Cuadra, field("TxtCuadra", "Cuadra").digits(3).wide(5), "Cuadra de la manzana urbana");
    CampoCodigo lado = nivel(Lado, field("TxtLado", "Lado").digits(1), "Lado de la Cuadra");
    CampoCodigo sector =
        nivel(SectorCatastral, field("Txtcod_sector", "Sector").digits(2).zeroPadded(), "SECTOR");
    CampoCodigo manzana =
        nivel(ManzanaCatastral, field("Txtcod_manzana", "Manzana").digits(2).zeroPadded(), "MANZANA");

    bctextbox& TxtNum_direccion =
        field("TxtNum_direccion", "Nro. Múnicipal").digits(7).onLeave([this] { return validarNumero(); });
    bctextbox& TxtNum_alterno = detalle("TxtNum_alterno", "Nro. Alterno", 7);
    bctextbox& TxtBlock = detalle("TxtBlock", "Block, Edifício", 5);
    bctextbox& TxtDpto = detalle("TxtDpto", "Dpto.", 7);
    bctextbox& TxtInterior = detalle("TxtInterior", "Nro. Interior", 5);
    bctextbox& TxtLote = field("TxtLote", "Lote Urbano").chars(10).upper();
    bctextbox& TxtKm = detalle("TxtKm", "Km.", 4);
};

} // namespace vask::predios
