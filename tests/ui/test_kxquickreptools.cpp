// The report toolkit: font fitting, shape tables, the copies prompt, the
// page exporter and its checksum, the PDF patch.

#include "ui/kxquickreptools.h"

#include "framework/kxcdstools.h"
#include "platform/db/clientdataset.h"
#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"
#include "platform/report/qrprinter.h"
#include "tests/support/qtprinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace test_kxquickreptools {

namespace {

TEST(ReportToolkit, FitQRLabelFontSizeTable)
{
    // Widths measured in the label's own font: "Nyomdaipari Kft." at 12 pt
    // is the yardstick the cases are built on.
    TQuickRep rep;
    TQRBand* band = rep.CreateBand(rbDetail);
    auto* probe = band->Add<TQRLabel>();
    probe->Font.PointSize = 12;
    const QString text = QStringLiteral("Nyomdaipari Kft.");
    const double w12 = probe->AutoSizeWidth(text);
    probe->Font.PointSize = 9;
    const double w9 = probe->AutoSizeWidth(text);

    struct TCase { const char* Name; double Width; int Min; bool Fits; int Size; };
    const TCase cases[] = {
        {"fits at the current size", w12 + 1, 6, true, 12},
        {"shrinks to the first size that fits", w9 + 0.5, 6, true, 9},
        {"minimum reached: font stays", w9 - 30, 9, false, 12},
        {"the minimum itself may fit", w9 + 0.5, 9, true, 9},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* l = band->Add<TQRLabel>();
        l->Caption = text;
        l->Font.PointSize = 12;
        l->Width = c.Width;
        EXPECT_EQ(kxquickreptools::FitQRLabelFontSize(l, c.Min), c.Fits);
        EXPECT_EQ(l->Font.PointSize, c.Size);
    }
    // A given text wins over the caption.
    auto* l = band->Add<TQRLabel>();
    l->Caption = QStringLiteral("x");
    l->Font.PointSize = 12;
    l->Width = w9 + 0.5;
    EXPECT_TRUE(kxquickreptools::FitQRLabelFontSize(l, 6, text));
    EXPECT_EQ(l->Font.PointSize, 9);

    auto* autoSized = band->Add<TQRLabel>();
    autoSized->AutoSize = true;
    try {
        kxquickreptools::FitQRLabelFontSize(autoSized, 6);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Az objektum horizontális mérete automatikus!"));
    }
    try {
        kxquickreptools::FitQRLabelFontSize(band->Add<TQRShape>(), 6);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Érvénytelen QR objektum!"));
    }
}

TEST(ReportToolkit, LayoutShapeRowTable)
{
    struct TCase {
        const char* Name; bool CenterH, CenterV; double HInset, VInset;
        Qt::Alignment Align, VAlign; QRectF SecondControl;
    };
    const TCase cases[] = {
        {"no centring, no inset", false, false, 0, 0, Qt::AlignLeft, Qt::AlignTop, QRectF(150, 20, 50, 18)},
        {"centred both ways, insets", true, true, 2, 3, Qt::AlignHCenter, Qt::AlignVCenter, QRectF(152, 23, 46, 12)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TQuickRep rep;
        TQRBand* band = rep.CreateBand(rbDetail);
        TKXQRShapeArray shapes;
        TKXQRControlArray controls;
        for (double w : {50.0, 50.0, 30.0}) {
            auto* s = band->Add<TQRShape>();
            s->Width = w;
            shapes.append(s);
            auto* l = band->Add<TQRLabel>();
            l->AutoSize = true;
            controls.append(l);
        }
        controls[2] = nullptr;   // a cell without control
        const double right = kxquickreptools::LayoutShapeRow(shapes, controls, c.CenterH, 100, 20, 18, c.CenterV,
                                                             c.HInset, c.VInset);
        EXPECT_EQ(right, 230);
        EXPECT_EQ(shapes[2]->BoundsRect(), QRectF(200, 20, 30, 18));
        EXPECT_EQ(controls[1]->BoundsRect(), c.SecondControl);
        EXPECT_EQ(controls[1]->Alignment, c.Align);
        EXPECT_EQ(controls[1]->VerticalAlignment, c.VAlign);
        EXPECT_FALSE(static_cast<TQRLabel*>(controls[0])->AutoSize);
    }
    TKXQRShapeArray one{nullptr};
    try {
        kxquickreptools::LayoutShapeRow(one, {}, false, 0, 0, 1, false, 0, 0);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A Shape és Control tömb mérete nem egyezik!"));
    }
}

TEST(ReportToolkit, ShapeTableGeneratorRulesItsCellsOnTheBand)
{
    TQuickRep rep;
    TQRBand* band = rep.CreateBand(rbColumnHeader);
    band->Height = 30;
    TKXQRShapeTableGenerator gen;
    gen.ParentBand = band;
    gen.X = 10;
    gen.Y = 4;
    gen.RowHeight = 22;
    gen.AddHeaderColumns({QStringLiteral("Megnevezés"), QStringLiteral("Mennyiség"), QStringLiteral("Ár")},
                         {200, 80, 60});
    gen.AlignColumns();
    ASSERT_EQ(gen.ColCount(), 3);
    struct TCell { QRectF Shape; QString Caption; };
    const TCell cells[] = {
        {QRectF(10, 4, 200, 22), QStringLiteral("Megnevezés")},
        {QRectF(210, 4, 80, 22), QStringLiteral("Mennyiség")},
        {QRectF(290, 4, 60, 22), QStringLiteral("Ár")},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TKXQRShapeTableGeneratorCol* col = gen.GetCols(i);
        EXPECT_EQ(col->Shape()->BoundsRect(), cells[i].Shape);
        EXPECT_EQ(col->Shape()->ParentBand(), band);
        auto* label = qobject_cast<TQRLabel*>(col->Control());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->BoundsRect(), cells[i].Shape.adjusted(1, 1, -1, -1));
        EXPECT_EQ(label->Caption, cells[i].Caption);
        EXPECT_EQ(label->Alignment, Qt::AlignHCenter);
    }
    // The printed page holds the three ruled cells with their captions in order.
    rep.Prepare();
    const TQRPageImage& page = rep.Printer()->GetPage(1);
    int rects = 0;
    for (const TQRPageOp& op : page.Ops())
        rects += op.Kind == TQRPageOp::opRect;
    EXPECT_EQ(rects, 3);
    EXPECT_EQ(page.PlainText(), QStringLiteral("Megnevezés Mennyiség Ár"));
    // A shape destroyed elsewhere is forgotten by its column.
    delete gen.GetCols(1)->Shape();
    EXPECT_EQ(gen.GetCols(1)->Shape(), nullptr);
    gen.AlignColumns();

    try {
        gen.AddHeaderColumns({QStringLiteral("a")}, {1, 2});
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Az oszlop paraméterek száma eltér!"));
    }
}

TEST(ReportToolkit, CopiesPromptTable)
{
    struct TCase {
        const char* Name; int Copies, Min, Max; const char* Proposed; const char* Answer; bool Ok;
        int Result; bool Aborts;
    };
    const TCase cases[] = {
        {"limited to the maximum, answer in range", 10, 1, 5, "5", "3", true, 3, false},
        {"answer above the maximum aborts", 10, 1, 5, "5", "7", false, 10, true},
        {"answer below the minimum aborts", 1, 2, 5, "2", "1", false, 1, true},
        {"blanks trimmed", 3, 1, 5, "3", " 4 ", true, 4, false},
        {"cancel leaves the copies", 3, 1, 5, "3", nullptr, false, 3, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TDialogScript script;
        QString proposed, caption;
        script.ExpectForm(QStringLiteral("TInputQueryForm"), [&](TForm* f) {
            caption = f->Caption();
            proposed = f->findChild<QLineEdit*>(QStringLiteral("Edit"))->text();
            if (!c.Answer)
                return mrCancel;
            f->findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(QString::fromUtf8(c.Answer));
            return mrOk;
        });
        int copies = c.Copies;
        bool ok = false, aborted = false;
        try {
            ok = kxquickreptools::PeldanyszamBekerese(copies, c.Min, c.Max);
        } catch (const EAbort&) {
            aborted = true;
        }
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(caption, QStringLiteral("Nyomtatandó példányok megadása"));
        EXPECT_EQ(proposed, QString::fromUtf8(c.Proposed));
        EXPECT_EQ(ok, c.Ok);
        EXPECT_EQ(aborted, c.Aborts);
        EXPECT_EQ(copies, c.Result);
    }
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TInputQueryForm"), [](TForm* f) {
        f->findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(QStringLiteral("öt"));
        return mrOk;
    });
    int copies = 1;
    EXPECT_THROW(kxquickreptools::PeldanyszamBekerese(copies, 1, 5), EConvertError);
    EXPECT_TRUE(script.Ok());
}

