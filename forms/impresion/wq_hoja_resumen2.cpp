/*
 * Builds a modal form that sums up one taxpayer's predial tax for the session's application year.
 * The constructor first fills six cursors through `leer`, then lays out groups of display-only
 * boxes, a grid of properties and a row of amounts from them. The cursors are the state that the
 * methods share: the boxes take their values while the layout is being built, so loading has to
 * come first. The property rows also decide whose address appears, the legal representative's or
 * the taxpayer's own.
 */
#include "impresion/abrir.h"
#include "impresion/hoja_resumen_datos.h"
#include "ui/base_screens.h"
#include "ui/icons.h"
#include "ui/small_print.h"

namespace vask {
namespace {

namespace hoja = impresion::hoja;

// Both halves of the document are required because `leer` passes the pair on to look up the
// representative and the address; a row with only a type or only a number counts as naming nobody.
bool nombraRepresentante(const CursorRow& predio)
{
    return !predio["tipo_doc_representante"].isEmpty() && !predio["num_doc_representante"].isEmpty();
}

// Works out the text of a grid cell from its row. A zero valuation gives an empty cell, and the
// grouping commas become spaces, so 1,234,567 reads 1 234 567.
Value valorAfecto(const CursorRow& predio)
{
    const Decimal valor = predio["autoavaluo"].number();
    return valor.isZero() ? QString() : valor.grouped().replace(',', ' ');
}

Item adorno(const QString& nombre)
{
    auto* dibujo = new QLabel;
    dibujo->setPixmap(picture(nombre).pixmap(32));
    return *dibujo;
}

/// A taxpayer's year at a glance: who declares, where they are notified, what they own and what they owe.
class wq_hoja_resumen2 final : public sform {
public:
    wq_hoja_resumen2(Opener opener, const Value& propietario)
        : sform(opener, "wq_hoja_resumen2",
                "Hoja de Resumen Impuesto Predial - " + zeroPad(opener.session.gcano_aplicacion, 4))
    {
        // Must run before the layout below: `persona`, `domicilio` and `cifras` read the cursors
        // at the moment they are called, and a later load would not pass through them again.
        leer(propietario, session.gcano_aplicacion);

        Column{Group{"Identificación del Contribuyente", persona("Tit", CurTitular, true),
                     persona("Con", CurConyuge)},
               Group{"Identificación del Representante Legal", persona("Rep", HContri1)},
               Group{"Domicilio Fiscal del Contribuyente/Representante Legal",
                     Row{domicilio(), adorno("croquis2.bmp")}},
               predios(),
               Row{adorno("casa.bmp"), Above{txtNumero_Predios}, Stretch{}, adorno("pagos2.bmp"), cifras(),
                   Stretch{}, cmdSalir}}
            .attachTo(this);
    }

private:
    // Loads in order of dependence: the properties come before the search for a representative,
    // and the taxpayer's row before its document is used for the address.
    void leer(const Value& propietario, int ano)
    {
        cargar_cursoradapter(CurTitular, hoja::contribuyente(propietario));
        cargar_cursoradapter(CurConyuge, hoja::conyuge(propietario, ano));
        cargar_cursoradapter(CurPredios_Contribuyente, hoja::predios(propietario, ano));

        // One property that names a representative is enough, even if the others name none. That
        // document then serves twice, for the person and for the address.
        if (const CursorRow predio = CurPredios_Contribuyente.findIf(nombraRepresentante)) {
            const Value tipo = predio["tipo_doc_representante"];
            const Value numero = predio["num_doc_representante"];
            cargar_cursoradapter(HContri1, hoja::representante(tipo, numero));
            mostrar_direccion(tipo, numero);
        } else {
            // With no representative, `HContri1` is not loaded here and the address is looked up
            // by the taxpayer's own document.
            mostrar_direccion(CurTitular["tipo_doc"], CurTitular["num_doc"]);
        }

        // The warning needs a load that succeeded and brought no rows. If the load fails, the `&&`
        // stops there and the user is not told that the account has yet to be generated.
        if (cargar_cursoradapter(CurCta_Cte_Renta, hoja::cuenta(propietario, ano)) &&
            CurCta_Cte_Renta.isEmpty())
            say.warning("No se ha generado Cuenta Corriente del Contribuyente seleccionado");
    }

    void mostrar_direccion(const Value& tipo, const Value& numero)
    {
        cargar_cursoradapter(CurDomicilio, hoja::domicilio(tipo, numero));
        // Only "S" selects option 2, Foráneo; any other content, blank included, selects option 1,
        // Local. The group is disabled because it reports the address and is not a choice for the
        // user.
        Optiongroup1.setValue(CurDomicilio["es_foraneo"] == "S" ? 2 : 1).setEnabled(false);
    }

