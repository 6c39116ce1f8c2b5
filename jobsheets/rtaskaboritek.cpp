/*
 * Builds the job-bag sheet for envelope work, a report whose bands are created in code and fed by
 * the queries of one job. The constructor creates the queries first and then lays out the bands,
 * whose handlers keep pointers to those queries and read the current row at print time. Prepare
 * fills the queries for one job-bag number, the report's before and after handlers reset cursor,
 * filter, fonts and log around a rendering, and UnPrepare closes the data sets. The cost query is
 * shared by the prepress, material, pressroom, binding and subcontracting bands, which pick their
 * rows by operation code.
 */
#include "jobsheets/rtaskaboritek.h"

#include "base/kxdstools.h"
#include "base/kxsystools.h"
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
#include "ui/kxquickreptools.h"

#include <QVariant>

using TaskaLapKozos::Adat;
using TaskaLapKozos::AltaskaSQLSzoveg;
using TaskaLapKozos::B;
using TaskaLapKozos::BoritekLapHACCP;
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
using TaskaLapKozos::RaklapSzamitas;
using TaskaLapKozos::RiportAdathalmazokBezarasa;
using TaskaLapKozos::S;
using TaskaLapKozos::SetKiemeltMuvelet;
using TaskaLapKozos::SorszamozasSzoveg;
using TaskaLapKozos::StancAllapotSzin;
using TaskaLapKozos::Szakasz;
using TaskaLapKozos::TLap;
using TaskaLapKozos::Tized2;
using TaskaLapKozos::TobbletSzoveg;
using TaskaLapKozos::getTagSQLNev;
using TervixCommonTools::CrossTrans;

namespace {

// Literals here hold accented Hungarian text in UTF-8, so they are decoded explicitly and do not
// depend on a default conversion.
QString BkTx(const char* s) { return QString::fromUtf8(s); }

// The quantity of a cost line: "# ### ###.##" and its unit.
QString BkMennyiseg(const TDataSet* m)
{
    // The outer trim drops the blank left at the end when the line has no unit.
    return (FormatFloat(BkTx("# ### ###.##"), F(m, "mennyiseg")) + u' ' + S(m, "me")).trimmed();
}

// The certified paper line: "FSC - " and the type, or a PEFC type alone.
QString BkFscSor(const TDataSet* Fej, const char* Vege)
{
    // A type containing "PEFC" anywhere prints as it stands, since the FSC prefix would name the
    // wrong scheme. With the ending " papírt kiadni!" a type "Mix" becomes "FSC - Mix papírt
    // kiadni!". The ending brings its own leading blank and is the one piece that is translated.
    const QString t = S(Fej, "fsctipus");
    return (t.contains(BkTx("PEFC")) ? t : BkTx("FSC - ") + t) + CrossTrans(BkTx(Vege));
}

}  // namespace

// The queries must exist before FormCreate runs, because the band handlers copy the query pointers
// while they are being built. No query is opened here; that is left to Prepare.
TRTaskaBoritekForm::TRTaskaBoritekForm(QObject* AOwner) : TTervixTaskaBaseForm(AOwner)
{
    setObjectName(BkTx("RTaskaBoritek"));
    FReport = new TQuickRep(this);
    FReport->SetName(BkTx("FReport"));
    auto q = [this](const char* Nev, const QString& SQL) {
        TTervixQuery* d = CreateTervixQuery(this, SQL);
        d->setObjectName(BkTx(Nev));
        return d;
    };
    // The join to munka is a left join, so a job bag without a job record is still found, with
    // those fields empty. The join to partner is an inner one: a bag whose partner row is missing
    // gives no row, and Prepare then reports it as an unknown number.
    FTaskaSQL = q("FTaskaSQL", BkTx(
        "select partner.company as partnernev, partner.tel, partner.ugyintezo, partner.belsos, "
        "partner.tobbletinfo as partnertobblet, partner.taskamemo, partner.city, partner.zip, partner.street, "
        "partner.ceg, partner.varos, partner.utca, partner.isz, partner.email, partner.elomemo as partelomemo, "
        "partner.nyommemo as partnyommemo, partner.kotmemo as partkotmemo, partner.alvmemo as partalvmemo, "
        "partner.szallmemo as partszallmemo, taska.ceg as taskaceg, taska.*, munka.* "
        "from taska left join munka on munka.taska=taska.szam inner join partner on partner.code=taska.partner "
        "where taska.taskaszam=:tsz"));
    // A machine code of -1 in stancgep, ablakgep1 or ablakgep2 means that the envelope machine
    // does that step itself, so its name is taken instead of a separate machine's. The closure
    // shows the dictionary name when its code matches, otherwise the raw content of zarodas. The
    // part's own bortag record is left joined, so a part without one still gives a row.
    TagSQL = q("TagSQL", BkTx(
        "select tag.*, tagtip.nev as tipnev, gep.nev as gepnev, bortag.*, "
        "case when bortag.stancgep=-1 then borgep.nev else stgep.nev end as stancnev, "
        "case when bortag.ablakgep1=-1 then borgep.nev else abgep1.nev end as ablaknev1, "
        "case when bortag.ablakgep2=-1 then borgep.nev else abgep2.nev end as ablaknev2, "
        "borgep.nev as boriteknev, bortag.szin1 as borszin1, bortag.szin2 as borszin2, coalesce(szotar.nev, bortag.zarodas) as zarodasnev "
        "from tag left join gep on gep.kod=tag.gep left join tagtip on tagtip.kod=tag.tipus "
        "left join bortag on bortag.tag=tag.kod left join gep stgep on stgep.kod=bortag.stancgep "
        "left join gep abgep1 on abgep1.kod=bortag.ablakgep1 left join gep abgep2 on abgep2.kod=bortag.ablakgep2 "
        "left join gep borgep on borgep.kod=bortag.boritekgep "
        "left join tervixszotar szotar on cast(szotar.kod as varchar(100))=bortag.zarodas where tag.munka=:munkakod order by tag.kod"));
    // Part costs (tage 0) and job costs (tage 1, with tagkod -1) come in one list, parts first.
    // Rows not marked taskan are left out in both halves, so no band has to test for that. Both
    // halves must keep the same column order for the union.
    ktgsql = q("ktgsql", BkTx(
        "select 0 as tage, tagktg.kod as tagkod, tagktg.nev, tagktg.muvelet, tagktg.taskara, tagktg.mennyiseg, "
        "tagktg.id, tagktg.perdb, tagktg.me, tagktg.kiemelt from tag "
        "inner join tagktg on tag.kod=tagktg.kod and tagktg.taskan=true where tag.munka =:munkakod "
        "union all select 1 as tage, -1 as tagkod, munkaktg.nev, munkaktg.muvelet, munkaktg.taskara, "
        "munkaktg.mennyiseg, munkaktg.id, munkaktg.perdb, munkaktg.me, munkaktg.kiemelt from munkaktg "
        "where munkaktg.kod =:munkakod and munkaktg.taskan=true order by tage, tagkod, id"));
    // One row for each link between a part and a die, so a die used by two parts is listed twice.
    // The tagkod column tells the rows apart and is the key into FTagNevek.
    StancSQL = q("StancSQL", BkTx(
        "select stanc_kateg.nev as kategnev, tagstanc.memo, stanca.*, tag.kod as tagkod from tagstanc "
        "inner join tag on tag.kod=tagstanc.tag and tag.munka=:munkakod "
        "inner join stanca on stanca.kod=tagstanc.szerszam "
        "inner join tervixszotar stanc_kateg on stanc_kateg.kod=stanca.stanc_tul_kod order by tag.kod"));
    Taskacikkek = q("Taskacikkek", BkTx("select taskacikkek.* from taskacikkek where taska=:taska order by kod"));
    AltaskaSQL = q("AltaskaSQL", AltaskaSQLSzoveg());
    // Loaded for the whole job, not for one part; the colour band compares the tag column with the
    // current part. Its parameter is named kod, unlike the munkakod of the other job queries.
    SzitaSQL = q("SzitaSQL", BkTx(
        "select szitatag.* from szitatag inner join tag on tag.kod=szitatag.tag and tag.munka=:kod "
        "order by szitatag.tag, szitatag.sor, szitatag.kod"));
    FormCreate();
}

