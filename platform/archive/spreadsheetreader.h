#pragma once
// Reading one worksheet of a spreadsheet file: the BIFF workbooks (.xls, a
// compound file read by biffworkbook.h) and the Office Open XML ones
// (.xlsx, a ZIP of XML parts), told apart by their first bytes. The first row of the sheet holds
// the column headers; cells come as numbers (double), texts or null.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace spreadsheetreader {

struct TSheet {
    QStringList Headers;
    // Each row up to its last cell under a header that holds a value (at
    // most as long as Headers: read the cells with value()); rows without
    // any such cell are left out.
    QList<QVariantList> Rows;
};

// Raises Exception when the file cannot be read, is of neither kind or has
// no sheet of that name (compared case-insensitively). Limits checked
// before the work: a .xls file of at most 128 MB, its container checked
// whole (see compoundfile.h) before its records are walked, at most a
// million kept cells and shared strings (biffworkbook.h); a part of a .xlsx
// inflated to at most 128 MB; cell and row references within
// A1:XFD1048576, a reference outside named in the error. Only cells that hold a value are kept.
TSheet ReadSheet(const QString& FileName, const QString& SheetName);

}  // namespace spreadsheetreader
