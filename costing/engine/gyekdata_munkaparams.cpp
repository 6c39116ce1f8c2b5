// A new job's starting parameters from its quote and partner, and the
// job-level helpers: exchange rate, partner, roll-packing defaults and the
// ordered copies of flexo parts.
#include "gyekdata_munkaparams.h"

#include "gyekdata_mezok.h"
#include "gyekdatamodule.h"
#include "kalkszamok.h"

#include "base/kxtextfiles.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <QDateTime>

#include <memory>
#include "hooks/quoteshooks.h"
#include "platform/core/utf8.h"

using GyekMezok::Ir;
using KalkSzamok::B;
using KalkSzamok::F;
using KalkSzamok::I;
using KalkSzamok::S;
using KalkSzamok::Van;

namespace {

bool Zup() { return TervixCommonTools::IsNyomdaIn({325, 485}); }

}  // namespace

// Copies the category's figures into the job row. When there is no query, or it is closed or
// empty, zeros are written instead, so the figures of a category set earlier do not linger. The
// row is not posted here.
void TGyekData::setkategDataZUP(TDataSet* dsMunka, int Kateg)
{
    TTervixQuery* k = TervixCommonTools::GetTaskategQuery(Kateg);
    const bool van = k && k->Active() && !k->IsEmpty();
    auto v = [&](const char* Name) { return van ? k->FieldByName(L(Name))->AsFloat() : 0.0; };
    Ir(dsMunka, "kategfed", v("fedezet"));
    Ir(dsMunka, "termekkateg", van ? k->FieldByName(L("kod"))->AsInteger() : 0);
    Ir(dsMunka, "Digit", v("digit"));
    Ir(dsMunka, "plotter", v("plotter"));
    Ir(dsMunka, "ofszet", v("ofszet"));
    Ir(dsMunka, "zupanyag", v("Zupanyag"));
    Ir(dsMunka, "zupmuv", v("Zupmuv"));
    Ir(dsMunka, "fomanyag", v("fomanyag"));
    Ir(dsMunka, "formmuv", v("formmuv"));
}

// Expects dsMunka on a row that accepts writes; it fills the row, posts it, and then adds the
// partner's own costs as munkaktg rows. The order matters in several places, since later steps
// read back or override what earlier ones wrote.
void TGyekData::SetMunkaParams(TDataSet* dsMunka, int pkod, int kategkod, bool TaskaLesz, const QString& aCim)
{
    using namespace TervixCommonTools;
    using GyekDataModule::AdmParam;
    // GetPartnerCodeFormMunka asks for a quote's partner only from 1 upwards, so -1 stands for no
    // quote.
    if (TaskaLesz)
        Ir(dsMunka, "ajanlat", -1);
    Ir(dsMunka, "cim", aCim);
    Ir(dsMunka, "arfolyam", AdmParam.arfolyam);
    Ir(dsMunka, "kelt", QDateTime::currentDateTime());
    // A default unit text containing a backslash is not used as it is; the translation of "db"
    // takes its place.
    const QString kift = GyekDataModule::DefaMunkaFt.contains(QLatin1Char('\\'))
                             ? kxsimpletranstools::GlobalTransTool()->CrossTransEx(QStringLiteral("db"))
                             : GyekDataModule::DefaMunkaFt;
    Ir(dsMunka, "kift", kift);
    const bool zup = Zup();
    // Must come before the margins, because kategfed is read back from the row below and added to
    // fedezet.
    if (zup)
        setkategDataZUP(dsMunka, kategkod);
    for (const char* n : {"Elokeszit", "Nyomas", "Koteszet", "Anyag", "Alvall"})
        Ir(dsMunka, n, 0.0);
    Ir(dsMunka, "Ok", false);

    TTervixPartnerData* p = GetPartnerData(pkod);
    auto pf = [&](const char* Name) { return p->FieldByName(L(Name))->AsFloat(); };
    if (Van(dsMunka, L("egyeb")))
        Ir(dsMunka, "egyeb", pf("egyeb"));
    if (Nyomda1Kod() == Nyomda.kod) {
        Ir(dsMunka, "Jut1", pf("Jut1"));
        Ir(dsMunka, "Jut3", pf("Jut3"));
        Ir(dsMunka, "Jut2", 0.0);
        Ir(dsMunka, "Jut4", 0.0);
        Ir(dsMunka, "Jut5", 0.0);
        // Overrides the partner's egyeb written just above, so this step has to stay after it.
        Ir(dsMunka, "egyeb", 2.0);
    }
    const double kategfed = zup ? F(dsMunka, L("kategfed")) : 0;
    // With lfed set the partner's own margins apply, otherwise the general ones from AdmParam. In
    // the Zup installations surgosfed keeps the bare margin and fedezet also gets the category's:
    // 20 with kategfed 5 gives surgosfed 20 and fedezet 25.
    if (p->FieldByName(L("lfed"))->AsBoolean()) {
        Ir(dsMunka, "fedezet", pf("fed"));
        if (zup) {
            Ir(dsMunka, "surgosfed", pf("fed"));
            Ir(dsMunka, "fedezet", pf("fed") + kategfed);
        }
        Ir(dsMunka, "afedezet", pf("fedanyag"));
        Ir(dsMunka, "fedalv", pf("fedalv"));
    } else {
        if (zup) {
            Ir(dsMunka, "surgosfed", double(AdmParam.fedmuv));
            Ir(dsMunka, "fedezet", AdmParam.fedmuv + kategfed);
        } else {
            Ir(dsMunka, "fedezet", double(AdmParam.fedmuv));
        }
        Ir(dsMunka, "afedezet", double(AdmParam.fedanyag));
        Ir(dsMunka, "fedalv", double(AdmParam.fedalv));
    }
    if (Van(dsMunka, L("jutalek")))
        Ir(dsMunka, "jutalek", pf("jutalek"));
    // Comes after both margin branches, as either of them would write afedezet again.
    if (IsCsomagoloNyomda() && I(dsMunka, L("mun_techkod")) == 70)
        Ir(dsMunka, "afedezet", 0.0);
    dsMunka->Post();

    // Created on first use, owned by the data module and kept for later jobs; only its parameter
    // changes.
    if (!parKtg)
        parKtg = CreateTervixQuery(this, QStringLiteral("select * from parktg where partner=:kod"));
    if (TervixQuery::ReopenByParam(parKtg, QStringLiteral("kod"), pkod, false)) {
        // The condition 1=0 opens an empty set that serves for appending only, so no existing cost
        // row is loaded.
        std::unique_ptr<TTervixQuery> uj(CreateTervixQuery(nullptr, QStringLiteral("select * from munkaktg where 1=0"),
                                                           true, QStringLiteral("id"),
                                                           QStringLiteral("munkaktg_id_seq")));
        uj->Open();
        const int munka = I(dsMunka, L("kod"));
        for (parKtg->First(); !parKtg->Eof(); parKtg->Next()) {
            uj->Append();
            Ir(uj.get(), "kod", munka);
            // A negative ktg says that the row has no cost type behind it. MuveletFrissites skips
            // such rows, so the partner's price and name survive a refresh.
            Ir(uj.get(), "ktg", -1);
            Ir(uj.get(), "ar", F(parKtg, L("ft")));
            Ir(uj.get(), "muvelet", 3);
            Ir(uj.get(), "nev", S(parKtg, L("nev")));
            Ir(uj.get(), "tipus", 3);
            Ir(uj.get(), "perdb", 1.0);
            Ir(uj.get(), "taskan", B(parKtg, L("taskane")));
            Ir(uj.get(), "db", 1.0);
            Ir(uj.get(), "mennyiseg", 1.0);
            uj->Post();
        }
        uj->Close();
    }
    parKtg->Close();
}

