/*
 * Builds the job-bag sheet of a roll job: a head, a block for each part with its material, press,
 * colour, die, operation and winding data, and the closing notes. The constructor creates the
 * queries and the bands once, and Prepare loads one job into them before printing. The band
 * lambdas read the current row of the shared queries, so lists that hold the rows of the whole job
 * compare each row with AktTag(). The laminated thicknesses collected in Prepare feed the
 * calculated roll fields of TagSQL, and p_teker carries the winding direction from one operation
 * to the next within a part.
 */
#include "jobsheets/rtaskamtekercs.h"

#include "base/kxdstools.h"
#include "base/kxsystools.h"
#include "costing/engine/gyekdata_tekercs.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/techobjektum.h"
#include "framework/dmkonstansok.h"
#include "framework/dmskin.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixszotarcds.h"
#include "framework/tervixutils.h"
#include "jobsheets/taskalapkozos.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/gui/imagelist.h"
#include "platform/report/quickrep.h"
#include "ui/guidatamodule.h"
#include "ui/kxquickreptools.h"

#include <QVariant>

#include <tuple>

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
using TaskaLapKozos::FlexibilisCsomagolas;
using TaskaLapKozos::FlexoTarsitas;
using TaskaLapKozos::GetFlexoExtrak;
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
using TaskaLapKozos::TekercsLapDeciMeter;
using TaskaLapKozos::Tized2;
using TaskaLapKozos::TobbletSzoveg;
using TaskaLapKozos::Ures;
using TervixCommonTools::CrossTrans;

namespace {

// The literals contain accented Hungarian text in UTF-8, so they are decoded explicitly as such.
QString MtTx(const char* s) { return QString::fromUtf8(s); }

// Operations to print: the part cost lines marked for the job bag and one
// rewinding line per converting machine, each under its own part.
const char* const MtMuveletSQL =
    "select 0 as tage, tagktg.kod as tagkod, tagktg.nev, tagktg.muvelet, tagktg.taskara, tagktg.mennyiseg, "
    "tagktg.id, tagktg.perdb, tagktg.me, tagktg.kiemelt, ktg.ktg_atteker "
    "from tag inner join tagktg on tag.kod=tagktg.kod and tagktg.taskan=true "
    "left join ktg on ktg.kod=tagktg.ktg where tag.munka =:munkakod "
    "union all select 1 as tage, tag.kod as tagkod, gep.nev AS nev, 3, ' ', tag.db, t.kod, 1, '', false, true "
    "from tag inner join tekfeltag t on t.tag=tag.kod left join gep on gep.kod=t.gep where tag.munka =:munkakod "
    "order by tage, tagkod, id";

// An icon of a lookup table as a picture; null when none.
QImage MtIkon(const QString& Tabla, const QString& Kulcs, int Kod, const QString& Mezo)
{
    // A null value gives a null image, and so do bytes that Qt cannot read as a picture. Callers
    // therefore test only isNull() to decide whether the image control is shown.
    QVariant v;
    TervixQuery::LookupFieldValue(Tabla, Kulcs, Kod, Mezo, v);
    return v.isNull() ? QImage() : QImage::fromData(v.toByteArray());
}

}  // namespace

TRTaskaMTekercsForm::TRTaskaMTekercsForm(QObject* AOwner) : TTervixTaskaBaseForm(AOwner)
{
    setObjectName(MtTx("RTaskaMTekercs"));
    FReport = new TQuickRep(this);
    FReport->SetName(MtTx("FReport"));
    // The form is passed as the owner here, unlike the temporary query in Prepare, which gets a
    // null owner and is held by a unique_ptr.
    auto q = [this](const char* Nev, const QString& SQL) {
        TTervixQuery* d = CreateTervixQuery(this, SQL);
        d->setObjectName(MtTx(Nev));
        return d;
    };
    // The partner is joined with an inner join, so a job without a partner row yields no record
    // and Prepare reports its number as unknown. The other joins are left joins and leave their
    // columns null. The ceg of the job is repeated as taskaceg because partner.ceg already
    // occupies the name ceg.
    FTaskaSQL = q("FTaskaSQL", MtTx(
        "select partner.company as partnernev, partner.tel, partner.ugyintezo, partner.belsos, "
        "partner.tobbletinfo as partnertobblet, partner.taskamemo, partner.teknyommemo, partner.city, partner.zip, "
        "partner.street, partner.ceg, partner.varos, partner.utca, partner.isz, partner.email, "
        "partner.elomemo as partelomemo, partner.nyommemo as partnyommemo, partner.kotmemo as partkotmemo, "
        "partner.alvmemo as partalvmemo, partner.szallmemo as partszallmemo, taska.ceg as taskaceg, taska.*, "
        "munka.*, termektipus.tertip_nev, termektipus.tertip_param1kell, termektipus.tertip_param1jel, "
        "termektipus.tertip_param2kell, termektipus.tertip_param2jel, hegesztes.heg_nev, taskakiszereles.*, "
        "dudak.nev as dudanev from taska left join munka on munka.taska=taska.szam "
        "left join termektipus on termektipus.tertip_kod = munka.mun_termektipus "
        "left join hegesztes on hegesztes.heg_kod = munka.mun_hegeszteskod "
        "left join taskakiszereles on taskisz_taska=taska.szam "
        "left join dudak on dudak.kod=taskisz_dudakod "
        "inner join partner on partner.code=taska.partner where taska.taskaszam=:tsz"));
    // The plate set, shape, core and converting machine are optional and come through left joins.
    // The bands test their keys, such as tag_klisesetkod > 0 or tekfeltagkod >= 1, to find out
    // whether the part has one.
    TagSQL = q("TagSQL", MtTx(
        "select tag.*, tagtip.nev as tipnev, gep.nev as gepnev, dudak.nev as dudanev, alak.nev as alaknev, "
        "alak.kep32 as alakkep, kliseset.kset_nev, kset_azonosito, kset_allapot, kset_tarolasihely, kset_memo, "
        "tekgep.nev AS tekfelgepnev, t.kod as tekfeltagkod from tag left join gep on gep.kod=tag.gep "
        "left join tagtip on tagtip.kod=tag.tipus left join dudak on dudak.kod=tag.dudakod "
        "left join alak on alak.kod=tag.alakkod left join kliseset on tag.tag_klisesetkod = kliseset.kset_kod "
        "left join tekfeltag t on t.tag=tag.kod left join gep tekgep on tekgep.kod=t.gep "
        "where tag.munka=:munkakod order by tag.kod"));
    // The parameter munkakod occurs in both halves of the union. Sorting by tage puts the cost
    // lines (0) before the rewinding lines (1), so after filtering by part the rewinding comes
    // last. Rewinding rows carry a constant true as ktg_atteker, which means that each of them
    // turns the winding direction.
    ktgsql = q("ktgsql", MtTx(MtMuveletSQL));
    // Holds the dies of all parts of the job; tagkod is what the die bands compare with the
    // current part. The category is an inner join, so a die whose stanc_tul_kod has no dictionary
    // row does not appear.
    StancSQL = q("StancSQL", MtTx(
        "select stanc_kateg.nev as kategnev, tagstanc.memo, stanca.*, tag.kod as tagkod from tagstanc "
        "inner join tag on tag.kod=tagstanc.tag and tag.munka=:munkakod "
        "inner join stanca on stanca.kod=tagstanc.szerszam "
        "inner join tervixszotar stanc_kateg on stanc_kateg.kod=stanca.stanc_tul_kod order by tag.kod"));
    Taskacikkek = q("Taskacikkek", MtTx("select taskacikkek.* from taskacikkek where taska=:taska order by kod"));
    AltaskaSQL = q("AltaskaSQL", AltaskaSQLSzoveg());
    // Sorted by sor over the whole job, not by part, so the rows of different parts can be mixed.
    // The colour band therefore has to test the part on every row instead of stopping at the first
    // foreign one.
    Flxszinek = q("Flxszinek", MtTx(
        "select flxszinek.tag, flxszinek.nev, flxszinek.megjegyzes, flxszinek.sor, flxszinek.hengernev, "
        "flxszinek.sztag_ragtipus from szitatag flxszinek "
        "inner join tag on tag.kod=flxszinek.tag and tag.munka=:munkakod order by flxszinek.sor, flxszinek.kod"));
    // Keyed by one part, not by the job: it is reopened for each part while printing, so its list
    // needs no part test.
    flxkasiranyag = q("flxkasiranyag", MtTx("select * from flxkasiranyag where tag=:kod order by kod"));
    // Comes last because the bands capture the query pointers by value; a query created after this
    // call would be captured before it was set.
    FormCreate();
}

TRTaskaMTekercsForm::~TRTaskaMTekercsForm() = default;

TDataSet* TRTaskaMTekercsForm::TaskaSQL()
{
    return FTaskaSQL;
}

// Depends on where the TagSQL cursor stands, so the result means the part being printed only while
// the report is walking through TagSQL.
int TRTaskaMTekercsForm::AktTag() const
{
    return I(TagSQL, "kod");
}

// A part without laminated layers has no entry and gives 0. The map is filled only when
// FlexoTarsitas() holds, so otherwise the result is 0 for every part.
double TRTaskaMTekercsForm::TarsitottMikron(int TagKod) const
{
    const auto it = FTarsitott.find(TagKod);
    return it == FTarsitott.end() ? 0 : it->second;
}

// Turns a winding or photo-mark code into its picture. A negative index, meaning a code without a
// picture, and a missing image list both give a null image, which the bands use to hide the
// control.
QImage TRTaskaMTekercsForm::FlexoKep(const QString& Kod) const
{
    const int i = GuiDatamodule::TekercselesiModIndex(Kod);
    TImageList* l = dmSkin::GlobalSkinData()->FlexoLarge;
    return i < 0 || !l ? QImage() : l->Image(i).toImage();
}

