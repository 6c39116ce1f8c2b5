// Securities on the test server: the serial end from the quantity and the
// merge, the next free serial of a value article and mark, the security
// dialog (value article chosen and copied, the serial proposed after a
// question, the end set at OK), and the customer's value articles (new
// ones take the partner, a used one is never deleted, OK on an empty list);
// the used ranges of a value article across job bags; the securities sheet
// from the job-bag info window's button.
#include "finishedgoods/ecikkekform.h"
#include "finishedgoods/finishedgoodsinit.h"
#include "finishedgoods/recikk.h"
#include "finishedgoods/sorszamokform.h"

#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "jobbag/taskainfo.h"
#include "platform/gui/dialogs.h"
#include "tests/support/pdfpreview.h"
#include "tests/support/szovegelonezet.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include "platform/core/utf8.h"

namespace test_ertekpapir {

namespace {

// The tests share three value articles, two of partner 70 and one of 71, and three securities.
// Article 1 is used with marks A and B, article 2 with A, and article 3 is unused.
class Ertekpapirok : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // The rows have fixed keys so the tests can name them. Both sequences are then moved to
        // 10, so rows added through the dialogs get keys from 11 and cannot collide with 1 to 3.
        Conn()->ExecSQL(L("delete from ertekpapir; delete from ecikk;"
                          "insert into ecikk (kod, partner, cim, isin, alapcimlet, dev) values"
                          " (1, 70, 'Törzsrészvény', 'HU0000123456', 1000, 'HUF'),"
                          " (2, 70, 'Kötvény 2030', 'HU0000654321', 10000, 'HUF'), (3, 71, 'Más cég', '', 1, 'EUR');"
                          "insert into ertekpapir (kod, taska, ecikk, cim, db, sorjel, sorszamtol, sorszamig) values"
                          " (1, 55, 1, 'Törzsrészvény', 1000, 'A', 1, 1000), (2, 56, 1, 'Törzsrészvény', 50, 'B', 1, 50),"
                          " (3, 57, 2, 'Kötvény 2030', 3000, 'A', 1, 3000);"
                          "select setval('ecikk_kod_seq', 10); select setval('ertekpapir_kod_seq', 10)"));
    }
    // Ends each row with a line end, so the rows "a" and "b" give "a\nb\n". An empty result gives
    // an empty string and not a lone line end.
    static std::string R(const QString& Sql)
    {
        const QStringList r = Db().QueryRows(Sql);
        return r.isEmpty() ? std::string() : (r.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString();
    }
    // Opens an editable query on the securities that meet the condition; the caller owns it. The
    // condition goes into the statement as it stands, so it has to be valid SQL. The key column
    // and its sequence are passed along for rows added later.
    static std::unique_ptr<TTervixQuery> Ertekpapir(const QString& Feltetel)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from ertekpapir where ") + Feltetel,
                                                          true, L("kod"), L("ertekpapir_kod_seq")));
        q->Open();
        return q;
    }
};

TEST(ErtekpapirSorszam, TheEndCountsTheMergedSerialsFromTheStart)
{
    const struct {
        int Db;
        // The serials are 64-bit because they can pass the 32-bit range, as the last case does.
        qint64 Osszevonas, Tol, Vart;
    } esetek[] = {{1000, 0, 1, 1000}, {1000, 5, 1, 5000}, {10, 1, 101, 110}, {0, 0, 7, 6},
                  {3, 2, 4294967296LL, 4294967301LL}};
    for (const auto& e : esetek)
        EXPECT_EQ(VirelEpapir::SorszamVege(e.Db, e.Osszevonas, e.Tol), e.Vart) << e.Db << " x " << e.Osszevonas;
}

