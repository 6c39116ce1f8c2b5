/*
 * Shows a job bag's sheet in a preview window with its state, people, dispatch lines and buttons
 * to related windows, and prints it or saves it as PDF. TaskaInfoMegnyitas checks the number and
 * runs the form modally; DoShow then calls LoadtaskaPrint, which fills the window from TaskaSQL.
 * FLap owns the sheet whose printer QRPreview1 displays, and going to another job bag means
 * UnPrepare followed by LoadtaskaPrint. Windows of other units are reached through AblakProcok,
 * which has to be filled before the form is constructed, because buttons without an entry are
 * disabled there.
 */
#include "jobbag/taskainfo.h"

#include "base/kxsystools.h"
#include "base/kxvcltools.h"
#include "costing/editor/kalklap.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "jobbag/ujiso.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/report/qrpreview.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>
#include "hooks/jobsheetshooks.h"
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

using TervixRovid::Ford;

// Gives an empty name for a code of 0 or below, as an unfilled person field holds, and when there
// is no data module.
QString FelhasznaloNev(int Kod)
{
    return GuiAdatmodul && Kod > 0 ? GuiAdatmodul->FelhasznaloNev(Kod) : QString();
}

// The job bag's head data on one page, while the installation's sheet is
// not registered.
class TTaskaAlapLap : public TaskaInfo::TTaskaLap {
public:
    // Builds the sheet from one query and a title band. An exception turns into false, and its
    // text is shown only when HibaMutatas asks for it; the caller has to test the result before
    // using Report().
    bool Prepare(const QString& Taskaszam, bool HibaMutatas) override
    {
        try {
            // The left join keeps a job bag whose partner row is missing; its customer line is
            // then printed without a name.
            FTaska.reset(CreateTervixQuery(
                nullptr, L("select taska.taskaszam, taska.cim, taska.kelt, taska.allapot, partner.company from taska"
                           " left join partner on partner.code=taska.partner where taska.taskaszam=:tsz")));
            FTaska->ParamByName(L("tsz"))->SetAsString(Taskaszam);
            FTaska->Open();
            FReport = std::make_unique<TQuickRep>();
            FReport->ReportTitle = L("Táska ") + Taskaszam;
            TQRBand* b = FReport->CreateBand(rbTitle, L("TitleBand1"));
            b->Height = 260;
            double y = 0;
            // Adds a label at y and moves y on by a little more than the label's height. The 18
            // point heading is 39.6 high and the next line starts at 43.2; the four 12 point lines
            // then start at 43.2, 72, 100.8 and 129.6 and end at 156, within the band's 260.
            auto sor = [&](const QString& Szoveg, double Meret, bool Felkover) {
                auto* l = b->Add<TQRLabel>();
                l->Caption = Szoveg;
                l->Font.PointSize = Meret;
                l->Font.Bold = Felkover;
                l->SetBounds(0, y, 700, Meret * 2.2);
                y += Meret * 2.4;
            };
            sor(Ford("Táska") + L(" ") + FTaska->FBN(L("taskaszam"))->AsString(), 18, true);
            sor(Ford("Munkacím:") + L(" ") + FTaska->FBN(L("cim"))->AsString(), 12, false);
            sor(Ford("Megrendelő:") + L(" ") + FTaska->FBN(L("company"))->AsString(), 12, false);
            sor(Ford("Állapot:") + L(" ") + dmKonstansok::TaskaAllapotNev(FTaska->FBN(L("allapot"))->AsInteger()), 12,
                false);
            sor(Ford("Kelt:") + L(" ") + DateToStr(FTaska->FBN(L("kelt"))->AsDateTime()), 12, false);
            return true;
        } catch (const std::exception& e) {
            if (HibaMutatas)
                frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
            return false;
        }
    }
    TQuickRep* Report() override { return FReport.get(); }
    void UnPrepare() override
    {
        // After this Report() returns null until the next Prepare.
        FReport.reset();
        FTaska.reset();
    }

private:
    std::unique_ptr<TTervixQuery> FTaska;
    std::unique_ptr<TQuickRep> FReport;
};

// A missing printer counts as not busy.
bool NyomtatoFoglalt(TQRPrinter* p) { return p && p->Status() == mpBusy; }

}  // namespace