// Returns the name of the part's cylinder only where it adds something to the size. If the size is
// 96 and the name is also 96, the result is empty and the sheet prints 96 once; if the name is
// 96/A, it prints "96 96/A".
QString TRTaskaMTekercsForm::HengerNev()
{
    // The query is created at the first call and kept for later ones, so jobs without a cylinder
    // never need it.
    if (!dsHengerek) {
        dsHengerek = CreateTervixQuery(this, MtTx("select nev from hengerek where gep=:gep and meret=:meret"));
        dsHengerek->setObjectName(MtTx("dsHengerek"));
    }
    // Closed before the parameters are set, so that Open runs the statement again for the current
    // part instead of keeping the previous result.
    dsHengerek->Close();
    dsHengerek->ParamByName(MtTx("gep"))->SetAsInteger(I(TagSQL, "gep"));
    dsHengerek->ParamByName(MtTx("meret"))->SetAsFloat(F(TagSQL, "henger"));
    dsHengerek->Open();
    QString nev;
    if (!dsHengerek->IsEmpty() && dsHengerek->FieldByName(MtTx("nev"))->AsString() != S(TagSQL, "henger"))
        nev = dsHengerek->FieldByName(MtTx("nev"))->AsString();
    dsHengerek->Close();
    return nev;
}

// Builds the photo-mark text. A dash suppresses it entirely, while an empty code means that there
// is none and keeps the initial NINCS. B, J, BJ and K select a word, and any other code leaves
// only the prefix.
QString TRTaskaMTekercsForm::GetFotojel() const
{
    const QString f = S(TagSQL, "fotojel");
    if (f == MtTx("-"))
        return {};
    QString t = MtTx(" NINCS");
    if (f == MtTx("B"))
        t = MtTx(" BAL");
    else if (f == MtTx("J"))
        t = MtTx(" JOBB");
    else if (f == MtTx("BJ"))
        t = MtTx(" MIND");
    else if (f == MtTx("K"))
        t = MtTx(" KÖZÉP");
    else if (!f.isEmpty())
        t.clear();
    return MtTx(" Fj.: ") + t;
}

void TRTaskaMTekercsForm::FormCreate()
{
    TervixNaplo::Naploz(MtTx("Alap táskanézet létrehozása."));
    TQuickRep* r = FReport;
    r->ReportTitle = MtTx("Táska");
    r->PrintIfEmpty = true;
    FJellemzokList = std::make_unique<TQRTextPropsContList>();
    // The band builders run before the name lookups below, and the head goes first because
    // ZaroSavok looks up the control Folyt by its name.
    FejlecSavok();
    TagSavok();
    ZaroSavok();
    r->BeforePrint = [this](TQuickRep*, bool&) { FReportBeforePrint(); };
    r->AfterPrint = [this](TQuickRep*) { FReportAfterPrint(); };
    // Set before any Prepare opens TagSQL, so that its rows get their calculated fields from the
    // first load on.
    TagSQL->OnCalcFields = [this](TDataSet* d) { TagSQLCalcFields(d); };
    // These controls are registered once they have their final layout, so that the properties can
    // be restored to it after printing. A name with no control on the report is skipped.
    for (const char* n : {"adatCim", "adatPapirnev", "QRDBText42", "QRDBText49", "QRDBText75", "adatGepnev"})
        if (TQRPrintable* c = r->FindControl(MtTx(n)))
            FJellemzokList->ItemToList(c);
    TervixNaplo::Naploz(MtTx("Alap táskanézet létrehozás vége."));
}

// Works on the dataset it is handed and needs FTarsitott to be filled already. Without the costing
// data module a null core list is passed on. The four target fields exist only because Prepare
// added them, with types that match the setters used here.
void TRTaskaMTekercsForm::TagSQLCalcFields(TDataSet* d)
{
    // Each row from its own key: the laminated thickness by part code.
    const GyekDataModule::TTekercsMennyisegek t = GyekDataModule::TekercsMennyisegek(
        d, I(d, "db"), TarsitottMikron(I(d, "kod")), GetGyekData() ? GetGyekData()->Dudak : nullptr);
    d->FieldByName(MtTx("k_tek_pld"))->SetAsInteger(t.k_tek_pld);
    d->FieldByName(MtTx("k_tek_m"))->SetAsFloat(t.k_tek_m);
    d->FieldByName(MtTx("k_tek_mm"))->SetAsFloat(t.k_tek_mm);
    d->FieldByName(MtTx("k_tek_db"))->SetAsFloat(t.k_tek_db);
}

// Loads one job into the queries. It returns false only for an unknown job number, in which case
// FTaskaSQL is closed again and the later queries are not opened. The order matters: the head
// supplies the keys, and the laminated thicknesses must be ready before TagSQL is opened.
bool TRTaskaMTekercsForm::Prepare(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv)
{
    vHibauzenet.clear();
    TervixNaplo::Naploz(MtTx("Táska nyomtatási kép előkészítés kezdete: ") + tsz + MtTx(" archív: ") +
                        kxsystools::BoolToYesNo(Archiv));
    RiportAdathalmazokBezarasa(this);
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // Set on every call, in both directions, because the same form can show an archived job first
    // and a live one afterwards.
    if (TQRPrintable* ido = FReport->FindControl(MtTx("QRSysData2")))
        ido->Enabled = !Archiv && !p.Csalad366();
    TervixQuery::ReopenByParam(FTaskaSQL, MtTx("tsz"), tsz, true);
    if (FTaskaSQL->IsEmpty()) {
        TervixNaplo::NaplozHiba(MtTx("Ismeretlen táskaszám!"));
        FTaskaSQL->Close();
        IsmeretlenTaskaszamHiba(aMutassaAHibat, vHibauzenet);
        return false;
    }
    TervixNaplo::Naploz(MtTx("Táska rekordok száma: ") + QString::number(FTaskaSQL->RecordCount()));
    AltaskaSQL->Close();
    AltaskaSQL->ParamByName(MtTx("taskaszam"))->SetAsString(tsz);
    AltaskaSQL->ParamByName(MtTx("szam"))->SetAsString(tsz);
    AltaskaSQL->Open();
    TervixNaplo::Naploz(MtTx("Altáska rekordok száma: ") + QString::number(AltaskaSQL->RecordCount()));
    // A single related row of type 1 is not listed unless utan of the job is 4. Closing the
    // dataset leaves the list without rows. With two or more rows, or one row of another type, it
    // stays open.
    if (AltaskaSQL->RecordCount() == 1 && I(AltaskaSQL, "tipus") == 1 && I(FTaskaSQL, "utan") != 4) {
        TervixNaplo::Naploz(MtTx("Altáska bezárása."));
        AltaskaSQL->Close();
    }
    // Taken from the record found, not from the argument. From here on two keys are in use:
    // Taskakod (szam) selects the job's articles, while munka (kod) selects the parts and
    // everything that hangs on them.
    Taskaszam = S(FTaskaSQL, "taskaszam");
    Taskakod = I(FTaskaSQL, "szam");
    TervixNaplo::Naploz(MtTx("Táska rekord. Azo: ") + QString::number(Taskakod) + MtTx(" / Táskaszám: ") + Taskaszam);
    const int munka = I(FTaskaSQL, "kod");
    // The laminated thickness of every part, read once by part code.
    FTarsitott.clear();
    // Has to run before TagSQL is opened, since its calculated fields look up this map row by row.
    // The map is cleared even when lamination is off, so no thickness of the previous job remains.
    if (FlexoTarsitas()) {
        // Sums the layers of each part, counting a missing thickness as 0: layers of 12 and 30 µm
        // give 42 for that part. Parts without layers return no row.
        std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, MtTx(
            "select f.tag, sum(coalesce(f.volumen, 0)) as mikron from flxkasiranyag f "
            "inner join tag on tag.kod=f.tag where tag.munka=:munkakod group by f.tag")));
        t->ParamByName(MtTx("munkakod"))->SetAsInteger(munka);
        t->Open();
        for (t->First(); !t->Eof(); t->Next())
            FTarsitott[I(t.get(), "tag")] = F(t.get(), "mikron");
    }
    // Done only once in the life of the form. On a second job the fields already exist, and adding
    // them again would duplicate the k_tek columns. The database columns are added first, then the
    // four that TagSQLCalcFields fills.
    if (!TagSQL->HasFields()) {
        TagSQL->ParamByName(MtTx("munkakod"))->SetAsInteger(munka);
        TagSQL->AddAllFields();
        TagSQL->AddCalcField(MtTx("k_tek_m"), DefaultFieldClass(ftFloat), 0);
        TagSQL->AddCalcField(MtTx("k_tek_mm"), DefaultFieldClass(ftFloat), 0);
        TagSQL->AddCalcField(MtTx("k_tek_pld"), DefaultFieldClass(ftInteger), 0);
        TagSQL->AddCalcField(MtTx("k_tek_db"), DefaultFieldClass(ftFloat), 0);
    }
    TervixQuery::ReopenByParam(TagSQL, MtTx("munkakod"), munka, true);
    TervixNaplo::Naploz(MtTx("Munka kód: ") + QString::number(munka) + MtTx(" Tagok száma: ") +
                        QString::number(TagSQL->RecordCount()));
    // A job without parts has no dies to read; closing the query also removes the rows of the
    // previous job.
    if (TagSQL->IsEmpty())
        StancSQL->Close();
    else
        TervixQuery::ReopenByParam(StancSQL, MtTx("munkakod"), munka, true);
    // StancSQL may have just been closed, which is why the count goes through SafeRecordCount
    // instead of RecordCount.
    TervixNaplo::Naploz(MtTx("Stanc rekordszám: ") + QString::number(kxdstools::SafeRecordCount(StancSQL)));
    TervixQuery::ReopenByParam(ktgsql, MtTx("munkakod"), munka, true);
    TervixNaplo::Naploz(MtTx("Ktg rekordszám: ") + QString::number(kxdstools::SafeRecordCount(ktgsql)));
    TervixQuery::ReopenByParam(Flxszinek, MtTx("munkakod"), munka, true);
    TervixNaplo::Naploz(MtTx("Flexo színek rekordszám: ") + QString::number(kxdstools::SafeRecordCount(Flxszinek)));
    TervixQuery::ReopenByParam(Taskacikkek, MtTx("taska"), Taskakod, true);
    TervixNaplo::Naploz(MtTx("Táskacikkek rekordszám: ") + QString::number(kxdstools::SafeRecordCount(Taskacikkek)));
    TervixNaplo::Naploz(MtTx("Táska nyomtatási kép előkészítés vége."));
    return true;
}