TEST_F(Ertekpapirok, TheNextSerialSkipsOnlyTheSameArticleAndMark)
{
    // The highest end with the same article and mark is raised by one: article 1 gives 1001 for A
    // and 51 for B, and a mark not used yet starts at 1. Kod names the security being edited,
    // whose own range is left out. With Kod 1 the range 1-1000 drops out, so the answer is 1
    // again; 0 matches no row.
    const struct {
        int Ecikk;
        const char* Jel;
        int Kod;
        qint64 Vart;
    } esetek[] = {{1, "A", 0, 1001}, {1, "B", 0, 51}, {1, "C", 0, 1}, {2, "A", 0, 3001},
                  {3, "A", 0, 1},    {1, "A", 1, 1}};
    for (const auto& e : esetek)
        EXPECT_EQ(VirelEpapir::KovetkezoSorszam(e.Ecikk, L(e.Jel), e.Kod), e.Vart)
            << e.Ecikk << e.Jel << " own " << e.Kod;
}

TEST_F(Ertekpapirok, TheUsedRangesOfAValueArticleListItsSecuritiesAcrossJobBags)
{
    // The securities point to job bags 55 to 57, so these get rows of their own for the list.
    // Earlier rows with the same numbers are removed first, and the new ones again at the end.
    Conn()->ExecSQL(L("delete from taska where szam in (55, 56, 57);"
                      "insert into taska (szam, taskaszam, cim) values (55, '26/55', 'Részvény'), (56, '26/56', 'Részvény B'),"
                      " (57, '26/57', 'Kötvény')"));
    std::unique_ptr<TSorszamokForm> f(CreateForm<TSorszamokForm>(nullptr));
    f->SetSQL(2);
    // These four fields describe the range being compared: 900 to 1100 with mark A for job bag 99.
    // Security 1 covers 1 to 1000 with the same mark, so the two share 900 to 1000 and its row is
    // highlighted.
    f->stol = 900;
    f->sig = 1100;
    f->tsz = 99;
    f->jel = L("A");
    // The article is set before the window is shown and its rows are counted. Two of the three
    // securities use article 1; the third belongs to article 2.
    f->qSorszamok->ParamByName(L("ecikk"))->SetAsInteger(1);
    f->show();
    EXPECT_EQ(f->qSorszamok->RecordCount(), 2) << "the value article's securities only";
    EXPECT_TRUE(f->Kiemelt(0)) << "same mark, touching range";
    EXPECT_FALSE(f->Kiemelt(1)) << "another mark";
    f->hide();
    Conn()->ExecSQL(L("delete from taska where szam in (55, 56, 57)"));
}

TEST(ErtekpapirLap, TheReprintTextFollowsTheKind)
{
    // Kind 0 is no reprint and gives an empty text whatever number is passed. The other kinds put
    // their own label before the number of the earlier job.
    EXPECT_EQ(VirelEpapir::UtanSzoveg(0, L("26/1")), QString());
    EXPECT_EQ(VirelEpapir::UtanSzoveg(1, L("26/1")), L("Utánnyomás: 26/1"));
    EXPECT_EQ(VirelEpapir::UtanSzoveg(2, L("26/1")), L("Mód. utánny.: 26/1"));
    EXPECT_EQ(VirelEpapir::UtanSzoveg(3, L("26/1")), L("Javítás: 26/1"));
}

