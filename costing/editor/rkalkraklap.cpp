#include "costing/editor/rkalkraklap.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"

#include <QVariant>

#include <functional>

using TervixCommonTools::CrossTrans;

namespace {

QString L(const char* s) { return QString::fromUtf8(s); }

TQRLabel* Felirat(TQRBand* Band, double X, double Y, double W, const QString& Szoveg, double Meret = 14,
                  bool Felkover = false)
{
    auto* l = Band->Add<TQRLabel>();
    l->SetBounds(X, Y, W, Meret * 1.8);
    l->Caption = Szoveg;
    l->Font.PointSize = Meret;
    l->Font.Bold = Felkover;
    return l;
}

TQRLabel* Ertek(TQRBand* Band, double X, double Y, double W, std::function<QString()> Szoveg, double Meret = 18)
{
    TQRLabel* l = Felirat(Band, X, Y, W, QString(), Meret, true);
    l->OnPrint = [Szoveg = std::move(Szoveg)](TQRPrintable*, QString& v) { v = Szoveg(); };
    return l;
}

QString S(const TDataSet* d, const char* n)
{
    const TField* f = d ? d->FindField(L(n)) : nullptr;
    return f ? f->AsString() : QString();
}
QString N(const TDataSet* d, const char* n)
{
    const TField* f = d ? d->FindField(L(n)) : nullptr;
    return f && !f->IsNull() ? FloatToStr(f->AsFloat()) : QString();
}

QString PartnerCeg(int Kod)
{
    QVariant v;
    TervixQuery::GetSQLValue(L("select company from partner where code=:kod"), {L("kod")}, {Kod}, QString(), v);
    return v.toString();
}

QString Anyag(const TDataSet* c)
{
    return N(c, "papirsuly") + L(" g/m2 ") + S(c, "papirnev") + L(" '") + S(c, "szi") + L("'");
}

QString NyersMeret(const TDataSet* c)
{
    QString s = N(c, "papirx") + L(" x ") + N(c, "papiry");
    if (TNyomdaProfil::Aktualis().Csomagolo())
        s += L(" x ") + N(c, "papirz");
    return s;
}

}  // namespace

namespace RKalkRaklap {

bool TagCsoportban(const TDataSet* t, const TDataSet* c)
{
    auto f = [](const TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsFloat(); };
    for (const char* n : {"gep", "papirsuly", "papirx", "papiry", "vagottx", "vagotty", "vagas"})
        if (f(t, n) != f(c, n))
            return false;
    return S(t, "papirnev").trimmed() == S(c, "papirnev").trimmed();
}

}  // namespace RKalkRaklap

TRKalkRaklapForm::TRKalkRaklapForm(QObject* AOwner) : QObject(AOwner)
{
    Taska.reset(CreateTervixQuery(nullptr, L("select * from taska where szam=:szam")));
    Tagok.reset(CreateTervixQuery(
        nullptr, L("select tag.*, coalesce(nullif(tag.tipusnev, ''), tagtip.nev) as tnev from tag "
                   "left join tagtip on tagtip.kod=tag.tipus "
                   "where tag.munka=:munka order by tag.kod")));
    NagyReport = new TQuickRep(this);
    NagyReport->SetName(L("NagyReport"));
    MorvakReport = new TQuickRep(this);
    MorvakReport->SetName(L("MorvakReport"));
    NagyInit();
    MorvakInit();
}

TRKalkRaklapForm::~TRKalkRaklapForm() = default;

