/*
 * Prints one job bag as a packaging sheet. The constructor creates the queries and then lays out
 * the report bands, whose columns are callbacks over the query pointers, so the layout is built
 * once, before a bag is opened. Prepare then opens the header query by bag number and the
 * dependent queries by the keys found there; the report's BeforePrint and AfterPrint reset state
 * around a run, and UnPrepare closes the queries. Bands share dataset cursors: a callback reads
 * the row that is current, and several bands walk the same cost query and choose their own rows in
 * BeforePrint.
 */
#include "jobsheets/rtaskapack.h"

#include "base/kxdstools.h"
#include "base/kxsystools.h"
#include "costing/engine/munkadobozok.h"
#include "framework/dmkonstansok.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "jobsheets/taskalapkozos.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"
#include "ui/guidatamodule.h"
#include "ui/kxquickreptools.h"

#include <QTextDocument>
#include <QVariant>

#include <cmath>

using TaskaLapKozos::Adat;
using TaskaLapKozos::AltaskaSQLSzoveg;
using TaskaLapKozos::B;
using TaskaLapKozos::CikkekEsAltaskak;
using TaskaLapKozos::Cimke;
using TaskaLapKozos::Datum;
using TaskaLapKozos::Ezres;
using TaskaLapKozos::F;
using TaskaLapKozos::Fejlec;
using TaskaLapKozos::Fejlecsav;
using TaskaLapKozos::FelhasznaloNev;
using TaskaLapKozos::I;
using TaskaLapKozos::Jegyzet;
using TaskaLapKozos::KeszMeret;
using TaskaLapKozos::KontaktEmail;
using TaskaLapKozos::KontaktNev;
using TaskaLapKozos::KontaktTel;
using TaskaLapKozos::Lablec;
using TaskaLapKozos::Lista;
using TaskaLapKozos::MemoSav;
using TaskaLapKozos::OldalElemek;
using TaskaLapKozos::Osszegzes;
using TaskaLapKozos::RiportAdathalmazokBezarasa;
using TaskaLapKozos::S;
using TaskaLapKozos::SetKiemeltMuvelet;
using TaskaLapKozos::SorszamozasSzoveg;
using TaskaLapKozos::StancAllapotSzin;
using TaskaLapKozos::Szakasz;
using TaskaLapKozos::TLap;
using TaskaLapKozos::Tized2;
using TaskaLapKozos::TobbletSzoveg;
using TaskaLapKozos::Ures;
using TaskaLapKozos::getTagSQLNev;
using TervixCommonTools::CrossTrans;

namespace {

QString PkTx(const char* s) { return QString::fromUtf8(s); }

// A number as the sheet prints a stored value.
QString PkSzam(const TDataSet* d, const char* n) { return FloatToStr(F(d, n)); }

// The cost quantity of the production lines: "# ### ###.##" and the unit,
// the quantity per piece in brackets.
QString PkKtgMennyiseg(const TDataSet* m)
{
    // For a quantity of 300 with unit "db" and perdb 4 the result is "300 db(75)". The trim
    // removes the trailing space left when the unit is empty.
    QString s = (FormatFloat(PkTx("# ### ###.##"), F(m, "mennyiseg")) + u' ' + S(m, "me")).trimmed();
    // A perdb of 0 or 1 gives no bracket, so the division below cannot meet a zero.
    if (F(m, "perdb") > 1)
        s += u'(' + FormatFloat(PkTx("# ### ##0.##"), F(m, "mennyiseg") / F(m, "perdb")).trimmed() + u')';
    return s;
}

// The installation rules of the packaging sheet.
bool PkAjanlatAFejben() { return TNyomdaProfil::Aktualis().KodIn({5099}); }
// At these installations the FSC band of FejSavok takes its place on the sheet even for a job
// without FSC; its texts are then blank or switched off.
bool PkFscMindig() { return TNyomdaProfil::Aktualis().KodIn({142, 998}); }
// Decides whether the surplus line prints when the caller of ZaroSavok does not force it. The
// profile is read at the call, which happens while printing, not while the band is built.
bool PkTobbletSor()
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    return !p.Csalad366() && !TRTaskaPackAlap::Csalad369vagy379();
}

bool PkTekercses(int Tech) { return TervixCommonTools::IsTekercsesTechKod(Tech); }
bool PkTechIn(int Tech, std::initializer_list<int> Kodok)
{
    for (int k : Kodok)
        if (k == Tech)
            return true;
    return false;
}

// A memo column as the report's rich text: HTML as it is, RTF as its
// plain text, anything else escaped.
QString PkRichHtml(const QString& t)
{
    // RTF is recognised by its opening characters and reduced to plain text first. That text is
    // then escaped, so a "<" in it prints as a character. Escaping has to come before the line
    // breaks are replaced, otherwise the inserted <br> tags would be escaped too.
    if (t.startsWith(PkTx("{\\rtf"))) {
        QString sima;
        GuiAdatmodul->RTFSzovegge(t, false, sima);
        return sima.toHtmlEscaped().replace(u'\n', PkTx("<br>"));
    }
    // Qt's test is a heuristic on the text, not a parse: a plain note that happens to contain
    // something like a tag is passed on as HTML, and its line breaks are then not converted.
    return Qt::mightBeRichText(t) ? t : t.toHtmlEscaped().replace(u'\n', PkTx("<br>"));
}

}  // namespace

// --- the shared body ----------------------------------------------------------------

TRTaskaPackAlap::TRTaskaPackAlap(QObject* AOwner) : TTervixTaskaBaseForm(AOwner)
{
    // The report and the property list exist before a derived constructor runs, because the band
    // builders called from there add to FReport and register labels in FJellemzokList.
    FReport = new TQuickRep(this);
    FReport->SetName(PkTx("FReport"));
    FReport->ReportTitle = PkTx("Táska");
    FReport->PrintIfEmpty = true;
    FJellemzokList = std::make_unique<TQRTextPropsContList>();
}

TRTaskaPackAlap::~TRTaskaPackAlap() = default;

TDataSet* TRTaskaPackAlap::TaskaSQL()
{
    return FTaskaSQL;
}

// Static, so that the free helper functions can ask as well. For these installations the material
// quantities use another number format and TipusMasodikSor stays empty.
bool TRTaskaPackAlap::Csalad369vagy379()
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    return p.Csalad369() || p.KodIn({379, 5056});
}

void TRTaskaPackAlap::SzekcioCimSzinezes(TQRLabel* Label)
{
    // The colours are set when the title band is built, so a later change of NegativCimek does not
    // reach a form that already exists. The label must be opaque for its background colour to
    // show.
    const bool negativ = TervixCommonTools::TaskaParam.NegativCimek;
    Label->Transparent = false;
    Label->Color = negativ ? QColor(Qt::black) : QColor(Qt::white);
    Label->Font.Color = negativ ? QColor(Qt::white) : QColor(0x05, 0x05, 0x05);
}

// The object name is set to the same name as the member, which lets the query be identified at run
// time.
TTervixQuery* TRTaskaPackAlap::Lekerdezes(const char* Nev, const QString& SQL)
{
    TTervixQuery* d = CreateTervixQuery(this, SQL);
    d->setObjectName(PkTx(Nev));
    return d;
}

// Partner is spliced into the select list as it stands, so it must be empty or a list of columns
// ending in a comma. Since partner is an inner join, a bag whose partner code has no match returns
// no row, and FejMegnyitas then reports the bag number as unknown. The missing munka row of a bag
// is tolerated by the left join and leaves the job columns null.
QString TRTaskaPackAlap::FejSQL(const QString& Partner)
{
    return PkTx("select partner.company as partnernev, partner.tel, partner.ugyintezo, partner.belsos, "
                "partner.tobbletinfo as partnertobblet, partner.taskamemo, partner.city, partner.zip, "
                "partner.street, partner.ceg, partner.varos, partner.utca, partner.isz, partner.email, ") +
           Partner +
           PkTx("partner.elomemo as partelomemo, partner.nyommemo as partnyommemo, partner.kotmemo as partkotmemo, "
                "partner.alvmemo as partalvmemo, partner.szallmemo as partszallmemo, taska.ceg as taskaceg, "
                "taska.*, munka.* from taska left join munka on munka.taska=taska.szam "
                "inner join partner on partner.code=taska.partner where taska.taskaszam=:tsz");
}

QString TRTaskaPackAlap::AltaskaSzoveg()
{
    return AltaskaSQLSzoveg();
}

// Gives the shared band builders a copy of the form's current pointers. The queries must therefore
// be created before the first call. A builder that sets a field of the copy does not change the
// form: FejSavok copies Folyt back and ZaroSavok copies NyomtatasIdo back.
TLap TRTaskaPackAlap::Lap()
{
    TLap l{FReport, FTaskaSQL, TagSQL, ktgsql, StancSQL, Taskacikkek, AltaskaSQL, &FLog, true};
    l.Folyt = FFolyt;
    l.NyomtatasIdo = FNyomtatasIdo;
    return l;
}

