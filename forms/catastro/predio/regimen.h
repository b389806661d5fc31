#pragma once

#include "ui/panel.h"

namespace vask::predios {

/// Whether a property is taxable or exempt; an exempt one may have a use and an owner.
class Regimen final : public Panel {
public:
    explicit Regimen(Screen& screen);

    /// Shows a row of the list; no row is a taxable property.
    void mostrar(const CursorRow& predio);
    void vaciarUsoYPropietario();
    /// The columns to store.
    Record valores() const;

private:
    /// One of group, subgroup and use.
    struct Nivel {
        bctextbox& caja;
        Cursor& lista;
        QString columna;
    };

    Nivel nivel(size_t indice, const QString& name, const QString& titulo, const QString& tabla,
                const QString& columna);
    /// The codes in the boxes of the first levels.
    Record codigos(size_t cuantos) const;
    CursorRow elegido(size_t indice) const;
    void validarNivel(size_t indice);
    void elegirPropietario();
    bool esInafecto() const { return Optiongroup1.value() == 2; }

    /// A row of the registry; none without an owner.
    std::optional<Record> m_propietario;

    bcoptiongroup& Optiongroup1 = options("Optiongroup1", "Régimen", {"Afecto", "Inafecto"});
    const std::array<Nivel, 3> m_uso{nivel(0, "txtUso_Grupo", "Grupo", "Uso_Grupo", "grupo"),
                                     nivel(1, "txtUso_sub_grupo", "sub Grupo", "Uso_Sub_Grupo", "sub_grupo"),
                                     nivel(2, "txtUso_Predio", "Uso del Predio", "Uso_Predio", "uso_predio")};
};

} // namespace vask::predios
