/*
 * Builds the job-bag editor's page for customer orders and the price dialog opened from it. The
 * page works on two data sets it is given, the job bag and Data->VRtetel with the ordered items.
 * Adding items and pricing them write by SQL, so these handlers reread VRtetel and then call
 * SetVRT, which sums the items in the database and puts the total into the job-bag record.
 * Packages are bound in one transaction that checks each again under a row lock. Dispatch rows and
 * the confirmation both start from the items merged by Osszevonas.
 */
#include "finishedgoods/virel_vevoiform.h"

#include "finishedgoods/dmvirelgyek.h"
#include "finishedgoods/rvrvissza.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "hooks/stockitemshooks.h"
#include "jobbag/taska.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "stock/items/variant/bizonylat_egyseg_kivalaszto.h"
#include "ui/guidatamodule.h"
#include "ui/kxquickreptools.h"

#include <QAbstractButton>
#include <QFile>

#include <cmath>
#include <memory>

#include "platform/core/utf8.h"

namespace {

const char* const CArFormatum = ",0.00;-,0.00";

TDataSource* Forras(QObject* Owner, const char* Nev, TDataSet* d)
{
    auto* s = new TDataSource(Owner);
    s->setObjectName(L(Nev));
    s->SetDataSet(d);
    return s;
}

// Prices shown as money.
void ArFormatum(TDataSet* d)
{
    // A data set without a numeric "ar" field is left alone, because the cast then gives null.
    if (auto* ar = dynamic_cast<TNumericField*>(d->FindField(L("ar"))))
        ar->SetDisplayFormat(L(CArFormatum));
}

// The lists show the name and store the code. The fixed style allows only a choice from the list,
// so no unknown code can be typed in.
void Lista(TcxLookupComboBox* c, TDataSource* s)
{
    c->SetListSource(s);
    c->SetKeyFieldNames(L("kod"));
    c->SetListColumns({{L("nev"), QString()}});
    c->SetDropDownListStyle(lsFixedList);
    c->SetShowHeader(false);
}

// The job bag's items merged into runs of consecutive serials.
void Osszevonas(QObject* Owner, int Szam, TTervixQuery* Osszesen)
{
    // Without the shared data module a local one does the work and is gone on return. The result
    // goes into the caller's query, so the caller decides how long it lives.
    if (GuiAdatmodul) {
        GuiAdatmodul->VRTetelTabla(Owner, Szam, Osszesen);
        return;
    }
    TGuiAdatmodul g;
    g.VRTetelTabla(Owner, Szam, Osszesen);
}

}  // namespace

namespace VirelVevoi {

// Packages with a quantity above 0 that an active item ties to a job bag not cancelled; an empty
// storno counts as not cancelled. It takes no locks and may be out of date by the time the user
// has chosen, which is why CsomagokKotese checks again.
QStringList LekotottCsomagok()
{
    const QString f = L("False"), t = L("True");
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L(" select csomag from vrtetel  left join taska on (taska.szam = vrtetel.taska) "
                   " where  (taska.szam is not null) and (coalesce(taska.storno, ") +
                     f + L(") = ") + f + L(") ") + L(" and (vrtetel.aktiv = ") + t + L(") ") + L(" and ") +
                     L(" csomag in ") + L(" (select kod from ") + L("cikk_egyseg") + L(" where mennyiseg > 0) ")));
    q->Open();
    QStringList r;
    for (q->First(); !q->Eof(); q->Next())
        r << q->FieldByName(L("csomag"))->AsString();
    return r;
}

