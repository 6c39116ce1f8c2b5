// Quote requests of the print-shop network on the test server: the quote,
// its link, version and part in one transaction; versions copied from the
// previous item with the atomic version number; linking, rejecting and the
// offer answer reported to the network link's real table and a loopback
// portal, with a refusal leaving the request unsent in its old state.
#include "quotes/ajanlathivasok.h"
#include "hooks/purchasinghooks.h"
#include "quotes/quotesinit.h"
#include "quotes/tvxconajanlatkeres.h"

#include "costing/editor/munka.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixjogok.h"
#include "framework/tervixcommontools.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/httpsserver.h"
#include "ui/frmgetvalue.h"

#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace test_tvxconajanlatkeres {

namespace {

using TervixCommonTools::Nyomda;

// The database, the globals and the costing data are set up once for the suite, while the form,
// the portal and the hooks are new for each test. The database rows are shared, so the tests that
// change requests, items or versions put them back at the end.
class TvxConKeres : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        KalkDbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/ivoffset.sql"));
        Db().ExecFile(QStringLiteral("tests/quotes/tvxcon.sql"));
        // Nyomda is a program-wide object; both values are set back to 0 when the suite is torn
        // down.
        Nyomda.kod = 100;
        Nyomda.MeretValto = 1000;
        GyekDataModule::TechnologiaKapcsolok.Set(15, true);
        // The flags are reset before one is set, so nothing that an earlier suite switched on
        // carries over.
        TervixCommonTools::ModulJelzok = {};
        TervixCommonTools::ModulJelzok.VanInfo = true;
        // Called after the flags are in place, and again in the teardown after they have been
        // cleared, so that the technology list follows them both times.
        TervixCommonTools::TechnologiaLista(true);
        KalkulacioInit::Initialization();
        GetGyekData();
        QuotesInit::Initialization();
        // Until the quote editor and the part helpers are merged in: the bare
        // rows their routines make.
        if (!AjanlatHivasok::UjAjanlatLetrehozasProc)
            AjanlatHivasok::UjAjanlatLetrehozasProc = [](int partner, int nev, int& szam, int, const QString& cim, int kov,
                                                         bool egyszeru, int tech) {
                // The number comes back from the insert itself through "returning" and reaches the
                // caller through the reference parameter. The statement runs on the global
                // connection, so it belongs to whatever transaction is open there and is rolled
                // back with it.
                szam = GlobalPgConnection
                           ->QueryValue(QStringLiteral("insert into ajanlat (partner, nev, cim, verzio, egyszerumod,"
                                                       " egyszerutechmod, userkod) values ($1, $2, $3, $4, $5, $6, 42)"
                                                       " returning szam"),
                                        {partner, nev, cim, kov, egyszeru, tech})
                           .toInt();
                return true;
            };
        if (!AjanlatHivasok::UjTagLetrehozasProc)
            AjanlatHivasok::UjTagLetrehozasProc = [](int munka, int tech, int, bool) {
                // The part gets '?' as its paper name here; the first quote test expects "Offset"
                // in the finished row, so the requested values must be written over it afterwards.
                // The returned kod tells the caller which row to fill.
                return GlobalPgConnection
                    ->QueryValue(QStringLiteral("insert into tag (munka, techkod, papirnev) values ($1, $2, '?') returning kod"),
                                 {munka, tech})
                    .toInt();
            };
    }
    static void TearDownTestSuite()
    {
        // The editor form is released first, while the costing data is still there; the switches
        // and flags are cleared after both.
        Munka::MunkaFormFelszabaditas();
        KalkLebont();
        GyekDataModule::TechnologiaKapcsolok.Clear();
        TervixCommonTools::ModulJelzok = {};
        TervixCommonTools::TechnologiaLista(true);
        Nyomda.kod = 0;
        Nyomda.MeretValto = 0;
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    // The tests find this user code again in the versions' userkod and in the reports' x_ins_user.
    tvxtest::TUserScope FUser{42, QStringLiteral("Teszt Elek")};
    // The copy is taken when the fixture is constructed, before SetUp overwrites the program's
    // list through the reference that the same function returns.
    QList<int> FRegiJogok = TervixJogok::FelhasznaloJogai();
    tvxtest::THttpsServer FPortal;
    // The portal's handler reads status and text at each request, so a test can change the answer
    // between two clicks on the same form.
    int FStatus = 200;
    QByteArray FValasz;
    QStringList FUzenetek;

    void SetUp() override
    {
        // Any POST is answered, whatever its path, and the server counts the requests for the
        // tests that check how many were sent.
        FPortal.Handle("POST", "*", [this](const tvxtest::THttpsRequest&) {
            return tvxtest::THttpsReply::Text(FStatus, FValasz);
        });
        // The service is pointed at this test's own server and given the test authority's
        // certificate file for the HTTPS connection.
        BeszerzesSzolgaltatas::TvxConAlapSzolgaltatas({FPortal.Url(QString()), QStringLiteral("v2"),
                                                       QStringLiteral("só"), tvxtest::TTestCa::Default().CaFile()});
        // The thread of the purchasing subsystem, not built yet.
        PurchasingHooks.SendTvxConUzenetProc = [this](const QString& u, const QString& t, const QString&) {
            // Each message is kept as "token:text", with the two arguments swapped; the third is
            // ignored.
            FUzenetek << t + QLatin1Char(':') + u;
        };
        // right 7: quotes and their calculations
        TervixJogok::FelhasznaloJogai() = {7};
        // The form is created last, when the rights, the portal and the message hook it may use
        // are all in place.
        f.reset(CreateForm<TTvxConAjanlatkeresForm>(nullptr));
    }
    void TearDown() override
    {
        // The form goes first, so it cannot reach a hook that has already been cleared.
        f.reset();
        TervixJogok::FelhasznaloJogai() = FRegiJogok;
        // This hook captured the fixture's address, so it must not survive the fixture. The others
        // are cleared with it, and the next test begins with none of them set.
        PurchasingHooks.SendTvxConUzenetProc = nullptr;
        PurchasingHooks.TvxConTokenDigestProc = nullptr;
        PurchasingHooks.TvxConKuldesProc = nullptr;
        PurchasingHooks.TvxConUzenetKuldesProc = nullptr;
    }
    void Nyit(int Kod)
    {
        // Nothing is expected in this script: opening an existing request has to pass without a
        // dialog.
        TDialogScript script;
        ASSERT_TRUE(f->Megnyitas(Kod));
        ASSERT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    QStringList Kero(int Kod) const
    {
        // The columns are joined by bars as quote, state, reason, sent. A linked request in state
        // 10 with nothing sent reads "1|10||". Null becomes an empty text, and the cast spells the
        // sent flag as true or false, so "never tried" and "tried but refused" can be told apart.
        return Db().QueryRows(QStringLiteral("select qck_ajanlat, qck_allapot, coalesce(qck_indoklas, ''),"
                                             " coalesce(qck_feladva::text, '') from qc_kero where qck_kod=%1")
                                  .arg(Kod));
    }
    static void Elutasitas(TDialogScript& Script, const QString& Ok)
    {
        // The reason is captured by value because the handler runs later, when the form opens, and
        // a reference to the caller's temporary string would no longer be valid.
        Script.ExpectForm(QStringLiteral("Tfrm_GetValue"), [Ok](TForm* form) {
            auto* d = qobject_cast<Tfrm_GetValue*>(form);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Ajánlatkérés elutasítás"));
            EXPECT_EQ(d->cxLabel1->text(), QStringLiteral("Üzenet:"));
            EXPECT_EQ(d->cbCombo->Items(),
                      QStringList({QStringLiteral("Duplikált ajánlatkérés"), QStringLiteral("Nincs megfelelő technológia"),
                                   QStringLiteral("Kapacitás hiány"), QStringLiteral("Téves ajánlatkérés")}));
            // The text is typed in, not picked by index. The form's own button is then clicked and
            // its result returned, so whatever the button does is exercised as well.
            d->cbCombo->SetEditingText(Ok);
            d->b_OK->click();
            return d->ModalResult();
        });
    }
    std::unique_ptr<TTvxConAjanlatkeresForm, TFormDeleter> f;
};

TEST_F(TvxConKeres, AMissingRequestIsReported)
{
    TDialogScript script;
    script.Expect(QStringLiteral("Az ajánlatkérés nem található!"), QStringLiteral("OK"), TDialogScript::Exact);
    EXPECT_FALSE(f->Megnyitas(999));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// The quote, the request's link, the first version and its single part are
// one transaction: a failure at the last write leaves none of them; then
// the same operation succeeds.
TEST_F(TvxConKeres, NewQuoteFromTheRequestIsOneTransaction)
{
    Nyit(1);
    EXPECT_TRUE(f->FEgyszeruislehet);
    // The count is compared before and after, so the check does not depend on how many quotes the
    // suite started with.
    const QString elotte = Db().QueryValue(QStringLiteral("select count(*) from ajanlat"));
    // The trigger fails the update that writes the version's link back to the requested item. The
    // quote has been inserted by then, so only a rollback can remove it again.
    Db().Exec(QStringLiteral("create function test_hiba() returns trigger language plpgsql as"
                             " $$ begin raise exception 'teszt hiba'; end $$;"
                             "create trigger tr_teszt before update on qc_kerofo for each row execute function test_hiba()"));
    {
        TDialogScript script;
        script.Expect(QStringLiteral("teszt hiba"), QStringLiteral("OK"));
        f->btnUjAjanlat->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The trigger has to be dropped before the function it uses, and both before the second
    // attempt, which performs the same update.
    Db().Exec(QStringLiteral("drop trigger tr_teszt on qc_kerofo; drop function test_hiba()"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from ajanlat")), elotte);
    // No quote, state 0, no reason and no sent flag: the request is as it was before the click.
    EXPECT_EQ(Kero(1), QStringList{"0|0||"});
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from munka where cim='A5 1000'")), QStringLiteral("0"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from qc_keroal where qcka_ok")), QStringLiteral("0"));

    {
        TDialogScript script;
        // The two windows are expected in this order: the version editor, which is closed, then
        // the costing window, which is cancelled. The quote and its links must be stored all the
        // same.
        script.ExpectForm(QStringLiteral("TMunkaForm"), TDialogScript::CloseBox);
        script.ExpectForm(QStringLiteral("TKalkForm"), [](TForm*) { return mrCancel; });
        // The same form is used again without being reopened, so the failed attempt must have left
        // it usable.
        f->btnUjAjanlat->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The number is generated by the database, so it is read from the request's link and put into
    // the queries that follow.
    const QString szam = Db().QueryValue(QStringLiteral("select qck_ajanlat from qc_kero where qck_kod=1"));
    EXPECT_EQ(Kero(1), QStringList{szam + QStringLiteral("|10||")});
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select cim, rendszam, a_token, partner, nev from ajanlat where szam=%1").arg(szam)),
              QStringList{"Szórólap A5|4567|tok-1|7|9"});
    // The first version has verzio 0 and carries the item's title, quantity, size, binding and
    // note. The casts to int drop the decimals that a numeric column would print.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select verzio, taska, cim, pld::int, meretx::int, merety::int, kottipus, memo,"
                                            " userkod from munka where ajanlat=%1").arg(szam)),
              QStringList{"0|-1|A5 1000|1000|148|210|1|első|42"});
    // the one requested part became the version's part at once, of the only technology
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select t.techkod, t.oldal, t.maxoldal, t.szin1, t.szin2, t.felulet, t.papirnev,"
                                            " t.megj, t.vagottx::int, t.papiry::int, t.vagas::int from tag t"
                                            " join munka m on m.kod=t.munka where m.ajanlat=%1").arg(szam)),
              QStringList{"50|2|8|4|4|matt lakk|Offset|Lap|320|450|1"});
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select qcka_techkod, qcka_ok from qc_keroal")), QStringList{"50|t"});
    // The subquery is used as a single value, and PostgreSQL raises an error if it returns more
    // than one row. So this checks the link and also that the quote has just one version.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select qckf_verzio, qckf_munka = (select kod from munka where ajanlat=%1)"
                                            " from qc_kerofo where qckf_kod=11").arg(szam)),
              QStringList{"0|t"});
    EXPECT_EQ(f->pcLapok->currentWidget(), f->tsKalkulacio);
    // The request, its item and its part are unlinked again, because the linking test opens the
    // same request and needs it without a quote.
    Db().Exec(QStringLiteral("update qc_kero set qck_ajanlat=0, qck_allapot=0 where qck_kod=1;"
                             "update qc_kerofo set qckf_munka=0, qckf_verzio=0 where qckf_kod=11;"
                             "update qc_keroal set qcka_ok=false, qcka_techkod=0;"
                             "delete from munka where ajanlat=%1").arg(szam));
}

