// Band prices and spoilage surcharges: the least the run needs until the
// full band routines replace this file.

#include "kalkmotor.h"

#include "gyekdatamodule.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"

using namespace TervixCommonTools;
using namespace TervixUtils;

namespace {

// Filters the band table on the key and the band value with bound values
// (no text filter); the caller switches the filter off again.
void SavSzuro(TClientDataSet* t, int kod, const QString& kulcs, const QString& sav,
              std::function<bool(double)> feltetel)
{
    t->SetFiltered(false);
    t->OnFilterRecord = [=](TDataSet* ds, bool& accept) {
        accept = (kulcs.isEmpty() || ds->FieldByName(kulcs)->AsInteger() == kod) &&
                 feltetel(ds->FieldByName(sav)->AsFloat());
    };
    t->SetFiltered(true);
}

void SzuroKi(TClientDataSet* t)
{
    t->SetFiltered(false);
    t->OnFilterRecord = nullptr;
}

}  // namespace

double KalkMotor::SavosErtek(TTervixQuery* aQuery, int aKod, const QString& aErtekMezo, bool aClose, double aSav)
{
    aQuery->Close();
    if (aKod > 0)
        aQuery->ParamByName(QStringLiteral("kod"))->SetValue(aKod);
    aQuery->ParamByName(QStringLiteral("sav"))->SetValue(aSav);
    aQuery->ParamByName(QStringLiteral("savos"))->SetValue(true);
    aQuery->Open();
    aQuery->Last();
    const double v = aQuery->IsEmpty() ? 0 : aQuery->FieldByName(aErtekMezo)->AsFloat();
    if (aClose)
        aQuery->Close();
    return v;
}

double KalkMotor::SavosAranyosErtek(TTervixQuery* aQuery, int aKod, const QString& aErtekMezo, double aSav)
{
    const double a0 = SavosErtek(aQuery, aKod, aErtekMezo, false, aSav);
    if (aQuery->IsEmpty()) {
        aQuery->Close();
        return 0;
    }
    const double s0 = aQuery->FieldByName(QStringLiteral("sav"))->AsFloat();
    aQuery->Close();
    if (aSav == s0)
        return a0;
    aQuery->ParamByName(QStringLiteral("savos"))->SetValue(false);
    aQuery->Open();
    if (aQuery->IsEmpty()) {
        aQuery->Close();
        return a0;
    }
    aQuery->First();
    const double a1 = aQuery->FieldByName(aErtekMezo)->AsFloat();
    const double s1 = aQuery->FieldByName(QStringLiteral("sav"))->AsFloat();
    aQuery->Close();
    return double(BiztonsagosTrunc((a0 + (a1 - a0) * (aSav - s0) / (s1 - s0)) * 100)) / 100;
}

double KalkMotor::LocalSavosErtek(TClientDataSet* aTabla, int aKod, const QString& aKulcsMezo,
                                  const QString& aSavMezo, const QString& aErtekMezo, const QString& aExtraFeltetel,
                                  double aSav)
{
    Q_UNUSED(aExtraFeltetel);
    SavSzuro(aTabla, aKod, aKulcsMezo, aSavMezo, [aSav](double s) { return s <= aSav; });
    aTabla->Last();
    const double v = aTabla->IsEmpty() ? 0 : aTabla->FieldByName(aErtekMezo)->AsFloat();
    SzuroKi(aTabla);
    return v;
}

double KalkMotor::LocalSavosAranyosErtek(TClientDataSet* aTabla, int aKod, const QString& aKulcsMezo,
                                         const QString& aSavMezo, const QString& aErtekMezo,
                                         const QString& aExtraFeltetel, double aSav)
{
    Q_UNUSED(aExtraFeltetel);
    SavSzuro(aTabla, aKod, aKulcsMezo, aSavMezo, [aSav](double s) { return s <= aSav; });
    aTabla->Last();
    if (aTabla->IsEmpty()) {
        SzuroKi(aTabla);
        return 0;
    }
    const double a0 = aTabla->FieldByName(aErtekMezo)->AsFloat();
    const double s0 = aTabla->FieldByName(aSavMezo)->AsFloat();
    if (aSav == s0) {
        SzuroKi(aTabla);
        return a0;
    }
    SavSzuro(aTabla, aKod, aKulcsMezo, aSavMezo, [aSav](double s) { return s > aSav; });
    aTabla->First();
    double v = a0;
    if (!aTabla->IsEmpty()) {
        const double a1 = aTabla->FieldByName(aErtekMezo)->AsFloat();
        const double s1 = aTabla->FieldByName(aSavMezo)->AsFloat();
        v = double(BiztonsagosTrunc((a0 + (a1 - a0) * (aSav - s0) / (s1 - s0)) * 100)) / 100;
    }
    SzuroKi(aTabla);
    return v;
}

