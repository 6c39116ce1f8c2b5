/*
 * Runs the page of a job bag's article lines: one query, Taskacikkek, feeds the grid, and Bind
 * ties it to the job bag of the editor form passed in. Button handlers change lines through
 * dialogs, queries of their own or direct SQL, and then usually call Ujranyitas to rerun the list
 * and find the line again. Listeners on the query keep the linked requisition, the editor's tree
 * node and the finished-goods buttons in step. Calls into stock, dispatch and finished-goods code
 * go through hooks that are tested before use. The TaskaCikk functions link lines to finished
 * goods, hold the single form and compute invoice values.
 */
#include "jobbag/taskacikk.h"
#include "hooks/stockhooks.h"
#include "framework/tervixrovid.h"
#include "jobbag/taskaklisediszpo.h"

#include "communication/followup/todolezaras.h"

#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "jobbag/taska.h"
#include "jobbag/taskacikkimport.h"
#include "jobbag/ujtaskacikk.h"
#include "jobbag/vevokarucikkek.h"
#include "hooks/stockitemshooks.h"
#include "hooks/dispatchhooks.h"
#include "hooks/finishedgoodshooks.h"
#include "hooks/purchasinghooks.h"
#include "partners/taskakereses.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "platform/core/utf8.h"

#include <QDate>
#include <QPointer>

#include <cmath>
#include <memory>

namespace {

// A QPointer turns null by itself when the form is destroyed from elsewhere, so TaskaCikkForm can
// make a new one instead of returning a dangling pointer.
QPointer<TTaskaCikkForm> GForm;

using TervixRovid::F;

using TervixRovid::VanSor;

using TervixRovid::Ford;

// The list of a job bag's lines with their stock, finished-goods and
// receipt figures.
const char* const ListaSQL =
    "select taskacikkek.*, td.nev as termekdijnev,"
    " coalesce((select sum(k.mennyiseg) from karucikkkeszlet k where k.cikk = taskacikkek.keszarucikkkod), 0)"
    " as karukeszlet,"
    " coalesce((select sum(k.kiutalt) from karucikkkeszlet k where k.cikk = taskacikkek.keszarucikkkod), 0)"
    " as karukiutalt,"
    " cikk.raktar as aktualiskeszlet, cikk.cikkszam as cikk_cikkszam,"
    " coalesce((select sum(a.mennyiseg) from bizfo f join bizal a on a.kod = f.kod"
    " where f.taska = taskacikkek.taska and a.cikk = taskacikkek.cikk_kod and f.mozgas = 1), 0) as osszbedb"
    " from taskacikkek left join cikk on cikk.kod = taskacikkek.cikk_kod"
    " left join termekdij td on td.kod = taskacikkek.termekdij"
    " where taskacikkek.taska = :taska order by taskacikkek.kod";

}  // namespace

// The query and its data sources exist before setupUi runs, and the grid is built on them
// afterwards. The list stays closed here; Bind opens it once there is a job bag to show.
TTaskaCikkForm::TTaskaCikkForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    TervixNaplo::Naploz(L("Táska Cikk ablak létrehozása."));
    Taskacikkek = CreateTervixQuery(this, L(ListaSQL), true, L("kod"), L("taskacikkek_kod_seq"));
    // The list joins other tables and adds computed columns, so the one table that edits are
    // written to is named here.
    Taskacikkek->SetUpdatingTable(L("taskacikkek"));
    // After every post the linked requisition follows the line.
    Taskacikkek->AfterPost.AddListener([this](TDataSet*) { TerhelesAllitas(); });
    // Both listeners also fire for reopenings made by Ujranyitas, so handlers need not refresh the
    // tree node themselves.
    Taskacikkek->AfterOpen.AddListener([this](TDataSet*) { RefreshNode(); });
    Taskacikkek->AfterScroll.AddListener([this](TDataSet*) { KeszaruGombok(); });
    dsTaskacikkek = new TDataSource(this);
    dsTaskacikkek->setObjectName(L("dsTaskacikkek"));
    dsTaskacikkek->SetDataSet(Taskacikkek);
    dsTaska = new TDataSource(this);
    dsTaska->setObjectName(L("dsTaska"));
    setupUi(this);
    deSzallitas->SetDisplayFormat(L("yy.mm.dd. ddd"));
    deSzallitas->OnEnter = [this](QObject*) { HataridoBelepes(); };
    deSzallitas->OnExit = [this](QObject*) { HataridoKilepes(); };
    mTaskaMemo->SetTablanev(L("taska"));
    gbVRTaska->setVisible(false);
    const bool keszaru = TervixCommonTools::IsKaruCsomagAktiv();
    // Kept in fields because SetVRTaskaForm combines them with the kind of job bag each time a new
    // one is bound.
    FKellKeszaru = keszaru;
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    // The installations whose lines are taken from and into stock.
    FKeszletGombok = profil.TaskaCikkKeszletGombok();
    // Visibility depends on the installation and on the finished-goods package. Some names in the
    // third place are looked up again with FindItemByName, so renaming such a column here silently
    // ends its later switching. The kod column is hidden but has to stay: selection and
    // renumbering read the line keys from it.
    const TGridColumns oszlopok = {
        {"sorszam", "#", {}, 0, true, false, {}, epkText, soAscending},
        {"cikkszam", "Cikkszám", L("colCikkszam")},
        {"brvn_verzio", "Verzió", {}, 0, profil.TaskaBorvinta()},
        {"tcikk_vevocikkszam", "Vevő cikkszám", {}, 0, profil.Csomagolo()},
        {"rendszam", "Rend.szám"},
        {"nev", "Megnevezés"},
        {"db", "Mennyiség"},
        {"pld", "Megj."},
        {"meretx", "X"},
        {"merety", "Y"},
        {"meretz", "Z"},
        {"meret", "Méret"},
        {"szin", "Szín"},
        {"terj", "Terj."},
        {"info", keszaru ? "Azonosító" : "Megj."},
        {"ean", "Vonalkód"},
        {"ean2", "Gyűjtő ean"},
        {"ar", "E.ár."},
        {"vtsz", "VTSz"},
        {"afa", "ÁFA"},
        {"termekdijnev", "Termékdíj kateg"},
        {"suly", "Súly"},
        {"produkcio", "Prod"},
        {"dobozban", "Dobozban"},
        {"memo", "Leírás"},
        {"keszarucikkkod", {}, L("colKeszarucikkkod"), 0, false},
        {"karukeszlet", "Készáru készlet", L("colKarukeszlet"), 0, keszaru, true, L(",0")},
        {"karukiutalt", "Kiutalt készáru", L("colKarukiutalt"), 0, keszaru, true, L(",0")},
        {"tobblet", "Többlet"},
        {"kod", {}, L("colKod"), 0, false},
        {"aktualiskeszlet", "Aktuális készlet", {}, 0, true, true},
        {"tcikk_szallitva", "Leszállítva", L("colLeszallitva"), 0, false, true},
        {"osszbedb", "Beszállítva", {}, 0, true, true},
        {"cikk_cikkszam", "Készlet cikkszám", {}, 0, keszaru, true},
    };
    gvTaskaCikkek = CreateGridView(gTaskaCikkek, L("gvTaskaCikkek"), dsTaskacikkek, oszlopok,
                                   {.Appending = false, .Inserting = false, .Deleting = false, .MultiSelect = true,
                                    .KeyFieldNames = L("kod"), .ColumnPrefix = L("col_")});
    gvTaskaCikkek->OptionsView().SetFooter(true);
    gvTaskaCikkek->DataController()->Summary().FooterSummaryItems().Add(L("sorszam"), skCount, L("# cikk"));
    gvTaskaCikkek->DataController()->Summary().FooterSummaryItems().Add(L("db"), skSum, L("# ### ##0"));
    // The column is kept, not its position; users of it ask for Index() at the moment they read a
    // row's values.
    FKodOszlop = gvTaskaCikkek->FindItemByName(L("colKod"));
    // A line of a finished-goods item has its name in the skin's yellow.
    FSarga = new TcxStyle(this);
    // The skin may be absent or may lack this style. A pale yellow then stands in for the
    // background, and the invalid QColor sets no text colour of its own.
    const TStyle* sarga = dmSkin::GlobalSkinData() ? dmSkin::GlobalSkinData()->GetStyleByName(L("styleSarga")) : nullptr;
    FSarga->Color = sarga && sarga->Color.isValid() ? sarga->Color : QColor(255, 255, 160);
    FSarga->TextColor = sarga ? sarga->TextColor : QColor();
    gvTaskaCikkek->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn* Oszlop,
                                              TcxStyle*& S) {
        // Rows that hold no data are passed over, and so are columns other than the name. The link
        // is read by record index, since the row being painted is usually not the current row of
        // the query.
        if (FKellKeszaru && R.IsData() && Oszlop && Oszlop->DataBinding.FieldName == L("nev")
            && gvTaskaCikkek->DataController()->Values(R.RecordIndex(), L("keszarucikkkod")).toInt() > 0)
            S = FSarga;
    };
    const std::pair<QPushButton*, void (TTaskaCikkForm::*)()> gombok[] = {
        {btnImport, &TTaskaCikkForm::btnImportClick},
        {btnTizvaplen, &TTaskaCikkForm::btnTizvaplenClick},
        {btnUjSor, &TTaskaCikkForm::btnUjSorClick},
        {btnMasolas, &TTaskaCikkForm::btnMasolasClick},
        {btnMasikTaskabol, &TTaskaCikkForm::btnMasikTaskabolClick},
        {btnVevoCikkszam, &TTaskaCikkForm::btnVevoCikkszamClick},
        {btnKeszletrol, &TTaskaCikkForm::btnKeszletrolClick},
        {btnModositas, &TTaskaCikkForm::btnModositasClick},
        {btnSorszamozas, &TTaskaCikkForm::btnSorszamozasClick},
        {btnTorles, &TTaskaCikkForm::btnTorlesClick},
        {btnTerhelesre, &TTaskaCikkForm::btnTerhelesreClick},
        {btnSzamlara, &TTaskaCikkForm::btnSzamlaraClick},
        {btnSzamlaraMind, &TTaskaCikkForm::btnSzamlaraMindClick},
        {btnSzallitolevel, &TTaskaCikkForm::btnSzallitolevelClick},
        {btnUjRendeles, &TTaskaCikkForm::btnUjRendelesClick},
        {btnUjKeszaru, &TTaskaCikkForm::btnUjKeszaruClick},
        {btnHozzarendel, &TTaskaCikkForm::btnHozzarendelClick},
        {btnTaskacikkbol, &TTaskaCikkForm::btnTaskacikkbolClick},
        {btnKeszarucikk, &TTaskaCikkForm::btnKeszarucikkClick},
        {btnRendelesek, &TTaskaCikkForm::btnRendelesekClick},
        {btnRendelMind, &TTaskaCikkForm::btnRendelMindClick},
        {btnBeszRaktarra, &TTaskaCikkForm::btnBeszRaktarraClick},
        {btnDiszpora, &TTaskaCikkForm::btnDiszporaClick},
        {btnUjSorTagbol, &TTaskaCikkForm::btnUjSorTagbolClick},
        {btnDiszpoMind, &TTaskaCikkForm::btnDiszpoMindClick},
        {btnBizonylatok, &TTaskaCikkForm::btnBizonylatokClick},
        {btnTerhelesek, &TTaskaCikkForm::btnTerhelesekClick},
        {btnDiszporaFelvesz, &TTaskaCikkForm::btnDiszporaFelveszClick},
    };
    // The init-capture copies the method pointer into the lambda. It is needed because gombok is a
    // local array that is gone when a button is clicked, and because a structured binding cannot
    // be captured by its plain name in C++17.
    for (const auto& [b, m] : gombok)
        connect(b, &QPushButton::clicked, this, [this, m = m] { (this->*m)(); });
    // The editor's next job bag on the page while it is embedded; its
    // closing closes the list.
    TTervixErtesitesProc figyelo;
    figyelo.MethodName = L("TTaskaCikkForm.TaskaMegnyitas");
    figyelo.Call = [this](TTervixEsemenyTipus t, const QVariant&) {
        if (t == seTaskaSzerkesztoBetoltes && parentWidget() && Taska::TaskaForm())
            Bind(Taska::TaskaForm());
        else if (t == seTaskaSzerkesztoBezaras)
            Taskacikkek->Close();
    };
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(this, figyelo);
    // A starting state only: SetVRTaskaForm decides on these buttons, on the ones hidden below and
    // on gbKeszaru again at each Bind with an editor.
    btnTerhelesre->setVisible(FKeszletGombok);
    btnKeszletrol->setVisible(FKeszletGombok);
    for (QWidget* w : std::initializer_list<QWidget*>{btnBeszRaktarra, btnBizonylatok, btnTerhelesek, btnDiszpora,
                                                      btnDiszpoMind})
        w->setVisible(false);
    // Whether made items are call-off items: a choice of the development module.
    for (QWidget* w : std::initializer_list<QWidget*>{rbKeszaru, rbLehivasos})
        w->setVisible(keszaru && TervixCommonTools::IsProgramKod(L("TERVIXPRO_DEV")) && !profil.KeszaruAutoKapcsolasNelkul());
    gbKeszaru->setVisible(false);
    btnUjSorTagbol->setVisible(profil.TaskaCikkSorTagbol());
    // The hook is looked at once, while the form is being built, so it has to be set before that
    // for the button to appear. The buttons in SetVRTaskaForm test their hooks at each call
    // instead.
    btnTizvaplen->setVisible(profil.Csalad372() && bool(DispatchHooks.VevoiCimkeProc));
    btnTorles->setShortcut(QKeySequence(Qt::Key_F8));
    btnMasolas->setShortcut(QKeySequence(Qt::Key_F9));
}

