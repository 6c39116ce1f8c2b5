/*
 * Builds the invoicing information sheet of one job bag as a printable report. The constructor
 * prepares the queries and an empty A4 report; Init then binds them to the job bag, its
 * calculation and its waiting invoice lines, and lays out the bands. Many captions and values are
 * fixed while Init runs, but the band values are callbacks that read the data sets during
 * printing, so those data sets have to stay alive and open until the report is done. The money
 * rows feed the shared totals NettoOsszes and AfaOsszes as they print, and the deliveries feed
 * Raklapok, which the closing bands read. Utokalkulacio supplies the comparison of calculated and
 * actual cost for the summary band.
 */
#include "invoicing/szamlakisero.h"

#include "costing/editor/riportelemek.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/dmkonstansok.h"
#include "framework/kxcdstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/report/quickrep.h"
#include "ui/guidatamodule.h"
#include "ui/kxquickreptools.h"

#include <QVariant>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>
#include "platform/core/utf8.h"

using RiportElemek::Ertek;
using RiportElemek::Felirat;
using TervixUtils::SzamFormazas;

namespace {

using TervixRovid::Ford;

// Null for a missing, closed or empty data set and for an unknown field. The readers below build
// on this, so a section whose query was left closed prints zeros or blanks instead of failing.
TField* AktivMezo(TDataSet* d, const char* n)
{
    return d && d->Active() && !d->IsEmpty() ? d->FindField(QString::fromLatin1(n)) : nullptr;
}
// A null field counts as 0, the same as a stored 0; the callers that test "> 0" to choose a
// fallback rely on that.
double SzamErtek(TDataSet* d, const char* n)
{
    TField* f = AktivMezo(d, n);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}
int I(TDataSet* d, const char* n)
{
    TField* f = AktivMezo(d, n);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}
QString S(TDataSet* d, const char* n)
{
    TField* f = AktivMezo(d, n);
    return f && !f->IsNull() ? f->AsString() : QString();
}
bool B(TDataSet* d, const char* n)
{
    TField* f = AktivMezo(d, n);
    return f && !f->IsNull() && f->AsBoolean();
}
// Blank for a null date, so an unset deadline does not print as the zero date.
QString DatumSzoveg(TDataSet* d, const char* n)
{
    TField* f = AktivMezo(d, n);
    return f && !f->IsNull() ? FormatDateTime(L("yyyy.mm.dd."), f->AsDateTime()) : QString();
}

// A product-fee category's name and tariff number; "???" and no number
// when the category is unknown.
struct TKategoria {
    QString Nev = L("???"), Vtsz;
};
// Runs a query on every call. The bands of the job bag call it once during Init and keep the
// result; the band of the waiting lines calls it while printing, because there the category
// changes with the record.
TKategoria Kategoria(int Kod)
{
    TKategoria k;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select nev, vtsz from termekdij where kod = :k")));
    q->ParamByName(L("k"))->SetValue(Kod);
    q->Open();
    if (!q->IsEmpty()) {
        k.Nev = q->FieldByName(L("nev"))->AsString();
        k.Vtsz = q->FieldByName(L("vtsz"))->AsString();
    }
    return k;
}

QString UserNev(int Kod) { return RiportElemek::FelhasznaloNev(Kod); }

// Column 0 of the first row as a number. A variant that stays unset converts to 0, so a query
// without a result adds nothing to the cost.
double Skalar(const QString& Sql, const QStringList& Nevek, const QVariantList& Ertekek)
{
    QVariant v;
    TervixQuery::GetSQLValue(Sql, Nevek, Ertekek, 0, v);
    return v.toDouble();
}

// Hands back the same label, so it can wrap a Felirat or Ertek call in one expression.
TQRLabel* Jobbra(TQRLabel* l)
{
    l->Alignment = Qt::AlignRight;
    return l;
}

// A column of a listing band: its head on the header band at FejY, its
// value on the row band, both right-aligned when Jobb.
struct TOszlop {
    const char* Fej;
    double X, W;
    std::function<QString()> Ertek;
    bool Jobb;
};
// Head and value share X and W, which keeps them aligned. The head text is fixed here, while the
// value goes in as a callback because it differs from record to record.
void Oszlopok(TQRBand* Fejsav, double FejY, TQRBand* Sor, const std::vector<TOszlop>& Oszl)
{
    for (const TOszlop& o : Oszl) {
        auto* h = Felirat(Fejsav, o.X, FejY, o.W, Ford(L(o.Fej)), 8, true);
        auto* v = Ertek(Sor, o.X, 0, o.W, o.Ertek, 8, false);
        if (o.Jobb) {
            Jobbra(h);
            Jobbra(v);
        }
    }
}

// The columns of the money rows: name, quantity, unit, unit price, tariff
// number, VAT, net, gross.
const double Oszlop[] = {0, 230, 300, 336, 420, 486, 518, 618, 718};

}  // namespace

