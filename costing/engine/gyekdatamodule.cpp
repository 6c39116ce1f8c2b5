/*
 * Holds the costing module's shared object and settings. GetGyekData creates the one TGyekData on
 * first use, and InitGyekdata then reads the options into global records, passes some of them on
 * to the letters and loads the master tables into read-only in-memory caches, which are reloaded
 * when an editor announces a change. Costing enters through Szamol, which shows messages, or
 * Kalkulal, which hands them back. Kalkulal takes the settings and the global TechKontroller, so
 * InitGyekdata has to run first.
 */
#include "gyekdatamodule.h"

#include "kalkmotor.h"
#include "techkontrollerunit.h"

#include "base/kxsystools.h"
#include "communication/letters/tervixlevel.h"
#include "communication/letters/visszaigazololevel.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixutils.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/restoreguard.h"
#include "platform/db/fields.h"

#include <QCursor>
#include <QTimer>
#include <QGuiApplication>

#include <cmath>
#include "hooks/editionshooks.h"

using TervixCommonTools::IsNyomda;
using TervixCommonTools::IsNyomdaIn;
using TervixCommonTools::Nyomda1Kod;
using TervixCommonTools::Nyomda369Kod;
using TervixCommonTools::Nyomda379Kod;
using TervixFormDevExUnit::GlobalErtesitesList;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;
using TervixOpcioTabla::UpdateIntOption;
using frmTervixMsgDialog::TervixShowMessage;
using kxsimpletranstools::GlobalTransTool;

namespace GyekDataModule {

// These globals hold only their starting values until InitGyekdata fills them from the option
// table.
TAdmRecord AdmParam;
TFigyelParam FigyelParam;
QString DefaMunkaFt;
bool LevelNettoIs = false;
bool LevelBruttoIs = false;
bool NettoTotalLatszik = true;
qint16 BruttoKoteszet = 0;
bool BruttoNyomas = true;
int MegrendeltAllapot = -1;
// Here -1 means not chosen yet; InitGyekdata then looks for a value through SetUjAjanlatKod.
int UjAjanlatAllapot = -1;
bool LevelCegnevIs = false;
QString RootDir2;
TTechnologiaKapcsolok TechnologiaKapcsolok;
// Replaced by each InitGyekdata, so a pointer to it should not be kept beyond that call.
TTechKontroller* TechKontroller = nullptr;
bool GyekValtozas = false;
int GyekNyomtatoIndex = 0;
TTervixQuery* GyekKtgQuery = nullptr;

}  // namespace GyekDataModule

using GyekDataModule::AdmParam;
using GyekDataModule::BruttoKoteszet;
using GyekDataModule::BruttoNyomas;
using GyekDataModule::DefaMunkaFt;
using GyekDataModule::FigyelParam;
using GyekDataModule::GyekKtgQuery;
using GyekDataModule::GyekNyomtatoIndex;
using GyekDataModule::GyekValtozas;
using GyekDataModule::LevelBruttoIs;
using GyekDataModule::LevelCegnevIs;
using GyekDataModule::LevelNettoIs;
using GyekDataModule::MegrendeltAllapot;
using GyekDataModule::NettoTotalLatszik;
using GyekDataModule::RootDir2;
using GyekDataModule::TechKontroller;
using GyekDataModule::TechnologiaKapcsolok;
using GyekDataModule::UjAjanlatAllapot;

TGyekData* GyekData = nullptr;

// The pointer is set before InitGyekdata runs, so code reached from there that asks for the object
// gets this one instead of creating a second. The application object owns it.
TGyekData* GetGyekData()
{
    if (!GyekData) {
        Naploz(QStringLiteral("GYEK adatok létrehozása."));
        GyekData = new TGyekData(QCoreApplication::instance());
        GyekData->InitGyekdata();
        Naploz(QStringLiteral(" - kész."));
    }
    return GyekData;
}

