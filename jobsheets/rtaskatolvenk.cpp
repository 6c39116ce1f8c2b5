/*
 * Lays out the printed job bag of one order as a tree of report bands bound to live queries. The
 * constructor creates the queries and the bands once, while Prepare loads the data of one bag
 * number and UnPrepare closes the main queries after printing. Most texts and colours are lambdas
 * that read the current record when their band prints, so the queries have to be open during the
 * whole run. Bands also steer each other: the part row filters the tool, colour and cost queries
 * for the bands below it, and the cost query is read a second time for the job's own rows. The
 * certificate text and the memo flags are members worked out during the run and shared between
 * bands.
 */
#include "jobsheets/rtaskatolvenk.h"

#include "base/kxsystools.h"
#include "costing/editor/meret.h"
#include "costing/engine/munkadobozok.h"
#include "framework/dmkonstansok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "jobsheets/taskalapelemek.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"

#include <QVariant>

#include <cmath>
#include <map>

using TaskaLapElemek::Bibor;
using TaskaLapElemek::Egesz;
using TaskaLapElemek::Ertek;
using TaskaLapElemek::Ezres;
using TaskaLapElemek::Ezust;
using TaskaLapElemek::FejSav;
using TaskaLapElemek::FelhasznaloNev;
using TaskaLapElemek::Felirat;
using TaskaLapElemek::FscMegorzes;
using TaskaLapElemek::HataridoSz;
using TaskaLapElemek::IdoSz;
using TaskaLapElemek::Illesztes;
using TaskaLapElemek::Keret;
using TaskaLapElemek::KozelFekete;
using TaskaLapElemek::Log;
using TaskaLapElemek::Null;
using TaskaLapElemek::NyomtatvaSz;
using TaskaLapElemek::Sz;
using TaskaLapElemek::Szam;
using TaskaLapElemek::SzamSz;
using TaskaLapElemek::Ures;
using TaskaLapElemek::Vilagospiros;
using TaskaLapElemek::Vilagossarga;
using TaskaLapElemek::Zold;

namespace {

// The literals hold accented Hungarian text, so they are decoded as UTF-8. A Latin-1 conversion
// would garble captions such as "Határidő:".
QString Lt(const char* s) { return QString::fromUtf8(s); }

// The page inside the margins (10 and 6 mm) is 733 report pixels wide.
constexpr double TvSzel = 733;

// The web shop's domain named on the web-order banners.
const char* const TolvenkWebshop = "nyomdaweb.hu";

QString TvMeretNev(double x, double y)
{
    return Meret::GetMeretNev(x, y);
}

// A code of zero or less means no contact and gives an empty text without a lookup. A code that
// GetNevData cannot resolve gives the same empty text, so callers need no check of their own.
QString TvNev(int Kod)
{
    TTervixNevData* n = Kod > 0 ? TervixCommonTools::GetNevData(Kod) : nullptr;
    return n ? n->daNev() : QString();
}

// A caption and a value beside it.
void TvSor(TQRBand* b, double x, double y, double wc, double wv, const char* Cim, std::function<QString()> fv,
           double Meret = 9, bool Felkover = true)
{
    // as tall as the value's line
    const double h = Meret >= 12 ? 19 : Meret >= 11 ? 18 : 16;
    // wc is both the width of the caption and the offset of the value. The customer line, for
    // instance, has its caption at 242 and its value at 342; with a width of 385 it ends at 727,
    // inside the frame that ends at 733.
    Illesztes(Felirat(b, x, y, wc, h, Lt(Cim), Meret - 1));
    Illesztes(Ertek(b, x + wc, y, wv, h, std::move(fv), Meret, Felkover));
}

}  // namespace

// The builders called at the end capture raw pointers to these query objects in their lambdas. The
// objects must therefore exist before the builders run and must not be replaced later; a changed
// statement goes into the same object, as Prepare does with StancSQL.
TRTaskatolvenkForm::TRTaskatolvenkForm(QObject* AOwner) : TTervixTaskaBaseForm(AOwner)
{
    setObjectName(Lt("RTaskatolvenkForm"));
    // A bag without a munka row still comes back because of the left join. A bag whose partner is
    // missing gives no row, and Prepare then treats the number as unknown. The partner's memos get
    // names of their own, so that partelomemo and the bag's elomemo can be read side by side.
    FTaskaSQL.reset(CreateTervixQuery(
        nullptr,
        Lt("select partner.company as partnernev, partner.tel, partner.x_aktiv, taska.*, munka.*, partner.taskamemo,"
           "partner.belsos, partner.tobbletinfo as partnertobblet, partner.elomemo as partelomemo, "
           "partner.nyommemo as partnyommemo, partner.kotmemo as partkotmemo, partner.alvmemo as partalvmemo, "
           "partner.szallmemo as partszallmemo, partner.ugyintezo from taska left join munka on "
           "munka.taska=taska.szam inner join partner on partner.code=taska.partner where taska.taskaszam=:tsz")));
    // The gep table is joined twice because a part can name two machines. The left joins keep a
    // part that has no machine or no sketch, and the order by tag.kod sets the order in which the
    // parts print.
    TagSQL.reset(CreateTervixQuery(
        nullptr, Lt("select tag.*, montirvazlat.nev as montirvazlatnev, montirvazlat.fajlnev, montirvazlat.vagoprogram, "
                    "gep.nev as gepnev, gep.sw as gepsw, gep2.nev as gep2nev from tag "
                    "left outer join montirvazlat on montirvazlat.montirvazlatkod=tag.montirvazlatkod "
                    "left join gep on gep.kod=tag.gep left join gep gep2 on gep2.kod=tag.gep2 "
                    "where tag.munka=:munkakod order by tag.kod")));
    // Part costs and job costs come in one result, told apart by tagos. The flag is needed because
    // kod is a part key in one half and a job key in the other, and the two can be equal. Each
    // half has its own parameter, and both must be set before opening. The cast cuts leiras to 100
    // characters.
    ktgsql.reset(CreateTervixQuery(
        nullptr, Lt("select true as tagos, tagktg.kod, tagktg.id, tagktg.nev, cast(tagktg.leiras as varchar(100)) as leiras, "
                    "tagktg.kiemelt, tagktg.mennyiseg, tagktg.tipus from tagktg inner join tag on tag.kod=tagktg.kod "
                    "where tag.munka=:munkakod1 and tagktg.taskan=true "
                    "union select false as tagos, munkaktg.kod, munkaktg.id, munkaktg.nev, "
                    "cast(munkaktg.leiras as varchar(100)) as leiras, munkaktg.kiemelt, munkaktg.mennyiseg, "
                    "munkaktg.tipus from munkaktg where munkaktg.kod=:munkakod  and munkaktg.taskan=true "
                    "order by tagos, kod, id")));
    TasInfoSQL.reset(CreateTervixQuery(nullptr, Lt("select * from taskacikkek where taska=:taskaszam order by sorszam, kod")));
    DiszpoSQL.reset(CreateTervixQuery(nullptr, Lt("select * from szallit where taskaszam=:taskaszam order by kod")));
    // A statement without rows holds the place until Prepare knows the part keys. The object is
    // already needed here, since the tool bands and the title banner capture its pointer.
    StancSQL.reset(CreateTervixQuery(nullptr, Lt("select 1 where false")));
    TagSzinek.reset(CreateTervixQuery(
        nullptr, Lt("select szitatag.*, partszin.*, cikk.cikkszam from tag inner join szitatag on szitatag.tag=tag.kod "
                    "left join partszin on partszin.id=szitatag.partszin_kod left join cikk on cikk.kod=partszin.cikk_kod "
                    "where tag.munka=:munkakod order by szitatag.kod")));
    Hanyadik.reset(CreateTervixQuery(nullptr, Lt("select count(*) as db from taska where partner=:partner")));

    FReport = new TQuickRep(this);
    FReport->SetName(Lt("FReport"));
    FReport->ReportTitle = Lt("Táska");
    FReport->Page.PaperSize = qrA4;
    FReport->Page.LeftMargin = 10;
    FReport->Page.RightMargin = 6;
    FReport->Page.TopMargin = 0;
    FReport->Page.BottomMargin = 10;
    FReport->SetDataSet(FTaskaSQL.get());
    FReport->PrintIfEmpty = false;
    // Required rows hang below optional ones: the job data in ChildBand11 is reached only through
    // four bands that may be skipped. A skipped parent must therefore not take its children with
    // it.
    FReport->ChildBandsAlways = true;
    FReport->BeforePrint = [this](TQuickRep*, bool&) { FReportBeforePrint(); };

    // The order of these calls matters. Memok leaves its header in FElomemoFej, which Tagok
    // attaches to the part rows, and Tagok leaves its last footer in FMunkaKtgLab, on which Vege
    // hangs its chain.
    Cimblokk();
    Cikkek();
    Memok();
    Tagok();
    Vege();
    Oldaljelek();
}

TRTaskatolvenkForm::~TRTaskatolvenkForm() = default;

// The form keeps ownership. Callers get a pointer that is valid only as long as the form lives,
// and it has a record to read only between Prepare and UnPrepare.
TDataSet* TRTaskatolvenkForm::TaskaSQL()
{
    return FTaskaSQL.get();
}

