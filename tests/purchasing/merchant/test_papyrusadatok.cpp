// The merchant link on a fresh database: delivery addresses from the
// options, the sign-in with its stored (protected) credentials, stock and
// delivery dates through the stand-in service, the article information
// window, the article mapping dialogs and the recent-partner picker.
#include "framework/mailsecret.h"
#include "framework/kereskedoiszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "partners/partner.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "purchasing/merchant/frmidegencikk.h"
#include "purchasing/merchant/frmutolsopartnervalaszto.h"
#include "purchasing/merchant/papcikktorzs.h"
#include "purchasing/merchant/papyrus40_funkciok.h"
#include "purchasing/merchant/papyruscikkinfov40.h"
#include "purchasing/merchant/papyruspass.h"
#include "purchasing/merchant/purchasinginit.h"
#include "purchasing/orders/ujrend.h"
#include "stock/items/register/cikkkarbantartas.h"
#include "stock/items/register/hist.h"
#include "tests/purchasing/merchant/merchantserver.h"
#include "tests/support/businesssuite.h"
#include "tests/support/childtest.h"
#include "tests/support/envscope.h"
#include "tests/support/globalscopes.h"
#include "tests/support/httpsserver.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/purchasinghooks.h"

namespace test_papyrusadatok {

namespace {

// The expected messages below put this between a heading and its detail, so a plain line feed in
// the tested code would fail those comparisons.
const QString CRLF = QStringLiteral("\r\n");
// SetUp stores this as the merchant's partner code in the options, while the SQL of Articles and
// of the order lines writes 77 as a literal. The constant and those literals have to change
// together.
const int MerchantPartner = 77;
// Expected both when the dialog is cancelled and when OK is pressed with an empty password; the
// two cases share one message.
const QString Megszakitva = QStringLiteral("A Papyrus bejelentkezés megszakításra került!");

// Returns a single value, so callers that check several columns pack them into one text with
// concat_ws. That function skips nulls: a null column shortens the text instead of leaving an
// empty place between two bars.
QString Row(const QString& sql)
{
    return GlobalPgConnection->QueryValue(sql).toString();
}

// Turns both outcomes of a call into text, so one comparison covers a missing exception as well as
// a wrong message. It catches just the platform's Exception; an unrelated type passes through to
// GoogleTest and fails the test there.
template <class F>
QString Raised(F f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(no exception)");
}

// A fresh database, a user, a settings folder of its own (locals.ini and
// the per-user key) and the stand-in service as the installation's merchant.
class MerchantLink : public tvxtest::BusinessSuite {
protected:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Config = std::make_unique<QTemporaryDir>();
        // Qt takes the configuration folder from this variable on Unix, so it is set before a test
        // writes local settings. The login name saved by the sign-in test then lands in the
        // temporary folder and not in the developer's own settings.
        qputenv("XDG_CONFIG_HOME", Config->path().toLocal8Bit());
        Server = std::make_unique<tvxtest::TMerchantStandIn>();
        TPapyrusBeallitasok& b = PapyrusTelepitesiBeallitasok();
        b.ElesCim = b.TesztCim = Server->Host();
        // The limits are in milliseconds: 5 seconds to connect here, and 10 seconds to read on the
        // next line.
        b.KapcsolodasiIdokorlatMs = 5000;
        b.OlvasasiIdokorlatMs = 10000;
        b.CaFajl = tvxtest::TTestCa::Default().CaFile();
    }
    static void TearDownTestSuite()
    {
        Server.reset();
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

    void SetUp() override
    {
        ASSERT_GT(Server->Port, 0);
        // The sign-in is remembered in the process and not in the fixture object, so a new fixture
        // alone would not forget it. A test that expects the dialog would otherwise run on the
        // previous test's login.
        PapyrusCikkInfoV40::BejelentkezesTorles();
        GlobalPgConnection->ExecSQL(QStringLiteral("delete from naplo; delete from idegencikk; delete from vnd_cikklista; "
                                                   "delete from cikk"));
        // Both options are written again for each test, because the delivery address test
        // overwrites the address list. The list has one entry, 10, which is also the default
        // address for calls that pass 0.
        GlobalOpcioTabla()->WriteText(QStringLiteral("Papyrus.PartnerKod"), QString::number(MerchantPartner));
        GlobalOpcioTabla()->WriteText(QStringLiteral("Papyrus.Interface.SzallitasiID"), QStringLiteral("10=Raktár"));
        // Taking the journal also empties it. The result is dropped here so that the exact journal
        // comparisons in the tests start from nothing.
        Server->TakeJournal();
    }
    void TearDown() override { PapyrusCikkInfoV40::BejelentkezesTorles(); }

    // Signs in through the dialog with the stand-in's account.
    void SignIn(bool save = false)
    {
        // The script has to exist before the call that opens the dialog, since the handler runs
        // while that call is waiting. With save left false no credentials row is written, so a
        // test that merely needs a login does not change naplo.
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TPapyrusPassForm"), [&](TForm* f) {
            auto* p = qobject_cast<TPapyrusPassForm*>(f);
            p->Edit1->setText(Server->User);
            p->Edit2->setText(Server->Password);
            p->cbMentes->setChecked(save);
            return mrOk;
        });
        PapyrusCikkInfoV40::PapyrusBejelentkezes();
    }

