/*
 * Shows the pages of a report printer in a window with zoom, thumbnails and text search, and
 * prints, copies, saves or mails them. The report engine reaches it through the registered preview
 * interface, which creates the window around a TQRPrinter; the constructor takes its settings from
 * the printer's parent report. The window can open while the report is still being prepared: page
 * and progress signals keep it up to date, and most buttons come alive only when the printer
 * reports mpFinished. The current report and its title are kept at file level, so they belong to
 * the window created last.
 */
#include "ui/tervixqrprevform.h"
#include "hooks/kommunikaciohooks.h"

#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guitools.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrpages.h"
#include "platform/report/qrprinter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

namespace {

// One preview at a time is assumed, as the engine's previews are.
QPointer<TQuickRep> currentReport;
// Set by the constructor and shown in the last status panel by UpdateInfo.
QString reportTitle;
// Set before a preview is created; the next window's constructor applies both flags and clears
// them, so they affect one window.
bool hidePrintOnce = false;
bool hidePdfOnce = false;
// These two break the loop between the page view and the thumbnails. SelectPage moves the grid's
// current cell, which signals ThumbGridSelect, and that one would set the page again.
bool selectingThumb = false;
bool selectingPage = false;

// Its address is what the engine holds after Initialization, so the object has to outlive the
// registration.
TQRTervixPreviewInterface previewInterface;

// Draws page r + 1 of the preview's printer into its cell, with its number.
class TThumbDelegate : public QStyledItemDelegate {
public:
    // The form is the delegate's parent and so frees it; a view does not take ownership of its
    // delegate.
    explicit TThumbDelegate(Tfrm_NyomtatasiKep* form) : QStyledItemDelegate(form), FForm(form) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(p, option, QModelIndex());
        const int page = index.row() + 1;
        TQRPrinter* printer = FForm->FQRPrinter;
        // The grid has at least one row even without pages. Row 0 then asks for page 1 of 0 and
        // nothing is drawn.
        if (!printer || page > printer->PageCount())
            return;
        // The page keeps clear of the number at its left. In a 120 by 150 cell with
        // ThumbLeftMargin 10 it gets 120 - 10 - 30 = 80 by 150 - 20 = 130. In a very small cell
        // nothing is left for the page and only its number is drawn.
        const QRect r = option.rect.adjusted(FForm->ThumbLeftMargin, 10, -30, -10);
        if (r.width() > 0 && r.height() > 0) {
            p->save();
            p->fillRect(r, Qt::white);
            printer->GetPage(page).Paint(*p, r);
            p->setPen(Qt::gray);
            p->drawRect(r);
            p->restore();
        }
        p->save();
        p->setPen(Qt::black);
        // drawText takes the baseline of the text, hence the shift down by the font height:
        // without it the number would stand above the cell.
        p->drawText(option.rect.topLeft() + QPoint(2, FForm->ThumbFontHeight), QString::number(page));
        p->restore();
    }

private:
    Tfrm_NyomtatasiKep* FForm;
};

}  // namespace

using TervixQRPrevForm::CopyChosenPrinterSettings;

// --- The preview interface ------------------------------------------------------------

QWidget* TQRTervixPreviewInterface::Show(TQRPrinter* printer)
{
    // The window belongs to itself: FreeOnClose makes DoClose answer caFree, so the returned
    // pointer is valid only until the window is closed.
    auto* w = CreateForm<Tfrm_NyomtatasiKep>(nullptr, printer);
    w->FreeOnClose = true;
    w->Show();
    return w;
}

void TQRTervixPreviewInterface::ShowModal(TQRPrinter* printer)
{
    // Here the unique_ptr owns the window and frees it after ShowModal returns or throws, so
    // FreeOnClose is not switched on.
    std::unique_ptr<Tfrm_NyomtatasiKep, TFormDeleter> w(CreateForm<Tfrm_NyomtatasiKep>(nullptr, printer));
    w->ShowModal();
}

// --- The search dialog ----------------------------------------------------------------

TSearchDlg::TSearchDlg(QObject* AOwner)
    : TForm(AOwner)
{
    setupUi(this);
    // The results end the modal loop, and FindButtonClick searches only when it gets mrOk.
    OKBtn->SetModalResult(mrOk);
    CancelBtn->SetModalResult(mrCancel);
}

TSearchDlg::~TSearchDlg()
{
    BeforeDestruction();
}

// --- The window -------------------------------------------------------------------------

