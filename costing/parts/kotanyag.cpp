/*
 * Edits the binding materials of one list at a time: the left grid walks an in-memory table of the
 * lists, and each scroll reopens the material query for the list reached and fits the columns to
 * its flags. The make-ready allowances take a separate path, from the options through the
 * controller into the edits on show, and back on close. Pending grid edits are ended before every
 * change of list and before closing.
 */
#include "costing/parts/kotanyag.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/parts/ktabla.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QDoubleValidator>
#include <QLocale>
#include <QLineEdit>
#include "platform/core/utf8.h"

namespace {
// The numbers that end the names of the edits and option keys. 7, 9, 11 and 12 have no edit here,
// though FillKTBeig loads 1 to 12.
constexpr int CBeigKodok[] = {1, 2, 3, 4, 5, 6, 8, 10};
}  // namespace

TKotAnyagForm::TKotAnyagForm(QObject* AOwner)
    : TTervixDevExForm(AOwner), FListak(std::make_unique<TClientDataSet>())
{
    setupUi(this);
    for (const auto& [nev, t] : {std::pair{"anyagkod", ftInteger}, {"nev", ftString}, {"me", ftString}, {"x", ftBoolean},
                                 {"y", ftBoolean}, {"szi", ftBoolean}, {"suly", ftBoolean}})
        FListak->FieldDefs().Add(QString::fromLatin1(nev), t, t == ftString ? 40 : 0);
    FListak->CreateDataSet();
    for (const KTabla::TKTablaTipus& t : KTabla::AnyagListak()) {
        FListak->Append();
        const auto ir = [this](const char* m, const QVariant& v) { FListak->FieldByName(QLatin1String(m))->SetAsVariant(v); };
        ir("anyagkod", t.AnyagKod);
        ir("nev", t.Nev);
        ir("me", t.Me);
        ir("x", t.X);
        ir("y", t.Y);
        ir("szi", t.Szi);
        ir("suly", t.Suly);
        FListak->Post();
    }
    FListak->First();
    FAnyagok = CreateTervixQuery(this, L("select * from kotanyag where tipus=:anyagkod"), true, L("kod"));
    // A new material takes the list's code at insertion. Without it the row would not match the
    // query's tipus filter and would be gone after the next reopening.
    FAnyagok->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(L("tipus"))->SetAsInteger(FListak->FieldByName(L("anyagkod"))->AsInteger());
    };
    dsLista = new TDataSource(this);
    dsLista->SetDataSet(FListak.get());
    dsAnyag = new TDataSource(this);
    dsAnyag->SetDataSet(FAnyagok);
    const TGridColumns tvListaOszlopok = {{"nev", "Anyag", {}, 0, true, true}};
    const TGridColumns tvAnyagOszlopok = {{"nev", "Megnevezés"}, {"x", "x"},       {"y", "y"},
                                          {"szi", "Sz.i."},      {"suly", "Súly"}, {"ar", "Ár"}};
    CreateGridView(grdLista, L("tvLista"), dsLista, tvListaOszlopok, {.GroupByBox = true});
    FNezet = CreateGridView(grdAnyag, L("tvAnyag"), dsAnyag, tvAnyagOszlopok,
                            {.GroupByBox = true, .Appending = true, .Inserting = true});
    // ListaValtozott finds its columns here by field name, so this must be filled before its first
    // call.
    for (const TGridColumn& o : tvAnyagOszlopok)
        FOszlopok.insert(o.FieldName, FNezet->GetColumnByFieldName(o.FieldName));
    // The allowance edits take digits, the decimal separator and the
    // editing keys only; they stay hidden.
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        e->setValidator(new QDoubleValidator(0, 1e9, 6, e));
        e->hide();
    }
    // Added after the list table is filled, so the appends above do not reopen the query; the
    // first load is the explicit call at the end.
    FListak->AfterScroll.AddListener([this](TDataSet*) { ListaValtozott(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] {
        if (FAnyagok->Active() && !FAnyagok->IsEmpty())
            TervixUtils::SorTorlesKerdessel(FAnyagok);
    });
    btnBezaras->SetModalResult(mrCancel);
    ListaValtozott();
}

TKotAnyagForm::~TKotAnyagForm()
{
    // The list table is a member and dies before the data sources, which are freed as children of
    // the form; detaching keeps dsLista from pointing at a destroyed data set.
    dsLista->SetDataSet(nullptr);
}

// The list has already moved when this runs; a row still being edited keeps the tipus it got at
// insertion, so posting it now files it under its old list. For list 8 the grid then shows x and
// y, hides szi and suly, and heads the price "Ft/cm".
void TKotAnyagForm::ListaValtozott()
{
    if (FAnyagok->Active())
        FAnyagok->CheckBrowseMode();
    const auto b = [this](const char* m) { return FListak->FieldByName(QLatin1String(m))->AsBoolean(); };
    for (const char* m : {"x", "y", "szi", "suly"})
        FOszlopok.value(QString::fromLatin1(m))->SetVisible(b(m));
    FOszlopok.value(L("ar"))->SetCaption(L("Ft/") + FListak->FieldByName(L("me"))->AsString());
    TervixQuery::ReopenByParam(FAnyagok, L("anyagkod"), FListak->FieldByName(L("anyagkod"))->AsInteger(), true);
}

void TKotAnyagForm::BeigBetoltes()
{
    TTechKontroller* tk = GyekDataModule::TechKontroller;
    // The controller is refreshed from the options first, as the edits are filled from its table
    // and not from the options.
    KTabla::FillKTBeig(GlobalOpcioTabla(), tk);
    for (int n : CBeigKodok) {
        const auto ir = [&](const char* Elo, int Sor) {
            if (auto* e = findChild<QLineEdit*>(QLatin1String(Elo) + QString::number(n)))
                e->setText(tk ? QString::number(tk->KtBeig[Sor][n]) : QString());
        };
        // Row 1 of KtBeig holds the ktbeig options and row 2 the bktbeig ones: edBBeig3 shows
        // KtBeig[2][3].
        ir("edBeig", 1);
        ir("edBBeig", 2);
    }
}

void TKotAnyagForm::BeigMentes()
{
    for (int n : CBeigKodok) {
        const auto ir = [&](const char* Elo, const char* Kulcs) {
            if (auto* e = findChild<QLineEdit*>(QLatin1String(Elo) + QString::number(n)))
                GlobalOpcioTabla()->WriteFloat(QLatin1String(Kulcs) + QString::number(n),
                                               QLocale().toDouble(e->text()));
        };
        ir("edBeig", "ktbeig");
        ir("edBBeig", "bktbeig");
    }
    // Reloads the controller, so calculations after this use the values just written.
    KTabla::FillKTBeig(GlobalOpcioTabla(), GyekDataModule::TechKontroller);
}

void TKotAnyagForm::DoShow()
{
    TTervixDevExForm::DoShow();
    BeigBetoltes();
}

void TKotAnyagForm::DoClose(TCloseAction& Action)
{
    // Ends the edit in the grid while the query is still open; Close would discard it.
    if (FAnyagok->Active())
        FAnyagok->CheckBrowseMode();
    BeigMentes();
    FAnyagok->Close();
    TTervixDevExForm::DoClose(Action);
}