// Binds all the packages or none: the commit is reached only after every one has passed both
// checks, and the first that fails ends the call with an exception naming it.
int CsomagokKotese(int Szam, int Cikk, const QStringList& Csomagok)
{
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    int db = 0;
    for (const QString& kod : Csomagok) {
        const int k = kod.toInt();
        // The package row's lock orders the bindings of every workstation;
        // whatever another one bound before is seen after it.
        const int van = c->QueryValue(L("select count(*) from (select kod from cikk_egyseg"
                                        " where kod=$1 and cikk_kod=$2 for update) s"),
                                      {k, Cikk})
                            .toInt();
        if (van != 1)
            throw Exception(L("A csomag nem található: ") + kod);
        // Has to follow the lock: asked earlier, it could miss a binding that another workstation
        // commits while this one waits.
        const int foglalt = c->QueryValue(L("select count(*) from vrtetel inner join taska on taska.szam = vrtetel.taska"
                                            " where vrtetel.csomag=$1 and vrtetel.aktiv and not taska.storno"),
                                          {k})
                                .toInt();
        if (foglalt > 0)
            throw Exception(L("A csomag már egy másik vevői rendeléshez tartozik: ") + kod);
        // Article, quantity and serials are copied from the package row, which is still locked, so
        // the item agrees with the package at the commit. No price is given here; btnArClick sets
        // it later.
        c->ExecSQL(L("insert into vrtetel (cikk, taska, db, sorszamtol, sorszamig, csomag)"
                     " select cikk_kod, $2, mennyiseg, sorsz_tol, sorsz_ig, kod from cikk_egyseg where kod=$1"),
                   {k, Szam});
        ++db;
    }
    tr.Commit();
    return db;
}

// Ar goes in as the starting price and is changed only on OK. Lezaras runs after Cancel too, so
// edits to the list prices and the customer's own price are kept either way; Cancel merely leaves
// the order's price as it was.
bool VR_Termek_Ar(int Partner, int Cikk, double& Ar)
{
    std::unique_ptr<TVRtermekarForm> f(CreateForm<TVRtermekarForm>(Partner, Cikk, Ar, nullptr));
    f->Megjelenes();
    const bool ok = f->ShowModal() == mrOk;
    f->Lezaras();
    if (ok)
        Ar = f->Ar();
    return ok;
}

void Virel_Vevoi_Lap(TTaskaForm* Form, TVirelData* Data)
{
    auto* f = CreateForm<TVirel_vevoiForm>(Form->Taska, Data, nullptr);
    // Szerkeszto is set after the constructor has connected the buttons, so the handlers that use
    // it test it when they are clicked.
    f->Szerkeszto = Form;
    Form->TelepitesiLap(f, QString(), L("vrtaska"), L("VR táska"));
}

}  // namespace VirelVevoi