// First half of Prepare: it closes what an earlier bag left open, opens the header and the related
// bags, and stores the bag's number and key. TagokMegnyitasa depends on both the open header row
// and Taskakod, so it may run only after this has returned true.
bool TRTaskaPackAlap::FejMegnyitas(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv,
                                   bool NyomtatasIdo)
{
    TervixNaplo::Naploz(PkTx("Táska nyomtatási kép előkészítés kezdete: ") + tsz + PkTx(" archív: ") +
                        kxsystools::BoolToYesNo(Archiv));
    vHibauzenet.clear();
    RiportAdathalmazokBezarasa(this);
    // The print time is shown for a live bag if the caller asks for it, and switched off for an
    // archived one. The pointer is set by ZaroSavok, hence the null check for a form that has not
    // built its closing bands.
    if (FNyomtatasIdo)
        FNyomtatasIdo->Enabled = !Archiv && NyomtatasIdo;
    TervixQuery::ReopenByParam(FTaskaSQL, PkTx("tsz"), tsz, true);
    // With no header row there is no key to open the other queries by, so the method stops here.
    // The text of the error goes back through vHibauzenet, which was emptied above so that an old
    // message cannot survive.
    if (FTaskaSQL->IsEmpty()) {
        TervixNaplo::NaplozHiba(PkTx("Ismeretlen táskaszám!"));
        FTaskaSQL->Close();
        IsmeretlenTaskaszamHiba(aMutassaAHibat, vHibauzenet);
        return false;
    }
    TervixNaplo::Naploz(PkTx("Táska rekordok száma: ") + QString::number(FTaskaSQL->RecordCount()));
    AltaskaSQL->Close();
    // The query takes the bag number under two parameter names, and both must be set before it is
    // opened.
    AltaskaSQL->ParamByName(PkTx("taskaszam"))->SetAsString(tsz);
    AltaskaSQL->ParamByName(PkTx("szam"))->SetAsString(tsz);
    AltaskaSQL->Open();
    TervixNaplo::Naploz(PkTx("Altáska rekordok száma: ") + QString::number(AltaskaSQL->RecordCount()));
    // A bag that merely continues one other bag prints no related-bags list.
    if (AltaskaSQL->RecordCount() == 1 && I(AltaskaSQL, "tipus") == 1 && I(FTaskaSQL, "utan") != 4) {
        TervixNaplo::Naploz(PkTx("Altáska bezárása."));
        AltaskaSQL->Close();
    }
    Taskaszam = S(FTaskaSQL, "taskaszam");
    // Two keys come from the header row. "szam" identifies the bag and selects its articles, while
    // "kod" identifies the job and selects parts, costs, dies and laminations. Mixing them up
    // would load rows of another job.
    Taskakod = I(FTaskaSQL, "szam");
    TervixNaplo::Naploz(PkTx("Táska rekord. Azo: ") + QString::number(Taskakod) + PkTx(" / Táskaszám: ") + Taskaszam);
    return true;
}

// Opens the datasets below the header. An empty part list is allowed: the name map is then empty
// and the dies are closed, while costs and articles are still opened.
void TRTaskaPackAlap::TagokMegnyitasa()
{
    const int munka = I(FTaskaSQL, "kod");
    TervixQuery::ReopenByParam(TagSQL, PkTx("munkakod"), munka, true);
    TervixNaplo::Naploz(PkTx("Munka kód: ") + QString::number(munka) + PkTx(" Tagok száma: ") +
                        QString::number(TagSQL->RecordCount()));
    // The names are collected in one pass, so that the die band can later name a part without
    // moving the TagSQL cursor. Clearing first keeps parts of the previously prepared bag out.
    FTagNevek.clear();
    for (TagSQL->First(); !TagSQL->Eof(); TagSQL->Next())
        FTagNevek[I(TagSQL, "kod")] = getTagSQLNev(TagSQL);
    // The loop above leaves the cursor past the last part, so it is put back to the first row for
    // whoever reads it next.
    TagSQL->First();
    if (TagSQL->IsEmpty())
        StancSQL->Close();
    else
        TervixQuery::ReopenByParam(StancSQL, PkTx("munkakod"), munka, true);
    TervixNaplo::Naploz(PkTx("Stanc rekordszám: ") + QString::number(kxdstools::SafeRecordCount(StancSQL)));
    TervixQuery::ReopenByParam(ktgsql, PkTx("munkakod"), munka, true);
    TervixNaplo::Naploz(PkTx("Ktg rekordszám: ") + QString::number(kxdstools::SafeRecordCount(ktgsql)));
    // Without technology 11 the lamination query stays closed. The lamination band is disabled by
    // the same test, and its BeforePrint also checks that the query is active.
    if (TNyomdaProfil::Aktualis().Technologia(11))
        TervixQuery::ReopenByParam(KasirSQL, PkTx("munkakod"), munka, true);
    TervixNaplo::Naploz(PkTx("Kasír rekordszám: ") + QString::number(kxdstools::SafeRecordCount(KasirSQL)));
    TervixQuery::ReopenByParam(Taskacikkek, PkTx("taska"), Taskakod, true);
    TervixNaplo::Naploz(PkTx("Táskacikkek rekordszám: ") +
                        QString::number(kxdstools::SafeRecordCount(Taskacikkek)));
}

// Closes the queries without destroying them, so the form can be prepared again for another bag.
// The null check lets a sheet that has not created one of these queries use the method too.
void TRTaskaPackAlap::UnPrepare()
{
    RiportAdathalmazokBezarasa(this);
    TervixNaplo::Naploz(PkTx("Adathalmazok kézi bezárása a táska nyomtatás ablakon."));
    for (TTervixQuery* q : {TagSQL, FTaskaSQL, ktgsql, StancSQL, KasirSQL, Taskacikkek, AltaskaSQL})
        if (q)
            q->Close();
    TervixNaplo::Naploz(PkTx(" - kész."));
}

// Runs from the report's BeforePrint, after Prepare has opened the header, because it reads the
// notes and flags of the current bag. It brings the log, the cost filter and the part cursor to a
// known starting state for each run.
void TRTaskaPackAlap::ElokeszitesKezdete()
{
    TervixNaplo::Naploz(PkTx("Nyomtatás előkészítés kezdete."));
    FLog.clear();
    JegyzetekLetarolasa(FTaskaSQL);
    if (auto* t = FReport->FindControl(PkTx("cimkeTervezett")))
        t->Enabled = B(FTaskaSQL, "terv");
    // The cost bands choose their lines themselves in BeforePrint and need the full list; a filter
    // left on would hide rows from them without notice.
    if (ktgsql)
        ktgsql->SetFiltered(false);
    // The configured text replaces the caption given in FejSavok. The cast is unchecked, so the
    // name "cimkeVIP" must stay on a TQRLabel.
    if (auto* v = static_cast<TQRLabel*>(FReport->FindControl(PkTx("cimkeVIP"))))
        v->Caption = TervixCommonTools::TaskaParam.VIPFelirat;
    if (TagSQL && TagSQL->Active())
        TagSQL->First();
}

void TRTaskaPackAlap::ElokeszitesVege()
{
    TervixNaplo::Naploz(PkTx("Nyomtatás előkészítés vége."));
}

// Undoes the font and size changes that the row handlers made to registered labels, so that the
// next preview or print starts from the designed layout. The collected messages are written to the
// log as one entry and then dropped.
void TRTaskaPackAlap::NyomtatasVege()
{
    TervixNaplo::Naploz(PkTx("Nyomtatás/megtekintés befejezés kezdete."));
    FJellemzokList->RestorePropsOnItems();
    if (!FLog.isEmpty())
        TervixNaplo::Naploz(PkTx("Napló: \r\n") + FLog.join(PkTx("\r\n")));
    FLog.clear();
    TervixNaplo::Naploz(PkTx("Nyomtatás/megtekintés befejezés vége."));
}