TEST_F(Ertekpapirok, TheInfoWindowsButtonPrintsTheSecuritiesSheet)
{
    // The sheet draws on the job bag, its partner, its contact person and the security, so all
    // four are given known values. Rows with the same keys are deleted first to keep the inserts
    // from failing.
    Conn()->ExecSQL(L("delete from taska where szam = 55; delete from partner where code = 70; delete from nev where kod = 700;"
                      "insert into partner (code, company) values (70, 'Értékjegy Nyrt.');"
                      "insert into nev (kod, nev, tel, mobil) values (700, 'Kovács Anna', '1-234-5678', '30-123-4567');"
                      "insert into taska (szam, taskaszam, cim, partner, nev, szallitas, utan, utannyomas, montirungszam,"
                      " pszafszam, szakertoszam, logo, szarazbelyegzo, nyelvszam, grafikaallomany) values"
                      " (55, '26/55', 'Részvény 2026', 70, 700, '2026-12-30', 2, '25/910', 'M-7', 'PSZ-123', 'SZ-9', true,"
                      " false, 'angol', 'CD-ROM');"
                      "update ertekpapir set alapcimlet = 1000, dev = 'HUF', isin = 'HU0000123456', osszevonas = 0,"
                      " sorhossz = 7, szin = 'kék', szinszoveg = 'fekete', szinkeret = 'kék guilloche',"
                      " szinalnyomatuv = 'UV sárga' where kod = 1"));
    // Has to run before the button's handler is looked up below, because the finished-goods module
    // registers it.
    FinishedGoodsInit::Initialization();
    tvxtest::TSzovegElonezet elonezet;
    // Calls the handler registered under the button's name with the job bag's text number and its
    // key, so the info window itself is not needed.
    TaskaInfo::AblakProcok[L("btnErtekpapir")](L("26/55"), 55);
    ASSERT_EQ(elonezet.Futasok.size(), 1);
    const QString t = elonezet.Futasok[0];
    // The serials are padded to the length in sorhossz and grouped by thousands: with 7 digits 1
    // becomes 0 000 001 and 1000 becomes 0 001 000. The reprint kind 2 brings the label for a
    // modified reprint, and the two yes-no columns print as IGEN and NEM.
    for (const char* v : {"Mód. utánny.: 25/910", "Táskaszám: 26/55 Értékjegy Nyrt.", "Munka neve: Részvény 2026",
                          "Határidő: 2026.12.30.", "Kontakt: Kovács Anna", "Tel: 1-234-5678", "Mobil: 30-123-4567",
                          "Montírung: M-7", "Törzsrészvény 1000 HUF 1000 0 A 0 000 001 0 001 000 7 HU0000123456",
                          "Védőraszter", "Törzsrészvény fekete kék guilloche", "UV sárga",
                          "PSZÁF engedély szám: PSZ-123", "Szakértői szám: SZ-9", "Logo: IGEN", "Szárazbélyegző: NEM",
                          "Idegen nyelv: angol", "Grafikai állomány: CD-ROM"})
        EXPECT_TRUE(t.contains(L(v))) << v << "\n" << t.toStdString();
    {
        // The second capture lives in a block of its own, so it ends before the job bag is
        // deleted.
        tvxtest::TPdfElonezet pdf;
        TaskaInfo::AblakProcok[L("btnErtekpapir")](L("26/55"), 55);
        ASSERT_EQ(pdf.Futasok.size(), 1);
        EXPECT_EQ(pdf.Futasok[0].Oldalak, 1);
        const QString p = pdf.Futasok[0].Lapok.join(L(" "));
        // pdftotext reads a column of labels before their values.
        for (const char* v : {"Mód. utánny.: 25/910", "Táskaszám: 26/55 Értékjegy Nyrt.", "Részvény 2026",
                              "2026.12.30.", "Kontakt: Kovács Anna", "0 000 001 0 001 000 7", "HU0000123456",
                              "Törzsrészvény fekete kék guilloche", "UV sárga", "PSZ-123 SZ-9 IGEN NEM angol CD-ROM"})
            EXPECT_TRUE(p.contains(L(v))) << v << "\n" << p.toStdString();
    }
    Conn()->ExecSQL(L("delete from taska where szam = 55"));
}