// Creates queries, caches and the timer but loads no master data; InitGyekdata does that once the
// options can be read.
TGyekData::TGyekData(QObject* AOwner) : QObject(AOwner)
{
    KoltsegListaLetrehozas();
    TagTip = CreateTervixQuery(this, QStringLiteral("select * from TagTip order by kod"), true);
    // A core without a name is listed by its inner diameter as text, so belso 76 appears as "76".
    Dudak = CreateTervixQuery(
        this,
        QStringLiteral("select case when coalesce(nev,'') > '' then nev else cast(belso as varchar(25)) end as "
                       "teljesnev, * from dudak where dudak.x_aktiv order by nev"),
        true, QStringLiteral("kod"));
    // One row for each partner with invoices that are past due and not fully paid, cancelled ones
    // left out. An invoice of 10000 net and 2700 tax with 5000 paid adds 7700 to ertek; fizetes is
    // the oldest due date. CheckFigyelmeztetes relies on the single row when it locates by
    // partner.
    Lejartsql = CreateTervixQuery(this, QStringLiteral("select partner, sum(netto+afa-fizetett) as ertek, "
                                                       "min(fizetes) as fizetes from szamfo\n"
                                                       "where storno=false and stornozott=false and  "
                                                       "netto+afa>fizetett \nand fizetes<:datum\ngroup by partner"));
    CheckKintLejart = CreateTervixQuery(
        this, QStringLiteral("select part_mintipus.kintlevoseg, part_mintipus.lejart, partner.hitelkeret,\n"
                             "partner.tartozas from partner\n"
                             "inner join part_mintipus on part_mintipus.kod=partner.partmintip_kod\n"
                             "where partner.code=:kod"));
    parKtg = CreateTervixQuery(this, QStringLiteral("select * from parktg where partner=:kod"));
    CheckTerhel = CreateTervixQuery(this, QStringLiteral("select * from terhel where tag=:kod and allapot <> 4"), true);
    GetFASPld = CreateTervixQuery(this, QStringLiteral("select taska.fasdb from munka\n"
                                                       "inner join taska on taska.szam=munka.taska\n"
                                                       "where munka.kod=:kod"));
    // The left join keeps shapes whose group has no entry in the dictionary; their csoportnev is
    // null.
    Alak = CreateTervixQuery(
        this,
        QStringLiteral("select alak.kod, alak.nev, alak.kep32, alak.arany, alak.x, alak.y, alak.csoport, alak.x_mod_user, "
                       "alak.x_mod_date, alak.x_aktiv, szotar.nev as csoportnev\nfrom alak \n"
                       "left join tervixszotar szotar on szotar.kod=alak.csoport\n"
                       "where alak.x_aktiv=true order by alak.kod"),
        true);
    VQNXBeepulo = CreateTervixQuery(this, QStringLiteral("select tagbeepulo.* from tagbeepulo \n"
                                                         "inner join tag on tagba_tag=tag.kod\n"
                                                         "where tag.munka=:kod\norder by tagba_kod"),
                                    true);
    LejartSQLTimer = new QTimer(this);
    // 3000000 ms is 50 minutes. The timer is not started here but in InitGyekdata, and only if an
    // overdue check is switched on.
    LejartSQLTimer->setInterval(3000000);
    connect(LejartSQLTimer, &QTimer::timeout, this, [this] { LejartSQLTimerTimer(LejartSQLTimer); });
    VerzioMasolastagkod = NewCache(QStringLiteral("VerzioMasolastagkod"));
    VerzioMasolastagkod->FieldDefs().Add(QStringLiteral("regi"), ftInteger);
    VerzioMasolastagkod->FieldDefs().Add(QStringLiteral("uj"), ftInteger);
    // The caches start closed, which is why KtgDataLetezik and GepDataLetezik test Active before
    // they search.
    localKtg = NewCache(QStringLiteral("localKtg"));
    localKtgAr = NewCache(QStringLiteral("localKtgAr"));
    localKtgHozzalek = NewCache(QStringLiteral("localKtgHozzalek"));
    lookupKtg = NewCache(QStringLiteral("lookupKtg"));
    localGep = NewCache(QStringLiteral("localGep"));
    localGepAr = NewCache(QStringLiteral("localGepAr"));
    localGepHozzalek = NewCache(QStringLiteral("localGepHozzalek"));
    localPapirsavIv = NewCache(QStringLiteral("localPapirsavIv"));
    localPapirsavM2 = NewCache(QStringLiteral("localPapirsavM2"));
}

TGyekData::~TGyekData()
{
    DataModuleDestroy();
    // The global is cleared only if it points to this object, so a later GetGyekData creates a new
    // one instead of returning a dead pointer.
    if (GyekData == this)
        GyekData = nullptr;
}