TTaskaCikkForm::~TTaskaCikkForm() = default;

// A null editor closes the list and detaches dsTaska, leaving the page empty. Otherwise
// SetVRTaskaForm has to come before Megnyitas: the opening leads to KeszaruGombok, which counts
// orders only if gbKeszaru has been made visible.
void TTaskaCikkForm::Bind(TTaskaForm* Szerkeszto)
{
    FSzerkeszto = Szerkeszto;
    Taskacikkek->Close();
    dsTaska->SetDataSet(Szerkeszto ? Szerkeszto->Taska : nullptr);
    if (Szerkeszto) {
        SetVRTaskaForm(VanSor(Szerkeszto->Taska) && F(Szerkeszto->Taska, "tas_keszaru")->AsBoolean());
        Megnyitas();
    }
}

// Switches the page between an ordinary job bag and a finished-goods one (AVrTaska true). The
// latter loses import, invoicing, stock booking and the finished-goods group, and gains the
// delivery note, the delivered quantity and the future demand of the article.
void TTaskaCikkForm::SetVRTaskaForm(bool AVrTaska)
{
    gbVRTaska->setVisible(AVrTaska);
    for (QWidget* w : std::initializer_list<QWidget*>{btnImport, btnSzamlara, btnSzamlaraMind})
        w->setVisible(!AVrTaska);
    btnKeszletrol->setVisible(!AVrTaska && FKeszletGombok);
    btnTerhelesre->setVisible(!AVrTaska && FKeszletGombok);
    // A button whose hook is not set stays hidden, so the user is not offered an action that the
    // running program cannot carry out.
    btnBeszRaktarra->setVisible(!AVrTaska && FKeszletGombok && bool(StockHooks.KeszletreVetelProc));
    btnBizonylatok->setVisible(!AVrTaska && FKeszletGombok && bool(StockItemsHooks.CikkTortenetProc));
    btnTerhelesek->setVisible(AVrTaska && bool(PurchasingHooks.Cikk_Jovo_MegmutatasProc));
    for (QWidget* w : std::initializer_list<QWidget*>{btnDiszpora, btnDiszpoMind})
        w->setVisible(!AVrTaska && bool(DispatchHooks.DiszpoFelvitelProc));
    for (const char* n : {"colKarukeszlet", "colKarukiutalt"})
        if (TcxGridDBColumn* c = gvTaskaCikkek->FindItemByName(L(n)))
            c->SetVisible(!AVrTaska && FKellKeszaru);
    if (TcxGridDBColumn* c = gvTaskaCikkek->FindItemByName(L("colLeszallitva")))
        c->SetVisible(AVrTaska);
    btnSzallitolevel->setVisible(AVrTaska && bool(DispatchHooks.VRSzallitoProc));
    gbKeszaru->setVisible(!AVrTaska && FKellKeszaru && bool(TaskaCikk::KeszaruProcok.CikkLetrehozas));
    btnUjRendeles->setVisible(bool(FinishedGoodsHooks.KeszaruRendelesProc));
    // Called after the visibility of gbKeszaru is settled, because the order count on
    // btnRendelesek depends on it.
    KeszaruGombok();
    // On a finished-goods job bag the article number cannot take the focus in the grid.
    if (TcxGridDBColumn* c = gvTaskaCikkek->FindItemByName(L("colCikkszam")))
        c->Options.Focusing = !AVrTaska;
}

// Remembers the deadline as it stood on entering the field, for HataridoKilepes to compare with.
// Without a job bag row the remembered value is an invalid QVariant.
void TTaskaCikkForm::HataridoBelepes()
{
    FRegiSzallitas = FSzerkeszto && VanSor(FSzerkeszto->Taska) ? F(FSzerkeszto->Taska, "szallitas")->Value() : QVariant();
}

