/*
 * Asks for the details of a soft proof in a modal dialog and appends them as one row to the
 * caller's dataset. UjSoftproofFelvetele drives it: it settles the file first, lets KontaktGombok
 * load the customer's contacts and preselect one, shows the form, and copies its fields into the
 * row only on OK. The contact codes are kept in the buttons' Tag property, from which
 * KontaktGombClick takes them.
 */
#include "portal/ujsoftproof.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTimeEdit>

#include <memory>
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace UjSoftProof {

bool UjSoftproofFelvetele(TDataSet* List, int ATaska, const QString& FileName)
{
    std::unique_ptr<TUjSoftProofForm, TFormDeleter> f(CreateForm<TUjSoftProofForm>(nullptr));
    QString fajl = FileName;
    if (fajl.isEmpty()) {
        // Asked before the form is shown, so cancelling the file choice ends the whole action.
        if (!f->OpenDialog->Execute(f.get()))
            return false;
        fajl = f->OpenDialog->FileName;
    }
    f->edFajl->setText(fajl);
    f->edLeiras->setText(QStringLiteral("Softproof"));
    f->KontaktGombok(ATaska);
    if (f->ShowModal() != mrOk)
        return false;
    List->Append();
    List->FieldByName(QStringLiteral("taska"))->SetAsInteger(ATaska);
    List->FieldByName(QStringLiteral("userkod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    List->FieldByName(QStringLiteral("nev"))->SetAsString(f->edLeiras->text());
    List->FieldByName(QStringLiteral("fajlnev"))->SetAsString(f->edFajl->text());
    List->FieldByName(QStringLiteral("hatarido"))->SetAsDateTime(QDateTimeToDateTime(f->Hatarido()));
    // The nev_kod field is optional in the caller's dataset; when it is absent or no contact is
    // chosen, the row is posted without one.
    if (TField* n = List->FindField(QStringLiteral("nev_kod"))) {
        const QVariant v = f->cbFelelos->EditValue();
        if (v.isValid() && !v.isNull())
            n->SetAsInteger(v.toInt());
    }
    List->Post();
    return true;
}

}  // namespace UjSoftProof

TUjSoftProofForm::TUjSoftProofForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // Not opened here: KontaktGombok does that once the customer is known.
    Nevek = CreateTervixQuery(this, QStringLiteral("select * from nev where partner=:pkod order by nev"));
    dsNevek = new TDataSource(this);
    dsNevek->SetDataSet(Nevek);
    OpenDialog = std::make_unique<TOpenDialog>();
    OpenDialog->Filter = QStringLiteral("pdf|*.pdf");
    OpenDialog->Title = QStringLiteral("Softproof");
    setupUi(this);
    cbFelelos->SetListSource(dsNevek);
    cbFelelos->SetKeyFieldNames(QStringLiteral("kod"));
    cbFelelos->SetListFieldNames(QStringLiteral("nev"));
    // The proposed deadline is tomorrow at the present time: a form opened on the 5th at 14:20
    // offers the 6th at 14:20.
    const QDateTime most = QDateTime::currentDateTime();
    edDatum->SetDate(most.date().addDays(1));
    edIdo->setTime(most.time());
    for (TButton* b : {btnKontakt, btnAnyagleadas, btnImprimalo})
        connect(b, &QPushButton::clicked, this, [this, b] { KontaktGombClick(b); });
    connect(btnTallozas, &QPushButton::clicked, this, [this] { btnTallozasClick(); });
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TUjSoftProofForm::~TUjSoftProofForm() = default;

void TUjSoftProofForm::KontaktGombok(int Taska)
{
    std::unique_ptr<TTervixQuery> t(
        CreateTervixQuery(nullptr, QStringLiteral("select partner, nev, anyaglenev, impnev from taska where szam = :szam")));
    t->ParamByName(QStringLiteral("szam"))->SetAsInteger(Taska);
    t->Open();
    // A job bag that is not found gives 0, which the loop below treats as no contact.
    const auto kod = [&t](const char* Mezo) { return t->IsEmpty() ? 0 : t->FieldByName(L(Mezo))->AsInteger(); };
    TervixQuery::ReopenByParam(Nevek, QStringLiteral("pkod"), kod("partner"), false);
    // The first contact by name is the fallback when none of the job bag's three fields names one.
    if (!Nevek->IsEmpty())
        cbFelelos->SetEditValue(Nevek->FieldByName(QStringLiteral("kod"))->AsVariant());
    // In this order, so the approver wins over the material contact and the contact.
    const struct {
        TButton* Gomb;
        const char* Mezo;
    } gombok[] = {{btnKontakt, "nev"}, {btnAnyagleadas, "anyaglenev"}, {btnImprimalo, "impnev"}};
    for (const auto& g : gombok) {
        const int k = kod(g.Mezo);
        if (k < 1) {
            // With -1 KontaktGombClick selects nothing, even if it is called for a disabled
            // button.
            g.Gomb->setProperty("Tag", -1);
            g.Gomb->setEnabled(false);
        } else {
            g.Gomb->setProperty("Tag", k);
            cbFelelos->SetEditValue(k);
        }
    }
}

void TUjSoftProofForm::KontaktGombClick(TButton* Gomb)
{
    const int k = Gomb->property("Tag").toInt();
    if (k > 0)
        cbFelelos->SetEditValue(k);
}

void TUjSoftProofForm::btnTallozasClick()
{
    OpenDialog->FileName = edFajl->text();
    OpenDialog->InitialDir = QFileInfo(edFajl->text()).absolutePath();
    if (OpenDialog->Execute(this))
        edFajl->setText(OpenDialog->FileName);
}

QDateTime TUjSoftProofForm::Hatarido() const
{
    // Rebuilt from whole seconds, since the field was set from the clock and may hold
    // milliseconds: 14:20:31.847 becomes 14:20:31.
    return QDateTime(edDatum->Date(), QTime(edIdo->time().hour(), edIdo->time().minute(), edIdo->time().second()));
}