// Builds the head of the sheet. With Fejlec2 it adds the row of job data and the HACCP and FSC
// bands; without it the head ends after the VIP band and the bag's memo. Later code finds many of
// these labels by name, so the names given here are part of the contract.
void TRTaskaPackAlap::FejSavok(bool Fejlec2)
{
    TQuickRep* r = FReport;
    TDataSet* fej = FTaskaSQL;
    TLap l = Lap();
    Lablec(l);
    // Taken back from the local copy at once, so that each later call of Lap passes it on to the
    // other builders.
    FFolyt = l.Folyt;
    OldalElemek(l);
    Fejlec(l);
    if (Fejlec2) {
        // The graphic number prints on the cliché edition's sheet only.
        r->FindControl(PkTx("QRDBText18"))->Enabled = false;
        TQRSubDetail* f2 = Szakasz(r, PkTx("Fejlec2"), nullptr, 44);
        struct TMezo {
            QString Felirat;
            double x, w;
            std::function<QString()> Ertek;
            const char* Nev;
        };
        // A text typed into peldanyszam or terjedelem takes precedence over the computed value.
        // With terjedelem empty and oldal 16, for example, the extent prints as 16 followed by the
        // translated word "oldal".
        const TMezo mezok[] = {
            {CrossTrans(PkTx("PÉLDÁNYSZÁM")), 30, 150, [fej] {
                 return !S(fej, "peldanyszam").isEmpty() ? S(fej, "peldanyszam")
                                                         : Ezres(F(fej, "pld")) + u' ' + S(fej, "me");
             }, "QRDBText7"},
            {CrossTrans(PkTx("TERJEDELEM")), 190, 100, [fej] {
                 return !S(fej, "terjedelem").isEmpty() ? S(fej, "terjedelem")
                                                        : PkSzam(fej, "oldal") + u' ' + CrossTrans(PkTx("oldal"));
             }, "adatTerjedelem"},
            {CrossTrans(PkTx("KÖTÉSZET")), 300, 120, [fej] { return S(fej, "kottipus"); }, "QRDBText9"},
            {TervixCommonTools::TaskaParam.KeszmeretFelirat, 430, 200, [fej] { return KeszMeret(fej, false); },
             "QRDBText20"},
            {CrossTrans(PkTx("MINTA")), 640, 78, [fej] { return S(fej, "elo"); }, "qrdbt_minta_elo"},
        };
        for (const TMezo& m : mezok) {
            // The caption's name is derived from the value's name: "adatTerjedelem" loses its
            // first four letters and becomes "cimkeTerjedelem", while "QRDBText7" becomes
            // "QRDBText7Cimke". FormCreate looks up "cimkeTerjedelem", so a change to this rule or
            // to the table breaks that lookup.
            const QString nev = PkTx(m.Nev);
            Cimke(f2, m.x, 0, m.w, m.Felirat, 6)
                ->SetName(nev.startsWith(PkTx("adat")) ? PkTx("cimke") + nev.mid(4) : nev + PkTx("Cimke"));
            Adat(f2, m.x, 12, m.w, m.Ertek, 10)->SetName(nev);
        }
    }
    TQRSubDetail* vip = Szakasz(r, PkTx("VIPBand"), nullptr, 22);
    Cimke(vip, 0, 2, 718, CrossTrans(PkTx("FONTOS MUNKA!")), 12, true)->SetName(PkTx("cimkeVIP"));
    // The band is built for every bag and decides at print time, since the flag is not known while
    // the layout is made.
    vip->BeforePrint = [fej](TQRBand*, bool& pr) { pr = B(fej, "vip"); };
    if (!Fejlec2) {
        MemoSav(l, fej, "taskamemo", PkTx("ChildBand10"), QString());
        return;
    }
    TQRSubDetail* haccp = Szakasz(r, PkTx("HACCPBand"), nullptr, 22);
    Cimke(haccp, 0, 2, 718, CrossTrans(PkTx("HACCP MUNKA!")), 12, true);
    haccp->BeforePrint = [fej](TQRBand*, bool& pr) { pr = B(fej, "haccp"); };
    TQRSubDetail* fsc = Szakasz(r, PkTx("FSCBand"), nullptr, 32);
    TQRLabel* fscCimke = Adat(fsc, 0, 0, 718, [fej] {
        return B(fej, "fsc") ? dmKonstansok::FSCMunkaSzoveg(S(fej, "fsctipus")) : QString();
    }, 9);
    fscCimke->SetName(PkTx("adatFSCCimke"));
    fscCimke->Font.Color = Qt::white;
    TQRLabel* megorzes = Cimke(fsc, 0, 16, 718,
                               CrossTrans(PkTx("A MUNKATÁSKA A SZÁLLÍTÁSI HATÁRIDŐTŐL SZÁMÍTOTT 5 ÉVIG MEGŐRIZENDŐ, "
                                               "ÉS ELKÜLÖNÍTVE TÁROLANDÓ!!!")), 7, true);
    // Label colours follow the current bag and have to be set in both directions, because the same
    // band serves the next bag as well. An FSC job gets white text on green with the retention
    // notice. Where the band prints without FSC, the text is empty, the label transparent and the
    // notice switched off.
    fsc->BeforePrint = [fej, fscCimke, megorzes](TQRBand*, bool& pr) {
        const bool van = B(fej, "fsc");
        pr = van || PkFscMindig();
        megorzes->Enabled = van;
        fscCimke->Transparent = !van;
        fscCimke->Color = van ? QColor(0, 0x80, 0) : QColor(Qt::white);
    };
    MemoSav(l, fej, "taskamemo", PkTx("ChildBand10"), QString());
}

// Bands about starting the machine: whom to notify, the note for it, and numbering. Master ties
// them to a detail band; GyartasSavok calls it without one, which places them at job level.
void TRTaskaPackAlap::GepinditasSavok(TQRSubDetail* Master)
{
    TQuickRep* r = FReport;
    TDataSet* fej = FTaskaSQL;
    TLap l = Lap();
    TQRSubDetail* ert = Szakasz(r, PkTx("ChildBand3"), Master);
    Cimke(ert, 0, 1, 170, CrossTrans(PkTx("Gépindulásról értesítést kér:")), 8);
    // The flag ertbelso selects the source of the name: an internal user by ertuser, or a customer
    // contact by ertnev. The phone column uses the same flag and prints a fixed text for the
    // internal case.
    Adat(ert, 172, 1, 200, [fej] {
        return B(fej, "ertbelso") ? FelhasznaloNev(I(fej, "ertuser")) : KontaktNev(I(fej, "ertnev"));
    });
    Adat(ert, 380, 1, 338, [fej] {
        return CrossTrans(PkTx("Tel:")) + u' ' +
               (B(fej, "ertbelso") ? CrossTrans(PkTx("Belső gépindulás")) : KontaktTel(I(fej, "ertnev")));
    }, 8, false);
    ert->BeforePrint = [fej](TQRBand*, bool& pr) { pr = B(fej, "ertesites"); };
    MemoSav(l, fej, "gepindulmemo", PkTx("ChildBand11"), QString(), Master, [fej] { return B(fej, "ertesites"); });
    TQRSubDetail* sorsz = Szakasz(r, PkTx("ChildBand7"), Master);
    Cimke(sorsz, 0, 1, 90, CrossTrans(PkTx("Sorszámozás:")), 8, true);
    TQRLabel* sorszAdat = Adat(sorsz, 92, 1, 626, [fej] { return SorszamozasSzoveg(fej); });
    // One limit above zero is enough to print the numbering. The text function is called a second
    // time here just for its colour, which it returns through the pointer; it has to be set per
    // bag because the label is reused.
    sorsz->BeforePrint = [fej, sorszAdat](TQRBand*, bool& pr) {
        pr = I(fej, "sorszamtol") > 0 || I(fej, "sorszamig") > 0;
        QColor c;
        SorszamozasSzoveg(fej, &c);
        sorszAdat->Font.Color = c;
    };
    TQRSubDetail* szig = Szakasz(r, PkTx("ChildBand18"), Master);
    Cimke(szig, 0, 1, 120, CrossTrans(PkTx("Szigorú sorszámozás:")), 8, true);
    Adat(szig, 122, 1, 596, [fej] {
        // If the lookup leaves v untouched, the invalid QVariant converts to an empty string and
        // the column stays blank.
        QVariant v;
        TervixQuery::LookupFieldValue(PkTx("szigsorszcikk"), PkTx("kod"), I(fej, "szigsorszcikk"), PkTx("nev"), v);
        return v.toString();
    });
    szig->BeforePrint = [fej](TQRBand*, bool& pr) { pr = B(fej, "szigsorsz"); };
}