// Releases the data but keeps the bands and the query objects, so the form can be prepared again
// for another job.
void TRTaskaMTekercsForm::UnPrepare()
{
    RiportAdathalmazokBezarasa(this);
    TervixNaplo::Naploz(MtTx("Adathalmazok kézi bezárása a táska nyomtatás ablakon."));
    for (TTervixQuery* q : {TagSQL, FTaskaSQL, ktgsql, StancSQL, Taskacikkek, AltaskaSQL})
        q->Close();
    TervixNaplo::Naploz(MtTx(" - kész."));
}

// Runs at the start of each print or preview and resets what the previous run may have left
// behind.
void TRTaskaMTekercsForm::FReportBeforePrint()
{
    TervixNaplo::Naploz(MtTx("Nyomtatás előkészítés kezdete."));
    FLog.clear();
    JegyzetekLetarolasa(FTaskaSQL);
    // The operation bands pick their rows by comparing tagkod, and the header searches the whole
    // set with Lookup. A filter left on ktgsql would hide rows from both.
    ktgsql->SetFiltered(false);
    // The caption is read from the settings at print time, so it replaces the text given when the
    // band was built.
    if (TQRPrintable* v = FReport->FindControl(MtTx("cimkeVIP")))
        static_cast<TQRLabel*>(v)->Caption = TervixCommonTools::TaskaParam.VIPFelirat;
    p_teker = false;
    // The head bands also read TagSQL, for the winding, the shape and the plate set, before the
    // list of parts begins. Going back to the first row makes them show the first part even on a
    // repeated print.
    if (TagSQL->Active())
        TagSQL->First();
    TervixNaplo::Naploz(MtTx("Nyomtatás előkészítés vége."));
}

void TRTaskaMTekercsForm::FReportAfterPrint()
{
    TervixNaplo::Naploz(MtTx("Nyomtatás/megtekintés befejezés kezdete."));
    // Undoes the property changes made on the registered controls while printing, so the next run
    // starts from the built layout.
    FJellemzokList->RestorePropsOnItems();
    // The messages gathered during the run are written as one log entry, then dropped so that they
    // do not appear again with the next print.
    if (!FLog.isEmpty())
        TervixNaplo::Naploz(MtTx("Napló: \r\n") + FLog.join(MtTx("\r\n")));
    FLog.clear();
    TervixNaplo::Naploz(MtTx("Nyomtatás/megtekintés befejezés vége."));
}

// --- head -------------------------------------------------------------------------

void TRTaskaMTekercsForm::FejlecSavok()
{
    TQuickRep* r = FReport;
    TDataSet* fej = FTaskaSQL;
    TDataSet* tag = TagSQL;
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    const bool flex = FlexibilisCsomagolas();
    // The bundle of report, queries and log list that the shared band builders work from. Each of
    // the four builder methods makes its own copy, but all copies point to the same objects.
    TLap l{r, FTaskaSQL, TagSQL, ktgsql, StancSQL, Taskacikkek, AltaskaSQL, &FLog, true};
    // The common page elements come first, because the lines below dereference controls such as
    // adatNev directly after looking them up by name.
    Lablec(l);
    OldalElemek(l);
    Fejlec(l);
    const bool kontakt = !TervixCommonTools::TaskaParam.KontaktAdatNelkul;
    // Phone and e-mail remain visible for a Csalad366 profile even when contact data is
    // suppressed; the name below has no such exception.
    for (const char* n : {"adatNevTel", "adatNevEmail"})
        r->FindControl(MtTx(n))->Enabled = kontakt || p.Csalad366();
    r->FindControl(MtTx("adatNev"))->Enabled = kontakt;

    TQRSubDetail* f2 = Szakasz(r, MtTx("Fejlec2"), nullptr, 44);
    const QString kisz = flex ? MtTx("KONFEKCIONÁLÁS") : MtTx("KISZERELÉS");
    struct TMezo {
        QString Felirat;
        double x, w;
        std::function<QString()> Ertek;
    };
    // One row for each caption and value pair of the head strip. For the ordered quantity the free
    // text peldanyszam wins; only when it is empty is the text put together from pld and the unit.
    // Flexible packaging shows the product type instead of the shape.
    const TMezo mezok[] = {
        {CrossTrans(MtTx("RENDELT MENNYISÉG")), 30, 140, [fej] {
             return !S(fej, "peldanyszam").isEmpty() ? S(fej, "peldanyszam")
                                                     : Ezres(F(fej, "pld")) + u' ' + S(fej, "me");
         }},
        {CrossTrans(kisz), 175, 110, [fej] { return S(fej, "kottipus"); }},
        {TervixCommonTools::TaskaParam.KeszmeretFelirat, 290, 170, [fej, flex] { return KeszMeret(fej, flex); }},
        {CrossTrans(MtTx("MINTA")), 465, 60, [fej] { return S(fej, "elo"); }},
        {CrossTrans(MtTx("TEKERCSELÉS")), 530, 60, [tag] { return S(tag, "tekmod2"); }},
        {CrossTrans(MtTx("ALAK")), 595, 123, [fej, tag, flex] { return flex ? S(fej, "tertip_nev") : S(tag, "alaknev"); }},
    };
    for (const TMezo& m : mezok) {
        Cimke(f2, m.x, 0, m.w, m.Felirat, 6);
        Adat(f2, m.x, 12, m.w, m.Ertek, 10);
    }
    auto* tekKep = f2->Add<TQRImage>(MtTx("TekMod2"));
    tekKep->SetBounds(560, 14, 28, 28);
    auto* alakKep = f2->Add<TQRImage>(MtTx("AlakImage"));
    alakKep->SetBounds(690, 14, 28, 28);
    alakKep->Stretch = alakKep->KeepAspect = true;
    // Both pictures are decided anew at each print, because the controls outlive the job and would
    // otherwise keep an earlier image.
    f2->BeforePrint = [this, fej, tag, tekKep, alakKep, flex](TQRBand*, bool&) {
        tekKep->Enabled = false;
        // The winding picture is shown only for a simple-mode job with a roll technology, and only
        // if the code has a picture.
        if (B(fej, "egyszerumod") && TervixCommonTools::IsTekercsesTechKod(I(fej, "egyszerutechmod"))) {
            tekKep->Picture = FlexoKep(S(tag, "tekmod2"));
            tekKep->Enabled = !tekKep->Picture.isNull();
        }
        // Cleared first, since neither branch below assigns anything when a job without flexible
        // packaging has no shape picture.
        alakKep->Picture = QImage();
        if (flex)
            alakKep->Picture = MtIkon(MtTx("termektipus"), MtTx("tertip_kod"), I(fej, "mun_termektipus"),
                                      MtTx("tertip_ikon"));
        else if (!Ures(tag, "alakkep"))
            alakKep->Picture = QImage::fromData(tag->FieldByName(MtTx("alakkep"))->AsBytes());
        alakKep->Enabled = !alakKep->Picture.isNull();
    };

    TQRSubDetail* vip = Szakasz(r, MtTx("VIPBand"), nullptr, 22);
    // The name is what FReportBeforePrint searches for to put in the configured caption; without
    // it the text given here would stay.
    Cimke(vip, 0, 2, 718, CrossTrans(MtTx("FONTOS MUNKA!")), 12, true)->SetName(MtTx("cimkeVIP"));
    vip->BeforePrint = [fej](TQRBand*, bool& pr) { pr = B(fej, "vip"); };
    TQRSubDetail* haccp = Szakasz(r, MtTx("HACCPBand"), nullptr, 22);
    Cimke(haccp, 0, 2, 718, CrossTrans(MtTx("HACCP MUNKA!")), 12, true);
    haccp->BeforePrint = [fej](TQRBand*, bool& pr) { pr = B(fej, "haccp"); };
    TQRSubDetail* fsc = Szakasz(r, MtTx("FSCBand"), nullptr, 32);
    Adat(fsc, 0, 0, 718, [fej] { return dmKonstansok::FSCMunkaSzoveg(S(fej, "fsctipus")); }, 9);
    Cimke(fsc, 0, 16, 718,
          CrossTrans(MtTx("A MUNKATÁSKA A SZÁLLÍTÁSI HATÁRIDŐTŐL SZÁMÍTOTT 5 ÉVIG MEGŐRIZENDŐ, ÉS ELKÜLÖNÍTVE "
                          "TÁROLANDÓ!!!")), 7, true);
    fsc->BeforePrint = [fej](TQRBand*, bool& pr) { pr = B(fej, "fsc"); };
    MemoSav(l, fej, "taskamemo", MtTx("ChildBand10"), QString());
    // The heading band is kept when the note is not printable but an imprint or a problem contact
    // follows, so those lines do not stand without their title.
    Jegyzet(l, RLK(), 1, MtTx("bandFodetail"), CrossTrans(MtTx("Előkészítés:")), nullptr, [fej](bool Nyomtathato) {
        return Nyomtathato || B(fej, "imprimalas") || I(fej, "anyaglenev") >= 1;
    });
    TQRSubDetail* imp = Szakasz(r, MtTx("ChildBand11"), nullptr, 18);
    Cimke(imp, 0, 1, 80, CrossTrans(MtTx("Imprimálás:")), 8, true);
    Adat(imp, 82, 1, 150, [fej] { return KontaktNev(I(fej, "impnev")); });
    Adat(imp, 234, 1, 150, [fej] { return KontaktEmail(I(fej, "impnev")); }, 8, false);
    Adat(imp, 386, 1, 90, [fej] { return S(fej, "imptipus"); }, 8, false);
    Cimke(imp, 478, 1, 50, CrossTrans(MtTx("Határidő:")), 8);
    Adat(imp, 530, 1, 70, [fej] { return Datum(fej, "imphatarido", MtTx("yy.mm.dd")); });
    Adat(imp, 602, 1, 116, [fej] {
        return B(fej, "impbelso") ? CrossTrans(MtTx("Belső:")) + u' ' + FelhasznaloNev(I(fej, "impuser")) : QString();
    });
    imp->BeforePrint = [fej](TQRBand*, bool& pr) { pr = B(fej, "imprimalas"); };
    MemoSav(l, fej, "impmemo", MtTx("ChildBand12"), QString());
    TQRSubDetail* anyagleado = Szakasz(r, MtTx("bandAnyagleado"), nullptr, 18);
    Cimke(anyagleado, 0, 1, 100, CrossTrans(MtTx("Probléma esetén:")), 8, true);
    Adat(anyagleado, 102, 1, 200, [fej] { return KontaktNev(I(fej, "anyaglenev")); });
    Adat(anyagleado, 304, 1, 200, [fej] { return KontaktEmail(I(fej, "anyaglenev")); }, 8, false);
    Adat(anyagleado, 506, 1, 212, [fej] {
        return CrossTrans(MtTx("Tel:")) + u' ' + KontaktTel(I(fej, "anyaglenev"));
    }, 8, false);
    anyagleado->BeforePrint = [fej](TQRBand*, bool& pr) { pr = I(fej, "anyaglenev") > 0; };
    // Shared by the two plate bands: the named field opens the line and the description of the set
    // follows. Code 7 with name Alfa, identifier X1 and a storage place gives "7. Alfa  [X1]
    // (state) Hely: place". The identifier and the place are left out when empty, while the state
    // in brackets is always written.
    auto kliseSzoveg = [tag](const char* Mezo) {
        QString s = S(tag, Mezo) + MtTx(". ") + S(tag, "kset_nev");
        if (!S(tag, "kset_azonosito").isEmpty())
            s += MtTx("  [") + S(tag, "kset_azonosito") + u']';
        s += MtTx(" (") + dmKonstansok::GlobalTervixSzotar()->GetSzotarErtek(MtTx("klisesetallapot"),
                                                                            I(tag, "kset_allapot")) + u')';
        if (!S(tag, "kset_tarolasihely").isEmpty())
            s += MtTx(" Hely: ") + S(tag, "kset_tarolasihely");
        return s;
    };
    TQRSubDetail* klise = Szakasz(r, MtTx("bandKliseset"), nullptr, 18);
    Cimke(klise, 0, 1, 100, CrossTrans(MtTx("Klisé garnitúra:")), 8, true);
    Adat(klise, 102, 1, 616, [kliseSzoveg] { return kliseSzoveg("tag_klisesetkod"); })->SetName(MtTx("QRDBText33"));
    // These head bands describe the plate set of the part TagSQL stands on, and disappear when
    // that part has none.
    klise->BeforePrint = [tag](TQRBand*, bool& pr) { pr = I(tag, "tag_klisesetkod") > 0; };
    TQRSubDetail* klisememo = Szakasz(r, MtTx("KlisememoBand"), nullptr, 18);
    Adat(klisememo, 102, 1, 616, [kliseSzoveg] { return kliseSzoveg("kset_memo"); }, 8, false)
        ->SetName(MtTx("QRDBText56"));
    klisememo->BeforePrint = [tag](TQRBand*, bool& pr) { pr = !Ures(tag, "kset_memo"); };
}

