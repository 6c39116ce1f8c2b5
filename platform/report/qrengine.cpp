// The report run: bands onto pages.

#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/report/internal/qrtokens.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrpreview.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

// Builds a report's pages by placing its bands one under another, either keeping all pages in the
// printer object or handing each finished one to a spool. Run prepares the levels with
// BuildLevels, opens the first page and starts RunLevel on the master; for each record RunLevel
// calls PrintRecord, which calls RunLevel again for the sub-details below. Their bands go out
// through PrintBand, which advances FY and decides when NewPage, and through it EndPage, is due.
// An object serves one run, since FSpooled is not set back. The composite report further down runs
// several reports in turn, with page numbers that continue from one to the next.
class TQREngine {
public:
    // With a spool each finished page goes there and only the page being
    // built stays in the printer object.
    TQREngine(TQuickRep& rep, TQRPageSpool* spool) : R(rep), P(*rep.FPrinter), FSpool(spool) {}
    void Run();

private:
    // What belongs to the records of the master or of one sub-detail. Groups are in band order
    // with the outermost first: headers print forwards and footers backwards.
    struct TLevel {
        TQRSubDetail* Sub = nullptr;            // nullptr: the report's master
        QList<TQRGroup*> Groups;
        QList<TQRSubDetail*> Children;
        QList<TQRExpr*> Exprs;                  // accumulated per record of this level
        // The previous record's group values, used where records come without a data set; the data
        // set branch of RunLevel compares local values instead.
        QVariantList LastValues;
    };

    void BuildLevels();
    // The subscript would insert a missing key and could move the levels that RunLevel holds by
    // reference. BuildLevels has already entered the master and every sub-detail band, so a lookup
    // during the run finds its level and inserts nothing.
    TLevel& LevelOf(TQRSubDetail* sub) { return FLevels[sub]; }
    TQRSubDetail* LevelOfBand(TQRBand* b) const;
    void RunLevel(TLevel& level, TDataSet* ds, TQRBand* detail, const TQRNeedDataEvent& needData,
                  int printCount);
    QVariantList GroupValues(const TLevel& level) const;
    void PrintFooters(TLevel& level, int from);
    void PrintRecord(TLevel& level, TQRBand* detail, int headersFrom);
    void PrintGeneratedRecord(TLevel& level, TQRBand* detail, bool first);
    bool PrintBand(TQRBand* b);
    void NewPage();
    void EndPage();
    void ResolvePageCount();
    bool Cancelled() const { return R.UserCancel; }
    // Pages of this run so far, the one being built included.
    int PagesSoFar() const { return FSpooled + P.FPages.Count(); }

    TQuickRep& R;
    TQRPrinter& P;
    TQRPageSpool* FSpool = nullptr;
    int FSpooled = 0;      // pages of this run handed to the spool
    QHash<TQRSubDetail*, TLevel> FLevels;
    QList<TQRSubDetail*> FClosing;   // closing sub-details, in band order
    QRectF FArea;          // print area of a page
    double FBodyBottom = 0;
    double FY = 0;         // next band's top
    double FBodyTop = 0;   // first band position below the page header
    int FColumn = 0;
    double FColumnTop = 0;
    // The lowest point reached by any column of the current block; a full-width band continues
    // from here.
    double FColumnBottom = 0;
    bool FInPage = false;
    bool FInPageBand = false;   // printing the page header or footer
    // Points into P.FPages, so it holds only until the next page is added or the list is cleared;
    // NewPage takes it afresh.
    TQRPageImage* FPage = nullptr;
    TQRBand* FPageHeader = nullptr;
    TQRBand* FPageFooter = nullptr;
    TQRBand* FColumnHeader = nullptr;
};