double TKalkMotor::KtgSavosAr(double aMennyiseg)
{
    TClientDataSet* k = GyekData->localKtg;
    const int kod = k->FieldByName(QStringLiteral("kod"))->AsInteger();
    const double sav = double(FelfeleKerekit(aMennyiseg));
    if (k->FieldByName(QStringLiteral("savtipus"))->AsString() == QStringLiteral("Sávon belül arányos"))
        return KalkMotor::LocalSavosAranyosErtek(GyekData->localKtgAr, kod, QStringLiteral("kod"),
                                                 QStringLiteral("dbtol"), QStringLiteral("ar"), QString(), sav);
    return KalkMotor::LocalSavosErtek(GyekData->localKtgAr, kod, QStringLiteral("kod"), QStringLiteral("dbtol"),
                                      QStringLiteral("ar"), QString(), sav);
}

double TKalkMotor::KtgMeretAr(const QString& aMeret)
{
    const char* oszlop = aMeret == QStringLiteral("A4") ? "ear2"
                         : aMeret == QStringLiteral("B5") ? "ear3"
                         : aMeret == QStringLiteral("A5") ? "ear4"
                                                         : "ear1";
    return GyekData->localKtg->FieldByName(QLatin1String(oszlop))->AsFloat();
}

void TKalkMotor::GetKtgHozzalek(double& ABeigiv, double& Ahozzalek, TDataSet* AKtgList, double sav,
                                double& ATeljesIv, bool tagos)
{
    ABeigiv = Ahozzalek = ATeljesIv = 0;
    TClientDataSet* hoz = GyekData->localKtgHozzalek;
    for (AKtgList->First(); !AKtgList->Eof(); AKtgList->Next()) {
        const int ktg = AKtgList->FieldByName(QStringLiteral("ktg"))->AsInteger();
        if (!GyekData->KtgDataLetezik(ktg))
            continue;
        SavSzuro(hoz, ktg, QStringLiteral("kod"), QStringLiteral("dbig"), [sav](double d) { return d <= sav; });
        hoz->Last();
        const double percent = hoz->IsEmpty() ? 0 : hoz->FieldByName(QStringLiteral("percent"))->AsFloat();
        SzuroKi(hoz);
        Ahozzalek += percent;
        const double minimum = GyekData->localKtg->FieldByName(QStringLiteral("minimumiv"))->AsFloat();
        const QString nev = AKtgList->FieldByName(QStringLiteral("nev"))->AsString();
        if (AKtgList->FieldByName(QStringLiteral("tipus"))->AsInteger() == 1) {
            ATeljesIv += minimum;
            HozzalekLista << QStringLiteral("\t") + nev + QStringLiteral(": ") + FloatToStr(percent) +
                                 QStringLiteral("%,  Beig. teljes ív: ") + FloatToStr(minimum);
        } else {
            ABeigiv += minimum;
            HozzalekLista << QStringLiteral("\t") + nev + QStringLiteral(": ") + FloatToStr(percent) +
                                 QStringLiteral("%,  Beig. ív: ") + FloatToStr(minimum);
        }
        if (GyekDataModule::TechnologiaKapcsolok[1] && tagos &&
            GyekData->localKtg->FieldByName(QStringLiteral("ktabla"))->AsBoolean()) {
            KTablaHozzalek += percent;
            KTablaBeigIv += minimum;
            HozzalekLista << QStringLiteral("\tKeménytáblához is");
        }
    }
}
