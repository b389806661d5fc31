#pragma once

#include "catastro/nomenclador_datos.h"
#include "ui/base_screens.h"

namespace vask {

/// What the screens of developments and of streets share: a search, its list, and an entry area that is
/// shown to add or change a row. Each brings its own grid, its menu and the checks of its saves.
class PantallaNomenclador : public sform {
protected:
    /// Where the two screens word the same control differently.
    struct Rotulos {
        QString tipo;
        QString ayudaTipo;
        QString nombre;
        QString buscaFormal;
        QString lista;
        QString entrada;
        QString grabar;
        QString cerrar;
    };

    PantallaNomenclador(Opener opener, const QString& name, const QString& title, const Nomenclador& datos,
                        Rotulos rotulos);

    /// Lays the screen out around the grid of `lista` and the lines of the entry area.
    void disponer(bcgrid& grilla, const Item& campos);

    /// Show the entry area: empty but for the type being searched, or with the current row.
    void abrirNueva();
    void abrirActual();

    /// Each answers whether it saved; if not, the entry area stays open.
    virtual bool grabarNueva() = 0;
    virtual bool grabarCambios() = 0;

    /// The columns that the entry area holds.
    virtual Record entrada() const;
    Value codigoActual() const { return lista[m_datos.columnaCodigo()]; }
    bool nombreRepetido(const Value& salvo = {});
    Check sinCambios() const;

    /// Stores the entry under the unit's next code.
    void insertar(db::Transaction& tx);
    /// Changes the stored row behind the current one.
    void actualizar(db::Transaction& tx, const Record& cambios);
    /// Disables the current row if it is active, else enables it.
    void cambiarEstado();

    static inline const Message tipoIncorrecto{"Ingrese un Valor correcto", Message::Note};

private:
    enum class Estado { Consultando, Agregando, Modificando };

    void buscar();
    void grabar();
    void cerrarEntrada();
    bctextbox& campoTipo(const QString& name);
    bctextbox& campoFormal(const QString& name, const QString& caption, const Value& otherwise);

    const Nomenclador& m_datos;
    const Rotulos m_rotulos;
    Estado m_estado = Estado::Consultando;
    bcgrid* m_grilla = nullptr;

    Cursor& Maestro_Detalle = crear_cursoradapter("CMaestro_Detalle", "Maestro_Detalle");
    Cursor& C_condicion = localCursor("C_condicion", "condicion C(1), nombre C(50)");

protected:
    Cursor& lista = crear_cursoradapter("CLista", "C_" + m_datos.columnaCodigo());

    bctextbox& txtBuscaTipo = campoTipo("txtBuscaTipo");
    bctextbox& txtBuscaNombre = field("txtBuscaNombre", m_rotulos.nombre).chars(150).upper();
    bctextbox& txtBuscaFormal = campoFormal("txtBuscaFormal", m_rotulos.buscaFormal, {});
    bccommandbutton& cmdBuscar = iconButton("cmdBuscar", "search", "Búsqueda", [this] { buscar(); });
    bccommandbutton& cmdCerrar =
        iconButton("cmdCerrar", "close", m_rotulos.cerrar, [this] { finish(); }).cancels();

    bctextbox& txtTipo = campoTipo("txtTipo");
    bctextbox& txtTipoNombre = descriptionOf("txtTipoNombre", txtTipo);
    bctextbox& txtNombre = field("txtNombre", m_rotulos.nombre).chars(150).upper();
    bctextbox& txtFormal = campoFormal("txtFormal", "Es Formal S/N", "S");
    bccommandbutton& cmdGrabar = iconButton("cmdGrabar", "save", m_rotulos.grabar, [this] { grabar(); });
    bccommandbutton& cmdCancelar =
        iconButton("cmdCancelar", "close", m_rotulos.cerrar, [this] { cerrarEntrada(); }).cancels();
};

} // namespace vask
