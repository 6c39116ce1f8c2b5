/*
 * Builds the job-bag sheet as a banded A4 report and drives its printing. The constructor creates
 * the queries, then the section builders lay out the bands and give the controls callbacks that
 * read the current dataset rows while the report prints; the last set-up step looks controls up by
 * name and adapts them to the installation. Prepare has to run before printing, since it opens the
 * job row and, by its keys, the lists below it. The bands share these queries: a handler that
 * moves a cursor or sets a filter by part decides what later callbacks and nested lists see. The
 * report's own before and after hooks reset the state of a run and restore the labels that text
 * fitting has changed.
 */
#include "jobsheets/rtaskaalap.h"

#include "base/kxdstools.h"
#include "costing/editor/meret.h"
#include "costing/engine/gyekdata_tekercs.h"
#include "costing/engine/munkadobozok.h"
#include "framework/dmkonstansok.h"
#include "framework/dmskin.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "jobsheets/rmorvakqr16127.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/gui/imagelist.h"
#include "platform/report/quickrep.h"
#include "ui/guidatamodule.h"
#include "ui/kxquickreptools.h"
#include "ui/tervixtaskabtn.h"

#include <QPainter>
#include <QTransform>

#include <cmath>
#include <tuple>

using TervixCommonTools::CrossTrans;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;
using TervixQuery::ReopenByParam;

namespace {

// The literals hold accented Hungarian letters, so the bytes are decoded as UTF-8. The text is
// taken as written; wording that should follow the interface language goes through RtaTr instead.
QString RtaL(const char* s) { return QString::fromUtf8(s); }
// The result depends on CrossTrans, so code that compares a data value with a word has to pass
// that word through here as well, as RtaNincsUres and the colour names of the numbering line do.
QString RtaTr(const char* s) { return CrossTrans(QString::fromUtf8(s)); }

// Gives null for a missing, closed or empty dataset, and otherwise whatever FindField finds. The
// readers below test for that null, which lets print callbacks run against queries Prepare did not
// open, such as KasirSQL without Technologiak[11].
TField* RtaF(const TDataSet* d, const char* n)
{
    return d && d->Active() && !d->IsEmpty() ? d->FindField(RtaL(n)) : nullptr;
}
// Asks whether the column exists in an open dataset, not whether there is a row or a value. It
// serves columns that not every query or database has, such as cmeret, tipusnev or fejbenvagva.
bool RtaVan(const TDataSet* d, const char* n) { return d && d->Active() && d->FindField(RtaL(n)); }
// A null value, an unknown column, an empty dataset and a closed one all come back as empty text,
// so a caller cannot tell them apart. The isEmpty tests in the callbacks rely on this.
QString RtaS(const TDataSet* d, const char* n)
{
    const TField* f = RtaF(d, n);
    return f && !f->IsNull() ? f->AsString() : QString();
}
// Missing and null values read as 0.0. That is why divisors are tested first in the callbacks: a
// null vagas arrives here as 0 and falls under tests such as vagas < 1.
double RtaD(const TDataSet* d, const char* n)
{
    const TField* f = RtaF(d, n);
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
// Null reads as 0, so a case for code 0 also catches rows where nothing was chosen; tests for a
// real key use > 0.
int RtaI(const TDataSet* d, const char* n)
{
    const TField* f = RtaF(d, n);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}
// A null flag counts as false, so a band that depends on a yes/no column stays hidden until the
// flag is set.
bool RtaB(const TDataSet* d, const char* n)
{
    const TField* f = RtaF(d, n);
    return f && !f->IsNull() && f->AsBoolean();
}
// A missing column counts as null too. Memo bands test with this, so they stay hidden on a closed
// dataset; text that is empty but not null still counts as a value here.
bool RtaNull(const TDataSet* d, const char* n)
{
    const TField* f = RtaF(d, n);
    return !f || f->IsNull();
}
// A number as the report prints a field: no trailing zeros.
QString RtaN(const TDataSet* d, const char* n) { return RtaNull(d, n) ? QString() : FloatToStr(RtaD(d, n)); }
QString RtaEzres(double x) { return TervixUtils::EzresTagoltEgesz(x); }
// Rounds up before grouping the thousands. The 1e-9 tolerance absorbs floating-point noise, so a
// quotient that is a hair above 500 does not become 501. AnyagSQLSzoveg applies the same tolerance
// in SQL, and the two have to agree for the totals to match the part rows.
QString RtaFel(double x) { return RtaEzres(double(TervixUtils::FelfeleKerekit(x, 1e-9))); }
// Keeps at most two decimals. The mask holds literal blanks between the digit groups, so a short
// number may come out padded on the left and is trimmed.
QString RtaMaszk(double x) { return FormatFloat(RtaL("# ### ##0.##"), x).trimmed(); }
// Unpacks a Windows colour value, where red is the lowest byte and blue the highest: 255 is pure
// red, 0x8000 is (0,128,0) and 0x800000 is (0,0,128). The title colour 328965 is 0x050505, that is
// (5,5,5). Reading such a number as RRGGBB would swap red and blue.
QColor RtaWinSzin(int v) { return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff); }
// In these format strings mm is the month and nn the minutes, as in "yy.mm.dd hh:nn". A null date
// gives empty text and not a date of zero.
QString RtaDatum(const TDataSet* d, const char* n, const char* fmt)
{
    const TField* f = RtaF(d, n);
    return f && !f->IsNull() ? FormatDateTime(RtaL(fmt), f->AsDateTime()) : QString();
}
// The part type called "Nincs" (none) is a real row of the type table, so its name would otherwise
// print as if it were the part's name.
QString RtaNincsUres(const QString& s) { return s == RtaTr("Nincs") ? QString() : s; }

// The job-bag number as a vertical Code 128 symbol, text centred below it
// (read bottom to top).
QImage RtaVonalkod(const QString& Szoveg, QSize Meret)
{
    // The canvas has width and height swapped because the finished picture is turned by 90 degrees
    // at the end. For a wanted size of 120 by 720 the drawing is 720 wide and 120 high, and the
    // rotation brings it back to 120 by 720.
    QImage img(Meret.height(), Meret.width(), QImage::Format_RGB32);
    img.fill(Qt::white);
    // Encode returns the bars as fractions of a unit square, which the loop scales to the canvas.
    // With an empty list the picture stays plain white and no text is drawn.
    const QList<QRectF> modulok = TQRBarcode::Encode(20, Szoveg);
    if (!modulok.isEmpty()) {
        QPainter p(&img);
        // The bars take the upper 80 percent and the text the rest. On a canvas 120 pixels high
        // that is 96 for the bars and 24 for the text, which is set 18 pixels high. The size is
        // given in pixels so that it follows the picture and not a screen resolution.
        const double w = img.width(), h = img.height() * 0.8;
        for (const QRectF& r : modulok)
            p.fillRect(QRectF(r.x() * w, r.y() * h, r.width() * w, r.height() * h), Qt::black);
        QFont f(RtaL("DejaVu Sans"));
        f.setPixelSize(int(img.height() * 0.15));
        p.setFont(f);
        p.drawText(QRectF(0, h, w, img.height() - h), Qt::AlignCenter, Szoveg);
    }
    return img.transformed(QTransform().rotate(-90));
}

}  // namespace

// ------------------------------------------------------------------ creation

TRTaskaAlapForm::TRTaskaAlapForm(QObject* AOwner) : TTervixTaskaBaseForm(AOwner), FReport(new TQuickRep(this))
{
    setObjectName(RtaL("RTaskaAlapForm"));
    FReport->SetName(RtaL("FReport"));
    // The object name repeats the member's name because RiportAdathalmazokBezarasa prints it in
    // the log. Parameter values are not given here; Prepare supplies most of them, and a few
    // queries get theirs while the report prints.
    auto q = [this](const char* Nev, const QString& SQL) {
        TTervixQuery* r = CreateTervixQuery(this, SQL);
        r->setObjectName(RtaL(Nev));
        return r;
    };
    // The partner table is joined inner and munka left: a bag without a munka row still loads, but
    // one without its partner gives no row, and Prepare then reports the number as unknown. Since
    // ceg occurs in both partner and taska, the bag's own value is repeated under the name
    // taskaceg, which qCeg and the memo band read.
    FTaskaSQL = q("FTaskaSQL",
                  RtaL("select partner.company as partnernev, partner.tel, partner.ugyintezo, partner.belsos, "
                       "partner.tobbletinfo as partnertobblet, partner.taskamemo, partner.city, partner.zip, "
                       "partner.street, partner.ceg, partner.varos, partner.utca, partner.isz, partner.email, "
                       "partner.elomemo as partelomemo, partner.nyommemo as partnyommemo, "
                       "partner.kotmemo as partkotmemo, partner.alvmemo as partalvmemo, "
                       "partner.szallmemo as partszallmemo, taska.ceg as taskaceg, taska.*, munka.* "
                       "from taska left join munka on munka.taska = taska.szam "
                       "inner join partner on partner.code = taska.partner where taska.taskaszam=:tsz"));
    // The left joins keep a part in the list when its machine, type, imposition or prepress
    // category is not set. This is the query the part bands share: helpers such as TechKod and
    // RtaKiloves read its current row, so moving it inside a callback changes what the following
    // controls print.
    TagSQL = q("TagSQL", RtaL("select tag.*, tagtip.nev as tipnev, gep.nev as gepnev, dudak.nev as dudanev, "
                              "montirvazlat.nev as motirvazlatnev, montirvazlat.fajlnev as templatenev, "
                              "montirvazlat.vagoprogram, prepresskat.nev as prepresskatnev, "
                              "prepresskat.festektipus, prepresskat.racs from tag "
                              "left join gep on gep.kod=tag.gep left join tagtip on tagtip.kod=tag.tipus "
                              "left join montirvazlat on montirvazlat.montirvazlatkod=tag.montirvazlatkod "
                              "left join prepresskat on prepresskat.kod=tag.prepresskat "
                              "left join dudak on dudak.kod=tag.dudakod where tag.munka=:munkakod order by tag.kod"));
    // Joins two levels of cost lines: those of the parts (tage 0) and those of the whole job (tage
    // 1), which get -1 in place of a part key. KtgSor and NyomasTermekKtgBand test for that -1.
    // Rows without the taskan flag are left out. Sorting by tage first puts the part lines ahead
    // of the job lines.
    ktgsql = q("ktgsql", RtaL("select 0 as tage, tagktg.kod as tagkod, tagktg.nev, tagktg.muvelet, tagktg.taskara, "
                              "tagktg.mennyiseg, tagktg.id, tagktg.perdb, tagktg.me, tagktg.kiemelt from tag "
                              "inner join tagktg on tag.kod=tagktg.kod and tagktg.taskan=true "
                              "where tag.munka=:munkakod "
                              "union all select 1 as tage, -1 as tagkod, munkaktg.nev, munkaktg.muvelet, "
                              "munkaktg.taskara, munkaktg.mennyiseg, munkaktg.id, munkaktg.perdb, munkaktg.me, "
                              "munkaktg.kiemelt from munkaktg where munkaktg.kod=:munkakod and munkaktg.taskan=true "
                              "order by tage, tagkod, id "));
    // The part key is returned as tagkod so that the die row can name its part through
    // TagNevKodbol without moving TagSQL. The inner joins drop a die whose category is missing
    // from the dictionary.
    StancSQL = q("StancSQL", RtaL("select stanc_kateg.nev as kategnev, tagstanc.memo, stanca.*, tag.kod as tagkod "
                                  "from tagstanc inner join tag on tag.kod=tagstanc.tag and tag.munka=:munkakod "
                                  "inner join stanca on stanca.kod=tagstanc.szerszam "
                                  "inner join tervixszotar stanc_kateg on stanc_kateg.kod=stanca.stanc_tul_kod "
                                  "order by tag.kod, tagstanc.kod"));
    // In spite of its name the parameter takes the numeric key of the bag: Prepare passes Taskakod
    // and not the printed job number.
    IrkaSQL = q("IrkaSQL", RtaL("select * from irka where taska=:taskaszam order by kod"));
    ktablasql = q("ktablasql", RtaL("select ktabla.* from ktabla where ktabla.munka=:munkakod order by ktabla.kod"));
    // The carrier's name typed on the lamination row wins over the one from the paper table. The
    // tag column that comes with kasirtag.* is what qrbKasir locates the current part by.
    KasirSQL = q("KasirSQL", RtaL("select tag.tipus, tag.db, tag.megj, tag.niv, tag.khozalek, "
                                  "coalesce(kasirtag.kasirnev, kasirfo.nev) as papirnev, kasirtag.*, "
                                  "tagtip.nev as tipnev, kasirgep.nev as gepnev from tag "
                                  "inner join kasirtag on kasirtag.tag=tag.kod "
                                  "inner join kasirgep on kasirgep.kod=kasirtag.kasirgep "
                                  "left join kasirfo on kasirfo.kod=kasirtag.kasirpapir "
                                  "left join tagtip on tagtip.kod=tag.tipus where munka=:munkakod "
                                  "order by kasirtag.tag, kasirtag.kod"));
    // Loads the extra papers of every part of the job at once; the part bands then narrow it with
    // a filter on tag. The tipnev and megj columns are there so that getTagSQLNev can name these
    // rows as it names parts.
    TagPapirSQL = q("TagPapirSQL", RtaL("select tagpapir.*, tagtip.nev as tipnev, tag.megj from munka "
                                        "inner join tag on tag.munka=munka.kod "
                                        "inner join tagpapir on tag.kod=tagpapir.tag "
                                        "left join tagtip on tagtip.kod=tagpapir.tipus "
                                        "where munka.kod=:munkakod order by tag, kod"));
    Taskacikkek = q("Taskacikkek", RtaL("select taskacikkek.* from taskacikkek where taska = :taska order by kod"));
    BLSQL = q("BLSQL", RtaL("select tag.tipus as tagtipus, tag.megj as tagnev, tag.db as tagdb, tagtip.nev as tipnev, "
                            "tag.fixpld as tagfixpld, bltag.*, gep.nev as gepnev, gep.aktiv as gepaktiv from bltag "
                            "inner join tag on tag.kod=bltag.tag and tag.munka=:munkakod "
                            "left join tagtip on tagtip.kod=tag.tipus inner join gep on gep.kod=bltag.gep "
                            "order by bltag.tag, bltag.kod"));
    // In szinek the column kod holds the part's key, so the pressroom filters this query with kod=
    // where the neighbouring ones use tag=.
    SzinekSQL = q("SzinekSQL", RtaL("select szinek.* from szinek inner join tag on tag.kod=szinek.kod "
                                    "and tag.munka=:munkakod order by szinek.kod, szinek.id"));
    // The parameter is called kod but takes the munka key, the same value the other lists receive
    // as munkakod.
    SzitaSQL = q("SzitaSQL", RtaL("select szitatag.*, gep.nev as gepnev from szitatag "
                                  "inner join tag on tag.kod=szitatag.tag and tag.munka=:kod "
                                  "left join gep on gep.kod=szitatag.gep order by szitatag.tag, szitatag.kod"));
    levezetes = q("levezetes", RtaL("select nev, lev_kotegpld from levezetes where kod=:kod"));
    // Collects related bags in four branches told apart by tipus: 0 for bags that name this one in
    // utannyomas, 1 for the bag this one names, 2 for bags naming the same one as this, 3 for bags
    // of the same project. The branches are joined by position, so a new column has to be added to
    // all four in the same place.
    AltaskaSQL = q("AltaskaSQL",
                   RtaL("select taska.szam, taska.taskaszam, taska.cim, taska.utan, 0 as tipus, munka.pld as pld "
                        "from taska left join munka on munka.taska=taska.szam "
                        "where taska.utannyomas=cast(:taskaszam as text) and taska.utan=4 "
                        "union all select t.szam, t.taskaszam, t.cim, t.utan, 1 as tipus, munka.pld from taska t "
                        "inner join taska e on e.taskaszam=:taskaszam and t.taskaszam=e.utannyomas "
                        "left join munka on munka.taska=t.szam "
                        "union all select t.szam, t.taskaszam, t.cim, t.utan, 2 as tipus, munka.pld from taska t "
                        "inner join taska e on e.taskaszam=:taskaszam and e.utan=4 and t.utan=4 "
                        "and t.utannyomas=e.utannyomas left join munka on munka.taska=t.szam "
                        "union all select t.szam, t.taskaszam, t.cim, t.utan, 3 as tipus, munka.pld from taska t "
                        "inner join taska e on e.taskaszam=:szam and e.projectkod=t.projectkod "
                        "left join munka on munka.taska=t.szam "
                        "where t.taskaszam <> :szam and t.projectkod > 0 "
                        "order by tipus, taskaszam"));
    AnyagSQL = q("AnyagSQL", AnyagSQLSzoveg());
    // Here flxszinek is an alias of the table szitatag, so this query and SzitaSQL read the same
    // rows with different columns and order; the bands decide by technology which of the two lists
    // prints.
    Flxszinek = q("Flxszinek", RtaL("select flxszinek.tag, flxszinek.nev, flxszinek.megjegyzes, flxszinek.sor, "
                                    "flxszinek.hengernev from szitatag flxszinek "
                                    "inner join tag on tag.kod=flxszinek.tag and tag.munka=:munkakod "
                                    "order by flxszinek.sor, flxszinek.kod"));
    Taskawambrel = q("Taskawambrel", RtaL("select * from taskawambrel where taska=:taska"));
    // Opened anew for one part at a time while the roll figures are worked out, and only with
    // Technologiak[37].
    flxkasiranyag = q("flxkasiranyag", RtaL("select * from flxkasiranyag where tag=:kod order by kod"));
    // Opened on first use by the roll figures and not part of the list that
    // RiportAdathalmazokBezarasa closes.
    Dudak = q("Dudak", RtaL("select kod, kulso from dudak"));
    // Has to come after the queries: the section builders hand these pointers to the sub-details
    // and copy them into the print callbacks, so a query created later would be bound as an unset
    // pointer.
    FormCreate();
}

TRTaskaAlapForm::~TRTaskaAlapForm() = default;

// Totals the raw sheets by paper. With vagas 2, a part of 1001 printed sheets needs ceil(500.5) =
// 501; two such parts give 1002, where rounding the sum 2002 / 2 would give 1001. The machine join
// is inner, so a part without a machine is not counted, and its alias tagtip stands for the table
// gep.
QString TRTaskaAlapForm::AnyagSQLSzoveg()
{
    // Raw sheets per part rounded up, as the part rows print them; a part
    // without a cut count takes its printed sheets as they are.
    return RtaL("select papirnev, cast(papirx as float) papirx, cast(papiry as float) papiry, "
                "cast(papirsuly as float) as papirsuly, "
                "coalesce(sum(case when vagas >= 1 then ceil(cast(biv as float) / vagas - 1e-9) else biv end), 0) as nyersiv, "
                "szi, tag.panyag from tag inner join gep tagtip on tagtip.kod=tag.gep where tag.munka = :szam "
                "group by papirnev, papirx, papiry, papirsuly, szi, tag.panyag order by papirnev, papirx, papiry");
}

TQuickRep* TRTaskaAlapForm::Report() { return FReport; }
TDataSet* TRTaskaAlapForm::TaskaSQL() { return FTaskaSQL; }

// Gives null for an unknown name. TelepitesBeallitas uses the result without a test, so renaming a
// band means changing its name there too. Sub-details are found here as well, since UjSub stores
// them in the same map.
TQRBand* TRTaskaAlapForm::Band(const QString& Nev) const { return FBandok.value(Nev); }

// Creates a band and registers it under its name. When Szulo is given the band becomes its child
// and Tipus is not looked at; the long rows of optional lines are built this way, each hanging on
// the one before, so the order of the chain is the order on paper. Inserting a line means giving
// the next band the new parent.
TQRBand* TRTaskaAlapForm::UjBand(int Tipus, const QString& Nev, double Magassag, TQRBand* Szulo)
{
    TQRBand* b = nullptr;
    if (Szulo)
        b = new TQRChildBand(FReport, Szulo);
    else if (Tipus == rbGroupHeader || Tipus == rbGroupFooter)
        b = new TQRBand(FReport, TQRBandType(Tipus));   // a sub-detail's header or footer, not a group
    else
        b = FReport->CreateBand(TQRBandType(Tipus));
    b->SetName(Nev);
    b->Height = Magassag;
    FBandok.insert(Nev, b);
    return b;
}

// With a Master the list runs again for each row of that master and depends on the filters the
// master's BeforePrint has set. Without one it runs once through its dataset. Passing the shared
// ktgsql to several of these is fine because each one picks its rows in BeforePrint.
TQRSubDetail* TRTaskaAlapForm::UjSub(const QString& Nev, TDataSet* DataSet, TQRSubDetail* Master, double Magassag)
{
    TQRSubDetail* s = FReport->CreateSubDetail(Nev);
    s->SetDataSet(DataSet);
    s->Master = Master;
    s->Height = Magassag;
    FBandok.insert(Nev, s);
    return s;
}

// Makes the bar that opens a section. The label has to be opaque for its background to show.
// TelepitesBeallitas sets the same two colour schemes again for a fixed list of titles, so a
// change of style has to be made in both places.
TQRLabel* TRTaskaAlapForm::SzekcioCim(TQRBand* b, const QString& Nev, double x, double y, double w,
                                      const QString& Szoveg)
{
    TQRLabel* l = Cimke(b, Nev, x, y, w, Szoveg, 10, true);
    // Section titles: white on black with NegativCimek, else near black.
    l->Transparent = false;
    if (TervixCommonTools::TaskaParam.NegativCimek) {
        l->Color = Qt::black;
        l->Font.Color = Qt::white;
    } else {
        l->Color = Qt::white;
        l->Font.Color = RtaWinSzin(328965);
    }
    return l;
}

// Shrinks the label's font until the text fits, down to Min. It first goes back to the stored size
// and bounds, because the label is reused for each row: without that, one long machine name at 7
// points would leave the shorter ones after it at 7 as well. A label that FormCreate did not store
// starts from its current size.
void TRTaskaAlapForm::Illesztes(TQRLabel* l, const QString& Szoveg, int Min)
{
    const auto it = FSzovegTulajdonsagok.find(l);
    if (it != FSzovegTulajdonsagok.end()) {
        l->Font.PointSize = it->second.first;
        l->SetBounds(it->second.second.x(), it->second.second.y(), it->second.second.width(),
                     it->second.second.height());
    }
    // A text that does not fit even at Min is printed at Min. The caller is not told, so those
    // that have a two-line fallback ask FitQRLabelFontSize again afterwards.
    if (!kxquickreptools::FitQRLabelFontSize(l, Min, Szoveg))
        l->Font.PointSize = Min;
}

// Tests the technology of the part on which TagSQL stands at that moment, so it is meaningful in
// callbacks of bands that run under the parts list.
bool TRTaskaAlapForm::Tech(int Kod) const { return TechKod() == Kod; }
int TRTaskaAlapForm::TechKod() const { return RtaI(TagSQL, "techkod"); }
// The copies of the whole job, from the job row. Quantities of a part are this times the part's
// db, unless the part has a fixed count.
double TRTaskaAlapForm::Pld() const { return RtaD(FTaskaSQL, "pld"); }

// Sets the page up and builds the sections in their printing order. Runs once for the form;
// whatever differs between job bags has to be decided later, in Prepare or in the band handlers.
void TRTaskaAlapForm::FormCreate()
{
    Naploz(RtaL("Alap táskanézet létrehozása."));
    FReport->Page.PaperSize = qrA4;
    FReport->Page.Orientation = poPortrait;
    // A job without parts or cost lines should still give a sheet with its head, notes and closing
    // block.
    FReport->PrintIfEmpty = true;
    // The child chains hold unrelated lines, and a hidden link must not hide the ones behind it.
    // The heads show this: where Fejlec and Fejlec2 are switched off, QornFejlec or Morvakfejlec,
    // further down the same chain, still has to print.
    FReport->ChildBandsAlways = true;
    FReport->Font.PointSize = 8;
    FReport->BeforePrint = [this](TQuickRep*, bool&) { FReportBeforePrint(); };
    FReport->AfterPrint = [this](TQuickRep*) { FReportAfterPrint(); };

    // The order matters: the later builders attach bands to earlier ones, and TelepitesBeallitas
    // finds controls by name, so it can run only when the sections exist.
    FejlecInit();
    ElokeszitesInit();
    AnyagInit();
    GepteremInit();
    ZaroInit();
    TelepitesBeallitas();

    // Stores the designed font size and place of the labels whose text may be shrunk. Illesztes
    // returns to these values before fitting and FReportAfterPrint restores them. A label that
    // gets a call to Illesztes belongs in this list, otherwise its font can only get smaller from
    // row to row. A name without such a label is skipped.
    for (const char* n : {"adatCim", "adatPapirnev", "QRDBText15", "QRDBText49", "QRDBText58", "QRDBText56",
                          "adatElooldal", "QRDBText42", "QRDBText75", "adatEloKotOldal", "adatGepnev"})
        if (auto* l = qobject_cast<TQRLabel*>(FReport->FindControl(RtaL(n))))
            FSzovegTulajdonsagok[l] = {l->Font.PointSize, l->BoundsRect()};
    Naploz(RtaL("Alap táskanézet létrehozás vége."));
}

