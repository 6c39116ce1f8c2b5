#pragma once
// Protection of the stored mail passwords (SMTP and proxy, in tervixparams
// and user_smtp_settings): AES-256-GCM with a key of the installation kept
// in a key file outside the database and the program, readable only by its
// owner. The file's path comes from tervix4.ini [tervix] "MailKeyFile";
// by default "tervix/mail.key" under the user's configuration folder. The
// key is made on the first protect when the file is missing.
//
// Protected texts begin with "ENC1:" ("ENC1:" and the base64 of nonce,
// cipher text and tag): a password of n UTF-8 bytes takes 5 + 4*ceil((n+28)/3)
// characters, 200 (the width of the password columns) for up to 116 bytes.
// Any other stored text is an older plaintext value and is read as it is;
// saving it protects it.

#include <QString>

namespace MailSecret {

// The stored form of Plain; an empty text stays empty.
QString ProtectSecret(const QString& Plain);
// The plain text of a stored value: protected values are decrypted, others
// come back unchanged. Raises when a protected value cannot be read (no key
// file, another installation's key, damaged text); the message holds no
// part of the value.
QString UnprotectSecret(const QString& Stored);
bool IsProtected(const QString& Stored);
// Path of the key file in use.
QString KeyFilePath();

}  // namespace MailSecret
