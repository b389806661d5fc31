#pragma once

#include "base/value.h"

#include <QStringList>

namespace vask {

/// Reads a stored command or condition from left to right. Each take answers what comes next, and moves
/// past it, only when it is what was asked for.
class Tokens {
public:
    explicit Tokens(const QString& text) : m_rest(text.trimmed()) {}

    bool atEnd() const { return m_rest.isEmpty(); }

    /// The first of these signs or words that comes next, in any case; empty for none.
    QString takeAny(const QStringList& spellings);
    bool take(const QString& spelling) { return !takeAny({spelling}).isEmpty(); }
    /// "name" or "owner.name"; empty for none.
    QString takeName();
    /// A number, a text in single or double quotes, .T. or .F.
    std::optional<Value> takeLiteral();

private:
    QString takeMatch(const QString& pattern);

    QString m_rest;
};

} // namespace vask
