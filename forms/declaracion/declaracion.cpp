/*
 * Holds one sworn declaration in twelve buffered cursors, together with a state that decides which
 * page may be edited, and moves it between the database and the screen. A declaration starts with
 * nueva or is locked and read by buscarexpediente; the editing methods then change only the
 * cursors. Whatever writes to the database goes through escribir, which takes the lock and
 * compares the version with the one loaded. The writing methods leave the cursors alone, and
 * grabada, lineaEliminada and autoavaluoGenerado bring these up to date afterwards, so they belong
 * after a transaction that succeeded.
 */
#include "declaracion/declaracion.h"

#include "base/text.h"
#include "declaracion/grabacion_datos.h"

namespace vask::declaracion {
namespace {

// The copies hold what the screen shows or edits; the save supplies the other columns.

const QString expediente =
    "predio_expediente_id N(10), estado C(1), predio_id N(10), numero_declaracion C(10), fecha_recepcion D, "
    "numero_recepcion C(10), tipo_pupr N(2), motivo_declaracion N(2), motivo_especificado N(2), "
    "condicion_propietario N(2), porcentaje_copropiedad N(5,2), numero_copropiedad N(3), "
    "tipo_doc_representante C(2), num_doc_representante C(20), "
    "tipo_reemplazo_dju N(2), fecha_expediente_wq_anterior D, predio_expediente_anterior_id N(10), "
    "transferencia_fecha D, tipo_transferencia N(3), transferencia_documento C(50), transferencia_notaria C(50), "
    "tipo_predio N(2), estado_construccion N(2), grupo N(2), sub_grupo N(2), uso_predio N(2), "
    "clasificacion_predio N(2), area_terreno N(18,3)";
// This layout and the next three are filled from a single property record, in leer and
// tomarPredio. All but the link to the cadastre are joined again in lugar.
const QString cuadraLado =
    "cuadra_lado_id N(10), habilitacion N(4), via N(4), manzana_urbana C(5), cuadra N(5), lado N(1)";
const QString enlace = "cuadra_lado_id N(10), secuencia_catastral N(4), cod_predio C(8)";
const QString ubicacion = "sector_catastral N(2), manzana_catastral N(2), block C(15), lote C(10), "
                          "numero_direccion C(7), numero_alterno C(7), km N(5)";
const QString inmueble = "predio_id N(10), numero_departamento C(7), interior C(7), es_inafecto C(1)";
const QString resumen =
    "arancel N(6,2), valor_otras_instalaciones N(18,3), valor_total_comun N(18,3), valor_terreno_urbano N(18,3), "
    "valor_total_construccion N(18,3), autoavaluo N(18,3), estado_proceso C(1)";
const QString linea =
    "secuencia N(3), descripcion C(250), material_predominante N(2), estado_conservacion N(2), "
    "ano_construccion N(4), mes_construccion N(2), piso_predio C(2), area_construida N(12,3), "
    "categoria_muro_columna C(1), categoria_techo C(1), categoria_piso C(1), categoria_puerta_ventana C(1), "
    "categoria_revestimiento C(1), categoria_bano C(1), categoria_electrica C(1)";
const QString valorizacion =
    "secuencia N(3), antiguedad_construccion N(4), valor_unitario N(18,3), valor_unitario_sobretasa N(15,2), "
    "porcentaje_depreciacion N(5,2), monto_depreciado N(15,2), valor_unitario_depreciado N(18,3), "
    "valor_area_construida N(18,3)";
// Must stay above propietario, which is built from it during static initialisation.
const QString persona = "propietario_id N(10), tipo_doc C(2), num_doc C(20)";
const QString propietario = persona + ", apellido_paterno C(40), apellido_materno C(40), nombre C(150), "
                                      "es_inafecto C(1), es_pensionista C(1)";

} // namespace

Declaracion::Declaracion(DataSession& cursores, db::Connection& conexion, int sec_ejec, int ano, Clase clase)
    : sec_ejec(sec_ejec), clase(clase), region_natural(expedientes::regionNatural(conexion)),
      SQLPredio_Expediente(cursores.create("SQLPredio_Expediente", expediente)),
      SQLCuadra_Lado(cursores.create("SQLCuadra_Lado", cuadraLado)),
      SQLCuadra_Lado_Catastro(cursores.create("SQLCuadra_Lado_Catastro", enlace)),
      SQLPredio_Ubicacion(cursores.create("SQLPredio_Ubicacion", ubicacion)),
      SQLPredio(cursores.create("SQLPredio", inmueble)),
      SQLPredio_Resumen(cursores.create("SQLPredio_Resumen", resumen)),
      SQLPredio_Caracteristica(cursores.create("SQLPredio_Caracteristica", linea)),
      SQLCarac_Valor(cursores.create("SQLCarac_Valor", valorizacion)),
      SQLPredio_Propietario(cursores.create("SQLPredio_Propietario", propietario)),
      SQLPredio_Expediente_Propietario(cursores.create("SQLPredio_Expediente_Propietario", persona)),
      SQLPredio_Expediente_Conyuge(cursores.create("SQLPredio_Expediente_Conyuge", persona)),
      SQLPredio_Transferencia(
          cursores.create("SQLPredio_Transferencia", persona + ", apellidos_nombres C(200)")),
      m_conexion(conexion), m_ano(ano)
{
    // Table buffering lets changes to several rows wait together until accept or revert.
    for (Cursor* copia : copias())
        copia->setBuffering(Buffering::Table);
    // When another construction line becomes current, its valuation follows through the shared
    // secuencia.
    SQLCarac_Valor.relateTo(SQLPredio_Caracteristica, {"secuencia"});
}

// Clearing, accepting, reverting and the search for pending changes all go through this list. A
// cursor left out of it would keep its old rows in vaciar and its changes would escape
// verifica_edicion.
std::array<Cursor*, 12> Declaracion::copias() const
{
    return {&SQLPredio_Expediente,
            &SQLCuadra_Lado,
            &SQLCuadra_Lado_Catastro,
            &SQLPredio_Ubicacion,
            &SQLPredio,
            &SQLPredio_Resumen,
            &SQLCarac_Valor,
            &SQLPredio_Caracteristica,
            &SQLPredio_Propietario,
            &SQLPredio_Expediente_Propietario,
            &SQLPredio_Expediente_Conyuge,
            &SQLPredio_Transferencia};
}

// A new declaration opens all its pages as soon as it has a taxpayer. Otherwise the two
// comparisons must agree: CambiaDatos opens the data page alone, and any other editing state opens
// the pages that are not the data page.
bool Declaracion::editable(Pagina pagina) const
{
    if (m_estado == Estado::Nueva)
        return tieneContribuyente();
    return enEdicion() && (m_estado == Estado::CambiaDatos) == (pagina == Pagina::Datos);
}

bool Declaracion::verifica_edicion() const
{
    return enEdicion() || std::ranges::any_of(copias(), &Cursor::hasPending);
}

bool Declaracion::numeroOcupado() const
{
    return expedientes::numeroOcupado(m_conexion, clave(), SQLPredio_Expediente["numero_declaracion"]);
}

// Asks the same as numeroOcupado, but hands back a query sent ahead, whose answer is collected
// later.
db::Ahead Declaracion::consultarNumero() const
{
    return expedientes::numeroOcupadoAdelantado(m_conexion, clave(),
                                                SQLPredio_Expediente["numero_declaracion"]);
}

// The memory is emptied before the lock is released, so the object is blank even if the release
// throws. In that case m_tomado keeps its value and the release can be tried again. The year and
// propietario_id are not reset here.
void Declaracion::vaciar()
{
    for (Cursor* copia : copias())
        copia->clear();
    m_estado = Estado::Vacia;
    m_version = {};
    m_anoFijo = m_ingresandoLinea = m_eliminaRegistro = false;
    try {
        if (m_tomado != 0)
            expedientes::soltar(m_conexion, m_tomado);
    } catch (const db::Error& error) {
        // A lost connection has taken its locks with it.
        if (error.number() != db::Error::ConnectionLost)
            throw;
    }
    m_tomado = 0;
}

void Declaracion::nueva()
{
    vaciar();
    SQLPredio_Expediente.append({{"predio_expediente_id", m_conexion.nextValue("predio_expediente_seq")},
                                 {"estado", "A"},
                                 {"grupo", 1},
                                 {"sub_grupo", 1}});
    SQLPredio_Resumen.append({{"estado_proceso", "N"}});
    // These cursors hold a single row each, which must exist because tomarContribuyente and
    // tomarPredio write to the current row. Lines, valuations and transferors start with none.
    for (Cursor* copia :
         {&SQLCuadra_Lado, &SQLCuadra_Lado_Catastro, &SQLPredio_Ubicacion, &SQLPredio, &SQLPredio_Propietario,
          &SQLPredio_Expediente_Propietario, &SQLPredio_Expediente_Conyuge})
        copia->append();
    m_estado = Estado::Nueva;
}

// The lock is taken before reading, and m_tomado is set before leer, so that vaciar can release
// the lock if reading fails.
void Declaracion::buscarexpediente(qint64 id)
{
    vaciar();
    propietario_id = 0;
    if (!expedientes::tomar(m_conexion, id))
        throw Refusal(expedienteEnUso);
    m_tomado = id;
    // Reading replaces the year with the declaration's own. If 2010 was in use and the reading of
    // a 2008 declaration fails, the year is 2010 again.
    const int anoAnterior = m_ano;
    try {
        leer(id);
    } catch (...) {
        m_ano = anoAnterior;
        vaciar();
        throw;
    }
    propietario_id = SQLPredio_Propietario["propietario_id"].integer();
    establecer_estado();
}

void Declaracion::leer(qint64 id)
{
    const auto cabecera = expedientes::cabecera(m_conexion, id);
    if (!cabecera)
        throw Refusal({"Expediente no existe", Message::Information});
    // The year must be set before leerArancel, which looks up the tariff for m_ano.
    m_ano = (*cabecera)["ano_declaracion"].toInt();
    SQLPredio_Expediente.appendFrom(*cabecera);
    m_version = expedientes::version(m_conexion, clave());

    // If the property is not found, value() throws, and buscarexpediente empties everything and
    // releases the lock.
    const Record predio = ubicaciones::predio(m_conexion, (*cabecera)["predio_id"]).value();
    for (Cursor* copia : {&SQLCuadra_Lado, &SQLCuadra_Lado_Catastro, &SQLPredio_Ubicacion, &SQLPredio})
        copia->appendFrom(predio);

    // A missing owner or spouse becomes an empty record instead of an error.
    const Record titular = expedientes::persona(m_conexion, id, parentescoTitular).value_or(Record());
    SQLPredio_Propietario.appendFrom(titular);
    SQLPredio_Expediente_Propietario.appendFrom(titular);
    SQLPredio_Expediente_Conyuge.appendFrom(
        expedientes::persona(m_conexion, id, parentescoConyuge).value_or(Record()));
    SQLPredio_Transferencia.appendFrom(expedientes::transfirientes(m_conexion, id));

    SQLPredio_Resumen.appendFrom(expedientes::resumen(m_conexion, clave()));
    SQLCarac_Valor.appendFrom(expedientes::valorizaciones(m_conexion, clave()));
    SQLPredio_Caracteristica.appendFrom(expedientes::lineas(m_conexion, id));
    // The tariff that came with the summary is replaced by the one now found for the block side
    // and year. It must follow the loading of the summary, whose row it changes. The call to
    // establecer_estado after loading keeps this from counting as an edit.
    leerArancel();
    SQLPredio_Transferencia.first();
    irALinea(0);
}

// Accepting makes the present contents the point to which restaurar goes back.
void Declaracion::establecer_estado()
{
    for (Cursor* copia : copias())
        copia->accept();
    m_estado = Estado::Guardada;
    m_ingresandoLinea = m_eliminaRegistro = false;
}

// The taxpayer's record uses other names for two of the columns, so they are mapped first. The
// owner is held in two cursors, and both must receive the same person.
void Declaracion::tomarContribuyente(const Record& contribuyente)
{
    propietario_id = contribuyente["persona_municipio_id"].integer();
    const Record titular = contribuyente.with(
        {{"propietario_id", propietario_id}, {"es_pensionista", contribuyente["es_exonerado"]}});
    SQLPredio_Propietario.current().copyFrom(titular);
    SQLPredio_Expediente_Propietario.current().copyFrom(titular);
}

void Declaracion::modificar(Pagina pagina)
{
    m_estado = pagina == Pagina::Datos ? Estado::CambiaDatos : Estado::CambiaConstruccion;
    // This is a pending change like any other, so restaurar also brings back the former process
    // state.
    SQLPredio_Resumen.set("estado_proceso", "N");
}

void Declaracion::restaurar()
{
    // A new declaration has no stored contents to go back to, so it is emptied. One that was
    // loaded keeps its lock.
    if (m_estado == Estado::Nueva)
        return vaciar();
    for (Cursor* copia : copias())
        copia->revert();
    SQLPredio_Transferencia.first();
    irALinea(0);
    establecer_estado();
}

// A reception date must fall in the declaration's year: on changing to 2010, 15/03/2009 is blanked
// and 15/03/2010 stays.
void Declaracion::cambiarAno(int ano)
{
    m_ano = ano;
    fijarAno();
    if (SQLPredio_Expediente["fecha_recepcion"].date().year() != ano)
        SQLPredio_Expediente.set("fecha_recepcion", {});
}

Record Declaracion::lugar() const
{
    return SQLCuadra_Lado.record().with(SQLPredio_Ubicacion.record()).with(SQLPredio.record());
}

// Runs the two halves in a row. They are separate so that a caller can send the query ahead and
// apply its answer later.
void Declaracion::predio_maximo()
{
    asentarPredio(consultarPredio());
}

Declaracion::ConsultaDelPredio Declaracion::consultarPredio()
{
    // An untouched address keeps its property, even if the register has corrected that since the load.
    if (std::ranges::none_of(
            std::array{&SQLCuadra_Lado, &SQLCuadra_Lado_Catastro, &SQLPredio_Ubicacion, &SQLPredio},
            &Cursor::hasPending))
        return {false, ubicaciones::arancelAdelantado(m_conexion, SQLCuadra_Lado["cuadra_lado_id"], m_ano)};
    // The flag tells asentarPredio whether the rows carry an identity besides the tariff, which it
    // reads from them in both cases.
    return {true, ubicaciones::identificar(m_conexion, lugar(), SQLPredio["predio_id"], m_ano)};
}

void Declaracion::asentarPredio(ConsultaDelPredio consulta)
{
    const db::Result filas = consulta.filas.take();
    if (consulta.identifica) {
        // An address that cannot be identified loses its property code, and the method ends there
        // with tariff and year as they were.
        const auto predio = ubicaciones::identidad(filas);
        if (!predio)
            return olvidarCodigo();
        asentar(*predio);
    }
    // The tariff of the block side that the address stands on now.
    SQLPredio_Resumen.set("arancel", ubicaciones::arancelDe(filas));
    fijarAno();
}

void Declaracion::asentar(const ubicaciones::Identidad& predio)
{
    // Sector 3, block 12 and sequence 45 give 03120045, which fills the eight characters of
    // cod_predio.
    const QString codigo = zeroPad(SQLPredio_Ubicacion["sector_catastral"].integer(), 2) +
                           zeroPad(SQLPredio_Ubicacion["manzana_catastral"].integer(), 2) +
                           zeroPad(predio.secuencia, 4);
    SQLPredio_Expediente.set("predio_id", predio.predio_id);
    SQLCuadra_Lado.set("cuadra_lado_id", predio.cuadra_lado_id);
    SQLCuadra_Lado_Catastro.set({{"cuadra_lado_id", predio.cuadra_lado_id},
                                 {"secuencia_catastral", predio.secuencia},
                                 {"cod_predio", codigo}});
}

void Declaracion::olvidarCodigo()
{
    // The 0 is what later makes grabacion_expediente register the property. SQLPredio keeps its
    // own predio_id, which consultarPredio still passes on.
    SQLPredio_Expediente.set("predio_id", 0);
    SQLCuadra_Lado_Catastro.set({{"cuadra_lado_id", 0}, {"secuencia_catastral", 0}, {"cod_predio", {}}});
}

void Declaracion::leerArancel()
{
    SQLPredio_Resumen.set("arancel",
                          ubicaciones::arancel(m_conexion, SQLCuadra_Lado["cuadra_lado_id"], m_ano));
    fijarAno();
}

void Declaracion::tomarPredio(const Value& predio_id)
{
    // The property is checked before any cursor is changed, so a refusal leaves the declaration as
    // it was.
    const auto predio = ubicaciones::predio(m_conexion, predio_id);
    if (!predio)
        throw Refusal("El predio seleccionado ya no existe");
    for (Cursor* copia : {&SQLCuadra_Lado, &SQLCuadra_Lado_Catastro, &SQLPredio_Ubicacion, &SQLPredio})
        copia->current().copyFrom(*predio);
    SQLPredio_Expediente.set("predio_id", predio_id);
    // Only for an exempt property do group, subgroup and use come from the property. Otherwise
    // those already on the declaration stay.
    if (predioInafecto())
        SQLPredio_Expediente.set(predio->only({"grupo", "sub_grupo", "uso_predio"}));
    leerArancel();
}

bool Declaracion::admiteLinea() const
{
    return !SQLPredio_Resumen["arancel"].isEmpty() && !SQLPredio_Expediente["area_terreno"].isEmpty() &&
           SQLPredio_Expediente["estado_construccion"] != estadoSinConstruir;
}

void Declaracion::agregarLinea()
{
    // Numbers continue from the highest: after 1, 2 and 4 comes 5, and the first line gets 1. The
    // valuation is added before its line with the same number, so that it is there when the line
    // becomes current.
    const Record nueva{{"secuencia", SQLPredio_Caracteristica.max("secuencia").integer() + 1}};
    SQLCarac_Valor.append(nueva);
    SQLPredio_Caracteristica.append(nueva);
    m_ingresandoLinea = true;
    // A declaration already being entered or changed keeps its state. Only a stored one passes to
    // the state that receives a line.
    if (m_estado == Estado::Guardada)
        m_estado = Estado::RecibeLinea;
}

void Declaracion::irALinea(int posicion)
{
    // The valuation follows by itself only when the line is another one.
    SQLPredio_Caracteristica.goTo(posicion);
    SQLCarac_Valor.seek({{"secuencia", SQLPredio_Caracteristica["secuencia"]}});
}

void Declaracion::escribir(db::Transaction& tx, const std::function<void(const Value& hoy)>& sentencias)
{
    Value hoy;
    // The date arrives through the callback and not on this line. The statements passed in rely on
    // it having come by the time tomarVersion has answered.
    tx.later("SELECT util.hoy()", {}, [&hoy](const db::Result& dia) { hoy = dia.value(0, 0); });
    // The connection may have been opened again since the load, without its locks.
    const std::optional<Value> version = expedientes::tomarVersion(tx, clave());
    if (!version)
        throw Refusal(expedienteEnUso);
    // From here on the lock is held, also for a declaration begun with nueva, so vaciar must know
    // that there is one to release.
    m_tomado = id();
    if (*version != m_version)
        throw Refusal("La Declaración Jurada cambió mientras no había conexión.\n"
                      "Restaure los cambios y vuelva a recuperarla.");
    sentencias(hoy);
    // The former version is captured before it is replaced. Without this, a rollback would leave a
    // version that was never stored, and the next attempt would be refused as changed by others.
    tx.onRollback([this, anterior = m_version] { m_version = anterior; });
    // Read after the statements, since these are what changes it.
    m_version = expedientes::version(tx, clave());
}

ubicaciones::Identidad Declaracion::grabacion_expediente(db::Transaction& tx)
{
    ubicaciones::Identidad predio{SQLPredio_Expediente["predio_id"].integer(),
                                  SQLCuadra_Lado_Catastro["cuadra_lado_id"].integer(),
                                  SQLCuadra_Lado_Catastro["secuencia_catastral"].integer()};
    escribir(tx, [&](const Value& hoy) {
        // A property without an identifier is registered inside the same transaction, and its new
        // identity goes only to the local variable and the result. If the save is rolled back, the
        // cursors hold no identifier that does not exist.
        if (predio.predio_id == 0)
            predio = ubicaciones::registrar(tx, lugar(), predio);
        const Grabacion grabacion(tx, *this, hoy);
        grabacion.transaccion_predio_expediente(predio.predio_id);
        grabacion.transaccion_predio_resumen();
        grabacion.transaccion_predio_transferencia();
        // Needed after lineaEliminada, which sets the flag. The valuations are handled before the
        // lines, as in eliminarLinea.
        if (m_eliminaRegistro)
            grabacion.transaccion_caracteristica_valorizada();
        grabacion.transaccion_predio_caracteristica();
        grabacion.transaccion_predio_propietario(predio.predio_id);
        grabacion.transaccion_predio_expediente_propietario(predio.predio_id);
        grabacion.transaccion_predio_expediente_conyuge(predio.predio_id);
        grabacion.transaccion_predio_anual(predio.predio_id);
    });
    return predio;
}

void Declaracion::grabada(const ubicaciones::Identidad& predio)
{
    asentar(predio);
    // The call above does not touch the identifier in SQLPredio, so it is set here.
    SQLPredio.set("predio_id", predio.predio_id);
    SQLPredio_Resumen.set("estado_proceso", "N");
    // Transferors without a document number are dropped from the copy before it is accepted as the
    // stored contents.
    for (const CursorRow& transfiriente : SQLPredio_Transferencia.rows())
        if (transfiriente["num_doc"].isEmpty())
            transfiriente.erase();
    establecer_estado();
}

void Declaracion::eliminarLinea(db::Transaction& tx)
{
    if (!activa())
        throw Refusal({"Registro se encuentra Eliminado. No se puede Modificar", Message::Information});
    escribir(tx, [&](const Value& hoy) {
        // The last argument names the line to remove. The line itself stays in the cursors until
        // lineaEliminada, so a failure loses nothing on the screen.
        const Grabacion grabacion(tx, *this, hoy, SQLPredio_Caracteristica["secuencia"].integer());
        grabacion.transaccion_caracteristica_valorizada();
        grabacion.transaccion_predio_caracteristica();
        grabacion.transaccion_predio_resumen();
    });
}

void Declaracion::lineaEliminada()
{
    // Must be worked out while the line and its valuation are still current: a total of 50,000.00
    // less a line of 12,000.00 leaves 38,000.00.
    const Decimal resto = SQLPredio_Resumen["valor_total_construccion"].number() -
                          SQLCarac_Valor["valor_area_construida"].number();
    SQLPredio_Resumen.set({{"valor_total_construccion", resto}, {"estado_proceso", "N"}});
    // The valuation is erased first, because erasing the line can move the related cursor to
    // another valuation.
    SQLCarac_Valor.erase();
    SQLPredio_Caracteristica.erase();
    irALinea(SQLPredio_Caracteristica.size() - 1);
    // Only the cursors touched here are accepted, so changes pending in the others stay pending.
    for (Cursor* copia : {&SQLCarac_Valor, &SQLPredio_Caracteristica, &SQLPredio_Resumen})
        copia->accept();
    m_eliminaRegistro = true;
}

void Declaracion::marcarEnProceso(db::Transaction& tx)
{
    escribir(tx, [&](const Value&) { expedientes::marcarEnProceso(tx, clave()); });
}

Declaracion::Autoavaluo Declaracion::generarAutoavaluo(db::Transaction& tx)
{
    Autoavaluo resultado;
    escribir(tx, [&](const Value&) {
        // Values in braces are evaluated from left to right, so the valuation is generated before
        // the summary and the valuations are read. Turning this into function arguments would lose
        // that order.
        resultado = {expedientes::generarAutoavaluo(tx, clave()), expedientes::resumen(tx, clave()),
                     expedientes::valorizaciones(tx, clave())};
    });
    return resultado;
}

void Declaracion::autoavaluoGenerado(const Autoavaluo& resultado)
{
    // The copy keeps the block side's present tariff, which the next save will store.
    SQLPredio_Resumen.current().copyFrom(resultado.resumen[0].set("arancel", SQLPredio_Resumen["arancel"]));
    // The old valuations must go before the generated ones are added, or lines would have two.
    SQLCarac_Valor.clear();
    SQLCarac_Valor.appendFrom(resultado.valorizaciones);
    irALinea(0);
    establecer_estado();
}

} // namespace vask::declaracion