// The table is built on the first call and kept. A code without an entry, 10 for example, gives an
// empty text, so the cost row still prints with a blank unit.
QString TRTaskatolvenkForm::KtgTipusNev(int Kod)
{
    static const std::map<int, const char*> tipusok = {
        {1, "ív"},          {2, "példány"},      {3, "db"},           {4, "lemez"},        {5, "produkció"},
        {6, "nyersív"},     {7, "4 old. tag"},   {8, "lap"},          {9, "kg"},           {11, "8 old. tag"},
        {12, "16 old. tag"}, {13, "12 old. tag"}, {14, "nyom.m2"},     {15, "nyers ív m2"}, {16, "nyomott ív X"},
        {17, "nyomott ív Y"}, {18, "termék X"},   {19, "termék Y"},    {20, "nyomott kg"},  {21, "gerinc cm2"},
        {22, "coldfoil m2"}, {23, "fejben cm2"}};
    const auto it = tipusok.find(Kod);
    return it == tipusok.end() ? QString() : Lt(it->second);
}

QString TRTaskatolvenkForm::KilovesSzoveg(const TDataSet* T)
{
    QString s;
    // The text is put together from left to right: machine mark, way of turning, double mark, then
    // the count of runs or formes. A kiloves value outside 0 to 2 adds nothing.
    if (Log(T, "gepsw"))
        s += Lt("S-W ");
    switch (Egesz(T, "kiloves")) {
    case 0: s += Lt("E-H "); break;
    case 1: s += Lt("Beforg. "); break;
    case 2: s += Lt("Buktat. "); break;
    default: break;
    }
    if (Log(T, "dupla"))
        s += Lt(" dupla p. ");
    const double oldal = Szam(T, "oldal"), max = Szam(T, "maxoldal");
    // Compares the pages of the part with the most a sheet can take. With oldal 4 and maxoldal 8
    // the text is "2 prod. 1 forma"; with 3 and 8 the quotient 2.67 is rounded up to 3. With 16
    // and 8 the second branch gives the sheet count from IvSzam and "(8 old./ív)". An oldal of 0
    // below the maximum adds nothing and is kept out of the division.
    if (oldal < max && oldal > 0)
        s += QString::number(qint64(std::ceil(max / oldal))) + Lt(" prod. 1 forma");
    else if (oldal >= max)
        s += QString::number(TervixCommonTools::IvSzam(T)) + Lt(" forma (") + FloatToStr(max) + Lt(" old./ív)");
    return s;
}

// Spreads the serial lines over three columns: four, four, and all the rest in the third. Ten
// lines give 4, 4 and 3, where the last of the three is the blank line added at the end.
void TRTaskatolvenkForm::SorszamOszlopok(const QString& Sorszam, QStringList& Elso, QStringList& Masodik,
                                         QStringList& Harmadik)
{
    // Splitting an empty text would give one empty entry, so that case starts from an empty list.
    // After the blank is added the first column then holds a single blank line and the other two
    // are empty, because mid past the end returns an empty list.
    QStringList sorok = Sorszam.isEmpty() ? QStringList() : Sorszam.split(QLatin1Char('\n'));
    // Texts with Windows line ends keep a carriage return on each piece after the split at the
    // newline, and it must not get into the printed line.
    for (QString& s : sorok)
        s.remove(QLatin1Char('\r'));
    sorok << QString();
    Elso = sorok.mid(0, 4);
    Masodik = sorok.mid(4, 4);
    Harmadik = sorok.mid(8);
}

bool TRTaskatolvenkForm::InaktivPartner(const TDataSet* Taska)
{
    return Log(Taska, "x_aktiv");
}

// ------------------------------------------------------------------ title and banners

void TRTaskatolvenkForm::Cimblokk()
{
    TDataSet* T = FTaskaSQL.get();
    TQRBand* fej = FReport->CreateBand(rbPageHeader, Lt("bandHeader"));
    fej->Height = 40;
    Ertek(fej, 0, 20, TvSzel, 18, [this, T] { return Sz(T, "taskaszam") + Lt(" / ") + QString::number(FReport->PageNumber()); },
          10, true)->Alignment = Qt::AlignRight;
    // The first page shows the number large in the title block, so the small running header starts
    // on page two.
    fej->BeforePrint = [this](TQRBand*, bool& p) { p = FReport->PageNumber() > 1; };

    TQRBand* cim = FReport->CreateBand(rbTitle, Lt("QRBand1"));
    cim->Height = 130;
    auto* doboz = Keret(cim, 0, 20, 230, 104, Qt::white);
    doboz->SetName(Lt("TaskaszamDoboz"));
    // The quote line appears only when the bag has a quote number: ajanlat 123 with verzio 2
    // prints "Kalk: 123/2".
    Ertek(cim, 4, 22, 222, 14, [T] {
        return Egesz(T, "ajanlat") >= 1 ? Lt("Kalk: ") + Sz(T, "ajanlat") + Lt("/") + Sz(T, "verzio") : QString();
    }, 7);
    // A planned bag gets a question mark after its number. The label is kept in a member because
    // its font is changed again for each printed bag.
    FTaskaszam = Ertek(cim, 4, 36, 222, 56, [T] { return Sz(T, "taskaszam") + (Log(T, "terv") ? Lt("?") : QString()); }, 36);
    FTaskaszam->Alignment = Qt::AlignHCenter;
    Ertek(cim, 4, 96, 222, 16, [T] { return FelhasznaloNev(Egesz(T, "userkod")); }, 9)->Alignment = Qt::AlignHCenter;
    Keret(cim, 236, 20, 497, 104);
    TvSor(cim, 242, 26, 100, 385, "Megrendelő:", [T] { return Sz(T, "partnernev"); }, 12);
    TvSor(cim, 242, 50, 100, 385, "Ügyintéző:", [T] { return TvNev(Egesz(T, "nev")); }, 10);
    TvSor(cim, 242, 74, 100, 385, "Határidő:", [T] { return HataridoSz(T, "szallitas"); }, 12);
    Ertek(cim, 322, 96, 405, 16, [T] { return IdoSz(T, "szallido"); }, 9);
    // These looks depend on the record, which is not open yet when the bands are built. Both
    // states are written each time, so a normal bag printed after a planned one gets its white box
    // and upright number back.
    cim->BeforePrint = [this, T, doboz](TQRBand*, bool&) {
        FTaskaszam->Font.Italic = Log(T, "terv");
        doboz->BrushColor = Log(T, "terv") ? Ezust : QColor(Qt::white);
    };

    TQRBand* surgos = cim->CreateChild();
    surgos->SetName(Lt("ChildBand25"));
    surgos->Height = 30;
    surgos->Color = Qt::red;
    // A vip bag alone gives "FONTOS MUNKA!". With utan 3 the correction text and the number of the
    // original follow; trimmed takes the leading blank away when there is no vip text before it.
    TQRLabel* sl = Ertek(surgos, 0, 4, TvSzel, 25, [T] {
        QString s = Log(T, "vip") ? Lt("FONTOS MUNKA!") : QString();
        if (Egesz(T, "utan") == 3)
            s = (s + Lt(" JAVÍTÁS!! Eredeti: ")).trimmed() + Sz(T, "utannyomas");
        return s;
    }, 16, true);
    sl->Font.Color = Qt::white;
    sl->Alignment = Qt::AlignHCenter;
    // The same two conditions fill the text above. If one side changes, the other must follow, or
    // an empty red bar would print.
    surgos->BeforePrint = [T](TQRBand*, bool& p) { p = Log(T, "vip") || Egesz(T, "utan") == 3; };

    FTanusitvanyBand = surgos->CreateChild();
    FTanusitvanyBand->SetName(Lt("ChildBand10"));
    FTanusitvanyBand->Height = 30;
    Ertek(FTanusitvanyBand, 0, 4, TvSzel, 25, [this] { return FTanusitvany + Lt(" munka!"); }, 16, true)->Alignment =
        Qt::AlignHCenter;
    // FReportBeforePrint fills FTanusitvany under the same fsc flag, so the band does not print "
    // munka!" without a certificate name in front.
    FTanusitvanyBand->BeforePrint = [T](TQRBand*, bool& p) { p = Log(T, "fsc"); };

    TQRBand* web = FTanusitvanyBand->CreateChild();
    web->SetName(Lt("ChildBand23"));
    web->Height = 30;
    Felirat(web, 0, 4, TvSzel, 25, Lt(TolvenkWebshop) + Lt(" munka"), 16, true)->Alignment = Qt::AlignHCenter;
    web->BeforePrint = [T](TQRBand*, bool& p) { p = Log(T, "tirvalesk"); };

    TQRBand* stanc = web->CreateChild();
    stanc->SetName(Lt("ChildBand17"));
    stanc->Height = 30;
    stanc->Color = Vilagossarga;
    Felirat(stanc, 0, 4, TvSzel, 25, Lt("!!! STANC LAKK KLISÉ !!!"), 16, true)->Alignment = Qt::AlignHCenter;
    TDataSet* S = StancSQL.get();
    // The banner asks about the tools of the whole job, but the part rows leave StancSQL filtered
    // to one part. The filter is taken off first, so that a repeated run of the same report does
    // not judge by the last part alone.
    stanc->BeforePrint = [S](TQRBand*, bool& p) {
        S->SetFiltered(false);
        p = S->Active() && !S->IsEmpty();
    };

    TQRBand* munka = stanc->CreateChild();
    munka->SetName(Lt("ChildBand11"));
    munka->Height = 78;
    Ertek(munka, 0, 2, TvSzel, 16, [T] {
        QString s;
        if (!Ures(T, "rendszam"))
            s = Lt("Megrendelés száma: ") + Sz(T, "rendszam");
        if (!Ures(T, "cikkszam"))
            s += Lt(" Cikkszám: ") + Sz(T, "cikkszam");
        return s.trimmed();
    }, 9);
    Ertek(munka, 0, 18, TvSzel, 20, [T] { return Sz(T, "cim"); }, 13, true);
    Ertek(munka, 0, 38, TvSzel, 16, [T] {
        const int u = Egesz(T, "utan");
        return u >= 1 ? dmKonstansok::TaskaUtanNev(u) + Lt(": ") + Sz(T, "utannyomas") : QString();
    }, 9);
    TvSor(munka, 0, 58, 80, 90, "Példányszám:", [T] { return Ezres(Szam(T, "pld")); });
    // A flat product gets the name of its size after the two dimensions. Once meretz is above zero
    // the third dimension takes that place, as in 100x200x50, and no size name is looked up.
    TvSor(munka, 175, 58, 70, 150, "Kész méret:", [T] {
        QString s = SzamSz(T, "meretx") + Lt("x") + SzamSz(T, "merety");
        if (Szam(T, "meretz") <= 0)
            s += Lt(" ") + TvMeretNev(Szam(T, "meretx"), Szam(T, "merety"));
        else
            s += Lt("x") + SzamSz(T, "meretz");
        return s;
    });
    TvSor(munka, 400, 58, 95, 120, "Kiterített méret:", [T] {
        return SzamSz(T, "vmeretx") + Lt("x") + SzamSz(T, "vmerety") + Lt(" ") +
               TvMeretNev(Szam(T, "vmeretx"), Szam(T, "vmerety"));
    });
    TvSor(munka, 618, 58, 70, 45, "Terjedelem:", [T] { return Sz(T, "oldal"); });

    // The bag record needs a detail band, but prints no row of its own: the rows come from the
    // sub-details, so the height is zero.
    TQRBand* detail = FReport->CreateBand(rbDetail, Lt("DetailBand1"));
    detail->Height = 0;
}

