#pragma once
// HTML 4.01 page heads and tails, text and URL encoding for HTML, and
// e-mail address checks and splitting.

#include <QString>

namespace kxhtmltools {

// Document type, <HTML>, <HEAD>, the Content-Language line (when Language
// is not empty), the Content-Type line with Charset, </HEAD> and, with
// WithBody, <BODY>.
QString HTMLPageHeader(const QString& Language, const QString& Charset, bool WithBody);
// The Hungarian head (Content-Language "hu", charset windows-1250) with
// HeadExtra inside the head.
QString HTMLPageHeaderHu(bool WithBody, const QString& HeadExtra = QString());
// CR LF + "</BODY>" (WithBody), then CR LF + "</HTML>".
QString CloseHTMLPage(bool WithBody);
// Characters below 32 and < > & " become "&#" + three digits + ";". The
// lines are joined with "<br>" (LineBreaksAsBR) or CR LF; an empty result
// is "&nbsp;" with EmptyAsNbsp.
QString TextToHTML(const QString& Text, bool LineBreaksAsBR = true, bool EmptyAsNbsp = false);
// The windows-1250 bytes of the text (characters it lacks become '?'),
// percent-encoded: letters, digits and "-._~" stay, all else is %XX.
QString URLEncodeAnsi(const QString& Text);
// Every occurrence replaced, without regard to case.
QString ReplaceAllText(const QString& Text, const QString& OldPattern, const QString& NewPattern);
bool IsValidEMail(const QString& Text);
// Letters, digits, the characters of "!#$%&'*+-/=?^_`{|}~" and single dots
// inside the text; false for an empty text.
bool IsValidEMailPart(const QString& Text);
// "Name" <address>, Name <address>, <address> (name), or a bare address.
void SplitEMailAddress(const QString& Text, QString& Address, QString& DisplayName);

}  // namespace kxhtmltools
