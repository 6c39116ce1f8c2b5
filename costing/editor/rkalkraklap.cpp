/*
 * Builds two layouts of a pallet label over the same two queries and picks one by the
 * installation's profile. The constructor lays out both; most of the values are functions, not
 * texts, and read the job bag, the parts and the group row when they are called. Elokeszites
 * supplies that data and has to run before the report is printed. The caller's Csoport dataset is
 * only pointed to, so it must stay open on the wanted row until printing is done.
 */
#include "costing/editor/rkalkraklap.h"

#include "costing/editor/riportelemek.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"

#include <QVariant>

#include <functional>
#include "platform/core/utf8.h"

using RiportElemek::Ertek;
using RiportElemek::Felirat;
using TervixCommonTools::CrossTrans;

namespace {

// A null dataset or an absent field gives an empty text, so a label can be evaluated before
// Elokeszites has set the group.
QString MezoSzoveg(const TDataSet* d, const char* n)
{
    const TField* f = d ? d->FindField(L(n)) : nullptr;
    return f ? f->AsString() : QString();
}
QString N(const TDataSet* d, const char* n)
{
    const TField* f = d ? d->FindField(L(n)) : nullptr;
    // A null number prints as nothing, not as 0.
    return f && !f->IsNull() ? FloatToStr(f->AsFloat()) : QString();
}

QString Anyag(const TDataSet* c)
{
    return N(c, "papirsuly") + L(" g/m2 ") + MezoSzoveg(c, "papirnev") + L(" '") + MezoSzoveg(c, "szi") + L("'");
}

QString NyersMeret(const TDataSet* c)
{
    QString s = N(c, "papirx") + L(" x ") + N(c, "papiry");
    // Only the Csomagolo profile has a third size; the grouped query selects papirz under the same
    // flag. Sizes of 700, 1000 and 2 then print as "700 x 1000 x 2".
    if (TNyomdaProfil::Aktualis().Csomagolo())
        s += L(" x ") + N(c, "papirz");
    return s;
}

}  // namespace

namespace RKalkRaklap {

bool TagCsoportban(const TDataSet* t, const TDataSet* c)
{
    auto f = [](const TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsFloat(); };
    // These are compared as numbers and exactly, with no tolerance, so one differing value puts
    // the part outside the group. FieldByName is used here, so both datasets are expected to have
    // all seven fields.
    for (const char* n : {"gep", "papirsuly", "papirx", "papiry", "vagottx", "vagotty", "vagas"})
        if (f(t, n) != f(c, n))
            return false;
    return MezoSzoveg(t, "papirnev").trimmed() == MezoSzoveg(c, "papirnev").trimmed();
}

}  // namespace RKalkRaklap

TRKalkRaklapForm::TRKalkRaklapForm(QObject* AOwner) : QObject(AOwner)
{
    // The queries get no owner because the unique_ptr members delete them.
    Taska.reset(CreateTervixQuery(nullptr, L("select * from taska where szam=:szam")));
    // A part's own type name wins; when it is empty or null, the name from tagtip is used.
    Tagok.reset(CreateTervixQuery(
        nullptr, L("select tag.*, coalesce(nullif(tag.tipusnev, ''), tagtip.nev) as tnev from tag "
                   "left join tagtip on tagtip.kod=tag.tipus "
                   "where tag.munka=:munka order by tag.kod")));
    NagyReport = new TQuickRep(this);
    NagyReport->SetName(L("NagyReport"));
    MorvakReport = new TQuickRep(this);
    MorvakReport->SetName(L("MorvakReport"));
    // The layouts come after the queries because both hand Tagok to their report.
    NagyInit();
    MorvakInit();
}

TRKalkRaklapForm::~TRKalkRaklapForm() = default;

TQuickRep* TRKalkRaklapForm::Report() const
{
    return TNyomdaProfil::Aktualis().Csalad114() ? MorvakReport : NagyReport;
}

std::function<QString()> TRKalkRaklapForm::Adat(const char* Mi)
{
    // The key is copied into the function, which is called long after this method has returned.
    const QString mi = L(Mi);
    return [this, mi]() -> QString {
        // The group is read at the time of the call. Adat itself runs in the constructor, when
        // FCsoport is still null, so capturing its value there would leave the label empty.
        const TDataSet* c = FCsoport;
        if (mi == L("taskaszam") || mi == L("cim"))
            return MezoSzoveg(Taska.get(), mi.toUtf8().constData());
        // An empty or non-numeric partner text becomes code 0 for the lookup.
        if (mi == L("partner"))
            return RiportElemek::PartnerCeg(MezoSzoveg(Taska.get(), "partner").toInt());
        if (mi == L("anyag"))
            return Anyag(c);
        if (mi == L("nyers"))
            return NyersMeret(c);
        if (mi == L("vagott"))
            return N(c, "vagottx") + L(" x ") + N(c, "vagotty");
        if (mi == L("nyersiv") || mi == L("ivszam"))
            return N(c, mi.toUtf8().constData()) + u' ' + CrossTrans(L("ív"));
        // Other keys are taken as field names of the group row, as with gepnev.
        return MezoSzoveg(c, mi.toUtf8().constData());
    };
}

