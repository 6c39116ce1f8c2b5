#pragma once
// Masking of credential values in texts that go to a log: authorization and
// cookie headers, and every header, form field, query parameter, JSON member,
// multipart field or XML element whose name speaks of a secret, a token or a
// password. The names stay, the values become "***".

#include <QString>

QString MaskCredentials(const QString& text);

// The address with its user and password removed and credential parameters
// masked, fit for an error text.
QString SafeUrl(const QString& url);