namespace TaskaInfo {

// Window openers by the object name of the button or menu action that starts them. They are called
// with the job bag's number text and its szam.
std::map<QString, std::function<void(const QString&, int)>> AblakProcok;
// Gets the current job-bag number and returns the chosen one; an empty text means that nothing was
// chosen.
std::function<QString(const QString&)> KapcsolodoTaskaValasztasProc;

// Turns the typed range into first and last page. With 10 pages "3" gives 3 and 3, "3-" gives 3
// and 10, "-5" gives 1 and 5, and "-" gives 1 and 10. An empty text is valid and gives 0 and 0,
// which stands for every page. "12" is refused because it lies beyond the last page.
bool NyomtatasiTartomany(const QString& Szoveg, int Oldalszam, int& Elso, int& Utolso, QStringList& Hibak)
{
    const QString s = Szoveg.trimmed();
    Elso = 0;
    Utolso = 0;
    if (s.isEmpty())
        return true;
    // Reads one end of the range, with Alap for an end left empty. Text that is no number gives 0,
    // which the range check below refuses as well, so Hibak then holds both messages.
    auto szam = [&Hibak, &s](const QString& t, int Alap) {
        const QString x = t.trimmed();
        if (x.isEmpty())
            return Alap;
        bool ok = false;
        const int n = x.toInt(&ok);
        if (!ok) {
            Hibak << Ford("Érvénytelen nyomtatási tartomány!") + L("\r\n") + s;
            return 0;
        }
        return n;
    };
    // Only the first hyphen splits the text. In "3-5-7" the second part is "5-7", which is no
    // number and is refused.
    const int kotojel = s.indexOf(u'-');
    if (kotojel < 0) {
        Elso = szam(s, 0);
        Utolso = Elso;
    } else {
        Elso = szam(s.left(kotojel), 1);
        Utolso = szam(s.mid(kotojel + 1), Oldalszam);
    }
    if (Elso <= 0 || Utolso <= 0 || Elso > Oldalszam || Utolso > Oldalszam) {
        Naploz(L("Hibás: %1-%2").arg(Elso).arg(Utolso));
        Hibak << Ford("Érvénytelen nyomtatási tartomány!") + L("\r\n%1-%2").arg(Elso).arg(Utolso);
        return false;
    }
    return true;
}

QString PDFFajlnev(const QString& Taskaszam)
{
    QString n = L("taska_") + Taskaszam + L(".pdf");
    // These nine characters are not allowed in Windows file names: job bag "2024/15" gives
    // taska_2024_15.pdf.
    for (QChar c : {u'"', u'*', u'/', u':', u'<', u'>', u'?', u'\\', u'|'})
        n.replace(c, u'_');
    return n;
}

void TaskaInfoMegnyitas(const QString& Taskaszam)
{
    Naploz(L("Táskainfo kezdete: ") + Taskaszam);
    try {
        // The unique_ptr destroys the form on both the normal and the exception path.
        std::unique_ptr<TTaskaInfoForm> f(CreateForm<TTaskaInfoForm>(nullptr));
        f->NyomtatasGombokEngedelyezese(false);
        // Has to be set before ShowModal, because DoShow loads the job bag named here.
        f->TaskaSzam = Taskaszam;
        Naploz(L("Táska ellenőrzés."));
        TTervixTaskaData* td = TervixCommonTools::GetTaskaDataTaskaszammal(Taskaszam, true);
        if (!td || !td->Letezik())
            throw Exception(Ford("Nem létező táskaszám") + L(" (\"") + Taskaszam + L("\")!"));
        Naploz(L("Táskainfo dialógus létrehozása."));
        f->SetSzallitasButton(td->daTarolassalSzamlazva());
        Naploz(L("Táskainfo dialógus megmutatása."));
        f->ShowModal();
        Naploz(L("Táskainfo dialógus megsemmisítése."));
    } catch (const std::exception& e) {
        // The error is logged and thrown on, so the caller still learns that the window did not
        // open or failed.
        NaplozHiba(QString::fromUtf8(e.what()));
        throw;
    }
    Naploz(L("Táskainfo vége."));
}

void TaskaInfoMegnyitasKodbol(int Szam)
{
    Naploz(L("Táska info. Azo: %1").arg(Szam));
    TaskaInfoMegnyitas(TervixCommonTools::SzambolTaskaszam(Szam));
    Naploz(L("Táska info vége."));
}

}  // namespace TaskaInfo