// Carries a changed deadline over to the requisitions and dispatches of the job bag. Leaving the
// field without a change writes nothing.
void TTaskaCikkForm::HataridoKilepes()
{
    if (!FSzerkeszto || !VanSor(FSzerkeszto->Taska))
        return;
    const QVariant uj = F(FSzerkeszto->Taska, "szallitas")->Value();
    // A cleared deadline moves nothing.
    if (uj.isNull() || uj == FRegiSzallitas)
        return;
    // The new date becomes the old one, so leaving the field a second time without a fresh entry
    // does not write again.
    FRegiSzallitas = uj;
    {
        // Requisitions and dispatches move in one transaction, so they do not end up with
        // different dates when one of the updates fails.
        TPgTransaction tr(DefaultPgConnection());
        // Every line's requisition, not only the current one's: each keeps the job bag's date.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, L("select tcikk_terhelkod, db from taskacikkek where taska=:taska and tcikk_terhelkod >= 1")));
        q->ParamByName(L("taska"))->SetAsInteger(TaskaKod());
        q->Open();
        for (; !q->Eof(); q->Next())
            UjTaskaCikk::TerhelesModositas(F(q.get(), "tcikk_terhelkod")->AsInteger(), F(q.get(), "db")->AsFloat(), uj);
        TervixQuery::ExecSQLParams(L("update szallit set datum=:datum where taskaszam=:taska"), {L("datum"), L("taska")},
                                   {uj, TaskaKod()});
        tr.Commit();
    }
    // Comes after the commit, so the editor reads the dispatch dates already stored.
    FSzerkeszto->DiszpoFrissites();
}

// Passes the click on to the editor's own button, so the work is done in one place. If the editor
// has no button of that name, nothing happens.
void TTaskaCikkForm::btnDiszporaFelveszClick()
{
    if (!FSzerkeszto)
        return;
    if (TButton* b = FSzerkeszto->Gomb(L("btnTaskaDiszpora")))
        b->click();
}

// Returns 0 when there is no editor or no job bag row. A result above 0 therefore proves that
// FSzerkeszto is set, and handlers that test it use the pointer afterwards without another check.
int TTaskaCikkForm::TaskaKod() const
{
    return FSzerkeszto && VanSor(FSzerkeszto->Taska) ? F(FSzerkeszto->Taska, "szam")->AsInteger() : 0;
}

void TTaskaCikkForm::Megnyitas()
{
    Ujranyitas(0);
}

void TTaskaCikkForm::Ujranyitas(int Kod)
{
    // The key is read before Close, because a closed query has no current row to read it from.
    const int kod = Kod > 0 ? Kod : (VanSor(Taskacikkek) ? F(Taskacikkek, "kod")->AsInteger() : 0);
    Taskacikkek->Close();
    Taskacikkek->ParamByName(L("taska"))->SetAsInteger(TaskaKod());
    Taskacikkek->Open();
    if (kod > 0)
        Taskacikkek->Locate(L("kod"), kod);
}

// The fifth argument tells the editor's tree whether the job bag has lines: 1 when there is at
// least one, 0 for an empty list.
void TTaskaCikkForm::RefreshNode()
{
    if (FSzerkeszto)
        FSzerkeszto->SetTaskaListaNode(L("termekadatok"), QString(), -1, -1, VanSor(Taskacikkek) ? 1 : 0, -1);
}

// One more than the highest number in use, so gaps are not filled: after 1, 2 and 5 comes 6. With
// no lines max() yields null and the first number is 1. Nothing is reserved, so a second call
// before the new line is stored gives the same number.
int TTaskaCikkForm::KovetkezoSorszam() const
{
    QVariant v;
    TervixQuery::GetSQLValue(L("select max(sorszam) as sorszam from taskacikkek where taska=:taska"), {L("taska")},
                             {TaskaKod()}, L("sorszam"), v);
    return v.isNull() ? 1 : v.toInt() + 1;
}

// Returns the keys of the selected lines, or the current line's key when no data row is selected.
// The result is empty only for an empty list, so callers can treat a single current line and a
// multiple selection alike.
QList<int> TTaskaCikkForm::KijeloltKodok() const
{
    QList<int> l;
    for (int i = 0; i < gvTaskaCikkek->Controller()->SelectedRecordCount(); ++i) {
        const TcxCustomGridRecord r = gvTaskaCikkek->Controller()->SelectedRecords(i);
        // Selected rows without data have no line key and are skipped.
        if (r.IsData())
            l << r.Values(FKodOszlop->Index()).toInt();
    }
    if (l.isEmpty() && VanSor(Taskacikkek))
        l << F(Taskacikkek, "kod")->AsInteger();
    return l;
}

// Makes a line through the editing dialog, or from a stock article when the job bag is a
// finished-goods one.
void TTaskaCikkForm::btnUjSorClick()
{
    if (TaskaKod() <= 0)
        return;
    // A finished-goods job bag takes its lines from stock.
    if (F(FSzerkeszto->Taska, "tas_keszaru")->AsBoolean()) {
        UjSorCikkbol(10);
        return;
    }
    const QString rendszam = F(FSzerkeszto->Taska, "rendszam")->AsString();
    if (!UjTaskaCikk::TaskaCikkSzerkesztes(0, TaskaKod(), KovetkezoSorszam(), 0, rendszam))
        return;
    Ujranyitas(0);
    // The list is ordered by kod and keys come from a sequence, so the new line is the last. It
    // has to be current, since the two calls below work on the current line.
    Taskacikkek->Last();
    TerhelesAllitas();
    KeszaruAutoKapcsolas();
}

// Makes a line from a stock article: Tag 20 offers the customer's articles, other values the
// general article picker. The line is stored first and opened in the dialog afterwards. The
// dialog's answer is not looked at, so cancelling it leaves the stored line in place.
void TTaskaCikkForm::UjSorCikkbol(int Tag)
{
    if (TaskaKod() <= 0)
        return;
    TDataSet* T = FSzerkeszto->Taska;
    const int partner = F(T, "partner")->AsInteger();
    int cikk = 0;
    // For values other than 20 a picker hook that is not set ends the method in the same way as a
    // cancelled choice.
    if (Tag == 20 ? !VevoKAruCikkek::VevoKAruCikkek_Valasztas(cikk, partner)
                  : !StockItemsHooks.PartszinCikkValasztasProc || !StockItemsHooks.PartszinCikkValasztasProc(cikk))
        return;
    std::unique_ptr<TTervixQuery> a(
        CreateTervixQuery(nullptr, L("select cikkszam, vtsz, nev, me, suly, x, y, elszamar from cikk where kod=:kod")));
    a->ParamByName(L("kod"))->SetAsInteger(cikk);
    a->Open();
    if (a->IsEmpty())
        return;
    // The condition false gives a result with the table's columns and no rows. Append can then
    // fill a new line without loading existing ones, and the key is drawn from the sequence named
    // here.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from taskacikkek where false"), true,
                                                      L("kod"), L("taskacikkek_kod_seq")));
    q->Open();
    q->Append();
    TDataSet* S = q.get();
    TDataSet* A = a.get();
    F(S, "taska")->SetAsInteger(TaskaKod());
    F(S, "cikk_kod")->SetAsInteger(cikk);
    for (const char* n : {"cikkszam", "vtsz", "nev", "suly"})
        F(S, n)->SetValue(F(A, n)->Value());
    // The unit of measure goes into pld, and TaskaCikkterhelesre copies it from there into the
    // unit field of the requisition.
    F(S, "pld")->SetValue(F(A, "me")->Value());
    QVariant afa;
    // The article carries no VAT value in this query; it is looked up through its vtsz code.
    TervixQuery::GetSQLValue(L("select afa from vtsz where kod=:kod"), {L("kod")}, {F(A, "vtsz")->AsString()}, L("afa"),
                             afa);
    F(S, "afa")->SetValue(afa);
    F(S, "termekdij")->SetValue(F(T, "termekdij")->Value());
    F(S, "meretx")->SetValue(F(A, "x")->Value());
    F(S, "merety")->SetValue(F(A, "y")->Value());
    // The accounting price is the starting value. It stays unless the customer has a valid price
    // of its own below.
    F(S, "ar")->SetValue(F(A, "elszamar")->Value());
    F(S, "rendszam")->SetValue(F(T, "rendszam")->Value());
    F(S, "sorszam")->SetAsInteger(KovetkezoSorszam());
    {
        // The line and the requisition made for it are stored together, so neither is left without
        // the other.
        TPgTransaction tr(DefaultPgConnection());
        if (F(T, "tas_keszaru")->AsBoolean()) {
            // The customer's own price and article number.
            std::unique_ptr<TTervixQuery> v(CreateTervixQuery(
                nullptr, L("select vric_egysegar, vric_dev, vric_cikkszam, vric_ervenyesseg_datuma, vric_aktiv"
                           " from vridegencikk where vric_cikk=:cikk and vric_partner=:partner")));
            v->ParamByName(L("cikk"))->SetAsInteger(cikk);
            v->ParamByName(L("partner"))->SetAsInteger(partner);
            v->Open();
            if (!v->IsEmpty()) {
                // An active customer entry gives its article number in each case, but its price
                // only while that is valid. An inactive entry changes neither: the user gets a
                // message, and the article's own number and price remain.
                if (F(v.get(), "vric_aktiv")->AsBoolean()) {
                    TField* e = F(v.get(), "vric_ervenyesseg_datuma");
                    // An entry without an expiry date does not expire. The comparison is strict,
                    // so the price still holds on the expiry day itself and lapses on the day
                    // after.
                    if (!e->IsNull() && QDate::currentDate() > DateTimeToQDate(e->AsDateTime()))
                        frmTervixMsgDialog::TervixShowMessage(Ford(L("A partnerhez beállított egységár már nem érvényes!")));
                    else
                        F(S, "ar")->SetValue(F(v.get(), "vric_egysegar")->Value());
                    F(S, "cikkszam")->SetValue(F(v.get(), "vric_cikkszam")->Value());
                } else {
                    frmTervixMsgDialog::TervixShowMessage(Ford(L("A partnerhez beállított egységár már nem aktív!")));
                }
            }
            // The line's key first: the requisition names it.
            q->Post();
            // The stored line is opened again to take the requisition's key; the Post below then
            // writes an update. For an ordinary job bag that same Post is the insert.
            q->Edit();
            F(S, "tcikk_terhelkod")->SetAsInteger(TaskaCikkterhelesre(S));
        }
        q->Post();
        tr.Commit();
    }
    const int kod = F(S, "kod")->AsInteger();
    UjTaskaCikk::TaskaCikkSzerkesztes(kod, TaskaKod(), F(S, "sorszam")->AsInteger(), 0, QString());
    // The reopened list has the line as the dialog left it. TerhelesAllitas then carries the
    // quantity to the requisition, which was made before the dialog let the user enter one.
    Ujranyitas(kod);
    TerhelesAllitas();
}

