/*
 * Edits one document row of a partner through a dataset that the caller owns. Beallitas puts the
 * row into insert or edit state, browsing for a file fills its content and name fields, and OK
 * checks the row before posting it. The view and save buttons work from the row's current fields,
 * so they also handle a file that is not posted yet. Leaving in any other way cancels the pending
 * row.
 */
#include "partners/partnerpenzugydoksi.h"

#include "base/kxmswintools.h"
#include "framework/frmtervixmsgdialog.h"
#include "platform/core/boundedread.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "ui/guidatamodule.h"

#include <QFile>
#include <QFileInfo>

namespace PartnerPenzugyDoksi {

// The checks run in a fixed order and stop at the first failure, so the user sees one message at a
// time. A name made only of spaces counts as missing.
QString Ellenorzes(const QDate& Datum, const QString& Fajlnev, const QByteArray& Fajl, const QString& Nev)
{
    if (!Datum.isValid())
        return QStringLiteral("Nincs megadva a dátum!");
    if (Fajlnev.isEmpty())
        return QStringLiteral("Nincs megadva a fájlnév!");
    if (Fajl.isEmpty())
        return QStringLiteral("Nincs megadva a fájl!");
    if (Nev.trimmed().isEmpty())
        return QStringLiteral("Nincs megadva a név!");
    return QString();
}

bool Megtekintes(const QByteArray& Fajl, const QString& Fajlnev, QString& ErrorText)
{
    const QString kit = QFileInfo(Fajlnev).suffix();
    // The extension is carried over because the system picks the opening program by it; a file
    // name without one gives a temporary name without a dot.
    const QString nev = kxmswintools::CreateTempFileName(QStringLiteral("TPD"), kit.isEmpty() ? QString() : u'.' + kit);
    QFile f(nev);
    // A write shorter than the content, as on a full disk, counts as a failure just like a file
    // that cannot be opened.
    if (!f.open(QIODevice::WriteOnly) || f.write(Fajl) != Fajl.size()) {
        ErrorText = QStringLiteral("A fájl nem írható: ") + nev;
        return false;
    }
    // Closing flushes the buffered data, so the program started next reads the whole file.
    f.close();
    // The shared opener refuses programs and scripts.
    return GuiDatamodule::FajlMegnyitasEllenorzessel(nev, ErrorText);
}

// For "level.pdf" the result is "*.pdf|*.pdf|*.*|*.*"; without an extension only the last pair
// remains. Only the part after the last dot counts, so "a.tar.gz" gives "*.gz".
QString MentesSzuro(const QString& Fajlnev)
{
    const QString kit = QFileInfo(Fajlnev).suffix();
    QString szuro;
    if (!kit.isEmpty())
        szuro = QStringLiteral("*.%1|*.%1|").arg(kit);
    return szuro + QStringLiteral("*.*|*.*");
}

}  // namespace PartnerPenzugyDoksi

Tfrm_PartnerPenzugyDoksi::Tfrm_PartnerPenzugyDoksi(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    DoksiSource = new TDataSource(this);
    DoksiSource->setObjectName(QStringLiteral("DoksiSource"));
    setupUi(this);
    edFajlnev->SetReadOnly(true);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnTallozas, &QPushButton::clicked, this, [this] { TallozasClick(); });
    connect(btnMegnyitas, &QPushButton::clicked, this, [this] { MegnyitasClick(); });
    connect(btnMentesMaskent, &QPushButton::clicked, this, [this] { MentesMaskentClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
}

Tfrm_PartnerPenzugyDoksi::~Tfrm_PartnerPenzugyDoksi() = default;

// Must run before the window is shown, since the button handlers use FDoksi without checking it.
// The row stays pending from here until OKClick posts it or a close cancels it.
void Tfrm_PartnerPenzugyDoksi::Beallitas(TDataSet* Doksi, int PartnerKod, bool Uj)
{
    FDoksi = Doksi;
    DoksiSource->SetDataSet(Doksi);
    if (Uj) {
        Doksi->Append();
        Doksi->FieldByName(QStringLiteral("tipus_kod"))->SetAsInteger(1);
        Doksi->FieldByName(QStringLiteral("partner_kod"))->SetAsInteger(PartnerKod);
    } else {
        Doksi->Edit();
    }
    GombokFrissitese();
}

// Runs after the row is set and after a file is loaded, since the buttons follow the row's
// content. A null and an empty content both count as no file.
void Tfrm_PartnerPenzugyDoksi::GombokFrissitese()
{
    const bool van = FDoksi && !FDoksi->FieldByName(QStringLiteral("fajl"))->IsNull()
                     && !FDoksi->FieldByName(QStringLiteral("fajl"))->AsBytes().isEmpty();
    btnMegnyitas->setEnabled(van);
    btnMentesMaskent->setEnabled(van);
}

void Tfrm_PartnerPenzugyDoksi::TallozasClick()
{
    TOpenDialog d;
    d.Filter = QStringLiteral("*.*|*.*|*.pdf|*.pdf|*.doc|*.doc|*.odt|*.odt|*.rtf|*.rtf|*.htm|*.htm|*.html|*.html");
    d.Options = ofFileMustExist;
    if (!d.Execute(this))
        return;
    QFile f(d.FileName);
    if (!f.open(QIODevice::ReadOnly)) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A fájl nem olvasható: ") + d.FileName);
        return;
    }
    QByteArray tartalom;
    // The content is read in full before any field is written, so a file over the limit or a
    // failed read leaves the earlier file and its name in the row.
    try {
        tartalom = ReadAllWithin(f, PartnerPenzugyDoksi::CFajlHatar);
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(ExceptionMessage(e));
        return;
    }
    FDoksi->FieldByName(QStringLiteral("fajl"))->SetAsBytes(tartalom);
    // Only the bare file name is stored, without the folder it was chosen from.
    FDoksi->FieldByName(QStringLiteral("fajlnev"))->SetAsString(QFileInfo(d.FileName).fileName());
    GombokFrissitese();
}

