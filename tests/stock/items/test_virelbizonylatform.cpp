// The customer-variant voucher editor offscreen on the test server: lines
// made from the package dialog (split sizes and serials), lines taken from
// chosen packages, the serial checks of "Lezár" against each other and the
// packages in stock, the change stamp, the job bag, the totals, the save
// through the generator and the checks repeated inside the save when a
// second connection changes a package after "Lezár". A PNG of the window.
#include "stock/items/variant/virelbizonylat.h"

#include "stock/documents/dmvirel.h"
#include "stock/items/stockitemsinit.h"
#include "stock/items/variant/virelbizonylatdm.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "ui/tervixqrprevform.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/stock/items/virelfixture.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>
#include "platform/core/utf8.h"

namespace test_virelbizonylatform {

namespace {

// What the package dialog is to answer: quantity, serials, split size,
// location, remark.
struct TCsomagValasz {
    // With the defaults, {30} means thirty pieces without serials, without a split, at location 1.
    // Two of the defaults are switches: a negative Bontas is the "no split" answer, and a negative
    // VartKezdo turns off the check of the starting quantity.
    TCsomagValasz(double aMenny, QVariant aTol = {}, QVariant aIg = {}, double aBontas = -1, int aLokacio = 1,
                  QString aMegj = {}, double aVartKezdo = -1)
        : Menny(aMenny), Tol(aTol), Ig(aIg), Bontas(aBontas), Lokacio(aLokacio), Megj(aMegj), VartKezdo(aVartKezdo)
    {
    }
    double Menny;
    // An empty QVariant goes into the serial field as it is and leaves it without a value, so such
    // a line reads "7,5 - -1" in Sorok.
    QVariant Tol, Ig;
    double Bontas;
    int Lokacio;
    QString Megj;
    double VartKezdo;   // the starting quantity the editor passes
};

// The fixture replaces the two modal dialogs of the editor with fakes. A test queues the answers,
// calls the button handlers directly and then reads the lines from the form's dataset, so no
// window has to be shown for most tests.
class VirelBizonylatForm_ : public virelteszt::ZarolasSuite<> {
protected:
    // Tests read these tables without a filter, such as "select kod from bizfo" or a bare
    // count(*), so rows left by an earlier test would break them. As a member this is constructed
    // before SetUp runs, which is why the rows inserted there are kept.
    tvxtest::TTruncateEachTest FUres{Db(), {"bizfo", "bizal", "bizal_csomag", "mozgas", "cikk", "cikk_egyseg",
                                            "egyseg_lokacio", "raktar", "cikkcsoport_mozgas_konyveles", "taska",
                                            "ktghely", "partner"}};
    tvxtest::TInstallationScope FNyomda{251};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    // A queue: each opening of the fake package dialog takes the front answer, and an empty queue
    // acts as a cancelled dialog.
    std::vector<TCsomagValasz> FValaszok;
    // The package codes the fake chooser hands over. Unlike FValaszok it is not used up, so it
    // stays until the test sets another list; left empty, the chooser reports a cancel.
    QStringList FValasztott;

