// The customer-variant voucher generator on the test server, in the calling
// order of the forms that use it: a new voucher, the article check and
// price, lines, head fields and the remark, the pre-check, the save with
// its after-save steps (the voucher print previewed and read back as text,
// the unit labels asked for, the article ID sheets by the option), and each
// phase's error under its own prefix, with the variant's stock invariants.
// The print is previewed in the program's own preview window, answered by
// the dialog script; its pages are read back through a PDF.
#include "stock/documents/dmvirel.h"
#include "stock/items/stockitemsinit.h"

#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/gui/dialogs.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrprinter.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/virelbizonylatmodul.h"
#include "tests/jobsheets/nyomtatvanyteszt.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/stock/items/virelfixture.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"
#include "ui/tervixqrprevform.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/stockitemshooks.h"

namespace test_virelgenerator {

namespace {

using tvxtest::RaisedMessage;

// Widens the base fixture to what a whole save touches: a second article, a partner and a job, the
// preview window, and a recorder in place of the ID sheet hook. Options and hooks are
// process-wide, so their old values are kept in members and put back after the test.
class VirelGenerator : public virelteszt::VirelSuite {
protected:
    // SetUp inserts partner 12 and job 77 under fixed keys, and the base fixture's table list has
    // neither table, so they are listed here.
    tvxtest::TTruncateEachTest FTobbi{Db(), {"taska", "partner"}};
    TervixCommonTools::TKAdmParam FAdm = TervixCommonTools::KAdmParam;
    // Taken when the fixture is built, before SetUp swaps the hook. The replacement captures this
    // fixture, which gtest destroys after its one test, so it must not stay installed.
    std::function<void(int, bool)> FAzonositoLap = StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc;
    // The ID sheets asked for: voucher code per call.
    QList<int> FAzonositoLapok;
    // The text of each previewed print.
    QStringList FNyomatok;
    QTemporaryDir FDir;

    void SetUp() override
    {
        // Has to run first: the base inserts movement 1 and article 1, and the updates below would
        // otherwise match no row.
        VirelSuite::SetUp();
        StockItemsInit::Initialization();
        TervixQRPrevForm::Initialization();
        // Movement 1 becomes a purchase here. Article 1 gets last purchase price 3 beside its
        // settlement price 2, so the price returned shows which rule was applied; article 2 has
        // settlement price 0 and last purchase price 4.
        Db().Exec("update mozgas set beszerzes = true where kod = 1;"
                  "update cikk set ubear = 3, cimke_tipus_kod = 0 where kod = 1;"
                  "insert into cikk (kod, cikkszam, nev, x, y, suly, raktar, elszamar, ubear, dodez_ertek_tipus, me,"
                  " cimke_tipus_kod) values (2, '200002', 'Tekercs', 30, 40, 90, 0, 0, 4, 30, 'db', 0);"
                  "insert into partner (code, company) values (12, 'Ügyfél Kft.');"
                  "insert into taska (szam, taskaszam, cim, partner) values (77, 'T-0077', 'Őszi prospektus', 12)");
        StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc = [this](int Bizfo, bool) {
            FAzonositoLapok << Bizfo;
        };
    }
    void TearDown() override
    {
        TervixQRPrevForm::Finalization();
        TervixCommonTools::KAdmParam = FAdm;
        StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc = FAzonositoLap;
        VirelSuite::TearDown();
    }

    // The next window is the preview of a print: its text is kept, and it is closed.
    void Elonezet(TDialogScript& s)
    {
        // The callback runs when the window opens, not when it is scripted, so it must find the
        // fixture and its lists still alive.
        s.ExpectForm(L("Tfrm_NyomtatasiKep"), [this](TForm* f) {
            auto* w = qobject_cast<Tfrm_NyomtatasiKep*>(f);
            // Numbered by the texts already kept: the first preview writes nyomat1.pdf, the second
            // nyomat2.pdf.
            const QString pdf = FDir.filePath(QStringLiteral("nyomat%1.pdf").arg(FNyomatok.size() + 1));
            // EXPECT rather than ASSERT, because the callback returns a value and ASSERT needs a
            // void function. The chain stops at a window of another type before its printer is
            // touched.
            EXPECT_TRUE(w && w->FQRPrinter && qrexport::ExportToPDF(w->FQRPrinter->Pages(), pdf));
            FNyomatok << QString::fromUtf8(nyomtatvanyteszt::Futtat(L("pdftotext"), {L("-layout"), pdf, L("-")}));
            return TModalResult(mrOk);
        });
    }