void TTaskaCikkForm::btnVevoCikkszamClick()
{
    UjSorCikkbol(20);
}

void TTaskaCikkForm::btnKeszletrolClick()
{
    UjSorCikkbol(10);
}

void TTaskaCikkForm::btnMasolasClick()
{
    if (!VanSor(Taskacikkek))
        return;
    // A pending edit is posted first, so the stored line and its copy agree.
    if (Taskacikkek->State() != dsBrowse)
        Taskacikkek->Post();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from taskacikkek where false"), true,
                                                      L("kod"), L("taskacikkek_kod_seq")));
    q->Open();
    q->Append();
    // Append has already given the new row its key. It is set aside and put back after
    // RekordMasolas, so the copy cannot take over the source line's kod and collide with it.
    const QVariant kulcs = F(q.get(), "kod")->Value();
    q->RekordMasolas(Taskacikkek, QString(), QString());
    F(q.get(), "kod")->SetValue(kulcs);
    F(q.get(), "sorszam")->SetAsInteger(KovetkezoSorszam());
    // The copy is a line of its own: no requisition, nothing delivered yet.
    F(q.get(), "tcikk_terhelkod")->SetAsInteger(0);
    F(q.get(), "tcikk_szallitva")->SetAsFloat(0);
    q->Post();
    Ujranyitas(F(q.get(), "kod")->AsInteger());
}

// Copies the lines of another job bag into this one. The picker is given the partner of the
// current job bag, and a choice of 0 or less counts as none.
void TTaskaCikkForm::btnMasikTaskabolClick()
{
    if (TaskaKod() <= 0)
        return;
    int masik = 0;
    if (!Taskakereses::TaskaValasztas(masik, F(FSzerkeszto->Taska, "partner")->AsInteger(), false) || masik <= 0)
        return;
    TervixCommonTools::RowCopy(L("taskacikkek"), L("taska"), L("kod"), masik, TaskaKod());
    Ujranyitas(0);
}

// The list is reopened before TerhelesAllitas, because the dialog writes on its own and the old
// row would still hold the previous quantity.
void TTaskaCikkForm::btnModositasClick()
{
    if (!VanSor(Taskacikkek))
        return;
    const int kod = F(Taskacikkek, "kod")->AsInteger();
    if (!UjTaskaCikk::TaskaCikkSzerkesztes(kod, TaskaKod(), F(Taskacikkek, "sorszam")->AsInteger(), 0, QString()))
        return;
    Ujranyitas(kod);
    TerhelesAllitas();
    KeszaruAutoKapcsolas();
}

void TTaskaCikkForm::btnSorszamozasClick()
{
    if (!VanSor(Taskacikkek) || !frmTervixMsgDialog::TervixQuestion(Ford(L("Valóban átsorszámozza a listát?"))))
        return;
    QList<int> sorrend;
    // The keys are collected before anything is written, so the order used is the one the user saw
    // when agreeing. Rows without data take no number.
    for (int i = 0; i < gvTaskaCikkek->ViewData()->RowCount(); ++i) {
        const TcxCustomGridRecord r = gvTaskaCikkek->ViewData()->Rows(i);
        if (r.IsData())
            sorrend << r.Values(FKodOszlop->Index()).toInt();
    }
    // One transaction for the whole series, so a failed update does not leave old and new numbers
    // side by side.
    TPgTransaction tr(DefaultPgConnection());
    for (int i = 0; i < sorrend.size(); ++i)
        TervixQuery::ExecSQLParams(L("update taskacikkek set sorszam=:s where kod=:kod"), {L("s"), L("kod")},
                                   {i + 1, sorrend.at(i)});
    tr.Commit();
    Ujranyitas(0);
}

void TTaskaCikkForm::btnTorlesClick()
{
    if (!VanSor(Taskacikkek) || !frmTervixMsgDialog::TervixQuestion(Ford(L("Valóban törli a kiválasztott sort?"))))
        return;
    // The selection is read before the deletion and the reopening, both of which would disturb it.
    const QList<int> kodok = KijeloltKodok();
    {
        TPgTransaction tr(DefaultPgConnection());
        for (int kod : kodok) {
            // The link is read from the table for each key, because the query's current row covers
            // just one of the selected lines. Null and 0 both mean that there is no requisition.
            QVariant terhel;
            TervixQuery::GetSQLValue(L("select tcikk_terhelkod from taskacikkek where kod=:kod"), {L("kod")}, {kod},
                                     L("tcikk_terhelkod"), terhel);
            if (terhel.toInt() > 0) {
                // The requisition stays, marked deleted.
                TervixQuery::ExecSQLParams(L("update terhel set allapot=4 where kod=:kod"), {L("kod")},
                                           {terhel.toInt()});
                TervixCommonTools::TerhelesAllapotNaplo(terhel.toInt(), 4);
            }
            TervixQuery::ExecSQLParams(L("delete from taskacikkek where kod=:kod"), {L("kod")}, {kod});
        }
        tr.Commit();
    }
    // Staying on the nearest line.
    TDisableControls dc(Taskacikkek);
    // The position is taken before the reopening and limited to the new row count. Deleting row 3
    // of 5 leaves the cursor on the new third row, the former fourth; deleting row 5 of 5 puts it
    // on row 4. The bound controls stay disabled meanwhile and do not follow the moves.
    const int recno = Taskacikkek->RecNo();
    Ujranyitas(-1);
    if (!Taskacikkek->IsEmpty())
        Taskacikkek->SetRecNo(std::min(recno, Taskacikkek->RecordCount()));
}

// Makes a requisition from an article line and returns its key. A null Sor stands for the current
// line of the list. The result is 0, and nothing is written, when there is no row, no linked stock
// article or no editor to give the deadline.
int TTaskaCikkForm::TaskaCikkterhelesre(TDataSet* Sor)
{
    TDataSet* c = Sor ? Sor : Taskacikkek;
    if (!VanSor(c) || F(c, "cikk_kod")->AsInteger() <= 0 || !FSzerkeszto)
        return 0;
    std::unique_ptr<TTervixQuery> t(
        CreateTervixQuery(nullptr, L("select * from terhel where false"), true, L("kod"), L("terhel_kod_seq")));
    t->SetUpdatingTable(L("terhel"));
    t->Open();
    t->Append();
    // whole numbers, rounded
    const auto egesz = [c](const char* n) { return qint64(std::llround(F(c, n)->AsFloat())); };
    // The uncut and cut sizes get the same values: an article line has one size. A size of 210.5
    // is stored as 211 in both, since llround rounds halves away from zero.
    F(t.get(), "taska")->SetAsInteger(F(c, "taska")->AsInteger());
    // The requisition is due on the job bag's deadline; HataridoKilepes and TerhelesAllitas carry
    // later changes of it over.
    F(t.get(), "datum")->SetValue(F(FSzerkeszto->Taska, "szallitas")->Value());
    F(t.get(), "cikk")->SetAsInteger(F(c, "cikk_kod")->AsInteger());
    F(t.get(), "x")->SetAsFloat(double(egesz("meretx")));
    F(t.get(), "vagottx")->SetAsFloat(double(egesz("meretx")));
    F(t.get(), "y")->SetAsFloat(double(egesz("merety")));
    F(t.get(), "vagotty")->SetAsFloat(double(egesz("merety")));
    F(t.get(), "nev")->SetAsString(F(c, "nev")->AsString());
    F(t.get(), "suly")->SetAsFloat(double(egesz("suly")));
    F(t.get(), "me")->SetAsString(F(c, "pld")->AsString());
    F(t.get(), "allapot")->SetAsInteger(0);
    F(t.get(), "vagas")->SetAsInteger(1);
    F(t.get(), "db")->SetAsFloat(double(egesz("db")));
    // A negative part: the requisition comes from an article line.
    F(t.get(), "tag")->SetAsInteger(-F(c, "kod")->AsInteger());
    t->Post();
    return F(t.get(), "kod")->AsInteger();
}

