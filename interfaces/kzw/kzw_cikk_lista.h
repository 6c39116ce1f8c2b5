#pragma once
// The customer engine's articles for the costing side: the highest price of
// an article with its currency, the picked article taken from the result
// data sets, and the local record of the articles used (vqnx_cikktorzs).

#include <QString>

class TDataSet;
struct TKZWCikkRecord;

namespace KZW_Cikk_Lista {

// The highest price of the article: the largest of its settlement, supplier
// and base-currency prices compared in forints, returned in its own
// currency; the settlement price ("HUF") when every price is 0. False with
// the error text when the engine fails or a currency has no rate.
bool KZW_ArLekerdezes(const QString& Cikkszam, double& Ar, QString& Deviza, QString& Hiba);

// Empties code, name, price and currency; leaves the rest.
void ClearKZWCikkRecord(TKZWCikkRecord& Cikk);
// The current article of Cikkek with its price from Arak (the rows of that
// article): the first row's price and currency, or the largest base-currency
// price in "HUF" when that is greater. Without an article the record is
// cleared.
void CikkRekord(TDataSet* Cikkek, TDataSet* Arak, TKZWCikkRecord& Cikk);
// Records the article in vqnx_cikktorzs (the name of a known code updated).
bool SaveToOwnTable(const QString& Cikkszam, const QString& Nev);

}  // namespace KZW_Cikk_Lista
