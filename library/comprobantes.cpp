/*
 * Gathers the rows of a voucher from several cursors into one flat record of numbered print
 * fields, and offers merging and summing routines on accounting tables. LLENA_CURSOR_COMPROBANTE
 * drives the printing: Comprobante selects rows by the voucher's key, its section methods add
 * their fields to `campos`, and the result goes to the current row of `comprobante` and to the
 * caller's print values. Each section has a fixed number of lines, and rows beyond it are not
 * printed. Entries are merged only if the caller runs CONSOLIDA_ASIENTOS beforehand.
 */
#include "library/comprobantes.h"

#include "base/text.h"

#include <ranges>

namespace vask {
namespace {

constexpr int lineasDeAsiento = 10;
constexpr int lineasDeClasificador = 17;
constexpr int lineasDeMeta = 20;
constexpr int lineasDeRetencion = 19;

// Gives the numbered field name, for example "monto" and 3 make "monto03".
QString enLinea(const QString& campo, int linea)
{
    return campo + zeroPad(linea, 2);
}

Decimal suma(const std::vector<CursorRow>& filas, const QString& campo)
{
    Decimal total;
    for (const CursorRow& fila : filas)
        total += fila[campo].number();
    return total;
}

/// One voucher's print record. The lines are read by position, as the tables' owners lay them out.
class Comprobante {
public:
    // The unit is not part of a voucher's key.
    Comprobante(const DataSession& tablas, const ClaveComprobante& k)
        : m_tablas(tablas), m_clave{{"ano_eje", k.ano_eje},     {"expediente", k.expediente},
                                    {"ciclo", k.ciclo},         {"fase", k.fase},
                                    {"secuencia", k.secuencia}, {"correlativo", k.correlativo}}
    {
    }

    // For cycle "G" in phase "G" the entries are picked by `mayorDeGirado`, otherwise by
    // accounting type "2".
    void totales(const QString& lado, const QString& tipo, const QString& mayorDeGirado)
    {
        const bool girado = m_clave["ciclo"] == "G" && m_clave["fase"] == "G";
        const auto asientos = filas("comprobante_asiento", {girado ? Record::Entry{"mayor", mayorDeGirado}
                                                                   : Record::Entry{"tipo_ctb", "2"},
                                                            {"tipo_d_h", tipo}});
        campos.set("monto_" + lado, suma(asientos, "monto"));
        // The amount adds up all entries found, but the account comes from the last one. Mayor 95
        // with sub-account 01 reads "95.01" when `girado` holds and "9501" otherwise; without
        // entries the account is empty.
        campos.set("cta_pres_" + lado, asientos.empty()
                                           ? QString()
                                           : asientos.back()["mayor"].text() + (girado ? "." : "") +
                                                 asientos.back()["sub_cta"].text());
    }

    void asientos(const QString& tipo)
    {
        int linea = 0;
        for (const auto todas = filas("comprobante_asiento", {{"tipo_ctb", "1"}, {"tipo_d_h", tipo}});
             const CursorRow& fila : todas | std::views::take(lineasDeAsiento)) {
            // Type "D" writes cuentad01, subctad01 and monto_d01 for the first entry; an eleventh
            // entry is left out.
            campos.set(enLinea("cuenta" + tipo.toLower(), ++linea), columna(fila, 12));
            campos.set(enLinea("subcta" + tipo.toLower(), linea), texto(fila, 12) + texto(fila, 13));
            campos.set(enLinea("monto_" + tipo.toLower(), linea), columna(fila, 14));
        }
    }

    void clasificadores(const QString& unidad)
    {
        const auto todas = filas("comprobante_clasif");
        const auto cuantas = std::ssize(filas("comprobante_clasif", {{"sec_ejec", unidad}}));
        for (int linea = 1; linea <= cuantas && linea <= lineasDeClasificador; ++linea) {
            campos.set(enLinea("clasificador", linea), columna(todas[linea - 1], 8));
            campos.set(enLinea("monto", linea), columna(todas[linea - 1], 10));
        }
        campos.set("tot_monto_clasif", suma(todas, "monto_nacional"));
    }

    void metas()
    {
        int linea = 0;
        for (const auto todas = filas("comprobante_meta");
             const CursorRow& fila : todas | std::views::take(lineasDeMeta)) {
            QString meta = texto(fila, 9) + "    " + texto(fila, 10) + "   " + texto(fila, 11);
            for (int parte = 12; parte <= 16; ++parte)
                meta += " . " + texto(fila, parte);
            // Padded to 19 characters so the amounts line up; a longer amount is not cut.
            const QString importe = columna(fila, 18).number().rounded(2).toString().rightJustified(19);
            campos.set(enLinea("meta", ++linea), meta + ' ' + texto(fila, 17) + ' ' + importe);
        }
    }