// Brings the quantity and deadline of the current line's requisition up to date. It runs after
// each post of the list and is called by handlers that write past it. A line without a linked
// requisition is left alone.
void TTaskaCikkForm::TerhelesAllitas()
{
    if (!VanSor(Taskacikkek) || F(Taskacikkek, "tcikk_terhelkod")->AsInteger() < 1 || !FSzerkeszto)
        return;
    UjTaskaCikk::TerhelesModositas(F(Taskacikkek, "tcikk_terhelkod")->AsInteger(), F(Taskacikkek, "db")->AsFloat(),
                                   F(FSzerkeszto->Taska, "szallitas")->Value());
}

// Makes a requisition for each line in one transaction. Lines without a stock article are passed
// over, because TaskaCikkterhelesre returns 0 for them without writing.
void TTaskaCikkForm::btnTerhelesreClick()
{
    if (!VanSor(Taskacikkek) ||
        !frmTervixMsgDialog::TervixQuestion(Ford(L("Valóban felveszi az összes cikket az anyagigénylés listára?"))))
        return;
    {
        TPgTransaction tr(DefaultPgConnection());
        for (Taskacikkek->First(); !Taskacikkek->Eof(); Taskacikkek->Next())
            TaskaCikkterhelesre();
        tr.Commit();
    }
    if (FSzerkeszto)
        FSzerkeszto->TerhelesUjranyitas();
}

// Fills the current row of Szamla from the current line. The caller has appended that row, has a
// line to copy and has checked FSzerkeszto; posting is left to the caller too.
void TTaskaCikkForm::EgyTetelSzamlara(TDataSet* Szamla)
{
    TDataSet* c = Taskacikkek;
    const auto ir = [Szamla](const char* n, const QVariant& v) {
        // A field that the invoice query does not have is skipped, so the query may carry fewer
        // columns than are offered here.
        if (TField* f = Szamla->FindField(QString::fromLatin1(n)))
            f->SetValue(v);
    };
    ir("nev", TaskaCikk::SzamlaNev(F(c, "nev")->AsString(), F(c, "cikkszam")->AsString(), F(c, "rendszam")->AsString(),
                                   F(FSzerkeszto->Taska, "rendszam")->AsString()));
    ir("vtsz", F(c, "vtsz")->Value());
    ir("afa", F(c, "afa")->Value());
    ir("db", F(c, "db")->Value());
    ir("termekdij", F(c, "termekdij")->Value());
    ir("kg", TaskaCikk::SzamlaKg(F(c, "db")->AsFloat(), F(c, "suly")->AsFloat()));
    ir("netto", F(c, "ar")->Value());
    // The job bag is filled in only where the new row has none, so a value set during Append is
    // kept.
    if (TField* t = Szamla->FindField(L("taska")); t && t->IsNull())
        t->SetAsInteger(TaskaKod());
}

void TTaskaCikkForm::btnSzamlaraClick()
{
    if (!VanSor(Taskacikkek) || !FSzerkeszto)
        return;
    FSzerkeszto->CheckSzamlaOpen();
    TDataSet* sz = FSzerkeszto->Szamla;
    sz->Append();
    EgyTetelSzamlara(sz);
    // Without an editing hook the item is posted as it is. With one, the user's refusal cancels
    // the appended row, so no half-made item stays in the invoice list.
    if (!FinishedGoodsHooks.SzamlaSorSzerkesztesProc || FinishedGoodsHooks.SzamlaSorSzerkesztesProc(sz))
        sz->Post();
    else
        sz->Cancel();
}

// Adds each line as an item without opening the item dialog. The items are posted in one
// transaction, so a failure halfway does not leave part of the list invoiced.
void TTaskaCikkForm::btnSzamlaraMindClick()
{
    if (!VanSor(Taskacikkek) || !FSzerkeszto ||
        !frmTervixMsgDialog::TervixQuestion(Ford(L("Valóban felveszi az összes cikket számlázandó tételnek?"))))
        return;
    FSzerkeszto->CheckSzamlaOpen();
    TDataSet* sz = FSzerkeszto->Szamla;
    TPgTransaction tr(DefaultPgConnection());
    for (Taskacikkek->First(); !Taskacikkek->Eof(); Taskacikkek->Next()) {
        sz->Append();
        EgyTetelSzamlara(sz);
        sz->Post();
    }
    tr.Commit();
}

void TTaskaCikkForm::btnImportClick()
{
    if (TaskaKod() <= 0)
        return;
    TaskaCikkImport::Importalas(TaskaKod());
    Ujranyitas(0);
}

void TTaskaCikkForm::btnSzallitolevelClick()
{
    if (TaskaKod() <= 0 || !DispatchHooks.VRSzallitoProc)
        return;
    // The key is noted before the saves and the hook, so the list can return to the same line
    // afterwards.
    const int kod = VanSor(Taskacikkek) ? F(Taskacikkek, "kod")->AsInteger() : 0;
    // The job bag, and the other form's data if that form exists, are saved first, so the delivery
    // note is made from stored values and not from edits still pending on screen.
    FSzerkeszto->TaskaMentesEsEllenorzes();
    if (TTaskaKliseDiszpoForm* d = TaskaKliseDiszpo::TaskaKliseDiszpoFormHaVan())
        d->Mentes();
    DispatchHooks.VRSzallitoProc(TaskaKod());
    Ujranyitas(kod);
}

// Works on lines linked to a finished-goods item. The hook gets the key of the line, not of the
// item, along with the company and the quantity.
void TTaskaCikkForm::btnUjRendelesClick()
{
    if (!VanSor(Taskacikkek) || F(Taskacikkek, "keszarucikkkod")->AsInteger() <= 0 || !FinishedGoodsHooks.KeszaruRendelesProc)
        return;
    FinishedGoodsHooks.KeszaruRendelesProc(F(Taskacikkek, "kod")->AsInteger(), F(FSzerkeszto->Taska, "ceg")->AsInteger(),
                                   F(Taskacikkek, "db")->AsFloat());
}

// Tries to link the current line through the function of the same name in TaskaCikk. The list is
// reopened only when a link was made, because that link is written by SQL past the open query.
void TTaskaCikkForm::KeszaruAutoKapcsolas()
{
    if (!VanSor(Taskacikkek))
        return;
    const int kod = F(Taskacikkek, "kod")->AsInteger();
    if (TaskaCikk::KeszaruAutoKapcsolas(kod, rbLehivasos->isChecked()) > 0)
        Ujranyitas(kod);
}

namespace {

// The group's start and end in the log.
struct TKeszaruNaplo {
    // The destructor writes the end mark, so it is logged on early returns and exceptions as well.
    // The object needs a name in the handler: an unnamed temporary would end, and log its end, at
    // once.
    explicit TKeszaruNaplo(const char* Nev) : FNev(L("TTaskaCikkForm.") + QString::fromLatin1(Nev))
    {
        TervixNaplo::Naploz(FNev + L(" >"));
    }
    ~TKeszaruNaplo() { TervixNaplo::Naploz(FNev + L(" <")); }
    QString FNev;
};

// The default finished-goods store and location, both needed to make or
// link an item.
bool KaruAlapertelmezesek()
{
    // An option that is not set reads as 0, so both values have to be at least 1. A message tells
    // the user otherwise, and callers just return.
    if (GlobalOpcioTabla()->ReadInt(L("def_karu_raktar"), 0) >= 1
        && GlobalOpcioTabla()->ReadInt(L("def_karu_rakhely"), 0) >= 1)
        return true;
    frmTervixMsgDialog::TervixShowMessage(Ford(L("Nem jelölt ki alapértelmezett készáru raktárat és/vagy rakhelyet!")));
    return false;
}

bool KapcsolatTorlesKerdes()
{
    return frmTervixMsgDialog::TervixQuestion(Ford(L("A kijelölt táskacikk már készárucikkhez van kapcsolva!")) + u'\n'
                                              + Ford(L("Kívánja törölni ezt a kapcsolatot?")));
}

void Kapcsolas(int Kod, int Cikk)
{
    // Cikk 0 removes the link. The update goes past the open query, so the grid shows it after
    // Ujranyitas only.
    DefaultPgConnection()->ExecSQL(L("update taskacikkek set keszarucikkkod = $1 where kod = $2"), {Cikk, Kod});
}

}  // namespace