TQRSubDetail* TQREngine::LevelOfBand(TQRBand* b) const
{
    if (auto* sub = qobject_cast<TQRSubDetail*>(b))
        return sub;
    if (auto* g = qobject_cast<TQRGroup*>(b))
        return g->Master;
    for (TQRBand* o : R.Bands()) {
        if (auto* sub = qobject_cast<TQRSubDetail*>(o); sub && (sub->HeaderBand == b || sub->FooterBand == b))
            return sub->Master;   // a sub-detail's header and footer sum over its master's records
        if (auto* g = qobject_cast<TQRGroup*>(o); g && g->FooterBand == b)
            return g->Master;
    }
    // A child band belongs to whatever level its parent belongs to, however long the chain of
    // child bands is.
    if (auto* child = qobject_cast<TQRChildBand*>(b); child && child->ParentBand())
        return LevelOfBand(child->ParentBand());
    return nullptr;
}

void TQREngine::BuildLevels()
{
    FLevels.clear();
    FClosing.clear();
    FLevels.insert(nullptr, TLevel());
    // Every sub-detail gets its entry before the second loop hangs children and groups on their
    // masters, because a master may come later in band order than the bands that refer to it.
    for (TQRBand* b : R.Bands())
        if (auto* sub = qobject_cast<TQRSubDetail*>(b)) {
            FLevels[sub].Sub = sub;
        }
    for (TQRBand* b : R.Bands()) {
        if (auto* sub = qobject_cast<TQRSubDetail*>(b)) {
            // A closing sub-detail without a master is kept out of the children, otherwise it
            // would run once for each master record instead of once after them all.
            if (sub->Closing && !sub->Master)
                FClosing.append(sub);
            else
                FLevels[sub->Master].Children.append(sub);
        } else if (auto* g = qobject_cast<TQRGroup*>(b))
            FLevels[g->Master].Groups.append(g);
    }
    for (TQRPrintable* c : R.AllControls())
        if (auto* e = qobject_cast<TQRExpr*>(c)) {
            // Sums left from an earlier run of the same report would otherwise be carried into
            // this one.
            e->Reset();
            TQRBand* band = e->ParentBand();
            // An expression on a detail band itself sums its own level; on a
            // footer or summary it sums the records of the level it closes.
            TQRSubDetail* level = LevelOfBand(band);
            if (band && band->BandType() == rbSubDetail)
                level = static_cast<TQRSubDetail*>(band);
            FLevels[level].Exprs.append(e);
        }
}

void TQREngine::NewPage()
{
    if (FInPage)
        EndPage();
    FPage = &P.FPages.AddPage(R.PaperSizePx());
    FInPage = true;
    // Counted after AddPage, so the new page is included: with a base of 3 from earlier reports,
    // the first page here is number 4.
    R.FPageNumber = R.FPageBase + PagesSoFar();
    FY = FArea.top();
    FColumn = 0;
    if (R.OnStartPage)
        R.OnStartPage(&R);
    // Read after OnStartPage, so a handler that enables or disables the footer for this page also
    // changes the room left for the body.
    FBodyBottom = FArea.bottom();
    if (FPageFooter && FPageFooter->Enabled)
        FBodyBottom -= FPageFooter->Height;
    // Keeps PrintBand from testing for a page break while the top bands print; a break there would
    // call NewPage from within itself.
    FInPageBand = true;
    if (FPageHeader)
        PrintBand(FPageHeader);
    // PagesSoFar counts this run only, so in a composite each report prints its own title on its
    // own first page.
    if (PagesSoFar() == 1)
        if (TQRBand* title = R.Band(rbTitle))
            PrintBand(title);
    if (FColumnHeader)
        PrintBand(FColumnHeader);
    FInPageBand = false;
    // The body starts below whatever the top bands really took, stretching included. PrintBand
    // compares against this to know whether a page is still empty.
    FBodyTop = FY;
    FColumnTop = FY;
    FColumnBottom = FY;
}

