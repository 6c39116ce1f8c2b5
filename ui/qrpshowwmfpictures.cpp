/*
 * Prints stored page images through one shared report, one image to a detail band. ShowWMFPictures
 * collects the non-empty pages in a local vector and lends it to the report; OnNeedData tells
 * whether a page is left, the band's BeforePrint hands that page to qri_kep, and PrintTo redraws
 * its operations scaled into the output page. The report holds only pointers into the vector, so
 * they must be cleared before the vector goes.
 */
#include "ui/qrpshowwmfpictures.h"

#include "framework/frmtervixmsgdialog.h"
#include "platform/report/qrpages.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

double TQRStoredPageImage::PrintTo(TQRPageImage& page, QPointF origin, double /*bandHeight*/)
{
    const QRectF r = BoundsRect().translated(origin);
    if (!StoredPage || StoredPage->PaperSize().isEmpty())
        return Height;
    const QSizeF paper = StoredPage->PaperSize();
    // The smaller ratio lets the whole page fit, and the offset below centres it. Paper of 200 x
    // 300 in a 100 x 120 rectangle gives min(0.5, 0.4) = 0.4, so it is drawn 80 x 120 with 10 free
    // on the left and right.
    const double s = std::min(r.width() / paper.width(), r.height() / paper.height());
    const QPointF at(r.left() + (r.width() - paper.width() * s) / 2,
                     r.top() + (r.height() - paper.height() * s) / 2);
    auto map = [&](const QRectF& x) {
        return QRectF(at.x() + x.left() * s, at.y() + x.top() * s, x.width() * s, x.height() * s);
    };
    // Each operation is taken by value, so the scaling never alters the stored page and it can be
    // printed again at another size.
    for (TQRPageOp op : StoredPage->Ops()) {
        op.Rect = map(op.Rect);
        op.Font.PointSize *= s;
        op.PenWidth *= s;
        op.Radius *= s;
        page.Add(op);
    }
    return Height;
}

Tqrp_ShowWMFPictures::Tqrp_ShowWMFPictures(QObject* owner)
    : TQuickRep(owner)
{
    SetName(QStringLiteral("qrp_ShowWMFPictures"));
    Page.PaperSize = qrA4;
    Page.Orientation = poPortrait;
    Zoom = 100;
    PrevInitialMaximized = true;
    QRLoopBand1 = CreateBand(rbDetail, QStringLiteral("QRLoopBand1"));
    qri_kep = QRLoopBand1->Add<TQRStoredPageImage>(QStringLiteral("qri_kep"));
    qri_kep->Stretch = true;
    qri_kep->Center = true;
    qri_kep->KeepAspect = true;
    LayoutBand();

    BeforePrint = [this](TQuickRep*, bool&) { FSzam = 0; };
    OnNeedData = [this](QObject*, bool& MoreData) {
        MoreData = FNyomtatando && FSzam >= 0 && FSzam < int(FNyomtatando->size());
    };
    QRLoopBand1->BeforePrint = [this](TQRBand*, bool& PrintBand) {
        PrintBand = FNyomtatando && FSzam >= 0 && FSzam < int(FNyomtatando->size());
        // The counter moves on as the page is handed over, so the next OnNeedData already tests
        // the following index. With two pages it goes 0, 1, 2 and the report ends at 2.
        if (PrintBand)
            qri_kep->StoredPage = &FNyomtatando->at(FSzam++);
    };
}

Tqrp_ShowWMFPictures::~Tqrp_ShowWMFPictures() = default;

void Tqrp_ShowWMFPictures::LayoutBand()
{
    // The band takes nearly the whole print area, which leaves no room for a second picture on the
    // same page.
    QRLoopBand1->Height = PrintAreaPx().height() - 2;
    qri_kep->SetBounds(2, 2, QRLoopBand1->Width() - 4, QRLoopBand1->Height - 4);
}

namespace qrpShowWMFPictures {

Tqrp_ShowWMFPictures* ShowWMFPicturesReport()
{
    // Turns null when the application object deletes the report, so a dangling pointer is never
    // returned.
    static QPointer<Tqrp_ShowWMFPictures> report;
    if (!report)
        report = new Tqrp_ShowWMFPictures(QCoreApplication::instance());
    return report;
}

void ShowWMFPictures(const QString& Title, const std::vector<TQRPageImage>& Pictures)
{
    std::vector<TQRPageImage> pages;
    for (const TQRPageImage& p : Pictures)
        if (!p.IsEmpty())
            pages.push_back(p);
    if (pages.empty()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Nincs mit nyomtatni!"));
        return;
    }
    Tqrp_ShowWMFPictures* r = ShowWMFPicturesReport();
    r->ReportTitle = Title;
    r->FNyomtatando = &pages;
    r->FSzam = 0;
    // Declared after pages and so destroyed before it, also when Prepare or PreviewModal throws;
    // the shared report never keeps pointers to a vector that is gone.
    struct TReset {
        Tqrp_ShowWMFPictures* R;
        ~TReset()
        {
            R->FSzam = -1;
            R->FNyomtatando = nullptr;
            R->qri_kep->StoredPage = nullptr;
        }
    } reset{r};
    r->LayoutBand();
    r->Prepare();
    r->PreviewModal();
}

}  // namespace qrpShowWMFPictures
