/*
 * Holds one Ed25519 key, generated through OpenSSL's EVP interface when the object is made. The
 * public half is handed to the program through the environment, and the private half signs data.
 */
#include "update_signer.h"

#include <openssl/evp.h>

UpdateSigner::UpdateSigner()
{
    EVP_PKEY_CTX *context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    // When generation fails, m_key stays null.
    if (context && EVP_PKEY_keygen_init(context) == 1)
        EVP_PKEY_keygen(context, &m_key);
    EVP_PKEY_CTX_free(context);
}

UpdateSigner::~UpdateSigner()
{
    EVP_PKEY_free(m_key);
}

QByteArray UpdateSigner::publicKeyBase64() const
{
    QByteArray raw(32, '\0');
    size_t size = static_cast<size_t>(raw.size());
    // size comes back as the number of bytes written (32 for an Ed25519 key) and is used to trim
    // raw.
    EVP_PKEY_get_raw_public_key(m_key, reinterpret_cast<unsigned char *>(raw.data()), &size);
    return raw.left(static_cast<qsizetype>(size)).toBase64();
}

void UpdateSigner::trustInProgram() const
{
    qputenv("TALVO_UPDATE_PUBLIC_KEY", publicKeyBase64());
}

QByteArray UpdateSigner::sign(const QByteArray &data) const
{
    QByteArray signature(64, '\0');
    size_t size = static_cast<size_t>(signature.size());
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    // Ed25519 takes no separate digest, so the digest argument is null and the data is signed in
    // one EVP_DigestSign call.
    if (EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key) == 1)
        EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &size,
                       reinterpret_cast<const unsigned char *>(data.constData()), static_cast<size_t>(data.size()));
    EVP_MD_CTX_free(context);
    return signature.toBase64();
}
