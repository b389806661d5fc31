#pragma once

#include "declaracion/declaracion.h"
#include "ui/screen.h"

#include <list>

namespace vask::declaracion {

/// A box that takes a code from a list of listas_datos.h, and the box that describes the code.
/// Showing a code never changes it: one that is no longer listed just has no description.
class Codigo {
public:
    struct Lista {
        QString cursor;
        QString titulo;
        std::function<db::Query()> consulta;
    };

    Codigo(Panel& panel, bctextbox& caja, const QString& nombreDescripcion, const Lista& lista);
    Codigo(const Codigo&) = delete;

    bctextbox& caja;
    /// Null for a list without descriptions.
    bctextbox* const descripcion;

    /// A failure shows its notes and stops the action, so that it is not taken for an unknown code.
    void releer();
    /// In the list as it is now.
    bool existe();
    /// Replaces a code that is not in the list.
    void depurar(const Value& reemplazo = {});
    /// The pick-list, narrowed to the codes offered.
    Value elegir(const QString& titulo, const std::function<bool(int)>& ofrecido = {});

    Item fila() const { return Row{caja, *descripcion}; }

private:
    Panel& m_panel;
    Cursor& m_filas;
    std::function<db::Query()> m_consulta;
};

/// A part of the declaration screen. The parts share nothing but the declaration.
class Seccion : public Panel {
public:
    Seccion(Screen& pantalla, const QString& nombre, Declaracion& declaracion)
        : Panel(pantalla, nombre), dj(declaracion)
    {
    }

    /// The declaration was started, loaded, restored or saved, or took a property of the register.
    virtual void mostrar();

protected:
    /// By default, leaving the box empties a code that is not listed.
    Codigo& codigo(bctextbox& caja, const QString& nombreDescripcion, const Codigo::Lista& lista);
    /// A box of a number code, shown with its zeros.
    bctextbox& cifras(const QString& nombre, const QString& rotulo, const Binding& columna, int cuantas = 2);
    /// A group whose boxes open while page 1 is being edited.
    Area& grupo(const QString& nombre, const QString& titulo);

    Declaracion& dj;
    Cursor& expediente = dj.SQLPredio_Expediente;

private:
    std::list<Codigo> m_codigos;
};

// The sections belong to the screen.
Seccion& seccionContribuyente(Screen& pantalla, Declaracion& dj);
Seccion& seccionIdentificacion(Screen& pantalla, Declaracion& dj);
Seccion& seccionTransferencia(Screen& pantalla, Declaracion& dj);
Seccion& seccionUbicacion(Screen& pantalla, Declaracion& dj, Action predioElegido);
Seccion& seccionCaracteristicas(Screen& pantalla, Declaracion& dj);
Seccion& seccionConstruccion(Screen& pantalla, Declaracion& dj, Action eliminarLinea, const Item& botones);

} // namespace vask::declaracion