// The same sheet with the longest texts an order carries.
TEST_F(Ertekpapirok, TheSecuritiesSheetPrintsLongTextsWhole)
{
    // The texts are long, but the figures still agree: 999999 pieces from serial 1 end at 999999,
    // which fits the serial length of 7.
    Conn()->ExecSQL(L("delete from taska where szam = 55; delete from partner where code = 70; delete from nev where kod = 700;"
                      "insert into partner (code, company) values"
                      " (70, 'Dél-alföldi Értékpapír-nyomda és Biztonsági Termékeket Gyártó Nyrt.');"
                      "insert into nev (kod, nev, tel, mobil) values"
                      " (700, 'Kovács-Szentgyörgyi Annamária', '+36 1 234 5678 / 112', '+36 30 123 4567');"
                      "insert into taska (szam, taskaszam, cim, partner, nev, szallitas, utan, utannyomas, montirungszam,"
                      " pszafszam, szakertoszam, logo, szarazbelyegzo, nyelvszam, grafikaallomany) values"
                      " (55, '2026/004512', 'Törzsrészvény és osztalékszelvények 2026, névre szóló, sorszámozott', 70,"
                      " 700, '2026-12-30', 2, '2025/000910', 'M-2026-0045-A', 'PSZ-2026-000123', 'SZ-2026-0009',"
                      " true, false, 'angol és német', 'PDF/X-4 e-mailben, nyomdai ellenőrzéssel');"
                      "update ertekpapir set cim = 'Törzsrészvény, A sorozat, névre szóló', alapcimlet = 1000000,"
                      " dev = 'HUF', isin = 'HU0000123456', osszevonas = 0, db = 999999, sorjel = 'AB',"
                      " sorszamtol = 1, sorszamig = 999999, sorhossz = 7, szin = 'kék és zöld',"
                      " szinszoveg = 'fekete és arany', szinkeret = 'kék guilloche, mikroírással',"
                      " szinalnyomatuv = 'UV sárga, fluoreszkáló' where kod = 1"));
    FinishedGoodsInit::Initialization();
    {
        tvxtest::TPdfElonezet pdf;
        TaskaInfo::AblakProcok[L("btnErtekpapir")](L("2026/004512"), 55);
        ASSERT_EQ(pdf.Futasok.size(), 1);
        // An empty list of faults is expected; joining them makes a failure show each one.
        EXPECT_EQ(tvxtest::PdfLayoutFaults(pdf.Futasok[0].Pdf).join(u'\n').toStdString(), "");
    }
    Conn()->ExecSQL(L("delete from taska where szam = 55"));
}

