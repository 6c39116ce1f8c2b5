/*
 * Writes a JDF ticket for one job bag into a folder the user picks, with either the classic or the
 * Ex generator, and opens the result. The form collects the job-bag number, folder, contact mode
 * and layout; Generalas checks them, runs the chosen generator and puts the saved name into
 * edFajlNev, where MegnyitasClick finds its source. Generalas raises its errors, and
 * GeneralasClick turns them into message boxes. The job-bag lookup only fills lblInfo and does not
 * block a generation.
 */
#include "production/press/heidi_teszt_feladas.h"

#include "base/kxmswintools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "production/press/heidi_edb_adatkinyeres.h"
#include "production/press/heidi_level1.h"
#include "production/press/heidi_level1_ex.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace HeidiTesztFeladas {

void Heidi_Teszt_Feladas_Megnyitas(const QString& Taskaszam, int KontaktModIndex)
{
    std::unique_ptr<Tfrm_Heidi_Teszt_Feladas> f(CreateForm<Tfrm_Heidi_Teszt_Feladas>(nullptr));
    f->lblInfo->clear();
    f->edTaskaszam->setText(Taskaszam);
    // Setting the text from code does not emit editingFinished, so the lookup is called by hand to
    // fill lblInfo.
    f->TaskaszamEllenorzes();
    // KontaktModIndex is a position in the list the constructor filled, not the mode value
    // Generalas reads from the item's data; with -1 nothing is chosen and Generalas raises an
    // error.
    f->cbKontaktMod->setCurrentIndex(KontaktModIndex);
    f->ShowModal();
}

}  // namespace HeidiTesztFeladas

Tfrm_Heidi_Teszt_Feladas::Tfrm_Heidi_Teszt_Feladas(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    heidi_adatok::Kontakt_Feladasi_Modok_Feltoltese(cbKontaktMod);
    btnBezaras->SetModalResult(mrCancel);
    connect(edTaskaszam, &QLineEdit::editingFinished, this, [this] { TaskaszamEllenorzes(); });
    connect(btnElesHotfolder, &QPushButton::clicked, this, [this] { ElesHotfolderClick(); });
    connect(btnWindowsTemp, &QPushButton::clicked, this, [this] { WindowsTempClick(); });
    connect(btnGeneralas, &QPushButton::clicked, this, [this] { GeneralasClick(); });
    connect(btnMegnyitas, &QPushButton::clicked, this, [this] { MegnyitasClick(); });
}

Tfrm_Heidi_Teszt_Feladas::~Tfrm_Heidi_Teszt_Feladas() = default;

void Tfrm_Heidi_Teszt_Feladas::TaskaszamEllenorzes()
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select utan, cim from taska where taskaszam = :t")));
    q->ParamByName(QStringLiteral("t"))->SetAsString(edTaskaszam->text().trimmed());
    q->Open();
    if (q->Eof()) {
        lblInfo->setText(QStringLiteral("Nem létező táska!"));
        return;
    }
    const QString cim = q->FieldByName(QStringLiteral("cim"))->AsString();
    lblInfo->setText(q->FieldByName(QStringLiteral("utan"))->AsInteger() == 3
                         ? QStringLiteral("JAVÍTÁS TÁSKA") + QStringLiteral("; ") + cim
                         : cim);
}

