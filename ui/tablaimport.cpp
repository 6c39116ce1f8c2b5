/*
 * Feeds tab-separated rows from a text file or the clipboard to an import form that a subclass
 * completes. Felepites fills the field list and connects the buttons, so the subclass must call it
 * once its controls exist. Both read paths start from the table made by TablaImport::Tabla(), turn
 * down empty or unreadable input with a message, and meet in Betoltes. That step asks Kerdes,
 * hands the rows to the subclass's Betolt, and closes the form with mrOk only when Betolt reports
 * success.
 */
#include "ui/tablaimport.h"

#include "base/kxtextdataobject.h"
#include "framework/frmtervixmsgdialog.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/gridcolumns.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "platform/core/utf8.h"

namespace TablaImport {

TKXTextDataObject Tabla()
{
    TKXTextDataObject t;
    t.SetDelimiter(QStringLiteral("\t"));
    t.SetQuote(QStringLiteral("\""));
    return t;
}

}  // namespace TablaImport

TTablaImportForm::TTablaImportForm(QObject* AOwner) : TTervixDevExForm(AOwner) {}

TTablaImportForm::~TTablaImportForm() = default;

// Meant to be called once per form: a second call would create another data set and connect the
// buttons again, so one click would run its step twice. aMezok must hold at least aDarab entries,
// and the pointers in aVezerlok are used without a null check.
void TTablaImportForm::Felepites(const TVezerlok& aVezerlok, const TablaImport::TMezo* aMezok, int aDarab,
                                 const QString& aSugo)
{
    FMezok = new TClientDataSet(this);
    FMezok->setObjectName(QStringLiteral("Mezok"));
    FMezok->FieldDefs().Add(QStringLiteral("nev"), ftString, 30);
    FMezok->FieldDefs().Add(QStringLiteral("leiras"), ftString, 60);
    FMezok->CreateDataSet();
    for (int i = 0; i < aDarab; ++i) {
        FMezok->Append();
        // Column names are read as Latin-1 but descriptions as UTF-8, so accented letters belong
        // in Leiras only.
        FMezok->FieldByName(QStringLiteral("nev"))->SetAsString(QString::fromLatin1(aMezok[i].Nev));
        FMezok->FieldByName(QStringLiteral("leiras"))->SetAsString(QString::fromUtf8(aMezok[i].Leiras));
        FMezok->Post();
    }
    // After the appends the cursor stands on the last row; this puts it back on the first before
    // the grid is attached.
    FMezok->First();
    FMezokSource = new TDataSource(this);
    FMezokSource->SetDataSet(FMezok);
    CreateGridView(aVezerlok.Racs, QStringLiteral("tvMezok"), FMezokSource,
                   {{QStringLiteral("nev"), L("Mezőnév")}, {QStringLiteral("leiras"), L("Leírás")}},
                   {.ReadOnly = true, .ColumnPrefix = QStringLiteral("tvMezok")});
    aVezerlok.Sugo->SetText(aSugo);
    aVezerlok.Sugo->setEnabled(true);
    connect(aVezerlok.Megnyitas, &QPushButton::clicked, this, &TTablaImportForm::FajlMegnyitas);
    connect(aVezerlok.Beillesztes, &QPushButton::clicked, this, &TTablaImportForm::VagolapBeillesztes);
    connect(aVezerlok.Fejlec, &QPushButton::clicked, this, &TTablaImportForm::FejlecMasolas);
    auto* beill = new QShortcut(QKeySequence::Paste, this);
    connect(beill, &QShortcut::activated, this, &TTablaImportForm::VagolapBeillesztes);
}

void TTablaImportForm::FejlecMasolas()
{
    QApplication::clipboard()->setText(FejlecSablon());
}

bool TTablaImportForm::Kerdes(const QString& aKerdes)
{
    return frmTervixMsgDialog::TervixQuestion(aKerdes);
}

// Answering no, or a false from Betolt, leaves the form open, so the user can pick another source.
void TTablaImportForm::Betoltes(const TKXTextDataObject& T, const QString& aKerdes)
{
    if (!Kerdes(aKerdes))
        return;
    if (Betolt(T))
        SetModalResult(mrOk);
}

void TTablaImportForm::FajlMegnyitas()
{
    TOpenDialog d;
    d.Title = L("Diszpo lista importálása");
    d.Filter = L("Text fájlok|*.txt");
    d.DefaultExt = QStringLiteral("txt");
    d.FileName = QStringLiteral("diszpo.txt");
    // Cancelling the dialog ends the step without a message.
    if (!d.Execute(this))
        return;
    TKXTextDataObject t = TablaImport::Tabla();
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
    // A file with some bytes can still yield no rows, so the parsed table is checked as well as
    // the file size.
    if (t.IsEmpty() || t.Count() < 1) {
        frmTervixMsgDialog::TervixShowMessage(L("Üres fájl!"));
        return;
    }
    Betoltes(t, L("A fájlban ") + QString::number(t.Count()) + L(" tétel szerepel. Betölti a listát a táskához?"));
}

void TTablaImportForm::VagolapBeillesztes()
{
    const QString szoveg = QApplication::clipboard()->text();
    if (szoveg.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Nem megfelelő vágólap formátum!"));
        return;
    }
    TKXTextDataObject t = TablaImport::Tabla();
    try {
        // Uses the tab delimiter and quote set by Tabla(), although the method is named for CSV:
        // "a", tab, "b" gives two cells.
        t.LoadFromCSVString(szoveg);
    } catch (const Exception&) {
        // A text that is no table holds no rows.
        frmTervixMsgDialog::TervixShowMessage(L("Üres adathalmaz!"));
        return;
    }
    if (t.IsEmpty() || t.Count() < 1) {
        frmTervixMsgDialog::TervixShowMessage(L("Üres adathalmaz!"));
        return;
    }
    Betoltes(t, L("A vágólapon ") + QString::number(t.Count()) + L(" tétel szerepel. Betölti a listát a táskához?"));
}
