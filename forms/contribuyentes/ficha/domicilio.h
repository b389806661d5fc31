/*
 * Lays out the boxes of a taxpayer's address and contact data over two cursors: the taxpayer's row
 * and a local one, CurDirec. Department, province, district and the door's data are bound to the
 * row, while habilitation and street go through CurDirec; columnas() gives the form what is to be
 * stored. The flag es_foraneo in the row decides whether the names of places can be typed.
 * Initialisers run in the order of declaration, so the cursors and the foraneo condition must stay
 * above the controls that use them.
 */
#pragma once

#include "prgs/ejecutora.h"
#include "ui/screen.h"
#include "ui/small_print.h"

namespace vask::ficha {

/// The fiscal domicile and the contact data. A local domicile is picked from the cadastre; a foreign one
/// is typed.
class Domicilio final : public Panel {
public:
    Domicilio(Screen& screen, Cursor& contribuyente);

    /// The taxpayer's columns that this panel keeps, as they are stored.
    Record columnas() const;

    // True means that the data are refused and the save must stop. The form calls this first, and
    // rechazarForaneoDelDistrito() once the pension panel has passed too.
    bool rechazar();
    bool rechazarForaneoDelDistrito();

private:
    enum Opcion { Local = 1, Foraneo };

    // Read from the cursor at each call, so that the conditions built on it follow the row. A new
    // taxpayer starts with "N", which is local.
    bool esForaneo() const { return m_contribuyente["es_foraneo"].flag(); }
    Record lugarDeLaUnidad() const;
    void mostrar();
    void cambiarLocalidad();
    void vaciarLugares(const QStringList& columnas);
    void listarLugares();
    void elegirUbicacion();
    bccombobox& lista(const QString& name, const QString& caption, const Binding& binding);
    bctextbox& dato(const QString& name, const QString& caption, const QString& columna);

    Cursor& m_contribuyente;
    const Ejecutora m_unidad = Ejecutora::leer(connection);
    // Handed to the conditions of txtNombreHabilitacion and txtNombreVia, so it must be
    // initialised before them.
    const Condition foraneo = [this] { return esForaneo(); };

    Cursor& CDepartamentoReg = mcrearcursor("CDepartamentoReg");
    Cursor& CurProvincia = mcrearcursor("CurProvincia");
    Cursor& CurDistrito = mcrearcursor("CurDistrito");
    Cursor& CTipoHabilitacionReg = mcrearcursor("CTipoHabilitacionReg");
    Cursor& CTipoViaReg = mcrearcursor("CTipoViaReg");
    // Holds the parts of the address while they are edited. CuadraLadoID, SectorCatastral and
    // ManzanaCatastral have no box here and travel with the rest of the row.
    Cursor& CurDirec =
        localCursor("CurDirec", "TipoHabilitacion N(2), NombreHabilitacion C(30), TipoVia N(2), "
                                "NombreVia C(30), ManzanaUrbana C(5), Cuadra N(5), Lado N(1), "
                                "CuadraLadoID N(10), SectorCatastral N(2), ManzanaCatastral N(2)");

    // The captions keep the order of Opcion: the first is Local, 1, and the second Foraneo, 2.
    bcoptiongroup& Optiongroup1 =
        options("Optiongroup1", {}, {"Local", "Foráneo"}).onChange([this] { cambiarLocalidad(); });
    bccombobox& cboDepartamento =
        lista("cboDepartamento", numbered(7, "Departamento"), {m_contribuyente, "departamento"})
            .from(CDepartamentoReg, "rotulo", "departamento")
            .onChange([this] {
                // Both columns depend on the department; if only the district were named, a
                // province of the former department could remain.
                vaciarLugares({"provincia", "distrito"});
            });
    bccombobox& cboProvincia = lista("cboProvincia", numbered(8, "Provincia"), {m_contribuyente, "provincia"})
                                   .from(CurProvincia, "rotulo", "provincia")
                                   .onChange([this] { vaciarLugares({"distrito"}); });
    bccombobox& cboDistrito = lista("cboDistrito", numbered(9, "Distrito"), {m_contribuyente, "distrito"})
                                  .from(CurDistrito, "rotulo", "distrito");
    bccombobox& cboTipoHabilitacion =
        lista("cboTipoHabilitacion", numbered(10, "Tipo Habilitación : "), {CurDirec, "TipoHabilitacion"})
            .from(CTipoHabilitacionReg, "rotulo", "codigo");
    // Read-only rather than disabled for a local domicile, because a disabled box takes no keys,
    // and F1 and F3 must still open the choice of a place.
    bctextbox& txtNombreHabilitacion = field("txtNombreHabilitacion", numbered(11, "Nombre Habilitación : "),
                                             {CurDirec, "NombreHabilitacion"})
                                           .upper()
                                           .readOnlyWhen(std::not_fn(foraneo))
                                           .tip("F1: Ayuda")
                                           .onKey(Qt::Key_F1, [this] { elegirUbicacion(); })
                                           .onKey(Qt::Key_F3, [this] { elegirUbicacion(); });
    bccombobox& cboTipoVia = lista("cboTipoVia", numbered(12, "Tipo Via : "), {CurDirec, "TipoVia"})
                                 .from(CTipoViaReg, "rotulo", "codigo");
    bctextbox& txtNombreVia = field("txtNombreVia", numbered(13, "Nombre Via : "), {CurDirec, "NombreVia"})
                                  .upper()
                                  .enabledWhen(foraneo);
    bctextbox& txtManzanaUrbana =
        field("txtManzanaUrbana", "Manzana Urbana : ", {CurDirec, "ManzanaUrbana"}).displayOnly();
    bctextbox& txtCuadra =
        field("txtCuadra", "Cuadra : ", {CurDirec, "Cuadra"}).blankWhenZero().displayOnly();
    bctextbox& txtLado = field("txtLado", "Lado :", {CurDirec, "Lado"}).blankWhenZero().displayOnly();

    bctextbox& txtBlock = dato("txtBlock", numbered(14, "Block : "), "block");
    bctextbox& txtLote = dato("txtLote", "Lote : ", "lote");
    bctextbox& txtNumeroDireccion = dato("txtNumeroDireccion", "Nº Municipal :", "numero_direccion");
    bctextbox& txtNumeroAlterno = dato("txtNumeroAlterno", "Nro. Alt. : ", "numero_alterno");
    bctextbox& txtNumeroDepartamento = dato("txtNumeroDepartamento", "Nro. Dpto. : ", "numero_departamento");
    bctextbox& txtInterior = dato("txtInterior", "Interior :", "interior");
    // A new row holds 0 here, which shows as an empty box.
    bctextbox& TxtTelefono =
        dato("TxtTelefono", numbered(15, "Nº de Teléfono : "), "telefono").digits(9).blankWhenZero();
    bctextbox& TxtCasillaPostal =
        dato("TxtCasillaPostal", numbered(16, "Casilla Postal : "), "casilla_postal").wide(14);
    bctextbox& txtEmail =
        field("txtEmail", numbered(17, "Correo Electrónico : "), {m_contribuyente, "email"}).chars(30);
};

} // namespace vask::ficha
