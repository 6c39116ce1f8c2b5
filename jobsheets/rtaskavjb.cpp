/*
 * Builds a job-bag sheet as one report whose bands are laid out once in the constructor and filled
 * from five queries at print time. Prepare opens the job by its number and then the part, tool,
 * cost and screen rows that hang on it; UnPrepare closes them again. The lambdas on labels and
 * bands read whichever row is current when they run. The sections also share state: the
 * preparation rows add up FFormakSzama, which the bindery header prints later, and the page header
 * and closing bands switch the continuation line. SetBandEnabled turns the same layout into a
 * simplified sheet and back.
 */
#include "jobsheets/rtaskavjb.h"

#include "costing/engine/gyekdata_mennyisegek.h"
#include "framework/dmkonstansok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "base/kxsystools.h"
#include "jobsheets/taskalapelemek.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <QPainter>
#include <QPolygonF>
#include <QVariant>

#include <algorithm>
#include <cmath>

using TaskaLapElemek::DatumSz;
using TaskaLapElemek::Egesz;
using TaskaLapElemek::Ertek;
using TaskaLapElemek::Ezres;
using TaskaLapElemek::Ezust;
using TaskaLapElemek::FejSav;
using TaskaLapElemek::FelhasznaloNev;
using TaskaLapElemek::Felirat;
using TaskaLapElemek::IdoSz;
using TaskaLapElemek::Keret;
using TaskaLapElemek::KozelFekete;
using TaskaLapElemek::Log;
using TaskaLapElemek::Null;
using TaskaLapElemek::NyomtatvaSz;
using TaskaLapElemek::Sz;
using TaskaLapElemek::Szam;
using TaskaLapElemek::SzamSz;
using TaskaLapElemek::Ures;
using TaskaLapElemek::Vilagossarga;

namespace {

QString Lv(const char* s) { return QString::fromUtf8(s); }

// Report pixels: the page inside the 10 mm margins is 718 wide.
constexpr double VjbSzel = 718;

// A box of the page header: its caption small at the top left, the value
// below.
TQRLabel* VjbDoboz(TQRBand* b, double x, double y, double w, double h, const char* Cim,
                   std::function<QString()> Ertekfv, double Meret = 10, TQRLabel** CimLabel = nullptr,
                   const QColor& Szin = QColor())
{
    // The value label starts 14 below the top and is 15 lower than the box, so in a box 40 high it
    // is 25 high and ends one unit above the frame.
    Keret(b, x, y, w, h, Szin);
    TQRLabel* c = Felirat(b, x + 3, y + 1, w - 6, 13, Lv(Cim), 6);
    // Hands the caption label back to callers that need to blank it later; the function itself
    // returns the value label, so hiding that one leaves frame and caption in place.
    if (CimLabel)
        *CimLabel = c;
    TQRLabel* e = Ertek(b, x + 3, y + 14, w - 6, h - 15, std::move(Ertekfv), Meret, true);
    return e;
}

// The imposition of a part: 0 turn, 1 work and turn sideways, 2 none, 3
// tumble; another value as stored.
QString VjbKiloves(const TDataSet* Taska, const TDataSet* Tag)
{
    // The job type wins: for a digital job the part's stored imposition is not looked at.
    if (Sz(Taska, "jobtype") == Lv("Digital"))
        return Lv("Digital");
    switch (Egesz(Tag, "kiloves")) {
    case 0: return Lv("Átford.");
    case 1: return Lv("SF. Beforg.");
    case 2: return Lv("- - - -");
    case 3: return Lv("Buktatva");
    default: return Sz(Tag, "kiloves");
    }
}

}  // namespace

// The queries come first because the section builders below take plain pointers to them and keep
// these in their lambdas. The builders then create the bands in the order in which the sections
// follow on the sheet.
TRTaskaVJBForm::TRTaskaVJBForm(QObject* AOwner) : TTervixTaskaBaseForm(AOwner)
{
    setObjectName(Lv("RTaskaVJBForm"));
    // The inner joins mean that a job without a munka or partner row is not found at all, while a
    // missing label record does no harm. The partner's memos get names of their own, such as
    // partelomemo, so that they stay apart from the job's elomemo, which the sections print.
    FTaskaSQL.reset(CreateTervixQuery(
        nullptr,
        Lv("select partner.company as partnernev, partner.tel, partner.ugyintezo, partner.belsos, "
           "partner.tobbletinfo as partnertobblet, partner.taskamemo, partner.city, partner.zip, partner.street, "
           "partner.ceg, partner.varos, partner.utca, partner.isz, partner.email, partner.elomemo as partelomemo, "
           "partner.nyommemo as partnyommemo, partner.kotmemo as partkotmemo, partner.alvmemo as partalvmemo, "
           "partner.szallmemo as partszallmemo, taska.ceg as taskaceg, taska.*, munka.*, cimkek.* "
           "from taska inner join munka on munka.taska=taska.szam "
           "inner join partner on partner.code=taska.partner "
           "left join cimkek on cimkek.kod=partner.cimke "
           "where taska.taskaszam=:tsz")));
    TagSQL.reset(CreateTervixQuery(
        nullptr, Lv("select tag.*, tagtip.nev as tipnev, gep.nev as gepnev from tag left join gep on gep.kod=tag.gep "
                    "left join tagtip on tagtip.kod=tag.tipus where tag.munka=:munkakod "
                    "order by tagtip.nev, tag.sorszam")));
    // The part type is called tipusnev here but tipnev in TagSQL; getTagSQLNev relies on that
    // difference.
    StancSQL.reset(CreateTervixQuery(
        nullptr, Lv("select stanc_kateg.nev as kategnev, tagstanc.memo, tagtip.nev as tipusnev, stanca.*, tag.kod "
                    "from tagstanc inner join tag on tag.kod=tagstanc.tag and tag.munka=:munkakod "
                    "left join tagtip on tag.tipus=tagtip.kod "
                    "inner join stanca on stanca.kod=tagstanc.szerszam "
                    "inner join tervixszotar stanc_kateg on stanc_kateg.kod=stanca.stanc_tul_kod "
                    "order by tag.kod")));
    // Fetches the screen rows of the whole job in one go; the press room rows narrow them to a
    // single part with a filter.
    SzitaSQL.reset(CreateTervixQuery(
        nullptr, Lv("select szitatag.*, gep.nev as gepnev from szitatag inner join tag on tag.kod=szitatag.tag "
                    "and tag.munka=:kod left join gep on gep.kod=szitatag.gep order by tag")));
    // PGSQL: the cost rows flagged for the job bag, of the parts and of the job.
    FKtgSQL = Lv("select 0 as tage, tag.sorszam as sorszam, tagktg.kod as tagkod, tagktg.nev, tagktg.muvelet, "
                 "tagktg.taskara, tagktg.mennyiseg, tagktg.id, tagktg.perdb, tagktg.kerekites "
                 "from tag inner join tagktg on tag.kod=tagktg.kod and taskan=true where tag.munka = :munkakod "
                 "union select 1 as tage, 100000 as sorszam, -1 as tagkod, munkaktg.nev, muvelet, taskara, "
                 "mennyiseg, id, perdb, kerekites from munkaktg where kod = :munkakod and taskan=true "
                 "order by tage, tagkod, id");
    // Sorting by tage puts the rows of the parts (0) before the job's own (1). The job's own rows
    // carry tagkod -1, which is how the bindery section knows that there is no part name to look
    // up.
    ktgsql.reset(CreateTervixQuery(nullptr, FKtgSQL));

    FReport = QrElemek::A4Riport(this, Lv("FReport"), Lv("Táska"));
    FReport->Page.TopMargin = FReport->Page.BottomMargin = 10;
    FReport->SetDataSet(FTaskaSQL.get());
    FReport->PrintIfEmpty = false;
    // The chains need this: the PROOF line, for example, hangs on ChildBand9, which is switched
    // off, and has to print all the same.
    FReport->ChildBandsAlways = true;
    FReport->BeforePrint = [this](TQuickRep*, bool& p) { FReportBeforePrint(p); };

    Fejlec();
    Elokeszites();
    Gepterem();
    Koteszet();
    Zaras();
    // Records the designed state of the bands, including those switched off by design. It must run
    // after the last builder: a band missing here would be taken as off when SetBandEnabled
    // restores the sheet.
    for (TQRBand* b : FReport->Bands())
        FTervezett[b] = b->Enabled;
}

