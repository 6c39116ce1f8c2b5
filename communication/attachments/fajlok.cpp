/*
 * Lists, attaches, copies, previews and sends the files belonging to one record, which is
 * identified by a type mark and a code. The form works on Sorok(), the data set behind dsFajlok,
 * which is either its own query or a list lent by a caller. Dropped and chosen files pass through
 * folder preparation and copying and end in AddFajl, which writes the row. The free routines in
 * Fajlok create and configure the form for its different uses, and also copy rows, count files and
 * handle cloud uploads. Paths are stored as given and mapped to local ones at the moment of use.
 */
#include "communication/attachments/fajlok.h"

#include "communication/attachments/fajl_csatolas_funkciok.h"
#include "communication/attachments/fajlkonyvtar.h"
#include "communication/letters/tervixlevel.h"
#include "communication/mail/emailcimkereso.h"
#include "communication/mail/mailhibakezeles.h"
#include "communication/mail/tervixemail.h"

#include "base/kxfilesystools.h"
#include "base/kxtextfiles.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "installer/cloud/masolas.h"
#include "installer/cloud/tervixapi.ms.fileservice.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/strutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "platform/os/processes.h"
#include "ui/framepdfviewer.h"
#include "ui/frmtvxnotificationmsg.h"
#include "ui/gridshelldraghelper.h"
#include "ui/guidatamodule.h"

#include "platform/db/disablecontrols.h"
#include "platform/grid/gridcolumns.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableView>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <memory>
#include "hooks/kalkulaciohooks.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

using TervixRovid::CR;
using TervixRovid::CRLF;

using TervixRovid::Tr;

QString UserNev()
{
    return TervixCommonTools::CurUserData.nev;
}

QString KivetelSzoveg(const std::exception& e)
{
    return ExceptionMessage(e);
}

using MailHibakezeles::Guarded;

using TervixRovid::VanSor;

// A missing column reads as empty text, so the form also works with a caller's data set that lacks
// some of the fajlok columns.
QString MezoSzoveg(TDataSet* ds, const char* Nev)
{
    TField* f = ds->FindField(QString::fromLatin1(Nev));
    return f ? f->AsString() : QString();
}

// Missing and null columns count as false; a list without fajl_tvxdrv is thus treated as holding
// ordinary files.
bool Logikai(TDataSet* ds, const char* Nev)
{
    TField* f = ds->FindField(QString::fromLatin1(Nev));
    return f && !f->IsNull() && f->AsBoolean();
}

// A file: URL points to this machine and is therefore not remote, although it is written as a URL.
bool TavoliCim(const QString& Path)
{
    const QUrl u(Path);
    return kxfilesystools::GetPathKind(Path) == 2 && !u.isLocalFile();
}

// The constant szerszam column gives this query the same column as the task query, so the grid and
// SorValtozas can serve both.
const QString CFajlokSQL = QStringLiteral("select *, false as szerszam from fajlok where tipus=:tipus and kod=:kod");

}  // namespace

// --- TFajlokForm --------------------------------------------------------------------

TFajlokForm::TFajlokForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);

    Fajlok = CreateTervixQuery(this, CFajlokSQL, true, QStringLiteral("id"), QStringLiteral("fajlok_kod_seq"));
    Fajlok->setObjectName(QStringLiteral("Fajlok"));
    // Gives a row inserted in Fajlok its owner. In task mode the type is fixed to TSK, whatever
    // kind of row was current before.
    Fajlok->AfterInsert = [this](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("kod"))->SetAsInteger(kod);
        if (!FTaskahoz)
            ds->FieldByName(QStringLiteral("tipus"))->SetAsString(tipus);
        else
            ds->FieldByName(QStringLiteral("tipus"))->SetAsString(QStringLiteral("TSK"));
    };
    Fajlok->AfterPost = [this](TDataSet*) { AlsoCsoportAllapot(); };
    Fajlok->AfterOpen = [this](TDataSet*) {
        AlsoCsoportAllapot();
        SorValtozas();
    };
    // While controls are disabled, code is walking through the rows; refreshing buttons and
    // loading a preview for each of them would be wasted work.
    Fajlok->AfterScroll = [this](TDataSet* ds) {
        if (!ds->ControlsDisabled())
            SorValtozas();
    };
    dsFajlok = new TDataSource(this);
    dsFajlok->setObjectName(QStringLiteral("dsFajlok"));
    dsFajlok->SetDataSet(Fajlok);
    // The task's own files, including those without a type, come first; the files of the tools
    // (STN) used by the parts of the task's jobs follow. tvx_sorrend keeps the two groups apart,
    // and szerszam marks the second one, which the form shows read-only. The in (...) test lists a
    // tool's file once even when several parts use the tool.
    TaskaFajlokSQL = QStringList{
        QStringLiteral("select * from ("),
        QStringLiteral(" select f.*, false as szerszam, 0 as tvx_sorrend from fajlok f"),
        QStringLiteral("  where (f.tipus = 'TSK' or f.tipus is null) and f.kod = :kod"),
        QStringLiteral(" union all"),
        QStringLiteral(" select f.*, true as szerszam, 1 as tvx_sorrend from fajlok f"),
        QStringLiteral("  where f.tipus = 'STN' and f.kod in (select distinct ts.szerszam from tagstanc ts"),
        QStringLiteral("   join tag t on t.kod = ts.tag join munka m on m.kod = t.munka where m.taska = :kod)"),
        QStringLiteral(") x order by tvx_sorrend, id")};
    // Runs after the query and the data source exist, since the grid is bound to dsFajlok here.
    Init();
}

// The design is fajlok.ui (the edits and labels bound to dsFajlok there);
// here the grid's columns, the menu and the handlers.
void TFajlokForm::Init()
{
    setupUi(this);

    const TGridColumns dbViewOszlopok = {
        {"fajl_tvxdrv", "Hely"},
        {"nev", "Leírás"},
        {"file", "Fájl"},
        {"szerszam", "Típus"},
        {"ido", "Rögzítve"},
    };
    dbView = CreateGridView(cxGrid1, QStringLiteral("dbView"), dsFajlok, dbViewOszlopok,
        {.GroupByBox = true, .ColumnPrefix = "dbView"});
    // Column 3 is szerszam, counted by its place in dbViewOszlopok. SetTaskahoz shows it through
    // the same index, so reordering the columns means changing both places.
    dbView->Columns(3)->SetVisible(false);
    dbView->OptionsSelection.MultiSelect = true;
    dbView->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                    Qt::KeyboardModifiers, bool& handled) {
        handled = true;
        btnMegnezClick();
    };
    GridShellDragHelper::AttachShellDrag(nullptr, dbView->Site()->findChild<QTableView*>(), QStringLiteral("file"),
                                         true, false, FDragHelper, nullptr);
    // The flag is raised when there is something to drag. While it is up, DragOverProc refuses
    // drops, so the form does not attach its own files again.
    FDragHelper->DataProc = [this] {
        std::unique_ptr<QMimeData> data = HuzasAdatok();
        FSajatHuzas = data != nullptr;
        return data;
    };
    FDragHelper->ViewEndDrag = [this] {
        FDragHelper->EndDragProc();
        FSajatHuzas = false;
    };
    lcKismegjegyzes->setVisible(false);
    lcPreview->setVisible(false);
    connect(cbAutomatikusMeretezes, &QCheckBox::toggled, this, [this] { Kep(); });

    pmMuveletek = new QMenu(btnMuveletek);
    pmMuveletek->setObjectName(QStringLiteral("pmMuveletek"));
    pmMuveletek->addActions({miFelhosFajlkuldes, miGyujtoListara, miMentesMaskent, miFajlHelye, miArchivalasFelhobe});
    btnElozoListahozAd->setVisible(false);
    btnBezaras->setVisible(false);

    // The handler pointer is captured by value because the click comes long after this helper's
    // parameter has gone. Handlers wired this way all run inside Guarded.
    const auto on = [this](QAbstractButton* b, void (TFajlokForm::*h)()) {
        connect(b, &QAbstractButton::clicked, this, [this, h] { Guarded([this, h] { (this->*h)(); }); });
    };
    const auto onAction = [this](QAction* a, void (TFajlokForm::*h)()) {
        connect(a, &QAction::triggered, this, [this, h] { Guarded([this, h] { (this->*h)(); }); });
    };
    on(btnMegnez, &TFajlokForm::btnMegnezClick);
    on(btnCsatolas, &TFajlokForm::btnCsatolasClick);
    on(btnFeltoltes, &TFajlokForm::btnFeltoltesClick);
    on(btnTorles, &TFajlokForm::btnTorlesClick);
    on(btnAlapKonyvtar, &TFajlokForm::btnAlapKonyvtarClick);
    on(btnFajlHelye, &TFajlokForm::btnFajlHelyeClick);
    on(btnVagolapra, &TFajlokForm::btnVagolapraClick);
    on(btnGyujtoLista, &TFajlokForm::btnGyujtoListaClick);
    on(btnElozoListahozAd, &TFajlokForm::btnElozoListahozAdClick);
    on(btnMuveletek, &TFajlokForm::miFelhosFajlkuldesClick);
    connect(btnBezaras, &QAbstractButton::clicked, this, [this] { Close(); });
    onAction(miFelhosFajlkuldes, &TFajlokForm::miFelhosFajlkuldesClick);
    onAction(miGyujtoListara, &TFajlokForm::miGyujtoListaraClick);
    onAction(miMentesMaskent, &TFajlokForm::miMentesMaskentClick);
    onAction(miFajlHelye, &TFajlokForm::miFajlHelyeClick);
    onAction(miArchivalasFelhobe, &TFajlokForm::miArchivalasFelhobeClick);
    btnMuveletek->setMenu(pmMuveletek);
    AlsoCsoportAllapot();
}

