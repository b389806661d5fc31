/*
 * Checks a declaration before it is saved and answers the first thing the clerk has to mend, as a
 * message and, where there is one, the box to go to. The fields are split into sections, each with
 * its rules in order of priority, and validacion runs a section only when its page is open to
 * editing. The checks also act on the declaration: they can reset the share percentage to 0, move
 * the transferor cursor and settle the property anew. The tests at the end work on single values
 * and touch no state.
 */
#include "declaracion/declaracion_reglas.h"

#include "base/text.h"

#include <QRegularExpression>

namespace vask::declaracion {
namespace {

// One row of a table of rules. The test has already been made when the row is built, and true
// means that the declaration is refused.
struct Regla {
    bool falla;
    Message mensaje;
    QString caja = {};
};

// The order of the list is the order of priority: if the second and the fourth rule fail, the
// second is answered. The conditions and texts of the whole list are evaluated before the call, so
// a rule cannot count on an earlier one to guard its own expression.
std::optional<Falta> primera(std::initializer_list<Regla> reglas)
{
    const auto fallida = std::ranges::find(reglas, true, &Regla::falla);
    return fallida == reglas.end() ? std::nullopt : std::optional(Falta{fallida->mensaje, fallida->caja});
}

Message informa(const QString& texto)
{
    return {texto, Message::Information};
}

Message alUsuario(const QString& texto)
{
    return {texto, Message::Warning, "Mensaje de Usuario"};
}

// Works in two rounds with the reset of the percentage between them, so that a missing number,
// date or motive is reported before the percentage is touched.
std::optional<Falta> enLaDeclaracion(Declaracion& dj, bool numeroOcupado)
{
    Cursor& e = dj.SQLPredio_Expediente;
    // Makes the share and the number of co-owners obligatory, and a bad share is then refused in
    // the first round. In the other cases it waits for the second.
    const bool condominio = e["condicion_propietario"] == condomino;
    // Kept from before the reset, so that the second round judges what was typed: 150 becomes 0 in
    // the copy and is still reported.
    const bool malPorcentaje = !porcentajeValido(e["porcentaje_copropiedad"]);
    if (const auto falta = primera(
            {{e["numero_declaracion"].isEmpty(), "Ingrese el Número de Declaración", "txtExpediente"},
             {numeroOcupado, numeroRepetido, "txtExpediente"},
             {e["fecha_recepcion"].isEmpty(), "Ingrese Fecha de la Declaración", "txtFecha_Creacion"},
             {e["tipo_pupr"].isEmpty(), "Ingrese el Tipo de Declaración Jurada Predio Urbano/Predio Rural",
              "txttipo_pupr"},
             {e["motivo_declaracion"].isEmpty(), "Ingrese el Motivo de la Declaración Jurada ",
              "txtMotivo_Declaracion"},
             {e["condicion_propietario"].isEmpty(), "Ingrese la Condición de la Propiedad ",
              "txtCondicion_Propiedad"},
             {condominio && malPorcentaje, "Porcentaje de Propiedad Inválido ", "txtPorcentaje_Propiedad"},
             {condominio && e["numero_copropiedad"].isEmpty(), "Ingrese el Número de Condominios",
              "txtnumero_condominio"}}))
        return falta;
    // A bad share gets this far only outside a condominium, because the condominium rule has
    // already returned.
    if (malPorcentaje)
        e.set("porcentaje_copropiedad", 0);

    // The date and number of the earlier declaration are required only when a type of replacement
    // is given; without one, both may stay empty.
    const bool reemplaza = !e["tipo_reemplazo_dju"].isEmpty();
    return primera({{malPorcentaje, informa("Ingrese correctamente los Porcentajes de Propiedad"),
                     "txtPorcentaje_Propiedad"},
                    {reemplaza && e["fecha_expediente_wq_anterior"].isEmpty(),
                     informa("Ingrese la Fecha de la Declaración Jurada Anterior"), "txtFecha_Declar_Jurada"},
                    {reemplaza && e["predio_expediente_anterior_id"].isEmpty(),
                     informa("Ingrese Número de la Declaración Jurada Anterior"), "txtExpediente_Anterior"}});
}

std::optional<Falta> enLaUbicacion(Declaracion& dj)
{
    // The address is read once and held by the lambda, so the rules below all test the same
    // reading.
    const auto falta = [lugar = dj.lugar()](const char* columna) { return lugar[columna].isEmpty(); };
    // The last rule fails only when its three fields are all empty; a lot without a municipal or
    // alternate number is enough.
    return primera(
        {{falta("habilitacion"), informa("Ingrese la Habilitación Urbana"), "txtCodigo_zona"},
         {falta("via"), informa("Ingrese el Código de Vía"), "txtcodigo_via"},
         {falta("manzana_urbana"), informa("Ingrese la Manzana Urbana"), "txtmanzana"},
         {falta("cuadra"), informa("Ingrese el Número de Cuadra"), "txtCuadra"},
         {falta("lado"), informa("Ingrese el Número de Lado"), "txtLado"},
         {falta("sector_catastral"), informa("El Sector Catastral no se encuentra definido"),
          "txtCod_Sector"},
         {falta("manzana_catastral"), informa("La Manzana Catastral no se encuentra definida"),
          "txtCodManzana"},
         {falta("numero_direccion") && falta("numero_alterno") && falta("lote"),
          informa(
              "El ingreso de uno de estos datos es Obligatorio : \nNúmero Municipal,Número Alterno ó Lote Urbano"),
          "txtnum_direccion"}});
}

std::optional<Falta> enElPredio(Declaracion& dj)
{
    const Cursor& e = dj.SQLPredio_Expediente;
    return primera({{e["tipo_predio"].isEmpty(), "Ingrese el tipo de Predio ", "txttipo_predio"},
                    {e["estado_construccion"].isEmpty(), "Ingrese el estado de Predio ", "txtestado_predio"},
                    {e["grupo"].isEmpty(), "Ingrese el Uso de Predio ", "txtGrupo"},
                    {e["sub_grupo"].isEmpty(), "Ingrese el Sub-Grupo ", "txtSub_Grupo"},
                    {e["uso_predio"].isEmpty(), "Ingrese el Uso del Predio ", "txtUso_Predio"},
                    {e["clasificacion_predio"].isEmpty(), "Ingrese la Clasificación del Predio",
                     "txtclasificacion_predio"}});
}

std::optional<Falta> enLosTransfirientes(Declaracion& dj)
{
    // A transferor is unknown when its row has a document number but no taxpayer id. A row without
    // a number passes, so a blank one does not stop the save.
    Cursor& transfirientes = dj.SQLPredio_Transferencia;
    const CursorRow desconocido = transfirientes.findIf(
        [](const CursorRow& fila) { return !fila["num_doc"].isEmpty() && fila["propietario_id"].isEmpty(); });
    if (!desconocido)
        return {};
    // Makes the unknown transferor the current row, the one that the message asks the clerk to
    // remove.
    transfirientes.go(desconocido);
    return Falta{"El Transfiriente " + desconocido["num_doc"].trimmed() +
                     " no está identificado. Elimínelo de la lista.",
                 "grd_Transfirientes"};
}

/// Only the current line is tested: the assessment tells what the others lack.
std::optional<Falta> enLaConstruccion(const Declaracion& dj)
{
    // Without a current line the test is false for every column, so a property with no
    // construction needs only its land area.
    const auto falta = [linea = dj.SQLPredio_Caracteristica.current()](const char* columna) {
        return linea && linea[columna].isEmpty();
    };
    return primera(
        {{dj.SQLPredio_Expediente["area_terreno"].isEmpty(), "Ingrese el Area del Terreno",
          "txtArea_terreno"},
         {falta("material_predominante"),
          alUsuario("Ingrese el material predominante de la construcción...   "), "txtmaterial_predominante"},
         {falta("estado_conservacion"), alUsuario("Ingrese el Estado de Conservación...   "),
          "txtestado_conservacion"},
         {falta("ano_construccion"), alUsuario("Ingrese el Año de Construcción del Predio...   "),
          "txtano_construccion"},
         {falta("mes_construccion"), "Ingrese el Mes de Construcción", "txtMes_Construccion"},
         {falta("piso_predio"), "Ingrese el Número de Piso del Predio...   ", "txtpredio_piso"}});
}

} // namespace

std::optional<Falta> validacion(Declaracion& dj)
{
    if (!dj.tieneContribuyente())
        return Falta{sinContribuyente, "txtTipo_Documento"};
    // Carries no box name, since no box on the screen would mend it.
    if (!dj.activa())
        return Falta{informa("Registro se encuentra Eliminado. No se puede Actualizar")};

    if (dj.editable(Pagina::Datos)) {
        // The reads of the property and of the number go to the server together, ahead of the rules.
        Declaracion::ConsultaDelPredio predio = dj.consultarPredio();
        db::Ahead numero = dj.consultarNumero();
        // The answer is a single true or false, read from the first row and column.
        if (const auto falta = enLaDeclaracion(dj, numero.take().value(0, 0).flag()))
            return falta;
        // The sections run one at a time, so the transferor cursor moves only once the address and
        // property rules hold.
        for (const auto seccion : {enLaUbicacion, enElPredio, enLosTransfirientes})
            if (const auto falta = seccion(dj))
                return falta;
        // Applied only when the rules of this page have passed; an early return above drops the
        // answer without applying it.
        dj.asentarPredio(std::move(predio));
    }
    if (dj.editable(Pagina::Construccion))
        if (const auto falta = enLaConstruccion(dj))
            return falta;
    // Has to come after asentarPredio, which decides whether the address has a code. It is tested
    // whichever page is open.
    return primera({{dj.cod_predio().isEmpty(), "La Ubicación del Predio no esta Registrada correctamente"}});
}

QString numeroDeDocumento(const Value& tecleado)
{
    // Zeros alone do not count: "45" gives "0000000045", while "000" and "A45" give an empty
    // string. Only the start is tested, so what follows the first digit above 0 is not checked.
    static const QRegularExpression positivo("^0*[1-9]");
    return tecleado.trimmed().contains(positivo) ? zeroPad(tecleado.trimmed(), 10) : QString();
}

bool porcentajeValido(const Value& porcentaje)
{
    // Both limits are included: 1 and 100 pass, 0 and 101 do not.
    return porcentaje >= 1 && porcentaje <= 100;
}

bool admiteEspecificacion(int motivoDeclarado, int especificacion)
{
    // Lists the codes left out for each motive, so a code added to the specifications is offered
    // everywhere until it is entered here.
    static const QHash<int, QList<int>> excluidas{
        {motivo::adquisicion, {2, 12}}, {motivo::transferencia, {1, 3, 4, 12}}, {motivo::modificacion, {5}}};
    // On a const QHash, a key without an entry gives an empty list, so a motive not listed above
    // admits any code. For adquisicion, 2 is refused and 3 is admitted.
    return !excluidas[motivoDeclarado].contains(especificacion);
}

} // namespace vask::declaracion
