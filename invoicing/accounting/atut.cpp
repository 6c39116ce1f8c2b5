/*
 * Lists the payments of an incoming invoice and lets the user add or change one. TAtut2Form shows
 * the list and puts the payment dataset into insert or edit state; AtutalasSzerkesztes then shows
 * the entry dialog on that dataset and saves or cancels the row. The entry dialog is kept between
 * uses, and with it the last bank date, while the last voucher number sits in a static string;
 * both prefill the next new payment until Felejt clears them.
 */
#include "invoicing/accounting/atut.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixrovid.h"
#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/accounting/kiegyenlites.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPointer>

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Ford;

// The voucher number of the last transfer entered, for the program run.
QString& UtolsoBankszam()
{
    static QString s;
    return s;
}

// The dialog, made on first use and kept for the run.
QPointer<TAtutForm>& Dialogus()
{
    // QPointer turns null if the form is destroyed elsewhere, so the test at the point of use
    // makes a new dialog instead of using a dead one.
    static QPointer<TAtutForm> f;
    return f;
}

}  // namespace

TAtut2Form::TAtut2Form(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    FSzamla = new TTervixBejovoSzamlaData(this);
    FSzamla->setObjectName(QStringLiteral("FSzamla"));
    dsAtutalasok = new TDataSource(this);
    dsAtutalasok->setObjectName(QStringLiteral("dsAtutalasok"));
    // The dataset is attached while no invoice is open yet; Megnyitas fills it later through the
    // same FSzamla.
    dsAtutalasok->SetDataSet(FSzamla->dsFizetesek());
    setupUi(this);
    tvAtutalasok = CreateGridView(gAtutalasok, QStringLiteral("tvAtutalasok"), dsAtutalasok,
                                  {{"szam", Ford("Szám")},
                                   {"datum", Ford("Dátum")},
                                   {"ertek", Ford("Érték"), {}, 0, true, false, QStringLiteral(",0.00")},
                                   {"bankszam", Ford("Bizonylat szám")},
                                   {"bankdatum", Ford("Banki dátum")},
                                   {"bank", Ford("Számlaszám")},
                                   {"memo", Ford("Megjegyzés")}},
                                  {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = QStringLiteral("id")});
    connect(btnUj, &QPushButton::clicked, this, [this] { Atutalas(false); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { Atutalas(true); });
    btnBezaras->SetModalResult(mrCancel);
}

TAtut2Form::~TAtut2Form() = default;

// False means there is no such invoice, and the caller must then not show the form.
bool TAtut2Form::Megnyitas(int Kod)
{
    FSzamla->Megnyitas(Kod);
    if (!FSzamla->Letezik())
        return false;
    FSzamla->dsFizetesek(true);
    return true;
}

void TAtut2Form::Atutalas(bool Modositas)
{
    if (!FSzamla->Letezik())
        return;
    // A true result of the check ends the action before the dataset is touched.
    if (SzData::CheckKozbeszerzes(FSzamla->daKod()))
        return;
    TDataSet* f = FSzamla->dsFizetesek();
    // Modifying with no payment in the list turns into entering a new one.
    if (!Modositas || f->IsEmpty()) {
        // The debt is read before Append, while the new row does not exist yet, and is offered as
        // the amount to pay.
        const TBcd tartozas = FSzamla->daDevTartozas();
        f->Append();
        // Today's date is only a first offer: AtutalasSzerkesztes replaces it with the last bank
        // date if one is remembered.
        f->FieldByName(QStringLiteral("bankdatum"))->SetAsDateTime(Date());
        f->FieldByName(QStringLiteral("dertek"))->SetAsBCD(tartozas);
    } else {
        f->Edit();
    }
    // The row is left open in insert or edit state here; posting or cancelling it is up to this
    // call.
    Atut::AtutalasSzerkesztes(f);
}

TAtutForm::TAtutForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsAtutalas = new TDataSource(this);
    dsAtutalas->setObjectName(QStringLiteral("dsAtutalas"));
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    // Enter steps to the next control (Shift+Enter back); the memo keeps
    // its line break and a button is still pressed by it.
    SetKeyPreview(true);
    OnKeyDown = [this](QObject*, int& Key, Qt::KeyboardModifiers Shift) {
        if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
            return;
        // Climbs from the focused widget to the form, so focus on an inner part of a memo or
        // button counts as well. In those cases Key stays unchanged and the widget handles Enter
        // itself.
        for (QWidget* p = focusWidget(); p && p != this; p = p->parentWidget())
            if (qobject_cast<QPlainTextEdit*>(p) || qobject_cast<QTextEdit*>(p) || qobject_cast<QAbstractButton*>(p))
                return;
        focusNextPrevChild(!(Shift & Qt::ShiftModifier));
        Key = 0;
    };
}

