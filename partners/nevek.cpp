/*
 * Edits the contacts of a partner in two dialogs, one for a single row and one for the partner's
 * list. The single-row dialog owns no data: a caller points its Source at a dataset, shows it,
 * detaches it again, and the modal result then decides between Post and Cancel. The list dialog
 * owns its query, which it opens when shown, from the partner code set before. Its rows pass a
 * check in BeforePost, and on closing it leaves the key of the current row in NevKod, where the
 * picker reads it.
 */
#include "partners/nevek.h"

#include "communication/mail/tervixemail.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixutils.h"
#include "framework/tervixquery.h"
#include "partners/partner.h"
#include "partners/partnerlapok.h"
#include "partners/partnerracs.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "ui/guidatamodule.h"
#include "ui/tervixcimkecombo.h"

namespace Nevek {

bool NevDialogusEredmenye(TDataSet* Nev, TModalResult Eredmeny)
{
    if (Eredmeny == mrOk && !Nev->FieldByName(QStringLiteral("nev"))->AsString().trimmed().isEmpty()) {
        Nev->Post();
        // The state is asked after Post, so true means that the row has really left insert or
        // edit.
        return Nev->State() == dsBrowse;
    }
    Nev->Cancel();
    return false;
}

bool NevSzerkesztes(TDataSet* Nev)
{
    std::unique_ptr<TNevForm, TFormDeleter> f(CreateForm<TNevForm>(nullptr));
    f->Source->SetDataSet(Nev);
    const TModalResult r = f->ShowModal();
    // Detached before the post or cancel, so the dialog's editors no longer follow the row while
    // its state changes.
    f->Source->SetDataSet(nullptr);
    return NevDialogusEredmenye(Nev, r);
}

void VarosIranyitoszambol(TDataSet* Nev, bool Beszuraskor)
{
    // A browsed row is left alone, so merely passing through the postcode editor rewrites nothing.
    // The contact dialog passes true and also fills new rows; the list dialog and the register
    // page pass false, and there the city of a new row stays as typed.
    if (Nev->State() == dsEdit || (Beszuraskor && Nev->State() == dsInsert))
        Nev->FieldByName(QStringLiteral("varos"))
            ->SetAsString(TPartnerForm::GetCityName(Nev->FieldByName(QStringLiteral("isz"))->AsString().trimmed()));
}

bool KontaktEmail(TDataSet* Nev)
{
    const QString email = Nev->FieldByName(QStringLiteral("email"))->AsString();
    // Only the test is trimmed; the composer gets the address as stored.
    if (email.trimmed().isEmpty())
        return false;
    return TervixEmail::EmailSzerkesztoMegnyitasa(
        QString(), QString(), 0, Nev->FieldByName(QStringLiteral("partner"))->AsInteger(), false, QStringLiteral("---"),
        TervixUtils::EmailCimFormazas(Nev->FieldByName(QStringLiteral("nev"))->AsString(), email, QStringLiteral("TO:")),
        QString());
}

bool KapcsolattartoValasztas(int Partner, int& Kontakt, const QString& Nev, const QString& Beosztas)
{
    std::unique_ptr<TNevekForm, TFormDeleter> f(CreateForm<TNevekForm>(nullptr));
    // These must be set before ShowModal: showEvent opens the list with Partnerkod and positions
    // it on NevKod, and UjNevClick takes the two texts as its proposal.
    f->Partnerkod = Partner;
    f->NevKod = Kontakt;
    f->ujnev = Nev;
    f->ujbeosztas = Beosztas;
    if (f->ShowModal() != mrOk)
        return false;
    // DoClose has stored the key of the current row in NevKod by now. After a cancel the caller's
    // Kontakt keeps its old value.
    Kontakt = f->NevKod;
    return true;
}

bool KapcsolattartoValasztas(int Partner)
{
    // No row is asked for with -1, so the list starts on its first row; the key that comes back is
    // dropped.
    int kontakt = -1;
    return KapcsolattartoValasztas(Partner, kontakt, QString(), QString());
}

void NevjegyMegnyitas(int Kontakt)
{
    // A key of 0 or below stands for no contact, and a key whose row is gone is caught by IsEmpty
    // below; in both cases no card appears.
    if (Kontakt <= 0)
        return;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from nev where kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kontakt);
    q->Open();
    if (q->IsEmpty())
        return;
    std::unique_ptr<TNevForm, TFormDeleter> f(CreateForm<TNevForm>(nullptr));
    f->SetCaption(QStringLiteral("Névjegy"));
    // Nothing is posted or cancelled after the card, so it needs only one button.
    f->btnMegsem->setVisible(false);
    f->Source->SetDataSet(q.get());
    f->ShowModal();
    // q is declared before f, so the dataset also outlives the form that showed it.
    f->Source->SetDataSet(nullptr);
}

}  // namespace Nevek

