/*
 * Edits the raktar table in place: the grid and the fields work on one updatable query, q_raktar,
 * through dsRaktar. The buttons only switch that query's state, and a started edit is stored by a
 * later Post. FormClose does this for an edit still open when the window closes, so it must run
 * after ShowModal and before the form is destroyed.
 */
#include "stock/items/variant/frmraktarak.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/guidatamodule.h"

#include <QGroupBox>
#include "platform/core/utf8.h"

namespace {

constexpr int JogRaktarak = 31;

}  // namespace

namespace frmRaktarak {

void Raktarak_Karbantartasa()
{
    std::unique_ptr<Tfrm_Raktarak, TFormDeleter> f(CreateForm<Tfrm_Raktarak>(nullptr));
    f->ShowModal();
    f->FormClose();
}

}  // namespace frmRaktarak

Tfrm_Raktarak::Tfrm_Raktarak(QObject* AOwner) : TTervixBaseForm(AOwner)
{
    SetPosition(poScreenCenter);
    q_raktar = CreateTervixQuery(this, L("select * from raktar order by nev"), true, L("kod"), L("raktar_kod_seq"));
    dsRaktar = new TDataSource(this);
    dsRaktar->setObjectName(L("dsRaktar"));
    dsRaktar->SetDataSet(q_raktar);
    setupUi(this);
    const TGridColumns tvRaktarOszlopok = {{"nev", "Raktár név"}};
    tvRaktar = CreateGridView(gridRaktar, L("tvRaktar"), dsRaktar, tvRaktarOszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("kod"), .ColumnPrefix = QStringLiteral("col_")});
    tvRaktar->OptionsView().SetGroupByBox(false);
    tvRaktar->OptionsData.Editing = false;
    // Runs before every Post of this query, whoever starts it. The exception stops the Post, so a
    // name of blanks alone is not stored.
    q_raktar->BeforePost = [](TDataSet* d) {
        if (d->FieldByName(L("nev"))->AsString().trimmed().isEmpty())
            throw Exception(L("Érvénytelen név!"));
    };
    // The right closes three ways in at once: the query itself, the fields and the buttons. The
    // click handlers test FIrhato as well.
    FIrhato = GuiDatamodule::JogEllenorzes(JogRaktarak);
    q_raktar->SetReadOnly(!FIrhato);
    gbAdatok->setEnabled(FIrhato);
    for (TButton* b : {btnUj, btnModosit, btnTorol})
        b->setEnabled(FIrhato);
    btnBezaras->SetModalResult(mrOk);
    connect(btnUj, &QPushButton::clicked, this, [this] { btnUjClick(); });
    connect(btnModosit, &QPushButton::clicked, this, [this] { btnModositClick(); });
    connect(btnTorol, &QPushButton::clicked, this, [this] { btnToroClick(); });
    q_raktar->Open();
}

Tfrm_Raktarak::~Tfrm_Raktarak() = default;

void Tfrm_Raktarak::btnUjClick()
{
    if (!FIrhato)
        return;
    q_raktar->Append();
    // Gives a new warehouse a definite "internal" flag instead of a null.
    q_raktar->FieldByName(L("kulsos"))->SetAsBoolean(false);
    eNev->setFocus(Qt::OtherFocusReason);
}

void Tfrm_Raktarak::btnModositClick()
{
    if (!FIrhato || q_raktar->IsEmpty())
        return;
    q_raktar->Edit();
    eNev->setFocus(Qt::OtherFocusReason);
}

void Tfrm_Raktarak::btnToroClick()
{
    if (!FIrhato || q_raktar->IsEmpty())
        return;
    // An open insert or edit is dropped first, so that kod, the usage check and Delete all refer
    // to the row the cursor stands on afterwards.
    if (q_raktar->State() == dsInsert || q_raktar->State() == dsEdit)
        q_raktar->Cancel();
    const int kod = q_raktar->FieldByName(L("kod"))->AsInteger();
    if (TervixQuery::SQLHasRows(L("select 1 from egyseg_lokacio where raktar_kod = :k"), {L("k")}, {kod})) {
        frmTervixMsgDialog::TervixShowMessage(L("A tétel nem törölhető, mert már használatba van véve a rendszerben!"));
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban törli az adott elemet?")))
        return;
    q_raktar->Delete();
}

void Tfrm_Raktarak::FormClose()
{
    if (q_raktar->State() == dsInsert || q_raktar->State() == dsEdit) {
        try {
            // For example, a new row left without a name makes BeforePost throw; the row is then
            // cancelled without a message and the window still closes.
            q_raktar->Post();
        } catch (const Exception&) {
            q_raktar->Cancel();
        }
    }
}
