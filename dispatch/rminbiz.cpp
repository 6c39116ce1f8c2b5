#include "dispatch/rminbiz.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <cmath>
#include <functional>
#include <memory>

#include "platform/core/utf8.h"

namespace {

constexpr double Mm = QRPixelsPerInch / 25.4;

const QString Pipa = QStringLiteral("\u2611");     // a ticked box
const QString UresDoboz = QStringLiteral("\u2610");  // an empty box

}  // namespace

namespace Rminbiz {

QString AdatSQL()
{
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
    const auto f = std::make_unique<TRminBizForm>();
    f->Betoltes(Szam, Datum);
    if (Nyomtat)
        f->Report->Print();
    else
        kxquickreptools::PreviewReportModal(f->Report);
}

}  // namespace Rminbiz

TRminBizForm::TRminBizForm(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("RminBizForm"));
    Query = CreateTervixQuery(this, Rminbiz::AdatSQL());
    Query->SetReadOnly(true);
    Report = new TQuickRep(this);
    Report->SetName(QStringLiteral("qrMinBiz"));
    Report->ReportTitle = L("Minőségbiztosítási lap");
    Report->Page.PaperSize = qrA4;
    Report->Page.Orientation = poPortrait;
    Report->Page.LeftMargin = Report->Page.RightMargin = Report->Page.TopMargin = Report->Page.BottomMargin = 15;
    const double w = Report->PrintAreaPx().width();
    TQRBand* b = Report->CreateBand(rbTitle, QStringLiteral("TitleBand1"));
    TDataSet* d = Query;
    const auto M = [d](const char* n) { return d->FieldByName(QString::fromLatin1(n)); };
    const auto S = [M](const char* n) { return M(n)->AsString(); };
    double y = 0;
    const auto szoveg = [b](double x, double y, double sz, double m, int pont, bool felkover,
                            std::function<QString()> Ertek) {
        auto* l = b->Add<TQRLabel>();
        l->SetBounds(x, y, sz, m);
        l->Font.Family = QStringLiteral("DejaVu Sans");
        l->Font.PointSize = pont;
        l->Font.Bold = felkover;
        l->WordWrap = true;
        l->OnPrint = [Ertek](TQRPrintable*, QString& s) { s = Ertek(); };
        return l;
    };
    const auto sor = [&](const QString& Felirat, std::function<QString()> Ertek) {
        szoveg(0, y, 50 * Mm, 6 * Mm, 10, false, [Felirat] { return Felirat; });
        szoveg(50 * Mm, y, w - 50 * Mm, 6 * Mm, 10, true, std::move(Ertek));
        y += 7 * Mm;
    };
    sor(L("Nyomda neve: "), [] { return TervixCommonTools::Nyomda.nev; });
    sor(L("Címe:"), [] { return (TervixCommonTools::Nyomda.Cim1 + L(" ") + TervixCommonTools::Nyomda.Cim2).trimmed(); });
    sor(L("Tel./Fax:"), [] { return TervixCommonTools::Nyomda.tel; });
    sor(L("Megrendelő neve:"), [this] { return FMegrendelo; });
    sor(L("Rendelési Szám:  "), [S] { return S("rendszam"); });
    sor(L("Cikkszám:  "), [S] { return S("wbcikkszam"); });
    y += 4 * Mm;
    auto* fej = szoveg(0, y, w, 12 * Mm, 20, true, [] { return L("MINŐSÉGI  BIZONYÍTVÁNY"); });
    fej->Alignment = Qt::AlignHCenter;
    y += 16 * Mm;
    sor(L("Terméknév:"), [S] { return S("cim"); });
    szoveg(0, y, w, 6 * Mm, 10, false, [] { return L("Reprezentatív vizsgálati áruminta csatolva "); });
    y += 7 * Mm;
    sor(L("Gyártási dátum:"), [M] { return M("nyomasd")->IsNull() ? QString() : DateToStr(M("nyomasd")->AsDateTime()); });
    sor(L("Csom.egys.szám:"), [M] { return Rminbiz::CsomagBontas(M("pld")->AsFloat(), M("csomegy")->AsInteger()); });
    sor(L("Mennyiség:  "), [M] { return FormatFloat(QStringLiteral(",0"), M("pld")->AsFloat()) + L(" db"); });
    sor(L("Táskaszám:"), [S] { return S("taskaszam"); });
    y += 4 * Mm;

    // The test table.
    const double c1 = 62 * Mm, c2 = 52 * Mm, c3 = w - c1 - c2 - 10 * Mm;
    const auto cella = [&](double x, double sz, const QString& Cim, bool Felkover) {
        // the cell's frame 1 mm off its text
        auto* k = b->Add<TQRShape>();
        k->SetBounds(x, y, sz, 8 * Mm);
        return szoveg(x + 1 * Mm, y, sz - 2 * Mm, 8 * Mm, 9, Felkover, [Cim] { return Cim; });
    };
    cella(0, c1, L("Vizsgálat"), true);
    cella(c1, c2, L("Követelmény"), true);
    cella(c1 + c2, c3, L("Mért érték"), true);
    y += 8 * Mm;
    const QString eloiras = L("az előírásnak megfelelő"), imprimatura = L("imprimatúrának megfelelő");
    struct TSor {
        QString Vizsgalat, Kovetelmeny;
        std::function<QString()> Ertek;
        std::function<bool()> Pipa;
    };
    const auto mindig = [] { return true; };
    const TSor sorok[] = {
        {L("1. Alapanyag:"), eloiras,
         [M] {
             // The paper's name is asked as the row prints.
             QString nev = M("papirnev")->AsString();
             if (!kxquickreptools::InputQuery(L("Minbiz"), L("Papír neve:"), nev))
                 nev = M("papirnev")->AsString();
             return nev.left(100);
         },
         mindig},
        {L("2. Négyzetmétertömeg:"), eloiras, [M] { return FloatToStr(M("papirsuly")->AsFloat()) + L(" g/m2"); }, mindig},
        {L("3. Mérete:"), eloiras,
         [M] {
             return FloatToStr(M("meretx")->AsFloat()) + L(" x ") + FloatToStr(M("merety")->AsFloat()) +
                    L(" mm +/- 0,5 mm");
         },
         mindig},
        {L("4. Szöveg:"), imprimatura, [] { return QString(); }, mindig},
        {L("5. WB szám:"), eloiras, [S] { return S("wbszam"); }, [S] { return !S("wbszam").trimmed().isEmpty(); }},
        {L("6. Pharmakód/Mátrix kód:"), imprimatura, [] { return QString(); }, mindig},
        {L("7. Grafika:"), imprimatura, [] { return QString(); }, mindig},
        {L("8. Szálirány:"), eloiras, [S] { return Rminbiz::Szalirany(S("szi")); }, mindig},
        {L("9. Nyomatszín:"), imprimatura, [S] { return S("cszin"); }, mindig},
        {L("10. Vágás:"), eloiras, [] { return QString(); }, mindig},
        {L("11. Dörzsállóság:"), eloiras, [] { return QString(); }, mindig},
    };
    for (const TSor& s : sorok) {
        cella(0, c1, s.Vizsgalat, false);
        cella(c1, c2, s.Kovetelmeny, false);
        auto* e = cella(c1 + c2, c3, QString(), false);
        e->OnPrint = [f = s.Ertek](TQRPrintable*, QString& t) { t = f(); };
        auto* p = cella(c1 + c2 + c3, 10 * Mm, QString(), false);
        p->Alignment = Qt::AlignHCenter;
        p->OnPrint = [f = s.Pipa](TQRPrintable*, QString& t) { t = f() ? Pipa : UresDoboz; };
        y += 8 * Mm;
    }
    y += 6 * Mm;
    sor(L("Minősítés:"), [] { return L("A tétel megfelel."); });
    szoveg(0, y, w, 14 * Mm, 9, false, [] {
        return TNyomdaProfil::Aktualis().TaskaWambrelAdatok()
                   ? L("A terméket a nyomda saját vizsgálati módszere szerint minősítettük.")
                   : L("A tétel az ISO 2859-1:2008 szabványban leírt tervtípus S-3 kétlépcsős ellenőrzési fokozat terv"
                       " szerint vizsgálva, I./1. sz. végellenőrzési utasítás szerint jóváhagyva.");
    });
    y += 18 * Mm;
    szoveg(0, y, 60 * Mm, 6 * Mm, 10, false, [this] { return FDatum.toString(QStringLiteral("yyyy.MM.dd")); });
    szoveg(w - 60 * Mm, y, 60 * Mm, 6 * Mm, 10, false, [] { return L("Aláírás"); })->Frame.DrawTop = true;
    y += 8 * Mm;
    b->Height = y;
}

TRminBizForm::~TRminBizForm() = default;

void TRminBizForm::Betoltes(int Szam, const QDate& Datum)
{
    FDatum = Datum;
    Query->Close();
    Query->ParamByName(QStringLiteral("szam"))->SetAsInteger(Szam);
    Query->Open();
    FMegrendelo.clear();
    if (!Query->IsEmpty()) {
        std::unique_ptr<TTervixQuery> p(CreateTervixQuery(nullptr, L("select company from partner where code = :code")));
        p->ParamByName(QStringLiteral("code"))->SetAsInteger(Query->FieldByName(QStringLiteral("partner"))->AsInteger());
        p->Open();
        if (!p->IsEmpty())
            FMegrendelo = p->Fields()[0]->AsString();
    }
}
