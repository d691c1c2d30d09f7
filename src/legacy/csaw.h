#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>

// Secured old dictionary files (".sqlite.enc") and the permission digests
// stored in old dictionaries.
//
// A secured file is the plain file's size (8 bytes, little-endian), a
// 16-byte initialisation vector and the plain bytes padded with blanks to a
// multiple of 16, enciphered with AES-256 in CBC mode. The key is the SHA-256
// digest of the build's key phrase. The program only deciphers this form.
namespace Csaw {

// Bytes deciphered per piece; a multiple of the cipher's block size.
inline constexpr qint64 pieceSize = 24576;

// Deciphers `input` into `output` and gives `output`. Nothing is written
// when the input cannot be read, is shorter than its header, holds a
// ciphertext that is not a whole number of blocks, or records a size that
// the ciphertext cannot hold (more than it, or a whole block or more less);
// the output is renamed into place only once it is complete.
std::optional<QString> decrypt_file(const QString &input, const QString &output);

// The read-write permission digest: SHA-256 of the build's read-write
// phrase, 64 lower-case hexadecimal characters.
QString getPermission();

// True exactly when the pass message is the read-write digest.
bool canReadWrite(const QVariant &passMessage);

} // namespace Csaw
