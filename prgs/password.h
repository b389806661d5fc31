#pragma once

#include <QString>

namespace vask {

/// The one form in which a password is stored: trimmed, in upper case, salted and hashed with Argon2id.
QString hashPassword(const QString& password);

/// Only an Argon2id hash matches, of whatever cost it was made at; an empty, damaged or older one matches
/// nothing. Every check costs one Argon2id verification all the same, against a fixed hash of the stored form
/// when there is nothing to verify, so that the wait does not tell which users exist or what their row holds.
bool passwordMatches(const QString& password, const QString& hash);

/// The checks made since the program started; each is one verification.
quint64 passwordVerifications();

} // namespace vask