    void Articles()
    {
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into cikk (kod, cikkszam, nev, me, x, y, suly, raktar, minimum) values"
            " (1, 'S-1', 'Ofszet 80 g', 'ív', 700, 1000, 80, 120, 50), (2, 'S-2', 'Karton', 'ív', 500, 700, 250, 0, 0),"
            " (3, 'S-3', 'Fólia', 'm', 0, 0, 0, 0, 0), (4, 'S-4', 'Hibás', 'db', 0, 0, 0, 0, 0)"));
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into idegencikk (cikk, partner, cikkszam) values (1, 77, 'P100'), (2, 77, 'P200'), (4, 77, 'fault'),"
            " (3, 5, 'MASIK')"));
        // The vendor list is keyed by its own code, 1300, and not by partner 77. AB-700 and ab-701
        // are the same size turned round, AB_X has a real underscore and a fractional width, and
        // AB-900 under 1400 must stay out of the results for 1300.
        GlobalPgConnection->ExecSQL(QStringLiteral(
            "insert into vnd_cikklista (vndcl_sc_partnerkod, vndcl_cikkszam, vndcl_nev, vndcl_csomag, vndcl_me, vndcl_x,"
            " vndcl_y, vndcl_suly, vndcl_kategnev, vndcl_raklap) values"
            " (1300, 'P100', 'Papyrus ofszet 80', 500, 'ív', 700, 1000, 80, 'Ofszet', '10000'),"
            " (1300, 'AB-700', 'Ab papír', 250, 'ív', 700, 1000, 80, 'Ofszet', '5000'),"
            " (1300, 'ab-701', 'Ab papír fekvő', 125, 'ív', 1000, 700, 80, 'Ofszet', '5000'),"
            " (1300, 'AB_X', 'Ab tört méret', 100, 'ív', 64.5, 90, 80, 'Ofszet', '1'),"
            " (1400, 'AB-900', 'Más szállító', 1, 'ív', 700, 1000, 80, 'Ofszet', '1')"));
    }

    static inline std::unique_ptr<QTemporaryDir> Config;
    static inline std::unique_ptr<tvxtest::TMerchantStandIn> Server;
    // An ordinary member, so it is set up before SetUp and ended after TearDown for each test. The
    // 42 is the user code the credential queries on naplo look for.
    tvxtest::TUserScope User{42, QStringLiteral("Beszerző")};
};

// --- Delivery addresses ------------------------------------------------------------------

TEST_F(MerchantLink, DeliveryAddressesFromTheOptionLineByLine)
{
    struct TEset {
        const char* Nev;
        const char* Opcio;
        QList<QPair<int, QString>> Sorok;
        int Alap;   // 0: raises
    };
    // The second line, "20", has no address, so its name is made from its position in the option:
    // "2. szállítási cím". In the "abc" case the id becomes 0 and the default raises although the
    // next line has a valid 30, so the default depends on the first line alone.
    const TEset esetek[] = {
        {"id and address, id only", "10=Budapest, Fő út 1\n20", {{10, "Budapest, Fő út 1"}, {20, "2. szállítási cím"}}, 10},
        {"text id is 0", "abc=Győr\n30=Pécs", {{0, "Győr"}, {30, "Pécs"}}, 0},
        {"empty lines count", "\n40=X", {{40, "X"}}, 40},
        {"empty option", "  ", {}, 0},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        GlobalOpcioTabla()->WriteText(QStringLiteral("Papyrus.Interface.SzallitasiID"), QString::fromUtf8(e.Opcio));
        TClientDataSet t;
        Papyrus40_Funkciok::SzallitasiCimLista(&t);
        QList<QPair<int, QString>> sorok;
        // Rows are collected in data set order, so the comparison checks the order of the option's
        // lines as well as their content.
        for (t.First(); !t.Eof(); t.Next())
            sorok.append({t.FieldByName(QStringLiteral("azo"))->AsInteger(), t.FieldByName(QStringLiteral("cim"))->AsString()});
        EXPECT_EQ(sorok, e.Sorok);
        if (e.Alap > 0)
            EXPECT_EQ(Papyrus40_Funkciok::SzallitasiCimID(0), e.Alap);
        else
            EXPECT_EQ(Raised([] { Papyrus40_Funkciok::AlapSzallitasiCimID(); }),
                      QStringLiteral("A Papyrus szállítási cím tábla üres, vagy érvénytelen!"));
        // An id other than 0 is handed back unchanged. 7 is in none of the lists above and one of
        // them is empty, so this call neither checks the id nor raises.
        EXPECT_EQ(Papyrus40_Funkciok::SzallitasiCimID(7), 7);
    }
}

// --- Sign-in and credentials ---------------------------------------------------------------

TEST_F(MerchantLink, SignInStoresThePasswordProtectedAndAsksOncePerRun)
{
    SignIn(true);
    const QString stored = GlobalPgConnection
                               ->QueryValue(QStringLiteral("select leiras from naplo where userkod = 42 and tipus = 'PES'"))
                               .toString();
    // The three checks belong together: the text is marked as protected, the password cannot be
    // read in it, and it still turns back into the password. One alone would also pass for a
    // damaged or merely relabelled value.
    EXPECT_TRUE(MailSecret::IsProtected(stored));
    EXPECT_FALSE(stored.contains(Server->Password));
    EXPECT_EQ(PapyrusPass::TaroltJelszo(stored), Server->Password);
    EXPECT_EQ(GlobalPgConnection->QueryValue(QStringLiteral("select megjegyzes from naplo where userkod = 42")).toString(),
              Server->User);

    {
        TDialogScript none;   // a second configuration asks nothing
        TPapyrus40_Kezelo k;
        // The handler object is new, so login name and password can only come from the sign-in
        // remembered by the process. The address goes in as the number 10 and is read back as
        // text.
        PapyrusCikkInfoV40::PapyrusKezeloBeallitas(&k, 10);
        EXPECT_EQ(k.LoginName(), Server->User);
        EXPECT_EQ(k.Password(), Server->Password);
        EXPECT_EQ(k.DeliveryAddressId(), QStringLiteral("10"));
        EXPECT_FALSE(k.Test());
        EXPECT_EQ(k.LogDir(), TervixNaplo::NaploMappa());
    }


    // Without the password the dialog comes again, filled from the stored row;
    // unticking "Jelszó mentése" deletes the row but keeps the login name.
    PapyrusCikkInfoV40::JelszoTorles();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TPapyrusPassForm"), [&](TForm* f) {
        auto* p = qobject_cast<TPapyrusPassForm*>(f);
        EXPECT_EQ(p->Edit1->text(), Server->User);
        EXPECT_EQ(p->Edit2->text(), Server->Password);
        EXPECT_TRUE(p->cbMentes->isChecked());
        p->cbMentes->setChecked(false);
        return mrOk;
    });
    TPapyrus40_Kezelo k;
    PapyrusCikkInfoV40::PapyrusKezeloBeallitas(&k, 10);
    EXPECT_EQ(GlobalPgConnection->QueryValue(QStringLiteral("select count(*) from naplo where tipus = 'PES'")).toInt(), 0);
    // The login name is read from the local settings file and not from the database, which is why
    // it outlives the deleted row.
    EXPECT_EQ(TervixLocalAppStore::GlobalLocalAppStore()->LocalIni()->ReadString(QStringLiteral("LogIn"),
                                                                                  QStringLiteral("PapyrusUsername"), {}),
              Server->User);
}