TRTaskaVJBForm::~TRTaskaVJBForm() = default;

TDataSet* TRTaskaVJBForm::TaskaSQL()
{
    return FTaskaSQL.get();
}

// Picks the name of a part from three places: tipusnev when the dataset has such a field and it is
// filled, then the part's own megj, then tipnev. A part with megj "Borító" is thus called that,
// whatever its type. The type "Nincs" counts as no name and gives an empty text.
QString TRTaskaVJBForm::getTagSQLNev(const TDataSet* d)
{
    if (d && d->FindField(Lv("tipusnev")) && !Ures(d, "tipusnev"))
        return Sz(d, "tipusnev");
    if (!Ures(d, "megj"))
        return Sz(d, "megj");
    const QString t = Sz(d, "tipnev");
    return t == Lv("Nincs") ? QString() : t;
}

// Pads a short job number to six characters, with a leading 1 and zeros between, and puts
// asterisks around it. "1234" gives "*101234*" and "12345" gives "*112345*"; six characters or
// more stay as they are. FReportBeforePrint cuts the two asterisks off again for the bar code
// control.
QString TRTaskaVJBForm::VonalkodSzoveg(const QString& Taskaszam)
{
    const QString t = Taskaszam.trimmed();
    QString s = Lv("*");
    if (t.length() < 6)
        s += Lv("1") + QString(5 - t.length(), u'0');
    return s + t + Lv("*");
}

// ------------------------------------------------------------------ bands