// Builds the die list and, with KotesJegyzet, the binding and subcontracting notes and the
// technical copy line. It reads part names from FTagNevek, which TagokMegnyitasa fills before
// printing.
void TRTaskaPackAlap::SzerszamSavok(bool KotesJegyzet)
{
    TQuickRep* r = FReport;
    TDataSet* fej = FTaskaSQL;
    TDataSet* st = StancSQL;
    TLap l = Lap();
    TQRSubDetail* szersz = Lista(r, PkTx("qbStanc"), st, nullptr, 18);
    TQRBand* stfej = Fejlecsav(r, PkTx("QRBand7"));
    stfej->Height = 36;
    TQRLabel* cim = Cimke(stfej, 0, 2, 718, CrossTrans(PkTx("Szerszám")), 10, true);
    cim->SetName(PkTx("QRLabel56"));
    SzekcioCimSzinezes(cim);
    const std::pair<const char*, double> stfejek[] = {{"Szám", 0},          {"Megnevezés", 90}, {"Állapot", 330},
                                                      {"Tárolási hely", 420}, {"Kategória", 560}};
    for (const auto& [c, x] : stfejek)
        Cimke(stfej, x, 20, 100, CrossTrans(PkTx(c)), 7, true);
    szersz->HeaderBand = stfej;
    // Die 812 with serial 3 gives "812[3]", and without a serial just "812". The label and the
    // font fitting below share this function, so the text that is measured is the text that is
    // printed.
    auto szam = [st] {
        QString s = S(st, "kod");
        if (!S(st, "sorszam").isEmpty())
            s += u'[' + S(st, "sorszam") + u']';
        return s;
    };
    TQRLabel* stKod = Adat(szersz, 0, 1, 88, szam);
    stKod->SetName(PkTx("QRDBText75"));
    Adat(szersz, 90, 1, 140, [st] { return S(st, "nev"); });
    // The die's own part, by its code.
    Adat(szersz, 232, 1, 96, [this, st] {
        // A die whose part code is not in the map prints an empty part name. Using find rather
        // than the index operator avoids adding an empty entry for it.
        const auto it = FTagNevek.find(I(st, "tagkod"));
        return it == FTagNevek.end() ? QString() : it->second;
    }, 8, false)->SetName(PkTx("QRDBText45"));
    TQRLabel* allapot = Adat(szersz, 330, 1, 88, [st] { return S(st, "allapot"); });
    allapot->SetName(PkTx("adatSzerszamAllapot"));
    // The state is shown by background colour, which needs an opaque label. The colour itself is
    // set for each row in BeforePrint.
    allapot->Transparent = false;
    Adat(szersz, 420, 1, 138, [st] { return S(st, "tarolo"); }, 8, false);
    Adat(szersz, 560, 1, 158, [st] { return S(st, "kategnev"); }, 8, false);
    // The row is made taller for the second line of die properties, which starts at 16.
    szersz->Height = 30;
    Adat(szersz, 90, 16, 628, [st] { return TaskaRiport::StancTulajdonsagok(I(st, "kod"), false); }, 7, false)
        ->SetName(PkTx("QRLabel59"));
    // Runs for each die row. The label is first restored, since a font reduced for a long number
    // would otherwise carry over to the shorter ones after it. If the number does not fit even at
    // 6 points, 6 is used anyway. Restoring relies on "QRDBText75" being registered in
    // FJellemzokList, which FormCreate does.
    szersz->BeforePrint = [this, st, allapot, stKod, szam](TQRBand*, bool&) {
        allapot->Color = StancAllapotSzin(S(st, "allapot"));
        FJellemzokList->RestorePropsOnItem(stKod);
        if (!kxquickreptools::FitQRLabelFontSize(stKod, 6, szam()))
            stKod->Font.PointSize = 6;
    };
    MemoSav(l, st, "memo", PkTx("ChildBand6"), QString(), szersz);
    if (KotesJegyzet) {
        Jegyzet(l, RLK(), 4, PkTx("GroupFooterBand3"), QString());
        // With KotAlvEgyben the subcontracting note follows the binding
        // note; without it, it has a band of its own.
        Jegyzet(l, RLK(), 2, PkTx("ChildBand12"), QString(), nullptr,
                [](bool Nyomtathato) { return Nyomtathato && TervixCommonTools::TaskaParam.KotAlvEgyben; });
        Jegyzet(l, RLK(), 2, PkTx("bandAlvJegyzet"), CrossTrans(PkTx("Alvállalkozó:")), nullptr,
                [](bool Nyomtathato) { return Nyomtathato && !TervixCommonTools::TaskaParam.KotAlvEgyben; });
        TQRSubDetail* muszaki = Szakasz(r, PkTx("ChildBand25"), nullptr);
        Adat(muszaki, 0, 1, 400, [fej] {
            return CrossTrans(PkTx("Műszaki példány:")) + u' ' + S(fej, "muszaki") + u' ' + CrossTrans(PkTx("pld"));
        });
        muszaki->BeforePrint = [fej](TQRBand*, bool& pr) { pr = I(fej, "muszaki") > 0; };
    }
}

// The caller supplies the three band names, so each sheet can keep its own. The proofing band
// depends on the imprimalas flag and the contact for problems on anyaglenev being set,
// independently of each other.
void TRTaskaPackAlap::ImprimalasSavok(const char* ImpNev, const char* MemoNev, const char* ProblemaNev)
{
    TQuickRep* r = FReport;
    TDataSet* fej = FTaskaSQL;
    TLap l = Lap();
    TQRSubDetail* imp = Szakasz(r, PkTx(ImpNev), nullptr);
    Cimke(imp, 0, 1, 78, CrossTrans(PkTx("Imprimálás:")), 8, true);
    Adat(imp, 82, 1, 140, [fej] { return KontaktNev(I(fej, "impnev")); });
    Adat(imp, 224, 1, 60, [fej] { return S(fej, "imptipus"); }, 8, false);
    Adat(imp, 286, 1, 160, [fej] { return KontaktEmail(I(fej, "impnev")); }, 8, false);
    Cimke(imp, 448, 1, 50, CrossTrans(PkTx("Határidő:")), 8);
    Adat(imp, 502, 1, 68, [fej] { return Datum(fej, "imphatarido", PkTx("yy.mm.dd")); });
    // The internal approver is an addition to the customer contact at the left, not a replacement
    // for it.
    Adat(imp, 572, 1, 146, [fej] {
        return B(fej, "impbelso") ? CrossTrans(PkTx("Belső:")) + u' ' + FelhasznaloNev(I(fej, "impuser")) : QString();
    });
    imp->BeforePrint = [fej](TQRBand*, bool& pr) { pr = B(fej, "imprimalas"); };
    MemoSav(l, fej, "impmemo", PkTx(MemoNev), QString());
    TQRSubDetail* problema = Szakasz(r, PkTx(ProblemaNev), nullptr);
    Cimke(problema, 0, 1, 108, CrossTrans(PkTx("Probléma esetén:")), 8, true);
    Adat(problema, 112, 1, 190, [fej] { return KontaktNev(I(fej, "anyaglenev")); });
    Adat(problema, 304, 1, 200, [fej] { return KontaktEmail(I(fej, "anyaglenev")); }, 8, false);
    Adat(problema, 506, 1, 212, [fej] { return CrossTrans(PkTx("Tel:")) + u' ' + KontaktTel(I(fej, "anyaglenev")); },
         8, false);
    problema->BeforePrint = [fej](TQRBand*, bool& pr) { pr = I(fej, "anyaglenev") > 0; };
}

// Builds the closing part of the sheet, from articles and related bags to the summary.
// TobbletMindig forces the surplus line regardless of the installation; Ajanlat adds the line with
// the quote number.
void TRTaskaPackAlap::ZaroSavok(bool TobbletMindig, bool Ajanlat)
{
    TQuickRep* r = FReport;
    TDataSet* fej = FTaskaSQL;
    TLap l = Lap();
    CikkekEsAltaskak(l);
    TQRSubDetail* cs = Szakasz(r, PkTx("ChildBand21"), nullptr, 20);
    TQRLabel* c = Cimke(cs, 0, 2, 718, CrossTrans(PkTx("Csomagolás - Szállítás")), 10, true);
    c->SetName(PkTx("qrCsomSzall"));
    SzekcioCimSzinezes(c);
    TQRSubDetail* csom = Szakasz(r, PkTx("ChildBand1"), nullptr);
    Cimke(csom, 0, 1, 70, CrossTrans(PkTx("Csomagolás:")), 8);
    Adat(csom, 72, 1, 250, [fej] { return S(fej, "csomagolas"); });
    Cimke(csom, 330, 1, 45, CrossTrans(PkTx("Tömeg:")), 8);
    // The weight of a single copy is added only from one copy upwards, which also keeps the
    // division away from zero. A job of 250 kg and 5000 copies gives 250 * 1000 / 5000 = 50 g/pld.
    Adat(csom, 377, 1, 341, [fej] {
        QString s = PkSzam(fej, "suly") + PkTx(" kg");
        if (F(fej, "pld") >= 1)
            s += u' ' + Tized2(F(fej, "suly") * 1000 / F(fej, "pld")) + PkTx(" g/pld");
        return s;
    });
    TQRSubDetail* szall = Szakasz(r, PkTx("ChildBand30"), nullptr);
    Cimke(szall, 0, 1, 70, CrossTrans(PkTx("Szállít:")), 8);
    Adat(szall, 72, 1, 400, [fej] {
        return B(fej, "szallit") ? TervixCommonTools::Nyomda.nev : CrossTrans(PkTx("Megrendelő"));
    });
    TQRSubDetail* doboz = Szakasz(r, PkTx("ChildBand19"), nullptr);
    Cimke(doboz, 0, 1, 90, CrossTrans(PkTx("Gyűjtődoboz:")), 8);
    // The text is shared between the band and the label: BeforePrint fills it and the label's
    // callback prints it. A shared pointer is needed because both callbacks outlive this method.
    auto dobozok = std::make_shared<QString>();
    Adat(doboz, 92, 1, 626, [dobozok] { return *dobozok; });
    // The text is emptied first, so boxes of an earlier bag cannot appear. The description is
    // asked for only with technology 20, and its return value decides whether the band prints.
    doboz->BeforePrint = [fej, dobozok](TQRBand*, bool& pr) {
        dobozok->clear();
        pr = TNyomdaProfil::Aktualis().Technologia(20) && MunkaDobozok::MunkaDobozokLeiras(I(fej, "kod"), *dobozok);
    };
    Jegyzet(l, RLK(), 3, PkTx("bandCsomagmemo"), QString());
    TQRSubDetail* tobblet = Szakasz(r, PkTx("ChildBand2"), nullptr);
    Cimke(tobblet, 0, 1, 70, CrossTrans(PkTx("Többlet:")), 8);
    Adat(tobblet, 72, 1, 646, [fej] { return TobbletSzoveg(I(fej, "tobbletatvesztipus"), I(fej, "tobbletdb")); })
        ->SetName(PkTx("qrEgyeztetes"));
    tobblet->BeforePrint = [TobbletMindig](TQRBand*, bool& pr) { pr = TobbletMindig || PkTobbletSor(); };
    if (Ajanlat) {
        TQRSubDetail* ajanlat = Szakasz(r, PkTx("bandSZamla"), nullptr);
        Cimke(ajanlat, 0, 1, 140, CrossTrans(PkTx("Kiinduló ajánlat száma:")), 8);
        Adat(ajanlat, 142, 1, 300, [fej] { return S(fej, "ajanlat") + u'\\' + S(fej, "verzio"); });
    }
    Osszegzes(l, nullptr);
    // Osszegzes works on the local copy, so the print time label has to be stored in the form
    // here. FejMegnyitas switches it on or off for each bag.
    FNyomtatasIdo = l.NyomtatasIdo;
}