// ------------------------------------------------------------------ head

void TRTaskaAlapForm::FejlecInit()
{
    const TDataSet* t = FTaskaSQL;
    TQRBand* ph = UjBand(rbPageHeader, RtaL("PageHeaderBand1"), 22);
    Adat(ph, RtaL("qrdbt_header_Taskaszam"), 0, 2, 400,
         [t] { return RtaTr("Táskaszám:") + u' ' + RtaS(t, "taskaszam"); }, 10, true);
    // From the second page on.
    ph->BeforePrint = [this](TQRBand*, bool& p) { p = FReport->PageNumber() > 1; };

    // --- Fejlec
    TQRBand* f = UjBand(rbTitle, RtaL("Fejlec"), 150);
    Cimke(f, RtaL("QRLabel1"), 0, 0, 90, RtaL("TÁSKASZÁM"), 8, true);
    Adat(f, RtaL("QRDBText1"), 90, 0, 150, [this, t] {
        const QString n = RtaS(t, "taskaszam");
        // The number is noted when the label really prints. FReportAfterPrint writes the collected
        // lines to the log in one entry and empties the list.
        NaploSorok << RtaL("Nyomtatott táskaszám: ") + n;
        return n;
    }, 12, true);
    Adat(f, RtaL("QRLabel41"), 240, 2, 250, [t] {
        return RtaI(t, "utan") >= 1 ? dmKonstansok::TaskaUtanNev(RtaI(t, "utan")) + RtaL(": ") + RtaS(t, "utannyomas")
                                    : QString();
    });
    Adat(f, RtaL("adatTaskaszammezoben"), 500, 2, 218, [t] {
        return TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda251Kod()) ? RtaS(t, "montirungszam")
                                                                                : RtaS(t, "tas_grafikaszam");
    });
    Cimke(f, RtaL("QRLabel2"), 0, 24, 90, RtaL("MEGRENDELŐ"), 8, true);
    Adat(f, RtaL("QRDBText2"), 90, 22, 628, [t] { return RtaS(t, "partnernev"); }, 10, true);
    Cimke(f, RtaL("QRLabel4"), 0, 44, 90, RtaL("MUNKA CÍME"), 8, true);
    // The title is laid out 600 wide, which reaches into the article number box starting at 546.
    // Fejlec's BeforePrint shortens it when that box is shown.
    TQRLabel* cim = Adat(f, RtaL("adatCim"), 90, 42, 690 - 90, [] { return QString(); }, 10, true);
    TQRLabel* cikkCimke = Cimke(f, RtaL("cimkeCikkszam"), 550, 44, 60, RtaL("CIKKSZÁM:"), 8, true);
    TQRLabel* cikk = Adat(f, RtaL("adatCikkszam"), 610, 42, 108, [t] {
        QString s = RtaS(t, "cikkszam");
        if (TervixCommonTools::IsNyomda(5074) && RtaI(t, "tas_verzio") > 0)
            s += RtaL(" - ") + RtaS(t, "tas_verzio");
        return s;
    }, 10, true);
    auto* cikkKeret = f->Add<TQRShape>(RtaL("shapeCikkszam"));
    cikkKeret->SetBounds(546, 40, 172, 22);
    // Builds the title while printing, because its length decides between one and two lines. The
    // extra number is read with a query of its own, and only after checking that the table exists,
    // since a database may lack it.
    cim->OnPrint = [this, t, cim](TQRPrintable*, QString& v) {
        v = RtaS(t, "CIM");
        if (TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda251Kod())) {
            QVariant wb;
            if (TervixQuery::TableExists(RtaL("taskawambrel")))
                TervixQuery::GetSQLValue(RtaL("select rgszam from taskawambrel where taska=:taska"), {RtaL("taska")},
                                         {RtaI(t, "szam")}, QString(), wb);
            if (!wb.toString().trimmed().isEmpty())
                v += RtaL(" WB szám: ") + wb.toString();
        }
        Illesztes(cim, v, 10);
        // Illesztes does not say whether the text fitted, so the question is asked again at its
        // lowest size. On failure the title goes to two wrapped lines.
        if (!kxquickreptools::FitQRLabelFontSize(cim, 10, v)) {
            // Too long for one line: two lines in size 11.
            cim->Font.PointSize = 11;
            cim->Height = 38;
            // A relative step that does not add up over several prints: Illesztes has just put the
            // label back to its stored top of 42, so the result is 32 each time.
            cim->Top -= 10;
            cim->WordWrap = true;
        }
    };
    int y = 66;
    // Puts a caption and its value on the current line. The variable y is taken by reference, so
    // raising it between calls moves the following pairs down; the caption sits 3 units lower
    // because its font is smaller.
    auto sor = [&](const char* cn, const char* cc, const char* an, std::function<QString()> e, double x, double w) {
        Cimke(f, RtaL(cn), x, y + 3, 100, RtaL(cc), 7, true);
        return Adat(f, RtaL(an), x + 100, y, w - 10, std::move(e), 10, true);
    };
    const bool cs5082 = TervixCommonTools::IsNyomda(5082);
    // Date first, then the free-text time if one was typed. At installation 348 the date itself
    // carries hours and minutes.
    std::function<QString()> hatarido = [t] {
        QString s = RtaDatum(t, "szallitas", TervixCommonTools::IsNyomda(348) ? "yy.mm.dd hh:nn" : "yy.mm.dd");
        if (!RtaS(t, "szallido").isEmpty())
            s += u' ' + RtaS(t, "szallido");
        return s;
    };
    std::function<QString()> anyagle = [t] {
        // A short date at 237, month and day elsewhere.
        const TField* f = RtaF(t, "anyagle");
        QString s = f && !f->IsNull() ? FormatDateTime(TervixCommonTools::IsNyomda(237) ? FormatSettings().ShortDateFormat
                                                                                        : RtaL("mm.dd"),
                                                       f->AsDateTime())
                                      : QString();
        if (!RtaS(t, "anyagleido").isEmpty())
            s += u' ' + RtaS(t, "anyagleido");
        return s;
    };
    // At 5082 the two boxes trade places.
    sor("cimkehatarido", cs5082 ? "ANYAGLEADÁS" : "KÉRT HATÁRIDŐ", "adatHatarido", cs5082 ? anyagle : hatarido, 0, 170);
    sor("cimkeAnyagle", cs5082 ? "KÉRT HATÁRIDŐ" : "ANYAGLEADÁS", "adatAnyagle", cs5082 ? hatarido : anyagle, 260, 100);
    sor("QRLabel46", "RÉSZSZÁLLÍTÁS", "QRDBText41",
        [t] { return RtaB(t, "resz") ? RtaDatum(t, "reszdatum", "yy.mm.dd") : RtaTr("Nincs"); }, 450, 178);
    y += 22;
    // The person to ask: the contact, or at the 366 and 372 families the account manager.
    auto szemely = [this, t](int Mi) {
        QString s;
        // Chooses whose data the three contact boxes show. A missing contact leaves the text
        // empty, while a job without an account manager prints a dash.
        const bool felh = TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda366Kod()) ||
                          TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda372Kod());
        if (!felh) {
            TTervixNevData* n = TervixCommonTools::GetNevData(RtaI(t, "nev"));
            if (n)
                s = Mi == 0 ? n->daNev() : Mi == 1 ? n->daElsoTelefon() : n->daEmail();
        } else if (RtaI(t, "ugyintezo") > 0) {
            TTervixUserData* u = TervixCommonTools::GetUserData(RtaI(t, "ugyintezo"));
            if (u)
                s = Mi == 0 ? (GuiAdatmodul ? GuiAdatmodul->FelhasznaloNev(RtaI(t, "ugyintezo")) : QString())
                    : Mi == 1 ? u->daTel() : u->daEmail();
        } else {
            s = RtaL("-");
        }
        // The text goes through Setvedett whatever its source, so on a protected job the name, the
        // phone and the e-mail are all replaced by the same notice.
        return Setvedett(s);
    };
    sor("CimkeNev", "ÜGYINTÉZŐ", "adatNev", [szemely] { return szemely(0); }, 0, 170);
    Cimke(f, RtaL("cimkeNevTel"), 260, y + 2, 30, RtaL("Tel:"), 8, true);
    Adat(f, RtaL("adatNevTel"), 290, y, 150, [szemely] { return szemely(1); }, 9);
    Cimke(f, RtaL("cimkeNevEmail"), 450, y + 2, 45, RtaL("E-mail:"), 8, true);
    Adat(f, RtaL("adatNevEmail"), 495, y, 223, [szemely] { return szemely(2); }, 9);
    y += 22;
    TQRLabel* rend = sor("QRLabel47", "RENDELÉS SZÁM", "QRDBText42", [] { return QString(); }, 0, 260);
    // At installation 331 this box shows the printing date instead of the order number;
    // TelepitesBeallitas changes the caption to match. The two have to be changed together.
    rend->OnPrint = [this, t, rend](TQRPrintable*, QString& v) {
        v = TervixCommonTools::IsNyomda(331) ? RtaDatum(t, "nyomasd", "yy.mm.dd") : RtaS(t, "rendszam");
        Illesztes(rend, v, 7);
    };
    // The customer code and film number boxes are built everywhere, and TelepitesBeallitas enables
    // them for one installation family alone. Being controls of this band, they keep their space
    // when hidden.
    Cimke(f, RtaL("cimkeVevokod"), 450, y + 2, 90, RtaL("VEVŐKÓD"), 8, true);
    Adat(f, RtaL("adatVevokod"), 540, y, 178, [t] {
        TTervixPartnerData* p = TervixCommonTools::GetPartnerData(RtaI(t, "partner"));
        return p ? RtaS(p, "vevokod") : QString();
    }, 10, true);
    y += 22;
    Cimke(f, RtaL("cimkeFilmszam"), 450, y + 2, 90, RtaL("FILMSZÁM"), 8, true);
    Adat(f, RtaL("adatfilmszam"), 540, y, 178, [t] { return RtaS(t, "filmszam"); }, 10, true);
    // Fits the head to the article number. The width is changed in the stored record and not on
    // the label, because Illesztes copies that record back before the title is fitted. With an
    // article number the title ends at 90 + 450 = 540, just before the box at 546; without one it
    // runs on to 690.
    f->BeforePrint = [this, t, cikk, cikkCimke, cikkKeret, cim](TQRBand*, bool&) {
        // From here on the page footer announces a further page, until ChildBand5 in the closing
        // block turns the flag off.
        FFolyt = true;
        const bool van = !RtaS(t, "cikkszam").isEmpty();
        cikk->Enabled = cikkCimke->Enabled = cikkKeret->Enabled = van;
        const auto it = FSzovegTulajdonsagok.find(cim);
        if (it != FSzovegTulajdonsagok.end()) {
            it->second.second.setWidth(van ? 450 : 690 - 90);
            cim->WordWrap = false;
        }
    };

    // --- Fejlec2
    TQRBand* f2 = UjBand(rbChild, RtaL("Fejlec2"), 46, f);
    // The caption takes its whole width; the copies follow it.
    Cimke(f2, RtaL("QRLabel7"), 0, 2, 105, RtaL("PÉLDÁNYSZÁM"), 8, true);
    // A copy count typed as text goes before the figure, so a wording such as "2 x 500" prints as
    // it was entered. Otherwise it is the number with its unit.
    Adat(f2, RtaL("QRDBText7"), 105, 0, 140, [t] {
        return !RtaS(t, "peldanyszam").isEmpty() ? RtaS(t, "peldanyszam")
                                                 : RtaEzres(RtaD(t, "pld")) + u' ' + RtaS(t, "me");
    }, 10, true);
    TQRLabel* terjCimke = Cimke(f2, RtaL("cimkeTerjedelem"), 250, 2, 80, RtaL("TERJEDELEM"), 8, true);
    Adat(f2, RtaL("adatTerjedelem"), 330, 0, 100, [this, t] {
        // For a simple-mode roll job the box holds the winding code of the first part instead of
        // the page count. To read it, the shared TagSQL is moved to its first row.
        if (RtaB(t, "egyszerumod") && TervixCommonTools::IsTekercsesTechKod(RtaI(t, "egyszerutechmod"))) {
            TagSQL->First();
            return RtaS(TagSQL, "tekmod2");
        }
        if (!RtaS(t, "terjedelem").isEmpty())
            return RtaS(t, "terjedelem");
        return RtaS(t, "OLDAL") + u' ' + RtaTr("oldal");
    }, 10, true);
    Cimke(f2, RtaL("cimkeVagottMeret"), 460, 2, 80, RtaL("KÉSZ MÉRET"), 8, true);
    // Gives the finished size, shared by three heads. A typed size wins. With a third dimension
    // the text ends after it, without name or direction. Otherwise the name of the format follows,
    // if it has one, and "Fekv." when the height is less than the width: 297 x 210 gets it, 210 x
    // 297 does not.
    auto meret = [t] {
        if (RtaVan(t, "cmeret") && !RtaS(t, "cmeret").isEmpty())
            return RtaS(t, "cmeret");
        const double x = RtaD(t, "meretx"), yy = RtaD(t, "merety");
        QString s = RtaN(t, "meretx") + RtaL(" x ") + RtaN(t, "merety");
        if (TervixCommonTools::Nyomda.MeretZ && RtaD(t, "meretz") > 0)
            return s + RtaL(" x ") + RtaN(t, "meretz");
        const QString nev = Meret::GetMeretNev(x, yy);
        if (!nev.isEmpty())
            s += u' ' + nev;
        if (yy < x)
            s += u' ' + RtaTr("Fekv.");
        return s;
    };
    Adat(f2, RtaL("QRDBText20"), 540, 0, 178, meret, 10, true);
    Cimke(f2, RtaL("cimkeKoteszet"), 0, 24, 90, RtaL("KÖTÉSZET"), 8, true);
    Adat(f2, RtaL("QRDBText9"), 90, 22, 350, [t] { return RtaS(t, "KOTTIPUS"); }, 10, true);
    Cimke(f2, RtaL("cimkeMinta"), 460, 24, 80, RtaL("MINTA"), 8, true);
    Adat(f2, RtaL("qrdbt_minta_elo"), 540, 22, 178, [t] { return RtaS(t, "ELO"); }, 10, true);
    TQRLabel* fok = Adat(f2, RtaL("qrdbt_kvlibra_fokszla"), 460, 2, 258,
                         [t] { return RtaL("Utókalk. főkönyvi számlaszám: ") + RtaS(t, "tas_dodez_fokonyvi_szam"); });
    // Stays off unless TelepitesBeallitas finds the ledger connection active; it is switched
    // there, not per job.
    fok->Enabled = false;
    // The winding picture of a simple-mode roll job, beside its code.
    auto* tekKep = f2->Add<TQRImage>(RtaL("TekMod2"));
    tekKep->SetBounds(432, 2, 16, 16);
    // Sets up the winding picture before the band prints. The picture is turned off first, so an
    // image from an earlier job cannot stay. An index below zero means the code is not a known
    // winding mode: the caption is changed and no picture appears. An index beyond the image list
    // shows nothing either.
    f2->BeforePrint = [this, t, terjCimke, tekKep](TQRBand*, bool&) {
        tekKep->Enabled = false;
        if (RtaB(t, "egyszerumod") && TervixCommonTools::IsTekercsesTechKod(RtaI(t, "egyszerutechmod"))) {
            TagSQL->First();
            const int i = GuiDatamodule::TekercselesiModIndex(RtaS(TagSQL, "tekmod2"));
            TImageList* l = dmSkin::GlobalSkinData() ? dmSkin::GlobalSkinData()->FlexoSmall : nullptr;
            if (i < 0)
                terjCimke->Caption = RtaL("KISZERELÉS");
            else if (l && i < l->Count()) {
                tekKep->Picture = l->Image(i).toImage();
                tekKep->Enabled = true;
            }
        }
    };

    // The repeat kind of the job bag (QRLabel41's rule).
    auto utan = [t] {
        return RtaI(t, "utan") >= 1 ? dmKonstansok::TaskaUtanNev(RtaI(t, "utan")) + RtaL(": ") + RtaS(t, "utannyomas")
                                    : QString();
    };
    auto pld = [t] {
        return !RtaS(t, "peldanyszam").isEmpty() ? RtaS(t, "peldanyszam")
                                                 : RtaEzres(RtaD(t, "pld")) + u' ' + RtaS(t, "me");
    };
    auto terjedelem = [t] {
        return !RtaS(t, "terjedelem").isEmpty() ? RtaS(t, "terjedelem") : RtaS(t, "OLDAL") + u' ' + RtaTr("oldal");
    };
    auto felhasznalo = [t] { return GuiAdatmodul ? GuiAdatmodul->FelhasznaloNev(RtaI(t, "userkod")) : QString(); };

    // --- QornFejlec: installation 237's own head.
    TQRBand* qorn = UjBand(rbChild, RtaL("QornFejlec"), 156, f2);
    {
        double qy = 0;
        // Caption and value of one field on the line qy. Names are given just to the controls that
        // have to be found later; the others pass null and get an empty name. The value is 92
        // narrower than the field, 90 for the caption and 2 as a gap.
        auto mezo = [&](const char* cn, const char* cc, const char* an, std::function<QString()> e, double x, double w,
                        double Meret = 10) {
            Cimke(qorn, cn ? RtaL(cn) : QString(), x, qy + 3, 90, RtaL(cc), 7, true);
            return Adat(qorn, an ? RtaL(an) : QString(), x + 90, qy, w - 92, std::move(e), Meret, true);
        };
        mezo(nullptr, "TÁSKASZÁM", "QRDBText100", [t] { return RtaS(t, "taskaszam"); }, 0, 260, 12);
        Adat(qorn, RtaL("QRLabel86"), 260, qy + 2, 200, utan);
        mezo(nullptr, "MEGRENDELŐ", nullptr, [t] { return RtaS(t, "partnernev"); }, 460, 258);
        qy += 22;
        // The order number goes in front of the title and the article number behind it, each if
        // filled in. Order 12, title Atlas and article 7 print as "12 Atlas KM: 7".
        mezo(nullptr, "MUNKA CÍME", "adatMunkacim", [t] {
            QString s = RtaS(t, "CIM");
            if (!RtaS(t, "rendszam").isEmpty())
                s = RtaS(t, "rendszam") + u' ' + s;
            if (!RtaS(t, "cikkszam").isEmpty())
                s += RtaL(" KM: ") + RtaS(t, "cikkszam");
            return s;
        }, 0, 718);
        qy += 22;
        // With partial delivery both dates have to fit into the box, so they are printed as month
        // and day without the year.
        mezo(nullptr, "KÉRT HATÁRIDŐ", "QRDBText103", [t] {
            if (RtaB(t, "resz"))
                return RtaDatum(t, "szallitas", "mm.dd") + RtaL(" R.: ") + RtaDatum(t, "reszdatum", "mm.dd");
            return RtaDatum(t, "szallitas", "yy.mm.dd");
        }, 0, 260);
        mezo(nullptr, "ANYAGLEADÁS", nullptr, anyagle, 260, 200);
        mezo(nullptr, "KIADÁS", nullptr, [t] { return RtaS(t, "sorozat"); }, 460, 258);
        qy += 22;
        mezo(nullptr, "PÉLDÁNYSZÁM", nullptr, pld, 0, 260);
        mezo(nullptr, "TERJEDELEM", nullptr, terjedelem, 260, 200);
        mezo(nullptr, "VÁGOTT MÉRET", nullptr, meret, 460, 258);
        qy += 22;
        mezo(nullptr, "KÖTÉSZET", nullptr, [t] { return RtaS(t, "KOTTIPUS"); }, 0, 460);
        mezo(nullptr, "HOZOTT ANYAG", nullptr, [t] { return RtaS(t, "ELO"); }, 460, 258);
        qy += 22;
        mezo(nullptr, "ÜGYINTÉZŐ", "adatUgyintezonev", [t] {
            TTervixNevData* n = TervixCommonTools::GetNevData(RtaI(t, "nev"));
            return n ? n->daNev() : QString();
        }, 0, 460);
        mezo(nullptr, "TERMÉKMENEDZSER", "QRDBText110", felhasznalo, 460, 258);
        qy += 22;
        const std::pair<const char*, const char*> kotok[] = {
            {"FEJVÁGÁS", "fejben"}, {"NYÍLÁS", "nyitas"}, {"GERINC", "gerinc"}, {"KANTNI", "kantni"}};
        double kx = 0;
        for (const auto& [c, m] : kotok) {
            Cimke(qorn, QString(), kx, qy + 3, 60, RtaL(c), 7, true);
            // The field name is copied into the callback as a pointer to a string literal.
            // Literals outlive this function, whereas a reference to the loop variable would be
            // gone by the time the report prints.
            Adat(qorn, QString(), kx + 60, qy, 58, [t, m = m] { return RtaN(t, m); }, 10);
            kx += 120;
        }
        Cimke(qorn, QString(), kx, qy + 3, 70, RtaL("NYERS MÉRET"), 7, true);
        Adat(qorn, QString(), kx + 70, qy, 718 - kx - 70,
             [t] { return RtaN(t, "nyersx") + u'x' + RtaN(t, "nyersy"); }, 10);
    }

    // --- Morvakfejlec: the head of the 114 family, with the job label's QR code.
    TQRBand* morvak = UjBand(rbChild, RtaL("Morvakfejlec"), 164, qorn);
    {
        double my = 0;
        auto mezo = [&](const char* cc, const char* an, std::function<QString()> e, double x, double w,
                        double Meret = 10) {
            Cimke(morvak, QString(), x, my + 3, 90, RtaL(cc), 7, true);
            return Adat(morvak, an ? RtaL(an) : QString(), x + 90, my, w - 92, std::move(e), Meret, true);
        };
        mezo("Táskaszám", nullptr, [t] { return RtaS(t, "taskaszam"); }, 0, 260, 12);
        Adat(morvak, RtaL("QRLabel45"), 260, my + 2, 170, utan);
        Adat(morvak, RtaL("QRLabel104"), 260, my + 12, 170, utan)->Enabled = false;
        my += 22;
        mezo("Megrendelő", nullptr, [t] { return RtaS(t, "partnernev"); }, 0, 588);
        my += 22;
        mezo("Munka címe", nullptr, [t] { return RtaS(t, "CIM"); }, 0, 588);
        my += 22;
        mezo("Kért határidő", nullptr, hatarido, 0, 260);
        mezo("Anyagleadás", nullptr, anyagle, 260, 170);
        my += 22;
        mezo("PÉLDÁNYSZÁM", nullptr, pld, 0, 260);
        mezo("TERJEDELEM", nullptr, terjedelem, 260, 170);
        my += 22;
        mezo("VÁGOTT MÉRET", nullptr, meret, 0, 260);
        mezo("KÖTÉSZET", nullptr, [t] { return RtaS(t, "KOTTIPUS"); }, 260, 328);
        my += 22;
        TQRLabel* ugyintezo = mezo("Ügyintéző", "QRDBText159", [szemely] { return szemely(0); }, 0, 260);
        Cimke(morvak, QString(), 260, my + 3, 90, RtaL("Telefon/E-mail"), 7, true);
        // This line shows phone and e-mail of the customer as a company; the two fields below it
        // are those of the contact person.
        Adat(morvak, QString(), 350, my, 238, [t] {
            TTervixPartnerData* p = TervixCommonTools::GetPartnerData(RtaI(t, "partner"));
            return p ? (RtaS(p, "tel") + u' ' + RtaS(p, "email")).trimmed() : QString();
        }, 9);
        my += 16;
        TQRLabel* tel = Adat(morvak, RtaL("QRDBText161"), 350, my, 100, [szemely] { return szemely(1); }, 9);
        TQRLabel* email = Adat(morvak, RtaL("QRDBText166"), 450, my, 138, [szemely] { return szemely(2); }, 9);
        my += 18;
        mezo("Minta", nullptr, [t] { return RtaS(t, "ELO"); }, 0, 260);
        mezo("Gyekes", "QRDBText163", felhasznalo, 260, 328);
        my += 22;
        mezo("Részszállítás:", "QRDBText164",
             [t] { return RtaB(t, "resz") ? RtaDatum(t, "reszdatum", "yy.mm.dd") : RtaTr("Nincs"); }, 0, 588);
        // The symbol is laid out without its text. FReportBeforePrint fills that in for each run,
        // when the job is known.
        auto* qr = morvak->Add<TQRBarcode>(RtaL("qri_morvak_TaskaQR"));
        qr->Symbology = 58;   // QR Code
        qr->ShowText = false;
        qr->SetBounds(598, 2, 120, 120);
        // The contact fields are hidden when the person's record does not exist. The footer's
        // continuation flag is raised here too, because at the installations using this head
        // Fejlec, which raises it elsewhere, is switched off.
        morvak->BeforePrint = [this, t, ugyintezo, tel, email](TQRBand*, bool&) {
            TTervixNevData* n = TervixCommonTools::GetNevData(RtaI(t, "nev"));
            const bool van = n && n->Letezik();
            for (TQRLabel* l : {ugyintezo, tel, email})
                l->Enabled = van;
            FFolyt = true;
        };
    }

    // --- KKotBand: binding data
    TQRBand* kk = UjBand(rbChild, RtaL("KKotBand"), 36, morvak);
    struct TKot {
        const char *Nev, *Felirat, *Mezo;
    };
    // Read while the form is being built, so the cutting-knife column takes the place of the other
    // one for the life of the form.
    const bool k431 = TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda431Kod());
    const TKot kotok[] = {{"adatFejben", "FEJVÁGÁS", "fejben"},  {"adatNyitas", "NYÍLÁS", "nyitas"},
                          {"adatGerinc", "GERINC", "gerinc"},    {"adatKantni", k431 ? "KIVÁGÓKÉS" : "KANTNI",
                                                                  k431 ? "kivagokes" : "kantni"},
                          {"adatFrezeles", "FRÉZELÉS", "frezeles"}, {"adatFul", "FÜL", "ful"}};
    double kx = 0;
    for (const TKot& k : kotok) {
        Cimke(kk, QString(), kx, 0, 80, RtaL(k.Felirat), 7, true);
        const char* m = k.Mezo;
        Adat(kk, RtaL(k.Nev), kx, 16, 80, [t, m] { return RtaN(t, m); }, 9);
        kx += 82;
    }
    Cimke(kk, QString(), kx, 0, 80, RtaL("NYERS MÉRET"), 7, true);
    Adat(kk, RtaL("adatNyersMeret"), kx, 16, 80, [t] { return RtaN(t, "nyersx") + u'x' + RtaN(t, "nyersy"); }, 9);
    Adat(kk, RtaL("adatBeosztas"), kx + 82, 0, 718 - kx - 82, [t] {
        return RtaL("BEOSZTÁS Homlok: ") + RtaN(t, "homlokban") + RtaL(" Köt: ") + RtaN(t, "kotesben") +
               RtaL(" Fej: ") + RtaN(t, "fejbenv") + RtaL(" Láb: ") + RtaN(t, "labban");
    }, 7);
    // Technologiak[29] makes the binding data print for every job. Otherwise at least one of the
    // listed measures has to reach 1, so a row with nothing but zeros or nulls is left out.
    kk->BeforePrint = [t](TQRBand*, bool& p) {
        p = Technologiak[29];
        for (const char* m : {"fejben", "nyitas", "frezeles", "gerinc", "nyersx", "nyersy", "kantni", "fejbenv",
                              "kotesben"})
            p = p || RtaD(t, m) >= 1;
    };

    // --- Irkaband: sheet order
    TQRBand* irka = UjBand(rbChild, RtaL("Irkaband"), 18, kk);
    Cimke(irka, QString(), 0, 0, 80, RtaL("Ívsorrend:"), 8, true);
    TQRLabel* irka1 = Cimke(irka, RtaL("Irka1"), 80, 0, 638, QString(), 8);
    irka1->WordWrap = true;
    irka1->AutoStretch = true;
    Cimke(irka, RtaL("Irka2"), 80, 0, 0, QString());
    // Writes the sheet order as one running text. A row is repeated db times: db 2, oldal 16 and
    // jel a give "16a 16a". A row with db 0 adds nothing. The label wraps and stretches, as the
    // text can be long.
    irka->BeforePrint = [this, irka1](TQRBand*, bool& p) {
        p = kxdstools::SafeRecordCount(IrkaSQL) > 0;
        QString s;
        for (IrkaSQL->First(); !IrkaSQL->Eof(); IrkaSQL->Next())
            for (int i = 0; i < RtaI(IrkaSQL, "db"); ++i) {
                s += u' ' + (TervixUtils::BalraIgazitFix(RtaS(IrkaSQL, "oldal"), u' ', 2) + u' ' +
                             RtaS(IrkaSQL, "megjegyzes")).trimmed() + RtaS(IrkaSQL, "jel");
                s = s.trimmed();
            }
        irka1->Caption = s;
    };

    TQRBand* vip = UjBand(rbChild, RtaL("VIPBand"), 20, irka);
    Cimke(vip, RtaL("cimkeVIP"), 0, 0, 718, RtaL("FONTOS MUNKA!"), 12, true)->Alignment = Qt::AlignHCenter;
    // The caption can be replaced by the installation's own wording, which FReportBeforePrint
    // sets.
    vip->BeforePrint = [t](TQRBand*, bool& p) { p = RtaB(t, "VIP"); };
    TQRBand* haccp = UjBand(rbChild, RtaL("HACCPBand"), 20, vip);
    Cimke(haccp, QString(), 0, 0, 718, RtaL("HACCP MUNKA!"), 12, true)->Alignment = Qt::AlignHCenter;
    haccp->BeforePrint = [t](TQRBand*, bool& p) { p = RtaB(t, "HACCP"); };

    TQRBand* fsc = UjBand(rbChild, RtaL("FSCBand"), 38, haccp);
    TQRLabel* fscC = Cimke(fsc, RtaL("adatFSCCimke"), 0, 0, 718, RtaL("FSC munka!"), 11, true);
    fscC->Transparent = false;
    fscC->Alignment = Qt::AlignHCenter;
    TQRLabel* fscT = Cimke(fsc, RtaL("cimkeFSCTarolasido"), 0, 20, 718,
                           RtaL("A MUNKATÁSKA A SZÁLLÍTÁSI HATÁRIDŐTŐL SZÁMÍTOTT 5 ÉVIG MEGŐRIZENDŐ, ÉS ELKÜLÖNÍTVE "
                                "TÁROLANDÓ!!!"), 7, true);
    // The band has two uses: the FSC notice, and at two installations the archiving instruction.
    // An FSC job returns early, so its notice goes before the archiving text. The colours are set
    // on each call, since one case prints black on yellow and the label would otherwise keep that
    // for the next job.
    fsc->BeforePrint = [t, fscC, fscT](TQRBand*, bool& p) {
        const bool archiv = TervixCommonTools::IsNyomdaIn({142, 998});
        const bool van = RtaB(t, "fsc");
        p = van || archiv;
        fscC->Font.Color = Qt::white;
        // The five-year storage line belongs to FSC jobs; it is dropped where the band prints for
        // the archiving instruction alone.
        fscT->Enabled = !archiv || van;
        if (van) {
            fscC->Caption = dmKonstansok::FSCMunkaSzoveg(RtaS(t, "fsctipus"));
            fscC->Color = RtaWinSzin(0x8000);
            return;
        }
        fscC->Color = RtaWinSzin(0x8000);
        switch (RtaI(t, "archivtipus")) {
        case 0: fscC->Caption = RtaL("K I D O B A N D Ó"); fscC->Color = RtaWinSzin(255); break;
        case 10:
            fscC->Caption = RtaL("T Á R O L A N D Ó");
            fscC->Color = RtaWinSzin(0xffff);
            fscC->Font.Color = Qt::black;
            break;
        case 20: fscC->Caption = RtaL("A R C H I V Á L A N D Ó  -  1  É V"); break;
        case 30: fscC->Caption = RtaL("A R C H I V Á L A N D Ó  -  5  É V"); break;
        default: fscC->Caption = RtaL("FSC munka!");
        }
    };

    TQRBand* cb10 = UjBand(rbChild, RtaL("ChildBand10"), 18, fsc);
    taskamemoRT = cb10->Add<TQRRichText>(RtaL("QRRichText_taskamemo"));
    taskamemoRT->SetBounds(0, 0, 718, 16);
    taskamemoRT->AutoStretch = true;
    // The note is hidden when it is null, and at one installation family also for bags that belong
    // to a company other than the first, number 0.
    cb10->BeforePrint = [this, t](TQRBand*, bool& p) {
        p = !RtaNull(t, "taskamemo") &&
            !(TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda374Kod()) && RtaI(t, "taskaceg") != 0);
        if (p) {
            const QString s = RtaS(t, "taskamemo");
            // Text that already looks like markup is passed on as it is. Plain text is escaped
            // first, so a "<" or "&" typed by a user prints as that character, and the line
            // breaks, which HTML would fold into blanks, become explicit ones.
            taskamemoRT->Html = Qt::mightBeRichText(s) ? s : s.toHtmlEscaped().replace(u'\n', RtaL("<br>"));
        }
    };

    TQRBand* pb = UjBand(rbChild, RtaL("bandPelmosBorito"), 18, cb10);
    Adat(pb, QString(), 0, 0, 718, [t] {
        return RtaL("Borító anyagleadás: ") + (RtaS(t, "boritoanyagle") + u' ' + RtaS(t, "cbelivanyagle")).trimmed() +
               RtaL("   Imprimálás: ") + (RtaS(t, "boritoimprimalas") + u' ' + RtaS(t, "cboritoimprimalas")).trimmed() +
               RtaL("   Beérkezés: ") + RtaS(t, "boritobeerk") + u' ' + RtaS(t, "cboritobeerk");
    });
    pb->BeforePrint = [t](TQRBand*, bool& p) { p = RtaB(t, "vanborito"); };
    TQRBand* cb28 = UjBand(rbChild, RtaL("ChildBand28"), 8, pb);
    cb28->Enabled = TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda427Kod());

    // --- page footer, and the controls of every page
    TQRBand* pf = UjBand(rbPageFooter, RtaL("QRBand5"), 24);
    // Created visible; the footer's BeforePrint sets it from FFolyt page by page.
    TQRLabel* folyt = Cimke(pf, RtaL("Folyt"), 0, 4, 400, RtaL("Folytatás a következő lapon>>>"), 8, true);
    auto* oldal = pf->Add<TQRSysData>(RtaL("QRSysData1"));
    oldal->SetBounds(518, 4, 200, 16);
    oldal->Alignment = Qt::AlignRight;
    oldal->Data = qrsPageNumber;
    // The report supplies the bare page number and the callback turns it into wording such as "3.
    // oldal".
    oldal->OnPrint = [](TQRPrintable*, QString& v) { v = v.trimmed() + RtaL(". ") + RtaTr("oldal"); };
    KodImage = pf->Add<TQRImage>(RtaL("KodImage"));
    // Negative coordinates place the controls outside their band: the bar code stands in the left
    // margin, 420 units above the footer. Tied to the footer, it comes on every page at the same
    // place. The picture is made in FReportBeforePrint.
    KodImage->SetBounds(-34, -420, 30, 180);
    KodImage->Stretch = true;
    cimkeTervezett = Cimke(pf, RtaL("cimkeTervezett"), 0, -24, 718, RtaL("T E R V E Z E T T  T Á S K A!"), 12, true);
    cimkeTervezett->Alignment = Qt::AlignHCenter;
    cimkeTervezett->Font.Color = RtaWinSzin(255);
    // The index is checked against the list, so a company number without a name prints nothing. A
    // null number reads as 0 and gives the first company. TelepitesBeallitas shows the label only
    // where several companies are in use.
    qCeg = Adat(pf, RtaL("qCeg"), 0, -44, 718, [t] {
        const int ceg = RtaI(t, "taskaceg");
        const QStringList& l = TervixCommonTools::Nyomda.CegNevekLista;
        return ceg >= 0 && ceg < l.size() ? l.at(ceg) : QString();
    }, 9, true);
    qCeg->Alignment = Qt::AlignRight;
    // Place holders of the time stamp and the archive mark, never printed.
    for (const char* n : {"stp_idobelyeg", "stp_archiv"}) {
        TQRLabel* l = Cimke(pf, RtaL(n), 0, -64, 200, RtaL("<:") + RtaL(n) + RtaL(":>"), 8, false);
        l->Enabled = false;
        FHelyorzok.append(l);
    }
    FHelyorzok.last()->Left = 360;
    // Reads the flag when the footer prints, not when the page begins. A page on which ChildBand5
    // has printed therefore no longer promises another one.
    pf->BeforePrint = [this, folyt](TQRBand*, bool&) { folyt->Enabled = FFolyt; };
}