void TRTaskaVJBForm::Fejlec()
{
    // T is a plain pointer that the lambdas copy; the form owns the query. Nothing is read from it
    // here, so the header can be built before a job is open.
    TDataSet* T = FTaskaSQL.get();
    TQRBand* b = FReport->CreateBand(rbPageHeader, Lv("QRBand1"));
    b->Height = 232;
    // Job-bag number over the repeat kind; silver for a planned job bag.
    FTaskaszamKeret = Keret(b, 0, 0, 200, 70, Qt::white);
    FTaskaszam = Ertek(b, 4, 4, 192, 40, [T] { return Sz(T, "taskaszam"); }, 26, true);
    FTaskaszam->Alignment = Qt::AlignHCenter;
    // The small fixed picture at the top left: a sheet with a folded corner.
    auto* kep = b->Add<TQRImage>(Lv("QRImage1"));
    kep->SetBounds(3, 3, 14, 14);
    kep->Stretch = true;
    {
        // Drawn at 56 by 56 and shrunk by Stretch into a box of 14, four times finer than its
        // place on the page, so that it stays sharp in print.
        QImage lap(56, 56, QImage::Format_ARGB32);
        lap.fill(Qt::transparent);
        QPainter p(&lap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 4));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(6, 6), QPointF(36, 6), QPointF(50, 20), QPointF(50, 50), QPointF(6, 50)}));
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({QPointF(36, 6), QPointF(36, 20), QPointF(50, 20)}));
        p.end();
        kep->Picture = lap;
    }
    // Starts at 48 and is 22 high, so it ends at 70 together with the number frame around it.
    Keret(b, 0, 48, 200, 22);
    TQRLabel* utan = Ertek(b, 3, 51, 194, 16, [T] {
        // From 1 up it is a repeat: the name of its kind and the number it refers to replace the
        // plain caption.
        const int u = Egesz(T, "utan");
        return u >= 1 ? dmKonstansok::TaskaUtanNev(u) + Lv(": ") + Sz(T, "utannyomas") : Lv("TÁSKASZÁM");
    }, 8);
    utan->Alignment = Qt::AlignHCenter;
    VjbDoboz(b, 200, 0, 318, 70, "MEGRENDELŐ", [T] { return Sz(T, "partnernev"); }, 14);
    Keret(b, 518, 0, 200, 70);
    Felirat(b, 521, 1, 40, 13, Lv("T.Sz:"), 6);
    auto* kod = b->Add<TQRBarcode>(Lv("Vonalkod"));
    kod->SetBounds(542, 12, 152, 54);   // quiet zones inside the box
    kod->Symbology = 8;   // Code 39
    kod->ShowText = true;

    TQRLabel* szall = VjbDoboz(b, 0, 70, 180, 40, "KÉRT HATÁRIDŐ",
                               [T] { return (DatumSz(T, "szallitas") + Lv(" ") + IdoSz(T, "szallido")).trimmed(); });
    szall->SetName(Lv("SZALLITAS"));
    VjbDoboz(b, 180, 70, 120, 40, "LOT", [T] { return Sz(T, "rendszam"); });
    VjbDoboz(b, 300, 70, 120, 40, "KELT", [T] { return DatumSz(T, "anyagle"); });
    TQRLabel* pld = VjbDoboz(b, 420, 70, 150, 40, "PÉLDÁNYSZÁM", [T] { return Sz(T, "pld") + Lv(" pld"); });
    pld->SetName(Lv("PLD"));
    // The list holds the controls that SetBandEnabled hides on the simplified sheet. These two are
    // value labels, so their boxes and captions remain there, empty.
    FEgyszerusitettMezok << szall << pld;
    VjbDoboz(b, 570, 70, 148, 40, "TERJEDELEM", [T] { return Sz(T, "oldal") + Lv(" old."); });
    VjbDoboz(b, 0, 110, VjbSzel, 40, "MUNKA CÍME", [T] { return Sz(T, "cim"); }, 12, nullptr, Vilagossarga);

    TQRLabel* cPart = nullptr;
    TQRLabel* cLeiras = nullptr;
    TQRLabel* cCsaladKod = nullptr;
    TQRLabel* cCsalad = nullptr;
    TQRLabel* cCharge = nullptr;
    VjbDoboz(b, 0, 150, 140, 40, "PART #", [T] { return Sz(T, "code"); }, 10, &cPart);
    VjbDoboz(b, 140, 150, 100, 40, "VERZIÓ", [T] { return Sz(T, "version"); });
    VjbDoboz(b, 240, 150, 160, 40, "VÉGSŐ MÉRET", [T] {
        QString s = SzamSz(T, "meretx") + Lv(" x ") + SzamSz(T, "merety");
        // The third size is added when it is above zero: 210 and 297 give "210 x 297", with a
        // thickness of 30 "210 x 297 x 30".
        if (Szam(T, "meretz") > 0)
            s += Lv(" x ") + SzamSz(T, "meretz");
        return s;
    });
    VjbDoboz(b, 400, 150, 160, 40, "KÖTÉSZET", [T] { return Sz(T, "kottipus"); });
    VjbDoboz(b, 560, 150, 158, 40, "LEÍRÁS", [T] { return Sz(T, "nyelv"); }, 10, &cLeiras);
    VjbDoboz(b, 0, 190, 180, 40, "CSALÁD KÓD", [T] { return Sz(T, "familycode"); }, 10, &cCsaladKod);
    VjbDoboz(b, 180, 190, 358, 40, "CSALÁD", [T] { return Sz(T, "family"); }, 10, &cCsalad);
    VjbDoboz(b, 538, 190, 180, 40, "CHARGE KÓD", [T] { return Sz(T, "charge"); }, 10, &cCharge);
    // A caption whose value is empty is blanked; the charge code goes with
    // the family code.
    auto uresCim = [T](TQRLabel* l, const char* Mezo) {
        // Clears the text on its way to the page and leaves the caption itself alone, so it is
        // there again for the next job. Mezo may be kept as a bare pointer because the callers
        // pass string literals, which live as long as the program.
        l->OnPrint = [T, Mezo](TQRPrintable*, QString& v) {
            if (Ures(T, Mezo))
                v.clear();
        };
    };
    uresCim(cPart, "code");
    uresCim(cLeiras, "nyelv");
    uresCim(cCsaladKod, "familycode");
    uresCim(cCsalad, "family");
    uresCim(cCharge, "familycode");
    // Puts the continuation line back on as a page begins, and the band of the binding memo takes
    // it off near the end. The label is made later, in Zaras, hence the null test.
    b->BeforePrint = [this](TQRBand*, bool&) {
        if (FFolytatas)
            FFolytatas->Enabled = true;
    };

    TQRBand* fas = b->CreateChild();
    fas->SetName(Lv("ChildBand6"));
    fas->Height = 30;
    TQRLabel* f = Ertek(fas, 0, 4, VjbSzel, 24, [T] {
        return Lv("FAS verzió, ") + Sz(T, "fasdb") + Lv(" minta szükséges! ") + Sz(T, "fasmegjegyzes");
    }, 14, true);
    f->Alignment = Qt::AlignHCenter;
    fas->BeforePrint = [T](TQRBand*, bool& p) { p = Log(T, "fas"); };
    TQRBand* ures = fas->CreateChild();
    ures->SetName(Lv("ChildBand12"));
    ures->Height = 8;

    TQRBand* detail = FReport->CreateBand(rbDetail, Lv("QRBand2"));
    detail->Height = 4;
}