// The cache belongs to this object and is freed with it; it stays empty until it is loaded.
TClientDataSet* TGyekData::NewCache(const QString& Name)
{
    auto* cds = new TClientDataSet(this);
    cds->SetName(Name);
    return cds;
}

// The order matters: the controller and the options come first, then what is derived from them
// (the overdue date, the letter settings), then the master data and the change notices.
void TGyekData::InitGyekdata()
{
    delete TechKontroller;
    TechKontroller = new TTechKontroller();
    if (IsNyomdaIn({325, 485, Nyomda369Kod(), Nyomda379Kod()}))
        TechKontroller->fZUPMod = 2;

    TTervixOpcioTabla* o = GlobalOpcioTabla();
    TFigyelParam& f = FigyelParam;
    f.nincsszerzodes = o->ReadInt(QStringLiteral("figyel.nincsszerzodes"), 0);
    f.lejartszerzodes = o->ReadInt(QStringLiteral("figyel.lejartszerzodes"), 0);
    f.lejartszamlanap = o->ReadInt(QStringLiteral("figyel.lejartszamlanap"), 0);
    f.lejartszamlaft = o->ReadInt(QStringLiteral("figyel.lejartszamlaft"), 0);
    f.nincsminosites = o->ReadInt(QStringLiteral("figyel.nincsminosites"), 0);
    f.kintlevosegtul = o->ReadInt(QStringLiteral("figyel.kintlevosegtul"), 0);
    f.lejarttul = o->ReadInt(QStringLiteral("figyel.lejarttul"), 0);
    f.nincsfolyamatban = o->ReadBool(QStringLiteral("figyel.nincsfolyamatban"), true);
    f.lejartnap = o->ReadInt(QStringLiteral("figyel.lejartnap"), 15);
    f.lejartft = o->ReadFloat(QStringLiteral("figyel.lejartft"), 100000);
    f.tulnagyszamla = o->ReadBool(QStringLiteral("figyel.tulnagyszamla"), true);
    f.szamlapld = o->ReadBool(QStringLiteral("figyel.szamlapld"), false);
    f.taskavaltozik = o->ReadBool(QStringLiteral("figyel.taskavaltozik"), true);
    f.taskanincsdiszpo = o->ReadBool(QStringLiteral("figyel.taskanincsdiszpo"), false);
    Lejartsql->Close();
    const QDate ma = QDate::currentDate();
    // Must follow the reading of lejartnap. For installation 371 the date is moved back: with 15
    // days, 20 March becomes 5 March, so only invoices due before 5 March are listed. The others
    // count from today.
    Lejartsql->ParamByName(QStringLiteral("datum"))->SetValue(IsNyomda(371) ? ma.addDays(-f.lejartnap) : ma);
    // With both invoice warnings off the list is not loaded now; CheckFigyelmeztetes opens it when
    // first needed. Closing and opening again makes the new date take effect.
    if (f.lejartszamlanap >= 1 || f.lejartszamlaft >= 1 || IsNyomda(371)) {
        LejartSQLTimer->start();
        Lejartsql->Close();
        Lejartsql->Open();
    }

    DefaMunkaFt = o->ReadText(QStringLiteral("defamunkaft"), GlobalTransTool()->CrossTransEx(QStringLiteral("Ft/db+ÁFA")));
    LevelNettoIs = o->ReadBool(QStringLiteral("level.nettois"), false);
    LevelBruttoIs = o->ReadBool(QStringLiteral("level.Bruttois"), false);
    NettoTotalLatszik = o->ReadBool(QStringLiteral("nettototallatszik"), true);
    BruttoKoteszet = qint16(o->ReadInt(QStringLiteral("adm.bruttokoteszet"), 0));
    BruttoNyomas = o->ReadBool(QStringLiteral("adm.bruttonyomas"), true);
    MegrendeltAllapot = o->ReadInt(QStringLiteral("megrendeltallapot"), -1);
    UjAjanlatAllapot = o->ReadInt(QStringLiteral("ujajanlatallapot"), -1);
    // Only an option that is still unset is looked up, so a stored choice stays.
    if (UjAjanlatAllapot == -1)
        SetUjAjanlatKod();

    TAdmRecord& a = AdmParam;
    // Short readers for the many options below; a missing text comes back empty.
    auto text = [o](const char* key) { return o->ReadText(QLatin1String(key), QString()); };
    auto flag = [o](const char* key, bool def) { return o->ReadBool(QLatin1String(key), def); };
    auto num = [o](const char* key, int def) { return o->ReadInt(QLatin1String(key), def); };
    a.fedmuv = num("adm.fedmuv", 0);
    a.fedanyag = num("adm.fedanyag", 0);
    a.fedalv = num("adm.fedalv", 0);
    a.alanev = text("adm.alanev");
    a.alabeoszt = text("adm.alabeoszt");
    a.valanev = text("adm.valanev");
    a.valabeoszt = text("adm.valabeoszt");
    a.alvstart = text("adm.alvstart");
    a.alvend = text("adm.alvend");
    a.alvmemo = text("adm.alvmemo");
    a.valaszemail = text("adm.valaszemail");
    a.valaszemail2 = text("adm.valaszemail2");
    a.valaszemail3 = text("adm.valaszemail3");
    a.megrendeleslink = flag("adm.megrendeleslink", true);
    a.arfolyam = o->ReadFloat(QStringLiteral("adm.arfolyam"), 0);
    // Without a stored date the exchange rate is taken as today's.
    a.arfolyamd = DateTimeToQDate(o->ReadDate(QStringLiteral("adm.arfolyamd"), Date()));
    a.lezaras = flag("adm.lezaras", true);
    a.alairo = flag("adm.alairo", true);
    a.alairo2kell = flag("adm.alairo2kell", false);
    a.valairo2kell = flag("adm.valairo2kell", false);
    a.alairo2html = flag("adm.alairo2html", false);
    a.alairo2 = text("adm.alairo2");
    a.AFAcimke = flag("adm.AFACimke", true);
    a.levelenanyag = flag("adm.levelenanyag", true);
    a.visszaigbrutto = flag("adm.visszaigbrutto", true);
    a.Visszaignetto = flag("adm.visszaignetto", true);
    a.heidiautofeladas = flag("adm.heidiautofeladas", false);
    a.kalklapeselekstat = flag("adm.kalklapeselekstat", true);
    a.kalklappapirosszesites = flag("adm.kalklappapirosszesites", true);
    a.kalklappapirkg = flag("adm.kalklappapirkg", false);
    a.diszpolezarasuzenettel = flag("adm.diszpolezarasuzenettel", false);
    a.korulvagas = num("adm.korulvagas", 2);
    a.SFduplaminimum = flag("adm.SFduplaminimum", false);
    a.Sorszam = num("adm.sorszam", 0);
    a.PCs = num("adm.pcs", 0);
    a.alapVtsz = text("adm.alapvtsz");
    a.kalklapondarabar = flag("adm.kalklapondarabar", false);
    a.rovidszamlakisero = flag("adm.rovidszamlakisero", false);
    a.VisszaigCegadatok = flag("adm.visszaigcegadatok", false);
    a.LevelTargybaIktszam = flag("adm.leveltargybaiktszam", true);
    // The setting holds one folder per line. Splitting "a\r\nb" at the line feed leaves "a\r" and
    // "b", so the loop below removes the carriage return, which would otherwise end up in the
    // folder name. A blank line may remain as an empty entry; TaskaAlkonyvtar returns nothing for
    // it.
    a.TaskaKonyvtarak = text("taska.konyvtarak").split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& k : a.TaskaKonyvtarak)
        if (k.endsWith(QLatin1Char('\r')))
            k.chop(1);
    a.StrukturaltKonyvtarak = flag("adm.StrukturaltKonyvtatak", true);
    a.LevelenUgyintezo = num("adm.LevelenUgyintezo", 0);
    // Needs both the option and technology switch 23, so the switches must be set before this
    // runs.
    a.VIDidoMegrendeles = flag("adm.VIDidoMegrendeles", false) && TechnologiaKapcsolok[23];
    a.Belsosiskap = flag("adm.Belsosiskap", false);
    a.Kapocsiskap = flag("adm.Kapocsiskap", false);
    a.LegyenQWFeltoltesLink = flag("adm.LegyenQWFeltoltesLink", false);
    LevelCegnevIs = flag("level.cegnevis", false);
    RootDir2 = text("rootdir2");

    // The letters read their settings from here.
    TervixLevel::LevelAlairasSablon =
        o->ReadText(QStringLiteral("LevelAlairasSablon"), TervixLevel::DefaultAlairasSablon());
    TervixLevel::LevelEmailPrefix = o->ReadText(QStringLiteral("LevelEmailPrefix"), QStringLiteral("<BR>E-mail:"));
    TervixLevel::LevelTelefonPrefix = o->ReadText(QStringLiteral("LevelTelefonPrefix"), QStringLiteral("<BR>Tel:"));
    TervixLevel::DefaultLevelEmailCim = text("DefaultLevelEmailCim");
    // The letter unit gets copies, not references. A later change to AdmParam does not reach it
    // until this runs again, and the block must stay below the reading of the options.
    VisszaigazoloLevel::TVisszaigazolasBeallitas& v = VisszaigazoloLevel::Beallitas;
    v.LevelCegnevIs = LevelCegnevIs;
    v.VisszaigCegadatok = a.VisszaigCegadatok;
    v.VisszaigBrutto = a.visszaigbrutto;
    v.VisszaigNetto = a.Visszaignetto;
    v.LegyenQWFeltoltesLink = a.LegyenQWFeltoltesLink;
    v.Valairo2Kell = a.valairo2kell;
    v.Valanev = a.valanev;
    v.Valabeoszt = a.valabeoszt;

    // Closed and opened again so that a repeated InitGyekdata picks up changed rows.
    TagTip->Close();
    TagTip->Open();
    Dudak->Close();
    Dudak->Open();
    RefreshLocalKtg();
    RefreshLocalGep();
    RefreshLocalPapirsav();

    // The caches of a master reload when its editor announces a change.
    auto fogado = [this](TTervixEsemenyTipus esemeny, void (TGyekData::*frissites)()) {
        TTervixErtesitesProc p;
        p.Object = this;
        p.Call = [this, esemeny, frissites](TTervixEsemenyTipus t, const QVariant&) {
            if (t == esemeny)
                (this->*frissites)();
        };
        // Registered with this object as owner; the callback holds a plain this pointer.
        GlobalErtesitesList()->AddProc(this, p);
    };
    // Cost types and machines follow their editors. The paper bands have no such notice and are
    // loaded by InitGyekdata.
    fogado(seMuveletTorzs, &TGyekData::RefreshLocalKtg);
    fogado(seKalkgeptorzs, &TGyekData::RefreshLocalGep);
}