TEST(ReportToolkit, ChecksumStringOfAbc)
{
    const QString crc = TKXQRWMFExporterTool::CalcStreamCRC("abc");
    // h = ((97 rol 2) xor 98) rol 2 xor 99; no bit wraps round for three bytes.
    const quint32 h = ((97u << 2 ^ 98u) << 2) ^ 99u;
    EXPECT_EQ(crc, QStringLiteral("01290063") + QString::number(h, 16).toUpper().rightJustified(16, QLatin1Char('0')));
    EXPECT_EQ(crc.size(), 24);
    EXPECT_EQ(TKXQRWMFExporterTool::CalcStreamCRC(QByteArray()), QStringLiteral("000000000000000000000000"));
}

// A report of three pages: a counter data set printing one page per row.
struct TThreePages {
    TThreePages()
    {
        kxquickreptools::CreateCounterDataSet(&Report, 3);
        TQRBand* d = Report.CreateBand(rbDetail);
        d->ForceNewPage = true;
        auto* t = d->Add<TQRDBText>(QStringLiteral("dbKod"));
        t->SetDataSet(Report.DataSet());
        t->DataField = QStringLiteral("KOD");
        t->Font.PointSize = 20;
        auto* label = d->Add<TQRLabel>();
        label->Caption = QStringLiteral("Oldal tartalma");
        label->Top = 30;
        label->Width = 200;
    }
    TQuickRep Report;
};

