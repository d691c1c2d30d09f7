/*
 * Makes secured files in the layout the header gives. The phrase is hashed to an AES key and a
 * random vector is drawn. The plain bytes are padded with blanks and enciphered through OpenSSL's
 * EVP interface, and the size and vector are put in front of the cipher text. `encipher` uses the
 * build's key phrase, `encipherWithPhrase` any other.
 */
#include "secured_file_maker.h"

#include "legacy_phrases.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtEndian>
#include <openssl/evp.h>
#include <memory>

namespace SecuredFileMaker {

namespace {

// N is the whole array size, so every byte of the phrase is copied, with no stop at a zero byte.
template<std::size_t N>
QByteArray bytesOf(const unsigned char (&phrase)[N])
{
    return QByteArray(reinterpret_cast<const char *>(phrase), qsizetype(N));
}

} // namespace

QByteArray keyPhrase()
{
    return bytesOf(LegacyPhrases::keyPhrase);
}

QByteArray readWritePhrase()
{
    return bytesOf(LegacyPhrases::readWritePhrase);
}

QByteArray encipher(const QByteArray &plain)
{
    return encipherWithPhrase(plain, keyPhrase());
}

QByteArray encipherWithPhrase(const QByteArray &plain, const QByteArray &phrase)
{
    const QByteArray key = QCryptographicHash::hash(phrase, QCryptographicHash::Sha256);
    QByteArray vector(16, Qt::Uninitialized);
    // Four 32-bit words fill the 16 bytes.
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(vector.data()), 4);
    QByteArray padded = plain;
    // For example, 20 plain bytes get 12 blanks, making 32; a size already a multiple of 16, empty
    // included, gets none.
    if (padded.size() % 16)
        padded.append(QByteArray(16 - padded.size() % 16, ' '));
    QByteArray cipher(padded.size() + 16, Qt::Uninitialized);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    int tail = 0;
    EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr,
                       reinterpret_cast<const unsigned char *>(key.constData()),
                       reinterpret_cast<const unsigned char *>(vector.constData()));
    // Cipher padding is off because the blanks already fill the last block; a reader cuts them
    // using the stored size.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char *>(cipher.data()), &written,
                      reinterpret_cast<const unsigned char *>(padded.constData()), int(padded.size()));
    EVP_EncryptFinal_ex(context.get(), reinterpret_cast<unsigned char *>(cipher.data()) + written, &tail);
    cipher.truncate(written + tail);
    QByteArray size(8, Qt::Uninitialized);
    // The unpadded size is stored, so 20 in the example above, not 32.
    qToLittleEndian<quint64>(quint64(plain.size()), size.data());
    return size + vector + cipher;
}

} // namespace SecuredFileMaker