TRTaskaBoritekForm::~TRTaskaBoritekForm() = default;

TDataSet* TRTaskaBoritekForm::TaskaSQL()
{
    return FTaskaSQL;
}

// Paints a section title white on black or near-black on white. Transparent has to be off, or the
// background colour would not show. The setting is read while the bands are being built, so
// changing it later does not recolour a sheet that already exists.
void TRTaskaBoritekForm::SzekcioCimSzinezes(TQRLabel* Label)
{
    const bool negativ = TervixCommonTools::TaskaParam.NegativCimek;
    Label->Transparent = false;
    Label->Color = negativ ? QColor(Qt::black) : QColor(Qt::white);
    Label->Font.Color = negativ ? QColor(Qt::white) : QColor(0x05, 0x05, 0x05);
}

// Lays out the whole report once, then hooks up the handlers and records the original look of the
// labels that get shrunk to fit. The recording has to follow the two layout calls, because the
// labels are looked up by name and a name that is not found is skipped silently.
void TRTaskaBoritekForm::FormCreate()
{
    TervixNaplo::Naploz(BkTx("Alap táskanézet létrehozása."));
    FReport->ReportTitle = BkTx("Táska");
    FReport->PrintIfEmpty = true;
    FJellemzokList = std::make_unique<TQRTextPropsContList>();
    FejlecSavok();
    SzakaszSavok();
    FReport->BeforePrint = [this](TQuickRep*, bool&) { FReportBeforePrint(); };
    FReport->AfterPrint = [this](TQuickRep*) { FReportAfterPrint(); };
    for (const char* n : {"adatCim", "adatPapirnev", "QRDBText42", "QRDBText75"})
        if (TQRPrintable* c = FReport->FindControl(BkTx(n)))
            FJellemzokList->ItemToList(c);
    TervixNaplo::Naploz(BkTx("Alap táskanézet létrehozás vége."));
}

// Loads one job bag into the queries and returns true when the report can be rendered. The order
// matters: the head row supplies the job code for the part, die, cost and colour queries and the
// bag code for the articles. An unknown number returns false with the head query closed, before
// Taskaszam and Taskakod are assigned.
bool TRTaskaBoritekForm::Prepare(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv)
{
    vHibauzenet.clear();
    TervixNaplo::Naploz(BkTx("Táska nyomtatási kép előkészítés kezdete: ") + tsz + BkTx(" archív: ") +
                        kxsystools::BoolToYesNo(Archiv));
    RiportAdathalmazokBezarasa(this);
    // Set on each call, not just switched off, because the same form can be prepared for an
    // archived bag and then for a live one.
    if (TQRPrintable* ido = FReport->FindControl(BkTx("QRSysData2")))
        ido->Enabled = !Archiv && !TNyomdaProfil::Aktualis().Csalad366();
    TervixQuery::ReopenByParam(FTaskaSQL, BkTx("tsz"), tsz, true);
    if (FTaskaSQL->IsEmpty()) {
        TervixNaplo::NaplozHiba(BkTx("Ismeretlen táskaszám!"));
        FTaskaSQL->Close();
        IsmeretlenTaskaszamHiba(aMutassaAHibat, vHibauzenet);
        return false;
    }
    TervixNaplo::Naploz(BkTx("Táska rekordok száma: ") + QString::number(FTaskaSQL->RecordCount()));
    // The same number goes into two parameters, so this query is closed, filled and opened by hand
    // instead of through ReopenByParam, which takes a single one.
    AltaskaSQL->Close();
    AltaskaSQL->ParamByName(BkTx("taskaszam"))->SetAsString(tsz);
    AltaskaSQL->ParamByName(BkTx("szam"))->SetAsString(tsz);
    AltaskaSQL->Open();
    TervixNaplo::Naploz(BkTx("Altáska rekordok száma: ") + QString::number(AltaskaSQL->RecordCount()));
    // A lone row of tipus 1 is dropped by closing the query, unless utan is 4. So one row with
    // tipus 1 and utan 0 leaves the query closed, while the same row with utan 4, or two rows of
    // any kind, leaves it open.
    if (AltaskaSQL->RecordCount() == 1 && I(AltaskaSQL, "tipus") == 1 && I(FTaskaSQL, "utan") != 4) {
        TervixNaplo::Naploz(BkTx("Altáska bezárása."));
        AltaskaSQL->Close();
    }
    Taskaszam = S(FTaskaSQL, "taskaszam");
    Taskakod = I(FTaskaSQL, "szam");
    TervixNaplo::Naploz(BkTx("Táska rekord. Azo: ") + QString::number(Taskakod) + BkTx(" / Táskaszám: ") + Taskaszam);
    // Two keys are in play from here on: szam identifies the bag and selects the articles, kod
    // identifies the job and selects parts, dies, costs and colours. Swapping them would load
    // another job's rows.
    const int munka = I(FTaskaSQL, "kod");
    TervixQuery::ReopenByParam(TagSQL, BkTx("munkakod"), munka, true);
    TervixNaplo::Naploz(BkTx("Munka kód: ") + QString::number(munka) + BkTx(" Tagok száma: ") +
                        QString::number(TagSQL->RecordCount()));
    // The display names of the parts by code, for the die list.
    FTagNevek.clear();
    // The walk moves the part cursor to the end, which is why First follows it. Names are
    // collected beforehand because the die band runs over its own query, while the part cursor
    // need not stand on the part the die belongs to.
    for (TagSQL->First(); !TagSQL->Eof(); TagSQL->Next())
        FTagNevek[I(TagSQL, "kod")] = getTagSQLNev(TagSQL);
    TagSQL->First();
    // With no parts there can be no dies, so the query is closed rather than reopened; otherwise
    // it could keep the rows of the job prepared before.
    if (TagSQL->IsEmpty())
        StancSQL->Close();
    else
        TervixQuery::ReopenByParam(StancSQL, BkTx("munkakod"), munka, true);
    TervixNaplo::Naploz(BkTx("Stanc rekordszám: ") + QString::number(kxdstools::SafeRecordCount(StancSQL)));
    TervixQuery::ReopenByParam(ktgsql, BkTx("munkakod"), munka, true);
    TervixNaplo::Naploz(BkTx("Ktg rekordszám: ") + QString::number(kxdstools::SafeRecordCount(ktgsql)));
    TervixQuery::ReopenByParam(SzitaSQL, BkTx("kod"), munka, true);
    TervixNaplo::Naploz(BkTx("Szita rekordszám: ") + QString::number(kxdstools::SafeRecordCount(SzitaSQL)));
    TervixQuery::ReopenByParam(Taskacikkek, BkTx("taska"), Taskakod, true);
    TervixNaplo::Naploz(BkTx("Táskacikkek rekordszám: ") + QString::number(kxdstools::SafeRecordCount(Taskacikkek)));
    TervixNaplo::Naploz(BkTx("Táska nyomtatási kép előkészítés vége."));
    return true;
}

