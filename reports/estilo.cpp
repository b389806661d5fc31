#include "reports/estilo.h"

namespace vask::reports {
namespace {

Band cabecera(const Membrete& membrete, const Scope& scope, double width)
{
    constexpr double yearWidth = 220;
    const double yearLeft = width - yearWidth;
    Band band;
    const double y = band.text(0, 0, yearLeft - 40, membrete.unidad.text(scope), {Font::Large});
    band.text(0, y + 4, yearLeft, "Administración Tributaria - Rentas", {.colour = ink::label});

    const double yearTop = band.text(yearLeft, 6, yearWidth, "AÑO", {Font::Small, Align::Centre, ink::label});
    band.text(yearLeft, yearTop, yearWidth, membrete.ano.text(scope), {Font::Title, Align::Centre});
    band.frame({yearLeft, 0, yearWidth, yearTop + 56});
    band.rule(0, band.height() + 20, width, ink::text, 4);

    band.text(0, band.height() + 26, width, membrete.titulo.toUpper(), {Font::Title, Align::Centre});
    if (membrete.subtitulo)
        band.text(0, band.height() + 4, width, membrete.subtitulo.text(scope), {Font::Bold, Align::Centre});
    return band;
}

Band pie(const QString& nombre, const Scope& scope, double width)
{
    constexpr double top = 40;
    const Session& session = scope.session;
    QString emision = "Emitido el " + session.now().toString("dd/MM/yyyy HH:mm");
    if (!session.gcuserid.trimmed().isEmpty())
        emision += " por " + session.gcuserid;

    Band band;
    band.rule(0, top - 10, width);
    band.text(0, top, width, emision, {Font::Small, Align::Left, ink::label});
    band.text(0, top, width, nombre.toUpper(), {Font::Small, Align::Centre, ink::label});
    const QString pagina = scope.pages > 0 ? QString("Página %1 de %2").arg(scope.page).arg(scope.pages)
                                           : QString("Página %1").arg(scope.page);
    band.text(0, top, width, pagina, {Font::SmallBold, Align::Right});
    return band;
}

} // namespace

Source anoDeAplicacion()
{
    return [](const Scope& scope) { return scope.session.gcano_aplicacion; };
}

Layout listado(const Membrete& membrete, Blocks cuerpo)
{
    return {.name = membrete.nombre,
            .title = membrete.titulo,
            .orientation = membrete.orientacion,
            .header = std::bind_front(cabecera, membrete),
            .footer = std::bind_front(pie, membrete.nombre),
            .body = std::move(cuerpo)};
}

Layout documento(const Membrete& membrete, Rows filas, Blocks cuerpo)
{
    cuerpo.insert(cuerpo.begin(), NewPage{});
    return listado(membrete, {ForEach{std::move(filas), std::move(cuerpo)}});
}

Source siNo(const Source& marca)
{
    return named(marca, {{"S", "Sí"}, {"N", "No"}});
}

Source activo(const Source& estado)
{
    return named(estado, {{"A", "Activo"}, {"I", "Inactivo"}});
}

} // namespace vask::reports