// ------------------------------------------------------------------ part texts shared by the sections

namespace {

bool RtaGroup325() { return TNyomdaProfil::Aktualis().Csalad325485(); }
// Divides the parts between two layouts of the pressroom section: subGepterem prints a part when
// this is false and ChildBand22 when it is true. Technology 10 is not in the list although its
// paper also comes as a web.
bool RtaTekercs(int tk) { return tk == 14 || tk == 40 || tk == 42 || tk == 43; }

// Front and back colours, then those of further webs, then the photo mark. A plain part with 4 and
// 1 gives "4+1"; both optional pieces bring their own leading blank, and the trim removes what is
// left over.
QString RtaSzinek(const TRTaskaAlapForm* F)
{
    return (RtaS(F->TagSQL, "szin1") + u'+' + RtaS(F->TagSQL, "szin2") + F->GetTobbPalyaSzin() + u' ' + F->GetFotojel())
        .trimmed();
}

// With fixpld the db of the part is already the full count. Otherwise it is a number per copy: 2
// pieces in a job of 5000 give 10 000.
QString RtaTagDb(const TRTaskaAlapForm* F)
{
    const double db = RtaD(F->TagSQL, "db") * (RtaB(F->TagSQL, "fixpld") ? 1.0 : RtaD(F->FTaskaSQL, "pld"));
    return RtaFel(db);
}

// The tests go from specific to general. Technology 22 shows a quantity and the roll technologies
// their winding; then an imposition chosen by the user wins. If none was chosen, printing on one
// side alone is recognised from the colour counts. The last line covers the default code 0.
QString RtaKiloves(const TRTaskaAlapForm* F)
{
    const TDataSet* g = F->TagSQL;
    const int tk = RtaI(g, "techkod");
    if (tk == 22)
        return RtaTagDb(F) + RtaL(" db");
    if (tk == 40 || tk == 42 || tk == 43)
        return RtaS(g, "tekmod");
    if (RtaI(g, "kiloves") != 0)
        return dmKonstansok::FordulatNev(RtaI(g, "kiloves"));
    if (RtaI(g, "szin1") > 0 && RtaI(g, "szin2") == 0)
        return RtaL("Schön");
    if (RtaI(g, "szin1") == 0 && RtaI(g, "szin2") > 0)
        return RtaL("Wieder");
    return dmKonstansok::FordulatNev(0);
}

// Tells how many forms the part takes. When its pages fill less than one form the line says how
// often it fits on it: 8 pages on a form of 16 give "2 pr.". Otherwise the form count is printed
// with "f.". The 325 family and technologies 23 and 24 show the number of pieces.
QString RtaForma(const TRTaskaAlapForm* F)
{
    const TDataSet* g = F->TagSQL;
    const int tk = RtaI(g, "techkod");
    if (RtaGroup325() || tk == 23 || tk == 24)
        return u'x' + RtaN(g, "db");
    const double oldal = RtaD(g, "oldal"), max = RtaD(g, "Maxoldal");
    if (oldal > 0 && oldal < max)
        return QString::number(TervixUtils::FelfeleKerekit(max / oldal, 1e-9)) + RtaL(" pr.");
    return QString::number(TervixCommonTools::IvSzam(g)) + RtaL(" f.");
}

// Uses the same test as RtaForma: those that count pieces show the part's own size, the others the
// trimmed sheet. If one of the two tests changes, the other has to follow.
QString RtaVagottMeret(const TRTaskaAlapForm* F)
{
    const TDataSet* g = F->TagSQL;
    const int tk = RtaI(g, "techkod");
    if (!RtaGroup325() && tk != 23 && tk != 24)
        return RtaN(g, "vagottX") + u'x' + RtaN(g, "vagotty");
    return RtaN(g, "meretX") + u'x' + RtaN(g, "merety");
}

// Three technologies name a delivery kind from its own table, reopened here for the current part;
// for the rest the surface text is enough. The bundle size is added from 2 copies upwards.
QString RtaLevezetesNev(TRTaskaAlapForm* F)
{
    const TDataSet* g = F->TagSQL;
    const int tk = RtaI(g, "techkod");
    if (tk != 10 && tk != 12 && tk != 14)
        return RtaS(g, "felulet");
    ReopenByParam(F->levezetes, RtaL("kod"), RtaI(g, "levezetes"), true);
    QString s = RtaS(F->levezetes, "nev");
    if (RtaI(F->levezetes, "lev_kotegpld") >= 2)
        s += RtaL(" / ") + RtaS(F->levezetes, "lev_kotegpld") + RtaL(" pld");
    return s;
}

// Collects the remarks on work style and head trim. The column fejbenvagva may be missing from the
// query; then the neutral caption is used, because null and "no" could not be told apart by its
// value.
QString RtaSW(const TRTaskaAlapForm* F)
{
    const TDataSet* g = F->TagSQL;
    const int tk = RtaI(g, "techkod");
    QString s;
    if (tk == 22)
        s = RtaN(g, "meretx") + RtaL(" x ") + RtaN(g, "merety");
    else if (TervixCommonTools::IsIvesTechKod(tk) && RtaB(g, "sw"))
        s = TervixCommonTools::Nyomda.SWcimke;
    if (tk == 23 && TervixCommonTools::IsNyomda(325))
        s += RtaL("Bed: ") + RtaS(g, "bed");
    if (RtaD(g, "fejben") > 0) {
        const QString c = RtaVan(g, "fejbenvagva") ? (RtaB(g, "fejbenvagva") ? RtaL("Fej zárt:") : RtaL("Láb zárt:"))
                                                   : RtaL("Fejben:");
        s += c + u' ' + RtaN(g, "fejben") + RtaL(" mm");
    }
    return s;
}

// The numbering line; Szin follows the colour named.
QString RtaSorszamozas(const TDataSet* t, QColor& Szin)
{
    // Both ends are padded with zeros to the set length: mark A, 1 to 500 and length 6 give "A
    // 000001-000500  (6 karakter)". A number already longer than that is not cut.
    const int hossz = RtaI(t, "sorszamhossz");
    QString s = (RtaS(t, "sorszamjel") + u' ' + RtaS(t, "sorszamtol").rightJustified(hossz, u'0') + u'-' +
                 RtaS(t, "sorszamig").rightJustified(hossz, u'0'))
                    .trimmed();
    if (hossz > 0)
        s += RtaL("  (") + QString::number(hossz) + RtaL(" karakter)");
    if (RtaI(t, "sorszamdb") > 0)
        s += RtaL("  ") + RtaS(t, "sorszamdb") + RtaL(" sorszám/termék");
    // The colour belongs to the label and outlives a row, so it starts from black here; otherwise
    // a job without a colour name would inherit the one before. The names are compared in lower
    // case and translated, and an unknown name prints in black.
    Szin = Qt::black;
    const QString szin = RtaS(t, "szamszin");
    if (!szin.isEmpty()) {
        s += RtaL("  (") + RtaTr("Szín:") + u' ' + szin + u')';
        const QString k = szin.toLower();
        if (k == RtaTr("sárga").toLower())
            Szin = RtaWinSzin(32896);
        else if (k == RtaTr("piros").toLower())
            Szin = RtaWinSzin(255);
        else if (k == RtaTr("zöld").toLower())
            Szin = RtaWinSzin(32768);
        else if (k == RtaTr("kék").toLower())
            Szin = RtaWinSzin(0x800000);
    }
    // With no mark and no numbers the pieces above shrink to the lone dash, which is taken as
    // nothing to print.
    return s == RtaL("-") ? QString() : s;
}

}  // namespace

// ------------------------------------------------------------------ cost rows

QString TRTaskaAlapForm::KtgTaskara() const
{
    // At installation 389 KtgSor already prints this note in place of the operation's name, so
    // here it would come twice.
    if (TervixCommonTools::IsNyomda(389))
        return QString();
    // Operation 8 is the subcontracted one. At installation 129 its note is shown only to users
    // holding right 1002; alvJog in ZaroInit applies the same rule to the subcontracting memo.
    if (TervixCommonTools::IsNyomda(129) && RtaI(ktgsql, "muvelet") == 8 && !GuiDatamodule::JogEllenorzes(1002))
        return QString();
    return RtaS(ktgsql, "taskara");
}

QString TRTaskaAlapForm::KtgMennyiseg(bool NyomasSzabaly) const
{
    // Formats the amount in one of two ways. With 1000 pieces and 50 per unit the simple form
    // prints 20, the units alone; the press rule prints 1 000 with its unit and then (20). A perdb
    // below 1, null included, means there is no division.
    const double m = RtaD(ktgsql, "mennyiseg"), perdb = RtaD(ktgsql, "perdb");
    if (!NyomasSzabaly) {
        const double v = perdb < 1 ? m : m / perdb;
        return (RtaMaszk(v) + u' ' + RtaS(ktgsql, "me")).trimmed();
    }
    QString s = (FormatFloat(RtaL("# ### ###.##"), m).trimmed() + u' ' + RtaS(ktgsql, "me")).trimmed();
    // At exactly 1 the bracket would only repeat the amount, so it starts above 1.
    if (perdb > 1)
        s += u'(' + RtaMaszk(m / perdb) + u')';
    return s;
}

// Lays out the four columns of a cost line for the sections that list operations. The prefix keeps
// the control names apart between those bands. Which rows appear is decided by the caller in the
// band's BeforePrint, since they all walk the same ktgsql.
void TRTaskaAlapForm::KtgSor(TQRSubDetail* s, const QString& Prefix, bool NyomasMennyiseg)
{
    // The part column is looked up by the row's part key: the parts query
    // stays where the enclosing band left it.
    Adat(s, Prefix + RtaL("Tag"), 0, 0, 150, [this] {
        // Here -1 marks a cost line of the whole job, which has no part to name.
        const int k = RtaI(ktgsql, "tagkod");
        return k == -1 ? QString() : TagNevKodbol(k);
    });
    TQRLabel* nev = Adat(s, Prefix + RtaL("Nev"), 150, 0, 300, [] { return QString(); });
    nev->OnPrint = [this, nev](TQRPrintable*, QString& v) {
        v = RtaS(ktgsql, "NEV");
        if (TervixCommonTools::IsNyomda(389) && !RtaS(ktgsql, "taskara").isEmpty())
            v = RtaS(ktgsql, "taskara");
        // This call sets bold on or off for the row, so it has to come first. The lines below may
        // then turn bold on for a subcontracted operation; in the other order that would be
        // undone.
        SetKiemeltMuvelet(nev);
        if (RtaI(ktgsql, "muvelet") == 8 && TervixCommonTools::TaskaParam.KotAlvEgyben &&
            TervixCommonTools::TaskaParam.AlvallBold && !RtaB(ktgsql, "kiemelt"))
            nev->Font.Bold = true;
    };
    Adat(s, Prefix + RtaL("Menny"), 450, 0, 110, [this, NyomasMennyiseg] { return KtgMennyiseg(NyomasMennyiseg); });
    Adat(s, Prefix + RtaL("Taskara"), 560, 0, 158, [this] { return KtgTaskara(); });
}

// ------------------------------------------------------------------ prepress