TEST(ReportToolkit, PageExporterWritesAStreamOfThreePagesAndReadsThemBack)
{
    QTemporaryDir dir;
    TThreePages r;
    ASSERT_EQ(r.Report.DataSet()->RecordCount(), 3);
    TKXQRWMFExporterTool tool;
    tool.SetBaseFolder(dir.path());
    tool.GenRandomFileName();
    EXPECT_TRUE(tool.BaseFileName().startsWith(QStringLiteral("QREXPWMF")));
    EXPECT_TRUE(tool.BaseFileName().endsWith(QStringLiteral(".wmf")));
    tool.SetReport(&r.Report);
    tool.ExportIt();
    const QByteArray stream = tool.ResultAsStream();
    ASSERT_GE(stream.size(), 16);
    EXPECT_EQ(qFromLittleEndian<qint32>(stream.constData()), 3);
    EXPECT_EQ(tool.ResultCRC(), TKXQRWMFExporterTool::CalcStreamCRC(stream));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());   // page files removed

    std::vector<TQRPageImage> pages;
    TKXQRWMFExporterTool::ExtractToMetaFiles(stream, pages);
    ASSERT_EQ(pages.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pages[size_t(i)].PlainText(), QStringLiteral("%1\nOldal tartalma").arg(i + 1));
    TKXQRWMFExporterTool::ExtractToMetaFiles(QByteArray(), pages);
    EXPECT_TRUE(pages.empty());

    // The same pages give the same checksum by each method; another text another one.
    struct TMethod { const char* Name; bool Bitmap, Text; };
    for (const TMethod& m : {TMethod{"stream", false, false}, TMethod{"bitmap", true, false},
                             TMethod{"text", false, true}}) {
        SCOPED_TRACE(m.Name);
        tool.SetCRCCalcMethodWithBitmapScanning(m.Bitmap);
        tool.SetCRCCalcMethodWithTextScanning(m.Text);
        tool.ExportIt();
        const QString first = tool.ResultCRC();
        tool.ExportIt();
        EXPECT_EQ(tool.ResultCRC(), first);
        TThreePages other;
        static_cast<TQRLabel*>(other.Report.Band(rbDetail)->Controls().at(1))->Caption = QStringLiteral("Oldal tartalmA");
        tool.SetReport(&other.Report);
        tool.ExportIt();
        EXPECT_NE(tool.ResultCRC(), first);
        tool.SetReport(&r.Report);
    }
    tool.SetCRCCalcMethodWithBitmapScanning(true);
    tool.SetCRCCalcMethodWithTextScanning(true);
    EXPECT_FALSE(tool.CRCCalcMethodWithBitmapScanning());
}