// An unknown job gives 1, which leaves amounts unchanged when multiplied; for an existing job the
// stored rate is returned as it is.
double TGyekData::GetMunkaArfolyam(int mkod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select arfolyam from munka where kod=:kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(mkod);
    q->Open();
    return q->IsEmpty() ? 1 : F(q.get(), L("arfolyam"));
}

// The partner of the job's taska takes precedence over that of its quote. The result is -1 for a
// closed or empty data set, or when the row has neither; a quote also counts for nothing while its
// hook is not set.
int TGyekData::GetPartnerCodeFormMunka(TDataSet* dsMunka)
{
    if (!dsMunka->Active() || dsMunka->IsEmpty())
        return -1;
    int result = -1;
    const int ajanlat = I(dsMunka, L("ajanlat"));
    if (ajanlat >= 1 && QuotesHooks.AjanlatPartnerProc)
        result = QuotesHooks.AjanlatPartnerProc(ajanlat);
    const int taska = I(dsMunka, L("taska"));
    if (taska >= 1)
        return TervixCommonTools::GetTaskaData(taska)->daPartnerKod();
    return result;
}

void TGyekData::SetPartnerTekNyom(TDataSet* dsTag, int pkod)
{
    TTervixPartnerData* p = TervixCommonTools::GetPartnerData(pkod);
    if (p->Letezik())
        PartnerTekNyomIras(dsTag, p);
}

// Writes only what the partner has stated, so values already in the part row stay where the
// partner's are empty or zero. The row is left unposted.
void TGyekData::PartnerTekNyomIras(TDataSet* dsTag, const TDataSet* p)
{
    const QString tekmod = S(p, L("tekmod"));
    if (!tekmod.isEmpty())
        Ir(dsTag, "tekmod2", tekmod);
    const QString fotojel = S(p, L("fotojel"));
    if (!fotojel.isEmpty())
        Ir(dsTag, "fotojel", fotojel);
    if (I(p, L("dudakod")) > 0)
        Ir(dsTag, "dudakod", I(p, L("dudakod")));
    const double kulso = F(p, L("dudakulso"));
    // A roll diameter of at least 1 wins over copies per roll. With dudakulso 300 and par_tekpld
    // 1000 the row gets type 2 and 300; with dudakulso 0 it gets type 1 and 1000. These types
    // select the branch in TekercsMennyisegek.
    if (kulso < 1 && F(p, L("par_tekpld")) > 0) {
        Ir(dsTag, "tekmennytipus", 1);
        Ir(dsTag, "tekmennyiseg", F(p, L("par_tekpld")));
    } else if (kulso >= 1) {
        Ir(dsTag, "tekmennytipus", 2);
        Ir(dsTag, "tekmennyiseg", kulso);
    }
}

// ATagkod is matched against tag.munka, so it has to be a job's kod. Only parts still holding the
// old count follow the change: when a job goes from 5000 to 6000, a part ordered at 2000 keeps its
// 2000.
void TGyekData::SetTagFlexoPld(int ATagkod, int aRegiPld, int aUjPld)
{
    if (!GyekDataModule::TechnologiaKapcsolok[7] || aRegiPld <= 0 || aUjPld == aRegiPld)
        return;
    // Bound values, and the change is recorded in the audit columns.
    TervixQuery::ExecSQLParams(
        QStringLiteral("update tag set rendelt = :uj, x_mod_user = :user, x_mod_date = now() where tag.munka = :munka "
                       "and tag.rendelt = :regi and rendelesme = 1 and techkod = 40"),
        {QStringLiteral("uj"), QStringLiteral("user"), QStringLiteral("munka"), QStringLiteral("regi")},
        {aUjPld, TervixCommonTools::AktUserKod, ATagkod, aRegiPld});
}