namespace SzamlaKisero {

// The rate is cut to a whole number before the test: 1 and 1.5 both count as forint and give 0
// decimals, 395.2 gives 2. A missing rate arrives as 0 and gives 2. The 369 and 379 families get 2
// decimals at any rate.
int PenzTizedesek(double Szamlaarfolyam)
{
    const bool forint = qint64(std::trunc(Szamlaarfolyam)) == 1;
    return forint && !TNyomdaProfil::Aktualis().Csalad369() && !TNyomdaProfil::Aktualis().Csalad379() ? 0 : 2;
}

// Actual cost comes from the work entries, the stock movements and the subcontractor invoices,
// calculated cost from the open Kalk record. The stock movements are found by the number Taska,
// the other two by the text Taskaszam, so both must belong to the same job bag. The differences
// are calculated minus actual: a negative figure means the job cost more than planned.
TUtokalk Utokalkulacio(int Taska, const QString& Taskaszam, TDataSet* Kalk)
{
    TUtokalk u;
    // Labour and material of the work entries per operation, each a whole number.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select mm.muvelet as kateg, coalesce(sum(t.ora * mm.oradij / 60), 0) as munka,"
                   " coalesce(sum(t.netto * mm.anyag), 0) as anyag from tetel t"
                   " join mmuvelet mm on mm.kod = t.muvelet where t.taska = :tsz group by t.muvelet, mm.muvelet")));
    q->ParamByName(L("tsz"))->SetAsString(Taskaszam);
    q->Open();
    double anyag = 0;
    for (; !q->Eof(); q->Next()) {
        // Cut per operation, before summing: two operations of 100.9 and 50.9 add up to 150, not
        // 151. Cutting the finished sum instead would change the printed figures.
        const double munka = std::trunc(q->FieldByName(L("munka"))->AsFloat());
        const int kateg = q->FieldByName(L("kateg"))->AsInteger();
        (kateg == 1 ? u.Teny.Elokeszit : kateg == 2 ? u.Teny.Nyomas : u.Teny.Koteszet) += munka;
        anyag += std::trunc(q->FieldByName(L("anyag"))->AsFloat());
    }
    // The sign comes from keszletmod. With a modifier of -1, 5 units at 100 give -500, and the
    // subtraction below turns that into 500 more material cost; a movement with a positive
    // modifier lowers it.
    const double keszlet = Skalar(L("select coalesce(sum(a.ertek * a.mennyiseg * m.keszletmod), 0) from bizal a"
                                    " join bizfo f on f.kod = a.kod join mozgas m on m.kod = f.mozgas"
                                    " where f.taska = :szam"),
                                  {L("szam")}, {Taska});
    const double alv =
        Skalar(L("select coalesce(sum(db * netto), 0) from bszamal where taska = :tsz"), {L("tsz")}, {Taskaszam});
    // The operation figure already contains preparation, printing and binding, so the total adds
    // it once and leaves the three parts out.
    u.Teny.Muvelet = u.Teny.Elokeszit + u.Teny.Nyomas + u.Teny.Koteszet;
    u.Teny.Anyag = anyag - keszlet;
    u.Teny.Alvall = alv;
    u.Teny.Osszesen = u.Teny.Muvelet + u.Teny.Anyag + u.Teny.Alvall;
    // The initialisers follow the member order of the struct, here and in Elteres; reordering the
    // members would silently move figures to other columns. The total starts at 0 and is filled in
    // on the next line.
    u.Kalk = {SzamErtek(Kalk, "elokeszit"), SzamErtek(Kalk, "nyomas"), SzamErtek(Kalk, "koteszet"), SzamErtek(Kalk, "muvelet"), SzamErtek(Kalk, "anyag"),
              SzamErtek(Kalk, "alvall"), 0};
    // Summed from the three parts, not from the muvelet field of the calculation, which is shown
    // as stored. The operation difference below uses the same three parts, so it need not equal
    // the printed Kalk figure minus the printed Teny figure.
    u.Kalk.Osszesen = u.Kalk.Elokeszit + u.Kalk.Nyomas + u.Kalk.Koteszet + u.Kalk.Anyag + u.Kalk.Alvall;
    u.Elteres = {u.Kalk.Elokeszit - u.Teny.Elokeszit,
                 u.Kalk.Nyomas - u.Teny.Nyomas,
                 u.Kalk.Koteszet - u.Teny.Koteszet,
                 u.Kalk.Elokeszit + u.Kalk.Nyomas + u.Kalk.Koteszet - u.Teny.Muvelet,
                 u.Kalk.Anyag - u.Teny.Anyag,
                 u.Kalk.Alvall - u.Teny.Alvall,
                 u.Kalk.Osszesen - u.Teny.Osszesen};
    return u;
}

}  // namespace SzamlaKisero

// The queries are only prepared here; their parameters are set and they are opened in Init.
// Queries and report get this object as owner, which is why the destructor has nothing to release
// itself.
TrSzamlaKiseroReport::TrSzamlaKiseroReport(QObject* AOwner) : QObject(AOwner)
{
    Partner = CreateTervixQuery(this, L("select p.*, f.nev as fizmodnev from partner p"
                                        " left join fizmod f on f.kod = p.fizmod where p.code = :kod"));
    // One row per job bag line on a delivery note, so a note with two lines of the same bag
    // appears twice and its pallet count is repeated on both rows. Cancelled notes and dispatch
    // types other than those below 3 and 4 are left out.
    Szallitasok = CreateTervixQuery(
        this, L("select f.szam, f.kelt, f.ceg, f.tipus, f.vdatum, f.raklap, f.visszaraklap, l.db, l.visszadb,"
                " l.hatarido, l.ekaer_suly from szallito f join szallital l on l.szam = f.szam"
                " where l.taska = :tsz and not f.torolt and (f.tipus < 3 or f.tipus = 4) order by f.kelt, f.szam"));
    // The tipus column tells how a row is related: 0 is a bag with utan 4 that refers to this one,
    // 1 is the bag this one refers to, 2 are the bags with utan 4 that refer to the same bag. The
    // last group comes up only when this bag itself has utan 4.
    Altaskak = CreateTervixQuery(
        this, L("select * from (select 0 as tipus, szam, taskaszam, cim, utan from taska"
                " where utan = 4 and utannyomas = :tsz"
                " union select 1, szam, taskaszam, cim, utan from taska where taskaszam = :utannyomas"
                " union select 2, szam, taskaszam, cim, utan from taska"
                " where :utan = 4 and utan = 4 and utannyomas = :utannyomas) x order by tipus, szam"));
    Reszszamlak = CreateTervixQuery(this, L("select * from reszszamla where taska = :szam order by kelt, kod"));
    TaskaCSK = CreateTervixQuery(this, L("select * from taskacsk where tcsk_x_aktiv and tcsk_taska = :szam"
                                         " order by tcsk_kod"));
    // Has no SQL of its own; VRTetelTabla gets it in Init. Where that call is skipped it stays
    // closed, and the section of the serial-numbered items is not built.
    VRTetelek = CreateTervixQuery(this, QString());
    Report = new TQuickRep(this);
    Report->SetName(L("Report"));
    Report->Page.PaperSize = qrA4;
    Report->Page.Orientation = poPortrait;
    Report->ChildBandsAlways = true;
}

