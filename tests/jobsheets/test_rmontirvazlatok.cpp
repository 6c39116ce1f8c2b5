// The imposition sketch print and the cover sheet of the 1 family: a job
// bag of three parts (a template with its picture, one without picture,
// none) against its golden text, the "Forma" and "Prod." figures, the cover
// sheet with its Code 128 symbol and banners, and both reached from the job
// bag's procedure variables with the print target chosen.

#include "jobbag/taska.h"
#include "jobsheets/jobsheetsinit.h"
#include "jobsheets/rmontirvazlatok.h"
#include "jobsheets/rtaskatolvenkkicsi.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrpreview.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "tests/support/printlayout.h"
#include "tests/jobsheets/lapteszt.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/golden.h"
#include "ui/guidatamodule.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "hooks/dispatchhooks.h"
#include "hooks/jobsheetshooks.h"
#include "platform/core/utf8.h"

namespace test_rmontirvazlatok {

namespace {

// The program's preview: keeps the PDF of every report shown.
class TLapElonezet : public TQRPreviewInterface {
public:
    TLapElonezet() { qrpreview::RegisterPreviewInterface(this); }
    ~TLapElonezet() override { qrpreview::RegisterPreviewInterface(nullptr); }
    QWidget* Show(TQRPrinter* Printer) override
    {
        ShowModal(Printer);
        return nullptr;
    }
    void ShowModal(TQRPrinter* Printer) override
    {
        const QString pdf = FDir.filePath(QString::number(Pdfek.size()) + L(".pdf"));
        EXPECT_TRUE(qrexport::ExportToPDF(Printer->Pages(), pdf));
        EXPECT_EQ(tvxtest::PageLayoutFaults(Printer->Pages()).join(u'\n').toStdString(), "");
        Pdfek << pdf;
    }
    QStringList Pdfek;
    QString Szoveg(int i) const { return QString::fromUtf8(lapteszt::PdfSzoveg(Pdfek.value(i))); }

private:
    QTemporaryDir FDir;
};

QString KepHex()
{
    QImage kep(400, 200, QImage::Format_RGB32);
    kep.fill(Qt::white);
    QPainter p(&kep);
    p.setPen(QPen(Qt::black, 6));
    p.drawRect(10, 10, 380, 180);
    p.drawLine(200, 10, 200, 190);
    p.end();
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    kep.save(&buf, "PNG");
    return QString::fromLatin1(b.toHex());
}

class Montirvazlatok : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().Exec(L(
            "insert into felhasznalo (kod, nev) values (950, 'Teszt Elek');"
            "insert into partner (code, company) values (701, 'Könyvkiadó Kft.');"
            "insert into gep (kod, nev) values (301, 'Speedmaster');"
            "insert into tagtip (kod, nev) values (1, 'Belív'), (2, 'Borító'), (3, 'Nincs');"
            "insert into montirvazlat (montirvazlatkod, nev, fajlnev, vagoprogram, dupla, kep) values"
            " (5, 'A4 16 old. dupla', 'a4_16d.pdf', 16, true, decode('") +
                  KepHex() +
                  L("', 'hex')), (6, 'A4 16 old.', 'a4_16.pdf', 17, false, null);"
                    "insert into taska (szam, taskaszam, cim, partner, userkod, elo, utan, utannyomas, elomemo, fsc,"
                    " fsctipus, vip, szallitas, terv) values"
                    " (40001, '5150', 'Regény', 701, 950, 'Digitális proof', 2, '5001', 'Kilövés a kiadó szerint',"
                    " true, 'nem', true, '2026-12-18', true),"
                    " (40002, '5151', 'Plakát', 701, 950, '', 0, '', null, false, '', false, null, false);"
                    "update taska set meretx = 135, merety = 210 where szam = 40001;"
                    "insert into munka (kod, taska, pld, oldal, kottipus, meretx, merety) values"
                    " (9401, 40001, 3000, 36, 'Cérnafűzött', 135, 210), (9402, 40002, 100, 1, '', 500, 700);"
                    "insert into tag (kod, munka, tipus, megj, gep, oldal, maxoldal, meretx, merety, vagottx, vagotty,"
                    " kiloves, szin1, szin2, lemez, montirvazlatkod) values"
                    " (94011, 9401, 1, '', 301, 32, 16, 135, 210, 500, 700, 0, 4, 4, 4, 5),"
                    " (94012, 9401, 1, 'Előzék', 301, 32, 16, 135, 210, 500, 700, 1, 1, 1, 2, 6),"
                    " (94013, 9401, 2, '', 301, 4, 0, 280, 210, 700, 500, 2, 4, 0, 0, 0),"
                    " (94021, 9402, 3, '', 301, 1, 1, 500, 700, 500, 700, 5, 4, 0, 0, 0);"
                    "insert into tervixszotar (kod, nev) values (73, 'Stanc');"
                    "insert into stanca (kod, nev, stanc_tul_kod) values (821, 'Plakát stanc', 73);"
                    "insert into tagstanc (tag, szerszam) values (94021, 821);"));
    }

protected:
    tvxtest::TInstallationScope FNyomda{111};
    std::unique_ptr<TGuiAdatmodul> FGui;
    QPointer<TGuiAdatmodul> FRegiGui;
    TLapElonezet FElonezet;
    void SetUp() override
    {
        FGui = std::make_unique<TGuiAdatmodul>();
        FRegiGui = GuiAdatmodul;
        GuiAdatmodul = FGui.get();
    }
    void TearDown() override
    {
        GuiAdatmodul = FRegiGui;
        DispatchHooks.NyomtatasiCelValasztasProc = nullptr;
    }
};

