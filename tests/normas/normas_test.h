#pragma once

#include "normas/abrir.h"
#include "support/clerk.h"

namespace vask::test {

inline const QString grabado = "Registro Grabado Correctamente";

/// The steps by which a clerk enters and decides norms.
class NormasTest : public ScreenTest {
protected:
    using ScreenTest::ScreenTest;

    /// Opens the list, or brings it to the front, and searches with the criteria that it has.
    void listar();
    /// Leaves the entry screen open on a new norm of that motive.
    void nueva(int motivo);
    /// Leaves the entry screen open on the list's norm with that number.
    void reabrir(int numero);
    void registrarDetalle(const QString& grid) { chooseFromMenu(grid, "Registrar Detalle"); }
    /// Presses the screen's save button, and expects it to succeed.
    void grabar();

    // Each opens a dialog, fills it and accepts. `anos` are the steps of the year from 2026.
    void calendario(int anos = 0);
    void prorroga(int afectada, const QString& vigencia);
    void linea(int afectada, int anos = 0);
    void tramo(const QString& descripcion, int cuotas);
    void tasa(const QString& tim, const QString& vigencia, int anos = 0);
    /// Types over the instalments from that row's due date on.
    void escribirCuotas(const QString& grid, int row, const QString& keys);

    /// Opens the approval screen, ticks the norms with these numbers, chooses and fills the document.
    void prepararDecision(const QString& boton, const QList<int>& numeros);
    void aprobar(const QList<int>& numeros);

    /// Another unit, with an approved calendar of 2026 that has this id and the number 70.
    void otraUnidad(int id);

private:
    void moverAno(int anos);
    int filaDe(int numero);
};

} // namespace vask::test
