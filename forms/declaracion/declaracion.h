#pragma once

#include "cursor/data_session.h"
#include "declaracion/expediente_datos.h"
#include "declaracion/ubicacion_datos.h"
#include "ui/messenger.h"

namespace vask::declaracion {

inline const Message expedienteEnUso = "Declaración Jurada seleccionada se encuentra en uso por otro usuario";
inline const Message anoAnteriorAlInicio =
    "Año de Aplicación no puede ser menor al Año de Inicio de Operación";

enum class Pagina { Datos, Construccion };

enum class Estado {
    Vacia,
    Nueva,    ///< never saved; both pages open once it has a taxpayer
    Guardada, ///< as it is stored
    // A stored one changes one page at a time.
    CambiaDatos,
    CambiaConstruccion,
    RecibeLinea, ///< a line was added without pressing Modify
};

/// The declaration on the screen: twelve buffered copies to which the boxes are bound, the lock on its stored
/// rows, and the steps between its states. It has no widgets and shows nothing; what it refuses, it throws.
///
/// A write takes two calls: one inside the caller's transaction, and one after the commit, so that a rollback
/// leaves the copies as the clerk typed them.
class Declaracion {
public:
    Declaracion(DataSession& cursores, db::Connection& conexion, int sec_ejec, int ano, Clase clase);

    const int sec_ejec;
    const Clase clase;
    const int region_natural;

    Cursor& SQLPredio_Expediente;
    Cursor& SQLCuadra_Lado;
    /// The settled cadastral link, with the property's sequence and code; blank while the address is not.
    Cursor& SQLCuadra_Lado_Catastro;
    Cursor& SQLPredio_Ubicacion;
    Cursor& SQLPredio;
    Cursor& SQLPredio_Resumen;
    Cursor& SQLPredio_Caracteristica;
    /// Follows the current construction line.
    Cursor& SQLCarac_Valor;
    Cursor& SQLPredio_Propietario;
    Cursor& SQLPredio_Expediente_Propietario;
    Cursor& SQLPredio_Expediente_Conyuge;
    Cursor& SQLPredio_Transferencia;

    /// The taxpayer last taken or loaded. It outlasts New, so that the account can still be consulted.
    qint64 propietario_id = 0;

    Estado estado() const { return m_estado; }
    bool enEdicion() const { return m_estado != Estado::Vacia && m_estado != Estado::Guardada; }
    bool editable(Pagina pagina) const;
    bool verifica_edicion() const;

    qint64 id() const { return SQLPredio_Expediente["predio_expediente_id"].integer(); }
    int ano() const { return m_ano; }
    expedientes::Clave clave() const { return {id(), m_ano}; }
    bool activa() const { return SQLPredio_Expediente["estado"] == "A"; }
    bool tieneContribuyente() const { return !SQLPredio_Expediente_Propietario["propietario_id"].isEmpty(); }
    int motivo() const { return SQLPredio_Expediente["motivo_declaracion"].toInt(); }
    bool hayTransferencia() const
    {
        return motivo() == motivo::adquisicion || motivo() == motivo::transferencia;
    }
    bool numeroOcupado() const;
    /// The same, sent ahead; its answer is true or false.
    db::Ahead consultarNumero() const;
    Value estadoProceso() const { return SQLPredio_Resumen["estado_proceso"]; }

    // Whole declarations. One that cannot be started or loaded leaves the model empty.

    void nueva();
    void buscarexpediente(qint64 id);
    /// Lets go of the lock too.
    void vaciar();
    void tomarContribuyente(const Record& contribuyente);
    void modificar(Pagina pagina);
    void restaurar();

    /// Only until a tariff has been read for the year.
    bool admiteOtroAno() const { return m_estado == Estado::Nueva && !m_anoFijo; }
    void cambiarAno(int ano);
    void fijarAno() { m_anoFijo = true; }

    // The property.

    /// Every box of the address.
    Record lugar() const;
    QString cod_predio() const { return SQLCuadra_Lado_Catastro["cod_predio"].text(); }
    bool predioInafecto() const { return SQLPredio["es_inafecto"].flag(); }
    /// Settles the code and the tariff for the address as it stands; no code when it is not of the cadastre.
    void predio_maximo();
    /// The same in two steps, so that its read can go to the server with others.
    struct ConsultaDelPredio {
        bool identifica;
        db::Ahead filas;
    };
    ConsultaDelPredio consultarPredio();
    void asentarPredio(ConsultaDelPredio consulta);
    void olvidarCodigo();
    void tomarPredio(const Value& predio_id);

    // Construction lines.

    bool admiteLinea() const;
    /// One is added at a time, until the next save.
    bool ingresandoLinea() const { return m_ingresandoLinea; }
    void agregarLinea();

    // Writes.

    /// Answers the property under which it was filed.
    ubicaciones::Identidad grabacion_expediente(db::Transaction& tx);
    void grabada(const ubicaciones::Identidad& predio);

    /// Of the current line. It also stores the other lines and the summary as they stand.
    void eliminarLinea(db::Transaction& tx);
    void lineaEliminada();

    struct Autoavaluo : expedientes::Respuesta {
        db::Result resumen;
        db::Result valorizaciones;
    };
    void marcarEnProceso(db::Transaction& tx);
    Autoavaluo generarAutoavaluo(db::Transaction& tx);
    void autoavaluoGenerado(const Autoavaluo& resultado);

private:
    std::array<Cursor*, 12> copias() const;
    void establecer_estado();
    void leer(qint64 id);
    void asentar(const ubicaciones::Identidad& predio);
    void leerArancel();
    void irALinea(int posicion);
    /// Runs the statements once it is sure that nobody else has, or has changed, the declaration.
    void escribir(db::Transaction& tx, const std::function<void(const Value& hoy)>& sentencias);

    db::Connection& m_conexion;
    int m_ano;
    Estado m_estado = Estado::Vacia;
    qint64 m_tomado = 0;
    Value m_version;
    bool m_anoFijo = false;
    bool m_ingresandoLinea = false;
    bool m_eliminaRegistro = false;
};

} // namespace vask::declaracion
