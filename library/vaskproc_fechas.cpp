#include "library/vaskproc_fechas.h"

#include "base/text.h"
#include "db/local_database.h"

namespace vask {
namespace {

QString mesDeCierre(const Session& session, const QString& ano)
{
    const auto ejecutora_rpt =
        db::LocalDatabase(session.home)
            .one("SELECT mes_cierre FROM ejecutora WHERE ano_eje = :ano AND sec_ejec = :unidad",
                 {{"ano", ano}, {"unidad", zeroPad(session.gcsec_ejec, 6)}});
    return ejecutora_rpt && !(*ejecutora_rpt)["mes_cierre"].isEmpty() ? (*ejecutora_rpt)["mes_cierre"].text()
                                                                      : "12";
}

} // namespace

int Lastday(int ano, int mes)
{
    return QDate(ano, mes, 1).daysInMonth();
}

QDate Devuelve_fecha(const Session& session, const QString& mes, const QString& flag)
{
    const QDate primero(session.gcano_eje, mes.toInt(), 1);
    if (flag != "A")
        return primero.addDays(-1);
    const QDate hoy = session.today();
    return primero == QDate(hoy.year(), hoy.month(), 1) ? hoy : primero.addMonths(1).addDays(-1);
}

QString Devuelve_fecha_rpt(const Session& session, const QString& ano, QString mes, QString mesCierre,
                           const QString& forma)
{
    const int anio = ano.trimmed().isEmpty() ? session.gcano_eje : ano.toInt();
    if (anio == session.gcano_eje - 1 || anio == session.gcano_eje - 2) {
        mesCierre = mesDeCierre(session, ano);
        mes = "13";
    }
    const QDate cierre(anio, mes.trimmed().isEmpty() ? 12 : mesCierre.toInt(), 1);
    if (!cierre.isValid())
        return {};
    const QDate fin = cierre.addMonths(mes == "14" ? 2 : 1).addDays(-1);

    if (forma == "1")
        return "al " + formatDate(fin).replace('/', '.');
    const QString anterior = forma == "2" ? QString("%1 y ").arg(anio - 1) : QString();
    return QString("al %1 de %2 de %3%4")
        .arg(fin.day())
        .arg(monthName(fin.month()), anterior)
        .arg(fin.year());
}

QDate ADICIONA_DIAS_UTILES(const DataSession& tablas, QDate fecha, int dias)
{
    const Cursor& feriado = tablas["feriado"];
    for (; fecha.isValid(); fecha = fecha.addDays(1))
        if (!feriado.find({{"fecha", fecha}}) && dias-- <= 0)
            break;
    return fecha;
}

} // namespace vask