// Sets the finished-goods buttons for the current line; runs at each scroll of the list and after
// actions that may change the orders. An unlinked line can get a new item, while a linked one can
// be opened, ordered or detached, the last through btnHozzarendel, which changes its caption.
void TTaskaCikkForm::KeszaruGombok()
{
    const bool sor = VanSor(Taskacikkek);
    const int kod = sor ? F(Taskacikkek, "kod")->AsInteger() : 0;
    const int cikk = sor ? F(Taskacikkek, "keszarucikkkod")->AsInteger() : 0;
    btnTaskacikkbol->setEnabled(sor && cikk <= 0);
    btnHozzarendel->setEnabled(kod > 0);
    btnHozzarendel->setText(Ford(cikk > 0 ? L("Leválaszt") : L("Hozzárendel")));
    for (QWidget* w : std::initializer_list<QWidget*>{btnKeszarucikk, btnUjRendeles, btnRendelesek})
        w->setEnabled(cikk > 0);
    int rendelesek = 0;
    // The query runs only for a linked line and a group that is not hidden, which saves a round
    // trip on each scroll. isVisibleTo also gives the right answer before the form itself is on
    // screen.
    if (cikk > 0 && gbKeszaru->isVisibleTo(this))
        rendelesek = DefaultPgConnection()
                         ->QueryValue(L("select count(distinct f.kod) from karurendelfej f join karurendeltet t"
                                        " on t.rendelfej = f.kod where f.taska = $1 and t.cikk = $2"),
                                      {TaskaKod(), cikk})
                         .toInt();
    btnRendelesek->setText(rendelesek > 0 ? QString::asprintf("%d ", rendelesek) + Ford(L("rendelés"))
                                          : Ford(L("Rendelések")));
}

// Makes a new line from an existing finished-goods item: the item is picked first and its key is
// handed to the line dialog.
void TTaskaCikkForm::btnUjKeszaruClick()
{
    const TKeszaruNaplo n("btnUjKeszaruClick");
    if (TaskaKod() <= 0 || !KaruAlapertelmezesek() || !TaskaCikk::KeszaruProcok.CikkValasztas)
        return;
    int cikk = 0;
    if (!TaskaCikk::KeszaruProcok.CikkValasztas(cikk, F(FSzerkeszto->Taska, "partner")->AsInteger()) || cikk <= 0)
        return;
    // Where Csoport415 holds, the job bag's number is offered as the order number of the line;
    // elsewhere the dialog gets an empty one.
    const QString rendszam = TNyomdaProfil::Aktualis().Csoport415()
                                 ? F(FSzerkeszto->Taska, "taskaszam")->AsString()
                                 : QString();
    if (!UjTaskaCikk::TaskaCikkSzerkesztes(0, TaskaKod(), KovetkezoSorszam(), cikk, rendszam))
        return;
    Ujranyitas(0);
    Taskacikkek->Last();
}

// One button for both directions: a linked line is detached after a question, an unlinked one gets
// the item that the user picks.
void TTaskaCikkForm::btnHozzarendelClick()
{
    const TKeszaruNaplo n("btnHozzarendelClick");
    if (!VanSor(Taskacikkek) || F(Taskacikkek, "kod")->AsInteger() <= 0) {
        frmTervixMsgDialog::TervixErrorMessage(Ford(L("Nem jelölt ki táskacikket!")));
        return;
    }
    if (!KaruAlapertelmezesek())
        return;
    const int kod = F(Taskacikkek, "kod")->AsInteger();
    if (F(Taskacikkek, "keszarucikkkod")->AsInteger() > 0) {
        if (!KapcsolatTorlesKerdes())
            return;
        Kapcsolas(kod, 0);
    } else {
        int cikk = 0;
        if (!TaskaCikk::KeszaruProcok.CikkValasztas
            || !TaskaCikk::KeszaruProcok.CikkValasztas(cikk, F(FSzerkeszto->Taska, "partner")->AsInteger())
            || cikk <= 0)
            return;
        Kapcsolas(kod, cikk);
    }
    // Needed in both cases, since Kapcsolas writes past the query; it also brings the button
    // captions in line with the new state.
    Ujranyitas(kod);
}

void TTaskaCikkForm::btnTaskacikkbolClick()
{
    const TKeszaruNaplo n("btnTaskacikkbolClick");
    if (!VanSor(Taskacikkek) || !KaruAlapertelmezesek() || !TaskaCikk::KeszaruProcok.CikkLetrehozas)
        return;
    const int kod = F(Taskacikkek, "kod")->AsInteger();
    if (F(Taskacikkek, "keszarucikkkod")->AsInteger() > 0 && !KapcsolatTorlesKerdes())
        return;
    {
        // The link goes with the item: an item that no line names is not left.
        TPgTransaction tr(DefaultPgConnection());
        // The old link is cleared before the new item is made, and the transaction is handed to
        // the hook, so that the item and both link changes belong together.
        Kapcsolas(kod, 0);
        int cikk = 0;
        // A refused or failed creation leaves the block without Commit, so the clearing of the old
        // link above is not kept either.
        if (!TaskaCikk::KeszaruProcok.CikkLetrehozas(tr, cikk, kod, false, QString()) || cikk <= 0)
            return;
        Kapcsolas(kod, cikk);
        tr.Commit();
    }
    Ujranyitas(kod);
}

void TTaskaCikkForm::btnKeszarucikkClick()
{
    const TKeszaruNaplo n("btnKeszarucikkClick");
    if (VanSor(Taskacikkek) && F(Taskacikkek, "keszarucikkkod")->AsInteger() > 0
        && TaskaCikk::KeszaruProcok.CikkMegnyitas)
        TaskaCikk::KeszaruProcok.CikkMegnyitas(F(Taskacikkek, "keszarucikkkod")->AsInteger());
}

void TTaskaCikkForm::btnRendelesekClick()
{
    const TKeszaruNaplo n("btnRendelesekClick");
    if (!VanSor(Taskacikkek) || F(Taskacikkek, "keszarucikkkod")->AsInteger() <= 0) {
        frmTervixMsgDialog::TervixShowMessage(Ford(L("Nincs hozzárendelt készáru cikk!")));
        return;
    }
    if (TaskaCikk::KeszaruProcok.Rendelesek)
        TaskaCikk::KeszaruProcok.Rendelesek(F(Taskacikkek, "keszarucikkkod")->AsInteger());
    // Orders may have been added or removed in the window opened above, so the count on the button
    // is taken again.
    KeszaruGombok();
}

void TTaskaCikkForm::btnRendelMindClick()
{
    const TKeszaruNaplo n("btnRendelMindClick");
    if (TaskaKod() <= 0 || !TaskaCikk::KeszaruProcok.RendelMind)
        return;
    TaskaCikk::KeszaruProcok.RendelMind(TaskaKod());
    KeszaruGombok();
}

void TTaskaCikkForm::btnTizvaplenClick()
{
    if (TaskaKod() <= 0 || !DispatchHooks.VevoiCimkeProc)
        return;
    TDataSet* T = FSzerkeszto->Taska;
    if (VanSor(Taskacikkek))
        DispatchHooks.VevoiCimkeProc(F(T, "taskaszam")->AsString() + u'-' + F(Taskacikkek, "sorszam")->AsString(),
                                     F(Taskacikkek, "nev")->AsString(), F(Taskacikkek, "cikkszam")->AsString(),
                                     F(Taskacikkek, "dobozban")->AsString());
    else
        DispatchHooks.VevoiCimkeProc(F(T, "taskaszam")->AsString(), F(T, "cim")->AsString(),
                                     F(T, "cikkszam")->AsString(), F(T, "csomagolas")->AsString());
}