TVirel_vevoiForm::TVirel_vevoiForm(TDataSet* ATaska, TVirelData* AData, QObject* AOwner)
    : TTervixDevExForm(AOwner), Data(AData)
{
    dsTaska = Forras(this, "dsTaska", ATaska);
    // The order's value, for example 100 pieces at 12.5 and 40 at 30 give 2450. SQL's sum skips
    // items without a price, and is null when there is no priced item at all.
    SumVR = CreateTervixQuery(this, L("select sum(db*ar) as total from vrtetel where taska=:szam"));
    SumVR->setObjectName(L("SumVR"));
    qKateg = CreateTervixQuery(this, L("select kod, nev from taskateg order by nev"));
    qFelhasznalo = CreateTervixQuery(this, L("select kod, nev from felhasznalo where not torol order by nev"));
    dsKateg = Forras(this, "dsKateg", qKateg);
    dsFelhasznalo = Forras(this, "dsFelhasznalo", qFelhasznalo);
    setupUi(this);
    tvTermekek = CreateGridView(cxGrid1, L("tvTermekek"), Data->VRtetelSource,
                                {{"cikkszam", "Cikkszám"},
                                 {"cikknev", "Megnevezés"},
                                 {"db", "Db"},
                                 {"sorszamtol", "Sorszámtól"},
                                 {"sorszamig", "Sorszámig"},
                                 {"vtsz", "Vtsz"},
                                 {.FieldName = L("ar"), .Caption = L("Egységár"), .DisplayFormat = L(CArFormatum)},
                                 {"aktiv", "Állapot"},
                                 {.FieldName = L("kod"), .Visible = false}},
                                {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("kod"),
                                 .ColumnPrefix = L("colVR")});
    cbFizmod->SetItems({L("átutalással (számla kelte után 8 nap)"), L("átutalással (számla kelte után 15 nap)"),
                        L("átutalással (számla kelte után 30 nap)"), L("átutalással (számla kelte után 60 nap)"),
                        L("készpénzzel")});
    Lista(cbKateg, dsKateg);
    Lista(cbGyekes, dsFelhasznalo);
    Lista(cbKereskedo, dsFelhasznalo);
    qKateg->Open();
    qFelhasznalo->Open();
    // The query belongs to Data and can be reopened from elsewhere, so the price format is
    // attached to its opening. It may also be open already, with that event past, hence the direct
    // call below.
    FArFigyelo = Data->VRtetel->AfterOpen.AddListener(ArFormatum);
    if (!Data->VRtetel->Active())
        Data->VRtetel->Open();
    ArFormatum(Data->VRtetel);
    // Passing this as the context ends the connection with the form, so no click can reach a
    // destroyed page.
    const auto gomb = [this](QAbstractButton* b, std::function<void()> f) {
        connect(b, &QAbstractButton::clicked, this, [f = std::move(f)] { f(); });
    };
    gomb(btnUjTermek, [this] { btnUjTermekClick(); });
    gomb(btnAr, [this] { btnArClick(); });
    gomb(btnTetelTorles, [this] { btnTetelTorlesClick(); });
    gomb(btnDiszpora, [this] { btnDiszporaClick(); });
    gomb(btnVisszaigazolas, [this] { btnVisszaigazolasClick(0); });
    gomb(btnEmail, [this] { btnVisszaigazolasClick(1); });
    gomb(btnFrissites, [this] { btnFrissitesClick(); });
    // This button and several below have no logic of their own: they press the editor's button of
    // the given name, so the work is done in one place.
    gomb(btnMegrendelonek, [this] { SzerkesztoGomb(L("btnujdiszpo")); });
    gomb(btnDiszpoLap, [this] {
        if (Szerkeszto)
            Szerkeszto->pageFo->setCurrentWidget(Szerkeszto->pageDiszpo);
    });
    gomb(btnTaskaTorles, [this] { SzerkesztoGomb(L("btnTaskatorles")); });
    gomb(btnUjEsemeny, [this] { SzerkesztoGomb(L("btnCrm")); });
    gomb(btnKapcsEsemenyek, [this] { SzerkesztoGomb(L("btnCRM2")); });
    gomb(btnVisszamondva, [this] { SzerkesztoGomb(L("btnVisszamondva")); });
    cbKateg->OnClick = [this](QObject*) {
        if (Szerkeszto)
            Szerkeszto->SetTermekKateg();
    };
}

TVirel_vevoiForm::~TVirel_vevoiForm()
{
    // The query outlives the page, and without the removal each page opened would leave another
    // listener on it.
    if (Data)
        Data->VRtetel->AfterOpen.RemoveListener(FArFigyelo);
}

TDataSet* TVirel_vevoiForm::Taska() const { return dsTaska->DataSet(); }

// Gives 0 when there is no job-bag record; the handlers that add items, dispatch or confirm take 0
// as the sign to do nothing.
int TVirel_vevoiForm::Szam() const
{
    TDataSet* t = Taska();
    return t && t->Active() && !t->IsEmpty() ? t->FieldByName(L("szam"))->AsInteger() : 0;
}

