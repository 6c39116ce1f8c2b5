/*
 * Edits the products, their price bands, the list items and the paper discounts, each through its
 * own query, data source and grid. The products lead: when their cursor moves or their query
 * opens, the band query is reopened with the current product's key. Edits stay pending in the
 * queries until a handler posts them, which happens before an action that changes the record,
 * copies rows or closes the window. After closing, the costing module's paper bands are refreshed
 * from the saved data.
 */
#include "quotes/termekek.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/mtetel.h"

#include <QGroupBox>
#include "platform/core/utf8.h"

namespace {

TTervixQuery* Lekerdezes(QObject* Owner, const char* Nev, const char* Sql, const char* Kulcs, const char* Szekvencia)
{
    // A null sequence name becomes an empty string: such a table gets its key elsewhere, as the
    // products do in their BeforePost handler.
    TTervixQuery* q = CreateTervixQuery(Owner, L(Sql), true, L(Kulcs), Szekvencia ? L(Szekvencia) : QString());
    q->setObjectName(L(Nev));
    q->SetDefaultValues(true);
    return q;
}

TDataSource* Forras(QObject* Owner, const char* Nev, TDataSet* d)
{
    auto* s = new TDataSource(Owner);
    s->setObjectName(L(Nev));
    s->SetDataSet(d);
    return s;
}

// Posts a pending insert or edit; a closed query or one that is merely browsing is left alone, so
// it can be called at any time.
void Mentes(TDataSet* d)
{
    if (d->Active() && d->State() != dsBrowse)
        d->Post();
}

}  // namespace