void TRKalkRaklapForm::NagyInit()
{
    TQuickRep* r = NagyReport;
    r->SetDataSet(Tagok.get());
    r->PrintIfEmpty = false;
    const bool csomagolo = TNyomdaProfil::Aktualis().Csomagolo();
    TQRBand* cim = r->CreateBand(rbTitle, L("Cim"));
    cim->Height = 330;
    const double x = 190, w = 528;
    // The members share their names with the label helpers Felirat and Ertek; in the loop below,
    // the bare names are the helpers and those after s. are the row's data.
    struct TSor {
        const char* Felirat;
        std::function<QString()> Ertek;
    };
    const TSor sorok[] = {
        {csomagolo ? "Munka kezdete:" : "Nyomás kezdete:",
         [this] {
             const TField* d = Taska->FindField(L("nyomasd"));
             return d && !d->IsNull() ? FormatDateTime(L("yy.mm.dd ddd"), d->AsDateTime()) : QString();
         }},
        {"Táskaszám:", Adat("taskaszam")}, {"Megrendelő:", Adat("partner")},     {"Munka:", Adat("cim")},
        {"Anyag:", Adat("anyag")},          {"Nyers méret:", Adat("nyers")},      {"Vágott méret:", Adat("vagott")},
        {"Nyers ívszám:", Adat("nyersiv")}, {"Vágott ívszám:", Adat("ivszam")}, {"Gép:", Adat("gepnev")},
    };
    double y = 0;
    for (const TSor& s : sorok) {
        // The caption stands 4 pixels lower because its type is smaller, 14 points against 18 for
        // the value.
        Felirat(cim, 0, y + 4, x - 4, CrossTrans(L(s.Felirat)), 14);
        TQRLabel* e = Ertek(cim, x, y, w, s.Ertek, 18);
        e->WordWrap = true;
        e->AutoStretch = true;
        // Smaller type makes room for the third size. The row is found by its untranslated
        // caption, so changing that text in the table means changing it here.
        if (csomagolo && QLatin1String(s.Felirat) == QLatin1String("Nyers méret:"))
            e->Font.PointSize = 16;
        // Ten rows of 33 pixels fill the title band's height of 330 exactly; another row needs a
        // higher band.
        y += 33;
    }

    // The parts of the group; the others are passed over.
    TQRBand* sor = r->CreateBand(rbDetail, L("Tagsor"));
    sor->Height = 28;
    // The placeholder type name, compared in its translated form, is printed as blank.
    Ertek(sor, 0, 2, 250, [this] {
        const QString t = MezoSzoveg(Tagok.get(), "tnev");
        return t == CrossTrans(L("Nincs")) ? QString() : t;
    }, 14);
    Ertek(sor, 252, 2, 150, [this, csomagolo] {
        return csomagolo ? QString() : MezoSzoveg(Tagok.get(), "oldal") + u' ' + CrossTrans(L("oldal"));
    }, 14);
    Ertek(sor, 404, 2, 150, [this, csomagolo] {
        return csomagolo ? QString() : MezoSzoveg(Tagok.get(), "szin1") + L(" + ") + MezoSzoveg(Tagok.get(), "szin2");
    }, 14);
    Ertek(sor, 556, 2, 162, [this] { return N(Tagok.get(), "biv") + u' ' + CrossTrans(L("ív")); }, 14);
    // The report walks through all parts of the calculation, and this switches the line off for
    // parts outside the group. With no group set, no part line prints.
    sor->BeforePrint = [this](TQRBand*, bool& p) { p = FCsoport && RKalkRaklap::TagCsoportban(Tagok.get(), FCsoport); };

    TQRBand* vege = r->CreateBand(rbSummary, L("Osszegzes"));
    vege->Height = 120;
    auto* datum = vege->Add<TQRSysData>(L("Nyomtatva"));
    datum->SetBounds(0, 10, 300, 20);
    datum->Data = qrsDateTime;
    datum->Font.PointSize = 12;
    // The columns are 250 apart and 218 wide, so the last one ends at 718, where the values of the
    // title band end as well.
    const std::pair<const char*, double> alairasok[] = {{"UTALVÁNYOZTA", 0}, {"KIADTA", 250}, {"ÁTVETTE", 500}};
    for (const auto& [f, ax] : alairasok) {
        Felirat(vege, ax, 50, 218, L("................................"), 12);
        Felirat(vege, ax, 76, 218, CrossTrans(L(f)), 12, true);
    }
}