void Tfrm_PartnerPenzugyDoksi::MegnyitasClick()
{
    QString hiba;
    if (!PartnerPenzugyDoksi::Megtekintes(FDoksi->FieldByName(QStringLiteral("fajl"))->AsBytes(),
                                          FDoksi->FieldByName(QStringLiteral("fajlnev"))->AsString(), hiba))
        frmTervixMsgDialog::TervixErrorMessage(hiba);
}

void Tfrm_PartnerPenzugyDoksi::MentesMaskentClick()
{
    const QString fajlnev = FDoksi->FieldByName(QStringLiteral("fajlnev"))->AsString();
    TSaveDialog d;
    d.FileName = fajlnev;
    d.Filter = PartnerPenzugyDoksi::MentesSzuro(fajlnev);
    d.Options = ofOverwritePrompt;
    if (!d.Execute(this))
        return;
    const QByteArray adat = FDoksi->FieldByName(QStringLiteral("fajl"))->AsBytes();
    QFile f(d.FileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(adat) != adat.size()) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A fájl nem írható: ") + d.FileName);
        return;
    }
    f.close();
    frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Sikeresen mentve a \"%1\" fájlba!").arg(d.FileName));
}

void Tfrm_PartnerPenzugyDoksi::OKClick()
{
    // A null date is passed on as an invalid QDate, which Ellenorzes reports as missing instead of
    // converting it to some real day.
    TField* datum = FDoksi->FieldByName(QStringLiteral("datum"));
    const QString hiba = PartnerPenzugyDoksi::Ellenorzes(
        datum->IsNull() ? QDate() : DateTimeToQDateTime(datum->AsDateTime()).date(),
        FDoksi->FieldByName(QStringLiteral("fajlnev"))->AsString(),
        FDoksi->FieldByName(QStringLiteral("fajl"))->AsBytes(), FDoksi->FieldByName(QStringLiteral("nev"))->AsString());
    if (!hiba.isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(hiba);
        return;
    }
    // Post comes before the modal result: if it throws, the window is not marked as accepted and
    // the row is not taken for saved.
    FDoksi->Post();
    SetModalResult(mrOk);
}

// Cancelling only in edit or insert state leaves a posted row alone, and makes the same check in
// PenzugyiDokumentumSzerkesztes do nothing after this one has run.
void Tfrm_PartnerPenzugyDoksi::DoClose(TCloseAction& Action)
{
    if (ModalResult() != mrOk && FDoksi && (FDoksi->State() == dsEdit || FDoksi->State() == dsInsert))
        FDoksi->Cancel();
    TTervixDevExForm::DoClose(Action);
}

namespace frmPartnerPenzugyDoksi {
void PenzugyiDokumentumSzerkesztes(TDataSet* Doksi, int PartnerKod, bool Uj)
{
    std::unique_ptr<Tfrm_PartnerPenzugyDoksi> f(CreateForm<Tfrm_PartnerPenzugyDoksi>(nullptr));
    f->Beallitas(Doksi, PartnerKod, Uj);
    f->ShowModal();
    // Closing without OK leaves no pending row.
    if (f->ModalResult() != mrOk && (Doksi->State() == dsEdit || Doksi->State() == dsInsert))
        Doksi->Cancel();
}
}  // namespace frmPartnerPenzugyDoksi
