#pragma once
// Plain string routines of the toolkit: string arrays, splitting and joining
// with an optional quote text, counted and quote-aware replacement, line
// breaks, Hungarian accents, character classes and whole text files.
//
// Positions are 1-based. A quote may be empty, meaning no quoting; a text is
// enclosed in a quote when it is at least twice as long as the quote and both
// begins and ends with it. String lists are QStringLists; where a routine
// compares lines the way a default string list does, that is without regard
// to case.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>

using TStringDynArray = QStringList;
using TIntegerDynArray = QList<int>;

namespace kxtextfiles {

// Encodings for writing text files. Ansi is the system ANSI code page
// (windows-1250); Ascii writes '?' for every character above 127.
enum class TTextEncoding { Ansi, Ascii, Utf8, Utf16LE, Utf16BE };

// String arrays and lists

TStringDynArray MakeStringArray(std::initializer_list<QString> Values);
TStringDynArray StringListToArray(const QStringList& List);
void StringArrayToList(const TStringDynArray& Arr, QStringList& List);
void ValuesToList(std::initializer_list<QString> Values, QStringList& List);
// Appends S; with Unique only when no item equals S (case-sensitive).
void AddToStringArray(const QString& S, TStringDynArray& Arr, bool Unique = false);
// Index of the first equal item, -1 when missing.
int IndexOfStringArray(const QString& S, const TStringDynArray& Arr, bool CaseSensitive = false);
// Raises EConvertError "'x' is not a valid integer value" for a bad item.
TIntegerDynArray StrArrayToIntArray(const TStringDynArray& Arr);
// Splits Text into lines (CR LF, CR or LF) and adds them with AddStringsTo.
void AddTextLines(const QString& Text, QStringList& Target, bool Unique = false, bool Bulk = true,
                  Qt::CaseSensitivity TargetCase = Qt::CaseInsensitive);
// With Unique adds only the lines not yet in Target, compared the way Target
// compares (TargetCase). Bulk only says whether to add all at once.
void AddStringsTo(const QStringList& Source, QStringList& Target, bool Unique = false,
                  bool Bulk = true, Qt::CaseSensitivity TargetCase = Qt::CaseInsensitive);
// Drops empty lines (judged after trimming when TrimLines). Only when a line
// was dropped is the list replaced by the kept (and then trimmed) lines.
void RemoveEmptyLines(QStringList& List, bool TrimLines = false);

// Joining and splitting

QString JoinStrings(const QStringList& List, const QString& Separator,
                    const QString& Quote = QString(), bool KeepEmpty = false);
QString JoinValues(std::initializer_list<QString> Values, const QString& Separator,
                   const QString& Quote = QString(), bool KeepEmpty = false);
QString JoinStringArray(const TStringDynArray& Arr, const QString& Separator,
                        const QString& Quote = QString(), bool KeepEmpty = false);
// Encloses Text in Quote unless Quote is empty or Text is already enclosed;
// quotes inside Text are not doubled.
QString QuoteText(const QString& Text, const QString& Quote);
// False for an empty quote.
bool IsQuotedText(const QString& Text, const QString& Quote);
QString UnquoteText(const QString& Text, const QString& Quote);
// "a,b," gives a, b and an empty piece; "" gives none. A piece holding the
// quote at least twice keeps only what lies between its first and last quote.
// TrimItems trims the pieces at both ends.
void SplitToList(const QString& Text, const QString& Separator, QStringList& List,
                 const QString& Quote = QString(), bool TrimItems = false);
void SplitToStringArray(const QString& Text, const QString& Separator, TStringDynArray& Arr,
                        const QString& Quote = QString(), bool TrimItems = false);
// First position at or after From where SubStr occurs outside quotes, 0 when
// none (also for an empty SubStr or a From beyond S).
int PosOutsideQuotesEx(const QString& SubStr, const QString& S, int From, const QString& Quote,
                       bool CaseSensitive);
int PosOutsideQuotes(const QString& SubStr, const QString& S, int From, const QString& Quote);
void AppendWithSeparator(QString& S, const QString& Separator, const QString& Item,
                         bool SkipEmpty = true);
QString ConcatWithSeparator(const QString& S, const QString& Separator, const QString& Item,
                            bool SkipEmpty = true);

// Replacement and normalising

// Count -1 replaces all occurrences, a positive Count at most that many, 0
// none; inserted text is never searched again.
QString ReplaceStrCount(const QString& Text, const QString& OldPattern, const QString& NewPattern,
                        bool CaseSensitive, int Count);
QString ReplaceTextCount(const QString& Text, const QString& OldPattern, const QString& NewPattern,
                         int Count);
// Every CR LF, lone CR and lone LF becomes one CR LF.
QString NormalizeLineBreaks(const QString& Text);
QString ReplaceLineBreaks(const QString& Text, const QString& Replacement);
// Line breaks, TABs and spaces each become Replacement.
QString ReplaceWhiteSpace(const QString& Text, const QString& Replacement);
// Characters 1 to 31 other than TAB, LF and CR become Replacement; with
// VTAsCR a vertical tab becomes CR first.
QString ReplaceControlChars(const QString& Text, const QString& Replacement, bool VTAsCR = false);
QString RemoveNulChars(const QString& Text);
QString RemoveHungarianAccents(const QString& Text);
QString CapitalizeFirst(const QString& Text);
QString PadText(const QString& Text, int Length, bool PadLeft, QChar PadChar = u' ');
// Every line prefixed by Indent spaces and ended with CR LF.
QString IndentLines(const QString& Text, int Indent);
// S becomes S + CR LF + Indent spaces + Text.
void AppendIndentedLine(int Indent, const QString& Text, QString& S);
bool StartsWithStr(const QString& Text, const QString& Prefix, bool CaseSensitive = false);
bool EndsWithStr(const QString& Text, const QString& Suffix, bool CaseSensitive = false);

// Characters

bool IsDigitChar(QChar C);
bool IsASCIILetter(QChar C);
// The lower-case form is a to z; accented letters are not Latin letters here.
bool IsLatinLetter(QChar C);
bool IsDigitsOnly(const QString& Text);   // true for an empty text
QString ExtractDigits(const QString& Text);

// Whole files and 8-bit strings. Writing replaces the file; failures raise
// EInOutError "Cannot create file ..." or "Cannot open file ...".

void SaveTextToFileUTF8(const QString& FileName, const QString& Text);   // no byte-order mark
void SaveTextToFileEnc(const QString& FileName, const QString& Text,
                       TTextEncoding Encoding = TTextEncoding::Ansi);    // no byte-order mark
// Reads the file in the system ANSI code page; a file that starts with a
// UTF-8 or UTF-16 byte-order mark is read in that encoding instead.
QString LoadTextFromFile(const QString& FileName);
// The text of a file's bytes as LoadTextFromFile reads them.
QString DecodeFileText(const QByteArray& Bytes);
// Whether the bytes start with a UTF-8 or UTF-16 byte-order mark.
bool HasByteOrderMark(const QByteArray& Bytes);
void SaveAnsiStringToFile(const QString& FileName, const QByteArray& Data);
QByteArray LoadAnsiStringFromFile(const QString& FileName);
QByteArray ToAnsiString(const QString& Text);

}  // namespace kxtextfiles

// Fills a template text from a name=value dictionary. At each position the
// first entry (in list order) whose name matches the text there, without
// regard to case, is replaced by its value; replaced text is not scanned
// again; entries with an empty name never match.
class TKXSimpleStringReplacer {
public:
    TKXSimpleStringReplacer();
    ~TKXSimpleStringReplacer();

    const QString& TheText() const { return FTheText; }
    void SetTheText(const QString& Value) { FTheText = Value; }
    // name=value lines that the caller fills.
    QStringList& ReplDict() { return FReplDict; }
    const QStringList& ReplDict() const { return FReplDict; }

    QString SearchAndReplace() const;

private:
    QString FTheText;
    QStringList FReplDict;
};

// The delimited-text table of this unit.
#include "base/kxtextdataobject.h"