// Counterpart of Prepare: releases the data once the sheet is no longer needed. The bands and
// their handlers stay in place, so the form can be prepared again for another number.
void TRTaskaBoritekForm::UnPrepare()
{
    RiportAdathalmazokBezarasa(this);
    TervixNaplo::Naploz(BkTx("Adathalmazok kézi bezárása a táska nyomtatás ablakon."));
    for (TTervixQuery* q : {TagSQL, FTaskaSQL, ktgsql, StancSQL, Taskacikkek, AltaskaSQL})
        q->Close();
    TervixNaplo::Naploz(BkTx(" - kész."));
}

// Runs at the start of each rendering, so a preview followed by a print starts from the same
// state. The log is emptied, any filter on the shared cost query is lifted, as it would hide rows
// from the bands that select by operation code, and the parts go back to the first row, which the
// head reads.
void TRTaskaBoritekForm::FReportBeforePrint()
{
    TervixNaplo::Naploz(BkTx("Nyomtatás előkészítés kezdete."));
    FLog.clear();
    JegyzetekLetarolasa(FTaskaSQL);
    ktgsql->SetFiltered(false);
    // The caption given when the band was built is just a start value; the configured text
    // replaces it here, so a changed setting takes effect at the next rendering.
    if (auto* v = static_cast<TQRLabel*>(FReport->FindControl(BkTx("cimkeVIP"))))
        v->Caption = TervixCommonTools::TaskaParam.VIPFelirat;
    if (TagSQL->Active())
        TagSQL->First();
    TervixNaplo::Naploz(BkTx("Nyomtatás előkészítés vége."));
}

// Puts the shrunk labels back to their recorded look, so the next rendering does not start from
// the last row's font. The lines gathered in FLog are written as one log entry and then dropped;
// an empty list writes none.
void TRTaskaBoritekForm::FReportAfterPrint()
{
    TervixNaplo::Naploz(BkTx("Nyomtatás/megtekintés befejezés kezdete."));
    FJellemzokList->RestorePropsOnItems();
    if (!FLog.isEmpty())
        TervixNaplo::Naploz(BkTx("Napló: \r\n") + FLog.join(BkTx("\r\n")));
    FLog.clear();
    TervixNaplo::Naploz(BkTx("Nyomtatás/megtekintés befejezés vége."));
}

// --- head -------------------------------------------------------------------------

void TRTaskaBoritekForm::FejlecSavok()
{
    TQuickRep* r = FReport;
    TDataSet* fej = FTaskaSQL;
    TDataSet* tag = TagSQL;
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // The arguments are positional and several are queries of the same type, so a swapped pair
    // would still compile and feed a band from the wrong data. The log list is handed over by
    // address and stays owned by the form.
    TLap l{r, FTaskaSQL, TagSQL, ktgsql, StancSQL, Taskacikkek, AltaskaSQL, &FLog, false};
    Lablec(l);
    OldalElemek(l);
    Fejlec(l);
    // The phone and e-mail lines can stay on in family 366 even when contact data is switched off,
    // whereas the name follows the setting alone. The labels must exist by now, because the lookup
    // results are used directly; keep this after the shared head routines.
    const bool kontakt = !TervixCommonTools::TaskaParam.KontaktAdatNelkul;
    for (const char* n : {"adatNevTel", "adatNevEmail"})
        r->FindControl(BkTx(n))->Enabled = kontakt || p.Csalad366();
    r->FindControl(BkTx("adatNev"))->Enabled = kontakt;

    TQRSubDetail* f2 = Szakasz(r, BkTx("Fejlec2"), nullptr, 44);
    struct TMezo {
        QString Felirat;
        double x, w;
        std::function<QString()> Ertek;
    };
    // The getters run long after this method has returned, so they capture the query pointers by
    // value. A capture by reference would point at dead locals.
    const TMezo mezok[] = {
        {CrossTrans(BkTx("PÉLDÁNYSZÁM")), 30, 140, [fej] {
             // A free-text quantity wins over the number: with peldanyszam "2 x 500" that text is
             // printed, and with it empty the line is made from pld and the unit me.
             return !S(fej, "peldanyszam").isEmpty() ? S(fej, "peldanyszam")
                                                     : Ezres(F(fej, "pld")) + u' ' + S(fej, "me");
         }},
        {CrossTrans(BkTx("KIVITEL")), 175, 110, [fej] { return S(fej, "kottipus"); }},
        {TervixCommonTools::TaskaParam.KeszmeretFelirat, 290, 200, [fej] { return KeszMeret(fej, false); }},
        {CrossTrans(BkTx("MINTA")), 495, 60, [fej] { return S(fej, "elo"); }},
        // the job's first part
        {QString(), 560, 158, [tag] { return S(tag, "megj"); }},
    };
    for (const TMezo& m : mezok) {
        Cimke(f2, m.x, 0, m.w, m.Felirat, 6);
        Adat(f2, m.x, 12, m.w, m.Ertek, 10);
    }
    TQRSubDetail* vip = Szakasz(r, BkTx("VIPBand"), nullptr, 22);
    // The name is the key by which FReportBeforePrint finds this label to replace its text.
    Cimke(vip, 0, 2, 718, CrossTrans(BkTx("FONTOS MUNKA!")), 12, true)->SetName(BkTx("cimkeVIP"));
    vip->BeforePrint = [fej](TQRBand*, bool& pr) { pr = B(fej, "vip"); };
    TQRSubDetail* haccp = Szakasz(r, BkTx("HACCPBand"), nullptr, 22);
    Cimke(haccp, 0, 2, 718, CrossTrans(BkTx("HACCP MUNKA!")), 12, true);
    // Two conditions must hold: the setting for the envelope sheet, asked anew at each print, and
    // the flag of the job itself.
    haccp->BeforePrint = [fej](TQRBand*, bool& pr) {
        pr = BoritekLapHACCP() && B(fej, "haccp");
    };
    TQRSubDetail* fsc = Szakasz(r, BkTx("FSCBand"), nullptr, 32);
    Adat(fsc, 0, 0, 718, [fej] { return dmKonstansok::FSCMunkaSzoveg(S(fej, "fsctipus")); }, 9);
    Cimke(fsc, 0, 16, 718,
          CrossTrans(BkTx("A MUNKATÁSKA A SZÁLLÍTÁSI HATÁRIDŐTŐL SZÁMÍTOTT 5 ÉVIG MEGŐRIZENDŐ, ÉS ELKÜLÖNÍTVE "
                          "TÁROLANDÓ!!!")), 7, true);
    fsc->BeforePrint = [fej](TQRBand*, bool& pr) { pr = B(fej, "fsc"); };
    MemoSav(l, fej, "taskamemo", BkTx("ChildBand10"), QString());
}