Tfrm_NyomtatasiKep::Tfrm_NyomtatasiKep(QObject* AOwner, TQRPrinter* APrinter)
    : TTervixDevExForm(AOwner), FQRPrinter(APrinter)
{
    SetPosition(poDesigned);

    setupUi(this);
    // The keys reach the window's filter once its controls exist.
    SetKeyPreview(true);
    // The toolbar's own widgets: the zoom pick after the zoom buttons, the page number between the page steps.
    Zoommenu = new QMenu(this);
    Zoommenu->setObjectName(QStringLiteral("Zoommenu"));
    // Gives 50%, 60% and so on up to 200%. SetZoom finds the entry to tick by its object name, "N"
    // and the number, so the two must stay in step.
    for (int z = 50; z <= 200; z += 10) {
        QAction* a = Zoommenu->addAction(QString::number(z) + u'%');
        a->setObjectName(QStringLiteral("N") + QString::number(z));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, z] { SetZoom(z); });
    }
    auto* zoomPick = new QToolButton;
    zoomPick->setMenu(Zoommenu);
    zoomPick->setPopupMode(QToolButton::InstantPopup);
    zoomPick->setText(QStringLiteral("Kijelző nagyítás beállítás"));
    zoomPick->setToolTip(QStringLiteral("Kijelző nagyítás beállítás"));
    // Inserted before the action that follows Zoom100. If Zoom100 were the last one, value() would
    // give null and the button would go to the end. The returned action is kept because a toolbar
    // widget is shown and hidden through its action, not directly.
    ZoomPickButton = ToolBar->insertWidget(ToolBar->actions().value(ToolBar->actions().indexOf(Zoom100) + 1), zoomPick);
    ZoomPickButton->setObjectName(QStringLiteral("ZoomPickButton"));
    Oldalszam = new QLineEdit;
    Oldalszam->setObjectName(QStringLiteral("Oldalszam"));
    Oldalszam->setToolTip(QStringLiteral("Válasszon ki egy oldalt"));
    Oldalszam->setMaximumWidth(44);
    OldalszamItem = ToolBar->insertWidget(nextPage, Oldalszam);
    // Named as the form base's own cancel button is, so it is kept here.
    CancelButton = new QAction(QStringLiteral("Megszakítás"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setToolTip(QStringLiteral("Megszakítás"));
    ToolBar->insertAction(ExitButton, CancelButton);

    // The delegate reads the pages from the printer itself, so the grid needs only the right
    // number of rows and no items.
    ThumbGrid->setItemDelegate(new TThumbDelegate(this));
    ThumbGrid->setColumnWidth(0, 90);
    Tabs->setTabVisible(1, false);
    // Progress, page and zoom have fixed widths; the 0 marks the title panel, which gets stretch 1
    // and takes the remaining space.
    const int widths[4] = {60, 120, 120, 0};
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel;
        StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        if (widths[i])
            StatusPanels[i]->setFixedWidth(widths[i]);
        StatusBar->addWidget(StatusPanels[i], widths[i] ? 0 : 1);
    }
    StatusPanels[0]->setText(QStringLiteral("0%"));

    connect(ZoomFit, &QAction::triggered, this, [this] { QRPreview->ZoomToFit(); UpdateInfo(); });
    connect(QRPreview, &TQRPreview::ZoomChanged, this, [this] { UpdateInfo(); });
    connect(ZoomToWidth, &QAction::triggered, this, [this] { QRPreview->ZoomToWidth(); UpdateInfo(); });
    connect(Zoom100, &QAction::triggered, this, [this] { SetZoom(100); });
    connect(FirstPage, &QAction::triggered, this, [this] { SelectPage(1); });
    connect(PreviousPage, &QAction::triggered, this, [this] { SelectPage(QRPreview->PageNumber() - 1); });
    connect(nextPage, &QAction::triggered, this, [this] { SelectPage(QRPreview->PageNumber() + 1); });
    // While the report is being prepared the newest page is still unfinished, so the last one to
    // show is the one before it: of 7 pages, page 6, and page 7 once finished. With a single
    // unfinished page this gives 0, which SelectPage ignores.
    connect(LastPage, &QAction::triggered, this, [this] {
        const int count = FQRPrinter ? FQRPrinter->PageCount() : 0;
        SelectPage(FQRPrinter && FQRPrinter->Status() == mpFinished ? count : count - 1);
    });
    connect(Oldalszam, &QLineEdit::returnPressed, this, [this] { OldalszamCurChange(); });
    connect(dxBarButton1, &QAction::toggled, this, [this](bool on) { Tabs->setVisible(on); });
    connect(FindButton, &QAction::triggered, this, [this] { RunAction([this] { FindButtonClick(); }); });
    connect(copybutton, &QAction::triggered, this, [this] { RunAction([this] { copybuttonClick(); }); });
    // The true also disables the exit button during printing, and CloseQuery then refuses to close
    // the window.
    connect(Print, &QAction::triggered, this, [this] { RunAction([this] { PrintClick(); }, true); });
    connect(PrintSetup, &QAction::triggered, this, [this] { RunAction([this] { PrintSetupClick(); }); });
    connect(Pdfexport, &QAction::triggered, this, [this] { RunAction([this] { PdfexportClick(); }); });
    connect(bbSendMail, &QAction::triggered, this, [this] { RunAction([this] { bbSendMailClick(); }); });
    // Not run through RunAction: cancelling is meant for the time the report is being prepared,
    // and RunAction would enable the other buttons at its end.
    connect(CancelButton, &QAction::triggered, this, [this] { CancelButtonClick(); });
    connect(ExitButton, &QAction::triggered, this, [this] { Close(); });
    connect(SearchResultBox, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { SearchResultBoxClick(i); });
    connect(ThumbGrid, &QTableWidget::currentCellChanged, this, [this](int row) { ThumbGridSelect(row); });
    connect(QRPreview, &TQRPreview::PageAvailable, this, [this](int n) { QRPreviewPageAvailable(n); });
    connect(QRPreview, &TQRPreview::ProgressUpdate, this, [this](int p) { QRPreviewProgressUpdate(p); });
    // The view's viewport gets the wheel events, and a resize of the thumbnail tab calls for new
    // thumbnail sizes; both are handled in eventFilter.
    QRPreview->viewport()->installEventFilter(this);
    TabThumbs->installEventFilter(this);

    // The buttons wait for the first page.
    EnableButtons(false);

    // Creation steps.
    Print->setVisible(!hidePrintOnce);
    Pdfexport->setVisible(!hidePdfOnce);
    // Cleared at once, so that the next preview has its buttons again.
    hidePrintOnce = hidePdfOnce = false;
    SetCaption(QStringLiteral("Előnézet: "));
    CancelButton->setEnabled(false);
    ZoomPickButton->setEnabled(false);
    QRPreview->SetQRPrinter(FQRPrinter);

    int zoom = 100;
    bool fit = false;
    // From here on StandPrevEvent, the cancel button and the page limit work on this report. Being
    // a QPointer, it goes null if the report is destroyed first.
    currentReport = FQRPrinter ? FQRPrinter->ParentReport() : nullptr;
    if (TQuickRep* r = currentReport.data()) {
        // A controller object replaces the report's own Prev settings for style, thumbnails and
        // search, and decides about single buttons too.
        if (r->PreviewController)
            SetupFromController(*r->PreviewController);
        else {
            SetFormStyle(r->PrevFormStyle);
            ShowThumbs = r->PrevShowThumbs;
            ShowSearch = r->PrevShowSearch;
        }
        zoom = r->Zoom;
        fit = r->PrevInitialFit;
        // A composite's pages carry the composite's title when it has one.
        TQRCompositeReport* composite = FQRPrinter->ParentComposite();
        reportTitle = composite && !composite->ReportTitle.isEmpty() ? composite->ReportTitle : r->ReportTitle;
        // The title is stored in the printer because the caption and the names of the PDF files
        // are taken from there.
        FQRPrinter->Title = reportTitle;
        FReportOrientation = r->Page.Orientation;
        if (r->PrevInitialMaximized)
            SetWindowState(wsMaximized);
        // Lets the report's handler know that the window is opening; the answer has no effect for
        // this event.
        StandPrevEvent(spOpen, QString());
    } else {
        // Pages without a report behind them: both side panels are on, and title and orientation
        // come from the printer.
        ShowThumbs = ShowSearch = true;
        reportTitle = FQRPrinter ? FQRPrinter->Title : QString();
        FReportOrientation = FQRPrinter ? FQRPrinter->Orientation : poPortrait;
    }
    if (FQRPrinter) {
        FQRPrinter->Orientation = FReportOrientation;
        if (!FQRPrinter->Title.isEmpty())
            SetCaption(QStringLiteral("Előnézet: ") + FQRPrinter->Title);
    }
    LastProgress = 0;
    ThumbGrid->setRowCount(1);
    const bool side = ShowThumbs || ShowSearch;
    Tabs->setVisible(side);
    // setChecked emits toggled only if the state changes, so the panel's visibility is also set
    // directly in the line before.
    dxBarButton1->setChecked(side);
    if (side && FQRPrinter && FQRPrinter->PageCount() > 0)
        ThumbGrid->setRowCount(FQRPrinter->PageCount());
    if (ShowThumbs)
        Tabs->setCurrentWidget(TabThumbs);
    FindButton->setVisible(ShowSearch);
    if (!ShowSearch)
        Tabs->setTabVisible(Tabs->indexOf(TabSearchResult), false);
    // The zoom is set even when the page is then fitted, so that the menu has its tick and the
    // view a defined zoom to start from.
    SetZoom(zoom);
    if (fit) {
        QRPreview->ZoomToFit();
        UpdateInfo();
    }
    // A printer that finished before the window existed has no further page to announce, so the
    // handler is called by hand; otherwise the buttons would stay disabled.
    if (FQRPrinter && FQRPrinter->Status() == mpFinished)
        QRPreviewPageAvailable(FQRPrinter->PageCount());
}