TTaskaInfoForm::TTaskaInfoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Naploz(L("Dialógus létrehozása."));
    // One row with the three counts. Messages and ISO entries are matched by the number text,
    // files by the internal szam.
    TaskainfoSQL = CreateTervixQuery(
        this, L("select (select count(*) from crm where crm.adat=taska.taskaszam and crm.adattipus=2) as crmdb,"
                " (select count(*) from isotetel where isotetel.taska=taska.taskaszam) as isodb,"
                " (select count(*) from fileok where fileok.taska=taska.szam) as fajlokdb"
                " from taska where taska.szam=:szam"));
    // The job bags that name this one in utannyomas. The order by szam makes the first row, the
    // one the next button goes to, the one with the lowest szam.
    KovSQL = CreateTervixQuery(this, L("select szam, taskaszam from taska where utannyomas=:taskaszam order by szam"));
    TaskaSQL = CreateTervixQuery(this, L("select * from taska where taskaszam=:tsz"));
    SQL = new TTervixDiszpoData(this);
    // Hides the finished dispatch lines. The direction buttons set at the end of the constructor
    // replace the whole filter, so each of them repeats this condition.
    SQL->SetFilter(L("(ok=false)"));
    SQL->SetFiltered(true);
    DiszpoSource = new TDataSource(this);
    DiszpoSource->setObjectName(L("DiszpoSource"));
    DiszpoSource->SetDataSet(SQL);

    // The widgets exist only from here on, so the grid view, the connections and the visibility
    // settings must come after it.
    setupUi(this);

    const TGridColumns cxGrid1DBTableView1Oszlopok = {
        {"ki", "Irány"},
        {"DATUM", "Dátum"},
        {"napnev", "Nap"},
        {"felpakolas", "Felpakolás"},
        {"IDO", "Idő"},
        {"PLD", "Mennyiség"},
        {"CEG", "Cég"},
        {"MEGJEGYZES", "Megjegyzés"},
        {"tipusnev", "Típus"},
        {"sajat", "Szállító"},
    };
    cxGrid1DBTableView1 = CreateGridView(cxGrid1, L("cxGrid1DBTableView1"), DiszpoSource, cxGrid1DBTableView1Oszlopok,
        {.GroupByBox = true, .ReadOnly = true, .KeyFieldNames = L("kod"), .ColumnPrefix = QStringLiteral("col_")});

    menuEgyeb = new QMenu(this);
    men_taska_azonosito_lap = menuEgyeb->addAction(Ford("Táska azonosító lap nyomtatása"));
    // The object names of the two actions are their keys in AblakProcok, so renaming one cuts it
    // off from its handler.
    men_taska_azonosito_lap->setObjectName(L("men_taska_azonosito_lap"));
    men_termekkisero_nyomtatas = menuEgyeb->addAction(Ford("Termékkísérő lap nyomtatása"));
    men_termekkisero_nyomtatas->setObjectName(L("men_termekkisero_nyomtatas"));
    menuUgyintezok = new QMenu(this);

    // Installation and rights.
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    const int user = TervixCommonTools::AktUserKod;
    // The column is looked up by field name and may be missing from the view, hence the test
    // before use.
    if (TcxGridDBColumn* c = cxGrid1DBTableView1->GetColumnByFieldName(L("felpakolas")))
        c->SetVisible(TervixCommonTools::Nyomda.Felpakolas);
    b_print_pages->setVisible(p.TaskaInfoLaptartomany());
    men_taska_azonosito_lap->setVisible(p.TaskaInfoAzonositoLap());
    btnUjIso->setVisible(user > 0);
    lcDiszpotabla->setChecked(true);
    lcDiszpotabla->setProperty("expanded", p.Csalad1());
    FolyamatBtn->setVisible(Technologiak[2]);
    // The right is checked only in installations of this family; in the others the button shows
    // without it. DiszpoBtn below follows the same pattern with its own profile switch.
    BitBtn71->setVisible(!p.Csalad1() || GuiDatamodule::JogEllenorzes(-1000));
    btnErtekpapir->setVisible(p.Csalad251());
    DiszpoBtn->setVisible(!p.TaskaInfoDiszpoJoggal() || GuiDatamodule::JogEllenorzes(1002));
    cxButton6->setVisible(GuiDatamodule::JogEllenorzes(2432));
    BitBtn43->setVisible(Technologiak[6] || Technologiak[22]);
    Kalklap->setVisible(p.Csalad1());
    if (p.Csalad1()) {
        lteKapcsolattarto->setText(Ford("Kalkulátor (marketing):"));
        lteBelsos->setText(Ford("Gyekes (partner):"));
        Kalklap->setEnabled(GuiDatamodule::JogEllenorzes(6));
    }

    // Buttons that open the windows of other units.
    const auto szam = [this] { return Taskakod; };
    // Each button finds its handler by its object name. One without a handler is disabled for the
    // life of the form, since this loop runs only once.
    for (TButton* b : {BitBtn70, BitBtn71, DiszpoBtn, btnCRM2, btnErtekpapir, btnFajlok, btnIsolapok, btnUrlapok,
                       cxButton1, cxButton2, cxButton4, cxButton6, FolyamatBtn, Naplo, SpeedButton1, SpeedButton3,
                       SpeedButton4, SpeedButton5, BitBtn3, BitBtn43, QWBtn, ProblemaBtn, btnFeljegyzes}) {
        const QString nev = b->objectName();
        const auto it = TaskaInfo::AblakProcok.find(nev);
        if (it == TaskaInfo::AblakProcok.end() || !it->second) {
            b->setEnabled(false);
            continue;
        }
        connect(b, &QPushButton::clicked, this, [this, nev, szam] {
            // The number and the code are read at the click and not when the connection is made,
            // so the handler gets the job bag shown at that moment.
            TaskaInfo::AblakProcok[nev](TaskaSzam, szam());
            // The window just opened may have changed the problem flag, so the row is read again
            // before the button is redrawn. The notes button needs no such step, as its routine
            // queries the count itself.
            if (nev == QLatin1String("ProblemaBtn")) {
                TervixQuery::ReopenByParam(TaskaSQL, L("tsz"), TaskaSzam, true);
                SetProblemaBtn();
            } else if (nev == QLatin1String("btnFeljegyzes")) {
                SetfeljegyzesBtnColor();
            }
        });
    }
    // Unlike the buttons, the menu actions look their handler up when triggered and do nothing
    // when there is none.
    for (QAction* a : {men_taska_azonosito_lap, men_termekkisero_nyomtatas}) {
        const QString nev = a->objectName();
        connect(a, &QAction::triggered, this, [this, nev] {
            const auto it = TaskaInfo::AblakProcok.find(nev);
            if (it != TaskaInfo::AblakProcok.end() && it->second)
                it->second(TaskaSzam, Taskakod);
        });
    }
    connect(b_egyeb_fn, &QPushButton::clicked, this, [this] { kxvcltools::PopupMenuBelow(b_egyeb_fn, menuEgyeb); });
    connect(BitBtn9, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
    // Without a chooser there is nothing this button could open.
    BitBtn9->setEnabled(bool(TaskaInfo::KapcsolodoTaskaValasztasProc));
    connect(btnUgyintezok, &QPushButton::clicked, this, [this] { btnUgyintezokClick(); });
    connect(BitBtn10, &QPushButton::clicked, this, [this] {
        if (TervixCommonTools::AktUserKod > 0 && TaskaSQL->Active())
            UjUzenet(TaskaSQL->FBN(L("userkod"))->AsInteger());
    });
    connect(btnUjIso, &QPushButton::clicked, this, [this] { btnUjIsoClick(); });
    connect(Kalklap, &QPushButton::clicked, this, [this] { KalklapClick(); });
    connect(cxButton7, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(TaskaSzam); });
    connect(Elozo, &QPushButton::clicked, this, [this] { ElozoClick(); });
    connect(Kovetkezo, &QPushButton::clicked, this, [this] { KovetkezoClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    // The preview's tools.
    connect(spb_print, &QPushButton::clicked, this, [this] { spb_printClick(false); });
    connect(b_print_pages, &QPushButton::clicked, this, [this] { spb_printClick(true); });
    connect(cxButton5, &QPushButton::clicked, this, [this] { cxButton5Click(); });
    connect(cxButton3, &QPushButton::clicked, this, [this] { QRPreview1->SetZoom(100); });
    connect(spb_zoomfit, &QPushButton::clicked, this, [this] { QRPreview1->ZoomToFit(); });
    connect(spb_zoomwidth, &QPushButton::clicked, this, [this] { QRPreview1->ZoomToWidth(); });
    connect(spb_first, &QPushButton::clicked, this, [this] { Lapozas(1); });
    connect(spb_prev, &QPushButton::clicked, this, [this] { Lapozas(QRPreview1->PageNumber() - 1); });
    connect(spb_next, &QPushButton::clicked, this, [this] { Lapozas(QRPreview1->PageNumber() + 1); });
    // Without a printer the page asked for is 0, which Lapozas ignores.
    connect(spb_last, &QPushButton::clicked, this, [this] {
        Lapozas(QRPreview1->QRPrinter() ? QRPreview1->QRPrinter()->PageCount() : 0);
    });
    // Strip and pages are different layouts of the report, so switching between them builds the
    // sheet anew.
    connect(btnTekercs, &QPushButton::toggled, this, [this] {
        UnPrepare();
        TaskaPreviewBetoltes(TaskaSzam);
    });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] {
        if (FLap && FLap->Report())
            FLap->Report()->PrinterSetup(this);
    });
    connect(btnCsakKi, &QPushButton::clicked, this, [this] { SQL->SetFilter(L("(ok=false) and ki='KI'")); });
    connect(btnCsakBe, &QPushButton::clicked, this, [this] { SQL->SetFilter(L("(ok=false) and ki<>'KI'")); });
    connect(btnMind, &QPushButton::clicked, this, [this] { SQL->SetFilter(L("(ok=false)")); });
    SetKeyPreview(true);
    Naploz(L("Dialógus létrehozás vége."));
}