void TRTaskaVJBForm::Elokeszites()
{
    TDataSet* T = FTaskaSQL.get();
    TDataSet* G = TagSQL.get();
    // Asked while printing, not while building, as the job type changes from one job to the next.
    // The lambda is copied into the handlers of the header and of the rows.
    auto digital = [T] { return Sz(T, "jobtype") == Lv("Digital"); };

    TQRBand* fej = FejSav(FReport, Lv("GroupHeaderBand3"));
    fej->Height = 50;
    TQRLabel* cim = Felirat(fej, 0, 2, VjbSzel, 22, Lv("Előkészítés"), 12, true);
    cim->SetName(Lv("Cim_Elokeszites"));
    const char* oszlopok[] = {"Oldal", "Forma", "Gép", "Szín", "Kilövés", "Papírméret", "Lemez"};
    const double xk[] = {150, 230, 340, 450, 530, 610, 682};
    // The sixth heading gets less width and smaller type: starting at 610 with a width of 70 it
    // ends at 680, just before the last column at 682.
    for (int i = 0; i < 7; ++i)
        Felirat(fej, xk[i], 30, i == 5 ? 70 : 90, 16, Lv(oszlopok[i]), i == 5 ? 7 : 8, true);
    fej->BeforePrint = [digital](TQRBand*, bool& p) { p = !digital(); };

    TQRSubDetail* sor = FReport->CreateSubDetail(Lv("QRSubDetail1"));
    sor->SetDataSet(G);
    sor->HeaderBand = fej;
    sor->PrintIfEmpty = true;
    sor->Height = 34;
    Ertek(sor, 0, 2, 148, 16, [G] { return getTagSQLNev(G) + Lv(" ") + Sz(G, "sorszam"); }, 9, true);
    Ertek(sor, 150, 2, 78, 16, [G] { return Sz(G, "oldal"); });
    Ertek(sor, 150, 17, 78, 16, [G] { return Sz(G, "kotiv") + Lv(" vonalkód"); }, 7);
    Ertek(sor, 230, 2, 108, 16, [G] {
        // A part with fewer pages than the sheet can hold is placed on it several times: 4 pages
        // of 16 give "1 ív 4 pr", and 6 of 16 are rounded up from 2.67 to 3. Zero pages print a
        // dash, which also avoids dividing by zero.
        const double oldal = Szam(G, "oldal"), max = Szam(G, "maxoldal");
        if (oldal < max)
            return oldal > 0 ? Lv("1 ív ") + QString::number(qint64(std::ceil(max / oldal))) + Lv(" pr") : Lv("-");
        // A full sheet shows its number of sheets over its formes; a kotiv of zero counts as one,
        // as in the sum further down.
        return QString::number(TervixCommonTools::IvSzam(G)) + Lv(" ív/") +
               QString::number(std::max(Egesz(G, "kotiv"), 1)) + Lv(" forma");
    });
    // Tripla is tested first, so a part with both flags prints as "Tripla".
    Ertek(sor, 230, 17, 108, 16, [G] {
        return Log(G, "tripla") ? Lv("Tripla") : Log(G, "dupla") ? Lv("Dupla") : QString();
    }, 7);
    Ertek(sor, 340, 2, 108, 16, [G] { return Sz(G, "gepnev"); });
    Ertek(sor, 450, 2, 78, 16, [G] { return Sz(G, "szin1") + Lv(" + ") + Sz(G, "szin2"); });
    Ertek(sor, 450, 17, 78, 16, [G] { return Sz(G, "cszin"); }, 7);
    Ertek(sor, 530, 2, 78, 16, [T, G] { return VjbKiloves(T, G); });
    Ertek(sor, 610, 2, 68, 16, [G] { return SzamSz(G, "vagottx") + Lv("x") + SzamSz(G, "vagotty"); });
    Ertek(sor, 682, 2, 36, 16, [G] { return Log(G, "masol") ? Sz(G, "lemez") : Lv("-"); });
    // Adds up the formes for the bindery header, which comes later on the sheet. A part with 2
    // sheets and kotiv 3 adds 6, one with 1 sheet and kotiv 0 adds 1, together 7. The sum has to
    // stand before the print decision, since a digital job hides its rows but still needs the
    // count.
    sor->BeforePrint = [this, G, digital](TQRBand*, bool& p) {
        // Every part counts, printed or not.
        FFormakSzama += TervixCommonTools::IvSzam(G) * std::max(Egesz(G, "kotiv"), 1);
        p = !digital();
    };

    TQRBand* lab = FReport->CreateBand(rbGroupFooter, Lv("GroupFooterBand1"));
    sor->FooterBand = lab;
    lab->Height = 20;
    auto* elomemo = lab->Add<TQRRichText>(Lv("ELOMEMO"));
    elomemo->SetBounds(0, 2, VjbSzel, 16);
    elomemo->AutoStretch = true;
    // The two RLK calls belong together through their first argument: 1 for this memo, 0 for the
    // press memo and 4 for the binding memo. Keep the number the same within a pair and the field
    // call before the one with the control.
    lab->BeforePrint = [this, T, elomemo](TQRBand*, bool& p) {
        RLK()->RichText_Tartalom_Letarolasa(1, nullptr, T->FindField(Lv("elomemo")));
        RLK()->QRRichText_Beallitasa(1, elomemo, p);
    };

    TQRBand* vevoi = lab->CreateChild();
    vevoi->SetName(Lv("ChildBand7"));
    vevoi->Height = 20;
    Felirat(vevoi, 0, 2, 90, 16, Lv("Vevői kód:"), 9, true);
    Ertek(vevoi, 92, 2, 300, 16, [T] { return Sz(T, "vevoiszam"); });
    vevoi->BeforePrint = [T](TQRBand*, bool& p) { p = !Ures(T, "vevoiszam"); };

    TQRBand* nyil = vevoi->CreateChild();
    nyil->SetName(Lv("ChildBand9"));
    nyil->Height = 120;
    nyil->Enabled = false;   // switched off as designed
    const char* fejek[] = {"DIGITÁLIS MONTÍR", "CTP"};
    for (int i = 0; i < 2; ++i) {
        // The second box starts at 362 and is 356 wide, so it ends exactly at the page width of
        // 718.
        const double x = i * 362;
        Keret(nyil, x, 2, 356, 114);
        Felirat(nyil, x + 4, 4, 348, 14, Lv(fejek[i]), 8, true);
        auto* m = nyil->Add<TQRMemo>();
        m->SetBounds(x + 4, 18, 348, 96);
        m->Font.PointSize = 6;
        m->WordWrap = true;
        m->Lines = {Lv("Alulírott ........ törzsszámú dolgozó kijelentem, hogy az érvényes IMS_PR02_PPR01_WI05 "
                       "munkautasítás szerinti kötelező minőségellenőrzéseket (formátum, szín) elvégeztem, azok "
                       "megfeleltek, a munka a következő munkahelyre továbbadható."),
                    QString(), Lv("Aláírás: .................  Dátum: ............  Idő: ........")};
    }

    // Hangs on the band above, which is off, and still has to print; moving or removing that band
    // would take this line along.
    TQRBand* proof = nyil->CreateChild();
    proof->SetName(Lv("ChildBand13"));
    proof->Height = 22;
    TQRLabel* pl = Ertek(proof, 0, 2, VjbSzel, 18, [T] {
        static const char* allapot[] = {"Beolvasásra vár", "Csak max. 1+1 színes tagok", "Nem szükséges", "Rendben"};
        // The value is an index into the four texts, so it is checked against 0 to 3 first;
        // outside that range nothing follows "PROOF: ".
        const int k = Egesz(T, "proofkell");
        QString s = Lv("PROOF: ") + (k >= 0 && k <= 3 ? Lv(allapot[k]) : QString());
        if (!Ures(T, "szinreferencia"))
            s += Lv(" Színreferencia: ") + Sz(T, "szinreferencia");
        return s;
    }, 10, true);
    // Only state 0, still waiting to be scanned, is red. Black is set explicitly because the label
    // keeps its colour between jobs. The print flag is not touched.
    proof->BeforePrint = [T, pl](TQRBand*, bool&) {
        pl->Font.Color = Egesz(T, "proofkell") == 0 ? QColor(Qt::red) : QColor(Qt::black);
    };
}