// --- sections ---------------------------------------------------------------------

TQRSubDetail* TRTaskaBoritekForm::KtgSav(const QString& Nev, QList<int> Muveletek, bool PerDb)
{
    // Makes one band over the shared cost query. The band is offered every row and its handler
    // lets through the operation codes in Muveletek. By the sections they are used in, 1 is
    // prepress, 2 pressroom, 3 binding, 7 material and 8 subcontracting. Nev also names the
    // quantity label, with "Mennyiseg" appended.
    TDataSet* m = ktgsql;
    TQRSubDetail* s = Lista(FReport, Nev, m, nullptr, 16);
    TQRLabel* nev = Adat(s, 0, 1, 330, [m] { return S(m, "nev"); });
    Adat(s, 332, 1, 150, [m, PerDb] {
        if (!PerDb)
            return BkMennyiseg(m);
        // The quantity is turned into a number of units by dividing by perdb: 1000 with a perdb of
        // 4 prints 250. A perdb below 1, including an empty or zero one, leaves the quantity as it
        // is, which also avoids dividing by zero.
        double x = F(m, "mennyiseg");
        if (F(m, "perdb") >= 1)
            x /= F(m, "perdb");
        return (FormatFloat(BkTx("# ### ##0.##"), x).trimmed() + u' ' + S(m, "me")).trimmed();
    }, 8, false)->SetName(Nev + BkTx("Mennyiseg"));
    Adat(s, 484, 1, 234, [m] { return S(m, "taskara"); }, 8, false);
    // A band that takes code 3 also takes code 8 while KotAlvEgyben is on. The setting is read for
    // each row, so it can change between two renderings without rebuilding the bands.
    const bool kotetes = Muveletek.contains(3);
    s->BeforePrint = [m, nev, Muveletek, kotetes](TQRBand*, bool& pr) {
        const int muv = I(m, "muvelet");
        const TervixCommonTools::TTaskaParam& tp = TervixCommonTools::TaskaParam;
        pr = Muveletek.contains(muv) || (kotetes && tp.KotAlvEgyben && muv == 8);
        SetKiemeltMuvelet(nev, B(m, "kiemelt"));
        // Subcontracted rows mixed in among binding rows can be set in bold to stand out. Rows
        // already marked kiemelt are left to SetKiemeltMuvelet, and this has to come after that
        // call so that the bold is the last word.
        if (kotetes && !B(m, "kiemelt") && tp.KotAlvEgyben && tp.AlvallBold && muv == 8)
            nev->Font.Bold = true;
    };
    return s;
}