TTaskaInfoForm::~TTaskaInfoForm()
{
    // Covers a form destroyed without having been closed. After DoClose it finds no sheet left and
    // just clears the preview once more.
    UnPrepare();
}

void TTaskaInfoForm::DoShow()
{
    Naploz(L("Dialógus megmutatás kezdete."));
    TTervixDevExForm::DoShow();
    // Comes first because it opens TaskaSQL and sets Taskakod, which the button settings below
    // read.
    LoadtaskaPrint(TaskaSzam);
    BitBtn10->setVisible(TervixCommonTools::AktUserKod > 0);
    QWBtn->setVisible(TaskaSQL->Active() && !TaskaSQL->FBN(L("xml"))->AsString().isEmpty());
    SetfeljegyzesBtnColor();
    SetProblemaBtn();
    BitBtn2->setFocus();
    Naploz(L("Dialógus megmutatás vége."));
}

void TTaskaInfoForm::NyomtatasGombokEngedelyezese(bool Value)
{
    Naploz(L("Nyomtatás gombok engedélyezése: ") + kxsystools::BoolToYesNo(Value));
    // Whole containers are switched, not single buttons. Qt keeps a child's own disabled state, so
    // buttons without a handler stay disabled when their container is enabled again.
    for (QWidget* w : {static_cast<QWidget*>(lcGombok), static_cast<QWidget*>(lcSzemelyek), lcPreviewTools,
                       static_cast<QWidget*>(lcDiszpotabla)})
        w->setEnabled(Value);
    Naploz(L(" - kész."));
}

// Releases the sheet and empties the preview. It may be called repeatedly, also with no sheet
// loaded. FMelyiktaska only points at the object FLap owns, so it is cleared together with it.
void TTaskaInfoForm::UnPrepare()
{
    if (FLap)
        FLap->UnPrepare();
    QRPreview1->SetQRPrinter(nullptr);
    FLap.reset();
    FMelyiktaska = nullptr;
}

