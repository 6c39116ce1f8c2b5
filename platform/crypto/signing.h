#pragma once
// Ed25519 signatures of files together with the fields that describe them,
// detached and Base64-encoded.
//
// Ed25519 signs a message in one piece, so a file is signed through its
// SHA-512 digest. The signed message is, byte for byte:
//   "TVXSIG2\n"
//   each field in UTF-8 followed by "\n" (a field may hold no line break)
//   the 64 bytes of the file's SHA-512 digest
// The same message is made with the shell and the OpenSSL tool:
//   printf 'TVXSIG2\n%s\n%s\n' FIELD1 FIELD2 > MSG
//   openssl dgst -sha512 -binary FILE >> MSG
//   openssl pkeyutl -sign -rawin -inkey KEY -in MSG

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace signing {

// The message that a signature of the fields and a file of that SHA-512
// digest covers. Raises Exception when a field holds a line break or the
// digest is not 64 bytes.
QByteArray SignatureMessage(const QStringList& Fields, const QByteArray& Sha512);
// The same for a file, which is read for its digest.
QByteArray FileSignatureMessage(const QString& FileName, const QStringList& Fields);

// Creates a new key pair as PEM files (PKCS#8 private key, mode 0600; SPKI
// public key). Raises Exception when a file exists already or cannot be written.
void GenerateKeyPair(const QString& PrivateKeyFile, const QString& PublicKeyFile);

// The detached signature of a message as Base64 text. Raises Exception on a
// bad key.
QString SignMessage(const QByteArray& Message, const QByteArray& PrivateKeyPem);
// The signature of the fields and the file. Raises Exception on a bad key,
// a bad field or an unreadable file.
QString SignFile(const QString& FileName, const QStringList& Fields, const QByteArray& PrivateKeyPem);

// True when SignatureBase64 is a valid signature of the message by the key.
// Never raises: a missing, malformed or wrong signature or a bad key give
// false, with the reason in ErrorText.
bool VerifyMessage(const QByteArray& Message, const QString& SignatureBase64, const QByteArray& PublicKeyPem,
                   QString* ErrorText = nullptr);
// The same for the fields and a file; an unreadable file or a bad field
// gives false as well.
bool VerifyFileSignature(const QString& FileName, const QStringList& Fields, const QString& SignatureBase64,
                         const QByteArray& PublicKeyPem, QString* ErrorText = nullptr);

}  // namespace signing