void TRTaskaAlapForm::ElokeszitesInit()
{
    const TDataSet* t = FTaskaSQL;
    auto* tetel = UjSub(RtaL("bandEloTetel"), TagSQL, nullptr, 18);
    // Lets the section print once without parts, so its header and the lines hanging on it still
    // appear.
    tetel->PrintIfEmpty = true;
    tetel->PrintOnceIfEmpty = true;
    TQRBand* fej = UjBand(rbGroupHeader, RtaL("ElokeszitesHeader"), 22);
    tetel->HeaderBand = fej;
    SzekcioCim(fej, RtaL("cimkeElokeszites"), 0, 2, 718, RtaTr("Előkészítés"));
    // Hides the title bar alone; the column captions are a child band and have a switch of their
    // own.
    fej->BeforePrint = [](TQRBand*, bool& p) { p = !TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda364Kod()); };
    TQRBand* ives = UjBand(rbChild, RtaL("bandELoIves"), 16, fej);
    const std::tuple<const char*, const char*, double> cimek[] = {
        {"cimkeEloOldal", "Oldal", 150}, {"cimkeEloforma", "Forma", 195},       {"", "Íven", 245},
        {"", "Gép", 285},                {"", "Szín", 395},                     {"cimkeEloKiloves", "Kilövés", 465},
        {"cimkeElopapirmeret", "Anyagméret", 545}, {"cimkeLemez", "Lemez", 630}};
    for (const auto& [n, c, x] : cimek)
        Cimke(ives, RtaL(n), x, 0, 80, RtaTr(c), 7, true);
    TQRBand* kotfej = UjBand(rbChild, RtaL("bandELokoteszet"), 16, ives);
    // Stands in for the row of captions above when TaskaParam.KoteszetiTaska is set.
    // TelepitesBeallitas exchanges the two.
    kotfej->Enabled = false;
    const std::pair<const char*, double> kcimek[] = {{"Anyag", 150}, {"Oldal", 330}, {"Forma", 380}, {"Íven", 430},
                                                      {"Szín", 480}, {"g/m2", 560},  {"Méret", 610}};
    for (const auto& [c, x] : kcimek)
        Cimke(kotfej, QString(), x, 0, 80, RtaTr(c), 7, true);

    Adat(tetel, RtaL("QRDBText21"), 0, 0, 150, [this] { return getTagSQLNev(TagSQL); }, 8, true);
    TQRLabel* oldal = Adat(tetel, RtaL("adatElooldal"), 150, 0, 45, [] { return QString(); });
    // The web technologies print the number of webs here instead of pages. The added word makes
    // the text longer, hence the fitting.
    oldal->OnPrint = [this, oldal](TQRPrintable*, QString& v) {
        v = (Tech(40) || Tech(42) || Tech(43)) ? RtaL("Pálya: ") + RtaN(TagSQL, "Palya") : RtaN(TagSQL, "OLDAL");
        Illesztes(oldal, v, 7);
    };
    Adat(tetel, RtaL("QRDBText12"), 195, 0, 50, [this] { return RtaForma(this); });
    Adat(tetel, RtaL("QRDBText4"), 245, 0, 40, [this] {
        return (Tech(40) || Tech(43)) ? RtaL("Y: ") + RtaN(TagSQL, "ProdY") : RtaN(TagSQL, "maxoldal");
    });
    Adat(tetel, RtaL("QRDBText17"), 285, 0, 110, [this] { return RtaS(TagSQL, "gepnev"); });
    // The colours with the photo mark give way down to 6 points rather than
    // run into the imposition beside them.
    TQRLabel* szinek = Adat(tetel, RtaL("QRDBText11"), 395, 0, 70, [this] { return RtaSzinek(this); });
    // Adat has put the text callback into OnPrint. It is copied into the new handler and called
    // first, so that v is filled before it is measured. The designed size is kept in the handler
    // too and restored on each row, since this label is not among those stored by FormCreate.
    szinek->OnPrint = [szinek, meret = szinek->Font.PointSize, szoveg = szinek->OnPrint](TQRPrintable* p, QString& v) {
        szoveg(p, v);
        szinek->Font.PointSize = meret;
        if (!kxquickreptools::FitQRLabelFontSize(szinek, 6, v))
            szinek->Font.PointSize = 6;
    };
    Adat(tetel, RtaL("adatEloKiloves"), 465, 0, 80, [this] { return RtaKiloves(this); });
    TQRLabel* vm = Adat(tetel, RtaL("QRDBText49"), 545, 0, 85, [] { return QString(); });
    vm->OnPrint = [this, vm](TQRPrintable*, QString& v) {
        v = RtaVagottMeret(this);
        Illesztes(vm, v, 7);
    };
    Adat(tetel, RtaL("QRDBText19"), 630, 0, 88,
         [this] { return RtaB(TagSQL, "Masol") ? RtaS(TagSQL, "lemez") : RtaL("-"); });
    // The second line: size, colour text, delivery kind, sw.
    tetel->Height = 34;
    TQRLabel* masodik = Adat(tetel, RtaL("adatEloMeret"), 0, 16, 150, [this] { return TipusMasodikSor(false); }, 7);
    // For technology 40 the place of the colour text is used for the plate thickness, if the query
    // has that column.
    Adat(tetel, RtaL("QRDBText53"), 150, 16, 130, [this] {
        if (!Tech(40))
            return RtaS(TagSQL, "cszin");
        if (RtaVan(TagSQL, "klisevastagsag"))
            return RtaL("Klisé: ") + TervixUtils::SzamFormazas(2, RtaD(TagSQL, "klisevastagsag")) + RtaL(" mm");
        return QString();
    }, 7);
    Adat(tetel, RtaL("QRDBText226"), 285, 16, 180, [this] { return RtaLevezetesNev(this); }, 7);
    Adat(tetel, RtaL("adatSW"), 465, 16, 160, [this] { return RtaSW(this); }, 7);
    // Pages per bound section, for instance 16 pages in 2 sections give 8. This label and
    // AdatCtplemez occupy the same place; TelepitesBeallitas enables each for its own
    // installation.
    Adat(tetel, RtaL("adatKotivek"), 630, 16, 88, [this] {
        const double kotiv = RtaD(TagSQL, "kotiv");
        return kotiv < 2 ? QString() : RtaTr("köt:") + RtaEzres(RtaD(TagSQL, "maxoldal") / kotiv);
    }, 7);
    Adat(tetel, RtaL("AdatCtplemez"), 630, 16, 88,
         [this] { return RtaB(TagSQL, "ctp") ? RtaTr("CtP") : RtaTr("Analóg"); }, 7);
    // Filters the extra papers to the part about to print, because bandLeporelloELo runs nested
    // under this row. The condition is the same as the one under which Prepare opens the query.
    tetel->BeforePrint = [this, masodik](TQRBand*, bool& p) {
        if (Technologiak[9] || Technologiak[6]) {
            TagPapirSQL->SetFilter(RtaL("tag=") + QString::number(RtaI(TagSQL, "kod")));
            TagPapirSQL->SetFiltered(true);
        }
        masodik->Enabled = !TipusMasodikSor(false).isEmpty();
        // A binding job bag lists its parts with their papers instead
        // (bandElokotTetel); the part's other lines still follow.
        if (TQRBand* kot = Band(RtaL("bandElokotTetel")); kot && kot->Enabled)
            p = false;
    };

    TQRBand* cb20 = UjBand(rbChild, RtaL("ChildBand20"), 16, tetel);
    Adat(cb20, QString(), 20, 0, 698, [this] {
        return RtaL("Template: ") + RtaS(TagSQL, "templatenev") + RtaL("   Név: ") + RtaS(TagSQL, "motirvazlatnev") +
               RtaL("   Vágó: ") + RtaS(TagSQL, "vagoprogram");
    }, 7);
    cb20->BeforePrint = [this](TQRBand*, bool& p) { p = RtaI(TagSQL, "montirvazlatkod") > 0; };
    TQRBand* fx = UjBand(rbChild, RtaL("bandFlexoExtra"), 16, cb20);
    // GetFlexoExtrak reads the database on each call, both here and in the band's test.
    Adat(fx, RtaL("adatFlexoExtra"), 20, 0, 698, [this] { return GetFlexoExtrak(RtaI(TagSQL, "kod")); }, 7);
    fx->BeforePrint = [this](TQRBand*, bool& p) {
        p = (Tech(40) || Tech(43)) && !GetFlexoExtrak(RtaI(TagSQL, "kod")).isEmpty();
    };
    TQRBand* virel = UjBand(rbChild, RtaL("bandVirelGrafCikkszam"), 16, fx);
    Cimke(virel, QString(), 20, 0, 100, RtaTr("Grafikai cikkszám:"), 7, true);
    // Looked up by the job bag's key: the report's set-up closes Taskawambrel before the bands print.
    auto grafCikkszam = [this] {
        QVariant v;
        if (TervixQuery::TableExists(RtaL("taskawambrel")))
            TervixQuery::GetSQLValue(RtaL("select rgcikkszam from taskawambrel where taska=:taska"), {RtaL("taska")},
                                     {Taskakod}, QString(), v);
        return v.toString();
    };
    Adat(virel, QString(), 120, 0, 598, grafCikkszam, 7);
    virel->BeforePrint = [grafCikkszam](TQRBand*, bool& p) {
        p = TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda251Kod()) && !grafCikkszam().isEmpty();
    };
    TQRBand* pk = UjBand(rbChild, RtaL("bandPrepresskat"), 16, virel);
    // The screen value is left blank when the job has a text in egyeb, as egyediEloBand prints
    // that one under the same caption. The line ends with the job number and the part's number in
    // two digits, such as -03.
    Adat(pk, QString(), 20, 0, 698, [this, t] {
        QString s = RtaL("Prepress kat.: ") + RtaS(TagSQL, "prepresskatnev") + RtaL("   Festék kateg.: ") +
                    RtaS(TagSQL, "festektipus") + RtaL("   Rács: ") +
                    (RtaS(t, "egyeb").isEmpty() ? RtaN(TagSQL, "racs") : QString());
        return s + RtaL("   ") + RtaS(t, "taskaszam") + u'-' + RtaS(TagSQL, "sorszam").rightJustified(2, u'0');
    }, 7);
    pk->Enabled = TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda431Kod());

    // The part with its paper, for binding job bags.
    TQRBand* kot = UjBand(rbChild, RtaL("bandElokotTetel"), 34, pk);
    kot->Enabled = false;
    Adat(kot, QString(), 0, 0, 150, [this] { return getTagSQLNev(TagSQL); }, 8, true);
    Adat(kot, QString(), 150, 0, 180, [this] { return RtaS(TagSQL, "PAPIRNEV"); });
    Adat(kot, QString(), 330, 0, 50, [this] { return RtaN(TagSQL, "OLDAL"); });
    Adat(kot, RtaL("QRDBText272"), 380, 0, 50, [this] { return RtaForma(this); });
    Adat(kot, QString(), 430, 0, 50, [this] { return RtaN(TagSQL, "maxoldal"); });
    Adat(kot, QString(), 480, 0, 80, [this] { return RtaSzinek(this); });
    Adat(kot, QString(), 560, 0, 50, [this] { return RtaN(TagSQL, "papirsuly"); });
    // A web has just a width, so the roll technologies print one figure. Packaging printers add
    // the thickness when it is given.
    Adat(kot, RtaL("QRDBText268"), 610, 0, 108, [this] {
        if (Tech(10) || Tech(25) || Tech(40) || Tech(42) || Tech(43))
            return RtaN(TagSQL, "papirx");
        QString m = RtaN(TagSQL, "papirX") + u'x' + RtaN(TagSQL, "papirY");
        if (TervixCommonTools::IsCsomagoloNyomda() && RtaD(TagSQL, "papirz") > 0)
            m += u'x' + RtaN(TagSQL, "papirz");
        return m;
    });
    TQRLabel* masodik2 = Adat(kot, RtaL("adatEloMeret2"), 0, 16, 150, [this] { return TipusMasodikSor(false); }, 7);
    Adat(kot, RtaL("QRDBText274"), 150, 16, 330,
         [this] { return (RtaS(TagSQL, "cszin") + u' ' + RtaS(TagSQL, "felulet")).trimmed(); }, 7);
    kot->BeforePrint = [this, masodik2](TQRBand*, bool&) { masodik2->Enabled = !TipusMasodikSor(false).isEmpty(); };

    // The paper row of a part of technology 10.
    TQRBand* cb24 = UjBand(rbChild, RtaL("ChildBand24"), 16, kot);
    Adat(cb24, QString(), 20, 0, 698, [this] {
        return (RtaS(TagPapirSQL, "megjegyzes") + RtaL("  ") + RtaS(TagPapirSQL, "papirnev") + RtaL("  ") +
                RtaN(TagPapirSQL, "papirx") + RtaL("  ") + RtaN(TagPapirSQL, "papirsuly"))
            .trimmed();
    }, 7);
    // Prints the first extra paper of the part. The band sets the filter itself and rewinds, since
    // it cannot rely on where other bands have left the cursor. The query may be closed, depending
    // on the technologies in use, and the band is hidden then.
    cb24->BeforePrint = [this](TQRBand*, bool& p) {
        p = false;
        if (!Tech(10) || !TagPapirSQL->Active())
            return;
        TagPapirSQL->SetFilter(RtaL("tag=") + QString::number(RtaI(TagSQL, "kod")));
        TagPapirSQL->SetFiltered(true);
        TagPapirSQL->First();
        p = !TagPapirSQL->Eof();
    };

    // Nested under the part rows, it lists the papers that the part's BeforePrint has filtered.
    auto* lep = UjSub(RtaL("bandLeporelloELo"), TagPapirSQL, tetel, 16);
    lep->Enabled = Technologiak[9];
    Adat(lep, RtaL("QRDBText147"), 20, 0, 130, [this] { return getTagSQLNev(TagPapirSQL); }, 7);
    Adat(lep, RtaL("QRDBText139"), 150, 0, 100, [this] {
        return (RtaS(TagPapirSQL, "szin1") + u'+' + RtaS(TagPapirSQL, "szin2") + u' ' + GetFotojel()).trimmed();
    }, 7);
    Adat(lep, QString(), 250, 0, 300, [this] {
        return RtaN(TagPapirSQL, "papirx") + RtaL("  ") + RtaS(TagPapirSQL, "megjegyzes");
    }, 7);

    // Prepress cost rows, the note and the job-level notices.
    auto* ktg = UjSub(RtaL("EloKtgBand"), ktgsql, nullptr, 16);
    TQRBand* digit = UjBand(rbGroupHeader, RtaL("bandEloDigit"), 16);
    ktg->HeaderBand = digit;
    Cimke(digit, QString(), 150, 0, 100, RtaTr("Művelet"), 7, true);
    Cimke(digit, QString(), 450, 0, 100, RtaTr("Mennyiség"), 7, true);
    Cimke(digit, QString(), 560, 0, 100, RtaTr("Megjegyzés"), 7, true);
    KtgSor(ktg, RtaL("eloktg"), false);
    // The list runs through the shared cost lines and shows the prepress ones. Rows skipped here
    // are picked up by the other sections according to their own operation codes.
    ktg->BeforePrint = [this](TQRBand*, bool& p) { p = RtaI(ktgsql, "muvelet") == 1; };
    TQRBand* gf1 = UjBand(rbGroupFooter, RtaL("GroupFooterBand1"), 16);
    ktg->FooterBand = gf1;
    // The note and the notices hang on this list's footer, so the list has to run even when there
    // are no cost lines.
    ktg->PrintIfEmpty = true;
    QRRichText1 = gf1->Add<TQRRichText>(RtaL("QRRichText1"));
    QRRichText1->SetBounds(0, 0, 718, 16);
    QRRichText1->AutoStretch = true;
    // The call loads the note into the control and reports through p whether there is something to
    // print. The first argument selects the note and differs from section to section.
    gf1->BeforePrint = [this](TQRBand*, bool& p) { RLK()->QRRichText_Beallitasa(1, QRRichText1, p); };

    TQRBand* imp = UjBand(rbChild, RtaL("QRChildBand1"), 16, gf1);
    Adat(imp, QString(), 0, 0, 718, [t] {
        // The person may be missing, in which case the name and address are left out and the rest
        // of the line still prints.
        TTervixNevData* n = TervixCommonTools::GetNevData(RtaI(t, "impNev"));
        QString s = RtaL("Imprimálás: ") + (n ? n->daNev() + u' ' + n->daEmail() : QString()) + u' ' +
                    RtaS(t, "imptipus") + RtaL("   Határidő: ") + RtaDatum(t, "imphatarido", "yy.mm.dd");
        if (RtaB(t, "impbelso") && GuiAdatmodul)
            s += RtaL("   Belső: ") + GuiAdatmodul->FelhasznaloNev(RtaI(t, "impuser"));
        return s;
    });
    imp->BeforePrint = [t](TQRBand*, bool& p) { p = RtaB(t, "imprimalas"); };
    TQRBand* cb8 = UjBand(rbChild, RtaL("ChildBand8"), 16, imp);
    TQRLabel* impm = Adat(cb8, QString(), 0, 0, 718, [t] { return RtaS(t, "impmemo"); });
    impm->WordWrap = impm->AutoStretch = true;
    cb8->BeforePrint = [t](TQRBand*, bool& p) { p = !RtaNull(t, "impmemo"); };
    TQRBand* cb13 = UjBand(rbChild, RtaL("ChildBand13"), 16, cb8);
    cb13->Enabled = false;
    TQRBand* cb14 = UjBand(rbChild, RtaL("ChildBand14"), 16, cb13);
    Adat(cb14, QString(), 0, 0, 718, [t] {
        TTervixNevData* n = TervixCommonTools::GetNevData(RtaI(t, "anyaglenev"));
        return RtaL("Probléma esetén: ") +
               (n ? n->daNev() + RtaL("  ") + n->daEmail() + RtaL("  Tel: ") + n->daElsoTelefon() : QString());
    });
    cb14->BeforePrint = [t](TQRBand*, bool& p) { p = RtaI(t, "anyaglenev") > 0; };
    TQRBand* egyedi = UjBand(rbChild, RtaL("egyediEloBand"), 16, cb14);
    Adat(egyedi, QString(), 0, 0, 718, [t] {
        QString s = RtaL("Rács: ") + RtaS(t, "egyeb");
        if (TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda372Kod()))
            s += RtaL("   Filmszám: ") + RtaS(t, "filmszam");
        return s;
    });
    // At one installation family the line also carries the film number, so there it prints even
    // without a screen text.
    egyedi->BeforePrint = [t](TQRBand*, bool& p) {
        p = TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda372Kod()) || !RtaS(t, "egyeb").isEmpty();
    };
    TQRBand* cb16 = UjBand(rbChild, RtaL("ChildBand16"), 16, egyedi);
    Adat(cb16, QString(), 0, 0, 718, [t] {
        return (RtaB(t, "plotterkell") ? RtaL("Plotter házi ellenőrzésre   ") : QString()) +
               (RtaB(t, "lemezarch") ? RtaL("Állományt archiválni") : QString());
    });
    cb16->BeforePrint = [t](TQRBand*, bool& p) {
        p = TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda114Kod()) &&
            (RtaB(t, "lemezarch") || RtaB(t, "plotterkell"));
    };
    // The same wording rule returns in the material, pressroom and closing sections: labels of
    // other schemes print their own name, the rest get FSC in front.
    TQRBand* fe = UjBand(rbChild, RtaL("bandFSCElo"), 16, cb16);
    Adat(fe, RtaL("QRLabel163"), 0, 0, 718, [this, t] {
        return PEFCVagyEcolabel() ? RtaS(t, "fsctipus") + RtaL(" logót ellenőrizni!")
                                  : RtaL("FSC - ") + RtaS(t, "fsctipus") + RtaL(" logót ellenőrizni!");
    }, 8, true);
    fe->BeforePrint = [t](TQRBand*, bool& p) { p = RtaB(t, "fsc"); };
}

// ------------------------------------------------------------------ material requirements