Tfrm_NyomtatasiKep::~Tfrm_NyomtatasiKep()
{
    BeforeDestruction();
}

void Tfrm_NyomtatasiKep::SetFormStyle(int Style)
{
    FFormStyle = Style;
    // Qt hides a visible window when its flags change, so this has to be done before the window is
    // shown, as the constructor does.
    setWindowFlag(Qt::WindowStaysOnTopHint, Style == qrfsStayOnTop);
}

void Tfrm_NyomtatasiKep::SetupFromController(const TQRPreviewController& C)
{
    SetFormStyle(C.PrevWindowStyle);
    ShowThumbs = C.ShowThumbs;
    ShowSearch = C.ShowFindButton;
    // The page number and the zoom pick are widgets and are represented by their toolbar actions.
    // Copy, PDF export and mail have no entry here and keep the visibility they had.
    const std::pair<QAction*, bool> shown[] = {
        {CancelButton, C.ShowCancelButton}, {Print, C.ShowPrintButton},
        {PrintSetup, C.ShowPrintSetupButton}, {FindButton, C.ShowFindButton},
        {OldalszamItem, C.ShowGotoButton}, {ZoomPickButton, C.ShowZoomPickButton},
        {Zoom100, C.ShowZoom100Button}, {ZoomFit, C.ShowZoomFitButton},
        {ZoomToWidth, C.ShowZoomToWidthButton}, {FirstPage, C.ShowFirstButton},
        {PreviousPage, C.ShowPrevButton}, {nextPage, C.ShowNextButton}, {LastPage, C.ShowLastButton},
    };
    for (const auto& [item, visible] : shown)
        TervixQRPrevForm::SetBarItemVisible(item, visible);
    // Icons are only taken away: a button the window does not have is not added by a true in the
    // controller.
    int icons = BorderIcons();
    if (!C.ShowMinimise)
        icons &= ~biMinimize;
    if (!C.ShowMaximise)
        icons &= ~biMaximize;
    if (!C.ShowSysMenu)
        icons &= ~biSystemMenu;
    SetBorderIcons(icons);
}

