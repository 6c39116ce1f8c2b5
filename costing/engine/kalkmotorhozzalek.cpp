// The engine's band prices of cost types, shape ratios and the spoilage
// surcharge over cost rows.
#include "kalkmotor.h"

#include "gyekdatamodule.h"
#include "kalkszamok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

using KalkSzamok::B;
using KalkSzamok::F;
using KalkSzamok::Felfele;
using KalkSzamok::I;
using KalkSzamok::S;

// ---- the engine's band prices

double TKalkMotor::KtgSavosAr(double aMennyiseg)
{
    // The cost type is the row localKtg stands on; nothing here looks it up, so the caller has to
    // position the cache first.
    TClientDataSet* ktg = GyekData->localKtg;
    // The partner's cost category selects its own price list in both bands.
    const QString feltetel = TervixCommonTools::IsPartnerProgram()
                                 ? QStringLiteral("ktgar_kateg=") + QString::number(FKtgkateg)
                                 : QString();
    const double menny = double(Felfele(aMennyiseg));
    const int kod = I(ktg, QStringLiteral("Kod"));
    // With prices 10 from 100 and 8 from 200, a quantity of 150 costs 9 in the proportional mode
    // and 10 in the plain one below.
    if (S(ktg, QStringLiteral("savtipus")) == QStringLiteral("Sávon belül arányos"))
        return KalkMotor::LocalSavosAranyosErtek(GyekData->localKtgAr, kod, QStringLiteral("kod"), QStringLiteral("dbtol"),
                                                 QStringLiteral("ar"), feltetel, menny);
    return KalkMotor::LocalSavosErtek(GyekData->localKtgAr, kod, QStringLiteral("kod"), QStringLiteral("dbtol"),
                                      QStringLiteral("ar"), feltetel, menny);
}

// Picks one of the columns ear1 to ear4 from the current row of localKtg. The match is exact, so
// an empty or unlisted size, or "a4" in lower case, takes ear1.
double TKalkMotor::KtgMeretAr(const QString& aMeret)
{
    int oszlop = 1;
    if (aMeret == QStringLiteral("A4"))
        oszlop = 2;
    else if (aMeret == QStringLiteral("B5"))
        oszlop = 3;
    else if (aMeret == QStringLiteral("A5"))
        oszlop = 4;
    return F(GyekData->localKtg, QStringLiteral("ear") + QString::number(oszlop));
}

double TKalkMotor::AlakArany(int aAlak)
{
    // The query is created on first use and afterwards only reopened with the new code.
    if (!FAlakok) {
        FAlakok.reset(CreateTervixQuery(nullptr, QStringLiteral("select arany from alak where kod=:kod")));
        FAlakok->ParamByName(QStringLiteral("kod"))->SetAsInteger(aAlak);
        FAlakok->Open();
    } else {
        TervixQuery::ReopenByParam(FAlakok.get(), QStringLiteral("kod"), aAlak, false);
    }
    // An unknown shape counts as ratio 1, which leaves a product unchanged; a stored 85 gives
    // 0.85.
    if (FAlakok->IsEmpty())
        return 1;
    return F(FAlakok.get(), QStringLiteral("arany")) / 100;
}

void TKalkMotor::GetKtgHozzalek(double& ABeigiv, double& Ahozzalek, TDataSet* AKtgList, double sav, double& ATeljesIv,
                                bool tagos)
{
    // The results are replaced, not added to, so an empty list returns zeros. KTablaHozzalek and
    // KTablaBeigIv are not reset here and go on growing from call to call.
    ABeigiv = 0;
    Ahozzalek = 0;
    ATeljesIv = 0;
    TClientDataSet* ktg = GyekData->localKtg;
    const bool vqnx = TervixCommonTools::IsNyomda488();
    const QString elotag = tagos ? QStringLiteral("tktg_") : QStringLiteral("mktg_");
    for (AKtgList->First(); !AKtgList->Eof(); AKtgList->Next()) {
        double percent = 0, minimum = 0;
        const int ktgKod = I(AKtgList, QStringLiteral("Ktg"));
        // MinimumIv and KTabla are read from localKtg below, so the cache has to stand on this
        // row's cost type after the check.
        if (GyekData->KtgDataLetezik(ktgKod)) {
            TClientDataSet* hoz = GyekData->localKtgHozzalek;
            // Takes the last row whose dbig is at or below sav; an amount under the lowest
            // threshold gives 0 percent.
            const double p = KalkMotor::LocalSavosErtek(hoz, ktgKod, QStringLiteral("kod"), QStringLiteral("dbig"),
                                                        QStringLiteral("percent"), QString(), sav);
            percent = p;
            // Percentages are summed, not compounded: 3 and 2 give 5.
            Ahozzalek += percent;
            const double minimumIv = F(ktg, QStringLiteral("MinimumIv"));
            const QString nev = QLatin1Char('\t') + S(AKtgList, QStringLiteral("nev")) + QStringLiteral(": ")
                                + FloatToStr(percent);
            // The two sheet sums must stay apart: SetTagKHozzalek divides the ABeigiv kind by the
            // parts on a sheet, but not the full sheets.
            if (I(AKtgList, QStringLiteral("tipus")) == 1) {
                ATeljesIv += minimumIv;
                HozzalekLista << nev + QStringLiteral("%,  Beig. teljes ív: ") + FloatToStr(minimumIv);
            } else {
                ABeigiv += minimumIv;
                HozzalekLista << nev + QStringLiteral("%,  Beig. ív: ") + FloatToStr(minimumIv);
            }
            minimum = minimumIv;
            // A hard-cover row counts twice on purpose of the sums: in the part's surcharge above
            // and in the hard-cover sums here.
            if (GyekDataModule::TechnologiaKapcsolok[1] && B(ktg, QStringLiteral("KTabla")) && tagos) {
                KTablaHozzalek += percent;
                KTablaBeigIv += minimumIv;
                HozzalekLista << QStringLiteral("\tKeménytáblához is");
            }
        }
        // Rows without a known cost type are written too, with zeros, so figures of an earlier run
        // do not stay in them.
        if (vqnx) {
            MezoIras(AKtgList, elotag + QStringLiteral("beigzu"), minimum);
            MezoIras(AKtgList, elotag + QStringLiteral("futaszu"), percent);
            Kiiras(AKtgList);
        }
    }
}