// --- the packaging sheet ------------------------------------------------------------

TRTaskaPackForm::TRTaskaPackForm(QObject* AOwner) : TRTaskaPackAlap(AOwner)
{
    // The queries are created first and FormCreate is called last, because the band callbacks
    // capture the query pointers by value. A query created after the bands would reach them as
    // whatever the pointer held before.
    setObjectName(PkTx("RTaskaPack"));
    FTaskaSQL = Lekerdezes("FTaskaSQL", FejSQL());
    // Left joins keep a part on the sheet even if it has no machine, type or picture. The order by
    // part code is also the order in which materials and production rows print.
    TagSQL = Lekerdezes("TagSQL", PkTx(
        "select tag.*, tagtip.nev as tipnev, gep.nev as gepnev, tervixkep.tvxkep_kep from tag "
        "left join gep on gep.kod=tag.gep left join tagtip on tagtip.kod=tag.tipus "
        "left join tervixkep on tvxkep_adat=tag.kod and tvxkep_tipus='TAG' "
        "where tag.munka=:munkakod order by tag.kod"));
    // Joins two kinds of cost line into one list: lines of a part carry the part's code, lines of
    // the job itself carry tagkod -1. The production bands tell them apart by that value, so it
    // must not occur as a real part code. Lines not marked for the bag are left out here.
    ktgsql = Lekerdezes("ktgsql", PkTx(
        "select 0 as tage, tagktg.kod as tagkod, tagktg.nev, tagktg.muvelet, tagktg.taskara, tagktg.mennyiseg, "
        "tagktg.id, tagktg.perdb, tagktg.me, tagktg.kiemelt from tag "
        "inner join tagktg on tag.kod=tagktg.kod and tagktg.taskan=true where tag.munka =:munkakod "
        "union all select 1 as tage, -1 as tagkod, munkaktg.nev, munkaktg.muvelet, munkaktg.taskara, "
        "munkaktg.mennyiseg, munkaktg.id, munkaktg.perdb, munkaktg.me, munkaktg.kiemelt from munkaktg "
        "where munkaktg.kod =:munkakod and munkaktg.taskan=true order by tage, tagkod, id"));
    // There is one row per assignment, so a die used by two parts is listed twice, each time with
    // its own tagkod and memo. Since the category is an inner join, a die without one does not
    // appear.
    StancSQL = Lekerdezes("StancSQL", PkTx(
        "select stanc_kateg.nev as kategnev, tagstanc.memo, stanca.*, tag.kod as tagkod from tagstanc "
        "inner join tag on tag.kod=tagstanc.tag and tag.munka=:munkakod "
        "inner join stanca on stanca.kod=tagstanc.szerszam "
        "inner join tervixszotar stanc_kateg on stanc_kateg.kod=stanca.stanc_tul_kod order by tag.kod"));
    // The laminating material is a left join: if it is not found, papirnev is null and the
    // lamination band prints the "unknown" text. The machine is an inner join and has to exist for
    // the row to appear.
    KasirSQL = Lekerdezes("KasirSQL", PkTx(
        "select tag.tipus, tag.db, tag.megj, tag.niv, tag.khozalek, kasirfo.nev as papirnev, kasirtag.*, "
        "tagtip.nev as tipnev, kasirgep.nev as gepnev from tag inner join kasirtag on kasirtag.tag=tag.kod "
        "inner join kasirgep on kasirgep.kod=kasirtag.kasirgep left join kasirfo on kasirfo.kod=kasirtag.kasirpapir "
        "left join tagtip on tagtip.kod=tag.tipus where munka=:munkakod order by kasirtag.kod"));
    Taskacikkek = Lekerdezes("Taskacikkek", PkTx("select taskacikkek.* from taskacikkek where taska=:taska order by kod"));
    AltaskaSQL = Lekerdezes("AltaskaSQL", AltaskaSzoveg());
    // The laminated materials and recipe components of the whole job: each
    // part's rows are picked by its key.
    flxkasiranyag = Lekerdezes("flxkasiranyag", PkTx(
        "select flxkasiranyag.* from flxkasiranyag inner join tag on tag.kod=flxkasiranyag.tag "
        "and tag.munka=:munkakod order by flxkasiranyag.tag, flxkasiranyag.kod"));
    // Two parts with the same recipe share one set of rows here, because the recipe is selected by
    // "in" and not by a join to the parts. The recipe band runs through the set again for each
    // part and compares receptkod.
    Recept = Lekerdezes("Recept", PkTx(
        "select komponensek.*, receptkomponens.* from receptkomponens "
        "left join komponensek on komp_kod=komponenskod "
        "where receptkod in (select tag_termektipus from tag where munka=:munkakod) "
        "order by receptkomponens.kod"));
    FormCreate();
}

TRTaskaPackForm::~TRTaskaPackForm() = default;

// Lays out the sheet and then adjusts single labels. FejSavok has to come first, as the
// adjustments find its labels by name; most of these lookups are used without a null check, so
// renaming a label in a builder means changing it here too.
void TRTaskaPackForm::FormCreate()
{
    TervixNaplo::Naploz(PkTx("Alap táskanézet létrehozása."));
    const TervixCommonTools::TTaskaParam& tp = TervixCommonTools::TaskaParam;
    FejSavok(true);
    TQuickRep* r = FReport;
    r->FindControl(PkTx("qCeg"))->Enabled = TervixCommonTools::Nyomda.TobbCeg;
    for (const char* n : {"adatNev", "cimkeNev", "adatNevTel", "adatNevEmail"})
        r->FindControl(PkTx(n))->Enabled = !tp.KontaktAdatNelkul;
    // The head box shows the quote at 5099; elsewhere the material-delivery
    // date under its own caption.
    auto* anyagleCimke = static_cast<TQRLabel*>(r->FindControl(PkTx("cimkeAnyagle")));
    auto* anyagle = static_cast<TQRLabel*>(r->FindControl(PkTx("adatAnyagle")));
    TDataSet* fej = FTaskaSQL;
    // The existing print handler is kept and called for installations that do not show the quote,
    // otherwise the delivery date would be lost there. With quote 1204 and version 2 the box
    // prints "1204/2".
    const auto datum = anyagle->OnPrint;
    anyagle->OnPrint = [fej, datum](TQRPrintable* c, QString& v) {
        if (PkAjanlatAFejben())
            v = S(fej, "ajanlat") + u'/' + S(fej, "verzio");
        else if (datum)
            datum(c, v);
    };
    TQRBand* fejlec = anyagle->ParentBand();
    // The same chaining is used for the band: its earlier handler runs first and may still decide
    // whether the band prints, then the caption is set to match the value below it.
    const auto fejlecElozo = fejlec->BeforePrint;
    fejlec->BeforePrint = [fejlecElozo, anyagleCimke](TQRBand* b, bool& pr) {
        if (fejlecElozo)
            fejlecElozo(b, pr);
        anyagleCimke->Caption = PkAjanlatAFejben() ? CrossTrans(PkTx("AJÁNLAT")) : CrossTrans(PkTx("ANYAGLEADÁS"));
    };
    // A roll job in simple mode gives its extent as the packing.
    auto* terjedelem = static_cast<TQRLabel*>(r->FindControl(PkTx("cimkeTerjedelem")));
    TQRBand* f2 = terjedelem->ParentBand();
    // Both captions are assigned, since the form is reused and a roll job may be followed by one
    // of another kind.
    f2->BeforePrint = [fej, terjedelem](TQRBand*, bool&) {
        terjedelem->Caption = B(fej, "egyszerumod") && PkTekercses(I(fej, "egyszerutechmod"))
                                  ? CrossTrans(PkTx("KISZERELÉS"))
                                  : CrossTrans(PkTx("TERJEDELEM"));
    };
    AnyagSavok();
    GyartasSavok();
    SzerszamSavok(true);
    ZaroSavok(false, true);
    // The band is found through a label it contains and renamed, so that it can be addressed by
    // this name on the packaging sheet.
    r->FindControl(PkTx("QRSysData2"))->ParentBand()->SetName(PkTx("ChildBand5"));
    // The two size captions change to "width" for a roll job in simple mode, matching columns that
    // print just one dimension for reels. It happens after the common preparation, when the header
    // row is known to be open.
    r->BeforePrint = [this](TQuickRep*, bool&) {
        ElokeszitesKezdete();
        if (B(FTaskaSQL, "egyszerumod") && PkTekercses(I(FTaskaSQL, "egyszerutechmod")))
            for (const char* n : {"cimkeNyersIv", "cimkeAVagottMeret"})
                static_cast<TQRLabel*>(FReport->FindControl(PkTx(n)))->Caption = CrossTrans(PkTx("Szélesség"));
        ElokeszitesVege();
    };
    r->AfterPrint = [this](TQuickRep*) { NyomtatasVege(); };
    // Records the designed properties of labels that may be changed during a run. It has to follow
    // the band builders, because a control can be found only once it exists. A label passed to
    // RestorePropsOnItem in a row handler belongs in this list; names not found are skipped.
    for (const char* n : {"adatCim", "adatPapirnev", "QRDBText58", "QRDBText56", "QRDBText42", "QRDBText75",
                          "cimkeNyersIv", "cimkeAVagottMeret"})
        if (TQRPrintable* c = r->FindControl(PkTx(n)))
            FJellemzokList->ItemToList(c);
    TervixNaplo::Naploz(PkTx("Alap táskanézet létrehozás vége."));
}

