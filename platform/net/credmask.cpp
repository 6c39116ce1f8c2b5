#include "platform/net/credmask.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

const QString Masked = QStringLiteral("***");

// Part of a name that marks its value as a credential.
#define TVX_SECRET_WORD "(?:secret|token(?![-_]?type)|passw|pwd|api[-_]?key|credential)"

// Replaces capture group `group` of every match with "***".
QString MaskGroup(const QString& text, const QRegularExpression& re, int group)
{
    QString out;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart(group) < 0)
            continue;
        out += QStringView(text).mid(last, m.capturedStart(group) - last);
        out += Masked;
        last = m.capturedEnd(group);
    }
    if (last == 0)
        return text;
    out += QStringView(text).mid(last);
    return out;
}

const QList<QPair<QRegularExpression, int>>& Rules()
{
    static const QList<QPair<QRegularExpression, int>> rules = [] {
        const auto opts = QRegularExpression::CaseInsensitiveOption
                          | QRegularExpression::MultilineOption;
        QList<QPair<QRegularExpression, int>> r;
        // Header lines (any "...Authorization" header); an authorization scheme
        // ("Bearer", "Basic") stays visible.
        r.append({QRegularExpression(
                      QStringLiteral("^[ \\t]*(?:[\\w-]*authorization[ \\t]*:[ \\t]*(?:[A-Za-z0-9_-]+[ \\t]+(?=\\S))?"
                                     "|(?:set-)?cookie[ \\t]*:[ \\t]*"
                                     "|[\\w-]*" TVX_SECRET_WORD "[\\w-]*[ \\t]*:[ \\t]*(?=[^\\s\"]))"
                                     "([^\\r\\n]*)"),
                      opts),
                  1});
        // JSON members with a string value (an unterminated value at the end of
        // a cut-off text too).
        r.append({QRegularExpression(
                      QStringLiteral("\"[^\"\\\\\\r\\n]*" TVX_SECRET_WORD "[^\"\\\\\\r\\n]*\"\\s*:\\s*\"((?:[^\"\\\\]|\\\\.)*)"),
                      opts),
                  1});
        // Form fields and query parameters.
        r.append({QRegularExpression(
                      QStringLiteral("(?:^|(?<=[?&;,\\s]))[\\w.\\[\\]-]*" TVX_SECRET_WORD "[\\w.\\[\\]-]*=([^&\\s]*)"),
                      opts),
                  1});
        // Multipart form fields: the value after the part's header block.
        r.append({QRegularExpression(
                      QStringLiteral("name=\"[^\"]*" TVX_SECRET_WORD "[^\"]*\"[^\\r\\n]*\\r?\\n(?:[^\\r\\n]+\\r?\\n)*\\r?\\n([^\\r\\n]*)"),
                      opts),
                  1});
        // XML elements.
        r.append({QRegularExpression(
                      QStringLiteral("<([\\w:.-]*" TVX_SECRET_WORD "[\\w:.-]*)(?:\\s[^<>]*)?>([^<]*)"),
                      opts),
                  2});
        // User and password in an address.
        r.append({QRegularExpression(QStringLiteral("\\b[a-z][a-z0-9+.-]*://([^/\\s@]+)@"), opts), 1});
        return r;
    }();
    return rules;
}

} // namespace

QString MaskCredentials(const QString& text)
{
    QString s = text;
    for (const auto& rule : Rules())
        s = MaskGroup(s, rule.first, rule.second);
    return s;
}

QString SafeUrl(const QString& url)
{
    const QUrl u(url);
    if (!u.isValid())
        return MaskCredentials(url);
    return MaskCredentials(u.toString(QUrl::RemoveUserInfo));
}

QString LogExcerpt(const QString& text, int limit)
{
    if (text.size() <= limit)
        return MaskCredentials(text);
    return MaskCredentials(text.left(limit + 4096)).left(limit)
           + QStringLiteral("\r... (további %1 karakter nem került a naplóba)").arg(text.size() - limit);
}