void TRTaskatolvenkForm::Cikkek()
{
    TDataSet* T = FTaskaSQL.get();
    TDataSet* C = TasInfoSQL.get();
    TQRSubDetail* sor = FReport->CreateSubDetail(Lt("QRSubDetail1"));
    sor->SetDataSet(C);
    // The imprint, overrun and technical copy bands hang on the footer of this sub-detail. A bag
    // without articles has to reach them too, so the band runs once on the empty query and its own
    // handler then hides the row.
    sor->PrintIfEmpty = true;
    sor->PrintOnceIfEmpty = true;
    sor->Height = 20;
    TQRLabel* nev = Ertek(sor, 0, 2, 330, 16, [C] {
        return (Egesz(C, "sorszam") > 0 ? Lt("#") + Sz(C, "sorszam") + Lt(" ") : QString()) + Sz(C, "nev");
    }, 9, true);
    // The background colour set in the handler below shows only on an opaque label.
    nev->Transparent = false;
    Ertek(sor, 335, 2, 70, 16, [C] { return Ezres(Szam(C, "db")); })->Alignment = Qt::AlignRight;
    TvSor(sor, 410, 2, 62, 93, "Cikkszám:", [C] { return Sz(C, "cikkszam"); });
    Ertek(sor, 570, 2, 100, 16, [C] { return Sz(C, "szin"); }, 8);
    Ertek(sor, 673, 2, 60, 16, [C] { return Sz(C, "terj"); }, 8);
    // An article counts only with a quantity of at least one. The row and both of its child bands
    // share this test, so details cannot print without their article line.
    auto vanCikk = [C] { return !C->IsEmpty() && Szam(C, "db") >= 1; };
    sor->BeforePrint = [C, nev, vanCikk](TQRBand*, bool& p) {
        nev->Color = Egesz(C, "keszarucikkkod") >= 1 ? Vilagossarga : QColor(Qt::white);
        p = vanCikk();
    };
    // Decides whether the detail lines are worth printing: one field with real content is enough.
    // A field that is null, empty or "0" does not count, so an article with meretx 0 and nothing
    // else stays on one line, while a filled info alone opens the second.
    auto reszlet = [C, vanCikk] {
        if (!vanCikk())
            return false;
        for (const char* m : {"pld", "info", "rendszam", "meret", "meretx", "merety", "meretz", "ean2", "ean"})
            if (!Ures(C, m) && !(Null(C, m) || Sz(C, m) == Lt("0")))
                return true;
        return false;
    };
    TQRBand* r2 = sor->CreateChild();
    r2->SetName(Lt("ChildBand26"));
    r2->Height = 18;
    TvSor(r2, 10, 1, 30, 90, "EAN:", [C] { return Sz(C, "ean"); }, 8);
    TvSor(r2, 135, 1, 60, 70, "Azonosító:", [C] { return Sz(C, "info"); }, 8);
    TvSor(r2, 270, 1, 85, 70, "Rendelési szám:", [C] { return Sz(C, "rendszam"); }, 8);
    TvSor(r2, 430, 1, 65, 80, "Gyűjtő EAN:", [C] { return Sz(C, "ean2"); }, 8);
    Ertek(r2, 580, 1, 40, 16, [C] { return Sz(C, "pld"); }, 8);
    // The dimensions come first and the free text of meret after them, each optional. With meretx
    // 100, merety 200 and no meretz or meret the result is "100x200"; trimmed removes the joining
    // blank when one side is missing.
    TvSor(r2, 622, 1, 35, 76, "Méret:", [C] {
        QString s;
        if (Szam(C, "meretx") > 0) {
            s = SzamSz(C, "meretx") + Lt("x") + SzamSz(C, "merety");
            if (Szam(C, "meretz") > 0)
                s += Lt("x") + SzamSz(C, "meretz");
        }
        return (s + Lt(" ") + Sz(C, "meret")).trimmed();
    }, 8);
    r2->BeforePrint = [reszlet](TQRBand*, bool& p) { p = reszlet(); };
    TQRBand* r3 = r2->CreateChild();
    r3->SetName(Lt("ChildBand29"));
    r3->Height = 18;
    Ertek(r3, 10, 1, TvSzel - 10, 16, [C] { return Sz(C, "memo"); }, 8)->AutoStretch = true;
    r3->BeforePrint = [C, reszlet](TQRBand*, bool& p) { p = reszlet() && !Ures(C, "memo"); };

    // Imprint, overrun and technical copies, after the articles.
    TQRBand* imp = FReport->CreateBand(rbGroupFooter, Lt("GroupFooterBand3"));
    // Makes this band the footer of the article rows, so the whole chain below it follows the last
    // article.
    sor->FooterBand = imp;
    imp->Height = 20;
    TvSor(imp, 0, 2, 75, 400, "Imprimálás:", [T] {
        TTervixNevData* n = Egesz(T, "impnev") > 0 ? TervixCommonTools::GetNevData(Egesz(T, "impnev")) : nullptr;
        return n ? n->daNev() + Lt(" ") + n->daEmail() : QString();
    });
    Ertek(imp, 480, 2, 253, 16, [T] { return Sz(T, "imptipus"); });
    imp->BeforePrint = [T](TQRBand*, bool& p) { p = Log(T, "imprimalas"); };
    TQRBand* belso = imp->CreateChild();
    belso->SetName(Lt("ChildBand20"));
    belso->Height = 20;
    TvSor(belso, 0, 2, 75, 400, "Belső:", [T] { return FelhasznaloNev(Egesz(T, "impuser")); });
    // The internal contact belongs to the imprint, so impbelso has no effect when the imprint
    // itself is not asked for.
    belso->BeforePrint = [T](TQRBand*, bool& p) { p = Log(T, "imprimalas") && Log(T, "impbelso"); };
    TQRBand* tobblet = belso->CreateChild();
    tobblet->SetName(Lt("ChildBand22"));
    tobblet->Height = 20;
    TvSor(tobblet, 0, 2, 75, 600, "Többlet:", [T] {
        // A value without a case, 4 for instance, leaves only the caption on the line. With 2 the
        // limit comes from tobbletdb: 50 prints "A megrendelő max. 50 példányt átvesz".
        switch (Egesz(T, "tobbletatvesztipus")) {
        case 0: return Lt("A megrendelő bármennyi többletet átvesz");
        case 1: return Lt("A megrendelő nem vesz át többletet");
        case 2: return Lt("A megrendelő max. ") + Sz(T, "tobbletdb") + Lt(" példányt átvesz");
        case 3: return Lt("Mennyiségtől függ, rákérdezni");
        case 5: return Lt("Nincs még egyeztetve a megrendelővel");
        default: return QString();
        }
    });
    TQRBand* tmemo = tobblet->CreateChild();
    tmemo->SetName(Lt("bandTobbeltMemo"));
    tmemo->Height = 18;
    Ertek(tmemo, 75, 1, TvSzel - 75, 16, [T] { return Sz(T, "tobbletmemo"); }, 9)->AutoStretch = true;
    tmemo->BeforePrint = [T](TQRBand*, bool& p) { p = !Ures(T, "tobbletmemo"); };
    TQRBand* musz = tmemo->CreateChild();
    musz->SetName(Lt("ChildBand19"));
    musz->Height = 20;
    TvSor(musz, 0, 2, 100, 80, "Műszaki példány:", [T] { return Sz(T, "muszaki") + Lt(" pld"); });
    TvSor(musz, 300, 2, 170, 200, "Egyéb azonosító (ISBN, ISSN):", [T] { return Sz(T, "isbn"); });
}