void TRTaskaBoritekForm::SzakaszSavok()
{
    TQuickRep* r = FReport;
    TDataSet* fej = FTaskaSQL;
    TDataSet* tag = TagSQL;
    TDataSet* m = ktgsql;
    TLap l{r, FTaskaSQL, TagSQL, ktgsql, StancSQL, Taskacikkek, AltaskaSQL, &FLog, false};
    l.Folyt = static_cast<TQRLabel*>(r->FindControl(BkTx("Folyt")));
    // Makes a title band and names its label after the band with "Cim" appended, so "ChildBand2"
    // holds "ChildBand2Cim".
    auto cim = [r](const char* Nev, const QString& Szoveg) {
        TQRSubDetail* s = Szakasz(r, BkTx(Nev), nullptr, 20);
        TQRLabel* c = Cimke(s, 0, 2, 718, Szoveg, 10, true);
        c->SetName(BkTx(Nev) + BkTx("Cim"));
        SzekcioCimSzinezes(c);
        return s;
    };

    cim("ChildBand2", CrossTrans(BkTx("Előkészítés")));
    // Laid out separately from KtgSav because prepress rows show the bare quantity, without number
    // formatting or unit.
    TQRSubDetail* elo = Lista(r, BkTx("EloKtgBand"), m, nullptr, 16);
    TQRLabel* eloNev = Adat(elo, 0, 1, 330, [m] { return S(m, "nev"); });
    eloNev->SetName(BkTx("eloktgnev"));
    Adat(elo, 332, 1, 150, [m] { return S(m, "mennyiseg"); }, 8, false);
    Adat(elo, 484, 1, 234, [m] { return S(m, "taskara"); }, 8, false);
    elo->BeforePrint = [m, eloNev](TQRBand*, bool& pr) {
        pr = I(m, "muvelet") == 1;
        SetKiemeltMuvelet(eloNev, B(m, "kiemelt"));
    };
    Jegyzet(l, RLK(), 1, BkTx("GroupFooterBand1"), QString());
    TQRSubDetail* imp = Szakasz(r, BkTx("QRChildBand1"), nullptr, 18);
    Cimke(imp, 0, 1, 80, CrossTrans(BkTx("Imprimálás:")), 8, true);
    Adat(imp, 82, 1, 150, [fej] { return KontaktNev(I(fej, "impnev")); });
    Adat(imp, 234, 1, 150, [fej] { return KontaktEmail(I(fej, "impnev")); }, 8, false);
    Adat(imp, 386, 1, 90, [fej] { return S(fej, "imptipus"); }, 8, false);
    Cimke(imp, 478, 1, 50, CrossTrans(BkTx("Határidő:")), 8);
    Adat(imp, 530, 1, 70, [fej] { return Datum(fej, "imphatarido", BkTx("yy.mm.dd")); });
    // The in-house user is shown just when impbelso is set; otherwise the cell stays empty and the
    // contact on the left stands alone.
    Adat(imp, 602, 1, 116, [fej] {
        return B(fej, "impbelso") ? CrossTrans(BkTx("Belső:")) + u' ' + FelhasznaloNev(I(fej, "impuser")) : QString();
    });
    imp->BeforePrint = [fej](TQRBand*, bool& pr) { pr = B(fej, "imprimalas"); };
    MemoSav(l, fej, "impmemo", BkTx("ChildBand8"), QString());
    TQRSubDetail* anyagleado = Szakasz(r, BkTx("ChildBand14"), nullptr, 18);
    Cimke(anyagleado, 0, 1, 100, CrossTrans(BkTx("Probléma esetén:")), 8, true);
    Adat(anyagleado, 102, 1, 200, [fej] { return KontaktNev(I(fej, "anyaglenev")); });
    Adat(anyagleado, 304, 1, 200, [fej] { return KontaktEmail(I(fej, "anyaglenev")); }, 8, false);
    Adat(anyagleado, 506, 1, 212, [fej] {
        return CrossTrans(BkTx("Tel:")) + u' ' + KontaktTel(I(fej, "anyaglenev"));
    }, 8, false);
    // The field holds a contact code, so zero or an empty value means nobody was named and the
    // line is left out.
    anyagleado->BeforePrint = [fej](TQRBand*, bool& pr) { pr = I(fej, "anyaglenev") > 0; };

    // Material requirement: every part.
    TQRSubDetail* anyag = Lista(r, BkTx("QRSubDetail4"), tag, nullptr, 18);
    TQRBand* afej = Fejlecsav(r, BkTx("GroupHeaderBand4"));
    afej->Height = 36;
    SzekcioCimSzinezes(Cimke(afej, 0, 2, 718, CrossTrans(BkTx("Anyagszükséglet")), 10, true));
    // The pairs are not in page order; what counts is that each offset equals that of its data
    // cell below, such as 330 for the quantity and 400 for the size. Move both together.
    const std::pair<const char*, double> afejek[] = {{"Megnevezés", 50}, {"g/m2", 0},   {"Méret", 400},
                                                    {"Mennyiség", 330}, {"Íven", 500}, {"Sz.i.", 560}};
    for (const auto& [c, x] : afejek)
        Cimke(afej, x, 20, 70, CrossTrans(BkTx(c)), 7, true);
    anyag->HeaderBand = afej;
    Adat(anyag, 0, 1, 48, [tag] { return S(tag, "papirsuly"); }, 8, false);
    TQRLabel* papir = Adat(anyag, 50, 1, 278, [tag] { return S(tag, "papirnev"); });
    papir->SetName(BkTx("adatPapirnev"));
    Adat(anyag, 330, 1, 68, [tag] { return Ezres(F(tag, "biv")); });
    Adat(anyag, 400, 1, 98, [tag] { return S(tag, "papirx") + u'x' + S(tag, "papiry"); }, 8, false);
    Adat(anyag, 500, 1, 58, [tag] { return S(tag, "maxoldal"); }, 8, false);
    Adat(anyag, 560, 1, 158, [tag] { return S(tag, "szi"); }, 8, false);
    // Each row starts from the recorded look, because the part before may have shrunk or wrapped
    // the label. The name is first fitted on one line, down to 6 points. If even that is too wide,
    // it is set at 7 points and wrapped in a 25 pixel high label moved to 3 pixels from the top.
    anyag->BeforePrint = [this, papir](TQRBand*, bool&) {
        FJellemzokList->RestorePropsOnItem(papir);
        if (!kxquickreptools::FitQRLabelFontSize(papir, 6, S(TagSQL, "papirnev"))) {
            papir->Font.PointSize = 7;
            papir->Height = 25;
            papir->Top = 3;
            papir->WordWrap = true;
        }
    };
    KtgSav(BkTx("AnyagDetail"), {7}, true);
    TQRSubDetail* fscAnyag = Szakasz(r, BkTx("GroupFooterBand4"), nullptr);
    Adat(fscAnyag, 0, 1, 718, [fej] { return BkFscSor(fej, " papírt kiadni!"); });
    fscAnyag->BeforePrint = [fej](TQRBand*, bool& pr) { pr = B(fej, "fsc"); };

    // Production, per part: each part's own envelope record and colours.
    cim("ChildBand13", CrossTrans(BkTx("Gyártás")));
    TQRSubDetail* gy = Lista(r, BkTx("bandGyartasTag"), tag, nullptr, 18);
    Adat(gy, 0, 1, 718, [tag] { return getTagSQLNev(tag); }, 9);
    // A job with a single part needs no part name. The bands hung on this one read the current
    // part row and decide by their own flags.
    gy->BeforePrint = [tag](TQRBand*, bool& pr) { pr = tag->RecordCount() > 1; };
    TQRSubDetail* stanc = Szakasz(r, BkTx("ChildBand15"), gy);
    Cimke(stanc, 0, 1, 70, CrossTrans(BkTx("Stancolás:")), 8);
    Adat(stanc, 72, 1, 300, [tag] { return S(tag, "stancnev"); });
    stanc->BeforePrint = [tag](TQRBand*, bool& pr) { pr = B(tag, "lstanc"); };
    // Both windows share one layout, and the field names are made by appending the number: for the
    // second window "ablaknev" becomes "ablaknev2", and the flag is lablak2.
    for (int ablak = 1; ablak <= 2; ++ablak) {
        TQRSubDetail* a = Szakasz(r, ablak == 1 ? BkTx("ChildBand4") : BkTx("ChildBand16"), gy, 32);
        auto o = [ablak](const char* n) { return (QString::fromUtf8(n) + QString::number(ablak)).toUtf8(); };
        // The names are kept as byte arrays and captured by value because the field readers take a
        // plain character pointer. The pointer from constData is valid as long as the handler's
        // own copy lives.
        const QByteArray nev = o("ablaknev"), anyagNev = o("ablakanyagnev"), x = o("ablakx"), y = o("ablaky"),
                         hely = o("ablakhely"), px = o("ablakpx"), py = o("ablakpy"), sarok = o("ablaksarok"),
                         honnan = o("ablakhonnan"), jel = o("lablak");
        Cimke(a, 0, 1, 60, ablak == 1 ? CrossTrans(BkTx("Ablak:")) : CrossTrans(BkTx("2. Ablak:")), 8);
        Adat(a, 62, 1, 200, [tag, nev] { return S(tag, nev.constData()); });
        Cimke(a, 270, 1, 40, CrossTrans(BkTx("Fólia:")), 8);
        Adat(a, 312, 1, 200, [tag, anyagNev] { return S(tag, anyagNev.constData()); });
        Cimke(a, 520, 1, 40, CrossTrans(BkTx("Méret:")), 8);
        Adat(a, 562, 1, 156, [tag, x, y] { return S(tag, x.constData()) + BkTx(" x ") + S(tag, y.constData()); });
        Cimke(a, 62, 16, 50, CrossTrans(BkTx("Pozíció:")), 8);
        Adat(a, 114, 16, 150, [tag, hely, px] { return (S(tag, hely.constData()) + u' ' + S(tag, px.constData())).trimmed(); });
        Cimke(a, 270, 16, 55, CrossTrans(BkTx("Oldalról:")), 8);
        Adat(a, 327, 16, 100, [tag, py] { return S(tag, py.constData()); });
        Cimke(a, 430, 16, 40, CrossTrans(BkTx("Sarok:")), 8);
        Adat(a, 472, 16, 246, [tag, sarok, honnan] {
            return (S(tag, sarok.constData()) + u' ' + S(tag, honnan.constData())).trimmed();
        });
        a->BeforePrint = [tag, jel](TQRBand*, bool& pr) { pr = B(tag, jel.constData()); };
    }
    TQRSubDetail* rag = Szakasz(r, BkTx("ChildBand17"), gy, 18);
    const std::tuple<const char*, double, std::function<QString()>> ragok[] = {
        {"Ragasztás:", 0, [tag] { return S(tag, "boriteknev"); }},
        {"Záródás:", 260, [tag] { return S(tag, "zarodasnev"); }},
        {"Külső zárás:", 440, [tag] { return B(tag, "kulsozaras") ? CrossTrans(BkTx("IGEN")) : CrossTrans(BkTx("NEM")); }},
        {"Perforáció:", 580, [tag] { return B(tag, "perforacio") ? CrossTrans(BkTx("IGEN")) : CrossTrans(BkTx("NEM")); }},
    };
    for (const auto& [c, x, e] : ragok) {
        Cimke(rag, x, 1, 68, CrossTrans(BkTx(c)), 8);
        // The first entry gets a wider cell because a machine name needs more room: it runs from
        // 70 to 250, just short of the next label at 260. The test looks at the untranslated
        // caption, so a translation cannot change the layout.
        Adat(rag, x + 70, 1, c[0] == 'R' ? 180 : 68, e);
    }
    rag->BeforePrint = [tag](TQRBand*, bool& pr) { pr = B(tag, "lragaszt"); };
    TDataSet* sz = SzitaSQL;
    TQRSubDetail* szinek = Lista(r, BkTx("SzinekBand"), sz, gy, 16);
    TQRBand* szfej = Fejlecsav(r, BkTx("GroupHeaderBand1"));
    szfej->Height = 16;
    Cimke(szfej, 0, 1, 80, CrossTrans(BkTx("Flexo színek:")), 8, true);
    Cimke(szfej, 200, 1, 60, CrossTrans(BkTx("Külső szín:")), 8);
    Adat(szfej, 262, 1, 150, [tag] { return S(tag, "borszin1"); });
    Cimke(szfej, 420, 1, 60, CrossTrans(BkTx("Belső szín:")), 8);
    Adat(szfej, 482, 1, 150, [tag] { return S(tag, "borszin2"); });
    szinek->HeaderBand = szfej;
    // The colour header is printed just for parts that have at least one colour row, since the
    // query covers the whole job. The Active test comes first so that a closed query is not
    // searched.
    szfej->BeforePrint = [sz, tag](TQRBand*, bool& pr) {
        pr = sz->Active() && !sz->Lookup(BkTx("tag"), I(tag, "kod"), BkTx("tag")).isNull();
    };
    Adat(szinek, 0, 1, 200, [sz] { return S(sz, "nev"); });
    Adat(szinek, 202, 1, 250, [sz] { return S(sz, "megjegyzes"); }, 8, false);
    Adat(szinek, 454, 1, 264, [sz] {
        QString s;
        if (I(sz, "szin1") > 0)
            s += BkTx("Flexo Külső: ") + S(sz, "szin1");
        if (I(sz, "szin2") > 0)
            s += BkTx("Flexo Belső: ") + S(sz, "szin2");
        return s.trimmed();
    }, 8, false)->SetName(BkTx("adatFlexoSzinek"));
    // Without this comparison every part would list the colours of all the parts.
    szinek->BeforePrint = [sz, tag](TQRBand*, bool& pr) { pr = I(sz, "tag") == I(tag, "kod"); };
    TQRSubDetail* ofszet = Szakasz(r, BkTx("GroupFooterBand2"), gy);
    Cimke(ofszet, 0, 1, 50, CrossTrans(BkTx("Ofszet:")), 8);
    Adat(ofszet, 52, 1, 300, [tag] { return S(tag, "gepnev"); });
    Cimke(ofszet, 360, 1, 30, CrossTrans(BkTx("Szín:")), 8);
    // Prints the two colour counts in the usual press notation, so 4 and 0 give "4+0".
    Adat(ofszet, 392, 1, 100, [tag] { return S(tag, "szin1") + u'+' + S(tag, "szin2"); });
    ofszet->BeforePrint = [tag](TQRBand*, bool& pr) { pr = B(tag, "lofszet"); };

    KtgSav(BkTx("subGepterem"), {2}, false);
    Jegyzet(l, RLK(), 0, BkTx("NyomasFooterBand"), QString());
    TQRSubDetail* ert = Szakasz(r, BkTx("ChildBand3"), nullptr);
    Cimke(ert, 0, 1, 170, CrossTrans(BkTx("Gépindulásról értesítést kér:")), 8);
    Adat(ert, 172, 1, 200, [fej] {
        // The flag decides which code is valid: ertbelso set means an in-house user, otherwise a
        // contact of the client. The phone cell beside it follows the same flag and shows a fixed
        // text for in-house users.
        return B(fej, "ertbelso") ? FelhasznaloNev(I(fej, "ertuser")) : KontaktNev(I(fej, "ertnev"));
    });
    Adat(ert, 380, 1, 338, [fej] {
        return CrossTrans(BkTx("Tel:")) + u' ' +
               (B(fej, "ertbelso") ? CrossTrans(BkTx("Belső gépindulás")) : KontaktTel(I(fej, "ertnev")));
    }, 8, false);
    ert->BeforePrint = [fej](TQRBand*, bool& pr) { pr = B(fej, "ertesites"); };
    // The extra condition ties the memo to the notice above, so a text left in the field does not
    // print once the notification is switched off.
    MemoSav(l, fej, "gepindulmemo", BkTx("ChildBand11"), QString(), nullptr, [fej] { return B(fej, "ertesites"); });
    TQRSubDetail* sorsz = Szakasz(r, BkTx("ChildBand7"), nullptr);
    Cimke(sorsz, 0, 1, 90, CrossTrans(BkTx("Sorszámozás:")), 8, true);
    TQRLabel* sorszAdat = Adat(sorsz, 92, 1, 626, [fej] { return SorszamozasSzoveg(fej); });
    // One end of the range is enough: a start of 0 with an end of 500 still prints the line. The
    // text routine is called a second time just for its colour, which has to be set before the
    // label is drawn.
    sorsz->BeforePrint = [fej, sorszAdat](TQRBand*, bool& pr) {
        pr = I(fej, "sorszamtol") > 0 || I(fej, "sorszamig") > 0;
        QColor c;
        SorszamozasSzoveg(fej, &c);
        sorszAdat->Font.Color = c;
    };
    TQRSubDetail* szig = Szakasz(r, BkTx("ChildBand18"), nullptr);
    Cimke(szig, 0, 1, 120, CrossTrans(BkTx("Szigorú sorszámozás:")), 8, true);
    Adat(szig, 122, 1, 596, [fej] {
        // The name is looked up at print time from the code in the head row. When the lookup
        // leaves v unset, the cell prints empty.
        QVariant v;
        TervixQuery::LookupFieldValue(BkTx("szigsorszcikk"), BkTx("kod"), I(fej, "szigsorszcikk"), BkTx("nev"), v);
        return v.toString();
    });
    szig->BeforePrint = [fej](TQRBand*, bool& pr) { pr = B(fej, "szigsorsz"); };
    TQRSubDetail* fscEll = Szakasz(r, BkTx("ChildBand9"), nullptr);
    Adat(fscEll, 0, 1, 718, [fej] { return BkFscSor(fej, " papírt ellenőrizni!"); });
    fscEll->BeforePrint = [fej](TQRBand*, bool& pr) { pr = TNyomdaProfil::Aktualis().Csalad431() && B(fej, "fsc"); };

    // Dies of the job, each with the name of its own part.
    TDataSet* st = StancSQL;
    TQRSubDetail* szersz = Lista(r, BkTx("qbStanc"), st, nullptr, 18);
    TQRBand* stfej = Fejlecsav(r, BkTx("QRBand7"));
    stfej->Height = 36;
    SzekcioCimSzinezes(Cimke(stfej, 0, 2, 718, CrossTrans(BkTx("Szerszám")), 10, true));
    const std::pair<const char*, double> stfejek[] = {
        {"Szám", 0}, {"Megnevezés", 80}, {"Kategória", 560}, {"Tárolási hely", 420}, {"Állapot", 330}};
    for (const auto& [c, x] : stfejek)
        Cimke(stfej, x, 20, 100, CrossTrans(BkTx(c)), 7, true);
    szersz->HeaderBand = stfej;
    // The serial number in brackets takes precedence over the code: serial 12 prints "[12]", and a
    // die without one prints its code.
    TQRLabel* stKod = Adat(szersz, 0, 1, 78, [st] {
        return !S(st, "sorszam").isEmpty() ? u'[' + S(st, "sorszam") + u']' : S(st, "kod");
    });
    stKod->SetName(BkTx("QRDBText75"));
    Adat(szersz, 80, 1, 150, [st] { return S(st, "nev"); });
    Adat(szersz, 232, 1, 96, [this, st] {
        // A part code missing from the map gives an empty cell. Searching with find also avoids
        // adding empty entries, which the index operator would do.
        const auto it = FTagNevek.find(I(st, "tagkod"));
        return it == FTagNevek.end() ? QString() : it->second;
    }, 8, false)->SetName(BkTx("adatStancTag"));
    TQRLabel* allapot = Adat(szersz, 330, 1, 88, [st] { return S(st, "allapot"); });
    allapot->SetName(BkTx("adatSzerszamAllapot"));
    // The handler below shows the state through the background colour, which needs an opaque
    // label.
    allapot->Transparent = false;
    Adat(szersz, 420, 1, 138, [st] { return S(st, "tarolo"); }, 8, false);
    Adat(szersz, 560, 1, 158, [st] { return S(st, "kategnev"); }, 8, false);
    // Raises the band from the 18 given at creation, to make room for the second line of die
    // properties at 16.
    szersz->Height = 30;
    Adat(szersz, 80, 16, 638, [st] { return TaskaRiport::StancTulajdonsagok(I(st, "kod"), true); }, 7, false)
        ->SetName(BkTx("QRLabel59"));
    szersz->BeforePrint = [this, st, allapot, stKod](TQRBand*, bool&) {
        allapot->Color = StancAllapotSzin(S(st, "allapot"));
        FJellemzokList->RestorePropsOnItem(stKod);
        // This must build the same text as the label's getter above, or the fitting would measure
        // something other than what is printed. Unlike the paper name, a code that does not fit at
        // 6 points is left at that size and not wrapped.
        const QString t = !S(st, "sorszam").isEmpty() ? u'[' + S(st, "sorszam") + u']' : S(st, "kod");
        if (!kxquickreptools::FitQRLabelFontSize(stKod, 6, t))
            stKod->Font.PointSize = 6;
    };
    MemoSav(l, st, "memo", BkTx("ChildBand6"), QString(), szersz);

    // After-work and subcontracting.
    TQRSubDetail* kotCim = Szakasz(r, BkTx("GroupHeaderBand2"), nullptr, 36);
    TQRLabel* kotFelirat = Cimke(kotCim, 0, 2, 718, QString(), 10, true);
    kotFelirat->SetName(BkTx("QRLabel22"));
    SzekcioCimSzinezes(kotFelirat);
    const std::pair<const char*, double> mfejek[] = {{"Művelet", 0}, {"Mennyiség", 332}, {"Megjegyzés", 484}};
    for (const auto& [c, x] : mfejek)
        Cimke(kotCim, x, 20, 100, CrossTrans(BkTx(c)), 7, true);
    // The title is created empty and filled here, because its wording depends on a setting that
    // may change between renderings. The filter on the cost query is lifted again before the rows
    // below are read.
    kotCim->BeforePrint = [m, kotFelirat](TQRBand*, bool&) {
        m->SetFiltered(false);
        kotFelirat->Caption = TervixCommonTools::TaskaParam.KotAlvEgyben
                                  ? CrossTrans(BkTx("Utómunka - Alvállalkozó"))
                                  : CrossTrans(BkTx("Utómunka"));
    };
    KtgSav(BkTx("Kotdetail"), {3}, false);
    Jegyzet(l, RLK(), 4, BkTx("KoteszetFooter"), QString());
    // Note 2 has two possible places with opposite conditions: here when subcontracting is merged
    // into after-work, and in QRBand4 under its own title otherwise. It therefore prints at most
    // once.
    Jegyzet(l, RLK(), 2, BkTx("ChildBand12"), QString(), nullptr,
            [](bool Nyomtathato) { return Nyomtathato && TervixCommonTools::TaskaParam.KotAlvEgyben; });
    TQRSubDetail* muszaki = Szakasz(r, BkTx("ChildBand25"), nullptr);
    Adat(muszaki, 0, 1, 400, [fej] {
        return CrossTrans(BkTx("Műszaki példány:")) + u' ' + S(fej, "muszaki") + u' ' + CrossTrans(BkTx("pld"));
    });
    muszaki->BeforePrint = [fej](TQRBand*, bool& pr) { pr = I(fej, "muszaki") > 0; };
    TQRSubDetail* alvCim = Szakasz(r, BkTx("QRBand3"), nullptr, 36);
    SzekcioCimSzinezes(Cimke(alvCim, 0, 2, 718, CrossTrans(BkTx("Alvállalkozó")), 10, true));
    for (const auto& [c, x] : mfejek)
        Cimke(alvCim, x, 20, 100, CrossTrans(BkTx(c)), 7, true);
    alvCim->BeforePrint = [this, m](TQRBand*, bool& pr) {
        // The title needs something to stand over: a cost row with code 8 or a printable note 2.
        // It is also dropped when the setting merges subcontracting into after-work, where those
        // rows then appear.
        const bool sorok = m->Active() && !m->Lookup(BkTx("muvelet"), 8, BkTx("muvelet")).isNull();
        pr = !TervixCommonTools::TaskaParam.KotAlvEgyben && (sorok || RLK()->Nyomtathato(2));
    };
    TQRSubDetail* alv = KtgSav(BkTx("Alvdetail"), {8}, false);
    alv->Enabled = true;
    // The row test made by KtgSav is kept and narrowed, not replaced. It has to be copied out
    // first, since the assignment overwrites the member. Together with the code 8 rule in KtgSav,
    // a subcontracted row lands in exactly one of the two bands, whichever way KotAlvEgyben
    // stands.
    const auto alvElozo = alv->BeforePrint;
    alv->BeforePrint = [alvElozo](TQRBand* b, bool& pr) {
        alvElozo(b, pr);
        pr = pr && !TervixCommonTools::TaskaParam.KotAlvEgyben;
    };
    Jegyzet(l, RLK(), 2, BkTx("QRBand4"), QString(), nullptr,
            [](bool Nyomtathato) { return Nyomtathato && !TervixCommonTools::TaskaParam.KotAlvEgyben; });

    CikkekEsAltaskak(l);
    CsomagolasSavok();
    Osszegzes(l, nullptr);
    // The band is reached through the label it holds, and the lookup result is used directly, so
    // this has to stay after the routines that build the page elements.
    r->FindControl(BkTx("QRSysData2"))->ParentBand()->SetName(BkTx("ChildBand5"));
}