TEST_F(Montirvazlatok, TheSketchesOfAJobBagPrintAsTheirGoldenText)
{
    MontirvazlatNyomtatas(L("5150"), true);
    ASSERT_EQ(FElonezet.Pdfek.size(), 1);
    tvxtest::ExpectGolden(L("tests/jobsheets/golden/montirvazlat_5150.txt"), lapteszt::PdfSzoveg(FElonezet.Pdfek[0]));
    lapteszt::Vonalkodok(FElonezet.Pdfek[0], L(TVX_JOBSHEETS_PNG_DIR), L("montirvazlat_5150"));
    // The template's picture is on the page, drawn from its blob.
    QImage oldal(L(TVX_JOBSHEETS_PNG_DIR "/montirvazlat_5150.png"));
    ASSERT_FALSE(oldal.isNull());
    int sotet = 0;
    for (int y = 0; y < oldal.height(); y += 2)
        for (int x = 0; x < oldal.width(); x += 2)
            sotet += qGray(oldal.pixel(x, y)) < 60;
    EXPECT_GT(sotet, 2000) << "the sketch picture's frame";
}

TEST_F(Montirvazlatok, UnknownNumberPrintsNothing)
{
    TDialogScript script;
    MontirvazlatNyomtatas(L("9999"), true);
    EXPECT_TRUE(FElonezet.Pdfek.isEmpty());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(Montirvazlatok, FormsAndProductsOfAPart)
{
    struct TEset {
        const char* Mi;
        int Oldal, MaxOldal;
        bool Dupla;
        const char *Forma, *Prod;
    };
    const TEset esetek[] = {
        {"32 of 16, double template", 32, 16, true, "4", "1"},
        {"32 of 16", 32, 16, false, "2", "1"},
        {"4 of 16", 4, 16, false, "1", "4"},
        {"no form size", 4, 0, false, "-", "0"},
        {"no pages", 0, 8, false, "0", "1"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Mi);
        TClientDataSet d;
        d.FieldDefs().Add(L("tagoldal"), ftInteger);
        d.FieldDefs().Add(L("maxoldal"), ftInteger);
        d.FieldDefs().Add(L("dupla"), ftBoolean);
        d.CreateDataSet();
        d.Append();
        d.SetFieldValues(L("tagoldal;maxoldal;dupla"), QVariantList{e.Oldal, e.MaxOldal, e.Dupla});
        d.Post();
        EXPECT_EQ(TRMontirvazlatokForm::FormaSzoveg(&d), L(e.Forma));
        EXPECT_EQ(TRMontirvazlatokForm::ProdSzoveg(&d), L(e.Prod));
    }
}

TEST_F(Montirvazlatok, TheCoverSheetPrintsAsItsGoldenTextWithItsCode128)
{
    ASSERT_TRUE(TaskaTolvenkKicsiNyomtatas(40001, false));
    ASSERT_EQ(FElonezet.Pdfek.size(), 1);
    tvxtest::ExpectGolden(L("tests/jobsheets/golden/boritolap_5150.txt"), lapteszt::PdfSzoveg(FElonezet.Pdfek[0]));
    const QString kodok = lapteszt::Vonalkodok(FElonezet.Pdfek[0], L(TVX_JOBSHEETS_PNG_DIR), L("boritolap_5150"));
    EXPECT_TRUE(kodok.contains(L("CODE-128:5150"))) << kodok.toStdString();
    // The other job bag: no banner but the tooling one.
    ASSERT_TRUE(TaskaTolvenkKicsiNyomtatas(40002, false));
    const QString t = FElonezet.Szoveg(1);
    EXPECT_TRUE(t.contains(L("!!! STANC LAKK KLISÉ !!!"))) << t.toStdString();
    for (const char* nincs : {"FONTOS", "FSC", "5151?", "megsemmisíteni"})
        EXPECT_FALSE(t.contains(L(nincs))) << nincs;
}

// The cover sheet of a job bag with the longest texts it carries; the
// preview checks every text.
TEST_F(Montirvazlatok, TheCoverSheetPrintsLongTextsWhole)
{
    Db().Exec(L("insert into partner (code, company) values"
                " (702, 'Dél-alföldi Könyvkiadó és Nyomdaipari Kereskedelmi Kft.');"
                "insert into taska (szam, taskaszam, cim, partner, userkod, elo, utan, utannyomas, elomemo, fsc,"
                " fsctipus, vip, szallitas, terv) values (40003, '2026004512', 'A Kárpát-medence madarai és"
                " emlősei, képes határozó, második, bővített kiadás', 702, 950, 'Digitális és színhelyes proof',"
                " 2, '2025000910', 'Kilövés a kiadó szerint, a borító külön íven, a gerinc 12 mm', true,"
                " 'FSC Mix Credit', true, '2026-12-18', true);"
                "insert into munka (kod, taska, pld, oldal, kottipus, meretx, merety) values"
                " (9403, 40003, 123456, 1024, 'Cérnafűzött, keménytábla, gerincvászon', 135, 210)"));
    ASSERT_TRUE(TaskaTolvenkKicsiNyomtatas(40003, false));
    ASSERT_EQ(FElonezet.Pdfek.size(), 1);
    EXPECT_EQ(tvxtest::PdfLayoutFaults(FElonezet.Pdfek[0]).join(u'\n').toStdString(), "");
    Db().Exec(L("delete from munka where kod = 9403; delete from taska where szam = 40003;"
                "delete from partner where code = 702"));
}

TEST_F(Montirvazlatok, CoverSheetOfAnUnknownNumberSaysSo)
{
    TDialogScript script;
    script.Expect(L("Ismeretlen táskaszám!"), L("OK"));
    EXPECT_FALSE(TaskaTolvenkKicsiNyomtatas(123456, false));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_TRUE(FElonezet.Pdfek.isEmpty());
}

// The job bag's buttons reach both prints: the cover sheet's target is the
// preview, then the sketches are offered and shown.
TEST_F(Montirvazlatok, TheJobBagsProceduresReachThePrints)
{
    JobSheetsInit::Initialization();
    ASSERT_TRUE(JobSheetsHooks.MontirvazlatNyomtatasProc);
    ASSERT_TRUE(JobSheetsHooks.BoritolapNyomtatasProc);
    QStringList celok;
    DispatchHooks.NyomtatasiCelValasztasProc = [&](const QString&, bool PeldanyMutatas, int& Peldany,
                                                      bool& CsakElonezet, bool ElonezetKinalas,
                                                      TTervixEgyediTalcaInfoRec&, const QString& Felirat,
                                                      const QString& Kulcs, bool& Egyedi) {
        EXPECT_TRUE(PeldanyMutatas);
        EXPECT_TRUE(ElonezetKinalas);
        celok << Felirat + L(" ") + Kulcs;
        Peldany = 1;
        CsakElonezet = true;
        Egyedi = false;
        return true;
    };
    TDialogScript script;
    script.Expect(L("Nyomtat montírvázaltot is?"), L("Igen"));
    JobSheetsHooks.BoritolapNyomtatasProc(40001, L("5150"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    ASSERT_EQ(FElonezet.Pdfek.size(), 2);
    EXPECT_TRUE(FElonezet.Szoveg(0).contains(L("MEGRENDELŐ")));
    EXPECT_TRUE(FElonezet.Szoveg(1).contains(L("Nincs montírvázlat kiválasztva.")));
    EXPECT_EQ(celok, (QStringList{L("öntapadós Taska.Ontapados"), L("öntapadós Taska.Ontapados")}));
    // Without any sketch on the job the question is not asked.
    TDialogScript csendes;
    JobSheetsHooks.BoritolapNyomtatasProc(40002, L("5151"));
    EXPECT_TRUE(csendes.Ok()) << csendes.Report().toStdString();
    JobSheetsHooks.MontirvazlatNyomtatasProc(L("5151"));
    EXPECT_EQ(FElonezet.Pdfek.size(), 4);
}

}  // namespace

}  // namespace test_rmontirvazlatok
