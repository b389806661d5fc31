/*
 * Edits the details of a property transfer: date, notary, presented document, and a grid of the
 * people the property came from. The grid works directly on the declaration's own cursor, so a row
 * added, filled or erased here changes the declaration itself. A row begins in crear(), takes a
 * document type and a number, and is completed by validarNumero() once identificar() has found or
 * registered the person. Fcrear marks that a row is still waiting for this, and the context menu
 * reads it to decide whether another may be added.
 */
#include "declaracion/listas_datos.h"
#include "declaracion/personas.h"
#include "declaracion/presentacion.h"
#include "declaracion/seccion.h"

namespace vask::declaracion {
namespace {

/// How the property changed hands, and from whom.
class Transferencia final : public Seccion {
public:
    Transferencia(Screen& pantalla, Declaracion& declaracion)
        : Seccion(pantalla, "cntTransferencia", declaracion)
    {
        bclabel& rotulo =
            label("lblTransfirientes", "Datos de los Transfirientes\n(Alt+T)").enabledWhen(abierta);
        rotulo.setFixedWidth(anchoDeRotulos);
        // The grid stays enabled, so that a long list can be read without modifying.
        Group("Datos de la Transferencia ",
              area("grpTransferencia")
                  .enabledWhen(abierta)
                  .holding(Form{{txtFecha_Transferencia, txtNombre_Notaria},
                                {txtDocumento.fila()},
                                {txtDocPresenTransf}}),
              Row{rotulo, grd_Transfirientes})
            .attachTo(this);
    }

    void mostrar() override
    {
        // Cleared before the base class shows the section, so that a row left unfinished earlier
        // does not hold back "Crear" now.
        Fcrear = false;
        Seccion::mostrar();
    }

private:
    void valida_popup(Menu& menu)
    {
        // Counts the filled boxes among date and notary: 0, 1 or 2. With 0 no row can be added.
        // With 2, a new row that still lacks its person holds back the next one until
        // validarNumero() or eliminar() clears Fcrear.
        const int datos = !txtFecha_Transferencia.isEmpty() + !txtNombre_Notaria.isEmpty();
        const bool unoPendiente = Fcrear && !filas.isEmpty() && datos == 2;
        menu.add(
            "&Crear", [this] { crear(); }, abierta() && datos > 0 && !unoPendiente);
        menu.add(
            "&Eliminar", [this] { eliminar(); }, abierta() && filas.hasCurrent());
    }

    void crear()
    {
        filas.append();
        Fcrear = true;
        grd_Transfirientes.focusCell("tipo_doc");
    }

    void eliminar()
    {
        filas.erase();
        filas.last();
        Fcrear = false;
    }

    // A blank type counts as Documento::dni. The number's format, its help and both validations go
    // through here, so they agree about a row whose type was left empty.
    static Value tipoDe(const CursorRow& fila)
    {
        return fila["tipo_doc"].isEmpty() ? Documento::dni : fila["tipo_doc"];
    }

    void validarTipo()
    {
        // A code for which nombreDelTipo() gives no name is replaced by Documento::dni, so an
        // unknown type does not stay in the row.
        const bool ofrecido = !personas::nombreDelTipo(*this, tipoDe(filas.current())).isEmpty();
        filas.set("tipo_doc", ofrecido ? tipoDe(filas.current()) : Documento::dni);
        grd_Transfirientes.focusCell(ofrecido ? "tipo_doc" : "num_doc");
    }

    void validarNumero()
    {
        // Written back before the document is read, because Documento::de() builds it from the
        // row, where the type may still be blank.
        filas.set("tipo_doc", tipoDe(filas.current()));
        grd_Transfirientes.focus();
        const Documento documento = Documento::de(filas);
        // A number of the wrong length, or none at all, ends here with the row still pending:
        // Fcrear keeps its value.
        if (!personas::longitudCorrecta(*this, documento) || documento.numero.isEmpty())
            return;
        const auto contribuyente = identificar(documento);
        if (!contribuyente) {
            // Emptying the number also keeps the row open for typing, since porLlenar locks it as
            // soon as num_doc holds something.
            filas.set("num_doc", {});
            return grd_Transfirientes.focusCell("num_doc");
        }
        filas.set({{"propietario_id", contribuyente->id},
                   {"tipo_doc", contribuyente->documento.tipo},
                   {"num_doc", contribuyente->documento.numero},
                   {"apellidos_nombres", contribuyente->nombreCompleto}});
        Fcrear = false;
    }

