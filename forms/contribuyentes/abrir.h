#pragma once

#include "contribuyentes/padron_datos.h"
#include "ui/screen.h"

namespace vask {

void abrir_wq_busqueda_contribuyente(Opener opener);

enum class ModoFicha { Crear, Modificar, Ver };

/// The taxpayer master. Answers the document of the taxpayer saved, or nothing when the clerk just leaves.
std::optional<Documento> abrir_wq_mantenimiento_contribuyente(Opener opener,
                                                              ModoFicha modo = ModoFicha::Crear,
                                                              const Documento& documento = {});

/// The look-ups by name, of every taxpayer and of the exempt ones. The person chosen may be a taxpayer of
/// another unit only, whom padron::porDocumento does not find.
std::optional<Documento> abrir_wq_ayuda_cont_nombre(Opener opener);
std::optional<Documento> abrir_wq_ayuda_cont_inafecto(Opener opener);

/// The older maintenance of one taxpayer, whose document the opener gives. Answers as the master does.
std::optional<Documento> abrir_wq_mant_cont_dju1(Opener opener, const Documento& documento, bool nuevo);

} // namespace vask
