/*
 * Loads a tab-separated table into the instructions of one job bag. The table comes from a text
 * file or from the clipboard; both ways build it with Tabla, turn away empty input and meet in
 * Betoltes, which asks for confirmation and passes it to ListaBetoltes for the database work. The
 * grid beside them only explains which field names the import knows. FTaska names the target job
 * bag and has to be set after the form is created and before an import starts, as the DiszpoImport
 * function does.
 */
#include "dispatch/diszpoimportform.h"

#include "base/kxtextdataobject.h"
#include "dispatch/diszpoimport.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/gridcolumns.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>

#include <memory>
#include "platform/core/utf8.h"

namespace {

// Shared by the file and the clipboard path, so both read the same format: tab between the cells,
// double quote around a cell.
TKXTextDataObject Tabla()
{
    TKXTextDataObject t;
    t.SetDelimiter(QStringLiteral("\t"));
    t.SetQuote(QStringLiteral("\""));
    return t;
}

}  // namespace

TDiszpoImportForm::TDiszpoImportForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    // An in-memory table owned by the form. The field definitions must be complete before
    // CreateDataSet, which builds the columns from them.
    FMezok = new TClientDataSet(this);
    FMezok->setObjectName(QStringLiteral("Mezok"));
    FMezok->FieldDefs().Add(QStringLiteral("nev"), ftString, 30);
    FMezok->FieldDefs().Add(QStringLiteral("leiras"), ftString, 60);
    FMezok->CreateDataSet();
    int n = 0;
    // Mezok returns the array and writes its length into n. A new field of the import shows up in
    // the grid without a change here, as long as its name fits 30 and its description 60
    // characters.
    const DiszpoImport::TMezo* m = DiszpoImport::Mezok(n);
    for (int i = 0; i < n; ++i) {
        FMezok->Append();
        FMezok->FieldByName(QStringLiteral("nev"))->SetAsString(QString::fromLatin1(m[i].Nev));
        FMezok->FieldByName(QStringLiteral("leiras"))->SetAsString(QString::fromUtf8(m[i].Leiras));
        FMezok->Post();
    }
    // The appends leave the cursor on the last row; the grid should open on the first.
    FMezok->First();
    FMezokSource = new TDataSource(this);
    FMezokSource->SetDataSet(FMezok);
    CreateGridView(cxGrid1, QStringLiteral("tvMezok"), FMezokSource,
                   {{QStringLiteral("nev"), L("Mezőnév")}, {QStringLiteral("leiras"), L("Leírás")}},
                   {.ReadOnly = true, .ColumnPrefix = QStringLiteral("tvMezok")});
    Sugo->SetText(DiszpoImport::Sugo());
    Sugo->setEnabled(true);
    btnBezaras->SetModalResult(mrCancel);
    connect(btnMegnyitas, &QPushButton::clicked, this, [this] { btnMegnyitasClick(); });
    connect(btnBeillesztes, &QPushButton::clicked, this, [this] { btnBeillesztesClick(); });
    connect(btnFejlec, &QPushButton::clicked, this, [this] { btnFejlecClick(); });
    // The platform's paste key runs the same handler as the button, so both give the same checks
    // and the same question.
    auto* beill = new QShortcut(QKeySequence::Paste, this);
    connect(beill, &QShortcut::activated, this, [this] { btnBeillesztesClick(); });
}

TDiszpoImportForm::~TDiszpoImportForm()
{
    // Called from this destructor because the object is still a whole TDiszpoImportForm here; in
    // the base destructor its own members would already be gone.
    BeforeDestruction();
}

bool TDiszpoImportForm::ListaBetoltes(const TKXTextDataObject& T)
{
    // Declared outside the block so that the refused items outlive the transaction. The message is
    // shown after the commit, so no transaction stays open while the user reads it.
    DiszpoImport::TEredmeny r;
    {
        // All rows or none: a database error leaves no row of the list.
        TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::SavepointIfOpen);
        r = DiszpoImport::ListaBetoltes(tr, FTaska, T);
        tr.Commit();
    }
    if (!r.Hibak.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(L("Betöltött tételek: ") + QString::number(r.Sorok) + L("\r\n") +
                                              r.Hibak.join(L("\r\n")));
    // Refused cells or rows still count as a finished import. A database error leaves as an
    // exception and does not reach this line.
    return true;
}

void TDiszpoImportForm::Betoltes(const TKXTextDataObject& T, const QString& Kerdes)
{
    // Answering no leaves the dialog open, so another file or clipboard content can be tried; only
    // a finished import closes it with mrOk.
    if (!frmTervixMsgDialog::TervixQuestion(Kerdes, -1, nullptr, false, 48))
        return;
    if (ListaBetoltes(T))
        SetModalResult(mrOk);
}

void TDiszpoImportForm::btnMegnyitasClick()
{
    TOpenDialog d;
    d.Title = L("Diszpo lista importálása");
    d.Filter = L("Text fájlok|*.txt");
    d.DefaultExt = QStringLiteral("txt");
    d.FileName = QStringLiteral("diszpo.txt");
    if (!d.Execute(this))
        return;
    TKXTextDataObject t = Tabla();
    // Only the size check and the reading are inside the try. Betoltes is called after it, so a
    // database error is not reported as an invalid file.
    try {
        // A file without any text is empty, not unreadable.
        if (QFileInfo(d.FileName).size() == 0) {
            frmTervixMsgDialog::TervixShowMessage(L("Üres fájl!"));
            return;
        }
        t.LoadFromTabSepTextFile(d.FileName);
    } catch (const std::exception& E) {
        frmTervixMsgDialog::TervixShowMessage(L("Érvénytelen fájl! Hibaüzenet: ") + ExceptionMessage(E));
        return;
    }
    // Catches a file that has bytes but yields no data row, which the size check above lets
    // through.
    if (t.IsEmpty() || t.Count() < 1) {
        frmTervixMsgDialog::TervixShowMessage(L("Üres fájl!"));
        return;
    }
    Betoltes(t, L("A fájlban ") + QString::number(t.Count()) + L(" tétel szerepel. Betölti a listát a táskához?"));
}

void TDiszpoImportForm::btnBeillesztesClick()
{
    const QString szoveg = QApplication::clipboard()->text();
    // Qt returns an empty string when the clipboard holds no text, a picture for example, hence
    // the message about the format.
    if (szoveg.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Nem megfelelő vágólap formátum!"));
        return;
    }
    TKXTextDataObject t = Tabla();
    t.LoadFromCSVString(szoveg);
    if (t.IsEmpty() || t.Count() < 1) {
        frmTervixMsgDialog::TervixShowMessage(L("Üres adathalmaz!"));
        return;
    }
    Betoltes(t, L("A vágólapon ") + QString::number(t.Count()) + L(" tétel szerepel. Betölti a listát a táskához?"));
}

void TDiszpoImportForm::btnFejlecClick()
{
    // Replaces whatever is on the clipboard, including a table copied for import.
    QApplication::clipboard()->setText(DiszpoImport::FejlecSablon());
}

namespace DiszpoImportForm {

void DiszpoImport(int Szam)
{
    // The form has no owner, so the pointer deletes it when the dialog closes, also when an
    // exception passes through.
    std::unique_ptr<TDiszpoImportForm> f(CreateForm<TDiszpoImportForm>(nullptr));
    f->FTaska = Szam;
    f->ShowModal();
}

}  // namespace DiszpoImportForm