TrSzamlaKiseroReport::~TrSzamlaKiseroReport() = default;

// Opens the queries first, because several sections are built only if their query is open or has
// rows. The callbacks capture the data sets as plain pointers and read whichever record is current
// while printing. Taska may be changed on the way, see tas_szamlaegyseg.
void TrSzamlaKiseroReport::Init(TDataSet* Taska, TDataSet* Kalk, TDataSet* Szamla)
{
    using TervixNaplo::Naploz;
    FTaska = Taska;
    FKalk = Kalk;
    FSzamla = Szamla;
    Naploz(L("Számla kísérő nyomtatás előtti inicializálás."));
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    const bool n431 = TNyomdaProfil::Aktualis().Csalad431();
    const bool n251 = ny.Csalad251();
    const bool n369 = ny.Csalad369();
    const bool n379 = ny.Csalad379();
    const bool n372 = ny.Csalad372();
    const bool n427 = ny.Csalad427();
    const bool rovid = GyekDataModule::AdmParam.rovidszamlakisero;
    const int szam = I(Taska, "szam");
    const QString tsz = S(Taska, "taskaszam");

    Naploz(L("Detail létrehozása."));
    // A counter of one record makes the detail band, the job bag's own line, print once; the lists
    // hang on sub-details with data sets of their own.
    Report->SetDataSet(kxquickreptools::CreateCounterDataSet(Report, 1));
    Naploz(L("Partner név."));
    Partner->Close();
    Partner->ParamByName(L("kod"))->SetValue(I(Taska, "partner"));
    Partner->Open();
    // Stays empty when the job bag has no contact number or the lookup finds nobody.
    QString ugyintezo;
    if (I(Taska, "nev") > 0)
        if (TTervixNevData* n = TervixCommonTools::GetNevData(I(Taska, "nev")))
            ugyintezo = n->daNev();

    Naploz(L("Változók beállítása."));
    NettoOsszes = AfaOsszes = Raklapok = 0;
    // The invoicing unit is the divisor of the quantity, so a missing one is set to 1. Edit() is
    // called only from browse state, which leaves an edit or insert already in progress as it is.
    // The change is not posted here: Taska is still in edit state when Init returns.
    if (I(Taska, "tas_szamlaegyseg") == 0) {
        if (Taska->State() == dsBrowse)
            Taska->Edit();
        Taska->FieldByName(L("tas_szamlaegyseg"))->SetAsInteger(1);
    }
    // The totals grow as bands print, so they are cleared at the start of each run too; otherwise
    // a preview followed by a print would add the same rows twice.
    Report->BeforePrint = [this](TQuickRep*, bool&) { NettoOsszes = AfaOsszes = Raklapok = 0; };

    Naploz(L("SQL beállítása."));
    Szallitasok->Close();
    Szallitasok->ParamByName(L("tsz"))->SetAsString(tsz);
    // On the short sheet the query stays closed, and neither the delivery section nor the summary
    // band is built.
    if (!rovid)
        Szallitasok->Open();
    Naploz(L("Altáska SQL beállítása."));
    Altaskak->Close();
    Altaskak->ParamByName(L("tsz"))->SetAsString(tsz);
    Altaskak->ParamByName(L("utannyomas"))->SetAsString(S(Taska, "utannyomas"));
    Altaskak->ParamByName(L("utan"))->SetValue(I(Taska, "utan"));
    Altaskak->Open();
    Naploz(L("Altáska kikapcsolható?"));
    // A lone row of type 1 is just the bag this one refers to. If this bag does not have utan 4,
    // the list is closed and the section of related job bags is skipped.
    if (Altaskak->RecordCount() == 1 && Altaskak->FieldByName(L("tipus"))->AsInteger() == 1 && I(Taska, "utan") != 4)
        Altaskak->Close();
    Naploz(L("Részszámla / UTK."));
    Reszszamlak->Close();
    if (n372) {
        Reszszamlak->ParamByName(L("szam"))->SetValue(szam);
        Reszszamlak->Open();
    }
    // Closed first, so that Active() further down reflects this call alone.
    VRTetelek->Close();
    if (n251 && GuiAdatmodul)
        GuiAdatmodul->VRTetelTabla(this, szam, VRTetelek);
    TaskaCSK->Close();
    TaskaCSK->ParamByName(L("szam"))->SetValue(szam);
    TaskaCSK->Open();

    Naploz(L("Fej és sor beállítása."));
    // The decimals are chosen once from the job bag's rate and used by penz for prices and
    // amounts; ket prints two decimals whatever the rate, for weights and quantities among others.
    const int d = SzamlaKisero::PenzTizedesek(SzamErtek(Taska, "szamlaarfolyam"));
    const auto penz = [d](double x) { return SzamFormazas(d, x); };
    const auto ket = [](double x) { return SzamFormazas(2, x); };
    const double kisBetu = n379 ? 8 : 9;
    TDataSet* t = Taska;
    TDataSet* p = Partner;
    TDataSet* k = Kalk;

    // Title: customer, billing data and the column heads.
    auto* cim = Report->CreateBand(rbTitle, L("TitleBand1"));
    Felirat(cim, 0, 0, 718, Ford(L("Számlázási információk")), 14, true)->Alignment = Qt::AlignHCenter;
    if (ny.Csalad114()) {
        // The installation's own firm, or its holding firm for a job bag of the holding.
        QVariant ceg;
        TervixQuery::GetSQLValue(L("select nev from cegadat where kod = :ceg"), {L("ceg")}, {I(t, "ceg")}, L("nev"),
                                 ceg);
        Felirat(cim, 0, 18, 240, ceg.toString(), 9, true);
    }
    QString fizmod = S(p, "fizmodnev");
    // The days of payment are added only to a known payment method: "Utalás" with 8 days becomes
    // "Utalás  8 nap". Without a method the days are not shown.
    if (!fizmod.isEmpty() && I(p, "nap") > 0)
        fizmod = (fizmod + L("  ") + QString::number(I(p, "nap")) + L(" nap")).trimmed();
    // The extent typed on the job bag wins, a text of blanks counting as empty; otherwise the page
    // count of the calculation is used, so 96 gives "96 oldal".
    const QString terjedelem =
        !S(t, "terjedelem").trimmed().isEmpty() ? S(t, "terjedelem") : S(k, "oldal") + L(" ") + Ford(L("oldal"));
    // Ertek is a finished text, read while Init runs, so later changes to the record do not reach
    // these rows. A row with Lathato false takes no space: the loops skip it before moving y on.
    struct TSor {
        const char* Cimke;
        QString Ertek;
        bool Lathato = true;
    };
    const TSor bal[] = {
        {"Táskaszám:", tsz},
        {"Megrendelő:", S(p, "company")},
        {"Ügyintéző:", ugyintezo},
        {"Cím:", (S(p, "zip") + L(" ") + S(p, "city") + L(" ") + S(p, "street")).simplified()},
        {"Munka címe:", S(t, "cim")},
        {"Fizetés:", S(t, "fizmod")},
        {"Szállítási határidő:", DatumSzoveg(t, "szallitas")},
        {"Terjedelem:", terjedelem},
        {"Cikkszám:", S(t, "cikkszam")},
    };
    const TSor jobb[] = {
        {"Számlázási cím:", (S(p, "isz") + L(" ") + S(p, "varos") + L(" ") + S(p, "utca")).simplified()},
        {"Számlázási név:", S(p, "ceg")},
        {"Fizetési mód:", fizmod},
        {"Adószám:", S(p, "adoszam")},
        {"Rendelési szám:", S(t, "rendszam")},
        {"Cégjegyzéksz.:", S(p, "cg")},
        {"UTK kód:", QString(), n251 || n369},
        {"Dodez minősítés:", S(t, "dodez_minosites"), n251},
        {"ISBN/ISSN:", S(t, "isbn")},
    };
    double y = 34;
    for (const TSor& s : bal) {
        Felirat(cim, 0, y, 110, Ford(L(s.Cimke)), 8);
        Felirat(cim, 112, y, 240, s.Ertek, 8, true);
        y += 16;
    }
    y = 34;
    for (const TSor& s : jobb) {
        if (!s.Lathato)
            continue;
        // The row is recognised by its caption text, so the literal here has to stay identical to
        // the one in the table above.
        const QString cimke = n369 && QLatin1String(s.Cimke) == QLatin1String("UTK kód:") ? L("Főkönyvi szám:") : L(s.Cimke);
        Felirat(cim, 362, y, 110, Ford(cimke), 8);
        Felirat(cim, 474, y, 244, s.Ertek, 8, true);
        y += 16;
    }
    // Nine rows of 16 from 34 end at 178, and 8 more put the column heads at 186. Both tables hold
    // at most nine rows; a tenth in either would run into the heads unless the 9 is raised.
    y = 34 + 9 * 16 + 8;
    const char* fejek[] = {"Megnevezés", "Mennyiség", "M.e.", "Egységár", "Stat.szám", "ÁFA", "Nettó", "Bruttó"};
    for (int i = 0; i < 8; ++i) {
        auto* l = Felirat(cim, Oszlop[i], y, Oszlop[i + 1] - Oszlop[i] - 4, Ford(L(fejek[i])), 8, true);
        // Quantity, unit price, net and gross are right-aligned, matching the value cells that
        // penzSor creates.
        if (i == 1 || i == 3 || i >= 6)
            Jobbra(l);
    }
    cim->Height = y + 20;

    // One money row: its texts and its net at the VAT rate, added to the totals.
    struct TPenzSor {
        // Callbacks rather than texts, because the same band prints once for each record of its
        // data set and the values must come from the current one.
        std::function<QString()> Nev, Menny, Me, Egysegar, Vtsz;
        std::function<double()> Netto, Afa;
    };
    // Lays out one money band and hooks it up to the totals. A net of 1000 at 27 prints 1270 gross
    // and adds 1000 to NettoOsszes and 270 to AfaOsszes. The amounts are added unrounded, before
    // any formatting. s is taken by value because the handlers keep copies after this call has
    // ended.
    const auto penzSor = [this, kisBetu](TQRBand* b, TPenzSor s, std::function<QString(double)> netFormat) {
        b->Height = 18;
        Ertek(b, Oszlop[0], 0, Oszlop[1] - Oszlop[0] - 4, s.Nev, kisBetu, false);
        Jobbra(Ertek(b, Oszlop[1], 0, Oszlop[2] - Oszlop[1] - 4, s.Menny, 9, false));
        Ertek(b, Oszlop[2], 0, Oszlop[3] - Oszlop[2] - 4, s.Me, 9, false);
        Jobbra(Ertek(b, Oszlop[3], 0, Oszlop[4] - Oszlop[3] - 4, s.Egysegar, 9, false));
        Ertek(b, Oszlop[4], 0, Oszlop[5] - Oszlop[4] - 4, s.Vtsz, 9, false);
        Ertek(b, Oszlop[5], 0, Oszlop[6] - Oszlop[5] - 4, [s] { return FloatToStr(s.Afa()); }, 9, false);
        Jobbra(Ertek(b, Oszlop[6], 0, Oszlop[7] - Oszlop[6] - 4, [s, netFormat] { return netFormat(s.Netto()); }, 9,
                     false));
        Jobbra(Ertek(b, Oszlop[7], 0, Oszlop[8] - Oszlop[7] - 4, [s, netFormat] {
                   return netFormat(s.Netto() * (s.Afa() + 100) / 100);
               }, 9, false));
        // This occupies the band's AfterPrint, so a second handler set on a money band would take
        // it out of the totals; the conditions for printing go into BeforePrint. A suppressed band
        // returns early and adds nothing. Netto and Afa are evaluated again here, so the data set
        // must still stand on the printed record.
        b->AfterPrint = [this, s](TQRBand*, bool Nyomtatva) {
            if (!Nyomtatva)
                return;
            NettoOsszes += s.Netto();
            AfaOsszes += s.Netto() * s.Afa() / 100;
        };
    };
    const auto tasAfa = [t] { return SzamErtek(t, "afa"); };
    // The currency code follows the price in the 431 family only; elsewhere the text is empty.
    const auto dev431 = [t, n431](const QString& Dev) { return n431 ? L(" ") + Dev : QString(); };

    // The job bag's own line.
    auto* sor = Report->CreateBand(rbDetail, L("DetailBand1"));
    // The price ear applies to one invoicing unit: 2500 copies at a unit of 1000 give a quantity
    // of 2.5, and at a price of 8000 a net of 20000. A unit that cuts to 0 is taken as 1 to avoid
    // dividing by zero.
    const auto mennyiseg = [t] {
        const double e = std::trunc(SzamErtek(t, "tas_szamlaegyseg"));
        return std::trunc(SzamErtek(t, "szamlazni")) / (e == 0 ? 1 : e);
    };
    penzSor(sor,
            {[t] { return S(t, "cim"); }, [mennyiseg, ket] { return ket(mennyiseg()); },
             [t] { return S(t, "tas_szamlame"); },
             [t, penz, dev431] { return penz(SzamErtek(t, "ear")) + dev431(S(t, "dev")); }, [t] { return S(t, "vtsz"); },
             [t, mennyiseg] { return mennyiseg() * SzamErtek(t, "ear"); }, tasAfa},
            penz);
    // In the 431 family a job bag without a positive price gets no line of its own, and its net
    // stays out of the totals.
    sor->BeforePrint = [t, n431](TQRBand*, bool& Nyomtat) { Nyomtat = !(n431 && SzamErtek(t, "ear") <= 0); };

    // The job bag's product fee and its label's product fee.
    const auto tdSuly = [t, k] { return SzamErtek(t, "tdsuly") > 0 ? SzamErtek(t, "tdsuly") : SzamErtek(k, "sulyTDhez"); };
    auto* td = sor->CreateChild();
    td->SetName(L("TermekdijBand"));
    const TKategoria tk = Kategoria(I(t, "termekdij"));
    const QString tdNev = (tk.Nev == L("???") ? tk.Nev
                                              : tk.Nev + (SzamErtek(t, "tas_tdfacear") > 0 ? L(" - Hordozó t") : L(" - T")) +
                                                    Ford(L("ermékdíj")));
    penzSor(td,
            {[tdNev] { return tdNev; }, [tdSuly, ket] { return ket(tdSuly()); }, [] { return L("kg"); },
             [t, penz, n431] { return penz(SzamErtek(t, "td")) + (n431 ? L(" HUF") : QString()); },
             [tk] { return tk.Vtsz; }, [t, tdSuly] { return SzamErtek(t, "td") * tdSuly(); }, tasAfa},
            penz);
    td->BeforePrint = [t](TQRBand*, bool& Nyomtat) { Nyomtat = SzamErtek(t, "td") > 0; };
    // A child of the fee band, so it follows it directly. It has its own price and its own
    // condition, tas_tdfacear.
    auto* cimke = td->CreateChild();
    cimke->SetName(L("CimkeTermekdijBand"));
    const TKategoria ck = Kategoria(I(t, "tas_tdface"));
    const QString ckNev = ck.Nev == L("???") ? ck.Nev : ck.Nev + L(" - Címke termékdíj");
    const auto cimkeSuly = [t, k] { return SzamErtek(t, "tas_tdkg") > 0 ? SzamErtek(t, "tas_tdkg") : SzamErtek(k, "mun_suly2"); };
    penzSor(cimke,
            {[ckNev] { return ckNev; }, [cimkeSuly, ket] { return ket(cimkeSuly()); }, [] { return L("kg"); },
             [t, penz] { return penz(SzamErtek(t, "tas_tdfacear")); }, [ck] { return ck.Vtsz; },
             [t, cimkeSuly] { return SzamErtek(t, "tas_tdfacear") * cimkeSuly(); }, tasAfa},
            penz);
    cimke->BeforePrint = [t](TQRBand*, bool& Nyomtat) { Nyomtat = SzamErtek(t, "tas_tdfacear") > 0; };

    // With a data set the band runs through its records; without one, PrintCount makes it appear
    // exactly once, as the totals need.
    const auto zaro = [this](const char* Nev, TDataSet* D) {
        TQRSubDetail* b = Report->CreateSubDetail(QString::fromLatin1(Nev));
        b->Closing = true;
        if (D)
            b->SetDataSet(D);
        else
            b->PrintCount = 1;
        return b;
    };
    const auto fejsav = [this](TQRSubDetail* Sub, const char* Nev, double Magassag) {
        auto* b = new TQRBand(Report, rbGroupHeader);
        b->SetName(QString::fromLatin1(Nev));
        b->Height = Magassag;
        Sub->HeaderBand = b;
        return b;
    };

    // The packaging lines liable to the product fee.
    TDataSet* c = TaskaCSK;
    auto* csk = zaro("CSKBand", c);
    // Grams per copy become kilograms for the whole run: 50 g at 2000 copies is 100 kg, and at a
    // fee of 20 the net is 2000. The quantity is the full szamlazni, not divided by the invoicing
    // unit. The fee is labelled HUF and the amounts are printed with ket, whatever the rate of the
    // job bag.
    penzSor(csk,
            {[c] { return S(c, "tcsk_nev"); },
             [c, t, ket] { return ket(SzamErtek(c, "tcsk_gramm") / 1000 * SzamErtek(t, "szamlazni")); }, [] { return L("kg"); },
             [c] { return SzamFormazas(2, SzamErtek(c, "tcsk_dij")) + L(" HUF"); },
             [c] { return S(c, "tcsk_jelleg") + S(c, "tcsk_anyag") + S(c, "tcsk_penzugy") + S(c, "tcsk_ujra"); },
             [c, t] { return SzamErtek(c, "tcsk_gramm") / 1000 * SzamErtek(c, "tcsk_dij") * SzamErtek(t, "szamlazni"); }, tasAfa},
            ket);

    // The waiting lines of the job bag, each followed by its product fee.
    TDataSet* e = Szamla;
    // A null or empty Szamla is allowed; the band and its fee row are then not created at all.
    if (e && e->Active() && !e->IsEmpty()) {
        auto* egyeb = zaro("EgyebTetelBand", e);
        // Waiting lines carry their own VAT rate, which also applies to their product fee; the
        // other money rows use the rate of the job bag.
        const auto lineAfa = [e] { return SzamErtek(e, "afa"); };
        penzSor(egyeb,
                {[e] { return S(e, "nev"); }, [e, ket] { return ket(SzamErtek(e, "db")); }, [e] { return S(e, "me"); },
                 [e, penz, dev431] { return penz(SzamErtek(e, "netto")) + dev431(S(e, "dev")); },
                 [e] { return S(e, "vtsz"); }, [e] { return SzamErtek(e, "db") * SzamErtek(e, "netto"); }, lineAfa},
                penz);
        auto* etd = egyeb->CreateChild();
        etd->SetName(L("EgyebTermekdijBand"));
        penzSor(etd,
                {[e] { return Ford(L("Termékdíj")) + L(" - ") + Kategoria(I(e, "termekdij")).Nev; },
                 [e, ket] { return SzamErtek(e, "kg") > 0 ? ket(SzamErtek(e, "kg")) : QString(); }, [] { return L("kg"); },
                 [e, penz] { return penz(SzamErtek(e, "tdar")); }, [e] { return Kategoria(I(e, "termekdij")).Vtsz; },
                 [e] { return SzamErtek(e, "kg") * SzamErtek(e, "tdar"); }, lineAfa},
                penz);
        etd->BeforePrint = [e](TQRBand*, bool& Nyomtat) { Nyomtat = SzamErtek(e, "tdar") > 0 && I(e, "termekdij") > 0; };
    }

    // Totals, the job's weights, currency, trader, rate and the notes.
    Naploz(L("Egyéb beállítások."));
    // Has to come after the money bands: its two sums are read while it prints and contain only
    // what has been printed by then.
    auto* ossz = zaro("OsszesenBand", nullptr);
    Felirat(ossz, Oszlop[4], 4, 120, Ford(L("Összesen:")), 9, true);
    Jobbra(Ertek(ossz, Oszlop[6], 4, Oszlop[7] - Oszlop[6] - 4, [this, penz] { return penz(NettoOsszes); }));
    Jobbra(Ertek(ossz, Oszlop[7], 4, Oszlop[8] - Oszlop[7] - 4,
                 [this, penz] { return penz(NettoOsszes + AfaOsszes); }));
    const bool egyArfolyam = qint64(std::trunc(SzamErtek(t, "szamlaarfolyam"))) == 1;
    // An empty caption does not hide a row: without FSC, or at a rate of 1, the line stays as a
    // 16-unit gap. Only Lathato removes one. With eight rows visible, y ends at 154 and the band
    // is 160 high.
    const TSor also[] = {
        {"Gyekes:", UserNev(I(t, "userkod"))},
        {"Nettó terméksúly:", ket(SzamErtek(k, "suly")) + L(" kg")},
        {"", B(t, "fsc") ? S(t, "fsctipus") + L(" munka") : QString()},
        {"Devizanem:", S(t, "dev")},
        {"Kereskedő:", UserNev(I(t, "kereskedo"))},
        {egyArfolyam ? "" : "Árfolyam:", egyArfolyam ? QString() : ket(SzamErtek(t, "szamlaarfolyam"))},
        {"Művelet:", ket(SzamErtek(t, "kimuv")), n431},
        {"Papír:", ket(SzamErtek(t, "kianyag")), n431},
        {"Alvállalkozó:", SzamErtek(t, "kialv") == 0 ? QString() : ket(SzamErtek(t, "kialv")), n431},
        {"Egyéb:", SzamErtek(t, "kiegyeb") == 0 ? QString() : ket(SzamErtek(t, "kiegyeb")), n431},
        {"Megjegyzés:", S(t, "szamlamemo")},
        {"Pénzügyi info:", S(p, "szamlamemo")},
        {"Kereskedőnek ár:", ket(SzamErtek(t, "kereskedoar")), n427},
    };
    y = 26;
    for (const TSor& s : also) {
        if (!s.Lathato)
            continue;
        Felirat(ossz, 0, y, 110, *s.Cimke ? Ford(L(s.Cimke)) : QString(), 8);
        Felirat(ossz, 112, y, 600, s.Ertek, 8, true)->WordWrap = true;
        y += 16;
    }
    ossz->Height = y + 6;

    // The deliveries of the job bag with their sums.
    if (!rovid) {
        TDataSet* sz = Szallitasok;
        auto* szall = zaro("SzallitasBand", sz);
        szall->Height = 16;
        auto* fej = fejsav(szall, "SzallitasFej", 34);
        Felirat(fej, 0, 0, 200, Ford(L("Szállítások:")), 9, true);
        // The pattern contains literal blanks as thousands separators, hence the trimmed().
        const auto egesz = [](double x) { return FormatFloat(L("# ### ###"), x).trimmed(); };
        const std::vector<TOszlop> oszl = {
            {"Szám", 0, 44, [sz] { return S(sz, "szam"); }, false},
            {"Kelt", 46, 64, [sz] { return DatumSzoveg(sz, "kelt"); }, false},
            {"Cég", 112, 150, [sz] { return S(sz, "ceg"); }, false},
            {"Mennyiség", 264, 68, [sz, egesz] { return egesz(SzamErtek(sz, "db")); }, true},
            {"Átvett pld", 334, 64, [sz, egesz] { return egesz(SzamErtek(sz, "visszadb")); }, true},
            {"Határidő", 404, 64, [sz] { return DatumSzoveg(sz, "hatarido"); }, false},   // 1 mm after a right-aligned figure
            {"Átvéve", 470, 64, [sz] { return DatumSzoveg(sz, "vdatum"); }, false},
            {"Raklap EUR", 535, 70, [sz, egesz] { return egesz(SzamErtek(sz, "raklap")); }, true},
            {"Vissza", 606, 40, [sz, egesz] { return egesz(SzamErtek(sz, "visszaraklap")); }, true},
            {"Tömeg (kg)", 648, 70, [sz, ket] { return ket(SzamErtek(sz, "ekaer_suly")); }, true},
        };
        Oszlopok(fej, 16, szall, oszl);
        // Shared by the row, header and footer handlers, which go on living after Init returns; a
        // local array would be gone by the time they run.
        auto sumok = std::make_shared<std::array<double, 5>>();
        szall->AfterPrint = [this, sz, sumok](TQRBand*, bool Nyomtatva) {
            if (!Nyomtatva)
                return;
            (*sumok)[0] += SzamErtek(sz, "db");
            (*sumok)[1] += SzamErtek(sz, "visszadb");
            (*sumok)[2] += SzamErtek(sz, "raklap");
            (*sumok)[3] += SzamErtek(sz, "visszaraklap");
            (*sumok)[4] += SzamErtek(sz, "ekaer_suly");
            // Kept apart from the section's sums because the summary band needs it for the gross
            // weight.
            Raklapok += SzamErtek(sz, "raklap");
        };
        auto* lab = new TQRBand(Report, rbGroupFooter);
        lab->SetName(L("SzallitasLab"));
        lab->Height = 18;
        szall->FooterBand = lab;
        // Keeps the heading and the footer for a job bag without deliveries. The readers return 0
        // and blanks on an empty data set, so nothing is added to the sums.
        szall->PrintIfEmpty = true;
        // Positions in oszl of the columns that are summed, in the order of the slots of sumok: 3
        // is the quantity, 9 the weight. Inserting a column in oszl shifts these numbers.
        const int sumOszlop[] = {3, 4, 7, 8, 9};
        for (int i = 0; i < 5; ++i) {
            const TOszlop& o = oszl[size_t(sumOszlop[i])];
            Jobbra(Ertek(lab, o.X, 2, o.W, [sumok, i] {
                return FormatFloat(L("# ### ###"), (*sumok)[i]).trimmed();
            }, 8, true));
        }
        // Cleared when the header prints, so a second run of the report starts from zero.
        fej->BeforePrint = [sumok](TQRBand*, bool&) { sumok->fill(0); };
    }

    // The related job bags.
    if (Altaskak->Active() && !Altaskak->IsEmpty()) {
        TDataSet* a = Altaskak;
        auto* alt = zaro("AltaskaBand", a);
        alt->Height = 16;
        auto* fej = fejsav(alt, "AltaskaFej", 20);
        Felirat(fej, 0, 2, 120, Ford(L("Altáska száma")), 8, true);
        Felirat(fej, 124, 2, 400, Ford(L("Cím")), 8, true);
        Ertek(alt, 0, 0, 120, [a] { return S(a, "taskaszam"); }, 8, false);
        Ertek(alt, 124, 0, 400, [a] { return S(a, "cim"); }, 8, false);
        // Type 1 is the main bag; for the other two types the name follows from utan.
        Ertek(alt, 528, 0, 190, [a] {
            return I(a, "tipus") == 1 ? Ford(L("Főtáska")) : dmKonstansok::TaskaUtanNev(I(a, "utan"));
        }, 8, false);
    }

    // The partial invoices (372 family).
    if (n372) {
        TDataSet* r = Reszszamlak;
        auto* resz = zaro("ReszszamlaBand", r);
        resz->Height = 16;
        auto* fej = fejsav(resz, "ReszszamlaFej", 20);
        // A running number kept outside the data set. The header sets it to 0 and each row raises
        // it before printing, so the first partial invoice shows 1 and a repeated run starts over.
        auto sorszam = std::make_shared<int>(0);
        struct TOszl {
            const char* Fej;
            double W;
            std::function<QString()> Ertek;
        };
        const TOszl oszl[] = {
            {"Kelt", 60, [r] { return DatumSzoveg(r, "kelt"); }},
            {"%", 36, [r] { return SzamFormazas(2, SzamErtek(r, "szazalek")); }},
            {"Pld", 40, [r] { return QString::number(I(r, "db")); }},
            {"Anyag", 52, [r, penz] { return penz(SzamErtek(r, "anyag")); }},
            {"Alvállalkozó", 60, [r, penz] { return penz(SzamErtek(r, "alv")); }},
            {"Önktg ár", 52, [r, penz] { return penz(SzamErtek(r, "netto")); }},
            {"Összesen", 48, [] { return QString(); }},
            {"Áreltérés", 48, [] { return QString(); }},
            {"N. érték", 56, [r, penz] { return penz(SzamErtek(r, "szamlazando")); }},
            {"Részszámla", 56, [sorszam] { return QString::number(*sorszam); }},
            {"Művelet", 52, [r, penz] { return penz(SzamErtek(r, "muv")); }},
            {"B. érték", 56, [r, penz] { return penz(SzamErtek(r, "szamlazando")); }},
            {"Súly", 30, [] { return QString(); }},
            {"Megrendelő", 72, [r] { return S(r, "megjegyzes"); }},
        };
        double x = 0;
        // x is the sum of the widths so far; the fourteen widths come to 718, the full printing
        // width. A wider column has to take its space from another one.
        for (const TOszl& o : oszl) {
            // fourteen captions in the width: 6 points
            Felirat(fej, x, 2, o.W - 2, Ford(L(o.Fej)), 6, true);
            Ertek(resz, x, 0, o.W - 2, o.Ertek, 7, false);
            x += o.W;
        }
        resz->BeforePrint = [sorszam](TQRBand*, bool&) { ++*sorszam; };
        fej->BeforePrint = [sorszam](TQRBand*, bool&) { *sorszam = 0; };
    }

    // The serial-numbered items (251 family).
    if (VRTetelek->Active()) {
        TDataSet* v = VRTetelek;
        auto* vr = zaro("VRTetelBand", v);
        vr->Height = 16;
        auto* fej = fejsav(vr, "VRTetelFej", 20);
        Oszlopok(fej, 2, vr, {
            {"Megnevezés", 0, 260, [v] { return S(v, "cikknev"); }, false},
            {"Mennyiség", 264, 80, [v, ket] { return ket(SzamErtek(v, "db")); }, true},
            {"Sorszám", 354, 180, [v] { return S(v, "sorszamtol") + L("-") + S(v, "sorszamig"); }, false},
            {"Nettó egységár", 538, 96, [v, penz] { return penz(SzamErtek(v, "ar")); }, true},
            {"VTSz", 640, 78, [v] { return S(v, "vtsz"); }, false},
        });
    }

    // The post-calculation, the gross weight with the pallets and the time of printing.
    Naploz(L("Dodez."));
    if (!rovid) {
        auto* utk = Report->CreateBand(rbSummary, L("UtokalkBand"));
        // Calculated once, here in Init, so the comparison shows the state of the database at this
        // moment and not at the time of printing.
        const auto u = std::make_shared<SzamlaKisero::TUtokalk>(SzamlaKisero::Utokalkulacio(szam, tsz, k));
        const char* fejek2[] = {"Előkészítés", "Nyomás", "Kötészet", "Művelet", "Anyag", "Alvállalkozó", "Összesen"};
        for (int i = 0; i < 7; ++i)
            Jobbra(Felirat(utk, 90 + i * 89, 8, 85, Ford(L(fejek2[i])), 8, true));
        // Turns the struct into an array in the order of fejek2; the two must stay in step, as the
        // column position is all that connects a figure with its head.
        const auto sorok = [](const SzamlaKisero::TOszlopok& o) {
            return std::array<double, 7>{o.Elokeszit, o.Nyomas, o.Koteszet, o.Muvelet, o.Anyag, o.Alvall, o.Osszesen};
        };
        const std::pair<const char*, std::array<double, 7>> sorok3[] = {
            {"Kalk.:", sorok(u->Kalk)}, {"Tény:", sorok(u->Teny)}, {"Eltérés:", sorok(u->Elteres)}};
        y = 26;
        for (const auto& [nev, ertekek] : sorok3) {
            Felirat(utk, 0, y, 86, Ford(L(nev)), 8, true);
            for (int i = 0; i < 7; ++i)
                Jobbra(Felirat(utk, 90 + i * 89, y, 85, TervixUtils::EzresTagoltEgesz(ertekek[i]), 8));
            y += 16;
        }
        Felirat(utk, 0, y + 4, 120, Ford(L("Bruttó terméksúly:")), 8);
        // A callback because Raklapok is known only once the deliveries have printed. Each pallet
        // adds 30 to the net weight: 200 kg with 4 pallets gives 320 kg.
        Ertek(utk, 124, y + 4, 200, [this, k] { return SzamFormazas(1, SzamErtek(k, "suly") + 30 * Raklapok) + L(" kg"); }, 8);
        // The time is taken when the layout is built, so a sheet printed later from the same
        // preview still carries the time of Init.
        Felirat(utk, 0, y + 22, 718,
                Ford(L("Nyomtatva:")) + L(" ") + FormatDateTime(L("yyyy.mm.dd. hh:nn"), Now()) + L(" - ") +
                    UserNev(TervixCommonTools::AktUserKod),
                7);
        utk->Height = y + 42;
    }
    Report->ReportTitle = Ford(L("Számlázási infolap"));
    Report->ClearPrepared();
    Naploz(L("Inicializálás kész."));
}
