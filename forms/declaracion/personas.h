#pragma once

#include "contribuyentes/padron_datos.h"
#include "ui/screen.h"

/// Naming a taxpayer by document, as the header, the transferors and three dialogs do.
namespace vask::declaracion::personas {

inline const QString noRegistrado = "El Contribuyente y/o Razón Social NO se encuentra registrado.";
inline const QString seleccioneUno = "Seleccione un contribuyente";

/// Two digits; F1 offers the types.
bctextbox& cajaTipo(Panel& panel, const QString& nombre, const QString& rotulo, const Binding& columna = {});
/// Takes what a number of the type in the other box may hold; F1 offers the unit's taxpayers of that type.
bctextbox& cajaNumero(Panel& panel, const QString& nombre, const QString& rotulo, const bctextbox& tipo,
                      const Binding& columna = {}, const QString& tituloAyuda = "Contribuyentes");
/// Refuses a number typed before its type.
void exigirTipo(Panel& panel, bctextbox& tipo, bctextbox& numero);

/// The description of a type that is offered; empty for any other.
QString nombreDelTipo(Panel& panel, const Value& tipo);
Value elegirTipo(Panel& panel);
Value elegirNumero(Panel& panel, const Value& tipo, const QString& titulo = "Contribuyentes");
Format formatoDelNumero(const Value& tipo);

Documento documentoEn(const bctextbox& tipo, const bctextbox& numero);
/// False, after its message, for a DNI or a RUC of the wrong length.
bool longitudCorrecta(Panel& panel, const Documento& documento);
/// Opens the taxpayer master and answers whom the clerk registered there, under whatever document.
std::optional<padron::Contribuyente> registrar(Panel& panel);

} // namespace vask::declaracion::personas
