#pragma once
// The invoice editor's item lists in files: all lines written to an item-list
// file (the in-memory data packet in UTF-8 XML, ".tvxszlaxml") and lines
// appended from such a file or imported from the "XLSToDS" sheet of a
// spreadsheet (.xls or .xlsx).

#include <QString>
#include <QStringList>

class TClientDataSet;
class TDataSet;

namespace SzamlaTetelFajl {

inline constexpr const char* AlapFajlNev = "szamlatetelek.tvxszlaxml";
inline constexpr const char* Munkalap = "XLSToDS";

// The position of the text in the list, compared case-insensitively; -1.
int SzovegIndex(const QString& Text, const QStringList& List);

// Writes every line of Tetelek (its data fields) to the file through the
// staging table Mentes.
void TetelekMentese(TDataSet* Tetelek, TClientDataSet* Mentes, const QString& FajlNev);
// Fills Mentes from the file: a spreadsheet (by its extension) through
// TetelekTablazatImport, any other file as an item-list packet that must
// hold every data field of Tetelek (else the message and false).
bool TetelekBeolvasasa(TDataSet* Tetelek, TClientDataSet* Mentes, const QString& FajlNev);
// Mentes from the sheet "XLSToDS": the seven columns with the types of the
// item table's fields, texts cut to their sizes, cell errors collected into
// one question. True when the lines are to be taken over.
bool TetelekTablazatImport(TDataSet* Tetelek, TClientDataSet* Mentes, const QString& FajlNev);
// Appends each row of Mentes to Tetelek (same-named fields) and posts it;
// the cursor returns to the first line.
void TetelekAtvetele(TClientDataSet* Mentes, TDataSet* Tetelek);

// The editor's two buttons: "Mentés" and "Betöltés" with their dialogs and
// messages.
void TetelListaMentes(TDataSet* Tetelek, TClientDataSet* Mentes);
void TetelListaBetoltes(TDataSet* Tetelek, TClientDataSet* Mentes);

}  // namespace SzamlaTetelFajl