// Offers an action to the report's handler. True means that the handler has done the work and the
// caller must stop. For spOpen and spClose the result is false whatever the handler says, as these
// only inform it. Without a report or a handler the window's own action runs.
bool Tfrm_NyomtatasiKep::StandPrevEvent(TQRStandPrevEventType EventType, const QString& ControlName)
{
    TQuickRep* r = currentReport.data();
    if (!r || !r->OnStandPrevEvent)
        return false;
    bool handled = false;
    r->OnStandPrevEvent(this, EventType, ControlName, handled);
    return handled && EventType != spOpen && EventType != spClose;
}

void Tfrm_NyomtatasiKep::Show()
{
    TTervixDevExForm::Show();
    UpdateInfo();
}

void Tfrm_NyomtatasiKep::RunAction(const std::function<void()>& Action, bool WithExit)
{
    // The buttons are off while the action runs, so a second one cannot be started from the
    // toolbar while a dialog of the first is open.
    EnableButtons(false);
    if (WithExit)
        ExitButton->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct TRestore {
        Tfrm_NyomtatasiKep* F;
        bool WithExit;
        // Undoes the cursor and the buttons on each way out, including an exception that the catch
        // clauses below do not take. It uses the window after the action, so an action must not
        // destroy the window.
        ~TRestore()
        {
            QApplication::restoreOverrideCursor();
            F->EnableButtons(true);
            if (WithExit)
                F->ExitButton->setEnabled(true);
        }
    } restore{this, WithExit};
    // EAbort ends the action quietly, while other standard exceptions are shown as a message. The
    // click methods therefore throw and show nothing themselves.
    try {
        Action();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        TervixFormDevExUnit::TervixErrorMessage(ExceptionMessage(e));
    }
}

// Does not return false: a failed export and a missing printer both end in the exception, which
// RunAction shows to the user.
bool Tfrm_NyomtatasiKep::SaveAsPdf(const QString& FileName)
{
    bool saved = false;
    // A report that is part of a composite is saved as the whole composite, not just as the part
    // whose printer this window holds.
    if (TQRCompositeReport* composite = FQRPrinter ? FQRPrinter->ParentComposite() : nullptr) {
        saved = composite->SavePreparedToPDF(FileName);   // the whole composite
    } else if (FQRPrinter) {
        qrexport::TPdfOptions options;
        options.Title = FQRPrinter->Title;
        saved = qrexport::ExportToPDF(FQRPrinter->Pages(), FileName, options);
    }
    if (!saved)
        throw EInOutError(QStringLiteral("A PDF fájl nem írható: ") + FileName);
    return true;
}

void Tfrm_NyomtatasiKep::UpdateInfo()
{
    try {
        const int count = FQRPrinter ? FQRPrinter->PageCount() : 0;
        StatusPanels[1]->setText(QStringLiteral("Oldal ") + QString::number(QRPreview->PageNumber())
                                 + QStringLiteral(" / ") + QString::number(count));
    } catch (...) {
        // The status line is cosmetic: its errors are ignored.
    }
    StatusPanels[3]->setText(reportTitle);
    StatusPanels[2]->setText(QString::number(QRPreview->Zoom()) + u'%');
    // Replaces whatever is in the page field, so a number typed but not confirmed is lost when the
    // page or the zoom changes.
    Oldalszam->setText(QString::number(QRPreview->PageNumber()));
}

void Tfrm_NyomtatasiKep::SelectPage(int aPageNumber)
{
    try {
        const int count = FQRPrinter ? FQRPrinter->PageCount() : 0;
        // Pages out of range are ignored without a message. Callers rely on this and pass page - 1
        // or page + 1 unchecked: "previous" on page 1 asks for 0 and nothing happens.
        if (aPageNumber < 1 || aPageNumber > count)
            return;
        QRPreview->SetPageNumber(aPageNumber);
        UpdateInfo();
        // During preparation the grid can have one row fewer than there are pages, so the row is
        // checked first. With selectingThumb set the grid itself started the change and is already
        // on the right cell.
        if (aPageNumber <= ThumbGrid->rowCount() && !selectingThumb) {
            selectingPage = true;
            ThumbGrid->setCurrentCell(aPageNumber - 1, 0);
            selectingPage = false;
        }
    } catch (...) {
        // An exception must not leave the flag set, or later clicks on the thumbnails would be
        // ignored.
        selectingPage = false;
    }
}