// --- part section ----------------------------------------------------------------

void TRTaskaMTekercsForm::TagSavok()
{
    // Everything created here with t as its parent belongs to the part list and is repeated for
    // each row of TagSQL.
    TQuickRep* r = FReport;
    TDataSet* tag = TagSQL;
    TDataSet* fej = FTaskaSQL;
    const bool flex = FlexibilisCsomagolas();
    TLap l{r, FTaskaSQL, TagSQL, ktgsql, StancSQL, Taskacikkek, AltaskaSQL, &FLog, true};
    // The divisor that turns a width into metres. A zero or negative setting falls back to 1000,
    // which also keeps the weight formula from dividing by zero.
    const double valto = [] {
        const int v = TervixCommonTools::Nyomda.MeretValto;
        return v > 0 ? double(v) : 1000.0;
    }();
    // Weight in kilograms from length in metres, width and grammage. With the divisor 1000, a run
    // of 1000 m at 330 mm and 80 g/m2 gives 1000 * 0.33 * 0.08 = 26.4 kg.
    auto suly = [](double hossz, double szel, double gramm, double valtoErtek) {
        return hossz * (szel / valtoErtek) * (gramm / 1000);
    };

    TQRSubDetail* t = Lista(r, MtTx("bandTagDetail"), tag, nullptr, 20);
    Adat(t, 0, 2, 718, [tag] { return S(tag, "megj"); }, 10);
    // The handler also prepares the state of the part, so its work must not depend on the band
    // being printed: with a single part the title is suppressed by pr, yet the reset and the
    // reopening still have to happen.
    t->BeforePrint = [this, tag](TQRBand*, bool& pr) {
        // Each part starts its own operation list and its own laminated
        // materials, read by its key.
        p_teker = false;
        // Without lamination the query is closed, so the list of laminated layers has no rows to
        // print for the part.
        if (FlexoTarsitas())
            TervixQuery::ReopenByParam(flxkasiranyag, MtTx("kod"), AktTag(), false);
        else
            flxkasiranyag->Close();
        pr = tag->RecordCount() > 1;
    };

    TQRSubDetail* af = Szakasz(r, MtTx("bandAnyagfejlec"), t);
    const std::pair<const char*, double> fejek[] = {{"Anyagszükséglet:", 0}, {"Szélesség:", 330},
                                                   {"Bruttó hossz.:", 440}, {"Nettó hossz.:", 580}};
    for (const auto& [c, x] : fejek)
        Cimke(af, x, 2, 130, CrossTrans(MtTx(c)), 8, true);

    TQRSubDetail* elo = Szakasz(r, MtTx("bandElobobina"), t);
    Cimke(elo, 0, 1, 90, CrossTrans(MtTx("Előboninázás:")), 8);
    Adat(elo, 92, 1, 100, [tag] { return FloatToStr(F(tag, "papirx")) + MtTx(" mm"); });
    // The gross run is shared out over the cuts: 1000 m with 4 cuts gives 250 m. Fewer than one
    // cut prints dashes, which also avoids a division by zero.
    Adat(elo, 200, 1, 120, [tag] {
        return I(tag, "vagas") < 1 ? MtTx("---")
                                   : Ezres(double(TervixUtils::FelfeleKerekit(F(tag, "biv") / I(tag, "vagas")))) +
                                         MtTx(" m");
    })->SetName(MtTx("adatEloHossz"));
    Cimke(elo, 330, 1, 80, CrossTrans(MtTx("Max. átmérő:")), 8);
    Adat(elo, 412, 1, 100, [tag] { return FloatToStr(F(tag, "tag_tekatmero")) + MtTx(" mm"); });
    elo->BeforePrint = [tag](TQRBand*, bool& pr) { pr = B(tag, "tag_anyatekercs"); };
    TQRSubDetail* kesz = Szakasz(r, MtTx("bandKeszletre"), t);
    Cimke(kesz, 0, 1, 718, CrossTrans(MtTx("A levágott anyagot készletre visszavételezni!")), 8, true);
    // The note about returning material to stock needs both flags; the stock flag alone means
    // nothing without a parent roll.
    kesz->BeforePrint = [tag](TQRBand*, bool& pr) { pr = B(tag, "tag_anyatekercs") && B(tag, "tag_tekercskeszletre"); };

    TQRSubDetail* any = Szakasz(r, MtTx("bandAnyag"), t);
    Adat(any, 0, 1, 328, [tag] { return S(tag, "papirnev"); })->SetName(MtTx("adatPapirnev"));
    Adat(any, 330, 1, 100, [tag] { return FloatToStr(F(tag, "vagottx")) + MtTx(" mm"); });
    Adat(any, 440, 1, 130, [tag] { return Ezres(F(tag, "biv")) + MtTx(" m"); });
    Adat(any, 580, 1, 138, [tag] { return Ezres(F(tag, "niv")) + MtTx(" m"); });
    TQRSubDetail* any2 = Szakasz(r, MtTx("bandAnyag2"), t);
    Cimke(any2, 0, 1, 45, CrossTrans(MtTx("Tömeg:")), 8);
    Adat(any2, 47, 1, 80, [tag] { return FloatToStr(F(tag, "papirsuly")) + MtTx(" g/m2"); });
    Cimke(any2, 130, 1, 60, CrossTrans(MtTx("Vastagság:")), 8);
    Adat(any2, 192, 1, 80, [tag] { return FloatToStr(F(tag, "volumen")) + MtTx(" µm"); });
    // The material figures of the part's technology object, for this part.
    auto anyag = [tag] {
        // Evaluated anew by each field that uses it, so the figures follow the current part. If no
        // technology object is made for the row, a default record is used instead of dereferencing
        // null.
        TTervixAltalanosTech* o = TechObjektum::TechObjektumGyar(tag);
        return o ? o->Anyag() : TTervixTechAnyagRec{};
    };
    Adat(any2, 440, 1, 130, [anyag] { return Ezres(anyag().Nyersanyagkg) + MtTx(" kg"); })->SetName(MtTx("adatNyersKg"));
    Adat(any2, 580, 1, 138, [anyag] { return Ezres(anyag().NyomottNettokg) + MtTx(" kg"); })->SetName(MtTx("adatNettoKg"));

    TQRSubDetail* lam = Szakasz(r, MtTx("ChildBand15"), t);
    Cimke(lam, 0, 1, 60, CrossTrans(MtTx("Lamináló:")), 8);
    Adat(lam, 62, 1, 200, [tag] { return S(tag, "papirnev2"); });
    Cimke(lam, 270, 1, 58, CrossTrans(MtTx("Szélesség:")), 8);
    Adat(lam, 330, 1, 100, [tag] { return FloatToStr(F(tag, "papirx2")) + MtTx(" mm"); });
    Adat(lam, 440, 1, 130, [tag] { return CrossTrans(MtTx("Bruttó hossz.:")) + u' ' + FloatToStr(F(tag, "biv")) + MtTx(" m"); });
    Adat(lam, 580, 1, 138, [tag] { return CrossTrans(MtTx("Nettó hossz.:")) + u' ' + Ezres(F(tag, "niv")) + MtTx(" m"); });
    lam->BeforePrint = [tag](TQRBand*, bool& pr) { pr = B(tag, "laminalas"); };
    TQRSubDetail* lam2 = Szakasz(r, MtTx("ChildBand16"), t);
    Cimke(lam2, 0, 1, 45, CrossTrans(MtTx("Tömeg:")), 8);
    Adat(lam2, 47, 1, 80, [tag] { return FloatToStr(F(tag, "papirsuly2")) + MtTx(" g/m2"); });
    Cimke(lam2, 130, 1, 60, CrossTrans(MtTx("Vastagság:")), 8);
    Adat(lam2, 192, 1, 80, [tag] { return FloatToStr(F(tag, "volumen2")) + MtTx(" µm"); });
    // The laminate runs along with the printed web, so its weight uses the same gross length as
    // the part but its own width and grammage. For 2000 m, 250 mm and 20 g/m2 with the divisor
    // 1000, that is 10 kg.
    Adat(lam2, 440, 1, 130, [tag, suly, valto] {
        return Ezres(suly(F(tag, "biv"), F(tag, "papirx2"), F(tag, "papirsuly2"), valto)) + MtTx(" kg");
    });
    Adat(lam2, 580, 1, 138, [tag, suly, valto] {
        return Ezres(suly(F(tag, "niv"), F(tag, "papirx2"), F(tag, "papirsuly2"), valto)) + MtTx(" kg");
    });
    lam2->BeforePrint = [tag](TQRBand*, bool& pr) { pr = B(tag, "laminalas"); };

    // Laminated materials of this part.
    TDataSet* k = flxkasiranyag;
    // No row test is needed here, unlike in the colour, die and operation lists, because the
    // dataset was reopened with the key of this part in the handler of the title band.
    TQRSubDetail* tars = Lista(r, MtTx("Tarsitottband"), k, t, 32);
    TQRBand* tfej = Fejlecsav(r, MtTx("GroupHeaderBand1"));
    tfej->Height = 16;
    Cimke(tfej, 0, 1, 100, CrossTrans(MtTx("Társított:")), 8, true);
    tars->HeaderBand = tfej;
    Adat(tars, 0, 1, 328, [k] { return S(k, "papirnev"); });
    Adat(tars, 330, 1, 100, [k] { return FloatToStr(F(k, "papirx")) + MtTx(" mm"); });
    Adat(tars, 440, 1, 130, [k] { return Ezres(F(k, "bmeter")) + MtTx(" m"); });
    Cimke(tars, 0, 16, 45, CrossTrans(MtTx("Tömeg:")), 8);
    Adat(tars, 47, 16, 80, [k] { return FloatToStr(F(k, "papirsuly")) + MtTx(" g/m2"); });
    Cimke(tars, 130, 16, 60, CrossTrans(MtTx("Vastagság:")), 8);
    Adat(tars, 192, 16, 80, [k] { return FloatToStr(F(k, "volumen")) + MtTx(" µm"); });
    // Each layer has its own gross length, so bmeter is used here and not the length of the part.
    Adat(tars, 440, 16, 130, [k, suly, valto] {
        return Ezres(suly(F(k, "bmeter"), F(k, "papirx"), F(k, "papirsuly"), valto)) + MtTx(" kg");
    });

    // Press data.
    TQRSubDetail* gep = Szakasz(r, MtTx("ChildBand17"), t, 32);
    Cimke(gep, 0, 1, 60, flex ? CrossTrans(MtTx("Nyomda:")) : CrossTrans(MtTx("Gépterem:")), 8)
        ->SetName(MtTx("cimkeGepterem"));
    Adat(gep, 62, 1, 200, [tag] { return S(tag, "gepnev"); })->SetName(MtTx("adatGepnev"));
    Cimke(gep, 270, 1, 50, CrossTrans(MtTx("Fotójel:")), 8);
    Adat(gep, 322, 1, 30, [tag] { return S(tag, "fotojel"); });
    auto* fotoKep = gep->Add<TQRImage>(MtTx("FotojelImage"));
    fotoKep->SetBounds(352, 1, 28, 28);
    Cimke(gep, 390, 1, 60, CrossTrans(MtTx("Nyomtatás:")), 8);
    Adat(gep, 452, 1, 30, [tag] { return S(tag, "tekmod"); })->SetName(MtTx("adatEloKiloves"));
    auto* tekKep = gep->Add<TQRImage>(MtTx("Flexotekmod2"));
    tekKep->SetBounds(482, 1, 28, 28);
    TQRLabel* hengerFelirat = Cimke(gep, 520, 1, 45, CrossTrans(MtTx("Henger:")), 8);
    // A cylinder exists only for techkod 40. For the others the text is empty, HengerNev does not
    // query, and the caption is switched off in the handler of the band.
    Adat(gep, 567, 1, 151, [this, tag] {
        return I(tag, "techkod") == 40 ? S(tag, "henger") + u' ' + HengerNev() : QString();
    })->SetName(MtTx("QRDBText49"));
    Cimke(gep, 0, 16, 60, CrossTrans(MtTx("Szín:")), 8);
    // On a profile with hybrid colours, a part with any offset colour lists both processes: 4 and
    // 0 flexo with 1 and 0 offset gives "F:4+0 O:1+0". In all other cases the common pair is
    // printed, for example "4+0".
    Adat(gep, 62, 16, 300, [tag] {
        QString s;
        if (TNyomdaProfil::Aktualis().FlexoHibridSzinek() && I(tag, "tag_oszin1") + I(tag, "tag_oszin2") > 0)
            s = MtTx("F:") + (S(tag, "tag_flxszin1") + u'+' + S(tag, "tag_flxszin2")).trimmed() + MtTx(" O:") +
                (S(tag, "tag_oszin1") + u'+' + S(tag, "tag_oszin2")).trimmed();
        else
            s = (S(tag, "szin1") + u'+' + S(tag, "szin2")).trimmed();
        if (B(tag, "tag_tukor"))
            s += MtTx(" Tükör");
        return s;
    })->SetName(MtTx("QRDBText11"));
    // Parts with techkod 46 print neither this band nor the track band below.
    gep->BeforePrint = [this, tag, fotoKep, tekKep, hengerFelirat](TQRBand*, bool& pr) {
        pr = I(tag, "techkod") != 46;
        fotoKep->Picture = FlexoKep(S(tag, "fotojel"));
        fotoKep->Enabled = !fotoKep->Picture.isNull();
        tekKep->Picture = FlexoKep(S(tag, "tekmod"));
        tekKep->Enabled = !tekKep->Picture.isNull();
        hengerFelirat->Enabled = I(tag, "techkod") == 40;
        // Restores the machine name before each part, so that a property changed for one part does
        // not carry over to the next.
        if (TQRPrintable* g = FReport->FindControl(MtTx("adatGepnev")))
            FJellemzokList->RestorePropsOnItem(g);
    };

    TQRSubDetail* palya = Szakasz(r, MtTx("ChildBand19"), t, 18);
    const bool gap = !flex;
    // Caption and value widths; each pair starts where the one before ends.
    struct TP {
        // Describes one caption and value pair of the track line. Gap marks the pairs that are
        // left out for flexible packaging, and Nev is the control name given to the value.
        const char* Felirat;
        double fw, w;
        std::function<QString()> Ertek;
        bool Gap;
        const char* Nev;
    };
    // Techkod 42 uses the fields differently: X comes from maxoldal, Y is always 1, and the
    // product count is palya itself. For the others the product count is palya times prody, so 3
    // tracks with 4 repeats give 12.
    const TP palyak[] = {
        {"Pálya (X):", 50, 30, [tag] { return I(tag, "techkod") == 42 ? S(tag, "maxoldal") : S(tag, "palya"); }, false,
         "adatElooldal"},
        {"Pályaköz:", 48, 30, [tag] { return S(tag, "palyakoz"); }, false, "QRDBText31"},
        {"(Y):", 22, 30, [tag] { return I(tag, "techkod") == 42 ? MtTx("1") : S(tag, "prody"); }, false, "QRDBText36"},
        {"Címkeköz (gap):", 80, 45, [tag] {
             const double prody = F(tag, "prody"), henger = F(tag, "henger");
             // Both values must be positive, as prody is a divisor; otherwise the stored futo is
             // shown.
             if (I(tag, "techkod") == 40 && prody > 0 && henger > 0) {
                 // Spreads what the labels leave free on the cylinder over the repeats. With
                 // henger 304.8, prody 4 and a label length of 73, this is (304.8 - 292) / 4 =
                 // 3.2. The next line rounds to thousandths before the value is formatted.
                 const double g = (henger - prody * KalkMotor::TagMeretXTechSzerint(tag)) / prody;
                 return Tized2(double(TervixUtils::FelfeleKerekit(g * 1000)) / 1000);
             }
             return S(tag, "futo");
         }, true, "adatGap"},
        {"Prod.:", 32, 50, [tag] {
             return I(tag, "techkod") == 42 ? S(tag, "palya") : Ezres(F(tag, "palya") * F(tag, "prody"));
         }, false, "QRDBText37"},
        {"Címke + gap:", 66, 70, [tag] {
             return Tized2(KalkMotor::TagMeretXTechSzerint(tag) + F(tag, "futo")) + MtTx(" mm");
         }, true, "adatGapTermek"},
        {"Bruttó:", 40, 98, [tag] { return Ezres(F(tag, "biv")) + MtTx(" m"); }, false, "QRDBText96"},
    };
    // The first pair takes 50 + 30 plus 2 of spacing, so the second starts at 82 and the third at
    // 162. The last one ends at 703, inside the 718 used for full-width fields. Widening a pair
    // moves all that follow.
    double x = 0;
    for (const TP& pp : palyak) {
        TQRLabel* c = Cimke(palya, x, 1, pp.fw, CrossTrans(MtTx(pp.Felirat)), 8);
        TQRLabel* v = Adat(palya, x + pp.fw, 1, pp.w, pp.Ertek);
        x += pp.fw + pp.w + 2;
        v->SetName(MtTx(pp.Nev));
        // Only hides the pair: x has already advanced, so the place stays empty and the others do
        // not shift.
        if (pp.Gap)
            c->Enabled = v->Enabled = gap;
    }
    palya->BeforePrint = [tag](TQRBand*, bool& pr) { pr = I(tag, "techkod") != 46; };

    TQRSubDetail* extra = Szakasz(r, MtTx("ChildBand20"), t);
    TQRLabel* extraAdat = Cimke(extra, 0, 1, 718, QString(), 8);
    extraAdat->SetName(MtTx("adatFlexoExtra"));
    // The press extras apply to techkod 40 and 43 only. The caption is rewritten for each part,
    // and its being empty is what suppresses the band, so no text of the previous part can appear.
    extra->BeforePrint = [this, tag, extraAdat](TQRBand*, bool& pr) {
        const int tk = I(tag, "techkod");
        extraAdat->Caption = tk == 40 || tk == 43 ? GetFlexoExtrak(AktTag()) : QString();
        pr = !extraAdat->Caption.isEmpty();
    };
    Jegyzet(l, RLK(), 0, MtTx("bandNyomasUtasitas"), QString(), t);
    TQRSubDetail* ert = Szakasz(r, MtTx("ChildBand23"), t);
    Cimke(ert, 0, 1, 170, CrossTrans(MtTx("Gépindulásról értesítést kér:")), 8);
    Adat(ert, 172, 1, 200, [fej] {
        return B(fej, "ertbelso") ? FelhasznaloNev(I(fej, "ertuser")) : KontaktNev(I(fej, "ertnev"));
    });
    Adat(ert, 380, 1, 338, [fej] {
        return CrossTrans(MtTx("Tel:")) + u' ' +
               (B(fej, "ertbelso") ? CrossTrans(MtTx("Belső gépindulás")) : KontaktTel(I(fej, "ertnev")));
    }, 8, false);
    ert->BeforePrint = [fej](TQRBand*, bool& pr) { pr = B(fej, "ertesites"); };
    // The memo band repeats the condition of the notification band; otherwise the memo could be
    // printed without the line it belongs to.
    MemoSav(l, fej, "gepindulmemo", MtTx("ChildBand24"), QString(), t, [fej] { return B(fej, "ertesites"); });

    // Colours of this part.
    TDataSet* sz = Flxszinek;
    TQRSubDetail* szinek = Lista(r, MtTx("bandSzinekTetel"), sz, t, 16);
    TQRBand* szfej = Fejlecsav(r, MtTx("ElokeszitesHeader"));
    szfej->Height = 16;
    Cimke(szfej, 0, 1, 50, CrossTrans(MtTx("Színek:")), 8, true);
    Adat(szfej, 52, 1, 300, [fej] { return S(fej, "tas_festekkat"); });
    szinek->HeaderBand = szfej;
    // A header cannot rely on the row test of its list, so it searches the whole job for at least
    // one colour of this part. Lookup gives null when there is none, and the check on Active comes
    // first because a closed dataset cannot be searched.
    szfej->BeforePrint = [this, sz](TQRBand*, bool& pr) {
        pr = sz->Active() && !sz->Lookup(MtTx("tag"), AktTag(), MtTx("tag")).isNull();
    };
    // Blanks the columns for the sequence, the cylinder and sztag_ragtipus outside techkod 40,
    // while the colour name and remark are still printed.
    auto csak40 = [tag](TDataSet* d, const char* n) { return I(tag, "techkod") == 40 ? S(d, n) : QString(); };
    Adat(szinek, 0, 1, 30, [sz, csak40] { return csak40(sz, "sor"); }, 8, false);
    Adat(szinek, 32, 1, 200, [sz] { return S(sz, "nev"); });
    Adat(szinek, 234, 1, 120, [sz, csak40] { return csak40(sz, "hengernev"); }, 8, false);
    Adat(szinek, 356, 1, 250, [sz] { return S(sz, "megjegyzes"); }, 8, false);
    Adat(szinek, 608, 1, 110, [sz, csak40] { return csak40(sz, "sztag_ragtipus"); }, 8, false);
    // Flxszinek contains the colours of every part, so the rows of other parts are passed over
    // here.
    szinek->BeforePrint = [this, sz](TQRBand*, bool& pr) { pr = I(sz, "tag") == AktTag(); };
    TQRSubDetail* feldolg = Szakasz(r, MtTx("GroupFooterBand1"), t);
    Cimke(feldolg, 0, 1, 100, CrossTrans(MtTx("Feldolgozó gép:")), 8);
    Adat(feldolg, 102, 1, 300, [tag] { return S(tag, "tekfelgepnev"); });
    feldolg->BeforePrint = [tag, flex](TQRBand*, bool& pr) { pr = I(tag, "tekfeltagkod") >= 1 && !flex; };
    TQRSubDetail* kextra = Szakasz(r, MtTx("ChildBand13"), t);
    TQRLabel* kextraAdat = Cimke(kextra, 102, 1, 616, QString(), 8);
    kextraAdat->SetName(MtTx("adatKiszereloExtra"));
    // The key is the negated part code: for part 57 the press extras are asked for with 57 and the
    // converting extras with -57. The band needs a converting machine and is not used for flexible
    // packaging, which has its own band for these extras.
    kextra->BeforePrint = [this, tag, flex, kextraAdat](TQRBand*, bool& pr) {
        pr = false;
        if (I(tag, "tekfeltagkod") >= 1 && !flex) {
            kextraAdat->Caption = GetFlexoExtrak(-AktTag());
            pr = !kextraAdat->Caption.isEmpty();
        }
    };

    // Dies of this part.
    TDataSet* st = StancSQL;
    TQRSubDetail* szersz = Lista(r, MtTx("bandSzerszam"), st, t, 18);
    TQRBand* stfej = Fejlecsav(r, MtTx("bandSzerszamHeeader"));
    stfej->Height = 16;
    const std::pair<const char*, double> stfejek[] = {
        {"Szám:", 0}, {"Szerszám:", 80}, {"Kategória", 330}, {"Tárolási hely", 460}, {"Állapot", 600}};
    for (const auto& [c, x] : stfejek)
        Cimke(stfej, x, 1, 120, CrossTrans(MtTx(c)), 7, true);
    szersz->HeaderBand = stfej;
    // Printed only if at least one die of the job belongs to this part, so parts without dies do
    // not get an empty table header.
    stfej->BeforePrint = [this, st](TQRBand*, bool& pr) {
        pr = st->Active() && !st->Lookup(MtTx("tagkod"), AktTag(), MtTx("tagkod")).isNull();
    };
    // The serial number in brackets takes precedence, for example [12]; without one the plain code
    // of the die is printed.
    Adat(szersz, 0, 1, 78, [st] {
        return !S(st, "sorszam").isEmpty() ? u'[' + S(st, "sorszam") + u']' : S(st, "kod");
    })->SetName(MtTx("QRDBText75"));
    Adat(szersz, 80, 1, 248, [st] { return S(st, "nev"); });
    Adat(szersz, 330, 1, 128, [st] { return S(st, "kategnev"); }, 8, false);
    Adat(szersz, 460, 1, 138, [st] { return S(st, "tarolo"); }, 8, false);
    TQRLabel* allapot = Adat(szersz, 600, 1, 118, [st] { return S(st, "allapot"); });
    allapot->SetName(MtTx("adatSzerszamAllapot"));
    // The background must be opaque, or the status colour set for each row would not be visible.
    allapot->Transparent = false;
    // Raised from 18 to 30 to make room for the line of properties, which starts at 16.
    szersz->Height = 30;
    Adat(szersz, 80, 16, 638, [st] { return TaskaRiport::StancTulajdonsagok(I(st, "kod"), true); }, 7, false)
        ->SetName(MtTx("QRLabel59"));
    szersz->BeforePrint = [this, st, allapot](TQRBand*, bool& pr) {
        pr = I(st, "tagkod") == AktTag();
        allapot->Color = StancAllapotSzin(S(st, "allapot"));
    };
    // The memo follows each row of the die list, and that list walks through the dies of all
    // parts, so the part test has to be repeated here.
    MemoSav(l, st, "memo", MtTx("ChildBand6"), QString(), szersz, [this, st] { return I(st, "tagkod") == AktTag(); });

    // Operations of this part with the winding direction after each.
    TDataSet* m = ktgsql;
    TQRSubDetail* muv = Lista(r, MtTx("bandMuvelet"), m, t, 16);
    TQRBand* mfej = Fejlecsav(r, MtTx("bandEloDigit"));
    mfej->Height = 16;
    Cimke(mfej, 0, 1, 100, CrossTrans(MtTx("Műveletek:")), 8, true);
    Cimke(mfej, 660, 1, 58, MtTx(">>>"), 8, true);
    muv->HeaderBand = mfej;
    // Looks for any operation of this part before the list starts, for the same reason as the
    // colour and die headers do.
    mfej->BeforePrint = [this, m](TQRBand*, bool& pr) {
        pr = m->Active() && !m->Lookup(MtTx("tagkod"), AktTag(), MtTx("tagkod")).isNull();
    };
    TQRLabel* nev = Adat(muv, 0, 1, 330, [m] { return S(m, "nev"); });
    nev->SetName(MtTx("eloktgnev"));
    Adat(muv, 332, 1, 120, [m] {
        return (FormatFloat(MtTx("# ### ###.##"), F(m, "mennyiseg")) + u' ' + S(m, "me")).trimmed();
    }, 8, false)->SetName(MtTx("QRDBText66"));
    Adat(muv, 454, 1, 200, [m] { return S(m, "taskara"); }, 8, false)->SetName(MtTx("QRDBText69"));
    // Read after the handler of the band has run, so the arrow shows the direction after the
    // operation, not before it. The header shows the starting direction, which matches the reset
    // of p_teker at each part.
    Adat(muv, 660, 1, 58, [this] { return p_teker ? MtTx("<<<") : MtTx(">>>"); })->SetName(MtTx("adatIrany"));
    // The direction is turned only by rows of this part, since the list also passes over the
    // operations of the others. For rows with ktg_atteker false, true, false, true the arrows are
    // >>>, <<<, <<<, >>>.
    muv->BeforePrint = [this, m, nev](TQRBand*, bool& pr) {
        pr = I(m, "tagkod") == AktTag();
        if (pr && B(m, "ktg_atteker"))
            p_teker = !p_teker;
        SetKiemeltMuvelet(nev, B(m, "kiemelt"));
    };
    // Adds the winding and converting bands to the same parent, after the operations.
    TekercsSavok(t);
}

