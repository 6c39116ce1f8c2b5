/*
 * Maintains a customer's value articles and edits the securities made from them, including their
 * serial ranges. TECikkekForm lists the articles of one partner and serves both as register and as
 * picker; ErtekCikk_Valasztas returns the chosen key, from which ErtekCikkMasolas fills a
 * security. The two edit dialogs work directly on the caller's dataset: for an article the list
 * form posts or cancels, while a security is posted by its own dialog and cancelled by
 * ErtekpapirSzerkesztes. The partner must be set through Betoltes before the list is shown.
 */
#include "finishedgoods/ecikkekform.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

namespace {

bool Szerkesztheto(TDataSet* d) { return d->State() == dsEdit || d->State() == dsInsert; }

}  // namespace

namespace VirelEpapir {

// For 100 pieces starting at 501 and osszevonas 0, the factor becomes 1 and the end is 100 × 1 +
// 501 − 1 = 600; with osszevonas 2 it is 700. Db is widened before the multiplication so that
// large ranges do not overflow int.
qint64 SorszamVege(int Db, qint64 Osszevonas, qint64 Sorszamtol)
{
    return qint64(Db) * std::max<qint64>(1, Osszevonas) + Sorszamtol - 1;
}

qint64 KovetkezoSorszam(int Ecikk, const QString& Sorjel, int Kod)
{
    // Leaving out the security's own row keeps a repeated request from counting its own range. If
    // the others end at 600 the result is 601; with no others max is null and the result is 1.
    const QVariant m = GlobalPgConnection->QueryValue(
        L("select max(sorszamig) as szam from ertekpapir where ecikk=$1 and sorjel=$2 and not kod=coalesce($3, 0)"),
        {Ecikk, Sorjel, Kod});
    return (m.isNull() ? 0 : m.toLongLong()) + 1;
}

bool ErtekCikk_Valasztas(int Partner, int& Kod)
{
    std::unique_ptr<TECikkekForm> f(CreateForm<TECikkekForm>(nullptr));
    // The constructor leaves the query closed, so the partner's articles have to be loaded before
    // the dialog is shown.
    f->Betoltes(Partner);
    if (f->ShowModal() != mrOk || f->qEcikk->IsEmpty())
        return false;
    Kod = f->qEcikk->FBN(L("kod"))->AsInteger();
    return true;
}

void ErtekCikkMasolas(int Kod, TDataSet* Ertekpapir)
{
    std::unique_ptr<TTervixQuery> e(CreateTervixQuery(nullptr, L("select * from ecikk where kod=:kod")));
    e->ParamByName(L("kod"))->SetAsInteger(Kod);
    e->Open();
    // An unknown key leaves the security untouched, since nothing has been written to it yet.
    if (e->IsEmpty())
        return;
    Ertekpapir->FieldByName(L("ecikk"))->SetAsInteger(Kod);
    // The values are copied, not looked up later, so a change to the article does not alter
    // securities already made from it. The security must be in edit or insert state.
    for (const char* m : {"cim", "alapcimlet", "dev", "isin"})
        Ertekpapir->FieldByName(L(m))->SetAsVariant(e->FBN(L(m))->AsVariant());
}

bool ErtekpapirSzerkesztes(TDataSet* Ertekpapir, int Partner)
{
    std::unique_ptr<TUjertekPapirForm> f(CreateForm<TUjertekPapirForm>(Ertekpapir, Partner, nullptr));
    if (f->ShowModal() != mrOk) {
        // Undoes the changes, or drops the row if it was newly appended. After OK nothing is left
        // to do here, because btnOkClick has already posted.
        Ertekpapir->Cancel();
        return false;
    }
    return true;
}

}  // namespace VirelEpapir

// --- The value articles ----------------------------------------------------------------

