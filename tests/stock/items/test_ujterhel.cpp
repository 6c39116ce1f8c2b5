// The material charge editor on the test server: the openers' refusals,
// the raw-sheet quantity from the job part, the area question, the save of
// a lot-level charge whose article changed (its items deleted and their
// packages released in the one transaction, a failure at any statement
// changing nothing), the charge from a calculation's requisition through
// the requisition's hook, the printout against its golden text and a
// picture of the window.
#include "stock/items/charges/rterhel.h"
#include "stock/items/charges/ujterhel.h"

#include "costing/editor/igenyles.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "stock/items/stockitemsinit.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/stock/terhelesfixture.h"
#include "tests/support/golden.h"
#include "tests/support/printlayout.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

namespace test_ujterhel {

namespace {

TEST(TerhelesFrissites, RawSheetQuantityFromTheJobPart)
{
    struct Eset {
        const char* Nev;
        int Techkod;
        double Biv, Papirx, Papiry, Papirsuly, Vagas, Vart;
    } esetek[] = {
        {"kilograms of 5000 sheets 700 x 1000 at 90 g", 10, 5000, 700, 1000, 90, 1, 315},
        {"kilograms rounded up, sizes as integers", 10, 1000, 700.9, 1000.9, 80, 1, 56},
        {"5000 sheets in 3 cuts", 0, 5000, 700, 1000, 90, 3, 1667},
        {"whole pieces per cut", 0, 5000, 700, 1000, 90, 5, 1000},
        {"no cuts: biv itself", 0, 4999.5, 700, 1000, 90, 0, 4999.5},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        EXPECT_DOUBLE_EQ(UjTerhel::Frissites_Mennyiseg(e.Techkod, e.Biv, e.Papirx, e.Papiry, e.Papirsuly, e.Vagas),
                         e.Vart);
    }
}

// The charges of job bag 500: part 30 of calculation 1 belongs to it.
class Terheles : public terhelesteszt::TerhelesSuite {
protected:
    void SetUp() override
    {
        TerhelesSuite::SetUp();
        Exec("delete from taska; delete from partner");
        Exec("insert into partner (code, company) values (12, 'Minta Nyomda Kft.');"
             "insert into taska (szam, taskaszam, cim, partner, nyomasd) values"
             " (500, '26/0042', 'Katalógus 2027', 12, '2026-12-21 06:00');"
             "update munka set taska = 500;"
             "update tag set techkod = 0, biv = 5000, papirx = 700, papiry = 1000, papirsuly = 90, vagas = 3,"
             " vagottx = 350, vagotty = 500, papirnev = 'Ofszet 90', szi = 'H' where kod = 30");
    }
    static int Uj(int Cikk, int Allapot, double Db = 100)
    {
        return Ertek(L("insert into terhel (taska, tag, cikk, db, allapot, nev, x, y, suly, szalirany, me, vagottx,"
                       " vagotty, vagas) values (500, 30, $1, $2, $3, 'Ofszet 90', 700, 1000, 90, 'H', 'ív', 350,"
                       " 500, 4) returning kod"),
                     {Cikk > 0 ? QVariant(Cikk) : QVariant(), Db, Allapot})
            .toInt();
    }
};

// Missing, and beyond the editable state except on lot-level installations.
TEST_F(Terheles, OpenersRefuseMissingAndClosedCharges)
{
    TDialogScript s;
    s.Expect(L("A terhelés nem található!"), L("OK"));
    EXPECT_FALSE(UjTerhel::TerhelesSzerkesztes(999, true, 2, nullptr));
    const int kod = Uj(Sarzs, 3);
    {
        tvxtest::TInstallationScope nem{7};
        s.Expect(L("Az igénylés már nem módosítható!"), L("OK"));
        EXPECT_FALSE(UjTerhel::TerhelesSzerkesztes(kod, true, 2, nullptr));
    }
    s.ExpectForm(L("TUjTerhelForm"), [](TForm* f) {
        auto* u = qobject_cast<TUjTerhelForm*>(f);
        EXPECT_FALSE(u->grpIgenyelt->isEnabled());
        EXPECT_EQ(u->cmbTipus->currentText(), L("Alap"));
        EXPECT_TRUE(u->btnFrissites->isVisibleTo(u));
        EXPECT_FALSE(u->TagHibas());
        return mrCancel;
    });
    EXPECT_FALSE(UjTerhel::TerhelesSzerkesztes(kod, false, 2, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// "Frissítés" copies the part's paper; a cut area above the raw sheet's is
// questioned (and "Nem" keeps the window), an equal one is not.
TEST_F(Terheles, RefreshFromThePartAndTheAreaQuestion)
{
    const int kod = Uj(0, 0);
    TUjTerhelForm f;
    f.qTerhel->ParamByName(L("kod"))->SetAsInteger(kod);
    f.qTerhel->Open();
    f.qTerhel->Edit();
    f.FormShow();
    f.btnFrissitesClick();
    auto F = [&f](const char* n) { return f.qTerhel->FieldByName(L(n)); };
    EXPECT_DOUBLE_EQ(F("db")->AsFloat(), 1667);
    EXPECT_EQ(F("vagas")->AsInteger(), 3);
    EXPECT_EQ(F("nev")->AsString(), L("Ofszet 90"));
    F("vagottx")->SetAsFloat(500);
    F("vagotty")->SetAsFloat(500);
    {
        TDialogScript s;
        s.Expect(L("A vágott ív területe nagyobb, mint a nyers ív területe! Folytatja?"), L("Nem"));
        f.btnOKClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(f.ModalResult(), mrNone);
    }
    F("vagottx")->SetAsFloat(350);
    F("vagotty")->SetAsFloat(1000);
    F("vagas")->SetAsInteger(2);
    f.cmbTipus->setCurrentIndex(2);
    f.btnOKClick();
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_FALSE(F("alap")->AsBoolean());
    f.btnTagTorlesClick();
    EXPECT_EQ(F("tag")->AsInteger(), 0);
}

// On a lot-level installation a new article drops the charge's items and
// frees their packages in the save's transaction; a failure of any
// statement leaves every table as it was and names the cause.
TEST_F(Terheles, ChangedArticleOfALotChargeDropsItsItemsInOneTransaction)
{
    const int kod = Uj(Sarzs, 2);
    const int cs1 = Csomag(Sarzs, 60), cs2 = Csomag(Sarzs, 60);
    TerhelCsomag(kod, cs1, 40);
    TerhelCsomag(kod, cs2, 60);
    Exec("update cikk_csomag set szamitott_foglalas = case kod when (select min(kod) from cikk_csomag) then 40 else 60"
         " end; update terhel set szamitott_foglalas = 100");
    Exec("insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus) values (3, 'P300', 'Papír C', 0, 100)");
    auto Mentes = [&] {
        TUjTerhelForm f;
        f.qTerhel->ParamByName(L("kod"))->SetAsInteger(kod);
        f.qTerhel->Open();
        f.FEredeti_Cikk_Kod = f.qTerhel->FieldByName(L("cikk"))->AsInteger();
        f.qTerhel->Edit();
        f.qTerhel->FieldByName(L("cikk"))->SetAsInteger(3);
        f.Terheles_Mentes();
        return true;
    };
    EXPECT_GT(keszletinvariansok::HibaMindenUtasitasnal(Conn(), Mentes), 3);
    EXPECT_EQ(Mezo("terhel", "cikk", kod).toInt(), 3);
    EXPECT_EQ(Ertek(L("select string_agg(allapot::text, ',') from terhel_csomag")).toString(), L("10,10"));
    EXPECT_EQ(Ertek(L("select sum(szamitott_foglalas) from cikk_csomag")).toDouble(), 0);
    // The reservations of packages and charges agree with the open items.
    for (const QString& m : keszletinvariansok::Megsertesek(false))
        EXPECT_FALSE(m.startsWith(L("I3"))) << m.toStdString();

    // A failing save: the prefixed message, the charge left as it was.
    Exec("create function tvx_teszt_tilos() returns trigger language plpgsql as $$ begin raise exception 'tilos'; end $$;"
         "create trigger tr_tilos before update on terhel for each row execute function tvx_teszt_tilos()");
    TUjTerhelForm f;
    f.qTerhel->ParamByName(L("kod"))->SetAsInteger(kod);
    f.qTerhel->Open();
    f.qTerhel->Edit();
    f.qTerhel->FieldByName(L("db"))->SetAsFloat(5);
    const auto uzenet = tvxtest::RaisedMessage([&] { f.Terheles_Mentes(); });
    Exec("drop trigger tr_tilos on terhel; drop function tvx_teszt_tilos()");
    ASSERT_TRUE(uzenet);
    EXPECT_TRUE(uzenet->startsWith(L("A terhelés mentése nem sikerült! A hibaüzenet: "))) << uzenet->toStdString();
    EXPECT_TRUE(uzenet->contains(L("tilos")));
    EXPECT_EQ(Mezo("terhel", "db", kod).toDouble(), 100);
}

// The requisition's hook reaches the editor: the row's fields, the job
// bag and the date become a new charge in state 0 (2 with an article at
// installation 369), and a part with a paper state is offered its reset.
TEST_F(Terheles, ChargeFromARequisitionRowThroughTheHook)
{
    StockItemsInit::Initialization();
    ASSERT_TRUE(StockItemsHooks.UjTerhelesProc);
    TClientDataSet lista;
    for (auto [n, t] : {std::pair{"kod", ftInteger}, std::pair{"tag", ftInteger}, std::pair{"cikkkod", ftInteger},
                        std::pair{"db", ftFloat}, std::pair{"x", ftFloat}, std::pair{"y", ftFloat}})
        lista.FieldDefs().Add(L(n), t);
    lista.FieldDefs().Add(L("nev"), ftString, 100);
    lista.CreateDataSet();
    lista.Append();
    lista.FieldByName(L("kod"))->SetAsInteger(77);
    lista.FieldByName(L("tag"))->SetAsInteger(30);
    lista.FieldByName(L("cikkkod"))->SetAsInteger(Sarzs);
    lista.FieldByName(L("db"))->SetAsFloat(1250);
    lista.FieldByName(L("x"))->SetAsFloat(700);
    lista.FieldByName(L("y"))->SetAsFloat(1000);
    lista.FieldByName(L("nev"))->SetAsString(L("Ofszet 90"));
    lista.Post();
    const QDateTime datum(QDate(2026, 12, 20), QTime(8, 0));
    for (int nyomda : {7, 369}) {
        SCOPED_TRACE(nyomda);
        tvxtest::TInstallationScope n{nyomda};
        Exec("update tag set pallapot = 2 where kod = 30");
        TDialogScript s;
        s.ExpectForm(L("TUjTerhelForm"), [](TForm* f) {
            qobject_cast<TUjTerhelForm*>(f)->btnOKClick();
            return f->ModalResult();
        });
        s.Expect(L("Visszaállítja a tag anyag állapotát is alap értékre?"), L("Igen"));
        EXPECT_TRUE(StockItemsHooks.UjTerhelesProc(&lista, 500, false, datum));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Ertek(L("select pallapot from tag where kod = 30")).toInt(), 0) << "the part's paper state is reset";
        EXPECT_EQ(Ertek(L("select count(*) from autolog where tipus = 5 and kod = 30 and allapot = 0")).toInt(),
                  nyomda == 7 ? 1 : 2);
        const int kod = Ertek(L("select max(kod) from terhel")).toInt();
        EXPECT_NE(kod, 77);
        EXPECT_EQ(Ertek(L("select taska || ' ' || tag || ' ' || cikk || ' ' || db || ' ' || allapot || ' ' || alap"
                          " || ' ' || ok || ' ' || dbok || ' ' || nev || ' ' || to_char(datum, 'YYYY-MM-DD HH24:MI')"
                          " from terhel where kod = $1"),
                        {kod})
                      .toString(),
                  QStringLiteral("500 30 1 1250 %1 true false 0 Ofszet 90 2026-12-20 08:00").arg(nyomda == 369 ? 2 : 0));
        EXPECT_EQ(Ertek(L("select allapot from autolog where tipus = 1 and kod = $1"), {kod}).toInt(),
                  nyomda == 369 ? 2 : 0);
    }
    TDialogScript s;
    s.ExpectForm(L("TUjTerhelForm"), L("btnMegsem"));
    const int elotte = Ertek(L("select count(*) from terhel")).toInt();
    EXPECT_FALSE(StockItemsHooks.UjTerhelesProc(&lista, 500, false, datum));
    EXPECT_EQ(Ertek(L("select count(*) from terhel")).toInt(), elotte);
    StockItemsHooks.UjTerhelesProc = nullptr;
}

QString Futtat(const char* Program, const QStringList& Args)
{
    const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(Program));
    EXPECT_FALSE(exe.isEmpty()) << Program << " is needed";
    QProcess p;
    p.start(exe, Args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The printout of the job bag's charges as pdftotext reads it, the print
// time masked.
TEST_F(Terheles, PrintoutOfTheChargesMatchesItsGoldenText)
{
    // The charge numbers are printed: the same ones in any test order.
    Exec("select setval('terhel_kod_seq', 6)");
    Uj(Sarzs, 1, 1250);
    Exec("insert into terhel (taska, tag, db, nev, x, y, suly, szalirany, me) values"
         " (500, 0, 12.5, 'Festék fekete', 0, 0, 0, '-', 'kg')");
    TRterhelForm f;
    Rterhel::Terheles_Lista_Megnyitasa(&f, 500);
    QTemporaryDir d;
    const QString pdf = d.filePath(L("terheles.pdf"));
    ASSERT_TRUE(f.Report->ExportToPDF(pdf));
    EXPECT_EQ(tvxtest::PageLayoutFaults(*f.Report).join(u'\n').toStdString(), "");
    QString t = Futtat("pdftotext", {L("-layout"), pdf, L("-")});
    const QRegularExpression ido(L("Nyomtatva: \\d{4}\\.\\d\\d\\.\\d\\d\\. \\d\\d:\\d\\d:\\d\\d"));
    EXPECT_TRUE(t.contains(ido)) << t.toStdString();
    t.replace(ido, L("Nyomtatva: <idő>"));
    tvxtest::ExpectGolden(L("tests/stock/items/golden/anyagterheles.txt"), t.toUtf8());

    // Printed even without charges.
    Exec("delete from terhel");
    Rterhel::Terheles_Lista_Megnyitasa(&f, 500);
    ASSERT_TRUE(f.Report->ExportToPDF(pdf));
    EXPECT_TRUE(Futtat("pdftotext", {L("-layout"), pdf, L("-")}).contains(L("Anyagterhelés")));
}

// A picture of the editor on a charge with its article (the screenshots
// folder beside the test).
TEST_F(Terheles, EditorPicture)
{
    const int kod = Uj(Sarzs, 1, 1250);
    TUjTerhelForm f;
    f.qTerhel->ParamByName(L("kod"))->SetAsInteger(kod);
    f.qTerhel->Open();
    f.FormShow();
    f.resize(f.sizeHint().expandedTo(QSize(640, 600)));
    const QString dir = QCoreApplication::applicationDirPath() + L("/screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(f.grab().save(dir + L("/anyagigenyles.png")));
}

}  // namespace

}  // namespace test_ujterhel
