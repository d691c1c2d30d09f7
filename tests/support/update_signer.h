#pragma once

#include <QByteArray>

// An Ed25519 key pair made for one test run, to sign update files the way
// the release process does.
class UpdateSigner
{
public:
    UpdateSigner();
    ~UpdateSigner();
    UpdateSigner(const UpdateSigner &) = delete;
    UpdateSigner &operator=(const UpdateSigner &) = delete;

    // The 32 raw bytes of the public key, base64-encoded.
    QByteArray publicKeyBase64() const;
    // Makes the program trust this key (environment TALVO_UPDATE_PUBLIC_KEY).
    void trustInProgram() const;
    // The 64-byte signature of `data`, base64-encoded.
    QByteArray sign(const QByteArray &data) const;

private:
    struct evp_pkey_st *m_key = nullptr;
};
