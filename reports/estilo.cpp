/*
 * Puts the common letterhead and footer around the blocks of a report. Cabecera and Pie are
 * function objects stored in the Layout, which draw a band from the Scope and the width they are
 * given. Both kinds of paper pass through listado: documento only wraps its blocks in a loop over
 * rows first. The small sources at the end give the application year and words for one-letter
 * marks.
 */
#include "reports/estilo.h"

namespace vask::reports {
namespace {

/// What every page of a layout has at its top; the texts that never change are written once.
class Cabecera {
public:
    explicit Cabecera(const Membrete& membrete) : m_membrete(membrete), m_titulo(membrete.titulo.toUpper()) {}

    Band operator()(const Scope& scope, double width) const
    {
        constexpr double yearWidth = 220;
        // The year's box takes the right-hand 220 and the unit's name stops 40 short of it: at a
        // width of 1900 the box starts at 1680 and the name has 1640.
        const double yearLeft = width - yearWidth;
        Band band = scope.band();
        // What text returns is where the next line can start, so the office's line follows the
        // unit's name down.
        const double y = band.text(0, 0, yearLeft - 40, m_membrete.unidad.text(scope), {Font::Large});
        band.text(0, y + 4, yearLeft, m_oficina, {.colour = ink::label});

        const double yearTop =
            band.text(yearLeft, 6, yearWidth, m_ano, {Font::Small, Align::Centre, ink::label});
        band.text(yearLeft, yearTop, yearWidth, m_membrete.ano.text(scope), {Font::Title, Align::Centre});
        band.frame({yearLeft, 0, yearWidth, yearTop + 56});
        // From here on each item is placed by the height the band has reached so far, so the order
        // of these calls matters.
        band.rule(0, band.height() + 20, width, ink::text, 4);

        band.text(0, band.height() + 26, width, m_titulo, {Font::Title, Align::Centre});
        if (m_membrete.subtitulo)
            band.text(0, band.height() + 4, width, m_membrete.subtitulo.text(scope),
                      {Font::Bold, Align::Centre});
        return band;
    }

private:
    Membrete m_membrete;
    QString m_titulo;
    QString m_oficina = "Administración Tributaria - Rentas";
    QString m_ano = "AÑO";
};

/// What every page of a layout has at its foot. The moment of issue is written again only when its minute
/// changes, since a page takes far less.
class Pie {
public:
    explicit Pie(const QString& nombre) : m_nombre(nombre.toUpper()), m_emision(std::make_shared<Emision>())
    {
    }

    Band operator()(const Scope& scope, double width) const
    {
        constexpr double top = 40;
        Band band = scope.band();
        band.rule(0, top - 10, width);
        band.text(0, top, width, emision(scope.session), {Font::Small, Align::Left, ink::label});
        band.text(0, top, width, m_nombre, {Font::Small, Align::Centre, ink::label});
        // Without a total, the page stands alone: "Página 3" in place of "Página 3 de 7".
        const QString pagina = scope.pages > 0 ? QString("Página %1 de %2").arg(scope.page).arg(scope.pages)
                                               : QString("Página %1").arg(scope.page);
        band.text(0, top, width, pagina, {Font::SmallBold, Align::Right});
        return band;
    }

private:
    struct Emision {
        // The Julian day times 1440 plus the minute of the day: 09:05 adds 545, and midnight
        // follows 23:59 without a repeat. The initial -1 matches no current time, so the first
        // page writes the text.
        qint64 minute = -1;
        QString user;
        QString text;
    };

    const QString& emision(const Session& session) const
    {
        const QDateTime now = session.now();
        // As written: asking a local time for its instant costs more than writing it.
        const qint64 minute = now.date().toJulianDay() * 1440 + now.time().hour() * 60 + now.time().minute();
        Emision& kept = *m_emision;
        // The user is compared too, since the text names them: a change of user within the same
        // minute must not keep the former name.
        if (minute != kept.minute || session.gcuserid != kept.user) {
            kept = {minute, session.gcuserid, "Emitido el " + now.toString("dd/MM/yyyy HH:mm")};
            if (!session.gcuserid.trimmed().isEmpty())
                kept.text += " por " + session.gcuserid;
        }
        return kept.text;
    }

    QString m_nombre;
    // Held by pointer, so that copies of the footer share one text and the const call operator can
    // renew it.
    std::shared_ptr<Emision> m_emision;
};

} // namespace

Source anoDeAplicacion()
{
    // Read from the session when the report is made, not when the letterhead is described.
    return [](const Scope& scope) { return scope.session.gcano_aplicacion; };
}

Layout listado(const Membrete& membrete, Blocks cuerpo)
{
    return {.name = membrete.nombre,
            .title = membrete.titulo,
            .orientation = membrete.orientacion,
            .header = Cabecera(membrete),
            .footer = Pie(membrete.nombre),
            .body = std::move(cuerpo)};
}

Layout documento(const Membrete& membrete, Rows filas, Blocks cuerpo)
{
    // The page break goes inside the repeated blocks, ahead of the rest, so it takes effect for
    // each row and not just once.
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