void TRTaskaVJBForm::Gepterem()
{
    TDataSet* T = FTaskaSQL.get();
    TDataSet* G = TagSQL.get();
    TQRBand* fej = FejSav(FReport, Lv("GroupHeaderBand5"));
    // Tag 1 marks a band that SetBandEnabled(false) leaves out. A new band that should be missing
    // from the simplified sheet needs it too.
    fej->Tag = 1;
    fej->Height = 64;
    Felirat(fej, 0, 2, 200, 22, Lv("Gépterem"), 12, true)->SetName(Lv("Cim_Gepterem"));
    Ertek(fej, 210, 6, 508, 16, [T] { return Lv("Színreferencia: ") + Sz(T, "vjb_szinreferencia"); });
    const char* oszlopok[] = {"Oldal", "Gép", "Szín", "Papírfajta", "Méret", "Jelleg"};
    const double xk[] = {150, 200, 290, 370, 480, 540};
    for (int i = 0; i < 6; ++i)
        Felirat(fej, xk[i], 44, 80, 16, Lv(oszlopok[i]), 8, true);
    // This heading stands one line higher, over the three narrow columns for the paper figures
    // that follow.
    Felirat(fej, 600, 28, 70, 16, Lv("Papír"), 8, true);
    Felirat(fej, 598, 44, 37, 16, Lv("Kiutalt"), 7, true);
    Felirat(fej, 637, 44, 24, 16, Lv("Beig"), 7, true);
    Felirat(fej, 661, 44, 57, 16, Lv("Kötészetnek"), 6, true);

    TQRSubDetail* sor = FReport->CreateSubDetail(Lv("QRSubDetail5"));
    sor->SetDataSet(G);
    sor->HeaderBand = fej;
    sor->PrintIfEmpty = true;
    sor->Height = 34;
    Ertek(sor, 0, 2, 148, 16, [G] { return getTagSQLNev(G) + Lv(" ") + Sz(G, "sorszam"); }, 9, true);
    Ertek(sor, 150, 2, 48, 16, [G] { return Sz(G, "oldal"); });
    Ertek(sor, 200, 2, 88, 16, [G] { return Sz(G, "gepnev"); });
    Ertek(sor, 200, 17, 88, 16, [G] { return Sz(G, "felulet"); }, 7);
    // With varnish the number of passes is added: 4 and 0 colours with one pass read "4+0+1×
    // lakk". This can outgrow the box, so the handler further down fits the type.
    TQRLabel* szin = Ertek(sor, 290, 2, 80, 16, [G] {
        QString s = Sz(G, "szin1") + Lv("+") + Sz(G, "szin2");
        if (Log(G, "gepilakk1"))
            s += Lv("+") + Sz(G, "lakkszor") + Lv("× lakk");
        return s;
    });
    Ertek(sor, 290, 17, 78, 16, [G] { return Sz(G, "cszin"); }, 7);
    Ertek(sor, 370, 2, 108, 30, [G] { return SzamSz(G, "papirsuly") + Lv("g ") + Sz(G, "papirnev"); }, 8)->WordWrap =
        true;
    Ertek(sor, 480, 2, 58, 16, [G] { return SzamSz(G, "vagottx") + Lv("x") + SzamSz(G, "vagotty"); });
    Ertek(sor, 540, 2, 58, 16, [T, G] { return VjbKiloves(T, G); });
    TQRLabel* kiutalt = Ertek(sor, 600, 2, 35, 16, [G] { return Ezres(Szam(G, "biv")); }, 8);
    TQRLabel* beig = Ertek(sor, 636, 2, 30, 16, [G] { return SzamSz(G, "beighoz"); }, 8);
    TQRLabel* kotnek = Ertek(sor, 668, 2, 50, 16, [G] {
        // Spreads the net sheets and the bindery allowance over the sheets of the part: (1000 +
        // 40) / 2 gives 520. Without a sheet count the field stays empty, as there is nothing to
        // divide by.
        const int iv = TervixCommonTools::IvSzam(G);
        return iv > 0 ? Ezres((Szam(G, "niv") + Szam(G, "khozalek")) / iv) : QString();
    }, 8);
    for (TQRLabel* l : {kiutalt, beig, kotnek})
        l->Alignment = Qt::AlignRight;
    FEgyszerusitettMezok << kiutalt << beig << kotnek;
    TDataSet* Sz_ = SzitaSQL.get();
    // With the varnish the colours may not fit their box: the font gives way
    // down to 6 points rather than run into the paper beside it.
    const double szinMeret = szin->Font.PointSize;
    // Wraps the handler that is already on the label: a copy of it is kept in szoveg and called
    // first to fill v. The size goes back to the designed one before fitting, or a long colour
    // text would leave the rows after it small.
    szin->OnPrint = [szin, szinMeret, szoveg = szin->OnPrint](TQRPrintable* p, QString& v) {
        szoveg(p, v);
        szin->Font.PointSize = szinMeret;
        if (!kxquickreptools::FitQRLabelFontSize(szin, 6, v))
            szin->Font.PointSize = 6;
    };
    // Prepares the screen band below, which has this band as its master: for a part with kod 57
    // the filter becomes "tag=57". The filter stays on after the last row, so Prepare removes it
    // before the next job.
    sor->BeforePrint = [G, Sz_, szin](TQRBand*, bool&) {
        szin->Font.Underline = !Log(G, "pms");
        if (Sz_->Active()) {
            Sz_->SetFilter(Lv("tag=") + QString::number(Egesz(G, "kod")));
            Sz_->SetFiltered(true);
        }
    };

    TQRSubDetail* szita = FReport->CreateSubDetail(Lv("SzitaSzinekBand"));
    szita->SetDataSet(Sz_);
    szita->Master = sor;
    szita->Height = 18;
    Ertek(szita, 150, 1, 200, 16, [Sz_] { return Sz(Sz_, "nev"); }, 8);
    Ertek(szita, 360, 1, 358, 16, [Sz_] { return Sz(Sz_, "megjegyzes"); }, 8);

    TQRBand* lab = FReport->CreateBand(rbGroupFooter, Lv("GroupFooterBand2"));
    sor->FooterBand = lab;
    lab->Height = 20;
    auto* nyommemo = lab->Add<TQRRichText>(Lv("NYOMMEMO"));
    nyommemo->SetBounds(0, 2, VjbSzel, 16);
    nyommemo->AutoStretch = true;
    lab->BeforePrint = [this, T, nyommemo](TQRBand*, bool& p) {
        RLK()->RichText_Tartalom_Letarolasa(0, nullptr, T->FindField(Lv("nyommemo")));
        RLK()->QRRichText_Beallitasa(0, nyommemo, p);
    };

    TQRBand* ert = lab->CreateChild();
    ert->SetName(Lv("ChildBand3"));
    ert->Height = 20;
    Felirat(ert, 0, 2, 200, 16, Lv("Gépindulásról értesítést kér:"), 9, true);
    // An internal person is found by the user code in ertuser, an outside contact by ertnev. The
    // lookup may bring back no contact, in which case the field stays empty; the phone field next
    // to it works the same way.
    Ertek(ert, 202, 2, 250, 16, [T] {
        if (Log(T, "ertbelso"))
            return FelhasznaloNev(Egesz(T, "ertuser"));
        TTervixNevData* n = TervixCommonTools::GetNevData(Egesz(T, "ertnev"));
        return n ? n->daNev() : QString();
    });
    Felirat(ert, 460, 2, 30, 16, Lv("Tel:"), 9, true);
    Ertek(ert, 492, 2, 226, 16, [T] {
        if (Log(T, "ertbelso"))
            return Lv("Belső gépindulás");
        TTervixNevData* n = TervixCommonTools::GetNevData(Egesz(T, "ertnev"));
        return n ? n->daElsoTelefon() : QString();
    });
    ert->BeforePrint = [T](TQRBand*, bool& p) { p = Log(T, "ertesites"); };

    TQRBand* lakk = ert->CreateChild();
    lakk->SetName(Lv("ChildBand5"));
    lakk->Height = 20;
    Felirat(lakk, 0, 2, 90, 16, Lv("Lakkkendő:"), 9, true);
    Ertek(lakk, 92, 2, 400, 16, [T] { return Sz(T, "lakkkendo"); });
    lakk->BeforePrint = [T](TQRBand*, bool& p) { p = !Ures(T, "lakkkendo"); };
}