// The drop target's callbacks hold a pointer to this form, so the registration is released before
// the form goes.
TFajlokForm::~TFajlokForm()
{
    FormClose();
}

// Reads the data source and not Fajlok, because IdeiglenesFajlListaMegjelenitese puts a caller's
// data set behind it.
TDataSet* TFajlokForm::Sorok() const
{
    return dsFajlok->DataSet();
}

// FGY is the user's own collecting list; files dropped there are attached where they are.
bool TFajlokForm::EzSajatLista() const
{
    return tipus.toUpper() == QLatin1String("FGY");
}

// Swaps in the task query, which knows kod as its only parameter. The query is left closed, so kod
// has to be set and the query opened afterwards, as FajlokFormLetrehozasa does.
void TFajlokForm::SetTaskahoz()
{
    FTaskahoz = true;
    Fajlok->Close();
    Fajlok->SetSQLText(TaskaFajlokSQL.join(QLatin1Char('\n')));
    dbView->Columns(3)->SetVisible(true);
}

// Moves an open form to another record. A row still being edited is posted first, while the query
// is open on the old record; the parameter is then changed between closing and opening.
void TFajlokForm::SetUjKod(int ujkod, const QString& Ujhomedir)
{
    homedir = Ujhomedir;
    if (Sorok() && (Sorok()->State() == dsEdit || Sorok()->State() == dsInsert))
        Sorok()->Post();
    Fajlok->Close();
    Fajlok->ParamByName(QStringLiteral("kod"))->SetAsInteger(ujkod);
    kod = ujkod;
    Fajlok->Open();
    SorValtozas();
}

// Registers one drop target for the form. With aTorolje_Ha_Volt an earlier registration is
// released first; without it an existing one stays and the new widget and callback are ignored.
// Errors are logged and not passed on, so the form remains usable without dropping.
void TFajlokForm::LegyenDragAndDrop(
    QWidget* aWhoAcceptsDragAndDrop,
    std::function<void(QWidget*, TSUDND_DropTargetImp_Format, const QStringList&, QBuffer*)> aDropProc,
    bool aTorolje_Ha_Volt)
{
    try {
        Naploz(QStringLiteral("Drag & drop beállítása."));
        if (aTorolje_Ha_Volt) {
            Naploz(QStringLiteral("Törölje az előzőt."));
            FormClose();
        } else {
            Naploz(QStringLiteral("Már van?"));
            if (FDNDHolder)
                return;
        }
        Naploz(QStringLiteral("Regisztráció."));
        FDNDHolder = Tervix_Univerzalis_DragAndDrop::RegisterDropTarget(
            aWhoAcceptsDragAndDrop,
            [this](QWidget* s, int k, const QPoint& p, bool& a) { DragOverProc(s, k, p, a); }, std::move(aDropProc));
        Naploz(QStringLiteral("Drag & drop beállítás vége."));
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("Drag beállítási hiba: ") + KivetelSzoveg(e));
    }
}

// Three cases in order: a drag started from this list is refused, another drag started by the
// program needs Ctrl, and a drag from outside is accepted. A key state of 12 passes the Ctrl test
// because 12 & 8 is 8; a state of 4 does not.
void TFajlokForm::DragOverProc(QWidget*, int grfKeyState, const QPoint&, bool& vAccept)
{
    // MK_CONTROL is 8.
    if (FSajatHuzas)
        vAccept = false;
    else if (GridShellDragHelper::IsShellDragging())
        vAccept = (grfKeyState & 8) != 0;
    else
        vAccept = true;
}

// Offers the selected rows, or the focused one when nothing is selected. Cloud rows are left out,
// and so are paths that have no local form or whose file does not exist at the moment.
std::unique_ptr<QMimeData> TFajlokForm::HuzasAdatok() const
{
    const TcxGridDBDataController* dc = dbView->DataController();
    QList<int> rekordok = dbView->Controller()->SelectedRecordIndexes();
    if (rekordok.isEmpty() && dc->FocusedRecordIndex() >= 0)
        rekordok << dc->FocusedRecordIndex();
    QStringList fajlok;
    for (int r : rekordok) {
        if (dc->Values(r, QStringLiteral("fajl_tvxdrv")).toBool())
            continue;
        const QString helyi =
            fajl_csatolas_funkciok::HelyiUtvonal(dc->Values(r, QStringLiteral("file")).toString().trimmed());
        if (QDir::isAbsolutePath(helyi) && QFileInfo::exists(helyi))
            fajlok << helyi;
    }
    return std::unique_ptr<QMimeData>(Tervix_Univerzalis_DragAndDrop::FileDragData(fajlok));
}

// FPreview is set before SorValtozas is called, because that method stops short of loading a
// preview while the flag is off.
void TFajlokForm::SetPreview(bool aOn)
{
    FPreview = aOn;
    lcPreview->setVisible(aOn);
    SorValtozas();
}

// Can be called repeatedly: the pointer is cleared after release. Both the destructor and a
// renewed registration use it.
void TFajlokForm::FormClose()
{
    if (FDNDHolder) {
        FDNDHolder->Clear();
        delete FDNDHolder;
        FDNDHolder = nullptr;
    }
}

// The lower group edits the current row, so it is disabled for a list-only form and for an empty
// list.
void TFajlokForm::AlsoCsoportAllapot()
{
    lcAlso->setEnabled(!CsakLista && VanSor(Sorok()));
}

