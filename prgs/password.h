#pragma once

#include <QString>

namespace vask {

/// The one form in which a password is stored: trimmed, in upper case, salted and hashed with Argon2id.
QString hashPassword(const QString& password);

/// An empty or damaged hash matches nothing.
bool passwordMatches(const QString& password, const QString& hash);

} // namespace vask