TEST_F(Ertekpapirok, TheDialogCopiesTheArticleProposesTheSerialAndSetsTheEnd)
{
    // No security belongs to job bag 58 yet, so the query starts empty and the later count sees
    // just the rows this test adds.
    auto q = Ertekpapir(L("taska = 58"));
    q->Append();
    // The caller prepares the row before the dialog opens. The 200 pieces merged by 5 will take
    // 1000 serials.
    q->FieldByName(L("taska"))->SetAsInteger(58);
    q->FieldByName(L("sorjel"))->SetAsString(L("A"));
    q->FieldByName(L("db"))->SetAsInteger(200);
    q->FieldByName(L("osszevonas"))->SetAsLargeInt(5);
    TDialogScript s;
    // The handler runs while the dialog is open and plays the user's part; the value it returns is
    // the dialog's result. The cast relies on the class name given as the expected form.
    s.ExpectForm(L("TUjertekPapirForm"), [](TForm* w) {
        auto* f = static_cast<TUjertekPapirForm*>(w);
        // Windows opened from inside the dialog get a script of their own, checked before the
        // handler returns.
        TDialogScript belso;
        belso.ExpectForm(L("TECikkekForm"), [](TForm* l) {
            auto* c = static_cast<TECikkekForm*>(l);
            // Partner 70 has articles 1 and 2; article 3 belongs to 71 and must not be offered.
            EXPECT_EQ(c->qEcikk->RecordCount(), 2) << "the partner's value articles only";
            EXPECT_TRUE(c->qEcikk->Locate(L("kod"), 1, {}));
            c->btnOkClick();
            return c->ModalResult();
        });
        // The article is chosen before a serial is asked for, because the proposal depends on
        // article and mark. The choice also copies the title, nominal value, currency and ISIN
        // into the security.
        f->btnCikkClick();
        // The start is still empty, so it is filled in without a question: article 1 with mark A
        // ends at 1000, which gives 1001.
        f->btnSorszamClick();
        EXPECT_EQ(f->Ertekpapir->FieldByName(L("sorszamtol"))->AsLargeInt(), 1001);
        // Scripted after the first proposal, because the question comes when a start is already
        // there. The answer No must keep the 2001 typed in below.
        belso.Expect(L("Felülírja a sorszámot?"), L("Nem"));
        f->Ertekpapir->FieldByName(L("sorszamtol"))->SetAsLargeInt(2001);
        f->btnSorszamClick();
        EXPECT_EQ(f->Ertekpapir->FieldByName(L("sorszamtol"))->AsLargeInt(), 2001);
        EXPECT_TRUE(belso.Ok()) << belso.Report().toStdString();
        // OK works out the end from the start now in the row: 2001 + 200 x 5 - 1 = 3000.
        f->btnOkClick();
        return f->ModalResult();
    });
    // The second argument is the partner whose value articles the dialog offers. True means the
    // dialog was accepted, and the row can then be read back from the table.
    EXPECT_TRUE(VirelEpapir::ErtekpapirSzerkesztes(q.get(), 70));
    EXPECT_EQ(R(L("select ecikk, cim, alapcimlet, dev, isin, db, osszevonas, sorjel, sorszamtol, sorszamig from ertekpapir"
                  " where taska = 58")),
              "1|Törzsrészvény|1000|HUF|HU0000123456|200|5|A|2001|3000\n");

    q->Append();
    s.ExpectForm(L("TUjertekPapirForm"), L("Mégsem"));
    // Cancel has to take back the row appended by the caller, not just close the dialog.
    EXPECT_FALSE(VirelEpapir::ErtekpapirSzerkesztes(q.get(), 70));
    EXPECT_EQ(R(L("select count(*) from ertekpapir where taska = 58")), "1\n") << "a cancelled dialog leaves no row";
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(Ertekpapirok, ValueArticlesTakeThePartnerAndAUsedOneStays)
{
    std::unique_ptr<TECikkekForm> f(CreateForm<TECikkekForm>(nullptr));
    // Partner 72 has no value articles in the fixture, so the list is empty.
    f->Betoltes(72);
    f->btnOkClick();
    EXPECT_EQ(f->ModalResult(), mrNone) << "OK on an empty list does nothing";
    TDialogScript s;
    s.ExpectForm(L("TUjEcikkForm"), [](TForm* w) {
        // Only the title is typed in. The partner 72 in the stored row comes from the list the
        // article was added to.
        static_cast<TUjEcikkForm*>(w)->dsEcikk->DataSet()->FieldByName(L("cim"))->SetAsString(L("Kupon"));
        return mrOk;
    });
    // The key 0 asks for a new article. The first call is accepted and stored, the second
    // cancelled, so exactly one row may remain.
    f->Szerkesztes(0);
    s.ExpectForm(L("TUjEcikkForm"), L("Mégsem"));
    f->Szerkesztes(0);
    EXPECT_EQ(R(L("select partner, cim from ecikk where partner = 72")), "72|Kupon\n");

    f->Betoltes(70);
    ASSERT_TRUE(f->qEcikk->Locate(L("kod"), 1, {}));
    // Article 1 is used by securities 1 and 2, so the click ends with this notice and the delete
    // question is not reached.
    s.Expect(L("Használt cikk, nem törölhető!"), L("OK"));
    f->btnTorlesClick();
    // Security 3 is the one row that uses article 2. With it gone the article is unused, and the
    // same button asks and then deletes.
    Conn()->ExecSQL(L("delete from ertekpapir where ecikk = 2"));
    ASSERT_TRUE(f->qEcikk->Locate(L("kod"), 2, {}));
    s.Expect(L("Valóban törli a kijelölt sort?"), L("Igen"));
    f->btnTorlesClick();
    EXPECT_EQ(R(L("select kod from ecikk where partner = 70")), "1\n");
    // Now the list has a row to choose, so OK closes with mrOk, unlike the click on the empty list
    // at the start.
    f->btnOkClick();
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_ertekpapir