TEST_F(MerchantLink, APlaintextStoredPasswordIsReadAndProtectedAtTheNextSave)
{
    // The row has the shape a saved sign-in has, but leiras holds the bare password. Reading must
    // accept such a value as it stands, or users with an older row could not sign in with it.
    GlobalPgConnection->ExecSQL(
        QStringLiteral("insert into naplo (tipus, userkod, megjegyzes, leiras) values ('PES', 42, 'regi', 'nyilt-jelszo')"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TPapyrusPassForm"), [&](TForm* f) {
        auto* p = qobject_cast<TPapyrusPassForm*>(f);
        EXPECT_EQ(p->Edit2->text(), QStringLiteral("nyilt-jelszo"));
        // OK is returned without touching a field. That the row is rewritten in protected form
        // therefore follows from what the dialog was filled with, including the save box, and not
        // from new input.
        return mrOk;
    });
    PapyrusCikkInfoV40::PapyrusBejelentkezes();
    const QString stored = GlobalPgConnection->QueryValue(QStringLiteral("select leiras from naplo where userkod = 42")).toString();
    EXPECT_TRUE(MailSecret::IsProtected(stored));
    EXPECT_EQ(PapyrusPass::TaroltJelszo(stored), QStringLiteral("nyilt-jelszo"));
}

TEST_F(MerchantLink, ACancelledOrIncompleteSignInRaisesAndStoresNothing)
{
    struct TEset {
        const char* Nev;
        TModalResult Gomb;
        const char* Jelszo;
    };
    // Each case has a single reason to fail: the cancelled one has a password, and the one without
    // a password is confirmed with OK.
    for (const TEset& e : {TEset{"cancel", mrCancel, "x"}, TEset{"empty password", mrOk, ""}}) {
        SCOPED_TRACE(e.Nev);
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TPapyrusPassForm"), [&](TForm* f) {
            auto* p = qobject_cast<TPapyrusPassForm*>(f);
            p->Edit1->setText(QStringLiteral("valaki"));
            p->Edit2->setText(QString::fromUtf8(e.Jelszo));
            // Saving is ticked in both cases, so the empty table checked below shows that the
            // sign-in stops before anything is stored, and not that storing was switched off.
            p->cbMentes->setChecked(true);
            return e.Gomb;
        });
        TPapyrus40_Kezelo k;
        EXPECT_EQ(Raised([&] { PapyrusCikkInfoV40::PapyrusKezeloBeallitas(&k, 10); }), Megszakitva);
        EXPECT_EQ(GlobalPgConnection->QueryValue(QStringLiteral("select count(*) from naplo")).toInt(), 0);
        EXPECT_TRUE(k.Password().isEmpty());
    }
}

// GoogleTest leaves out names with the DISABLED_ prefix in a normal run. The next test starts this
// one in a process of its own and passes the expected mode in an environment variable; without
// that variable the live mode is expected.
TEST_F(MerchantLink, DISABLED_TestModeChild)
{
    const tvxtest::TInstallationScope nyomda(999);
    PapyrusTelepitesiBeallitasok().TesztFelhasznalo = QStringLiteral("tesztfiok");
    PapyrusTelepitesiBeallitasok().TesztJelszo = QStringLiteral("tesztjelszo");
    const bool vart = qgetenv("PAPYRUS_VART_TESZT") == "1";
    ASSERT_EQ(PapyrusCikkInfoV40::TesztUzemmod(), vart);
    // For the live mode just the mode is checked. Going on would need a sign-in dialog, and the
    // script below expects none.
    if (!vart)
        return;
    TDialogScript none;   // test mode with nothing remembered: no dialog
    TPapyrus40_Kezelo k;
    PapyrusCikkInfoV40::PapyrusKezeloBeallitas(&k, 10);
    EXPECT_EQ(k.LoginName(), QStringLiteral("tesztfiok"));
    EXPECT_EQ(k.Password(), QStringLiteral("tesztjelszo"));
    EXPECT_TRUE(k.Test());
}

// The mode depends on command line switches, which hold for a whole process, so each combination
// gets its own child. The test switch alone turns the mode on; together with the live test switch,
// or with no switch, it stays off.
TEST_F(MerchantLink, TestModeNeedsTheTestSwitchWithoutTheLiveTestSwitch)
{
    struct TEset {
        QStringList Kapcsolok;
        const char* Vart;
    };
    for (const TEset& e : {TEset{{QStringLiteral("/papyrus_teszt")}, "1"},
                           TEset{{QStringLiteral("/papyrus_teszt"), QStringLiteral("/papyrus_elesteszt")}, "0"},
                           TEset{{}, "0"}}) {
        SCOPED_TRACE(e.Kapcsolok.join(QLatin1Char(' ')).toStdString());
        const tvxtest::TChildResult r = tvxtest::TChildTest(QStringLiteral("MerchantLink.DISABLED_TestModeChild"))
                                            .Env(QStringLiteral("PAPYRUS_VART_TESZT"), QString::fromLatin1(e.Vart))
                                            .Args(e.Kapcsolok)
                                            .Run();
        // The child's output is attached to the failure, since its own assertion messages would
        // not be seen otherwise.
        EXPECT_TRUE(r.Ok()) << r.Output.toStdString();
    }
}

// --- Availability ----------------------------------------------------------------------------