// A false result means that the bag was not found and the dependent queries were not opened for
// it. On success the order matters: the header gives the job key, by which the parts, laminated
// materials and recipes are then opened.
bool TRTaskaPackForm::Prepare(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv)
{
    if (!FejMegnyitas(tsz, aMutassaAHibat, vHibauzenet, Archiv, true))
        return false;
    TagokMegnyitasa();
    const int munka = I(FTaskaSQL, "kod");
    TervixQuery::ReopenByParam(flxkasiranyag, PkTx("munkakod"), munka, true);
    TervixQuery::ReopenByParam(Recept, PkTx("munkakod"), munka, true);
    TervixNaplo::Naploz(PkTx("Táska nyomtatási kép előkészítés vége."));
    return true;
}

// The two queries that exist on this sheet alone are closed in addition to those known to the
// base.
void TRTaskaPackForm::UnPrepare()
{
    TRTaskaPackAlap::UnPrepare();
    flxkasiranyag->Close();
    Recept->Close();
}

// Second line beside a part's name in the production list. It is empty when the part agrees with
// the job, and the production band then hides the label. It reads the current part row, so it must
// be called while TagSQL stands on the part concerned.
QString TRTaskaPackForm::TipusMasodikSor() const
{
    TDataSet* tag = TagSQL;
    TDataSet* fej = FTaskaSQL;
    const bool csalad = Csalad369vagy379();
    QString s;
    if (I(tag, "techkod") != 12 && !csalad &&
        (F(tag, "meretx") != F(fej, "meretx") || F(tag, "merety") != F(fej, "merety")))
        s = PkSzam(tag, "meretx") + u'x' + PkSzam(tag, "merety");
    // A part with a fixed quantity is counted once for the whole job. With 5000 copies and db 2 a
    // normal part needs 10000 pieces and a fixed one 2.
    const double pld = B(tag, "fixpld") ? 1 : F(fej, "pld");
    const qint64 n = TervixUtils::FelfeleKerekit(pld * F(tag, "db"));
    // A differing piece count replaces the size set above. With 5000 copies and db 1 the count
    // equals the run, so a differing size remains visible; with db 2 the line shows the 10000
    // pieces instead.
    if (double(n) != F(fej, "pld") && !csalad)
        s = Ezres(double(n)) + u' ' + CrossTrans(PkTx("db"));
    return s;
}

namespace {

// The raw quantity of a part (also of its lamination).
QString PkNyersMennyiseg(const TDataSet* tag)
{
    // The technology code decides the unit: kilograms for 10, metres for the four reel codes,
    // nothing for 46. Otherwise biv is divided by the number of cuts, so 1000 with vagas 4 gives
    // 250. A vagas below 1 prints a dash instead of being divided by.
    const int tech = I(tag, "techkod");
    if (tech == 46)
        return {};
    if (tech == 10)
        return Ezres(double(TervixCommonTools::PapirSulyKg(tag))) + PkTx(" kg");
    if (PkTechIn(tech, {25, 40, 42, 43}))
        return Tized2(F(tag, "biv")) + PkTx(" m");
    if (F(tag, "vagas") < 1)
        return PkTx("-");
    return Tized2(double(TervixUtils::FelfeleKerekit(F(tag, "biv") / F(tag, "vagas"))));
}

// The packing allowance in kilograms of a roll-offset part.
qint64 PkCsomagolasKg(const TDataSet* tag)
{
    // The column csomagolas is a percentage of the paper weight: 1200 kg at 5 gives 60 kg.
    // PkAnyagMennyiseg adds the same figure to the net weight, so both columns agree.
    return TervixUtils::FelfeleKerekit(double(TervixCommonTools::PapirSulyKg(tag)) * F(tag, "csomagolas") / 100);
}

// Text of the cut size column, also used by the material band to measure whether it fits. Reel
// codes have a width only, and code 10 shows its packing allowance in this column.
QString PkVagottMeret(const TDataSet* tag)
{
    const int tech = I(tag, "techkod");
    if (PkTechIn(tech, {25, 40, 42, 43, 46}))
        return S(tag, "vagottx");
    if (tech == 10)
        return CrossTrans(PkTx("Csom.:")) + u' ' + Ezres(double(PkCsomagolasKg(tag))) + PkTx(" kg");
    QString s = PkSzam(tag, "vagottx") + PkTx(" x ") + PkSzam(tag, "vagotty");
    // The letter after the size is the opposite of the stored szi, so 700 by 500 with "H" prints
    // as "700 x 500  K". With code 1 and szipara set, the stored value is printed unchanged.
    // Values other than H and K add nothing in the normal case.
    const QString szi = S(tag, "szi");
    if (tech == 1 && B(tag, "szipara"))
        s += PkTx("  ") + szi;
    else if (szi.compare(PkTx("H"), Qt::CaseInsensitive) == 0)
        s += PkTx("  K");
    else if (szi.compare(PkTx("K"), Qt::CaseInsensitive) == 0)
        s += PkTx("  H");
    return s;
}

// Quantity to be supplied, in the unit that suits the technology. For code 10 it is paper plus
// packing, so 1200 kg and an allowance of 60 kg give 1260 kg. Codes without a case of their own
// print biv as it is, not divided by the cuts.
QString PkAnyagMennyiseg(const TDataSet* tag)
{
    const int tech = I(tag, "techkod");
    const bool csalad = TRTaskaPackAlap::Csalad369vagy379();
    const QString minta = PkTx("# ### ##0.##");
    switch (tech) {
    case 10: {
        const double w = double(TervixCommonTools::PapirSulyKg(tag));
        return Tized2(w + double(PkCsomagolasKg(tag))) + PkTx(" kg");
    }
    case 22:
        return csalad ? FormatFloat(minta, F(tag, "papirm")).trimmed() : TervixUtils::SzamFormazas(1, F(tag, "papirm"));
    case 23:
    case 24:
        return (csalad ? FormatFloat(minta, TervixCommonTools::PapirFelulet(tag)).trimmed()
                       : Tized2(double(TervixCommonTools::PapirFeluletKerekitve(tag)))) +
               PkTx(" m2");
    case 25: case 40: case 42: case 43:
        return Tized2(double(TervixCommonTools::PapirSulyKg(tag))) + PkTx(" kg");
    default:
        return Tized2(F(tag, "biv"));
    }
}

}  // namespace

