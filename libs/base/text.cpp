#include "base/text.h"

#include <QRegularExpression>

namespace vask {

QString trimmedRight(QString text)
{
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

QString zeroPad(const QString& text, int width)
{
    return text.rightJustified(width, '0');
}

QString zeroPad(qint64 number, int width)
{
    return QString("%1").arg(number, width, 10, QChar('0'));
}

QString blankPad(qint64 number, int width)
{
    return QString::number(number).rightJustified(width);
}

QString joinFilled(const QStringList& parts, const QString& separator)
{
    QStringList filled;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            filled << part.trimmed();
    return filled.join(separator);
}

QString folded(const QString& text)
{
    QString bare;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            bare += c;
    return bare.normalized(QString::NormalizationForm_C).toUpper();
}

QString nameOrder(const QString& text)
{
    // Ñ is a letter of its own: it stays apart from N through the folding, then sorts after every NX.
    constexpr QChar apart(0xE000);
    QString kept = text;
    kept.replace(u'Ñ', apart).replace(u'ñ', apart);
    return folded(kept).replace(apart, QStringLiteral("N\x7f"));
}

QString formatDate(QDate date)
{
    if (!date.isValid())
        return {};
    return QString::asprintf("%02d/%02d/%04d", date.day(), date.month(), date.year());
}

QDate parseDate(const QString& text)
{
    static const QRegularExpression shape(R"(^\s*(\d{1,2})/(\d{1,2})/([1-9]\d{3})\s*$)");
    const auto match = shape.match(text);
    if (!match.hasMatch())
        return {};
    return {match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt()};
}

QString monthName(int month)
{
    static const QStringList names{"Enero", "Febrero", "Marzo",     "Abril",   "Mayo",      "Junio",
                                   "Julio", "Agosto",  "Setiembre", "Octubre", "Noviembre", "Diciembre"};
    return names.value(month - 1);
}

} // namespace vask