TEST_F(MerchantLink, StockOfSeveralArticlesInOneQueryAndIntoADataSetColumn)
{
    Articles();
    SignIn();
    QList<int> k;
    // The quantities come back in the order of the numbers asked, 155 for P100 and 0 for P200. A
    // stock of 0 is a real answer and keeps its place in the list.
    PapyrusCikkInfoV40::PapyrusCikkekRaktarInfo(0, {QStringLiteral("P100"), QStringLiteral("P200")}, k);
    EXPECT_EQ(k, (QList<int>{155, 0}));
    EXPECT_EQ(Server->TakeJournal(), QStringList{QStringLiteral("StockQuery\t2")});

    TClientDataSet t;
    t.FieldDefs().Add(QStringLiteral("szam"), ftString, 20);
    t.FieldDefs().Add(QStringLiteral("keszlet"), ftInteger);
    t.CreateDataSet();
    // P100 appears twice to show that both rows are filled. The -1 marks a row that was not
    // written, which a starting value of 0 would hide behind P200's real stock.
    for (const char* szam : {"P100", "P200", "P100"}) {
        t.Append();
        t.FieldByName(QStringLiteral("szam"))->SetAsString(QString::fromLatin1(szam));
        t.FieldByName(QStringLiteral("keszlet"))->SetAsInteger(-1);
        t.Post();
    }
    PapyrusCikkInfoV40::KeszletMezoFeltoltes(0, &t, QStringLiteral("szam"), QStringLiteral("keszlet"));
    QList<int> oszlop;
    for (t.First(); !t.Eof(); t.Next())
        oszlop << t.FieldByName(QStringLiteral("keszlet"))->AsInteger();
    EXPECT_EQ(oszlop, (QList<int>{155, 0, 155}));
    // The number after the tab is the count of articles in the query. Three rows give 3, so a
    // repeated number is sent again here; the order letter below sends its repeated number once.
    EXPECT_EQ(Server->TakeJournal(), QStringList{QStringLiteral("StockQuery\t3")});
}

TEST_F(MerchantLink, TheMerchantsLetterShowsItsStockOfEveryLineAndTheTotals)
{
    Articles();
    SignIn();
    // Article 1 stands on two lines with different dates, article 2 on one, and article 3 has no
    // merchant number. The three cases give the expected column "155|0|155|", where the end after
    // the last bar is the empty stock of article 3.
    GlobalPgConnection->ExecSQL(QStringLiteral(
        "delete from rendal; insert into rendal (partner, cikk, allapot, megnevezes, mennyiseg, me, szallitas) values"
        " (77, 1, 1, 'Ofszet', 200, 'ív', '2026-12-20'), (77, 2, 1, 'Karton', 10, 'ív', '2026-12-20'),"
        " (77, 1, 1, 'Ofszet újra', 100, 'ív', '2026-12-22'), (77, 3, 1, 'Fólia', 5, 'm', '2026-12-20')"));
    // Joins the stock column with bars, so an empty field stays visible as nothing between or
    // after them. The walk leaves the data set at its end.
    auto oszlop = [](TUjRendForm* f) {
        QStringList l;
        for (f->Rendal->First(); !f->Rendal->Eof(); f->Rendal->Next())
            l << f->Rendal->FieldByName(QStringLiteral("vendorkeszlet"))->AsString();
        return l.join(u'|');
    };
    {
        // The inner block ends this form's life before the order lines are changed and a second
        // form is filled from them.
        std::unique_ptr<TUjRendForm, TFormDeleter> f(CreateForm<TUjRendForm>(nullptr));
        // Feltoltes takes no argument and works from this field, so the partner has to be set
        // first.
        f->partnerkod = MerchantPartner;
        f->Feltoltes();
        // one query for the numbers; every line of a number gets its stock, an unmapped one none
        EXPECT_EQ(oszlop(f.get()), "155|0|155|");
        EXPECT_EQ(Server->TakeJournal(), QStringList{QStringLiteral("StockQuery\t2")});
        EXPECT_TRUE(f->tvRendal->GetColumnByFieldName(QStringLiteral("vendorkeszlet"))->Visible());
        EXPECT_FALSE(f->cbSzallitasiCim->isVisibleTo(f.get()));   // one address only
        f->FejLetrehozas();
        f->FormShow();
        // Totals are grouped by date and then by unit, across articles: on the 20th, 200 and 10
        // sheets make 210 ív next to 5 m, while the 100 sheets of the 22nd stay apart.
        EXPECT_EQ(f->memoOsszesen->EditValue().toString(), "2026.12.20.:\n5 m\n210 ív\n2026.12.22.:\n100 ív");
        f->Rendfo->Cancel();
    }
    // A failed stock query leaves the column empty and says nothing.
    GlobalPgConnection->ExecSQL(QStringLiteral("update rendal set cikk = 4 where cikk = 1; delete from rendal where cikk = 2"));
    std::unique_ptr<TUjRendForm, TFormDeleter> f(CreateForm<TUjRendForm>(nullptr));
    f->partnerkod = MerchantPartner;
    f->Feltoltes();
    // Three lines are left: two moved to article 4, whose number makes the service fail, and the
    // unmapped article 3. Three empty fields joined give two bars. No dialog is scripted, so the
    // failure must stay silent.
    EXPECT_EQ(oszlop(f.get()), "||");
}

TEST_F(MerchantLink, ArticlesWithoutAMerchantArticleAndStockErrorsRaise)
{
    Articles();
    SignIn();
    int keszlet = 0;
    // Article 3 does have a mapping, but to partner 5. The message shows that the lookup is
    // limited to the merchant's partner code.
    EXPECT_EQ(Raised([&] { PapyrusCikkInfoV40::CikkRaktarInfo(0, 3, keszlet); }),
              QStringLiteral("A cikkhez (kód: 3) nem tartozik Papyrus cikk!"));
    EXPECT_EQ(Raised([] { PapyrusCikkInfoV40::SajatCikkKod(QStringLiteral("NINCS")); }),
              QStringLiteral("A Papyrus cikkhez (cikkszám: NINCS) nem tartozik Tervix cikk!"));
    // Article 4 passes the mapping and fails at the service, so this is the other source of
    // errors. The test compares the beginning of the message, which leaves room for further detail
    // after the service's text.
    EXPECT_TRUE(Raised([&] { PapyrusCikkInfoV40::CikkRaktarInfo(0, 4, keszlet); })
                    .startsWith(QStringLiteral("Papyrus cikk raktár info lekérdezési hiba:") + CRLF
                                + QStringLiteral("Belső hiba a szolgáltatásban")));
    EXPECT_EQ(PapyrusCikkInfoV40::SajatCikkKod(QStringLiteral("P200")), 2);
}

