/*
 * Edits the plate price rows of one machine in a grid. The constructor builds the query, its data
 * source and the grid view in that order and loads the rows last, for the machine held in FGep.
 * Edits go straight to the query, and a row still being edited is posted when the form closes.
 */
#include "costing/editor/lemezarak.h"

#include "costing/editor/torzsracs.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

using TervixNaplo::NaplozHiba;

TLemezarakForm::TLemezarakForm(int GepKod, QObject* AOwner)
    : TTervixDevExForm(AOwner), FGep(GepKod)
{
    qLemez = TorzsRacs::Tabla(this, QStringLiteral("select * from geplemez where gep=:gep order by dbtol"),
                              QStringLiteral("geplemez"), QStringLiteral("kod"), QStringLiteral("qLemez"));
    // The grid has no column for gep, so a new row takes the machine here; otherwise it would not
    // belong to the filtered list.
    qLemez->OnNewRecord = [this](TDataSet* ds) { ds->FieldByName(QStringLiteral("gep"))->SetAsInteger(FGep); };
    dsLemez = TorzsRacs::Forras(this, qLemez, QStringLiteral("dsLemez"));

    setupUi(this);
    const TGridColumns tvLemezOszlopok = {{QStringLiteral("dbtol"), QStringLiteral("Db-tól")},
                                          {QStringLiteral("ar"), QStringLiteral("Ft")}};
    tvLemez = CreateGridView(
        cxGrid1, QStringLiteral("tvLemez"), dsLemez, tvLemezOszlopok,
        {.GroupByBox = true, .Appending = true, .Inserting = true, .ColumnPrefix = QStringLiteral("col")});
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    btnBezaras->SetModalResult(mrCancel);
    // Opened only now, when the grid view and the new-row handler are in place.
    TervixQuery::ReopenByParam(qLemez, QStringLiteral("gep"), FGep, true);
}

TLemezarakForm::~TLemezarakForm() = default;

void TLemezarakForm::TorlesClick()
{
    if (qLemez->IsEmpty())
        return;
    try {
        qLemez->Delete();
    } catch (const Exception& e) {
        NaplozHiba(e.Message());
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
    }
}

void TLemezarakForm::DoClose(TCloseAction& Action)
{
    // Closing saves a half-entered row instead of dropping it. If Post throws, the inherited close
    // below is not reached.
    if (qLemez->Active() && qLemez->State() != dsBrowse)
        qLemez->Post();
    TTervixDevExForm::DoClose(Action);
}

namespace Lemezarak {

void LemezArakSzerkesztes(int GepKod)
{
    TLemezarakForm f(GepKod);
    f.ShowModal();
}

}  // namespace Lemezarak
