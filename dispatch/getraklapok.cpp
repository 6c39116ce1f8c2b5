/*
 * Asks for the number of pallets handed over and taken back, per pallet kind, in a grid that edits
 * the caller's dataset directly. RaklapokBekerese creates the form, binds the dataset through
 * Kotes, runs the dialog and posts an edit left pending. The form keeps no copy of the figures, so
 * the caller reads them from its own dataset afterwards.
 */
#include "dispatch/getraklapok.h"

#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/grid/gridcolumns.h"

#include <memory>

TGetRaklapokForm::TGetRaklapokForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    FSource = new TDataSource(this);
    FSource->setObjectName(QStringLiteral("dsRaklapok"));
}

TGetRaklapokForm::~TGetRaklapokForm()
{
    BeforeDestruction();
}

// Must run before the dialog is shown, and once per form, since it creates a new grid view at each
// call.
void TGetRaklapokForm::Kotes(TDataSet* Tabla)
{
    FSource->SetDataSet(Tabla);
    const TGridColumns oszlopok = {
        {QStringLiteral("nev"), QString::fromUtf8("Megnevezés"), {}, 0, true, true},
        {QStringLiteral("oda"), QString::fromUtf8("Átadott"), {}, 0, true, false, QStringLiteral("# ###")},
        {QStringLiteral("vissza"), QString::fromUtf8("Visszavett"), {}, 0, true, false, QStringLiteral("# ###")},
    };
    // Rows are neither added nor deleted here: the caller gives the kinds.
    tvRaklapok = CreateGridView(cxGrid1, QStringLiteral("tvRaklapok"), FSource, oszlopok,
                                {.Appending = false, .Inserting = false, .Deleting = false,
                                 .ColumnPrefix = QStringLiteral("tvRaklapok")});
    // The footer shows the totals of both count columns below the rows.
    tvRaklapok->OptionsView().SetFooter(true);
    tvRaklapok->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("oda"), skSum, QStringLiteral("# ###"));
    tvRaklapok->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("vissza"), skSum, QStringLiteral("# ###"));
}

namespace GetRaklapok {

bool RaklapokBekerese(TDataSet* Tabla)
{
    std::unique_ptr<TGetRaklapokForm> f(CreateForm<TGetRaklapokForm>(nullptr));
    f->Kotes(Tabla);
    // The row being edited may still be unposted when the dialog closes. It is posted whichever
    // button was used, so after a false result the dataset can hold changed figures too.
    const TModalResult r = f->ShowModal();
    if (Tabla->State() == dsEdit || Tabla->State() == dsInsert)
        Tabla->Post();
    return r == mrOk;
}

}  // namespace GetRaklapok