void TRTaskaVJBForm::Koteszet()
{
    TDataSet* G = TagSQL.get();
    // Two bands walk through these same cost rows one after the other: the operations skip muvelet
    // 7, and the materials take nothing else.
    TDataSet* K = ktgsql.get();
    TDataSet* S = StancSQL.get();
    // The part name of a cost row: empty for the job's own rows.
    auto tagNev = [G, K] {
        const int tk = Egesz(K, "tagkod");
        if (Null(K, "tagkod") || tk == -1)
            return QString();
        // Locate moves the current row of TagSQL. That does not disturb the part sections, which
        // are finished by now, but this lambda must not be used in a band that is itself stepping
        // through TagSQL.
        return G->Locate(Lv("kod"), tk) ? getTagSQLNev(G) : QString();
    };

    TQRBand* fej = FejSav(FReport, Lv("GroupHeaderBand2"));
    fej->Height = 50;
    TQRLabel* cim = Felirat(fej, 0, 2, 200, 22, Lv("Kötészet"), 12, true);
    cim->SetName(Lv("Cim_Koteszet"));
    // The simplified sheet loses this title but keeps the count of formes next to it, as that
    // label is not in the list.
    FEgyszerusitettMezok << cim;
    Felirat(fej, 300, 6, 110, 16, Lv("Formák száma:"), 9, true);
    // Read through this at print time, when the preparation rows have already added up the count;
    // the value at build time would be of no use.
    Ertek(fej, 412, 6, 100, 16, [this] { return FloatToStr(FFormakSzama); }, 9, true);
    Felirat(fej, 150, 32, 200, 16, Lv("Művelet"), 8, true);
    Felirat(fej, 400, 32, 100, 16, Lv("Mennyiség"), 8, true);
    Felirat(fej, 510, 32, 200, 16, Lv("Megjegyzés"), 8, true);

    TQRSubDetail* sor = FReport->CreateSubDetail(Lv("QRSubDetail3"));
    sor->SetDataSet(K);
    sor->HeaderBand = fej;
    sor->PrintIfEmpty = true;
    sor->PrintOnceIfEmpty = true;
    sor->Height = 18;
    Ertek(sor, 0, 1, 148, 16, tagNev, 8);
    Ertek(sor, 150, 1, 248, 16, [K] { return Sz(K, "nev"); }, 8);
    TQRLabel* menny = Ertek(sor, 400, 1, 100, 16, [K] { return SzamSz(K, "mennyiseg"); }, 8);
    menny->SetName(Lv("MENNYISEG"));
    TQRLabel* megj = Ertek(sor, 510, 1, 208, 16, [K] { return Sz(K, "taskara"); }, 8);
    megj->SetName(Lv("taskara"));
    FEgyszerusitettMezok << menny << megj;
    sor->BeforePrint = [K](TQRBand*, bool& p) { p = Egesz(K, "muvelet") != 7; };

    TQRBand* sfej = FejSav(FReport, Lv("QRBand7"));
    // Header, rows and memo band of the tools all carry Tag 1, so the simplified sheet drops the
    // section as a whole.
    sfej->Tag = 1;
    sfej->Height = 46;
    Felirat(sfej, 0, 2, 200, 22, Lv("Szerszám"), 12, true);
    const char* oszlopok[] = {"Szám", "Megnevezés", "Típus", "Tárolási hely", "Állapot"};
    const double xk[] = {150, 220, 430, 540, 640};
    for (int i = 0; i < 5; ++i)
        Felirat(sfej, xk[i], 28, 100, 16, Lv(oszlopok[i]), 8, true);
    TQRSubDetail* stanc = FReport->CreateSubDetail(Lv("qbStanc"));
    stanc->Tag = 1;
    stanc->SetDataSet(S);
    stanc->HeaderBand = sfej;
    stanc->Height = 34;
    Ertek(stanc, 0, 1, 148, 16, [S] { return Sz(S, "tipusnev"); }, 8);
    Ertek(stanc, 150, 1, 68, 16, [S] { return Sz(S, "kod"); }, 8);
    Ertek(stanc, 220, 1, 208, 16, [S] { return Sz(S, "nev"); }, 8);
    Ertek(stanc, 430, 1, 108, 16, [S] { return Sz(S, "kategnev"); }, 8);
    Ertek(stanc, 540, 1, 98, 16, [S] { return Sz(S, "tarolo"); }, 8);
    Ertek(stanc, 640, 1, 78, 16, [S] { return Sz(S, "allapot"); }, 8);
    // Second line: the tool's properties, empty ones too.
    Ertek(stanc, 150, 17, 568, 16, [S] { return TaskaRiport::StancTulajdonsagok(Egesz(S, "kod"), false); }, 8);
    TQRBand* smemo = stanc->CreateChild();
    smemo->SetName(Lv("QRChildBand1"));
    smemo->Tag = 1;
    smemo->Height = 18;
    Ertek(smemo, 150, 1, 568, 16, [S] { return Sz(S, "memo"); }, 8)->WordWrap = true;
    smemo->BeforePrint = [S](TQRBand*, bool& p) { p = !Null(S, "memo"); };

    TQRBand* afej = FejSav(FReport, Lv("QRBand3"));
    afej->Height = 46;
    Felirat(afej, 0, 2, 200, 22, Lv("Anyagok"), 12, true);
    Felirat(afej, 150, 28, 200, 16, Lv("Megnevezés"), 8, true);
    Felirat(afej, 400, 28, 100, 16, Lv("Mennyiség"), 8, true);
    Felirat(afej, 510, 28, 200, 16, Lv("Megjegyzés"), 8, true);
    TQRSubDetail* anyag = FReport->CreateSubDetail(Lv("QRSubDetail2"));
    anyag->SetDataSet(K);
    anyag->HeaderBand = afej;
    anyag->PrintIfEmpty = true;
    anyag->PrintOnceIfEmpty = true;
    anyag->Height = 18;
    Ertek(anyag, 0, 1, 148, 16, tagNev, 8);
    Ertek(anyag, 150, 1, 248, 16, [K] { return Sz(K, "nev"); }, 8);
    // Not the stored mennyiseg, as in the operations above, but the quantity that the costing
    // module works out from the current cost row.
    TQRLabel* am = Ertek(anyag, 400, 1, 100, 16, [K] {
        return TervixUtils::SzamFormazas(2, GyekDataModule::KtgTablaMennyiseg(K));
    }, 8);
    am->SetName(Lv("MENNYISEG_Anyag"));
    FEgyszerusitettMezok << am;
    Ertek(anyag, 510, 1, 208, 16, [K] { return Sz(K, "taskara"); }, 8);
    // The band may come up without any cost row because of PrintIfEmpty, so the row count is
    // tested before the kind of the row is looked at.
    anyag->BeforePrint = [K](TQRBand*, bool& p) { p = K->RecordCount() > 0 && Egesz(K, "muvelet") == 7; };
}