TTermekekForm::TTermekekForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    qTermekek = Lekerdezes(this, "qTermekek", "select * from termekek order by nev, kod", "kod", nullptr);
    // The products' keys have no sequence: the next one is taken at the post.
    qTermekek->BeforePost.AddListener([](TDataSet* d) {
        // Applies to new rows without a key; an edited product keeps its own. An empty table gives
        // 0 + 1 = 1, and a highest key of 41 gives 42.
        TField* kod = d->FieldByName(L("kod"));
        if (d->State() != dsInsert || !kod->IsNull())
            return;
        QVariant v;
        TervixQuery::GetSQLValue(L("select coalesce(max(kod), 0) + 1 as kod from termekek"), L("kod"), v);
        kod->SetAsInteger(v.toInt());
    });
    qTermekar = Lekerdezes(this, "qTermekar", "select * from termekar where kod=:kod order by pld, id", "id",
                           "termekar_id_seq");
    // The band query is filtered by product, so a new band must carry the current product's key or
    // it would vanish at the next reopening.
    qTermekar->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(L("kod"))->SetAsInteger(qTermekek->FieldByName(L("kod"))->AsInteger());
    };
    qListaar = Lekerdezes(this, "qListaar", "select * from listaar order by nev, id", "id", "listaar_id_seq");
    qPapirsav = Lekerdezes(this, "qPapirsav", "select * from papirsav order by ivtol, kod", "kod", "papirsav_kod_seq");
    dsTermekek = Forras(this, "dsTermekek", qTermekek);
    dsTermekar = Forras(this, "dsTermekar", qTermekar);
    dsListaar = Forras(this, "dsListaar", qListaar);
    dsPapirsav = Forras(this, "dsPapirsav", qPapirsav);
    setupUi(this);
    cbArkepzes->SetItems({L("Sávos"), L("Sávon belül arányos")});
    cbArkepzes->SetDropDownListStyle(lsFixedList);
    // This grid is read-only, as the name is entered through the value dialog; the band grid below
    // takes new rows directly.
    tvTermekek = CreateGridView(grdTermekek, L("tvTermekek"), dsTermekek, {{"nev", "Megnevezés", "colTNev", 260}},
                                {.GroupByBox = true, .Editing = false});
    const TGridColumns tvTermekarOszlopok = {{"pld", "Pld", "colPld", 90}, {"ar", "Ár", "colAr", 90}};
    tvTermekar = CreateGridView(grdTermekar, L("tvTermekar"), dsTermekar, tvTermekarOszlopok,
                                {.GroupByBox = true, .Appending = true, .Inserting = true});
    const TGridColumns tvListaarOszlopok = {{"nev", "Megnevezés", "colLNev", 200}, {"ar", "Egységár", "colLAr", 90}};
    tvListaar = CreateGridView(grdListaar, L("tvListaar"), dsListaar, tvListaarOszlopok, {.GroupByBox = true});
    const TGridColumns tvPapirsavOszlopok = {
        {"ivtol", "Ívtől", "colIvtol", 80}, {"m2tol", "m2-től", "colM2tol", 80}, {"szazalek", "%", "colSzazalek", 60}};
    tvPapirsav = CreateGridView(grdPapirsav, L("tvPapirsav"), dsPapirsav, tvPapirsavOszlopok, {.GroupByBox = true});
    for (TcxGridDBTableView* v : {tvTermekek, tvTermekar, tvListaar, tvPapirsav})
        v->SetColumnsCustomized(true);
    // The two sections are not offered; their tables still open.
    grpEgyeb->setVisible(false);
    grpPapir->setVisible(false);
    qTermekek->AfterScroll.AddListener([this](TDataSet*) { SavokNyitasa(); });
    qTermekek->AfterOpen.AddListener([this](TDataSet*) { SavokNyitasa(); });
    // The pricing mode belongs to the product record and is saved when the combo box is left.
    cbArkepzes->OnExit = [this](QObject*) { ArkepzesExit(); };
    connect(btnUjSor, &QPushButton::clicked, this, [this] { UjSorModositasClick(0); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { UjSorModositasClick(1); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { MasolasClick(); });
    connect(btnSavTorles, &QPushButton::clicked, this, [this] { SavTorlesClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TTermekekForm::~TTermekekForm()
{
    // The widgets are destroyed after this body, so the exit handler and the grids' data sources
    // are detached while the queries still exist.
    cbArkepzes->OnExit = nullptr;
    for (TcxGridDBTableView* v : {tvTermekek, tvTermekar, tvListaar, tvPapirsav})
        v->DataController()->SetDataSource(nullptr);
}

void TTermekekForm::Megnyitas()
{
    // The band query is missing from the list because opening the products opens it, through their
    // AfterOpen listener.
    for (TTervixQuery* q : {qTermekek, qListaar, qPapirsav})
        if (!q->Active())
            q->Open();
}

void TTermekekForm::SavokNyitasa()
{
    // A product being inserted may have no key yet, so its bands have to wait; UjSorModositasClick
    // calls this method again after the post.
    if (qTermekek->State() == dsInsert)
        return;
    // Keys made by this form start at 1, so -1 opens an empty band list when there is no product.
    const int kod = qTermekek->IsEmpty() ? -1 : qTermekek->FieldByName(L("kod"))->AsInteger();
    // A pending band still belongs to the product being left and must be posted before the
    // parameter changes. The reopening is skipped when the key is the same: going from product 7
    // to 8 reloads, while an edit of 7 keeps the band grid's position.
    Mentes(qTermekar);
    if (!qTermekar->Active() || qTermekar->ParamByName(L("kod"))->AsInteger() != kod)
        TervixQuery::ReopenByParam(qTermekar, L("kod"), kod, true);
}

void TTermekekForm::ArkepzesExit()
{
    Mentes(qTermekek);
}

void TTermekekForm::UjSorModositasClick(int Tag)
{
    Mentes(qTermekek);
    if (Tag == 1) {
        if (qTermekek->IsEmpty())
            return;
        qTermekek->Edit();
    } else {
        qTermekek->Append();
    }
    // The dialog edits the record opened above, so cancelling it undoes either the new row or the
    // change of name.
    if (!MTetel::MezoErtekBevitel(dsTermekek, L("nev"))) {
        qTermekek->Cancel();
        return;
    }
    qTermekek->Post();
    SavokNyitasa();
}

void TTermekekForm::TorlesClick()
{
    if (qTermekek->IsEmpty())
        return;
    // Pending bands are saved while their product still exists. Afterwards another product may be
    // current, hence the check of the bands even if the deletion was declined.
    Mentes(qTermekar);
    TervixUtils::SorTorlesKerdessel(qTermekek);
    SavokNyitasa();
}

void TTermekekForm::MasolasClick()
{
    if (qTermekek->IsEmpty())
        return;
    // RowCopy gets table names and keys, not the open queries, so whatever is still being edited
    // must be in the database before it runs.
    Mentes(qTermekek);
    Mentes(qTermekar);
    const int regi = qTermekek->FieldByName(L("kod"))->AsInteger();
    const QString nev = qTermekek->FieldByName(L("nev"))->AsString();
    qTermekek->DupeRekord();
    qTermekek->FieldByName(L("nev"))->SetAsString(nev.trimmed() + L(" (*)"));
    qTermekek->Post();
    // Read after the post, because the BeforePost handler fills in a missing key there.
    const int uj = qTermekek->FieldByName(L("kod"))->AsInteger();
    TervixCommonTools::RowCopy(L("termekar"), L("kod"), L("id"), regi, uj);
    // Reopened directly and not through SavokNyitasa, which would do nothing if the query already
    // stood on this key, and the copied bands would not appear.
    TervixQuery::ReopenByParam(qTermekar, L("kod"), uj, true);
}

void TTermekekForm::SavTorlesClick()
{
    if (!qTermekar->Active() || qTermekar->IsEmpty())
        return;
    // A band the database refuses to delete stays, without a word.
    try {
        qTermekar->Delete();
    } catch (const Exception& e) {
        // The refusal goes to the log, and an unfinished state is cancelled so that the grid
        // remains usable.
        TervixNaplo::NaplozHiba(e.Message());
        if (qTermekar->State() != dsBrowse)
            qTermekar->Cancel();
    }
}

void TTermekekForm::DoClose(TCloseAction& Action)
{
    for (TTervixQuery* q : {qTermekek, qTermekar, qListaar, qPapirsav})
        Mentes(q);
    // Comes after the saves, so that the costing module's local copy is refreshed from the rows as
    // they were just stored.
    GetGyekData()->RefreshLocalPapirsav();
    TTervixDevExForm::DoClose(Action);
}

namespace Termekek {

void TermekekMegnyitas()
{
    TTermekekForm f;
    f.Megnyitas();
    f.ShowModal();
}

}  // namespace Termekek