// ------------------------------------------------------------------ memos

void TRTaskatolvenkForm::Memok()
{
    TDataSet* T = FTaskaSQL.get();
    // The header of the part rows: the memo chain prints once, before the first part.
    TQRBand* fej = FejSav(FReport, Lt("ElomemoBand"));
    // The header has no content and serves only as the hook for the memo bands that follow.
    fej->Height = 0;
    TQRBand* elozo = fej;
    // Each new band becomes the child of the one made before it, so the order of the calls below
    // is the order on paper. The lambda changes the local elozo by reference and can be used only
    // inside this method.
    auto ujBand = [&](const char* Nev) {
        TQRBand* b = elozo->CreateChild();
        b->SetName(Lt(Nev));
        b->Height = 20;
        elozo = b;
        return b;
    };
    // A rich-text memo band; the department caption only on the first of the pair that prints.
    auto memo = [&](const char* Nev, const char* Mezo, const char* Cim, int Index, bool* Volt, bool Partner) {
        TQRBand* b = ujBand(Nev);
        TQRLabel* c = Felirat(b, 0, 2, 120, 16, Lt(Cim), 9, true);
        c->Font.Underline = true;
        c->Font.Color = KozelFekete;
        auto* rt = b->Add<TQRRichText>(Lt(Nev) + Lt("_Memo"));
        rt->SetBounds(122, 2, TvSzel - 122, 16);
        rt->AutoStretch = true;
        const QString mezo = Lt(Mezo);
        // The text is first stored under Index and then passed to the control from there, so the
        // order of the two calls is fixed. Each memo needs an index of its own: 21 to 30 are used
        // here and 31 in Vege.
        b->BeforePrint = [this, T, rt, c, mezo, Index, Volt, Partner](TQRBand*, bool& p) {
            RLK()->RichText_Tartalom_Letarolasa(Index, nullptr, T->FindField(mezo));
            RLK()->QRRichText_Beallitasa(Index, rt, p);
            // The partner's memo notes whether it prints, and the bag's memo hides its caption if
            // it did. With both filled the department name stands once, above the first; with only
            // the bag's own memo the flag is false and the caption stays. The partner band must
            // therefore come first in each pair.
            if (Partner)
                *Volt = p;
            else
                c->Enabled = !*Volt;
        };
    };
    // The handlers keep these pointers and use them while printing, long after this method has
    // returned. They must point to members of the form; local flags would be gone by then.
    bool* elo = &FMemoVolt[0];
    bool* nyom = &FMemoVolt[1];
    bool* kot = &FMemoVolt[2];
    bool* alv = &FMemoVolt[3];
    bool* szall = &FMemoVolt[4];
    memo("ElomemoBand1", "partelomemo", "Előkészítés:", 21, elo, true);
    memo("ElomemoBand2", "elomemo", "Előkészítés:", 22, elo, false);
    TQRBand* imp = ujBand("bandImpmemo");
    Ertek(imp, 122, 2, TvSzel - 122, 16, [T] { return Sz(T, "impmemo"); }, 9, true)->AutoStretch = true;
    imp->BeforePrint = [T](TQRBand*, bool& p) { p = !Ures(T, "impmemo"); };
    memo("NyomMemoBand", "partnyommemo", "Gépterem:", 23, nyom, true);
    memo("NyomMemoBand2", "nyommemo", "Gépterem:", 24, nyom, false);
    // Machine start: three red diamonds after the caption.
    auto gepind = [&](const char* Nev, std::function<QString()> fv, std::function<bool()> feltetel) {
        TQRBand* b = ujBand(Nev);
        Felirat(b, 0, 2, 82, 16, Lt("Gépindulás:"), 9, true);
        Ertek(b, 84, 2, 498, 16, std::move(fv), 9, true);
        TQRLabel* gy = Felirat(b, 590, 1, 60, 18, Lt("◆◆◆"), 11, true);
        // The diamond is not in every font. DejaVu Sans has the glyph, so the marks do not depend
        // on the font used for the other labels.
        gy->Font.Family = Lt("DejaVu Sans");
        gy->Font.Color = Qt::red;
        b->BeforePrint = [feltetel = std::move(feltetel)](TQRBand*, bool& p) { p = feltetel(); };
    };
    gepind("GepindBand", [T] {
        TTervixNevData* n = Egesz(T, "ertnev") > 0 ? TervixCommonTools::GetNevData(Egesz(T, "ertnev")) : nullptr;
        return n ? n->daNev() + Lt(" mobil:") + n->daMobil() : QString();
    }, [T] { return Log(T, "ertesites"); });
    gepind("ChildBand24", [T] { return FelhasznaloNev(Egesz(T, "ertuser")); }, [T] { return Log(T, "ertbelso"); });
    TQRBand* gm = ujBand("ChildBand21");
    Ertek(gm, 82, 2, TvSzel - 82, 16, [T] { return Sz(T, "gepindulmemo"); }, 9, true)->AutoStretch = true;
    gm->BeforePrint = [T](TQRBand*, bool& p) { p = Log(T, "ertesites"); };
    memo("KotMemo_Partner_Band", "partkotmemo", "Kötészet:", 25, kot, true);
    memo("KotMemo_Taska_Band2", "kotmemo", "Kötészet:", 26, kot, false);
    memo("AlvMemoBand", "partalvmemo", "Alvállalkozó:", 27, alv, true);
    memo("AlvMemoBand2", "alvmemo", "Alvállalkozó:", 28, alv, false);
    memo("SzallMemoBand", "partszallmemo", "Expedíció:", 29, szall, true);
    memo("ChildBand4", "szallmemo", "Expedíció:", 30, szall, false);
    // Tagok needs the head of the chain, not its last band, because the head is what it attaches
    // to the part rows.
    FElomemoFej = fej;
}

// ------------------------------------------------------------------ parts