// Copies a whole table through a temporary query. The name is joined into the SQL as it stands, so
// it must never come from input.
void TGyekData::LoadToLocalCDS(const QString& Tablanev, TClientDataSet* aCDS, const QString& IndexName,
                               const QString& IndexFields, TIndexOptions IndexOptions)
{
    // Table names come from this unit's code only.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(this, QStringLiteral("select * from ") + Tablanev));
    q->SetDefaultValues(false);
    LoadToLocalCDS(q.get(), aCDS, IndexName, IndexFields, IndexOptions);
}

// Replaces the content of a cache and leaves it sorted and read-only. The source is opened if
// necessary and returned to the state it was in.
void TGyekData::LoadToLocalCDS(TDataSet* aDS, TClientDataSet* aCDS, const QString& IndexName,
                               const QString& IndexFields, TIndexOptions IndexOptions)
{
    // The old index is let go before the cache is emptied, and the write lock is lifted, or the
    // copy could not fill a cache that an earlier load had locked.
    aCDS->SetIndexName(QString());
    aCDS->Close();
    aCDS->SetReadOnly(false);
    aCDS->IndexDefs().Clear();
    // Remembered because the source may be another cache in use, as in RefreshLocalPapirsav, which
    // has to stay open.
    const bool open = aDS->Active();
    if (!open)
        aDS->Open();
    aCDS->CopyDataSet(aDS, true);
    if (!open)
        aDS->Close();
    // The index is added after the copy and then selected, so readers walk the rows in its order.
    aCDS->AddIndex(IndexName, IndexFields, IndexOptions);
    aCDS->SetIndexName(IndexName);
    aCDS->SetReadOnly(true);
}

