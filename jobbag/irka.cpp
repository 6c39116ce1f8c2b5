/*
 * Edits the signature rows of one job bag in a grid and adds up their sections and pages. Szam has
 * to be set before the form is shown, because DoShow opens the query with it and new rows are
 * stamped with it. Closing the form posts a pending row and then deletes the rows whose count is
 * 0.
 */
#include "jobbag/irka.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/core/utf8.h"

namespace {
}  // namespace

TIrkaForm::TIrkaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    IrkaSQL = CreateTervixQuery(this, L("select *  from irka where taska=:szam order by kod"), true, L("kod"),
                                L("irka_kod_seq"));
    // Szam is read when a row is added, not when the form is made. A row without it would not be
    // found by the query's condition.
    IrkaSQL->OnNewRecord = [this](TDataSet* d) { d->FieldByName(L("taska"))->SetAsInteger(Szam); };
    IrkaSource = new TDataSource(this);
    IrkaSource->setObjectName(L("IrkaSource"));
    IrkaSource->SetDataSet(IrkaSQL);
    setupUi(this);
    const TGridColumns cxGrid1DBTableView1Oszlopok = {
        {"db", "x"},
        {"oldal", "Oldal"},
        {"jel", "Jel"},
        {"megjegyzes", "Megjegyzés"},
    };
    cxGrid1DBTableView1 = CreateGridView(cxGrid1, L("cxGrid1DBTableView1"), IrkaSource, cxGrid1DBTableView1Oszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("kod"), .ColumnPrefix = QStringLiteral("col_")});
    connect(btnUjSor, &QPushButton::clicked, this, [this] { btnUjSorClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnOsszesen, &QPushButton::clicked, this, [this] { btnOsszesenClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TIrkaForm::~TIrkaForm() = default;

void TIrkaForm::DoShow()
{
    TTervixDevExForm::DoShow();
    TervixQuery::ReopenByParam(IrkaSQL, L("szam"), Szam, true);
}

void TIrkaForm::btnUjSorClick()
{
    IrkaSQL->Append();
    // Puts the keyboard in the grid, so the new row can be filled in at once.
    cxGrid1->setFocus();
}

void TIrkaForm::btnTorlesClick()
{
    TervixUtils::SorTorlesKerdessel(IrkaSQL);
}

QString TIrkaForm::Osszesen()
{
    // A row still being edited is posted first, so that its values count in the totals.
    if (IrkaSQL->State() == dsEdit || IrkaSQL->State() == dsInsert)
        IrkaSQL->Post();
    // The loop moves through all the rows, so the user's place is remembered and restored.
    const TBookmark b = IrkaSQL->GetBookmark();
    qint64 db = 0, oldal = 0;
    {
        // Keeps the grid from following the loop. The block ends after the position is restored,
        // so the controls wake up on the user's row.
        const TDisableControls tiltas(IrkaSQL);
        for (IrkaSQL->First(); !IrkaSQL->Eof(); IrkaSQL->Next()) {
            const int n = IrkaSQL->FBN(L("db"))->AsInteger();
            db += n;
            // Widened to 64 bits before multiplying. Two sections of 16 pages and one of 8 give 3
            // sections and 2 * 16 + 1 * 8 = 40 pages, shown as "3 tag, 40 oldal."
            oldal += qint64(n) * IrkaSQL->FBN(L("oldal"))->AsInteger();
        }
        if (IrkaSQL->BookmarkValid(b))
            IrkaSQL->GotoBookmark(b);
    }
    return QString::number(db) + L(" tag, ") + QString::number(oldal) + L(" oldal.");
}

void TIrkaForm::btnOsszesenClick()
{
    frmTervixMsgDialog::TervixShowMessage(Osszesen());
}

void TIrkaForm::DoClose(TCloseAction& action)
{
    if (IrkaSQL->Active()) {
        // Posted before the delete statement, which works on the table: a pending row with count 0
        // would otherwise be missed.
        if (IrkaSQL->State() == dsEdit || IrkaSQL->State() == dsInsert)
            IrkaSQL->Post();
        // A row whose count is null is kept, since null does not equal 0.
        TervixQuery::ExecSQLParams(L("delete from irka where taska=:szam and db=0"), {L("szam")}, {Szam});
        IrkaSQL->Close();
    }
    TTervixDevExForm::DoClose(action);
}

namespace Irka {

void IrkaMegnyitas(int Szam)
{
    std::unique_ptr<TIrkaForm> f(CreateForm<TIrkaForm>(nullptr));
    f->Szam = Szam;
    f->ShowModal();
}

}  // namespace Irka