TNevForm::TNevForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    Source = new TDataSource(this);
    Source->setObjectName(QStringLiteral("Source"));
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    cmbSzerepkor->SetSzuro(QStringLiteral("nev.szerepkor"));
    // The dataset is looked up when the event comes, because callers attach it after construction
    // and detach it after the dialog; without one the handlers do nothing.
    edIsz->OnExit = [this](QObject*) {
        if (TDataSet* ds = Source->DataSet())
            Nevek::VarosIranyitoszambol(ds, true);
    };
    // "E-mail:" as a link: the composer to the contact.
    connect(lblEmail, &QLabel::linkActivated, this, [this] {
        if (TDataSet* ds = Source->DataSet())
            Nevek::KontaktEmail(ds);
    });
}

TNevForm::~TNevForm() = default;

void TNevForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    cmbSzerepkor->RefreshList();
    edNev->setFocus();
}

TNevekForm::TNevekForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // Only prepared here. Opening waits for showEvent, since Partnerkod is set after the
    // constructor has run.
    Nev = CreateTervixQuery(this, QStringLiteral("select * from nev where partner = :code order by kod"), true,
                            QStringLiteral("kod"), QStringLiteral("nev_kod_seq"));
    Nev->setObjectName(QStringLiteral("Nev"));
    Nev->SetDefaultValues(true);
    dsNev = new TDataSource(this);
    dsNev->setObjectName(QStringLiteral("dsNev"));
    dsNev->SetDataSet(Nev);
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    cmbSzerepkor->SetSzuro(QStringLiteral("nev.szerepkor"));
    tvNev = PartnerRacs::Nezet(cxGrid1, QStringLiteral("tvNev"), dsNev,
                               {{"", "nev", "Név"}, {"", "beosztas", "Beosztás"}, {"", "szerepkornev", "Szerepkör"}});

    // One right governs both buttons and the query itself, so without it the rows cannot be
    // changed through the editors either.
    const bool jog = GuiDatamodule::JogEllenorzes(60);
    btnUjNev->setEnabled(jog);
    btnTorles->setEnabled(jog);
    Nev->SetReadOnly(!jog);
    Nev->AddAllFields();
    // szerepkornev is no column of the table: it shows the name that belongs to the code in
    // nev_szerepkor, taken from the combo's own list, and the third grid column is bound to it.
    Nev->AddLookUpField(QStringLiteral("szerepkornev"), TWideStringField::Create, 50, cmbSzerepkor->SzotarData(),
                        QStringLiteral("nev_szerepkor"), QStringLiteral("kod"), QStringLiteral("nev"));
    // Partnerkod is read when a row is added, not now, so the value set after construction is the
    // one used.
    Nev->OnNewRecord = [this](TDataSet* ds) { ds->FieldByName(QStringLiteral("partner"))->SetAsInteger(Partnerkod); };
    // Throwing EAbort stops the Post and leaves the row in edit; DoClose catches it quietly.
    Nev->BeforePost = TDataSetEvent([](TDataSet* ds) {
        if (!PartnerLapok::KontaktMentes(ds))
            throw EAbort();
    });
    edIsz->OnExit = [this](QObject*) { Nevek::VarosIranyitoszambol(Nev, false); };
    connect(btnUjNev, &QPushButton::clicked, this, [this] { UjNevClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
}

TNevekForm::~TNevekForm()
{
    // Both objects are children of the form and are deleted after this body, so the link is cut
    // while both still exist.
    dsNev->SetDataSet(nullptr);
}

void TNevekForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    // Closed first so that every show reads the rows of the current Partnerkod again. A NevKod
    // that is not among them, such as the initial -1, leads to the first row.
    Nev->Close();
    Nev->ParamByName(QStringLiteral("code"))->SetAsInteger(Partnerkod);
    Nev->Open();
    if (!Nev->Locate(QStringLiteral("kod"), NevKod))
        Nev->First();
}

void TNevekForm::UjNevClick()
{
    Nev->Append();
    Nev->FieldByName(QStringLiteral("nev"))->SetAsString(ujnev);
    Nev->FieldByName(QStringLiteral("beosztas"))->SetAsString(ujbeosztas);
    Nev->FieldByName(QStringLiteral("partner"))->SetAsInteger(Partnerkod);
    // The texts set above are only proposals that can be changed in the dialog; NevSzerkesztes
    // posts the row or drops it.
    Nevek::NevSzerkesztes(Nev);
}

void TNevekForm::TorlesClick()
{
    if (!Nev->Active() || Nev->IsEmpty())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban törölni kívánja a nevet?")))
        return;
    try {
        Nev->Delete();
    } catch (const std::exception&) {
        // a contact still referenced stays
        if (Nev->State() != dsBrowse)
            Nev->Cancel();
    }
}

void TNevekForm::DoClose(TCloseAction& Action)
{
    // The modal result is not looked at, so a pending edit is posted whichever button closed the
    // form. Only the quiet refusal is swallowed; another error leaves before NevKod is set.
    if (Nev->Active() && (Nev->State() == dsEdit || Nev->State() == dsInsert)) {
        try {
            Nev->Post();
        } catch (const EAbort&) {
        }
    }
    NevKod = Nev->Active() ? Nev->FieldByName(QStringLiteral("kod"))->AsInteger() : NevKod;
    TTervixDevExForm::DoClose(Action);
}