TEST_F(MerchantLink, DeliveryInfoOfAnArticleAndItsErrorShownAsAnError)
{
    Articles();
    SignIn();
    TDateTime d = 0;
    QString dev;
    double ar = 0;
    // 125000 is the price of the whole 500, not of one sheet; the information window divides the
    // same answer to get its unit price of 250.
    PapyrusCikkInfoV40::CikkSzallitasiInfo(0, 1, 500, d, dev, ar);
    EXPECT_EQ(DateTimeToQDate(d), QDate(2026, 12, 30));
    EXPECT_EQ(dev, QStringLiteral("HUF"));
    EXPECT_EQ(ar, 125000.0);

    // Unlike the stock query, which raises, a failed delivery query shows its error in a dialog
    // and returns normally. Callers have to look at the returned values.
    TDialogScript s;
    s.Expect(QStringLiteral("Papyrus cikk szállítási info lekérdezési hiba:") + CRLF + QStringLiteral("Belső hiba"),
             QStringLiteral("OK"));
    PapyrusCikkInfoV40::CikkSzallitasiInfo(0, 4, 1, d, dev, ar);
    // Price and date still held the first call's results when the second one started, so the zeros
    // prove that a failure resets them and does not leave an old offer behind.
    EXPECT_EQ(ar, 0.0);
    EXPECT_EQ(d, 0.0);
}

TEST_F(MerchantLink, TheDeliveryDateCheckStopsAtTheFirstLateLine)
{
    Articles();
    SignIn();
    TClientDataSet t;
    t.FieldDefs().Add(QStringLiteral("cikk"), ftInteger);
    t.FieldDefs().Add(QStringLiteral("menny"), ftFloat);
    t.FieldDefs().Add(QStringLiteral("hatarido"), ftDateTime);
    t.CreateDataSet();
    QString uzenet;
    // With no rows the check reports the missing lines as its message. The journal count further
    // down includes this call too, and shows that it sent no query.
    PapyrusCikkInfoV40::SzallitasiHataridoEllenorzes(&t, false, QStringLiteral("cikk"), QStringLiteral("menny"),
                                                     QStringLiteral("hatarido"), uzenet);
    EXPECT_EQ(uzenet, QStringLiteral("A rendelés tételek száma 0!"));
    for (auto [datum, menny] : {std::pair{EncodeDate(2027, 1, 10), 499.5}, std::pair{EncodeDate(2026, 12, 20), 500.0},
                                std::pair{EncodeDate(2026, 12, 1), 500.0}}) {
        t.Append();
        t.FieldByName(QStringLiteral("cikk"))->SetAsInteger(1);
        t.FieldByName(QStringLiteral("menny"))->SetAsFloat(menny);
        t.FieldByName(QStringLiteral("hatarido"))->SetAsDateTime(datum);
        t.Post();
    }
    PapyrusCikkInfoV40::SzallitasiHataridoEllenorzes(&t, false, QStringLiteral("cikk"), QStringLiteral("menny"),
                                                     QStringLiteral("hatarido"), uzenet);
    EXPECT_EQ(uzenet, QStringLiteral("A szállítási határidő nem tartható ennél a tételnél. Legközelebbi dátum:") + CRLF
                          + DateTimeToStr(EncodeDate(2026, 12, 30)));
    EXPECT_EQ(Server->TakeJournal().size(), 2);   // the third line is not asked

    t.First();   // the current row only: the first one, in time
    PapyrusCikkInfoV40::SzallitasiHataridoEllenorzes(&t, true, QStringLiteral("cikk"), QStringLiteral("menny"),
                                                     QStringLiteral("hatarido"), uzenet);
    // The variable still held the message of the previous call, so an empty text shows that the
    // check clears it when the line is in time.
    EXPECT_EQ(uzenet, QString());
    EXPECT_EQ(Server->TakeJournal().size(), 1);
}

// --- The article information window -------------------------------------------------------------

TEST_F(MerchantLink, InformationWindowShowsOwnArticlePriceUnitPriceDateAndStock)
{
    Articles();
    SignIn();
    struct TEset {
        int Kert;
        double Mennyiseg;
    };
    // The quantity is raised to at least P100's pack of 500: 300 and 0 become 500. 1200 stays as
    // it is although it is no multiple of 500, so the pack is a lower limit here and not a
    // rounding step.
    for (const TEset& e : {TEset{1200, 1200}, TEset{300, 500}, TEset{0, 500}}) {
        SCOPED_TRACE(e.Kert);
        Tfrm_PapcikkinfoV40 f;
        f.Megnyitas(QStringLiteral("P100"), e.Kert, 0, 0);
        EXPECT_EQ(f.ceMennyiseg->value(), e.Mennyiseg);
    }
    Tfrm_PapcikkinfoV40 f;
    f.Megnyitas(QStringLiteral("P100"), 0, 0, 0);
    EXPECT_EQ(f.Caption(), QStringLiteral("Cikk információ - P100"));
    EXPECT_EQ(f.nev->text(), QStringLiteral("Papyrus ofszet 80"));
    EXPECT_EQ(f.lab_mehuf->text(), QStringLiteral("HUF/ív"));
    EXPECT_EQ(f.l_emenny->text(), QStringLiteral("Eredetileg kért mennyiség: 0"));
    EXPECT_FALSE(f.BitBtn9->isHidden());
    EXPECT_EQ(f.c_info->RecordCount(), 10);
    ASSERT_TRUE(f.c_info->Locate(QStringLiteral("nev"), QStringLiteral("Súly")));
    EXPECT_EQ(f.c_info->FieldByName(QStringLiteral("ertek"))->AsString(), QStringLiteral("80"));
    ASSERT_TRUE(f.c_info->Locate(QStringLiteral("nev"), QStringLiteral("Legkisebb rendelhető mennyiség")));
    // The service is asked here and not when the window opens: four windows were opened by now,
    // yet the journal at the end holds one delivery and one stock query.
    f.FillArak();
    EXPECT_EQ(f.Ar->text(), FormatFloat(QStringLiteral(",##0.0000"), 125000) + QStringLiteral(" HUF"));
    // 125000 for the quantity of 500 gives 250 per sheet. FormatFloat builds the expected text, so
    // the test follows the local separators as the window does.
    EXPECT_EQ(f.ce_egysegar->text(), FormatFloat(QStringLiteral(",##0.00"), 250));
    EXPECT_EQ(f.cxDateEdit1->Date(), QDate(2026, 12, 30));
    EXPECT_EQ(f.ce_MaxKeszlet->text(), QStringLiteral("155"));
    EXPECT_EQ(f.m_result->toPlainText(), QString());
    EXPECT_EQ(Server->TakeJournal(), (QStringList{QStringLiteral("AtpQuery\t1"), QStringLiteral("StockQuery\t1")}));
}

