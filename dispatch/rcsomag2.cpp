/*
 * Prints one A4 label page for each package of a job, from a report built in code. The constructor
 * lays out the band with values read at print time; Betoltes then loads the job and splits its
 * copies into FCsomagok, and the page counter FOldal walks that list while the report runs.
 * Betoltes must come before printing, since an empty list gives no pages.
 */
#include "dispatch/rcsomag2.h"

#include "dispatch/rminbiz.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <cmath>
#include <functional>
#include <memory>

#include "platform/core/utf8.h"

namespace {

constexpr double Mm = QRPixelsPerInch / 25.4;

}  // namespace

namespace RCsomag2 {

QList<int> Csomagok(double Pld, int Csomegy)
{
    // Without a package size two pages are still printed, each with 0 pieces and 0 weight.
    if (Csomegy <= 0)
        return {0, 0};
    // Fractions of a copy are cut off. 1050 copies by 500 give 500, 500, 50; 1000 give two full
    // packages; 0 gives an empty list.
    const qint64 p = qint64(Pld);
    // The round brackets matter: braces would make a list of the two numbers instead of repeating
    // the size.
    QList<int> r(int(p / Csomegy), Csomegy);
    if (const qint64 maradek = p - p / Csomegy * Csomegy; maradek > 0)
        r << int(maradek);
    return r;
}

QString NettoSuly(double Suly, double Pld, int Darab)
{
    // 100 kg for 1050 copies makes 4.76 kg for a package of 50; without copies the weight is 0
    // instead of a division by zero.
    const double kg = Pld > 0 ? std::round(Suly / Pld * Darab * 100) / 100 : 0;
    return FloatToStr(kg) + L(" kg");
}

void CsomagKiseroCimkeNyomtatas(int Szam, bool Nyomtat)
{
    const auto f = std::make_unique<TRcsomag2Form>();
    f->Betoltes(Szam);
    if (Nyomtat)
        f->Report->Print();
    else
        kxquickreptools::PreviewReportModal(f->Report);
}

}  // namespace RCsomag2

TRcsomag2Form::TRcsomag2Form(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("Rcsomag2Form"));
    Query = CreateTervixQuery(this, Rminbiz::AdatSQL());
    Query->SetReadOnly(true);
    Report = QrElemek::A4Riport(this, QStringLiteral("qrCsomag2"), L("Csomagkisérő cimke"), 15);
    const double w = Report->PrintAreaPx().width();
    TQRBand* b = Report->CreateBand(rbDetail, QStringLiteral("DetailBand1"));
    b->ForceNewPage = true;
    TDataSet* d = Query;
    const auto S = [d](const char* n) { return d->FieldByName(QString::fromLatin1(n))->AsString(); };
    const auto F = [d](const char* n) { return d->FieldByName(QString::fromLatin1(n))->AsFloat(); };
    double y = 0;
    // Adds a caption and a bold value side by side and moves y down 12 mm, leaving 2 mm between
    // rows. Ertek is copied into OnPrint because that runs long after this lambda's arguments are
    // gone.
    const auto sor = [&](const QString& Felirat, std::function<QString()> Ertek) {
        auto* l = b->Add<TQRLabel>();
        l->Caption = Felirat;
        l->SetBounds(0, y, 50 * Mm, 10 * Mm);
        l->Font.Family = QStringLiteral("Arial");
        l->Font.PointSize = 14;
        auto* v = b->Add<TQRLabel>();
        v->SetBounds(50 * Mm, y, w - 50 * Mm, 10 * Mm);
        v->Font.Family = QStringLiteral("Arial");
        v->Font.PointSize = 14;
        v->Font.Bold = true;
        v->WordWrap = true;
        v->OnPrint = [Ertek](TQRPrintable*, QString& s) { s = Ertek(); };
        y += 12 * Mm;
    };
    // FOldal counts from 1, so page 2 reads FCsomagok[1]; outside the list the count is 0.
    const auto darab = [this] { return FOldal >= 1 && FOldal <= FCsomagok.size() ? FCsomagok[FOldal - 1] : 0; };
    sor(L("Vevő neve:"), [this] { return FMegrendelo; });
    sor(L("Gyártó neve:"), [] { return TervixCommonTools::Nyomda.nev; });
    sor(L("Rend.szám.:"), [S] { return S("rendszam"); });
    sor(L("Táskaszám: "), [S] { return S("taskaszam"); });
    sor(L("Megnevezés:"), [S] { return S("cim"); });
    sor(L("Cikkszám:"), [S] { return S("wbcikkszam"); });
    sor(L("Méret:"), [F] { return FloatToStr(F("meretx")) + L(" x ") + FloatToStr(F("merety")) + L(" mm "); });
    sor(L("Mennyiség:"), [darab] { return QString::number(darab()) + L(" db"); });
    sor(L("Nettó súly:"), [F, darab] { return RCsomag2::NettoSuly(F("suly"), F("pld"), darab()); });
    sor(L("Gyártási idő:"), [d] {
        TField* n = d->FieldByName(QStringLiteral("nyomasd"));
        return n->IsNull() ? QString() : DateToStr(n->AsDateTime());
    });
    sor(L("Csomagolta:"), [] { return QString(); });
    b->Height = y;
    // One page a package: the report is driven by the page counter.
    Report->OnNeedData = [this](QObject*, bool& More) {
        // The counter moves before the page prints, so the value lambdas see the page's own
        // package. Three packages give pages 1 to 3, and the fourth call ends the report.
        More = FOldal < FCsomagok.size();
        if (More)
            ++FOldal;
    };
    // Starting from 0 again lets the same report run twice, as when it is printed from the
    // preview.
    Report->BeforePrint = [this](TQuickRep*, bool&) { FOldal = 0; };
}

TRcsomag2Form::~TRcsomag2Form() = default;

void TRcsomag2Form::Betoltes(int Szam)
{
    Query->Close();
    Query->ParamByName(QStringLiteral("szam"))->SetAsInteger(Szam);
    Query->Open();
    // Cleared before the empty check, so a missing job keeps no customer or packages of an earlier
    // load.
    FMegrendelo.clear();
    FCsomagok.clear();
    if (Query->IsEmpty())
        return;
    FCsomagok = RCsomag2::Csomagok(Query->FieldByName(QStringLiteral("pld"))->AsFloat(),
                                   Query->FieldByName(QStringLiteral("csomegy"))->AsInteger());
    std::unique_ptr<TTervixQuery> p(CreateTervixQuery(nullptr, L("select company from partner where code = :code")));
    p->ParamByName(QStringLiteral("code"))->SetAsInteger(Query->FieldByName(QStringLiteral("partner"))->AsInteger());
    p->Open();
    if (!p->IsEmpty())
        FMegrendelo = p->Fields()[0]->AsString();
}