    // Looks in the grid first, then in the register, and only then offers to register a new
    // person. The current row is left out of the search for duplicates because it already holds
    // the typed number and would match itself. An empty result means the number must be typed
    // again.
    std::optional<padron::Contribuyente> identificar(const Documento& documento)
    {
        const auto descartar = [this](const QString& nota) { return say.progress(nota), std::nullopt; };
        if (filas.findIf([&](const CursorRow& otra) {
                return otra != filas.current() && Documento::de(otra) == documento;
            }))
            return descartar("No se pueden tener dos Códigos iguales");
        if (const auto registrado = padron::porDocumento(connection, documento))
            return registrado;
        if (!say.confirm(personas::noRegistrado + "\nDesea ingresar el Transfiriente"))
            return descartar("Contribuyente NO se encuentra registrado");
        if (const auto nuevo = personas::registrar(*this))
            return nuevo;
        return descartar(personas::seleccioneUno);
    }

    // Members are initialised in the order of their declaration. The grid at the end takes filas
    // and porLlenar while it is being built, so both have to stay above it.
    Cursor& filas = dj.SQLPredio_Transferencia;
    /// A row was added and has no transferor yet.
    bool Fcrear = false;
    const Condition abierta = [this] { return dj.editable(Pagina::Datos) && dj.hayTransferencia(); };
    /// A row that has its number can only be deleted.
    const Cursor::Predicate porLlenar = [this](const CursorRow& fila) {
        return abierta() && fila["num_doc"].isEmpty();
    };

    bctextbox& txtFecha_Transferencia =
        field("txtFecha_Transferencia", "Fecha de Transferencia ", {expediente, "transferencia_fecha"});
    Codigo& txtDocumento =
        codigo(cifras("txtDocumento_Presentado", "Documento Presentado ", {expediente, "tipo_transferencia"}),
               "txtDocumento_Descripcion",
               {"CurTipo_Transferencia", "Documento Presentado", listas::tiposDeTransferencia});
    bctextbox& txtDocPresenTransf =
        field("txtDocPresenTransf", "Detalle del Documento ", {expediente, "transferencia_documento"})
            .upper();
    bctextbox& txtNombre_Notaria =
        field("txtNombre_Notaria", "Nombre de la Notaría ", {expediente, "transferencia_notaria"}).upper();
    bcgrid& grd_Transfirientes =
        grid("grd_Transfirientes", filas,
             {Col("TD", "tipo_doc")
                  .digits(2)
                  .zeroPadded()
                  .centred()
                  .editable(porLlenar)
                  .help([this] { return personas::elegirTipo(*this); })
                  .onEdit([this](const Value&) { validarTipo(); }),
              Col("Código Documento", "num_doc")
                  .wide(12)
                  .editable(porLlenar)
                  .typedAs([](const CursorRow& fila) { return personas::formatoDelNumero(tipoDe(fila)); })
                  .help([this] { return personas::elegirNumero(*this, tipoDe(filas.current())); })
                  .onEdit([this](const Value&) { validarNumero(); }),
              Col("Apellidos y Nombres / Razón Social", "apellidos_nombres").wide(12).stretch()})
            .rows(2)
            .skipTab()
            .menu([this](Menu& menu) { valida_popup(menu); });
};

} // namespace

// The class is local to this file, so other code gets it through this function and sees it only as
// a Seccion.
Seccion& seccionTransferencia(Screen& pantalla, Declaracion& dj)
{
    return *new Transferencia(pantalla, dj);
}

} // namespace vask::declaracion
