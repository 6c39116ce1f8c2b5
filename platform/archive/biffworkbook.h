#pragma once
// Reading the cells of one sheet from the workbook stream of a BIFF5 or
// BIFF8 (.xls) file, walked record by record without any table sized from
// the file: a record is read only within its own length, a string only
// within its record and the CONTINUE records that follow it, and only the
// cells that hold a value are kept (sparse), so the memory taken grows with
// the cells present, never with a sheet's declared dimensions.
//
// Cells come as numbers (double), texts or null: a number under a date
// format as "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS"; a Boolean as
// 0 or 1; an error value as null; a formula as its stored result.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

namespace biffworkbook {

// At most this many strings in the shared-string table, and this many cells
// kept from a sheet.
constexpr qint64 MaxSharedStrings = 1000000;
constexpr qint64 MaxCells = 1000000;

// The cells by row and column (from 0). Row 0 is read whole; a later row
// only up to the last column of row 0 that holds a value (HeaderWidth).
using TCells = QMap<int, QMap<int, QVariant>>;

// The sheet named (case-insensitively) of the workbook stream; nullopt when
// there is no worksheet of that name. A record cut short, a string running
// past its record, an index outside the shared-string table, a cell outside
// A1:IV65536, an encrypted workbook or one past the limits raise Exception
// with the reason (in Hungarian, the cell named where there is one).
std::optional<TCells> ReadSheetCells(const QByteArray& Stream, const QString& SheetName);

}  // namespace biffworkbook
