#pragma once
// Ed25519 signatures of files, detached and Base64-encoded.
//
// Ed25519 signs a message in one piece, so a file is signed through its
// SHA-512 digest: the signed message is "TVXSIG1\n" followed by the 64 digest
// bytes. The same message is made with the OpenSSL tool:
//   openssl dgst -sha512 -binary FILE, prefixed with "TVXSIG1\n", then
//   openssl pkeyutl -sign -rawin -inkey KEY

#include <QByteArray>
#include <QString>

namespace signing {

// The message that a file's signature covers.
QByteArray FileSignatureMessage(const QString& FileName);

// Creates a new key pair as PEM files (PKCS#8 private key, mode 0600; SPKI
// public key). Raises Exception when a file exists already or cannot be written.
void GenerateKeyPair(const QString& PrivateKeyFile, const QString& PublicKeyFile);

// The detached signature of the file as Base64 text. Raises Exception on a
// bad key or an unreadable file.
QString SignFile(const QString& FileName, const QByteArray& PrivateKeyPem);

// True when SignatureBase64 is a valid signature of the file by the key.
// Never raises: a missing, malformed or wrong signature, a bad key or an
// unreadable file give false, with the reason in ErrorText.
bool VerifyFileSignature(const QString& FileName, const QString& SignatureBase64,
                         const QByteArray& PublicKeyPem, QString* ErrorText = nullptr);

}  // namespace signing