void TQREngine::EndPage()
{
    if (!FInPage)
        return;
    if (FPageFooter) {
        FInPageBand = true;
        // The footer is placed from the bottom edge by its designed height, wherever the body
        // ended.
        FY = FArea.bottom() - FPageFooter->Height;
        PrintBand(FPageFooter);
        FInPageBand = false;
    }
    // The overlay starts again at the top of the print area and is added after the page's other
    // bands.
    if (R.PageOverlay && R.PageOverlay->Enabled) {
        FInPageBand = true;
        FY = FArea.top();
        PrintBand(R.PageOverlay);
        FInPageBand = false;
    }
    if (R.OnEndPage)
        R.OnEndPage(&R);
    FInPage = false;
    Q_EMIT P.PageAvailable(PagesSoFar());
    // Repaints, timers and queued signals are handled between pages, while keyboard and mouse
    // input stays in the queue and cannot start another action in the middle of the run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (FSpool) {
        // The page is moved out, so FPage must not be used again before NewPage. Clearing the list
        // takes one page from the count and FSpooled adds it back, which leaves PagesSoFar
        // unchanged.
        FSpool->Append(std::move(*FPage));
        FPage = nullptr;
        P.FPages.Clear();
        ++FSpooled;
    }
}

static void ResolvePageCountOf(TQRPreparedPages& pages)
{
    const QString n = QString::number(pages.Count());
    for (int i = 0; i < pages.Count(); ++i)
        qrtokens::Replace(pages.Page(i), qrtokens::PageCount, n);
}

void TQREngine::ResolvePageCount()
{
    // In a composite the count is known when the last report ended; a
    // spool puts it in when its pages are read.
    if (!R.FComposite && !FSpool)
        ResolvePageCountOf(P.FPages);
}

