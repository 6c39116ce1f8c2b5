#pragma once
// One rule for the text the tree writes for another program (envelopes,
// job tickets, printer scripts, posting files, file names): the characters
// the format cannot carry become blanks and the rest of the value stays;
// escaping, where the format has one, is done after.

#include <QString>

// Control characters (C0; TAB, CR and LF too unless keepLineBreaks),
// U+FFFE, U+FFFF and lone surrogates, each replaced with a blank. The count
// of replacements goes to replaced when given.
QString OutText(const QString& value, bool keepLineBreaks = false, int* replaced = nullptr);

// OutText, then the five XML escapes (& < > " ').
QString OutXml(const QString& value, bool keepLineBreaks = true);

// OutText on one line, then the EDIFACT release character before ? + : '.
QString OutEdifact(const QString& value);
