/*
 * Binds one row of the table felhasznalo, chosen by its kod key, to a record object, and rewrites
 * SQL that uses older table and field names. The record class hands its query and key name to the
 * base class, whose accessors the typed getters read through. The SQL helpers do not depend on it:
 * the list form joins its lines and passes them to the text form, which does the replacing.
 */
#include "framework/tervixuserdata.h"

#include "platform/db/fields.h"

#include <QStringList>

TTervixUserData::TTervixUserData(QObject* AOwner)
    : TTervixRekordData(AOwner, QStringLiteral("select * from felhasznalo where kod=:kod"), QStringLiteral("kod"))
{
}

bool TTervixUserData::VanHTMLAlairasa() const
{
    // Letezik comes first so that the field is looked up only for an existing record. The test is
    // for NULL, so a stored empty text counts as present.
    return Letezik() && !FBN(QStringLiteral("alairas"))->IsNull();
}

namespace TervixUserData {

namespace {

// Replaces every occurrence of From (any case) in a piece of SQL outside
// quotes.
QString ReplacePlain(const QString& text, const QString& from, const QString& to)
{
    QString out = text;
    out.replace(from, to, Qt::CaseInsensitive);
    return out;
}

}  // namespace

void ConvertLegacySQLText(QString& Text)
{
    static const std::pair<QString, QString> words[] = {
        {QStringLiteral("usertabla"), QStringLiteral("felhasznalo")},
        {QStringLiteral("usermezo"), QStringLiteral("userkod")},
        {QStringLiteral("nojoinoptimize"), QString()},
        {QStringLiteral("joinoptimizecosts"), QString()},
        {QStringLiteral("CheckLimit"), QStringLiteral(" limit 1")},
    };
    // Split into plain pieces and quoted literals ('...' and "..."; a doubled
    // quote stays inside its literal); only plain pieces change.
    QStringList pieces;
    QList<bool> quoted;
    int i = 0;
    const int n = int(Text.size());
    while (i < n) {
        const QChar c = Text[i];
        if (c == u'\'' || c == u'"') {
            int j = i + 1;
            while (j < n) {
                if (Text[j] == c) {
                    if (j + 1 < n && Text[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unclosed literal runs to the end of the text and stays unchanged.
            const int end = j < n ? j + 1 : n;
            pieces << Text.mid(i, end - i);
            quoted << true;
            i = end;
        } else {
            int j = i;
            while (j < n && Text[j] != u'\'' && Text[j] != u'"')
                ++j;
            pieces << Text.mid(i, j - i);
            quoted << false;
            i = j;
        }
    }
    for (int k = 0; k < pieces.size(); ++k)
        if (!quoted[k])
            for (const auto& [from, to] : words)
                pieces[k] = ReplacePlain(pieces[k], from, to);
    Text = pieces.join(QString());
}

void ConvertLegacySQL(QStringList& List)
{
    // Joining first lets a literal that spans several lines be seen as one. An empty list comes
    // back holding one empty line.
    QString text = List.join(QStringLiteral("\r\n"));
    ConvertLegacySQLText(text);
    List = text.split(QStringLiteral("\r\n"));
}

QString SQLFalseText()
{
    return QStringLiteral("False");
}

QString SQLTrueText()
{
    return QStringLiteral("True");
}

}  // namespace TervixUserData