// --- roll chain of a part --------------------------------------------------------

void TRTaskaMTekercsForm::TekercsSavok(TQRSubDetail* t)
{
    TQuickRep* r = FReport;
    TDataSet* tag = TagSQL;
    TDataSet* fej = FTaskaSQL;
    const bool flex = FlexibilisCsomagolas();
    TLap l{r, FTaskaSQL, TagSQL, ktgsql, StancSQL, Taskacikkek, AltaskaSQL, &FLog, true};
    // Creates an empty picture and returns it together with the function that supplies its code.
    // The code cannot be evaluated yet because the queries are not open; kepBeallitas does it
    // while printing.
    auto kep = [](TQRBand* b, const QString& Nev, double x, std::function<QString()> Kod) {
        auto* k = b->Add<TQRImage>(Nev);
        k->SetBounds(x, 1, 28, 28);
        return std::make_pair(k, std::move(Kod));
    };
    // Run from the BeforePrint handlers, so that each part gets its own picture and an unknown or
    // empty code hides the control.
    auto kepBeallitas = [this](std::pair<TQRImage*, std::function<QString()>>& k) {
        k.first->Picture = FlexoKep(k.second());
        k.first->Enabled = !k.first->Picture.isNull();
    };

    TQRSubDetail* bob = Szakasz(r, MtTx("bandBobina"), t, 34);
    Cimke(bob, 0, 1, 90, CrossTrans(MtTx("Előbobinázás:")), 8, true);
    Cimke(bob, 92, 1, 60, CrossTrans(MtTx("Szélesség:")), 8);
    Adat(bob, 154, 1, 70, [tag] { return FloatToStr(F(tag, "papirx")) + MtTx(" mm"); });
    Cimke(bob, 230, 1, 70, CrossTrans(MtTx("Bruttó hossz:")), 8);
    Adat(bob, 302, 1, 90, [tag] {
        return I(tag, "vagas") < 1 ? MtTx("---")
                                   : Ezres(double(TervixUtils::FelfeleKerekit(F(tag, "biv") / I(tag, "vagas")))) +
                                         MtTx(" m");
    });
    Cimke(bob, 400, 1, 70, CrossTrans(MtTx("Max. átmérő:")), 8);
    Adat(bob, 472, 1, 80, [tag] { return FloatToStr(F(tag, "tag_tekatmero")) + MtTx(" mm"); });
    Cimke(bob, 92, 16, 80, CrossTrans(MtTx("Vágószerszám:")), 8);
    Adat(bob, 174, 16, 130, [fej] { return S(fej, "taskisz_elvagoszerszam"); });
    Cimke(bob, 310, 16, 70, CrossTrans(MtTx("Hulladék kód:")), 8);
    Adat(bob, 382, 16, 80, [fej] { return S(fej, "taskisz_elohulladekkod"); });
    TQRLabel* vissza = Cimke(bob, 470, 16, 248, CrossTrans(MtTx("A levágott anyagot készletre visszavételezni!")), 7, true);
    vissza->SetName(MtTx("cimkeKeszletreVissza"));
    // The reminder about returning material is a label inside the band, so it is switched by
    // itself while the band depends on the parent roll.
    bob->BeforePrint = [tag, vissza](TQRBand*, bool& pr) {
        pr = B(tag, "tag_anyatekercs");
        vissza->Enabled = B(tag, "tag_tekercskeszletre");
    };
    MemoSav(l, fej, "taskisz_elobobmemo", MtTx("ChildBand14"), QString(), t, [tag] { return B(tag, "tag_anyatekercs"); });

    TQRSubDetail* gyk = Szakasz(r, MtTx("ChildBand22"), t, 34);
    Cimke(gyk, 0, 1, 130, CrossTrans(MtTx("Gyártásközi bobinázás:")), 8, true);
    Cimke(gyk, 132, 1, 65, CrossTrans(MtTx("Tekercselés:")), 8);
    Adat(gyk, 199, 1, 30, [fej] { return S(fej, "taskisz_tekmod"); });
    auto gykKep = kep(gyk, MtTx("imgBobTekmod"), 230, [fej] { return S(fej, "taskisz_tekmod"); });
    Cimke(gyk, 265, 1, 35, CrossTrans(MtTx("Duda:")), 8);
    Adat(gyk, 302, 1, 100, [fej] { return S(fej, "dudanev"); });
    Cimke(gyk, 410, 1, 75, CrossTrans(MtTx("Félkész szél.:")), 8);
    Adat(gyk, 487, 1, 70, [fej] { return FloatToStr(F(fej, "taskisz_bobszel")) + MtTx(" mm"); });
    Cimke(gyk, 560, 1, 70, CrossTrans(MtTx("Max. átmérő:")), 8);
    Adat(gyk, 632, 1, 86, [fej] { return FloatToStr(F(fej, "taskisz_maxtekercs")) + MtTx(" mm"); });
    Cimke(gyk, 132, 16, 80, CrossTrans(MtTx("Vágószerszám:")), 8);
    Adat(gyk, 214, 16, 130, [fej] { return S(fej, "taskisz_vagoszerszam"); });
    Cimke(gyk, 350, 16, 70, CrossTrans(MtTx("Hulladék kód:")), 8);
    Adat(gyk, 422, 16, 80, [fej] { return S(fej, "taskisz_hulladekkod"); });
    Adat(gyk, 510, 16, 40, [fej] { return S(fej, "taskisz_bobfotojel"); });
    auto gykFoto = kep(gyk, MtTx("imgBobFotojel"), 552, [fej] { return S(fej, "taskisz_bobfotojel"); });
    // The handlers hold their own copies of the picture pairs. They are mutable because
    // kepBeallitas takes the pair by non-const reference.
    gyk->BeforePrint = [fej, gykKep, gykFoto, kepBeallitas](TQRBand*, bool& pr) mutable {
        pr = B(fej, "taskisz_bobina");
        kepBeallitas(gykKep);
        kepBeallitas(gykFoto);
    };
    MemoSav(l, fej, "taskisz_bobmemo", MtTx("ChildBand4"), QString(), t, [fej] { return B(fej, "taskisz_bobina"); });

    TQRSubDetail* kisz = Szakasz(r, MtTx("KiszerelesBand"), t, 34);
    Cimke(kisz, 0, 1, 120, flex ? CrossTrans(MtTx("Végtermék bobinázás:")) : CrossTrans(MtTx("Kiszerelés:")), 8, true)
        ->SetName(MtTx("cimkeKiszereles"));
    Adat(kisz, 122, 1, 30, [tag] { return S(tag, "tekmod2"); })->SetName(MtTx("QRDBText4"));
    auto kiszKep = kep(kisz, MtTx("KiszerelesImage"), 152, [tag] { return S(tag, "tekmod2"); });
    Cimke(kisz, 185, 1, 80, CrossTrans(MtTx("Tekercs külső:")), 8);
    // The outer diameter, roll length, pieces per roll and number of rolls in this band come from
    // the calculated k_tek fields, not from stored columns.
    TQRLabel* kulso = Adat(kisz, 267, 1, 80, [tag] { return Tized2(F(tag, "k_tek_mm")) + MtTx(" mm"); });
    kulso->SetName(MtTx("adatTekercsKulso"));
    Cimke(kisz, 355, 1, 35, CrossTrans(MtTx("Duda:")), 8);
    Adat(kisz, 392, 1, 110, [tag] { return S(tag, "dudanev"); })->SetName(MtTx("QRDBText30"));
    Cimke(kisz, 510, 1, 60, CrossTrans(MtTx("Mennyiség:")), 8);
    Adat(kisz, 572, 1, 146, [tag] {
        return Ezres(double(TervixUtils::FelfeleKerekit(F(tag, "k_tek_db")))) + MtTx(" db");
    })->SetName(MtTx("QRDBText32"));
    Cimke(kisz, 190, 16, 75, CrossTrans(MtTx("Pld/tekercs:")), 8);
    TQRLabel* pld = Adat(kisz, 267, 16, 80, [tag] { return S(tag, "k_tek_pld"); });
    pld->SetName(MtTx("adatPldTekercs"));
    Cimke(kisz, 355, 16, 35, CrossTrans(MtTx("Pálya:")), 8);
    Adat(kisz, 392, 16, 110, [tag] { return S(tag, "tekmennypalya"); })->SetName(MtTx("QRDBText38"));
    Cimke(kisz, 500, 16, 72, CrossTrans(MtTx("Tekercs hossz:")), 8);
    // Read once when the bands are built. The factor and the unit in the lambda must change
    // together: 12.5 m is printed as 125 dm.
    const bool dm = TekercsLapDeciMeter();
    // the unit follows the length (cimkeTekHoszMe)
    TQRLabel* hossz = Adat(kisz, 574, 16, 144, [tag, dm] {
        return Tized2(F(tag, "k_tek_m") * (dm ? 10 : 1)) + (dm ? MtTx(" dm") : MtTx(" m"));
    });
    hossz->SetName(MtTx("adatTekercsHossz"));
    // Prints for tag_kiszertipus 0, the finish on rolls. The other finishes have their own bands
    // further down.
    kisz->BeforePrint = [tag, kiszKep, kepBeallitas, pld, kulso, hossz](TQRBand*, bool& pr) mutable {
        kepBeallitas(kiszKep);
        pr = I(tag, "tag_kiszertipus") == 0;
        if (!pr)
            return;
        // Highlights the figure by which the roll was specified: 1 is pieces per roll, 2 the outer
        // diameter, 3 the length. With 2, the diameter is bold and the other two are italic; with
        // any other value all three are italic. Both properties are set on each part, so no style
        // is carried over.
        const int t = I(tag, "tekmennytipus");
        const std::pair<TQRLabel*, int> mezok[] = {{pld, 1}, {kulso, 2}, {hossz, 3}};
        for (const auto& [c, tipus] : mezok) {
            c->Font.Bold = t == tipus;
            c->Font.Italic = t != tipus;
        }
    };
    MemoSav(l, fej, "taskisz_toldasinfo", MtTx("bandToldasInfo"), QString(), t);
    TQRSubDetail* veg = Szakasz(r, MtTx("ChildBand26"), t, 30);
    Cimke(veg, 0, 1, 80, CrossTrans(MtTx("Vágószerszám:")), 8);
    Adat(veg, 82, 1, 130, [fej] { return S(fej, "taskisz_vegvagoszerszam"); });
    Cimke(veg, 220, 1, 70, CrossTrans(MtTx("Hulladék kód:")), 8);
    Adat(veg, 292, 1, 80, [fej] { return S(fej, "taskisz_veghulladekkod"); });
    Cimke(veg, 380, 1, 50, CrossTrans(MtTx("Fotójel:")), 8);
    Adat(veg, 432, 1, 40, [fej] { return S(fej, "taskisz_vegfotojel"); });
    auto vegFoto = kep(veg, MtTx("imgVegFotojel"), 474, [fej] { return S(fej, "taskisz_vegfotojel"); });
    // Bound to the same finish as the band of the rolls above, and so is the memo that follows.
    veg->BeforePrint = [tag, vegFoto, kepBeallitas](TQRBand*, bool& pr) mutable {
        pr = I(tag, "tag_kiszertipus") == 0;
        kepBeallitas(vegFoto);
    };
    MemoSav(l, fej, "taskisz_vegbobmemo", MtTx("ChildBand27"), QString(), t,
            [tag] { return I(tag, "tag_kiszertipus") == 0; });
    TQRSubDetail* darab = Szakasz(r, MtTx("KiszerelesBand1"), t);
    Cimke(darab, 0, 1, 120, CrossTrans(MtTx("Kiszerelés:")), 8, true);
    // Only value 1 means cut to pieces; any other value reaching this text is treated as sheets,
    // with the number of pieces per sheet. Value 0 does not get here because the band is then
    // suppressed.
    Adat(darab, 122, 1, 400, [tag] {
        return I(tag, "tag_kiszertipus") == 1
                   ? CrossTrans(MtTx("Darabolva"))
                   : CrossTrans(MtTx("Ívben, ")) + Ezres(F(tag, "tekmennyiseg")) + MtTx(" db/ív");
    })->SetName(MtTx("QRLabel67"));
    // For flexible packaging the converting bands below take the place of this line.
    darab->BeforePrint = [tag, flex](TQRBand*, bool& pr) { pr = I(tag, "tag_kiszertipus") != 0 && !flex; };

    // Converting into bags (flexible packaging): the welding type found in
    // the welding list, with its icon.
    TQRSubDetail* heg = Szakasz(r, MtTx("bandTeknyommemo"), t, 30);
    Cimke(heg, 0, 1, 100, CrossTrans(MtTx("Konfekcionálás:")), 8, true);
    Adat(heg, 102, 1, 200, [fej] { return S(fej, "heg_nev"); });
    Adat(heg, 304, 1, 380, [fej] { return S(fej, "mun_hegesztesmemo"); }, 8, false);
    auto* hegKep = heg->Add<TQRImage>(MtTx("HegesztImage"));
    hegKep->SetBounds(690, 1, 28, 28);
    hegKep->Stretch = hegKep->KeepAspect = true;
    // Needs a cut finish on flexible packaging, a welding code and a name found for it. The icon
    // is looked up only if the band prints; otherwise the picture is cleared.
    heg->BeforePrint = [tag, fej, flex, hegKep](TQRBand*, bool& pr) {
        pr = I(tag, "tag_kiszertipus") == 1 && flex && I(fej, "mun_hegeszteskod") >= 1 && !Ures(fej, "heg_nev");
        hegKep->Picture = pr ? MtIkon(MtTx("hegesztes"), MtTx("heg_kod"), I(fej, "mun_hegeszteskod"), MtTx("heg_ikon"))
                             : QImage();
        hegKep->Enabled = !hegKep->Picture.isNull();
    };
    MemoSav(l, fej, "taskisz_hegmemo", MtTx("ChildBand5"), QString(), t,
            [tag, flex] { return I(tag, "tag_kiszertipus") == 1 && flex; });
    TQRSubDetail* ful = Szakasz(r, MtTx("ChildBand8"), t);
    // Caption, position and head field of each item; the value is placed 64 to the right of its
    // caption.
    const std::tuple<const char*, double, const char*> fulek[] = {
        {"Fülezés:", 0, "taskisz_fulezes"},     {"Helye:", 150, "taskisz_fulezeshely"},
        {"Simítózár:", 300, "taskisz_zaras"},   {"Helye:", 450, "taskisz_zarashely"},
        {"Hulladék kód:", 580, "taskisz_heghulladekkod"}};
    for (const auto& [c, x, mezo] : fulek) {
        Cimke(ful, x, 1, 62, CrossTrans(MtTx(c)), 8);
        // Copied to an ordinary variable because C++17 does not allow a structured binding to be
        // captured by a lambda. The pointer refers to a string literal, so it remains valid after
        // the loop.
        const char* n = mezo;
        Adat(ful, x + 64, 1, 80, [fej, n] { return S(fej, n); });
    }
    ful->BeforePrint = [tag, flex](TQRBand*, bool& pr) { pr = I(tag, "tag_kiszertipus") == 1 && flex; };
    TQRSubDetail* kextra = Szakasz(r, MtTx("ChildBand28"), t);
    TQRLabel* kextraAdat = Cimke(kextra, 0, 1, 718, QString(), 8);
    kextraAdat->SetName(MtTx("adatKiszerExtra"));
    // The counterpart of ChildBand13 for flexible packaging. It uses the same negated key, but
    // does not require a converting machine.
    kextra->BeforePrint = [this, flex, kextraAdat](TQRBand*, bool& pr) {
        pr = false;
        if (flex) {
            kextraAdat->Caption = GetFlexoExtrak(-AktTag());
            pr = !kextraAdat->Caption.isEmpty();
        }
    };
}

