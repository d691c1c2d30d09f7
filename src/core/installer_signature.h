#pragma once

#include <QByteArray>
#include <QString>

// Authenticity of downloaded update files: the web site serves a detached
// Ed25519 signature of every file as "<file>.sig"; it is checked against the
// public key compiled into the program (the environment variable
// TALVO_UPDATE_PUBLIC_KEY, base64 of the 32 key bytes, replaces it for tests).
namespace InstallerSignature {

QByteArray publicKey();

// True when `signature` (raw 64 bytes, or their base64 text) is a valid
// signature of the file's content under `key` (32 raw bytes).
bool verifyFile(const QString &path, const QByteArray &signature, const QByteArray &key = publicKey());

} // namespace InstallerSignature
