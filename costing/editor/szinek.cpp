/*
 * Edits the colour rows of one part in a modal grid. The constructor ties the query to the part's
 * code, and new rows receive that code as they are created. Edits live in the dataset until
 * posted, so both starting another row and closing the window post a pending one first.
 */
#include "costing/editor/szinek.h"

#include "costing/editor/torzsracs.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

using TervixUtils::SorTorlesKerdessel;

TSzinekForm::TSzinekForm(int TagKod, QObject* AOwner)
    : TTervixDevExForm(AOwner), FTag(TagKod)
{
    qSzinek = TorzsRacs::Tabla(this, QStringLiteral("select * from szinek where kod=:kod order by id"),
                               QStringLiteral("szinek"), QStringLiteral("id"), QStringLiteral("qSzinek"));
    // Without this the new row would not match the query's kod filter and would be gone from the
    // list after the next reopening.
    qSzinek->OnNewRecord = [this](TDataSet* ds) { ds->FieldByName(QStringLiteral("kod"))->SetAsInteger(FTag); };
    dsSzinek = TorzsRacs::Forras(this, qSzinek, QStringLiteral("dsSzinek"));

    setupUi(this);
    const TGridColumns tvSzinekOszlopok = {{QStringLiteral("nev"), QStringLiteral("Megnevezés")},
                                           {QStringLiteral("szin"), QStringLiteral("Szín")},
                                           {QStringLiteral("megjegyzes"), QStringLiteral("Megjegyzés")}};
    tvSzinek = CreateGridView(cxGrid1, QStringLiteral("tvSzinek"), dsSzinek, tvSzinekOszlopok,
                              {.GroupByBox = true, .ColumnPrefix = QStringLiteral("col")});
    connect(btnUjSor, &QPushButton::clicked, this, [this] { UjSorClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    // Cancel here only ends the modal loop; DoClose still posts a row being edited.
    btnBezaras->SetModalResult(mrCancel);
    // Opened last, when the handler, the data source and the grid are in place.
    TervixQuery::ReopenByParam(qSzinek, QStringLiteral("kod"), FTag, true);
}

TSzinekForm::~TSzinekForm() = default;

void TSzinekForm::UjSorClick()
{
    if (qSzinek->State() != dsBrowse)
        qSzinek->Post();
    qSzinek->Append();
    cxGrid1->setFocus();
}

void TSzinekForm::TorlesClick()
{
    if (qSzinek->IsEmpty())
        return;
    // A false result with an empty text is no failure, so only a filled text is reported.
    QString hiba;
    if (!SorTorlesKerdessel(qSzinek, &hiba) && !hiba.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(hiba);
}

void TSzinekForm::DoClose(TCloseAction& Action)
{
    // A closed dataset is not in dsBrowse either, so Active has to be tested too, or Post would
    // run on it.
    if (qSzinek->Active() && qSzinek->State() != dsBrowse)
        qSzinek->Post();
    TTervixDevExForm::DoClose(Action);
}

namespace Szinek {

void SzinekSzerkesztes(int TagKod)
{
    TSzinekForm f(TagKod);
    f.ShowModal();
}

}  // namespace Szinek