// Reloads cost types with their price bands and materials. Afterwards the cursors no longer stand
// where they did, so a caller of KtgData has to locate its row again.
void TGyekData::RefreshLocalKtg()
{
    LoadToLocalCDS(QStringLiteral("ktg"), localKtg, QStringLiteral("kod"), QStringLiteral("kod"), ixPrimary);
    // The index puts rows of the same kod together in rising dbtol order, so the bands can be read
    // one after another.
    LoadToLocalCDS(QStringLiteral("ktgarsav"), localKtgAr, QStringLiteral("kod"), QStringLiteral("kod;dbtol"), {});
    LoadToLocalCDS(QStringLiteral("hozzalek"), localKtgHozzalek, QStringLiteral("kod"), QStringLiteral("kod;dbig"),
                   {});
    // A second copy of the cost types with its own cursor: searching in it does not move localKtg,
    // which KtgData hands out. It is copied from the cache, so it must follow the load above.
    lookupKtg->Close();
    lookupKtg->SetReadOnly(false);
    lookupKtg->CopyDataSet(localKtg, true);
    lookupKtg->SetReadOnly(true);
}

void TGyekData::RefreshLocalGep()
{
    // The machine table gets a unique key on kod, while its bands and materials are ordered by
    // gep, the machine they belong to.
    LoadToLocalCDS(QStringLiteral("gep"), localGep, QStringLiteral("kod"), QStringLiteral("kod"), ixPrimary);
    LoadToLocalCDS(QStringLiteral("gepar"), localGepAr, QStringLiteral("kod"), QStringLiteral("gep;ivtol"), {});
    LoadToLocalCDS(QStringLiteral("hozgep"), localGepHozzalek, QStringLiteral("kod"), QStringLiteral("gep;dbig"), {});
}

