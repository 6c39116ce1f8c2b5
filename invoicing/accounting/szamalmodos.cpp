/*
 * Two dialogs that change the codes of one invoice item, the first for outgoing and the second for
 * incoming items. Each binds its controls to the caller's dataset through dsTetel in Megnyitas,
 * which also shows or hides fields by the installation's settings, so it has to run before the
 * dialog is shown. The picker buttons fetch a code from a register and pass it to Beiras, the
 * shared helper that writes it into the row. Nothing is posted here.
 */
#include "invoicing/accounting/szamalmodos.h"

#include "framework/dmkonstansok.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "invoicing/data/szdata.h"
#include "invoicing/sztaska.h"
#include "platform/core/utf8.h"
#include "platform/db/datasource.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "ui/kontirtorzs.h"

namespace {

// A picked code into the field of the row; a cancelled pick leaves it.
void Beiras(TDataSource* Ds, const char* Mezo, const QString& Kod)
{
    // The dataset is asked for at the moment of writing, since it is attached in Megnyitas and not
    // in the constructor.
    TDataSet* d = Ds->DataSet();
    if (Kod.isEmpty() || !d)
        return;
    // A row just being browsed is put into edit first, as a field cannot be written otherwise; a
    // row already in edit or insert goes on as it is.
    if (d->State() == dsBrowse)
        d->Edit();
    d->FieldByName(QString::fromLatin1(Mezo))->SetAsString(Kod);
}

}  // namespace

TSzamalModosForm::TSzamalModosForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsTetel = new TDataSource(this);
    dsTetel->setObjectName(QStringLiteral("dsTetel"));
    Termekkategoriak = CreateTervixQuery(this, QStringLiteral("select kod, nev from taskateg order by nev, kod"));
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    // The accounting code cannot be typed: it comes from the picker behind btnKontir.
    edKontir->SetReadOnly(true);
    connect(btnKontir, &QPushButton::clicked, this, [this] { btnKontirClick(); });
    // Without the shared constants module lcTipus is left with no list to choose from.
    if (dmKonstansok::KonstansData) {
        auto* tipusok = new TDataSource(this);
        tipusok->SetDataSet(dmKonstansok::KonstansData->SzamalTipusok);
        lcTipus->SetListSource(tipusok);
        lcTipus->SetKeyFieldNames(QStringLiteral("kod"));
        lcTipus->SetListFieldNames(QStringLiteral("nev"));
    }
    auto* kategoriak = new TDataSource(this);
    kategoriak->SetDataSet(Termekkategoriak);
    // the job-bag categories: the item's category (one installation) and
    // its product category (SaldoSoft posting)
    for (TcxDBLookupComboBox* lc : {lcKateg, lcTermekkategoria}) {
        // Both boxes list the same query, so one open in Megnyitas fills the two of them.
        lc->SetListSource(kategoriak);
        lc->SetKeyFieldNames(QStringLiteral("kod"));
        lc->SetListFieldNames(QStringLiteral("nev"));
    }
}

TSzamalModosForm::~TSzamalModosForm() = default;

void TSzamalModosForm::Megnyitas(TDataSet* Tetel)
{
    dsTetel->SetDataSet(Tetel);
    // The label, the box and the button of the code are switched together by the company's setting
    // for coding outgoing items.
    const bool kontir = SzData::Rekord().KimenoKontir;
    for (QWidget* w : std::initializer_list<QWidget*>{lbledKontir, edKontir, btnKontir})
        w->setVisible(kontir);
    const bool saldo = SzTaska::SaldoSoftFeladasAktiv();
    lbllcTermekkategoria->setVisible(saldo);
    lcTermekkategoria->setVisible(saldo);
    // Needs the installation's setting and also the field itself, because the item query may bring
    // no kateg.
    const bool kateg = TNyomdaProfil::Aktualis().SzamlaTetelKategoria() && Tetel->FindField(QStringLiteral("kateg"));
    lbllcKateg->setVisible(kateg);
    lcKateg->setVisible(kateg);
    // Closed and opened again so that each showing reads the current categories; skipped when
    // neither box is visible.
    if (saldo || kateg) {
        Termekkategoriak->Close();
        Termekkategoriak->Open();
    }
}

void TSzamalModosForm::btnKontirClick()
{
    // kod is used when the picker returns true; Beiras also ignores an empty code.
    QString kod;
    if (ujKontir::KontirValasztas(kod))
        Beiras(dsTetel, "kontir", kod);
}

TBszamalModosForm::TBszamalModosForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    dsTetel = new TDataSource(this);
    dsTetel->setObjectName(QStringLiteral("dsTetel"));
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnKhkod, &QPushButton::clicked, this, [this] { btnKhkodClick(); });
    connect(btnKtghely, &QPushButton::clicked, this, [this] { btnKtghelyClick(); });
    connect(btnTema, &QPushButton::clicked, this, [this] { btnTemaClick(); });
}

TBszamalModosForm::~TBszamalModosForm() = default;

void TBszamalModosForm::Megnyitas(TDataSet* Tetel)
{
    dsTetel->SetDataSet(Tetel);
    // Items without a ktghely field show no cost centre at all, instead of a box bound to nothing.
    const bool ktghely = Tetel && Tetel->FindField(QStringLiteral("ktghely"));
    for (QWidget* w : std::initializer_list<QWidget*>{lbledKtghely, edKtghely, btnKtghely})
        w->setVisible(ktghely);
    // The one setting does two things: it shows the topic and locks the three boxes against
    // typing. The pickers still work then, because they write the dataset's field and not the box.
    const bool n107 = TNyomdaProfil::Aktualis().SzamlaTetelKategoria();
    for (QWidget* w : std::initializer_list<QWidget*>{lbledTema, edTema, btnTema})
        w->setVisible(n107);
    // on 107 the three codes change only through their pickers
    for (TcxDBTextEdit* e : {edKhkod, edKtghely, edTema})
        e->SetReadOnly(n107);
}

void TBszamalModosForm::btnKhkodClick()
{
    QString kod;
    if (ujKontir::KontirValasztas(kod))
        Beiras(dsTetel, "KHKOD", kod);
}

void TBszamalModosForm::btnKtghelyClick()
{
    // The cost centre and the topic use the same tree picker and differ in the register's name and
    // the window's title.
    QString kod;
    if (Kontirtorzs::KodValasztasFabol(QStringLiteral("ktghely"), L("Költséghelyek"), kod))
        Beiras(dsTetel, "Ktghely", kod);
}

void TBszamalModosForm::btnTemaClick()
{
    QString kod;
    if (Kontirtorzs::KodValasztasFabol(QStringLiteral("tema"), L("Témák"), kod))
        Beiras(dsTetel, "tema", kod);
}
