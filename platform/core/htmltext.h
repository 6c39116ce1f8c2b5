#pragma once
// The text of an HTML page or body, read in one pass so that a hostile one
// costs no more than its size.

#include <QString>
#include <QStringView>

// Tags out, block elements and line breaks as new lines, table cells apart by
// a tab, blanks collapsed outside <pre>, the contents of head-only elements,
// scripts and comments left out, character references decoded.
QString HtmlToPlainText(QStringView Html);
