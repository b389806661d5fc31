/*
 * Works out the accounting month of an expedient record from document dates, the record's state
 * and the first correlative of its sequence. The three public functions share the caller's
 * cursors: a seek or Val_Dato moves them, and the fields read next depend on that position, so the
 * order of lookups matters. Registro copies the record's key at the start, which lets later
 * searches move the cursors without losing it. A date outside the year in question gives "XX".
 */
#include "library/expedientes.h"

#include "base/text.h"
#include "library/vaskproc_sistema.h"

namespace vask {
namespace {

const QString otroAno = "XX";
const QString tagFase = "ano_eje+sec_ejec+expediente+ciclo+fase";
const QString tagExpFase = tagFase + "+secuencia";
const QString tagExpSec = tagExpFase + "+correlativo";

template <typename Fila>
bool fechadoEn(const Fila& fila, int ano)
{
    return fila["fecha_doc"].date().year() == ano;
}

template <typename Fila>
QString mesDe(const Fila& fila)
{
    return zeroPad(fila["fecha_doc"].date().month(), 2);
}

template <typename Fila>
QString mesEn(const Fila& fila, int ano)
{
    return fechadoEn(fila, ano) ? mesDe(fila) : otroAno;
}

/// No earlier than the expedient's execution month.
template <typename Fila>
QString mesDeEjecucion(const Fila& fila, const DataSession& tablas)
{
    // Both are two-digit texts, so text order is number order: "03" with execution month "11"
    // gives "11".
    return std::max(mesDe(fila), tablas["exp"]["mes_eje"].text());
}

/// The record on which the caller stands, and its siblings of other correlatives.
struct Registro {
    // `propio` takes the expedient from `exp` and the rest from the current row of `exp_sec`. Its
    // initialiser reads `exp_sec`, so that member must stay declared before it.
    explicit Registro(const DataSession& tablas)
        : exp_sec(tablas["exp_sec"]), exp_doc(tablas["exp_doc"]),
          esYT(tablas["exp"]["tipo_operacion"] == "YT"),
          propio(exp_sec.record()
                     .only({"ano_eje", "sec_ejec", "ciclo", "fase", "secuencia", "correlativo"})
                     .set("expediente", tablas["exp"]["expediente"]))
    {
    }

    Record clave(const Value& correlativo) const { return propio.with({{"correlativo", correlativo}}); }
    Record claveEn(const QString& ano, const Value& correlativo) const
    {
        return clave(correlativo).set("ano_ctb", ano);
    }
    // Also moves `exp_doc` to the document found, whose fields the callers read next.
    bool tieneDocumentoEn(const QString& ano) { return exp_doc.seek(claveEn(ano, propio["correlativo"])); }
    bool estadoEs(const QStringList& estados) const { return estados.contains(exp_sec["estado"].text()); }