TEST_F(MerchantLink, InformationWindowOfAnUnknownOrUnmappedArticleAsksNothing)
{
    // There is no sign-in in this test on purpose. A window that turned to the service would run
    // into the login, and the journal would not be empty.
    Articles();
    Tfrm_PapcikkinfoV40 f;
    f.Megnyitas(QStringLiteral("AB-700"), 0, 0, 0);
    EXPECT_TRUE(f.BitBtn9->isHidden());
    f.FillArak();
    // The missing mapping is written into the result field and the price becomes a question mark;
    // FillArak does not raise. AB-700 is in the vendor list, so its name is known, while ZZZ is in
    // neither table.
    EXPECT_EQ(f.m_result->toPlainText(), QStringLiteral("A Papyrus cikkhez (cikkszám: AB-700) nem tartozik Tervix cikk!"));
    EXPECT_EQ(f.Ar->text(), QStringLiteral("?"));
    Tfrm_PapcikkinfoV40 g;
    g.Megnyitas(QStringLiteral("ZZZ"), 0, 0, 0);
    EXPECT_EQ(g.nev->text(), QStringLiteral("Ismeretlen cikk!"));
    EXPECT_TRUE(Server->TakeJournal().isEmpty());
}

// "Története" of the information window opens the movement history of the
// own article.
TEST_F(MerchantLink, InformationWindowOpensTheOwnArticlesMovementHistory)
{
    Articles();
    Tfrm_PapcikkinfoV40 f;
    f.Megnyitas(QStringLiteral("P100"), 0, 0, 0);
    TDialogScript s;
    // Stays 0 if the handler does not run, so a history window that fails to open cannot pass for
    // article 1, the own article behind P100.
    int kod = 0;
    s.ExpectForm(QStringLiteral("THistForm"), [&kod](TForm* h) {
        kod = qobject_cast<THistForm*>(h)->FCikk_Kod;
        return mrCancel;
    });
    f.BitBtn9->click();
    EXPECT_EQ(kod, 1);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(MerchantLink, InformationWindowPicture)
{
    Articles();
    SignIn();
    Tfrm_PapcikkinfoV40 f;
    f.Megnyitas(QStringLiteral("P100"), 1200, 0, 0);
    f.PageControl1->setVisible(true);
    f.FillArak();
    f.resize(820, 520);
    f.show();
    const QImage img = f.grab().toImage();
    f.hide();
    ASSERT_FALSE(img.isNull());
    // The folder is made under the current working directory, and the file name is fixed, so a new
    // run replaces the picture of the last one.
    const QString dir = QDir::current().filePath(QStringLiteral("purchasing_png"));
    QDir().mkpath(dir);
    EXPECT_TRUE(img.save(dir + QStringLiteral("/Tfrm_PapcikkinfoV40.png")));
    int szinek = 0;
    QSet<QRgb> seen;
    // Looks at every seventh pixel in both directions and stops once three different colours are
    // found. A window that painted nothing, or one plain area with a single text colour, does not
    // reach three.
    for (int y = 0; y < img.height() && szinek < 3; y += 7)
        for (int x = 0; x < img.width() && szinek < 3; x += 7)
            if (!seen.contains(img.pixel(x, y))) {
                seen.insert(img.pixel(x, y));
                ++szinek;
            }
    EXPECT_GE(szinek, 3);
}

// --- Article mapping -----------------------------------------------------------------------------------

TEST_F(MerchantLink, MappingFindsBothOrientationsAndStoresThePickedArticle)
{
    Articles();
    QStringList talalt;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TPapCikktorzsForm"), [&](TForm* f) {
        auto* p = qobject_cast<TPapCikktorzsForm*>(f);
        for (p->SQL->First(); !p->SQL->Eof(); p->SQL->Next())
            talalt << p->SQL->FieldByName(QStringLiteral("vndcl_cikkszam"))->AsString();
        p->SQL->Locate(QStringLiteral("vndcl_cikkszam"), QStringLiteral("ab-701"));
        return mrOk;
    });
    // The picker is one shared form, and its search fields keep what an earlier test typed. Number
    // and name are cleared first, or the search by weight and size would be narrowed further.
    PapCikktorzs::PapCikktorzsForm()->e_pcikkszam->clear();
    PapCikktorzs::PapCikktorzsForm()->cbNev->setChecked(false);
    // The search asks for 80 g and 700 by 1000. It also finds ab-701, stored as 1000 by 700, and
    // leaves out AB_X for its size and AB-900 for its vendor.
    ASSERT_TRUE(PapCikktorzs::Kereskedoi_Cikk_Hozzarendeles(2, 1300, MerchantPartner, 80, 700, 1000));
    EXPECT_EQ(talalt, (QStringList{QStringLiteral("AB-700"), QStringLiteral("ab-701"), QStringLiteral("P100")}));
    // Article 2 was mapped to P200 before, so the pick replaces the stored number. The minimum and
    // the step of the order quantity both come from the pack size of the picked row, 125 for
    // ab-701.
    EXPECT_EQ(Row(QStringLiteral("select concat_ws('|', cikkszam, megnevezes, idgc_minimum_rend_menny,"
                                 " idgc_novekmenyes_rend_menny) from idegencikk where cikk = 2 and partner = 77")),
              QStringLiteral("ab-701|Ab papír fekvő|125|125"));

    // Again: the dialog stands on the stored article; another one replaces it.
    TDialogScript s2;
    s2.ExpectForm(QStringLiteral("TPapCikktorzsForm"), [&](TForm* f) {
        auto* p = qobject_cast<TPapCikktorzsForm*>(f);
        EXPECT_EQ(p->SQL->FieldByName(QStringLiteral("vndcl_cikkszam"))->AsString(), QStringLiteral("ab-701"));
        p->SQL->Locate(QStringLiteral("vndcl_cikkszam"), QStringLiteral("AB-700"));
        return mrOk;
    });
    ASSERT_TRUE(PapCikktorzs::Kereskedoi_Cikk_Hozzarendeles(2, 1300, MerchantPartner, 80, 700, 1000));
    EXPECT_EQ(Row(QStringLiteral("select concat_ws('|', cikkszam, idgc_minimum_rend_menny) from idegencikk"
                                 " where cikk = 2 and partner = 77")),
              QStringLiteral("AB-700|250"));
}