// Brings the job bag's value into line with its items, so it is called after each change to them.
// The total is computed in the database, which means that the items must be stored there first.
// The result stays in the record's edit buffer; it is not posted here.
void TVirel_vevoiForm::SetVRT()
{
    TDataSet* t = Taska();
    if (!t || !t->Active() || t->IsEmpty())
        return;
    SumVR->Close();
    SumVR->ParamByName(L("szam"))->SetAsInteger(Szam());
    SumVR->Open();
    // Fields can be written only in edit or insert state. A record already in one of these is left
    // in it, so the user's other changes are kept.
    if (t->State() == dsBrowse)
        t->Edit();
    TField* total = SumVR->FieldByName(L("total"));
    // No items: the value is 0, not empty.
    if (total->IsNull())
        t->FieldByName(L("ear"))->SetAsInteger(0);
    else
        t->FieldByName(L("ear"))->SetValue(total->AsVariant());
    // Set at every recalculation, even when the total is 0.
    t->FieldByName(L("szamlazni"))->SetAsInteger(1);
}

void TVirel_vevoiForm::btnUjTermekClick()
{
    const int szam = Szam();
    int cikk = 0;
    // Ends without a change when there is no job bag, when no article chooser is installed in the
    // hook, or when the user chooses nothing.
    if (szam == 0 || !StockItemsHooks.Cikk_Valasztas || !StockItemsHooks.Cikk_Valasztas(cikk, false))
        return;
    // An empty tiltott counts as allowed. The check comes before the packages are offered, so no
    // time is spent choosing from a forbidden article.
    if (GlobalPgConnection->QueryValue(L("select coalesce(tiltott, false) from cikk where kod=$1"), {cikk}).toBool()) {
        frmTervixMsgDialog::TervixShowMessage(L("A cikk tiltott, ezért nem használható Vevői Rendeléshez!"));
        return;
    }
    const QStringList lekotott = VirelVevoi::LekotottCsomagok();
    QStringList kodok;
    if (!Bizonylat_Egyseg_Kivalaszto::Csomagok_Kivalasztasa(cikk, &lekotott, 0, tkbmesz_Nincs, 0, true, kodok))
        return;
    // Throws if a package was taken after the list was read; the refresh and the new total are
    // then skipped, as nothing has been committed.
    VirelVevoi::CsomagokKotese(szam, cikk, kodok);
    // The rows were inserted by SQL and the open query does not know them until it is read again.
    btnFrissitesClick();
    SetVRT();
}

void TVirel_vevoiForm::btnArClick()
{
    TTervixQuery* v = Data->VRtetel;
    if (!v->Active() || v->IsEmpty())
        return;
    const int cikk = v->FieldByName(L("cikk"))->AsInteger();
    double ar = v->FieldByName(L("ar"))->AsFloat();
    if (!VirelVevoi::VR_Termek_Ar(Taska()->FieldByName(L("partner"))->AsInteger(), cikk, ar))
        return;
    // The price belongs to the article within the job bag, not to one row: with three packages of
    // an article on three rows, a price of 25 set from any of them goes to all three.
    GlobalPgConnection->ExecSQL(L("update vrtetel set ar=$1 where taska=$2 and cikk=$3"), {ar, Szam(), cikk});
    btnFrissitesClick();
    SetVRT();
}

void TVirel_vevoiForm::btnTetelTorlesClick()
{
    TTervixQuery* v = Data->VRtetel;
    if (!v->Active() || v->IsEmpty())
        return;
    // An active item bound to a package takes two confirmations, this one and the general one
    // below; an inactive item takes only the second.
    if (v->FieldByName(L("aktiv"))->AsBoolean() &&
        !frmTervixMsgDialog::TervixQuestion(L("Az adott VR rendelés tétel hozzá van kapcsolva egy csomaghoz és "
                                              "aktív.Biztos, hogy törölni szeretné?")))
        return;
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kiválasztott tételt?")))
        return;
    // Deleted through the data set, so unlike the SQL changes it needs no rereading before the
    // total.
    v->Delete();
    SetVRT();
}

