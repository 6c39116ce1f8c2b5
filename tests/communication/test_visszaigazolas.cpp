// Order confirmations on the test server: the letter against golden files
// across its flags and installations, the upload link, the project fields
// of an automatic message.
#include "communication/letters/tervixlevel.h"
#include "communication/letters/visszaigazololevel.h"
#include "framework/mailsecret.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "tests/communication/visszaigazolasfixture.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <memory>

namespace test_visszaigazolas {

namespace {

using tvxtest::AlapFej;
using tvxtest::FlexoFej;
using tvxtest::MindenFej;
using tvxtest::Visszaigazolas;
namespace VL = VisszaigazoloLevel;

TEST_F(Visszaigazolas, LetterMatchesTheGoldenFilesAcrossFlagsAndInstallations)
{
    struct TEset {
        const char* nev;
        int nyomda;
        const char* fej;   // columns of the head row
        VL::TVisszaigazolasBeallitas beallitas;
        const char* golden;
    };
    VL::TVisszaigazolasBeallitas mind;
    mind.LevelCegnevIs = mind.VisszaigCegadatok = mind.LegyenQWFeltoltesLink = mind.Valairo2Kell = true;
    mind.Valanev = "Nagy Béla";
    mind.Valabeoszt = "igazgató";
    VL::TVisszaigazolasBeallitas netto;
    netto.VisszaigBrutto = false;
    VL::TVisszaigazolasBeallitas semmi;
    semmi.VisszaigBrutto = semmi.VisszaigNetto = false;
    semmi.LevelCegnevIs = true;
    const TEset esetek[] = {
        {"427, every flag, split price, product fee, dispatch table, upload link", 427, MindenFej, mind,
         "visszaig_427_minden.html"},
        {"237, every flag off: rate-less VAT, no unit price, no weight", 237, AlapFej, VL::TVisszaigazolasBeallitas(),
         "visszaig_237_alap.html"},
        {"10427: handling clerk with phone and mail; net total only", 10427, AlapFej, netto,
         "visszaig_10427_alap.html"},
        {"370: customer block with its caption; 373-style VAT off; flexo fee per 1000", 370, FlexoFej, semmi,
         "visszaig_370_flexo.html"},
        {"373 without VAT rate: empty VAT suffix", 373, FlexoFej, semmi, "visszaig_373_flexo.html"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.nev);
        TervixCommonTools::Nyomda.kod = e.nyomda;
        VL::Beallitas = e.beallitas;
        TervixCommonTools::ModulJelzok.FlexoProgram = e.fej == FlexoFej;
        const int kod = Fej(e.fej);
        GoldenEgyezik(e.golden, VL::VisszaigazoloLevelSzoveg(kod).toUtf8());
    }
    // Viewing and rendering store nothing.
    EXPECT_EQ(Db().QueryValue("select count(*) from tervixlevel"), "0");
}

TEST_F(Visszaigazolas, PriceItemsWithoutVatColumnUseTheHeadRateAndAddABlank)
{
    TervixCommonTools::Nyomda.kod = 427;
    const int kod = Fej(MindenFej);
    std::unique_ptr<TTervixQuery> fej(CreateTervixQuery(nullptr, "select * from visszafo where kod = :kod"));
    std::unique_ptr<TTervixQuery> al(CreateTervixQuery(nullptr, "select * from visszaal where kod = :kod"));
    std::unique_ptr<TTervixQuery> ar(
        CreateTervixQuery(nullptr, "select id, kod, nev, db, ear, me from vlevelar where kod = :kod order by id"));
    for (TTervixQuery* q : {fej.get(), al.get(), ar.get()}) {
        q->ParamByName("kod")->SetAsInteger(kod);
        q->Open();
    }
    TTervixLevel l;
    VL::VisszaigazoloLevelHTML(l, fej.get(), al.get(), ar.get());
    const QString html = l.Text();
    // No VAT text, a blank after the unit.
    EXPECT_TRUE(html.contains("<TD class=\"ar\"> 2 x  1 500,50 Ft/db </TD>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<TD class=\"ar\"> 1 x   300,00 Ft </TD>")) << html.toStdString();
    // Gross: 12.5*1.27*1000 + trunc(5000*1.27) + trunc(3001*1.27) + trunc(300*1.27)
    //      = 15875 + 6350 + 3811 + 381 = 26 417 (the second item's own 0 % no longer applies).
    EXPECT_TRUE(html.contains("<TD class=\"ar\">26 417 Ft</TD>")) << html.toStdString();
}

TEST_F(Visszaigazolas, UploadLinkTokenIsTheDigestOfCodeWordsAndNumber)
{
    TervixCommonTools::Nyomda.kod = 427;
    const QByteArray vart =
        QCryptographicHash::hash("427abcde801fghijk", QCryptographicHash::Md5).toHex().toUpper();
    EXPECT_EQ(VL::QWFajlFeltoltesLink(801), "https://portal.proba.hu/fajlok/nologin/" + vart + "?ny=427");
    // Test mode takes the test host; a protected word reads the same.
    GlobalOpcioTabla()->WriteBool(VL::QWTesztModOpcio, true);
    GlobalOpcioTabla()->WriteText(VL::QWTokenUtotagOpcio, MailSecret::ProtectSecret("fghijk"));
    EXPECT_EQ(VL::QWFajlFeltoltesLink(801), "https://teszt.portal.proba.hu/fajlok/nologin/" + vart + "?ny=427");
    // Accented letters are digested as windows-1250 bytes.
    EXPECT_EQ(VL::QWMD5Hex("ő"), QCryptographicHash::hash("\xF5", QCryptographicHash::Md5).toHex().toUpper());
}

TEST_F(Visszaigazolas, UploadLinkRefusedWithoutItsWordsAndZeroJobBagDoesNothing)
{
    GlobalOpcioTabla()->WriteText(VL::QWTokenElotagOpcio, "");
    EXPECT_THROW(VL::QWFajlFeltoltesLink(801), std::exception);
    // Number 0: no message, no link (a script without entries fails on any window).
    tvxtest::NoDialogs script;
    VL::QWFajlFeltoltesLinkVagolapra(0);
}

TEST_F(Visszaigazolas, UploadLinkToClipboardShowsItFirst)
{
    TervixCommonTools::Nyomda.kod = 427;
    const QString link = VL::QWFajlFeltoltesLink(801);
    TDialogScript script;
    // The dialog shows the CR as a line break.
    script.Expect(link, "OK").Inspect([&link](const TDialogRequest& r) {
        EXPECT_EQ(r.Text.toStdString(), (link + "\n(Vágólapra másolva.)").toStdString());
    });
    VL::QWFajlFeltoltesLinkVagolapra(801);
    EXPECT_TRUE(script.Ok());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link);
}

// Totals whose sum of doubles lands a hair off x.49 and so on the wrong
// side of the rounding: 23 items of 0.63 (14.490000000000007) and 0.71 per
// piece for 19 pieces (13.489999999999998). The exact 14.49 and 13.49 go to
// the even neighbour: 14 both times.
TEST_F(Visszaigazolas, TotalsAreTheExactSumsRoundedOnce)
{
    TervixCommonTools::Nyomda.kod = 427;
    const char* const fej =
        "userkod, kelt, taskaszam, partner, cegkod, megszolit, alanev, ltag, kitotal, dev, ft, afa, nettodb,"
        " szamlaegyseg, tdkg, netto, fizetes|"
        "502, '2026-12-16', 801, 601, 1, 'Tisztelt Uram!', 'Nagy Béla', false, %1, 'Ft', 'Ft/db', 0, 19, 1, 0, '', ''";
    struct TEset {
        const char* nev;
        const char* kitotal;
        int tetelek;   // items of 1 x 0.63 without VAT
        const char* netto;
        const char* brutto;
    };
    const TEset esetek[] = {
        {"many items", "0", 23, "14 Ft + ÁFA", "23 Ft"},
        {"unit price times quantity", "0.71", 0, "14 Ft + ÁFA", "14 Ft"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.nev);
        const int kod = Fej(QString::fromUtf8(fej).arg(e.kitotal).toUtf8().constData());
        Db().Exec("delete from vlevelar where kod = " + QString::number(kod) +
                  "; insert into vlevelar (kod, nev, db, ear, me, afa) select " + QString::number(kod) +
                  ", 'Tétel', 1, 0.63, 'db', 0 from generate_series(1, " + QString::number(e.tetelek) + ")");
        const QString html = VL::VisszaigazoloLevelSzoveg(kod);
        EXPECT_TRUE(html.contains("Nettó összköltség:</TD><TD class=\"ar\">" + QString::fromUtf8(e.netto) + "</TD>"))
            << html.toStdString();
        EXPECT_TRUE(html.contains("Bruttó összköltség:</TD><TD class=\"ar\">" + QString::fromUtf8(e.brutto) + "</TD>"))
            << html.toStdString();
    }
}

// Labels of parts and items holding &, <, > or " are translated; the
// translation is written escaped.
TEST_F(Visszaigazolas, DictionaryFindsLabelsWithMarkupCharacters)
{
    TervixCommonTools::Nyomda.kod = 427;
    const int kod = Fej(MindenFej);
    Db().Exec("update visszafo set szotar = E'Borító <1>=Cover \"1\"\\nMinta & próba=Sample & test' where kod = " +
              QString::number(kod));
    const QString html = VL::VisszaigazoloLevelSzoveg(kod);
    EXPECT_TRUE(html.contains("<TD class=\"adat_cimke\">Cover &quot;1&quot;:</TD>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<TD class=\"ar_cimke\">Sample &amp; test:</TD>")) << html.toStdString();
}

// Without the portal's token settings the letter still renders, without the
// upload button, and the log says why.
TEST_F(Visszaigazolas, UploadButtonLeftOutWithoutTokenSettings)
{
    TervixCommonTools::Nyomda.kod = 427;
    VL::Beallitas.LegyenQWFeltoltesLink = true;
    GlobalOpcioTabla()->WriteText(VL::QWTokenUtotagOpcio, "");
    const int kod = Fej(AlapFej);
    TervixNaplo::NaploPufferbeIs(true, true);
    const QString html = VL::VisszaigazoloLevelSzoveg(kod);
    const QString naplo = TervixNaplo::NaploMemoriaLista().join(u'\n');
    TervixNaplo::NaploPufferbeIs(false, true);
    EXPECT_TRUE(html.contains("Tisztelt Uram!"));
    EXPECT_FALSE(html.contains("fajlok/nologin")) << html.toStdString();
    EXPECT_TRUE(naplo.contains("A portál fájlfeltöltési linkjének beállításai hiányoznak!")) << naplo.toStdString();
    // With the settings the button is there.
    GlobalOpcioTabla()->WriteText(VL::QWTokenUtotagOpcio, "fghijk");
    EXPECT_TRUE(VL::VisszaigazoloLevelSzoveg(kod).contains("fajlok/nologin"));
}

TEST_F(Visszaigazolas, ProjectFieldsOfAnAutomaticMessage)
{
    Db().Exec("insert into project (kod, cim, partnerkod, nev, gazdakod) values (77, 'Katalógus', 601, 701, 501)");
    TervixCommonTools::TAutoUzenetRekord r;
    r.Esemeny = 12;
    r.Uzenetszoveg = "marad";
    VL::ProjektLevelAdatok(r, 77);
    EXPECT_EQ(r.GyekesKod, 501);
    EXPECT_EQ(r.Partner, 601);
    EXPECT_EQ(r.NevKod, 701);
    EXPECT_TRUE(r.TaskaCim.startsWith("P:77")) << r.TaskaCim.toStdString();
    EXPECT_EQ(r.Taska, 77);
    EXPECT_EQ(r.UzenetTaskaSzam, "77");
    EXPECT_EQ(r.UzenetTipus, "PRJ");
    EXPECT_EQ(r.Relacio, "=");
    EXPECT_EQ(r.Esemeny, 12);
    EXPECT_EQ(r.Uzenetszoveg, "marad");
}

}  // namespace

}  // namespace test_visszaigazolas