void Tfrm_NyomtatasiKep::EnableButtons(bool Value)
{
    // CancelButton and ExitButton are left out because they follow rules of their own: cancel is
    // needed just when the others are off, and exit is switched by RunAction.
    for (QAction* a : {PrintSetup, Print, FindButton, OldalszamItem, FirstPage, PreviousPage, nextPage, LastPage,
                       copybutton, ZoomPickButton, Pdfexport, bbSendMail})
        a->setEnabled(Value);
    Oldalszam->setEnabled(Value);
}

QPrinter* Tfrm_NyomtatasiKep::OutputPrinter()
{
    // Made at the first request from the settings of that moment and then kept. PrintPages prints
    // on it once it exists; PrintSetupClick drops it so that new settings are taken over.
    if (!FOutputPrinter) {
        FOutputPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (FQRPrinter)
            qrprinters::ApplySettings(*FOutputPrinter, *FQRPrinter);
    }
    return FOutputPrinter.get();
}

void Tfrm_NyomtatasiKep::QRPreviewPageAvailable(int /*PageNum*/)
{
    // Runs for each page signal and once from the constructor. Whether the buttons are on depends
    // only on the printer's status, not on the page number.
    if (!FQRPrinter)
        return;
    CancelButton->setEnabled(true);
    UpdateInfo();
    const int count = FQRPrinter->PageCount();
    ThumbGrid->setRowCount(std::max(count, 1));
    if (FQRPrinter->Status() == mpFinished) {
        EnableButtons(true);
        ThumbGrid->setRowCount(std::max(count, 1));
        CancelButton->setEnabled(false);
    } else {
        // The page in progress gets no thumbnail yet: with 5 pages there are 4 rows, and 5 after
        // the end. One row is the minimum.
        ThumbGrid->setRowCount(std::max(count - 1, 1));
        EnableButtons(false);
    }
    // The thumbnails are painted straight from the printer, so a change of a page does not repaint
    // the grid by itself.
    ThumbGrid->viewport()->update();
    TQuickRep* r = currentReport.data();
    // 0 means no limit. With a limit of 10, the report is told to stop as soon as 10 pages are
    // there.
    if (r && r->PagesInPreview != 0 && count >= r->PagesInPreview)
        r->UserCancel = true;
}

void Tfrm_NyomtatasiKep::QRPreviewProgressUpdate(int Progress)
{
    // Only steps of at least 5 are shown: after 0, a 3 changes nothing, 5 shows "5%", 9 changes
    // nothing and 10 shows "10%".
    if (Progress >= LastProgress + 5) {
        StatusPanels[0]->setText(QString::number(Progress) + u'%');
        LastProgress = Progress;
    }
    // Both ends clear the panel. The 0 also resets the last step; without that, a new run would
    // show nothing after an earlier one had reached 100.
    if (Progress == 0 || Progress == 100) {
        StatusPanels[0]->clear();
        if (Progress == 0)
            LastProgress = 0;
    }
}

void Tfrm_NyomtatasiKep::OldalszamCurChange()
{
    bool ok = false;
    const int n = Oldalszam->text().trimmed().toInt(&ok);
    const int count = FQRPrinter ? FQRPrinter->PageCount() : 0;
    // Text that is no number, 0 and a page beyond the last one all lead to page 1.
    if (ok && n >= 1 && n <= count) {
        SelectPage(n);
    } else {
        Oldalszam->setText(QStringLiteral("1"));
        SelectPage(1);
    }
}

void Tfrm_NyomtatasiKep::FindButtonClick()
{
    // The pages are searched only when the printer is not busy, as the loop below reads each of
    // them.
    if (!FQRPrinter || FQRPrinter->Status() == mpBusy)
        return;
    std::unique_ptr<TSearchDlg, TFormDeleter> dlg(CreateForm<TSearchDlg>(this));
    if (dlg->ShowModal() != mrOk)
        return;
    const QString text = dlg->SearchEdit->text();
    const Qt::CaseSensitivity cs = dlg->MatchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // An earlier search without a hit has disabled the list, so it is enabled again before it is
    // filled.
    SearchResultBox->setEnabled(true);
    SearchResultBox->clear();
    SearchTextLabel->setText(text);
    // An empty text is found nowhere.
    for (int page = 1; !text.isEmpty() && page <= FQRPrinter->PageCount(); ++page)
        if (FQRPrinter->GetPage(page).ContainsText(text, cs)) {
            // A page is listed once, however often it contains the text. The page number travels
            // in the item's user data, where SearchResultBoxClick picks it up; the displayed text
            // is not parsed.
            auto* item = new QListWidgetItem(QStringLiteral("Oldal ") + QString::number(page), SearchResultBox);
            item->setData(Qt::UserRole, page);
        }
    if (SearchResultBox->count() == 0) {
        SearchResultBox->addItem(QStringLiteral("Nem megfelelő szöveg"));
        // The "not found" row has no page number, and the disabled list keeps it from being
        // clicked.
        SearchResultBox->setEnabled(false);
    }
    Tabs->setTabVisible(Tabs->indexOf(TabSearchResult), true);
    Tabs->setVisible(true);
    Tabs->setCurrentWidget(TabSearchResult);
}