// Prints a band with its child bands and returns whether the band itself was printed; the result
// is false even when ChildBandsAlways let a child print in its place.
bool TQREngine::PrintBand(TQRBand* b)
{
    if (!b)
        return false;
    if (!b->Enabled) {
        if (R.ChildBandsAlways && b->ChildBand())
            PrintBand(b->ChildBand());
        return false;
    }
    bool print = true;
    if (b->BeforePrint)
        b->BeforePrint(b, print);
    // Enabled is tested again because the BeforePrint handler may have switched the band off.
    // AfterPrint is still called, with false, so handlers that work in pairs stay balanced.
    if (!print || !b->Enabled) {
        if (b->AfterPrint)
            b->AfterPrint(b, false);
        if (R.ChildBandsAlways && b->ChildBand())
            PrintBand(b->ChildBand());
        return false;
    }
    const bool columnBand = R.Page.Columns > 1 && (b->BandType() == rbDetail || b->BandType() == rbSubDetail);
    const double width = b->Width();

    // Lay the controls out once at (0, 0); the band stretches to the
    // tallest auto-stretched control.
    TQRPageImage scratch;
    // The height must be known before the page break is decided, so layout comes first and
    // placement after. A band 20 high with an auto-stretched control at Top 4 that needs 30
    // becomes 34 high.
    double height = b->Height;
    for (TQRPrintable* c : b->Controls()) {
        if (!c->Enabled)
            continue;
        const double h = c->PrintTo(scratch, QPointF(0, 0), b->Height);
        if (c->AutoStretch)
            height = std::max(height, c->Top + h);
    }

    if (!FInPageBand) {
        // Only detail and sub-detail bands flow in columns. With columns ending at 500 and 430, a
        // group footer starts at 500 and the next detail goes back to the first column.
        if (!columnBand && FColumn > 0) {
            // A full-width band after columns continues below the longest column.
            FY = std::max(FY, FColumnBottom);
            FColumn = 0;
        }
        // A band already at the top never breaks, so one taller than the whole page prints there
        // and runs over instead of opening empty pages without end. The 0.01 absorbs rounding in
        // the sums of heights.
        const bool atTop = columnBand ? FY <= FColumnTop + 0.01 : FY <= FBodyTop + 0.01;
        // After a cancel a forced break is ignored, but a band that does not fit still gets a new
        // page below.
        if (b->ForceNewPage && !atTop && !Cancelled()) {
            NewPage();
        } else if (b->ForceNewColumn && columnBand && !atTop && !Cancelled()) {
            // The next column, or the next page after the last one.
            if (FColumn + 1 < R.Page.Columns) {
                FColumnBottom = std::max(FColumnBottom, FY);
                ++FColumn;
                FY = FColumnTop;
            } else {
                NewPage();
            }
        } else if (FY + height > FBodyBottom + 0.01 && !atTop) {
            // With FY at 900, a height of 120 and the body ending at 1000, the band would reach
            // 1020 and has to move. In the first of two columns it goes to the top of the second,
            // in the second to a new page.
            if (columnBand && FColumn + 1 < R.Page.Columns) {
                FColumnBottom = std::max(FColumnBottom, FY);
                ++FColumn;
                FY = FColumnTop;
            } else {
                NewPage();
            }
        }
    }
    double x = FArea.left();
    // With bands 300 wide and a gap of 10, the second column starts 310 to the right of the first.
    if (columnBand)
        x += FColumn * (width + MMToQRPixels(R.Page.ColumnSpace));
    const QPointF origin(x, FY);
    const QRectF bandRect(origin, QSizeF(width, height));
    if (b->Color.isValid())
        FPage->AddRect(bandRect, QColor(), 0, b->Color);
    // The page number goes in only now, since the break above may have moved the band to another
    // page after its texts were laid out.
    const QString pageNo = QString::number(R.FPageNumber);
    // Each operation is taken as a copy, shifted from (0, 0) to the band's place and then moved
    // into the page.
    for (TQRPageOp op : scratch.Ops()) {
        op.Rect.translate(origin);
        if (op.Kind == TQRPageOp::opText && op.Text.contains(QLatin1Char('\x01')))
            op.Text.replace(qrtokens::PageNumber, pageNo);
        FPage->Add(std::move(op));
    }
    for (TQRTextLoss l : scratch.Losses()) {
        l.Rect.translate(origin);
        l.Text.replace(qrtokens::PageNumber, pageNo);
        FPage->AddLoss(std::move(l));
    }
    for (TQRPageImage::TSymbol s : scratch.Symbols()) {
        s.Box.translate(origin);
        FPage->AddSymbol(std::move(s));
    }
    if (b->Frame.Any()) {
        const TQRFrame& f = b->Frame;
        if (f.DrawTop)
            FPage->AddLine(bandRect.topLeft(), bandRect.topRight(), f.Color, f.Width, f.Style);
        if (f.DrawBottom)
            FPage->AddLine(bandRect.bottomLeft(), bandRect.bottomRight(), f.Color, f.Width, f.Style);
        if (f.DrawLeft)
            FPage->AddLine(bandRect.topLeft(), bandRect.bottomLeft(), f.Color, f.Width, f.Style);
        if (f.DrawRight)
            FPage->AddLine(bandRect.topRight(), bandRect.bottomRight(), f.Color, f.Width, f.Style);
    }
    FY += height;
    if (columnBand)
        FColumnBottom = std::max(FColumnBottom, FY);
    // Reset comes after the band's texts were made, so a group footer shows its total and the next
    // group starts from nothing.
    for (TQRPrintable* c : b->Controls())
        if (auto* e = qobject_cast<TQRExpr*>(c); e && e->ResetAfterPrint)
            e->Reset();
    if (b->AfterPrint)
        b->AfterPrint(b, true);
    // The child goes through the same steps with its own page break test, so it can land on the
    // page after its parent's.
    if (TQRBand* child = b->ChildBand())
        PrintBand(child);
    return true;
}

QVariantList TQREngine::GroupValues(const TLevel& level) const
{
    QVariantList values;
    values.reserve(level.Groups.size());
    // A group without an expression gives an invalid value every time, so it never counts as
    // changed by itself.
    for (TQRGroup* g : level.Groups)
        values.append(g->Expression.isEmpty() ? QVariant() : g->CurrentValue());
    return values;
}

static int FirstChange(const QVariantList& a, const QVariantList& b)
{
    // Gives the outermost group that differs, or -1 when none does: {1, 5} against {1, 4} gives 1.
    // A value absent from b compares as an invalid one.
    for (int i = 0; i < a.size(); ++i)
        if (a.at(i) != b.value(i))
            return i;
    return -1;
}