void TRTaskatolvenkForm::Tagok()
{
    TDataSet* T = FTaskaSQL.get();
    TDataSet* G = TagSQL.get();
    TDataSet* K = ktgsql.get();
    TDataSet* S = StancSQL.get();
    TDataSet* Z = TagSzinek.get();

    TQRSubDetail* elo = FReport->CreateSubDetail(Lt("EloBand"));
    elo->SetDataSet(G);
    elo->HeaderBand = FElomemoFej;
    // The memos hang on the header of these rows. Running once for a job without parts lets them
    // print there as well.
    elo->PrintIfEmpty = true;
    elo->PrintOnceIfEmpty = true;
    elo->Height = 48;
    elo->Frame.DrawTop = true;
    Ertek(elo, 0, 2, 150, 16, [G] { return Sz(G, "tipusnev") == Lt("Nincs") ? QString() : Sz(G, "tipusnev"); }, 10, true);
    TvSor(elo, 152, 2, 70, 50, "Oldalszám:", [G] { return Ures(G, "terjedelem") ? Sz(G, "oldal") : Sz(G, "terjedelem"); });
    TvSor(elo, 275, 2, 60, 50, "Színszám:", [G] { return Sz(G, "szin1") + Lt(" + ") + Sz(G, "szin2"); });
    // The second pair of colour numbers is left blank when both are zero. The name of the second
    // machine below uses the same test, so the two appear and vanish together.
    Ertek(elo, 335, 18, 50, 16, [G] {
        return Egesz(G, "szin12") + Egesz(G, "szin22") == 0 ? QString()
                                                            : Sz(G, "szin12") + Lt(" + ") + Sz(G, "szin22");
    }, 9, true);
    // A part without colours shows no machine, unless the machine's name starts with a small y.
    // With 0 + 0 colours a name such as "x1" stays blank and "y1" prints.
    TvSor(elo, 390, 2, 55, 100, "Nyomás:", [G] {
        const QString n = Sz(G, "gepnev");
        return Egesz(G, "szin1") + Egesz(G, "szin2") == 0 && !n.startsWith(u'y') ? QString() : n;
    });
    Ertek(elo, 435, 18, 110, 16, [G] { return Egesz(G, "szin12") + Egesz(G, "szin22") == 0 ? QString() : Sz(G, "gep2nev"); },
          9, true);
    Ertek(elo, 548, 2, 90, 16, [G] { return Sz(G, "cszin"); }, 8, true);
    Ertek(elo, 548, 18, 90, 16, [G] { return Sz(G, "cszin2"); }, 8, true);
    Ertek(elo, 548, 32, 90, 14, [G] { return Sz(G, "felulet"); }, 7, true);
    Ertek(elo, 640, 2, 93, 16, [G] { return SzamSz(G, "meretx") + Lt(" x ") + SzamSz(G, "merety"); }, 9, true);
    Ertek(elo, 640, 18, 93, 16, [G] { return TvMeretNev(Szam(G, "meretx"), Szam(G, "merety")); }, 8, true);
    // Runs before the bands that have this one as Master, and points their queries at the current
    // part. For part 57 the cost filter becomes "(kod=57) and (tagos=true)"; without the second
    // half the rows of a job that also has key 57 would slip in. A job without parts gets "kod<1",
    // so no part costs show.
    elo->BeforePrint = [G, K, S, Z](TQRBand*, bool&) {
        const QString kod = Sz(G, "kod");
        K->SetFilter(kod.isEmpty() ? Lt("kod<1") : Lt("(kod=") + kod + Lt(") and (tagos=true)"));
        K->SetFiltered(true);
        K->First();
        // Without a part the key is an empty text, and "(tag=)" would not be a valid filter. Both
        // queries hold only rows that belong to parts, so nothing needs hiding in that case.
        if (!G->IsEmpty()) {
            for (TDataSet* d : {S, Z}) {
                d->SetFilter(Lt("(tag=") + kod + Lt(")"));
                d->SetFiltered(true);
                d->First();
            }
        }
    };

    TQRBand* montir = elo->CreateChild();
    montir->SetName(Lt("ChildBand13"));
    montir->Height = 56;
    TvSor(montir, 0, 2, 50, 680, "Montír", [G] { return KilovesSzoveg(G); });
    // Two bands share this text, the mounting one and the press one. It goes through the form
    // pointer because FTanusitvany is filled only when a run starts; a copy taken here would stay
    // empty.
    auto tanus = [this, T] { return Log(T, "fsc") ? FTanusitvany + Lt(" logót ellenőrizni!") : QString(); };
    Ertek(montir, 50, 20, 680, 16, tanus, 9, true);
    Ertek(montir, 50, 38, 680, 16, [G] { return Sz(G, "montirmemo"); }, 9)->AutoStretch = true;

    TQRBand* vazlat = montir->CreateChild();
    vazlat->SetName(Lt("ChildBand18"));
    vazlat->Height = 20;
    TvSor(vazlat, 0, 2, 80, 200, "Montírvázlat:", [G] { return Sz(G, "montirvazlatnev"); });
    TvSor(vazlat, 285, 2, 60, 160, "Template:", [G] { return Sz(G, "fajlnev"); });
    TvSor(vazlat, 510, 2, 80, 143, "Vágó program:", [G] { return Sz(G, "vagoprogram"); });
    vazlat->BeforePrint = [G](TQRBand*, bool& p) { p = Egesz(G, "montirvazlatkod") > 0; };

    TQRBand* nyomas = vazlat->CreateChild();
    nyomas->SetName(Lt("ChildBand14"));
    nyomas->Height = 38;
    Felirat(nyomas, 0, 2, 160, 16, Lt("Külön géptermi utasítás"), 8);
    Ertek(nyomas, 162, 2, TvSzel - 162, 16, [G] { return Sz(G, "nyomasmemo"); }, 9)->AutoStretch = true;
    Ertek(nyomas, 50, 20, 680, 16, tanus, 9, true);

    TQRBand* papir = nyomas->CreateChild();
    papir->SetName(Lt("ChildBand15"));
    papir->Height = 36;
    // One column of the paper band: Cim and the optional Kicsi share the small top line, and Nagy
    // is the large value below. Kicsi may be null, which the loop that builds the labels checks
    // before adding a label.
    struct TOszlop {
        const char* Cim;
        double X, W;
        std::function<QString()> Kicsi, Nagy;
    };
    auto ivszam = [G] { return TervixCommonTools::IvSzam(G); };
    // Makes a text function for one waste column, split by sheet: 200 over 4 sheets prints "4x50".
    // With one sheet it would only repeat the large number, so it stays empty. Mezo is kept as a
    // pointer, so the argument has to be a string literal.
    auto reszek = [G, ivszam](const char* Mezo) {
        return [G, ivszam, Mezo] {
            const int iv = ivszam();
            return iv > 1 ? QString::number(iv) + Lt("x") + Ezres(Szam(G, Mezo) / iv) : QString();
        };
    };
    const TOszlop oszlopok[] = {
        {"Papír", 0, 200, nullptr,
         [G] { return Szam(G, "papirsuly") > 0 ? SzamSz(G, "papirsuly") + Lt(" g ") + Sz(G, "papirnev") : Sz(G, "papirnev"); }},
        {"Sz.i.", 205, 40, nullptr, [G] { return Sz(G, "szi"); }},
        {"Nyers ív", 250, 110,
         [G] {
             return Log(G, "ivesites") ? SzamSz(G, "papirx") + Lt(" (tekercs)")
                                       : SzamSz(G, "papirx") + Lt("x") + SzamSz(G, "papiry");
         },
         [G] {
             if (Log(G, "ivesites"))
                 return Ezres(double(TervixCommonTools::PapirSulyKg(G))) + Lt(" kg");
             // The number of cut sheets divided by the cuts gives the raw sheets: 1000 with 3 cuts
             // is 333.33 and prints 333. In the default rounding mode nearbyint takes a half to
             // the even side, so 1005 with 2 cuts prints 502. The check on vagas also keeps a zero
             // out of the division.
             if (Szam(G, "vagas") > 0)
                 return QString::number(qint64(std::nearbyint(Szam(G, "biv") / Szam(G, "vagas")))) + Lt(" ív");
             return QString();
         }},
        {"Vágott ív", 365, 90, [G] { return SzamSz(G, "vagottx") + Lt("x") + SzamSz(G, "vagotty"); },
         [G] { return SzamSz(G, "biv"); }},
        {"Nyomott ív", 460, 95,
         [G, ivszam] {
             // The bindery's waste is printed as well, so it is added to niv before the split.
             // With niv 4000, khozalek 200 and two sheets the small text shows two times 2100 and
             // the large one 4200.
             const int iv = ivszam();
             return iv > 1 ? QString::number(iv) + Lt("x") + Ezres((Szam(G, "niv") + Szam(G, "khozalek")) / iv)
                           : QString();
         },
         [G] { return Ezres(Szam(G, "niv") + Szam(G, "khozalek")); }},
        {"Ny. zu", 560, 85, reszek("nhozalek"), [G] { return SzamSz(G, "nhozalek"); }},
        {"K. zu", 648, 85, reszek("khozalek"), [G] { return SzamSz(G, "khozalek"); }},
    };
    for (const TOszlop& o : oszlopok) {
        Felirat(papir, o.X, 0, o.W, 12, Lt(o.Cim), 6);
        if (o.Kicsi)
            Ertek(papir, o.X + 48, 0, o.W - 48, 12, o.Kicsi, 6);
        Ertek(papir, o.X, 13, o.W, 18, o.Nagy, 10, true);
    }

    TQRBand* szam = papir->CreateChild();
    szam->SetName(Lt("ChildBand1"));
    szam->Height = 90;
    TvSor(szam, 0, 2, 75, 110, "Sorszámozás:", [T] { return Sz(T, "szamkar") + Lt(" karakterrel"); });
    Ertek(szam, 190, 2, 120, 16, [T] { return Sz(T, "sorszam") + Lt("db/termék"); }, 9, true);
    TvSor(szam, 320, 2, 40, 120, "Színe:", [T] { return Sz(T, "szamszin"); });
    TvSor(szam, 490, 2, 40, 200, "Helye:", [T] { return Sz(T, "szamhely"); });
    // The three columns start at 10, 250 and 490. Each is 235 wide, so the last ends at 725,
    // within the page width.
    for (int i = 0; i < 3; ++i) {
        FSorszam[i] = szam->Add<TQRMemo>(Lt("SorszamMemo") + QString::number(i + 1));
        FSorszam[i]->SetBounds(10 + i * 240, 20, 235, 68);
        FSorszam[i]->Font.PointSize = 9;
        FSorszam[i]->Font.Bold = true;
        FSorszam[i]->AutoStretch = true;   // every serial prints; the band grows
    }
    // Part and bag are read together here: the part says whether it is numbered and holds the
    // serials, while the bag gives the ink. A part without numbering returns early and leaves the
    // old lines in the hidden memos.
    szam->BeforePrint = [this, G, T](TQRBand*, bool& p) {
        p = Log(G, "lsorszam");
        if (!p)
            return;
        QStringList e, m, h;
        SorszamOszlopok(Sz(G, "sorszamok"), e, m, h);
        // The ink is free text, so it is compared in lower case. A name outside the four known
        // ones, an empty one included, prints the serials in purple.
        const QString sz = Sz(T, "szamszin").toLower();
        const QColor c = sz == Lt("fekete") ? QColor(Qt::black)
                         : sz == Lt("piros") ? QColor(Qt::red)
                         : sz == Lt("kék")   ? QColor(Qt::blue)
                         : sz == Lt("zöld")  ? Zold
                                             : QColor(0x80, 0x00, 0x80);
        const QStringList* oszl[] = {&e, &m, &h};
        for (int i = 0; i < 3; ++i) {
            FSorszam[i]->Lines = *oszl[i];
            FSorszam[i]->Font.Color = c;
        }
    };

    // Colours of the part.
    TQRBand* szfej = FejSav(FReport, Lt("GroupHeaderBand3"));
    szfej->Height = 18;
    const char* szcim[] = {"Megnevezés", "Minta", "Pantone", "LAB", "HKS"};
    const double szx[] = {0, 200, 330, 450, 570};
    for (int i = 0; i < 5; ++i)
        Felirat(szfej, szx[i], 1, 120, 16, Lt(szcim[i]), 8, true);
    TQRSubDetail* szin = FReport->CreateSubDetail(Lt("bandSzinek"));
    szin->SetDataSet(Z);
    // Master makes the colour rows repeat below each part. The part's handler has by then filtered
    // the query, so the rows belong to that part.
    szin->Master = elo;
    szin->HeaderBand = szfej;
    szin->Height = 34;
    Ertek(szin, 0, 1, 198, 16, [Z] {
        QString s = Sz(Z, "nev");
        if (Egesz(Z, "szin1") + Egesz(Z, "szin2") > 0)
            s += Lt(" ") + Sz(Z, "szin1") + Lt("+") + Sz(Z, "szin2");
        return s;
    }, 8, true);
    // Only a colour of kind 0 is defined by a sample, so only there does the state of the sample
    // mean something. The other kinds show a dash.
    TQRLabel* minta = Ertek(szin, 200, 1, 128, 16, [Z] {
        if (Egesz(Z, "szintipus") != 0)
            return Lt("-");
        return (Log(Z, "mintaok") ? Lt("Leadva") : Lt("Nincs leadva")) + (Log(Z, "merve") ? Lt("- Mérve") : Lt("- Nincs mérve"));
    }, 8);
    TQRLabel* pantone = Ertek(szin, 330, 1, 118, 16, [Z] { return (Sz(Z, "pantone") + Lt(" ") + Sz(Z, "pantonetipus")).trimmed(); }, 8);
    auto labVan = [Z] { return !Ures(Z, "labl") || !Ures(Z, "laba") || !Ures(Z, "labb"); };
    TQRLabel* lab = Ertek(szin, 450, 1, 118, 16, [Z, labVan] {
        return labVan() ? Sz(Z, "labl") + Lt("x") + Sz(Z, "laba") + Lt("x") + Sz(Z, "labb") : QString();
    }, 8);
    TQRLabel* hks = Ertek(szin, 570, 1, 163, 16, [Z] { return Sz(Z, "hks"); }, 8);
    Ertek(szin, 0, 17, 450, 16, [Z] { return Sz(Z, "megjegyzes"); }, 7);
    Ertek(szin, 450, 17, 283, 16, [Z] { return Sz(Z, "cikkszam"); }, 7);
    // The same labels serve row after row and keep their fonts, so italic and bold are both
    // written each time. A switch in one direction only would carry over to the next colour.
    szin->BeforePrint = [Z, minta, pantone, lab, hks, labVan](TQRBand*, bool&) {
        // The definition that matches the colour's kind in italics, the others bold.
        auto jelol = [Z](TQRLabel* l, int k) {
            const bool ez = Egesz(Z, "szintipus") == k;
            l->Font.Italic = ez;
            l->Font.Bold = !ez;
        };
        jelol(minta, 0);
        jelol(pantone, 1);
        if (labVan())
            jelol(lab, 2);
        jelol(hks, 3);
    };

    // Tools of the part.
    TQRBand* sfej = FejSav(FReport, Lt("GroupHeaderBand2"));
    sfej->Height = 18;
    const char* scim[] = {"Szám", "Megnevezés", "Állapot", "Hely", "Típus"};
    const double sx[] = {0, 80, 330, 430, 560};
    for (int i = 0; i < 5; ++i)
        Felirat(sfej, sx[i], 1, 120, 16, Lt(scim[i]), 8, true);
    TQRSubDetail* stanc = FReport->CreateSubDetail(Lt("QRSubDetail3"));
    stanc->SetDataSet(S);
    stanc->Master = elo;
    stanc->HeaderBand = sfej;
    stanc->Height = 34;
    Ertek(stanc, 0, 1, 78, 16, [S] { return Sz(S, "kod"); }, 8, true);
    Ertek(stanc, 80, 1, 248, 16, [S] { return Sz(S, "nev"); }, 8);
    TQRLabel* allapot = Ertek(stanc, 330, 1, 98, 16, [S] { return Sz(S, "allapot"); }, 8);
    allapot->Transparent = false;
    Ertek(stanc, 430, 1, 128, 16, [S] { return Sz(S, "tarolo"); }, 8);
    Ertek(stanc, 560, 1, 173, 16, [S] { return Sz(S, "kategnev"); }, 8);
    // Second line: the tool's properties in place of the caption "Tulajdonságok".
    TQRLabel* tul = Felirat(stanc, 80, 17, 653, 16, Lt("Tulajdonságok"), 8);
    // The properties are fetched by tool key when the label prints, which means one
    // StancTulajdonsagok call for each printed tool row.
    tul->OnPrint = [S](TQRPrintable*, QString& v) { v = TaskaRiport::StancTulajdonsagok(Egesz(S, "kod"), true); };
    // "Kidobva" and "Visszaadva" turn the state light red and "Aktív" leaves it white. Another
    // state, an empty one too, is yellow. A row without a tool key is not printed.
    stanc->BeforePrint = [S, allapot](TQRBand*, bool& p) {
        const QString a = Sz(S, "allapot");
        allapot->Color = a == Lt("Kidobva") || a == Lt("Visszaadva") ? Vilagospiros
                         : a == Lt("Aktív")                          ? QColor(Qt::white)
                                                                      : Vilagossarga;
        p = !Ures(S, "kod");
    };
    TQRBand* smemo = stanc->CreateChild();
    smemo->SetName(Lt("ChildBand9"));
    smemo->Height = 18;
    Ertek(smemo, 80, 1, 653, 16, [S] { return Sz(S, "memo"); }, 8)->AutoStretch = true;
    smemo->BeforePrint = [S](TQRBand*, bool& p) { p = !Ures(S, "memo"); };

    // Cost rows of the part.
    auto ktgSor = [K](TQRBand* b) {
        TQRLabel* nev = Ertek(b, 0, 1, 330, 16, [K] { return Sz(K, "nev"); }, 8);
        Ertek(b, 335, 1, 80, 16, [K] { return SzamSz(K, "mennyiseg"); }, 8)->Alignment = Qt::AlignRight;
        Ertek(b, 420, 1, 90, 16, [K] { return KtgTipusNev(Egesz(K, "tipus")); }, 8);
        Ertek(b, 515, 1, 218, 16, [K] { return Sz(K, "leiras"); }, 8);
        // Highlighted rows are bold red. Both values are set in both cases because the label is
        // reused for the next row. This handler serves the part costs and the job costs alike,
        // since both read the same query.
        b->BeforePrint = [K, nev](TQRBand*, bool& p) {
            const bool k = Log(K, "kiemelt");
            nev->Font.Bold = k;
            nev->Font.Color = k ? QColor(Qt::red) : QColor(Qt::black);
            p = !Ures(K, "nev");
        };
    };
    auto ktgFej = [](TQRBand* b, const char* Elso) {
        b->Height = 18;
        Felirat(b, 0, 1, 330, 16, Lt(Elso), 8, true);
        Felirat(b, 335, 1, 80, 16, Lt("Mennyiség"), 8, true);
        Felirat(b, 515, 1, 218, 16, Lt("Megjegyzés"), 8, true);
    };
    TQRBand* kfej = FejSav(FReport, Lt("QRBand4"));
    ktgFej(kfej, "Művelet");
    TQRSubDetail* ktg = FReport->CreateSubDetail(Lt("QRDetailLink4"));
    ktg->SetDataSet(K);
    ktg->Master = elo;
    ktg->HeaderBand = kfej;
    ktg->Height = 18;
    ktgSor(ktg);
    TQRBand* klab = FReport->CreateBand(rbGroupFooter, Lt("GroupFooterBand1"));
    klab->Height = 0;
    ktg->FooterBand = klab;
    // Turns the shared cost query from the rows of a part to those of the job and rewinds it.
    // Doing this after each part does no harm, because the next part row sets its own filter again
    // before its costs are read.
    auto munkaSorok = [K] {
        K->SetFilter(Lt("tagos=false"));
        K->SetFiltered(true);
        K->First();
    };
    klab->AfterPrint = [munkaSorok](TQRBand*, bool) { munkaSorok(); };
    // After the last part the job's own rows, also when that part had no cost row.
    TQRBand* tagokVege = FReport->CreateBand(rbGroupFooter, Lt("TagokVege"));
    tagokVege->Height = 0;
    elo->FooterBand = tagokVege;
    tagokVege->AfterPrint = [munkaSorok](TQRBand*, bool) { munkaSorok(); };

    TQRBand* mfej = FejSav(FReport, Lt("GroupHeaderBand1"));
    ktgFej(mfej, "Termék műveletei");
    mfej->Frame.DrawTop = true;
    TQRSubDetail* mktg = FReport->CreateSubDetail(Lt("QRSubDetail2"));
    mktg->SetDataSet(K);
    // This sub-detail has no Master, unlike the one for the part costs, so it runs once after the
    // parts and not below each of them. By then the filter must already be on the job's rows.
    mktg->HeaderBand = mfej;
    mktg->Height = 18;
    ktgSor(mktg);
    TQRBand* mlab = FReport->CreateBand(rbGroupFooter, Lt("GroupFooterBand2"));
    mlab->Height = 8;
    mktg->FooterBand = mlab;
    // The closing bands hang on the footer of these rows, so the block has to run for a job
    // without cost rows too. The header then hides itself by the IsEmpty test in the next line.
    mktg->PrintIfEmpty = true;
    mfej->BeforePrint = [K](TQRBand*, bool& p) { p = !K->IsEmpty(); };
    FMunkaKtgLab = mlab;
}

