// The data module's part quantities, on its caches and its core table.
#include "gyekdatamodule.h"

#include "gyekdata_mennyisegek.h"
#include "gyekdata_tekercs.h"

#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"

// These members pass on to the namespace functions of the same name and supply the module's own
// data sets where one is needed: localGep, localKtg or Dudak.
int TGyekData::GetTagMennyiseg(TDataSet* d, TDataSet* m) { return GyekDataModule::GetTagMennyiseg(d, m); }
double TGyekData::GetTagIv(TDataSet* d, TDataSet* m) { return GyekDataModule::GetTagIv(d, m); }
int TGyekData::GetTagProdszam(TDataSet* d) { return GyekDataModule::GetTagProdszam(d); }
double TGyekData::GetTagFlexoProdszam(TDataSet* d) { return GyekDataModule::GetTagFlexoProdszam(d); }
int TGyekData::getTagLeporelloIv(TDataSet* d, TDataSet* m) { return GyekDataModule::getTagLeporelloIv(d, m); }
int TGyekData::GetTagLemezszam(TDataSet* d) { return GyekDataModule::GetTagLemezszam(d); }
int TGyekData::GetTagIvesFordulat(TDataSet* d, TDataSet* m)
{
    return GyekDataModule::GetTagIvesFordulat(d, m, localGep);
}
int TGyekData::GetTagTekLemezszam(TDataSet* d) { return GyekDataModule::GetTagTekLemezszam(d); }
int TGyekData::GetTagTPapirx(TDataSet* d) { return GyekDataModule::GetTagTPapirx(d, localGep); }
int TGyekData::GetTekercsSzam(TDataSet* ATag, int aMennyiseg)
{
    return GyekDataModule::GetTekercsSzam(ATag, aMennyiseg, Dudak);
}
double TGyekData::KtgTablaMennyiseg(TDataSet* ktgtabla) { return GyekDataModule::KtgTablaMennyiseg(ktgtabla); }
double TGyekData::GetPapirMagassag(double aSuly, double aVolumen, int aIvszam)
{
    return GyekDataModule::GetPapirMagassag(aSuly, aVolumen, aIvszam);
}
// Each call returns the same localKtg, so a caller comparing two cost types has to copy the first
// one's values before asking for the second. GepData below shares localGep in the same way.
TClientDataSet* TGyekData::KtgData(int kod)
{
    GyekDataModule::KtgData(localKtg, kod);
    return localKtg;
}
bool TGyekData::KtgDataLetezik(int kod) { return GyekDataModule::KtgDataLetezik(localKtg, kod); }
TClientDataSet* TGyekData::GepData(int kod)
{
    GyekDataModule::GepData(localGep, kod);
    return localGep;
}
// Locate moves localGep to the row it finds, so this check can change the row that an earlier
// GepData caller is looking at.
bool TGyekData::GepDataLetezik(int kod) { return localGep->Locate(QStringLiteral("kod"), kod); }
QString TGyekData::GetGepNev(int AGepkod) { return GyekDataModule::GetGepNev(localGep, AGepkod); }

TTervixQuery* TGyekData::KtgData_(int kod)
{
    // A reference to the namespace-wide pointer, so the query created here is stored there and
    // used again by later calls. It reads ktg directly instead of going through localKtg.
    TTervixQuery*& q = GyekDataModule::GyekKtgQuery;
    if (!q)
        q = CreateTervixQuery(this, QStringLiteral("select * from ktg where kod=:kod"));
    TervixQuery::ReopenByParam(q, QStringLiteral("kod"), kod, false);
    return q;
}