void TQREngine::PrintFooters(TLevel& level, int from)
{
    // The innermost footer prints first, back to the group that changed. Groups outside it stay
    // open.
    for (int i = int(level.Groups.size()) - 1; i >= from; --i)
        PrintBand(level.Groups.at(i)->FooterBand);
}

void TQREngine::PrintRecord(TLevel& level, TQRBand* detail, int headersFrom)
{
    // A headersFrom of -1 prints no group header. Otherwise the changed group and all groups
    // inside it are headed again, even if the inner values are the same.
    if (headersFrom >= 0)
        for (int i = headersFrom; i < level.Groups.size(); ++i)
            PrintBand(level.Groups.at(i));
    if (detail)
        PrintBand(detail);
    for (TQRSubDetail* sub : level.Children)
        RunLevel(LevelOf(sub), sub->DataSet(), sub, sub->OnNeedData, sub->PrintCount);
    // Sums are taken after the record's own band and its sub-details, and before any footer that
    // closes the record, so the footer's total includes it.
    for (TQRExpr* e : level.Exprs)
        e->Accumulate();
}

// Records without a data set to step back in: a group's footer prints when
// the next record shows the change.
void TQREngine::PrintGeneratedRecord(TLevel& level, TQRBand* detail, bool first)
{
    const QVariantList values = GroupValues(level);
    // The first record has nothing to compare with: 0 opens every group, and no footer is due yet.
    int changed = first ? 0 : FirstChange(values, level.LastValues);
    if (changed >= 0 && !first)
        PrintFooters(level, changed);
    level.LastValues = values;
    PrintRecord(level, detail, changed);
}

// Prints all records of one level, taken from the data set if there is one, else from the needData
// handler, else a fixed number of times. A sub-detail's header waits for the first record, and a
// level that printed nothing gets no footers either.
void TQREngine::RunLevel(TLevel& level, TDataSet* ds, TQRBand* detail, const TQRNeedDataEvent& needData,
                         int printCount)
{
    TQRSubDetail* sub = level.Sub;
    const bool printIfEmpty = sub ? sub->PrintIfEmpty : R.PrintIfEmpty;
    level.LastValues.clear();
    if (sub && !sub->Enabled)
        return;
    bool any = false;
    auto header = [&] {
        if (sub && !any)
            PrintBand(sub->HeaderBand);
        any = true;
    };
    if (ds) {
        if (!ds->Active())
            return;
        ds->First();
        // At least 1, as the progress below divides by it. Record 3 of 8 reports 37, and the cap
        // of 100 covers a data set that yields more records than it counted.
        const int total = std::max(1, ds->RecordCount());
        if (ds->Eof() && !printIfEmpty)
            return;
        if (ds->Eof()) {
            // Calling header marks the level as printed, which is what lets the group footers and
            // the footer band appear at the end.
            header();
            if (sub && sub->PrintOnceIfEmpty)
                PrintRecord(level, detail, -1);
        }
        // Group footers print with the data set on the group's last record:
        // after a step shows a change, step back for the footers.
        int headersFrom = 0;
        while (!ds->Eof() && !Cancelled()) {
            header();
            if (!sub) {
                ++R.FRecordNumber;
                Q_EMIT P.ProgressUpdate(std::min(100, R.FRecordNumber * 100 / total));
            }
            // Taken before the record prints, while the data set still stands on it, for
            // comparison after the step to the next one.
            const QVariantList values = GroupValues(level);
            PrintRecord(level, detail, headersFrom);
            headersFrom = -1;
            ds->Next();
            if (ds->Eof() || level.Groups.isEmpty())
                continue;
            const int changed = FirstChange(GroupValues(level), values);
            if (changed >= 0) {
                // For group values A, A, B the step to the third record shows a change; going back
                // prints A's footer with the second record's fields, and going forward again gives
                // B its header. The last record needs no step back, as the footers after the loop
                // close it.
                ds->Prior();
                PrintFooters(level, changed);
                ds->Next();
                headersFrom = changed;
            }
        }
    } else if (needData) {
        bool first = true;
        for (;;) {
            // Set to false before each call, so a handler that leaves it alone ends the level.
            bool more = false;
            needData(sub ? static_cast<QObject*>(sub) : static_cast<QObject*>(&R), more);
            if (!more || Cancelled())
                break;
            header();
            if (!sub)
                ++R.FRecordNumber;
            PrintGeneratedRecord(level, detail, first);
            first = false;
        }
        if (!any && printIfEmpty)
            header();
    } else {
        // Without any source of data the master prints its detail once, and a sub-detail as many
        // times as its PrintCount says.
        const int n = sub ? printCount : 1;
        for (int i = 0; i < n && !Cancelled(); ++i) {
            header();
            if (!sub)
                ++R.FRecordNumber;
            PrintGeneratedRecord(level, detail, i == 0);
        }
        if (!any && printIfEmpty)
            header();
    }
    if (!any)
        return;
    // Closes every group still open, on a cancelled level too.
    PrintFooters(level, 0);
    if (sub)
        PrintBand(sub->FooterBand);
}