// Adds the row for a file that is already in its final place; nothing is copied here. An empty
// ANev makes the file name the description. The sequence is: post the row, send the notice for a
// task, then tell the owner through FajlokDBValtozott.
void TFajlokForm::AddFajl(const QString& fajlnev, const QString& ANev)
{
    Naploz(QStringLiteral("Fájl bejegyzése:") + fajlnev + CRLF + QStringLiteral("Név: ") + UserNev() + CRLF
           + QStringLiteral("Kód: ") + QString::number(kod) + CRLF + QStringLiteral("Típus: ") + tipus);
    const QString nev = ANev.isEmpty() ? ExtractFileName(fajlnev) : ANev;
    TDataSet* ds = Sorok();
    ds->Append();
    ds->FieldByName(QStringLiteral("file"))->SetAsString(fajlnev);
    ds->FieldByName(QStringLiteral("nev"))->SetAsString(nev);
    ds->FieldByName(QStringLiteral("usernev"))->SetAsString(UserNev());
    // Owner and type are written here as well, because the AfterInsert handler belongs to Fajlok,
    // whereas Sorok() may be a caller's data set.
    ds->FieldByName(QStringLiteral("kod"))->SetAsInteger(kod);
    ds->FieldByName(QStringLiteral("tipus"))->SetAsString(tipus);
    ds->Post();
    Naploz(QStringLiteral(" - kész."));
    if (tipus == QLatin1String("TSK")) {
        TervixCommonTools::TAutoUzenetRekord r;
        GuiDatamodule::AutoUzenetRekordTaskakodbol(r, kod);
        TTervixTaskaData* t = TervixCommonTools::GetTaskaData(kod);
        r.Esemeny = 1135;
        // The notice carries the task's state code as its condition, or 0 when no task data is
        // found.
        r.Feltetel = t ? t->daAllapotKod() : 0;
        r.Relacio = QStringLiteral("=");
        r.Uzenetszoveg = QStringLiteral("A táskához fájlt csatoltak: ") + r.TaskaCim + CR + CR + fajlnev;
        GuiDatamodule::AutoUzenetSablonbolKuldes(r);
    }
    if (FajlokDBValtozott)
        FajlokDBValtozott();
}

// Copies a file into the target folder and then records the copy. An empty celkonyvtar means that
// the record's own folder is prepared first; callers with several files pass the folder, so it is
// prepared once. False means that no row was added.
bool TFajlokForm::FajlFeltoltes(const QString& eredeti, const QString& celkonyvtar)
{
    Naploz(QStringLiteral("Fájl feltöltés kezdete."));
    QString mappa = celkonyvtar;
    if (mappa.isEmpty()) {
        QString alk;
        if (!GetCelKonyvtar(mappa, alk))
            return false;
    }
    Naploz(QStringLiteral("Feltöltés mappa: ") + mappa);
    if (!QDir().mkpath(mappa)) {
        // errno is read before anything else, since the calls that build and show the message may
        // change it.
        const int kod = errno;
        const QString szoveg = Format(QStringLiteral("A könyvtár nem hozható létre!\r%s\r\rOS Error (%d): %s"),
                                      {mappa, kod, QString::fromLocal8Bit(std::strerror(kod))});
        NaplozHiba(szoveg);
        frmTervixMsgDialog::TervixErrorMessage(szoveg);
        return false;
    }
    // The row and lastUploaded get this final name, which can differ from the name of the source
    // file.
    const QString cel = TervixUtils::EgyediFajlnev(IncludeTrailingPathDelimiter(mappa) + ExtractFileName(eredeti));
    Naploz(QStringLiteral("Név: ") + cel);
    // The row is written after the copy has succeeded, so a failed copy leaves no entry behind.
    if (!TervixUtils::FajlMasolas(eredeti, cel)) {
        Naploz(QStringLiteral("Fájl feltöltés vége."));
        return false;
    }
    AddFajl(cel, QString());
    lastUploaded = cel;
    Naploz(QStringLiteral("Fájl feltöltés vége."));
    return true;
}

// homedir, not kod, is passed as the record code, so it decides the name of the folder. Failures
// are shown here; callers just stop on false.
bool TFajlokForm::GetCelKonyvtar(QString& fn, QString& alkonyvtarak)
{
    QString hiba;
    if (Fajlok::CsatolasiMappaElokeszites(tipus, homedir, fn, hiba, alkonyvtarak))
        return true;
    frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A könyvtár létrehozása nem sikerült!") + CR + fn + CR
                                           + QStringLiteral("A hibaüzenet:") + CRLF + hiba);
    return false;
}

// Takes every kind of drop: file names, message content and folders. The target folder is prepared
// before the format is looked at, except for a temporary list, which has none.
void TFajlokForm::CallBackProc(QWidget*, TSUDND_DropTargetImp_Format aFormat, const QStringList& aFileNames,
                               QBuffer* aDataStream)
{
    Guarded([&] {
        QString mappa, alk;
        if (!TempLista && !GetCelKonyvtar(mappa, alk))
            return;
        const bool helyben = TempLista || EzSajatLista();
        switch (aFormat) {
        case sudtif_FileNames: {
            // 0 attaches in place and holds for temporary and own lists without a question.
            // Otherwise the dialog decides, and it may also extend mappa by a sub-folder.
            int valasztas = 0;
            if (!helyben)
                valasztas = FajlKonyvtar::FeltoltesiMappaValasztas(mappa, alk);
            if (valasztas < 0)
                return;
            for (const QString& n : aFileNames) {
                if (n.trimmed().isEmpty())
                    continue;
                if (valasztas == 0)
                    AddFajl(n, QString());
                else
                    FajlFeltoltes(n, mappa);
            }
            break;
        }
        case sudtif_FileContent:
        case sudtif_HTMLFormat: {
            if (!aDataStream)
                return;
            // For the printing houses listed the message is saved without a question; elsewhere
            // the user confirms first.
            if (!TervixCommonTools::IsNyomdaIn({1, 111, 1111})
                && !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Felmásolja az üzenetet a ") + mappa
                                                       + QStringLiteral(" könyvtárba?")))
                return;
            // The name is built from the current time down to the millisecond, so that messages
            // dropped one after another get separate files.
            const QString fn = IncludeTrailingPathDelimiter(mappa)
                               + FormatDateTime(QStringLiteral("YYYYMMDD_HHNNSS_ZZZ"), Now()) + QStringLiteral(".eml");
            QFile f(fn);
            // A short write counts as a failure too; the exception leaves before AddFajl, so an
            // incomplete message is not listed.
            if (!f.open(QIODevice::WriteOnly) || f.write(aDataStream->data()) != aDataStream->data().size())
                throw EInOutError(QStringLiteral("Az üzenet nem menthető: ") + fn);
            f.close();
            AddFajl(fn, QString());
            break;
        }
        case sudtif_Directory:
            // A dropped folder is entered as a path, first entry only; its contents are not
            // copied.
            if (!aFileNames.isEmpty())
                AddFajl(aFileNames.first(), QString());
            break;
        case sudtif_None:
            break;
        }
    });
}

// Brings the editors, buttons and preview in line with the current row. It runs after opening and
// scrolling, and also copes with an empty list.
void TFajlokForm::SorValtozas()
{
    TDataSet* ds = Sorok();
    const bool van = VanSor(ds);
    if (!TempLista) {
        // Rows of tools belong to another record, so in a task's list they can be viewed but
        // neither edited nor deleted.
        const bool szerszam = van && Logikai(ds, "szerszam");
        const bool felho = van && Logikai(ds, "fajl_tvxdrv");
        edNev->SetReadOnly(szerszam);
        lcNagymegjegyzes->SetReadOnly(szerszam);
        lcKismegjegyzes->SetReadOnly(szerszam);
        // Cloud rows cannot be deleted here either; for them the location button becomes a
        // download button.
        btnTorles->setEnabled(van && !szerszam && !felho);
        btnFajlHelye->setText(felho ? QStringLiteral("Letöltés") : QStringLiteral("Fájl helye"));
        miFajlHelye->setEnabled(!felho);
    }
    // Without a visible preview the file is not touched, which keeps scrolling quick.
    if (!FPreview)
        return;
    const QString fn = van ? MezoSzoveg(ds, "file").trimmed() : QString();
    const int kind = kxfilesystools::GetPathKind(fn);
    if (kind == 1) {
        const QString helyi = fajl_csatolas_funkciok::HelyiUtvonal(fn);
        // Checked on the mapped path: a stored Windows path can be previewed when its prefix is
        // mapped and the file exists there.
        if (QFileInfo(helyi).isFile())
            LoadPreview(helyi);
        else
            lcPreview->setCurrentWidget(pgNincsElonezet);
    } else {
        lcPreview->setCurrentWidget(pgNincsElonezet);
    }
}