    static QVariant Ertek(const char* Sql) { return Db().QueryValue(L(Sql)); }

    // The parameter Ertek hides the static query helper of the same name inside this body.
    static void Fej(TField* Mezo, const QVariant& Ertek)
    {
        TDataSet* f = Mezo->DataSet();
        // An insert or edit already under way is kept, so several head fields can be set in a row.
        // The record is left unposted.
        if (f->State() != dsInsert && f->State() != dsEdit)
            f->Edit();
        Mezo->SetAsVariant(Ertek);
    }

    // The article check and price of the forms, then a line of that price.
    static double Sor(TBizonylatGenerator& g, int Mozgas, int Cikk, double Menny, int Egyseg = -1,
                      QVariant Tol = QVariant(), QVariant Ig = QVariant())
    {
        std::unique_ptr<TTervixQuery> cikk(CreateTervixQuery(nullptr, L("select * from cikk where kod = :kod")));
        cikk->ParamByName(L("kod"))->SetAsInteger(Cikk);
        cikk->Open();
        double ar = 0;
        // Called before the Append, so the item dataset it receives holds just the earlier lines.
        // The price comes back through the last argument.
        dmVirel::Tetel_Cikk_Ellenorzes_Es_Ar(Mozgas, cikk.get(), g.TetelDS(), ar);
        TDataSet* t = g.TetelDS();
        t->Append();
        t->FieldByName("CIKK")->SetAsInteger(Cikk);
        t->FieldByName("NEV")->SetAsString(cikk->FieldByName(L("nev"))->AsString());
        t->FieldByName("MENNYISEG")->SetAsFloat(Menny);
        t->FieldByName("ERTEK")->SetAsFloat(ar);
        // -1 goes with an intake, where the save creates the package; an issue passes the code of
        // the package it draws from.
        t->FieldByName("egyseg_kod")->SetAsInteger(Egyseg);
        t->FieldByName("lokacio_kod")->SetAsInteger(1);
        // The default is an invalid QVariant, meaning no serials. Give both ends or neither: the
        // variant's invariants reject a package with one end null.
        t->FieldByName("sorsz_tol")->SetAsVariant(Tol);
        t->FieldByName("sorsz_ig")->SetAsVariant(Ig);
        t->Post();
        return ar;
    }
    // A purchase of 40 of article 1 (serials 1-40), checked for saving.
    static void Bevetel(TBizonylatGenerator& g)
    {
        g.Bizonylat_Alapallapot_Beallitasa(1, false);
        // The range has to be as long as the quantity: 40 - 1 + 1 = 40.
        Sor(g, 1, 1, 40, -1, 1, 40);
        Fej(g.SzallitoSzam_Mezo(), L("SZ-1"));
        // Stops short of the save, so a caller can script dialogs, install a statement hook or
        // catch the error for that step alone.
        g.Bizonylat_Elokeszitese_Menteshez();
    }
};

TEST_F(VirelGenerator, APurchaseIsSavedPreviewedLabelledAndGetsItsIdSheetWhenTheUserWantsOne)
{
    // With 2 the user is asked about the ID sheet; with 1 it is printed without a question, and
    // with 0 not at all, as the other tests show.
    TervixCommonTools::KAdmParam.kellazonosito = 2;
    // Must be read before the save: the voucher check adds the lines to this state, here 0 + 40
    // for article 1 and 0 + 12 for article 2.
    const auto elotte = keszletinvariansok::RaktarAllapot();
    TDialogScript s;
    Elonezet(s);
    s.Expect(L("Szeretne csomag címkét nyomtatni?"), L("Nem"), TDialogScript::Exact);
    s.Expect(L("Nyomtat azonosító lapot?"), L("Igen"), TDialogScript::Exact);

    TBizonylatGenerator g;
    g.Bizonylat_Alapallapot_Beallitasa(1, false);
    EXPECT_EQ(g.Mozgas_Kod_Mezo()->AsInteger(), 1);
    EXPECT_EQ(Sor(g, 1, 1, 40, -1, 1001, 1040), 2.0) << "a settlement-price article at its settlement price";
    EXPECT_EQ(Sor(g, 1, 2, 12), 4.0) << "an average-price article at its last purchase price";
    Fej(g.Kelt_Mezo(), QDate(2026, 12, 17));
    Fej(g.Taska_Kod_Mezo(), 77);
    Fej(g.Partner_Kod_Mezo(), 12);
    Fej(g.SzallitoSzam_Mezo(), L("SZ-2026/41"));
    // With true the job's number and title go in front of the text, so job 77 is set in the head
    // beforehand.
    g.Bizonylat_Megjegyzes_Legyen(L("sürgős"), true);
    EXPECT_EQ(g.Megjegyzes_Mezo()->AsString(), L("T-0077 - Őszi prospektus sürgős"));
    g.Bizonylat_Elokeszitese_Menteshez();
    g.Bizonylat_Generalasa();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();

    const int bizfo = Ertek("select max(kod) from bizfo").toInt();
    // The whole list is compared, so a second voucher would fail too. A null in a joined column
    // turns the row null and also fails.
    EXPECT_EQ(Db().QueryRows("select mozgas || '|' || taska || '|' || partner || '|' || szallito || '|' || megjegyzes"
                             " || '|' || datum::date from bizfo"),
              QStringList{L("1|77|12|SZ-2026/41|T-0077 - Őszi prospektus sürgős|2026-12-17")});
    EXPECT_EQ(Db().QueryRows("select cikk || ':' || mennyiseg || ':' || ertek from bizal order by cikk"),
              (QStringList{L("1:40:2"), L("2:12:4")}));
    // Article 2 has no serials; the coalesce turns its null range into an empty text instead of
    // losing the row.
    EXPECT_EQ(Db().QueryRows("select cikk_kod || ':' || mennyiseg || ':' || coalesce(sorsz_tol || '-' || sorsz_ig, '')"
                             " from cikk_egyseg order by cikk_kod"),
              (QStringList{L("1:40:1001-1040"), L("2:12:")}));
    // This is the fixture's own check on cikk_egyseg, not the function of the same name in
    // keszletinvariansok, which reads cikk_csomag.
    EXPECT_EQ(Megsertesek(), QStringList());
    EXPECT_EQ(keszletinvariansok::BizonylatMegsertesei(bizfo, elotte), QStringList());

    // ASSERT, because the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(FNyomatok.size(), 1) << "the voucher print is previewed once";
    const QString szoveg = FNyomatok[0];
    EXPECT_TRUE(szoveg.contains(Ertek("select szam from bizfo").toString())) << szoveg.toStdString();
    EXPECT_TRUE(szoveg.contains(L("Címke 100x50"))) << szoveg.toStdString();
    EXPECT_TRUE(szoveg.contains(L("T-0077"))) << szoveg.toStdString();
    EXPECT_EQ(FAzonositoLapok, QList<int>{bizfo});
    EXPECT_EQ(g.TetelDS()->RecordCount(), 0) << "the voucher is discarded in the module";
}

TEST_F(VirelGenerator, AnIssueIsPreviewedWithoutLabelsOrIdSheets)
{
    {
        TervixCommonTools::KAdmParam.kellazonosito = 0;
        TDialogScript s;
        Elonezet(s);
        s.Expect(L("Szeretne csomag címkét nyomtatni?"), L("Nem"), TDialogScript::Exact);
        TBizonylatGenerator g;
        Bevetel(g);
        g.Bizonylat_Generalasa();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_TRUE(FAzonositoLapok.isEmpty()) << "option 0 prints no ID sheet";
    }
    // The purchase above left exactly one package, so the query needs no condition.
    const int egyseg = Ertek("select kod from cikk_egyseg").toInt();
    // Taken after the purchase, so the issue is measured from 40: 40 - 15 = 25.
    const auto elotte = keszletinvariansok::RaktarAllapot();
    // Under this option a purchase would print its sheet, so an empty list below shows that the
    // movement decides.
    TervixCommonTools::KAdmParam.kellazonosito = 1;
    TDialogScript s;   // the preview, no question
    Elonezet(s);
    TBizonylatGenerator g;
    g.Bizonylat_Alapallapot_Beallitasa(2, false);
    // Draws serials 1-15 from the package of 1-40. The 25 left must still have a range 25 long to
    // pass the invariants.
    Sor(g, 2, 1, 15, egyseg, 1, 15);
    // With false the job is left out, and the spaces around the text are trimmed.
    g.Bizonylat_Megjegyzes_Legyen(L(" maradék "), false);
    EXPECT_EQ(g.Megjegyzes_Mezo()->AsString(), L("maradék"));
    g.Bizonylat_Elokeszitese_Menteshez();
    g.Bizonylat_Generalasa();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(FNyomatok.size(), 2);
    // value(1) gives an empty string if the second print is missing, so the check fails without
    // reading past the list.
    EXPECT_TRUE(FNyomatok.value(1).contains(L("Kiadás"))) << FNyomatok.value(1).toStdString();
    EXPECT_TRUE(FAzonositoLapok.isEmpty()) << "an issue is no purchase";
    EXPECT_EQ(Ertek("select mennyiseg from cikk_egyseg").toDouble(), 25.0);
    EXPECT_EQ(Megsertesek(), QStringList());
    EXPECT_EQ(keszletinvariansok::BizonylatMegsertesei(Ertek("select max(kod) from bizfo").toInt(), elotte),
              QStringList());
}

TEST_F(VirelGenerator, EachPhaseReportsItsErrorUnderItsOwnPrefix)
{
    // The pre-check.
    {
        TBizonylatGenerator g;
        g.Bizonylat_Alapallapot_Beallitasa(1, false);
        // The quantity 0 is accepted when the line is posted; it is the pre-check that refuses it.
        Sor(g, 1, 1, 0);
        EXPECT_EQ(RaisedMessage([&] { g.Bizonylat_Elokeszitese_Menteshez(); }),
                  L("A bizonylat mentés előkészítése során hiba történt. A hibaüzenet: "
                    "A bizonylaton szereplő tételek egyikének mennyisége 0 v. kisebb!"));
    }
    // The save, failed in its transaction: nothing is written.
    const auto ures = keszletinvariansok::Ujjlenyomat(true);
    {
        TDialogScript s;   // nothing saved, nothing shown
        TBizonylatGenerator g;
        Bevetel(g);
        // Installed after Bevetel, so it meets only the save's statements. It breaks the save at
        // the package insert, and the match ignores case.
        SetStatementHook(Conn(), [](const QString& Sql) {
            if (Sql.contains(QLatin1String("insert into cikk_egyseg"), Qt::CaseInsensitive))
                throw Exception(L("a lemez megtelt"));
        });
        const auto hiba = RaisedMessage([&] { g.Bizonylat_Generalasa(); });
        // Removed before the first ASSERT, which would leave the test at once and keep the failing
        // hook on the suite's connection.
        SetStatementHook(Conn(), nullptr);
        ASSERT_TRUE(hiba);
        EXPECT_TRUE(hiba->startsWith(L("A bizonylat mentése során hiba történt. A hibaüzenet: ")))
            << hiba->toStdString();
        EXPECT_TRUE(hiba->contains(L("a lemez megtelt"))) << hiba->toStdString();
        EXPECT_FALSE(Conn()->InTransaction());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The checksums cover the rows of every base table. Sequences are not among them, so a number
    // drawn by the failed save would not count as a difference.
    EXPECT_EQ(keszletinvariansok::Eltero(ures, keszletinvariansok::Ujjlenyomat(true)), QStringList());

    // A failing after-save step leaves the saved voucher as it is.
    TervixCommonTools::KAdmParam.kellazonosito = 1;
    // Option 1 reaches this hook without a question, so the script below expects only the preview
    // and the label question.
    StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc = [](int, bool) {
        throw Exception(L("nincs nyomtató"));
    };
    TDialogScript s;
    Elonezet(s);
    s.Expect(L("Szeretne csomag címkét nyomtatni?"), L("Nem"), TDialogScript::Exact);
    TBizonylatGenerator g;
    Bevetel(g);
    EXPECT_EQ(RaisedMessage([&] { g.Bizonylat_Generalasa(); }),
              L("A bizonylat mentése utáni műveletek során hiba történt. A hibaüzenet: nincs nyomtató"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // One voucher in all: the failed save above left none, and this one was committed before the
    // hook threw.
    EXPECT_EQ(Ertek("select count(*) from bizfo").toInt(), 1);
    EXPECT_EQ(Ertek("select raktar from cikk where kod = 1").toDouble(), 40.0);
    EXPECT_EQ(Megsertesek(), QStringList());
}

}  // namespace

}  // namespace test_virelgenerator
