/*
 * Prints a quality certificate for one job bag on an A4 sheet. The form's constructor lays the
 * sheet out while its query is still closed, so data values reach the labels as functions that run
 * at print time. The section builders share a TLap, which carries the band and the height reached
 * so far, and their call order is the order on the paper. Betoltes has to run before printing, as
 * it opens the query and sets the customer name and date those functions read.
 */
#include "dispatch/rminbiz.h"

#include "framework/nyomdaprofil.h"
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
#include <vector>

#include "platform/core/utf8.h"

namespace {

constexpr double Mm = QRPixelsPerInch / 25.4;

const QString Pipa = QStringLiteral("\u2611");     // a ticked box
const QString UresDoboz = QStringLiteral("\u2610");  // an empty box

}  // namespace

namespace Rminbiz {

QString AdatSQL()
{
    // The joins to munka and tag are inner, so a job bag without a work or a part yields no row,
    // while a missing taskawambrel row only leaves its columns null and csomegy 0. The order puts
    // the lowest work and part keys first, and the certificate prints from the row the query opens
    // on.
    return L("select t.szam, t.taskaszam, t.cim, t.rendszam, t.nyomasd, t.partner, t.szallitas, t.meretx, t.merety,"
             " w.wbszam, w.wbcikkszam, w.wbnyelv, w.wbverzio, coalesce(w.csomegy, 0) as csomegy, m.pld, m.suly,"
             " g.papirnev, g.papirsuly, g.szi, g.cszin from taska t left join taskawambrel w on w.taska = t.szam"
             " join munka m on m.taska = t.szam join tag g on g.munka = m.kod where t.szam = :szam"
             " order by m.kod, g.kod");
}

QString CsomagBontas(double Pld, int Csomegy)
{
    if (Csomegy == 0)
        return QStringLiteral("-");
    const qint64 p = qint64(Pld);
    // Pld 1050 with Csomegy 500 gives teli 2 and maradek 50, printed as 2x500 + 1x50; Pld 1000
    // leaves no rest and prints 2x500. Size 0 has returned above, so the division can't fail on
    // it.
    const qint64 teli = p / Csomegy;
    const qint64 maradek = p - teli * Csomegy;
    QString s = QStringLiteral("%1x%2").arg(teli).arg(Csomegy);
    if (maradek != 0)
        s += QStringLiteral(" + 1x%1").arg(maradek);
    return s;
}

QString Szalirany(const QString& Szi)
{
    if (Szi.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("hossz");
    if (Szi.compare(QLatin1String("K"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("kereszt");
    return Szi;
}

void MinosegiBizonyitvanyNyomtatas(int Szam, bool Nyomtat, const QDate& Datum)
{
    // The form owns the query and the report that the label functions use, so it has to live until
    // Print or the modal preview returns.
    const auto f = std::make_unique<TRminBizForm>();
    f->Betoltes(Szam, Datum);
    if (Nyomtat)
        f->Report->Print();
    else
        kxquickreptools::PreviewReportModal(f->Report);
}

}  // namespace Rminbiz

namespace {

// Every text of the sheet is worked out as it prints, wraps, in DejaVu Sans.
void DejaVuTordelt(TQRLabel* l)
{
    l->Font.Family = QStringLiteral("DejaVu Sans");
    l->WordWrap = true;
}

constexpr QrElemek::TKoordinatan Szoveg{.Pont = 10, .Utana = DejaVuTordelt};

QrElemek::TKoordinatan::TSzoveg Fix(const QString& s)
{
    // Gives a constant text the same callable form as a field value; s is captured by copy because
    // the caller's string is often a temporary.
    return [s] { return s; };
}

}  // namespace

// The band being filled and the top of its next row.
struct TRminBizForm::TLap {
    TQRBand* b;
    double w;
    double y = 0;

    // A caption and its bold value in one row.
    void Sor(const QString& Felirat, QrElemek::TKoordinatan::TSzoveg Ertek)
    {
        // The caption takes the left 50 mm and the value the rest of the width. Rows are 6 mm high
        // at a 7 mm pitch, which leaves 1 mm between them.
        Szoveg(b, 0, y, 50 * Mm, 6 * Mm, Fix(Felirat), 10, false);
        Szoveg(b, 50 * Mm, y, w - 50 * Mm, 6 * Mm, std::move(Ertek), 10, true);
        y += 7 * Mm;
    }
    // A cell of the test table: the cell's frame 1 mm off its text.
    TQRLabel* Cella(double x, double sz, const QString& Cim, bool Felkover)
    {
        // Cella leaves y alone so that several cells can stand side by side; the caller moves down
        // 8 mm, the cell's height, after a row, so the frames of neighbouring rows meet.
        auto* k = b->Add<TQRShape>();
        k->SetBounds(x, y, sz, 8 * Mm);
        return Szoveg(b, x + 1 * Mm, y, sz - 2 * Mm, 8 * Mm, Fix(Cim), 9, Felkover);
    }
};

TRminBizForm::TRminBizForm(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("RminBizForm"));
    Query = CreateTervixQuery(this, Rminbiz::AdatSQL());
    Query->SetReadOnly(true);
    Report = QrElemek::A4Riport(this, QStringLiteral("qrMinBiz"), L("Minőségbiztosítási lap"), 15);
    TLap lap{Report->CreateBand(rbTitle, QStringLiteral("TitleBand1")), Report->PrintAreaPx().width()};
    Fejadatok(lap);
    Termekadatok(lap);
    VizsgalatiTabla(lap);
    Minosites(lap);
    // Known only once the sections have moved y to its end, so it is set last.
    lap.b->Height = lap.y;
}

void TRminBizForm::Fejadatok(TLap& lap)
{
    TDataSet* d = Query;
    // The inner lambda looks the field up at print time, since the query isn't open during layout.
    // It keeps only the pointer n, which suits string literals but not a temporary buffer.
    const auto S = [d](const char* n) { return [d, n] { return d->FieldByName(QString::fromLatin1(n))->AsString(); }; };
    lap.Sor(L("Nyomda neve: "), [] { return TervixCommonTools::Nyomda.nev; });
    lap.Sor(L("Címe:"), [] { return (TervixCommonTools::Nyomda.Cim1 + L(" ") + TervixCommonTools::Nyomda.Cim2).trimmed(); });
    lap.Sor(L("Tel./Fax:"), [] { return TervixCommonTools::Nyomda.tel; });
    lap.Sor(L("Megrendelő neve:"), [this] { return FMegrendelo; });
    lap.Sor(L("Rendelési Szám:  "), S("rendszam"));
    lap.Sor(L("Cikkszám:  "), S("wbcikkszam"));
    lap.y += 4 * Mm;
    auto* fej = Szoveg(lap.b, 0, lap.y, lap.w, 12 * Mm, Fix(L("MINŐSÉGI  BIZONYÍTVÁNY")), 20, true);
    fej->Alignment = Qt::AlignHCenter;
    lap.y += 16 * Mm;
}

void TRminBizForm::Termekadatok(TLap& lap)
{
    TDataSet* d = Query;
    const auto M = [d](const char* n) { return d->FieldByName(QString::fromLatin1(n)); };
    lap.Sor(L("Terméknév:"), [M] { return M("cim")->AsString(); });
    Szoveg(lap.b, 0, lap.y, lap.w, 6 * Mm, Fix(L("Reprezentatív vizsgálati áruminta csatolva ")), 10, false);
    lap.y += 7 * Mm;
    lap.Sor(L("Gyártási dátum:"), [M] { return M("nyomasd")->IsNull() ? QString() : DateToStr(M("nyomasd")->AsDateTime()); });
    lap.Sor(L("Csom.egys.szám:"), [M] { return Rminbiz::CsomagBontas(M("pld")->AsFloat(), M("csomegy")->AsInteger()); });
    lap.Sor(L("Mennyiség:  "), [M] { return FormatFloat(QStringLiteral(",0"), M("pld")->AsFloat()) + L(" db"); });
    lap.Sor(L("Táskaszám:"), [M] { return M("taskaszam")->AsString(); });
    lap.y += 4 * Mm;
}

void TRminBizForm::VizsgalatiTabla(TLap& lap)
{
    // The value column takes what the two fixed columns and the 10 mm tick column leave: on a 180
    // mm wide area 180 - 62 - 52 - 10 = 56 mm.
    const double c1 = 62 * Mm, c2 = 52 * Mm, c3 = lap.w - c1 - c2 - 10 * Mm;
    lap.Cella(0, c1, L("Vizsgálat"), true);
    lap.Cella(c1, c2, L("Követelmény"), true);
    lap.Cella(c1 + c2, c3, L("Mért érték"), true);
    lap.y += 8 * Mm;
    for (const TVizsgalat& s : Vizsgalatok()) {
        lap.Cella(0, c1, s.Vizsgalat, false);
        lap.Cella(c1, c2, s.Kovetelmeny, false);
        auto* e = lap.Cella(c1 + c2, c3, QString(), false);
        // The function is copied out of s, because the vector from Vizsgalatok ends with the loop
        // and the label prints later.
        e->OnPrint = [f = s.Ertek](TQRPrintable*, QString& t) { t = f(); };
        auto* p = lap.Cella(c1 + c2 + c3, 10 * Mm, QString(), false);
        p->Alignment = Qt::AlignHCenter;
        p->OnPrint = [f = s.Pipa](TQRPrintable*, QString& t) { t = f() ? Pipa : UresDoboz; };
        lap.y += 8 * Mm;
    }
    lap.y += 6 * Mm;
}

std::vector<TRminBizForm::TVizsgalat> TRminBizForm::Vizsgalatok()
{
    TDataSet* d = Query;
    const auto M = [d](const char* n) { return d->FieldByName(QString::fromLatin1(n)); };
    const auto S = [M](const char* n) { return M(n)->AsString(); };
    const QString eloiras = L("az előírásnak megfelelő"), imprimatura = L("imprimatúrának megfelelő");
    const auto mindig = [] { return true; };
    const auto ures = [] { return QString(); };
    // Rows using ures print no measured value, and rows using mindig are ticked whatever the data
    // holds. Only row 5 has a condition: its box stays empty when wbszam is blank or just spaces.
    return {
        {L("1. Alapanyag:"), eloiras, [this] { return on_Alapanyag_Print(); }, mindig},
        {L("2. Négyzetmétertömeg:"), eloiras, [M] { return FloatToStr(M("papirsuly")->AsFloat()) + L(" g/m2"); }, mindig},
        {L("3. Mérete:"), eloiras,
         [M] {
             return FloatToStr(M("meretx")->AsFloat()) + L(" x ") + FloatToStr(M("merety")->AsFloat()) +
                    L(" mm +/- 0,5 mm");
         },
         mindig},
        {L("4. Szöveg:"), imprimatura, ures, mindig},
        {L("5. WB szám:"), eloiras, [S] { return S("wbszam"); }, [S] { return !S("wbszam").trimmed().isEmpty(); }},
        {L("6. Pharmakód/Mátrix kód:"), imprimatura, ures, mindig},
        {L("7. Grafika:"), imprimatura, ures, mindig},
        {L("8. Szálirány:"), eloiras, [S] { return Rminbiz::Szalirany(S("szi")); }, mindig},
        {L("9. Nyomatszín:"), imprimatura, [S] { return S("cszin"); }, mindig},
        {L("10. Vágás:"), eloiras, ures, mindig},
        {L("11. Dörzsállóság:"), eloiras, ures, mindig},
    };
}

void TRminBizForm::Minosites(TLap& lap)
{
    lap.Sor(L("Minősítés:"), Fix(L("A tétel megfelel.")));
    Szoveg(lap.b, 0, lap.y, lap.w, 14 * Mm, [] { return on_Minosites_Print(); }, 9, false);
    lap.y += 18 * Mm;
    Szoveg(lap.b, 0, lap.y, 60 * Mm, 6 * Mm, [this] { return FDatum.toString(QStringLiteral("yyyy.MM.dd")); }, 10, false);
    Szoveg(lap.b, lap.w - 60 * Mm, lap.y, 60 * Mm, 6 * Mm, Fix(L("Aláírás")), 10, false)->Frame.DrawTop = true;
    lap.y += 8 * Mm;
}

QString TRminBizForm::on_Alapanyag_Print() const
{
    // The paper's name is asked as the row prints.
    TField* f = Query->FieldByName(QStringLiteral("papirnev"));
    // The stored name is offered as the default and is used again if the question is cancelled. A
    // typed name goes only to the print, cut to 100 characters; the query's row isn't changed.
    QString nev = f->AsString();
    if (!kxquickreptools::InputQuery(L("Minbiz"), L("Papír neve:"), nev))
        nev = f->AsString();
    return nev.left(100);
}

QString TRminBizForm::on_Minosites_Print()
{
    // The profile is read when the label prints, not when the form is built.
    return TNyomdaProfil::Aktualis().TaskaWambrelAdatok()
               ? L("A terméket a nyomda saját vizsgálati módszere szerint minősítettük.")
               : L("A tétel az ISO 2859-1:2008 szabványban leírt tervtípus S-3 kétlépcsős ellenőrzési fokozat terv"
                   " szerint vizsgálva, I./1. sz. végellenőrzési utasítás szerint jóváhagyva.");
}

TRminBizForm::~TRminBizForm() = default;

void TRminBizForm::Betoltes(int Szam, const QDate& Datum)
{
    FDatum = Datum;
    Query->Close();
    Query->ParamByName(QStringLiteral("szam"))->SetAsInteger(Szam);
    Query->Open();
    // Cleared so that a job bag with no row, or a partner not found, prints an empty customer
    // instead of the one loaded before.
    FMegrendelo.clear();
    if (!Query->IsEmpty()) {
        std::unique_ptr<TTervixQuery> p(CreateTervixQuery(nullptr, L("select company from partner where code = :code")));
        p->ParamByName(QStringLiteral("code"))->SetAsInteger(Query->FieldByName(QStringLiteral("partner"))->AsInteger());
        p->Open();
        if (!p->IsEmpty())
            FMegrendelo = p->Fields()[0]->AsString();
    }
}
