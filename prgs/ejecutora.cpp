/*
 * Reads the session unit's row, relying on a :sec_ejec already bound to the connection, and heads
 * screens with it; a missing row yields code 0.
 */
#include "prgs/ejecutora.h"

#include "base/text.h"

namespace vask {

Ejecutora Ejecutora::leer(db::Executor& db)
{
    const auto row = db.one("SELECT * FROM entidad_estado WHERE sec_ejec = :sec_ejec");
    if (!row)
        return {};
    return {(*row)["sec_ejec"].toInt(), (*row)["nombre"].trimmed(), (*row)["departamento"].text(),
            (*row)["provincia"].text(), (*row)["distrito"].text()};
}

QString Ejecutora::rotulo() const
{
    return '[' + blankPad(sec_ejec, 6) + "] " + nombre.toUpper();
}

} // namespace vask