void TRTaskaAlapForm::AnyagInit()
{
    const TDataSet* t = FTaskaSQL;
    auto* tag = UjSub(RtaL("QRSubDetail4"), TagSQL, nullptr, 16);
    TQRBand* fej = UjBand(rbGroupHeader, RtaL("GroupHeaderBand4"), 38);
    tag->HeaderBand = fej;
    SzekcioCim(fej, RtaL("QRLabel14"), 0, 2, 718, RtaTr("Anyagszükséglet"));
    const std::pair<const char*, double> cimek[] = {{"Megnevezés", 150}, {"g/m2", 330},         {"Sz.i.", 370},
                                                     {"Nyers méret", 400}, {"Mennyiség", 480}, {"Vágási méret", 550},
                                                     {"Mennyiség", 640}};
    for (const auto& [c, x] : cimek)
        Cimke(fej, QString(), x, 22, 80, RtaTr(c), 7, true);
    Adat(tag, RtaL("QRDBText27"), 0, 0, 150, [this] { return getTagSQLNev(TagSQL); }, 8, true);
    TQRLabel* pn = Adat(tag, RtaL("adatPapirnev"), 150, 0, 180, [] { return QString(); });
    // Packaging printers get the grammage next to the paper's name because TelepitesBeallitas
    // removes the separate column there. Technology 26 is given by volume, so its unit is kg/m3.
    pn->OnPrint = [this, pn](TQRPrintable*, QString& v) {
        v = RtaS(TagSQL, "PAPIRNEV");
        if (TervixCommonTools::IsCsomagoloNyomda())
            v += u' ' + RtaN(TagSQL, "papirsuly") + (Tech(26) ? RtaL(" kg/m3") : RtaL(" g/m2"));
        if (TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda114Kod()) && !RtaS(TagSQL, "prepresskatnev").isEmpty())
            v += RtaL(" [") + RtaS(TagSQL, "prepresskatnev") + u']';
        Illesztes(pn, v, 6);
        // A name too long even at 6 points goes onto two lines in size 7. The next row starts from
        // the stored size and place again through Illesztes.
        if (!kxquickreptools::FitQRLabelFontSize(pn, 6, v)) {
            pn->Font.PointSize = 7;
            pn->Height = 25;
            pn->Top = 3;
            pn->WordWrap = true;
        }
    };
    Adat(tag, RtaL("adatgm2"), 330, 0, 40, [this] { return RtaN(TagSQL, "papirsuly"); });
    Adat(tag, RtaL("QRDBText24"), 370, 0, 30, [this] { return RtaS(TagSQL, "szi"); });
    // Same rule as the paper size in the binding list: width alone for a web, width by height for
    // sheets, with a thickness for packaging.
    auto nyers = [this] {
        const int tk = TechKod();
        if (tk == 10 || tk == 25 || tk == 40 || tk == 42 || tk == 43)
            return RtaN(TagSQL, "papirx");
        QString s = RtaN(TagSQL, "papirX") + u'x' + RtaN(TagSQL, "papirY");
        if (TervixCommonTools::IsCsomagoloNyomda() && RtaD(TagSQL, "papirz") > 0)
            s += u'x' + RtaN(TagSQL, "papirz");
        return s;
    };
    TQRLabel* ny = Adat(tag, RtaL("QRDBText58"), 400, 0, 80, [] { return QString(); });
    ny->OnPrint = [this, ny, nyers](TQRPrintable*, QString& v) {
        v = nyers();
        Illesztes(ny, v, 7);
    };
    // The amount is a weight for technology 10, metres for the other webs and raw sheets for the
    // rest: 1001 printed sheets cut 2 from a raw one need 501. Without a cut count a dash is
    // printed, although the totals of AnyagSQL count such a part by its printed sheets.
    Adat(tag, RtaL("QRDBText55"), 480, 0, 70, [this] {
        const int tk = TechKod();
        if (tk == 10)
            return RtaEzres(double(TervixCommonTools::PapirSulyKg(TagSQL))) + RtaL(" kg");
        if (tk == 25 || tk == 40 || tk == 42 || tk == 43)
            return RtaN(TagSQL, "BIV") + RtaL(" m");
        const double vagas = RtaD(TagSQL, "vagas");
        return vagas < 1 ? RtaL("-") : RtaFel(RtaD(TagSQL, "BIV") / vagas);
    });
    TQRLabel* vag = Adat(tag, RtaL("QRDBText56"), 550, 0, 90, [] { return QString(); });
    // Shows the cut size, or for technology 10 the share of packing: 3 percent of 1000 kg gives 30
    // kg. For sheets the grain letter follows. If szipara is set it is the letter of the raw
    // sheet, otherwise H and K are exchanged; other letters are then left out.
    vag->OnPrint = [this, vag](TQRPrintable*, QString& v) {
        const int tk = TechKod();
        const double kg = double(TervixCommonTools::PapirSulyKg(TagSQL));
        if (tk == 25 || tk == 40 || tk == 42 || tk == 43) {
            v = RtaN(TagSQL, "vagottx");
        } else if (tk == 10) {
            v = RtaTr("Csom.:") + u' ' + RtaFel(kg * RtaD(TagSQL, "csomagolas") / 100) + RtaL(" kg");
        } else {
            v = RtaN(TagSQL, "vagottX") + u'x' + RtaN(TagSQL, "vagotty");
            if (TervixCommonTools::IsIvesTechKod(tk)) {
                const QString szi = RtaS(TagSQL, "szi").toUpper();
                if (RtaB(TagSQL, "szipara"))
                    v += RtaL("  ") + RtaS(TagSQL, "szi");
                else if (szi == RtaL("H"))
                    v += RtaL("  K");
                else if (szi == RtaL("K"))
                    v += RtaL("  H");
            }
        }
        Illesztes(vag, v, 7);
    };
    // The gross amount in the unit of the technology. For technology 10 the packing is added to
    // the paper: 1000 kg with 3 percent give 1030 kg, while the column before shows the 30 kg
    // alone.
    Adat(tag, RtaL("QRDBText57"), 640, 0, 50, [this] {
        const int tk = TechKod();
        const double kg = double(TervixCommonTools::PapirSulyKg(TagSQL));
        const bool c369 = TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda369Kod()) ||
                          TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda379Kod());
        if (tk == 10)
            return RtaFel(kg + kg * RtaD(TagSQL, "csomagolas") / 100) + RtaL(" kg");
        if (tk == 22)
            return c369 ? RtaMaszk(RtaD(TagSQL, "PapirM")) : FormatFloat(RtaL("0.0"), RtaD(TagSQL, "PapirM"));
        if (tk == 23 || tk == 24)
            return (c369 ? RtaMaszk(TervixCommonTools::PapirFelulet(TagSQL))
                         : RtaEzres(double(TervixCommonTools::PapirFeluletKerekitve(TagSQL)))) +
                   RtaL(" m2");
        if (tk == 25 || tk == 40 || tk == 42 || tk == 43)
            return RtaEzres(kg) + RtaL(" kg");
        return RtaEzres(RtaD(TagSQL, "BIV"));
    });
    // In stock: marked, not the flag's True/False text.
    Adat(tag, RtaL("QRDBText176"), 690, 0, 28, [this] { return RtaB(TagSQL, "raktaron") ? RtaTr("Rakt.") : QString(); }, 7);
    // Prepares the lists nested under the part. When the part has extra papers its own row is
    // hidden, as bandLeporelloAnyag lists those papers instead. First is needed after setting the
    // filter, otherwise the end test would depend on the old position. The booklet rows are
    // narrowed to the same part.
    tag->BeforePrint = [this](TQRBand*, bool& p) {
        if (Technologiak[9] || Technologiak[6]) {
            TagPapirSQL->SetFilter(RtaL("tag=") + QString::number(RtaI(TagSQL, "kod")));
            TagPapirSQL->SetFiltered(true);
            TagPapirSQL->First();
            p = TagPapirSQL->Eof();
        }
        if (BLSQL->Active()) {
            BLSQL->SetFilter(RtaL("tag=") + QString::number(RtaI(TagSQL, "kod")));
            BLSQL->SetFiltered(true);
        }
    };

    TQRBand* mp = UjBand(rbChild, RtaL("MasikPalya"), 16, tag);
    Adat(mp, QString(), 0, 0, 150, [this] { return getTagSQLNev(TagSQL); });
    Adat(mp, QString(), 150, 0, 180, [this] { return RtaS(TagSQL, "PAPIRNEV"); });
    Adat(mp, QString(), 330, 0, 40, [this] { return RtaN(TagSQL, "papirsuly"); });
    Adat(mp, RtaL("QRDBText96"), 400, 0, 80, [this] { return FloatToStr(px()); });
    // Weight of the half web in kg: length times width in metres times the height factor times
    // kilograms per square metre. With 10000, a px of 500, papiry 1000 and 80 g/m2 that is 10000 *
    // 0.5 * 1 * 0.08 = 400 kg.
    auto mpKg = [this] {
        return RtaD(TagSQL, "Biv") * (px() / 1000) * (RtaD(TagSQL, "papiry") / 1000) * (RtaD(TagSQL, "papirsuly") / 1000);
    };
    Adat(mp, RtaL("QRDBText93"), 480, 0, 70, [mpKg] { return RtaFel(mpKg()) + RtaL(" kg"); });
    Adat(mp, RtaL("QRDBText94"), 550, 0, 90, [this, mpKg] {
        return Tech(10) ? RtaTr("Csom.:") + u' ' + RtaFel(mpKg() * RtaD(TagSQL, "csomagolas") / 100) + RtaL(" kg")
                        : RtaN(TagSQL, "vagottX") + u'x' + RtaN(TagSQL, "vagotty");
    });
    Adat(mp, RtaL("QRDBText95"), 640, 0, 78, [mpKg] { return RtaFel(mpKg()) + RtaL(" kg"); });
    // Prints for a number of webs with a fraction: 2.5 needs an additional narrower reel, 2 does
    // not. The function px uses the same test and gives 0 for whole numbers.
    mp->BeforePrint = [this](TQRBand*, bool& p) {
        const double palya = RtaD(TagSQL, "Palya");
        p = Tech(10) && palya != std::floor(palya);
    };

    TQRBand* kasir = UjBand(rbChild, RtaL("qrbKasir"), 16, mp);
    kasir->Enabled = false;
    Adat(kasir, RtaL("QRDBText123"), 0, 0, 330, [this] {
        QString s = RtaS(KasirSQL, "papirnev");
        if (s.isEmpty())
            s = RtaTr("Ismeretlen");
        if (!RtaS(KasirSQL, "kasirmegjegyzes").isEmpty())
            s += u' ' + RtaS(KasirSQL, "kasirmegjegyzes");
        return RtaTr("Hordozó") + RtaL(": ") + s;
    });
    Adat(kasir, RtaL("QRDBText5"), 370, 0, 30, [this] { return RtaS(KasirSQL, "kasirszi"); });
    Adat(kasir, RtaL("QRDBText127"), 400, 0, 80,
         [this] { return RtaN(KasirSQL, "kasirx") + u'x' + RtaN(KasirSQL, "kasiry"); });
    Adat(kasir, RtaL("QRDBText124"), 480, 0, 70, [this] {
        const double v = RtaD(KasirSQL, "kasirvagas");
        return v < 1 ? RtaL("-") : RtaFel(RtaD(KasirSQL, "kasiriv") / v);
    });
    Adat(kasir, RtaL("QRDBText125"), 550, 0, 90,
         [this] { return RtaN(KasirSQL, "vagottX") + u'x' + RtaN(KasirSQL, "vagotty"); });
    Adat(kasir, RtaL("QRDBText126"), 640, 0, 78, [this] { return RtaN(KasirSQL, "kasiriv"); });
    // Locate moves the lamination query to the row of the current part, and the callbacks of this
    // band read it from there. The query is opened just with Technologiak[11], hence the test
    // before it.
    kasir->BeforePrint = [this](TQRBand*, bool& p) {
        p = KasirSQL->Active() && KasirSQL->Locate(RtaL("tag"), RtaI(TagSQL, "kod"));
    };

    TQRBand* cb27 = UjBand(rbChild, RtaL("ChildBand27"), 16, kasir);
    Adat(cb27, QString(), 0, 0, 330, [this] {
        return RtaTr("Lamináló") + RtaL(": ") + RtaS(TagSQL, "PAPIRNEV2") + u' ' + RtaN(TagSQL, "papirsuly2");
    });
    Adat(cb27, QString(), 400, 0, 80, [this] { return RtaN(TagSQL, "papirx2"); });
    Adat(cb27, RtaL("QRDBText251"), 480, 0, 70, [this] { return RtaN(TagSQL, "biv") + RtaL(" m"); });
    Adat(cb27, RtaL("QRDBText253"), 640, 0, 78, [this] {
        // Converts the width to metres. A divisor that was not set would be 0, so 1000 is used in
        // its place.
        const double valto = TervixCommonTools::Nyomda.MeretValto > 0 ? TervixCommonTools::Nyomda.MeretValto : 1000;
        return RtaFel(RtaD(TagSQL, "biv") * (RtaD(TagSQL, "papirx2") / valto) * (RtaD(TagSQL, "papirsuly2") / 1000)) +
               RtaL(" kg");
    });
    cb27->BeforePrint = [this](TQRBand*, bool& p) { p = Tech(40) && RtaB(TagSQL, "laminalas"); };

    // Lists the extra papers in place of the part's own material row. The filter has already been
    // set by the BeforePrint of QRSubDetail4, its master.
    auto* lep = UjSub(RtaL("bandLeporelloAnyag"), TagPapirSQL, tag, 16);
    lep->Enabled = false;
    Adat(lep, QString(), 0, 0, 150, [this] { return getTagSQLNev(TagPapirSQL); });
    Adat(lep, QString(), 150, 0, 180, [this] { return RtaS(TagPapirSQL, "PAPIRNEV"); });
    Adat(lep, QString(), 330, 0, 40, [this] { return RtaN(TagPapirSQL, "papirsuly"); });
    Adat(lep, QString(), 400, 0, 80, [this] { return RtaN(TagPapirSQL, "papirx"); });
    // For technology 12 the sheet counts are kept on the part, for the others on the paper row.
    // The weight below takes its height from the same side, so the two choices belong together.
    auto lepIv = [this] {
        const TDataSet* d = Tech(12) ? static_cast<TDataSet*>(TagSQL) : TagPapirSQL;
        return RtaD(d, "niv") + RtaD(d, "nhozalek") + RtaD(d, "khozalek");
    };
    Adat(lep, RtaL("QRDBText136"), 480, 0, 70, [lepIv] { return RtaFel(lepIv()) + u' ' + RtaTr("ív"); });
    Adat(lep, RtaL("QRDBText137"), 640, 0, 78, [this, lepIv] {
        const double y = Tech(12) ? RtaD(TagSQL, "papiry") : RtaD(TagPapirSQL, "papiry");
        return RtaFel(lepIv() * (RtaD(TagPapirSQL, "papirx") / 1000) * (y / 1000) *
                      (RtaD(TagPapirSQL, "papirsuly") / 1000)) +
               RtaL(" kg");
    });
    Adat(lep, RtaL("QRDBText140"), 550, 0, 90, [this] {
        if (!Tech(10))
            return RtaN(TagSQL, "vagottX") + u'x' + RtaN(TagSQL, "vagotty");
        const double kg = (RtaD(TagPapirSQL, "niv") + RtaD(TagPapirSQL, "nhozalek") + RtaD(TagPapirSQL, "khozalek")) *
                          (RtaD(TagPapirSQL, "papirx") / 1000) * (RtaD(TagPapirSQL, "papiry") / 1000) *
                          (RtaD(TagPapirSQL, "papirsuly") / 1000);
        return RtaTr("Csom.:") + u' ' + RtaFel(kg * RtaD(TagSQL, "csomagolas") / 100) + RtaL(" kg");
    });

    // Shows the booklet rows of the current part; the filter on BLSQL comes from the master's
    // BeforePrint and is removed again by the pressroom header.
    auto* bl = UjSub(RtaL("QRSubDetail9"), BLSQL, tag, 16);
    Adat(bl, QString(), 0, 0, 718, [this] {
        return RtaTr("Hordozó") + RtaL(": ") + RtaS(BLSQL, "papir1nev") + u' ' + RtaN(BLSQL, "papir1x") +
               RtaL(" mm  ") + RtaN(BLSQL, "bhossz") + RtaL(" m");
    });
    TQRBand* bl2 = UjBand(rbChild, RtaL("QRChildBand2"), 16, bl);
    Adat(bl2, QString(), 0, 0, 718, [this] {
        return RtaTr("Lamináló") + RtaL(": ") + RtaS(BLSQL, "papir2nev") + u' ' + RtaN(BLSQL, "papir2x") +
               RtaL(" mm  ") + RtaN(BLSQL, "bhossz") + RtaL(" m");
    });
    bl2->BeforePrint = [this](TQRBand*, bool& p) { p = RtaB(BLSQL, "laminalas"); };

    // Prepare opens the totals for two installation families. Elsewhere the query stays closed and
    // this list has no rows.
    auto* osszes = UjSub(RtaL("AnyagOsszes"), AnyagSQL, nullptr, 16);
    Adat(osszes, QString(), 150, 0, 180, [this] { return RtaS(AnyagSQL, "papirnev"); });
    Adat(osszes, QString(), 330, 0, 40, [this] { return RtaN(AnyagSQL, "papirsuly"); });
    Adat(osszes, QString(), 400, 0, 80, [this] { return RtaN(AnyagSQL, "papirx") + u'x' + RtaN(AnyagSQL, "papiry"); });
    Adat(osszes, RtaL("adatNyersiv"), 480, 0, 70, [this] { return RtaEzres(RtaD(AnyagSQL, "nyersiv")); });

    auto* kt = UjSub(RtaL("QRSubDetail6"), ktablasql, nullptr, 16);
    // The type name "Egyéb" (other) tells nothing and is left out; the name in the next column
    // describes the item.
    Adat(kt, RtaL("QRDBText87"), 0, 0, 150, [this] {
        const QString s = dmKonstansok::KotesElemNev(RtaI(ktablasql, "tipus"));
        return s == RtaTr("Egyéb") ? QString() : s;
    });
    Adat(kt, RtaL("QRDBText90"), 150, 0, 460, [this, t] {
        const TDataSet* k = ktablasql;
        const int tip = RtaI(k, "tipus");
        QString s = RtaS(k, "Nev");
        const QString kiad = u'(' + RtaTr("kiad:") + RtaS(k, "kiad") + u')';
        // Which measures print depends on the type: two for boards and sheets with their cutting
        // note, one for strips, and none for the types not listed.
        if (tip == 1 || tip == 2 || tip == 7 || tip == 12)
            s += RtaL(", ") + RtaN(k, "meretx") + u'x' + RtaN(k, "merety") + u' ' + kiad;
        else if (tip == 4)
            s += RtaL(", ") + RtaN(k, "meretx") + RtaL(" mm ") + kiad;
        else if (tip == 8)
            s += RtaL(", ") + RtaN(k, "meretx") + u'x' + RtaN(k, "merety");
        // Works out the board for the whole case in one piece. With a page of 150 x 210, kantni 3
        // and a spine of 20 the width is (150 + 3 - 7) * 2 + 20 = 312 and the height 210 + 2 * 3 =
        // 216. Without a spine width the thickness is used. Fractions are cut off, not rounded.
        if (tip == 12) {
            const double gerinc = RtaD(t, "gerinc") > 0 ? RtaD(t, "gerinc") : RtaD(t, "Vastagsag");
            const double kantni = RtaD(t, "kantni");
            s += RtaL(" lemez: ") + RtaEzres(std::trunc((RtaD(t, "Meretx") + kantni - 7) * 2 + gerinc)) + u'x' +
                 RtaEzres(std::trunc(RtaD(t, "Merety") + kantni * 2)) + RtaL(" mm");
        }
        s += u' ' + RtaS(k, "megjegyzes");
        if (RtaB(k, "fixpld"))
            s += u' ' + RtaTr("Fix pld:") + u' ' + RtaS(k, "pld");
        return s.trimmed();
    });
    Adat(kt, RtaL("QRDBText89"), 610, 0, 108, [this] { return RtaN(ktablasql, "db") + u' ' + RtaS(ktablasql, "me"); });

    auto* ad = UjSub(RtaL("AnyagDetail"), ktgsql, nullptr, 16);
    KtgSor(ad, RtaL("anyagktg"), false);
    ad->BeforePrint = [this](TQRBand*, bool& p) { p = RtaI(ktgsql, "muvelet") == 7; };
    TQRBand* gf4 = UjBand(rbGroupFooter, RtaL("GroupFooterBand4"), 16);
    ad->FooterBand = gf4;
    // Keeps the FSC line in the footer alive for jobs that have no cost lines of this kind.
    ad->PrintIfEmpty = true;
    Adat(gf4, RtaL("QRLabel164"), 0, 0, 718, [this, t] {
        return PEFCVagyEcolabel() ? RtaS(t, "fsctipus") + RtaL(" papírt kiadni!")
                                  : RtaL("FSC - ") + RtaS(t, "fsctipus") + RtaL(" papírt kiadni!");
    }, 8, true);
    gf4->BeforePrint = [t](TQRBand*, bool& p) { p = RtaB(t, "FSC"); };
}

// ------------------------------------------------------------------ pressroom