TAtutForm::~TAtutForm() = default;

namespace Atut {

void Felejt()
{
    UtolsoBankszam().clear();
    // Tests first, so that forgetting does not create the dialog; 0 stands for no remembered date.
    if (Dialogus())
        Dialogus()->FUtolso_Datum = 0;
}

void BejovoSzamlaAtutalasok(int Kod)
{
    // Unlike the entry dialog, this form is made anew for each invoice and freed on return.
    std::unique_ptr<TAtut2Form, TFormDeleter> f(CreateForm<TAtut2Form>(nullptr));
    if (!f->Megnyitas(Kod)) {
        frmTervixMsgDialog::TervixShowMessage(Ford("Ismertetlen számla!"));
        return;
    }
    f->ShowModal();
}

bool AtutalasSzerkesztes(TDataSet* Fizetesek)
{
    if (!Dialogus())
        Dialogus() = CreateForm<TAtutForm>(nullptr);
    TAtutForm* d = Dialogus();
    d->dsAtutalas->SetDataSet(Fizetesek);
    // Only a new row is prefilled; an existing payment keeps its own number and date.
    if (Fizetesek->State() == dsInsert) {
        Fizetesek->FieldByName(QStringLiteral("bankszam"))->SetAsString(UtolsoBankszam());
        if (d->FUtolso_Datum > 0)
            Fizetesek->FieldByName(QStringLiteral("bankdatum"))->SetAsDateTime(d->FUtolso_Datum);
    }
    const bool ok = d->ShowModal() == mrOk;
    // The closing remembers the row current then, also after an error.
    struct TEmlekezes {
        TDataSet* F;
        TAtutForm* D;
        ~TEmlekezes()
        {
            // With no row left, as after cancelling the first payment of an invoice, the voucher
            // number is forgotten but the date is kept.
            if (!F->Active() || F->IsEmpty()) {
                UtolsoBankszam().clear();
                return;
            }
            UtolsoBankszam() = F->FieldByName(QStringLiteral("bankszam"))->AsString();
            // Cuts the time of day off: 45000.75 is remembered as 45000. A row without a bank date
            // leaves the earlier one in place.
            if (TField* b = F->FindField(QStringLiteral("bankdatum")); b && !b->IsNull())
                D->FUtolso_Datum = std::floor(b->AsDateTime());
        }
    } emlekezes{Fizetesek, d};
    // The cast gives null for any other kind of dataset, which is then simply posted below.
    auto* fizetesek = qobject_cast<TTervixSzamlaFizetes*>(Fizetesek);
    if (ok) {
        // Payments tied to an invoice record are saved through Kiegyenlites with that record, not
        // by a bare Post here.
        if (fizetesek && fizetesek->FSzamfo)
            Kiegyenlites::FizetesMentes(fizetesek->FSzamfo);
        else if (Fizetesek->State() == dsEdit || Fizetesek->State() == dsInsert)
            Fizetesek->Post();
    } else if (Fizetesek->State() == dsEdit || Fizetesek->State() == dsInsert) {
        // Drops the half-entered row or the changes, so the list does not stay in insert or edit
        // state.
        Fizetesek->Cancel();
    }
    // The dialog outlives the caller's dataset, so it must not keep pointing to it. The
    // remembering above runs after this, on return, and uses its own pointer to the dataset.
    d->dsAtutalas->SetDataSet(nullptr);
    return ok;
}

}  // namespace Atut