    void SetUp() override
    {
        // This runs before the hooks are assigned below, so that nothing it registers can replace
        // the fakes.
        StockItemsInit::Initialization();
        // Expectations further down depend on these values: jel BE with sorszam 7 becomes the
        // title "Bevétel - BE7" and the number "BE0007", and elszamar 2 is the price of article
        // 1's lines. Movements 2 and 3 both take stock out; 3 differs in its taska flag, which
        // makes the job bag required.
        Db().Exec("insert into mozgas (kod, keszletmod, nev, jel, sorszam) values (1, 1, 'Bevétel', 'BE', 7),"
                  " (2, -1, 'Kiadás', 'KI', 1), (3, -1, 'Kiadás táskára', 'KT', 1);"
                  "update mozgas set taska = true where kod = 3;"
                  "insert into raktar (kod, nev, kulsos) values (1, 'Belső', false);"
                  "insert into egyseg_lokacio (kod, nev, raktar_kod) values (1, 'A-01', 1), (2, 'B-01', 1);"
                  "insert into cikk (kod, cikkszam, nev, x, y, suly, raktar, elszamar, dodez_ertek_tipus, me) values"
                  " (1, '100001', 'Címke 100x50', 100, 50, 80, 0, 2, 10, 'db'),"
                  " (2, '200002', 'Tekercs', 30, 40, 90, 0, 3, 10, 'db');"
                  "insert into partner (code, company) values (12, 'Ügyfél Kft.');"
                  "insert into taska (szam, taskaszam, cim, partner) values (77, 'T-0077', 'Őszi prospektus', 12)");
        // The fake package dialog. It fills and posts the dataset the editor passed and returns
        // the split size through the Bontas reference; the price is left as the editor set it, so
        // a line's ERTEK shows what the editor chose.
        VirelBizonylat::Uj_Egyseg_Megnyitas = [this](int, int, TDataSet* e, bool, bool, bool, double& Ar, double& Bontas,
                                                     bool, double Kezdo) {
            if (FValaszok.empty())
                return false;
            // A copy, not a reference, because the erase on the next line destroys the element.
            const TCsomagValasz v = FValaszok.front();
            FValaszok.erase(FValaszok.begin());
            if (v.VartKezdo >= 0) {
                EXPECT_DOUBLE_EQ(Kezdo, v.VartKezdo);
            }
            e->FieldByName("mennyiseg")->SetAsFloat(v.Menny);
            e->FieldByName("sorsz_tol")->SetAsVariant(v.Tol);
            e->FieldByName("sorsz_ig")->SetAsVariant(v.Ig);
            e->FieldByName("lokacio_kod")->SetAsInteger(v.Lokacio);
            e->FieldByName("megjegyzes")->SetAsString(v.Megj);
            e->Post();
            Bontas = v.Bontas;
            (void)Ar;
            return true;
        };
        VirelBizonylat::Csomagok_Kivalasztasa = [this](int, const QStringList&, int, QStringList& v) {
            v = FValasztott;
            return !v.isEmpty();
        };
    }
    // The fakes capture this fixture, which is destroyed after each test; a hook left in place
    // would call into a dead object.
    void TearDown() override
    {
        VirelBizonylat::Uj_Egyseg_Megnyitas = nullptr;
        VirelBizonylat::Csomagok_Kivalasztasa = nullptr;
        VirelBizonylat::Sorszam_Szerkesztes = nullptr;
    }