TEST_F(TvxConKeres, NewVersionFromThePreviousItem)
{
    Nyit(2);
    // UjVerzioClick works on the current item, so the row is chosen before each click unless the
    // form has already moved on by itself.
    f->qTetelek->Locate(QStringLiteral("qckf_kod"), 21);
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Erről már készült kalkuláció!"), QStringLiteral("OK"), TDialogScript::Exact);
        f->UjVerzioClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // only the quantity changed: the copy is recalculated at once
    f->qTetelek->Locate(QStringLiteral("qckf_kod"), 22);
    {
        TDialogScript script;
        // The quantity is the only difference, so the message lists it and reports the
        // recalculation, and no editor window is expected.
        script.Expect(QStringLiteral("Különbség: - mennyiség: 10000 >> 20000\n A verzió újrakalkulálva."),
                      QStringLiteral("OK"), TDialogScript::Exact);
        f->UjVerzioClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The quote's verzio holds the next free number. It was 1, the copy took 1, and the counter
    // now stands at 2.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select verzio from ajanlat where szam=1")), QStringLiteral("2"));
    // 9500 is the version the suite started with, so only the copy is listed. It has the new title
    // and quantity and is marked ok after the recalculation.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select verzio, cim, pld::int, memo, ok from munka where ajanlat=1 and kod<>9500")),
              QStringList{"1|A4 20000|20000|régi\r\rtöbb|t"});
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select qckf_verzio, qckf_munka > 0 from qc_kerofo where qckf_kod=22")),
              QStringList{"1|t"});
    // After a successful copy the form steps from item 22 to 23, which is why the next click needs
    // no Locate.
    EXPECT_EQ(f->qTetelek->FieldByName(QStringLiteral("qckf_kod"))->AsInteger(), 23);
    // nothing marked: said so, the copy is kept
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Nincs jelzett különbség! Ellenőrizze az árajánlatkérést!"), QStringLiteral("OK"),
                      TDialogScript::Exact);
        f->UjVerzioClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The copy was kept although no difference was marked: it took number 2 and raised the counter
    // to 3.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select verzio from ajanlat where szam=1")), QStringLiteral("3"));
    // size, binding and parts changed: the difference, the editor, the recalculation
    f->qTetelek->Locate(QStringLiteral("qckf_kod"), 24);
    {
        TDialogScript script;
        // Size, binding and parts are listed but the quantity is not, since it stays at 20000; the
        // query below finds that number in the new version. Changes of this kind open the version
        // editor.
        script.Expect(QStringLiteral("Különbség: - méret: 210x297 >> 148x210\n- kivitel: 1 >> 2\n- tagok!\n"),
                      QStringLiteral("OK"), TDialogScript::Exact);
        script.ExpectForm(QStringLiteral("TMunkaForm"), TDialogScript::CloseBox);
        f->UjVerzioClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The fourth item's copy is number 3, the value the counter had before this click.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select meretx::int, merety::int, kottipus, pld::int from munka where ajanlat=1"
                                            " and verzio=3")),
              QStringList{"148|210|2|20000"});

    Db().Exec(QStringLiteral("update qc_kero set qck_ajanlat=1 where qck_kod=3"));
    // The new form is built before reset destroys the old one. It starts without the rows that the
    // old one had loaded.
    f.reset(CreateForm<TTvxConAjanlatkeresForm>(nullptr));
    Nyit(3);
    {
        TDialogScript script;
        // The first item has no predecessor, so there is no version to copy.
        script.Expect(QStringLiteral("Legelső tétel, nincs miről másolni!"), QStringLiteral("OK"), TDialogScript::Exact);
        f->UjVerzioClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The last item does have a predecessor, but that one has no version yet, which gives a
    // different message.
    f->qTetelek->Last();
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Az előzőről még nem készült kalkuláció!"), QStringLiteral("OK"), TDialogScript::Exact);
        f->UjVerzioClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The links of items 22 to 24 are removed and the counter returns to 1. The offer letter test
    // relies on this: it expects exactly three items without a calculation.
    Db().Exec(QStringLiteral("update qc_kero set qck_ajanlat=0 where qck_kod=3;"
                             "update qc_kerofo set qckf_munka=0, qckf_verzio=0 where qckf_kod in (22, 23, 24);"
                             "delete from munka where ajanlat=1 and kod<>9500; update ajanlat set verzio=1 where szam=1"));
}

