#pragma once
// Protection of the stored mail passwords (SMTP and proxy, in tervixparams
// and user_smtp_settings) and of every other stored credential, down to the
// installer's cloud settings: AES-256-GCM with a key kept outside the
// database and the program. The key provisioned by the administrator for every
// workstation comes first: tervix4.ini [tervix] "MailSystemKeyFile", by
// default /etc/tervix/mail.key, owned by root or the running user, readable
// by the program users' group, writable by no one else and not readable by
// others. Without it the per-user key serves: "MailKeyFile", by default
// "tervix/mail.key" under the user's configuration folder, readable only by
// its owner and made on the first protect when missing. A company-wide
// password is never protected with the per-user key.
//
// Protected texts begin with "ENC1:" ("ENC1:" and the base64 of nonce,
// cipher text and tag): a password of n UTF-8 bytes takes 5 + 4*ceil((n+28)/3)
// characters, 200 (the width of the password columns) for up to 116 bytes.
// Any other stored text is an older plaintext value and is read as it is;
// saving it protects it.

#include <QString>

namespace MailSecret {

enum class TScope {
    User,      // a user's own row
    Company,   // the company options, read on every workstation
};

// The stored form of Plain; an empty text stays empty. A Company value
// raises when no provisioned key is installed.
QString ProtectSecret(const QString& Plain, TScope Scope = TScope::User);
// The plain text of a stored value: protected values are decrypted, others
// come back unchanged. Raises when a protected value cannot be read (no key
// file, another installation's key, damaged text); the message holds no
// part of the value.
QString UnprotectSecret(const QString& Stored);
// The same for the stored value of a named setting: a value kept in the
// clear is accepted, and a warning naming the setting (never its value) is
// logged once per setting.
QString UnprotectSecret(const QString& Stored, const QString& Setting);
bool IsProtected(const QString& Stored);
// Path of the per-user key file.
QString KeyFilePath();
// Path of the provisioned key file.
QString SystemKeyFilePath();

}  // namespace MailSecret