// ------------------------------------------------------------------ closing bands

void TRTaskatolvenkForm::Vege()
{
    TDataSet* T = FTaskaSQL.get();
    TDataSet* D = DiszpoSQL.get();
    // The chain goes on from the footer of the job costs. Tagok must have set this member before,
    // or the first CreateChild would have no band to work on.
    TQRBand* elozo = FMunkaKtgLab;
    auto ujBand = [&](const char* Nev, double H = 20) {
        TQRBand* b = elozo->CreateChild();
        b->SetName(Lt(Nev));
        b->Height = H;
        elozo = b;
        return b;
    };
    TQRBand* csom = ujBand("ChildBand6");
    TvSor(csom, 0, 2, 80, 650, "Csomagolás:", [T] { return Sz(T, "csomagolas"); });
    csom->BeforePrint = [T](TQRBand*, bool& p) { p = !Ures(T, "csomagolas"); };
    TQRBand* doboz = ujBand("ChildBand28");
    // The labels read these texts through pointers to members of the form, which stay valid after
    // this method returns. The handler below passes the same two strings to the call that
    // describes the boxes.
    QString* dobozSz = &FDobozSz;
    QString* raklapSz = &FRaklapSz;
    TvSor(doboz, 0, 2, 80, 400, "Gyűjtődoboz:", [dobozSz] { return *dobozSz; });
    TvSor(doboz, 490, 2, 80, 163, "Raklap típus:", [raklapSz] { return *raklapSz; });
    // The call receives both strings and its result decides whether the band prints. It belongs in
    // BeforePrint, since the job key is known only once the bag is loaded.
    doboz->BeforePrint = [T, dobozSz, raklapSz](TQRBand*, bool& p) {
        p = MunkaDobozok::MunkaDobozokLeirasRaklappal(Egesz(T, "kod"), *dobozSz, *raklapSz);
    };
    TQRBand* kot = ujBand("ChildBand2");
    kot->Enabled = false;   // never printed: the bindery memo prints with the memos
    TvSor(kot, 0, 2, 80, 650, "Kötészet:", [T] { return Sz(T, "kotmemo"); });
    TQRBand* etikett = ujBand("ChildBand12");
    Ertek(etikett, 0, 2, TvSzel, 16, [this] { return FTanusitvany + Lt(" sablonból választott etikettel cimkézd!!"); }, 10, true);
    etikett->BeforePrint = [T](TQRBand*, bool& p) { p = Log(T, "fsc"); };
    TQRBand* suly = ujBand("ChildBand5");
    TvSor(suly, 0, 2, 120, 200, "Nettó termék tömeg:", [T] {
        return TervixUtils::EzresTagoltEgesz(double(TervixUtils::FelfeleKerekit(Szam(T, "suly")))) + Lt(" kg");
    });
    TQRBand* egyeb = ujBand("ChildBand3");
    TvSor(egyeb, 0, 2, 110, 620, "Egyéb utasítások:", [T] { return Sz(T, "memo"); });
    // TvSor adds the caption first and the value second, so the last control is the value. A
    // control added between these lines would take the stretching away from the instructions, and
    // long text would no longer grow the band.
    egyeb->Controls().last()->AutoStretch = true;
    egyeb->Controls().last()->WordWrap = true;
    TQRBand* modositas = ujBand("ChildBand7");
    TvSor(modositas, 0, 2, 140, 590, "Módosított utánnyomás:", [T] { return Sz(T, "modositas"); });
    modositas->BeforePrint = [](TQRBand*, bool& p) { p = false; };
    TQRBand* tmemo = ujBand("ChildBand16");
    auto* rt = tmemo->Add<TQRRichText>(Lt("taskamemo"));
    rt->SetBounds(0, 2, TvSzel, 16);
    rt->AutoStretch = true;
    // Uses the same two steps as the memo bands, with a slot of its own so that it does not
    // overwrite one of theirs.
    tmemo->BeforePrint = [this, T, rt](TQRBand*, bool& p) {
        RLK()->RichText_Tartalom_Letarolasa(31, nullptr, T->FindField(Lt("taskamemo")));
        RLK()->QRRichText_Beallitasa(31, rt, p);
    };

    TQRSubDetail* diszpo = FReport->CreateSubDetail(Lt("DispoBand"));
    diszpo->SetDataSet(D);
    diszpo->Height = 56;
    diszpo->Frame.DrawTop = true;
    TvSor(diszpo, 0, 2, 40, 150, "Dátum:", [D] {
        return (HataridoSz(D, "datum") + Lt(" ") + Sz(D, "ido")).trimmed();
    });
    Ertek(diszpo, 200, 2, 180, 16, [D] { return Sz(D, "kontakt"); }, 9, true);
    Ertek(diszpo, 385, 2, 120, 16, [D] { return Sz(D, "tel"); }, 9);
    Ertek(diszpo, 510, 2, 223, 16, [D] { return Sz(D, "ceg"); }, 9, true);
    // Puts separators only between parts that exist. With isz 1000, varos X and utca Y the line is
    // "1000 X, Y"; when the first two are empty, utca stands alone without a leading comma.
    TvSor(diszpo, 0, 20, 30, 470, "Cím:", [D] {
        QString s = Sz(D, "isz");
        if (!s.isEmpty())
            s += Lt(" ");
        s = (s + Sz(D, "varos")).trimmed();
        if (!s.isEmpty())
            s += Lt(", ");
        return s + Sz(D, "utca");
    });
    TvSor(diszpo, 505, 20, 80, 70, "Példányszám:", [D] { return Sz(D, "pld"); });
    TvSor(diszpo, 660, 20, 25, 40, "Sor:", [D] { return Sz(D, "sor"); });
    Ertek(diszpo, 0, 38, 560, 16, [D] { return Sz(D, "megjegyzes"); }, 8);
    Ertek(diszpo, 565, 38, 120, 16, [D] { return Sz(D, "ki"); }, 8);
    TQRLabel* sajat = Ertek(diszpo, 690, 38, 43, 16, [D] { return Log(D, "sajat") ? Lt("K") : Lt("M"); }, 10, true);
    // The letter comes from the label's own function, but its colour has to be set before the row
    // prints: red for an own delivery, black for the rest.
    diszpo->BeforePrint = [D, sajat](TQRBand*, bool&) {
        sajat->Font.Color = Log(D, "sajat") ? QColor(Qt::red) : QColor(Qt::black);
    };

    // Kept in a member because FReportBeforePrint switches this band off at the start of a run.
    FOsszesito = FReport->CreateBand(rbSummary, Lt("QRBand2"));
    FOsszesito->Height = 40;
    TvSor(FOsszesito, 0, 2, 50, 200, "Gyekes:", [] { return QString(); });
    TvSor(FOsszesito, 260, 2, 60, 150, "Határidő:", [T] { return HataridoSz(T, "szallitas"); });
    TvSor(FOsszesito, 480, 2, 70, 150, "Dobozszám:", [T] { return Sz(T, "taskaszam"); });
    TQRBand* nyomtatva = FOsszesito->CreateChild();
    nyomtatva->SetName(Lt("ChildBand27"));
    nyomtatva->Height = 22;
    Ertek(nyomtatva, 0, 4, TvSzel, 16, [] { return NyomtatvaSz(); }, 8)->SetName(Lt("Nyomtatva"));
}