// Chooses the page by extension, regardless of case. A PDF that the viewer cannot load matches
// none of the image extensions and ends on the page without a preview.
void TFajlokForm::LoadPreview(const QString& aFN)
{
    const QString l = aFN.toLower();
    if (l.endsWith(QLatin1String(".pdf")) && PDFViewer->LoadFromFile(aFN)) {
        lcPreview->setCurrentWidget(pgPDF);
        return;
    }
    for (const char* ext : {".jpg", ".jpeg", ".bmp", ".png", ".svg", ".gif"})
        if (l.endsWith(QLatin1String(ext))) {
            // The path is remembered because Kep runs again, without a row change, when the
            // scaling box is toggled.
            FKepFajl = aFN;
            Kep();
            lcPreview->setCurrentWidget(pgKep);
            return;
        }
    lcPreview->setCurrentWidget(pgNincsElonezet);
}

void TFajlokForm::Kep()
{
    // Reloaded from the file each time, so scaling starts from the full-size picture and not from
    // one already reduced. A file that cannot be read gives a null pixmap, which clears the label.
    QPixmap p(FKepFajl);
    // The size test covers a label that has no extent yet; scaling to zero would leave nothing to
    // show.
    if (!p.isNull() && cbAutomatikusMeretezes->isChecked() && imgKep->width() > 0 && imgKep->height() > 0)
        p = p.scaled(imgKep->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imgKep->setPixmap(p);
    imgKep->setAlignment(cbAutomatikusMeretezes->isChecked() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
}

// Cloud rows have no file path to open and are fetched by their hash. Other rows go to
// FajlMegnezes, which maps the path and asks before anything risky.
void TFajlokForm::btnMegnezClick()
{
    TDataSet* ds = Sorok();
    if (!VanSor(ds))
        return;
    if (Logikai(ds, "fajl_tvxdrv")) {
        QString fn;
        Masolas::DownloadFileWithProgressBar(MezoSzoveg(ds, "fajl_hash"), QString(), fn, false);
        return;
    }
    const QString path = MezoSzoveg(ds, "file");
    // For two printing houses, opening a file from a task's list is also entered in the task's
    // log.
    if (FTaskahoz && TervixCommonTools::IsNyomdaIn({238, 240})) {
        try {
            if (GuiAdatmodul)
                GuiAdatmodul->NaploBejegyzes(this, QStringLiteral("TSK"), kod, QStringLiteral("Fájl megnyitás"),
                                             QStringLiteral("Fájl: ") + path + CR + QStringLiteral("Felhasználó: ")
                                                 + UserNev() + CR + QStringLiteral("Időpont: ")
                                                 + FormatDateTime(QStringLiteral("yy.mm.dd ddd hh:mm:ss"), Now()));
        } catch (...) {
            // Errors of the audit entry are ignored: the file opens all the same.
        }
    }
    Fajlok::FajlMegnezes(path);
}

void TFajlokForm::btnCsatolasClick()
{
    Naploz(QStringLiteral("Fájl csatolás funkció kezdete. Kérdés."));
    if (TervixCommonTools::IsNyomdaIn({1, 111, 1111, 5099})
        && !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban CSATOLJA a fájlt? (A fájl az eredeti helyén marad!)"))) {
        Naploz(QStringLiteral("Funkció vége."));
        return;
    }
    TOpenDialog dlg;
    dlg.Filter = QStringLiteral("*.*|*.*");
    dlg.Options = ofAllowMultiSelect;
    // The dialog starts at the folder of the current row's file, mapped to its local form; with an
    // empty list it opens at its default place.
    const QString elozo = VanSor(Sorok()) ? MezoSzoveg(Sorok(), "file") : QString();
    Naploz(QStringLiteral("Előző fájl: ") + elozo);
    if (!elozo.isEmpty()) {
        Naploz(QStringLiteral("Kezdő könyvtár és fájl beállítása a dialógusban."));
        dlg.InitialDir = ExtractFileDir(fajl_csatolas_funkciok::HelyiUtvonal(elozo));
        dlg.FileName = ExtractFileName(elozo);
    }
    Naploz(QStringLiteral("Fájl választó dialógus megnyitása."));
    if (dlg.Execute(this)) {
        // Files can be empty after a successful choice, in which case the single name is in
        // FileName.
        const QStringList files = dlg.Files.isEmpty() ? QStringList{dlg.FileName} : dlg.Files;
        // The files stay where they are; just their paths are recorded.
        for (const QString& f : files)
            AddFajl(f, QString());
    }
    Naploz(QStringLiteral("Fájl csatolás funkció vége."));
}

void TFajlokForm::btnFeltoltesClick()
{
    QString mappa, alk;
    // The folder is prepared before the dialog opens, so a folder problem appears before the user
    // has picked any files.
    if (!GetCelKonyvtar(mappa, alk))
        return;
    TOpenDialog dlg;
    dlg.Filter = QStringLiteral("*.*|*.*");
    dlg.Options = ofAllowMultiSelect;
    if (!dlg.Execute(this))
        return;
    const QStringList files = dlg.Files.isEmpty() ? QStringList{dlg.FileName} : dlg.Files;
    for (const QString& f : files)
        FajlFeltoltes(f, mappa);
}

// Deletes the entry, not the file on disk. Errors are logged and shown here and go no further.
void TFajlokForm::btnTorlesClick()
{
    TDataSet* ds = Sorok();
    if (!VanSor(ds))
        return;
    if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban törli a kiválasztott bejegyzést? (Az eredeti fájl nem törlődik.)")))
        return;
    try {
        // Logged before the deletion, because afterwards the current row is a different one or
        // there is none.
        Naploz(QStringLiteral("Fájl törlés: ") + MezoSzoveg(ds, "file"));
        ds->Delete();
        Naploz(QStringLiteral("Egyéb változások."));
        // Deleting does not pass through AfterPost, so the state of the lower group is refreshed
        // by hand; it becomes disabled after the last row.
        AlsoCsoportAllapot();
        if (FajlokDBValtozott)
            FajlokDBValtozott();
        Naploz(QStringLiteral(" - kész."));
    } catch (const std::exception& e) {
        const QString szoveg = QStringLiteral("A fájl törlése közben/után a következő hibát kaptuk:") + CRLF + KivetelSzoveg(e);
        NaplozHiba(szoveg);
        frmTervixMsgDialog::TervixErrorMessage(szoveg);
    }
}

// Opens the record's folder and creates it when it does not exist yet, since GetCelKonyvtar
// prepares it. An empty homedir stops here, because the folder name is made from it.
void TFajlokForm::btnAlapKonyvtarClick()
{
    if (homedir.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Nincs fő könyvtár!"));
        return;
    }
    try {
        QString mappa, alk;
        if (!GetCelKonyvtar(mappa, alk))
            return;
        Naploz(QStringLiteral("Megnyitandó könyvtár: ") + mappa);
        if (QFileInfo(mappa).isDir()) {
            Fajlok::MappaMegnyitas(this, mappa);
        } else {
            frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Az adott mappa nem található:") + CRLF + mappa + QStringLiteral("!"));
            NaplozHiba(QStringLiteral("Nem létező könyvtár: ") + mappa);
        }
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("Alap könyvtár megnyitási / létrehozása hiba: ") + KivetelSzoveg(e));
        // Logged here and then passed on to Guarded, in which the button handlers run.
        throw;
    }
}

// One button with two jobs, matching the caption set in SorValtozas: it downloads a cloud row, or
// opens the folder that holds a local file.
void TFajlokForm::btnFajlHelyeClick()
{
    TDataSet* ds = Sorok();
    if (!VanSor(ds))
        return;
    try {
        if (Logikai(ds, "fajl_tvxdrv")) {
            QString fn;
            Masolas::DownloadFileWithProgressBar(MezoSzoveg(ds, "fajl_hash"), QString(), fn, true);
        } else {
            processes::ShellOpen(ExtractFileDir(fajl_csatolas_funkciok::HelyiUtvonal(MezoSzoveg(ds, "file"))));
        }
    } catch (...) {
        // Errors of the shell and of the download are ignored.
    }
}

// The menu counterpart opens the folder only and does nothing for a cloud row.
void TFajlokForm::miFajlHelyeClick()
{
    TDataSet* ds = Sorok();
    if (!VanSor(ds) || Logikai(ds, "fajl_tvxdrv"))
        return;
    try {
        processes::ShellOpen(ExtractFileDir(fajl_csatolas_funkciok::HelyiUtvonal(MezoSzoveg(ds, "file"))));
    } catch (...) {
        // Errors of the shell and of the download are ignored.
    }
}

void TFajlokForm::btnVagolapraClick()
{
    // Copies the path as stored, not its local form.
    if (VanSor(Sorok()))
        QApplication::clipboard()->setText(MezoSzoveg(Sorok(), "file"));
}

void TFajlokForm::btnGyujtoListaClick()
{
    Fajlok::GyujtoListaMegjelenitese(tipus, kod, Sorok());
}

// Copies the current row of the collecting list back to the record whose form opened it. ExportDS
// is refreshed by id, so its current row is kept.
void TFajlokForm::btnElozoListahozAdClick()
{
    TDataSet* ds = Sorok();
    if (!VanSor(ds) || !ExportDS)
        return;
    Fajlok::FajlSorMasolasa(ds, ExportTipus, ExportKod);
    TervixUtils::FrissitesKulcsPozicioval(ExportDS, QStringLiteral("id"));
}

namespace {

// An upload inserts its row through a separate query, so the list has to be read again to show it.
void FelhoUtanFrissites(TDataSet* ds)
{
    TervixUtils::FrissitesKulcsPozicioval(ds, QStringLiteral("id"));
}

}  // namespace

void TFajlokForm::miFelhosFajlkuldesClick()
{
    Fajlok::FelhosFajlKuldes(Sorok(), true);
    FelhoUtanFrissites(Sorok());
}

void TFajlokForm::miArchivalasFelhobeClick()
{
    Fajlok::FelhosFajlKuldes(Sorok(), false);
    FelhoUtanFrissites(Sorok());
}

void TFajlokForm::miGyujtoListaraClick()
{
    Fajlok::GyujtoListaraFelvetel(Sorok());
}

void TFajlokForm::miMentesMaskentClick()
{
    Fajlok::FajlMentesMaskent(Sorok());
}

// --- Routines -------------------------------------------------------------------------

namespace Fajlok {

namespace {

// One counting query is kept between calls. The two values below tell which record its open result
// belongs to.
std::unique_ptr<TTervixQuery> SzamlaloQuery;
QString SzamlaloTipus;
int SzamlaloKod = 0;

struct TTipusNev { const char* Tipus; const char* Nev; };
// The marks include accented ones such as KÁKI, so both columns are read as UTF-8 when compared
// and shown.
const TTipusNev CTipusNevek[] = {
    {"AJ", "Árajánlat"}, {"PAR", "Partner"}, {"CRM", "CRM"}, {"ISO", "ISO"}, {"TMK", "TMK"},
    {"CIK", "Készlet cikk"}, {"MVT", "Montírvázat"}, {"SZL", "Szállítólevél"}, {"STN", "Szerszám"},
    {"BSZ", "Bejövő számla"}, {"KSZ", "Kimenő számla"}, {"SAB", "Termék sablon"}, {"TSK", "Táska"},
    {"PRJ", "Pojekt"}, {"ARK", "Árajánlat kérés"}, {"BIZ", "Készlet bizonylat"}, {"RND", "Készlet rendelés"},
    {"BESZ", "Beszállítás"}, {"KÁKI", "Készáru kiszállítás"}, {"LVL", "Ajánlatközlő levél"},
    {"ALV", "Alvállalkozó megrendelés"}, {"VIG", "Megrendelés visszaigazolás"}, {"---", "Egyéb"},
    {"MDL", "Modell készítés"}, {"KMP", "Kompenzációs levél"}, {"FSZ", "Fizetési felszólítás"},
    {"KRU", "Készáru"}, {"TDN", "Termékdíj nyilatkozat"}, {"PRB", "Probléma"}, {"MLG", "Munkalap gép"},
    {"KSET", "Klisé garnitúra"}, {"TAG", "Árajánlat tag"}, {"FJL", "Fájlok"}, {"FGY", "Fájl gyűjtő"},
    {"ZPRJK", "Papír reklamációs jegyzőkönyv"}, {"RLJ", "Raklapjegy"}, {"KÁBE", "Készáru beszállítás"},
};

// Wraps the form in an owner that deletes it in the way forms require, so the callers below need
// no clean-up after ShowModal.
std::unique_ptr<TFajlokForm, TFormDeleter> UjForm(const QString& Tipus, int Kod, const QString& Homedir,
                                                  bool CsakLista, bool KisMegjegyzes)
{
    TFajlokForm* f = nullptr;
    FajlokFormLetrehozasa(Tipus, Kod, Homedir, f, CsakLista, KisMegjegyzes);
    return std::unique_ptr<TFajlokForm, TFormDeleter>(f);
}

// The copied row takes a key of its own from the key sequence.
void UjKulcs(TDataSet* ds, const QVariant& Kulcs)
{
    QVariant id = Kulcs;
    // The key the query gave on insert is used when there is one; otherwise the next value is
    // drawn from the sequence directly.
    if (id.isNull())
        TervixQuery::GetSQLValue(QStringLiteral("select nextval('fajlok_kod_seq') as id"), QStringLiteral("id"), id);
    ds->FieldByName(QStringLiteral("id"))->SetAsInteger(id.toInt());
}

// A new fajlok row being inserted: a copy of the source's current row
// under a key of its own.
std::unique_ptr<TTervixQuery> MasoltSor(TDataSet* Forras)
{
    // "where false" opens an empty result that still has all the columns, which is enough for
    // inserting.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from fajlok where false"),
                                                      true, QStringLiteral("id"), QStringLiteral("fajlok_kod_seq")));
    q->Open();
    q->Append();
    // Saved before RekordMasolas, which copies the source row over this one; UjKulcs then puts the
    // new key back in place of the source's.
    const QVariant kulcs = q->FieldByName(QStringLiteral("id"))->AsVariant();
    q->RekordMasolas(Forras, QString(), QString());
    UjKulcs(q.get(), kulcs);
    return q;
}

// Saves what the user was still typing when the form closed. A null data set, or one that is just
// browsing, is left alone.
void PendingPost(TDataSet* ds)
{
    if (ds && (ds->State() == dsEdit || ds->State() == dsInsert))
        ds->Post();
}

}  // namespace

