/*
 * Keeps the workable years on the server and, for each year set here, a copy of the unit's name in
 * the workstation's local database. Writing and reading that copy share one key, so a name is
 * found only for a year that establecer has stored on this workstation.
 */
#include "administracion/anos_datos.h"

#include "base/text.h"
#include "db/local_database.h"
#include "db/settings.h"
#include "prgs/ejecutora.h"

namespace vask::anos {
namespace {

Record claveLocal(const Session& session, int ano)
{
    return {{"ano_eje", zeroPad(ano, 4)}, {"sec_ejec", zeroPad(session.gcsec_ejec, 6)}};
}

} // namespace

db::Query inicioDeOperacion()
{
    return {"SELECT ano_aplicacion FROM par_ope_rentas WHERE sec_ejec = :sec_ejec"};
}

db::Query todos()
{
    return {"SELECT ano_aplicacion FROM ano_aplicacion ORDER BY ano_aplicacion"};
}

void establecer(const Session& session, int ano)
{
    db::Settings settings(session.home);
    db::Connection& db = session.GoConnDataSource;
    db.execute("INSERT INTO ano_aplicacion VALUES (:ano) ON CONFLICT DO NOTHING", {{"ano", ano}});
    // The name is read from the server and stored under the new year, not the session's. The
    // starting year changes last, so an exception in an earlier step leaves it as it was.
    db::LocalDatabase(session.home)
        .store("ejecutora", claveLocal(session, ano).set("nombre", Ejecutora::leer(db).nombre));
    settings.setWorkingYear(ano);
}

std::optional<QString> nombreDeLaUnidad(const Session& session)
{
    const std::optional<Record> fila =
        db::LocalDatabase(session.home)
            .one("SELECT nombre FROM ejecutora WHERE ano_eje = :ano_eje AND sec_ejec = :sec_ejec",
                 claveLocal(session, session.gcano_eje));
    return fila ? std::optional((*fila)["nombre"].trimmed()) : std::nullopt;
}

} // namespace vask::anos