// Rejecting: reported with operation 205 after the reason is stored; state
// 90 and the thread message only when the network took it.
TEST_F(TvxConKeres, ARejectionTheNetworkRefusesIsNotState90)
{
    Nyit(2);
    FStatus = 403;
    // The body of the portal's answer is what the user must see, word for word, in the error
    // message.
    FValasz = "Érvénytelen token";
    {
        TDialogScript script;
        // The reason window is scripted before the error message, in the order in which the click
        // brings them up.
        Elutasitas(script, QStringLiteral("Kapacitás hiány"));
        script.Expect(QStringLiteral("Érvénytelen token"), QStringLiteral("OK"), TDialogScript::Exact);
        f->ElutasitasClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The reason is stored although the report was refused, but the state stays 10 and the sent
    // flag is false, not null.
    EXPECT_EQ(Kero(2), QStringList{"1|10|Kapacitás hiány|false"});
    // The message hook must not be called for a rejection that the network did not take.
    EXPECT_TRUE(FUzenetek.isEmpty());
    EXPECT_TRUE(f->lblAllapotNev->text().endsWith(QStringLiteral("(nincs elküldve)"))) << f->lblAllapotNev->text().toStdString();

    FStatus = 200;
    FValasz = "";
    {
        TDialogScript script;
        Elutasitas(script, QStringLiteral("Téves ajánlatkérés"));
        f->ElutasitasClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The second attempt replaces the stored reason, moves the request to state 90 and sets the
    // sent flag.
    EXPECT_EQ(Kero(2), QStringList{"1|90|Téves ajánlatkérés|true"});
    EXPECT_EQ(FUzenetek, QStringList{"tok-2:Ajánlatkérés elutasítva: Téves ajánlatkérés"});
    // Both attempts leave a row, the refused one too, each with the reason given at the time. 4568
    // is the request's number on the network and 42 the user.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select nyomdakod, cegkod, muvelet, adat, x_ins_user, megjegyzes from tvxcon"
                                            " order by kod")),
              (QStringList{"12|0|205|4568|42|Kapacitás hiány", "12|0|205|4568|42|Téves ajánlatkérés"}));
    EXPECT_EQ(FPortal.RequestCount(), 2);
    // a cancelled reason does nothing
    {
        // Cancelling the reason window sends nothing, so the portal's count stays at 2.
        TDialogScript script;
        script.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm*) { return mrCancel; });
        f->ElutasitasClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(FPortal.RequestCount(), 2);
    // Reason and sent flag go back to null, not to an empty text or false, so that the request
    // again counts as never reported.
    Db().Exec(QStringLiteral("update qc_kero set qck_allapot=10, qck_indoklas=null, qck_feladva=null where qck_kod=2;"
                             "delete from tvxcon"));
}

