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

// What of a long text (an answer's body) goes to a log: at most limit
// characters, masked, and when it is longer a note of how many were left
// out. The text is cut before it is masked, with room for a value that
// runs across the cut.
QString LogExcerpt(const QString& text, int limit = 4096);