void TVirel_vevoiForm::btnDiszporaClick()
{
    const int szam = Szam();
    if (szam == 0 || !frmTervixMsgDialog::TervixQuestion(L("Valóban felveszi a tételeket a diszpó listára")))
        return;
    // The query's text is only a starter, since a query has to exist for Osszevonas to fill with
    // the merged rows.
    std::unique_ptr<TTervixQuery> osszesen(CreateTervixQuery(nullptr, L("select 1")));
    Osszevonas(this, szam, osszesen.get());
    TTervixPartnerData* p = TervixCommonTools::GetPartnerData(Taska()->FieldByName(L("partner"))->AsInteger());
    // The dispatch list is a read-only view: the rows are written by one
    // statement, in the runs' order, and the list read again.
    std::vector<TPgRowValues> sorok;
    for (osszesen->First(); !osszesen->Eof(); osszesen->Next()) {
        const auto o = [&osszesen](const char* m) { return osszesen->FieldByName(L(m)); };
        const QString nev = o("cikknev")->AsString();
        // The article's name fills both memo and megjegyzes. The quantity is read as a
        // floating-point number and cut to a whole one towards zero, so 250.9 would go over as
        // 250.
        sorok.push_back({{L("taskaszam"), szam},
                         {L("ceg"), p->daCegnev()},
                         {L("varos"), p->daVaros()},
                         {L("utca"), p->daUtca()},
                         {L("isz"), p->daIsz()},
                         {L("pld"), int(std::trunc(o("db")->AsFloat()))},
                         {L("sorszamtol"), o("sorszamtol")->AsVariant()},
                         {L("sorszamig"), o("sorszamig")->AsVariant()},
                         {L("memo"), nev},
                         {L("megjegyzes"), nev}});
    }
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    PgInsertRows(c, L("szallit"), sorok);
    tr.Commit();
    // Reopened after the commit, so that the list reads the rows just written.
    if (Szerkeszto)
        Szerkeszto->TaskaDiszpo()->ListaMegnyitas(szam);
    osszesen->Close();
}

// Tag 0 shows the report on screen; any other value sends it as an HTML file by e-mail. Both use
// the same report, whose own query is filled with the merged items first and closed at the end.
void TVirel_vevoiForm::btnVisszaigazolasClick(int Tag)
{
    const int szam = Szam();
    if (szam == 0)
        return;
    std::unique_ptr<TRVrVisszaForm> r(new TRVrVisszaForm(Taska(), Szerkeszto));
    Osszevonas(r.get(), szam, r->Osszesen);
    if (Tag == 0) {
        kxquickreptools::PreviewReportModal(r->Report);
    } else {
        const int nev = Taska()->FieldByName(L("nev"))->AsInteger();
        // The address comes from the job bag's contact; with no contact chosen it is left empty
        // and the message is still prepared.
        const QString email = nev > 0 ? TervixCommonTools::GetNevData(nev)->daEmail() : QString();
        const QString fajl = r->CreateHTML();
        // An empty file name means that there is nothing to attach, so no message is made.
        // Otherwise the file is deleted once the sending call returns, so that call must be
        // finished with it by then.
        if (!fajl.isEmpty()) {
            TervixUtils::MAPILevelKuldesNaplozva(L("visszaigazolás"), QString(), fajl, QString(), email, email, false,
                                                 nullptr, this);
            QFile::remove(fajl);
        }
    }
    r->Osszesen->Close();
}

// Serves the button, and also the handlers that have changed items by SQL.
void TVirel_vevoiForm::btnFrissitesClick() { TervixUtils::FrissitesGridPozicioval(Data->VRtetel, tvTermekek); }

void TVirel_vevoiForm::SzerkesztoGomb(const QString& Nev)
{
    if (!Szerkeszto)
        return;
    // The button is found by its object name: if it is renamed in the editor, the click here does
    // nothing and no error appears. click() runs the editor's own handler and, as Qt defines it,
    // has no effect on a disabled button.
    if (auto* b = Szerkeszto->findChild<QAbstractButton*>(Nev))
        b->click();
}