void TRTaskaAlapForm::GepteremInit()
{
    const TDataSet* t = FTaskaSQL;
    // The main list of the pressroom. Colours, screens, extra papers and the part's press
    // operations are nested under it, so its BeforePrint sets the filters for them.
    auto* sor = UjSub(RtaL("subGepterem"), TagSQL, nullptr, 30);
    TQRBand* fej = UjBand(rbGroupHeader, RtaL("bandGepteremHeader"), 38);
    sor->HeaderBand = fej;
    SzekcioCim(fej, RtaL("cimkeGepterem"), 0, 2, 718, RtaTr("Gépterem"));
    const std::tuple<const char*, const char*, double> cimek[] = {
        {"cimkeNyomdaOldal", "Oldal", 150}, {"", "Gép", 195},        {"", "Szín", 300},
        {"cimkeNyomaspapirmeret", "Méret", 370}, {"cimkeNyomasKiloves", "Jelleg", 440},
        {"cimkeBruttoIv", "Bruttó ívszám", 500}, {"", "Ny.hozz.", 570}, {"", "Köt.hozz.", 615},
        {"cimkeKotIv", "Kötészetnek", 660}};
    // The last caption reaches the right edge so that it is not cut.
    for (const auto& [n, c, x] : cimek)
        Cimke(fej, RtaL(n), x, 22, x >= 660 ? 58 : x >= 570 ? 45 : 70, RtaTr(c), 6, true);
    // The material section leaves BLSQL filtered to its last part. Without clearing that,
    // QRSubDetail8 at the end of the section would list the booklet rows of one part instead of
    // the whole job.
    fej->BeforePrint = [this](TQRBand*, bool&) { BLSQL->SetFiltered(false); };

    // n sheets of the part; w(s): kilograms of s gross sheets of roll offset paper.
    auto n = [this] { return TervixCommonTools::IvSzam(TagSQL); };
    // Gives the multiplier printed before a weight, such as "3×"; for a single form there is none.
    auto elotag = [n] { return TervixCommonTools::IfThenStr(n() > 1, QString::number(n()) + u'×', QString()); };
    // The result is per form, to be read with the prefix from elotag. 6000 sheets on 2 forms,
    // width 1000, papiry 500 and 100 g/m2 give 3000 * 1 * 0.5 * 0.1 = 150, printed as "2×150 kg".
    // A vagas that is not set counts as 1, to avoid dividing by zero.
    auto w = [this, n](double s) {
        const double vagas = RtaD(TagSQL, "vagas") > 0 ? RtaD(TagSQL, "vagas") : 1;
        return RtaFel(s / std::max(1, n()) / vagas * (px2() / 1000) * (RtaD(TagSQL, "papiry") / 1000) *
                      (RtaD(TagSQL, "papirsuly") / 1000));
    };
    // A roll offset part with extra papers: the paper rows carry the figures.
    auto vonal = [this] {
        // When this holds, the figure columns print a dash and ChildBand17 gives the numbers paper
        // by paper. The filter on the part has been set by then, as the band's BeforePrint runs
        // ahead of its labels.
        if (!Tech(10) || !(Technologiak[9] || Technologiak[6]))
            return false;
        TagPapirSQL->First();
        return !TagPapirSQL->Eof();
    };
    Adat(sor, RtaL("QRDBText59"), 0, 0, 150, [this] { return getTagSQLNev(TagSQL); }, 8, true);
    Adat(sor, RtaL("QRDBText67"), 150, 0, 45, [this] {
        return (RtaGroup325() || Tech(23) || Tech(24)) ? RtaN(TagSQL, "OLDAL") + u'x' + RtaN(TagSQL, "db")
                                                       : RtaN(TagSQL, "OLDAL");
    });
    TQRLabel* gep = Adat(sor, RtaL("adatGepnev"), 195, 0, 105, [] { return QString(); });
    gep->OnPrint = [this, gep](TQRPrintable*, QString& v) {
        v = RtaS(TagSQL, "gepnev");
        Illesztes(gep, v, 7);
    };
    auto szin = [this] {
        QString s = RtaS(TagSQL, "Szin1") + u'+' + RtaS(TagSQL, "Szin2") + GetTobbPalyaSzin();
        if (RtaB(TagSQL, "gepilakk1"))
            s += u'+' + RtaN(TagSQL, "lakkszor") + RtaL("× ") + RtaTr("lakk");
        return s;
    };
    Adat(sor, RtaL("QRDBText61"), 300, 0, 70, szin);
    Adat(sor, RtaL("QRDBText15"), 370, 0, 70, [this] { return RtaVagottMeret(this); });
    Adat(sor, RtaL("adatNyomasKiloves"), 440, 0, 70, [this] { return RtaKiloves(this); });
    // At these printers the two sheet columns trade places: net sheets with binding allowance on
    // the left, gross on the right. TelepitesBeallitas changes the captions under a matching
    // condition, and the weights in the second line follow the same flag.
    const bool m114 = TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda114Kod()) &&
                      !TervixCommonTools::IsNyomda(5090) && !TervixCommonTools::IsNyomda431();
    // With several forms the total is split: 5000 sheets on 3 forms print as 3 times 1 666, the
    // fraction being dropped. The base is gross or net according to AlapIvszam. The 325 family
    // shows the undivided total, except for technologies 23 and 24.
    auto brutto = [this, n, vonal] {
        if (vonal())
            return RtaL("-");
        const int nn = n();
        if (Tech(10))
            return QString::number(nn) + u'×' + RtaEzres(std::trunc(AlapIvszam() / std::max(1, nn)));
        if (Tech(22))
            return FormatFloat(RtaL("0.0"), RtaD(TagSQL, "ford"));
        if (nn < 2 || (RtaGroup325() && !Tech(23) && !Tech(24)))
            return RtaEzres(AlapIvszam());
        return QString::number(nn) + u'×' + RtaEzres(std::trunc(AlapIvszam() / nn));
    };
    // What the bindery receives: net sheets plus its own allowance, split by form as above.
    // Installation 5090 shows the gross count in this column.
    auto kotiv = [this, n, vonal] {
        if (vonal())
            return RtaL("-");
        const int nn = n();
        const double niv = RtaD(TagSQL, "NIv") + RtaD(TagSQL, "Khozalek");
        if (nn <= 1 || (RtaGroup325() && !Tech(23) && !Tech(24)))
            return RtaEzres(TervixCommonTools::IsNyomda(5090) ? RtaD(TagSQL, "BIv") : niv);
        return QString::number(nn) + u'×' + RtaEzres(std::trunc(niv / nn));
    };
    Adat(sor, RtaL("adatBruttoIv"), 500, 0, 70, m114 ? std::function<QString()>(kotiv) : brutto);
    Adat(sor, RtaL("QRDBText64"), 570, 0, 45, [this, n, vonal] {
        if (vonal())
            return RtaL("-");
        return RtaGroup325() ? RtaN(TagSQL, "NHozalek") : RtaEzres(std::trunc(RtaD(TagSQL, "NHozalek") / std::max(1, n())));
    });
    // Shown per form and rounded to the nearest whole number; with the default rounding mode a
    // half goes to the even neighbour, so 2.5 prints as 2. The press allowance beside it is cut
    // off instead.
    Adat(sor, RtaL("QRDBText39"), 615, 0, 45, [this, n, vonal] {
        if (vonal())
            return RtaL("-");
        const double k = RtaGroup325() ? RtaD(TagSQL, "Khozalek") : RtaD(TagSQL, "Khozalek") / std::max(1, n());
        return QString::number(qint64(std::nearbyint(k)));
    });
    Adat(sor, RtaL("adatKotIv"), 660, 0, 58, m114 ? std::function<QString()>(brutto) : kotiv);
    // Second line.
    TQRLabel* nyMeret = Adat(sor, RtaL("adatNyomasMeret"), 0, 15, 150, [this] { return TipusMasodikSor(true); }, 7);
    Adat(sor, RtaL("QRDBText16"), 150, 15, 45,
         [this, n] { return Tech(10) ? QString() : QString::number(n()) + RtaL(" f."); }, 7);
    Adat(sor, RtaL("QRDBText80"), 195, 15, 105, [this] { return RtaLevezetesNev(this); }, 7);
    Adat(sor, RtaL("QRDBText36"), 300, 15, 70, [this] { return RtaS(TagSQL, "cszin"); }, 7);
    Adat(sor, RtaL("QRDBText29"), 370, 15, 140, [this] { return RtaSW(this); }, 7);
    // Weight for one of four sheet counts: 0 the base count, 1 the press allowance, 2 the binding
    // allowance, 3 net plus binding. It is worked out for technology 10; technologies 23 and 24
    // show square metres in the first case, and the others leave the line blank.
    auto kg = [this, elotag, w, vonal](int Mi) {
        if (vonal())
            return RtaL("-");
        if (!Tech(10)) {
            if (Mi == 0 && (Tech(23) || Tech(24)))
                return TervixUtils::SzamFormazas(2, RtaD(TagSQL, "bruttom2")) + RtaL(" m2");
            return QString();
        }
        const double s = Mi == 0   ? AlapIvszam()
                         : Mi == 1 ? RtaD(TagSQL, "Nhozalek")
                         : Mi == 2 ? RtaD(TagSQL, "khozalek")
                                   : RtaD(TagSQL, "Niv") + RtaD(TagSQL, "Khozalek");
        return elotag() + w(s) + RtaL(" kg");
    };
    // The indexes 3 and 0 are exchanged with m114, so that the weight stays under the sheet count
    // it belongs to.
    Adat(sor, RtaL("adatBruttoKg"), 500, 15, 70, [kg, m114] { return kg(m114 ? 3 : 0); }, 7);
    Adat(sor, RtaL("QRDBText97"), 570, 15, 45, [kg] { return kg(1); }, 7);
    Adat(sor, RtaL("QRDBText98"), 615, 15, 45, [kg] { return kg(2); }, 7);
    Adat(sor, RtaL("adatKotKg"), 660, 15, 58, [kg, m114] { return kg(m114 ? 0 : 3); }, 7);
    // Points the nested datasets at the part. This is done for roll parts too, although their row
    // is then suppressed, because the bands below still print for them. The queries that may be
    // closed are tested first.
    sor->BeforePrint = [this, nyMeret](TQRBand*, bool& p) {
        const QString k = QString::number(RtaI(TagSQL, "kod"));
        if (Technologiak[9] || Technologiak[6]) {
            TagPapirSQL->SetFilter(RtaL("tag=") + k);
            TagPapirSQL->SetFiltered(true);
        }
        for (TDataSet* d : {static_cast<TDataSet*>(Flxszinek), static_cast<TDataSet*>(SzitaSQL)})
            if (d->Active()) {
                d->SetFilter(RtaL("tag=") + k);
                d->SetFiltered(true);
            }
        if (SzinekSQL->Active()) {
            // In this query the part's key is called kod, not tag.
            SzinekSQL->SetFilter(RtaL("kod=") + k);
            SzinekSQL->SetFiltered(true);
        }
        // The label follows the caption of the extent, which TelepitesBeallitas switches off for
        // one family. Setting it from the text alone would bring it back there on each row.
        const TQRLabel* terj = qobject_cast<TQRLabel*>(FReport->FindControl(RtaL("cimkeTerjedelem")));
        nyMeret->Enabled = terj && terj->Enabled && !TipusMasodikSor(true).isEmpty();
        p = !RtaTekercs(TechKod());
    };

    // The roll layout of the same part. It hangs on subGepterem as a child and shows exactly when
    // that one is hidden, so a part appears once.
    TQRBand* roll = UjBand(rbChild, RtaL("ChildBand22"), 16, sor);
    Adat(roll, RtaL("QRDBText26"), 0, 0, 150, [this] { return getTagSQLNev(TagSQL); }, 8, true);
    Adat(roll, RtaL("QRDBText65"), 150, 0, 45,
         [this] { return Tech(40) ? RtaN(TagSQL, "henger") : RtaN(TagSQL, "vagottx"); });
    Adat(roll, QString(), 195, 0, 105, [this] { return RtaS(TagSQL, "gepnev") + u' ' + RtaS(TagSQL, "tekmod"); });
    Adat(roll, RtaL("QRDBText35"), 300, 0, 70, [this] { return RtaN(TagSQL, "palya") + u' ' + RtaTr("pálya"); });
    Adat(roll, RtaL("QRDBText30"), 370, 0, 70, szin);
    // Gross or net metres, following the same setting that names the column.
    Adat(roll, RtaL("QRDBText32"), 500, 0, 70, [this] {
        return RtaN(TagSQL, TervixCommonTools::TaskaParam.bruttoIvszam ? "biv" : "niv") + RtaL(" m");
    });
    Adat(roll, QString(), 570, 0, 45, [this] { return RtaN(TagSQL, "NHOZALEK"); });
    Adat(roll, RtaL("QRDBText225"), 615, 0, 45,
         [this] { return QString::number(qint64(std::nearbyint(RtaD(TagSQL, "Khozalek")))); });
    Adat(roll, RtaL("QRDBText177"), 660, 0, 58,
         [this] { return RtaFel(RtaD(TagSQL, "NIv") + RtaD(TagSQL, "Khozalek")) + RtaL(" m"); });
    // Prints the name of the cylinder for technology 40; it is empty when the name would merely
    // repeat the size shown in the second column.
    Adat(roll, RtaL("QRDBText269"), 440, 0, 70, [this] { return Tech(40) ? HengerNevKereses() : QString(); });
    roll->BeforePrint = [this](TQRBand*, bool& p) { p = RtaTekercs(TechKod()); };
    TQRBand* cb23 = UjBand(rbChild, RtaL("ChildBand23"), 16, roll);
    Adat(cb23, RtaL("adatFlexoExtra2"), 20, 0, 698, [this] { return GetFlexoExtrak(RtaI(TagSQL, "kod")); }, 7);
    cb23->BeforePrint = [this](TQRBand*, bool& p) {
        p = (Tech(40) || Tech(43)) && !GetFlexoExtrak(RtaI(TagSQL, "kod")).isEmpty();
    };

    auto* lep = UjSub(RtaL("bandLeporelloNyomas"), TagPapirSQL, sor, 16);
    lep->Enabled = false;
    Adat(lep, QString(), 20, 0, 698, [this] {
        return getTagSQLNev(TagPapirSQL) + RtaL("  ") + RtaN(TagPapirSQL, "papirsuly") + RtaL("  ") +
               RtaN(TagPapirSQL, "papirx") + RtaL("  ") +
               (RtaS(TagPapirSQL, "szin1") + u'+' + RtaS(TagPapirSQL, "szin2") + u' ' + GetFotojel()).trimmed() +
               RtaL("  ") + RtaS(TagPapirSQL, "papirnev") + RtaL("  ") + RtaS(TagPapirSQL, "megjegyzes");
    }, 7);
    // The rows of this list print for technology 12, while its child ChildBand17 prints for
    // technology 10, so one list of papers serves both layouts.
    lep->BeforePrint = [this](TQRBand*, bool& p) { p = Tech(12); };
    // The extra paper of a roll offset part, with its sheets and weights.
    TQRBand* cb17 = UjBand(rbChild, RtaL("ChildBand17"), 16, lep);
    // Sheets times area in square metres times kilograms per square metre, with the fraction cut
    // off.
    auto papirKg = [this](double iv) {
        return RtaEzres(std::trunc(iv * (RtaD(TagPapirSQL, "papirx") / 1000) * (RtaD(TagPapirSQL, "papiry") / 1000) *
                                   (RtaD(TagPapirSQL, "papirsuly") / 1000))) +
               RtaL(" kg");
    };
    // Returns the sheet count for a column: 0 gross or net by the setting, 1 press allowance, 2
    // binding allowance, and net plus binding for the last. The loop below uses its index for
    // this, so the two name lists have to stay in that order.
    auto papirIv = [this](int Mi) {
        const double niv = RtaD(TagPapirSQL, "Niv"), nh = RtaD(TagPapirSQL, "Nhozalek"), kh = RtaD(TagPapirSQL, "khozalek");
        switch (Mi) {
        case 0: return TervixCommonTools::TaskaParam.bruttoIvszam ? niv + kh + nh : niv;
        case 1: return nh;
        case 2: return kh;
        default: return niv + kh;
        }
    };
    Adat(cb17, QString(), 20, 0, 330, [this] {
        return RtaS(TagPapirSQL, "papirnev") + RtaL("  ") + RtaN(TagPapirSQL, "papirx") + RtaL("  ") +
               RtaN(TagPapirSQL, "papirsuly") + RtaL("  ") + RtaS(TagPapirSQL, "megjegyzes");
    }, 7);
    const std::pair<const char*, double> lapok[] = {{"QRDBText235", 500}, {"QRDBText236", 570}, {"QRDBText237", 615},
                                                     {"QRDBText238", 660}};
    const char* const sulyok[] = {"QRDBText229", "QRDBText232", "QRDBText233", "QRDBText234"};
    for (int i = 0; i < 4; ++i) {
        Adat(cb17, RtaL(lapok[i].first), lapok[i].second, 0, 45, [papirIv, i] { return RtaEzres(papirIv(i)); }, 7);
        Adat(cb17, RtaL(sulyok[i]), lapok[i].second, 14, 45, [papirIv, papirKg, i] { return papirKg(papirIv(i)); }, 7);
    }
    cb17->Height = 28;
    cb17->BeforePrint = [this](TQRBand*, bool& p) { p = Tech(10); };

    auto* szita369 = UjSub(RtaL("QRSubDetail1"), SzitaSQL, sor, 14);
    Cimke(szita369, QString(), 20, 0, 40, RtaTr("Szita:"), 7);
    // At the 369 family the part's machine.
    Adat(szita369, RtaL("adatSzitagepnev"), 60, 0, 140, [this] {
        return TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda369Kod()) ? RtaS(TagSQL, "gepnev")
                                                                              : RtaS(SzitaSQL, "gepnev");
    }, 7);
    Adat(szita369, QString(), 200, 0, 518, [this] {
        return RtaS(SzitaSQL, "Szin1") + u'+' + RtaS(SzitaSQL, "Szin2") + RtaL("  ") + RtaS(SzitaSQL, "nev") +
               RtaL("  ") + RtaS(SzitaSQL, "megjegyzes");
    }, 7);
    szita369->Enabled = TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda369Kod()) ||
                        TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda379Kod());

    auto* flx = UjSub(RtaL("flexoszinekBand"), Flxszinek, sor, 14);
    Adat(flx, QString(), 20, 0, 698, [this] {
        return RtaS(Flxszinek, "sor") + RtaL(". ") + RtaS(Flxszinek, "nev") + RtaL("  ") +
               RtaS(Flxszinek, "hengernev") + RtaL("  ") + RtaS(Flxszinek, "megjegyzes");
    }, 7);
    flx->BeforePrint = [this](TQRBand*, bool& p) { p = Tech(40) && !Flxszinek->IsEmpty(); };
    // An empty footer that never prints itself; it is there to carry KiszerelesBand. As the list
    // prints even when empty, a roll part without colours still gets its packing line.
    TQRBand* gf2 = UjBand(rbGroupFooter, RtaL("GroupFooterBand2"), 0);
    gf2->Enabled = false;
    flx->FooterBand = gf2;
    flx->PrintIfEmpty = true;
    TQRBand* kisz = UjBand(rbChild, RtaL("KiszerelesBand"), 32, gf2);
    Adat(kisz, QString(), 20, 0, 698, [this] {
        return RtaL("Kiszerelés: ") + RtaS(TagSQL, "tekmod2") + RtaL("   Duda: ") + RtaS(TagSQL, "dudanev") +
               RtaL("   Pálya: ") + RtaN(TagSQL, "tekmennypalya");
    }, 8);
    // The roll figures through the costing engine.
    auto tekercs = [this] {
        // Works out the roll figures anew on each call, and the four labels below each call it.
        // With Technologiak[37] the thickness is the sum of the volumen values of the part's
        // laminating materials; otherwise 0 is passed on.
        double vastag = 0;
        if (Technologiak[37]) {
            ReopenByParam(flxkasiranyag, RtaL("kod"), RtaI(TagSQL, "kod"), true);
            for (flxkasiranyag->First(); !flxkasiranyag->Eof(); flxkasiranyag->Next())
                vastag += RtaD(flxkasiranyag, "volumen");
        }
        if (!Dudak->Active())
            Dudak->Open();
        return GyekDataModule::TekercsMennyisegek(TagSQL, RtaI(TagSQL, "db"), vastag, Dudak);
    };
    TQRLabel* kulso = Adat(kisz, RtaL("adatTekercsKulso"), 20, 16, 170, [tekercs] {
        return RtaL("Tekercs külső: ") + TervixUtils::SzamFormazas(2, tekercs().k_tek_mm) + RtaL("mm");
    }, 8);
    TQRLabel* hossz = Adat(kisz, RtaL("adatTekercsHossz"), 190, 16, 170, [tekercs] {
        return RtaL("Tekercs hossz: ") + TervixUtils::SzamFormazas(2, tekercs().k_tek_m) + RtaL("m");
    }, 8);
    TQRLabel* pldt = Adat(kisz, RtaL("adatPldTekercs"), 360, 16, 170,
                          [tekercs] { return RtaL("Pld/tekercs: ") + QString::number(tekercs().k_tek_pld); }, 8);
    Adat(kisz, RtaL("adatTekDb"), 530, 16, 188,
         [tekercs] { return RtaL("Mennyiség: ") + FloatToStr(tekercs().k_tek_db) + RtaL("db"); }, 8);
    // Shows the packing data for roll parts whose kind is 0, which includes a null. Of the three
    // figures the one selected by tekmennytipus is bold and the others italic; both are set on
    // each row, as the labels are reused.
    kisz->BeforePrint = [this, kulso, hossz, pldt](TQRBand*, bool& p) {
        p = (Tech(40) || Tech(42) || Tech(43)) && RtaI(TagSQL, "tag_kiszertipus") == 0;
        const int m = RtaI(TagSQL, "tekmennytipus");
        for (auto [l, k] : {std::pair{pldt, 1}, std::pair{kulso, 2}, std::pair{hossz, 3}}) {
            l->Font.Bold = m == k;
            l->Font.Italic = m != k;
        }
    };

    auto* blszin = UjSub(RtaL("BLSzinekBand"), SzinekSQL, sor, 14);
    Adat(blszin, QString(), 20, 0, 698, [this] {
        return RtaS(SzinekSQL, "nev") + RtaL("  ") + RtaS(SzinekSQL, "szin") + RtaL("  ") + RtaS(SzinekSQL, "megjegyzes");
    }, 7);
    auto* szita = UjSub(RtaL("SzitaSzinekBand"), SzitaSQL, sor, 14);
    Adat(szita, QString(), 20, 0, 698, [this] {
        return RtaTr("Szita:") + u' ' + RtaS(SzitaSQL, "nev") + RtaL("  ") + RtaS(SzitaSQL, "megjegyzes");
    }, 7);
    // The colours of SzitaSQL appear through one band or another: QRSubDetail1 at the two families
    // excluded here, flexoszinekBand for technology 40 and this one in the remaining cases.
    szita->BeforePrint = [this](TQRBand*, bool& p) {
        p = !TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda369Kod()) &&
            !TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda379Kod()) && !Tech(40);
    };

    auto* ktg = UjSub(RtaL("NyomasKtgBand"), ktgsql, sor, 16);
    KtgSor(ktg, RtaL("nyomasktg"), true);
    // The cost query is not filtered, so the row is compared with the part on which the master
    // stands. The lines with -1 are left for NyomasTermekKtgBand, and no press line prints twice.
    ktg->BeforePrint = [this](TQRBand*, bool& p) {
        p = RtaI(ktgsql, "muvelet") == 2 && RtaI(ktgsql, "tagkod") == RtaI(TagSQL, "kod");
    };
    auto* tktg = UjSub(RtaL("NyomasTermekKtgBand"), ktgsql, nullptr, 16);
    KtgSor(tktg, RtaL("nyomastermekktg"), true);
    tktg->BeforePrint = [this](TQRBand*, bool& p) {
        p = RtaI(ktgsql, "muvelet") == 2 && RtaI(ktgsql, "tagkod") == -1;
    };
    TQRBand* nf = UjBand(rbGroupFooter, RtaL("NyomasFooterBand"), 16);
    tktg->FooterBand = nf;
    // The pressroom note and the notices after it hang on this footer and have to print without
    // job-level lines as well.
    tktg->PrintIfEmpty = true;
    qrNyomMemo = nf->Add<TQRRichText>(RtaL("qrNyomMemo"));
    qrNyomMemo->SetBounds(0, 0, 718, 16);
    qrNyomMemo->AutoStretch = true;
    nf->BeforePrint = [this](TQRBand*, bool& p) { RLK()->QRRichText_Beallitasa(0, qrNyomMemo, p); };
    TQRBand* cb3 = UjBand(rbChild, RtaL("ChildBand3"), 16, nf);
    Adat(cb3, QString(), 0, 0, 718, [t] {
        // An internal contact comes from the user list, an outside one from the contacts. If the
        // person is not found, name and phone stay blank.
        QString ki, tel;
        if (RtaB(t, "ertbelso")) {
            ki = GuiAdatmodul ? GuiAdatmodul->FelhasznaloNev(RtaI(t, "ertuser")) : QString();
            tel = RtaTr("Belső gépindulás");
        } else if (TTervixNevData* n = TervixCommonTools::GetNevData(RtaI(t, "ertnev"))) {
            ki = n->daNev();
            tel = n->daElsoTelefon();
        }
        return RtaL("Gépindulásról értesítést kér: ") + ki + RtaL("   Tel: ") + tel;
    });
    cb3->BeforePrint = [t](TQRBand*, bool& p) { p = RtaB(t, "Ertesites"); };
    TQRBand* cb11 = UjBand(rbChild, RtaL("ChildBand11"), 16, cb3);
    TQRLabel* gim = Adat(cb11, QString(), 0, 0, 718, [t] { return RtaS(t, "gepindulMEMO"); });
    gim->WordWrap = gim->AutoStretch = true;
    cb11->BeforePrint = [t](TQRBand*, bool& p) { p = RtaB(t, "Ertesites") && !RtaNull(t, "gepindulMEMO"); };
    TQRBand* cb15 = UjBand(rbChild, RtaL("ChildBand15"), 16, cb11);
    Adat(cb15, QString(), 0, 0, 718, [t] {
        return (RtaB(t, "lemeztkezelni") ? RtaL("Lemezeket kikezelni   ") : QString()) +
               (RtaB(t, "kezeltlemez") ? RtaL("Nyomás kikezelt lemezekről") : QString());
    });
    cb15->BeforePrint = [t](TQRBand*, bool& p) {
        p = Technologiak[22] && (RtaB(t, "kezeltlemez") || RtaB(t, "lemeztkezelni"));
    };
    TQRBand* cb7 = UjBand(rbChild, RtaL("ChildBand7"), 16, cb15);
    Cimke(cb7, QString(), 0, 0, 100, RtaL("Sorszámozás:"), 8, true);
    TQRLabel* sorsz = Adat(cb7, RtaL("QRDBText60"), 100, 0, 618, [] { return QString(); });
    // The helper sets the label's own colour by reference, so text and colour come from one
    // reading of the row.
    sorsz->OnPrint = [t, sorsz](TQRPrintable*, QString& v) { v = RtaSorszamozas(t, sorsz->Font.Color); };
    // One end of the range is enough; the band is left out when both are zero or empty.
    cb7->BeforePrint = [t](TQRBand*, bool& p) { p = RtaI(t, "sorszamtol") != 0 || RtaI(t, "sorszamig") != 0; };
    TQRBand* cb18 = UjBand(rbChild, RtaL("ChildBand18"), 16, cb7);
    Adat(cb18, RtaL("QRDBText54"), 0, 0, 718, [t] {
        // The article's name is looked up when the line prints; an unknown key leaves the name
        // blank after the caption.
        QVariant v;
        TervixQuery::GetSQLValue(RtaL("select nev from szigsorszcikk where kod=:kod"), {RtaL("kod")},
                                 {RtaI(t, "szigsorszcikk")}, QString(), v);
        return RtaL("Szigorú sorszámozás: ") + v.toString();
    });
    cb18->BeforePrint = [t](TQRBand*, bool& p) { p = RtaB(t, "szigsorsz"); };
    TQRBand* cb9 = UjBand(rbChild, RtaL("ChildBand9"), 16, cb18);
    Adat(cb9, RtaL("QRLabel52"), 0, 0, 718, [this, t] {
        return PEFCVagyEcolabel() ? RtaS(t, "fsctipus") + RtaL(" papírt ellenőrizni!")
                                  : RtaL("FSC - ") + RtaS(t, "fsctipus") + RtaL(" papírt ellenőrizni!");
    }, 8, true);
    cb9->BeforePrint = [t](TQRBand*, bool& p) {
        p = TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda431Kod()) && RtaB(t, "fsc");
    };

    // Booklet/label lines.
    auto* bl = UjSub(RtaL("QRSubDetail8"), BLSQL, nullptr, 16);
    TQRBand* gh = UjBand(rbGroupHeader, RtaL("ghBooklet"), 16);
    bl->HeaderBand = gh;
    const std::pair<const char*, double> bcimek[] = {{"Booklet", 0},   {"Gép", 150},      {"Henger", 260},
                                                      {"Pálya (X)", 310}, {"Y", 370},     {"Nyomás", 410},
                                                      {"Stancolás", 540}, {"Hot melt", 620}};
    for (const auto& [c, x] : bcimek)
        Cimke(gh, QString(), x, 0, 80, RtaTr(c), 7, true);
    Adat(bl, RtaL("QRDBText196"), 0, 0, 150, [this] {
        return !RtaS(BLSQL, "tagnev").isEmpty() ? RtaS(BLSQL, "tagnev") : RtaNincsUres(RtaS(BLSQL, "Tipnev"));
    });
    TQRLabel* blgep = Adat(bl, RtaL("adatBlGepNev"), 150, 0, 110, [this] { return RtaS(BLSQL, "gepnev"); }, 8, true);
    Adat(bl, QString(), 260, 0, 50, [this] { return RtaN(BLSQL, "henger"); });
    Adat(bl, QString(), 310, 0, 60, [this] { return RtaN(BLSQL, "palya"); });
    Adat(bl, QString(), 370, 0, 40, [this] { return RtaN(BLSQL, "prod"); });
    Adat(bl, RtaL("QRDBText190"), 410, 0, 130, [this] {
        return RtaB(BLSQL, "nyomas") ? RtaTr("Klisé:") + u' ' + RtaN(BLSQL, "klise") + u' ' + RtaS(BLSQL, "cszin")
                                     : RtaTr("Nincs");
    });
    Adat(bl, RtaL("QRDBText191"), 540, 0, 80, [this] {
        // Adds the two die flags: one gives "1x", both give "2x", none the word for nothing.
        const int n = int(RtaB(BLSQL, "stanc1")) + int(RtaB(BLSQL, "stanc2"));
        return n > 0 ? QString::number(n) + u'x' : RtaTr("Nincs");
    });
    Adat(bl, RtaL("QRDBText192"), 620, 0, 98, [this] { return RtaB(BLSQL, "hm") ? RtaTr("Igen") : RtaTr("Nincs"); });
    // A machine no longer in use is struck through, so the operator sees that the job needs
    // another one. The style is assigned on each row, otherwise it would stay on for active
    // machines after it. The machine also goes into the log.
    bl->BeforePrint = [this, blgep](TQRBand*, bool&) {
        NaploSorok << RtaL("BL gép: ") + RtaS(BLSQL, "gep") + u' ' + RtaS(BLSQL, "gepnev") + RtaL(" Aktív: ") +
                          (RtaB(BLSQL, "gepaktiv") ? RtaL("Igen") : RtaL("Nem"));
        blgep->Font.StrikeOut = !RtaB(BLSQL, "gepaktiv");
    };
    TQRBand* cbb = UjBand(rbChild, RtaL("childBooklet"), 16, bl);
    Adat(cbb, QString(), 20, 0, 698, [this] { return RtaS(BLSQL, "memo"); }, 7);
    cbb->BeforePrint = [this](TQRBand*, bool& p) { p = !RtaNull(BLSQL, "memo"); };
}

// ------------------------------------------------------------------ dies, binding, subcontracting, closing

