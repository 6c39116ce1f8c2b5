/*
 * Edits the table of rating types directly in a grid and tells the caller whether anything
 * changed. Each successful post or delete sets FValtozott, which PartnerMinositesTipusok returns
 * after the modal window closes, so that the caller knows whether to reload its lookup list. A row
 * still being edited at closing is posted, and a type used by a partner cannot be deleted.
 */
#include "partners/partminszerk.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

Tfrm_PartMinSzerk::Tfrm_PartMinSzerk(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);

    MinTipus = CreateTervixQuery(this, QStringLiteral("select * from part_mintipus order by minosites_kod, kod"), true,
                                 QStringLiteral("kod"), QStringLiteral("part_mintipus_kod_seq"));
    MinTipus->setObjectName(QStringLiteral("MinTipus"));
    // The flag is set by the data set's events, not by the buttons, so edits made directly in the
    // grid count too, while cancelled rows do not.
    MinTipus->AfterPost.AddListener([this](TDataSet*) { FValtozott = true; });
    MinTipus->AfterDelete.AddListener([this](TDataSet*) { FValtozott = true; });
    MinTipusSource = new TDataSource(this);
    MinTipusSource->SetDataSet(MinTipus);

    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), MinTipusSource, {},
        {.GroupByBox = true, .KeyFieldNames = QStringLiteral("kod")});
    TableView1->OptionsView().SetGroupByBox(false);
    AddGridColumns(TableView1, {{"minosites_kod", "Kód"}, {"minosites_nev", "Megnevezés"},
                                         {"kintlevoseg", "Megengedett kintlévőség"}, {"lejart", "Megengedett lejárt"}}, QStringLiteral("col_"));
    btnBezaras->SetModalResult(mrCancel);
    connect(btnUj, &QPushButton::clicked, this, [this] { UjClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
}

Tfrm_PartMinSzerk::~Tfrm_PartMinSzerk() = default;

void Tfrm_PartMinSzerk::Megnyitas()
{
    MinTipus->Close();
    MinTipus->Open();
}

void Tfrm_PartMinSzerk::UjClick()
{
    MinTipus->Append();
}

void Tfrm_PartMinSzerk::TorlesClick()
{
    if (!MinTipus->Active() || MinTipus->IsEmpty())
        return;
    // A new row that was never saved is simply cancelled: it cannot be in use yet, so it needs
    // neither the check nor the question.
    if (MinTipus->State() == dsInsert) {
        MinTipus->Cancel();
        return;
    }
    if (TervixQuery::RecordExists(QStringLiteral("partner"), QStringLiteral("partmintip_kod"),
                                  {MinTipus->FieldByName(QStringLiteral("kod"))->AsInteger()})) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Nem törölhető, mert használatban van!"));
        return;
    }
    if (frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban törli az adott minősítést?")))
        MinTipus->Delete();
}

void Tfrm_PartMinSzerk::DoClose(TCloseAction& Action)
{
    // This post fires AfterPost as well, so a change saved only at closing is still included in
    // the value PartnerMinositesTipusok returns.
    if (MinTipus->State() == dsEdit || MinTipus->State() == dsInsert)
        MinTipus->Post();
    TTervixDevExForm::DoClose(Action);
}

namespace frmPartMinSzerk {
bool PartnerMinositesTipusok()
{
    if (!frmTervixMsgDialog::TervixQuestion(
            QStringLiteral("A minősítések módosítása minden partnerre hatással lesz. Valóban folytatja?")))
        return false;
    std::unique_ptr<Tfrm_PartMinSzerk> f(CreateForm<Tfrm_PartMinSzerk>(nullptr));
    f->Megnyitas();
    f->ShowModal();
    return f->FValtozott;
}
}  // namespace frmPartMinSzerk