TECikkekForm::TECikkekForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qEcikk = CreateTervixQuery(this, L("select * from ecikk where partner=:partnerkod order by kod"), true, L("kod"),
                               L("ecikk_kod_seq"));
    qEcikk->setObjectName(L("qEcikk"));
    kxdstools::SetFieldFormatsOnOpen(qEcikk, {L("alapcimlet=,0.00")});
    // Partner is read when a row is added, so new articles go to the partner last given to
    // Betoltes.
    qEcikk->OnNewRecord = [this](TDataSet* d) { d->FieldByName(L("partner"))->SetAsInteger(Partner); };
    dsEcikk = new TDataSource(this);
    dsEcikk->setObjectName(L("dsEcikk"));
    dsEcikk->SetDataSet(qEcikk);
    SetPosition(poScreenCenter);
    setupUi(this);
    tvEcikk = CreateGridView(cxGrid1, L("tvEcikk"), dsEcikk,
                             {{"cim", "Megnevezés"}, {"alapcimlet", "Címlet", {}, 0, true, false, L(",0.00")}, {"dev", "Dev"}, {"isin", "ISIN"}},
                             {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("kod"), .ColumnPrefix = L("colE")});
    connect(btnUj, &QPushButton::clicked, this, [this] { Szerkesztes(0); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { Szerkesztes(1); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

TECikkekForm::~TECikkekForm() = default;

void TECikkekForm::Betoltes(int APartner)
{
    // Stored before the reopen because OnNewRecord takes the partner of new articles from this
    // member.
    Partner = APartner;
    TervixQuery::ReopenByParam(qEcikk, L("partnerkod"), Partner, true);
}

void TECikkekForm::Szerkesztes(int Tag)
{
    if (Tag == 1) {
        if (qEcikk->IsEmpty())
            return;
        qEcikk->Edit();
    } else {
        qEcikk->Append();
    }
    // The dialog edits the current row of qEcikk itself; its result only decides whether that row
    // is posted or cancelled.
    std::unique_ptr<TUjEcikkForm> f(CreateForm<TUjEcikkForm>(qEcikk, nullptr));
    if (f->ShowModal() == mrOk)
        qEcikk->Post();
    else
        qEcikk->Cancel();
}

void TECikkekForm::btnTorlesClick()
{
    if (qEcikk->IsEmpty())
        return;
    // Counts the securities made from this article. Even one blocks the deletion, before the user
    // is asked anything, as their ecikk would point to a missing row.
    const int db = GlobalPgConnection
                       ->QueryValue(L("select count(*) from ertekpapir where ecikk=$1"),
                                    {qEcikk->FBN(L("kod"))->AsInteger()})
                       .toInt();
    if (db > 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("Használt cikk, nem törölhető!"));
        return;
    }
    if (frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt sort?")))
        qEcikk->Delete();
}

void TECikkekForm::btnOkClick()
{
    // The button has no fixed modal result, so with an empty list the window stays open instead of
    // returning OK without an article.
    if (!qEcikk->IsEmpty())
        SetModalResult(mrOk);
}

TUjEcikkForm::TUjEcikkForm(TDataSet* AEcikk, QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsEcikk = new TDataSource(this);
    dsEcikk->setObjectName(L("dsEcikk"));
    dsEcikk->SetDataSet(AEcikk);
    SetPosition(poScreenCenter);
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

// The dataset belongs to the caller and outlives the dialog, so the source lets go of it before
// the controls are destroyed.
TUjEcikkForm::~TUjEcikkForm() { dsEcikk->SetDataSet(nullptr); }

// --- One security ----------------------------------------------------------------------

TUjertekPapirForm::TUjertekPapirForm(TDataSet* AErtekpapir, int APartner, QObject* AOwner)
    : TTervixDevExForm(AOwner), Partner(APartner), Ertekpapir(AErtekpapir)
{
    // the denomination as the securities grid shows it
    kxdstools::SetDisplayFormatProp(AErtekpapir->FindField(L("alapcimlet")), L(",0.00"));
    dsErtekpapir = new TDataSource(this);
    dsErtekpapir->setObjectName(L("dsErtekpapir"));
    dsErtekpapir->SetDataSet(AErtekpapir);
    SetPosition(poScreenCenter);
    setupUi(this);
    cbSzin->SetItems({L("fekete"), L("piros"), L("kék"), L("zöld"), L("sárga")});
    connect(btnCikk, &QPushButton::clicked, this, [this] { btnCikkClick(); });
    connect(btnSorszam, &QPushButton::clicked, this, [this] { btnSorszamClick(); });
    // OK goes through a handler, unlike in the article dialog, because the serial end has to be
    // computed before the dialog closes.
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

TUjertekPapirForm::~TUjertekPapirForm() { dsErtekpapir->SetDataSet(nullptr); }

void TUjertekPapirForm::btnCikkClick()
{
    int kod = 0;
    if (!VirelEpapir::ErtekCikk_Valasztas(Partner, kod))
        return;
    // The fields can be written only in edit or insert state, so a row that is merely browsed is
    // put into edit first.
    if (!Szerkesztheto(Ertekpapir))
        Ertekpapir->Edit();
    VirelEpapir::ErtekCikkMasolas(kod, Ertekpapir);
}

void TUjertekPapirForm::btnSorszamClick()
{
    // Only a start of 1 or more counts as already given and needs confirmation; 0 is replaced
    // without a question.
    if (Ertekpapir->FieldByName(L("sorszamtol"))->AsLargeInt() >= 1 &&
        !frmTervixMsgDialog::TervixQuestion(L("Felülírja a sorszámot?")))
        return;
    if (!Szerkesztheto(Ertekpapir))
        Ertekpapir->Edit();
    // The value article and the mark select the series, so they have to be filled in before this
    // button gives a useful start.
    Ertekpapir->FieldByName(L("sorszamtol"))
        ->SetAsLargeInt(VirelEpapir::KovetkezoSorszam(Ertekpapir->FieldByName(L("ecikk"))->AsInteger(),
                                                      Ertekpapir->FieldByName(L("sorjel"))->AsString(),
                                                      Ertekpapir->FieldByName(L("kod"))->AsInteger()));
}

void TUjertekPapirForm::btnOkClick()
{
    if (!Szerkesztheto(Ertekpapir))
        Ertekpapir->Edit();
    // Computed anew at each OK from the count, osszevonas and the start, replacing any earlier
    // end.
    Ertekpapir->FieldByName(L("sorszamig"))
        ->SetAsLargeInt(VirelEpapir::SorszamVege(Ertekpapir->FieldByName(L("db"))->AsInteger(),
                                                 Ertekpapir->FieldByName(L("osszevonas"))->AsLargeInt(),
                                                 Ertekpapir->FieldByName(L("sorszamtol"))->AsLargeInt()));
    // Posted before the modal result is set, so if the post throws, the dialog does not report OK.
    Ertekpapir->Post();
    SetModalResult(mrOk);
}
