/*
 * Lays out and fills a printed job-bag sheet with samples, prepress, materials and a production
 * block per part. The constructor creates the queries and then the bands, whose lambdas read the
 * query's current row at print time. Prepare opens the queries for one job and gathers the loss
 * percentages of its parts in FSzazalekok, so it must have returned true before the report runs.
 * BruttoMennyiseg turns net quantities into gross ones from that map. Several bands walk the same
 * dataset (TagSQL, ktgsql, TagBeepulo) and pick their rows in BeforePrint, so a change to one
 * query's rows touches more than one section.
 */
#include "jobsheets/rtaskavqnx.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "jobsheets/taskalapkozos.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"
#include "ui/guidatamodule.h"
#include "ui/kxquickreptools.h"

#include <QTextDocument>
#include <QVariant>

using TaskaLapKozos::Adat;
using TaskaLapKozos::B;
using TaskaLapKozos::Cimke;
using TaskaLapKozos::Ezres;
using TaskaLapKozos::F;
using TaskaLapKozos::Fejlecsav;
using TaskaLapKozos::FelhasznaloNev;
using TaskaLapKozos::I;
using TaskaLapKozos::Jegyzet;
using TaskaLapKozos::Lista;
using TaskaLapKozos::S;
using TaskaLapKozos::SetKiemeltMuvelet;
using TaskaLapKozos::Setvedett;
using TaskaLapKozos::Szakasz;
using TaskaLapKozos::TLap;
using TaskaLapKozos::Tized2;
using TaskaLapKozos::getTagSQLNev;
using TervixCommonTools::CrossTrans;

