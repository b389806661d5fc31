#pragma once

#include <QString>

#include <stdexcept>

namespace vask::db {

/// A failure of the database. It never carries bound values or connection data, so it can be shown.
class Error : public std::runtime_error {
public:
    /// The native numbers that screens tell apart.
    enum Number {
        UniqueViolation = 1,
        InUse = 54, ///< a lock was not available, timed out or deadlocked
        UpdateConflict = 1585,
        ReferenceViolation = 2292,
        ConnectionLost = 3113,
        Raised = 20000, ///< a server package refused, with a message meant for the clerk
        Other = 9999,
    };

    Error(Number number, const QString& message, QString sqlState = {}, QString statement = {})
        : std::runtime_error(message.toStdString()), m_number(number), m_sqlState(std::move(sqlState)),
          m_statement(std::move(statement))
    {
    }

    Number number() const { return m_number; }
    QString message() const { return what(); }
    const QString& sqlState() const { return m_sqlState; }
    /// The statement with its placeholders.
    const QString& statement() const { return m_statement; }
    QString source() const { return m_sqlState.isEmpty() ? "VASK" : "PostgreSQL " + m_sqlState; }

private:
    Number m_number;
    QString m_sqlState;
    QString m_statement;
};

} // namespace vask::db
