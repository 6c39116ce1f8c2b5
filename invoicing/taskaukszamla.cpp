/*
 * Keeps two lists of a job bag, the rows of ukszamla and of ukalvall, each with a grid and a small
 * modal dialog for one row. Regisztracio hands the editor two page loaders that share one
 * TTaskaUKSzamlaForm per editor and move one of its groups onto the page being shown. The loader
 * then calls Kotes, which closes both queries and opens them again for the current job bag. The
 * buttons put a row into insert or edit state and Szerkesztes posts or cancels it.
 */
#include "invoicing/taskaukszamla.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "jobbag/taska.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QVBoxLayout>

#include <memory>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Ford;

// D may be null: the dialogs create their source empty and get the data set later.
TDataSource* Forras(QObject* Owner, const char* Nev, TDataSet* D)
{
    auto* s = new TDataSource(Owner);
    s->setObjectName(QString::fromLatin1(Nev));
    s->SetDataSet(D);
    return s;
}

// Shows the row's dialog; OK posts the row, Mégsem drops the change.
template <class TDialog>
void Szerkesztes(TDataSet* D, TDataSource* TDialog::* Forrasa)
{
    // Forrasa points to the dialog's data source member, so one template serves both dialogs. The
    // source is attached for the time of the dialog and cleared at the end, as the data set
    // outlives it.
    std::unique_ptr<TDialog, TFormDeleter> d(CreateForm<TDialog>(nullptr));
    (d.get()->*Forrasa)->SetDataSet(D);
    if (d->ShowModal() == mrOk) {
        // Post and Cancel run only while a change is pending; a data set already in browse state
        // is left alone.
        if (D->State() != dsBrowse)
            D->Post();
    } else if (D->State() != dsBrowse) {
        D->Cancel();
    }
    (d.get()->*Forrasa)->SetDataSet(nullptr);
}

}  // namespace

namespace TaskaUKSzamla {

// The product is brought to a whole number although the total column shows two decimals: 100 × 3
// appears as 300.00.
double Osszesen(double Ear, double Mennyiseg) { return double(TervixUtils::BiztonsagosTrunc(Ear * Mennyiseg)); }

void Regisztracio()
{
    // Koltseg is bound when the loader is registered and picks the group for the page: false the
    // invoices, true the costs.
    const auto betolto = [](bool Koltseg) {
        return [Koltseg](TTaskaForm* Form, QWidget* Lap, bool Betoltes) {
            // Looking among the editor's direct children keeps one form per editor; the first page
            // shown creates it, the second finds it.
            auto* f = Form->findChild<TTaskaUKSzamlaForm*>(QString(), Qt::FindDirectChildrenOnly);
            if (!Betoltes || !Lap) {
                // Leaving the cost page closes the cost list; the form and its groups stay for the
                // next visit.
                if (f && Koltseg)
                    f->UKAlvall->Close();
                return;
            }
            if (!f)
                f = CreateForm<TTaskaUKSzamlaForm>(Form);
            QWidget* csoport = Koltseg ? static_cast<QWidget*>(f->gbKoltsegek) : f->gbSzamlak;
            // The move is made once per page, since a later call finds the group already under
            // Lap.
            if (csoport->parentWidget() != Lap) {
                if (!Lap->layout())
                    new QVBoxLayout(Lap);
                csoport->setParent(Lap);
                Lap->layout()->addWidget(csoport);
                // setParent hides a widget, so the group has to be shown again.
                csoport->show();
            }
            // Runs at each load, so the lists are read anew for the job bag the editor now shows.
            f->Kotes(Form->Taska);
        };
    };
    Taska::LapBetoltoProcok[L("ukszamla")] = betolto(false);
    Taska::LapBetoltoProcok[L("ukalvall")] = betolto(true);
}

}  // namespace TaskaUKSzamla

TUkSzamlaForm::TUkSzamlaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsSzamla = Forras(this, "dsSzamla", nullptr);
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TUkSzamlaForm::~TUkSzamlaForm() = default;