TEST(ReportToolkit, CounterDataSetAndExportKinds)
{
    TQuickRep empty;
    TKXClientDataSet* ds = kxquickreptools::CreateCounterDataSet(&empty, 0);
    EXPECT_EQ(ds->RecordCount(), 0);
    EXPECT_EQ(empty.DataSet(), ds);

    QTemporaryDir dir;
    TThreePages r;
    int pages = 0;
    kxquickreptools::ExportReportToFile(&r.Report, QStringLiteral("txt"), dir.filePath(QStringLiteral("a.doc")), pages, false);
    EXPECT_EQ(pages, 3);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("a.TXT"))));
    kxquickreptools::ExportReportToFile(&r.Report, QStringLiteral("WMF"), dir.filePath(QStringLiteral("p")), pages, true);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("p003.wmf"))));
    EXPECT_EQ(r.Report.Printer()->PageCount(), 0);   // freed
    try {
        kxquickreptools::ExportReportToFile(&r.Report, QStringLiteral("PDF"), dir.filePath(QStringLiteral("x")), pages, false);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Érvénytelen szűrő!"));
    }
    QByteArray pdf = "old";
    kxquickreptools::ExportReportToPDFStream(&r.Report, pdf, true);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
}

TEST(ReportToolkit, DepersonalizePdfTable)
{
    struct TCase { const char* Name; QByteArray Source; QByteArray Expected; };
    const TCase cases[] = {
        {"dates and ids of the right length",
         "<xmp:ModifyDate>2024-05-06T07:08:09+02:00</xmp:ModifyDate><xmpMM:DocumentID>uuid:12345678-1234-1234-1234-123456789012</xmpMM:DocumentID>"
         "/Creator(QuickReports)/ModDate(D:20240506070809+02'00')",
         "<xmp:ModifyDate>2001-01-01T01:01:01+01:00</xmp:ModifyDate><xmpMM:DocumentID>uuid:f000celf-1111-4444-8888-999999999999</xmpMM:DocumentID>"
         "/Creator(QuickReports)/ModDate(D:20010101010101+01'00')"},
        {"a ModifyDate of another length stays", "<xmp:ModifyDate>2024-05-06</xmp:ModifyDate>",
         "<xmp:ModifyDate>2024-05-06</xmp:ModifyDate>"},
        {"no tags: unchanged", "%PDF-1.4 nothing", "%PDF-1.4 nothing"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QByteArray target = "x";
        kxquickreptools::DepersonalizePDF(c.Source, target);
        EXPECT_EQ(target, c.Expected);
        EXPECT_EQ(target.size(), c.Source.size());
    }
    QByteArray target = "x";
    kxquickreptools::DepersonalizePDF(QByteArray(), target);
    EXPECT_TRUE(target.isEmpty());
}

TEST(ReportToolkit, DataSetGoesToTheTextsOfTheOwnersComponents)
{
    // Two reports of three texts each ("dbA", "dbB" tag 5, "xC" on the
    // title band), both owned by the same object.
    struct TReports {
        explicit TReports(QObject* owner) : One(owner), Two(owner)
        {
            for (TQuickRep* r : {&One, &Two}) {
                TQRBand* detail = r->CreateBand(rbDetail);
                detail->Add<TQRDBText>(QStringLiteral("dbA"));
                detail->Add<TQRDBText>(QStringLiteral("dbB"))->Tag = 5;
                r->CreateBand(rbTitle)->Add<TQRDBText>(QStringLiteral("xC"));
            }
        }
        TQuickRep One, Two;
    };
    auto bound = [](const TQuickRep& r, const TDataSet* ds) {
        QStringList names;
        for (TQRPrintable* c : r.AllControls())
            if (static_cast<TQRDBText*>(c)->DataSet() == ds)
                names << c->Name();
        return names.join(u',');
    };
    enum TOwner { NoOwner, Application, Form };
    struct TCase {
        const char* Name;
        TOwner Owner;
        int Tag;
        bool DetailOnly;
        const char* Mask;
        const char* One;
        const char* Two;
    };
    const TCase cases[] = {
        {"no owner: the report itself", NoOwner, 0, false, "", "dbA,dbB,xC", ""},
        {"owned by the application: the report itself", Application, 0, false, "", "dbA,dbB,xC", ""},
        {"owned by a form: every report of the form", Form, 0, false, "", "dbA,dbB,xC", "dbA,dbB,xC"},
        {"tag filter", NoOwner, 5, false, "", "dbB", ""},
        {"parent filter", Form, 0, true, "", "dbA,dbB", ""},
        {"name mask", Form, 0, false, "db", "dbA,dbB", "dbA,dbB"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QObject form;
        QObject* owner = c.Owner == Form ? &form : c.Owner == Application ? QCoreApplication::instance() : nullptr;
        TReports reps(owner);
        TClientDataSet ds;
        kxquickreptools::AssignDataSetToQRDBTexts(&reps.One, &ds, c.Tag,
                                                  c.DetailOnly ? reps.One.Band(rbDetail) : nullptr,
                                                  QString::fromLatin1(c.Mask));
        EXPECT_EQ(bound(reps.One, &ds), QString::fromLatin1(c.One));
        EXPECT_EQ(bound(reps.Two, &ds), QString::fromLatin1(c.Two));
    }
}

TEST(ReportToolkit, PrinterLookUps)
{
    EXPECT_EQ(kxquickreptools::FindPrinterIndex(QString()), -1);
    EXPECT_EQ(kxquickreptools::FindPrinterIndex(QStringLiteral("   ")), -1);
    const QStringList fixed{QStringLiteral("Canon iR"), QStringLiteral(" HP LaserJet "), QStringLiteral("PDF")};
    const struct {
        const char* Name;
        int Index;
    } lookups[] = {
        {"hp laserjet", 1}, {"  HP LASERJET\t", 1}, {"pdf", 2}, {"Canon iR", 0},
        {"HP", -1}, {"", -1}, {"  ", -1}, {"Canon iR2", -1},
    };
    for (const auto& l : lookups) {
        SCOPED_TRACE(l.Name);
        EXPECT_EQ(kxquickreptools::FindPrinterIndex(QString::fromLatin1(l.Name), fixed), l.Index);
    }
    EXPECT_EQ(kxquickreptools::FindPrinterIndex(QStringLiteral("pdf"), QStringList()), -1);
    const QStringList names = qrprinters::PrinterNames();
    if (names.isEmpty()) {
        EXPECT_EQ(kxquickreptools::ValidPrinterIndex(3), -1);
        EXPECT_EQ(kxquickreptools::FindPrinterIndex(QStringLiteral("PDF")), -1);
        QString name = QStringLiteral("x");
        kxquickreptools::GetPrinterName(-1, name);
        EXPECT_TRUE(name.isEmpty());
        QStringList bins{QStringLiteral("x")};
        EXPECT_FALSE(kxquickreptools::GetPrinterBins(bins));
        EXPECT_TRUE(bins.isEmpty());
    } else {
        EXPECT_EQ(kxquickreptools::FindPrinterIndex(QStringLiteral(" ") + names.first().toUpper() + QStringLiteral(" ")), 0);
        EXPECT_EQ(kxquickreptools::ValidPrinterIndex(int(names.size())), 0);
    }
    TQRPrinterSettings s;
    s.PrinterIndex = 2;
    s.Duplex = true;
    s.CustomBinCode = 15;
    TKXQRPrinterSettingsRecord rec;
    kxquickreptools::StorePrinterSettings(rec, &s, false);
    s = TQRPrinterSettings();
    kxquickreptools::RestorePrinterSettings(rec);
    EXPECT_EQ(s.PrinterIndex, 2);
    EXPECT_TRUE(s.Duplex);
    EXPECT_EQ(s.CustomBinCode, 15);
    EXPECT_FALSE(rec.HasSystemPrinterIndex);
}

}  // namespace

}  // namespace test_kxquickreptools
