#include "prgs/password.h"

#include <sodium.h>

#include <stdexcept>

namespace vask {
namespace {

QByteArray prepared(const QString& password)
{
    if (sodium_init() < 0)
        throw std::runtime_error("No se pudo iniciar la biblioteca de cifrado");
    return password.trimmed().toUpper().toUtf8();
}

} // namespace

QString hashPassword(const QString& password)
{
    const QByteArray text = prepared(password);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, text, text.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("No hay memoria suficiente para cifrar la clave");
    return hash;
}

bool passwordMatches(const QString& password, const QString& hash)
{
    if (hash.isEmpty()) {
        // As slow as a real check, so that the wait does not tell which users exist.
        hashPassword(password);
        return false;
    }
    const QByteArray text = prepared(password);
    return crypto_pwhash_str_verify(hash.trimmed().toLatin1(), text, text.size()) == 0;
}

} // namespace vask