// --- closing chain ---------------------------------------------------------------

void TRTaskaMTekercsForm::ZaroSavok()
{
    TQuickRep* r = FReport;
    TDataSet* fej = FTaskaSQL;
    TLap l{r, FTaskaSQL, TagSQL, ktgsql, StancSQL, Taskacikkek, AltaskaSQL, &FLog, true};
    // Makes the label known to the shared builders called below. It is found by name, so it has to
    // be on the report before this method runs.
    l.Folyt = static_cast<TQRLabel*>(r->FindControl(MtTx("Folyt")));
    MemoSav(l, fej, "teknyommemo", MtTx("bandTagFooter"), QString());
    Jegyzet(l, RLK(), 4, MtTx("ChildBand2"), TervixCommonTools::KoteszetFelirat + u':');
    Jegyzet(l, RLK(), 2, MtTx("ChildBand9"), CrossTrans(MtTx("Alvállalkozó:")));
    TQRSubDetail* muszaki = Szakasz(r, MtTx("ChildBand25"), nullptr);
    Adat(muszaki, 0, 1, 400, [fej] {
        return CrossTrans(MtTx("Műszaki példány:")) + u' ' + S(fej, "muszaki") + u' ' + CrossTrans(MtTx("pld"));
    });
    muszaki->BeforePrint = [fej](TQRBand*, bool& pr) { pr = I(fej, "muszaki") > 0; };
    TQRSubDetail* sorsz = Szakasz(r, MtTx("ChildBand7"), nullptr);
    Cimke(sorsz, 0, 1, 90, CrossTrans(MtTx("Sorszámozás:")), 8, true);
    TQRLabel* sorszAdat = Adat(sorsz, 92, 1, 626, [fej] { return SorszamozasSzoveg(fej); });
    sorszAdat->SetName(MtTx("QRDBText60"));
    // Either end of the number range is enough to print the band. The second call is made only for
    // the colour, which it returns through the pointer; the text comes from the lambda above.
    sorsz->BeforePrint = [fej, sorszAdat](TQRBand*, bool& pr) {
        pr = I(fej, "sorszamtol") > 0 || I(fej, "sorszamig") > 0;
        QColor c;
        SorszamozasSzoveg(fej, &c);
        sorszAdat->Font.Color = c;
    };
    TQRSubDetail* szig = Szakasz(r, MtTx("ChildBand18"), nullptr);
    Cimke(szig, 0, 1, 120, CrossTrans(MtTx("Szigorú sorszámozás:")), 8, true);
    Adat(szig, 122, 1, 596, [fej] {
        // An article that is not found leaves the variant invalid, and its toString() gives an
        // empty text.
        QVariant v;
        TervixQuery::LookupFieldValue(MtTx("szigsorszcikk"), MtTx("kod"), I(fej, "szigsorszcikk"), MtTx("nev"), v);
        return v.toString();
    });
    szig->BeforePrint = [fej](TQRBand*, bool& pr) { pr = B(fej, "szigsorsz"); };
    TQRSubDetail* csom = Szakasz(r, MtTx("ChildBand1"), nullptr);
    Cimke(csom, 0, 1, 70, CrossTrans(MtTx("Csomagolás:")), 8);
    Adat(csom, 72, 1, 250, [fej] { return S(fej, "csomagolas"); });
    Cimke(csom, 330, 1, 45, CrossTrans(MtTx("Tömeg:")), 8);
    // The weight of one piece is added when there is at least one: 250 kg for 10000 pieces gives
    // 25 g. The condition also keeps a zero quantity out of the division.
    Adat(csom, 377, 1, 180, [fej] {
        QString s = FloatToStr(F(fej, "suly")) + MtTx(" kg");
        if (F(fej, "pld") >= 1)
            s += u' ' + Tized2(F(fej, "suly") * 1000 / F(fej, "pld")) + MtTx(" g/pld");
        return s;
    });
    Cimke(csom, 565, 1, 90, CrossTrans(MtTx("Tekercs/gyűjtő:")), 8);
    Adat(csom, 657, 1, 61, [fej] { return S(fej, "taskisz_dobozban"); });
    TQRSubDetail* szall = Szakasz(r, MtTx("ChildBand30"), nullptr);
    Cimke(szall, 0, 1, 70, CrossTrans(MtTx("Szállít:")), 8);
    Adat(szall, 72, 1, 400, [fej] {
        return B(fej, "szallit") ? TervixCommonTools::Nyomda.nev : CrossTrans(MtTx("Megrendelő"));
    });
    Jegyzet(l, RLK(), 3, MtTx("bandCsomagmemo"), QString());
    TQRSubDetail* tobblet = Szakasz(r, MtTx("TobbletBand"), nullptr);
    Cimke(tobblet, 0, 1, 70, CrossTrans(MtTx("Többlet:")), 8);
    Adat(tobblet, 72, 1, 646, [fej] { return TobbletSzoveg(I(fej, "tobbletatvesztipus"), I(fej, "tobbletdb")); });
    // These two builders finish the sheet. They get the bundle with Folyt already set, so that
    // assignment must stay ahead of them.
    CikkekEsAltaskak(l);
    Osszegzes(l, nullptr);
}