void TRTaskatolvenkForm::Oldaljelek()
{
    TDataSet* T = FTaskaSQL.get();
    // This band is handed to the report as the page overlay and is not attached to a sub-detail or
    // to another band.
    TQRBand* o = FReport->CreateBand(rbChild, Lt("Oldaljelek"));
    o->Height = 18;
    FReport->PageOverlay = o;
    // The caption starts empty because it depends on how many bags the customer has, which
    // FReportBeforePrint finds out.
    FDarab = Felirat(o, 0, 2, 240, 14, QString(), 8, true);
    FDarab->SetName(Lt("darab"));
    FDarabSzam = Ertek(o, 242, 2, 40, 14, [this] { return Sz(Hanyadik.get(), "db"); }, 8, true);
    FDarabSzam->SetName(Lt("QRLabel14"));
    FDarabSzam->Transparent = false;
    FDarabSzam->Alignment = Qt::AlignHCenter;
    TQRLabel* inaktiv = Felirat(o, 280, 2, 120, 14, Lt("INAKTÍV PARTNER"), 8, true);
    inaktiv->SetName(Lt("lblInaktivPartner"));
    inaktiv->Font.Color = Qt::red;
    // This label and the next one lie on the same rectangle. They can share it because terv
    // decides between them: for a planned bag only this one has text, otherwise only the other.
    TQRLabel* terv = Ertek(o, 405, 2, 328, 14, [T] {
        if (!Log(T, "terv"))
            return QString();
        // The expected date may still be missing. The null check keeps an unset field from being
        // printed as if it were a real date.
        return Lt("TERVEZETT TÁSKA - Várható leadás: ") +
               (Null(T, "anyagle") ? QString()
                                   : FormatDateTime(Lt("yyyy.mm.dd ddd"), T->FieldByName(Lt("anyagle"))->AsDateTime()));
    }, 8, true);
    terv->SetName(Lt("QRDBText74"));
    TQRLabel* fsc = Ertek(o, 405, 2, 328, 14, [T] { return Log(T, "terv") ? QString() : FscMegorzes(T); }, 8, true);
    fsc->SetName(Lt("QRDBText87"));
    fsc->Alignment = Qt::AlignRight;
    o->BeforePrint = [T, inaktiv](TQRBand*, bool&) { inaktiv->Enabled = InaktivPartner(T); };
}

