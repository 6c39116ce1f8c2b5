/*
 * Maintains the dictionary of boxes together with each box's layer count on every pallet kind. The
 * upper data set holds the boxes, and each scroll in it reopens the second one for the current
 * box. Adding and deleting go through the buttons rather than the grids, because a box and its
 * pallet rows belong together. Edits still open in either data set have to be posted before the
 * form moves on, which the handlers and the destructor do.
 */
#include "dispatch/pallets/frmdobozok.h"

#include "dispatch/pallets/frmraklapok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/gridcolumns.h"
#include "ui/mtetel.h"

#include <memory>

#include "platform/core/utf8.h"

TDobozSzotar::TDobozSzotar(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    eqData = CreateTervixQuery(this, L("select * from dobozok order by kod"), true, QStringLiteral("kod"));
    // The :kod parameter is the current box, set by the scroll listener below, so this query is
    // not opened here. The pallet's name is a subselect, whereas alap is a column of the table
    // itself.
    Dobozraklapon = CreateTervixQuery(this, L("select (select megnevezes from raklapok where raklapok.kod = raklap_kod)"
                                              " as raklapnev, alap, kod from dobozraklapon where doboz_kod = :kod"
                                              " order by raklap_kod, kod"),
                                      true, QStringLiteral("kod"));
    dsData = new TDataSource(this);
    dsData->SetDataSet(eqData);
    auto* ds = new TDataSource(this);
    ds->SetDataSet(Dobozraklapon);
    tvDobozok = CreateGridView(gridDobozok, QStringLiteral("tvDobozok"), dsData,
                               {{QStringLiteral("megnevezes"), L("Megnevezés")},
                                {QStringLiteral("szelesseg"), L("Szélesség (mm)")},
                                {QStringLiteral("hosszusag"), L("Hosszúság (mm)")},
                                {QStringLiteral("magassag"), L("Magasság (mm)")},
                                {QStringLiteral("suly"), L("Tömeg (g)")},
                                {QStringLiteral("vastagsag"), L("Anyag vastagság")},
                                {QStringLiteral("netto_ar"), L("Nettó ár (HUF/db)")},
                                {QStringLiteral("aktiv"), L("Aktív"), {}, 0, true, false, {}, epkCheckBox}},
                               {.Appending = false, .Inserting = false, .Deleting = false,
                                .ColumnPrefix = QStringLiteral("tvDobozok")});
    tvRaklapok = CreateGridView(gridRaklapok, QStringLiteral("tvRaklapok"), ds,
                                {{QStringLiteral("raklapnev"), L("Raklap"), {}, 0, true, true},
                                 {QStringLiteral("alap"), L("Alap")}},
                                {.Appending = false, .Inserting = false, .Deleting = false,
                                 .ColumnPrefix = QStringLiteral("tvRaklapok")});
    // Attached before eqData is opened at the end of the constructor, so that a scroll raised by
    // the opening already reaches it. An edited layer count is posted first, as the rows of the
    // previous box are about to be closed.
    eqData->AfterScroll.AddListener([this](TDataSet*) {
        if (Dobozraklapon->State() == dsEdit)
            Dobozraklapon->Post();
        Dobozraklapon->Close();
        // A row being appended has no key yet and an empty list has no row, so both use 0 in place
        // of a box.
        Dobozraklapon->ParamByName(QStringLiteral("kod"))->SetAsInteger(
            eqData->IsEmpty() || eqData->State() == dsInsert ? 0
                                                             : eqData->FieldByName(QStringLiteral("kod"))->AsInteger());
        Dobozraklapon->Open();
    });
    connect(btnUjSor, &QPushButton::clicked, this, [this] { btnUjSorClick(); });
    connect(btnTorol, &QPushButton::clicked, this, [this] { btnTorolClick(); });
    connect(btnKivalaszt, &QPushButton::clicked, this, [this] { btnKivalasztClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { btnMegsemClick(); });
    eqData->Open();
}

TDobozSzotar::~TDobozSzotar()
{
    // However the form is closed, a layer count still in edit is posted here, while the data sets
    // exist.
    if (Dobozraklapon->State() == dsEdit)
        Dobozraklapon->Post();
    BeforeDestruction();
}

// Reopening reads the rows again from the database. After a deletion Kod is 0, as the row that was
// current is gone.
void TDobozSzotar::Frissites(int Kod)
{
    eqData->Close();
    eqData->Open();
    eqData->Locate(QStringLiteral("kod"), Kod, {});
}

// The appended row only serves as a place to type the name in and is cancelled in every case. The
// real insert runs separately, so that the box and its pallet rows are committed in one
// transaction.
void TDobozSzotar::btnUjSorClick()
{
    if (eqData->State() == dsEdit)
        eqData->Post();
    eqData->Append();
    const bool van = MTetel::MezoErtekBevitel(dsData, QStringLiteral("megnevezes"));
    // Read before Cancel, which discards the row and the typed name with it.
    const QString nev = eqData->FieldByName(QStringLiteral("megnevezes"))->AsString().trimmed();
    eqData->Cancel();
    if (!van || nev.isEmpty())
        return;
    int kod = 0;
    {
        // The box and its row for every pallet kind, together.
        TPgTransaction tr(GlobalPgConnection.data());
        kod = PgInsertRow(tr.Connection(), QStringLiteral("dobozok"), {{QStringLiteral("megnevezes"), nev}}).toInt();
        // One row per pallet kind: with 5 kinds the new box gets 5 rows, ready for a layer count.
        // DobozKalkulacio joins on these rows, so a box without them would never be offered.
        tr.Connection()->ExecSQL(QStringLiteral("insert into dobozraklapon (raklap_kod, doboz_kod) (select kod, $1 as"
                                                " doboz_kod from raklapok)"),
                                 {kod});
        tr.Commit();
    }
    // Runs after the transaction's block has ended, so the reload sees the committed box and can
    // move to it.
    Frissites(kod);
}

void TDobozSzotar::btnTorolClick()
{
    if (eqData->IsEmpty())
        return;
    // The list is reloaded only when the deletion reports success; otherwise the current row stays
    // where it is.
    if (frmRaklapok::SzotarSorTorles(QStringLiteral("dobozok"), QStringLiteral("doboz_kod"),
                                     eqData->FieldByName(QStringLiteral("kod"))->AsInteger(),
                                     L("A dobozt használja, nem törölhető, csak inaktívvá tehető!")))
        Frissites(0);
}

// Both data sets are posted before the result is set, so the caller finds the box and its layer
// counts saved.
void TDobozSzotar::btnKivalasztClick()
{
    if (eqData->State() == dsEdit)
        eqData->Post();
    if (Dobozraklapon->State() == dsEdit)
        Dobozraklapon->Post();
    SetModalResult(mrOk);
}

void TDobozSzotar::btnMegsemClick()
{
    if (eqData->State() == dsEdit) {
        // Declining leaves the form open with the edit intact; without an open edit of the box row
        // no question is asked.
        if (!frmTervixMsgDialog::TervixQuestion(L("Visszavonja az aktuális változtatásait?")))
            return;
        eqData->Cancel();
    }
    SetModalResult(mrCancel);
}

namespace frmDobozok {

void DobozSzotarMegnyitas()
{
    const std::unique_ptr<TDobozSzotar> f(CreateForm<TDobozSzotar>(nullptr));
    // Opened for maintenance there is nothing to choose, so the selecting button becomes the
    // closing one. It keeps its handler and therefore still posts open edits.
    f->btnMegsem->setVisible(false);
    f->btnKivalaszt->setText(L("Bezárás"));
    f->ShowModal();
}

}  // namespace frmDobozok