void TRTaskaAlapForm::ZaroInit()
{
    const TDataSet* t = FTaskaSQL;
    auto* st = UjSub(RtaL("qbStanc"), StancSQL, nullptr, 16);
    TQRBand* sfej = UjBand(rbGroupHeader, RtaL("QRBand7"), 38);
    st->HeaderBand = sfej;
    SzekcioCim(sfej, RtaL("QRLabel56"), 0, 2, 718, RtaTr("Szerszám"));
    const std::pair<const char*, double> scimek[] = {{"Szám", 150}, {"Megnevezés", 220}, {"Kategória", 400},
                                                      {"Tárolási hely", 500}, {"Állapot", 620}};
    for (const auto& [c, x] : scimek)
        Cimke(sfej, QString(), x, 22, 100, RtaTr(c), 7, true);
    // The die's part by its key.
    Adat(st, RtaL("QRDBText45"), 0, 0, 150, [this] { return TagNevKodbol(RtaI(StancSQL, "tagkod")); });
    TQRLabel* skod = Adat(st, RtaL("QRDBText75"), 150, 0, 70, [] { return QString(); });
    // A die with its own serial number is shown by that, in square brackets; without one the plain
    // key is printed, so the brackets tell which of the two is meant.
    skod->OnPrint = [this, skod](TQRPrintable*, QString& v) {
        v = !RtaS(StancSQL, "sorszam").isEmpty() ? u'[' + RtaS(StancSQL, "sorszam") + u']' : RtaS(StancSQL, "kod");
        Illesztes(skod, v, 6);
    };
    Adat(st, RtaL("QRDBText76"), 220, 0, 180, [this] { return RtaS(StancSQL, "NEV"); });
    Adat(st, RtaL("QRDBText77"), 400, 0, 100, [this] { return RtaS(StancSQL, "kategnev"); });
    Adat(st, RtaL("QRDBText88"), 500, 0, 120, [this] { return RtaS(StancSQL, "tarolo"); });
    TQRLabel* all = Adat(st, RtaL("adatSzerszamAllapot"), 620, 0, 98, [this] { return RtaS(StancSQL, "allapot"); });
    // The state column shows its meaning by the background, which needs an opaque label.
    all->Transparent = false;
    st->BeforePrint = [this, all](TQRBand*, bool&) {
        const QString a = RtaS(StancSQL, "allapot");
        // Discarded or returned dies get a red tint (255,108,108), active ones stay white, and
        // whatever else is in the field, an empty state included, turns pale yellow (255,255,128).
        all->Color = (a == RtaL("Kidobva") || a == RtaL("Visszaadva")) ? RtaWinSzin(0x6C6CFF)
                     : a == RtaL("Aktív")                              ? QColor(Qt::white)
                                                                       : RtaWinSzin(0x80FFFF);
    };
    // The row was created one line high; it is raised to make room for the properties printed at
    // 15.
    st->Height = 30;
    Adat(st, RtaL("QRLabel59"), 150, 15, 568, [this] {
        const QString t = TaskaRiport::StancTulajdonsagok(RtaI(StancSQL, "kod"), true);
        return (RtaI(StancSQL, "sta_fogszam") > 0 ? RtaL("Z: ") + RtaS(StancSQL, "sta_fogszam") + u' ' + t : t).trimmed();
    }, 7);
    TQRBand* cb6 = UjBand(rbChild, RtaL("ChildBand6"), 16, st);
    TQRLabel* smemo = Adat(cb6, QString(), 150, 0, 568, [this] { return RtaS(StancSQL, "memo"); }, 7);
    smemo->WordWrap = smemo->AutoStretch = true;
    cb6->BeforePrint = [this](TQRBand*, bool& p) { p = !RtaNull(StancSQL, "memo"); };

    // Binding: lamination rows, then the binding cost rows.
    TQRBand* kfej = UjBand(rbGroupHeader, RtaL("GroupHeaderBand2"), 38);
    SzekcioCim(kfej, RtaL("cimkeKoteszetGroup"), 0, 2, 718, RtaTr("Kötészet"));
    for (const auto& [c, x] : {std::pair{"Művelet", 150.0}, std::pair{"Mennyiség", 450.0}, std::pair{"Megjegyzés", 560.0}})
        Cimke(kfej, QString(), x, 22, 100, RtaTr(c), 7, true);
    // The binding header prints always: it goes before the first list of the section.
    auto* kotfej = UjSub(RtaL("KoteszetFej"), nullptr, nullptr, 0);
    // This list has neither dataset nor height and exists to carry the header. The fixed count
    // makes it run once, as there are no rows to run through.
    kotfej->PrintCount = 1;
    kotfej->HeaderBand = kfej;
    // Both the binding and the subcontracting lists walk ktgsql from here on, so a filter that is
    // still set would hide lines from them.
    kfej->BeforePrint = [this](TQRBand*, bool&) { ktgsql->SetFiltered(false); };
    auto* kas = UjSub(RtaL("KasirDetail"), KasirSQL, nullptr, 16);
    Adat(kas, RtaL("QRDBText13"), 0, 0, 150, [this] {
        return !RtaS(KasirSQL, "megj").isEmpty() ? RtaS(KasirSQL, "megj") : RtaNincsUres(RtaS(KasirSQL, "Tipnev"));
    });
    Adat(kas, RtaL("QRDBText68"), 150, 0, 300, [this] {
        // No name list of the lamination modes here: the mode's code.
        return RtaS(KasirSQL, "gepnev") + RtaL(" - ") + RtaS(KasirSQL, "kasirmod");
    });
    Adat(kas, RtaL("QRDBText79"), 450, 0, 110, [this] { return RtaN(KasirSQL, "kasiriv"); });
    Adat(kas, RtaL("QRDBText130"), 560, 0, 158, [this] { return RtaS(KasirSQL, "kasirmegjegyzes"); });

    auto* kot = UjSub(RtaL("Kotdetail"), ktgsql, nullptr, 16);
    KtgSor(kot, RtaL("kotktg"), true);
    // Shows the binding operations, and with KotAlvEgyben the subcontracted ones among them.
    // Alvdetail applies the opposite of that setting, so such a line prints in one of the two
    // sections.
    kot->BeforePrint = [this](TQRBand*, bool& p) {
        const int m = RtaI(ktgsql, "muvelet");
        p = m == 3 || (TervixCommonTools::TaskaParam.KotAlvEgyben && m == 8);
    };
    TQRBand* gf3 = UjBand(rbGroupFooter, RtaL("GroupFooterBand3"), 16);
    kot->FooterBand = gf3;
    kot->PrintIfEmpty = true;
    qrKotmemo = gf3->Add<TQRRichText>(RtaL("qrKotmemo"));
    qrKotmemo->SetBounds(0, 0, 718, 16);
    qrKotmemo->AutoStretch = true;
    gf3->BeforePrint = [this](TQRBand*, bool& p) { RLK()->QRRichText_Beallitasa(4, qrKotmemo, p); };
    // At installation 129 the subcontracting notes need right 1002; other installations show them
    // to everyone.
    auto alvJog = [] {
        return !(TervixCommonTools::IsNyomda(129) && !GuiDatamodule::JogEllenorzes(1002));
    };
    TQRBand* cb12 = UjBand(rbChild, RtaL("ChildBand12"), 16, gf3);
    qrAlvMemo = cb12->Add<TQRRichText>(RtaL("qrAlvMemo"));
    qrAlvMemo->SetBounds(0, 0, 718, 16);
    qrAlvMemo->AutoStretch = true;
    // The call overwrites p, so the conditions have to be added after it and not before.
    cb12->BeforePrint = [this, alvJog](TQRBand*, bool& p) {
        RLK()->QRRichText_Beallitasa(2, qrAlvMemo, p);
        p = p && TervixCommonTools::TaskaParam.KotAlvEgyben && alvJog();
    };
    TQRBand* cb4 = UjBand(rbChild, RtaL("ChildBand4"), 16, cb12);
    Cimke(cb4, QString(), 0, 0, 718, RtaL("A pontos gerincmérethez modell készítés szükséges!"), 8, true);
    cb4->BeforePrint = [t](TQRBand*, bool& p) { p = RtaB(t, "modell"); };
    TQRBand* cb25 = UjBand(rbChild, RtaL("ChildBand25"), 16, cb4);
    Adat(cb25, QString(), 0, 0, 718, [t] { return RtaL("Műszaki példány: ") + RtaS(t, "muszaki") + RtaL(" pld"); });
    cb25->BeforePrint = [t](TQRBand*, bool& p) { p = RtaI(t, "muszaki") > 0; };

    // Subcontracting.
    auto* alv = UjSub(RtaL("Alvdetail"), ktgsql, nullptr, 16);
    TQRBand* afej = UjBand(rbGroupHeader, RtaL("QRBand3"), 38);
    alv->HeaderBand = afej;
    alv->PrintIfEmpty = true;
    SzekcioCim(afej, RtaL("QRLabel55"), 0, 2, 718, RtaTr("Alvállalkozó"));
    for (const auto& [c, x] : {std::pair{"Művelet", 150.0}, std::pair{"Mennyiség", 450.0}, std::pair{"Megjegyzés", 560.0}})
        Cimke(afej, QString(), x, 22, 100, RtaTr(c), 7, true);
    // Decides whether the section title is worth printing, which means looking ahead: a temporary
    // filter finds out if there is a subcontracted line, and the note is loaded to see if it has
    // content. Either is enough, provided the two sections are not merged.
    afej->BeforePrint = [this, alvJog](TQRBand*, bool& p) {
        ktgsql->SetFilter(RtaL("muvelet=8"));
        ktgsql->SetFiltered(true);
        ktgsql->First();
        const bool van = !ktgsql->Eof();
        bool memo = false;
        RLK()->QRRichText_Beallitasa(2, qrAlvMemo2, memo);
        p = !TervixCommonTools::TaskaParam.KotAlvEgyben && (van || memo);
        // The list that follows uses the same query. It has to find it without the filter and on
        // the first row, as if nothing had been looked up.
        ktgsql->SetFiltered(false);
        ktgsql->First();
    };
    KtgSor(alv, RtaL("alvktg"), true);
    alv->BeforePrint = [this](TQRBand*, bool& p) {
        p = !TervixCommonTools::TaskaParam.KotAlvEgyben && RtaI(ktgsql, "muvelet") == 8;
    };
    TQRBand* afoot = UjBand(rbGroupFooter, RtaL("QRBand4"), 16);
    alv->FooterBand = afoot;
    qrAlvMemo2 = afoot->Add<TQRRichText>(RtaL("qrAlvMemo2"));
    qrAlvMemo2->SetBounds(0, 0, 718, 16);
    qrAlvMemo2->AutoStretch = true;
    afoot->BeforePrint = [this, alvJog](TQRBand*, bool& p) {
        RLK()->QRRichText_Beallitasa(2, qrAlvMemo2, p);
        p = p && !TervixCommonTools::TaskaParam.KotAlvEgyben && alvJog();
    };

    // Articles of the job bag.
    auto* cikk = UjSub(RtaL("bandTaskacikkek"), Taskacikkek, nullptr, 16);
    TQRBand* cfej = UjBand(rbGroupHeader, RtaL("bandTaskaCikkfej"), 16);
    cikk->HeaderBand = cfej;
    const std::pair<const char*, double> ccimek[] = {{"#", 0},          {"Cikkszám", 30}, {"Megnevezés", 130},
                                                      {"Mennyiség", 330}, {"Méret", 400},  {"Prod.", 490},
                                                      {"Vonalkód", 540},  {"Rend.szám", 640}};
    for (const auto& [c, x] : ccimek)
        Cimke(cfej, QString(), x, 0, 90, RtaTr(c), 7, true);
    const std::pair<const char*, double> cmezok[] = {{"sorszam", 0},  {"cikkszam", 30}, {"nev", 130}, {"db", 330},
                                                      {"produkcio", 490}, {"ean", 540}, {"rendszam", 640}};
    // The article name at 130 gets the wider column of 200, the rest 78.
    for (const auto& [m, x] : cmezok)
        Adat(cikk, QString(), x, 0, x == 130 ? 200 : 78, [this, m] { return RtaS(Taskacikkek, m); }, 7);
    Adat(cikk, RtaL("QRDBText172"), 400, 0, 90, [this] {
        QString s = RtaN(Taskacikkek, "meretx") + u'x' + RtaN(Taskacikkek, "merety");
        if (RtaD(Taskacikkek, "meretz") > 0)
            s += u'x' + RtaN(Taskacikkek, "meretz");
        return s;
    }, 7);

    // Related job bags.
    auto* al = UjSub(RtaL("QRSubDetail2"), AltaskaSQL, nullptr, 16);
    TQRBand* alfej = UjBand(rbGroupHeader, RtaL("QRBand1"), 16);
    al->HeaderBand = alfej;
    for (const auto& [c, x] : {std::pair{"Altáska száma", 0.0}, std::pair{"Cím", 150.0}, std::pair{"Mennyiség", 500.0}})
        Cimke(alfej, QString(), x, 0, 120, RtaTr(c), 7, true);
    Adat(al, QString(), 0, 0, 150, [this] { return RtaS(AltaskaSQL, "taskaszam"); });
    Adat(al, QString(), 150, 0, 350, [this] { return RtaS(AltaskaSQL, "cim"); });
    Adat(al, QString(), 500, 0, 80, [this] { return RtaEzres(RtaD(AltaskaSQL, "pld")); });
    // Types 1 and 3 come from the branches of AltaskaSQL and have wordings of their own; for the
    // other two the repeat kind of the related bag says how it is connected.
    Adat(al, RtaL("QRDBText208"), 580, 0, 138, [this] {
        const int tip = RtaI(AltaskaSQL, "tipus");
        return tip == 1 ? RtaTr("Főtáska") : tip == 3 ? RtaTr("Közös projekt")
                                                      : dmKonstansok::TaskaUtanNev(RtaI(AltaskaSQL, "utan"));
    });

    // Closing block.
    TQRBand* sum = UjBand(rbSummary, RtaL("QRBand6"), 0);
    TQRBand* mond = UjBand(rbChild, RtaL("Mondrivekband"), 16, sum);
    Adat(mond, QString(), 0, 0, 718,
         [t] { return RtaL("Kiinduló ajánlat száma: ") + RtaS(t, "ajanlat") + u'\\' + RtaS(t, "verzio"); });
    TQRBand* cb21 = UjBand(rbChild, RtaL("ChildBand21"), 22, mond);
    SzekcioCim(cb21, RtaL("qrCsomSzall"), 0, 2, 718, RtaTr("Csomagolás - Szállítás"));
    TQRBand* cb1 = UjBand(rbChild, RtaL("ChildBand1"), 16, cb21);
    Adat(cb1, QString(), 0, 0, 400, [t] { return RtaL("Csomagolás: ") + RtaS(t, "CSOMAGOLAS"); });
    Adat(cb1, RtaL("QRDBText149"), 400, 0, 150, [t] { return RtaL("Tömeg: ") + RtaN(t, "SULY") + RtaL(" kg"); });
    // Weight of one copy in grams: 250 kg for 5000 copies is 250 * 1000 / 5000 = 50. Below one
    // copy nothing is printed, which also prevents a division by zero.
    Adat(cb1, RtaL("QRDBText216"), 550, 0, 168, [t] {
        const double pld = RtaD(t, "pld");
        return pld < 1 ? QString() : TervixUtils::SzamFormazas(2, RtaD(t, "suly") * 1000 / pld) + RtaL(" g/pld");
    });
    TQRBand* cb30 = UjBand(rbChild, RtaL("ChildBand30"), 16, cb1);
    Adat(cb30, RtaL("QRLabel175"), 0, 0, 718, [t] {
        return RtaL("Szállít: ") + (RtaB(t, "szallit") ? TervixCommonTools::Nyomda.nev : RtaTr("Megrendelő"));
    });
    cb30->BeforePrint = [](TQRBand*, bool& p) { p = !TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda431Kod()); };
    TQRBand* cb19 = UjBand(rbChild, RtaL("ChildBand19"), 16, cb30);
    TQRLabel* doboz = Cimke(cb19, RtaL("adatDoboz"), 0, 0, 718, QString());
    // The description comes back through d. The line needs the technology, a successful look-up
    // and a text that is not empty.
    cb19->BeforePrint = [t, doboz](TQRBand*, bool& p) {
        QString d;
        p = Technologiak[20] && MunkaDobozok::MunkaDobozokLeiras(RtaI(t, "kod"), d) && !d.isEmpty();
        doboz->Caption = RtaL("Gyűjtődoboz: ") + d;
    };
    TQRBand* csm = UjBand(rbChild, RtaL("bandCsomagmemo"), 16, cb19);
    qrszallmemo = csm->Add<TQRRichText>(RtaL("qrszallmemo"));
    qrszallmemo->SetBounds(0, 0, 718, 16);
    qrszallmemo->AutoStretch = true;
    // The delivery note is loaded here, ahead of its own band, because the title may depend on it:
    // csm comes later in the chain and is switched on or off from this result. At the 114 family
    // the title is left out together with the note.
    cb21->BeforePrint = [this, csm](TQRBand*, bool& p) {
        bool van = false;
        RLK()->QRRichText_Beallitasa(3, qrszallmemo, van);
        csm->Enabled = van;
        if (TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda114Kod()))
            p = van;
    };
    TQRBand* cb29 = UjBand(rbChild, RtaL("ChildBand29"), 16, csm);
    TQRLabel* fscr = Cimke(cb29, RtaL("QRLabel165"), 0, 0, 718, RtaL("A termék FSC minőségű alapanyagra készül."));
    // The wording depends on the certificate type; with no type the caption is left as it is.
    cb29->BeforePrint = [this, t, fscr](TQRBand*, bool& p) {
        p = TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda431Kod()) && RtaB(t, "fsc");
        const QString ft = RtaS(t, "fsctipus");
        if (!ft.isEmpty())
            fscr->Caption = (PEFCVagyEcolabel() ? ft : RtaL("FSC - ") + ft) +
                            RtaL(" sablonból választott raklap címkét használni!");
    };
    TQRBand* cb2 = UjBand(rbChild, RtaL("ChildBand2"), 16, cb29);
    Adat(cb2, RtaL("qrEgyeztetes"), 0, 0, 718, [t] {
        QString s;
        // A type that was not filled in reads as 0 and prints the first wording, that the customer
        // takes any surplus.
        switch (RtaI(t, "tobbletatvesztipus")) {
        case 0: s = RtaTr("A megrendelő bármennyi többletet átvesz"); break;
        case 1: s = RtaTr("A megrendelő nem vesz át többletet"); break;
        case 2: s = RtaTr("A megrendelő átvesz max. ennyi példányt:") + u' ' + RtaS(t, "tobbletdb"); break;
        case 3: s = RtaTr("Mennyiségtől függ, rákérdezni"); break;
        case 5: s = RtaTr("Nincs még egyeztetve a megrendelővel"); break;
        default: s = RtaS(t, "SZAM");
        }
        return RtaL("Többlet: ") + s;
    });
    cb2->BeforePrint = [](TQRBand*, bool& p) {
        p = !TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda366Kod()) &&
            !TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda369Kod()) &&
            !TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda379Kod());
    };
    TQRBand* szla = UjBand(rbChild, RtaL("bandSZamla"), 16, cb2);
    // Billing data falls back field by field to the general address. A partner with a billing town
    // but no billing street gets the two mixed.
    Adat(szla, QString(), 0, 0, 718, [t] {
        const QString nev = !RtaS(t, "ceg").isEmpty() ? RtaS(t, "ceg") : RtaS(t, "partnernev");
        auto vagy = [t](const char* a, const char* b) { return !RtaS(t, a).isEmpty() ? RtaS(t, a) : RtaS(t, b); };
        return RtaL("Számlázás: ") + nev + RtaL("  ") + vagy("isz", "zip") + u' ' + vagy("varos", "city") +
               RtaL(", ") + vagy("utca", "street");
    });
    TQRBand* cb5 = UjBand(rbChild, RtaL("ChildBand5"), 36, szla);
    // The time is taken when the label prints. Prepare switches the label off for archive copies
    // and at one installation family.
    QRSysData2 = Adat(cb5, RtaL("QRSysData2"), 0, 0, 360, [t] {
        QString s = RtaTr("Nyomtatva") + RtaL(": ") + FormatDateTime(RtaL("yyyy.mm.dd. hh:nn"), Now());
        if (TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda431Kod()))
            s += u' ' + dmKonstansok::TaskaAllapotNev(RtaI(t, "allapot"));
        return s;
    });
    auto nev = [](int kod) { return GuiAdatmodul ? GuiAdatmodul->FelhasznaloNev(kod) : QString(); };
    Adat(cb5, RtaL("QRDBText25"), 360, 0, 358, [t, nev] { return RtaL("Készítette: ") + nev(RtaI(t, "userkod")); });
    Adat(cb5, RtaL("QRDBText78"), 0, 18, 360, [t, nev] {
        const QString n = nev(RtaI(t, "ugyintezo"));
        return RtaL("Kapcsolattartó: ") + (n.isEmpty() ? RtaTr("Nincs") : n);
    });
    Adat(cb5, RtaL("qGyekes"), 360, 18, 358, [t, nev] { return RtaL("Kereskedő: ") + nev(RtaI(t, "kereskedo")); });
    // The last lines of the sheet are reached, so the footer of this page no longer announces a
    // continuation.
    cb5->BeforePrint = [this](TQRBand*, bool&) { FFolyt = false; };
    TQRBand* pel = UjBand(rbChild, RtaL("bandPelmos"), 40, cb5);
    const std::pair<const char*, double> alairas[] = {
        {"Gyártáselőkészítő", 0}, {"Térképészeti Ágazati Igazgató", 240}, {"Osztályvezető", 480}};
    for (const auto& [c, x] : alairas) {
        Cimke(pel, QString(), x, 0, 230, RtaL("................................"));
        Cimke(pel, QString(), x, 18, 230, RtaL(c));
    }
}

// ------------------------------------------------------------------ installation set-up

void TRTaskaAlapForm::TelepitesBeallitas()
{
    using namespace TervixCommonTools;
    // Adapts the finished layout to the installation, once, at the end of FormCreate. Later
    // statements override earlier ones: the caption of the binding section is set in general, then
    // for the 369 family, then for packaging printers. A new rule has to be placed with that order
    // in mind.
    const TTaskaParam& tp = TaskaParam;
    // Three look-ups by name: a control, a label, a band. The helpers felirat and be skip a name
    // that is not found, but the results of b, and of l in the font loop, are used directly and
    // need an existing name.
    auto c = [this](const char* n) { return FReport->FindControl(RtaL(n)); };
    auto l = [this](const char* n) { return qobject_cast<TQRLabel*>(FReport->FindControl(RtaL(n))); };
    auto b = [this](const char* n) { return Band(RtaL(n)); };
    auto felirat = [l](const char* n, const QString& s) {
        if (TQRLabel* x = l(n))
            x->Caption = s;
    };
    auto be = [c](const char* n, bool on) {
        if (TQRPrintable* x = c(n))
            x->Enabled = on;
    };
    const bool n237 = IsNyomda(237), n114 = IsNyomda(Nyomda114Kod()), n427 = IsNyomda(Nyomda427Kod()),
               n431 = IsNyomda(Nyomda431Kod()), n372 = IsNyomda(Nyomda372Kod()), n366 = IsNyomda(Nyomda366Kod());

    qCeg->Enabled = Nyomda.TobbCeg;
    b("bandPelmos")->Enabled = IsNyomda(352);
    felirat("cimkeKoteszetGroup", tp.KotAlvEgyben ? RtaTr("Kötészet - Alvállalkozó") : RtaTr("Kötészet"));
    if (!tp.KeszmeretFelirat.isEmpty())
        felirat("cimkeVagottMeret", tp.KeszmeretFelirat);
    felirat("cimkeBruttoIv", tp.bruttoIvszam ? RtaTr("Bruttó ív") : RtaTr("Nettó ív"));
    b("bandTaskaCikkfej")->Enabled = b("bandTaskacikkek")->Enabled = true;
    be("qrdbt_kvlibra_fokszla", false);
    if (TervixTaskaBtn::DodezKapcsolatAktiv()) {
        be("qrdbt_kvlibra_fokszla", true);
        felirat("cimkeMinta", RtaL("MINTA"));
    }
    if (IsNyomda(Nyomda488Kod()))
        for (const char* n : {"QRDBText1", "QRDBText100"})
            l(n)->Font.PointSize = 13;
    if (n366 || n372)
        felirat("CimkeNev", RtaL("KAPCSOLATTARTÓ"));
    if (IsNyomda431())
        felirat("CimkeNev", RtaL("KONTAKT"));
    b("QornFejlec")->Enabled = n237;
    be("AdatCtplemez", n237);
    b("Morvakfejlec")->Enabled = n114;
    // One of three heads stays on: the plain one, that of 237 or that of the 114 family. The bands
    // that are switched off remain links of the chain, so the lines after them still print.
    b("Fejlec")->Enabled = b("Fejlec2")->Enabled = !n237 && !n114;
    for (const char* n : {"cimkeVevokod", "adatVevokod", "cimkeFilmszam", "adatfilmszam"})
        be(n, n372);
    be("adatKotivek", n427);
    if (n427) {
        // The whole head repeats on every page.
        b("PageHeaderBand1")->Enabled = false;
        b("PageHeaderBand1")->SetBandType(rbTitle);
        b("Fejlec")->SetBandType(rbPageHeader);
        felirat("cimkeMinta", RtaL("HOZOTT ANYAG"));
    }
    b("bandPelmosBorito")->Enabled = n431;
    // At the 114 family both captions change, since GepteremInit has exchanged the contents of the
    // two columns; at 5090 just the right one does, as there its content alone is different.
    if (IsNyomda(5090))
        felirat("cimkeKotIv", RtaTr("Bruttó ív"));
    else if (n114 && !n431) {
        felirat("cimkeKotIv", RtaTr("Bruttó ív"));
        felirat("cimkeBruttoIv", RtaTr("Kötészetnek"));
    }
    b("Mondrivekband")->Enabled = IsNyomda(392);
    // The same condition decides in Prepare whether TagPapirSQL is opened, so these bands are on
    // when there can be data for them.
    const bool lep = Technologiak[9] || Technologiak[6];
    b("bandLeporelloNyomas")->Enabled = b("bandLeporelloAnyag")->Enabled = lep;
    b("bandLeporelloELo")->Enabled = Technologiak[9];
    // Where contact data is to be left out, the name disappears with its caption. Phone and e-mail
    // go too, except at the 366 family, which keeps them.
    const bool kontakt = !tp.KontaktAdatNelkul || n366;
    for (const char* n : {"cimkeNevTel", "adatNevTel", "cimkeNevEmail", "adatNevEmail"})
        be(n, kontakt);
    if (tp.KontaktAdatNelkul) {
        be("CimkeNev", false);
        be("adatNev", false);
    }
    b("qrbKasir")->Enabled = Technologiak[11];
    b("KKotBand")->Enabled = (Technologiak[1] || Technologiak[29]) && !n237;
    const bool n331 = IsNyomda(331);
    if (n331)
        felirat("QRLabel47", RtaL("NYOMÁS"));
    // Installation 331 prints no part rows in the prepress section; the caption row for the cost
    // lines and the billing line appear there instead.
    b("bandEloTetel")->Enabled = b("bandELoIves")->Enabled = !n331;
    b("bandEloDigit")->Enabled = b("bandSZamla")->Enabled = n331;
    // This family counts kinds and pieces, not pages and forms, so the captions change and the
    // imposition fields go. Turning off cimkeTerjedelem also keeps adatNyomasMeret hidden, because
    // the pressroom handler looks at that caption.
    if (TNyomdaProfil::Aktualis().Csalad325485()) {
        be("cimkeTerjedelem", false);
        for (const char* n : {"adatTerjedelem", "cimkeEloKiloves", "adatEloKiloves", "adatNyomasKiloves",
                              "adatNyomasMeret", "cimkeNyomasKiloves"})
            be(n, false);
        felirat("cimkeElopapirmeret", RtaTr("Nyomási méret"));
        felirat("cimkeNyomaspapirmeret", RtaTr("Nyomási méret"));
        felirat("cimkeEloOldal", RtaTr("Féle"));
        felirat("cimkeEloforma", RtaTr("Db"));
        felirat("cimkeNyomdaOldal", RtaTr("Féle/db"));
        felirat("cimkeMinta", RtaL("GRAFIKA"));
    }
    if (IsNyomda(Nyomda369Kod())) {
        felirat("cimkeLemez", RtaL("Szita"));
        felirat("cimkeKoteszet", RtaL("UTÓMUNKA"));
        felirat("cimkeKoteszetGroup", tp.KotAlvEgyben ? RtaTr("Utómunka - Alvállalkozó") : RtaTr("Utómunka"));
    }
    if (IsNyomda(5099) || IsNyomda(Nyomda364Kod()))
        for (const char* n : {"ElokeszitesHeader", "bandELoIves", "bandEloTetel", "ChildBand20"})
            b(n)->Enabled = false;
    if (IsCsomagoloNyomda()) {
        be("adatgm2", false);
        felirat("cimkeGepterem", RtaL("GYÁRTÁS"));
        felirat("cimkeKoteszetGroup", RtaL("MŰVELETEK"));
        felirat("cimkeNyomdaOldal", RtaTr("Darab/Szett"));
        for (const char* n : {"cimkeNyomasKiloves", "adatNyomasKiloves", "cimkeAnyagle", "adatAnyagle"})
            be(n, false);
    }
    // A pure binding job drops the pressroom and lists its parts with their papers. Enabling
    // bandElokotTetel is also the sign by which the normal part row suppresses itself, so the two
    // lists do not both print.
    if (tp.KoteszetiTaska) {
        for (const char* n : {"bandGepteremHeader", "subGepterem", "bandELoIves"})
            b(n)->Enabled = false;
        b("bandELokoteszet")->Enabled = true;
        b("bandElokotTetel")->Enabled = true;
        felirat("cimkeElokeszites", RtaTr("Tagok"));
    }
    for (const char* n : {"cimkeElokeszites", "QRLabel14", "cimkeGepterem", "QRLabel56", "cimkeKoteszetGroup",
                          "QRLabel55", "qrCsomSzall"})
        if (TQRLabel* x = l(n)) {
            x->Color = tp.NegativCimek ? QColor(Qt::black) : QColor(Qt::white);
            x->Font.Color = tp.NegativCimek ? QColor(Qt::white) : RtaWinSzin(328965);
        }
    if (n427)
        if (TQRLabel* x = l("QRDBText147"))
            x->Font.PointSize = 8;
}