// An empty mark counts as TSK and case is ignored, so "par" gives "Partner". An unknown mark gives
// an empty name.
void FajlTipusNev(const QString& Tipus, QString& Nev)
{
    const QString t = Tipus.isEmpty() ? QStringLiteral("TSK") : Tipus.toUpper();
    Nev.clear();
    for (const TTipusNev& n : CTipusNevek)
        if (t == QString::fromUtf8(n.Tipus)) {
            Nev = Tr(QString::fromUtf8(n.Nev));
            return;
        }
}

QString FajlTipusNev(const QString& Tipus)
{
    QString n;
    FajlTipusNev(Tipus, n);
    return n;
}

// Counts a record's files and remembers the last answer. Asking twice for PAR 12 runs the query
// once, so after files have been added or removed Force is needed to see the new number.
int FajlokSzama(const QString& Tipus, int Kod, bool Force)
{
    const QString t = Tipus.toUpper();
    if (!SzamlaloQuery)
        SzamlaloQuery.reset(CreateTervixQuery(
            nullptr, QStringLiteral("select count(kod) as db from fajlok where tipus = :aTipus and kod = :aKod;")));
    TTervixQuery* q = SzamlaloQuery.get();
    if (!q->Active() || Force || SzamlaloTipus != t || SzamlaloKod != Kod) {
        q->Close();
        q->ParamByName(QStringLiteral("aTipus"))->SetAsString(t);
        q->ParamByName(QStringLiteral("aKod"))->SetAsInteger(Kod);
        q->Open();
        SzamlaloTipus = t;
        SzamlaloKod = Kod;
    }
    return q->FieldByName(QStringLiteral("db"))->AsInteger();
}

