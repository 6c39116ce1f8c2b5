/*
 * Prints QR labels, one page for each row of the label query. TaskaQRCimkeNyomtatas checks the
 * numbers, opens the query and hands it to TaskaQRCimkeRiport, which ties it to a short-lived
 * Tfra_RMorvakQR16127 and prints or previews. Before each page DetailBand1BeforePrint composes the
 * code text with QRSzoveg and fills the two visible labels from that same text, so print and code
 * cannot differ.
 */
#include "jobsheets/rmorvakqr16127.h"

#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <memory>

namespace {

QString QRLbl(const char* s) { return QString::fromUtf8(s); }

// No dataset, an unknown field and a null value all give an empty string. The label query joins
// munka with a left join, so a job bag without such a row still gets a label, with empty copies
// and extent.
QString QRMezo(TDataSet* d, const char* n)
{
    TField* f = d ? d->FindField(QRLbl(n)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

// A label turned to read upwards, centred in its box.
TQRLabel* QRFelfele(TQRBand* Band, const char* Nev, double X, double W, double Meret)
{
    auto* l = Band->Add<TQRLabel>(QRLbl(Nev));
    // The box runs the band's full height less 20 at either end, so the band's height must be set
    // before this is called.
    l->SetBounds(X, 20, W, Band->Height - 40);
    l->Angle = 90;
    l->Font.PointSize = Meret;
    l->Alignment = Qt::AlignHCenter;
    l->VerticalAlignment = Qt::AlignVCenter;
    return l;
}

}  // namespace

Tfra_RMorvakQR16127::Tfra_RMorvakQR16127(QObject* AOwner) : QObject(AOwner)
{
    QuickRep1 = new TQuickRep(this);
    QuickRep1->SetName(QRLbl("QuickRep1"));
    QuickRep1->ReportTitle = QRLbl("Táska címke");
    QuickRep1->Page.PaperSize = qrCustom;
    QuickRep1->Page.Width = 108;
    QuickRep1->Page.Length = 150;
    QuickRep1->Page.LeftMargin = QuickRep1->Page.RightMargin = 0;
    QuickRep1->Page.TopMargin = QuickRep1->Page.BottomMargin = 0;

    // The band fills the page, so its frame is the page's frame too.
    DetailBand1 = QuickRep1->CreateBand(rbDetail, QRLbl("DetailBand1"));
    // The print area depends on the paper size and margins, which is why these are set first.
    DetailBand1->Height = QuickRep1->PrintAreaPx().height();
    DetailBand1->Frame.SetAll(true);
    DetailBand1->Frame.Width = 2;
    DetailBand1->BeforePrint = [this](TQRBand*, bool& p) { DetailBand1BeforePrint(p); };

    const double w = DetailBand1->Width(), h = DetailBand1->Height;
    const double oldal = 250;
    // The code sits in the middle of the band, and the shape around it is 6 larger on each side.
    // The two labels share what is left: one ends 14 before the code, the other starts 14 after
    // it.
    const double x = (w - oldal) / 2, y = (h - oldal) / 2;
    QRShape1 = DetailBand1->Add<TQRShape>(QRLbl("QRShape1"));
    QRShape1->SetBounds(x - 6, y - 6, oldal + 12, oldal + 12);
    Barcode2D_QRCode1 = DetailBand1->Add<TQRBarcode>(QRLbl("Barcode2D_QRCode1"));
    Barcode2D_QRCode1->Symbology = 58;   // QR Code
    Barcode2D_QRCode1->ShowText = false;
    // The text declares itself UTF-8, so that a reader need not guess.
    Barcode2D_QRCode1->Eci = 26;
    Barcode2D_QRCode1->SetBounds(x, y, oldal, oldal);

    lblTaskaszam = QRFelfele(DetailBand1, "lblTaskaszam", 8, x - 22, 22);
    lblCim = QRFelfele(DetailBand1, "lblCim", x + oldal + 14, w - (x + oldal + 14) - 8, 10);
}

Tfra_RMorvakQR16127::~Tfra_RMorvakQR16127() = default;

// Number "2024/15", title "A;B", 500 copies and extent 32 give
// "#2024/15;Cím;A,B;Példány;500;Terjedelem;32". DetailBand1BeforePrint picks its labels from this
// text by position, so the order of the fields must not change alone.
QString Tfra_RMorvakQR16127::QRSzoveg(const QString& Taskaszam, const QString& Cim, const QString& Pld,
                                      const QString& Oldal)
{
    // Both texts lose their ";" so that the code keeps its seven fields.
    const QString tsz = QString(Taskaszam).replace(QLatin1Char(';'), QLatin1Char(',')).left(10);
    const QString cim = QString(Cim).replace(QLatin1Char(';'), QLatin1Char(',')).left(20);
    return QRLbl("#") + tsz + QRLbl(";Cím;") + cim + QRLbl(";Példány;") + Pld.left(20) + QRLbl(";Terjedelem;")
        + Oldal.left(20);
}

void Tfra_RMorvakQR16127::DetailBand1BeforePrint(bool&)
{
    TDataSet* d = QuickRep1->DataSet();
    const QString kod = QRSzoveg(QRMezo(d, "taskaszam"), QRMezo(d, "cim"), QRMezo(d, "pld"), QRMezo(d, "oldal"));
    Barcode2D_QRCode1->Text = kod;
    // The labels show what the code carries.
    const QStringList mezok = kod.split(QLatin1Char(';'));
    // Field 0 is the number behind its "#", field 2 the title, here already shortened and with
    // commas for semicolons.
    lblTaskaszam->Caption = mezok.value(0).mid(1);
    lblCim->Caption = mezok.value(2);
}

namespace RMorvakQR16127 {

QString CimkeSQL()
{
    // The numbers are bound as one integer array, never joined into the text.
    return QRLbl("select  taska.taskaszam, taska.cim, munka.pld, munka.oldal  from taska "
                 " left join munka on munka.taska = taska.szam "
                 " where szam = any(cast(:szamok as integer[])) order by taskaszam");
}

void TaskaQRCimkeNyomtatas(const QStringList& Szamok, bool Nyomtat)
{
    if (Szamok.isEmpty())
        return;
    // All the numbers are parsed before the query is created, so one bad entry raises the error
    // and no label is printed at all. The texts " 7" and "12" become the array literal "{7,12}";
    // only re-rendered integers reach it.
    QStringList tomb;
    for (const QString& s : Szamok) {
        bool ok = false;
        const int szam = s.trimmed().toInt(&ok);
        if (!ok)
            throw EConvertError(QRLbl("Érvénytelen táska belső szám: ") + s);
        tomb.append(QString::number(szam));
    }
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, CimkeSQL()));
    q->ParamByName(QRLbl("szamok"))->SetAsString(QRLbl("{") + tomb.join(QLatin1Char(',')) + QRLbl("}"));
    q->Open();
    TaskaQRCimkeRiport(q.get(), Nyomtat);
}

void TaskaQRCimkeRiport(TDataSet* Query, bool Nyomtat)
{
    // Freed on every way out, an error of the print included.
    Tfra_RMorvakQR16127 fra;
    // fra and, in the caller, the query are destroyed on return, so the preview has to be the
    // modal one.
    fra.QuickRep1->SetDataSet(Query);
    fra.QuickRep1->ReportTitle = QRLbl("Táska címke");
    if (Nyomtat)
        fra.QuickRep1->Print();
    else
        kxquickreptools::PreviewReportModal(fra.QuickRep1);
}

}  // namespace RMorvakQR16127
