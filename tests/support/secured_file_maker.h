#pragma once

#include <QByteArray>

// Secured old dictionary files as earlier releases wrote them, for tests:
// the plain size (8 bytes, little-endian), a random 16-byte vector, and the
// plain bytes padded with blanks to a multiple of 16, enciphered with
// AES-256-CBC under the SHA-256 digest of the build's key phrase (or of
// another phrase, to play a file secured elsewhere).
namespace SecuredFileMaker {

QByteArray encipher(const QByteArray &plain);
QByteArray encipherWithPhrase(const QByteArray &plain, const QByteArray &phrase);

// The build's phrases, for tests that make sure no output holds them.
QByteArray keyPhrase();
QByteArray readWritePhrase();

} // namespace SecuredFileMaker