    // Returns the box itself so that callers can go on chaining width, digits or format onto it.
    bctextbox& dato(const QString& name, const QString& caption, const Value& value)
    {
        return field(name, caption).displayOnly().setValue(value);
    }

    /// A box of the domicile, with its small number before the caption.
    bctextbox& casilla(const QString& name, const QString& caption, const Value& value)
    {
        // The keys must match the box names exactly, capitals included: "TxtTelefono" finds 11,
        // while "txtTelefono" would find nothing. A name that is absent, such as "txtLote", yields
        // 0 from `value`, and that 0 goes to `numbered`.
        static const QMap<QString, int> numeros{{"txtDepartamento", 7},   {"txtProvincia", 8},
                                                {"txtDistrito", 9},       {"TxtTelefono", 11},
                                                {"TxtCasillaPostal", 12}, {"txtEmail", 13}};
        return dato(name, numbered(numeros.value(name), caption), value);
    }

    // Lays out one person as a row of four boxes. `quien` is appended to each name to keep the
    // three rows apart, as in "txtNumDocTit" and "txtNumDocCon". Only the taxpayer's row asks for
    // captions; the spouse's sits beneath it with the same widths, so those captions head both.
    Item persona(const QString& quien, const Cursor& datos, bool conRotulos = false)
    {
        const auto caja = [&](const QString& name, const QString& caption, const Value& value,
                              int ancho) -> Item {
            bctextbox& box = dato(name + quien, conRotulos ? caption : "", value).chars(ancho);
            return conRotulos ? Above{box} : Item{box};
        };
        const QString apellidos =
            joinFilled({datos["apellido_paterno"].text(), datos["apellido_materno"].text()});
        return Row{caja("txtTipoDoc", "TD", datos["tipo_doc"], 2),
                   caja("txtNumDoc", "Número de Documento", datos["num_doc"], 20),
                   caja("txtApellido", "Apellidos o Razón Social del Contribuyente", apellidos, 81),
                   caja("txtNombre", "Nombres", datos["nombre"], 150)};
    }

    Item domicilio()
    {
        // `columna` is read from the address cursor. The e-mail box calls `casilla` directly
        // instead, which leaves out the `upper()` applied here.
        const auto texto = [this](const QString& name, const QString& caption, const QString& columna,
                                  int ancho = 30) -> Item {
            return casilla(name, caption, CurDomicilio[columna]).chars(ancho).upper();
        };
        const auto numero = [this](const QString& name, const QString& caption, const QString& columna,
                                   int cifras) -> Item {
            return casilla(name, caption, CurDomicilio[columna].integer()).digits(cifras);
        };
        // One column name yields both parts: "tipo_via" gives the code and "nombre_tipo_via" its
        // description. Code 3 with the name "CALLE" shows as "03 CALLE".
        const auto tipo = [this](const QString& name, const QString& caption,
                                 const QString& columna) -> Item {
            const QString codigo = zeroPad(CurDomicilio[columna].integer(), 2);
            return casilla(name, caption, codigo + ' ' + CurDomicilio["nombre_" + columna].text()).upper();
        };
        return Form{{Optiongroup1},
                    {texto("txtDepartamento", "Departamento", "departamento"),
                     texto("txtProvincia", "Provincia", "provincia"),
                     texto("txtDistrito", "Distrito", "distrito")},
                    {tipo("txtTipoHabilitacion", "Tipo Habilitación : ", "tipo_habilitacion"),
                     texto("txtNombreHabilitacion", "Nombre Habilitación : ", "nombre_habilitacion"),
                     texto("txtManzanaUrbana", "Manzana Urbana : ", "manzana_urbana", 5)},
                    {tipo("txtTipoVia", "Tipo Via : ", "tipo_via"),
                     texto("txtNombreVia", "Nombre Via : ", "nombre_via"),
                     Row{numero("txtCuadra", "Cuadra : ", "cuadra", 5), Stretch{},
                         numero("txtLado", "Lado :", "lado", 1)}},
                    // The second box of a pair ends where the full boxes above it end.
                    {Row{texto("txtNumeroDireccion", "Nro. :", "numero_direccion", 7), Stretch{},
                         texto("txtNumeroAlterno", "Nro. Alt. : ", "numero_alterno", 7)},
                     Row{texto("txtNumeroDepartamento", "Nro. Dpto. : ", "numero_departamento", 7), Stretch{},
                         texto("txtInterior", "Interior :", "interior", 7)},
                     Row{texto("txtBlock", "Block : ", "block", 5), Stretch{},
                         texto("txtLote", "Lote : ", "lote", 10)}},
                    {numero("TxtTelefono", "Nº de Teléfono : ", "telefono", 10),
                     texto("TxtCasillaPostal", "Casilla Postal : ", "casilla_postal"),
                     casilla("txtEmail", "Correo Electrónico : ", CurDomicilio["email"])}};
    }