void TRTaskaBoritekForm::CsomagolasSavok()
{
    // Lays out the packing and delivery section. Weight, carrier and surplus come from the head
    // row, while boxes and pallets are repeated for each part.
    TQuickRep* r = FReport;
    TDataSet* fej = FTaskaSQL;
    TDataSet* tag = TagSQL;
    TLap l{r, FTaskaSQL, TagSQL, ktgsql, StancSQL, Taskacikkek, AltaskaSQL, &FLog, false};
    TQRSubDetail* cs = Szakasz(r, BkTx("ChildBand21"), nullptr, 20);
    TQRLabel* c = Cimke(cs, 0, 2, 718, CrossTrans(BkTx("Csomagolás - Szállítás")), 10, true);
    c->SetName(BkTx("qrCsomSzall"));
    SzekcioCimSzinezes(c);
    TQRSubDetail* csom = Szakasz(r, BkTx("ChildBand1"), nullptr);
    Cimke(csom, 0, 1, 70, CrossTrans(BkTx("Csomagolás:")), 8);
    Adat(csom, 72, 1, 250, [fej] { return S(fej, "csomagolas"); });
    Cimke(csom, 330, 1, 45, CrossTrans(BkTx("Tömeg:")), 8);
    Adat(csom, 377, 1, 250, [fej] {
        QString s = S(fej, "suly");
        // Weight per copy in grams from the total in kilograms: 50 kg over 2000 copies gives 25
        // g/pld. Below one copy the figure is left out, which also prevents a division by zero.
        if (F(fej, "pld") >= 1)
            s += u' ' + Tized2(F(fej, "suly") * 1000 / F(fej, "pld")) + BkTx(" g/pld");
        return s;
    });
    // Boxes and pallets of each part from its own envelope record.
    TQRSubDetail* doboz = Lista(r, BkTx("bandTagCsomagolas"), tag, nullptr, 50);
    // As in the production section, the part is named just when there are several; with one part
    // the cell stays empty but the band still prints.
    Adat(doboz, 0, 1, 718, [tag] { return tag->RecordCount() > 1 ? getTagSQLNev(tag) : QString(); }, 8);
    // Works out the pallet figures afresh for each cell that asks, from the print run in the head
    // and the box and pallet data of the current part. Nothing is stored, so the cells cannot show
    // the figures of an earlier part.
    auto raklap = [fej, tag] {
        return RaklapSzamitas(F(fej, "pld"), I(tag, "dobozban"), I(tag, "raklapalap"), I(tag, "raklapsor"));
    };
    const std::tuple<const char*, double, double, std::function<QString()>> sorok[] = {
        {"Doboz:", 0, 16, [tag] { return S(tag, "doboznev"); }},
        {"db/doboz", 250, 16, [tag] { return S(tag, "dobozban"); }},
        {"Mennyiség:", 400, 16, [raklap] { return raklap().Dobozok; }},
        {"Raklap:", 0, 32, [tag] { return S(tag, "raklap"); }},
        {"Alap:", 250, 32, [tag] { return S(tag, "raklapalap"); }},
        {"Sor:", 400, 32, [tag] { return S(tag, "raklapsor"); }},
        {"Raklapon:", 550, 32, [raklap] { return raklap().Raklapon; }},
        {"Egész raklap:", 0, 48, [raklap] { return raklap().Egesz; }},
        {"Tört raklapon:", 250, 48, [raklap] { return raklap().Tort; }},
        {"Szalagozás:", 400, 48, [tag] { return S(tag, "szalagozas"); }},
        {"Kartonozva:", 550, 48, [raklap] { return raklap().Raklapon; }},
    };
    // The last grid row starts at 48, so the band is made higher than the 50 it was created with.
    doboz->Height = 66;
    for (const auto& [f, x, y, e] : sorok) {
        Cimke(doboz, x, y, 75, CrossTrans(BkTx(f)), 8);
        Adat(doboz, x + 77, y, 90, e);
    }
    TQRSubDetail* szall = Szakasz(r, BkTx("ChildBand30"), nullptr);
    Cimke(szall, 0, 1, 70, CrossTrans(BkTx("Szállít:")), 8);
    Adat(szall, 72, 1, 400, [fej] {
        // With the flag set the carrier is the printing house, named from the settings; otherwise
        // the customer collects the goods.
        return B(fej, "szallit") ? TervixCommonTools::Nyomda.nev : CrossTrans(BkTx("Megrendelő"));
    });
    TQRSubDetail* tobblet = Szakasz(r, BkTx("TobbletBand"), nullptr);
    Cimke(tobblet, 0, 1, 70, CrossTrans(BkTx("Többlet:")), 8);
    Adat(tobblet, 72, 1, 646, [fej] { return TobbletSzoveg(I(fej, "tobbletatvesztipus"), I(fej, "tobbletdb")); });
    Jegyzet(l, RLK(), 3, BkTx("bandCsomagmemo"), QString());
}
