#pragma once

#include "db/executor.h"

namespace vask {

/// The session unit's row of Entidad_Estado.
struct Ejecutora {
    int sec_ejec = 0;
    QString nombre;
    QString departamento;
    QString provincia;
    QString distrito;

    static Ejecutora leer(db::Executor& db);

    /// "[100001] MUNICIPALIDAD ...", as the screens head themselves.
    QString rotulo() const;
};

} // namespace vask
