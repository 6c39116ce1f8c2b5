#pragma once
// Rich text (RTF) to and from Qt's rich-text document: fonts, sizes, bold,
// italic, underline, strike-through, colours, super- and subscript,
// alignment, indents, paragraph spacing, line spacing, bullet and numbered
// lists and simple tables. Pictures, objects, headers, footers and style
// sheets are skipped when read.
//
// Reading: \'hh is a byte in the code page of the current font's
// \fcharset, else in the document's \ansicpg, else in windows-1250 (the
// system's ANSI code page); \uN is a UTF-16 unit followed by \ucN fallback
// characters within its group; \binN data is skipped; numbers are clamped
// (sizes to Word's largest font). Bullets come from Word's list tables, from the older \pn
// paragraph numbering, and from paragraphs that start with a bullet and a
// tab (the form some converters write). Text that does not start with
// "{\rtf" is read as plain text.
//
// Writing: \ansicpg1250; characters of windows-1250 as \'hh, the rest as
// \uN with "?" as fallback, control characters as \'hh; bullets in the \pn form with a "pntext" for
// readers that do not know it; lines end in CR LF.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextCursor;
class QTextDocument;

namespace rtf {

// The text starts (after blanks) with "{\rtf".
bool IsRtf(const QString& text);

// Replaces the document's content with the text.
void ReadRtf(const QString& text, QTextDocument* doc);
// The same for the bytes of a file: bytes above 127 outside escapes are in
// the declared code page.
void ReadRtfBytes(const QByteArray& bytes, QTextDocument* doc);
// Inserts the text at the cursor, formatting kept.
void InsertRtf(QTextCursor& cursor, const QString& text);

// The document as RTF (7-bit text).
QString WriteRtf(const QTextDocument* doc);

// The text's lines: each paragraph and each line break ends a line; a table
// row is one line with its cells separated by tabs.
QStringList PlainLines(const QString& text);

}  // namespace rtf