void TGyekData::RefreshLocalPapirsav()
{
    LoadToLocalCDS(QStringLiteral("papirsav"), localPapirsavIv, QStringLiteral("kod"), QStringLiteral("ivtol"),
                   ixPrimary);
    // The same bands in a second order, by m2tol instead of ivtol, copied from the first cache
    // without another database read. The first one must therefore be loaded before it.
    LoadToLocalCDS(localPapirsavIv, localPapirsavM2, QStringLiteral("kod"), QStringLiteral("m2tol"), {});
}

void TGyekData::LejartSQLTimerTimer(QObject* Sender)
{
    Q_UNUSED(Sender);
    Naploz(QStringLiteral("Lejárat ellenőrzés kezdete."));
    // The error is logged and not passed on: this runs from the timer, with no caller to handle
    // it. The list then stays closed, and CheckFigyelmeztetes opens it on the next call.
    try {
        Lejartsql->Close();
        Lejartsql->Open();
    } catch (const Exception& e) {
        NaplozHiba(e.Message());
    }
    Naploz(QStringLiteral("Lejárat ellenőrzés vége."));
}

// Takes the lowest szam in jelzo as the state of a new quote and hands it on under the option's
// key. An empty table gives a null minimum, which becomes -1, the unset value.
void TGyekData::SetUjAjanlatKod()
{
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select min(szam) kod from jelzo"), QStringLiteral("kod"), v);
    UpdateIntOption(UjAjanlatAllapot, v.isNull() ? -1 : v.toInt(), QStringLiteral("ujajanlatallapot"));
}

void TGyekData::TagOLDALValidate(TField* Sender)
{
    // Page counts are even and never negative.
    const int oldal = Sender->AsInteger();
    // In C++ -3 % 2 is -1, so comparing with 0 also catches negative odd numbers; -2 is stopped by
    // the second test, and 0 pages are allowed.
    if (oldal % 2 != 0 || oldal < 0) {
        TervixShowMessage(QStringLiteral("Az oldalszám mindig páros!"));
        // The exception stops the new value from being accepted; the user has already seen the
        // reason.
        throw EAbort();
    }
}

// A common change handler for fields: whichever field calls it, the global flag is raised.
void TGyekData::Valtozas(TField* Sender)
{
    Q_UNUSED(Sender);
    GyekValtozas = true;
}

QString TGyekData::Sablonbol(int aKod, int TKod, int tid, int& Ujkod, int AVkod)
{
    Q_UNUSED(aKod);
    Q_UNUSED(TKod);
    Q_UNUSED(tid);
    Q_UNUSED(Ujkod);
    Q_UNUSED(AVkod);
    return QString();
}