TQuickRep* TRKalkRaklapForm::Report() const
{
    return TNyomdaProfil::Aktualis().Csalad114() ? MorvakReport : NagyReport;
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
        {"Táskaszám:", [this] { return S(Taska.get(), "taskaszam"); }},
        {"Megrendelő:", [this] { return PartnerCeg(S(Taska.get(), "partner").toInt()); }},
        {"Munka:", [this] { return S(Taska.get(), "cim"); }},
        {"Anyag:", [this] { return Anyag(FCsoport); }},
        {"Nyers méret:", [this] { return NyersMeret(FCsoport); }},
        {"Vágott méret:", [this] { return N(FCsoport, "vagottx") + L(" x ") + N(FCsoport, "vagotty"); }},
        {"Nyers ívszám:", [this] { return N(FCsoport, "nyersiv") + u' ' + CrossTrans(L("ív")); }},
        {"Vágott ívszám:", [this] { return N(FCsoport, "ivszam") + u' ' + CrossTrans(L("ív")); }},
        {"Gép:", [this] { return S(FCsoport, "gepnev"); }},
    };
    double y = 0;
    for (const TSor& s : sorok) {
        Felirat(cim, 0, y + 4, x - 4, CrossTrans(L(s.Felirat)));
        TQRLabel* e = Ertek(cim, x, y, w, s.Ertek);
        e->WordWrap = true;
        e->AutoStretch = true;
        if (csomagolo && QLatin1String(s.Felirat) == QLatin1String("Nyers méret:"))
            e->Font.PointSize = 16;
        y += 33;
    }

    // The parts of the group; the others are passed over.
    TQRBand* sor = r->CreateBand(rbDetail, L("Tagsor"));
    sor->Height = 28;
    Ertek(sor, 0, 2, 250, [this] {
        const QString t = S(Tagok.get(), "tnev");
        return t == CrossTrans(L("Nincs")) ? QString() : t;
    }, 14);
    Ertek(sor, 252, 2, 150, [this, csomagolo] {
        return csomagolo ? QString() : S(Tagok.get(), "oldal") + u' ' + CrossTrans(L("oldal"));
    }, 14);
    Ertek(sor, 404, 2, 150, [this, csomagolo] {
        return csomagolo ? QString() : S(Tagok.get(), "szin1") + L(" + ") + S(Tagok.get(), "szin2");
    }, 14);
    Ertek(sor, 556, 2, 162, [this] { return N(Tagok.get(), "biv") + u' ' + CrossTrans(L("ív")); }, 14);
    sor->BeforePrint = [this](TQRBand*, bool& p) { p = FCsoport && RKalkRaklap::TagCsoportban(Tagok.get(), FCsoport); };

    TQRBand* vege = r->CreateBand(rbSummary, L("Osszegzes"));
    vege->Height = 120;
    auto* datum = vege->Add<TQRSysData>(L("Nyomtatva"));
    datum->SetBounds(0, 10, 300, 20);
    datum->Data = qrsDateTime;
    datum->Font.PointSize = 12;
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
    r->PrintIfEmpty = true;
    TQRBand* fej = r->CreateBand(rbPageHeader, L("Fej"));
    fej->Height = 70;
    Felirat(fej, 0, 0, 718, CrossTrans(L("Kiadott anyag")), 20, true);
    Felirat(fej, 0, 40, 200, CrossTrans(L("Beszállító neve:")));
    Felirat(fej, 200, 40, 518, L("................................................................"));

    TQRBand* cim = r->CreateBand(rbTitle, L("Cim"));
    cim->Height = 400;
    const double x = 190, w = 528;
    struct TSor {
        const char* Felirat;
        std::function<QString()> Ertek;
    };
    const TSor sorok[] = {
        {"Dátum:", [] { return FormatDateTime(L("yyyy.mm.dd."), Now()); }},
        {"Táskaszám:", [this] { return S(Taska.get(), "taskaszam"); }},
        {"", [this] {
             const TField* f = Taska->FindField(L("fsc"));
             return f && f->AsBoolean() ? L("FSC") : QString();
         }},
        {"Megrendelő:", [this] { return PartnerCeg(S(Taska.get(), "partner").toInt()); }},
        {"Munka:", [this] { return S(Taska.get(), "cim"); }},
        {"Papír:", [this] { return Anyag(FCsoport); }},
        {"Sz.i.:", [this] { return S(FCsoport, "szi"); }},
        {"Típus:", [] { return QString(); }},
        {"Nyers méret:", [this] { return NyersMeret(FCsoport); }},
        {"Vágott méret:", [this] { return N(FCsoport, "vagottx") + L(" x ") + N(FCsoport, "vagotty"); }},
        {"Nyers ívszám:", [this] { return N(FCsoport, "nyersiv") + u' ' + CrossTrans(L("ív")); }},
        {"Vágott ívszám:", [this] { return N(FCsoport, "ivszam") + u' ' + CrossTrans(L("ív")); }},
        {"Gép:", [this] { return S(FCsoport, "gepnev"); }},
    };
    double y = 0;
    for (const TSor& s : sorok) {
        if (*s.Felirat)
            Felirat(cim, 0, y + 4, x - 4, CrossTrans(L(s.Felirat)));
        Ertek(cim, x, y, w, s.Ertek);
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
    Ertek(vege, 150, 30 + 3 * 28, 400, [this] {
        QVariant v;
        TervixQuery::GetSQLValue(L("select nev from felhasznalo where kod=:kod"), {L("kod")},
                                 {S(Taska.get(), "userkod").toInt()}, QString(), v);
        return v.toString();
    }, 12);
}

void TRKalkRaklapForm::Elokeszites(int Munka, TDataSet* Csoport)
{
    FCsoport = Csoport;
    QVariant taska;
    TervixQuery::GetSQLValue(L("select taska from munka where kod=:kod"), {L("kod")}, {Munka}, QString(), taska);
    Taska->Close();
    Taska->ParamByName(L("szam"))->SetAsInteger(taska.toInt());
    Taska->Open();
    Tagok->Close();
    Tagok->ParamByName(L("munka"))->SetAsInteger(Munka);
    Tagok->Open();
    NagyReport->ReportTitle = S(Taska.get(), "taskaszam") + L(". ") + CrossTrans(L("Raklapcimke"));
    MorvakReport->ReportTitle = NagyReport->ReportTitle;
}