// Chooses the sheet, prepares its report and attaches it to the preview. False means that no sheet
// was chosen or that it could not be prepared; the preview then has no printer from this call.
bool TTaskaInfoForm::TaskaPreviewBetoltes(const QString& Taskaszam)
{
    TTervixTaskaData* td = TervixCommonTools::GetTaskaDataTaskaszammal(Taskaszam);
    // A job bag that is not found passes -1 to the sheet chooser.
    const int mod = td && td->Letezik() ? td->FBN(L("egyszerutechmod"))->AsInteger() : -1;
    FLap = JobSheetsHooks.TaskaRiportValasztasProc ? JobSheetsHooks.TaskaRiportValasztasProc(mod)
                                               : std::make_unique<TTaskaAlapLap>();
    FMelyiktaska = FLap.get();
    if (!FLap)
        return false;
    // The page count of the last paged layout, kept because it sets the length of the strip.
    const int korabbiOldalak = FOldalak;
    QRPreview1->setEnabled(false);
    QRPreview1->SetQRPrinter(nullptr);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = false;
    Naploz(L("Táska nyomtatási kép előkészítése."));
    if (FLap->Prepare(Taskaszam, true) && FLap->Report()) {
        TQuickRep* r = FLap->Report();
        // The page settings are saved and put back after Prepare, so the strip's custom size does
        // not stay on the report.
        const TQRPage regi = r->Page;
        if (btnTekercs->isChecked()) {
            // One continuous strip as long as the pages were.
            r->Page.PaperSize = qrCustom;
            // Three pages give a strip of 891. When no page count is known yet the length is 2970,
            // as much as ten pages.
            r->Page.Length = korabbiOldalak > 0 ? korabbiOldalak * 297.0 : 2970.0;
        }
        r->Prepare();
        r->Page = regi;
        // The strip's own page count is not stored: it would replace the real count and shorten
        // the next strip.
        if (!btnTekercs->isChecked())
            FOldalak = r->Printer()->PageCount();
        QRPreview1->SetQRPrinter(r->Printer());
        QRPreview1->SetZoom(100);
        const TQRPrinterStatus st = r->Printer()->Status();
        // The buttons come back only when the printer reports ready or finished; in other states
        // they stay disabled.
        NyomtatasGombokEngedelyezese(st == mpReady || st == mpFinished);
        ok = true;
    }
    QGuiApplication::restoreOverrideCursor();
    QRPreview1->setEnabled(true);
    // When the preparation failed no printer is attached, and the page label is emptied.
    lOldal->setText(QRPreview1->QRPrinter() ? L("%1 / %2").arg(QRPreview1->PageNumber()).arg(QRPreview1->QRPrinter()->PageCount())
                                            : QString());
    return ok;
}

void TTaskaInfoForm::LoadtaskaPrint(const QString& Taskaszam)
{
    Naploz(L("Táska nyomtatási kép betöltése: ") + Taskaszam);
    // Disabled until TaskaPreviewBetoltes enables them again, so leaving early because of a
    // missing job bag or sheet keeps them disabled.
    NyomtatasGombokEngedelyezese(false);
    try {
        TervixQuery::ReopenByParam(TaskaSQL, L("tsz"), Taskaszam, true);
        if (TaskaSQL->IsEmpty() || !TaskaPreviewBetoltes(Taskaszam))
            return;
        Naploz(L("Táska adatok betöltése."));
        // Both identities must be set before the steps below: the neighbouring job bags are
        // searched by TaskaSzam, the counts and the dispatch list by Taskakod.
        Taskakod = TaskaSQL->FBN(L("szam"))->AsInteger();
        TaskaSzam = Taskaszam;
        const int allapot = TaskaSQL->FBN(L("allapot"))->AsInteger();
        teAllapot->setText(dmKonstansok::TaskaAllapotNev(allapot));
        // The state's colour from the state list (the shared colour look-up
        // does not hold the job-bag states).
        QVariant sz;
        TervixQuery::GetSQLValue(L("select szin from allapot where kod=:kod"), {L("kod")}, {allapot}, L("szin"), sz);
        // No colour in the list becomes -1, and a negative value falls back to the application's
        // normal background. A value of 255 is pure red and 65280 pure green, since red sits in
        // the lowest byte.
        const int szin = sz.isNull() ? -1 : sz.toInt();
        QPalette pal = teAllapot->palette();
        // Windows colour values are blue-green-red.
        pal.setColor(QPalette::Base, szin < 0 ? QApplication::palette().color(QPalette::Base)
                                              : QColor(szin & 0xFF, (szin >> 8) & 0xFF, (szin >> 16) & 0xFF));
        teAllapot->setPalette(pal);
        teGyekes->setText(FelhasznaloNev(TaskaSQL->FBN(L("userkod"))->AsInteger()));
        teKereskedo->setText(FelhasznaloNev(TaskaSQL->FBN(L("kereskedo"))->AsInteger()));
        teKapcsolattarto->setText(FelhasznaloNev(TaskaSQL->FBN(L("ugyintezo"))->AsInteger()));
        teBelsos->setText(FelhasznaloNev(TaskaSQL->FBN(L("belsos"))->AsInteger()));
        Naploz(L("Kapcsolódó gombok."));
        SetKapcsolodoBtn();
        TervixQuery::ReopenByParam(TaskainfoSQL, L("szam"), Taskakod, true);
        btnIsolapok->setEnabled(btnIsolapok->isEnabled() && TaskainfoSQL->FBN(L("isodb"))->AsInteger() > 0);
        // Needs both the right and at least one entry, so a job bag without entries shows no
        // button.
        btnCRM2->setVisible(GuiDatamodule::JogEllenorzes(35) && TaskainfoSQL->FBN(L("crmdb"))->AsInteger() > 0);
        const int fajlok = TaskainfoSQL->FBN(L("fajlokdb"))->AsInteger();
        btnFajlok->setText(fajlok > 0 ? Ford("Fájlok") + L(" (%1)").arg(fajlok) : Ford("Fájlok"));
        Naploz(L("Lista megnyitás."));
        SQL->ListaMegnyitas(Taskakod);
        // With an empty list both the grid and its divider go. In a QSplitter handle 1 is the one
        // between the first two widgets.
        const bool van = !SQL->IsEmpty();
        lcDiszpotabla->setVisible(van);
        Splitter1->handle(1)->setVisible(van);
        Naploz(L("Táska nyomtatási kép betöltés vége."));
    } catch (const std::exception& e) {
        NaplozHiba(QString::fromUtf8(e.what()));
        throw;
    }
}