TAlvallKtgForm::TAlvallKtgForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsKoltseg = Forras(this, "dsKoltseg", nullptr);
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    SetActiveControl(edLeiras);
}

TAlvallKtgForm::~TAlvallKtgForm() = default;

TTaskaUKSzamlaForm::TTaskaUKSzamlaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    UKSzamla = CreateTervixQuery(this, L("select * from ukszamla where taska = :kod order by kod"), true, L("kod"),
                                 L("ukszamla_kod_seq"));
    UKSzamla->setObjectName(L("UKSzamla"));
    UKSzamla->SetUpdatingTable(L("ukszamla"));
    UKSzamla->AddAllFields();
    // total is no column of the table: it stands beside the stored fields and is filled in
    // OnCalcFields.
    UKSzamla->AddCalcField(L("total"), DefaultFieldClass(ftFloat), 0);
    // money and quantities in the program's formats, here and in the dialogs on these rows
    kxdstools::SetFieldFormatsOnOpen(UKSzamla, {L("netto=,0.00"), L("brutto=,0.####"), L("total=,0.00")});
    UKSzamla->OnCalcFields = [](TDataSet* d) {
        // Here netto holds the unit price and brutto the quantity, as the grid's captions also
        // show.
        d->FieldByName(L("total"))->SetAsFloat(TaskaUKSzamla::Osszesen(d->FieldByName(L("netto"))->AsFloat(),
                                                                       d->FieldByName(L("brutto"))->AsFloat()));
    };
    UKSzamla->OnNewRecord = [this](TDataSet* d) {
        // A row can be appended only to an open query, and Kotes opens it only for a job bag with
        // a number, so Szam() is not 0 here.
        d->FieldByName(L("taska"))->SetAsInteger(Szam());
        for (const char* n : {"kelt", "hatarido", "teljesites"})
            d->FieldByName(QString::fromLatin1(n))->SetAsDateTime(Date());
    };
    UKAlvall = CreateTervixQuery(this, L("select * from ukalvall where taska = :szam order by kod"), true, L("kod"),
                                 L("ukalvall_kod_seq"));
    UKAlvall->setObjectName(L("UKAlvall"));
    UKAlvall->SetUpdatingTable(L("ukalvall"));
    kxdstools::SetFieldFormatsOnOpen(UKAlvall, {L("ertek=,0.00"), L("db=,0.####")});
    UKAlvall->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(L("taska"))->SetAsInteger(Szam());
        d->FieldByName(L("datum"))->SetAsDateTime(Date());
    };
    dsTaska = Forras(this, "dsTaska", nullptr);
    dsUKSzamla = Forras(this, "dsUKSzamla", UKSzamla);
    dsUKAlvall = Forras(this, "dsUKAlvall", UKAlvall);
    setupUi(this);
    tvSzamlak = CreateGridView(gSzamlak, L("tvSzamlak"), dsUKSzamla,
                               {{"szamlaszam", Ford(L("Számlaszám"))},
                                {"kelt", Ford(L("Kelt"))},
                                {"hatarido", Ford(L("Fiz.hat"))},
                                {"teljesites", Ford(L("Teljesítés"))},
                                {"netto", Ford(L("E.ár"))},
                                {"brutto", Ford(L("Mennyiség"))},
                                {"total", Ford(L("Összesen"))}},
                               {.ReadOnly = true, .KeyFieldNames = L("kod")});
    tvKoltsegek = CreateGridView(gKoltsegek, L("tvKoltsegek"), dsUKAlvall,
                                 {{"szamlaszam", Ford(L("Számlaszám"))},
                                  {"datum", Ford(L("Dátum"))},
                                  {"megnevezes", Ford(L("Leírás"))},
                                  {"ertek", Ford(L("Érték"))},
                                  {"db", Ford(L("Mennyiség"))}},
                                 {.ReadOnly = true, .KeyFieldNames = L("kod")});
    connect(btnUjSzamla, &QPushButton::clicked, this, [this] { UjSzamlaClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { ModositasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnUjKoltseg, &QPushButton::clicked, this, [this] { UjKoltsegClick(); });
    connect(btnKoltsegModositas, &QPushButton::clicked, this, [this] { KoltsegModositasClick(); });
    connect(btnKoltsegTorles, &QPushButton::clicked, this, [this] { KoltsegTorlesClick(); });
}

TTaskaUKSzamlaForm::~TTaskaUKSzamlaForm()
{
    // The queries are destroyed after this body; detached sources no longer follow them or the
    // editor's job-bag data set meanwhile.
    for (TDataSource* d : findChildren<TDataSource*>(Qt::FindDirectChildrenOnly))
        d->SetDataSet(nullptr);
}

// 0 stands for no job bag: nothing bound, or a data set that is closed or empty.
int TTaskaUKSzamlaForm::Szam() const
{
    return FTaska && FTaska->Active() && !FTaska->IsEmpty() ? FTaska->FieldByName(L("szam"))->AsInteger() : 0;
}

void TTaskaUKSzamlaForm::Kotes(TDataSet* Taska)
{
    // A borrowed pointer: the page has to be bound to null or to another data set before this one
    // is destroyed.
    FTaska = Taska;
    dsTaska->SetDataSet(Taska);
    // Both lists close before the test of the number, so the former job bag's rows disappear even
    // when there is no new one.
    UKSzamla->Close();
    UKAlvall->Close();
    if (Szam() == 0)
        return;
    UKSzamla->ParamByName(L("kod"))->SetAsInteger(Szam());
    UKSzamla->Open();
    UKAlvall->ParamByName(L("szam"))->SetAsInteger(Szam());
    UKAlvall->Open();
}

void TTaskaUKSzamlaForm::SzamlaSzerkesztes(bool Uj)
{
    if (!UKSzamla->Active())
        return;
    // Modifying an empty list appends a row, as there is none to edit.
    if (Uj || UKSzamla->IsEmpty())
        UKSzamla->Append();
    else
        UKSzamla->Edit();
    // An edited row is tied to the current job bag again; a new one already got the number in
    // OnNewRecord.
    UKSzamla->FieldByName(L("taska"))->SetAsInteger(Szam());
    Szerkesztes(UKSzamla, &TUkSzamlaForm::dsSzamla);
}

void TTaskaUKSzamlaForm::KoltsegSzerkesztes(bool Uj)
{
    if (!UKAlvall->Active())
        return;
    if (Uj || UKAlvall->IsEmpty())
        UKAlvall->Append();
    else
        UKAlvall->Edit();
    Szerkesztes(UKAlvall, &TAlvallKtgForm::dsKoltseg);
}

void TTaskaUKSzamlaForm::UjSzamlaClick() { SzamlaSzerkesztes(true); }
void TTaskaUKSzamlaForm::ModositasClick() { SzamlaSzerkesztes(false); }
void TTaskaUKSzamlaForm::UjKoltsegClick() { KoltsegSzerkesztes(true); }
void TTaskaUKSzamlaForm::KoltsegModositasClick() { KoltsegSzerkesztes(false); }

void TTaskaUKSzamlaForm::TorlesClick()
{
    // Delete works on the query's current row, so an open and non-empty list is required before
    // the question is asked.
    if (UKSzamla->Active() && !UKSzamla->IsEmpty() &&
        frmTervixMsgDialog::TervixQuestion(Ford(L("Valóban törli a kijelölt sort?"))))
        UKSzamla->Delete();
}

void TTaskaUKSzamlaForm::KoltsegTorlesClick()
{
    if (UKAlvall->Active() && !UKAlvall->IsEmpty() &&
        frmTervixMsgDialog::TervixQuestion(Ford(L("Valóban törli a kijelölt sort?"))))
        UKAlvall->Delete();
}