// Shows the count on the button: 0 gives "Fájlok" in normal type, 3 gives "3 fájl" in bold.
void FajlokGombBeallitasa(const QString& Tipus, int Kod, QPushButton* Gomb, bool Force)
{
    const int db = FajlokSzama(Tipus, Kod, Force);
    QFont font = Gomb->font();
    font.setBold(db > 0);
    Gomb->setFont(font);
    Gomb->setText(db == 0 ? Tr(QStringLiteral("Fájlok")) : QString::number(db) + Tr(QStringLiteral(" fájl")));
}

// Copies the entries of one record to another in a single statement; the files themselves are not
// duplicated, so both records point to the same paths. An empty CelTipus keeps the source type,
// and the current user becomes the recorder. id and ido are left out of the column list, so the
// copies do not inherit them.
void FajlokMasolasa(const QString& ForrasTipus, int ForrasKod, int CelKod, const QString& CelTipus)
{
    const QString cel = (CelTipus.isEmpty() ? ForrasTipus : CelTipus).toUpper();
    TervixQuery::ExecSQLParams(
        QStringLiteral("insert into fajlok (tipus, kod, file, nev, memo, usernev, fajl_tvxdrv, fajl_hash, fajl_slug,"
                       " fajl_kapcsoltfajlkod)"
                       " select :celtipus, :celkod, file, nev, memo, :usernev, fajl_tvxdrv, fajl_hash, fajl_slug,"
                       " fajl_kapcsoltfajlkod from fajlok where tipus = :tipus and kod = :kod order by id"),
        {QStringLiteral("celtipus"), QStringLiteral("celkod"), QStringLiteral("usernev"), QStringLiteral("tipus"),
         QStringLiteral("kod")},
        {cel, CelKod, UserNev(), ForrasTipus.toUpper(), ForrasKod});
}

// Builds a form for one record without showing it, so it can also be embedded. The caller owns the
// form returned in Form.
void FajlokFormLetrehozasa(const QString& Tipus, int Kod, const QString& Homedir, TFajlokForm*& Form,
                           bool CsakLista, bool KisMegjegyzes)
{
    auto* f = CreateForm<TFajlokForm>(nullptr);
    Form = f;
    f->tipus = Tipus.toUpper();
    f->kod = Kod;
    f->homedir = Homedir;
    f->CsakLista = CsakLista;
    // The task query has no tipus parameter, so the type is set in the other case alone. kod is
    // set after this choice because SetTaskahoz replaces the statement.
    if (f->tipus == QLatin1String("TSK"))
        f->SetTaskahoz();
    else
        f->Fajlok->ParamByName(QStringLiteral("tipus"))->SetAsString(f->tipus);
    f->Fajlok->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    // A code of 0 or less leaves the query closed: the caller either opens it later through
    // SetUjKod or supplies another data set.
    if (Kod > 0)
        f->Fajlok->Open();
    f->lcModositogombok->setEnabled(!CsakLista);
    f->AlsoCsoportAllapot();
    if (CsakLista)
        f->resize(f->width(), 200);
    if (KisMegjegyzes) {
        f->lcNagymegjegyzes->setVisible(false);
        f->lcKismegjegyzes->setVisible(true);
    }
    if (TervixCommonTools::IsNyomda(331) && f->tipus == QLatin1String("BSZ"))
        f->btnCsatolas->setVisible(false);
}

// Shows a record's files modally. Dropping is registered when changes are allowed; the callback
// may hold the bare form pointer because the form's destructor releases the registration.
void FajlokMegjelenitese(const QString& Tipus, int Kod, const QString& Homedir, bool CsakLista, const QString&)
{
    auto f = UjForm(Tipus, Kod, Homedir, CsakLista, false);
    TFajlokForm* fp = f.get();
    if (!CsakLista)
        fp->LegyenDragAndDrop(fp, [fp](QWidget* s, TSUDND_DropTargetImp_Format k, const QStringList& n, QBuffer* b) {
            fp->CallBackProc(s, k, n, b);
        }, false);
    fp->btnBezaras->setVisible(true);
    fp->ShowModal();
    PendingPost(fp->Sorok());
}

void TaskaFajlokMegjelenitese(int Taska, const QString& Homedir, const QString& FormNev)
{
    // Without right 1002 the task's files are shown as a list only, with the modifying buttons
    // disabled and no dropping.
    FajlokMegjelenitese(QStringLiteral("TSK"), Taska, Homedir, !GuiDatamodule::JogEllenorzes(1002),
                        FormNev.isEmpty() ? QStringLiteral("Fileokform") : FormNev);
}

// Shows a list that is not stored under any record. Code 0 keeps the form's own query closed, and
// the data source is then switched to the caller's data set, which stays the caller's property.
void IdeiglenesFajlListaMegjelenitese(TDataSet* DataSet)
{
    auto f = UjForm(QString(), 0, QString(), false, false);
    f->TempLista = true;
    f->dsFajlok->SetDataSet(DataSet);
    f->btnFeltoltes->setVisible(false);
    f->btnMuveletek->setVisible(false);
    f->btnBezaras->setVisible(true);
    f->AlsoCsoportAllapot();
    f->ShowModal();
    PendingPost(DataSet);
}

// Both a refused start and an exception end in a message, so callers need not handle errors.
void MappaMegnyitas(QWidget*, const QString& Mappa)
{
    try {
        if (!processes::ShellOpen(Mappa))
            frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A mappát nem sikerült megnyitni:") + CRLF + Mappa + CRLF
                                                   + QStringLiteral("Windows hibakód: ") + QString::number(errno));
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Mappa megnyitási hiba:") + CRLF + Mappa + CRLF
                                               + QStringLiteral("A hibaüzenet:") + CRLF + KivetelSzoveg(e));
    }
}

// Prepares folders ahead of use for marks that require sub-folders. False can therefore also mean
// that there was nothing to do: the mark is not in the table, or it needs no sub-folders.
bool AlkonyvtarLetrehozasa(const QString& Jel, const QVariant& Kod)
{
    Naploz(QStringLiteral("Alkönyvtár létrehozás kezdete: ") + Jel);
    Naploz(QStringLiteral("Adathalmaz lekérése."));
    TTVDS_Naplozo* t = fajl_csatolas_funkciok::CsatolasBeallitasok();
    Naploz(QStringLiteral("Adathalmaz mutató: ") + QString::number(reinterpret_cast<quintptr>(t)));
    Naploz(QStringLiteral("Aktív-e?"));
    Naploz(t->Active() ? QStringLiteral("igen") : QStringLiteral("nem"));
    Naploz(QStringLiteral("Kell hozzá alkönyvtár?"));
    Naploz(QStringLiteral("Keresés: ") + Jel);
    bool eredmeny = false;
    if (t->Locate(QStringLiteral("JEL"), Jel)) {
        Naploz(QStringLiteral("Mező keresése."));
        const bool kell = t->FieldByName(QStringLiteral("KELLALKONYVTAR"))->AsBoolean();
        Naploz(QStringLiteral("Állapot: ") + (kell ? QStringLiteral("igen") : QStringLiteral("nem")));
        if (kell) {
            Naploz(QStringLiteral("Mappák létrehozása szükséges."));
            QString mappa, hiba, alk;
            eredmeny = fajl_csatolas_funkciok::CsatolasMappakElokeszitese(Jel, Kod, mappa, hiba, alk);
        }
    }
    Naploz(QStringLiteral("Alkönyvtár létrehozás vége."));
    return eredmeny;
}