// Builds the material section. The lamination, laminated material and recipe bands have the part
// band as master, so their handlers can compare with the current part; the material cost lines
// follow at job level.
void TRTaskaPackForm::AnyagSavok()
{
    TQuickRep* r = FReport;
    TDataSet* tag = TagSQL;
    TDataSet* kasir = KasirSQL;
    TDataSet* kas = flxkasiranyag;
    TDataSet* rec = Recept;
    TDataSet* m = ktgsql;

    TQRSubDetail* anyag = Lista(r, PkTx("QRSubDetail4"), tag, nullptr, 18);
    TQRBand* afej = Fejlecsav(r, PkTx("GroupHeaderBand4"));
    afej->Height = 36;
    TQRLabel* cim = Cimke(afej, 0, 2, 718, CrossTrans(PkTx("Anyagszükséglet")), 10, true);
    cim->SetName(PkTx("QRLabel14"));
    SzekcioCimSzinezes(cim);
    const std::tuple<const char*, double, const char*> afejek[] = {
        {"Megnevezés", 0, ""},          {"Nyers méret", 330, "cimkeNyersIv"}, {"Mennyiség", 420, ""},
        {"Vágási méret", 490, "cimkeAVagottMeret"}, {"Mennyiség", 600, ""}, {"Sz.i.", 680, ""}};
    // Names are given just to the two captions that FormCreate registers and changes for roll
    // jobs.
    for (const auto& [c, x, n] : afejek) {
        TQRLabel* l = Cimke(afej, x, 20, 90, CrossTrans(PkTx(c)), 7, true);
        if (*n)
            l->SetName(PkTx(n));
    }
    anyag->HeaderBand = afej;
    Adat(anyag, 0, 1, 148, [tag] { return getTagSQLNev(tag); })->SetName(PkTx("QRDBText27"));
    // Kept as a separate function because the column prints it and the row handler measures it.
    // Code 26 states density per cubic metre, the others weight per square metre.
    auto papirSzoveg = [tag] {
        return S(tag, "papirnev") + u' ' + PkSzam(tag, "papirsuly") +
               (I(tag, "techkod") == 26 ? PkTx(" kg/m3") : PkTx(" g/m2"));
    };
    TQRLabel* papir = Adat(anyag, 150, 1, 178, papirSzoveg, 8, false);
    papir->SetName(PkTx("adatPapirnev"));
    // Reels show their width alone. A third dimension is added if it is above zero, for example
    // "1000 x 700 x 5".
    Adat(anyag, 330, 1, 88, [tag] {
        const int tech = I(tag, "techkod");
        if (tech == 46)
            return QString();
        if (PkTechIn(tech, {10, 25, 40, 42, 43}))
            return PkSzam(tag, "papirx");
        QString s = PkSzam(tag, "papirx") + PkTx(" x ") + PkSzam(tag, "papiry");
        if (F(tag, "papirz") > 0)
            s += PkTx(" x ") + PkSzam(tag, "papirz");
        return s;
    }, 8, false)->SetName(PkTx("QRDBText58"));
    Adat(anyag, 420, 1, 68, [tag] { return PkNyersMennyiseg(tag); })->SetName(PkTx("QRDBText55"));
    TQRLabel* vagott = Adat(anyag, 490, 1, 108, [tag] { return PkVagottMeret(tag); }, 8, false);
    vagott->SetName(PkTx("QRDBText56"));
    Adat(anyag, 600, 1, 78, [tag] { return PkAnyagMennyiseg(tag); })->SetName(PkTx("QRDBText57"));
    Adat(anyag, 680, 1, 38, [tag] { return S(tag, "szi"); }, 8, false)->SetName(PkTx("QRDBText24"));
    // Prepares the row of each part. A name that does not fit on one line at 6 points is set in 7
    // points over two lines instead. The label is restored first, otherwise the wrapped layout
    // would stay for the parts after it.
    anyag->BeforePrint = [this, tag, papir, vagott, papirSzoveg](TQRBand*, bool& pr) {
        FJellemzokList->RestorePropsOnItem(papir);
        if (!kxquickreptools::FitQRLabelFontSize(papir, 6, papirSzoveg())) {
            papir->Font.PointSize = 7;
            papir->Height = 25;
            papir->Top = 3;
            papir->WordWrap = true;
        }
        const QString szi = S(tag, "szi");
        const int tech = I(tag, "techkod");
        // This is the case in which PkVagottMeret appends a direction letter and makes the text
        // longer. The condition repeats the branches of that function, so the two have to be
        // changed together.
        if (!PkTechIn(tech, {10, 25, 40, 42, 43, 46}) && !(tech == 1 && B(tag, "szipara")) &&
            (szi.compare(PkTx("H"), Qt::CaseInsensitive) == 0 || szi.compare(PkTx("K"), Qt::CaseInsensitive) == 0)) {
            FJellemzokList->RestorePropsOnItem(vagott);
            if (!kxquickreptools::FitQRLabelFontSize(vagott, 7, PkVagottMeret(tag)))
                vagott->Font.PointSize = 7;
        }
        // A part made from a recipe prints its components instead.
        pr = tech != 104;
    };

    // The part's lamination.
    TQRSubDetail* kasirSor = Szakasz(r, PkTx("qrbKasir"), anyag);
    // Tested once, when the form is built, while the opening of the query is tested for each bag.
    kasirSor->Enabled = TNyomdaProfil::Aktualis().Technologia(11);
    Adat(kasirSor, 0, 1, 328, [kasir] {
        QString s = S(kasir, "papirnev").isEmpty() ? CrossTrans(PkTx("Ismeretlen")) : S(kasir, "papirnev");
        if (!S(kasir, "kasirmegjegyzes").isEmpty())
            s += u' ' + S(kasir, "kasirmegjegyzes");
        return s;
    }, 8, false)->SetName(PkTx("QRDBText123"));
    // The quantities of a lamination row come from the part itself; its name and sizes come from
    // the lamination record.
    Adat(kasirSor, 420, 1, 68, [tag] { return PkNyersMennyiseg(tag); })->SetName(PkTx("QRDBText124"));
    Adat(kasirSor, 490, 1, 108, [kasir] { return PkSzam(kasir, "vagottx") + u'x' + PkSzam(kasir, "vagotty"); }, 8,
         false);
    Adat(kasirSor, 600, 1, 78, [tag] { return PkAnyagMennyiseg(tag); })->SetName(PkTx("QRDBText126"));
    Adat(kasirSor, 330, 1, 88, [kasir] { return PkSzam(kasir, "kasirx") + u'x' + PkSzam(kasir, "kasiry"); }, 8,
         false);
    Cimke(kasirSor, 680, 1, 38, CrossTrans(PkTx("Hordozó")), 7);
    // Locate does more than test: it moves the lamination cursor to the part's row, which the
    // columns of this band then read. It stops at one matching row, so one lamination line prints
    // per part. The active check must stand first, as the query may not have been opened.
    kasirSor->BeforePrint = [kasir, tag](TQRBand*, bool& pr) {
        pr = kasir->Active() && kasir->Locate(PkTx("tag"), I(tag, "kod"), {});
    };

    // Laminated materials of a roll part.
    TQRSubDetail* tars = Lista(r, PkTx("Tarsitottband"), kas, anyag, 16);
    TQRBand* tfej = Fejlecsav(r, PkTx("GroupHeaderBand1"), 16);
    Cimke(tfej, 0, 1, 100, CrossTrans(PkTx("Társított:")), 8, true);
    tars->HeaderBand = tfej;
    // The laminated rows of the whole job are run through for each part, so this test keeps those
    // of other parts off the sheet. Parts that are not printed from the reel show none.
    auto sajat = [tag](const TDataSet* d, const char* Kulcs) {
        return PkTekercses(I(tag, "techkod")) && I(d, Kulcs) == I(tag, "kod");
    };
    // The heading needs its own test, otherwise it would print above an empty list for parts
    // without laminated material.
    tfej->BeforePrint = [kas, tag](TQRBand*, bool& pr) {
        pr = PkTekercses(I(tag, "techkod")) && !kas->Lookup(PkTx("tag"), I(tag, "kod"), PkTx("tag")).isNull();
    };
    Adat(tars, 20, 1, 230, [kas] { return S(kas, "papirnev"); }, 8, false);
    Adat(tars, 252, 1, 76, [kas] { return PkSzam(kas, "papirx") + PkTx("mm"); }, 8, false);
    Adat(tars, 330, 1, 88, [kas] { return Ezres(F(kas, "bmeter")) + u'm'; }, 8, false);
    // Weight is length times width in metres times grams per square metre, divided by 1000. With
    // MeretValto 1000, 2000 m of 500 mm material at 50 g/m2 gives 2000 * 0.5 * 50 / 1000 = 50 kg.
    // A conversion factor that is not positive is replaced by 1000 and so cannot divide by zero.
    Adat(tars, 420, 1, 88, [kas] {
        const double mv = TervixCommonTools::Nyomda.MeretValto > 0 ? TervixCommonTools::Nyomda.MeretValto : 1000;
        return Ezres(F(kas, "bmeter") * (F(kas, "papirx") / mv) * F(kas, "papirsuly") / 1000) + PkTx("kg");
    }, 8, false);
    Adat(tars, 510, 1, 88, [kas] { return PkSzam(kas, "papirsuly") + PkTx("g/m2"); }, 8, false);
    Adat(tars, 600, 1, 88, [kas] { return PkSzam(kas, "volumen") + PkTx("µm"); }, 8, false);
    tars->BeforePrint = [kas, sajat](TQRBand*, bool& pr) { pr = sajat(kas, "tag"); };

    // Recipe components of a part made from a recipe.
    TQRSubDetail* recept = Lista(r, PkTx("bandRecept"), rec, anyag, 16);
    Adat(recept, 0, 1, 248, [rec] { return S(rec, "komp_nev"); }, 8, false);
    Adat(recept, 250, 1, 120, [rec] { return CrossTrans(PkTx("Arány:")) + u' ' + PkSzam(rec, "arany"); }, 8, false);
    // The component's share is scaled from the recipe's base amount, held in nyomasmod, to the
    // part's quantity: a share of 20 on a base of 100 with biv 300 gives 60 kg. Without a positive
    // base there is nothing to scale by, and dashes print.
    Adat(recept, 420, 1, 118, [rec, tag] {
        if (F(tag, "nyomasmod") <= 0)
            return PkTx("---");
        return Tized2(F(rec, "arany") / F(tag, "nyomasmod") * F(tag, "biv"));
    }, 8, false);
    Cimke(recept, 540, 1, 30, PkTx("kg"), 8);
    // Only parts with code 104 have recipe rows here; the part band hides its own row for exactly
    // this code.
    recept->BeforePrint = [rec, tag](TQRBand*, bool& pr) {
        pr = I(tag, "techkod") == 104 && I(rec, "receptkod") == I(tag, "tag_termektipus");
    };

    // Material cost lines.
    TQRSubDetail* ak = Lista(r, PkTx("AnyagDetail"), m, nullptr, 16);
    TQRLabel* akNev = Adat(ak, 0, 1, 328, [m] { return S(m, "nev"); });
    // Prints the quantity per piece where perdb is at least 1, so 500 with perdb 4 appears as 125.
    // PkKtgMennyiseg, used in the production section, shows the total and puts this figure in
    // brackets.
    Adat(ak, 420, 1, 178, [m] {
        double x = F(m, "mennyiseg");
        if (F(m, "perdb") >= 1)
            x /= F(m, "perdb");
        return (FormatFloat(PkTx("# ### ##0.##"), x).trimmed() + u' ' + S(m, "me")).trimmed();
    }, 8, false)->SetName(PkTx("QRDBText122"));
    Adat(ak, 600, 1, 118, [m] { return S(m, "taskara"); }, 8, false);
    // Operation 7 marks material lines, of parts and of the job alike. The two production bands
    // exclude the same code, which keeps a line from printing in both sections.
    ak->BeforePrint = [m, akNev](TQRBand*, bool& pr) {
        pr = I(m, "muvelet") == 7;
        SetKiemeltMuvelet(akNev, B(m, "kiemelt"));
    };
}

