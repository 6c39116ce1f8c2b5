/*
 * Two small modal pickers for paper. The first returns the text of the chosen list row; the second
 * lists cut sheets in an in-memory dataset and writes the chosen one into the caller's part. For
 * the second, the caller sets ActiveDs and calls LoadVagas before showing it, and a double click
 * or Enter then ends in Valasztas.
 */
#include "editions/tolvenk/tolvenkvalasztok.h"

#include "editions/tolvenk/tolvenkpapir.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/kxdevextools.h"

#include <QListWidget>

#include <memory>

TSzIranyForm::TSzIranyForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    // Rows count from 0, so this is the third one; Activate selects it again each time.
    lbIrany->setCurrentRow(2);
}

TSzIranyForm::~TSzIranyForm() = default;

QString TSzIranyForm::Irany() const
{
    QListWidgetItem* i = lbIrany->currentItem();
    // With no current row the result is empty, which callers of SzalIranyValasztas cannot tell
    // from a cancel.
    return i ? i->text() : QString();
}

void TSzIranyForm::Activate()
{
    TTervixDevExForm::Activate();
    lbIrany->setCurrentRow(2);
    lbIrany->setFocus();
}

TinplaceVagasForm::TinplaceVagasForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Vagasok = new TClientDataSet(this);
    Vagasok->setObjectName(QStringLiteral("Vagasok"));
    Vagasok->FieldDefs().Add(QStringLiteral("vagas"), ftInteger);
    Vagasok->FieldDefs().Add(QStringLiteral("vagottx"), ftInteger);
    Vagasok->FieldDefs().Add(QStringLiteral("vagotty"), ftInteger);
    // Builds the dataset from the definitions above, so they have to be added first.
    Vagasok->CreateDataSet();
    VagasSource = new TDataSource(this);
    VagasSource->setObjectName(QStringLiteral("VagasSource"));
    VagasSource->SetDataSet(Vagasok);
    setupUi(this);
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), VagasSource,
                                {{"vagas", QString::fromUtf8("Vágás")}, {"vagottx", QString::fromUtf8("VágottX")},
                                 {"vagotty", QString::fromUtf8("VágottY")}},
                                {.ColumnPrefix = QStringLiteral("col_")});
    kxdevextools::SetGridViewReadOnly(TableView1);
    TableView1->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, bool& Kezelve) {
        Valasztas();
        Kezelve = true;
    };
}

TinplaceVagasForm::~TinplaceVagasForm() = default;

void TinplaceVagasForm::LoadVagas(double X, double Y)
{
    // Without this a second call would add to the earlier list.
    Vagasok->EmptyDataSet();
    for (const TolvenkPapir::TVagott& v : TolvenkPapir::VagasLista(X, Y)) {
        Vagasok->Append();
        Vagasok->FieldByName(QStringLiteral("vagas"))->SetAsInteger(v.Vagas);
        Vagasok->FieldByName(QStringLiteral("vagottx"))->SetAsInteger(v.X);
        Vagasok->FieldByName(QStringLiteral("vagotty"))->SetAsInteger(v.Y);
        Vagasok->Post();
    }
    // MoveBy counts from the current row, and the loop leaves the cursor on the last one added.
    Vagasok->First();
    Vagasok->MoveBy(TolvenkPapir::AlapVagasSor());
}

void TinplaceVagasForm::Valasztas()
{
    // With no target or an empty list nothing is written, yet the picker still closes with mrOk.
    // The target is left unposted.
    if (ActiveDs && !Vagasok->IsEmpty()) {
        if (ActiveDs->State() == dsBrowse)
            ActiveDs->Edit();
        for (const char* m : {"vagas", "vagottx", "vagotty"})
            ActiveDs->FieldByName(QLatin1String(m))->SetAsInteger(Vagasok->FieldByName(QLatin1String(m))->AsInteger());
    }
    SetModalResult(mrOk);
}

void TinplaceVagasForm::KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Valasztas();
        // Marks the key as used up, and the base handler is skipped.
        Key = 0;
        return;
    }
    TTervixDevExForm::KeyDown(Key, Shift);
}

namespace TolvenkValasztok {

QString SzalIranyValasztas()
{
    std::unique_ptr<TSzIranyForm> f(CreateForm<TSzIranyForm>(nullptr));
    return f->ShowModal() == mrOk ? f->Irany() : QString();
}

}  // namespace TolvenkValasztok