// ------------------------------------------------------------------ shared routines

QString TRTaskaAlapForm::getTagSQLNev(TDataSet* d) const
{
    // Names a row in three steps: tipusnev if the query has it, the part's own text, and then the
    // type's name unless that is "Nincs". It works on the parts and on the extra papers alike,
    // which is why it takes the dataset and tests for the column.
    if (RtaVan(d, "tipusnev") && !RtaS(d, "tipusnev").isEmpty())
        return RtaS(d, "tipusnev");
    if (!RtaS(d, "megj").isEmpty())
        return RtaS(d, "megj");
    return RtaNincsUres(RtaS(d, "Tipnev"));
}

QString TRTaskaAlapForm::TagNevKodbol(int TagKod) const
{
    // Reads the names collected by Prepare, so a cost line or a die can name its part without
    // moving TagSQL away from the row the enclosing band needs. An unknown key gives empty text.
    const auto it = FTagNevek.find(TagKod);
    return it == FTagNevek.end() ? QString() : it->second;
}

QString TRTaskaAlapForm::TipusMasodikSor(bool Mennyiseggel) const
{
    // Prints what sets the part apart from the job. A size equal to the product's is left out.
    // With Mennyiseggel a differing quantity replaces the size: 2 pieces in 5000 copies give "10
    // 000 db", while 1 piece leaves the size. Callers hide the label when the result is empty.
    const TDataSet* g = TagSQL;
    const bool csalad = TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda369Kod()) ||
                        TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda379Kod());
    QString s;
    if (RtaI(g, "techkod") != 12 && !csalad &&
        (RtaD(g, "meretx") != RtaD(FTaskaSQL, "meretx") || RtaD(g, "merety") != RtaD(FTaskaSQL, "merety")))
        s = RtaN(g, "meretx") + u'x' + RtaN(g, "merety");
    if (Mennyiseggel) {
        const double db = double(TervixUtils::FelfeleKerekit(
            RtaD(g, "db") * (RtaB(g, "FixPld") ? 1.0 : RtaD(FTaskaSQL, "Pld")), 1e-9));
        if (db != RtaD(FTaskaSQL, "pld") && !csalad)
            s = RtaEzres(db) + u' ' + RtaTr("db");
    }
    return s;
}

QString TRTaskaAlapForm::GetTobbPalyaSzin() const
{
    const TDataSet* g = TagSQL;
    if (RtaI(g, "techkod") != 10 || RtaD(g, "palya") <= 1)
        return QString();
    // A fraction counts as a further web, so 2.5 gives 3. The small deduction keeps 2 with
    // floating-point noise from becoming 3.
    const int n = int(std::ceil(RtaD(g, "palya") - 1e-9));
    QString s;
    for (int k = 2; k <= n; ++k) {
        // The column names are built from the side and the web: for web 2 they are Szin12 and
        // Szin22, for web 3 Szin13 and Szin23. Web 1 is left out because its colours print ahead
        // of this text.
        const QByteArray a = "Szin1" + QByteArray::number(k), b = "Szin2" + QByteArray::number(k);
        s += u' ' + RtaS(g, a.constData()) + u'+' + RtaS(g, b.constData());
    }
    s = s.trimmed();
    // A leading blank separates the text from the colours before it; an empty result stays without
    // one.
    return s.isEmpty() ? s : u' ' + s;
}

QString TRTaskaAlapForm::GetFotojel() const
{
    const int tk = RtaI(TagSQL, "techkod");
    if (tk != 12 && tk != 40 && tk != 42 && tk != 43)
        return QString();
    // A dash means that no mark is wanted and prints nothing, whereas an empty field is printed as
    // "NINCS". A code outside the list leaves the caption without a word after it.
    const QString f = RtaS(TagSQL, "fotojel");
    if (f == RtaL("-"))
        return QString();
    const QString t = f == RtaL("B")    ? RtaL(" BAL")
                      : f == RtaL("J")  ? RtaL(" JOBB")
                      : f == RtaL("BJ") ? RtaL(" MIND")
                      : f == RtaL("K")  ? RtaL(" KÖZÉP")
                      : f.isEmpty()     ? RtaL(" NINCS")
                                        : QString();
    return RtaL(" Fj.: ") + t;
}

QString TRTaskaAlapForm::GetFlexoExtrak(int TagKod) const
{
    // A query of its own without an owner, released when the function returns. It runs once per
    // call, so a band that tests and then prints the text reads it twice.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, RtaL("select flxExtra.nev from taggepktg inner join tervixszotar flxExtra "
                      "on flxExtra.kod = taggepktg.extrakod where tag=:tag order by taggepktg.kod")));
    q->ParamByName(RtaL("tag"))->SetAsInteger(TagKod);
    q->Open();
    QStringList l;
    for (; !q->Eof(); q->Next())
        l << RtaS(q.get(), "nev");
    return l.join(u' ');
}

void TRTaskaAlapForm::SetKiemeltMuvelet(TQRPrintable* c) const
{
    // Sets both states, not just the highlighted one: the label is used for row after row and
    // would otherwise stay red and bold.
    const bool k = RtaB(ktgsql, "kiemelt");
    c->Font.Bold = k;
    c->Font.Color = k ? RtaWinSzin(255) : QColor(Qt::black);
}

QString TRTaskaAlapForm::Setvedett(const QString& s) const
{
    // The column may be missing from the job row, in which case the text is passed through
    // unchanged.
    return RtaVan(FTaskaSQL, "vedett") && RtaB(FTaskaSQL, "vedett") ? RtaTr("VÉDETT TERMÉK") : s;
}

double TRTaskaAlapForm::px() const
{
    // Width of the half web, rounded up: a paper 999 wide gives 500. A whole number of webs, or
    // none, gives 0, and MasikPalya does not print then.
    const double palya = RtaD(TagSQL, "palya");
    return palya > 0 && palya != std::floor(palya) ? std::ceil(RtaD(TagSQL, "papirx") / 2) : 0;
}

double TRTaskaAlapForm::px2() const
{
    // For several webs the widths are added up, and those not filled in count as 0. Sheet
    // technologies use the single width even if a web count is stored.
    const int tk = RtaI(TagSQL, "techkod");
    if (!TervixCommonTools::IsIvesTechKod(tk) && RtaD(TagSQL, "palya") > 1)
        return RtaD(TagSQL, "Papirx") + RtaD(TagSQL, "Papirx2") + RtaD(TagSQL, "Papirx3") + RtaD(TagSQL, "Papirx4");
    return RtaD(TagSQL, "Papirx");
}

bool TRTaskaAlapForm::PEFCVagyEcolabel() const
{
    // PEFC has to be written in capitals to be found, Ecolabel in whatever case. A yes means that
    // the type is printed without FSC in front.
    const QString f = RtaS(FTaskaSQL, "fsctipus");
    return f.contains(RtaL("PEFC")) || f.toUpper().contains(RtaL("ECOLABEL"));
}

double TRTaskaAlapForm::AlapIvszam() const
{
    // One setting decides between gross and net sheets for the press columns, and
    // TelepitesBeallitas names the column by it.
    return TervixCommonTools::TaskaParam.bruttoIvszam ? RtaD(TagSQL, "BIv") : RtaD(TagSQL, "NIv");
}

QString TRTaskaAlapForm::HengerNevKereses()
{
    // The query is created at the first need and kept by the form; afterwards just the parameters
    // change between parts.
    if (!FHengerQuery)
        FHengerQuery = CreateTervixQuery(this, RtaL("select nev from hengerek where gep=:gep and meret=:meret"));
    FHengerQuery->Close();
    FHengerQuery->ParamByName(RtaL("gep"))->SetAsInteger(RtaI(TagSQL, "gep"));
    FHengerQuery->ParamByName(RtaL("meret"))->SetAsFloat(RtaD(TagSQL, "henger"));
    FHengerQuery->Open();
    const QString n = RtaS(FHengerQuery, "nev");
    // When the cylinder is named by its size the roll line already shows that figure, so nothing
    // is returned.
    return n == RtaN(TagSQL, "henger") ? QString() : n;
}

// Writes the chosen fields of the current row to the log, one per line. Line breaks inside a value
// become blanks to keep it so. A failure is logged and swallowed, because a diagnostic entry must
// not stop the job bag from printing.
void TRTaskaAlapForm::AdathalmazSorNaplozas(TDataSet* d, const QStringList& Mezok)
{
    try {
        QString s = RtaL("Táskakép adathalmaz napló:") + d->objectName() + RtaL("\r\n");
        for (const QString& m : Mezok) {
            const TField* f = d->FindField(m);
            s += m + u'=' + (f ? f->AsString().replace(u'\r', u' ').replace(u'\n', u' ') : QString()) + RtaL("\r\n");
        }
        Naploz(s);
    } catch (const std::exception& e) {
        Naploz(RtaL("Táskakép adathalmaz napló készítési hiba: ") + QString::fromUtf8(e.what()));
    }
}

void TRTaskaAlapForm::RiportAdathalmazokBezarasa()
{
    QString s = RtaL("Riport adathalmazok bezárása.");
    for (TTervixQuery* q : {FTaskaSQL, TagSQL, ktgsql, StancSQL, IrkaSQL, ktablasql, KasirSQL, TagPapirSQL, Taskacikkek,
                            BLSQL, SzinekSQL, SzitaSQL, levezetes, AltaskaSQL, AnyagSQL, Flxszinek, Taskawambrel,
                            flxkasiranyag}) {
        q->Close();
        // Filters hold the key of a part of the last job. Left on, they would hide the rows of the
        // next job after the queries are opened again.
        q->SetFiltered(false);
        s += RtaL("\r\n - adathalmaz bezárás: ") + q->objectName() + RtaL(" - kész.");
    }
    Naploz(s + RtaL("\r\nMinden bezárva."));
}

// ------------------------------------------------------------------ the rendering cycle

bool TRTaskaAlapForm::Prepare(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv)
{
    using namespace TervixCommonTools;
    // Loads a job bag for printing. It first closes what an earlier job has left, then opens the
    // job row and the lists that depend on it. An unknown number returns false with the message in
    // vHibauzenet; in that case the queries stay closed.
    Naploz(RtaL("Táska nyomtatási kép előkészítés kezdete: ") + tsz + RtaL(" archív: ") +
           (Archiv ? RtaL("Igen") : RtaL("Nem")));
    vHibauzenet.clear();
    RiportAdathalmazokBezarasa();
    // Pages of an earlier job bag are not this one's.
    FReport->ClearPrepared();
    FArchiv = Archiv;
    QRSysData2->Enabled = !Archiv && !IsNyomda(Nyomda366Kod());
    for (TQRLabel* l : FHelyorzok)
        l->Enabled = false;
    ReopenByParam(FTaskaSQL, RtaL("tsz"), tsz, true);
    if (FTaskaSQL->IsEmpty()) {
        NaplozHiba(RtaL("Ismeretlen táskaszám!"));
        FTaskaSQL->Close();
        IsmeretlenTaskaszamHiba(aMutassaAHibat, vHibauzenet);
        return false;
    }
    Naploz(RtaL("Táska rekordok száma: ") + QString::number(kxdstools::SafeRecordCount(FTaskaSQL)));
    // This query has two parameters, both taking the printed number, so it is opened by hand and
    // not through ReopenByParam.
    AltaskaSQL->Close();
    AltaskaSQL->ParamByName(RtaL("taskaszam"))->SetAsString(tsz);
    AltaskaSQL->ParamByName(RtaL("szam"))->SetAsString(tsz);
    AltaskaSQL->Open();
    Naploz(RtaL("Altáska rekordok száma: ") + QString::number(kxdstools::SafeRecordCount(AltaskaSQL)));
    // If the one related bag found is the one this bag refers to, the list would add nothing to
    // the repeat line in the head. Closing the query leaves its band without rows. Bags with utan
    // 4 keep the list.
    if (kxdstools::SafeRecordCount(AltaskaSQL) == 1 && RtaI(AltaskaSQL, "tipus") == 1 && RtaI(FTaskaSQL, "utan") != 4) {
        Naploz(RtaL("Altáska bezárása."));
        AltaskaSQL->Close();
    }
    Taskaszam = RtaS(FTaskaSQL, "taskaszam");
    // Two keys are in use from here on: Taskakod is the bag's own key, kod that of its munka row.
    // The lists of parts, costs and dies take the second; the sheet order and the articles take
    // the first.
    Taskakod = RtaI(FTaskaSQL, "szam");
    Naploz(RtaL("Táska rekord. Azo: ") + QString::number(Taskakod) + RtaL(" / Táskaszám: ") + Taskaszam);
    const int kod = RtaI(FTaskaSQL, "kod");
    // Reopens a list and logs how many rows it has, which shows in the log why a section of the
    // sheet came out empty.
    auto nyit = [kod](TTervixQuery* q, const char* par, int ertek, const char* szoveg) {
        ReopenByParam(q, RtaL(par), ertek, true);
        Naploz(RtaL(szoveg) + QString::number(kxdstools::SafeRecordCount(q)));
    };
    ReopenByParam(TagSQL, RtaL("munkakod"), kod, true);
    Naploz(RtaL("Munka kód: ") + QString::number(kod) + RtaL(" Tagok száma: ") +
           QString::number(kxdstools::SafeRecordCount(TagSQL)));
    // Collects the part names in one pass before printing begins. Afterwards TagSQL is put back to
    // the first row, where the head and the first list expect it.
    FTagNevek.clear();
    for (TagSQL->First(); !TagSQL->Eof(); TagSQL->Next())
        FTagNevek[RtaI(TagSQL, "kod")] = getTagSQLNev(TagSQL);
    TagSQL->First();
    // Dies belong to parts, so for a job without parts the query is not opened and a zero is
    // logged in its place.
    if (!TagSQL->IsEmpty())
        nyit(StancSQL, "munkakod", kod, "Stanc rekordszám: ");
    else {
        StancSQL->Close();
        Naploz(RtaL("Stanc rekordszám: 0"));
    }
    nyit(ktgsql, "munkakod", kod, "Ktg rekordszám: ");
    nyit(IrkaSQL, "taskaszam", Taskakod, "Irka rekordszám: ");
    // The lists of optional technologies are left closed when the technology is not in use. The
    // field readers and the bands cope with that, as a closed query reads as empty.
    if (Technologiak[1])
        nyit(ktablasql, "munkakod", kod, "Keménytábla rekordszám: ");
    if (Technologiak[9] || Technologiak[6])
        nyit(TagPapirSQL, "munkakod", kod, "Tag papír rekordszám: ");
    nyit(Flxszinek, "munkakod", kod, "Flexo színek rekordszám: ");
    if (Technologiak[11])
        nyit(KasirSQL, "munkakod", kod, "Kasír rekordszám: ");
    // The articles belong to finished goods: read where that table is.
    if (TervixQuery::TableExists(RtaL("taskacikkek")))
        nyit(Taskacikkek, "taska", Taskakod, "Táskacikkek rekordszám: ");
    nyit(SzitaSQL, "kod", kod, "Szita rekordszám: ");
    if (IsNyomda(Nyomda251Kod())) {
        // The booklet queries are opened at one installation family. Elsewhere they stay closed,
        // and the handlers that filter them test for this.
        ReopenByParam(BLSQL, RtaL("munkakod"), kod, true);
        AdathalmazSorNaplozas(BLSQL, {RtaL("kod"), RtaL("tag"), RtaL("gep"), RtaL("henger"), RtaL("palya"),
                                      RtaL("bhossz"), RtaL("tagtipus"), RtaL("tagnev"), RtaL("tagdb"), RtaL("tipnev"),
                                      RtaL("tagfixpld"), RtaL("gepnev")});
        ReopenByParam(SzinekSQL, RtaL("munkakod"), kod, true);
        if (TervixQuery::TableExists(RtaL("taskawambrel")))
            ReopenByParam(Taskawambrel, RtaL("taska"), Taskakod, true);
    }
    Naploz(RtaL("BL rekordszám: ") + QString::number(kxdstools::SafeRecordCount(BLSQL)));
    Naploz(RtaL("Szín rekordszám: ") + QString::number(kxdstools::SafeRecordCount(SzinekSQL)));
    // The totals are needed by these two families alone. The parameter szam takes the munka key
    // here.
    if (IsNyomda(Nyomda369Kod()) || IsNyomda(Nyomda379Kod()))
        nyit(AnyagSQL, "szam", kod, "Anyag rekordszám: ");
    Naploz(RtaL("Táska nyomtatási kép előkészítés vége."));
    return true;
}

// Releases the data and the prepared pages when the form is no longer needed for this job; Prepare
// has to run again before the next print.
void TRTaskaAlapForm::UnPrepare()
{
    RiportAdathalmazokBezarasa();
    FReport->ClearPrepared();
    Naploz(RtaL("Adathalmazok kézi bezárása a táska nyomtatás ablakon."));
    Naploz(RtaL(" - kész."));
}

void TRTaskaAlapForm::FReportBeforePrint()
{
    using namespace TervixCommonTools;
    Naploz(RtaL("Nyomtatás előkészítés kezdete."));
    // Preview and print can both run after one Prepare, so the log lines and the continuation flag
    // are reset here, at the start of a run, and not there.
    NaploSorok.clear();
    FFolyt = false;
    // Hands the job row to the note handling before the bands start, as their handlers ask for the
    // notes one by one.
    JegyzetekLetarolasa(FTaskaSQL);
    cimkeTervezett->Enabled = RtaB(FTaskaSQL, "terv");
    ktgsql->SetFiltered(false);
    const QString tsz = RtaS(FTaskaSQL, "taskaszam");
    // The code is drawn at four times the size of its place, 120 by 720 pixels for 30 by 180
    // units, and scaled down by Stretch, so that the bars stay sharp on paper. Without a number
    // the picture is cleared, which removes the one of the previous job.
    KodImage->Picture = tsz.isEmpty() ? QImage() : RtaVonalkod(tsz, QSize(30, 180) * 4);
    // The text of the QR code is composed from number, title, copies and pages. Where its head is
    // not in use the text is emptied.
    if (auto* qr = qobject_cast<TQRBarcode*>(FReport->FindControl(RtaL("qri_morvak_TaskaQR"))))
        qr->Text = IsNyomda(Nyomda114Kod())
                       ? Tfra_RMorvakQR16127::QRSzoveg(tsz, RtaS(FTaskaSQL, "cim"), RtaS(FTaskaSQL, "pld"),
                                                       RtaS(FTaskaSQL, "oldal"))
                       : QString();
    if (IsNyomda(Nyomda366Kod()))
        for (const char* n : {"QRDBText21", "QRDBText27", "QRDBText176", "QRDBText59", "adatNyomasMeret"})
            if (TQRPrintable* c = FReport->FindControl(RtaL(n)))
                c->Font.Bold = true;
    if (auto* vip = qobject_cast<TQRLabel*>(FReport->FindControl(RtaL("cimkeVIP"))); vip && !TaskaParam.VIPFelirat.isEmpty())
        vip->Caption = TaskaParam.VIPFelirat;
    AdjustScreenResBekapcsolas();
    if (RtaB(FTaskaSQL, "egyszerumod") && IsTekercsesTechKod(RtaI(FTaskaSQL, "egyszerutechmod")))
        for (const char* n : {"cimkeNyersIv", "cimkeAVagottMeret"})
            if (auto* c = qobject_cast<TQRLabel*>(FReport->FindControl(RtaL(n))))
                c->Caption = RtaTr("Szélesség");
    if (IsNyomda(Nyomda251Kod())) {
        Naploz(RtaL("Wambrel adatok bezárása."));
        Taskawambrel->Close();
    }
    Naploz(RtaL("Nyomtatás előkészítés vége."));
}

void TRTaskaAlapForm::FReportAfterPrint()
{
    Naploz(RtaL("Nyomtatás/megtekintés befejezés kezdete."));
    // Puts fitted labels back to their designed size and place. Without this the next run would
    // start from the shrunken or wrapped state the last row left, since WordWrap is not reset by
    // Illesztes.
    for (auto& [l, t] : FSzovegTulajdonsagok) {
        l->Font.PointSize = t.first;
        l->SetBounds(t.second.x(), t.second.y(), t.second.width(), t.second.height());
        l->WordWrap = false;
    }
    // The lines gathered while printing go to the log as one entry; the list is then emptied, so
    // that a second run does not repeat them.
    if (!NaploSorok.isEmpty())
        Naploz(RtaL("Napló: \r\n") + NaploSorok.join(RtaL("\r\n")));
    NaploSorok.clear();
    Naploz(RtaL("Nyomtatás/megtekintés befejezés vége."));
}