    Cursor& exp_sec;
    Cursor& exp_doc;
    const bool esYT;
    const Record propio;
};

} // namespace

QString DEV_GASTOS_ANTES(const DataSession& tablas, const Devolucion& devolucion, int gcano_eje)
{
    const Cursor& exp_doc = tablas["exp_doc"];
    const Cursor& exp_sec = tablas["exp_sec"];
    std::map<QString, CursorRow> documentos;
    // The map sorts by sequence and correlative; the running count, 000000 for the first, keeps
    // documents with equal keys apart and in row order.
    for (const CursorRow& documento : exp_doc.rows())
        if (claveDe(documento, exp_doc, tagFase) == devolucion.claveFase)
            documentos.emplace(claveDe(documento, exp_doc, tagExpSec) + zeroPad(std::ssize(documentos), 6),
                               documento);

    QString mes = "NN";
    for (const auto& [orden, documento] : documentos) {
        // Each Val_Dato has to come before the fields it positions, and && keeps that order. The
        // document amount has the opposite sign: a reversal of 150 matches -150.
        const bool esLaDevolucion =
            Val_Dato(tablas, claveDe(documento, exp_doc, tagExpSec), "exp_sec", tagExpSec) &&
            exp_sec["estado"] == "D" && documento["monto_nacional"] == -devolucion.monto &&
            exp_sec["cod_doc"].text() + exp_sec["num_doc"].trimmed() +
                    exp_sec["fecha_doc"].date().toString("yyyyMMdd") ==
                devolucion.firma &&
            Val_Dato(tablas, claveDe(documento, exp_doc, tagExpFase), "exp_fase", tagExpFase) &&
            tablas["exp_fase"]["secuencia_padre"] == devolucion.secuenciaPadre;
        if (esLaDevolucion) {
            mes = fechadoEn(documento, gcano_eje) ? mesDeEjecucion(documento, tablas) : otroAno;
            break;
        }
    }
    // Without documents no lookup has moved the cursors, so there is nothing to put back.
    if (!documentos.empty()) {
        Val_Dato(tablas, devolucion.secuenciaARestaurar, "exp_sec", tagExpSec);
        Val_Dato(tablas, devolucion.faseARestaurar, "exp_fase", tagExpFase);
    }
    return mes;
}

QString INGRESOS_ANTES(const DataSession& tablas, const QString& ano, const QString& correlativo,
                       const QString& primerCorrelativo)
{
    Registro r(tablas);
    const int contable = ano.toInt();

    // Without a first document, `delAnoAnterior` judges the first record of exp_sec.
    const auto empezoAntes = [&](const Cursor::Predicate& delAnoAnterior) {
        const CursorRow primerDocumento = r.exp_doc.find(r.clave(primerCorrelativo));
        // Sets the cursor on the record of `correlativo` in `ano`, because the code after the call
        // reads its fields.
        r.exp_doc.seek(r.claveEn(ano, correlativo));
        if (primerDocumento)
            return fechadoEn(primerDocumento, contable - 1);
        const CursorRow primero = r.exp_sec.find(r.clave(primerCorrelativo));
        if (primero)
            r.exp_sec.seek(r.claveEn(ano, correlativo));
        return primero && delAnoAnterior(primero);
    };

    // Without a document in `ano`, one of the same key from another accounting year is tried, then
    // the record itself. For 2020, a date in March 2020 gives "03" and one in 2019 gives "XX".
    if (!r.tieneDocumentoEn(ano)) {
        if (r.exp_doc.seek(r.propio))
            return mesEn(r.exp_doc, contable);
        if (r.estadoEs({"R", "A"}) &&
            empezoAntes([&](const CursorRow& primero) { return fechadoEn(primero, contable - 1); }))
            return otroAno;
        return mesEn(r.exp_sec, contable);
    }
    if (!r.estadoEs({"R", "A"}) && !r.esYT)
        return mesEn(r.exp_doc, contable);
    if (!fechadoEn(r.exp_sec, contable) ||
        empezoAntes([&](const CursorRow&) { return r.exp_doc["ano_eje"] == contable - 1; }))
        return otroAno;
    // Only a record of the accounting year itself is held back to the execution month; one from
    // the year before keeps its own month.
    if (r.exp_sec["ano_eje"] == contable)
        return mesDeEjecucion(r.exp_sec, tablas);
    return r.exp_sec["ano_eje"] == contable - 1 ? mesDe(r.exp_sec) : otroAno;
}

QString INGRESOS_ACTUAL(const DataSession& tablas, const QString& ano, const QString& anoDocumentos,
                        const QString& correlativo, const QString& primerCorrelativo)
{
    Registro r(tablas);
    const int contable = ano.toInt();

    // `anoDocumentos` only selects the document; `ano` is the year its date is judged by.
    if (!r.tieneDocumentoEn(anoDocumentos))
        return mesEn(r.exp_doc.seek(r.propio) ? r.exp_doc : r.exp_sec, contable);
    if (!r.estadoEs({"Y", "D", "R"}) && !r.esYT)
        return fechadoEn(r.exp_doc, contable) ? mesDeEjecucion(r.exp_doc, tablas) : otroAno;
    if (!fechadoEn(r.exp_sec, contable))
        return otroAno;

    // Here the first document's `ano_eje` decides, not its date.
    if (const CursorRow primerDocumento = r.exp_doc.find(r.clave(primerCorrelativo))) {
        r.exp_doc.seek(r.claveEn(anoDocumentos, correlativo));
        if (primerDocumento["ano_eje"] == contable - 1)
            return otroAno;
    } else if (r.exp_sec.find(r.clave(primerCorrelativo))) {
        r.exp_sec.seek(r.claveEn(anoDocumentos, correlativo));
    }
    return mesDeEjecucion(r.exp_sec, tablas);
}

} // namespace vask
