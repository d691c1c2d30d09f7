/*
 * Deciphers secured old dictionary files and computes the read-write permission digest.
 * decrypt_file checks the file's size and header, derives the plain size, and builds an
 * AES-256-CBC decipherer from the key digest and the stored vector. It then streams the ciphertext
 * through that decipherer into a save file, which is committed only when every step has succeeded.
 * Cipher padding is switched off, because the blank padding is cut away by the recorded size.
 */
#include "legacy/csaw.h"

#include "legacy_phrases.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <memory>

namespace Csaw {

namespace {

constexpr qint64 sizeFieldBytes = 8;
constexpr qint64 vectorBytes = 16;
constexpr qint64 headerBytes = sizeFieldBytes + vectorBytes;
constexpr qint64 blockBytes = 16;

// Hashes all N bytes of the array.
template<std::size_t N>
QByteArray sha256(const unsigned char (&phrase)[N])
{
    return QCryptographicHash::hash(QByteArrayView(phrase, qsizetype(N)), QCryptographicHash::Sha256);
}

// The cipher key, wiped from memory when it goes out of scope.
class CipherKey
{
public:
    CipherKey()
        : bytes(sha256(LegacyPhrases::keyPhrase))
    {
    }
    // OPENSSL_cleanse overwrites the bytes in a way the compiler cannot drop. Copying is deleted,
    // so no unwiped copy of the key can exist.
    ~CipherKey() { OPENSSL_cleanse(bytes.data(), size_t(bytes.size())); }
    CipherKey(const CipherKey &) = delete;
    CipherKey &operator=(const CipherKey &) = delete;
    const unsigned char *data() const { return reinterpret_cast<const unsigned char *>(bytes.constData()); }

private:
    QByteArray bytes;
};

// Lets unique_ptr free the OpenSSL context on every return path.
struct ContextFree
{
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// The plain size recorded in the header, when the ciphertext can hold it:
// the blank padding is always shorter than one block.
std::optional<qint64> plainSize(const QByteArray &sizeField, qint64 cipherBytes)
{
    // An unsigned value with its top bit set is refused as larger than the ciphertext before it is
    // cast back to qint64.
    const quint64 stored = qFromLittleEndian<quint64>(sizeField.constData());
    if (stored > quint64(cipherBytes))
        return std::nullopt;
    // With 48 cipher bytes, a stored size from 33 to 48 passes; 32 or less would leave a whole
    // block of padding and is refused.
    if (cipherBytes - qint64(stored) >= blockBytes)
        return std::nullopt;
    return qint64(stored);
}

CipherContext decipherer(const QByteArray &vector)
{
    CipherContext context(EVP_CIPHER_CTX_new());
    const CipherKey key;
    // Failure to create the context, initialise it or set its padding gives a null context. The
    // key is wiped when this function returns, after initialisation has used it.
    if (!context
        || EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(),
                              reinterpret_cast<const unsigned char *>(vector.constData()))
               != 1
        || EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1)
        return nullptr;
    return context;
}

// Deciphers the ciphertext that follows the header into `output`, piece by
// piece over one unbroken chain, keeping the first `plainBytes` bytes.
bool decipherBody(QFile &input, EVP_CIPHER_CTX *context, qint64 plainBytes, QSaveFile &output)
{
    // One piece plus one block covers the most that a single update call can write for one piece.
    QByteArray plain(pieceSize + blockBytes, Qt::Uninitialized);
    qint64 remaining = plainBytes;
    while (!input.atEnd()) {
        // pieceSize and the ciphertext length are both multiples of 16, so each piece is whole
        // blocks. The context carries the chain from one piece to the next.
        const QByteArray piece = input.read(pieceSize);
        // An empty read before the end of the file is treated as a read error.
        if (piece.isEmpty())
            return false;
        int produced = 0;
        if (EVP_DecryptUpdate(context, reinterpret_cast<unsigned char *>(plain.data()), &produced,
                              reinterpret_cast<const unsigned char *>(piece.constData()), int(piece.size()))
            != 1)
            return false;
        // Writing stops at the recorded size, so the blank padding in the last block is deciphered
        // but never written.
        const qint64 kept = qMin<qint64>(produced, remaining);
        if (output.write(plain.constData(), kept) != kept)
            return false;
        remaining -= kept;
    }
    int tail = 0;
    // With padding off, the final call adds no bytes; it must still succeed, and exactly the
    // recorded number of bytes must have been written.
    return EVP_DecryptFinal_ex(context, reinterpret_cast<unsigned char *>(plain.data()), &tail) == 1 && remaining == 0;
}

} // namespace

std::optional<QString> decrypt_file(const QString &inputPath, const QString &outputPath)
{
    QFile input(inputPath);
    if (!input.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A 24-byte file holds no ciphertext and gives a plain size of 0; a shorter file gives a
    // negative count.
    const qint64 cipherBytes = input.size() - headerBytes;
    if (cipherBytes < 0 || cipherBytes % blockBytes != 0)
        return std::nullopt;
    const QByteArray sizeField = input.read(sizeFieldBytes);
    const QByteArray vector = input.read(vectorBytes);
    if (sizeField.size() != sizeFieldBytes || vector.size() != vectorBytes)
        return std::nullopt;
    const std::optional<qint64> plainBytes = plainSize(sizeField, cipherBytes);
    if (!plainBytes)
        return std::nullopt;
    const CipherContext context = decipherer(vector);
    // QSaveFile writes to a temporary file; returning without commit discards it and leaves any
    // existing file at outputPath untouched.
    QSaveFile output(outputPath);
    if (!context || !output.open(QIODevice::WriteOnly))
        return std::nullopt;
    if (!decipherBody(input, context.get(), *plainBytes, output) || !output.commit())
        return std::nullopt;
    return outputPath;
}

QString getPermission()
{
    // The digest as lower-case hexadecimal text, the form that canReadWrite compares.
    return QString::fromLatin1(sha256(LegacyPhrases::readWritePhrase).toHex());
}

bool canReadWrite(const QVariant &passMessage)
{
    // Only a string-typed value can match; a byte array holding the same text is refused.
    return passMessage.typeId() == QMetaType::QString && passMessage.toString() == getPermission();
}

} // namespace Csaw