// The stock items' merchant links reach the picker through the service hook.
TEST_F(MerchantLink, TheServiceHookReachesTheArticlePicker)
{
    Articles();
    // Installs the functions behind the hooks; the service call below has nothing to reach the
    // picker with until this has run.
    PurchasingInit::Initialization();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TPapCikktorzsForm"), [](TForm* f) {
        auto* p = qobject_cast<TPapCikktorzsForm*>(f);
        p->SQL->Locate(QStringLiteral("vndcl_cikkszam"), QStringLiteral("AB-700"));
        return mrOk;
    });
    PapCikktorzs::PapCikktorzsForm()->e_pcikkszam->clear();
    PapCikktorzs::PapCikktorzsForm()->cbNev->setChecked(false);
    ASSERT_TRUE(BeszerzesSzolgaltatas::KereskedoiCikkHozzarendeles(2, 1300, MerchantPartner, 80, 700, 1000));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Row(QStringLiteral("select cikkszam from idegencikk where cikk = 2 and partner = 77")),
              QStringLiteral("AB-700"));
    // The pointer belongs to the process, so it is cleared to keep the tests that follow
    // independent of this one. A test that needs the hook calls Initialization itself.
    BeszerzesSzolgaltatas::KereskedoiCikkHozzarendelesProc = nullptr;
}

TEST_F(MerchantLink, VendorListSearchBindsAndEscapesTheTypedText)
{
    Articles();
    TPapCikktorzsForm* f = PapCikktorzs::PapCikktorzsForm();
    // The vendor is set by hand because the form is used directly here, without the mapping call
    // that takes it as an argument.
    f->FVendorkod = 1300;
    f->cbSuly->setChecked(false);
    f->cbMeret->setChecked(false);
    f->cbNev->setChecked(false);
    auto found = [&] {
        QStringList r;
        for (f->SQL->First(); !f->SQL->Eof(); f->SQL->Next())
            r << f->SQL->FieldByName(QStringLiteral("vndcl_cikkszam"))->AsString();
        r.sort();
        return r;
    };
    struct TEset {
        const char* Szoveg;
        QStringList Vart;
    };
    // Case is ignored, so "AB" also finds ab-701. The underscore and the percent sign count as
    // plain characters: unescaped, "ab_" and "ab%" would each match all three AB numbers. The text
    // with quotes is searched for as it is and finds nothing.
    for (const TEset& e : {TEset{"AB", {"AB-700", "AB_X", "ab-701"}}, TEset{"ab_", {"AB_X"}}, TEset{"ab%", {}},
                           TEset{"x' or '1'='1", {}}, TEset{"P1", {"P100"}}}) {
        SCOPED_TRACE(e.Szoveg);
        f->e_pcikkszam->setText(QString::fromUtf8(e.Szoveg));
        f->BitBtn1Click();
        QStringList vart = e.Vart;
        vart.sort();
        EXPECT_EQ(found(), vart);
    }
    // A fractional size, whatever the local separator; a name part anywhere.
    f->e_pcikkszam->clear();
    f->cbMeret->setChecked(true);
    // FloatToStr writes 64.5 with the local decimal separator, the way a user would type it, so
    // the test holds under either a comma or a point.
    f->xtol->setText(FloatToStr(64.5));
    f->ytol->setText(QStringLiteral("90"));
    f->BitBtn1Click();
    EXPECT_EQ(found(), QStringList{QStringLiteral("AB_X")});
    f->cbMeret->setChecked(false);
    f->cbNev->setChecked(true);
    // Matches "Ab papír fekvő": the typed part may stand inside the name and in different case.
    f->Nev->setText(QStringLiteral("FEKV"));
    f->BitBtn1Click();
    EXPECT_EQ(found(), QStringList{QStringLiteral("ab-701")});
    f->cbNev->setChecked(false);
    f->cbSuly->setChecked(true);
    f->grtol->setText(QStringLiteral("nyolcvan"));
    // A weight that is not a number has to raise. Ignoring it would run the search without the
    // weight and show rows the user did not ask for. The wording of the message is left open.
    EXPECT_NE(Raised([&] { f->BitBtn1Click(); }), QStringLiteral("(no exception)"));
    f->cbSuly->setChecked(false);
}

