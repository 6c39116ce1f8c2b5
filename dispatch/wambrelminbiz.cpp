/*
 * Edits the end-customer row of the job bag open in the editor and starts its certificate and
 * package labels. Editor events drive it: loading a bag calls Megnyitas, closing the editor calls
 * Bezaras, and both go through Mentes first so that pending edits reach the old row. The print
 * buttons save the bag and the panel before printing, because the certificate is read back from
 * the database. TMinbiznyomForm only asks for the date and the kind of output.
 */
#include "dispatch/wambrelminbiz.h"

#include "dispatch/notes/nyomtat.h"
#include "dispatch/rcsomag2.h"
#include "dispatch/rminbiz.h"
#include "framework/tervixquery.h"
#include "jobbag/taska.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"

#include <memory>

#include "platform/core/utf8.h"

TWambrelMinbizForm::TWambrelMinbizForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Wambrel = CreateTervixQuery(this, L("select * from taskawambrel where taska = :taska"), true, QStringLiteral("kod"));
    Wambrel->setObjectName(QStringLiteral("Wambrel"));
    // Runs on Append, so FSzam has to name the new bag by then; csomegy 0 stands for no package
    // size and prints as a dash on the certificate.
    Wambrel->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("taska"))->SetAsInteger(FSzam);
        d->FieldByName(QStringLiteral("csomegy"))->SetAsInteger(0);
    };
    dsWambrel = new TDataSource(this);
    dsWambrel->setObjectName(QStringLiteral("dsWambrel"));
    dsWambrel->SetDataSet(Wambrel);
    dsTaska = new TDataSource(this);
    dsTaska->setObjectName(QStringLiteral("dsTaska"));
    setupUi(this);
    cbWbnyelv->SetItems({L("magyar"), L("angol"), L("orosz"), L("bajai")});
    connect(btnMinbiz, &QPushButton::clicked, this, [this] { btnMinbizClick(); });
    connect(btnCsomagkisero, &QPushButton::clicked, this, [this] { btnCsomagkiseroClick(); });
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(
        this, ErtesitesMethod(this, &TWambrelMinbizForm::TervixErtesites, QStringLiteral("TervixErtesites")));
}

TWambrelMinbizForm::~TWambrelMinbizForm() = default;

void TWambrelMinbizForm::TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant&)
{
    // FTaskaForm is set only after construction, so a load event before that is ignored.
    if (ATipus == seTaskaSzerkesztoBetoltes && FTaskaForm && FTaskaForm->Taska->Active())
        Megnyitas(FTaskaForm->Taska->FieldByName(QStringLiteral("szam"))->AsInteger());
    else if (ATipus == seTaskaSzerkesztoBezaras)
        Bezaras();
}

void TWambrelMinbizForm::Megnyitas(int Szam)
{
    // Has to come before FSzam changes and the query reopens, or pending edits to the previous
    // bag's row would be lost.
    Mentes();
    FSzam = Szam;
    TervixQuery::ReopenByParam(Wambrel, QStringLiteral("taska"), Szam, true);
    // A job bag without its row gets one as soon as a field is typed.
    if (Wambrel->IsEmpty())
        Wambrel->Append();
}

void TWambrelMinbizForm::Mentes()
{
    if (!Wambrel->Active())
        return;
    // An inserted row without any typed change is cancelled, so that merely opening a job bag
    // stores nothing.
    if (Wambrel->State() == dsEdit || (Wambrel->State() == dsInsert && Wambrel->Modified()))
        Wambrel->Post();
    else if (Wambrel->State() == dsInsert)
        Wambrel->Cancel();
}

void TWambrelMinbizForm::Bezaras()
{
    Mentes();
    Wambrel->Close();
}

void TWambrelMinbizForm::btnMinbizClick()
{
    int mod = mrCancel;
    QDate datum;
    {
        // The dialog is gone at the end of this block, so its result and date are copied out
        // first.
        const std::unique_ptr<TMinbiznyomForm> f(CreateForm<TMinbiznyomForm>(this));
        if (FTaskaForm && FTaskaForm->Taska->Active()) {
            TField* sz = FTaskaForm->Taska->FieldByName(QStringLiteral("szallitas"));
            f->deDatum->SetDate(sz->IsNull() ? QDate::currentDate() : DateTimeToQDate(sz->AsDateTime()));
        }
        mod = f->ShowModal();
        datum = f->deDatum->Date();
    }
    // The saves run whichever way the dialog was closed; only the printing depends on mod.
    if (FTaskaForm)
        FTaskaForm->TaskaMentesEsEllenorzes();
    Mentes();
    if (mod == mrOk)
        Rminbiz::MinosegiBizonyitvanyNyomtatas(FSzam, false, datum);
    else if (mod == mrYes)
        Rminbiz::MinosegiBizonyitvanyNyomtatas(FSzam, true, datum);
}

void TWambrelMinbizForm::btnCsomagkiseroClick()
{
    if (FTaskaForm)
        FTaskaForm->TaskaMentesEsEllenorzes();
    Mentes();
    // Asked after the saves, so declining the print still leaves the data stored.
    switch (Nyomtat::NyomtatasiModKerdes()) {
    case Nyomtat::Megtekintes: RCsomag2::CsomagKiseroCimkeNyomtatas(FSzam, false); break;
    case Nyomtat::Nyomtatas: RCsomag2::CsomagKiseroCimkeNyomtatas(FSzam, true); break;
    default: break;
    }
}

TMinbiznyomForm::TMinbiznyomForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    // btnMinbizClick takes mrOk as preview and mrYes as print, so both places have to change
    // together.
    connect(btnKepernyo, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnNyomtato, &QPushButton::clicked, this, [this] { SetModalResult(mrYes); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TMinbiznyomForm::~TMinbiznyomForm() = default;

namespace WambrelMinbiz {

TWambrelMinbizForm* PanelBeillesztes(TTaskaForm* Form)
{
    auto* f = CreateForm<TWambrelMinbizForm>(nullptr);
    f->FTaskaForm = Form;
    f->dsTaska->SetDataSet(Form->Taska);
    // Owned by the editor, which lives as long as the program.
    Form->TelepitesiLap(f, QStringLiteral("infolap"), QStringLiteral("termekadatok"), L("Wambrel adatok"));
    // A bag already open had its load event before the panel existed, so its row is opened here.
    if (Form->Taska->Active() && !Form->Taska->IsEmpty())
        f->Megnyitas(Form->Taska->FieldByName(QStringLiteral("szam"))->AsInteger());
    return f;
}

}  // namespace WambrelMinbiz
