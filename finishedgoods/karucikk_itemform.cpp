/*
 * Creates, edits, copies and shows finished goods items, either on a card or, from a job-bag
 * article, without any form. The KaruCikk_ functions build the card, call Init and show it; Init
 * loads the record and puts it into edit or insert state unless it is just viewed. Field change
 * handlers then fill the dependent values, and OK checks the data and lets SaveData write the
 * item, its prices, its package element and the history in one transaction. Both routes share
 * SetKarucikkDefaults, TaskaCikkMasolas and CikkMentes, so defaults and number collisions are
 * handled alike. SelectedKey, ReadOnlyMode and the snapshot in FPillanatkep tie the card's steps
 * together.
 */
#include "finishedgoods/karucikk_itemform.h"

#include "finishedgoods/karucsomag_listaform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"

#include "costing/editor/meret.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "hooks/stockitemshooks.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "stock/items/packages/mrcikkraktar_lista.h"
#include "ui/guidatamodule.h"
#include "ui/tervixdatasethistorylog.h"

#include <QCheckBox>
#include <QDate>

#include <optional>
#include <vector>

using namespace keszarubelso;
using namespace TervixNaplo;

namespace KaruCikk_ItemForm {

namespace {

// The aliases are part of the logic: TaskaCikkMasolas pairs columns by name, so each one must be
// called what karucikk calls it, as with suly, which arrives as tomeg. A column with no namesake
// is dropped silently. The article's own rendszam goes before the job bag's.
const char* const TaskaCikkSQL =
    "select \r  t.partner as partner\r ,t.userkod as termekgazda\r ,tc.cikkszam\r"
    " ,coalesce(tc.rendszam, t.rendszam) cikkszam2\r ,tc.suly as tomeg\r ,tc.nev\r ,t.kateg as taskateg\r"
    " ,tc.termekdij\r ,tc.vtsz\r ,tc.ar as listaar\r ,tc.afa\r ,tc.meretx as meret_x\r ,tc.merety as meret_y\r"
    " ,tc.meretz as meret_z\r from taskacikkek tc\r join taska t on t.szam=tc.taska\r where tc.kod=:kod";

// The number of attempts CikkMentes makes with generated article numbers before it gives up.
constexpr int CSzamProbak = 20;

// Copies every column of the job-bag article that the item has.
void TaskaCikkMasolas(TDataSet* aCel, int aTaskaCikk)
{
    // An unknown article leaves the target untouched. Copied values overwrite what is there, so
    // the defaults have to be set before this runs.
    auto tc = Nyit(L(TaskaCikkSQL), {{"kod", aTaskaCikk}});
    if (tc->Eof())
        return;
    for (TField* f : tc->Fields())
        if (TField* c = aCel->FindField(f->FieldName())) {
            // Caught field by field, so a value that the item's column refuses is logged and the
            // remaining columns are still copied.
            try {
                c->SetValue(f->AsVariant());
            } catch (const Exception& E) {
                Naploz(L("TaskaCikkMasolas(") + f->FieldName() + L("): ") + E.Message());
            }
        }
}

// 23505 is PostgreSQL's code for a violated unique constraint.
bool EgyediSertes(const EPgError& E) { return E.SqlState() == QLatin1String("23505"); }

}  // namespace

// Expects a dataset in insert or edit state. A column the dataset lacks is skipped. Any other
// error ends the list at that point and is logged, so the fields after it stay without a default
// and the caller carries on.
void SetKarucikkDefaults(TDataSet* aDs)
{
    try {
        const auto ir = [aDs](const char* n, const QVariant& v) {
            if (TField* f = aDs->FindField(QString::fromLatin1(n)))
                f->SetValue(v);
        };
        ir("cikkstatusz", 1);
        ir("sorszamozott", false);
        ir("sorszamhossz", 6);
        ir("afa", 27);
        ir("tomeg", 0);
        ir("listaardb", 1);
        ir("rendelesiegyseg", 1);
        ir("minimumkeszlet", 1);
        ir("gyartasimennyiseg", 1);
        ir("gyartasiido", 1);
        ir("tombositett", false);
        ir("garnituralapszam", 1);
        ir("garniturapertomb", 1);
        ir("szamlazando", true);
        ir("csomagolas", 4);
        ir("raklaptipus", 1);
        ir("lejaratnapja", QDate::currentDate().addDays(60));
        ir("tarolasi_elszamolas_nap", 30);
    } catch (const Exception& E) {
        NaplozHiba(L("SetKarucikkDefaults: ") + E.Message());
    }
}

// With a partner above 0 the search covers that partner's items, otherwise all items. The row aKod
// is left out, so an item doesn't collide with its own number; a new item passes 0.
bool KaruCikkszam_Foglalt(int aPartner, int aKod, const QString& aCikkszam)
{
    if (aPartner > 0)
        return Ertek(L("select count(1) from karucikk where (partner=:partner) and (kod<>:kod) and"
                       " (cikkszam=:cikkszam)"),
                     {{"partner", aPartner}, {"kod", aKod}, {"cikkszam", aCikkszam}})
                   .toInt() > 0;
    return Ertek(L("select count(1) from karucikk where (kod<>:kod) and (cikkszam=:cikkszam)"),
                 {{"kod", aKod}, {"cikkszam", aCikkszam}})
               .toInt() > 0;
}

// Returns a number that is free at this moment but doesn't reserve it, so another user can still
// take it before the save; CikkMentes deals with that. Without prefixes, partner 12 and counter
// 345 give 000120345; with the prefix AB the result is AB-0345. A counter above 9999 simply makes
// the number longer.
void KaruCikkszam_Generalas(int aPartner, int aKod, int aNemHasznalt, QString& vCikkszam, const QString& aPrefix)
{
    Q_UNUSED(aNemHasznalt);
    vCikkszam.clear();
    const bool prefixes = GlobalOpcioTabla()->ReadInt(QStringLiteral("KeszaruCikk.CikkszamPrefix"), 0) == 1;
    QString prefix = aPrefix;
    // In prefix mode a number can't be built without a prefix, so a failed lookup and a blank
    // prefix both end in the same message for the user.
    if (prefixes && prefix.isEmpty()) {
        try {
            prefix = Ertek(L("select karucikkprefix from partner where code=:code"), {{"code", aPartner}})
                         .toString()
                         .trimmed();
        } catch (const Exception&) {
            prefix.clear();
        }
        if (prefix.isEmpty())
            throw Exception(L("A partnernél nincs beállítva a készáru cikk prefix!"));
    }
    // Counting starts from the highest key, not from the highest article number. That is usually
    // free at once, and the loop steps over numbers that were typed by hand or given earlier.
    qint64 n = Ertek(L("select coalesce(max(kod), 0) mkod from karucikk")).toLongLong() + 1;
    // The index holds a number over all partners, so the search does too.
    for (;; ++n) {
        vCikkszam = prefixes ? prefix + QStringLiteral("-") + QString::asprintf("%.4lld", n)
                             : QString::asprintf("%.5d%.4lld", aPartner, n);
        if (!KaruCikkszam_Foglalt(0, aKod, vCikkszam))
            break;
    }
    Naploz(L("Készárucikk új cikkód generálás: ") + vCikkszam);
}

// Posts the item and must run inside a transaction, because it works with savepoints. With
// aGeneralt a fresh number is drawn before each attempt, the first included, so the stored number
// can differ from the one the card showed. A typed number gets a single attempt, and a collision
// is reported to the user.
void CikkMentes(TDataSet* aDs, bool aGeneralt)
{
    TField* szam = aDs->FieldByName(QStringLiteral("cikkszam"));
    const int partner = aDs->FieldByName(QStringLiteral("partner"))->AsInteger();
    const int kod = aDs->FieldByName(QStringLiteral("kod"))->AsInteger();
    for (int proba = 1;; ++proba) {
        if (aGeneralt) {
            QString uj;
            KaruCikkszam_Generalas(partner, kod, 0, uj);
            szam->SetAsString(uj);
        }
        // PostgreSQL refuses further statements in a transaction after an error. Rolling back to
        // the savepoint keeps the caller's earlier work and makes the next attempt possible.
        TPgSavepoint sp(Kapcsolat());
        try {
            aDs->Post();
            sp.Commit();
            return;
        } catch (const EPgError& E) {
            sp.Rollback();
            if (!EgyediSertes(E))
                throw;
            if (!aGeneralt)
                throw Exception(L("Ez a cikkszám már használatban van!") + QStringLiteral("\r\n") + szam->AsString());
            // On the last attempt the database's own error goes to the caller.
            if (proba == CSzamProbak)
                throw;
            Naploz(L("Cikkszám ütközés, új szám: ") + szam->AsString());
        }
    }
}

// Returns the first problem as a message, or an empty string when there is none. The article
// number must be unique over all partners, "Cikkszám 2" just within the partner. Packaging
// material is the one kind of item that may have no partner. aKod keeps the item from being
// compared with itself.
QString CikkEllenorzes(int aKod, int aPartner, bool aGongyoleg, const QString& aCikkszam, const QString& aCikkszam2)
{
    if (!aGongyoleg && aPartner <= 0)
        return L("A Partner kitöltése kötelező!");
    if (Ertek(L("select kod from karucikk where (cikkszam=:cikkszam) and (kod<>:kod)"),
              {{"cikkszam", aCikkszam}, {"kod", aKod}})
            .isValid())
        return L("Ez a cikkszám már használatban van!") + QStringLiteral("\r\n") + aCikkszam;
    // "Cikkszám 2" against the same column of the partner's other items.
    if (!aCikkszam2.trimmed().isEmpty() &&
        Ertek(L("select kod from karucikk where (partner=:partner) and (cikkszam2=:cikkszam2) and (kod<>:kod)"),
              {{"partner", aPartner}, {"cikkszam2", aCikkszam2}, {"kod", aKod}})
            .isValid())
        return L("Ez a \"Cikkszám 2\" már használatban van ennél a partnernél!") + QStringLiteral("\r\n") + aCikkszam2;
    return QString();
}

// Creates the item without a card, inside the caller's transaction. When the article doesn't exist
// it returns false before anything is written, with vKod at 0.
bool CreateKaruCikkFromTaskaCikk(TPgTransaction& aTr, int& vKod, int aTaskaCikk, bool aSzamlazando,
                                  const QString& aCikkszam)
{
    NaplozFmt(L("CreateKaruCikkFromTaskaCikk(%d, %s)"), {aTaskaCikk, QStringLiteral("'") + aCikkszam + QStringLiteral("'")});
    vKod = 0;
    if (aTaskaCikk < 1)
        return false;
    if (!Ertek(L("select 1 from taskacikkek where kod=:kod"), {{"kod", aTaskaCikk}}).isValid())
        return false;
    // Joined to the caller's transaction, so the new item lasts only if the caller commits too.
    TPgTransaction tr(aTr, TPgNesting::Join);
    // The query is meant to return no row; it supplies the columns for the Append below.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from karucikk where kod=0"), true,
                                                      QStringLiteral("kod")));
    q->Open();
    q->Append();
    SetKarucikkDefaults(q.get());
    // The order sets the priority: defaults first, the article's values over them, then the values
    // given by the caller.
    TaskaCikkMasolas(q.get(), aTaskaCikk);
    if (!aCikkszam.isEmpty())
        q->FieldByName(QStringLiteral("cikkszam"))->SetAsString(aCikkszam);
    // Decided before the save, since CikkMentes fills the number in. A number from the caller or
    // from the article is kept, and a blank one is generated.
    const bool generalt = q->FieldByName(QStringLiteral("cikkszam"))->AsString().trimmed().isEmpty();
    q->FieldByName(QStringLiteral("szamlazando"))->SetAsBoolean(aSzamlazando);
    q->FieldByName(QStringLiteral("raktarozasidij"))->SetAsFloat(aSzamlazando ? 0 : 1);
    // A user who holds the approval right approves the item by creating it; the card's approval
    // button depends on the same right and writes the same two fields.
    if (GuiDatamodule::JogEllenorzes(1828)) {
        q->FieldByName(QStringLiteral("x_cnf_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
        q->FieldByName(QStringLiteral("x_cnf_date"))->SetValue(Ertek(L("select localtimestamp")));
    }
    // Set by hand because the card's BeforePost handler isn't attached to this query.
    q->FieldByName(QStringLiteral("x_ins_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    CikkMentes(q.get(), generalt);
    vKod = q->FieldByName(QStringLiteral("kod"))->AsInteger();
    TervixDataSetHistoryLog::LogRecordHistory(QStringLiteral("karucikk"), QStringLiteral("kod"), vKod,
                                              TervixCommonTools::AktUserKod, false, 0);
    // Type 3 together with the item's key is what the card's qMrCikk filters on, so the card finds
    // this row as the item's package element.
    Vegrehajt(L("insert into mrcikk (cikktipus, cikk, csomagnev, raktar) values (:cikktipus, :cikk, :csomagnev,"
                " :raktar)"),
              {{"cikktipus", 3},
               {"cikk", vKod},
               {"csomagnev", QStringLiteral("paletta")},
               {"raktar", keszarudatamodule::KeszaruData_Peldany()->_AlapertelmezettRaktar()}});
    tr.Commit();
    return vKod > 0;
}

// The same in a transaction of its own. The commit also runs after an early false, which is
// harmless because those returns come before the first write.
bool CreateKaruCikkFromTaskaCikk(int& vKod, int aTaskaCikk, bool aSzamlazando, const QString& aCikkszam)
{
    TPgTransaction tr(Kapcsolat());
    const bool r = CreateKaruCikkFromTaskaCikk(tr, vKod, aTaskaCikk, aSzamlazando, aCikkszam);
    tr.Commit();
    return r;
}

namespace {

std::unique_ptr<TfrmKaruCikk_Item> Kartya(QObject* aOwner)
{
    return std::unique_ptr<TfrmKaruCikk_Item>(CreateForm<TfrmKaruCikk_Item>(aOwner));
}

// Init takes key 0 as a request for a new item, so a missing key would open a blank card instead
// of failing.
void KulcsEllenorzes(int aKod)
{
    if (aKod == 0)
        throw Exception(L("Hibás azonosító (0)!"));
}

}  // namespace

// vKod is -1 unless the card was closed with OK.
bool KaruCikk_Uj(int& vKod, QObject* aOwner, int aPartner, int aTaskaCikk, int aTermekGazda)
{
    vKod = -1;
    auto f = Kartya(aOwner);
    // These three must be set before Init: its Append fires on_qData_AfterInsert, which reads
    // them.
    f->fPartner = aPartner;
    f->fTermekGazda = aTermekGazda;
    f->fTaskaCikk = aTaskaCikk;
    f->Init(0, 0);
    const bool ok = f->ShowModal() == mrOk;
    if (ok)
        vKod = f->SelectedKey;
    return ok;
}

bool KaruCikk_Megnyitas(int aKod, QObject* aOwner, bool aElemBiztositas)
{
    KulcsEllenorzes(aKod);
    auto f = Kartya(aOwner);
    f->Init(aKod, 0);
    // Gives an item without a package element its first one. It is posted here, apart from
    // SaveData, so cancelling the card doesn't take it back. The query is open just where stock is
    // kept at package level, hence the check of Active.
    if (aElemBiztositas && TervixCommonTools::IsAlabontasosKeszlet() && f->qMrCikk->Active() &&
        f->qMrCikk->IsEmpty()) {
        f->qMrCikk->Append();
        f->qMrCikk->FieldByName(QStringLiteral("raktar"))
            ->SetValue(Ertek(L("select kod from karuraktar where mrraktar=:mr order by kod limit 1"),
                             {{"mr", keszarudatamodule::KeszaruData_Peldany()->_AutomataRaktarKod()}}));
        f->qMrCikk->Post();
    }
    TervixDataSetHistoryLog::UpdateHistoryButton(f->btnModositasok, QStringLiteral("karucikk"), aKod);
    return f->ShowModal() == mrOk;
}

// Unlike KaruCikk_Uj, it leaves vKod as the caller set it when the card is cancelled.
bool KaruCikk_Masolas(int& vKod, int aForras, QObject* aOwner)
{
    KulcsEllenorzes(aForras);
    auto f = Kartya(aOwner);
    f->Init(0, aForras);
    const bool ok = f->ShowModal() == mrOk;
    if (ok)
        vKod = f->SelectedKey;
    return ok;
}

// The -1 puts Init into view mode: no record lock is taken and the record is not put into edit
// state. With OK hidden, the card can't be saved.
void KaruCikk_Megtekintes(int aKod, QObject* aOwner)
{
    KulcsEllenorzes(aKod);
    auto f = Kartya(aOwner);
    f->Init(aKod, -1);
    f->chkGongyoleg->setEnabled(false);
    f->btnRendben->setVisible(false);
    f->ShowModal();
}

}  // namespace KaruCikk_ItemForm

using namespace KaruCikk_ItemForm;

// The datasets and setupUi come first because the later steps bind the widgets to the data
// sources. The listeners must be in place before Init, whose Edit and Append calls depend on them.
TfrmKaruCikk_Item::TfrmKaruCikk_Item(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    AdatkeszletekLetrehozasa();
    setupUi(this);

    ListakEsRacs();
    MezokLathatosaga();

    qData->AfterEdit.AddListener([this](TDataSet*) { Pillanatkep(); });
    qData->AfterInsert.AddListener(std::bind_front(&TfrmKaruCikk_Item::on_qData_AfterInsert, this));
    qData->BeforePost.AddListener(std::bind_front(&TfrmKaruCikk_Item::on_qData_BeforePost, this));
    qMrCikk->OnNewRecord = std::bind_front(&TfrmKaruCikk_Item::on_qMrCikk_NewRecord, this);

    connect(btnRendben, &QPushButton::clicked, this, [this] { btnRendbenClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { btnMegsemClick(); });
    connect(btnCikkszamGeneralas, &QPushButton::clicked, this, [this] { btnCikkszamGeneralasClick(); });
    connect(btnJovahagyas, &QPushButton::clicked, this, [this] { btnJovahagyasClick(); });
    connect(chkGongyoleg, &QCheckBox::clicked, this, [this] { chkGongyolegClick(); });
    connect(btnCsomagok, &QPushButton::clicked, this, [this] { btnCsomagokClick(); });
    connect(btnModositasok, &QPushButton::clicked, this, [this] { btnModositasokClick(); });
    connect(btnAlapanyagCikk, &QPushButton::clicked, this, [this] { btnAlapanyagCikkClick(); });
    connect(btnFscTorles, &QPushButton::clicked, this, [this] { btnFscTorlesClick(); });
    connect(btnMeret, &QPushButton::clicked, this, [this] { btnMeretClick(); });
    connect(btnKeszletelvarasok, &QPushButton::clicked, this, [this] { btnKeszletelvarasokClick(); });

    AlapanyagEsMinositesek();
}

void TfrmKaruCikk_Item::AdatkeszletekLetrehozasa()
{
    const auto forras = [this](TDataSet* d, const char* nev) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(d);
        return s;
    };
    qData = CreateTervixQuery(this, L("select * from karucikk where kod=:kod"), true, QStringLiteral("kod"));
    dsData = forras(qData, "dsData");
    qMrCikk = CreateTervixQuery(this, L("select * from mrcikk\rwhere (cikktipus=3)and(cikk=:kod)"), true,
                                QStringLiteral("kod"));
    dsMrCikk = forras(qMrCikk, "dsMrCikk");
    // Lists the active packages of the item. A package without a number of its own shows its key
    // padded to eight digits: key 123 becomes 0000000123, of which the last eight characters,
    // 00000123, are kept.
    qKeszlet = CreateTervixQuery(
        this, L("select rk.nev raktarnev, rh.nev rakhelynev, coalesce(nullif(cs.csomagszam, ''), right('0000000' ||"
                " cast(cs.kod as varchar), 8)) csomagszam, cs.mennyiseg, cs.csomagdatum, cs.kulsomegrszam as"
                " partnerpo from karucsomag cs left join karuraktar rk on rk.kod = cs.raktar left join karurakhely rh"
                " on rh.kod = cs.rakhely where cs.cikk = :kod and cs.aktiv = 1 order by rk.nev, rh.nev, cs.kod"));
    dsKeszlet = forras(qKeszlet, "dsKeszlet");
    qLookupTaskateg = CreateTervixQuery(this, L("select kod, nev, termekdij, vtsz from taskateg order by nev"));
    dsLookupTaskateg = forras(qLookupTaskateg, "dsLookupTaskateg");
    // Renamed to kod and nev because the helper in ListakEsRacs expects these two column names
    // from every list.
    qLookupPartner = CreateTervixQuery(this, L("select code kod, company nev, belsos from partner order by company"));
    dsLookupPartner = forras(qLookupPartner, "dsLookupPartner");
}

void TfrmKaruCikk_Item::ListakEsRacs()
{
    const auto lista = [](TcxLookupComboBox* c, TDataSource* s) {
        c->SetListSource(s);
        c->SetKeyFieldNames(QStringLiteral("kod"));
        c->SetListColumns({{QStringLiteral("nev"), QString()}});
        // Restricts the choice to the entries of the list, so the field can't receive a key that
        // isn't there.
        c->SetDropDownListStyle(lsFixedList);
        c->SetShowHeader(false);
    };
    lista(cbPartner, dsLookupPartner);
    lista(cbTaskateg, dsLookupTaskateg);
    // The item's state by its name.
    auto* dsStatuszok = new TDataSource(this);
    dsStatuszok->SetDataSet(keszarudatamodule::KodlistaAdatok(this, QStringLiteral("mdKarucikkstatusz"),
                                                              keszarudatamodule::KarucikkStatuszok()));
    lista(edCikkstatusz, dsStatuszok);
    cbMeegyseg->SetItems({L("pld"), L("ív")});

    tvKeszlet = CreateGridView(gridKeszlet, QStringLiteral("tvKeszlet"), dsKeszlet,
                               {{"raktarnev", "Raktár", "colRaktar"},
                                {"rakhelynev", "Rakhely", "colRakhely"},
                                {"csomagszam", "Csomagszám", "colCsomagszam"},
                                {"mennyiseg", "Mennyiség", "colMennyiseg", 0, true, true, ",0.####"},
                                {"csomagdatum", "Csomag dátum", "colCsomagdatum", 0, true, true, "yyyy.mm.dd."},
                                {"partnerpo", "Partner PO", "colPartnerPO"}},
                               {.ReadOnly = true});
    // Groups the stock by warehouse. The query sorts by the warehouse name first, and Init expands
    // the groups after loading.
    tvKeszlet->Columns(0)->SetGroupIndex(0);
}

// Shows or hides parts of the card by installation, print shop profile and user rights. None of
// this depends on the item, so it runs once, before a record is loaded.
void TfrmKaruCikk_Item::MezokLathatosaga()
{
    grpArlistak->setVisible(keszarudatamodule::KaruArlista_Letezik());
    const bool csomagszintu = TervixCommonTools::IsAlabontasosKeszlet();
    // Remembered for the later steps: qMrCikk is opened, saved and cancelled only when this is
    // set.
    FElemek = csomagszintu;
    grpPenzugy->setVisible(csomagszintu);
    grpMagasraktar->setVisible(csomagszintu);
    btnJovahagyas->setEnabled(GuiDatamodule::JogEllenorzes(1828));
    const bool valtozat = TNyomdaProfil::Aktualis().KaruOnkoltsegAr();
    for (QWidget* w : std::initializer_list<QWidget*>{edGyartasidatum, lblGyartasidatum, edKdtkod, lblKdtkod,
                                                       edTermekdij2, lblTermekdij2, edTomeg2, lblTomeg2})
        w->setVisible(valtozat);
    // The cost price needs both the profile and the right.
    edOnkoltsegiar->setVisible(valtozat && GuiDatamodule::JogEllenorzes(1844));
    lblOnkoltsegiar->setVisible(valtozat && GuiDatamodule::JogEllenorzes(1844));
    // The list price works the other way round: outside this profile everybody sees it, and within
    // it the right is required.
    for (QWidget* w : std::initializer_list<QWidget*>{edListaardeviza, lblListaardeviza, edListaar, lblListaar,
                                                       edListaardb, lblListaardb})
        w->setVisible(!valtozat || GuiDatamodule::JogEllenorzes(1842));
    const bool kiadas = TNyomdaProfil::Aktualis().Csalad1();
    edLejaratnapja->setVisible(kiadas);
    lblLejaratnapja->setVisible(kiadas);
    meSzamlafigyelmeztetes->setVisible(kiadas);
    lblSzamlafigyelmeztetes->setVisible(kiadas);
    edCikkstatusz->SetReadOnly(true);
    btnNyomtatas->setVisible(false);
    btnNyomtatas->setEnabled(false);
}

void TfrmKaruCikk_Item::AlapanyagEsMinositesek()
{
    const bool csomagszintu = TervixCommonTools::IsAlabontasosKeszlet();
    for (QWidget* w : std::initializer_list<QWidget*>{lblAlapanyag, lblAlapanyagErtek, btnAlapanyagCikk})
        w->setVisible(csomagszintu);
    btnKeszletelvarasok->setVisible(csomagszintu);
    // The certifications in use.
    QStringList minositesek;
    // The choices are the distinct values already stored on items, without blanks, read once for
    // each card.
    for (auto q = Nyit(L("select distinct fsc_minosites from karucikk where coalesce(fsc_minosites, '') <> ''"
                         " order by fsc_minosites"));
         !q->Eof(); q->Next())
        minositesek << q->Fields()[0]->AsString();
    edFscMinosites->SetItems(minositesek);
}

void TfrmKaruCikk_Item::on_qData_AfterInsert(TDataSet* d)
{
    // Taken before the defaults go in, so they count as changes: Valtozott is true for a new item
    // from the start, and cancelling an untouched one still asks.
    Pillanatkep();
    SetKarucikkDefaults(d);
    if (fPartner > 0)
        d->FieldByName(QStringLiteral("partner"))->SetAsInteger(fPartner);
    if (fTermekGazda > 0)
        d->FieldByName(QStringLiteral("termekgazda"))->SetAsInteger(fTermekGazda);
    // Copied last, so the job bag's partner and product owner replace the ones given by the
    // caller.
    if (fTaskaCikk > 0)
        TaskaCikkMasolas(d, fTaskaCikk);
    // Generated only with a partner, because the number is built from the partner's code or
    // prefix. The number is empty here, so the button's handler asks nothing.
    if (d->FieldByName(QStringLiteral("cikkszam"))->AsString().isEmpty() &&
        d->FieldByName(QStringLiteral("partner"))->AsInteger() > 0)
        btnCikkszamGeneralasClick();
}

// Stamps the user who changes or creates the record. The time of a change comes from the database,
// so the clocks of the workstations don't matter.
void TfrmKaruCikk_Item::on_qData_BeforePost(TDataSet* d)
{
    if (d->State() == dsEdit) {
        d->FieldByName(QStringLiteral("x_mod_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
        d->FieldByName(QStringLiteral("x_mod_date"))->SetValue(Ertek(L("select localtimestamp")));
    } else if (d->State() == dsInsert) {
        d->FieldByName(QStringLiteral("x_ins_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    }
}

void TfrmKaruCikk_Item::on_qMrCikk_NewRecord(TDataSet* d)
{
    d->FieldByName(QStringLiteral("csomagnev"))->SetAsString(QStringLiteral("paletta"));
    d->FieldByName(QStringLiteral("cikktipus"))->SetAsInteger(3);
    // For an item not saved yet this key isn't final; SaveData writes the real one before it posts
    // the element.
    d->FieldByName(QStringLiteral("cikk"))->SetAsInteger(qData->FieldByName(QStringLiteral("kod"))->AsInteger());
    d->FieldByName(QStringLiteral("rakodasimod"))->SetAsInteger(1);
}

TfrmKaruCikk_Item::~TfrmKaruCikk_Item() = default;

// The two keys select the mode: (5, 0) edits item 5, (5, -1) shows it read-only, (0, 5) makes a
// copy of it and (0, 0) starts a new one. Call it once, after the caller's presets and before the
// card is shown.
void TfrmKaruCikk_Item::Init(int aKod, int aMasolas)
{
    qLookupTaskateg->Open();
    qLookupPartner->Open();
    ReadOnlyMode = aKod > 0 && aMasolas == -1;
    if (aKod > 0) {
        // Taken before the record is read, so the values edited are those read under the lock.
        // FZar holds it as a member of the card.
        if (!ReadOnlyMode)
            FZar = std::make_unique<TTvxRekordZarolo>(L("készárucikk"), QString::number(aKod));
        qData->Close();
        qData->ParamByName(QStringLiteral("kod"))->SetAsInteger(aKod);
        qData->Open();
        if (qData->IsEmpty())
            throw Exception(L("A keresett bejegyzés nem található!"));
        btnCsomagok->setEnabled(Ertek(L("select count(1) from karucsomag where cikk=:cikk"), {{"cikk", aKod}}).toInt() > 0);
        if (!ReadOnlyMode)
            qData->Edit();
    } else {
        btnCsomagok->setEnabled(false);
        qData->Close();
        // For a copy this loads the source; for a new item the key is 0, which finds no row and
        // leaves an empty dataset for Append.
        qData->ParamByName(QStringLiteral("kod"))->SetAsInteger(aMasolas);
        qData->Open();
        if (aMasolas > 0) {
            if (qData->IsEmpty() || !qData->DupeRekord())
                throw Exception(L("Nem sikerült lemásolni a bejegyzést!"));
            // The snapshot holds the duplicated values. The new number set below already differs
            // from it, so a copy counts as changed at once.
            Pillanatkep();
            QString szam;
            KaruCikkszam_Generalas(qData->FieldByName(QStringLiteral("partner"))->AsInteger(), 0, 0, szam);
            qData->FieldByName(QStringLiteral("cikkszam"))->SetAsString(szam);
            // Remembers that the program gave this number; SaveData may replace it on a collision
            // as long as the user hasn't typed another.
            FGeneraltSzam = szam;
            qData->FieldByName(QStringLiteral("lejaratnapja"))->SetValue(QDate::currentDate().addDays(60));
            // The copy is a new record: not approved, of its own audit.
            for (const char* n : {"x_cnf_user", "x_cnf_date", "x_mod_user", "x_mod_date", "x_ins_date"})
                qData->FieldByName(QString::fromLatin1(n))->Clear();
        } else {
            qData->Append();
        }
    }
    SelectedKey = qData->FieldByName(QStringLiteral("kod"))->AsInteger();
    qKeszlet->Close();
    qKeszlet->ParamByName(QStringLiteral("kod"))->SetAsInteger(SelectedKey);
    qKeszlet->Open();
    tvKeszlet->DataController()->Groups_FullExpand();
    if (FElemek) {
        qMrCikk->Close();
        // A copy starts without package elements; those of the source are not taken over.
        qMrCikk->ParamByName(QStringLiteral("kod"))->SetAsInteger(aMasolas > 0 ? 0 : SelectedKey);
        qMrCikk->Open();
    }
    SetCaption(L("Készáru cikk") + (aKod > 0 ? L(" - ") : L(" - Új - ")) +
                     qData->FieldByName(QStringLiteral("cikkszam"))->AsString());
    // Before the card is shown no widget reports itself visible: ask the
    // group whether it would be.
    if (grpArlistak->isVisibleTo(this)) {
        // A copy starts with the source's prices, and SaveData stores them under the new key.
        keszarudatamodule::KaruCikkArlista(aKod > 0 ? aKod : aMasolas, arlistak, this);
        dsArlistak = new TDataSource(this);
        dsArlistak->SetDataSet(arlistak);
        tvArlistak = CreateGridView(gridArlistak, QStringLiteral("tvArlistak"), dsArlistak,
                                    {{"tipusnev", "Kategória", "colTipusnev", 0, true, true},
                                     {"ar", "Ár", "colAr", 0, true, ReadOnlyMode}},
                                    {.ReadOnly = ReadOnlyMode});
        // A missing price pink, a given one in the fixed-data colour.
        TcxStyle* ures = SkinStilus(this, "styleKisKitty", QColor(255, 223, 225));
        TcxStyle* kitoltott = SkinStilus(this, "styleFixadat", QColor(196, 225, 255));
        tvArlistak->OnGetContentStyle = [ures, kitoltott](TcxGridDBTableView* v, const TcxCustomGridRecord& R,
                                                          TcxGridDBColumn* c, TcxStyle*& S) {
            // Group rows hold no price, so they are skipped before the value is read.
            if (R.IsData() && c && c->DataBinding.FieldName == QLatin1String("ar"))
                S = v->DataController()->Values(R.RecordIndex(), QStringLiteral("ar")).isNull() ? ures : kitoltott;
        };
    }
    // An item without a partner is packaging material, but just when it is stored or copied. A
    // blank new item has no partner yet either, and treating it the same way would lock the
    // partner field the user has to fill.
    const bool gongyoleg = qData->FieldByName(QStringLiteral("partner"))->AsInteger() <= 0 && (aKod > 0 || aMasolas > 0);
    chkGongyoleg->setChecked(gongyoleg);
    cbPartner->setEnabled(!gongyoleg && !ReadOnlyMode);
    edTermekgazda->setEnabled(!gongyoleg && !ReadOnlyMode);
    InitJovahagyas();
    AlapanyagFelirat();
    // Attached last on purpose: loading, defaults and copying above change these fields too, and
    // would otherwise ask questions and overwrite values that were just copied.
    qData->FieldByName(QStringLiteral("partner"))->OnChange = [this](TField*) { PartnerValtozas(); };
    qData->FieldByName(QStringLiteral("vtsz"))->OnChange = [this](TField*) { VtszValtozas(); };
    qData->FieldByName(QStringLiteral("taskateg"))->OnChange = [this](TField*) { TaskategValtozas(); };
    // The fields the save check requires.
    keszarubelso::KotelezoSzinek(this, {{edCikkszam, qData->FieldByName(QStringLiteral("cikkszam"))},
                                        {edNev, qData->FieldByName(QStringLiteral("nev"))}});
}

// Shows the article number of the chosen raw material, or N/A when none is set or the key finds no
// article.
void TfrmKaruCikk_Item::AlapanyagFelirat()
{
    const QVariant alapanyag = Ertek(L("select cikkszam from cikk where kod=:kod"),
                                     {{"kod", qData->FieldByName(QStringLiteral("kijeloltalapanyag"))->AsInteger()}});
    lblAlapanyagErtek->setText(alapanyag.isValid() ? alapanyag.toString() : QStringLiteral("N/A"));
}

void TfrmKaruCikk_Item::btnAlapanyagCikkClick()
{
    if (ReadOnlyMode)
        return;
    int cikk = 0;
    // The selection dialog is reached through a hook, which may be unassigned; then the button
    // does nothing, as when the user picks nothing.
    if (!StockItemsHooks.Cikk_Valasztas || !StockItemsHooks.Cikk_Valasztas(cikk, false) || cikk <= 0)
        return;
    NaplozFmt(L("btnAlapanyagCikkClick > %d"), {cikk});
    auto c = Nyit(L("select coalesce(cikkszam, ''), coalesce(cikk_csomag_tipus, 0) from cikk where kod=:kod"),
                  {{"kod", cikk}});
    if (c->Eof())
        return;
    const int tipus = c->Fields()[1]->AsInteger();
    if (qData->State() != dsEdit && qData->State() != dsInsert)
        qData->Edit();
    // Only materials of these two breakdown types are accepted. Any other choice gives a message
    // and also clears the material chosen before.
    if (tipus == 50 || tipus == 100) {
        qData->FieldByName(QStringLiteral("kijeloltalapanyag"))->SetAsInteger(cikk);
    } else {
        frmTervixMsgDialog::TervixShowMessage(L("A választott alapanyag cikk (") + c->Fields()[0]->AsString() +
                                                  L(") alábontás típusa nincs beállítva!"),
                                              -1, this);
        qData->FieldByName(QStringLiteral("kijeloltalapanyag"))->SetAsInteger(0);
    }
    AlapanyagFelirat();
}

void TfrmKaruCikk_Item::btnFscTorlesClick()
{
    if (ReadOnlyMode)
        return;
    if (qData->State() != dsEdit && qData->State() != dsInsert)
        qData->Edit();
    qData->FieldByName(QStringLiteral("fsc_minosites"))->Clear();
}

void TfrmKaruCikk_Item::btnMeretClick()
{
    if (ReadOnlyMode)
        return;
    // The dialog works on copies, so the fields stay as they were when it is cancelled. The third
    // dimension is not touched.
    double x = qData->FieldByName(QStringLiteral("meret_x"))->AsFloat();
    double y = qData->FieldByName(QStringLiteral("meret_y"))->AsFloat();
    if (!Meret::MeretValasztas(x, y))
        return;
    if (qData->State() != dsEdit && qData->State() != dsInsert)
        qData->Edit();
    qData->FieldByName(QStringLiteral("meret_x"))->SetAsFloat(x);
    qData->FieldByName(QStringLiteral("meret_y"))->SetAsFloat(y);
}

void TfrmKaruCikk_Item::btnKeszletelvarasokClick()
{
    if (!FElemek || !qMrCikk->Active() || qMrCikk->IsEmpty())
        return;
    const int elem = qMrCikk->FieldByName(QStringLiteral("kod"))->AsInteger();
    // An element that has not been posted has no key yet, so there is nothing its stock
    // requirements could be attached to.
    if (elem <= 0)
        return;
    mrCikkRaktar_Lista::MRCikkRaktarListaMutatasa(elem,
                                                  L("(") + qData->FieldByName(QStringLiteral("cikkszam"))->AsString() +
                                                      L(") ") + qData->FieldByName(QStringLiteral("nev"))->AsString(),
                                                  this);
}

// Carries the category's VTSZ number and product fee over to the item. Empty values are filled
// without asking, while a differing value is replaced only after a question. Writing vtsz fires
// VtszValtozas, so the VAT rate follows.
void TfrmKaruCikk_Item::TaskategValtozas()
{
    if (qData->State() != dsEdit && qData->State() != dsInsert)
        return;
    auto k = Nyit(L("select coalesce(vtsz, ''), coalesce(termekdij, 0) from taskateg where kod=:kod"),
                  {{"kod", qData->FieldByName(QStringLiteral("taskateg"))->AsInteger()}});
    if (k->Eof())
        return;
    const QString vtsz = k->Fields()[0]->AsString();
    const double dij = k->Fields()[1]->AsFloat();
    TField* v = qData->FieldByName(QStringLiteral("vtsz"));
    if (v->AsString().isEmpty())
        v->SetAsString(vtsz);
    else if (v->AsString() != vtsz &&
             frmTervixMsgDialog::TervixQuestion(L("Módosítja a cikk VTSz számát is? (") + vtsz + L(")"), -1, this))
        v->SetAsString(vtsz);
    TField* t = qData->FieldByName(QStringLiteral("termekdij"));
    // 0 counts as not set. An item at 0 takes a category fee of 30 directly, an item at 20 asks
    // first, and a category without a fee leaves the item's value alone.
    if (t->AsFloat() == 0)
        t->SetAsFloat(dij);
    else if (dij > 0 && t->AsFloat() != dij &&
             frmTervixMsgDialog::TervixQuestion(L("Módosítja a termékdíj kategóriát is?"), -1, this))
        t->SetAsFloat(dij);
}

// An item is approved when x_cnf_user is filled. Approval locks the invoicing flag and the storage
// fee until it is withdrawn, so this has to run after each change of that field.
void TfrmKaruCikk_Item::InitJovahagyas()
{
    const bool jovahagyva = !qData->FieldByName(QStringLiteral("x_cnf_user"))->IsNull();
    btnJovahagyas->setText(jovahagyva ? L("Visszavonás") : L("Jóváhagyás"));
    btnJovahagyas->setToolTip(jovahagyva ? L("Cikk jóváhagy visszavonása") : L("Cikk jóváhagyása"));
    chSzamlazando->setEnabled(!jovahagyva && !ReadOnlyMode);
    edRaktarozasidij->setEnabled(!jovahagyva && !ReadOnlyMode);
}

void TfrmKaruCikk_Item::Pillanatkep()
{
    FPillanatkep.clear();
    for (TField* f : qData->Fields())
        FPillanatkep.insert(f->FieldName(), f->AsVariant());
}

// Compares with the last snapshot by value, so a field that was changed and then set back doesn't
// count as changed.
bool TfrmKaruCikk_Item::Valtozott() const
{
    for (TField* f : qData->Fields())
        if (FPillanatkep.value(f->FieldName()) != f->AsVariant())
            return true;
    return false;
}

void TfrmKaruCikk_Item::PartnerValtozas()
{
    if (qData->State() != dsEdit && qData->State() != dsInsert)
        return;
    const int partner = qData->FieldByName(QStringLiteral("partner"))->AsInteger();
    // Fills the product owner from the partner only while it is empty, so an owner chosen earlier
    // survives a change of partner.
    if (qData->FieldByName(QStringLiteral("termekgazda"))->AsInteger() == 0 && partner > 0) {
        const QVariant belsos = Ertek(L("select belsos from partner where code=:code"), {{"code", partner}});
        if (belsos.isValid())
            qData->FieldByName(QStringLiteral("termekgazda"))->SetValue(belsos);
    }
    if (!TervixCommonTools::IsAlabontasosKeszlet())
        return;
    // The fees are a convenience: if a lookup fails, it is logged, the remaining fees stay as they
    // are and the change of partner stands.
    try {
        const struct {
            const char* Oszlop;
            const char* Opcio;
        } dijak[] = {{"raktarmozgas_huf", "MR_KTSG_Raktarmozgas"},
                     {"komissio_huf", "MR_KTSG_Komissio"},
                     {"napidij_huf", "MR_KTSG_NapiTarolas"}};
        for (const auto& d : dijak) {
            TField* f = qData->FieldByName(QString::fromLatin1(d.Oszlop));
            // Without a partner, as with packaging material, the fees are emptied instead of
            // taking the general ones.
            if (partner < 1) {
                f->Clear();
                continue;
            }
            const QVariant v = Ertek(L("select ") + QString::fromLatin1(d.Oszlop) +   // sql-from-code: column name
                                         L(" from mrpartnerdijak where partner=:partner and aktiv order by kod desc"
                                           " limit 1"),
                                     {{"partner", partner}});
            // The partner's newest active row decides, meaning the one with the highest key.
            // Without such a row the general option applies, and 0 if that isn't set either.
            f->SetValue(v.isValid() ? v : QVariant(GlobalOpcioTabla()->ReadInt(QString::fromLatin1(d.Opcio), 0)));
        }
    } catch (const Exception& E) {
        Naploz(L("PartnerValtozas: ") + E.Message());
    }
}

// An empty or unknown VTSZ number leaves the VAT rate as it is.
void TfrmKaruCikk_Item::VtszValtozas()
{
    const QString vtsz = qData->FieldByName(QStringLiteral("vtsz"))->AsString();
    if (vtsz.isEmpty())
        return;
    const QVariant afa = Ertek(L("select afa from vtsz where kod=:kod"), {{"kod", vtsz}});
    if (afa.isValid())
        qData->FieldByName(QStringLiteral("afa"))->SetValue(afa);
}

bool TfrmKaruCikk_Item::AdatokEllenorzese()
{
    QStringList hianyzik;
    if (qData->FieldByName(QStringLiteral("cikkszam"))->AsString().trimmed().isEmpty())
        hianyzik << L("Cikkszám:");
    if (qData->FieldByName(QStringLiteral("nev"))->AsString().trimmed().isEmpty())
        hianyzik << L("Megnevezés:");
    // The database is asked only when both required fields are filled, so all missing fields are
    // named together in one message. A number taken by someone else after this check is still
    // caught in CikkMentes.
    QString hiba = hianyzik.isEmpty()
                       ? CikkEllenorzes(qData->FieldByName(QStringLiteral("kod"))->AsInteger(),
                                        qData->FieldByName(QStringLiteral("partner"))->AsInteger(),
                                        chkGongyoleg->isChecked(),
                                        qData->FieldByName(QStringLiteral("cikkszam"))->AsString(),
                                        qData->FieldByName(QStringLiteral("cikkszam2"))->AsString())
                       : L("Az alábbi mező(k) kitöltendőek:") + QStringLiteral("\r\n") + hianyzik.join(QStringLiteral("\r\n"));
    if (hiba.isEmpty())
        return true;
    frmTervixMsgDialog::TervixShowMessage(hiba, -1, this);
    return false;
}

// Replaces the item's price rows as a whole. It needs the final SelectedKey, so it runs after the
// item is posted. On a card without price lists arlistak is null, and the early return keeps the
// stored rows from being deleted.
void TfrmKaruCikk_Item::ArlistakMentese()
{
    if (!arlistak)
        return;
    Vegrehajt(L("delete from karuarlista where cikk=:cikk"), {{"cikk", SelectedKey}});
    // The list price (type 1, the last one given) onto the item, the other
    // lists by one insert in their order.
    std::optional<double> listaar;
    std::vector<int> tipusok;
    std::vector<double> arak;
    for (arlistak->First(); !arlistak->Eof(); arlistak->Next()) {
        TField* ar = arlistak->FieldByName(QStringLiteral("ar"));
        // A row without a price gets no record, so clearing a price on the card removes it from
        // the list.
        if (ar->IsNull())
            continue;
        const int tipus = arlistak->FieldByName(QStringLiteral("tipus"))->AsInteger();
        if (tipus == 1)
            listaar = ar->AsFloat();
        else {
            tipusok.push_back(tipus);
            arak.push_back(ar->AsFloat());
        }
    }
    if (listaar)
        Vegrehajt(L("update karucikk set listaar=:ar where kod=:kod"), {{"ar", *listaar}, {"kod", SelectedKey}});
    // unnest pairs the two arrays by position, so they must stay equally long: types 2 and 3 with
    // prices 10 and 12.5 give the rows (2, 10) and (3, 12.5). The ordinality keeps the order of
    // the grid.
    if (!tipusok.empty())
        Kapcsolat()->ExecSQL(L("insert into karuarlista (tipus, cikk, ar, x_ins_user) select u.t, $1, u.a, $2 from"
                               " unnest($3, $4) with ordinality u(t, a, i) order by u.i"),
                             {SelectedKey, TervixCommonTools::AktUserKod, PgIntArray(tipusok), PgFloatArray(arak)});
}

// Writes everything in one transaction, so an error in a later step skips the commit for the item
// as well. The exception is logged and passed on, and btnRendbenClick shows it with the card still
// open.
bool TfrmKaruCikk_Item::SaveData()
{
    try {
        TPgTransaction tr(Kapcsolat());
        // Must be asked before the post: BeforePost stamps the modifying user and time, after
        // which any saved record would look changed.
        const bool valtozott = Valtozott();
        // A new number may be drawn only for a new record that still holds the number the program
        // gave. A number typed by the user, or one on an existing item, is never exchanged; a
        // collision there becomes an error.
        if (qData->State() == dsEdit || qData->State() == dsInsert)
            CikkMentes(qData, !FGeneraltSzam.isEmpty() && qData->State() == dsInsert &&
                                  qData->FieldByName(QStringLiteral("cikkszam"))->AsString() == FGeneraltSzam);
        // A new item gets its key with the post, and the prices, the element and the history below
        // all depend on it.
        SelectedKey = qData->FieldByName(QStringLiteral("kod"))->AsInteger();
        ArlistakMentese();
        if (FElemek && (qMrCikk->State() == dsEdit || qMrCikk->State() == dsInsert)) {
            qMrCikk->FieldByName(QStringLiteral("cikk"))->SetAsInteger(SelectedKey);
            qMrCikk->Post();
        }
        if (valtozott)
            TervixDataSetHistoryLog::LogRecordHistory(QStringLiteral("karucikk"), QStringLiteral("kod"), SelectedKey,
                                                      TervixCommonTools::AktUserKod, false, 0);
        tr.Commit();
    } catch (const Exception& E) {
        NaplozHiba(L("frmKaruCikk_Item") + L(".SaveData: ") + E.Message());
        throw;
    }
    // Refreshed after the commit, so that the shared item list shows the stored values; a list
    // that isn't open is left closed.
    if (auto* d = keszarudatamodule::KeszaruData_Peldany(); d->lookupKaruCikk->Active())
        d->lookupKaruCikk->Refresh();
    return SelectedKey > 0;
}

void TfrmKaruCikk_Item::btnRendbenClick()
{
    if (!AdatokEllenorzese())
        return;
    try {
        if (SaveData())
            SetModalResult(mrOk);
    } catch (const Exception& E) {
        frmTervixMsgDialog::TervixErrorMessage(E.Message(), -1, this);
    }
}

// Asks before dropping changes, and a "no" keeps the card open. In view mode the record isn't in
// edit state, so the card closes at once.
void TfrmKaruCikk_Item::btnMegsemClick()
{
    if (qData->State() == dsEdit || qData->State() == dsInsert) {
        if (Valtozott() && !frmTervixMsgDialog::TervixQuestion(L("Biztosan elveti a változtatásait?"), -1, this))
            return;
        if (FElemek && qMrCikk->Active())
            qMrCikk->Cancel();
        qData->Cancel();
    }
    SetModalResult(mrCancel);
}

void TfrmKaruCikk_Item::btnCikkszamGeneralasClick()
{
    // Only a stored item that already has a number needs the question; on a new card the number is
    // replaced directly.
    if (qData->FieldByName(QStringLiteral("kod"))->AsInteger() > 0 &&
        !qData->FieldByName(QStringLiteral("cikkszam"))->AsString().isEmpty() &&
        !frmTervixMsgDialog::TervixQuestion(
            L("Ennek a cikknek már van kiosztott cikkszáma! Kíván új cikkszámot generálni?"), -1, this))
        return;
    QString szam;
    KaruCikkszam_Generalas(qData->FieldByName(QStringLiteral("partner"))->AsInteger(),
                           qData->FieldByName(QStringLiteral("kod"))->AsInteger(), 0, szam);
    if (qData->State() != dsEdit && qData->State() != dsInsert)
        qData->Edit();
    qData->FieldByName(QStringLiteral("cikkszam"))->SetAsString(szam);
    FGeneraltSzam = szam;
}

// Switches the approval on or off in the record; it reaches the database with the card's OK. An
// item not saved yet can't be approved this way.
void TfrmKaruCikk_Item::btnJovahagyasClick()
{
    if (SelectedKey <= 0)
        return;
    if (qData->State() != dsEdit)
        qData->Edit();
    TField* u = qData->FieldByName(QStringLiteral("x_cnf_user"));
    TField* d = qData->FieldByName(QStringLiteral("x_cnf_date"));
    if (u->IsNull()) {
        u->SetAsInteger(TervixCommonTools::AktUserKod);
        d->SetValue(Ertek(L("select localtimestamp")));
    } else {
        u->Clear();
        d->Clear();
    }
    InitJovahagyas();
}

// Marks the item as packaging material by emptying the partner and the product owner. Setting the
// partner to 0 also fires PartnerValtozas, which clears the storage fees where stock is kept at
// package level. Unticking just reopens the fields, and the save then demands a partner again.
void TfrmKaruCikk_Item::chkGongyolegClick()
{
    if (ReadOnlyMode)
        return;
    if (qData->State() != dsEdit && qData->State() != dsInsert)
        qData->Edit();
    const bool g = chkGongyoleg->isChecked();
    cbPartner->setEnabled(!g);
    edTermekgazda->setEnabled(!g);
    if (g) {
        qData->FieldByName(QStringLiteral("partner"))->SetAsInteger(0);
        qData->FieldByName(QStringLiteral("termekgazda"))->SetAsInteger(0);
    }
}

void TfrmKaruCikk_Item::btnCsomagokClick()
{
    karucsomag_listaform::KaruCsomag_Lista_Megnyitas(this, SelectedKey, 0);
}

void TfrmKaruCikk_Item::btnModositasokClick()
{
    TervixDataSetHistoryLog::ShowRecordHistory(QStringLiteral("karucikk"), SelectedKey, qData);
}