// Makes an article line from a part of the job bag. The user picks the part, then one of three
// weights, and the line is stored without a further dialog. Choosing no part or no weight writes
// nothing.
void TTaskaCikkForm::btnUjSorTagbolClick()
{
    if (TaskaKod() <= 0)
        return;
    // W: the part's whole paper weight in grams; a part of no kinds or
    // pieces has no weight per kind or piece.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr,
        L("select t.kod, cast(case when trim(coalesce(t.megj, '')) <> '' then t.megj when tt.nev = 'Nincs' then ''"
          " else coalesce(tt.nev, '') end as varchar(250)) as nev, t.fele, t.db, t.fele * t.db as fele_db,"
          " cast('db' as varchar(10)) as pld, t.meretx, t.merety, t.meretz, t.papirsuly, t.w as ossztomeg,"
          " t.w / nullif(t.fele, 0) as feletomeg, t.w / nullif(t.db, 0) as dbtomeg,"
          " t.w / nullif(t.fele * t.db, 0) as feledbtomeg"
          " from (select tag.kod, tag.megj, tag.tipus, tag.meretx, tag.merety, tag.meretz, tag.papirsuly,"
          " coalesce(tag.oldal, 1) as fele, coalesce(tag.db, 1) as db,"
          " tag.meretx / 100 * tag.merety / 100 * tag.papirsuly * coalesce(tag.db, 1) * coalesce(tag.oldal, 1) as w"
          " from tag join munka m on m.kod = tag.munka where m.taska = :taskaszam) t"
          " left join tagtip tt on tt.kod = t.tipus order by t.kod")));
    q->ParamByName(L("taskaszam"))->SetAsInteger(TaskaKod());
    q->Open();
    if (q->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(Ford(L("Nincs megjeleníthető tag!")));
        return;
    }
    const std::pair<const char*, const char*> cimek[] = {
        {"nev", "Megnevezés"}, {"pld", "Me. egység"}, {"fele", "Féle"}, {"db", "db"}, {"fele_db", "Féle*db"},
        {"meretx", "Méret X"}, {"merety", "Méret Y"}, {"meretz", "Méret Z"}, {"papirsuly", "Anyag g/m2"},
        {"ossztomeg", "össz. tömeg (g)"}, {"feletomeg", "féle - tömeg (g)"}, {"dbtomeg", "db - tömeg (g)"},
        {"feledbtomeg", "féle*db - tömeg (g)"}};
    for (const auto& [mezo, cim] : cimek)
        F(q.get(), mezo)->SetDisplayLabel(Ford(L(cim)));
    F(q.get(), "kod")->SetVisible(false);
    // The window works on q itself, so the row left current there is the part that the code below
    // reads.
    if (frmTervixSQLFuttatas::AdathalmazMutatasa(L("taskacikktagbol"),
                                                 Ford(L("Tag kiválasztása új táskacikk létrehozásához")), q.get(),
                                                 this, 0, 0, true, Ford(L("Részletek")), Ford(L("Info")), {}, {}, {},
                                                 {}, {}, {}, false, QString(), {})
        != mrOk)
        return;
    // The weight decides the quantity too: per kind, per piece, or both.
    const char* const sulyok[] = {"feletomeg", "dbtomeg", "feledbtomeg"};
    // Must keep the order of sulyok, since one index reads both. Quantity times weight gives the
    // whole weight in each case. A 21 x 30 part on 100 g/m2 paper with 2 kinds and 1000 pieces
    // weighs 12600 g: 2 at 6300 g, 1000 at 12.6 g or 2000 at 6.3 g.
    const char* const mennyisegek[] = {"fele", "db", "fele_db"};
    QStringList valasztek;
    for (const char* m : sulyok)
        valasztek << F(q.get(), m)->DisplayLabel() + L(": ") + QString::number(F(q.get(), m)->AsFloat()) + L(" g");
    int valasztott = -1;
    // The range check matters because the answer indexes two arrays of three elements.
    if (!frmGetValue::GetComboItemIndex(Ford(L("Termék tömeg")), Ford(L("Lehetséges tömegek")), valasztott, valasztek)
        || valasztott < 0 || valasztott > 2)
        return;
    TDataSet* T = FSzerkeszto->Taska;
    std::unique_ptr<TTervixQuery> c(CreateTervixQuery(nullptr, L("select * from taskacikkek where false"), true,
                                                      L("kod"), L("taskacikkek_kod_seq")));
    c->Open();
    c->Append();
    TDataSet* S = c.get();
    F(S, "taska")->SetAsInteger(TaskaKod());
    // Article number, vtsz, product fee, extent and order number come from the job bag; name, unit
    // and sizes come from the part.
    F(S, "cikkszam")->SetValue(F(T, "cikkszam")->Value());
    F(S, "vtsz")->SetValue(F(T, "vtsz")->Value());
    F(S, "nev")->SetValue(F(q.get(), "nev")->Value());
    F(S, "pld")->SetValue(F(q.get(), "pld")->Value());
    F(S, "termekdij")->SetValue(F(T, "termekdij")->Value());
    for (const char* m : {"meretx", "merety", "meretz"})
        F(S, m)->SetValue(F(q.get(), m)->Value());
    F(S, "terj")->SetValue(F(T, "terjedelem")->Value());
    F(S, "rendszam")->SetValue(F(T, "rendszam")->Value());
    F(S, "sorszam")->SetAsInteger(KovetkezoSorszam());
    F(S, "db")->SetAsFloat(F(q.get(), mennyisegek[valasztott])->AsFloat());
    F(S, "suly")->SetAsFloat(F(q.get(), sulyok[valasztott])->AsFloat());
    c->Post();
    Ujranyitas(0);
    Taskacikkek->Last();
}

namespace {

// A dispatch was written for the job bag: its to-do type 3 is touched.
void DiszpoTodo()
{
    // The set recorded so far is taken over, extended and written back, so types touched earlier
    // stay in it.
    TodoLezaras::TTaskaTodoTipusok t = TodoLezaras::TTaskaTodoTipusok(ErintettTodoTipusok);
    TodoLezaras::TaskaTodoTipusHozzaadasa(t, 3);
    ErintettTodoTipusok = t;
}

}  // namespace

// Writes a dispatch for the current line through the hook. The to-do type is recorded only when
// the hook reports success.
void TTaskaCikkForm::btnDiszporaClick()
{
    if (!VanSor(Taskacikkek) || !DispatchHooks.DiszpoFelvitelProc)
        return;
    // Read before the save, so the line and quantity passed on do not depend on what saving does
    // to the list.
    const int kod = F(Taskacikkek, "kod")->AsInteger();
    const double db = F(Taskacikkek, "db")->AsFloat();
    FSzerkeszto->TaskaMentesEsEllenorzes();
    int uj = 0;
    if (!DispatchHooks.DiszpoFelvitelProc(TaskaKod(), kod, db, uj))
        return;
    FSzerkeszto->DiszpoFrissites();
    DiszpoTodo();
}

// The first line's dispatch is made through the hook, which returns its key in uj. Each further
// line then gets a copy of that row with its own quantity, line key, note and weight, so the user
// fills in the common data once.
void TTaskaCikkForm::btnDiszpoMindClick()
{
    if (!VanSor(Taskacikkek) || !DispatchHooks.DiszpoFelvitelProc)
        return;
    FSzerkeszto->TaskaMentesEsEllenorzes();
    Taskacikkek->First();
    int uj = 0;
    // The fraction is cut off, not rounded: 1500.8 becomes 1500. The copies below treat their
    // quantities in the same way.
    if (!DispatchHooks.DiszpoFelvitelProc(TaskaKod(), F(Taskacikkek, "kod")->AsInteger(),
                                       std::trunc(F(Taskacikkek, "db")->AsFloat()), uj)
        || uj <= 0) {
        return;
    }
    // Recorded before the copies are made, because the first dispatch already exists even if
    // copying fails.
    DiszpoTodo();
    std::unique_ptr<TTervixQuery> forras(CreateTervixQuery(nullptr, L("select * from szallit where kod = :kod")));
    forras->ParamByName(L("kod"))->SetAsInteger(uj);
    forras->Open();
    std::unique_ptr<TTervixQuery> cel(
        CreateTervixQuery(nullptr, L("select * from szallit where false"), true, L("kod"), L("szallit_kod_seq")));
    cel->Open();
    {
        // Every further line's copy or none.
        TPgTransaction tr(DefaultPgConnection());
        // Starts with Next, since the first line has its dispatch already. With a single line the
        // loop does not run.
        for (Taskacikkek->Next(); !Taskacikkek->Eof(); Taskacikkek->Next()) {
            cel->Append();
            // As in btnMasolasClick, the key given by Append is restored after the copy, which
            // would otherwise bring the source dispatch's kod.
            const QVariant kulcs = F(cel.get(), "kod")->Value();
            cel->RekordMasolas(forras.get(), QString(), QString());
            F(cel.get(), "kod")->SetValue(kulcs);
            F(cel.get(), "pld")->SetAsFloat(std::trunc(F(Taskacikkek, "db")->AsFloat()));
            F(cel.get(), "taskacikk")->SetAsInteger(F(Taskacikkek, "kod")->AsInteger());
            F(cel.get(), "megjegyzes")->SetAsString(F(Taskacikkek, "cikkszam")->AsString() + u' '
                                                    + F(Taskacikkek, "nev")->AsString());
            F(cel.get(), "ekaer_suly")->SetValue(F(Taskacikkek, "suly")->Value());
            cel->Post();
        }
        tr.Commit();
    }
    FSzerkeszto->DiszpoFrissites();
}