// Two routes to a record's folder. Ordinary marks use the settings table; a task's folders are
// made by the calculation module's hook, and its sub-folder list is read from the TSK row.
bool CsatolasiMappaElokeszites(const QString& Tipus, const QVariant& Kod, QString& Mappa, QString& Hiba,
                               QString& Alkonyvtarak)
{
    bool ok = false;
    if (Tipus.toUpper() != QLatin1String("TSK")) {
        Naploz(QStringLiteral("Csatolás mappák előkészítése."));
        ok = fajl_csatolas_funkciok::CsatolasMappakElokeszitese(Tipus, Kod, Mappa, Hiba, Alkonyvtarak);
    } else {
        Naploz(QStringLiteral("Táska szerinti alkönyvtárak létrehozása."));
        // With no hook registered the folder stays empty, which is reported below as failure.
        Mappa = KalkulacioHooks.TaskaKonyvtarakLetrehozasaProc ? KalkulacioHooks.TaskaKonyvtarakLetrehozasaProc(Kod.toString()) : QString();
        TTVDS_Naplozo* t = fajl_csatolas_funkciok::CsatolasBeallitasok();
        Alkonyvtarak = t->Locate(QStringLiteral("JEL"), QStringLiteral("TSK"))
                           ? t->FieldByName(QStringLiteral("AlKONYVTARAK"))->AsString()
                           : QString();
        ok = !Mappa.isEmpty();
    }
    Naploz(QStringLiteral("Sikeres: ") + (ok ? QStringLiteral("igen") : QStringLiteral("nem")));
    return ok;
}

// Opens a path in one of three ways after mapping it: a remote address and an executable file each
// need a confirmation, and anything else goes straight to the ordinary opening routine.
void FajlMegnezes(const QString& Path)
{
    const QString p = fajl_csatolas_funkciok::HelyiUtvonal(Path.trimmed());
    if (TavoliCim(p)) {
        if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("A megnyitandó cím egy távoli hely:") + CRLF + p + CRLF
                                                + QStringLiteral("Valóban megnyitja?")))
            return;
        if (!processes::ShellOpen(p))
            frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A megnyitó program nem indítható."));
        return;
    }
    // The question is asked for an existing local file that counts as executable, because opening
    // it would run it.
    if (kxfilesystools::GetPathKind(p) == 1 && QFileInfo(p).isFile() && TervixUtils::IsFuttathatoFajl(p)) {
        if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("A fájl program vagy parancsfájl, megnyitása elindítja:")
                                                + CRLF + p + CRLF + QStringLiteral("Valóban elindítja?")))
            return;
        if (!processes::ShellOpen(p))
            frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A megnyitó program nem indítható."));
        return;
    }
    GuiDatamodule::FajlMegnyitasUzenettel(p);
}

// Enters a file under another record too, with the current time and user. The file is shared and
// not copied. Failures surface as exceptions; the return value is true whenever the call returns.
bool FajlSorMasolasa(TDataSet* Forras, const QString& Tipus, int Kod)
{
    std::unique_ptr<TTervixQuery> q = MasoltSor(Forras);
    q->FieldByName(QStringLiteral("tipus"))->SetAsString(Tipus);
    q->FieldByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    q->FieldByName(QStringLiteral("ido"))->SetAsDateTime(Now());
    q->FieldByName(QStringLiteral("usernev"))->SetAsString(UserNev());
    q->Post();
    q->Close();
    return true;
}

void GyujtoListaraFelvetel(TDataSet* DataSet)
{
    // The collecting list is stored under the user's code, so without a signed-in user (a code
    // below 1) there is no list to add to.
    if (!VanSor(DataSet) || TervixCommonTools::AktUserKod < 1)
        return;
    if (FajlSorMasolasa(DataSet, QStringLiteral("FGY"), TervixCommonTools::AktUserKod))
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Saját listára felvéve."));
}

// Opens the user's collecting list, which is the ordinary form with type FGY and the user's code.
// Tipus, Kod and DataSet describe the record it was opened from and are kept as the target for
// adding files back.
void GyujtoListaMegjelenitese(const QString& Tipus, int Kod, TDataSet* DataSet)
{
    auto f = UjForm(QStringLiteral("FGY"), TervixCommonTools::AktUserKod, QString::number(TervixCommonTools::AktUserKod),
                    false, false);
    TFajlokForm* fp = f.get();
    fp->LegyenDragAndDrop(fp, [fp](QWidget* s, TSUDND_DropTargetImp_Format k, const QStringList& n, QBuffer* b) {
        fp->CallBackProc(s, k, n, b);
    }, false);
    fp->btnFeltoltes->setVisible(false);
    fp->btnAlapKonyvtar->setVisible(false);
    fp->btnGyujtoLista->setVisible(false);
    fp->miGyujtoListara->setVisible(false);
    // Files can be handed back only if the caller passed a data set to refresh.
    fp->btnElozoListahozAd->setVisible(DataSet != nullptr);
    fp->ExportTipus = Tipus;
    fp->ExportKod = Kod;
    fp->ExportDS = DataSet;
    fp->btnBezaras->setVisible(true);
    fp->ShowModal();
    PendingPost(fp->Sorok());
}

// A cloud row is downloaded. For a local file the user picks a target, and the mapped source is
// copied there.
void FajlMentesMaskent(TDataSet* DataSet)
{
    if (!VanSor(DataSet))
        return;
    if (Logikai(DataSet, "fajl_tvxdrv")) {
        QString fn;
        Masolas::DownloadFileWithProgressBar(MezoSzoveg(DataSet, "fajl_hash"), QString(), fn, true);
        return;
    }
    const QString forras = fajl_csatolas_funkciok::HelyiUtvonal(MezoSzoveg(DataSet, "file"));
    TSaveDialog dlg;
    dlg.FileName = ExtractFileName(forras);
    if (!dlg.Execute())
        return;
    bool ok = false;
    try {
        ok = TervixUtils::FajlMasolas(forras, dlg.FileName);
    } catch (...) {
        ok = false;
    }
    if (!ok)
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A fájl másolása nem sikerült!"));
}

// Uploads the row's file and records the upload as a further row; the original entry stays as it
// is. Hash and Azonosito return the identifiers of the upload, and the caller builds the link from
// the second. False means that the upload did not succeed and no row was added.
bool FajlFeltoltesFelhobe(TDataSet* DataSet, QString& Hash, QString& Azonosito, bool aPublic)
{
    const QString path = fajl_csatolas_funkciok::HelyiUtvonal(MezoSzoveg(DataSet, "file"));
    if (!Masolas::UploadFileWithProgressBar(path, QString(), Hash, Azonosito, aPublic))
        return false;
    std::unique_ptr<TTervixQuery> q = MasoltSor(DataSet);
    q->FieldByName(QStringLiteral("fajl_tvxdrv"))->SetAsBoolean(true);
    // Ties the cloud row to the local entry it was made from.
    q->FieldByName(QStringLiteral("fajl_kapcsoltfajlkod"))->SetAsInteger(DataSet->FieldByName(QStringLiteral("id"))->AsInteger());
    q->FieldByName(QStringLiteral("fajl_hash"))->SetAsString(Hash);
    q->FieldByName(QStringLiteral("fajl_slug"))->SetAsString(Azonosito);
    q->FieldByName(QStringLiteral("ido"))->SetAsDateTime(Now());
    q->FieldByName(QStringLiteral("usernev"))->SetAsString(UserNev());
    // Replaces the copied path, since a cloud row is reached by its hash and slug and not by a
    // path.
    q->FieldByName(QStringLiteral("file"))->SetAsString(QStringLiteral("TervixDrive feltöltés"));
    q->Post();
    q->Close();
    return true;
}

