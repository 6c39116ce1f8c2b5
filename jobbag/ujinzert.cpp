/*
 * Edits one row of the inzertek table in a modal dialog, as either an article or an operation.
 * InzertSzerkesztes creates the form, lets Megnyitas load or append the row, then posts or cancels
 * it by the dialog's result. Megnyitas must run before the form is shown, because it puts the
 * query into insert or edit state and fits the controls to the kind of insert. The article is not
 * typed in: the two buttons write its key to the row, and CikkMutatas turns that key into the
 * label's text.
 */
#include "jobbag/ujinzert.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "ui/tervixcimkecombo.h"

#include <QLabel>
#include "hooks/stockitemshooks.h"

namespace UjInzert {

bool InzertSzerkesztes(int Kod, int Taska, bool Muvelet, bool CsakCikk)
{
    std::unique_ptr<TUjInzertForm, TFormDeleter> f(CreateForm<TUjInzertForm>(nullptr));
    // A failed Megnyitas has already shown its message, so the dialog is skipped and nothing is
    // posted or cancelled.
    if (!f->Megnyitas(Kod, Taska, Muvelet, CsakCikk))
        return true;
    if (f->ShowModal() != mrOk) {
        // Drops the row appended by Megnyitas, or the changes made to an existing one.
        f->Inzert->Cancel();
        return false;
    }
    f->Inzert->Post();
    return true;
}

}  // namespace UjInzert

TUjInzertForm::TUjInzertForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The query and its data source are created and named before setupUi, so they exist when the
    // generated code builds the editors.
    Inzert = CreateTervixQuery(this, QStringLiteral("select inzertek.* from inzertek where inzertek.kod=:kod"), true,
                               QStringLiteral("kod"), QStringLiteral("inzertek_kod_seq"));
    Inzert->setObjectName(QStringLiteral("Inzert"));
    dsInzert = new TDataSource(this);
    dsInzert->setObjectName(QStringLiteral("dsInzert"));
    dsInzert->SetDataSet(Inzert);
    setupUi(this);
    cbMuvelet->SetSzuro(QStringLiteral("inzertmuvelet"));
    // Looks for an insert that uses the operation code; one hit is enough, hence the limit.
    cbMuvelet->TorlesEllenorzes() << QStringLiteral("select kod from inzertek where tin_muveletkod=:kod limit 1");
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnCikk, &QPushButton::clicked, this, [this] { btnCikkClick(); });
    connect(btnCikkTorles, &QPushButton::clicked, this, [this] { btnCikkTorlesClick(); });
}

TUjInzertForm::~TUjInzertForm() = default;

// Any Kod below 1, so 0 as well as -1, appends a row and fills it from Taska and Muvelet. For an
// existing row these two arguments are ignored.
bool TUjInzertForm::Megnyitas(int Kod, int Taska, bool Muvelet, bool CsakCikk)
{
    TervixQuery::ReopenByParam(Inzert, QStringLiteral("kod"), Kod, true);
    if (Kod < 1) {
        Inzert->Append();
        Inzert->FieldByName(QStringLiteral("taska"))->SetAsInteger(Taska);
        Inzert->FieldByName(QStringLiteral("inz_muvelet"))->SetAsBoolean(Muvelet);
    } else if (Inzert->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Az inzert nem található!"));
        return false;
    } else {
        Inzert->Edit();
    }
    // Read back from the row, not taken from the argument: for an existing insert the stored kind
    // decides which controls are shown.
    const bool muvelet = Inzert->FieldByName(QStringLiteral("inz_muvelet"))->AsBoolean();
    for (QWidget* w : {static_cast<QWidget*>(lblCikkCimke), static_cast<QWidget*>(lblCikk),
                       static_cast<QWidget*>(btnCikk), static_cast<QWidget*>(btnCikkTorles)})
        w->setVisible(!muvelet);
    // With CsakCikk the name, quantity and description are locked, which leaves the article
    // buttons usable.
    edNev->setEnabled(!CsakCikk);
    edTervmennyiseg->setEnabled(!CsakCikk);
    edLeiras->setEnabled(!CsakCikk);
    CikkMutatas();
    return true;
}

// Must be called after each change of the cikk field, as the label is not bound to it. A key of 0
// or below skips the lookup and clears the label.
void TUjInzertForm::CikkMutatas()
{
    const int cikk = Inzert->FieldByName(QStringLiteral("cikk"))->AsInteger();
    QVariant nev;
    if (cikk > 0)
        TervixQuery::GetSQLValue(QStringLiteral("select cikkszam || ' - ' || nev from cikk where kod=:kod"),
                                 {QStringLiteral("kod")}, {cikk}, QString(), nev);
    lblCikk->setText(nev.isNull() ? QString() : nev.toString());
}

void TUjInzertForm::btnCikkClick()
{
    // The chooser starts from the current article, and kod carries its choice back. Without a
    // hook, or when it returns false, the row stays as it was.
    int kod = Inzert->FieldByName(QStringLiteral("cikk"))->AsInteger();
    if (!StockItemsHooks.UjInzertCikkValasztasProc || !StockItemsHooks.UjInzertCikkValasztasProc(kod))
        return;
    Inzert->FieldByName(QStringLiteral("cikk"))->SetAsInteger(kod);
    CikkMutatas();
}

void TUjInzertForm::btnCikkTorlesClick()
{
    // -1 stands for no article; CikkMutatas looks up keys above 0 only.
    Inzert->FieldByName(QStringLiteral("cikk"))->SetAsInteger(-1);
    CikkMutatas();
}