// Performs the whole run. A BeforePrint handler that refuses leaves no pages and skips AfterPrint;
// an empty data set without PrintIfEmpty leaves no pages either but does call AfterPrint.
void TQREngine::Run()
{
    P.FPages.Clear();
    P.Title = R.ReportTitle;
    P.Orientation = R.Page.Orientation;
    const QSizeF mm = R.Page.PaperMM();
    // PaperMM is turned for landscape, so 210 by 297 becomes 297 wide and 210 long.
    P.PaperWidth = R.Page.Orientation == poLandscape ? mm.height() : mm.width();
    P.PaperLength = R.Page.Orientation == poLandscape ? mm.width() : mm.height();
    P.Settings = R.PrinterSettings;
    P.FStatus = mpBusy;
    R.FState = qrPreparing;
    R.UserCancel = false;
    R.FRecordNumber = 0;
    R.FPageNumber = 0;
    R.FSpooledPages = 0;
    FInPage = false;
    // Also restores the states when a handler or a data set throws; a report left at qrPreparing
    // would refuse every later run.
    struct TStateGuard {
        TQuickRep& R;
        TQRPrinter& P;
        ~TStateGuard()
        {
            if (R.FState == qrPreparing)
                R.FState = qrIdle;
            P.FStatus = mpFinished;
        }
    } guard{R, P};

    bool print = true;
    if (R.BeforePrint)
        R.BeforePrint(&R, print);
    if (!print)
        return;
    // The print area, the bands and the levels are read after BeforePrint, so changes the handler
    // makes to them take effect.
    FArea = R.PrintAreaPx();
    FPageHeader = R.Band(rbPageHeader);
    FPageFooter = R.Band(rbPageFooter);
    FColumnHeader = R.Band(rbColumnHeader);
    BuildLevels();

    TDataSet* ds = R.DataSet();
    // Only the master's data set is opened here; RunLevel skips a sub-detail whose data set is not
    // active.
    if (ds && !ds->Active())
        ds->Open();
    if (ds && ds->IsEmpty() && !R.PrintIfEmpty) {
        R.FState = FSpool ? qrIdle : qrPrepared;
        if (R.AfterPrint)
            R.AfterPrint(&R);
        return;
    }
    NewPage();
    RunLevel(LevelOf(nullptr), ds, R.Band(rbDetail), R.OnNeedData, 1);
    for (TQRSubDetail* sub : FClosing)
        if (!Cancelled())
            RunLevel(LevelOf(sub), sub->DataSet(), sub, sub->OnNeedData, sub->PrintCount);
    if (!Cancelled())
        PrintBand(R.Band(rbSummary));
    EndPage();
    ResolvePageCount();
    // Spooled pages are not kept: the next output runs the report again.
    R.FSpooledPages = FSpooled;
    R.FState = FSpool ? qrIdle : qrPrepared;
    Q_EMIT P.ProgressUpdate(100);
    if (R.AfterPrint)
        R.AfterPrint(&R);
}

void TQuickRep::Prepare()
{
    // Page events are processed during a run, so a handler could ask for the same report again; a
    // second run would clear the pages being built.
    if (FState == qrPreparing)
        throw Exception(QStringLiteral("A jelentés készítése már folyamatban van!"));
    TQREngine(*this, nullptr).Run();
}