TEST_F(MerchantLink, TheRowDialogEditsOrAddsOneRowOrRefuses)
{
    Articles();
    {
        TDialogScript s;
        s.Expect(QStringLiteral("A cikkszám nem található!"), QStringLiteral("OK"));
        // The third argument says whether a missing row may be added. Article 1 has no row for
        // partner 9 yet, so false gives the message and true, in the next block, opens the dialog
        // on a new row.
        EXPECT_FALSE(frmIdegenCikk::IdegenCikkszamSzerkesztes(1, 9, false, QStringLiteral("(Partner)")));
    }
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TIdegenCikkForm"), [](TForm* f) {
            auto* p = qobject_cast<TIdegenCikkForm*>(f);
            EXPECT_EQ(p->Caption(), QStringLiteral("Idegen cikkszám (Partner)"));
            p->IdegenCikk->FieldByName(QStringLiteral("cikkszam"))->SetAsString(QStringLiteral("K-9"));
            p->cxButton2Click();
            return mrOk;
        });
        EXPECT_TRUE(frmIdegenCikk::IdegenCikkszamSzerkesztes(1, 9, true, QStringLiteral("(Partner)")));
    }
    // The script filled in just the number, so a set frissitve shows that the saving itself stamps
    // the row. concat_ws writes the boolean as "t".
    EXPECT_EQ(Row(QStringLiteral("select concat_ws('|', cikkszam, frissitve is not null) from idegencikk"
                                 " where cikk = 1 and partner = 9")),
              QStringLiteral("K-9|t"));
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TIdegenCikkForm"), [](TForm* f) {
            qobject_cast<TIdegenCikkForm*>(f)->IdegenCikk->FieldByName(QStringLiteral("cikkszam"))->SetAsString(
                QStringLiteral("ELVETVE"));
            // The field was already changed in the open dialog, but cxButton2Click was not called.
            // The row has to keep K-9, which the query below confirms.
            return mrCancel;
        });
        EXPECT_FALSE(frmIdegenCikk::IdegenCikkszamSzerkesztes(1, 9, true, QString()));
    }
    EXPECT_EQ(GlobalPgConnection->QueryValue(QStringLiteral("select cikkszam from idegencikk where cikk = 1 and partner = 9"))
                  .toString(),
              QStringLiteral("K-9"));
}

// The register's "Módosítás" of a supplier row reaches the row dialog; a
// row that is gone is not made again.
TEST_F(MerchantLink, RegisterSupplierRowModifyReachesTheRowDialog)
{
    Articles();
    PurchasingInit::Initialization();
    // All rows of article 1 are removed first, so that the final count of zero speaks for this one
    // supplier row and is not disturbed by the P100 mapping.
    GlobalPgConnection->ExecSQL(QStringLiteral("delete from idegencikk where cikk = 1;"
                                               " insert into idegencikk (cikk, partner, cikkszam) values (1, 9, 'K-1')"));
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TIdegenCikkForm"), [](TForm* f) {
            auto* p = qobject_cast<TIdegenCikkForm*>(f);
            EXPECT_EQ(p->IdegenCikk->FieldByName(QStringLiteral("cikkszam"))->AsString(), QStringLiteral("K-1"));
            p->IdegenCikk->FieldByName(QStringLiteral("cikkszam"))->SetAsString(QStringLiteral("K-2"));
            p->cxButton2Click();
            return mrOk;
        });
        EXPECT_TRUE(CikkKarbantartas::IdegenCikkszamModositas(1, 9));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    GlobalPgConnection->ExecSQL(QStringLiteral("delete from idegencikk where cikk = 1"));
    TDialogScript s;
    s.Expect(QStringLiteral("A cikkszám nem található!"), QStringLiteral("OK"));
    EXPECT_FALSE(CikkKarbantartas::IdegenCikkszamModositas(1, 9));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Asking to modify a row that another user may have deleted must not bring it back, so the
    // table is checked as well as the return value.
    EXPECT_EQ(GlobalPgConnection->QueryValue(QStringLiteral("select count(*) from idegencikk where cikk = 1")).toInt(), 0);
}

// --- Recent-partner picker --------------------------------------------------------------------------

TEST_F(MerchantLink, RecentPartnersInTheRegistersOrderWithoutDeletedOnes)
{
    // Code 8 is deleted and not inserted again, yet it is chosen below, so it plays the partner
    // that was removed after being used.
    GlobalPgConnection->ExecSQL(QStringLiteral(
        "delete from partner where code in (3, 7, 8, 9);"
        "insert into partner (code, company, zip, city, street) values (3, 'Három Kft', '1111', 'Budapest', 'Egy u. 1'),"
        " (7, 'Hét Bt', '9021', 'Győr', 'Kettő u. 2'), (9, 'Kilenc Zrt', '7621', 'Pécs', 'Három u. 3')"));
    TPartnerForm reg;
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Nem volt még partner kiválasztva!"), QStringLiteral("OK"));
        int kod = 0;
        QString nev;
        EXPECT_FALSE(frmUtolsoPartnerValaszto::UtolsoPartnerValasztas(&reg, kod, nev));
        // The variable started at 0, so -1 shows that the call itself marks the result as empty
        // when there is nothing to choose from.
        EXPECT_EQ(kod, -1);
    }
    for (int k : {9, 8, 3, 7})
        reg.PartnerValasztas(k);   // most recent first: 7, 3, 8 (deleted), 9
    QStringList cegek;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("Tfrm_UtolsoPartnerValaszto"), [&](TForm* f) {
        auto* p = qobject_cast<Tfrm_UtolsoPartnerValaszto*>(f);
        for (p->t->First(); !p->t->Eof(); p->t->Next())
            cegek << p->t->FieldByName(QStringLiteral("company"))->AsString();
        // The partner taken is the one on the current row when OK is returned. Moving to the
        // second row, code 3, tells a real choice apart from a default to the first.
        p->t->First();
        p->t->Next();
        return mrOk;
    });
    PurchasingInit::Initialization();
    // A fatal check, because calling an empty hook on the line after next would end the whole test
    // program.
    ASSERT_TRUE(PurchasingHooks.UtolsoPartnerValasztasProc);
    int kod = 0;
    ASSERT_TRUE(PurchasingHooks.UtolsoPartnerValasztasProc(&reg, kod));
    EXPECT_EQ(cegek, (QStringList{QStringLiteral("Hét Bt"), QStringLiteral("Három Kft"), QStringLiteral("Kilenc Zrt")}));
    EXPECT_EQ(kod, 3);
    QStringList lista;
    reg.ElozoPartnerLista(lista);
    ASSERT_FALSE(lista.isEmpty());
    // Choosing from the picker counts as a use too: 7 was the most recent before, and now 3 stands
    // at the front.
    EXPECT_EQ(lista.first(), QStringLiteral("3"));
}

}  // namespace

}  // namespace test_papyrusadatok
