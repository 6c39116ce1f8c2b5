// Letters and network offers of a quote on the test server with a loopback
// portal: the network offer answered only once the network took it, the
// letters of a quote with their deleted mark, and the offer letter with
// the editor disabled while it is made.
#include "quotes/ajanlatlevel.h"
#include "hooks/purchasinghooks.h"

#include "communication/kommunikacioinit.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "quotes/ajanlathivasok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/httpsserver.h"

#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/portalhooks.h"
#include "platform/core/utf8.h"

namespace test_ajanlatlevel {

namespace {

// Each test starts with a freshly seeded database, a loopback portal and hooks that record calls
// in place of the real message and letter code. The scope objects are members, so installation 300
// and user 950 are in force before SetUp() runs and stay so until TearDown() has finished.
class AjanlatLevelek : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{300};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    tvxtest::THttpsServer FPortal;
    // The portal handler reads this at each request, so a test changes the next answer by
    // assigning it, without registering the handler again.
    int FStatus = 200;
    // FUzenetek collects "token:text" for each message sent, FLevelek collects
    // "Kero|Halozati|Partner|Ajanlat" for each network letter made.
    QStringList FUzenetek, FLevelek;

    void SetUp() override
    {
        // Quote 7401 is tied to request 31 by qck_ajanlat and by the token TOK1, while quote 7402
        // has neither. The items refer to the request by 31 and not by 77, so a mix-up of the two
        // codes would show. Both items have a nonzero qckf_munka, which is why the default data
        // leads to no question about missing versions.
        Db().Exec(L("delete from tvxcon; delete from levelfo; delete from level; delete from qc_kerofo; "
                    "delete from qc_kero; delete from ajanlat; delete from partner;"
                    "insert into partner (code, company, qc_nyomdakod) values (501, 'Hálózati Nyomda', '12');"
                    "insert into ajanlat (szam, partner, cim, a_token) values (7401, 501, 'Szórólap', 'TOK1'), "
                    "(7402, 501, 'Sima', null);"
                    "insert into qc_kero (qck_kod, qck_partner, qck_cim, qck_kerokod, qck_ajanlat, qck_allapot, qck_token) "
                    "values (31, 501, 'Szórólap kérés', 77, 7401, 10, 'TOK1');"
                    "insert into qc_kerofo (qckf_kerokod, qckf_cim, qckf_munka) values (31, 'A5', 9401), (31, 'A4', 9402);"));
        // Status 200 comes with an empty body. Another status carries the text "Elutasítva", the
        // same text the refusal test then expects in the message box.
        FPortal.Handle("POST", "*", [this](const tvxtest::THttpsRequest&) {
            return tvxtest::THttpsReply::Text(FStatus, FStatus == 200 ? QByteArray() : QByteArray("Elutasítva"));
        });
        BeszerzesSzolgaltatas::TvxConAlapSzolgaltatas({FPortal.Url(QString()), L("v2"), L("só"),
                                                       tvxtest::TTestCa::Default().CaFile()});
        // The hook receives the text first and the token second, but the record puts the token in
        // front.
        PurchasingHooks.SendTvxConUzenetProc = [this](const QString& u, const QString& t, const QString&) {
            FUzenetek << t + L(":") + u;
        };
        // Reports success with letter number 555, a value the seed data does not contain, so
        // finding it in tvxcon proves that it came through the Level reference.
        AjanlatHivasok::HalozatiAjanlatLevelProc = [this](int Kero, int Halozati, int Partner, int Ajanlat, int& Level) {
            FLevelek << QStringLiteral("%1|%2|%3|%4").arg(Kero).arg(Halozati).arg(Partner).arg(Ajanlat);
            Level = 555;
            return true;
        };
        FAjanlat.reset(CreateTervixQuery(nullptr, L("select * from ajanlat where szam=:szam"), true, L("szam")));
        FAjanlat->SetUpdatingTable(L("ajanlat"));
        Ajanlat(7401);
    }
    void TearDown() override
    {
        // The query is released while the database and the scopes of the fixture are still in
        // place.
        FAjanlat.reset();
        // The hooks outlive the fixture, and the lambdas in them capture this or locals of a test.
        // Left set, they would be called in a later test with dangling references.
        PurchasingHooks.SendTvxConUzenetProc = nullptr;
        PurchasingHooks.TvxConTokenDigestProc = nullptr;
        PurchasingHooks.TvxConKuldesProc = nullptr;
        PurchasingHooks.TvxConUzenetKuldesProc = nullptr;
        AjanlatHivasok::HalozatiAjanlatLevelProc = nullptr;
        Ajanlatlevel::AjanlatiLevelMegnyitasProc = nullptr;
        Ajanlatlevel::LevelHibaJelentesProc = nullptr;
        PortalHooks.PortalLevelTorlesProc = nullptr;
    }
    void Ajanlat(int Szam)
    {
        TervixQuery::ReopenByParam(FAjanlat.get(), L("szam"), Szam, true);
    }
    // concat_ws leaves out nulls, so the text also tells whether qck_feladva was ever written:
    // "10" means it is still null, "10|f" that it was set to false.
    static QString Kero() { return Db().QueryValue(L("select concat_ws('|', qck_allapot, qck_feladva) from qc_kero")); }
    std::unique_ptr<TTervixQuery> FAjanlat;
};

// The letter and the tvxcon row are made before the portal answers, so both exist after a refusal.
// State 80, the submitted flag and the message to the customer wait for the accepted second
// attempt.
TEST_F(AjanlatLevelek, ARefusedNetworkReportLeavesTheRequestUnsentInItsState)
{
    FStatus = 403;
    {
        // The script covers the refused call only. The accepted call further down runs without
        // one, as it has no dialog to answer.
        TDialogScript s;
        s.Expect(L("Elutasítva"), L("OK"));
        EXPECT_FALSE(Ajanlatlevel::HalozatiAjanlat(FAjanlat.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // 31 is qck_kod and 77 is qck_kerokod, followed by the partner and the quote.
    EXPECT_EQ(FLevelek, QStringList{L("31|77|501|7401")}) << "no question: every item has a version";
    EXPECT_EQ(Kero(), L("10|f"));
    EXPECT_TRUE(FUzenetek.isEmpty()) << "no \"Árajánlat elküldve\" after a refusal";
    // 12 is the partner's qc_nyomdakod, 555 the letter number from the hook, the note is the title
    // of the request and 950 the current user. The row stays although the portal refused it.
    EXPECT_EQ(Db().QueryValue(L("select concat_ws('|', nyomdakod, cegkod, muvelet, adat, megjegyzes, x_ins_user) from tvxcon")),
              L("12|0|210|555|Szórólap kérés|950"));
    // sent again, the network takes it
    FStatus = 200;
    EXPECT_TRUE(Ajanlatlevel::HalozatiAjanlat(FAjanlat.get()));
    EXPECT_EQ(Kero(), L("80|t"));
    // Exactly one entry after two attempts, so the refused one left no message behind.
    EXPECT_EQ(FUzenetek, QStringList{L("TOK1:Árajánlat elküldve")});
}

TEST_F(AjanlatLevelek, ItemsWithoutVersionAskFirstAndAMissingRequestIsAnError)
{
    // Zero in qckf_munka means an item without a version. One of the two items is changed, hence
    // the count of 1 in both questions below.
    Db().Exec(L("update qc_kerofo set qckf_munka=0 where qckf_cim='A4'"));
    {
        TDialogScript s;
        s.Expect(L("A megkeresés 1 verziójához nincs ár! Így is készít levelet?"), L("Nem"), TDialogScript::Exact);
        // "Nem" opens the request window instead
        s.ExpectForm(L("TTvxConAjanlatkeresForm"), TDialogScript::CloseBox);
        // Closing the request window asks once more because the item still has no version, and
        // "Igen" lets it close.
        s.Expect(L("1 verzióhoz nem készített még ajánlatot! Valóban bezárja az ablakot?"), L("Igen"));
        EXPECT_FALSE(Ajanlatlevel::HalozatiAjanlat(FAjanlat.get()));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_TRUE(FLevelek.isEmpty());
    // No "|f" here, unlike after a refusal: the attempt ended before qck_feladva was touched.
    EXPECT_EQ(Kero(), L("10"));
    // No qc_kero row names quote 7402, so the lookup itself fails and no letter or question
    // follows.
    Ajanlat(7402);
    TDialogScript s;
    s.Expect(L("A megkeresés nem található!"), L("OK"));
    EXPECT_FALSE(Ajanlatlevel::HalozatiAjanlat(FAjanlat.get()));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(AjanlatLevelek, TheOfferLetterDisablesTheEditorAndReportsItsErrors)
{
    QWidget szerkeszto;
    QStringList hivasok, hibak;
    // The last recorded value is the enabled state of the editor at the moment of the call, so a
    // trailing 0 shows that it was disabled while the letter was made.
    Ajanlatlevel::AjanlatiLevelMegnyitasProc = [&](bool Uj, int Partner, int Ajanlat, int Masolando, bool Gyors) {
        hivasok << QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(Uj).arg(Partner).arg(Ajanlat).arg(Masolando).arg(Gyors).arg(szerkeszto.isEnabled());
        // Fails only for the quick letter of quote 7402, which is the third call. The two ordinary
        // letters before it succeed.
        if (Ajanlat == 7402 && Gyors)
            throw Exception(L("levél hiba"));
        return true;
    };
    Ajanlatlevel::LevelHibaJelentesProc = [&](const QString& h) { hibak << h; };
    {
        // a network quote asks; "Igen" makes the ordinary letter
        TDialogScript s;
        s.Expect(L("Ez egy TervixConnceten érkezett megkeresés, mégis normál ajánnlatközlőt készít hozzá?"), L("Igen"));
        Ajanlatlevel::AjanlatiLevel(FAjanlat.get(), nullptr, false, &szerkeszto);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(FAjanlat->State(), dsEdit) << "the quote is left in edit state";
    // The pending edit is dropped before the same query is reopened on another quote.
    FAjanlat->Cancel();
    Ajanlat(7402);
    // Quote 7402 has no network request, so the ordinary letter needs no confirmation and no
    // script.
    Ajanlatlevel::AjanlatiLevel(FAjanlat.get(), nullptr, false, &szerkeszto);
    // The error takes both ways: it goes to LevelHibaJelentesProc and still reaches the caller as
    // an exception.
    EXPECT_THROW(Ajanlatlevel::AjanlatiLevel(FAjanlat.get(), nullptr, true, &szerkeszto), Exception);
    EXPECT_EQ(hivasok, (QStringList{L("1|501|7401|-1|0|0"), L("1|501|7402|-1|0|0"), L("1|501|7402|-1|1|0")}));
    EXPECT_EQ(hibak, QStringList{L("levél hiba")});
    EXPECT_TRUE(szerkeszto.isEnabled()) << "usable again after the error";
}

TEST_F(AjanlatLevelek, TheLettersOfAQuoteAndTheirDeletedMark)
{
    {
        TDialogScript s;
        s.Expect(L("Az ajánlathoz nincs levél!"), L("OK"));
        Ajanlatlevel::AjanlatLevelekMegnyitas(7401);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Letter 601 belongs to two versions of the quote and would appear twice in a plain join with
    // levelfo. Letter 600 has the earlier date and is already marked as deleted, and 602 belongs
    // to quote 7499, so it must not be listed.
    Db().Exec(L("insert into level (kod, partner, cegnev, usernev, kelt, torolt) values "
                "(601, 501, 'Hálózati Nyomda', 'Kiss Anna', '2026-12-02', false), "
                "(600, 501, 'Hálózati Nyomda', 'Nagy Béla', '2026-12-01', true), (602, 501, 'Más', 'X', '2026-12-03', false);"
                "insert into levelfo (level, ajanlat, verzio) values (601, 7401, 0), (601, 7401, 1), (600, 7401, 0), "
                "(602, 7499, 0);"));
    QList<int> portal;
    // Records the letter first and then throws, so the test sees both that the portal was called
    // and that its failure does not undo the mark.
    PortalHooks.PortalLevelTorlesProc = [&](int Kod) {
        portal << Kod;
        throw Exception(L("a portál nem érhető el"));
    };
    TAjanlatLevelForm f;
    ASSERT_TRUE(f.Megnyitas(7401));
    EXPECT_EQ(f.Levelek->RecordCount(), 2) << "one row per letter";
    EXPECT_TRUE(f.btnTorles->isEnabled());
    EXPECT_EQ(f.Levelek->FieldByName(L("kod"))->AsInteger(), 600) << "ordered by date";
    {
        TDialogScript s;   // already deleted: no question
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Moves from the deleted letter 600 to 601, the later of the two.
    f.Levelek->Last();
    {
        TDialogScript s;
        s.Expect(L("Valóban töröltre állítja a tételt?"), L("Igen"));
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Only 601 is here, so the click on the already deleted 600 did not reach the portal.
    EXPECT_EQ(portal, QList<int>{601});
    EXPECT_EQ(Db().QueryValue(L("select concat_ws('|', torolt, torolte, torolve is not null) from level where kod=601")),
              L("t|950|t")) << "a failed portal deletion keeps the mark";
    EXPECT_EQ(f.Levelek->FieldByName(L("kod"))->AsInteger(), 601) << "the position is kept";
    EXPECT_TRUE(f.Levelek->FieldByName(L("torolt"))->AsBoolean());
}

TEST_F(AjanlatLevelek, OutgoingMailsOfTheCurrentLetter)
{
    KommunikacioInit::Initialization();
    // Letter 602 has an outgoing mail of type LVL. The TSK mail carries the number 601 too but
    // belongs to another kind of record, so a lookup by number alone would wrongly find a mail for
    // letter 601.
    Db().Exec(L("delete from kimenoemail;"
                "insert into level (kod, partner, cegnev, usernev, kelt, torolt) values "
                "(601, 501, 'Hálózati Nyomda', 'Kiss Anna', '2026-12-02', false), "
                "(602, 501, 'Hálózati Nyomda', 'Nagy Béla', '2026-12-03', false);"
                "insert into levelfo (level, ajanlat, verzio) values (601, 7401, 0), (602, 7401, 0);"
                "insert into kimenoemail (tipus, levelkod, targy, x_ins_user) values ('LVL', 602, 'Ajánlat', 950), "
                "('TSK', 601, 'Más rekordé', 950);"));
    TAjanlatLevelForm f;
    ASSERT_TRUE(f.Megnyitas(7401));
    ASSERT_EQ(f.Levelek->FieldByName(L("kod"))->AsInteger(), 601);
    // One script serves both clicks and its entries are in click order: the message for letter
    // 601, then the window for 602.
    TDialogScript s;
    s.Expect(L("Nincs kimenő e-mail."), L("OK"));
    f.KimenoEmailekClick();
    f.Levelek->Last();
    s.ExpectForm(L("TKimenoEmailekForm"), TDialogScript::CloseBox);
    f.KimenoEmailekClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_ajanlatlevel