// Sets up the buttons to the previous and next job bag from the current TaskaSQL row. A failure
// here is logged and hides all four widgets but is not thrown on, so the rest of the job bag still
// loads.
void TTaskaInfoForm::SetKapcsolodoBtn()
{
    try {
        // Whether there is a previous job bag is decided by the number in utan; the label and the
        // jump use the text in utannyomas.
        const bool elozo = TaskaSQL->FBN(L("utan"))->AsInteger() > 0;
        Elozo->setVisible(elozo);
        ElozoTSZ->setVisible(elozo);
        ElozoTSZ->setText(TaskaSQL->FBN(L("utannyomas"))->AsString());
        TervixQuery::ReopenByParam(KovSQL, L("taskaszam"), TaskaSzam, true);
        const bool kov = !KovSQL->IsEmpty();
        Kovetkezo->setVisible(kov);
        KovetkezoTSZ->setVisible(kov);
        KovSQL->First();
        KovetkezoTSZ->setText(kov ? KovSQL->FBN(L("taskaszam"))->AsString() : QString());
        Kovetkezo->setToolTip(KovetkezoTSZ->text());
    } catch (const std::exception& e) {
        NaplozHiba(QString::fromUtf8(e.what()));
        for (QWidget* w : {static_cast<QWidget*>(Elozo), static_cast<QWidget*>(ElozoTSZ),
                           static_cast<QWidget*>(Kovetkezo), static_cast<QWidget*>(KovetkezoTSZ)})
            w->hide();
    }
}

void TTaskaInfoForm::ElozoClick()
{
    // The target is copied first, because loading rewrites this label for the new job bag.
    const QString cel = ElozoTSZ->text();
    UnPrepare();
    LoadtaskaPrint(cel);
}

void TTaskaInfoForm::KovetkezoClick()
{
    KovSQL->First();
    if (KovSQL->IsEmpty() || KovSQL->FBN(L("szam"))->AsInteger() <= 0)
        return;
    // Read before the load, which reopens KovSQL for the new job bag and so loses this row.
    const QString cel = KovSQL->FBN(L("taskaszam"))->AsString();
    UnPrepare();
    LoadtaskaPrint(cel);
}

void TTaskaInfoForm::BitBtn9Click()
{
    if (!TaskaInfo::KapcsolodoTaskaValasztasProc)
        return;
    const QString cel = TaskaInfo::KapcsolodoTaskaValasztasProc(TaskaSzam);
    // Nothing chosen: the current job bag stays loaded, since UnPrepare has not run yet.
    if (cel.isEmpty())
        return;
    UnPrepare();
    LoadtaskaPrint(cel);
}

void TTaskaInfoForm::SetProblemaBtn()
{
    // A closed TaskaSQL counts as no problem. Font and colour are set in both cases, so an earlier
    // marking disappears when the flag is off.
    const bool p = TaskaSQL->Active() && TaskaSQL->FBN(L("problema"))->AsBoolean();
    QFont f = ProblemaBtn->font();
    f.setBold(p);
    ProblemaBtn->setFont(f);
    ProblemaBtn->setStyleSheet(p ? L("color: red;") : QString());
}

void TTaskaInfoForm::SetfeljegyzesBtnColor()
{
    // Stays 0 when the table does not exist, and the button then looks the same as for a job bag
    // without notes.
    int db = 0;
    // The notes of the job bag (their table comes with the notes window).
    if (TervixQuery::TableExists(L("taskafeljegyzes"))) {
        QVariant v;
        TervixQuery::GetSQLValue(L("select count(taskafeljegyzes.kod) as db from taskafeljegyzes"
                                   " where taskafeljegyzes.taska = :kod"),
                                 {L("kod")}, {Taskakod}, L("db"), v);
        db = v.toInt();
    }
    btnFeljegyzes->setStyleSheet(db > 0 ? L("color: red;") : QString());
    btnFeljegyzes->setText(db > 0 ? Ford("Feljegyzés") + L(" %1 db").arg(db) : Ford("Feljegyzés"));
}

void TTaskaInfoForm::SetSzallitasButton(bool TarolassalSzamlazva)
{
    // The marking is used only in installations of this family; elsewhere the style is cleared
    // whatever the argument.
    cxButton4->setStyleSheet(TarolassalSzamlazva && TNyomdaProfil::Aktualis().Csalad1() ? L("background: yellow;")
                                                                                   : QString());
}

