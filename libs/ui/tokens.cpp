/*
 * Matches the wanted token at the start of the remaining text and cuts it off with the blanks
 * around the rest; a failed match is empty and cuts nothing but such blanks.
 */
#include "ui/tokens.h"

#include <QRegularExpression>

namespace vask {

QString Tokens::takeMatch(const QString& pattern)
{
    const QRegularExpression expression("^(?:" + pattern + ')', QRegularExpression::CaseInsensitiveOption);
    const QString token = expression.match(m_rest).captured();
    m_rest = m_rest.mid(token.size()).trimmed();
    return token;
}

QString Tokens::takeAny(const QStringList& spellings)
{
    // The first spelling that fits wins, so a list must name "<=" before "<". The word boundary
    // keeps "AND" from matching the start of "ANDES".
    for (const QString& spelling : spellings)
        if (!takeMatch(QRegularExpression::escape(spelling) + (spelling.back().isLetter() ? R"(\b)" : ""))
                 .isEmpty())
            return spelling;
    return {};
}

QString Tokens::takeName()
{
    // The dot of "a.AND.b" belongs to the operator.
    return takeMatch(R"([a-z_]\w*(?:\.(?!(?:and|or)\.)[a-z_]\w*)?)");
}

std::optional<Value> Tokens::takeLiteral()
{
    if (const QString flag = takeAny({".T.", ".F."}); !flag.isEmpty())
        return Value(flag == ".T.");
    // An empty text still matches with its two quotes, so it is told apart from no literal.
    if (const QString quoted = takeMatch(R"("[^"]*"|'[^']*')"); !quoted.isEmpty())
        return Value(quoted.mid(1, quoted.size() - 2));
    if (const QString number = takeMatch(R"(-?\d{1,12}(?:\.\d{1,6})?)"); !number.isEmpty())
        return Value(Decimal::parse(number));
    return std::nullopt;
}

} // namespace vask