// The interactive form of Kalkulal: the same result, with the message shown in a box if there is
// one. Code that must not stop for a dialog calls Kalkulal.
TKalkEredmeny TGyekData::Szamol(int kod)
{
    QString uzenet;
    TKalkEredmeny eredmeny = Kalkulal(kod, uzenet);
    if (!uzenet.isEmpty())
        TervixShowMessage(uzenet);
    return eredmeny;
}

// Runs one costing with an engine of its own and returns its result. Messages come back in uzenet,
// which is emptied first so that nothing from an earlier run remains.
TKalkEredmeny TGyekData::Kalkulal(int kod, QString& uzenet)
{
    uzenet.clear();
    Naploz(QStringLiteral("GYEK kalkuláció kezdete."));
    Naploz(QStringLiteral("Kód: ") + QString::number(kod));
    TKalkEredmeny eredmeny;
    // This installation has its own costing, reached through a hook, and the engine below is not
    // used. With a hook in place the result keeps its default values; without one it carries an
    // error state and a text.
    if (IsNyomda(Nyomda1Kod())) {
        if (EditionsHooks.TolvenkKalkulacioProc) {
            EditionsHooks.TolvenkKalkulacioProc(kod);
        } else {
            eredmeny.Allapot = TKalkEredmeny::kaHiba;
            eredmeny.Hibak << QStringLiteral("A telepítés saját kalkulációja nem érhető el.");
        }
        Naploz(QStringLiteral("GYEK kalkuláció vége."));
        return eredmeny;
    }
    auto motor = std::make_unique<TKalkMotor>();
    // Other code can reach the running engine through this member, but only during the run; the
    // guard below sets it back to null.
    Kalkmotor = motor.get();
    Naploz(QStringLiteral("Tech kontroller: ") +
           (TechKontroller ? QString::fromLatin1(TechKontroller->metaObject()->className()) : QStringLiteral("nil")));
    motor->SetTechkontroller(TechKontroller);
    // The engine gets the global settings before Kalkulacio starts, so a change to the globals
    // takes effect with the next costing.
    motor->FNyomasAlap = BruttoNyomas;
    motor->FKoteszetAlap = BruttoKoteszet;
    Naploz(QStringLiteral("Nyomás/Kötészet alap: ") + kxsystools::BoolToYesNo(BruttoNyomas) + QLatin1Char('/') +
           kxsystools::FormatFloatInt(BruttoKoteszet, QStringLiteral(",##0.")));
    // The copy count is taken over only for these two installations, and only if the job has a job
    // bag: the inner join gives no row otherwise.
    if (IsNyomdaIn({238, 240}) && TervixQuery::ReopenByParam(GetFASPld, QStringLiteral("kod"), kod, true))
        motor->FASdb = GetFASPld->FieldByName(QStringLiteral("fasdb"))->AsInteger();
    // Two installations calculate with 10 percent more weight; the others use the plain weight.
    const double szorzo = IsNyomdaIn({129, 384}) ? 1.1 : 1;
    Naploz(QStringLiteral("Súly szorzó: ") + kxsystools::FormatFloatStr(QStringLiteral(",##0.00##"), szorzo));
    const bool kurzor = QGuiApplication::instance() != nullptr;
    if (kurzor)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    {
        // Runs on a normal end and on an exception alike, and before the engine is destroyed,
        // because motor was declared earlier. Kalkmotor thus does not outlive the object it points
        // to.
        const TRestoreGuard felszabaditas([this] {
            Naploz(QStringLiteral("Kalk. motor felszabadítása."));
            Kalkmotor = nullptr;
        });
        {
            // Qt keeps override cursors on a stack, so each one set needs one restore. The inner
            // block ends right after the costing, which brings the normal cursor back before the
            // result is read, even if the engine throws.
            const TRestoreGuard visszaallitas([&] {
                Naploz(QStringLiteral("Kalkuláció vége, visszaállítás, üzenet: ") + uzenet);
                if (kurzor)
                    QGuiApplication::restoreOverrideCursor();
            });
            motor->Kalkulacio(kod, uzenet, szorzo);
        }
        // The result is copied out while the engine still exists; it is freed a few lines further
        // on.
        eredmeny = motor->Eredmeny();
        uzenet = uzenet.trimmed();
    }
    motor.reset();
    Naploz(QStringLiteral("GYEK kalkuláció vége."));
    return eredmeny;
}