void Tfrm_NyomtatasiKep::SearchResultBoxClick(QListWidgetItem* Item)
{
    const int count = FQRPrinter ? FQRPrinter->PageCount() : 0;
    // An item without a page number gives 0 and so falls back to page 1, as does a number beyond
    // the present last page.
    int page = Item ? Item->data(Qt::UserRole).toInt() : 0;
    if (page < 1 || page > count)
        page = 1;
    SelectPage(page);
}

void Tfrm_NyomtatasiKep::ThumbGridSelect(int Row)
{
    // Leaves out changes that SelectPage caused, a grid without a current row (-1) and the
    // placeholder row of an empty report.
    if (selectingThumb || selectingPage || Row < 0 || !FQRPrinter || Row >= FQRPrinter->PageCount())
        return;
    selectingThumb = true;
    // Row 3 is page 4. The view is set directly and not through SelectPage, since the grid already
    // has the right cell.
    QRPreview->SetPageNumber(Row + 1);
    UpdateInfo();
    selectingThumb = false;
}

void Tfrm_NyomtatasiKep::copybuttonClick()
{
    // The report's handler is asked before anything is checked, so it can take over copying even
    // if the window has no printer.
    if (StandPrevEvent(spCopy, QStringLiteral("Copy")))
        return;
    if (!FQRPrinter || QRPreview->PageNumber() < 1)
        return;
    QApplication::clipboard()->setImage(QRPreview->PageImage(QRPreview->PageNumber(), 150));
}

void Tfrm_NyomtatasiKep::PrintPages()
{
    if (!FQRPrinter)
        return;
    // The printed pages are the prepared ones, so the printout is the
    // preview's pages (the engine keeps them; running the report again
    // would give the same).
    if (FOutputPrinter) {
        // There are two ways to the printer: the QPrinter made by OutputPrinter if there is one,
        // otherwise the report printer with its own settings. Either failure becomes an exception
        // for RunAction to show.
        if (!FQRPrinter->PrintTo(*FOutputPrinter))
            throw Exception(QStringLiteral("A nyomtatás nem indítható!"));
    } else if (!FQRPrinter->Print()) {
        throw Exception(QStringLiteral("A nyomtatás nem indítható!"));
    }
}

void Tfrm_NyomtatasiKep::PrintClick()
{
    if (StandPrevEvent(spPrint, QStringLiteral("Print")))
        return;
    PrintPages();
}

void Tfrm_NyomtatasiKep::PrintSetupClick()
{
    if (StandPrevEvent(spPrintSetup, QStringLiteral("PrintSetup")) || !FQRPrinter)
        return;
    TQRPrinterSettings& s = FQRPrinter->Settings;
    TQuickRep* r = currentReport.data();
    // The report's set-up dialog, over the pages shown; their paper stays.
    TQRPrinterSettings chosen = s;
    TQRPage page;
    if (r) {
        page = r->Page;
    } else {
        // Without a report the page description is built from the paper size and orientation of
        // the printer.
        page.PaperSize = qrCustom;
        page.Width = FQRPrinter->PaperWidth;
        page.Length = FQRPrinter->PaperLength;
        page.Orientation = FQRPrinter->Orientation;
    }
    if (!qrprinters::PrinterSetupDialog(chosen, page, FQRPrinter->PageCount(), this))
        return;
    CopyChosenPrinterSettings(chosen, s);
    // The choice is also stored with the owner of the pages, so it lasts beyond this printer. For
    // a part of a composite that is the composite, not the single report.
    if (TQRCompositeReport* composite = FQRPrinter->ParentComposite())
        CopyChosenPrinterSettings(chosen, composite->PrinterSettings);
    else if (r)
        CopyChosenPrinterSettings(chosen, r->PrinterSettings);
    FOutputPrinter.reset();   // the next print takes the new settings
    if (r && r->PrintAfterSetup)
        PrintPages();
}

void Tfrm_NyomtatasiKep::PdfexportClick()
{
    if (StandPrevEvent(spSave, QStringLiteral("Save")))
        return;
    TSaveDialog dlg;
    dlg.Title = QStringLiteral("Jelentés mentése");
    dlg.Filter = QStringLiteral("PDF fájlok (*.pdf)|*.pdf");
    // The extension is left to PdfSaveFileName. The suggested "Title.PDF" passes unchanged there
    // because the case of the ending does not matter.
    dlg.DefaultExt = QString();
    dlg.FileName = (FQRPrinter ? FQRPrinter->Title : QString()) + QStringLiteral(".PDF");
    if (!dlg.Execute(this))
        return;
    SaveAsPdf(TervixQRPrevForm::PdfSaveFileName(dlg.FileName));
}

void Tfrm_NyomtatasiKep::bbSendMailClick()
{
    const QString file = TervixQRPrevForm::PdfMailFileName(FQRPrinter ? FQRPrinter->Title : QString());
    // The PDF is written before the mail editor is asked for, and a failed write throws, so the
    // editor is not opened with a missing attachment. Without a registered editor the file is
    // still written. It is not deleted here, as the editor is given only its path.
    if (SaveAsPdf(file) && KommunikacioHooks.EmailSzerkesztoMegnyitasaProc)
        KommunikacioHooks.EmailSzerkesztoMegnyitasaProc(QString(), QStringLiteral("---"), 0, -1, false, QString(),
                                                        QString(), file);
}