// Sets the range on the report and on its printer alike, because each holds its own settings. 0
// and 0 mean all pages.
void TTaskaInfoForm::NyomtatasiTartomanyBeallitas(int Elso, int Utolso)
{
    Naploz(L("Első/utolsó oldal legyen: %1/%2").arg(Elso).arg(Utolso));
    TQuickRep* r = FLap ? FLap->Report() : nullptr;
    if (!r) {
        NaplozHiba(L("Üres report!"));
        return;
    }
    Naploz(L("Normál. report beállítása."));
    r->PrinterSettings.FirstPage = Elso;
    r->PrinterSettings.LastPage = Utolso;
    Naploz(L("QRPrinter beállítása."));
    r->Printer()->Settings.FirstPage = Elso;
    r->Printer()->Settings.LastPage = Utolso;
    Naploz(L("Beállítás vége."));
}

void TTaskaInfoForm::spb_printClick(bool Tartomany)
{
    Naploz(L("Táska nyomtatás eljárás kezdete."));
    // Printing uses the paged layout, so strip mode is switched off first. The blocker keeps the
    // toggled handler from running, as the sheet is rebuilt here and would otherwise be built
    // twice.
    if (btnTekercs->isChecked()) {
        const QSignalBlocker b(btnTekercs);
        btnTekercs->setChecked(false);
        UnPrepare();
        TaskaPreviewBetoltes(TaskaSzam);
    }
    // Fetched only now, because the rebuild above destroys the earlier report.
    TQuickRep* r = FLap ? FLap->Report() : nullptr;
    if (!r)
        return;
    NyomtatasGombokEngedelyezese(false);
    // Only decides whether the closing log line is written; it is turned off when the range was
    // refused.
    bool zaro = true;
    bool nyomtat = true;
    if (Tartomany) {
        Naploz(L("Egyedi lapos nyomtatás (tól-ig)."));
        const int oldalak = r->Printer()->PageCount();
        QString t;
        // Cancelling the input leaves before a range has been set, so only the buttons have to be
        // restored.
        if (!frmGetValue::GetStringValue(Ford("Nyomtatandó tartomány (1-") + QString::number(oldalak) + Ford(" oldalból)"),
                                         Ford("Tartomány (üres = teljes):"), t, 0, false, true)) {
            NyomtatasGombokEngedelyezese(true);
            return;
        }
        t = t.trimmed();
        Naploz(L("Tartomány: ") + t);
        if (t.isEmpty())
            Naploz(L("Üres! Mindet."));
        int elso = 0, utolso = 0;
        QStringList hibak;
        // An empty answer gives 0 and 0 with true, so the whole sheet is printed.
        nyomtat = TaskaInfo::NyomtatasiTartomany(t, oldalak, elso, utolso, hibak);
        for (const QString& h : hibak)
            frmTervixMsgDialog::TervixErrorMessage(h);
        if (nyomtat)
            NyomtatasiTartomanyBeallitas(elso, utolso);
        else
            zaro = false;
    }
    if (nyomtat) {
        Naploz(L("Nyomtatás."));
        // A printer still at work gets no second job; the range and the buttons are restored below
        // all the same.
        if (!NyomtatoFoglalt(r->Printer()))
            r->Printer()->Print();
        Naploz(L("Nyomtatás vége."));
    }
    if (Tartomany) {
        Naploz(L("Visszaállítás teljes tartományra."));
        // Runs after a refused range as well, so that the next full print is not limited to the
        // pages chosen here.
        NyomtatasiTartomanyBeallitas(0, 0);
    }
    NyomtatasGombokEngedelyezese(true);
    if (zaro)
        Naploz(L("Táska nyomtatás eljárás vége."));
}

void TTaskaInfoForm::cxButton5Click()
{
    TQuickRep* r = FLap ? FLap->Report() : nullptr;
    if (!r)
        return;
    TSaveDialog d;
    kxvcltools::PrepareFileDialog(d, TaskaInfo::PDFFajlnev(TaskaSzam), L("*.pdf|*.pdf|*.*|*.*"), QString());
    // Cancelled dialog: nothing has been disabled or written yet.
    if (!d.Execute(this))
        return;
    NyomtatasGombokEngedelyezese(false);
    {
        // Enables the buttons again when the block is left, also through an exception from the
        // export or the writing.
        TRestoreGuard vissza([&] { NyomtatasGombokEngedelyezese(true); });
        // The PDF is made in memory before the file is opened with Truncate, so a failing export
        // leaves an existing file as it was.
        const QByteArray pdf = r->ExportToPDFBytes();
        QFile f(d.FileName);
        // Fewer bytes written than the PDF has, as on a full disk, is treated like a file that
        // cannot be opened.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(pdf) != pdf.size())
            throw Exception(L("Nem írható: ") + d.FileName);
        f.close();
        frmTervixMsgDialog::TervixShowMessage(Ford("Sikeres mentés!"));
    }
}

void TTaskaInfoForm::UjUzenet(int Cimzett)
{
    KommunikacioSzolgaltatas::TUjUzenetParameterek p;
    TTervixTaskaData* td = TervixCommonTools::GetTaskaDataTaskaszammal(TaskaSzam);
    // Without job-bag data the bare number becomes the message text.
    p.Szoveg = td ? td->daTaskaszamPartnerCim() : TaskaSzam;
    p.CimzettUser = Cimzett;
    p.UzenetTipus = L("TSK");
    p.Taskaszam = TaskaSzam;
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(p);
}