void TQuickRep::PrepareInto(TQRPageSpool& spool)
{
    if (FState == qrPreparing)
        throw Exception(QStringLiteral("A jelentés készítése már folyamatban van!"));
    TQREngine(*this, &spool).Run();
}

// ---------------------------------------------------------------- composite

TQRCompositeReport::TQRCompositeReport(QObject* owner) : QObject(owner)
{
    FPrinter = new TQRPrinter(this);
}

TQRCompositeReport::~TQRCompositeReport() = default;

void TQRCompositeReport::Prepare()
{
    Run(nullptr);
}

void TQRCompositeReport::Run(TQRPageSpool* spool)
{
    // The handler fills the list anew each time, so running twice does not double the reports.
    if (OnAddReports) {
        Reports.clear();
        OnAddReports(nullptr);
    }
    TQRPreparedPages& all = FPrinter->FPages;
    all.Clear();
    FSpooledPages = 0;
    FPrinter->Title = ReportTitle;
    FPrinter->Settings = PrinterSettings;
    FPrinter->FStatus = mpBusy;
    bool first = true;
    for (const QPointer<TQuickRep>& r : Reports) {
        if (!r)
            continue;
        r->FComposite = this;
        // Page numbers continue across the reports: after one of 3 pages the next starts at 4.
        r->FPageBase = spool ? spool->Count() : all.Count();
        // Detaches the report even when its run throws, so that printed alone later it counts its
        // pages from 1 again.
        struct TReset {
            TQuickRep* R;
            ~TReset() { R->FComposite = nullptr; R->FPageBase = 0; }
        } reset{r.data()};
        if (spool)
            r->PrepareInto(*spool);
        else
            r->Prepare();
        if (first) {
            FPrinter->Orientation = r->Printer()->Orientation;
            FPrinter->PaperWidth = r->Printer()->PaperWidth;
            FPrinter->PaperLength = r->Printer()->PaperLength;
        }
        // Stays true past reports without pages, so the paper comes from the first report that has
        // some.
        first = first && r->PageCount() == 0;
        if (!spool)
            for (const TQRPageImage& page : r->Printer()->Pages().Pages())
                all.Append(page);
    }
    if (spool)
        FSpooledPages = spool->Count();
    else
        ResolvePageCountOf(all);
    // The pages belong to the composite; its first report stands for it.
    FPrinter->FComposite = this;
    FPrinter->SetParentReport(nullptr);
    for (const QPointer<TQuickRep>& r : Reports)
        if (r) {
            FPrinter->SetParentReport(r.data());
            break;
        }
    FPrinter->FStatus = mpFinished;
    Q_EMIT FPrinter->PageAvailable(spool ? spool->Count() : all.Count());
}

static qrexport::TPdfOptions PdfOptions(const QString& title)
{
    qrexport::TPdfOptions o;
    o.Title = title;
    return o;
}

int TQRCompositeReport::PageCount() const
{
    // One of the two is 0: a spooled run keeps no pages, and Prepare sets the spooled count back.
    return FPrinter->PageCount() + FSpooledPages;
}

void TQRCompositeReport::Preview()
{
    Prepare();
    qrpreview::ShowPreview(FPrinter, false);
}

void TQRCompositeReport::PreviewModal()
{
    Prepare();
    qrpreview::ShowPreview(FPrinter, true);
}

void TQRCompositeReport::Print()
{
    TQRPageSpool spool;
    Run(&spool);
    FPrinter->Print(spool);
}

bool TQRCompositeReport::ExportToPDF(const QString& fileName)
{
    TQRPageSpool spool;
    Run(&spool);
    return qrexport::ExportToPDF(spool, fileName, PdfOptions(ReportTitle));
}

bool TQRCompositeReport::SavePreparedToPDF(const QString& fileName) const
{
    // Writes the pages kept by the last Prepare without running the reports again.
    return qrexport::ExportToPDF(FPrinter->Pages(), fileName, PdfOptions(ReportTitle));
}
