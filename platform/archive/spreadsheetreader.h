#pragma once
// Reading one worksheet of a spreadsheet file: the BIFF workbooks (.xls,
// through libfreexl) and the Office Open XML ones (.xlsx, a ZIP of XML
// parts), told apart by their first bytes. The first row of the sheet holds
// the column headers; cells come as numbers (double), texts or null.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace spreadsheetreader {

struct TSheet {
    QStringList Headers;
    QList<QVariantList> Rows;   // each as long as Headers
};

// Raises Exception when the file cannot be read, is of neither kind or has
// no sheet of that name (compared case-insensitively).
TSheet ReadSheet(const QString& FileName, const QString& SheetName);

}  // namespace spreadsheetreader