// Builds the HTML letter from top to bottom; the inner table has to be opened before its rows are
// added and closed before the text goes on. Name, salutation and link are escaped: "A & B.pdf" is
// written as "A &amp; B.pdf", and a quotation mark cannot end the HREF value.
QString FajlKuldesLevel(const QString& Megszolitas, const QString& FajlNev, const QString& Link)
{
    TTervixLevel l;
    l.FejlecLogoval(QStringLiteral("Fájl küldés"), TervixCommonTools::AktCegKod);
    l.Megszolitas(QStringLiteral("Tisztelt ") + Megszolitas.toHtmlEscaped() + QStringLiteral("!"));
    l.NagySzoveg(QStringLiteral("Az alábbi linkre kattintva (vagy azt a böngészőbe másolva) tudja a küldött fájlt letölteni:"));
    l.BelsoTablaKezd(QString());
    l.AdatSorSpacerrel(QStringLiteral("Fájl név"), FajlNev.toHtmlEscaped(), QStringLiteral("adat_cimke"), QStringLiteral("adat"));
    l.AdatSorSpacerrel(QStringLiteral("Letöltés"),
                       QStringLiteral("<A HREF=\"") + Link.toHtmlEscaped() + QStringLiteral("\">") + Link.toHtmlEscaped()
                           + QStringLiteral("</A>"),
                       QStringLiteral("adat_cimke"), QStringLiteral("adat"));
    l.BelsoTablaVege();
    l.NagySzoveg(QStringLiteral("Kérjük minél előbb jelezze, ha a letöltéssel bármilyen probléma merülne fel!"));
    l.Udvozlet(QStringLiteral("Üdvözlettel,"));
    l.FelhasznaloAlairas(TervixCommonTools::AktUserKod);
    l.Alairas();
    l.LevelVege();
    return l.Text();
}

// Gets a cloud link for the current row and, with LevelKuldes, opens a letter containing it.
// Without LevelKuldes this is plain archiving and ends after the upload.
void FelhosFajlKuldes(TDataSet* DataSet, bool LevelKuldes)
{
    if (!VanSor(DataSet))
        return;
    QString link;
    // A row already in the cloud is not uploaded again; its slug is enough for the link.
    if (Logikai(DataSet, "fajl_tvxdrv")) {
        link = TervixAPI::MS::FileService::FileServiceDriveLink(MezoSzoveg(DataSet, "fajl_slug"));
    } else {
        QString hash, slug;
        // Only a file whose link is sent is public; an archived one stays private.
        if (!FajlFeltoltesFelhobe(DataSet, hash, slug, LevelKuldes))
            return;
        link = TervixAPI::MS::FileService::FileServiceDriveLink(slug);
    }
    if (!LevelKuldes)
        return;
    int partner = -1, kontakt = -1;
    QString megszolitas = QStringLiteral("Partnerünk");
    QString cimzett;
    // Choosing a contact is optional: without one the letter opens with the general salutation and
    // an empty recipient for the user to fill in.
    if (EmailCimKereso::PartnerKapcsolattartoValasztas(partner, kontakt) && kontakt > 0) {
        if (TTervixNevData* n = TervixCommonTools::GetNevData(kontakt, true)) {
            megszolitas = n->daNev();
            cimzett = QStringLiteral("TO:") + TervixUtils::EmailCimFormazas(n->daNev(), n->daEmail(), QString());
        }
    }
    const QString nev = MezoSzoveg(DataSet, "nev");
    TervixEmail::EmailSzerkesztoMegnyitasa(FajlKuldesLevel(megszolitas, nev, link), QStringLiteral("FJL"),
                                           DataSet->FieldByName(QStringLiteral("id"))->AsInteger(), -1, false,
                                           QStringLiteral("Fájl küldés -") + nev, cimzett, QString());
}

// Turns a cancel request from the progress message into an exception, which leaves the nested
// loops of the folder search at once.
void MegszakitasEllenorzes()
{
    if (frmTvxNotificationMsg::NotificationMsgCancelled())
        throw Exception(QStringLiteral("Felhasználói megszakítás!"));
}

// Splits PDF names of the form number_version_rest into columns: "12345_2_A4.pdf" gives cikkszam
// 12345, verzio 02 and meret_egyeb A4. Names with more or fewer than three parts, or with
// non-digits in the first two, are skipped silently.
void PDFFajlnevekFeldolgozasa(const QString& Mappa, const QStringList& Fajlok, TClientDataSet* DataSet)
{
    static const QRegularExpression digits(QStringLiteral("^\\d*$"));
    const TDisableControls disabled(DataSet);
    for (int i = 0; i < Fajlok.size(); ++i) {
        const QString& fn = Fajlok.at(i);
        // Progress is shown and cancelling is checked at files 0, 100, 200 and so on, so that the
        // message does not slow down long lists.
        if (i % 100 == 0) {
            frmTvxNotificationMsg::ShowNotificationMsg(QStringLiteral("Fájl: ") + fn, false, false, -1, true);
            MegszakitasEllenorzes();
        }
        const QFileInfo fi(fn);
        const QStringList r = fi.completeBaseName().split(QLatin1Char('_'));
        if (r.size() != 3 || !digits.match(r.at(0)).hasMatch() || !digits.match(r.at(1)).hasMatch())
            continue;
        QString verzio = r.at(1).trimmed();
        // A single digit gets a leading zero, so versions sort correctly as text: 02 comes before
        // 10.
        if (verzio.size() == 1)
            verzio.prepend(QLatin1Char('0'));
        DataSet->Append();
        DataSet->FieldByName(QStringLiteral("cikkszam"))->SetAsString(r.at(0).trimmed());
        DataSet->FieldByName(QStringLiteral("verzio"))->SetAsString(verzio);
        DataSet->FieldByName(QStringLiteral("meret_egyeb"))->SetAsString(r.at(2));
        DataSet->FieldByName(QStringLiteral("mappa"))->SetAsString(Mappa);
        DataSet->FieldByName(QStringLiteral("fajlnev"))->SetAsString(fn);
        DataSet->Post();
    }
}

// Rebuilds DataSet from scratch with its own columns and fills it from the folders; whatever it
// held before is lost.
void MappaPDFLista(const QStringList& Mappak, TClientDataSet* DataSet)
{
    DataSet->Close();
    TFieldDefs& d = DataSet->FieldDefs();
    d.Clear();
    d.Add(QStringLiteral("kod"), ftAutoInc);
    d.Add(QStringLiteral("cikkszam"), ftWideString, 50);
    d.Add(QStringLiteral("verzio"), ftWideString, 20);
    d.Add(QStringLiteral("meret_egyeb"), ftWideString, 200);
    d.Add(QStringLiteral("mappa"), ftWideString, 260);
    d.Add(QStringLiteral("fajlnev"), ftWideString, 260);
    DataSet->CreateDataSet();
    {
        // Hides the progress message on every way out of the block, including the exception thrown
        // when the user cancels.
        const TRestoreGuard hide([] { frmTvxNotificationMsg::HideNotificationMsg(); });
        for (const QString& m : Mappak) {
            frmTvxNotificationMsg::ShowNotificationMsg(QStringLiteral("Keresés a mappában: ") + m, false, false, -1, true);
            MegszakitasEllenorzes();
            // A folder that does not exist is passed over, and the search goes on with the next
            // one.
            if (!QFileInfo(m).isDir())
                continue;
            QStringList files;
            kxfilesystools::CollectFiles(m, true, false, QStringLiteral(".pdf"), true, files, QString(), false,
                                         CKXNoDateFilter);
            PDFFajlnevekFeldolgozasa(m, files, DataSet);
        }
    }
    DataSet->First();
}

// Frees the counting query at a defined moment instead of leaving it to static destruction. A
// later FajlokSzama simply creates it again.
void Finalizacio()
{
    SzamlaloQuery.reset();
    SzamlaloTipus.clear();
    SzamlaloKod = 0;
}

}  // namespace Fajlok