void TRTaskaVJBForm::Zaras()
{
    TDataSet* T = FTaskaSQL.get();
    // The closing lines hang on this band as one chain of children, and the order of the
    // CreateChild calls is their order on paper. The band itself has Tag 1, but the memo and the
    // issuer line below it do not and stay on the simplified sheet.
    TQRBand* vege = FReport->CreateBand(rbSummary, Lv("QRBand6"));
    vege->Tag = 1;
    vege->Height = 6;

    TQRBand* kot = vege->CreateChild();
    kot->SetName(Lv("ChildBand4"));
    kot->Height = 20;
    auto* kotmemo = kot->Add<TQRRichText>(Lv("KOTMEMO"));
    kotmemo->SetBounds(0, 2, VjbSzel, 16);
    kotmemo->AutoStretch = true;
    kot->BeforePrint = [this, T, kotmemo](TQRBand*, bool& p) {
        RLK()->RichText_Tartalom_Letarolasa(4, nullptr, T->FindField(Lv("kotmemo")));
        RLK()->QRRichText_Beallitasa(4, kotmemo, p);
    };
    // Once the binding memo has been dealt with, the footer no longer announces a following page.
    // The page header puts the line on again when a report starts anew.
    kot->AfterPrint = [this](TQRBand*, bool) {
        if (FFolytatas)
            FFolytatas->Enabled = false;
    };

    TQRBand* csom = kot->CreateChild();
    csom->SetName(Lv("ChildBand1"));
    csom->Tag = 1;
    csom->Enabled = false;   // switched off as designed
    csom->Height = 20;
    Felirat(csom, 0, 2, 90, 16, Lv("Csomagolás:"), 9, true);
    Ertek(csom, 92, 2, 400, 16, [T] { return Sz(T, "csomagolas"); });
    Ertek(csom, 500, 2, 218, 16, [T] { return Sz(T, "doboztipus"); });

    struct TSor {
        const char* Nev;
        const char* Felirat;
        const char* Mezo;
        bool Mindig;
    };
    // The last value tells whether the line prints with an empty field: the label type does, the
    // other two disappear.
    const TSor sorok[] = {{"ChildBand2", "Címke típus:", "megjegyzes", true},
                          {"ChildBand10", "KRK szám:", "krk", false},
                          {"ChildBand11", "Cust. PO:", "cust_po", false}};
    TQRBand* elozo = csom;
    for (const TSor& s : sorok) {
        TQRBand* b = elozo->CreateChild();
        b->SetName(Lv(s.Nev));
        b->Tag = 1;
        b->Height = 20;
        Felirat(b, 0, 2, 90, 16, Lv(s.Felirat), 9, true);
        // Copied out of s because s refers to a local array that is gone when the report prints;
        // the pointer itself goes to a string literal and stays valid.
        const char* mezo = s.Mezo;
        Ertek(b, 92, 2, 500, 16, [T, mezo] { return Sz(T, mezo); });
        if (!s.Mindig)
            b->BeforePrint = [T, mezo](TQRBand*, bool& p) { p = !Ures(T, mezo); };
        // The next line hangs on this one, so the order of the table is the order on the sheet,
        // and the issuer band ends up under the last of them.
        elozo = b;
    }

    TQRBand* kiall = elozo->CreateChild();
    kiall->SetName(Lv("ChildBand8"));
    kiall->Height = 24;
    Felirat(kiall, 0, 4, 70, 16, Lv("Kiállító:"), 9, true);
    Ertek(kiall, 72, 4, 300, 16, [T] { return FelhasznaloNev(Egesz(T, "userkod")); });
    TQRLabel* ido = Ertek(kiall, 420, 4, 298, 16, [] { return NyomtatvaSz(); }, 8);
    ido->SetName(Lv("Nyomtatva"));
    ido->Alignment = Qt::AlignRight;
    // An archive copy carries no print time. It is set in both directions, as the same form may be
    // prepared for the archive once and for printing the next time.
    kiall->BeforePrint = [this, ido](TQRBand*, bool&) { ido->Enabled = !FArchiv; };

    TQRBand* lab = FReport->CreateBand(rbPageFooter, Lv("QRBand5"));
    lab->Height = 22;
    auto* oldal = lab->Add<TQRSysData>();
    oldal->SetBounds(0, 4, 200, 16);
    oldal->Data = qrsPageNumber;
    // The text arrives with the page number already in it, so page 2 becomes "2. oldal".
    oldal->OnPrint = [](TQRPrintable*, QString& v) { v += Lv(". oldal"); };
    FFolytatas = Felirat(lab, 418, 4, 300, 16, Lv("Folytatás a következő lapon>>>"), 9, true);
    FFolytatas->Alignment = Qt::AlignRight;
}