namespace {

// The literals hold accented Hungarian letters in UTF-8, hence fromUtf8 rather than a Latin-1
// conversion.
QString VqTx(const char* s) { return QString::fromUtf8(s); }
QString VqSzam(const TDataSet* d, const char* n) { return FloatToStr(F(d, n)); }
qint64 VqFel(double x) { return TervixUtils::FelfeleKerekit(x); }
// The blanks between the digit groups of the pattern can be left over in front of a small number,
// so the result is trimmed before a unit is joined to it.
QString VqFormaz(double x) { return FormatFloat(VqTx("# ### ##0.##"), x).trimmed(); }

// A part with tag_parent -1 stands at the top level; another value marks a part nested in another
// one. The material list, the part titles and the cut line depend on this test.
bool VqFoTag(const TDataSet* tag) { return I(tag, "tag_parent") == -1; }

// Kilograms of a count of sheets of size x × y mm at grammage g.
double VqKg(double Db, double x, double y, double g) { return Db * (x / 1000) * (y / 1000) * (g / 1000); }

// Cut size followed by a grain letter. With szipara set the letter in szi is printed as it is;
// otherwise H and K change places, in either letter case. So 450, 320 and "h" give "450 x 320  K",
// while with szipara the same row ends in "h". Without szipara, other values of szi add nothing.
QString VqVagottMeret(const TDataSet* tag)
{
    QString s = VqSzam(tag, "vagottx") + VqTx(" x ") + VqSzam(tag, "vagotty");
    const QString szi = S(tag, "szi");
    if (B(tag, "szipara"))
        s += VqTx("  ") + szi;
    else if (szi.compare(VqTx("H"), Qt::CaseInsensitive) == 0)
        s += VqTx("  K");
    else if (szi.compare(VqTx("K"), Qt::CaseInsensitive) == 0)
        s += VqTx("  H");
    return s;
}

// Gives HTML for a text that may be RTF, HTML or plain. RTF is first reduced to plain text. Plain
// text is escaped, so that a "<" in it is shown and not read as markup, and its line ends become
// <br>, since HTML would fold them into blanks. Text that already looks like HTML passes through
// unchanged.
QString VqRichHtml(const QString& t)
{
    if (t.startsWith(VqTx("{\\rtf"))) {
        QString sima;
        GuiAdatmodul->RTFSzovegge(t, false, sima);
        return sima.toHtmlEscaped().replace(u'\n', VqTx("<br>"));
    }
    return Qt::mightBeRichText(t) ? t : t.toHtmlEscaped().replace(u'\n', VqTx("<br>"));
}

// The same three kinds of text reduced to bare characters. The instruction band uses it to tell
// whether there is something to print: HTML made of empty paragraphs is not an empty string, but
// its plain text is blank once trimmed.
QString VqSimaSzoveg(const QString& t)
{
    if (t.startsWith(VqTx("{\\rtf"))) {
        QString sima;
        GuiAdatmodul->RTFSzovegge(t, false, sima);
        return sima;
    }
    if (Qt::mightBeRichText(t)) {
        QTextDocument d;
        d.setHtml(t);
        return d.toPlainText();
    }
    return t;
}

// A Windows colour value (blue-green-red).
QColor VqSzin(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

// The queries have to exist before FormCreate runs. The band builders copy the query pointers into
// their lambdas, and those copies would not follow a query created later.
TRTaskaVQNXForm::TRTaskaVQNXForm(QObject* AOwner) : TRTaskaPackAlap(AOwner)
{
    setObjectName(VqTx("RTaskaVQNX"));
    FTaskaSQL = Lekerdezes("FTaskaSQL", FejSQL());
    // The row order here is the order of the parts on the sheet, and the cut line relies on it,
    // because it compares a nested part with the size kept from the parts before it.
    TagSQL = Lekerdezes("TagSQL", VqTx(
        "select tag.*, tagtip.nev as tipnev, gep.nev as gepnev, gep.vqnx_gepszin from tag "
        "left join gep on gep.kod=tag.gep left join tagtip on tagtip.kod=tag.tipus "
        "where tag.munka=:munkakod order by tag_fosorszam, tag_masterkod, tag_sorrend desc, tag.kod"));
    // Brings cost rows marked for the sheet (taskan) or as semi-finished (tktg_felkeszlesz). Both
    // kinds of line come from this one query: rows with muvelet 7 go to the material list, the
    // rest to the block of their part.
    ktgsql = Lekerdezes("ktgsql", VqTx(
        "select 0 as tage, tagktg.kod as tagkod, tagktg.nev, tagktg.muvelet, tagktg.taskara, tagktg.mennyiseg, "
        "tagktg.id, tagktg.perdb, tagktg.me, tagktg.kiemelt, tagktg.tktg_felkeszlesz, tagktg.vqnx_cikkszam, "
        "tagktg.fix, tagktg.tipus from tag inner join tagktg on tag.kod=tagktg.kod "
        "and (tagktg.taskan=true or tagktg.tktg_felkeszlesz = true) where tag.munka =:munkakod order by tagktg.id"));
    StancSQL = Lekerdezes("StancSQL", VqTx(
        "select stanc_kateg.nev as kategnev, tagstanc.memo, stanca.*, tag.kod as tagkod from tagstanc "
        "inner join tag on tag.kod=tagstanc.tag and tag.munka=:munkakod "
        "inner join stanca on stanca.kod=tagstanc.szerszam "
        "inner join tervixszotar stanc_kateg on stanc_kateg.kod=stanca.stanc_tul_kod order by tag.kod"));
    KasirSQL = Lekerdezes("KasirSQL", VqTx(
        "select tag.tipus, tag.db, tag.megj, tag.niv, tag.khozalek, kasirfo.nev as papirnev, kasirtag.*, "
        "tagtip.nev as tipnev, kasirgep.nev as gepnev from tag inner join kasirtag on kasirtag.tag=tag.kod "
        "inner join kasirgep on kasirgep.kod=kasirtag.kasirgep left join kasirfo on kasirfo.kod=kasirtag.kasirpapir "
        "left join tagtip on tagtip.kod=tag.tipus where munka=:munkakod order by kasirtag.kod"));
    Taskacikkek = Lekerdezes("Taskacikkek", VqTx("select taskacikkek.* from taskacikkek where taska=:taska order by kod"));
    AltaskaSQL = Lekerdezes("AltaskaSQL", AltaskaSzoveg());
    // The inks of the whole job: each part's rows are picked by its key.
    FestekSQL = Lekerdezes("FestekSQL", VqTx(
        "select szitatag.*, partszin.vqnx_kzwcikkszam from szitatag "
        "inner join tag on tag.kod=szitatag.tag and tag.munka=:munkakod "
        "left join partszin on partszin.id=szitatag.partszin_kod order by szitatag.tag, szitatag.kod"));
    // The printed name depends on tagba_tipus: 1 gives article number and article name, other
    // values the part's type, note and page count. The coalesce matters because joining a null
    // with || makes the whole name null, so a part without a note would lose its name. The
    // condition on tag.munka also drops rows whose part is not found, in spite of the left join.
    TagBeepulo = Lekerdezes("TagBeepulo", VqTx(
        "select tagbeepulo.*, case when tagba_tipus=1 then tagba_cikkszam || ' - ' || cikktorzs.vqnxct_nev "
        "else tagtip.nev || ' ' || coalesce(tag.megj,'') || ' ' || CAST(tag.oldal AS VARCHAR(10)) || ' oldal' end "
        "as nev from tagbeepulo left join vqnx_cikktorzs cikktorzs on cikktorzs.vqnxct_cikkszam=tagba_cikkszam "
        "left join tag on tag.kod = tagba_tagkod left join tagtip on tagtip.kod = tag.tipus "
        "where tag.munka=:kod order by tagba_kod"));
    // Unlike the ink and built-in item queries, this one is keyed by the job bag, so Prepare
    // passes Taskakod and not the kod of the job.
    Taskaminta = Lekerdezes("Taskaminta", VqTx(
        "select szotar.nev, taskaminta.* from taskaminta "
        "inner join tervixszotar szotar on szotar.kod=taskaminta.tasminta_tipuskod "
        "where tasminta_taska=:szam and tasminta_x_aktiv = true order by tasminta_kod"));
    FormCreate();
}

TRTaskaVQNXForm::~TRTaskaVQNXForm() = default;

// Adds the loss percentages to a net quantity. The job's own loss and the part's two figures are
// summed first and applied once, not one after the other: 1000 with 3, 2 and 5 percent gives 1000
// * 110 / 100 = 1100. A part missing from FSzazalekok gets the job's loss alone. The result is not
// rounded; callers do that where they need whole sheets.
double TRTaskaVQNXForm::BruttoMennyiseg(double x, int TagKod) const
{
    const auto it = FSzazalekok.find(TagKod);
    const TTagSzazalek sz = it == FSzazalekok.end() ? TTagSzazalek() : it->second;
    const double p = F(FTaskaSQL, "mun_vqnxveszteseg") + sz.Plushoz + sz.Veszteseg;
    return p == 0 ? x : x * (100 + p) / 100;
}

// Adjusts the header, builds the remaining sections and hooks up the report's own events. It runs
// once, from the constructor, when no job is open yet, so values that depend on the job may be
// read only inside the lambdas. The controls fetched by name at the start are used at once and
// must already be on the report.
void TRTaskaVQNXForm::FormCreate()
{
    TervixNaplo::Naploz(VqTx("Alap táskanézet létrehozása."));
    TQuickRep* r = FReport;
    TDataSet* fej = FTaskaSQL;
    FejSavok(true);
    r->FindControl(VqTx("qCeg"))->Enabled = TervixCommonTools::Nyomda.TobbCeg;
    // No contact phone or e-mail; the owner of the job bag in the contact's
    // place.
    r->FindControl(VqTx("adatNevTel"))->Enabled = false;
    r->FindControl(VqTx("adatNevEmail"))->Enabled = false;
    // KontaktAdatNelkul is read here, while the form is built; changing it later has no effect on
    // this form.
    for (const char* n : {"adatNev", "cimkeNev"})
        r->FindControl(VqTx(n))->Enabled = !TervixCommonTools::TaskaParam.KontaktAdatNelkul;
    static_cast<TQRLabel*>(r->FindControl(VqTx("cimkeNev")))->Caption = CrossTrans(VqTx("TERMÉKGAZDA"));
    // The name is looked up from userkod at print time and then passed through Setvedett, which
    // gets the same string and may change it.
    r->FindControl(VqTx("adatNev"))->OnPrint = [fej](TQRPrintable*, QString& v) {
        v = FelhasznaloNev(I(fej, "userkod"));
        Setvedett(fej, v);
    };
    // The installation's own job number; this system's number beside it.
    QStringList* log = &FLog;
    // Besides supplying the number, printing this control adds a line to FLog. The lambda holds
    // the address of the form's own list, so the form must outlive the report run.
    r->FindControl(VqTx("QRDBText1"))->OnPrint = [fej, log](TQRPrintable*, QString& v) {
        v = S(fej, "vqnx_munkaszam");
        log->append(VqTx("Nyomtatott táskaszám: ") + v);
    };
    TQRBand* fejlec = r->FindControl(VqTx("QRDBText1"))->ParentBand();
    Cimke(fejlec, 30, 44, 40, CrossTrans(VqTx("Tervix:")), 7);
    Adat(fejlec, 72, 44, 108, [fej] { return S(fej, "taskaszam"); }, 8)->SetName(VqTx("QRDBText53"));
    auto* cim = static_cast<TQRLabel*>(r->FindControl(VqTx("adatCim")));
    TQRPrintable* cikkFelirat = r->FindControl(VqTx("cimkeCikkszam"));
    TQRPrintable* cikk = r->FindControl(VqTx("adatCikkszam"));
    // The header band may already have a handler, so it is kept and called first. The settings
    // after it must come last: they switch the article number on and set the width of the title
    // whatever the earlier handler decided.
    const auto fejlecElozo = fejlec->BeforePrint;
    fejlec->BeforePrint = [fejlecElozo, cim, cikkFelirat, cikk](TQRBand* b, bool& pr) {
        if (fejlecElozo)
            fejlecElozo(b, pr);
        cikkFelirat->Enabled = cikk->Enabled = true;
        cim->Width = 690;
    };
    // The copies with the job's loss, and the security grade.
    r->FindControl(VqTx("QRDBText7"))->OnPrint = [fej](TQRPrintable*, QString& v) {
        v = !S(fej, "peldanyszam").isEmpty() ? S(fej, "peldanyszam") : Ezres(F(fej, "pld")) + u' ' + S(fej, "me");
        if (F(fej, "mun_vqnxveszteseg") != 0)
            v += VqTx(" + ") + VqSzam(fej, "mun_vqnxveszteseg") + VqTx(" %");
    };
    TQRBand* f2 = r->FindControl(VqTx("QRDBText7"))->ParentBand();
    // Makes room for the security grade, whose caption and value sit at 34 and 44 below the
    // copies.
    f2->Height = 62;
    Cimke(f2, 30, 34, 150, CrossTrans(VqTx("BIZT.FOKOZAT")), 6);
    Adat(f2, 30, 44, 150, [fej] { return S(fej, "tas_vqnxbizttipus"); }, 10)->SetName(VqTx("adatBiztFokozat"));

    MintaEsElokeszites();
    AnyagSavok();
    GyartasSavok();
    SzerszamSavok(false);
    ZaroSavok(true, false);
    // The remembered cut size is cleared at the start of each run. Otherwise a second print of the
    // same form would compare its parts with the last size of the previous run and could leave out
    // a cut line.
    r->BeforePrint = [this](TQuickRep*, bool&) {
        ElokeszitesKezdete();
        fMeretx = fMerety = 0;
        TervixNaplo::Naploz(TagSQL->SQL()->Text());
        ElokeszitesVege();
    };
    r->AfterPrint = [this](TQuickRep*) { NyomtatasVege(); };
    // Registers controls whose designed look may have to be restored. This has to follow the
    // building of the bands, since the names are found only then; a name that is not on the report
    // is skipped. The material list relies on adatPapirnev and QRDBText56 being here, as it
    // restores both before fitting their text.
    for (const char* n : {"adatCim", "adatPapirnev", "QRDBText58", "QRDBText56", "QRDBText37", "QRDBText42",
                          "QRDBText75"})
        if (TQRPrintable* c = r->FindControl(VqTx(n)))
            FJellemzokList->ItemToList(c);
    TervixNaplo::Naploz(VqTx("Alap táskanézet létrehozás vége."));
}

// Opens the data of one job. If the header cannot be opened it returns false at once, and neither
// the percentages nor the form's own queries are touched, so they may still belong to an earlier
// job.
bool TRTaskaVQNXForm::Prepare(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv)
{
    if (!FejMegnyitas(tsz, aMutassaAHibat, vHibauzenet, Archiv, true))
        return false;
    TagokMegnyitasa();
    // The map is emptied first, or parts of the previously opened job would remain in it. The
    // percentages must be filled in before the cost rows are read: this assignment replaces the
    // whole entry and would wipe out a VanKtg set earlier.
    FSzazalekok.clear();
    for (TagSQL->First(); !TagSQL->Eof(); TagSQL->Next())
        FSzazalekok[I(TagSQL, "kod")] = {F(TagSQL, "plushoz"), F(TagSQL, "vqnx_tagveszteseg")};
    // The loop leaves the dataset at its end, so it is put back on the first part; the same is
    // done for ktgsql below.
    TagSQL->First();
    // Notes which parts have a cost line besides materials (muvelet 7). The header of the part's
    // cost block is printed by this flag, so the test must match the one in that block's
    // BeforePrint.
    for (ktgsql->First(); !ktgsql->Eof(); ktgsql->Next())
        if (I(ktgsql, "muvelet") != 7)
            FSzazalekok[I(ktgsql, "tagkod")].VanKtg = true;
    ktgsql->First();
    const int munka = I(FTaskaSQL, "kod");
    TervixQuery::ReopenByParam(FestekSQL, VqTx("munkakod"), munka, true);
    TervixQuery::ReopenByParam(Taskaminta, VqTx("szam"), Taskakod, true);
    TervixNaplo::Naploz(VqTx("TáskaMinta rekordszám: ") + QString::number(Taskaminta->RecordCount()));
    // A filter left on the dataset would hide rows from the whole-job list and from the lookups by
    // part, so it is switched off before reopening.
    TagBeepulo->SetFiltered(false);
    TervixQuery::ReopenByParam(TagBeepulo, VqTx("kod"), munka, false);
    TervixNaplo::Naploz(VqTx("Táska nyomtatási kép előkészítés vége."));
    return true;
}

// The base class closes its part first; the three queries closed here are the ones that this
// class's Prepare opens itself. FSzazalekok keeps its content until the next Prepare.
void TRTaskaVQNXForm::UnPrepare()
{
    TRTaskaPackAlap::UnPrepare();
    for (TTervixQuery* q : {FestekSQL, TagBeepulo, Taskaminta})
        q->Close();
}

// Builds the sample list, the prepress notes, the OFKÜ line and, through ImprimalasSavok, the
// bands that follow them.
void TRTaskaVQNXForm::MintaEsElokeszites()
{
    TQuickRep* r = FReport;
    TDataSet* fej = FTaskaSQL;
    TDataSet* mi = Taskaminta;
    TLap l = Lap();
    TQRSubDetail* minta = Lista(r, VqTx("MintaBand"), mi, nullptr, 16);
    TQRBand* mfej = Fejlecsav(r, VqTx("GroupHeaderBand3"), 36);
    SzekcioCimSzinezes(Cimke(mfej, 0, 2, 718, CrossTrans(VqTx("Minta")), 10, true));
    const std::pair<const char*, double> mfejek[] = {{"Megnevezés", 0}, {"Mennyiség", 250}, {"Megjegyzés", 400}};
    for (const auto& [c, x] : mfejek)
        Cimke(mfej, x, 20, 100, CrossTrans(VqTx(c)), 7, true);
    minta->HeaderBand = mfej;
    // With these two flags a job without samples still gets the section, with one blank line in
    // it.
    minta->PrintIfEmpty = true;
    minta->PrintOnceIfEmpty = true;
    Adat(minta, 0, 1, 248, [mi] { return S(mi, "nev"); }, 8, false);
    // On that blank line there is no row to read, and the quantity would come out as a number; the
    // emptiness test keeps the cell blank.
    Adat(minta, 250, 1, 148, [mi] {
        return mi->IsEmpty() ? QString() : (VqSzam(mi, "tasminta_db") + u' ' + S(mi, "tasminta_me")).trimmed();
    }, 8, false);
    Adat(minta, 400, 1, 318, [mi] { return S(mi, "tasminta_megjegyzes"); }, 8, false);

    Jegyzet(l, RLK(), 1, VqTx("GroupFooterBand4"), CrossTrans(VqTx("Előkészítés - OFKÜ")));
    // The OFKÜ operation: its cost type's name, only when the code is one.
    TQRSubDetail* ofku = Szakasz(r, VqTx("OFKUband"), nullptr);
    Cimke(ofku, 0, 1, 90, CrossTrans(VqTx("OFKÜ művelet:")), 8, true);
    // BeforePrint writes the name and the control reads it afterwards. Both lambdas outlive this
    // method, so the string is shared between them and not a local variable.
    auto nev = std::make_shared<QString>();
    Adat(ofku, 100, 1, 618, [nev] { return *nev; });
    // A code below 1 means no operation, and the costing data is then not even asked for. The name
    // is emptied first, so that nothing from an earlier print can remain, and the band is printed
    // only if the code exists among the cost types.
    ofku->BeforePrint = [fej, nev](TQRBand*, bool& pr) {
        nev->clear();
        const int kod = I(fej, "mun_vqnxofku");
        TGyekData* g = kod >= 1 ? GetGyekData() : nullptr;
        pr = g && g->KtgDataLetezik(kod);
        if (pr)
            *nev = S(g->KtgData(kod), "nev");
    };
    ImprimalasSavok("QRChildBand1", "QRChildBand2", "ChildBand14");
}

// Builds the material list of the parts, the second material under each, the material cost lines,
// and the built-in items with the job's loss.
void TRTaskaVQNXForm::AnyagSavok()
{
    TQuickRep* r = FReport;
    TDataSet* tag = TagSQL;
    TDataSet* fej = FTaskaSQL;
    TDataSet* m = ktgsql;
    TDataSet* be = TagBeepulo;
    // Looks up the part when it is called, not when it is created, so it follows the row that
    // TagSQL stands on during printing.
    auto brutto = [this, tag](double x) { return BruttoMennyiseg(x, I(tag, "kod")); };

    TQRSubDetail* anyag = Lista(r, VqTx("AnyagBand"), tag, nullptr, 34);
    TQRBand* afej = Fejlecsav(r, VqTx("GroupHeaderBand4"), 36);
    TQRLabel* cim = Cimke(afej, 0, 2, 718, CrossTrans(VqTx("Anyagszükséglet")), 10, true);
    cim->SetName(VqTx("QRLabel14"));
    SzekcioCimSzinezes(cim);
    const std::pair<const char*, double> afejek[] = {{"Megnevezés", 0},    {"g/m2", 120},        {"Nyers méret", 330},
                                                     {"Mennyiség", 420},   {"Vágási méret", 490}, {"Mennyiség", 600},
                                                     {"Sz.i.", 680}};
    for (const auto& [c, x] : afejek)
        Cimke(afej, x, 20, 90, CrossTrans(VqTx(c)), 7, true);
    anyag->HeaderBand = afej;
    afej->BeforePrint = [tag](TQRBand*, bool& pr) { pr = tag->RecordCount() > 0; };
    Adat(anyag, 0, 1, 118, [tag] { return S(tag, "nev").isEmpty() ? getTagSQLNev(tag) : S(tag, "nev"); }, 8)
        ->SetName(VqTx("QRDBText27"));
    Adat(anyag, 120, 1, 28, [tag] { return VqSzam(tag, "papirsuly"); }, 8, false)->SetName(VqTx("adatgm2"));
    // One function supplies both the printed text and the text measured in BeforePrint; if they
    // differed, the font would be fitted to something else than what is printed.
    auto papirSzoveg = [tag] { return (S(tag, "cikkszam") + u' ' + S(tag, "papirnev")).trimmed(); };
    TQRLabel* papir = Adat(anyag, 150, 1, 178, papirSzoveg, 8, false);
    papir->SetName(VqTx("adatPapirnev"));
    Adat(anyag, 330, 1, 88, [tag] { return VqSzam(tag, "papirx") + VqTx(" x ") + VqSzam(tag, "papiry"); }, 8, false)
        ->SetName(VqTx("QRDBText58"));
    // Quantity in uncut sheets: the gross number of cut sheets divided by the cuts per sheet. With
    // biv 1000, 10 percent loss and vagas 4 this is 1100 / 4 = 275. A vagas below 1 prints a dash,
    // which also keeps zero out of the division. For reels the sheets are converted to weight: 275
    // sheets of 700 x 1000 mm at 100 g/m2 are 275 * 0.7 * 1 * 0.1 = 19.25 kg before rounding.
    Adat(anyag, 420, 1, 68, [tag, brutto] {
        if (F(tag, "vagas") < 1)
            return VqTx("-");
        const double b = brutto(F(tag, "biv")) / F(tag, "vagas");
        if (B(tag, "vqnx_tekercs"))
            return Ezres(double(VqFel(VqKg(b, F(tag, "papirx"), F(tag, "papiry"), F(tag, "papirsuly"))))) +
                   VqTx(" kg");
        return Ezres(double(VqFel(b))) + VqTx(" ív");
    })->SetName(VqTx("QRDBText55"));
    TQRLabel* vagott = Adat(anyag, 490, 1, 108, [tag] { return VqVagottMeret(tag); }, 8, false);
    vagott->SetName(VqTx("QRDBText56"));
    auto vagottKg = [tag](double Db) {
        return Ezres(VqKg(Db, F(tag, "vagottx"), F(tag, "vagotty"), F(tag, "papirsuly"))) + VqTx(" kg");
    };
    // Quantity in cut sheets, so nothing is divided by vagas. The gross count is rounded first and
    // converted to kilograms after that, with the cut size and not the raw one.
    Adat(anyag, 600, 1, 78, [tag, brutto, vagottKg] {
        const double b = double(VqFel(brutto(F(tag, "biv"))));
        return B(tag, "vqnx_tekercs") ? vagottKg(b) : Ezres(b) + VqTx(" ív");
    })->SetName(VqTx("QRDBText57"));
    Adat(anyag, 680, 1, 38, [tag] { return S(tag, "szi"); }, 8, false)->SetName(VqTx("QRDBText24"));
    Cimke(anyag, 150, 17, 90, CrossTrans(VqTx("Nettó mennyiség:")), 7);
    Adat(anyag, 242, 17, 100, [tag, brutto, vagottKg] {
        return B(tag, "vqnx_tekercs") ? vagottKg(double(VqFel(brutto(F(tag, "niv")))))
                                      : Ezres(F(tag, "niv")) + VqTx(" ív");
    }, 8, false)->SetName(VqTx("QRDBText67"));
    Cimke(anyag, 350, 17, 60, CrossTrans(VqTx("Veszteség:")), 7);
    Adat(anyag, 412, 17, 100, [tag, brutto, vagottKg] {
        if (B(tag, "vqnx_tekercs"))
            return vagottKg(double(VqFel(brutto(F(tag, "biv")) - F(tag, "niv"))));
        // For sheets the loss is the rounded gross quantity less the net one, so net and loss add
        // up to the quantity above them. With biv 1050, niv 1000 and 10 percent: 1155 - 1000 =
        // 155.
        return Ezres(double(VqFel(brutto(F(tag, "biv")))) - F(tag, "niv")) + VqTx(" ív");
    }, 8, false)->SetName(VqTx("QRDBText68"));
    // Lists top-level parts, except those with techkod 7. The labels are reused from row to row,
    // so their designed look is restored first; otherwise a font shrunk for one long name would
    // stay small for the rows after it. A paper name that does not fit even at size 6 is set at 7
    // and wrapped onto two lines, while a cut size that does not fit simply gets size 7.
    anyag->BeforePrint = [this, tag, papir, vagott, papirSzoveg](TQRBand*, bool& pr) {
        pr = VqFoTag(tag) && I(tag, "techkod") != 7;
        FJellemzokList->RestorePropsOnItem(papir);
        if (!kxquickreptools::FitQRLabelFontSize(papir, 6, papirSzoveg())) {
            papir->Font.PointSize = 7;
            papir->Height = 25;
            papir->Top = 3;
            papir->WordWrap = true;
        }
        FJellemzokList->RestorePropsOnItem(vagott);
        if (!kxquickreptools::FitQRLabelFontSize(vagott, 7, VqVagottMeret(tag)))
            vagott->Font.PointSize = 7;
    };
    // The second material.
    TQRSubDetail* atereszto = Szakasz(r, VqTx("ChildBand17"), anyag);
    // tag_atereszto is either a number of sheets or a percentage of biv, as vqnx_ateresztoivben
    // tells. A value of 5 means 5 sheets in the first case, and with biv 2000 it means 2000 * 5 /
    // 100 = 100 sheets in the second.
    auto a = [tag] {
        return B(tag, "vqnx_ateresztoivben") ? F(tag, "tag_atereszto") : F(tag, "tag_atereszto") * F(tag, "biv") / 100;
    };
    Cimke(atereszto, 0, 1, 60, CrossTrans(VqTx("Áteresztő")), 7);
    Adat(atereszto, 120, 1, 28, [tag] { return VqSzam(tag, "papirsuly2"); }, 8, false);
    Adat(atereszto, 150, 1, 178, [tag] {
        return (S(tag, "tag_ateresztocikkszam") + u' ' + S(tag, "papirnev2")).trimmed();
    }, 8, false);
    Adat(atereszto, 330, 1, 88, [tag] { return VqSzam(tag, "papirx2") + VqTx(" x ") + VqSzam(tag, "tag_papiry2"); },
         8, false);
    // Uncut sheets of the second material, from its own cuts per sheet; as with the first
    // material, fewer than one cut prints a dash and avoids a division by zero.
    Adat(atereszto, 420, 1, 68, [tag, a] {
        return F(tag, "tag_vagas2") < 1 ? VqTx("-") : Ezres(double(VqFel(a() / F(tag, "tag_vagas2"))));
    });
    Adat(atereszto, 490, 1, 108, [tag] { return VqVagottMeret(tag); }, 8, false);
    Adat(atereszto, 600, 1, 78, [a] { return Ezres(double(VqFel(a()))); });
    atereszto->BeforePrint = [tag](TQRBand*, bool& pr) { pr = VqFoTag(tag) && F(tag, "tag_atereszto") > 0; };

    // Material cost lines, each with its own part's percentages.
    TQRSubDetail* ak = Lista(r, VqTx("AnyagDetail"), m, nullptr, 16);
    TQRLabel* akNev = Adat(ak, 0, 1, 238, [m] {
        return S(m, "vqnx_cikkszam").isEmpty() ? S(m, "nev") : S(m, "vqnx_cikkszam") + u' ' + S(m, "nev");
    });
    akNev->SetName(VqTx("anyagktgnev"));
    // Converts a quantity to packs when perdb gives the pieces in one: 5000 with perdb 250 is 20.
    // Below 1, zero included, the quantity is left as it is.
    auto darab = [m](double x) { return F(m, "perdb") >= 1 ? x / F(m, "perdb") : x; };
    // Lines with a fixed quantity, and those of tipus 3, take no loss: their loss prints as 0 and
    // their gross equals the net.
    auto nyers = [m] { return B(m, "fix") || I(m, "tipus") == 3; };
    Adat(ak, 240, 1, 118, [m, darab] { return (VqFormaz(darab(F(m, "mennyiseg"))) + u' ' + S(m, "me")).trimmed(); },
         8, false)->SetName(VqTx("QRDBText122"));
    // The part is taken from the cost row's tagkod, not from TagSQL, because this list is not
    // nested under the parts and TagSQL need not stand on the right one. With 2000 pieces, 10
    // percent and perdb 100 the three columns show 20, 2 and 22.
    Adat(ak, 360, 1, 118, [this, m, darab, nyers] {
        const double x = F(m, "mennyiseg");
        const double v = nyers() ? 0 : BruttoMennyiseg(x, I(m, "tagkod")) - x;
        return VqFormaz(darab(v)) + u' ' + S(m, "me");
    }, 8, false)->SetName(VqTx("QRDBText69"));
    Adat(ak, 480, 1, 118, [this, m, darab, nyers] {
        const double x = F(m, "mennyiseg");
        return VqFormaz(darab(nyers() ? x : BruttoMennyiseg(x, I(m, "tagkod")))) + u' ' + S(m, "me");
    }, 8, false)->SetName(VqTx("QRDBText70"));
    Adat(ak, 600, 1, 118, [m] { return S(m, "nev"); }, 8, false)->SetName(VqTx("QRDBText129"));
    // The list runs over the cost rows of the whole job, and muvelet 7 picks the materials. The
    // others appear under their part in the production section.
    ak->BeforePrint = [m, akNev](TQRBand*, bool& pr) {
        pr = I(m, "muvelet") == 7;
        SetKiemeltMuvelet(akNev, B(m, "kiemelt"));
    };
    TQRSubDetail* akJegyzet = Szakasz(r, VqTx("ChildBand16"), ak, 14);
    Adat(akJegyzet, 20, 0, 698, [m] { return S(m, "taskara"); }, 7, false);
    // Repeats the test of the line above it, so that a note is printed only together with its own
    // material line.
    akJegyzet->BeforePrint = [m](TQRBand*, bool& pr) { pr = I(m, "muvelet") == 7 && !S(m, "taskara").isEmpty(); };

    // Built-in items of the job and the job's loss.
    TQRSubDetail* mind = Lista(r, VqTx("MindenBeepuloDetail"), be, nullptr, 16);
    Adat(mind, 0, 1, 80, [be] { return VqSzam(be, "tagba_perdb"); }, 8, false);
    Adat(mind, 82, 1, 636, [be] { return S(be, "nev"); }, 8, false);
    TQRSubDetail* veszt = Szakasz(r, VqTx("GroupFooterBand2"), nullptr);
    Cimke(veszt, 0, 1, 80, CrossTrans(VqTx("Veszteség %:")), 8);
    Adat(veszt, 82, 1, 200, [fej] { return VqSzam(fej, "mun_vqnxveszteseg"); });
}

// Builds the production section: general notes first, then a block for each part with its lines,
// inks, built-in items and costs. The lists inside the block hang on the subGepterem band and
// compare their rows with the part that TagSQL stands on.
void TRTaskaVQNXForm::GyartasSavok()
{
    TQuickRep* r = FReport;
    TDataSet* tag = TagSQL;
    TDataSet* fej = FTaskaSQL;
    TDataSet* m = ktgsql;
    TDataSet* fs = FestekSQL;
    TDataSet* be = TagBeepulo;
    TLap l = Lap();
    // Read once, while the form is built. On a bindery sheet the production title, the part blocks
    // and their nested lists are switched off through Enabled, whatever their BeforePrint would
    // answer.
    const bool koteszeti = TervixCommonTools::TaskaParam.KoteszetiTaska;
    auto brutto = [this, tag](double x) { return BruttoMennyiseg(x, I(tag, "kod")); };

    TQRSubDetail* hfej = Szakasz(r, VqTx("bandGepteremHeader"), nullptr, 20);
    TQRLabel* cim = Cimke(hfej, 0, 2, 718, CrossTrans(VqTx("Gyártás")), 10, true);
    cim->SetName(VqTx("cimkeGepterem"));
    SzekcioCimSzinezes(cim);
    hfej->Enabled = !koteszeti;
    Jegyzet(l, RLK(), 0, VqTx("ChildBand26"), QString());
    GepinditasSavok();
    Jegyzet(l, RLK(), 4, VqTx("ChildBand27"), QString());
    // This note and the next one take the same kind of text, and KotAlvEgyben decides between
    // them: the untitled band if it is set, the one titled for subcontractors if not. The setting
    // is read when the band is about to print, so at most one of the two appears.
    Jegyzet(l, RLK(), 2, VqTx("ChildBand12"), QString(), nullptr,
            [](bool Nyomtathato) { return Nyomtathato && TervixCommonTools::TaskaParam.KotAlvEgyben; });
    Jegyzet(l, RLK(), 2, VqTx("bandAlvJegyzet"), CrossTrans(VqTx("Alvállalkozó:")), nullptr,
            [](bool Nyomtathato) { return Nyomtathato && !TervixCommonTools::TaskaParam.KotAlvEgyben; });
    TQRSubDetail* muszaki = Szakasz(r, VqTx("ChildBand25"), nullptr);
    Adat(muszaki, 0, 1, 400, [fej] {
        return CrossTrans(VqTx("Műszaki példány:")) + u' ' + S(fej, "muszaki") + u' ' + CrossTrans(VqTx("pld"));
    });
    muszaki->BeforePrint = [fej](TQRBand*, bool& pr) { pr = I(fej, "muszaki") > 0; };

    // One block per part; nested parts print no title.
    TQRSubDetail* gy = Lista(r, VqTx("subGepterem"), tag, nullptr, 18);
    gy->Enabled = !koteszeti;
    Adat(gy, 0, 1, 718, [tag, fej] {
        QString s = S(tag, "tipnev") + VqTx(" - ") + VqSzam(tag, "oldal");
        // The part's size is given only if width or height differs from that of the job.
        if (F(tag, "meretx") != F(fej, "meretx") || F(tag, "merety") != F(fej, "merety"))
            s += VqTx(" - ") + VqSzam(tag, "meretx") + u'x' + VqSzam(tag, "merety") + VqTx(" mm");
        if (B(tag, "fixpld"))
            s += Ezres(F(tag, "db")) + VqTx(" db");
        else if (F(tag, "db") > 1)
            s += Ezres(F(tag, "db")) + VqTx(" db / pld");
        return s;
    }, 9)->SetName(VqTx("QRDBText59"));
    gy->BeforePrint = [tag](TQRBand*, bool& pr) { pr = VqFoTag(tag); };

    // Makes one line of the part block with its own print condition. The condition is copied into
    // the handler, because the handler is called long after this method has ended. A line that
    // needs more than a condition wraps this handler later, as the machine and instruction lines
    // do.
    auto sor = [&](const char* Nev, std::function<bool()> Feltetel) {
        TQRSubDetail* s = Szakasz(r, VqTx(Nev), gy, 16);
        s->BeforePrint = [Feltetel](TQRBand*, bool& pr) { pr = Feltetel(); };
        s->Enabled = !koteszeti;
        return s;
    };
    TQRSubDetail* alap = sor("ChildBand22", [tag] { return VqFoTag(tag) && I(tag, "techkod") != 7; });
    Cimke(alap, 20, 1, 64, CrossTrans(VqTx("Alapanyag:")), 8);
    Adat(alap, 90, 1, 392, [tag] { return (S(tag, "cikkszam") + u' ' + S(tag, "papirnev")).trimmed(); });
    Cimke(alap, 490, 1, 40, CrossTrans(VqTx("Méret:")), 8);
    Adat(alap, 532, 1, 186, [tag] { return VqSzam(tag, "papirx") + VqTx(" x ") + VqSzam(tag, "papiry"); });
    // Goes by the article number of the second material, whereas the material list goes by its
    // quantity, so the two need not appear together.
    TQRSubDetail* at = sor("ChildBand23", [tag] {
        return VqFoTag(tag) && I(tag, "techkod") != 7 && !S(tag, "tag_ateresztocikkszam").trimmed().isEmpty();
    });
    Cimke(at, 20, 1, 64, CrossTrans(VqTx("Áteresztő:")), 8);
    Adat(at, 90, 1, 392, [tag] {
        return (S(tag, "tag_ateresztocikkszam") + u' ' + S(tag, "papirnev2") + u' ' + VqSzam(tag, "papirsuly2"))
            .trimmed();
    });
    Cimke(at, 490, 1, 40, CrossTrans(VqTx("Méret:")), 8);
    Adat(at, 532, 1, 186, [tag] { return VqSzam(tag, "papirx2") + VqTx(" x ") + VqSzam(tag, "tag_papiry2"); });
    // The condition is true for nested parts as well, so their notes are printed although they
    // have no title.
    TQRSubDetail* megj = sor("ChildBand8", [] { return true; });
    Adat(megj, 20, 1, 698, [tag] { return S(tag, "megj"); }, 8, false);
    // The cut line; a nested part's line that repeats the last one with one
    // cut is left out.
    TQRSubDetail* vag = sor("ChildBand24", [this, tag] {
        const double x = F(tag, "vagottx"), y = F(tag, "vagotty");
        const bool ki = VqFoTag(tag) || !(x == fMeretx && y == fMerety && F(tag, "vagas") == 1);
        if (ki) {
            fMeretx = x;
            fMerety = y;
        }
        return ki;
    });
    Cimke(vag, 20, 1, 40, CrossTrans(VqTx("Vágás:")), 8);
    Adat(vag, 62, 1, 60, [tag] { return VqSzam(tag, "vagas"); });
    Cimke(vag, 130, 1, 80, CrossTrans(VqTx("Ívméret (mm):")), 8);
    Adat(vag, 212, 1, 120, [tag] { return VqSzam(tag, "vagottx") + u'x' + VqSzam(tag, "vagotty"); });
    Cimke(vag, 340, 1, 50, CrossTrans(VqTx("Képszám:")), 8);
    // Half of maxoldal: 16 gives 8.
    Adat(vag, 396, 1, 100, [tag] { return Ezres(F(tag, "maxoldal") / 2); });
    TQRSubDetail* gep = sor("ChildBand9", [] { return true; });
    Cimke(gep, 20, 1, 30, CrossTrans(VqTx("Gép:")), 8);
    TQRLabel* gepNev = Adat(gep, 52, 1, 250, [tag] { return S(tag, "gepnev"); });
    gepNev->SetName(VqTx("adatGepnev"));
    // Without this the background colour set before printing would not show.
    gepNev->Transparent = false;
    Cimke(gep, 310, 1, 90, CrossTrans(VqTx("Nettó fordulat:")), 8);
    Adat(gep, 402, 1, 100, [tag] { return Ezres(F(tag, "niv")); });
    const auto gepElozo = gep->BeforePrint;
    // The earlier handler decides about printing, then the machine's colour is applied. White is
    // set explicitly when there is none, since the label is reused and would keep the colour of
    // the previous part's machine. Red is in the lowest byte, so 255 gives pure red.
    gep->BeforePrint = [gepElozo, tag, gepNev](TQRBand* b, bool& pr) {
        gepElozo(b, pr);
        const int szin = I(tag, "vqnx_gepszin");
        gepNev->Color = szin >= 1 ? VqSzin(szin) : QColor(Qt::white);
    };
    TQRSubDetail* forma = sor("ChildBand13", [tag] { return I(tag, "techkod") != 7; });
    forma->Height = 32;
    // Caption, position and value of each field, placed in two rows by the loop below. Mutations
    // are taken out of the form count and shown apart: lemez 6 with mutacio 2 prints 4 and 2. The
    // extra run is the gross less the net, so niv 1000 with 10 percent shows 100 and a gross run
    // of 1100.
    const std::tuple<const char*, double, double, std::function<QString()>> formak[] = {
        {"Szín:", 20, 1, [tag] { return VqSzam(tag, "szin1") + u'+' + VqSzam(tag, "szin2"); }},
        {"Forma:", 140, 1, [tag] { return FloatToStr(F(tag, "lemez") - F(tag, "mutacio")); }},
        {"Cikkszám:", 260, 1, [tag] { return S(tag, "tag_vqformacikkszam"); }},
        {"Csere:", 450, 1, [tag] { return VqSzam(tag, "lemezcsere"); }},
        {"+Mutáció:", 570, 1, [tag] { return VqSzam(tag, "mutacio"); }},
        {"Hozzálék:", 20, 16, [tag, brutto] { return Ezres(brutto(F(tag, "niv")) - F(tag, "niv")); }},
        {"Bruttó fordulat:", 260, 16, [tag, brutto] { return Ezres(brutto(F(tag, "niv"))); }},
    };
    for (const auto& [c, x, y, e] : formak) {
        Cimke(forma, x, y, 88, CrossTrans(VqTx(c)), 8);
        Adat(forma, x + 90, y, 100, e);
    }
    // Tests the plain text and not the stored one, so an instruction consisting of formatting
    // alone does not leave an empty line.
    TQRSubDetail* ut = sor("ChildBand28", [tag] { return !VqSimaSzoveg(S(tag, "tag_utasitas")).trimmed().isEmpty(); });
    auto* utasitas = ut->Add<TQRRichText>();
    utasitas->SetBounds(20, 1, 698, 14);
    utasitas->AutoStretch = true;
    const auto utElozo = ut->BeforePrint;
    // The text is set just before the band prints, because the control holds fixed HTML and does
    // not read the dataset itself.
    ut->BeforePrint = [utElozo, tag, utasitas](TQRBand* b, bool& pr) {
        utElozo(b, pr);
        utasitas->Html = VqRichHtml(S(tag, "tag_utasitas"));
    };

    // Inks of the part.
    TQRSubDetail* festek = Lista(r, VqTx("FestekBand"), fs, gy, 16);
    TQRBand* ffej = Fejlecsav(r, VqTx("GroupHeaderBand1"), 16);
    Cimke(ffej, 20, 1, 100, CrossTrans(VqTx("Színek")), 8, true);
    festek->HeaderBand = ffej;
    // FestekSQL holds the inks of the whole job, so its row count says nothing about this part.
    // The lookup asks for the key itself: a null answer means that no ink row belongs to the part,
    // and the heading is left out.
    ffej->BeforePrint = [fs, tag](TQRBand*, bool& pr) {
        pr = !fs->Lookup(VqTx("tag"), I(tag, "kod"), VqTx("tag")).isNull();
    };
    Adat(festek, 20, 1, 200, [fs] { return S(fs, "megjegyzes"); }, 8, false);
    Adat(festek, 222, 1, 100, [fs] { return Tized2(F(fs, "festekkg")) + VqTx(" kg"); }, 8, false);
    Adat(festek, 324, 1, 200, [fs] { return S(fs, "nev"); }, 8, false);
    Adat(festek, 526, 1, 192, [fs] { return S(fs, "vqnx_kzwcikkszam"); }, 8, false);
    // The list walks the job's inks again for each part and lets through the rows with the part's
    // key.
    festek->BeforePrint = [fs, tag](TQRBand*, bool& pr) { pr = I(fs, "tag") == I(tag, "kod"); };
    festek->Enabled = !koteszeti;

    // Built-in items of the part.
    TQRSubDetail* beep = Lista(r, VqTx("BeepuloBand"), be, gy, 16);
    TQRBand* bfej = Fejlecsav(r, VqTx("GroupHeaderBand2"), 16);
    Cimke(bfej, 20, 1, 100, CrossTrans(VqTx("Beépülő")), 8, true);
    beep->HeaderBand = bfej;
    // As with the inks, the heading is printed only if at least one row of the job's built-in
    // items belongs to this part.
    bfej->BeforePrint = [be, tag](TQRBand*, bool& pr) {
        pr = !be->Lookup(VqTx("tagba_tagkod"), I(tag, "kod"), VqTx("tagba_tagkod")).isNull();
    };
    Adat(beep, 20, 1, 80, [be] { return VqSzam(be, "tagba_perdb"); }, 8, false);
    Adat(beep, 102, 1, 616, [be] { return S(be, "nev"); }, 8, false);
    beep->BeforePrint = [be, tag](TQRBand*, bool& pr) { pr = I(be, "tagba_tagkod") == I(tag, "kod"); };
    beep->Enabled = !koteszeti;

    // Cost lines of the part: net, loss and gross.
    TQRSubDetail* nk = Lista(r, VqTx("NyomasKtgBand"), m, gy, 16);
    TQRBand* kfej = Fejlecsav(r, VqTx("GroupHeaderBand5"), 16);
    const std::pair<const char*, double> kfejek[] = {{"Nettó", 330}, {"Veszteség", 450}, {"Bruttó", 570}};
    for (const auto& [c, x] : kfejek)
        Cimke(kfej, x, 1, 100, CrossTrans(VqTx(c)), 7, true);
    nk->HeaderBand = kfej;
    // Uses the flag gathered in Prepare, which spares a search through the cost rows for each part
    // and leaves the cursor of ktgsql alone.
    kfej->BeforePrint = [this, tag](TQRBand*, bool& pr) {
        const auto it = FSzazalekok.find(I(tag, "kod"));
        pr = it != FSzazalekok.end() && it->second.VanKtg;
    };
    TQRLabel* nkNev = Adat(nk, 20, 1, 308, [m] { return S(m, "nev"); });
    auto darab = [m](double x) { return F(m, "perdb") >= 1 ? x / F(m, "perdb") : x; };
    auto nyers = [m] { return B(m, "fix") || I(m, "tipus") == 3; };
    // The full quantity stays in front here, and the number of packs follows in brackets if perdb
    // is above 1: 5000 with perdb 250 ends in "(20)". The loss and gross columns print the packs
    // alone.
    Adat(nk, 330, 1, 118, [m] {
        QString s = (FormatFloat(VqTx("# ### ###.##"), F(m, "mennyiseg")) + u' ' + S(m, "me")).trimmed();
        if (F(m, "perdb") > 1)
            s += u'(' + VqFormaz(F(m, "mennyiseg") / F(m, "perdb")) + u')';
        return s;
    }, 8, false)->SetName(VqTx("QRDBText50"));
    // Here the percentages of the current part can be used, because the band prints only rows
    // whose tagkod is that part.
    Adat(nk, 450, 1, 118, [brutto, m, darab, nyers] {
        const double x = F(m, "mennyiseg");
        return VqFormaz(darab(nyers() ? 0 : brutto(x) - x)) + u' ' + S(m, "me");
    }, 8, false)->SetName(VqTx("QRDBText74"));
    Adat(nk, 570, 1, 148, [brutto, m, darab, nyers] {
        const double x = F(m, "mennyiseg");
        return VqFormaz(darab(nyers() ? x : brutto(x))) + u' ' + S(m, "me");
    }, 8, false)->SetName(VqTx("QRDBText79"));
    // Picks the part's lines other than materials and sets the look of the name afresh for each
    // row, as the label is reused. A semi-finished line is bold white on black. A highlighted one
    // is red, and this wins over the white, so a line that is both comes out red on black.
    nk->BeforePrint = [m, tag, nkNev](TQRBand*, bool& pr) {
        pr = I(m, "muvelet") != 7 && I(m, "tagkod") == I(tag, "kod");
        const bool felkesz = B(m, "tktg_felkeszlesz"), kiemelt = B(m, "kiemelt");
        nkNev->Font.Bold = felkesz;
        nkNev->Transparent = false;
        nkNev->Color = felkesz ? QColor(Qt::black) : QColor(Qt::white);
        nkNev->Font.Color = kiemelt ? QColor(255, 0, 0) : felkesz ? QColor(Qt::white) : QColor(Qt::black);
    };
    nk->Enabled = !koteszeti;
    TQRSubDetail* nkJegyzet = Szakasz(r, VqTx("ChildBand20"), nk, 14);
    Adat(nkJegyzet, 40, 0, 678, [m] { return S(m, "taskara"); }, 7, false);
    // Carries the same conditions as the cost line plus a filled note; a change to the selection
    // of the lines has to be made in both places, or notes would appear under the wrong part.
    nkJegyzet->BeforePrint = [m, tag](TQRBand*, bool& pr) {
        pr = I(m, "muvelet") != 7 && I(m, "tagkod") == I(tag, "kod") && !S(m, "taskara").isEmpty();
    };
}
