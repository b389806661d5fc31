#pragma once

#include "normas/comun.h"
#include "ui/spinner.h"

namespace vask::normas {

/// Calendars and prorogations.
void abrir_wq_ordenanza_det1_new(Opener entrada);
/// The lines of amnesties and discounts.
void abrir_wq_ordenanza_det1(Opener entrada);
/// Their brackets.
void abrir_wq_ordenanza_det2(Opener entrada);
/// Interest rates.
void abrir_wq_ordenanza_det1_new_tim(Opener entrada);

/// A dialog that adds details to the norm of the entry screen, beside which it runs.
class DialogoDetalle : public sform {
protected:
    DialogoDetalle(Opener entrada, const QString& name);

    /// False, after a message, keeps the dialog open.
    virtual bool validar() = 0;
    virtual void registrar() = 0;
    /// The cursors whose unsaved rows the exit button discards, whichever dialog added them.
    virtual std::vector<Cursor*> descartables() const { return norma.detalles(); }

    /// Lays the content out over the two buttons.
    void mostrar(const Item& contenido);

    Norma norma{cursors};
    bccommandbutton& cmdAceptar;
    bccommandbutton& cmdSalir;

private:
    void aceptar();
    void salir();
};

/// One that starts from a tribute and a year.
class DialogoDeLinea : public DialogoDetalle {
protected:
    enum class Ofrece { SoloPredial, TodoTributo };
    /// Any tribute with a period can be typed, whatever F1 offers.
    DialogoDeLinea(Opener entrada, const QString& name, Ofrece ofrece);

    bool validarLinea(const QString& titulo = avisoDePrograma);
    /// The tribute, its name and the year.
    Record linea() const;
    /// The norm's line of this tribute and year, saved or not.
    CursorRow lineaExistente() const;
    /// A box for the norm affected, whose F1 offers the approved calendars of that year, or of any.
    bctextbox& campoAfectada(const QString& caption, std::function<Value()> ano);

    Cursor& Tributo;
    bctextbox& txtTributo;
    bctextbox& txtTributoNombre;
    bcspinner& spnAno;
};

} // namespace vask::normas
