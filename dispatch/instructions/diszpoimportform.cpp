/*
 * Shows the import dialog and writes the pasted or opened table into one job bag. The buttons call
 * the base class, which hands the table back through Betolt to ListaBetoltes; FTaska must be set
 * before that.
 */
#include "dispatch/instructions/diszpoimportform.h"

#include "base/kxtextdataobject.h"
#include "dispatch/instructions/diszpoimport.h"
#include "framework/frmtervixmsgdialog.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgtransaction.h"

#include <memory>
#include "platform/core/utf8.h"

TDiszpoImportForm::TDiszpoImportForm(QObject* AOwner) : TTablaImportForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    int n = 0;
    const DiszpoImport::TMezo* m = DiszpoImport::Mezok(n);
    // Must follow setupUi, which creates the widgets passed here.
    Felepites({cxGrid1, Sugo, btnMegnyitas, btnBeillesztes, btnFejlec}, m, n, DiszpoImport::Sugo());
    btnBezaras->SetModalResult(mrCancel);
}

TDiszpoImportForm::~TDiszpoImportForm()
{
    BeforeDestruction();
}

bool TDiszpoImportForm::ListaBetoltes(const TKXTextDataObject& T)
{
    // The inner block ends the transaction before the message box opens, so no row stays locked in
    // the database while the user reads it.
    DiszpoImport::TEredmeny r;
    {
        // All rows or none: a database error leaves no row of the list.
        TPgTransaction tr(GlobalPgConnection.data());
        r = DiszpoImport::ListaBetoltes(tr, FTaska, T);
        tr.Commit();
    }
    if (!r.Hibak.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(L("Betöltött tételek: ") + QString::number(r.Sorok) + L("\r\n") +
                                              r.Hibak.join(L("\r\n")));
    // True also when cells or rows were refused: what could be read has been committed.
    return true;
}

bool TDiszpoImportForm::Kerdes(const QString& aKerdes)
{
    return frmTervixMsgDialog::TervixQuestion(aKerdes, -1, nullptr, false, 48);
}

QString TDiszpoImportForm::FejlecSablon() const
{
    return DiszpoImport::FejlecSablon();
}

void TDiszpoImportForm::btnMegnyitasClick()
{
    FajlMegnyitas();
}

void TDiszpoImportForm::btnBeillesztesClick()
{
    VagolapBeillesztes();
}

void TDiszpoImportForm::btnFejlecClick()
{
    FejlecMasolas();
}

namespace DiszpoImportForm {

void DiszpoImport(int Szam)
{
    std::unique_ptr<TDiszpoImportForm> f(CreateForm<TDiszpoImportForm>(nullptr));
    f->FTaska = Szam;
    f->ShowModal();
}

}  // namespace DiszpoImportForm