// Replaces the folder only after a yes. The path is the stored option of the Ex layout, also when
// the classic layout is selected.
void Tfrm_Heidi_Teszt_Feladas::ElesHotfolderClick()
{
    if (frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban az Éles Hotfoldert szeretné használni erre célra?")))
        edMappa->setText(GlobalOpcioTabla()->ReadText(heidi_level1_ex::Opcio + QStringLiteral("FELADAS_MAPPA"), QString()));
}

void Tfrm_Heidi_Teszt_Feladas::WindowsTempClick() { edMappa->setText(kxmswintools::GetTempDirectory()); }

// The common checks run before either generator is created, so a bad folder, mode or number raises
// with no ticket written.
void Tfrm_Heidi_Teszt_Feladas::Generalas()
{
    const QString mappa = edMappa->text().trimmed();
    if (mappa.isEmpty() || !QFileInfo(mappa).isDir())
        throw Exception(QStringLiteral("Hibás útvonal!"));
    if (cbKontaktMod->currentIndex() < 0)
        throw Exception(QStringLiteral("Hibás feladási mód!"));
    const QString tsz = edTaskaszam->text().trimmed();
    if (tsz.isEmpty())
        throw Exception(QStringLiteral("Üres táskaszám!"));
    const int mod = cbKontaktMod->currentData().toInt();
    QString fajl;
    if (rbKlasszikus->isChecked()) {
        if (mod == heidi_adatok::kmFajlFeltolto)
            throw Exception(QStringLiteral("A régi interfész ezt a kontakt feladási módot nem támogatja!"));
        THeidelberg_Ex_Feladasi_Parameterek p;
        p.Betoltes();
        // Declared before g, which gets a pointer to it: locals are destroyed in reverse order, so
        // the pointer stays valid for the whole life of g.
        THeidi_EDB_AdatGenerator adat;
        adat.Alapertelmezett_Szerepkor = p.Szerepkor1;
        adat.Alapertelmezett_Szerepkor2 = p.Szerepkor2;
        adat.Kiegeszitett_Kontakt_Mezok = false;
        adat.Kontakt_Feladas_Mod = mod;
        adat.ProjectID_Tartalma = p.ProjectID_Tartalma;
        THeidi_Level_Taska_Generator g;
        g.TaskaSzam = tsz;
        g.DB_AdatGenerator = &adat;
        g.Komment_Sablon = p.Komment_Sablon;
        g.LastEnd_Forrasa = p.LastEnd_Mezo_Tartalom;
        g.XML_Generalas();
        g.Heidi_HotFolder_Alap = mappa;
        g.Egyedi_FajlNev_Generalasa();
        g.XML_Mentese();
        fajl = g.Teljes_FajlNev();
    } else {
        THeidi_Ex_Level1_Taska_Generator g;
        g.TaskaSzam = tsz;
        g.Feladasi_Parameterek.Betoltes();
        g.Nyelvi_Valtozat = chkNyelvi->isChecked();
        // Folder and mode are assigned after Betoltes, so that loading the stored parameters
        // cannot replace what the form says.
        g.Feladasi_Parameterek.JDF_Import_Utvonal = mappa;
        g.Feladasi_Parameterek.Kontakt_Feladasi_Mod = mod;
        g.XML_Generalas();
        g.Egyedi_FajlNev_Generalasa();
        g.XML_Mentese();
        fajl = g.Teljes_FajlNev();
    }
    // Reached only when the save did not raise; after a failure edFajlNev still shows the name of
    // the previous ticket.
    edFajlNev->setText(QDir::toNativeSeparators(fajl));
    frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A JDF generálás sikerült!"));
}

// EAbort ends the run silently; other standard exceptions are shown as text.
void Tfrm_Heidi_Teszt_Feladas::GeneralasClick()
{
    try {
        Generalas();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(ExceptionMessage(e));
    }
}

// The viewer gets a temporary copy ending in .xml, so the ticket in the target folder is not the
// file being opened. Before the first generation the name is empty and the click does nothing.
void Tfrm_Heidi_Teszt_Feladas::MegnyitasClick()
{
    const QString forras = QDir::fromNativeSeparators(edFajlNev->text());
    if (forras.isEmpty())
        return;
    const QString cel = kxmswintools::CreateTempFileName(QStringLiteral("TJDF"), QStringLiteral(".xml"), QString(), true);
    // QFile::copy refuses to overwrite, so a file already standing at the temporary name must go
    // first.
    QFile::remove(cel);
    QFile f(forras);
    if (!f.copy(cel)) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Másolási hiba történt. Hibakód: ") +
                                               QString::number(int(f.error())));
        return;
    }
    GuiDatamodule::FajlMegnyitasUzenettel(cel);
}
