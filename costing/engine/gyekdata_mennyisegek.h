#pragma once
// Quantities of one job part that the costing routines and the part
// editors share: pieces, sheets, products per sheet, plates, press passes,
// web width and rolls, and positioned access to the cached cost types and
// machines. Nothing here writes to the database.

#include <QString>

class TDataSet;

namespace GyekDataModule {

int GetTagMennyiseg(const TDataSet* d, const TDataSet* m);
double GetTagIv(const TDataSet* d, const TDataSet* m);
int GetTagProdszam(const TDataSet* d);
double GetTagFlexoProdszam(const TDataSet* d);
int getTagLeporelloIv(const TDataSet* d, const TDataSet* m);
int GetTagLemezszam(const TDataSet* d);
// localGep: the machine cache ("kod", "werk").
int GetTagIvesFordulat(const TDataSet* d, const TDataSet* m, TDataSet* localGep);
int GetTagTekLemezszam(const TDataSet* d);
int GetTagTPapirx(const TDataSet* d, TDataSet* localGep);
double KtgTablaMennyiseg(const TDataSet* ktgtabla);
double GetPapirMagassag(double aSuly, double aVolumen, int aIvszam);

// The caches positioned on a code. When the code is missing the cache
// stays where it was: ask KtgDataLetezik first.
TDataSet* KtgData(TDataSet* localKtg, int kod);
bool KtgDataLetezik(TDataSet* localKtg, int kod);
TDataSet* GepData(TDataSet* localGep, int kod);
// "???" for a code not in the cache.
QString GetGepNev(TDataSet* localGep, int AGepkod);

}  // namespace GyekDataModule