void Tfrm_NyomtatasiKep::CancelButtonClick()
{
    if (StandPrevEvent(spCancel, QStringLiteral("Cancel")))
        return;
    // Only raises the flag on the report. The window stays open with the pages made so far, and
    // the buttons follow the next page signal.
    if (TQuickRep* r = currentReport.data())
        r->UserCancel = true;
}

void Tfrm_NyomtatasiKep::SetZoom(int Zoom)
{
    QRPreview->SetZoom(Zoom);
    // Clicking a checkable entry toggles its own tick, so all ticks are set anew here. 120 ticks
    // "N120"; 105, reached with the wheel, has no entry and leaves none ticked.
    for (QAction* a : Zoommenu->actions())
        a->setChecked(a->objectName() == QStringLiteral("N") + QString::number(Zoom));
    UpdateInfo();
}

void Tfrm_NyomtatasiKep::ResizeThumb()
{
    try {
        // Measured first because the row height below and the number drawn by the delegate both
        // depend on it.
        ThumbFontHeight = ThumbGrid->fontMetrics().height();
        const int colWidth = ThumbGrid->width() - 4;
        ThumbGrid->setColumnWidth(0, colWidth);
        ThumbDrawWidth = colWidth - 20;
        double w = FQRPrinter ? FQRPrinter->PaperWidth : 210, l = FQRPrinter ? FQRPrinter->PaperLength : 297;
        if (w <= 0 || l <= 0)
            w = 210, l = 297;
        // In a grid 124 wide the column is 120 and the page 100. Portrait A4 has the ratio 297 /
        // 210 = 1.414, so with a font height of 15 the row becomes 141.4 - 15, rounded to 126. In
        // landscape the ratio is turned over to 0.707, and the row becomes 56.
        const double ratio = FReportOrientation == poPortrait ? l / w : w / l;
        ThumbDrawHeight = int(std::lround(ThumbDrawWidth * ratio - ThumbFontHeight));
        // In a very narrow grid the height can come out at zero or below; the rows then keep their
        // previous height.
        if (ThumbDrawHeight > 0)
            ThumbGrid->verticalHeader()->setDefaultSectionSize(ThumbDrawHeight);
        ThumbLeftMargin = int(std::lround((colWidth - ThumbDrawWidth) / 2.0));
        ThumbTopMargin = int(std::lround((ThumbDrawHeight - ThumbDrawHeight) / 2.0));
    } catch (...) {
        // The thumbnails keep their previous size.
    }
}

void Tfrm_NyomtatasiKep::HandleKey(int Key, Qt::KeyboardModifiers Shift)
{
    try {
        const bool ctrl = Shift & Qt::ControlModifier;
        QScrollBar* bar = QRPreview->verticalScrollBar();
        // Taken before any page change: the Up branch still needs to know afterwards whether it
        // started on page 1.
        const int page = QRPreview->PageNumber();
        switch (Key) {
        case Qt::Key_PageUp:
            SelectPage(ctrl ? 1 : page - 1);
            break;
        case Qt::Key_PageDown:
            if (ctrl)
                LastPage->trigger();
            else
                SelectPage(page + 1);
            break;
        case Qt::Key_Home:
            SelectPage(1);
            break;
        case Qt::Key_End:
            LastPage->trigger();
            break;
        case Qt::Key_Up: {
            const int pos = bar->value() - bar->singleStep();
            // Scrolling beyond the top turns back a page. With value 15 and step 20 the position
            // would be -5, so the previous page is shown near its bottom. The maximum is read
            // after SelectPage, when the new page is in the view. On page 1 the view just goes to
            // the top.
            if (pos < 1) {
                SelectPage(page - 1);
                bar->setValue(page == 1 ? 0 : bar->maximum() - bar->singleStep());
            } else {
                bar->setValue(pos);
            }
            break;
        }
        case Qt::Key_Down: {
            const int pos = bar->value() + bar->singleStep();
            // Reaching the bottom turns the page: with maximum 500, value 480 and step 20, 500 is
            // not below 500, so the next page starts at its top.
            if (pos < bar->maximum()) {
                bar->setValue(pos);
            } else if (page < (FQRPrinter ? FQRPrinter->PageCount() : 0)) {
                SelectPage(page + 1);
                bar->setValue(0);
            }
            break;
        }
        default:
            break;
        }
    } catch (...) {
        // The progress display is cosmetic: its errors are ignored.
    }
}

void Tfrm_NyomtatasiKep::HandleWheel(int Delta, Qt::KeyboardModifiers Shift)
{
    // With the focus in the thumbnails the wheel does not move the page view.
    if (ThumbGrid->hasFocus())
        return;
    if (Shift & Qt::ControlModifier) {
        if (Delta > 0) {
            SetZoom(QRPreview->Zoom() + 5);
            return;
        }
        // At 10% or less the zoom is not reduced further, and Ctrl with the wheel scrolls like the
        // plain wheel.
        if (QRPreview->Zoom() > 10) {
            SetZoom(QRPreview->Zoom() - 5);
            return;
        }
    }
    // The wheel is treated as the arrow keys, so it also turns the page at the top and bottom. The
    // modifiers are dropped because they have been dealt with above.
    HandleKey(Delta > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
}

void Tfrm_NyomtatasiKep::KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        // A key set to 0 counts as used up. It is cleared before Close(), since closing can lead
        // to the end of the window.
        Key = 0;
        Close();
        return;
    }
    // The thumbnails and the page field need the arrows, Home and End for themselves. Escape is
    // tested earlier and closes the window from there as well.
    if (ThumbGrid->hasFocus() || Oldalszam->hasFocus())
        return;
    switch (Key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
        HandleKey(Key, Shift);
        Key = 0;
        break;
    default:
        TTervixDevExForm::KeyDown(Key, Shift);
    }
}

