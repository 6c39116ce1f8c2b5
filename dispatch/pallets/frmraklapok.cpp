/*
 * Maintains pallet kinds in eqData, with the rows of Dobozraklapon following the focused kind
 * through AfterScroll. Values typed in the grids are stored by posting the queries. Adding,
 * deleting and linking an article run as direct SQL instead, and Frissites then reloads the list
 * and returns to the row. Adding and deleting also touch dobozraklapon, so each runs in a
 * transaction. SzotarSorTorles takes its table and column as arguments and does not depend on the
 * form.
 */
#include "dispatch/pallets/frmraklapok.h"

#include "dispatch/notes/szallitdata.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/gridcolumns.h"
#include "stock/items/register/cikkek.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"

#include <memory>
#include "platform/core/utf8.h"

namespace {

}  // namespace

TRaklapSzotar::TRaklapSzotar(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    // The article number and name are computed by the select from the cikk key, so they change on
    // screen only after the query is reopened.
    eqData = CreateTervixQuery(this, L("select raklapok.*, (select cikk.cikkszam from cikk where cikk.kod = raklapok.cikk)"
                                       " as cikkszam, (select cikk.nev from cikk where cikk.kod = raklapok.cikk) as cikknev"
                                       " from raklapok order by raklapok.kod"),
                               true, QStringLiteral("kod"));
    Dobozraklapon = CreateTervixQuery(this, L("select (select megnevezes from dobozok where dobozok.kod = doboz_kod) as"
                                              " doboznev, alap, kod from dobozraklapon where raklap_kod = :kod order by"
                                              " kod"),
                                      true, QStringLiteral("kod"));
    auto* rs = new TDataSource(this);
    rs->SetDataSet(eqData);
    auto* ds = new TDataSource(this);
    ds->SetDataSet(Dobozraklapon);
    // Rows can't be added or deleted in the grid itself, because a pallet kind needs its
    // dobozraklapon rows created and removed with it; the buttons do both.
    tvRaklapok = CreateGridView(gridRaklapok, QStringLiteral("tvRaklapok"), rs,
                                {{QStringLiteral("megnevezes"), L("Megnevezés")},
                                 {QStringLiteral("szelesseg"), L("Szélesség (mm)")},
                                 {QStringLiteral("hosszusag"), L("Hosszúság (mm)")},
                                 {QStringLiteral("magassag"), L("Magasság (mm)")},
                                 {QStringLiteral("tomeg_g"), L("Tömeg (g)"), {}, 0, true, false, L(",0.####")},
                                 {QStringLiteral("teherbiras_kg"), L("Teherbírás (kg)"), {}, 0, true, false, L(",0.####")},
                                 {QStringLiteral("ar"), L("Egységár"), {}, 0, true, false, L(",0.00")},
                                 {QStringLiteral("csak_kalkhoz"), L("Csak kalkulációhoz"), {}, 0, true, false, {},
                                  epkCheckBox},
                                 {QStringLiteral("cikkszam"), L("Cikkszám"), {}, 0, true, true},
                                 {QStringLiteral("cikknev"), L("Cikk megnevezés"), {}, 0, true, true}},
                                {.Appending = false, .Inserting = false, .Deleting = false,
                                 .ColumnPrefix = QStringLiteral("tvRaklapok")});
    tvDobozok = CreateGridView(gridDobozok, QStringLiteral("tvDobozok"), ds,
                               {{QStringLiteral("doboznev"), L("Doboz"), {}, 0, true, true},
                                {QStringLiteral("alap"), L("Alap")}},
                               {.Appending = false, .Inserting = false, .Deleting = false,
                                .ColumnPrefix = QStringLiteral("tvDobozok")});
    eqData->AfterScroll.AddListener([this](TDataSet*) {
        // A box row in edit is posted first, while the query still stands on the pallet kind it
        // belongs to. With no pallet kinds the key is 0.
        if (Dobozraklapon->State() == dsEdit)
            Dobozraklapon->Post();
        Dobozraklapon->Close();
        Dobozraklapon->ParamByName(QStringLiteral("kod"))->SetAsInteger(
            eqData->IsEmpty() ? 0 : eqData->FieldByName(QStringLiteral("kod"))->AsInteger());
        Dobozraklapon->Open();
    });
    connect(btnUjSor, &QPushButton::clicked, this, [this] { btnUjSorClick(); });
    connect(btnTorol, &QPushButton::clicked, this, [this] { btnTorolClick(); });
    connect(btnCikkBeallitas, &QPushButton::clicked, this, [this] { btnCikkBeallitasClick(); });
    connect(btnCikkTorles, &QPushButton::clicked, this, [this] { btnCikkTorlesClick(); });
    connect(btnKivalaszt, &QPushButton::clicked, this, [this] { btnKivalasztClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { btnMegsemClick(); });
    // Opened last, when the scroll listener that fills the box list is already in place.
    eqData->Open();
}

TRaklapSzotar::~TRaklapSzotar()
{
    // btnKivalasztClick posts only eqData, so a box row still in edit is stored here, before the
    // queries are destroyed.
    if (Dobozraklapon->State() == dsEdit)
        Dobozraklapon->Post();
    BeforeDestruction();
}

// Reloads the list to show what direct SQL has changed and goes back to the row with key Kod. A
// caller passes 0 when there is no row to return to, as after a deletion.
void TRaklapSzotar::Frissites(int Kod)
{
    eqData->Close();
    eqData->Open();
    eqData->Locate(QStringLiteral("kod"), Kod, {});
}

void TRaklapSzotar::btnUjSorClick()
{
    QString nev;
    // Cancelling the question or giving a blank name adds nothing.
    if (!frmGetValue::GetStringValue(L("Új raklap"), L("Megnevezés:"), nev) || nev.trimmed().isEmpty())
        return;
    int kod = 0;
    {
        // The kind and one row per box kind, together.
        TPgTransaction tr(GlobalPgConnection.data());
        kod = PgInsertRow(tr.Connection(), QStringLiteral("raklapok"), {{QStringLiteral("megnevezes"), nev.trimmed()}})
                  .toInt();
        // With box kinds 1, 2 and 3 and a new pallet kind 7 this adds the pairs (1,7), (2,7) and
        // (3,7). The box grid can't add rows, so a missing pair could not be entered there.
        tr.Connection()->ExecSQL(QStringLiteral("insert into dobozraklapon (doboz_kod, raklap_kod) (select kod, $1 from"
                                                " dobozok)"),
                                 {kod});
        tr.Commit();
    }
    Frissites(kod);
}

void TRaklapSzotar::btnTorolClick()
{
    if (eqData->IsEmpty())
        return;
    // The list is reloaded only after a real deletion; a refusal or a "no" leaves it untouched.
    if (frmRaklapok::SzotarSorTorles(QStringLiteral("raklapok"), QStringLiteral("raklap_kod"),
                                     eqData->FieldByName(QStringLiteral("kod"))->AsInteger(),
                                     L("A raklapot használja, nem törölhető!")))
        Frissites(0);
}

void TRaklapSzotar::CikkBeallitas(int Cikk)
{
    // The key is read before the update because Frissites closes the query and needs it to find
    // the row again.
    const int kod = eqData->FieldByName(QStringLiteral("kod"))->AsInteger();
    GlobalPgConnection->ExecSQL(QStringLiteral("update raklapok set cikk = $1 where kod = $2"), {Cikk, kod});
    Frissites(kod);
}

void TRaklapSzotar::btnCikkBeallitasClick()
{
    if (eqData->IsEmpty())
        return;
    const int regi = eqData->FieldByName(QStringLiteral("cikk"))->AsInteger();
    int cikk = regi;
    // The register starts from the present article and returns the choice in cikk. Picking the
    // same article again writes nothing.
    if (Cikkek::Cikk_Valasztas_Nyilvantartasbol(cikk, false) && cikk != regi)
        CikkBeallitas(cikk);
}

void TRaklapSzotar::btnCikkTorlesClick()
{
    // Article keys start at 1 here, and -1 is stored for "no article", so a row without one is not
    // updated again.
    if (!eqData->IsEmpty() && eqData->FieldByName(QStringLiteral("cikk"))->AsInteger() >= 1)
        CikkBeallitas(-1);
}

void TRaklapSzotar::btnKivalasztClick()
{
    // Posting comes before the modal result, so an exception from it keeps the window open.
    if (eqData->State() == dsEdit)
        eqData->Post();
    SetModalResult(mrOk);
}

void TRaklapSzotar::btnMegsemClick()
{
    if (eqData->State() == dsEdit) {
        // Asked only when a row is in edit; answering no keeps both the window and the edit. Rows
        // posted earlier are not undone.
        if (!frmTervixMsgDialog::TervixQuestion(L("Visszavonja az aktuális változtatásait?")))
            return;
        eqData->Cancel();
    }
    SetModalResult(mrCancel);
}

namespace frmRaklapok {

// Oszlop must exist under the same name in both munka_dobozok and dobozraklapon, as the check and
// the deletion use it in turn. Identifiers can't be bound as $1, so they are quoted into the text,
// while the key is bound.
bool SzotarSorTorles(const QString& Tabla, const QString& Oszlop, int Kod, const QString& Hasznalt)
{
    const QString oszlop = TPgConnection::QuoteIdent(Oszlop);
    // Usage is checked before the question, so the user is not asked about a row that can't be
    // deleted.
    if (GlobalPgConnection
            ->QueryValue(QStringLiteral("select exists (select 1 from munka_dobozok where %1 = $1)")
                             .arg(oszlop),  // sql-from-code: a quoted column of this file's callers
                         {Kod})
            .toBool()) {
        frmTervixMsgDialog::TervixShowMessage(Hasznalt);
        return false;
    }
    if (!frmTervixMsgDialog::TervixConfirmDelete(L("Valóban törli a kijelölt sort?")))
        return false;
    // Started only after the dialogs, so no transaction stays open while the user decides. The
    // rows that refer to the kind are deleted before the kind itself.
    TPgTransaction tr(GlobalPgConnection.data());
    tr.Connection()->ExecSQL(QStringLiteral("delete from dobozraklapon where %1 = $1")
                                 .arg(oszlop),  // sql-from-code: a quoted column of this file's callers
                             {Kod});
    tr.Connection()->ExecSQL(
        QStringLiteral("delete from %1 where kod = $1").arg(TPgConnection::QuoteIdent(Tabla)), {Kod});
    tr.Commit();
    return true;
}

void RaklapSzotarMegnyitas()
{
    {
        // For maintenance there is nothing to choose or cancel, so one button is hidden and the
        // other renamed. The block destroys the form, whose destructor may still post a box row,
        // before the lists below are reloaded.
        std::unique_ptr<TRaklapSzotar> f(CreateForm<TRaklapSzotar>(nullptr));
        f->btnMegsem->setVisible(false);
        f->btnKivalaszt->setText(L("Bezárás"));
        f->ShowModal();
    }
    // Either module may be absent, so each is tested before its list is reloaded. This happens
    // however the window was closed.
    if (!GuiAdatmodul.isNull())
        GuiAdatmodul->DobozRaklapBetoltes();
    if (SzallitData != nullptr)
        SzallitData->RaklapTipusokBetoltese();
}

}  // namespace frmRaklapok