// Builds the production section: a block for each part with its cost lines, then the job's own
// cost lines, the printing note and the machine start bands.
void TRTaskaPackForm::GyartasSavok()
{
    TQuickRep* r = FReport;
    TDataSet* tag = TagSQL;
    TDataSet* m = ktgsql;
    TLap l = Lap();
    // With this setting the heading, the part blocks and their cost lines are switched off. The
    // job's cost lines, the note and the machine start bands are not affected. The value is read
    // once, while the form is built.
    const bool koteszeti = TervixCommonTools::TaskaParam.KoteszetiTaska;

    TQRSubDetail* hfej = Szakasz(r, PkTx("bandGepteremHeader"), nullptr, 20);
    TQRLabel* cim = Cimke(hfej, 0, 2, 718, CrossTrans(PkTx("GYÁRTÁS")), 10, true);
    cim->SetName(PkTx("cimkeGepterem"));
    SzekcioCimSzinezes(cim);
    hfej->Enabled = !koteszeti;

    TQRSubDetail* gy = Lista(r, PkTx("subGepterem"), tag, nullptr, 68);
    gy->Enabled = !koteszeti;
    Adat(gy, 0, 1, 400, [tag] { return getTagSQLNev(tag); }, 9)->SetName(PkTx("QRDBText59"));
    TQRLabel* masodik = Adat(gy, 410, 1, 200, [this] { return TipusMasodikSor(); }, 8);
    masodik->SetName(PkTx("adatNyomasMeret"));
    auto* utasitas = gy->Add<TQRRichText>(PkTx("QRDBRichText3"));
    utasitas->SetBounds(0, 50, 470, 16);
    // Lets a long instruction grow beyond the 16 units given to it.
    utasitas->AutoStretch = true;
    auto* kep = gy->Add<TQRImage>(PkTx("tagKepImage"));
    kep->SetBounds(480, 18, 238, 140);
    // The picture fills its frame as far as its proportions allow.
    kep->Stretch = true;
    kep->KeepAspect = true;
    const std::tuple<const char*, double, double, std::function<QString()>> sorok[] = {
        {"Mennyiség:", 0, 18, [tag] {
             return PkSzam(tag, "db") + (B(tag, "fixpld") ? PkTx(" db") : PkTx(" db/pld"));
         }},
        {"Vágási méret (mm):", 200, 18, [tag] {
             return PkSzam(tag, "meretx") + u'x' + PkSzam(tag, "merety") + u'x' + PkSzam(tag, "meretz");
         }},
        {"Képszám:", 0, 34, [tag] { return S(tag, "tag_kepszam"); }},
        {"Db/tábla:", 200, 34, [tag] { return S(tag, "maxoldal"); }},
    };
    for (const auto& [c, x, y, e] : sorok) {
        Cimke(gy, x, y, 110, CrossTrans(PkTx(c)), 8);
        Adat(gy, x + 112, y, 96, e);
    }
    // Sets up the block for the current part. Every property is assigned in both cases, shown or
    // hidden, because the same controls serve all parts in turn.
    gy->BeforePrint = [this, tag, masodik, utasitas, kep, gy](TQRBand*, bool&) {
        masodik->Enabled = !TipusMasodikSor().isEmpty();
        utasitas->Html = PkRichHtml(S(tag, "tag_utasitas"));
        utasitas->Enabled = !S(tag, "tag_utasitas").trimmed().isEmpty();
        // A new image for each part, so that a missing picture cannot leave the previous one in
        // place. Data that cannot be decoded also leaves it null, and the part is then treated as
        // having no picture.
        QImage kp;
        if (!Ures(tag, "tvxkep_kep"))
            kp.loadFromData(tag->FieldByName(PkTx("tvxkep_kep"))->AsBytes());
        kep->Enabled = !kp.isNull();
        kep->Picture = kp;
        // The picture ends at 18 + 140 = 158, so a block with one needs the larger height; without
        // it the compact height saves paper.
        gy->Height = kp.isNull() ? 68 : 164;
    };
    // The part's own cost lines.
    TQRSubDetail* nk = Lista(r, PkTx("NyomasKtgBand"), m, gy, 16);
    TQRLabel* nkNev = Adat(nk, 20, 1, 308, [m] { return S(m, "nev"); });
    Adat(nk, 330, 1, 200, [m] { return PkKtgMennyiseg(m); }, 8, false)->SetName(PkTx("QRDBText50"));
    Adat(nk, 532, 1, 186, [m] { return S(m, "taskara"); }, 8, false);
    // The full cost list is run through under each part, and the part code picks its lines. Job
    // lines have code -1 and therefore match no part.
    nk->BeforePrint = [m, tag, nkNev](TQRBand*, bool& pr) {
        pr = I(m, "muvelet") != 7 && I(m, "tagkod") == I(tag, "kod");
        SetKiemeltMuvelet(nkNev, B(m, "kiemelt"));
    };
    nk->Enabled = !koteszeti;

    // The job's own cost lines and the printing note with its chain.
    TQRSubDetail* mk = Lista(r, PkTx("NyomasTermekKtgBand"), m, nullptr, 16);
    TQRLabel* mkNev = Adat(mk, 0, 1, 328, [m] { return S(m, "nev"); });
    Adat(mk, 330, 1, 200, [m] { return PkKtgMennyiseg(m); }, 8, false)->SetName(PkTx("QRDBText85"));
    Adat(mk, 532, 1, 186, [m] { return S(m, "taskara"); }, 8, false);
    // Counterpart of the band above: it takes the lines marked -1 in the query, which belong to
    // the job as a whole.
    mk->BeforePrint = [m, mkNev](TQRBand*, bool& pr) {
        pr = I(m, "muvelet") != 7 && I(m, "tagkod") == -1;
        SetKiemeltMuvelet(mkNev, B(m, "kiemelt"));
    };
    Jegyzet(l, RLK(), 0, PkTx("NyomasFooterBand"), QString());
    GepinditasSavok();
}