bool Tfrm_NyomtatasiKep::eventFilter(QObject* Watched, QEvent* E)
{
    if (QRPreview && Watched == QRPreview->viewport() && E->type() == QEvent::Wheel) {
        auto* w = static_cast<QWheelEvent*>(E);
        // The event is consumed afterwards so that the view does not scroll a second time on its
        // own.
        HandleWheel(w->angleDelta().y(), w->modifiers());
        return true;
    }
    if (TabThumbs && Watched == TabThumbs && E->type() == QEvent::Resize)
        ResizeThumb();
    return TTervixDevExForm::eventFilter(Watched, E);
}

bool Tfrm_NyomtatasiKep::CloseQuery()
{
    // The window cannot go while its printer is still producing pages or while RunAction has
    // disabled the exit button for printing. To leave sooner, the user has to cancel the report
    // first.
    if ((FQRPrinter && FQRPrinter->Status() == mpBusy) || !ExitButton->isEnabled())
        return false;
    return TTervixDevExForm::CloseQuery();
}

void Tfrm_NyomtatasiKep::DoClose(TCloseAction& Action)
{
    TTervixDevExForm::DoClose(Action);
    // Set after the base class has made its choice, so that a window opened by Show is freed
    // whatever the base decides.
    if (FreeOnClose)
        Action = caFree;
    // Must come before currentReport is cleared below, as the event is sent to that report.
    StandPrevEvent(spClose, QString());
    if (FQRPrinter)
        FQRPrinter->ClosePreview(this);
    QApplication::processEvents();
    // Cleared only if it is still this window's report; a preview opened later may have put its
    // own there.
    if (currentReport && FQRPrinter && currentReport == FQRPrinter->ParentReport())
        currentReport = nullptr;
}

namespace TervixQRPrevForm {

void CopyChosenPrinterSettings(const TQRPrinterSettings& From, TQRPrinterSettings& To)
{
    // Copied field by field, so whatever else To holds stays as it is. A further setting offered
    // by the dialog takes effect only when it is added here.
    To.PrinterIndex = From.PrinterIndex;
    To.OutputFileName = From.OutputFileName;
    To.OutputBin = From.OutputBin;
    To.UseCustomBinCode = From.UseCustomBinCode;
    To.CustomBinCode = From.CustomBinCode;
    To.CustomBinSource = From.CustomBinSource;
    To.Collate = From.Collate;
    To.ColorOption = From.ColorOption;
    To.PrintQuality = From.PrintQuality;
    To.Copies = From.Copies;
    To.Duplex = From.Duplex;
    To.ExtendedDuplex = From.ExtendedDuplex;
    To.FirstPage = From.FirstPage;
    To.LastPage = From.LastPage;
}

void HidePrintButtonOnce()
{
    hidePrintOnce = true;
}

void HidePdfExportButtonOnce()
{
    hidePdfOnce = true;
}

void SetBarItemVisible(QAction* Item, bool Visible)
{
    // A null item is allowed and ignored.
    if (Item)
        Item->setVisible(Visible);
}

QString PdfSaveFileName(const QString& Chosen)
{
    // Only the last ending counts, in any case: "list.PDF" stays, "list" becomes "list.pdf" and
    // "list.v2" becomes "list.v2.pdf".
    return QFileInfo(Chosen).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0
               ? Chosen
               : Chosen + QStringLiteral(".pdf");
}

QString PdfMailFileName(const QString& ReportTitle)
{
    // The title becomes a file name in the temporary folder: no separator
    // or other character a file name cannot hold may lead out of it.
    const QString name = ReportTitle.isEmpty() ? QStringLiteral("export") : TervixUtils::FajlnevTisztitas(ReportTitle);
    // The name depends on the title alone, so two mails of reports with the same title use the
    // same file. A report without a title gives "export.pdf".
    return TervixUtils::GetTempKonyvtar() + u'/' + name + QStringLiteral(".pdf");
}

TQuickRep* CurrentReport()
{
    // Null when no preview is open, when the previewed pages have no report, or when the report
    // has been destroyed.
    return currentReport.data();
}

void Initialization()
{
    // Has to run before the first preview is requested, as this call is what leads the engine to
    // this window.
    qrpreview::RegisterPreviewInterface(&previewInterface);
}

void Finalization()
{
    // Unregisters only its own object, so an interface that was registered later stays in force.
    if (qrpreview::PreviewInterface() == &previewInterface)
        qrpreview::RegisterPreviewInterface(nullptr);
    reportTitle.clear();
}

}  // namespace TervixQRPrevForm