namespace {

// Guard of the stock buttons: true only for a line linked to a stock article. In other cases, an
// empty list included, the user is told why nothing happens.
bool KeszletCikkes(TDataSet* Sor)
{
    if (VanSor(Sor) && F(Sor, "cikk_kod")->AsInteger() > 0)
        return true;
    frmTervixMsgDialog::TervixShowMessage(Ford(L("Ez a funkció csak készlet cikk-kel összekötött soroknál működik.")));
    return false;
}

}  // namespace

void TTaskaCikkForm::btnBeszRaktarraClick()
{
    if (!VanSor(Taskacikkek) || !KeszletCikkes(Taskacikkek) || !StockHooks.KeszletreVetelProc)
        return;
    const int kod = F(Taskacikkek, "kod")->AsInteger();
    const int eddig = int(std::trunc(F(Taskacikkek, "osszbedb")->AsFloat()));
    // Offers what has not come in yet: of 500 ordered with 200 received, 300 is the starting value
    // and the 200 is shown in the prompt. The user may change it; the input accepts 1 or more,
    // even if the difference itself is lower.
    int db = int(std::trunc(F(Taskacikkek, "db")->AsFloat())) - eddig;
    QString kerdes = Ford(L("Mennyiség"));
    if (eddig > 0)
        kerdes += L(" (") + Ford(L("eddig készletre vett: ")) + QString::number(eddig) + u')';
    if (!frmGetValue::GetIntegerValue(Ford(L("Cikk készletre vétel")), kerdes, db, false, 1, 2147483647))
        return;
    StockHooks.KeszletreVetelProc(TaskaKod(), F(FSzerkeszto->Taska, "partner")->AsInteger(),
                                  F(Taskacikkek, "cikk_kod")->AsInteger(), db, F(Taskacikkek, "ar")->AsFloat());
    // The reopening recomputes osszbedb, so the next booking offers the reduced remainder.
    Ujranyitas(kod);
}

void TTaskaCikkForm::btnBizonylatokClick()
{
    if (KeszletCikkes(Taskacikkek) && StockItemsHooks.CikkTortenetProc)
        StockItemsHooks.CikkTortenetProc(F(Taskacikkek, "cikk_kod")->AsInteger());
}

void TTaskaCikkForm::btnTerhelesekClick()
{
    // The article check comes first, so its message also appears when the hook is not set.
    if (KeszletCikkes(Taskacikkek) && PurchasingHooks.Cikk_Jovo_MegmutatasProc)
        PurchasingHooks.Cikk_Jovo_MegmutatasProc(F(Taskacikkek, "cikk_kod")->AsInteger(), 0);
}

namespace TaskaCikk {

// Starts out empty and is filled from outside. Without CikkLetrehozas the finished-goods group
// stays hidden, and the automatic linking can find existing items but not make new ones.
TKeszaruProcok KeszaruProcok;

// Links a line to a finished-goods item and returns the item's key, or 0 when nothing was linked.
// It tries the partner's earlier lines first, then an item with the composed number, and makes a
// new item last.
int KeszaruAutoKapcsolas(int Kod, bool Lehivasos)
{
    if (!TervixCommonTools::IsProgramKod(L("TERVIXPRO_DEV")) || TNyomdaProfil::Aktualis().KeszaruAutoKapcsolasNelkul()
        || GlobalOpcioTabla()->ReadInt(L("KeszaruCikk.CikkszamPrefix"), 0) != 1)
        return 0;
    TPgConnection* c = DefaultPgConnection();
    // Work of its own: refused inside a transaction already open.
    TPgTransaction tr(c);
    std::unique_ptr<TTervixQuery> sor(CreateTervixQuery(
        nullptr, L("select tc.cikkszam, coalesce(tc.keszarucikkkod, 0) as keszarucikkkod, t.partner,"
                   " coalesce(p.karucikkprefix, '') as prefix from taskacikkek tc join taska t on t.szam = tc.taska"
                   " left join partner p on p.code = t.partner where tc.kod = :kod")));
    sor->ParamByName(L("kod"))->SetAsInteger(Kod);
    sor->Open();
    const QString cikkszam = sor->IsEmpty() ? QString() : F(sor.get(), "cikkszam")->AsString();
    // A line without an article number has nothing to search by, and an existing link is not
    // replaced. A key that matches no line ends here too, through the empty number.
    if (cikkszam.isEmpty() || F(sor.get(), "keszarucikkkod")->AsInteger() > 0)
        return 0;
    const int partner = F(sor.get(), "partner")->AsInteger();
    // Prefix "AB" and article number "100" give "AB-100". The hyphen is added for an empty prefix
    // too, giving "-100".
    const QString szam = F(sor.get(), "prefix")->AsString() + u'-' + cikkszam;
    // The partner's lines of this number, the newest first.
    const QString sorok = L("from taskacikkek tc join taska t on t.szam = tc.taska where t.partner = $1"
                            " and tc.cikkszam = $2");
    // The line itself matches the partner and number but has no link yet, so the condition on
    // keszarucikkkod keeps it out. The outer coalesce turns "no row" into 0.
    int cikk = c->QueryValue(L("select coalesce((select tc.keszarucikkkod ") + sorok
                                 + L(" and tc.keszarucikkkod > 0 order by t.szam desc, tc.kod desc limit 1), 0)"),
                             {partner, cikkszam})
                   .toInt();
    // If several items carry the composed number, the one with the lowest key is taken, so
    // repeated calls agree.
    if (cikk <= 0)
        cikk = c->QueryValue(L("select coalesce((select kod from karucikk where cikkszam = $1 order by kod limit 1), 0)"),
                             {szam})
                   .toInt();
    if (cikk <= 0 && KeszaruProcok.CikkLetrehozas) {
        // The item is modelled on the partner's newest line with this number, which may be a line
        // other than Kod. The link written at the end still goes to Kod.
        const int forras = c->QueryValue(L("select coalesce((select tc.kod ") + sorok
                                             + L(" order by t.szam desc, tc.kod desc limit 1), 0)"),
                                         {partner, cikkszam})
                               .toInt();
        if (forras <= 0)
            return 0;
        QString hiba;
        // An exception from the hook is turned into the same outcome as a refusal. Its text goes
        // to the log; for a plain refusal hiba stays empty.
        try {
            if (!KeszaruProcok.CikkLetrehozas(tr, cikk, forras, Lehivasos, szam))
                cikk = 0;
        } catch (const std::exception& e) {
            cikk = 0;
            hiba = QString::fromUtf8(e.what());
        }
        if (cikk <= 0) {
            // Rolled back before the message is shown, so the transaction is not held open while
            // the user reads it.
            tr.Rollback();
            TervixNaplo::Naploz(L("Automatikus készáru cikk: ") + hiba);
            frmTervixMsgDialog::TervixErrorMessage(
                Ford(L("Nem sikerült automatikusan készáru cikket létrehozni ehhez a táskacikkhez!")));
            return 0;
        }
    }
    if (cikk <= 0)
        return 0;
    // Reached by all three ways of finding the item, so the link is written in one place and
    // committed together with a newly made item.
    c->ExecSQL(L("update taskacikkek set keszarucikkkod = $1 where kod = $2"), {cikk, Kod});
    tr.Commit();
    return cikk;
}

// Creates the form on first use and again after it has been destroyed; otherwise the existing one
// is returned.
TTaskaCikkForm* TaskaCikkForm()
{
    if (!GForm)
        GForm = CreateForm<TTaskaCikkForm>(nullptr);
    return GForm.data();
}

// Returns null when there is no form, for callers that must not create one just by asking.
TTaskaCikkForm* TaskaCikkFormHaVan()
{
    return GForm.data();
}

void TaskaCikkFormFelszabaditas()
{
    if (GForm) {
        TTaskaCikkForm* f = GForm.data();
        // Cleared before Free, so code that asks for the form while it is being destroyed gets
        // null and not the dying object.
        GForm = nullptr;
        f->Free();
    }
}

// Quantity times weight in grams, given in kilograms and cut to two decimals. For 333 pieces of
// 12.5 g that is 4162.5 g or 4.1625 kg; times 100 it is 416.25, cut to 416, which gives 4.16.
double SzamlaKg(double Db, double Suly)
{
    return double(TervixUtils::BiztonsagosTrunc(Db * Suly / 1000 * 100)) / 100;
}

// Adds the article number if there is one, and the order number only where it differs from the job
// bag's. "Doboz" with number "A1" and order "R7" gives "Doboz Cikkszám: A1" on a job bag of order
// R7; on one of order R9, " Rend.szám: R7" follows.
QString SzamlaNev(const QString& Nev, const QString& Cikkszam, const QString& Rendszam, const QString& TaskaRendszam)
{
    QString s = Nev;
    if (!Cikkszam.isEmpty())
        s += L(" Cikkszám: ") + Cikkszam;
    if (!Rendszam.isEmpty() && Rendszam != TaskaRendszam)
        s += L(" Rend.szám: ") + Rendszam;
    return s;
}

}  // namespace TaskaCikk