    void retenciones(const QString& unidad)
    {
        int linea = 0;
        for (const auto todas = filas("comprobante_retencion");
             const CursorRow& fila : todas | std::views::take(lineasDeRetencion)) {
            campos.set(enLinea("retencion", ++linea), texto(fila, 10) + texto(fila, 11));
            campos.set(enLinea("monto_ret", linea), columna(fila, 12));
        }
        // The lines above show the retentions of all units, the total only those of `unidad`.
        campos.set("totretencion",
                   suma(filas("comprobante_retencion", {{"sec_ejec", unidad}}), "monto_nacional"));
    }

    Record campos;

private:
    // Columns are counted from 1, so 12 reads index 11. A column added in front of one in use
    // shifts what gets printed.
    static Value columna(const CursorRow& fila, int numero) { return fila.at(numero - 1); }
    static QString texto(const CursorRow& fila, int numero) { return columna(fila, numero).text(); }

    std::vector<CursorRow> filas(const QString& tabla, const Record& ademas = {}) const
    {
        // The key leaves out the unit, so rows of other units come along unless `ademas` names
        // sec_ejec.
        return m_tablas[tabla].rowsWhere(m_clave.with(ademas));
    }

    const DataSession& m_tablas;
    const Record m_clave;
};

} // namespace

// The names must match those that Comprobante writes: with 3 goals filled in, meta04 to meta20
// keep the blanks set here.
void INICIALIZA_COMPROBANTE(Record& valores)
{
    const auto limpiar = [&](const QStringList& campos, int lineas, const Value& valor) {
        for (const QString& campo : campos)
            for (int linea = 1; linea <= lineas; ++linea)
                valores.set(enLinea(campo, linea), valor);
    };
    limpiar({"clasificador"}, lineasDeClasificador, {});
    limpiar({"monto"}, lineasDeClasificador, 0);
    limpiar({"meta"}, lineasDeMeta, {});
    limpiar({"cuentad", "cuentah", "subctad", "subctah"}, lineasDeAsiento, {});
    limpiar({"monto_d", "monto_h"}, lineasDeAsiento, 0);
}

void CONSOLIDA_ASIENTOS(const DataSession& tablas)
{
    static const QStringList inx_asto1{"ano_eje",     "sec_ejec",  "expediente",  "ciclo",
                                       "fase",        "secuencia", "correlativo", "tipo_ctb",
                                       "nro_asiento", "tipo_d_h",  "mayor",       "sub_cta"};
    std::map<std::vector<Value>, CursorRow> primeros;
    for (const CursorRow& asiento : tablas["comprobante_asiento"].rows()) {
        std::vector<Value> clave;
        for (const QString& campo : inx_asto1)
            clave.push_back(asiento[campo]);
        // emplace keeps the first row of a key and reports later ones as not new. Entries of 100,
        // 50 and 25 under one key leave the first with 175 and erase the other two.
        if (const auto [primero, esNuevo] = primeros.emplace(clave, asiento); !esNuevo) {
            primero->second.set("monto", primero->second["monto"].number() + asiento["monto"].number());
            asiento.erase();
        }
    }
}

void LLENA_CURSOR_COMPROBANTE(const DataSession& tablas, const ClaveComprobante& clave,
                              const QString& operacion, int gcsec_ejec, Record& valores)
{
    Comprobante comprobante(tablas, clave);
    // For an operation of zero the totals and entries are skipped, and the entry lines stay blank
    // in `valores`.
    if (Value(operacion).number() != 0) {
        comprobante.totales("debe", "D", "95");
        comprobante.totales("haber", "H", "97");
        comprobante.asientos("D");
        comprobante.asientos("H");
    }
    comprobante.clasificadores(clave.sec_ejec);
    comprobante.metas();
    comprobante.retenciones(zeroPad(gcsec_ejec, 6));
    tablas["comprobante"].set(comprobante.campos);

    valores = {};
    // Blanks go in first and the voucher's fields over them; the other way round would wipe the
    // filled lines.
    INICIALIZA_COMPROBANTE(valores);
    valores = valores.with(comprobante.campos);
}

QString CONSOLIDA_NOTA(const DataSession& tablas, const ClaveComprobante& k)
{
    const Record fase{{"ano_eje", k.ano_eje}, {"sec_ejec", k.sec_ejec}, {"expediente", k.expediente},
                      {"ciclo", k.ciclo},     {"fase", k.fase},         {"secuencia", k.secuencia}};
    QString notas;
    // Notes are joined with nothing between them; without a match the result is empty.
    for (const CursorRow& nota : tablas["expediente_nota"].rowsWhere(fase))
        notas += nota["notas"].text();
    return notas;
}

Decimal SumCiclo(const DataSession& tablas, const Value& indicador, const Value& ano)
{
    Decimal total;
    // Rounding comes before adding: 10.4 and 10.4 give 20, while their rounded sum would be 21.
    for (const CursorRow& fila : tablas["cur_2"].rowsWhere({{"indicador", indicador}, {"ano_entorno", ano}}))
        total += fila["monto"].number().rounded(0);
    return total;
}

} // namespace vask