void TTaskaInfoForm::btnUgyintezokClick()
{
    // The left join also keeps people whose role has no dictionary entry; their menu item then
    // begins with the colon.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select partneruser.userkod, tervixszotar.nev as szerepkornev from partneruser"
                   " left join tervixszotar on tervixszotar.kod=partneruser.szerepkor where partner=:partner")));
    q->ParamByName(L("partner"))->SetAsInteger(TaskaSQL->FBN(L("partner"))->AsInteger());
    q->Open();
    if (q->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(Ford("A partnerhez nincs további ügyintéző."));
        return;
    }
    // The menu is reused, so the people of the previous partner are removed first.
    menuUgyintezok->clear();
    for (q->First(); !q->Eof(); q->Next()) {
        const int kod = q->FBN(L("userkod"))->AsInteger();
        QAction* a = menuUgyintezok->addAction(q->FBN(L("szerepkornev"))->AsString() + L(": ") + FelhasznaloNev(kod));
        a->setData(kod);
        // The code is captured by value, since the query and the loop variable are gone by the
        // time an item is chosen.
        connect(a, &QAction::triggered, this, [this, kod] {
            if (TervixCommonTools::AktUserKod > 0)
                UjUzenet(kod);
        });
    }
    if (isVisible())
        menuUgyintezok->popup(QCursor::pos());
}

void TTaskaInfoForm::btnUjIsoClick() { UjISO::UjHibaFelvitel(TaskaSzam); }

void TTaskaInfoForm::KalklapClick()
{
    const int ajanlat = TaskaSQL->FBN(L("ajanlat"))->AsInteger();
    // 0 means that no quotation is attached. A quotation number that finds no calculation of the
    // same version gets the other message below.
    if (ajanlat == 0) {
        frmTervixMsgDialog::TervixShowMessage(Ford("Nincs csatolt árajánlat!"));
        return;
    }
    QVariant kod;
    TervixQuery::GetSQLValue(L("select kod from munka where ajanlat=:a and verzio=:v order by kod"), {L("a"), L("v")},
                             {ajanlat, TaskaSQL->FBN(L("verzio"))->AsInteger()}, L("kod"), kod);
    if (kod.isNull()) {
        frmTervixMsgDialog::TervixShowMessage(Ford("A csatolt árajánlat nem található!"));
        return;
    }
    RKalkLap::KalkulaciosLapNyomtatas(kod.toInt(), false);
}

// Ignores a page outside the document, so callers may pass the current page plus or minus one
// untested: on page 1 the previous button asks for 0 and nothing happens.
void TTaskaInfoForm::Lapozas(int Oldal)
{
    TQRPrinter* p = QRPreview1->QRPrinter();
    if (!p || Oldal < 1 || Oldal > p->PageCount())
        return;
    QRPreview1->SetPageNumber(Oldal);
    lOldal->setText(L("%1 / %2").arg(Oldal).arg(p->PageCount()));
}

void TTaskaInfoForm::keyPressEvent(QKeyEvent* e)
{
    TQRPrinter* p = QRPreview1->QRPrinter();
    // True only when Ctrl is the sole modifier; with Shift held as well, the page keys move by a
    // single page.
    const bool ctrl = e->modifiers() == Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Escape:
        // Goes through the close button, so Escape and a click end the dialog in the same way.
        BitBtn2->click();
        return;
    case Qt::Key_PageUp:
        Lapozas(ctrl ? 1 : QRPreview1->PageNumber() - 1);
        return;
    case Qt::Key_Home:
        Lapozas(1);
        return;
    case Qt::Key_PageDown:
        // With 10 pages Ctrl+PageDown goes to page 10. Without a printer the other branch is taken
        // and Lapozas ignores it.
        Lapozas(ctrl && p ? p->PageCount() : QRPreview1->PageNumber() + 1);
        return;
    case Qt::Key_End:
        Lapozas(p ? p->PageCount() : 0);
        return;
    default:
        TTervixDevExForm::keyPressEvent(e);
    }
}

// Asks only while the printer is busy, and a no keeps the window open. An exception during this
// check is logged and does not hold the window back; the base class then has the last word.
bool TTaskaInfoForm::CloseQuery()
{
    Naploz(L("Táska info ablak bezárhatóságának vizsgálata."));
    try {
        TQRPrinter* p = QRPreview1->QRPrinter();
        if (!p) {
            Naploz(L("Nincs report, kilépünk."));
        } else {
            Naploz(L("Státusz: %1").arg(int(p->Status())));
            if (NyomtatoFoglalt(p)) {
                if (!frmTervixMsgDialog::TervixQuestion(Ford("A nyomtatás/előnézet készítése még folyamatban van. "
                                                             "Ennek ellenére bezárná az ablakot?")))
                    return false;
                Naploz(L("Megszakítás szignál küldése."));
                // Asks the running report to stop, because the sheet is released when the window
                // closes.
                if (FLap && FLap->Report())
                    FLap->Report()->UserCancel = true;
                Naploz(L(" - kész."));
            }
        }
    } catch (const std::exception& e) {
        NaplozHiba(QString::fromUtf8(e.what()));
    }
    return TTervixDevExForm::CloseQuery();
}

void TTaskaInfoForm::DoClose(TCloseAction& action)
{
    Naploz(L("Dialógus bezárás kezdete."));
    // Releases the sheet before the base class completes the closing.
    UnPrepare();
    TTervixDevExForm::DoClose(action);
    Naploz(L("Dialógus bezárás vége."));
}