void TRKalkRaklapForm::MorvakInit()
{
    TQuickRep* r = MorvakReport;
    r->SetDataSet(Tagok.get());
    // The parts are not listed in this layout, so the label has to come out even when the
    // calculation has none.
    r->PrintIfEmpty = true;
    TQRBand* fej = r->CreateBand(rbPageHeader, L("Fej"));
    fej->Height = 70;
    Felirat(fej, 0, 0, 718, CrossTrans(L("Kiadott anyag")), 20, true);
    Felirat(fej, 0, 40, 200, CrossTrans(L("Beszállító neve:")), 14);
    Felirat(fej, 200, 40, 518, L("................................................................"), 14);

    TQRBand* cim = r->CreateBand(rbTitle, L("Cim"));
    // Thirteen rows of 30 pixels take 390 of these 400.
    cim->Height = 400;
    const double x = 190, w = 528;
    struct TSor {
        const char* Felirat;
        std::function<QString()> Ertek;
    };
    const TSor sorok[] = {
        {"Dátum:", [] { return FormatDateTime(L("yyyy.mm.dd."), Now()); }},
        {"Táskaszám:", Adat("taskaszam")},
        {"", [this] {
             // This row has no caption; it prints the mark when the field exists and is true, and
             // otherwise stays as an empty line so the rows below keep their places.
             const TField* f = Taska->FindField(L("fsc"));
             return f && f->AsBoolean() ? L("FSC") : QString();
         }},
        {"Megrendelő:", Adat("partner")},
        {"Munka:", Adat("cim")},
        {"Papír:", Adat("anyag")},
        {"Sz.i.:", [this] { return MezoSzoveg(FCsoport, "szi"); }},
        {"Típus:", [] { return QString(); }},
        {"Nyers méret:", Adat("nyers")},
        {"Vágott méret:", Adat("vagott")},
        {"Nyers ívszám:", Adat("nyersiv")},
        {"Vágott ívszám:", Adat("ivszam")},
        {"Gép:", Adat("gepnev")},
    };
    double y = 0;
    for (const TSor& s : sorok) {
        if (*s.Felirat)
            Felirat(cim, 0, y + 4, x - 4, CrossTrans(L(s.Felirat)), 14);
        Ertek(cim, x, y, w, s.Ertek, 18);
        y += 30;
    }
    // The part lines are off in this layout.
    TQRBand* sor = r->CreateBand(rbDetail, L("Tagsor"));
    sor->Height = 0;
    sor->Enabled = false;

    TQRBand* vege = r->CreateBand(rbSummary, L("Osszegzes"));
    vege->Height = 150;
    Felirat(vege, 0, 0, 200, L("PA 08-01/2"), 10);
    Felirat(vege, 518, 0, 200, L("05 01 01"), 10)->Alignment = Qt::AlignRight;
    const char* mezok[] = {"KIADTA:", "VÁGÓ:", "DÁTUM:", "GYEKES:"};
    double yy = 30;
    for (const char* m : mezok) {
        Felirat(vege, 0, yy, 150, CrossTrans(L(m)), 12, true);
        yy += 28;
    }
    // Lines up with the fourth caption: 30 + 3 * 28 = 114. Reordering the captions above means
    // moving this value too.
    Ertek(vege, 150, 30 + 3 * 28, 400, [this] { return RiportElemek::FelhasznaloNev(MezoSzoveg(Taska.get(), "userkod").toInt()); },
          12);
}

void TRKalkRaklapForm::Elokeszites(int Munka, TDataSet* Csoport)
{
    FCsoport = Csoport;
    QVariant taska;
    // The job bag's number is stored on the calculation. When no value comes back, toInt gives 0
    // and Taska is opened for number 0.
    TervixQuery::GetSQLValue(L("select taska from munka where kod=:kod"), {L("kod")}, {Munka}, QString(), taska);
    Taska->Close();
    Taska->ParamByName(L("szam"))->SetAsInteger(taska.toInt());
    Taska->Open();
    Tagok->Close();
    Tagok->ParamByName(L("munka"))->SetAsInteger(Munka);
    Tagok->Open();
    // Taska must already be open, since the title contains its number. Both reports get the title,
    // so it does not matter which one Report() returns.
    NagyReport->ReportTitle = MezoSzoveg(Taska.get(), "taskaszam") + L(". ") + CrossTrans(L("Raklapcimke"));
    MorvakReport->ReportTitle = NagyReport->ReportTitle;
}
