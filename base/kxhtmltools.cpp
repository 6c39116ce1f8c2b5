/*
 * Builds the opening and closing parts of HTML 4.01 pages, turns plain text into HTML or URL form,
 * and checks and splits e-mail addresses. A page is put together by the caller: a header, the
 * content, then CloseHTMLPage with the same WithBody value, so that the BODY tags pair up. The
 * functions keep no state between calls and return text as QString, so writing it out in the
 * declared charset is left to the caller.
 */
#include "base/kxhtmltools.h"
#include "base/kxrovid.h"

#include "base/kxtextfiles.h"
#include "platform/core/codepage.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"

namespace kxhtmltools {

namespace {

using KxRovid::CRLF;

const QString DocType = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">");

QString LanguageLine(const QString& Language)
{
    return Format(QStringLiteral("<META HTTP-EQUIV=\"Content-Language\" content=\"%s\">"), {Language});
}

QString CharsetLine(const QString& Charset)
{
    return Format(QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" content=\"text/html; charset=%s\">"),
                  {Charset});
}

void EncodeLine(const QString& Line, QString& Out)
{
    for (const QChar c : Line) {
        const char16_t u = c.unicode();
        // Escapes markup signs and control characters as decimal references padded to three
        // digits: "<" becomes "&#060;" and a tab becomes "&#009;".
        if (u < 32 || u == u'<' || u == u'>' || u == u'&' || u == u'"') {
            Out += QStringLiteral("&#");
            Out += QString::number(int(u)).rightJustified(3, u'0');
            Out += u';';
        } else {
            Out += c;
        }
    }
}

bool IsAsciiAlnum(QChar c)
{
    // ASCII only, so accented letters do not pass in e-mail addresses.
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
}

}  // namespace

QString HTMLPageHeader(const QString& Language, const QString& Charset, bool WithBody)
{
    QString s = DocType + CRLF + QStringLiteral("<HTML>") + CRLF + QStringLiteral("<HEAD>") + CRLF;
    if (!Language.isEmpty())
        s += CRLF + QStringLiteral("    ") + LanguageLine(Language) + CRLF;
    s += CRLF + QStringLiteral("    ") + CharsetLine(Charset) + CRLF;
    s += CRLF + QStringLiteral("</HEAD>");
    // Without the body the text ends right after "</HEAD>", with no line break, so the caller adds
    // its own before a BODY tag with attributes.
    if (WithBody)
        s += CRLF + QStringLiteral("<BODY>") + CRLF;
    return s;
}

QString HTMLPageHeaderHu(bool WithBody, const QString& HeadExtra)
{
    // HeadExtra goes into the head unchanged, and an empty one leaves a blank line. The page
    // declares windows-1250, so it has to be saved in that code page for accented letters to show
    // correctly.
    QString s = DocType + CRLF + QStringLiteral("<HTML>") + CRLF + QStringLiteral("   <HEAD>") + CRLF
                + QStringLiteral("       ") + LanguageLine(QStringLiteral("hu")) + CRLF
                + QStringLiteral("       ") + CharsetLine(QStringLiteral("windows-1250")) + CRLF
                + HeadExtra + CRLF + QStringLiteral("   </HEAD>");
    if (WithBody)
        s += CRLF + QStringLiteral("<BODY>");
    return s;
}

QString CloseHTMLPage(bool WithBody)
{
    QString s;
    if (WithBody)
        s += CRLF + QStringLiteral("</BODY>");
    s += CRLF + QStringLiteral("</HTML>");
    return s;
}

QString TextToHTML(const QString& Text, bool LineBreaksAsBR, bool EmptyAsNbsp)
{
    // Lines are split before encoding, because EncodeLine would turn CR and LF into character
    // references instead of breaks.
    const QStringList lines = KxRovid::SplitLines(Text);
    const QString joint = LineBreaksAsBR ? QStringLiteral("<br>") : CRLF;
    QString result;
    result.reserve(Text.size() + Text.size() / 8 + 8);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            result += joint;
        EncodeLine(lines.at(i), result);
    }
    // The test is on the finished result, so a text of one blank stays a blank and does not become
    // "&nbsp;".
    if (result.isEmpty() && EmptyAsNbsp)
        return QStringLiteral("&nbsp;");
    return result;
}

QString URLEncodeAnsi(const QString& Text)
{
    // The text becomes code page bytes first, so an accented letter yields the escape of its ANSI
    // byte and not of its UTF-8 sequence. A blank becomes "%20", not "+".
    return QString::fromLatin1(codepage::EncodeAnsi(Text).toPercentEncoding());
}

QString ReplaceAllText(const QString& Text, const QString& OldPattern, const QString& NewPattern)
{
    return kxtextfiles::ReplaceTextCount(Text, OldPattern, NewPattern, -1);
}

bool IsValidEMailPart(const QString& Text)
{
    if (Text.isEmpty())
        return false;
    static const QString specials = QStringLiteral("!#$%&'*+-/=?^_`{|}~");
    const qsizetype n = Text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = Text.at(i);
        if (IsAsciiAlnum(c) || specials.contains(c))
            continue;
        // A dot must stand between other characters: "a.b" passes, while ".a", "a." and "a..b"
        // fail.
        if (c == u'.' && i > 0 && i < n - 1 && Text.at(i - 1) != u'.')
            continue;
        return false;
    }
    return true;
}

bool IsValidEMail(const QString& Text)
{
    const QStringList parts = Trim(Text).split(u'@');
    // Exactly one "@" gives two parts; none or several fail here, before the parts are indexed.
    if (parts.size() != 2)
        return false;
    // The part after the "@" follows the same character rules but also needs a dot, so a bare host
    // name such as "localhost" is refused.
    return IsValidEMailPart(parts.at(0)) && parts.at(1).contains(u'.')
           && IsValidEMailPart(parts.at(1));
}

void SplitEMailAddress(const QString& Text, QString& Address, QString& DisplayName)
{
    // The outputs are cleared before Text is read, so Text must not be the same string as either
    // of them.
    Address.clear();
    DisplayName.clear();
    QString rest = Trim(Text);
    if (rest.isEmpty())
        return;
    bool quotedName = false;
    if (rest.startsWith(u'"')) {
        const qsizetype close = rest.indexOf(u'"', 1);
        // Without a closing quote the remainder is all display name, and the address stays empty.
        if (close < 0) {
            DisplayName = Trim(rest.mid(1));
            rest.clear();
        } else {
            DisplayName = Trim(rest.mid(1, close - 1));
            rest = rest.mid(close + 1);
        }
        quotedName = true;
    }
    rest = Trim(rest);
    const qsizetype lt = rest.indexOf(u'<');
    // With no angle bracket, whatever is left after a quoted name is taken whole as the address.
    if (lt < 0) {
        Address = rest;
        return;
    }
    // A quoted name wins: text between its closing quote and "<" is dropped.
    if (!quotedName)
        DisplayName = Trim(rest.left(lt));
    const qsizetype gt = rest.indexOf(u'>', lt + 1);
    // A missing ">" is tolerated, and the address runs to the end of the text.
    if (gt < 0) {
        Address = Trim(rest.mid(lt + 1));
        return;
    }
    Address = Trim(rest.mid(lt + 1, gt - lt - 1));
    // Text behind the ">" is not lost but handed on to the display name, with a blank as
    // separator.
    kxtextfiles::AppendWithSeparator(DisplayName, QStringLiteral(" "), Trim(rest.mid(gt + 1)));
}

}  // namespace kxhtmltools