    // FormShow is called by hand because the window is not shown here. The check of Beallitas is
    // an EXPECT, as a GoogleTest ASSERT cannot be used in a function that returns a value.
    static std::unique_ptr<TVirelBizonylatForm> Szerkeszto(int Mozgas)
    {
        std::unique_ptr<TVirelBizonylatForm> f(CreateForm<TVirelBizonylatForm>(nullptr));
        EXPECT_TRUE(f->Beallitas(Mozgas, 0, false));
        f->FormShow();
        return f;
    }
    // A failed ASSERT leaves this helper but not the calling test, which then goes on with
    // whatever article the cursor is on.
    static void CikkRa(TVirelBizonylatForm& f, const char* Cikkszam)
    {
        ASSERT_TRUE(f.Cikk->Locate("cikkszam", QString::fromLatin1(Cikkszam)));
    }
    // Gives one string per line as "quantity from-to package code". The walk leaves the cursor at
    // the end and does not put it back, so a caller that reads fields afterwards calls First or
    // Locate, or has a single line.
    static QStringList Sorok(TVirelBizonylatForm& f)
    {
        QStringList r;
        TDataSet* t = f.Tetelek();
        for (t->First(); !t->Eof(); t->Next())
            r << t->FieldByName("MENNYISEG")->AsString() + " " + t->FieldByName("sorsz_tol")->AsString() + "-"
                     + t->FieldByName("sorsz_ig")->AsString() + " " + t->FieldByName("egyseg_kod")->AsString();
        return r;
    }
    // An intake of one package of article 1 booked straight through the module.
    static int Csomag(double Menny, QVariant Tol, QVariant Ig, int Cikk = 1)
    {
        Tdm_VirelBizonylat m;
        m.Uj_Bizonylat(1, 950, false);
        TDataSet* c = m.TetelDS();
        c->Append();
        c->FieldByName("CIKK")->SetAsInteger(Cikk);
        c->FieldByName("MENNYISEG")->SetAsFloat(Menny);
        c->FieldByName("ERTEK")->SetAsFloat(2);
        // The same -1 stands in the editor's own intake lines ("30 1001-1030 -1"): the package has
        // no code until the voucher is saved.
        c->FieldByName("egyseg_kod")->SetAsInteger(-1);
        c->FieldByName("lokacio_kod")->SetAsInteger(1);
        c->FieldByName("sorsz_tol")->SetAsVariant(Tol);
        c->FieldByName("sorsz_ig")->SetAsVariant(Ig);
        c->Post();
        m.Bizonylat_Mentese(true, -1, -1, QString());
        // The highest code belongs to the package just booked, provided codes grow and no other
        // connection inserts in between.
        return Db().QueryValue("select max(kod) from cikk_egyseg").toInt();
    }
    // Lezár with the messages expected (none: it closes with OK).
    static TModalResult Lezar(TVirelBizonylatForm& f, const QStringList& Uzenetek = {})
    {
        // The expected boxes are registered before the click, because the handler raises them
        // while it is still running.
        TDialogScript s;
        for (const QString& u : Uzenetek)
            s.Expect(u, "OK", TDialogScript::Exact);
        // The same form is closed several times in some tests. Without this reset an mrOk from an
        // earlier call would still stand when the next one is refused, and the mrNone expectation
        // would fail.
        f.SetModalResult(mrNone);
        f.btnLezarClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        return f.ModalResult();
    }
};

// One dialog answer can give several lines. 100 pieces split by 30 give three lines of 30 and a
// rest of 10, each range starting one after the previous end: 1001-1030, 1031-1060, 1061-1090,
// 1091-1100. A split size above the quantity leaves one line, and so does no split.
TEST_F(VirelBizonylatForm_, IntakeIsSplitIntoPackagesWithFollowingSerials)
{
    struct Eset {
        const char* Nev;
        double Menny, Bontas;
        QVariant Tol, Ig;
        QStringList Vart;
    } esetek[] = {
        {"100 by 30 from 1001", 100, 30, 1001, 1100,
         {"30 1001-1030 -1", "30 1031-1060 -1", "30 1061-1090 -1", "10 1091-1100 -1"}},
        {"split above the quantity", 20, 50, 1, 20, {"20 1-20 -1"}},
        {"no split, no serials", 7.5, -1, {}, {}, {"7,5 - -1"}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        auto f = Szerkeszto(1);
        CikkRa(*f, "100001");
        FValaszok = {{e.Menny, e.Tol, e.Ig, e.Bontas, 2, "új"}};
        f->btnFelveszClick();
        EXPECT_EQ(Sorok(*f), e.Vart);
        TDataSet* t = f->Tetelek();
        // Sorok has left the cursor at the end, so the first line is fetched again. Its location
        // name comes from code 2 in the answer, not from the default 1.
        t->First();
        EXPECT_EQ(t->FieldByName("lokacio_nev")->AsString(), "B-01");
        EXPECT_EQ(t->FieldByName("Cikkszam")->AsString(), "100001");
        EXPECT_DOUBLE_EQ(t->FieldByName("ERTEK")->AsFloat(), 2) << "the article's price";
    }
}

// The first two ranges share just the number 10, which is enough for a refusal. With 10-20
// replaced by 11-20 the ranges touch without a common number and pass.
TEST_F(VirelBizonylatForm_, LezarRefusesOverlappingRangesOfOneArticleEndsIncluded)
{
    auto f = Szerkeszto(1);
    CikkRa(*f, "100001");
    FValaszok = {{10, 1, 10}, {11, 10, 20}};
    f->btnFelveszClick();
    f->btnFelveszClick();
    EXPECT_EQ(Lezar(*f, {L("Ütköző sorszám tartományok: (1-10) és (10-20)!")}), mrNone);
    TDataSet* t = f->Tetelek();
    // An ASSERT, because the Delete that follows would remove the wrong line if the cursor had not
    // moved.
    ASSERT_TRUE(t->Locate("sorsz_tol", 10));
    t->Delete();
    FValaszok = {{10, 11, 20}};
    f->btnFelveszClick();
    // Another article may use the same numbers.
    CikkRa(*f, "200002");
    FValaszok = {{10, 1, 10}};
    f->btnFelveszClick();
    EXPECT_EQ(Sorok(*f).size(), 3);
    EXPECT_EQ(Lezar(*f), mrOk);
}

TEST_F(VirelBizonylatForm_, RangesAreCheckedAgainstThePackagesInStock)
{
    const int p = Csomag(100, 1, 100);
    const int masik = Csomag(26, 95, 120);
    // Moves the second package from 95-120 to 121-146, still 26 numbers, so that it is clear of
    // 1-100 and the first Lezár finds no clash.
    Db().Exec(QStringLiteral("update cikk_egyseg set sorsz_tol = 121, sorsz_ig = 146 where kod = %1").arg(masik));
    auto f = Szerkeszto(2);
    CikkRa(*f, "100001");
    FValasztott = {QString::number(p)};
    // The answer carries no serials, so the editor takes them from the start of the package: 30
    // pieces of 1-100 become 1-30. The last argument checks that the dialog is offered the whole
    // package, 100, as its starting quantity.
    FValaszok = {{30, {}, {}, -1, 1, {}, 100}};
    f->btnFelveszClick();
    EXPECT_EQ(Sorok(*f), (QStringList{QStringLiteral("30 1-30 %1").arg(p)}));
    TDataSet* t = f->Tetelek();
    // The r_ fields hold the range that remains in the package after the line is taken out.
    EXPECT_EQ(t->FieldByName("r_sorsz_tol")->AsString() + "-" + t->FieldByName("r_sorsz_ig")->AsString(), "31-100");
    EXPECT_EQ(Lezar(*f), mrOk) << "the part that stays does not clash with its own package";
    // Back to 95-120. The line itself, 1-30, does not meet that range; the remainder 31-100 does,
    // in 95-100. So the refusal shows that the part left in stock is checked too.
    Db().Exec(QStringLiteral("update cikk_egyseg set sorsz_tol = 95, sorsz_ig = 120 where kod = %1").arg(masik));
    EXPECT_EQ(Lezar(*f, {QStringLiteral("Már létezik csomag (kódja: %1) átfedő sorszám tartománnyal (95-120)!").arg(masik)}),
              mrNone);
}

TEST_F(VirelBizonylatForm_, IncompleteRangesAreRefused)
{
    auto f = Szerkeszto(1);
    CikkRa(*f, "100001");
    FValaszok = {{10, 1, 10}};
    f->btnFelveszClick();
    TDataSet* t = f->Tetelek();
    t->Edit();
    // One end of the range is now empty while the other still holds 1, which counts as incomplete
    // rather than as a line without serials.
    t->FieldByName("sorsz_ig")->Clear();
    t->Post();
    EXPECT_EQ(Lezar(*f, {L("A sorszám kitöltés hiányos!")}), mrNone);
    t->Edit();
    // -5 to 4 is ten numbers, the same as the quantity, so the sign is the one thing wrong with
    // this range.
    t->FieldByName("sorsz_tol")->SetAsLargeInt(-5);
    t->FieldByName("sorsz_ig")->SetAsLargeInt(4);
    t->Post();
    EXPECT_EQ(Lezar(*f, {L("Hibás (negatív) sorszám!")}), mrNone);
}

TEST_F(VirelBizonylatForm_, APackageChangedSinceItWasChosenStopsLezarWithBothStamps)
{
    const int p = Csomag(100, 1, 100);
    auto f = Szerkeszto(2);
    CikkRa(*f, "100001");
    FValasztott = {QString::number(p)};
    FValaszok = {{30}};
    f->btnFelveszClick();
    // The pattern has milliseconds because the message prints both stamps in this form. The value
    // is read before the update below overwrites it.
    const QString regi =
        Db().QueryValue(QStringLiteral("select to_char(modositva, 'YYYY.MM.DD HH24:MI:SS.MS') from cikk_egyseg where kod = %1")
                            .arg(p));
    // Only the stamp changes, not the quantity or the serials, so the refusal rests on modositva
    // alone.
    Db().Exec(QStringLiteral("update cikk_egyseg set modositva = '2031-02-03 04:05:06.789' where kod = %1").arg(p));
    EXPECT_EQ(Lezar(*f, {QStringLiteral("Az adott csomag (kódja: %1) már megváltozott a felvitel kezdete óta. \r\n(Az eredeti"
                                        " időbélyeg eltér az aktuálistól: %2 <> 2031.02.03 04:05:06.789)\r\nKérem, vegye fel"
                                        " újra!")
                             .arg(p)
                             .arg(regi)}),
              mrNone);
    // A deleted package has no stamp to compare and gets a message of its own.
    Db().Exec(QStringLiteral("delete from cikk_egyseg where kod = %1").arg(p));
    EXPECT_EQ(Lezar(*f, {QStringLiteral("Az adott csomag (kódja: %1) már nem található. Kérem, ellenőrizze!").arg(p)}),
              mrNone);
}

TEST_F(VirelBizonylatForm_, JobBagIsAskedOnlyWhenTheMovementWantsOne)
{
    // One package serves both rounds, since neither round saves and its stock and stamp stay as
    // they are.
    const int p = Csomag(10, {}, {});
    for (int mozgas : {2, 3}) {
        SCOPED_TRACE(mozgas);
        auto f = Szerkeszto(mozgas);
        // isVisibleTo tells whether the panel would be seen if the form were shown. isVisible
        // would be false for both movements, because the form is not on the screen.
        EXPECT_EQ(f->wTaska->isVisibleTo(f.get()), mozgas == 3);
        CikkRa(*f, "100001");
        FValasztott = {QString::number(p)};
        FValaszok = {{1}};
        f->btnFelveszClick();
        if (mozgas == 2) {
            EXPECT_EQ(Lezar(*f), mrOk);
            continue;
        }
        EXPECT_EQ(Lezar(*f, {L("A táskaszám megadása kötelező!")}), mrNone);
        f->edTaska->setText("T-9999");
        // Setting the text does not leave the field, so the exit handler that looks the number up
        // is called by hand.
        f->TaskaExit();
        EXPECT_EQ(Lezar(*f, {L("Ismeretlen táskaszám!")}), mrNone);
        f->edTaska->setText("T-0077");
        f->TaskaExit();
        // The header stores the key szam, 77, not the typed number T-0077; the remark is put
        // together from that number and the title of the bag.
        EXPECT_EQ(f->Fej()->FieldByName("taska")->AsInteger(), 77);
        EXPECT_EQ(f->Fej()->FieldByName("megjegyzes")->AsString().trimmed(), L("T-0077 - Őszi prospektus"));
        EXPECT_EQ(Lezar(*f), mrOk);
    }
}

// The ranges 1-10 and 20-24 leave out 11-19, and this gap brings the "[!]" after the article and
// the error text in front. The sums are 10 + 5 = 15,00 and 2,50, together 17.5 over three lines in
// the one unit both articles use.
TEST_F(VirelBizonylatForm_, TotalsByArticleAndUnitWithTheContinuityMark)
{
    auto f = Szerkeszto(1);
    CikkRa(*f, "100001");
    FValaszok = {{10, 1, 10}, {5, 20, 24}};
    f->btnFelveszClick();
    f->btnFelveszClick();
    CikkRa(*f, "200002");
    FValaszok = {{2.5}};
    f->btnFelveszClick();
    // Just the start and the end of the text are compared; what stands between 200002 and its sum
    // is left open.
    EXPECT_TRUE(f->lInfo->text().startsWith(L("!!! HIBA !!! 100001[!] = 15,00; 200002"))) << f->lInfo->text().toStdString();
    EXPECT_TRUE(f->lInfo->text().endsWith(L(" = 2,50"))) << f->lInfo->text().toStdString();
    EXPECT_FALSE(f->memoInfo->toPlainText().isEmpty());
    EXPECT_EQ(f->c_cikksum->RecordCount(), 2);
    EXPECT_EQ(f->c_summe->RecordCount(), 1);
    EXPECT_EQ(f->c_summe->FieldByName("CSDB")->AsInteger(), 3);
    EXPECT_DOUBLE_EQ(f->c_summe->FieldByName("MENNYISEG")->AsFloat(), 17.5);
    f->btnTeljesTorlesClick();
    EXPECT_EQ(f->lInfo->text(), QString());
}

// The whole round: the editor opened, lines added, closed and saved by the
// generator; the stock invariants of the booking.
TEST_F(VirelBizonylatForm_, EditorOpenedClosedAndSaved)
{
    // The stock before the booking must be taken here, as the invariants at the end compare the
    // saved voucher with it.
    const auto elotte = keszletinvariansok::RaktarAllapot();
    FValaszok = {{100, 1001, 1100, 30}};
    TervixQRPrevForm::Initialization();
    TDialogScript s;
    // This callback runs inside Bizonylat_Szerkesztese while the editor is open, so it does the
    // user's part and hands back the result that btnLezarClick has set.
    s.ExpectForm("TVirelBizonylatForm", [&](TForm* w) {
        auto* f = qobject_cast<TVirelBizonylatForm*>(w);
        EXPECT_EQ(f->windowTitle(), L("Bevétel - BE7"));
        EXPECT_TRUE(VirelBizonylat::Szerkeszto_Lathato());
        f->Cikk->Locate("cikkszam", "100001");
        f->btnFelveszClick();
        f->btnLezarClick();
        return f->ModalResult();
    });
    // The generator shows the saved voucher.
    s.ExpectForm("Tfrm_NyomtatasiKep", [](TForm*) { return TModalResult(mrOk); });
    EXPECT_TRUE(VirelBizonylat::Bizonylat_Szerkesztese(1, 0, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_FALSE(VirelBizonylat::Szerkeszto_Lathato());
    const int fej = Db().QueryValue("select kod from bizfo").toInt();
    EXPECT_EQ(Db().QueryValue("select szam from bizfo"), "BE0007");
    // The split lines become packages in the order of the lines, and the article's stock checked
    // below is their sum, 30 + 30 + 30 + 10 = 100.
    EXPECT_EQ(Db().QueryRows("select mennyiseg || ' ' || sorsz_tol || '-' || sorsz_ig from cikk_egyseg order by kod"),
              (QStringList{"30 1001-1030", "30 1031-1060", "30 1061-1090", "10 1091-1100"}));
    EXPECT_EQ(keszletinvariansok::BizonylatMegsertesei(fej, elotte), QStringList());
    EXPECT_EQ(Db().QueryValue("select raktar from cikk where kod = 1"), "100");
    TervixQRPrevForm::Finalization();
}

// Another workstation changes the chosen package after "Lezár" passed and
// before the save: the save repeats the check under its article lock and
// refuses; nothing is booked.
TEST_F(VirelBizonylatForm_, StaleStampAfterLezarIsCaughtInsideTheSave)
{
    const int p = Csomag(100, 1, 100);
    // The second connection plays the other workstation, so its update is not part of the session
    // that saves.
    auto masik = Db().Connect();
    auto f = Szerkeszto(2);
    CikkRa(*f, "100001");
    FValasztott = {QString::number(p)};
    FValaszok = {{30}};
    f->btnFelveszClick();
    // Lezár has to pass first; otherwise the refusal below would not show that the save checks for
    // itself.
    ASSERT_EQ(Lezar(*f), mrOk);
    // clock_timestamp() is the time of the call, not the start of the transaction, so the stamp
    // differs from the one the editor read.
    masik->ExecSQL(QStringLiteral("update cikk_egyseg set mennyiseg = 60, modositva = clock_timestamp() where kod = %1")
                       .arg(p));
    const auto msg = tvxtest::RaisedMessage([&] { f->Mentes(); });
    ASSERT_TRUE(msg.has_value());
    // The message is wrapped twice on its way out, by the save and by the booking inside it. The
    // comparison stops before the stamps, which differ from run to run.
    EXPECT_TRUE(msg->startsWith(QStringLiteral("A bizonylat mentése során hiba történt. A hibaüzenet: A bizonylat rögzítése"
                                               " során hiba történt! A hibaüzenet: Az adott csomag (kódja: %1) már"
                                               " megváltozott")
                                    .arg(p)))
        << msg->toStdString();
    // The one header is the intake made by Csomag. The quantity stays at the other workstation's
    // 60, and the counter of movement 2 still stands at 1, so the refused save used up no number.
    EXPECT_EQ(Db().QueryValue("select count(*) from bizfo"), "1");
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select mennyiseg from cikk_egyseg where kod = %1").arg(p)), "60");
    EXPECT_EQ(Db().QueryValue("select sorszam from mozgas where kod = 2"), "1");
}

// A package with an overlapping range booked by another workstation after
// "Lezár": the save's own overlap check under the lock refuses the voucher.
TEST_F(VirelBizonylatForm_, OverlapBookedByAnotherWorkstationAfterLezarIsCaughtInsideTheSave)
{
    auto f = Szerkeszto(1);
    CikkRa(*f, "100001");
    FValaszok = {{10, 501, 510}};
    f->btnFelveszClick();
    ASSERT_EQ(Lezar(*f), mrOk);
    auto masik = Db().Connect();
    // 508-512 meets the line's 501-510 in three numbers, 508 to 510. No voucher was booked in this
    // test before, so the header count at the end must be 0.
    masik->ExecSQL("insert into cikk_egyseg (cikk_kod, mennyiseg, eredeti_mennyiseg, sorsz_tol, sorsz_ig)"
                   " values (1, 5, 5, 508, 512)");
    const auto msg = tvxtest::RaisedMessage([&] { f->Mentes(); });
    ASSERT_TRUE(msg.has_value());
    EXPECT_TRUE(msg->contains(L("átfedő sorszám tartománnyal (508-512)!"))) << msg->toStdString();
    EXPECT_EQ(Db().QueryValue("select count(*) from bizfo"), "0");
}

TEST_F(VirelBizonylatForm_, ArticleSearchByNumberAndByName)
{
    Db().Exec("insert into cikk (kod, cikkszam, nev, dodez_ertek_tipus, elszamar) values"
              " (3, '100101', 'Alma tekercs', 10, 1), (4, '300003', 'Körte címke', 10, 1)");
    auto f = Szerkeszto(1);
    f->cbKeresesMod->setCurrentIndex(0);
    // "1001" fits the start of 100101 but not of 100001, so the search has to move off the first
    // article.
    f->edKereses->setText("1001");
    f->KeresesSzovegValtozas();
    EXPECT_EQ(f->Cikk->FieldByName("cikkszam")->AsString(), "100101");
    EXPECT_EQ(f->KeresoMezo(), "CIKKSZAM");
    f->cbKeresesMod->setCurrentIndex(1);
    f->chkNevElejen->setChecked(true);
    f->edKereses->setText(L("kört"));
    f->KeresesSzovegValtozas();
    EXPECT_EQ(f->Cikk->FieldByName("cikkszam")->AsString(), "300003") << "start of the name, any case";
    // The handler takes the key by reference and sets it to 0 once it has dealt with it, so the
    // edit does not act on it again.
    int k = Qt::Key_Up;
    f->KeresesBillentyu(k);
    EXPECT_EQ(k, 0);
    // On leaving the search box the typed fragment is replaced by the full name of the article
    // found.
    f->KeresesElhagyasa();
    EXPECT_EQ(f->edKereses->text(), f->Cikk->FieldByName("nev")->AsString());
}

TEST_F(VirelBizonylatForm_, WindowPng)
{
    auto f = Szerkeszto(1);
    CikkRa(*f, "100001");
    FValaszok = {{100, 1001, 1100, 30, 2, "raklap"}};
    f->btnFelveszClick();
    f->resize(1200, 800);
    // The window is shown before the grab so that it is laid out at the size set above.
    f->Show();
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/virelbizonylat.png");
    // QPixmap::save does not create missing folders.
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(f->grab().save(path));
    // The picture is read back from the disk. A missing or broken file gives a null image with
    // width 0, which fails the next check.
    const QImage kep(path);
    EXPECT_GE(kep.width(), 1000);
    f->Hide();
}

}  // namespace

}  // namespace test_virelbizonylatform
