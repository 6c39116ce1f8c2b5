#pragma once
// Delimited text (CSV and tab-separated) read into and written from a table
// of texts, and TKXTextDataObject, the in-memory table that import forms
// read their input through. Row 0 holds the column names, the rows after it
// the data.
//
// Reading: the delimiter ends a field, CR LF, CR or LF a row; between
// quotes delimiters and line breaks are text and a doubled quote is one
// quote character. Every field is trimmed (characters up to the blank
// removed at both ends, inside quotes too). Trailing blank header names are
// dropped; blank data rows disappear; data rows are padded or cut to the
// header's column count.
//
// Writing: a cell already enclosed in the quote loses that pair, its quotes
// are doubled and it is enclosed; cells are joined by the delimiter and
// every line ends with CR LF. With an empty quote cells are written as they
// are.
//
// Files are read in the system ANSI code page (windows-1250), or as UTF-8
// (UTF-16) when they start with that byte-order mark; they are written in
// windows-1250 without a byte-order mark.

#include "base/kxtextfiles.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

class TDataSet;

using TKXTextRecArray = QList<TStringDynArray>;

namespace kxtextfiles {

// Raises "No delimiter!", "Empty CSV Text!" or "Empty CSV header!".
TKXTextRecArray ParseCSVText(const QString& Text, const QString& Delimiter, const QString& Quote);
// Checks the separators ("Same Quote or Delimiter or Line Delimiter!"),
// reads the file and parses it.
TKXTextRecArray LoadCSVFileToRows(const QString& FileName, const QString& Delimiter,
                                  const QString& Quote);
// Raises "Invalid data to save!" for no rows, then checks the separators.
// Rows are written with the cells they have.
QString BuildCSVText(const TKXTextRecArray& Rows, const QString& Delimiter, const QString& Quote);
void SaveRowsToCSVFile(const QString& FileName, const TKXTextRecArray& Rows,
                       const QString& Delimiter, const QString& Quote);

}  // namespace kxtextfiles

// The text table's cells in one text: each cell's characters one after
// another and where each cell ends, row by row; every row has Cols cells.
// A cell becomes a string of its own only when it is read.
struct TKXTextCells {
    QString Text;
    std::vector<qsizetype> Ends;
    qsizetype Cols = 0;
    qsizetype Rows = 0;

    QStringView Cell(qsizetype Row, qsizetype Col) const
    {
        const qsizetype i = Row * Cols + Col;
        const qsizetype b = i > 0 ? Ends[size_t(i - 1)] : 0;
        return QStringView(Text).sliced(b, Ends[size_t(i)] - b);
    }
    void Append(QStringView Cell)
    {
        Text += Cell;
        Ends.push_back(Text.size());
    }
};

class TKXTextDataObject {
public:
    TKXTextDataObject();
    ~TKXTextDataObject();

    // The field separator (default TAB) and the quote (default '"'); both
    // may be longer than one character; an empty quote means no quoting.
    const QString& Delimiter() const { return FDelimiter; }
    void SetDelimiter(const QString& Value) { FDelimiter = Value; }
    const QString& Quote() const { return FQuote; }
    void SetQuote(const QString& Value) { FQuote = Value; }

    void Clear();
    bool IsEmpty() const { return FEmpty; }
    // Number of data rows; -1 while no rows are held.
    int Count() const { return int(FData.Rows) - 1; }
    int FieldCount() const;
    // First header cell equal to the name without regard to case; -1, or
    // "Az adott oszlopnév ("<name>") nem létezik!" with aShowErrorOnMissingField.
    int FieldIndex(const QString& aFieldName, bool aShowErrorOnMissingField = false) const;
    bool IsFieldExists(const QString& aFieldName) const;
    // Names separated by ";": the first missing one raises.
    void CheckForFields(const QString& FieldNames) const;
    QString GetFieldNames(int Index) const;
    // Data rows count from 0.
    QString GetValueByFieldIndex(int aRowIdx, int aFieldIndex) const;
    QString GetValues(int aRowIdx, const QString& aField) const;
    QString GetValueEx(int aRowIdx, const QString& aField, const QString& aDefValue,
                       bool aFieldMustExists) const;

    // A failed parse keeps the table held before.
    void AssignFromCSVString(const QString& CSVString);
    void LoadFromCSVString(const QString& CSVString);
    void LoadFromCSVFile(const QString& aFileName);
    // As LoadFromCSVFile, with the separator check first.
    void LoadFromTabSepTextFile(const QString& FN);
    QString SaveToCSVString() const;
    void SaveToCSVFile(const QString& FN) const;

    // The fields' texts of HowManyRecords records from the current one (all
    // records for HowManyRecords < 1); no names: every field. The data set
    // is opened when closed and stays on its record.
    void LoadFromDataSet(TDataSet* DataSet, const QStringList& FieldNames, int HowManyRecords);
    // Rows padded or cut to the header; fewer than two rows or an empty
    // header raise "Hibás szövegtömb!" (the table is cleared first).
    void LoadFromTextArray(const TKXTextRecArray& TextArray);
    // Puts the data set (opened when closed) into edit state and sets the
    // text of every field named in the header; does not post.
    void CopyToRecord(int aRowIdx, TDataSet* aDataSet) const;
    // Appends and posts one record per data row.
    void CopyToDataSet(TDataSet* aDataSet) const;

private:
    void CheckNotEmpty() const;
    void CheckRowIndex(int aRowIdx) const;

    TKXTextCells FData;
    bool FEmpty = true;
    QString FDelimiter;
    QString FQuote;
};