    Item predios()
    {
        // The four frozen columns are the first four listed, up to Tipo Habilitación, so
        // reordering the list changes which ones stay in view. Valor Afecto is computed by a
        // function for each row; the others name a column of the cursor.
        return grid("grdPredios", CurPredios_Contribuyente,
                    {Col("Habilitación", "habilitacion_nombre").wide(18).stretch(),
                     Col("Vía", "via_nombre").wide(16).stretch(), Col("Valor Afecto", valorAfecto).amount(12),
                     Col("Tipo Habilitación", "tipo_habilitacion_descripcion").wide(19),
                     Col("Tipo de Vía", "tipo_via_descripcion").wide(10),
                     Col("Mzna.Urbana", "manzana_urbana").centred(),
                     Col("Número\nDirección", "numero_direccion").wide(5),
                     Col("Número\nAlterno", "numero_alterno").wide(5), Col("Block", "block").wide(4),
                     Col("Departa\nmento", "numero_departamento").wide(5),
                     Col("Interior", "interior").wide(5), Col("Lote\nUrbano", "lote").wide(5),
                     Col("Km.", "km").amount(3).blankWhenZero()})
            .frozen(4)
            .rows(6);
    }

    Item cifras()
    {
        const auto importe = [this](const QString& name, const QString& caption, const Value& valor) {
            return Above{dato(name, caption, valor).amount(12).wide(18).blankWhenZero().bold()};
        };
        // The quarterly figure is derived from this annual one and not read from the account.
        // 250.00 gives 62.50, but 100.01 gives 25.00, so four quarters can differ from the year by
        // some cents.
        const Decimal anual = CurCta_Cte_Renta["insoluto"].number();
        return Row{importe("total_autoavaluo", "Base Imponible ", CurCta_Cte_Renta["base_imponible"]),
                   importe("total_insoluto", "Impuesto Anual ", anual),
                   importe("importe_cuota", "Impuesto Trimestral ", anual.dividedBy(4, 2)),
                   importe("txtDeduccion", "Deducción ", CurCta_Cte_Renta["monto_beneficio_pensionista"])};
    }

    // These references are bound by their initialisers, which C++ runs before the constructor's
    // body, so `leer` can already use them there. The second name passed is not always the
    // member's own, as here.
    Cursor& CurTitular = crear_cursoradapter("CPersona_Municipio", "CurPersona_Municipio");
    Cursor& CurConyuge = crear_cursoradapter("CContribuyente_Conyuge", "CurContribuyente_Conyuge");
    Cursor& HContri1 = crear_cursoradapter("HContribuyente1", "HContri1");
    Cursor& CurDomicilio = crear_cursoradapter("CPersona_Municipio_Datos", "CurPersona_Municipio_Datos");
    Cursor& CurPredios_Contribuyente =
        crear_cursoradapter("CPredios_Contribuyente", "CurPredios_Contribuyente");
    Cursor& CurCta_Cte_Renta = crear_cursoradapter("CCta_Cte_Renta", "CurCta_Cte_Renta");

    bcoptiongroup& Optiongroup1 =
        options("Optiongroup1", "Ubicación del Contribuyente", {"Local", "Foráneo"});
    // The count comes from a function that asks the cursor for its size, unlike the other boxes,
    // which are handed a value when built.
    bctextbox& txtNumero_Predios = field("txtNumero_Predios", "Total de Predios Declarados ")
                                       .displayOnly()
                                       .amount(6, 0)
                                       .blankWhenZero()
                                       .bold()
                                       .shows([this] { return CurPredios_Contribuyente.size(); });
    bccommandbutton& cmdSalir =
        iconButton("cmdSalir", "exit", "Salir", [this] { finish(); }).skipTab().cancels();
};

} // namespace

// The caller supplies only the taxpayer; the year is taken from the opener's session.
void abrir_wq_hoja_resumen2(Opener opener, const Value& propietario_id)
{
    runModal<wq_hoja_resumen2>(opener, propietario_id);
}

} // namespace vask