TEST_F(TvxConKeres, TheOfferLetterIsReportedAndOnlyThenState80)
{
    int hivas = 0;
    // The routine that makes the letter is replaced by one that checks the codes it is given and
    // returns a new letter number per call: 881, then 882. It captures local variables by
    // reference, so it has to be cleared before the test ends.
    AjanlatHivasok::HalozatiAjanlatLevelProc = [&](int kero, int halozati, int partner, int ajanlat, int& level) {
        ++hivas;
        // The four codes are compared as one list, so a failure shows all of them at once.
        EXPECT_EQ(QStringList({QString::number(kero), QString::number(halozati), QString::number(partner),
                               QString::number(ajanlat)}),
                  (QStringList{"2", "4568", "7", "1"}));
        level = 880 + hivas;
        return true;
    };
    Nyit(2);
    {
        TDialogScript script;
        // Answering no has to stop everything before the letter is made, which the zero count
        // below confirms.
        script.Expect(QStringLiteral("3 verzióhoz nincs kalkuláció! Így is készít levelet?"), QStringLiteral("Nem"),
                      TDialogScript::Exact);
        f->AjanlatkozloClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(hivas, 0);
    FStatus = 500;
    FValasz = "Hiba a portálon";
    {
        TDialogScript script;
        // Without Exact a part of the message is enough; the question at its end was checked in
        // full above.
        script.Expect(QStringLiteral("3 verzióhoz nincs kalkuláció!"), QStringLiteral("Igen"));
        script.Expect(QStringLiteral("Hiba a portálon"), QStringLiteral("OK"), TDialogScript::Exact);
        f->AjanlatkozloClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The letter was made, but the portal refused the report: the state stays 10 and the sent flag
    // is false.
    EXPECT_EQ(Kero(2), QStringList{"1|10||false"});
    FStatus = 200;
    {
        TDialogScript script;
        script.Expect(QStringLiteral("3 verzióhoz nincs kalkuláció!"), QStringLiteral("Igen"));
        f->AjanlatkozloClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // State 80 and the thread message come only with the accepted report.
    EXPECT_EQ(Kero(2), QStringList{"1|80||true"});
    EXPECT_EQ(FUzenetek, QStringList{"tok-2:Árajánlat elküldve"});
    // Each yes made a letter of its own, so two reports are stored, the refused 881 and the
    // accepted 882, both with the request's title.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select muvelet, adat, megjegyzes from tvxcon order by kod")),
              (QStringList{"210|881|Prospektus A4", "210|882|Prospektus A4"}));
    AjanlatHivasok::HalozatiAjanlatLevelProc = nullptr;
    Db().Exec(QStringLiteral("update qc_kero set qck_allapot=10, qck_feladva=null where qck_kod=2; delete from tvxcon"));
}

TEST_F(TvxConKeres, LinkingAnExistingQuote)
{
    // The quote's counter is 4 because its existing version has number 3, in keeping with the rule
    // that it holds the next free number.
    Db().Exec(QStringLiteral("insert into ajanlat (szam, verzio, partner) values (50, 4, 7);"
                             "insert into munka (kod, ajanlat, verzio, taska, cim) values (9700, 50, 3, -1, 'régi')"));
    // The registered chooser is saved and put back instead of being cleared, since the suite's
    // initialization runs only once.
    const auto regi = AjanlatHivasok::LekerAjanlatValasztasProc;
    AjanlatHivasok::LekerAjanlatValasztasProc = [](int& szam, int& verzio, int& munka, double x, double y, int pld,
                                                   const QString& terjedelem, int partner) {
        // The request has no quote yet, so the chooser starts from 0. The other arguments describe
        // the requested item: 148 × 210, 1000 copies, 2 pages, partner 7. The first three
        // parameters are references and carry the choice back.
        EXPECT_EQ(szam, 0);
        EXPECT_EQ(QStringList({QString::number(x), QString::number(y), QString::number(pld), terjedelem,
                               QString::number(partner)}),
                  (QStringList{"148", "210", "1000", "2 oldal", "7"}));
        szam = 50;
        verzio = 3;
        munka = 9700;
        return true;
    };
    Nyit(1);
    f->MeglevoKalkClick();
    // Put back before the checks, since this chooser belongs to this test alone.
    AjanlatHivasok::LekerAjanlatValasztasProc = regi;
    EXPECT_EQ(Kero(1), QStringList{"50|10||"});
    // The link is made on both sides: the request gets the quote's number and the quote gets the
    // request's token.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select a_token from ajanlat where szam=50")), QStringLiteral("tok-1"));
    // The requested item takes over the chosen version's code and number, as if that version had
    // been made from the request.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select qckf_munka, qckf_verzio from qc_kerofo where qckf_kod=11")),
              QStringList{"9700|3"});
    // closing with items still without a version asks first
    {
        TDialogScript script;
        script.Expect(QStringLiteral("1 verzióhoz nem készített még ajánlatot! Valóban bezárja az ablakot?"),
                      QStringLiteral("Nem"), TDialogScript::Exact);
        // CloseQuery is called directly, so only the question is tested: answering no makes it
        // return false and the form stays usable.
        EXPECT_FALSE(f->CloseQuery());
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The request and its item go back to having no quote and no version, the state in which the
    // new quote test expects to find them.
    Db().Exec(QStringLiteral("update qc_kero set qck_ajanlat=0, qck_allapot=0 where qck_kod=1;"
                             "update qc_kerofo set qckf_munka=0, qckf_verzio=0 where qckf_kod=11"));
}

}  // namespace

}  // namespace test_tvxconajanlatkeres