// ------------------------------------------------------------------ run

void TRTaskaVJBForm::FReportBeforePrint(bool&)
{
    TervixNaplo::Naploz(Lv("Táska kép BeforePrint kezdete."));
    // Back to the designed size first: the previous job may have had a long number that shrank the
    // type. From 26 points the fitting goes down to 12 at the least.
    FTaskaszam->Font.PointSize = 26;
    kxquickreptools::FitQRLabelFontSize(FTaskaszam, 12, Sz(FTaskaSQL.get(), "taskaszam"));
    // The three section titles are looked up by the names given while building; a renamed title
    // would be passed over silently and keep its plain look.
    for (const char* n : {"Cim_Elokeszites", "Cim_Gepterem", "Cim_Koteszet"})
        if (auto* l = qobject_cast<TQRLabel*>(FReport->FindControl(Lv(n)))) {
            l->Transparent = false;
            l->Color = KozelFekete;
            l->Font.Color = Qt::white;
        }
    // A planned job bag: the frame of the number filled silver.
    FTaskaszamKeret->BrushColor = FTaskaSQL->FindField(Lv("terv")) && Log(FTaskaSQL.get(), "terv") ? Ezust : QColor(Qt::white);
    // The rows add to this sum, so it starts from zero on each run; without that a preview
    // followed by a print would show 14 formes instead of 7.
    FFormakSzama = 0;
    // zint frames the Code 39 data with the asterisks itself.
    if (auto* kod = qobject_cast<TQRBarcode*>(FReport->FindControl(Lv("Vonalkod"))))
        kod->Text = VonalkodSzoveg(Sz(FTaskaSQL.get(), "taskaszam")).mid(1).chopped(1);
    AdjustScreenResBekapcsolas();
    TervixNaplo::Naploz(Lv("Táska kép BeforePrint vége."));
}

// Opens the main query first, because the other four need the munka key from its row. When the
// number is unknown it closes the query again, passes the error on through vHibauzenet or a
// message as the caller wished, and returns false before touching the others.
bool TRTaskaVJBForm::Prepare(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv)
{
    vHibauzenet.clear();
    FArchiv = Archiv;
    TervixQuery::ReopenByParam(FTaskaSQL.get(), Lv("tsz"), tsz, true);
    if (FTaskaSQL->IsEmpty()) {
        FTaskaSQL->Close();
        IsmeretlenTaskaszamHiba(aMutassaAHibat, vHibauzenet);
        return false;
    }
    // Both identifiers come from the row that was found and not from the argument. Taskakod is the
    // internal szam of the job bag, whereas the part, tool, cost and screen rows are keyed by kod
    // of its munka row.
    Taskaszam = Sz(FTaskaSQL.get(), "taskaszam");
    Taskakod = Egesz(FTaskaSQL.get(), "szam");
    const int munka = Egesz(FTaskaSQL.get(), "kod");
    // The filter of the last printed part is still on from the run before and would hide the rows
    // of the new job.
    SzitaSQL->SetFiltered(false);
    TervixQuery::ReopenByParam(TagSQL.get(), Lv("munkakod"), munka, true);
    TervixQuery::ReopenByParam(StancSQL.get(), Lv("munkakod"), munka, true);
    TervixQuery::ReopenByParam(ktgsql.get(), Lv("munkakod"), munka, true);
    TervixQuery::ReopenByParam(SzitaSQL.get(), Lv("kod"), munka, true);
    return true;
}

// Call it after the report is done: the labels read these datasets while it runs. The form and its
// bands stay, and Prepare opens the queries again.
void TRTaskaVJBForm::UnPrepare()
{
    TagSQL->Close();
    FTaskaSQL->Close();
    ktgsql->Close();
    StancSQL->Close();
    SzitaSQL->Close();
}

// With false the sheet becomes the simplified one: bands with Tag 1 go, and so do the collected
// fields. With true the states recorded at the end of the constructor come back.
void TRTaskaVJBForm::SetBandEnabled(bool aEnabled)
{
    // On again, every band takes its designed state: the ones off by design
    // stay off for the sheets printed after the simplified one.
    for (TQRBand* b : FReport->Bands())
        b->Enabled = aEnabled ? FTervezett[b] : b->Tag != 1;
    // The collected fields are visible by design, so they simply follow the switch and need no
    // recorded state.
    for (TQRPrintable* c : FEgyszerusitettMezok)
        c->Enabled = aEnabled;
}