// Offers two sources for the item's price, the article's list prices by quantity and the
// customer's own price. Megjelenes has to be called before the dialog is shown and Lezaras after
// it, as the constructor opens no query and the destructor stores nothing.
TVRtermekarForm::TVRtermekarForm(int APartner, int ACikk, double AAr, QObject* AOwner)
    : TTervixDevExForm(AOwner), Partner(APartner), Cikk(ACikk)
{
    qArak = CreateTervixQuery(this, L("select * from cikkarak where cikk = :cikk order by db"), true, L("kod"),
                              L("cikkarak_kod_seq"));
    qArak->setObjectName(L("qArak"));
    // A row added in the grid gets the article's code, which the user cannot see there; without it
    // the row would not come back under this article.
    qArak->OnNewRecord = [this](TDataSet* d) { d->FieldByName(L("cikk"))->SetAsInteger(Cikk); };
    qArak->AfterOpen = ArFormatum;
    dsArak = Forras(this, "dsArak", qArak);
    setupUi(this);
    // Unlike the page's grid this one can be edited, with rows appended and inserted in place.
    tvArak = CreateGridView(cxGrid1, L("tvArak"), dsArak,
                            {{.FieldName = L("db"), .Caption = L("Dbtól"), .DisplayFormat = L(",0.####")},
                             {.FieldName = L("ar"), .Caption = L("Ár"), .DisplayFormat = L(CArFormatum)}},
                            {.Appending = true, .Inserting = true, .KeyFieldNames = L("kod"),
                             .ColumnPrefix = L("colAr")});
    for (TcxCurrencyEdit* e : {edEgyedi, edAr})
        e->SetDisplayFormat(L(CArFormatum));
    // The dialog starts from the item's present price, so OK without a choice returns it.
    edAr->SetValue(AAr);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnTorles, &QAbstractButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnValasztLista, &QAbstractButton::clicked, this, [this] { btnValasztListaClick(); });
    connect(btnValasztEgyedi, &QAbstractButton::clicked, this, [this] { btnValasztEgyediClick(); });
}

TVRtermekarForm::~TVRtermekarForm() = default;

void TVRtermekarForm::Megjelenes()
{
    qArak->Close();
    qArak->ParamByName(L("cikk"))->SetAsInteger(Cikk);
    qArak->Open();
    // The coalesce stands around a subquery, so a value comes back even when the customer has no
    // price stored: the field then shows 0.
    edEgyedi->SetValue(GlobalPgConnection
                           ->QueryValue(L("select coalesce((select ar from egyediar where partner=$1 and cikk=$2), 0)"),
                                        {Partner, Cikk})
                           .toDouble());
}

void TVRtermekarForm::Lezaras()
{
    // The last grid row may still be in edit state when the dialog closes; it is posted here
    // because closing the query would drop it.
    if (qArak->Active() && (qArak->State() == dsEdit || qArak->State() == dsInsert))
        qArak->Post();
    qArak->Close();
    const double egyedi = edEgyedi->Value();
    // 0 stands for no individual price, so nothing is written, and a price stored earlier stays as
    // it is.
    if (egyedi <= 0)
        return;
    // One statement: stored when there is none, changed when it differs.
    GlobalPgConnection->ExecSQL(L("insert into egyediar (partner, cikk, ar) values ($1, $2, $3)"
                                  " on conflict (partner, cikk) do update set ar = excluded.ar"
                                  " where egyediar.ar is distinct from excluded.ar"),
                                {Partner, Cikk, egyedi});
}

void TVRtermekarForm::btnTorlesClick()
{
    if (!qArak->Active() || qArak->IsEmpty())
        return;
    if (frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt sort?")))
        qArak->Delete();
}

// Takes the price of the row the user stands on. The order's quantity is not compared with the
// row's db, so picking the right step is up to the user.
void TVRtermekarForm::btnValasztListaClick()
{
    if (qArak->Active() && !qArak->IsEmpty())
        edAr->SetValue(qArak->FieldByName(L("ar"))->AsFloat());
}

// Uses the value as it is in the field, even if just typed in; Lezaras stores it only later.
void TVRtermekarForm::btnValasztEgyediClick() { edAr->SetValue(edEgyedi->Value()); }

double TVRtermekarForm::Ar() const { return edAr->Value(); }
