#include "prgs/password.h"

#include <sodium.h>

#include <atomic>
#include <stdexcept>

namespace vask {
namespace {

constexpr unsigned long long operations = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t memory = crypto_pwhash_MEMLIMIT_INTERACTIVE;

std::atomic<quint64> verifications;

QByteArray prepared(const QString& password)
{
    if (sodium_init() < 0)
        throw std::runtime_error("No se pudo iniciar la biblioteca de cifrado");
    return password.trimmed().toUpper().toUtf8();
}

/// Verified in place of a hash that cannot be. Its password was thrown away, and it would not count anyway.
/// Of the cost above: made again when that changes, or an unknown user would wait otherwise.
const char* const unmatchable =
    "$argon2id$v=19$m=65536,t=2,p=1$Vm3Bsh/69D8UiwHcya/J1A$/Sk2dJlRQN/HmSutFgS3lG4RIYMi/22zYhC/pJEdFXI";

} // namespace

QString hashPassword(const QString& password)
{
    const QByteArray text = prepared(password);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, text, text.size(), operations, memory, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("No hay memoria suficiente para cifrar la clave");
    return hash;
}

bool passwordMatches(const QString& password, const QString& hash)
{
    const QByteArray text = prepared(password);
    const QByteArray stored = hash.trimmed().toLatin1();
    // A hash of another cost is a real one too, stored before the cost changed: refusing it would lock its
    // user out. Only what cannot be verified at all takes the fixed hash's place.
    const bool usable =
        stored.startsWith("$argon2id$") && crypto_pwhash_str_needs_rehash(stored, operations, memory) >= 0;
    ++verifications;
    const bool matches =
        crypto_pwhash_str_verify(usable ? stored.constData() : unmatchable, text, text.size()) == 0;
    return usable && matches;
}

quint64 passwordVerifications()
{
    return verifications;
}

} // namespace vask
