/*
 * Checks a file against an Ed25519 signature with OpenSSL. The base64 public key comes from the
 * environment or a built-in default. The signature may be raw or base64, and the file is
 * memory-mapped and verified in one call.
 */
#include "core/installer_signature.h"

#include <QFile>
#include <memory>
#include <openssl/evp.h>

namespace InstallerSignature {

namespace {

constexpr int kKeySize = 32;
constexpr int kSignatureSize = 64;

struct KeyDeleter
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct ContextDeleter
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};

// Exactly 64 bytes are taken as raw. Anything else is trimmed and decoded as base64. Invalid
// characters abort decoding, and the wrong size then fails the check in verifyFile.
QByteArray rawSignature(const QByteArray &signature)
{
    if (signature.size() == kSignatureSize)
        return signature;
    return QByteArray::fromBase64(signature.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
}

} // namespace

QByteArray publicKey()
{
    // The environment variable takes precedence whenever it is non-empty.
    const QByteArray fromEnv = qgetenv("TALVO_UPDATE_PUBLIC_KEY");
    return QByteArray::fromBase64(fromEnv.isEmpty() ? QByteArray(TALVO_UPDATE_PUBLIC_KEY_DEFAULT) : fromEnv);
}

bool verifyFile(const QString &path, const QByteArray &signature, const QByteArray &key)
{
    const QByteArray raw = rawSignature(signature);
    // Wrong key or signature sizes fail before the file is opened.
    if (key.size() != kKeySize || raw.size() != kSignatureSize)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    // An empty file is not mapped. Later a static byte stands in as the data pointer, with length
    // 0.
    const uchar *content = size > 0 ? file.map(0, size) : nullptr;
    if (size > 0 && !content)
        return false;
    std::unique_ptr<EVP_PKEY, KeyDeleter> pkey(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(key.constData()), kKeySize));
    std::unique_ptr<EVP_MD_CTX, ContextDeleter> context(EVP_MD_CTX_new());
    // Ed25519 uses no separate digest, so the digest argument is null and verification happens in
    // a single EVP_DigestVerify call.
    if (!pkey || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
        return false;
    static const unsigned char empty = 0;
    // Only a return value of 1 means the signature matches. Zero or a negative value means false.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(raw.constData()), kSignatureSize,
                            content ? content : &empty, static_cast<size_t>(size))
        == 1;
}

} // namespace InstallerSignature
