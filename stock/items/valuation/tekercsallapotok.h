#pragma once
// The state codes of stock packages (reels, pallets, lots): their names,
// the usable ones, and the state that blocks use with a message.

#include <QString>
#include <QStringList>

class TClientDataSet;

namespace TekercsAllapotok {

// Fills the data set with the state table (kod, nev; index "pri" on kod),
// first row current, read-only.
void TekercsAllapotokTabla(TClientDataSet* DataSet);
// The name of a state; empty for an unknown code.
QString TekercsAllapotNev(int Kod);
void HasznalhatoTekercsAllapotLista(QStringList& Lista);
bool TekercsAllapotHasznalhato(int Kod);
// "1,5,60,70,72,90,92", for an in list on the state column.
QString HasznalhatoTekercsAllapotok();
bool TekercsSelejtDontesUzenet(int Kod, QString& Uzenet);
// Frees the shared state table (at the end of the program).
void TekercsAllapotTablaFelszabaditas();

}  // namespace TekercsAllapotok
