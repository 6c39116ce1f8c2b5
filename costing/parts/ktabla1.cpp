/*
 * Adds a board row to a calculation: the user picks an item type, then either a material from that
 * type's list or a stock article. The caller hands over both data sets through SetKTabla before
 * showing the dialog. Both ways then run alike: append a row, set its type, fill it, open the row
 * editor on it, and post or cancel by the answer. The dialog closes with mrOk only once a row has
 * been posted.
 */
#include "costing/parts/ktabla1.h"

#include "costing/editor/setpapir.h"
#include "costing/parts/kotanyag.h"
#include "costing/parts/ktabla.h"
#include "costing/parts/ujktabla.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include "hooks/stockitemshooks.h"

TKTabla1Form::TKTabla1Form(QObject* AOwner)
    : TTervixDevExForm(AOwner), FTipusok(std::make_unique<TClientDataSet>())
{
    setupUi(this);
    FTipusok->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    FTipusok->FieldDefs().Add(QStringLiteral("nev"), ftString, 40);
    FTipusok->FieldDefs().Add(QStringLiteral("me"), ftString, 10);
    FTipusok->FieldDefs().Add(QStringLiteral("anyagkod"), ftInteger);
    FTipusok->CreateDataSet();
    // The current profile decides the types offered, so type 10 can be missing.
    for (const KTabla::TKTablaTipus& t : KTabla::KTablaTipusok(TNyomdaProfil::Aktualis())) {
        FTipusok->Append();
        FTipusok->FieldByName(QStringLiteral("kod"))->SetAsInteger(t.Kod);
        FTipusok->FieldByName(QStringLiteral("nev"))->SetAsString(t.Nev);
        FTipusok->FieldByName(QStringLiteral("me"))->SetAsString(t.Me);
        FTipusok->FieldByName(QStringLiteral("anyagkod"))->SetAsInteger(t.AnyagKod);
        FTipusok->Post();
    }
    FTipusok->First();
    FAnyagok = CreateTervixQuery(this, QStringLiteral("select * from KotAnyag where tipus=:anyagkod order by tipus"));
    dsTipus = new TDataSource(this);
    dsTipus->SetDataSet(FTipusok.get());
    dsAnyag = new TDataSource(this);
    dsAnyag->SetDataSet(FAnyagok);
    const TGridColumns tvTipusOszlopok = {{"nev", "Típus", {}, 0, true, true}, {"me", "M.e.", {}, 0, true, true}};
    const TGridColumns tvAnyagOszlopok = {
        {"nev", "Megnevezés", {}, 0, true, true}, {"x", "X", {}, 0, true, true},       {"y", "Y", {}, 0, true, true},
        {"szi", "Sz.i.", {}, 0, true, true},      {"suly", "Súly", {}, 0, true, true}, {"ar", "Ár", {}, 0, true, true}};
    CreateGridView(grdTipus, QStringLiteral("tvTipus"), dsTipus, tvTipusOszlopok, {.GroupByBox = true});
    CreateGridView(grdAnyag, QStringLiteral("tvAnyag"), dsAnyag, tvAnyagOszlopok, {.GroupByBox = true});
    // Added after the type table is filled, so the appends do not query the materials; the call at
    // the end of the constructor loads the first list.
    FTipusok->AfterScroll.AddListener([this](TDataSet*) { AnyagFrissites(); });
    // When nothing was posted the dialog stays open, and the user can choose again.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (OKClick())
            SetModalResult(mrOk);
    });
    btnMegsem->SetModalResult(mrCancel);
    connect(btnCikkek, &QPushButton::clicked, this, [this] {
        if (CikkekClick())
            SetModalResult(mrOk);
    });
    connect(btnTorzs, &QPushButton::clicked, this, [this] {
        {
            // The master form ends its pending edit on closing, so the list read again after this
            // block shows the changes.
            TKotAnyagForm f;
            f.ShowModal();
        }
        AnyagFrissites();
    });
    AnyagFrissites();
}

TKTabla1Form::~TKTabla1Form()
{
    // The type table is a member and is destroyed before the data sources, which go as children of
    // the form; dsTipus must let go of it first.
    dsTipus->SetDataSet(nullptr);
}

// Both data sets stay the caller's and must outlive the dialog's use of them. Until they are set,
// OKClick and CikkekClick return false.
void TKTabla1Form::SetKTabla(TDataSet* KTabla, TDataSet* Munka)
{
    FKTabla = KTabla;
    FMunka = Munka;
}

// The query goes by anyagkod, not by the type's own code: types 2, 7 and 12 all show the materials
// of list 2.
void TKTabla1Form::AnyagFrissites()
{
    FAnyagok->Close();
    FAnyagok->ParamByName(QStringLiteral("anyagkod"))
        ->SetAsInteger(FTipusok->FieldByName(QStringLiteral("anyagkod"))->AsInteger());
    FAnyagok->Open();
}

bool TKTabla1Form::OKClick()
{
    if (!FKTabla || !FMunka || FAnyagok->IsEmpty())
        return false;
    FKTabla->Append();
    // Set before the filling, because AnyagbolKitoltes reads the type from the row to choose its
    // fields.
    FKTabla->FieldByName(QStringLiteral("tipus"))->SetAsInteger(FTipusok->FieldByName(QStringLiteral("kod"))->AsInteger());
    KTabla::AnyagbolKitoltes(FKTabla, FAnyagok, FMunka->FieldByName(QStringLiteral("kod"))->AsInteger());
    // The editor works on the row while it is still being inserted, so a refusal needs only Cancel
    // and leaves nothing in the table.
    if (UjKTabla::KTablaSzerkesztes(FKTabla, FMunka)) {
        FKTabla->Post();
        return true;
    }
    FKTabla->Cancel();
    return false;
}

bool TKTabla1Form::CikkekClick()
{
    if (!FKTabla || !FMunka || !StockItemsHooks.KeszletCikkValasztasProc)
        return false;
    bool kiteve = false;
    // The callback holds kiteve by reference, so it may run only while this method is active. Were
    // it called for several articles, one posted row would be enough for true, as a later refusal
    // does not reset it.
    StockItemsHooks.KeszletCikkValasztasProc(SetPapir::TKeszletKereses{}, [this, &kiteve](const TDataSet& Cikk) {
        FKTabla->Append();
        FKTabla->FieldByName(QStringLiteral("tipus"))->SetAsInteger(FTipusok->FieldByName(QStringLiteral("kod"))->AsInteger());
        // Keszletcikkbol does not write the unit, so it is taken from the type here.
        FKTabla->FieldByName(QStringLiteral("me"))->SetAsString(FTipusok->FieldByName(QStringLiteral("me"))->AsString());
        KTabla::Keszletcikkbol(FKTabla, &Cikk, FMunka->FieldByName(QStringLiteral("kod"))->AsInteger());
        if (UjKTabla::KTablaSzerkesztes(FKTabla, FMunka)) {
            FKTabla->Post();
            kiteve = true;
        } else {
            FKTabla->Cancel();
        }
    });
    return kiteve;
}