// ------------------------------------------------------------------ run

void TRTaskatolvenkForm::FReportBeforePrint()
{
    TDataSet* T = FTaskaSQL.get();
    TervixNaplo::Naploz(Lt("Táska kép BeforePrint kezdete."));
    // The form can print several bags one after the other, so the certificate of the last one is
    // cleared first. The bands that use the text test the fsc flag themselves.
    FTanusitvany.clear();
    if (Log(T, "fsc")) {
        if (Sz(T, "fsctipus") == Lt("PEFC")) {
            FTanusitvany = Lt("PEFC");
            FTanusitvanyBand->Color = Bibor;
        } else {
            FTanusitvany = Sz(T, "fsctipus") == Lt("nem") ? Lt("FSC - ????") : Lt("FSC - ") + Sz(T, "fsctipus");
            FTanusitvanyBand->Color = Zold;
        }
    }
    // Resets each serial column to one blank line, so that serials of the previous bag are not
    // left in the memos.
    for (TQRMemo* m : FSorszam)
        m->Lines = {QString()};
    FOsszesito->Enabled = false;
    // How many job bags the customer has: the first ten are pointed out.
    TervixQuery::ReopenByParam(Hanyadik.get(), Lt("partner"), Egesz(T, "partner"), true);
    // The count includes the bag being printed. With 10 the notice still shows and the number is
    // green; with 11 the caption is empty and the background white.
    const int db = Egesz(Hanyadik.get(), "db");
    FDarab->Caption = db > 10 ? QString() : Lt(">>>>>>>>Első 10 táska!<<<<<<<<<");
    FDarabSzam->Color = db > 10 ? QColor(Qt::white) : QColor(Qt::green);
    // Has to come after the colour chosen by count, because a planned bag is silver no matter how
    // many bags the customer has.
    if (Log(T, "terv"))
        FDarabSzam->Color = Ezust;
    AdjustScreenResBekapcsolas();
    TervixNaplo::Naploz(Lt("Táska kép BeforePrint vége."));
}

// Loads everything the bands read for one bag number and must succeed before the report runs. An
// unknown number returns false with the bag query closed again and the error handed to
// IsmeretlenTaskaszamHiba. The last parameter is not used.
bool TRTaskatolvenkForm::Prepare(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool)
{
    using TervixNaplo::Naploz;
    vHibauzenet.clear();
    Naploz(Lt("Tolvenk táskakép előkészítés kezdete."));
    TervixQuery::ReopenByParam(FTaskaSQL.get(), Lt("tsz"), tsz, true);
    if (FTaskaSQL->IsEmpty()) {
        Naploz(Lt(" - nincs ilyen táska."));
        FTaskaSQL->Close();
        IsmeretlenTaskaszamHiba(aMutassaAHibat, vHibauzenet);
        return false;
    }
    Naploz(Lt(" - van ilyen táska."));
    Taskaszam = Sz(FTaskaSQL.get(), "taskaszam");
    Taskakod = Egesz(FTaskaSQL.get(), "szam");
    // Two keys are in play from here on. Deliveries and articles belong to the bag and use
    // Taskakod, while parts, colours and costs belong to the job and use this one.
    const int munka = Egesz(FTaskaSQL.get(), "kod");
    // An earlier print leaves these queries filtered to its last part or to the job rows. With
    // such a filter still on, rows of the new bag would be hidden. The casts give the list one
    // common element type.
    for (TDataSet* d : {static_cast<TDataSet*>(ktgsql.get()), static_cast<TDataSet*>(StancSQL.get()),
                        static_cast<TDataSet*>(TagSzinek.get())})
        d->SetFiltered(false);
    Naploz(Lt("Diszpó lekérdezés."));
    TervixQuery::ReopenByParam(DiszpoSQL.get(), Lt("taskaszam"), Taskakod, true);
    Naploz(Lt("Táskainfo lekérdezés."));
    TervixQuery::ReopenByParam(TasInfoSQL.get(), Lt("taskaszam"), Taskakod, true);
    Naploz(Lt("Tag lekérdezés."));
    TervixQuery::ReopenByParam(TagSQL.get(), Lt("munkakod"), munka, true);
    Naploz(Lt("Tagszínek lekérdezés."));
    TervixQuery::ReopenByParam(TagSzinek.get(), Lt("munkakod"), munka, true);
    Naploz(Lt("Tagkódok kigyűjtése."));
    // The part keys are integers read from the database: they go into the
    // list as numbers.
    QString lista = Lt("-1");
    // The list starts with -1, so the "in" clause stays valid for a job without parts. Parts 57
    // and 58 give "-1, 57, 58". TagSQL has to be open by now, and the tool query further down
    // depends on the finished list.
    for (TagSQL->First(); !TagSQL->Eof(); TagSQL->Next())
        lista += Lt(", ") + QString::number(Egesz(TagSQL.get(), "kod"));
    // The loop leaves the query at its end, so it is put back on the first part for the report.
    TagSQL->First();
    Naploz(Lt("Ktg 0. sor módosítása."));
    // The cost query has two parameters but ReopenByParam sets only one. The first is therefore
    // set by hand on the closed query, and the reopening then supplies the second.
    ktgsql->Close();
    ktgsql->ParamByName(Lt("munkakod1"))->SetAsInteger(munka);
    Naploz(Lt("Ktg betöltése."));
    TervixQuery::ReopenByParam(ktgsql.get(), Lt("munkakod"), munka, true);
    Naploz(Lt("Stanc betöltése."));
    // The statement is closed before its text is replaced. The part keys go into the text because
    // their number changes from job to job. The tag column is selected for the part row's filter,
    // and the inner joins leave out a tool without a category.
    StancSQL->Close();
    StancSQL->SetSQLText(Lt("select stanc_kateg.nev as kategnev, tagstanc.tag, tagstanc.memo, stanca.* from tagstanc "
                            "inner join stanca on stanca.kod=tagstanc.szerszam inner join tervixszotar stanc_kateg on "
                            "stanc_kateg.kod=stanca.stanc_tul_kod where tagstanc.tag in (") +
                         lista + Lt(") order by tagstanc.tag, tagstanc.kod"));
    TervixUtils::DataSetFrissites(StancSQL.get());
    // Makes sure the query ends up open whether or not the refresh has already opened it. The
    // title banner checks Active and would otherwise stay hidden.
    if (!StancSQL->Active())
        StancSQL->Open();
    Naploz(Lt("Tolvenk táskakép előkészítés vége."));
    return true;
}

// To be called only after printing or preview is finished, because the labels read the open
// queries until then. The query objects themselves stay, so Prepare can load the next bag into the
// same bands.
void TRTaskatolvenkForm::UnPrepare()
{
    using TervixNaplo::Naploz;
    Naploz(Lt("Nyomtatás vége funkció kezdete."));
    Naploz(Lt("Tag zárása."));
    TagSQL->Close();
    Naploz(Lt("Táska zárása."));
    FTaskaSQL->Close();
    Naploz(Lt("Ktg zárása."));
    ktgsql->Close();
    Naploz(Lt("Táskainfo zárása."));
    TasInfoSQL->Close();
    Naploz(Lt("Diszpo zárása."));
    DiszpoSQL->Close();
    Naploz(Lt("Stanc zárása."));
    StancSQL->Close();
    Naploz(Lt("Nyomtatás vége funkció vége."));
}
