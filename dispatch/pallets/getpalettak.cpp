/*
 * Lets the user pick several pallets of one diszpo and copies them into a data set of the caller.
 * PalettakValasztasa runs the whole course: Megnyitas loads the list, the form is shown modally,
 * and after OK Atvetel copies the selected rows and adds up their totals. FDiszpo keeps the key so
 * that the list can be reloaded while the window is open.
 */
#include "dispatch/pallets/getpalettak.h"

#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <memory>
#include "platform/core/utf8.h"

namespace {

}  // namespace

TGetPalettakForm::TGetPalettakForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    // Only active pallets that are not marked tobblet are offered.
    Palettak = CreateTervixQuery(this, L("select * from v_palettak where diszpokod = :diszpo and aktiv and not tobblet"
                                         " order by kod"));
    auto* ds = new TDataSource(this);
    ds->SetDataSet(Palettak);
    tvPalettak = CreateGridView(cxGrid1, QStringLiteral("tvPalettak"), ds,
                                {{QStringLiteral("sorszam"), L("Sorszám")},
                                 {QStringLiteral("raklaponDB"), L("Mennyiség"), {}, 0, true, true, QStringLiteral("# ### ###")},
                                 {QStringLiteral("koteg"), L("Köteg")},
                                 {QStringLiteral("alap"), L("Alap")},
                                 {QStringLiteral("sor"), L("Sor")},
                                 {QStringLiteral("csomag"), L("Csomag")},
                                 {QStringLiteral("darab"), L("Darab")},
                                 {QStringLiteral("allapotnev"), L("Állapot")},
                                 {QStringLiteral("sablonnev"), L("Sablon")},
                                 {QStringLiteral("letrehozta"), L("Létrehozta")},
                                 {QStringLiteral("letrehozva"), L("Létrehozva"), {}, 0, true, false, L("yyyy.mm.dd. hh:nn")},
                                 {QStringLiteral("megjegyzes"), L("Megjegyzés")}},
                                {.ReadOnly = true, .CellSelect = false, .MultiSelect = true,
                                 .KeyFieldNames = QStringLiteral("kod"), .ColumnPrefix = QStringLiteral("tvPalettak")});
    tvPalettak->OptionsView().SetFooter(true);
    // The footer counts the listed pallets and sums their quantities; the totals of the selection
    // are worked out in Atvetel.
    tvPalettak->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("sorszam"), skCount,
                                                                     QStringLiteral("# ### db"));
    tvPalettak->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("raklaponDB"), skSum,
                                                                     QStringLiteral("# ### ###"));
    // The buttons close the dialog through their modal results, and PalettakValasztasa tells the
    // choice from a cancel by them.
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    btnRaklapcimke->setVisible(true);
    connect(btnRaklapcimke, &QPushButton::clicked, this, [this] {
        // The procedure may change the pallets, so the list is loaded again for the same key
        // afterwards.
        GetPalettak::RaklapcimkeProc(FDiszpo);
        Megnyitas(FDiszpo);
    });
}

TGetPalettakForm::~TGetPalettakForm()
{
    BeforeDestruction();
}

void TGetPalettakForm::Megnyitas(int Diszpo)
{
    // Kept for the label button, which passes it on and reloads with it.
    FDiszpo = Diszpo;
    Palettak->Close();
    Palettak->ParamByName(QStringLiteral("diszpo"))->SetAsInteger(Diszpo);
    Palettak->Open();
}

// Appends one row to Cel for each selected pallet; rows already there stay. Selecting pallets of
// 500 and 300 gives Pld 800 and Raklap 2, and with no selection both are 0.
void TGetPalettakForm::Atvetel(TDataSet* Cel, int& Pld, int& Raklap)
{
    Pld = 0;
    Raklap = 0;
    for (int i : tvPalettak->Controller()->SelectedRecordIndexes()) {
        // Reads a field of the selected record by name, so the focus need not move through the
        // list.
        auto ertek = [&](const char* n) { return tvPalettak->DataController()->Values(i, QString::fromLatin1(n)); };
        Cel->Append();
        Cel->FieldByName(QStringLiteral("kod"))->SetAsVariant(ertek("kod"));
        Cel->FieldByName(QStringLiteral("raklapkod"))->SetAsVariant(ertek("raklapkod"));
        Cel->FieldByName(QStringLiteral("diszpokod"))->SetAsVariant(ertek("diszpokod"));
        Cel->FieldByName(QStringLiteral("raklaponDB"))->SetAsVariant(ertek("raklaponDB"));
        Cel->Post();
        Pld += ertek("raklaponDB").toInt();
        ++Raklap;
    }
}

namespace GetPalettak {

bool PalettakValasztasa(int Diszpo, int& Pld, int& Raklap, TDataSet* Cel)
{
    std::unique_ptr<TGetPalettakForm> f(CreateForm<TGetPalettakForm>(nullptr));
    f->Megnyitas(Diszpo);
    // Set before the dialog, so a cancel returns zeros and leaves Cel untouched. OK returns true
    // even when nothing was selected, so the caller has to look at Raklap.
    Pld = 0;
    Raklap = 0;
    if (f->ShowModal() != mrOk)
        return false;
    f->Atvetel(Cel, Pld, Raklap);
    return true;
}

}  // namespace GetPalettak
