// The portal's web service client against a loopback portal of our own that
// records every request: the modes and addresses, the request documents of
// the operations byte for byte, the answer envelope and its error codes, the
// code pages on the wire, the side files of big sends and what the logs keep
// of the secrets.
#include "portal/qw_altalanos_ifacev1.h"
#include "portal/qw_atvetel.h"
#include "portal/nwsc.h"
#include "portal/qw_hivaskezelo.h"
#include "portal/portalinit.h"
#include "hooks/portalhooks.h"
#include "portal/qw_urltipusok.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "platform/core/datetime.h"
#include "platform/core/xmlload.h"
#include "platform/net/httpclient.h"
#include "platform/net/netpolicy.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"
#include "tests/support/hostileanswers.h"
#include "tests/support/httpsserver.h"
#include "ui/kxxmltools.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <functional>
#include <ctime>
#include <memory>
#include <mutex>

namespace test_qwiface {

using namespace qw_urltipusok;

namespace {

// Joined directly after the decimal shop code before hashing, so shop 7 signs its requests with
// the MD5 of "7vxqzt". The log test searches the logs for this text, so it must stay a word that
// no ordinary log line contains.
const QString So = QStringLiteral("vxqzt");
// Goes into the invitation hash between the shop code and the partner code. The log test searches
// for the whole phrase, so its exact wording has to be unlikely in a log.
const QString Kifejezes = QStringLiteral("alma korte szilva barack");   // 23 characters and a word more is fine
// Sent in the body of the company data upload. The log test wants it there on the wire and absent
// from the logs, which makes one upload prove both halves.
const QString SmsKulcs = QStringLiteral("SEEME-7f3a9c1e55");

// Builds an answer envelope: the code and text go into response, and tobbi follows it as a sibling
// inside package. The bytes are joined as they come, with no conversion; kodolas just names the
// page in the declaration. A caller with accented literals therefore has to pass "UTF-8", because
// this source is UTF-8 and the default page is windows-1250.
QByteArray Valasz(const QByteArray& kod, const QByteArray& szoveg, const QByteArray& tobbi = {},
                  const QByteArray& kodolas = "windows-1250")
{
    return "<?xml version=\"1.0\" encoding=\"" + kodolas + "\"?><package><response><code>" + kod + "</code><text>"
           + szoveg + "</text></response>" + tobbi + "</package>";
}

// Works out the expected hash apart from the client. Upper-case hex matters, since the results are
// compared letter for letter with addresses and documents; the length is 32 characters.
QString Md5(const QByteArray& b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex().toUpper());
}

// Comparisons go through UTF-8 std::string, which gtest prints as readable text on a failure and
// which compares directly with the accented literals of this source.
std::string S(const QString& s) { return s.toStdString(); }

// Gives each test a fresh HTTPS server, a fresh log folder and a client setup in testing mode for
// shop 7. The live, test and sandbox addresses differ in their path, so the path of a recorded
// request tells which address the client chose.
class PortalHivas : public tvxtest::BusinessSuite {
protected:
    // The zone is set before the base suite starts, so that whatever it opens already works in the
    // fixed zone. The checks on dates and times then don't depend on the machine's own zone.
    static void SetUpTestSuite()
    {
        setenv("TZ", "Europe/Budapest", 1);
        // The C library reads TZ again here; setting the variable alone doesn't bind the local
        // time functions to it.
        tzset();
        tvxtest::BusinessSuite::SetUpTestSuite();
    }

    // The option table is dropped first, so values written by an earlier test are gone before the
    // testing mode option is set. The settings and the log folder follow, and last a default
    // answer, which lets a test that doesn't care about the answer get a plain 250.
    void SetUp() override
    {
        FreeGlobalOpcioTabla();
        GlobalOpcioTabla()->WriteBool(QWTesztMukodesiModOpcio, true);
        Finalizacio();
        // An empty list stands for a command line without switches. The modes and the shop code
        // then depend on what the test itself sets, and TearDown takes the list away again with
        // nullopt.
        SetQWParancssor(QStringList());
        TQWBeallitasok b;
        b.ElesCim = FServer.Url(QStringLiteral("/"));
        b.TesztCim = FServer.Url(QStringLiteral("/teszt/"), QStringLiteral("localhost"));
        b.SandboxCim = FServer.Url(QStringLiteral("/sandbox/"), QStringLiteral("localhost"));
        b.So = So;
        b.MeghivoKifejezes = Kifejezes;
        // The loopback server's certificate is accepted because its issuer is named here; the
        // transport test shows what happens with another issuer.
        b.CaFile = tvxtest::TTestCa::Default().CaFile();
        SetQWBeallitasok(b);
        // Logs go to the test's own temporary folder. MindenNaplo reads the whole folder, so files
        // of other runs there would spoil its searches.
        TervixNaplo::NaploBeallitasok().NaploUtvonal = FNaploMappa.path();
        Valaszol(Valasz("250", "OK"));
    }
    void TearDown() override
    {
        Finalizacio();
        SetQWParancssor(std::nullopt);
        FreeGlobalOpcioTabla();
    }

    // Sets the answer for any method and path. The handler holds copies of the body and status, as
    // it runs on later requests, when the caller's temporary is gone. Calling it again in a test
    // changes the answer from the next request on.
    void Valaszol(const QByteArray& test, int status = 200)
    {
        FServer.Handle("*", "*", [test, status](const tvxtest::THttpsRequest&) {
            return tvxtest::THttpsReply::Text(status, test, "text/xml");
        });
    }

    // Makes a client whose log procedure appends to FNaplo. The lambda keeps this, so the client
    // must not outlive the fixture; the tests hold it in a local. All clients of a test share the
    // one list. In demo mode this throws, which the mode test relies on.
    std::unique_ptr<TQWAltalanosIFace_V1_Object> Uj()
    {
        auto o = std::make_unique<TQWAltalanosIFace_V1_Object>();
        o->Altalanos_Inicializalas([this](const QString& s) { FNaplo << s; });
        return o;
    }

    // Gives an empty request when none has arrived, so a test that expected one fails at its
    // comparison instead of taking the last item of an empty list.
    tvxtest::THttpsRequest Utolso() const
    {
        const auto r = FServer.Requests();
        return r.isEmpty() ? tvxtest::THttpsRequest() : r.last();
    }

    // Every text the call left for a log: the log procedure's, the send log,
    // the side files and the application log.
    QString MindenNaplo(const TQWAltalanosIFace_V1_Object& o) const
    {
        // FNaplo gathers the lines of all calls of the test so far, and the send log is asked from
        // the client at this moment. A test that cares about an earlier call takes its snapshot
        // before making the next one.
        QString s = FNaplo.join(u'\n') + u'\n' + o.Kuldesi_Naplo();
        const QDir d(FNaploMappa.path());
        // No name filter: the side files and the application log are both read, whatever they are
        // called. A file that can't be opened is left out.
        for (const QFileInfo& fi : d.entryInfoList(QDir::Files)) {
            QFile f(fi.filePath());
            if (f.open(QIODevice::ReadOnly))
                s += QString::fromUtf8(f.readAll());
        }
        return s;
    }

    // Makes the installation shop 7 for the time of the test. Calls that take no shop code, such
    // as the hooks, then still end at ws/7.
    tvxtest::TInstallationScope FNyomda{7};
    // Members are destroyed in reverse order, so the server is gone before the log folder is
    // removed.
    QTemporaryDir FNaploMappa;
    tvxtest::THttpsServer FServer;
    QStringList FNaplo;
};

// --- Modes and addresses -----------------------------------------------------

TEST_F(PortalHivas, RelativeAddressesFollowTheirBuildingRules)
{
    // The hash input is the decimal shop code and the shared word with nothing between them, here
    // "123vxqzt".
    const QString auth = Md5("123" + So.toLatin1());
    // The last two names clash with parameters the client adds itself. FIRST is matched without
    // regard to case and keeps its own spelling and place while its value 9 becomes 5; auth=zz is
    // replaced by the real hash. The first one shows the escaping: á is one byte, %E1, and the
    // blank is %20.
    const QStringList extra{QStringLiteral("x=á b"), QStringLiteral("FIRST=9"), QStringLiteral("auth=zz")};
    struct TEset {
        const char* Nev;
        QString Lista;
        // An item of -1 leaves the item out of the path, and a First of -1 leaves out the
        // parameter. Zero is a real value for First and is written as first=0.
        int Elem;
        QString Akcio;
        bool Hash;
        const QStringList* Extra;
        int First;
        // The question mark stays even when no parameter follows it, as in "fajlok/ws/123?".
        QString Vart;
    } esetek[] = {
        {"bare list", "fajlok", -1, "", false, nullptr, -1, "fajlok/ws/123?"},
        {"item, action, hash", "kommentek", 15, "synced", true, nullptr, -1, "kommentek/ws/123/15/synced?auth=" + auth},
        {"first zero", "teendok", -1, "", true, nullptr, 0, "teendok/ws/123?first=0&auth=" + auth},
        {"extras first, overwritten in place", "fajlok", -1, "", true, &extra, 5,
         "fajlok/ws/123?x=%E1%20b&FIRST=5&auth=" + auth},
    };
    auto o = Uj();
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // One client serves all the cases without being cleared between them, so each preparation
        // has to build its address from scratch. Leftovers of the second case, such as
        // "/15/synced", would show up in the third.
        o->SubURL_Elokeszitese(123, e.Lista, e.Elem, e.Akcio, e.Hash, e.Extra, e.First);
        EXPECT_EQ(S(o->PlusURL()), S(e.Vart));
    }
    EXPECT_EQ(auth.size(), 32);
}

// Follows the mode through its sources: the option turns testing on, a switch then moves it to
// sandbox or is refused for demo, and with the option off the live mode stands whatever the
// switches say.
TEST_F(PortalHivas, ModesFromTheOptionAndTheSwitches)
{
    EXPECT_EQ(GetQWURLTipus(), TQWURLTipus::tqwut_Testing);
    // Upper case on purpose: the live part below writes the same switch in lower case, and
    // switches are matched without regard to case.
    SetQWParancssor(QStringList{QStringLiteral("/QWSANDBOX")});
    EXPECT_EQ(GetQWURLTipus(), TQWURLTipus::tqwut_Sandbox);
    SetQWParancssor(QStringList{QStringLiteral("/qwdemo")});
    // The refusal comes as an exception while the client is made, not as a failed call. It is
    // caught by hand because the message is checked too; reaching ADD_FAILURE means nothing was
    // thrown.
    try {
        Uj();
        ADD_FAILURE() << "the demo switch was accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(S(e.Message()), "A QW DEMO mód nem engedélyezett!");
    }

    // Live: the test switches are not even looked at.
    GlobalOpcioTabla()->WriteBool(QWTesztMukodesiModOpcio, false);
    // The option has just changed, so the same order as in SetUp is kept: write the option, call
    // this, then give the settings.
    Finalizacio();
    // The braces fill the fields in order of declaration: the live address, three empty ones, the
    // shared word, the phrase and the CA file. A new field in the record would shift these values.
    SetQWBeallitasok({FServer.Url(QStringLiteral("/")), {}, {}, {}, So, Kifejezes, tvxtest::TTestCa::Default().CaFile()});
    // Both mode switches and a shop code at once. In live mode the mode stays live and the code
    // passed in, 123, comes back instead of 77.
    SetQWParancssor(QStringList{QStringLiteral("/qwdemo"), QStringLiteral("/qwsandbox"), QStringLiteral("/nyomdakod:77")});
    EXPECT_EQ(GetQWURLTipus(), TQWURLTipus::tqwut_ElesVigyazzVele);
    EXPECT_EQ(QWNyomdaKod(123), 123);
}

// The switched code has to replace the caller's code in the path and in the hashes alike, or the
// two would speak of different shops. The last part shows the combination that is refused before
// anything is sent.
TEST_F(PortalHivas, ShopCodeSwitchReachesAddressAndHashButNeverTheLiveAddress)
{
    SetQWParancssor(QStringList{QStringLiteral("/nyomdakod:77")});
    auto o = Uj();
    TQWPartnerInvitalasRekord m;
    m.Partner_Kod = 5;
    m.Partner_Rogzitve = EncodeDate(2024, 3, 1);
    ASSERT_TRUE(o->PartnerInvitalas_Hivas(123, m)) << S(o->HibaSzoveg_Generalasa());
    EXPECT_EQ(Utolso().Path.toStdString(), "/teszt/jogok/ws/77/invite");
    // The hashed text is joined without separators: shop code 77, the phrase, partner code 5 and
    // the record date as 2024-03-01, so its end reads "52024-03-01".
    EXPECT_TRUE(Utolso().Body.contains("<invitehash>" + Md5("77" + Kifejezes.toLatin1() + "52024-03-01").toLatin1()));

    // A value that is no number is ignored, and the caller's code is used.
    SetQWParancssor(QStringList{QStringLiteral("/nyomdakod:abc")});
    EXPECT_EQ(QWNyomdaKod(123), 123);

    // Testing mode without its own address talks to the live one: no other shop's code.
    TQWBeallitasok b = QWBeallitasok();
    // With the test address empty, testing mode falls back on the live address. That is the one
    // change from the settings that worked above.
    b.TesztCim.clear();
    SetQWBeallitasok(b);
    SetQWParancssor(QStringList{QStringLiteral("/nyomdakod:77")});
    // The server has already answered the first invitation, so the count is compared with this
    // value and not with zero.
    const int elotte = FServer.RequestCount();
    EXPECT_FALSE(o->PartnerInvitalas_Hivas(123, m));
    // Code -1 with an unchanged request count shows that the refusal came before any connection.
    EXPECT_EQ(o->HTTPHibaKod(), -1);
    EXPECT_EQ(S(o->HTTPHibaUzenet()), "A /nyomdakod kapcsoló az éles portál címével nem használható!");
    EXPECT_EQ(FServer.RequestCount(), elotte);
}

// Reads the settings from the options, then checks the link built from them and the two refusals
// of an unusable live address. No test address is given here, so testing mode works from the live
// one.
TEST_F(PortalHivas, AddressesAndSharedWordsComeFromTheOptions)
{
    TTervixOpcioTabla* op = GlobalOpcioTabla();
    op->WriteOption(QWElesCimOpcio, QStringLiteral("https://portal.example.invalid"));
    op->WriteOption(QWSoOpcio, So);
    op->WriteOption(QWMeghivoKifejezesOpcio, Kifejezes);
    const TQWBeallitasok b = QWBeallitasokOpciokbol();
    EXPECT_EQ(S(b.ElesCim), "https://portal.example.invalid");
    EXPECT_EQ(S(b.So), S(So));
    EXPECT_EQ(S(b.MeghivoKifejezes), S(Kifejezes));

    SetQWBeallitasok(b);
    // The address in the option has no closing slash, yet the link has exactly one before
    // "meghivo". The hash is over "7_4411" followed by the shared word, with an underscore between
    // shop and offer.
    EXPECT_EQ(S(QWAjanlatMeghivoLink(7, 4411)),
              "https://portal.example.invalid/meghivo/" + S(Md5("7_4411" + So.toLatin1())) + "/egyjog/ajanlat");

    struct TEset {
        const char* Nev;
        QString Cim;
        const char* Uzenet;
    } esetek[] = {
        {"no address", "", "A portál címe nincs beállítva (QW_ELES_CIM)!"},
        {"plain http", "http://127.0.0.1:1/", "A portál címe csak https:// kezdetű lehet (QW_ELES_CIM)!"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        SetQWBeallitasok({e.Cim, {}, {}, {}, So, Kifejezes, {}});
        auto o = Uj();
        // An unusable address doesn't stop the client from being made; it turns up when the first
        // call is sent, as a failed call with code -1 and the text naming the option.
        EXPECT_FALSE(o->TaskaTeendo_Tetel_Kesz(7, 3));
        EXPECT_EQ(o->HTTPHibaKod(), -1);
        EXPECT_EQ(o->HTTPHibaUzenet().toStdString(), e.Uzenet);
    }
    // Covers the whole test: the link is built as text alone, and both bad addresses fail before
    // sending.
    EXPECT_EQ(FServer.RequestCount(), 0);
}

// --- Request documents ----------------------------------------------------------

TEST_F(PortalHivas, EveryOperationPostsItsDocumentToItsAddress)
{
    auto o = Uj();
    const QString auth = QStringLiteral("auth=") + Md5("7" + So.toLatin1());
    // 6 May 2025, 10:30. A TDateTime counts days, so the time is a fraction: 10.5 / 24 = 0.4375.
    const TDateTime nap = EncodeDate(2025, 5, 6) + (10.0 + 30.0 / 60) / 24;

    TQWTaskaTetelUpdateRec t;
    t.Nyomda = 7; t.Tetel_Kod = 901; t.Taskaszam = QStringLiteral("25/0042"); t.Partner_Kod = 15;
    // The angle brackets and the ampersand make the escaping visible in the reference document,
    // and the accented letters its code page.
    t.Megnevezes = QStringLiteral("Szórólap A5 <új> & más"); t.Allapot = 2; t.Webre = true; t.Cimzettkod = 3;
    t.CimzettNev = QStringLiteral("Kiss Ödön"); t.Po = QStringLiteral("PO-1"); t.Anyagle = nap;
    // Adding 3 moves three whole days and keeps the time: 9 May 2025, 10:30.
    t.AnyagleMegj = QStringLiteral("délelőtt"); t.Hatarido = nap + 3; t.HataridoMegj = QStringLiteral("reggel");
    // The records below are filled by position, so the order of their fields counts. Two
    // neighbouring numbers swapped in a record would still compile and would show as a difference
    // from the reference document.
    TQWTeendoRec td{44, 2, 901, nap, QStringLiteral("Próbanyomat jóváhagyása")};
    TQWKommentRec k{15, 6, QStringLiteral("taska"), 901, 0, 950, QStringLiteral("Teszt Elek"), nap,
                    QStringLiteral("Rendben, őszintén")};
    TQWSMSKuldesRekord sms{901, QStringLiteral("+36301234567"), QStringLiteral("Kész a munka")};
    TQWNyomdaCegAdatRekord c;
    c.Nev = QStringLiteral("Példa Nyomda Kft."); c.RovidNev = QStringLiteral("Példa"); c.Email = QStringLiteral("a@b.hu");
    c.Telefon = QStringLiteral("+36 1 234"); c.MegrendelesEmail = QStringLiteral("m@b.hu");
    c.PapirKontakt_Nev = QStringLiteral("Papír Pál"); c.PapirKontakt_Tel = QStringLiteral("06 1");
    c.PapirKontakt_Email = QStringLiteral("p@b.hu"); c.ExeEmail = QStringLiteral("exe@b.hu"); c.SeeMe_API_Kod = SmsKulcs;
    TQWPartnerInvitalasRekord m{5, EncodeDate(2024, 3, 1), QStringLiteral("vevo@c.hu"), QStringLiteral("Vevő Vera"), true};
    TQWAddPartnerRekord p;
    p.Partner_Kod = 5; p.Nev = QStringLiteral("Vevő Kft."); p.Isz = QStringLiteral("1111");
    p.Varos = QStringLiteral("Budapest"); p.Utca = QStringLiteral("Fő u. 1."); p.Orszag = QStringLiteral("HU");
    p.Adoszam = QStringLiteral("12345678-2-41");

    struct TEset {
        // Also the name of the reference document under golden, so renaming a case means renaming
        // its file.
        const char* Nev;
        // The calls hold the records and the client by reference and run in the loop below, while
        // those are still alive.
        std::function<bool()> Hivas;
        QString Ut;
    } esetek[] = {
        {"taska_update", [&] { return o->Taska_Tetel_Update(7, t); }, "taskak/ws/7/update"},
        {"teendo_submit", [&] { return o->TaskaTeendo_Tetel_Feltoltese(7, td); }, "teendok/ws/7/submit"},
        {"teendo_done", [&] { return o->TaskaTeendo_Tetel_Kesz(7, 44); }, "teendok/ws/7/44/done"},
        {"komment_submit", [&] { return o->Komment_Tetel_Feltoltese(7, k); }, "kommentek/ws/7/submit"},
        {"lemez_update", [&] { return o->LemezAllapot_Adat_Update(7, 12, 3); }, "lemezrendelesek/ws/7/12/update"},
        {"nyomda_submit", [&] { return o->Beallitasok_CegAdatok_Feltoltese(7, c); }, "nyomdak/ws/7/submit"},
        {"jogok_invite", [&] { return o->PartnerInvitalas_Hivas(7, m); }, "jogok/ws/7/invite"},
        {"jogok_addpartner", [&] { return o->AddPartner_Hivas(7, p); }, "jogok/ws/7/addpartner"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Stops the test on failure, because the checks after it would otherwise look at the
        // request of the case before.
        ASSERT_TRUE(e.Hivas()) << S(o->HibaSzoveg_Generalasa());
        const tvxtest::THttpsRequest r = Utolso();
        EXPECT_EQ(r.Method.toStdString(), "POST");
        // The whole target is compared: the path under the test address and auth as the sole
        // parameter. An additional parameter would fail here.
        EXPECT_EQ(r.Target.toStdString(), S(QStringLiteral("/teszt/") + e.Ut + u'?' + auth));
        EXPECT_EQ(r.Header("Content-Type").toStdString(), "text/xml");
        // The body is compared as raw bytes, so the declaration, the order of elements, the
        // escaping and the code page are all fixed by the reference.
        tvxtest::ExpectGolden(QStringLiteral("tests/portal/golden/%1.xml").arg(QLatin1String(e.Nev)), r.Body);
        EXPECT_EQ(o->QWValaszKod(), 250);
        // -1 is what the error code holds after a good call, and also what a transport failure
        // gives. The return value has to decide between the two.
        EXPECT_EQ(o->HTTPHibaKod(), -1);
    }
}

// One exchange checks both directions: the client writes windows-1250 whatever the answer uses,
// and decodes the answer by the page that its declaration names.
TEST_F(PortalHivas, TextsGoAsWindows1250AndAnswersAreReadInTheirOwnCodePage)
{
    // Hex escapes give single bytes, since typed letters would enter as UTF-8. The envelope code
    // is 200 here, which passes just as 250 does.
    Valaszol(Valasz("200", "\xe1rv\xedzt\xfbr\xf5 t\xfck\xf6rf\xfar\xf3g\xe9p", {}, "iso-8859-2"));
    auto o = Uj();
    TQWKommentRec k;
    // The euro sign is the telling one: it is 0x80 in windows-1250 and has no place in iso-8859-2.
    // The double-accented letters don't exist in Latin-1, so a Latin-1 conversion would lose them.
    k.Szoveg = QStringLiteral("őű ŐŰ Ćč €");
    ASSERT_TRUE(o->Komment_Tetel_Feltoltese(7, k)) << S(o->HibaSzoveg_Generalasa());
    const QByteArray b = Utolso().Body;
    EXPECT_TRUE(b.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>")) << b.left(60).toStdString();
    EXPECT_TRUE(b.contains("<szoveg>\xf5\xfb \xd5\xdb \xc6\xe8 \x80</szoveg>")) << b.toStdString();
    EXPECT_EQ(S(o->QWValaszSzoveg()), "árvíztűrő tükörfúrógép");
}

// --- The answer envelope ------------------------------------------------------------

TEST_F(PortalHivas, AnswersAreJudgedByTheirEnvelope)
{
    struct TEset {
        const char* Nev;
        QByteArray Test;
        int Status;
        // Codes the caller accepts besides the usual ones. The same 403 answer fails with an empty
        // list and succeeds when "403" is in it.
        QStringList Elfogadott;
        bool Ok;
        // The expected error code tells where an answer failed: -11551 for a refused envelope
        // code, -11122 for an envelope that can't be read, -2 for a document that doesn't load.
        // Otherwise it is the HTTP status, even 200 when the body is no XML document of this kind.
        int Kod;
        // Null means the text comes from the XML loader and isn't compared.
        const char* Uzenet;
        // The envelope code is kept for accepted answers; a refused 403 leaves -1 here and appears
        // in the message instead.
        int ValaszKod;
    } esetek[] = {
        {"code 250", Valasz("250", "Rendben"), 200, {}, true, -1, "", 250},
        {"code 403", Valasz("403", "Tiltott"), 200, {}, false, -11551,
         "Az XML válasz hibás. Hibakód: 403. A hibaüzenet: Tiltott", -1},
        {"code 403 accepted", Valasz("403", "Tiltott"), 200, {QStringLiteral("403")}, true, -1, "", 403},
        {"code 300", Valasz("300", "x"), 200, {}, false, -11551, "Az XML válasz hibás. Hibakód: 300. A hibaüzenet: x", -1},
        {"no response", "<?xml version=\"1.0\"?><package/>", 200, {}, false, -11122,
         "XML értelmezési hiba: Hiányzó XML tag \"response\"!", -1},
        {"not XML", "<html>hiba</html>", 200, {}, false, 200, "OK", -1},
        {"broken XML", "<?xml version=\"1.0\"?><package><response>", 200, {}, false, -2, nullptr, -1},
        {"status 500", Valasz("250", "x"), 500, {}, false, 500, "Internal Server Error", -1},
    };
    auto o = Uj();
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Valaszol(e.Test, e.Status);
        // Clears what the previous case left, so a code or text of that case can't satisfy this
        // one. The address is prepared after it.
        o->Torles(true);
        o->SubURL_Elokeszitese(7, QStringLiteral("teendok"), -1, {}, true, nullptr, -1);
        TXMLDocument* x = nullptr;
        // On success the call hands over a new document that the caller deletes. On failure the
        // pointer stays null, so the plain delete below fits both outcomes.
        EXPECT_EQ(o->XML_Kuldes_Ex(x, e.Elfogadott), e.Ok);
        EXPECT_EQ(x != nullptr, e.Ok);
        delete x;
        EXPECT_EQ(o->HTTPHibaKod(), e.Kod);
        if (e.Uzenet) {
            EXPECT_EQ(o->HTTPHibaUzenet().toStdString(), e.Uzenet);
        }
        EXPECT_EQ(o->QWValaszKod(), e.ValaszKod);
    }
    // The last case was status 500 with a complete envelope in its body; that body isn't kept as
    // the result.
    EXPECT_TRUE(o->EredmenyXMLString().isEmpty());

    // A code that is no integer: the conversion's own message.
    Valaszol(Valasz("abc", "x"));
    EXPECT_FALSE(o->TaskaTeendo_Tetel_Kesz(7, 1));
    EXPECT_EQ(o->HTTPHibaKod(), -11122);
    EXPECT_TRUE(o->HTTPHibaUzenet().startsWith(QStringLiteral("XML értelmezési hiba: "))) << S(o->HTTPHibaUzenet());
    EXPECT_TRUE(o->HTTPHibaUzenet().contains(QStringLiteral("abc"))) << S(o->HTTPHibaUzenet());
    // The full error text is put together from the code, the message and, after two carriage
    // returns, the answer itself, so the user's report shows what the portal sent.
    EXPECT_TRUE(o->HibaSzoveg_Generalasa().startsWith(QStringLiteral("QW hiba. Hibakód: -11122. XML értelmezési hiba: ")));
    EXPECT_TRUE(o->HibaSzoveg_Generalasa().contains(QStringLiteral("\r\rEredmény: <?xml")));
}

// Both failures happen below HTTP, so there is no status to report; code -1 and the message are
// all the caller gets.
TEST_F(PortalHivas, TransportFailuresAreCodeMinusOne)
{
    quint16 zart = 0;
    {
        tvxtest::THttpsServer s;
        // The server is destroyed at the end of this block, which leaves a port number where
        // nothing listens any more.
        zart = s.Port();
    }
    // A certificate authority of its own, different from the default one the client is given. The
    // certificate carries both host names, so the unknown issuer is the reason for the refusal and
    // not a name that doesn't match.
    tvxtest::TTestCa idegen;
    tvxtest::THttpsServer::TOptions opt;
    opt.Cert = idegen.Issue({QStringLiteral("localhost"), QStringLiteral("127.0.0.1")});
    tvxtest::THttpsServer hamis(opt);
    // This server would answer a good 250. If the client accepted the certificate, the call would
    // succeed and the test would notice.
    hamis.Handle("*", "*", [](const tvxtest::THttpsRequest&) { return tvxtest::THttpsReply::Text(200, Valasz("250", "x")); });

    struct TEset {
        const char* Nev;
        QString Cim;
        // A part of the message to look for. "onnect" lacks its first letter so that it matches
        // with either a capital or a small c.
        const char* Uzenetben;
    } esetek[] = {
        {"refused connection", QStringLiteral("https://127.0.0.1:%1/").arg(zart), "onnect"},
        {"untrusted certificate", hamis.Url(QStringLiteral("/")), "certificate"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // The case's address takes the second place, the test address, because the fixture runs in
        // testing mode.
        SetQWBeallitasok({{}, e.Cim, {}, {}, So, Kifejezes, tvxtest::TTestCa::Default().CaFile()});
        auto o = Uj();
        EXPECT_FALSE(o->TaskaTeendo_Tetel_Kesz(7, 1));
        EXPECT_EQ(o->HTTPHibaKod(), -1);
        EXPECT_TRUE(o->HTTPHibaUzenet().contains(QLatin1String(e.Uzenetben))) << S(o->HTTPHibaUzenet());
    }
    // The handshake broke off before a request was sent, so the address and its auth value didn't
    // reach the foreign server.
    EXPECT_EQ(hamis.RequestCount(), 0);
}

// Reads the seven fields of the SMS result, then drops one of them. The envelope is still a good
// 250 then, so the failure comes from reading the content and has its own code, -9999.
TEST_F(PortalHivas, SmsAnswerIsReadAndAMissingElementNamed)
{
    const QByteArray mind = "<seeme><result>OK</result><price>12</price><code>0</code><message>elküldve</message>"
                            "<charset>gsm</charset><split>1</split><length>12</length></seeme>";
    Valaszol(Valasz("250", "OK", mind, "UTF-8"));
    auto o = Uj();
    TQWSMSValaszRekord v;
    ASSERT_TRUE(o->SMS_Kuldes(7, {901, QStringLiteral("+3630"), QStringLiteral("Kész")}, v));
    // Joining the fields with a bar compares them in one step, and swapped fields show up at once.
    EXPECT_EQ(S(v.Result + u'|' + v.Price + u'|' + v.Code + u'|' + v.ResultMessage + u'|' + v.CharSet + u'|' + v.Split
                + u'|' + v.MsgLength),
              "OK|12|0|elküldve|gsm|1|12");

    QByteArray hianyos = mind;
    // The same record is passed again, still filled from the good answer. After the failed call
    // its Result must be empty, so the caller can't take the old values for new ones.
    hianyos.replace("<split>1</split>", "");
    Valaszol(Valasz("250", "OK", hianyos, "UTF-8"));
    EXPECT_FALSE(o->SMS_Kuldes(7, {901, QStringLiteral("+3630"), QStringLiteral("Kész")}, v));
    EXPECT_EQ(o->HTTPHibaKod(), -9999);
    EXPECT_EQ(S(o->HTTPHibaUzenet()), "XML feldolgozási hiba: Hiányzó XML tag \"split\" (0)!");
    EXPECT_TRUE(v.Result.isEmpty());
}

// --- Logs ---------------------------------------------------------------------------

// A request document of exactly n bytes.
QByteArray Keres(qsizetype n)
{
    // The filler makes up the difference between n and the two fixed ends, so n must be at least
    // as long as those together. Everything is ASCII, which makes characters and bytes the same
    // number.
    const QByteArray eleje = "<?xml version=\"1.0\" encoding=\"windows-1250\"?><package><x>";
    const QByteArray vege = "</x></package>";
    return eleje + QByteArray(n - eleje.size() - vege.size(), 'a') + vege;
}

// Sends one request of exactly the limit and one a byte longer. The first is logged in place; the
// second goes to side files, and the send log is left with a list of them.
TEST_F(PortalHivas, BigSendsAreLoggedIntoSideFilesFromTheFirstByteOverTheLimit)
{
    // An entry is written first because the folder of the side files is compared below with that
    // of the application log's current file.
    TervixNaplo::Naploz(QStringLiteral("start"));
    auto o = Uj();
    for (qsizetype n : {CQWNagyKeresMeret, CQWNagyKeresMeret + 1}) {
        SCOPED_TRACE(n);
        // Lines of the first round would otherwise be counted in the second.
        FNaplo.clear();
        o->Torles(true);
        o->SubURL_Elokeszitese(7, QStringLiteral("teendok"), -1, {}, true, nullptr, -1);
        o->SetXMLString(Keres(n));
        // The document must keep its length when it is set; a conversion that added or dropped a
        // byte would move the case to the other side of the limit.
        ASSERT_EQ(o->XMLString().size(), n);
        TXMLDocument* x = nullptr;
        EXPECT_TRUE(o->XML_Kuldes_Ex(x));
        delete x;
        const bool nagy = n > CQWNagyKeresMeret;
        QStringList fajlok;
        // The notice is 39 characters long with its closing blank, so mid(39) leaves the bare file
        // name.
        for (const QString& s : FNaplo)
            if (s.startsWith(QStringLiteral("+++ Túl nagy bejegyzés, ide naplóztuk: ")))
                fajlok << s.mid(39);
        // One big send writes three side files, a send at the limit none.
        EXPECT_EQ(fajlok.size(), nagy ? 3 : 0);
        // Builds the expected send log: this heading, then each file on its own line in the order
        // in which the notices came.
        QString vart = QStringLiteral("Kapcsolódó nagyméretű napló fájlok: ");
        for (const QString& f : fajlok) {
            vart += QStringLiteral("\r\n") + f;
            EXPECT_TRUE(QFile::exists(f)) << S(f);
            EXPECT_EQ(S(QFileInfo(f).path()), S(QFileInfo(TervixNaplo::AktualisNaploFajlNev()).path()));
        }
        if (nagy)
            EXPECT_EQ(S(o->Kuldesi_Naplo()), S(vart));
        else
            EXPECT_TRUE(o->Kuldesi_Naplo().contains(QStringLiteral("> Eredmény betöltve. Hibakód: 200")));
    }
}

// Makes two calls that carry secrets in different ways, the key in the body and the auth value in
// the address, and searches everything that was logged for them.
TEST_F(PortalHivas, LogsKeepNoAuthValueSecretOrWholeBase64Payload)
{
    TervixNaplo::Naploz(QStringLiteral("start"));
    const QString auth = Md5("7" + So.toLatin1());
    // 6000 bytes give 8000 base64 characters, far above the 64 that a log may show of a payload.
    const QByteArray pdf = QByteArray(6000, 'Q').toBase64();
    Valaszol(Valasz("250", "OK", "<pdf>" + pdf + "</pdf>"));
    auto o = Uj();
    TQWNyomdaCegAdatRekord c;
    c.Nev = QStringLiteral("Példa");
    c.SeeMe_API_Kod = SmsKulcs;
    ASSERT_TRUE(o->Beallitasok_CegAdatok_Feltoltese(7, c));
    TQWPartnerInvitalasRekord m{5, EncodeDate(2024, 3, 1), QStringLiteral("v@c.hu"), QStringLiteral("V"), false};
    // Taken between the two calls, so the first call's logs are examined even if the second starts
    // a new send log.
    const QString elso = MindenNaplo(*o);
    ASSERT_TRUE(o->PartnerInvitalas_Hivas(7, m));

    // The wire carries them; no log does.
    EXPECT_TRUE(FServer.Requests().first().Body.contains(SmsKulcs.toLatin1()));
    EXPECT_TRUE(Utolso().Query.contains(auth.toLatin1()));
    for (const QString& naplo : {elso, MindenNaplo(*o)}) {
        EXPECT_TRUE(naplo.contains(QStringLiteral("> Cél URL: "))) << "nothing was logged";
        EXPECT_TRUE(naplo.contains(QStringLiteral("auth=***")));
        // The shared word and the phrase enter the requests hashed, while the auth value and the
        // key travel as they are; the search treats all four alike.
        for (const QString& titok : {auth, SmsKulcs, So, Kifejezes})
            EXPECT_FALSE(naplo.contains(titok)) << S(titok);
        EXPECT_FALSE(naplo.contains(QString::fromLatin1(pdf.left(2000))));
        // The log keeps the first 64 characters and then a count of the rest. Together with the
        // missing 2000-character piece, this shows that the payload was shortened and not dropped.
        EXPECT_TRUE(naplo.contains(QString::fromLatin1(pdf.left(64)) + QStringLiteral("... (+")));
    }
}

// In installation 998 the log procedure gets the package in a form that can't be read, set between
// two lines of underscores, while the client's own send log stays readable.
TEST_F(PortalHivas, TestInstallationLogsThePackageScrambled)
{
    // Sits inside the fixture's scope for shop 7 and ends with the test.
    tvxtest::TInstallationScope teszt{998};
    auto o = Uj();
    ASSERT_TRUE(o->TaskaTeendo_Tetel_Kesz(998, 1));
    const QString vonal = QString(20, u'_') + QStringLiteral("\r\n");
    int csomag = 0;
    for (const QString& s : FNaplo) {
        // A framed entry starts and ends with the same line, which is how it is told from the
        // ordinary lines.
        if (!s.startsWith(vonal))
            continue;
        ++csomag;
        EXPECT_TRUE(s.endsWith(QStringLiteral("\r\n") + vonal)) << S(s);
        EXPECT_FALSE(s.contains(QStringLiteral("Cél URL")));
    }
    // One call logs three framed entries; the count also keeps the loop from passing when no entry
    // was framed.
    EXPECT_EQ(csomag, 3);
    EXPECT_TRUE(o->Kuldesi_Naplo().contains(QStringLiteral("> Cél URL: ")));
}

// --- Downloads and synced marks ---------------------------------------------------------

TEST_F(PortalHivas, ItemsAreReadWholeOrNotAtAll)
{
    // A full delivery item with a placeholder for the quantity. The blanks around the note, the
    // empty task identifier and the upper-case TRUE are deliberate, as the checks below depend on
    // how they are read.
    const QByteArray diszpo =
        "<qw_id>31</qw_id><megrendeles_qw_id>501</megrendeles_qw_id><taska_tervix_id></taska_tervix_id>"
        "<szallcim><nev>Vevő Kft.</nev><varos>Pécs</varos><utca>Fő u. 2.</utca><isz>7621</isz><orszag>HU</orszag>"
        "</szallcim><kontaktnev>Kis Anna</kontaktnev><telefon>+3672</telefon>"
        "<idopont><datum>2025-06-02T00:00:00</datum><megjegyzes>délelőtt</megjegyzes></idopont>%M"
        "<megjegyzes> kapun át </megjegyzes><modositva>2025-05-30T08:15:00</modositva><torolt>TRUE</torolt>";
    struct TEset {
        const char* Nev;
        QByteArray Mennyiseg;
        // An empty quantity and a missing one both give 0, and then the note says that the whole
        // amount is meant: " kapun át " becomes "teljes mennyiség\r kapun át", with its closing
        // blank gone. With 12.5 given, the note keeps both blanks.
        double Vart;
        const char* Megjegyzes;
    } esetek[] = {
        {"quantity given", "<mennyiseg>12.5</mennyiseg>", 12.5, " kapun át "},
        {"quantity empty", "<mennyiseg></mennyiseg>", 0, "teljes mennyiség\r kapun át"},
        {"quantity absent", "", 0, "teljes mennyiség\r kapun át"},
    };
    auto o = Uj();
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // A copy for each case, because replace changes the array in place and the placeholder
        // would be gone for the next one.
        QByteArray d = diszpo;
        d.replace("%M", e.Mennyiseg);
        Valaszol(Valasz("250", "OK", d, "UTF-8"));
        TQWWebDiszpoRekord r;
        QString plusz;
        ASSERT_TRUE(o->GetDiszpo_Tetel(7, 31, plusz, r)) << S(o->HibaSzoveg_Generalasa());
        EXPECT_EQ(Utolso().Target.toStdString(), "/teszt/diszpok/ws/7/31?auth=" + S(Md5("7" + So.toLatin1())));
        EXPECT_EQ(r.Webes_Kod, 31);
        EXPECT_EQ(r.Mennyiseg.toDouble(), e.Vart);
        EXPECT_EQ(S(r.Megjegyzes), e.Megjegyzes);
        EXPECT_TRUE(r.Torolt);
        EXPECT_EQ(S(r.Cegnev + u'|' + r.Varos + u'|' + r.Idopont_Megjegyzes), "Vevő Kft.|Pécs|délelőtt");
        EXPECT_TRUE(r.XML.contains(QStringLiteral("<qw_id>31</qw_id>")));
    }

    // A missing element: -9999 and nothing of the item.
    QByteArray csonka = diszpo;
    // The removed element is the last one of the item. The parts before it can all be read, yet
    // the record must come back empty, so the caller doesn't store half an item.
    csonka.replace("%M", "").replace("<torolt>TRUE</torolt>", "");
    Valaszol(Valasz("250", "OK", csonka, "UTF-8"));
    TQWWebDiszpoRekord r;
    QString plusz;
    EXPECT_FALSE(o->GetDiszpo_Tetel(7, 31, plusz, r));
    EXPECT_EQ(o->HTTPHibaKod(), -9999);
    EXPECT_EQ(S(o->HTTPHibaUzenet()), "XML feldolgozási hiba: Hiányzó XML tag \"torolt\"!");
    EXPECT_EQ(r.Webes_Kod, 0);
    EXPECT_TRUE(r.Cegnev.isEmpty());

    // A quantity that parses but is no finite number is no number.
    for (const char* nem : {"nan", "inf", "-inf", "sok"}) {
        SCOPED_TRACE(nem);
        QByteArray d = diszpo;
        d.replace("%M", "<mennyiseg>" + QByteArray(nem) + "</mennyiseg>");
        Valaszol(Valasz("250", "OK", d, "UTF-8"));
        TQWWebDiszpoRekord rossz;
        // The first three parse as floating-point values, so a check for parse errors alone would
        // let them through. They get the same message as plain text does.
        EXPECT_FALSE(o->GetDiszpo_Tetel(7, 31, plusz, rossz));
        EXPECT_EQ(S(o->HTTPHibaUzenet()), "XML feldolgozási hiba: '" + std::string(nem) + "' nem érvényes szám");
        EXPECT_EQ(rossz.Webes_Kod, 0);
    }

    Valaszol(Valasz("250", "OK",
                    "<hivatkozas><hivatkozas_tipus>3</hivatkozas_tipus><hivatkozas_tipus_nev>taska</hivatkozas_tipus_nev>"
                    "<hivatkozas_tervix_id>901</hivatkozas_tervix_id></hivatkozas><felhasznalo><felhasznalo_qw_id>"
                    "</felhasznalo_qw_id><nev>Vevő Vera</nev></felhasznalo><idopont>2025-05-06T10:30:00</idopont>"
                    "<szoveg>Jó így</szoveg>", "UTF-8"));
    TQWKommentRec k;
    ASSERT_TRUE(o->GetKomment_Tetel(7, 15, plusz, k));
    // The answer carries no identifier of the comment itself; 15 comes from the call. The empty
    // user identifier reads as 0 and isn't an error.
    EXPECT_EQ(k.Kod, 15);
    EXPECT_EQ(k.Felhasznalo_QW_ID, 0);
    // The extra text shows the portal's time beside the converted one, so a wrong conversion can
    // be seen by whoever reads it.
    EXPECT_EQ(S(plusz), "Webes időpont: 2025-05-06T10:30:00\rÁtalakított időpont: 2025.05.06 10:30:00\r");

    Valaszol(Valasz("250", "OK",
                    "<munkacim>Plakát</munkacim><ertejon>true</ertejon><surgosseg>True</surgosseg><ar>1234.5</ar>"
                    "<tetelek><tetel><nyomdagep_tervix_id>4</nyomdagep_tervix_id><darab>8</darab></tetel></tetelek>"));
    TQWLemezAllapotAdat l;
    ASSERT_TRUE(o->LemezAllapot_Adat_Lekerese(7, 12, l)) << S(o->HibaSzoveg_Generalasa());
    // Case counts in these two fields: "true" reads as false and "True" as true. The deleted mark
    // of a delivery item, above, was read from "TRUE".
    EXPECT_FALSE(l.Ertejon);
    EXPECT_TRUE(l.Surgosseg);
    EXPECT_EQ(l.Ar, 1234.5);
    ASSERT_EQ(l.AlTetelek.size(), 1);
    EXPECT_EQ(l.AlTetelek[0].Darab, 8);

    Valaszol(Valasz("250", "OK", "<allapot>2</allapot><allapotnev>Jóváhagyva</allapotnev><idopont>2025-05-06T10:30:00</idopont>",
                    "UTF-8"));
    TQWSoftProofRec sp;
    // The answer has no elements about the check, and the call still succeeds with false and an
    // empty name. These are optional, unlike the missing element that stopped the delivery item.
    ASSERT_TRUE(o->GetSoftProof_Tetel(7, 8, sp));
    EXPECT_FALSE(sp.Ellenorizve);
    EXPECT_TRUE(sp.Ellenorzo_Nev.isEmpty());
    EXPECT_EQ(sp.Allapot, 2);
}

TEST_F(PortalHivas, ListsGiveTheIdentifiersInDocumentOrder)
{
    auto o = Uj();
    // An old entry is put in so that the test sees the list emptied even when the answer has no
    // items.
    QStringList l{QStringLiteral("régi")};
    ASSERT_TRUE(o->GetKomment_Tetelek(7, true, l, 0));
    EXPECT_TRUE(l.isEmpty());
    EXPECT_EQ(Utolso().Query.toStdString(), "auth=" + S(Md5("7" + So.toLatin1())));

    // The identifier 9 lies a level deeper and is passed over; those directly under package are
    // taken as they stand, 5 before 3, without sorting.
    Valaszol(Valasz("250", "OK", "<qw_id>5</qw_id><x><qw_id>9</qw_id></x><qw_id>3</qw_id>"));
    ASSERT_TRUE(o->GetDiszpo_Tetelek(7, false, l, 20));
    EXPECT_EQ(S(l.join(u',')), "5,3");
    EXPECT_EQ(Utolso().Path.toStdString(), "/teszt/diszpok/ws/7");
    // With a start of 20 the parameter comes before auth. The call above, with 0, had auth alone
    // in its query.
    EXPECT_TRUE(Utolso().Query.startsWith("first=20&auth="));
}

// A portal holding comments 15 and 16 until each is marked synced.
class PortalAtvetel : public PortalHivas {
protected:
    void SetUp() override
    {
        PortalHivas::SetUp();
        // The tests below compare the whole table, so rows from elsewhere have to go first.
        Db().Exec(QStringLiteral("delete from qw_komment"));
        // The list is built anew from FVaro at each request, so a comment drops out of the next
        // list as soon as its mark has been accepted. These handlers for fixed paths stand beside
        // the general answer set by the base fixture.
        FServer.Handle("POST", "/teszt/kommentek/ws/7", [this](const tvxtest::THttpsRequest&) {
            std::lock_guard<std::mutex> z(FZar);
            QByteArray l;
            for (int k : FVaro)
                l += "<qw_id>" + QByteArray::number(k) + "</qw_id>";
            return tvxtest::THttpsReply::Text(200, Valasz("250", "OK", l));
        });
        for (int k : {15, 16}) {
            const QByteArray ut = "/teszt/kommentek/ws/7/" + QByteArray::number(k);
            FServer.Handle("POST", ut, [this, k](const tvxtest::THttpsRequest&) {
                std::lock_guard<std::mutex> z(FZar);
                // The envelope is good but the item lacks its reference, so the client fails while
                // reading the content and not on the envelope.
                if (k == FHibasTetel)
                    return tvxtest::THttpsReply::Text(200, Valasz("250", "OK", "<szoveg>csonka</szoveg>"));
                return tvxtest::THttpsReply::Text(
                    200, Valasz("250", "OK",
                                "<hivatkozas><hivatkozas_tipus>3</hivatkozas_tipus><hivatkozas_tipus_nev>taska"
                                "</hivatkozas_tipus_nev><hivatkozas_tervix_id>901</hivatkozas_tervix_id></hivatkozas>"
                                "<felhasznalo><felhasznalo_qw_id>4</felhasznalo_qw_id><nev>Vera</nev></felhasznalo>"
                                "<idopont>2025-05-06T10:30:00</idopont><szoveg>szöveg "
                                    + QByteArray::number(k) + "</szoveg>",
                                "UTF-8"));
            });
            FServer.Handle("POST", ut + "/synced", [this, k](const tvxtest::THttpsRequest&) {
                // The mark comes only once the row is committed: another
                // connection sees it.
                const QString n = Db().QueryValue(QStringLiteral("select count(*) from qw_komment where qw_id=%1").arg(k));
                // The count was queried before the lock is taken, so no other handler waits on the
                // database.
                std::lock_guard<std::mutex> z(FZar);
                // Noted for refused marks too, in order of arrival; the list therefore has one
                // entry for each mark request.
                FLatottMentve << (n == u"1");
                // While the counter is above zero the mark is refused and FVaro stays as it is, so
                // the portal offers the comment again in the next round.
                if (FJelzesHiba > 0) {
                    --FJelzesHiba;
                    return tvxtest::THttpsReply::Text(500, "hiba");
                }
                FVaro.removeAll(k);
                return tvxtest::THttpsReply::Text(200, Valasz("250", "OK"));
            });
        }
    }

    // One local row per portal identifier, whatever was delivered.
    void Egyedi()
    {
        // Equal counts mean no identifier occurs twice. A row without an identifier would show as
        // well, because count(distinct) leaves nulls out.
        EXPECT_EQ(S(Db().QueryValue(QStringLiteral("select count(*) - count(distinct qw_id) from qw_komment"))), "0");
    }

    // Guards the members below inside the handlers, which serve requests beside the test's own
    // code.
    std::mutex FZar;
    QList<int> FVaro{15, 16};
    // The identifier whose item comes incomplete; 0 means none, as the comments are 15 and 16.
    int FHibasTetel = 0;
    // How many marks still to come are answered with status 500.
    int FJelzesHiba = 0;
    QList<bool> FLatottMentve;
};

// In the first round both comments are stored, but the mark of 15 fails: one counts as taken, one
// as unmarked. In the second round 15 comes again, is stored over its own row and is marked.
TEST_F(PortalAtvetel, AnItemDeliveredAgainKeepsOneRowAndIsMarkedAfterItsCommit)
{
    auto o = Uj();
    FJelzesHiba = 1;   // the first mark is lost: comment 15 comes again
    qw_atvetel::TQWAtvetelEredmeny e = qw_atvetel::KommentekAtvetele(*o, 7);
    EXPECT_EQ(e.Atvett, 1);
    EXPECT_EQ(e.Jelzetlen, 1);
    Egyedi();
    EXPECT_EQ(FVaro, QList<int>{15});

    e = qw_atvetel::KommentekAtvetele(*o, 7);
    EXPECT_EQ(e.Atvett, 1);
    EXPECT_EQ(e.Jelzetlen, 0);
    Egyedi();
    EXPECT_TRUE(FVaro.isEmpty());
    EXPECT_EQ(S(Db().QueryRows(QStringLiteral("select qw_id, hivatkozas_tervix_id, szoveg, web from qw_komment "
                                              "order by qw_id")).join(u';')),
              "15|901|szöveg 15|t;16|901|szöveg 16|t");
    // Three marks arrived, for 15, 16 and 15 again, and each found exactly one committed row. A
    // mark sent before the commit would put a false here, and a crash in between could then lose
    // the comment.
    EXPECT_EQ(FLatottMentve, (QList<bool>{true, true, true}));
}

// One bad item must not hold up the others: 15 is taken, and 16 is reported as an error and keeps
// waiting at the portal, where a later round can fetch it.
TEST_F(PortalAtvetel, AnItemThatCannotBeReadIsNeitherStoredNorMarked)
{
    auto o = Uj();
    FHibasTetel = 16;
    const qw_atvetel::TQWAtvetelEredmeny e = qw_atvetel::KommentekAtvetele(*o, 7);
    EXPECT_EQ(e.Atvett, 1);
    ASSERT_EQ(e.Hibak.size(), 1);
    EXPECT_TRUE(e.Hibak[0].contains(QStringLiteral("Hiányzó XML tag \"hivatkozas\"")));
    EXPECT_EQ(S(Db().QueryValue(QStringLiteral("select string_agg(qw_id::text, ',') from qw_komment"))), "15");
    EXPECT_EQ(FVaro, QList<int>{16});
}

// --- Invoices -----------------------------------------------------------------------------

TEST_F(PortalHivas, InvoiceUploadSendsItsDocumentAndReportsAMailWarning)
{
    TQWKiSzamlaAPEHFeltoltesRekord sz;
    sz.Szamla_Kod = 3001; sz.Partner_Kod = 15; sz.PDFSzamlaKepAsBase64 = QStringLiteral("JVBERi0x");
    sz.APEHXMLAsBase64 = QStringLiteral("PD94bWw="); sz.Sorszam = QStringLiteral("SZ-2025/0042");
    sz.Kelt = EncodeDate(2025, 5, 6); sz.Fizetesi_Hatarido = EncodeDate(2025, 5, 14);
    sz.BruttoDEV = 1234.5; sz.FizetveDEV = 0; sz.DevizaNem = QStringLiteral("HUF");
    sz.Nyomda_Alceg_Adatok2 = {2, QStringLiteral("Példa Nyomda Kft.")};
    sz.SzamlaCimzett = {QStringLiteral("Vevő Kft."), QStringLiteral("1111"), QStringLiteral("Budapest"),
                        QStringLiteral("Fő u. 1."), QStringLiteral("HU"), QStringLiteral("szamla@vevo.hu"),
                        QStringLiteral("hu")};
    // The same invoice with two attachments and a delivery note address. The ampersand in that
    // address has to be escaped in the document.
    TQWKiSzamlaAPEHFeltoltesRekord teljes = sz;
    teljes.MellekletBase64Tomb = {QStringLiteral("QUJD"), QStringLiteral("REVG")};
    teljes.SzallitoLevelURLTomb = {QStringLiteral("https://x.invalid/sz/1?a=1&b=2")};

    struct TEset {
        const char* Nev;
        const TQWKiSzamlaAPEHFeltoltesRekord* Rekord;
        QByteArray Valasz;
        bool Ok;
        // Codes 403 and 404 mean that the upload went through but the mail didn't, so the call
        // succeeds with a warning; 404 blames the address and 403 gives unknown reasons. Without
        // signedpdf even a 250 answer fails, whereas a missing url just leaves the address empty.
        const char* Figyelmeztetes;
        const char* Url;
    } esetek[] = {
        {"szamla_submit", &sz, Valasz("250", "OK", "<url>https://portal.invalid/d/1</url><signedpdf>U0lHTg==</signedpdf>"),
         true, "", "https://portal.invalid/d/1"},
        {"szamla_submit_full", &teljes, Valasz("403", "mail", "<signedpdf>U0lHTg==</signedpdf>"), true,
         "Az e-számla feltöltése sikerült, de az email küldése közben hiba történt:\rAz e-számla email küldése "
         "ismeretlen okok miatt nem sikerült!", ""},
        {"szamla_submit_bad_address", &sz, Valasz("404", "mail", "<signedpdf>U0lHTg==</signedpdf>"), true,
         "Az e-számla feltöltése sikerült, de az email küldése közben hiba történt:\rAz e-számlához megadott email cím "
         "érvénytelen!", ""},
        {"szamla_submit_unsigned", &sz, Valasz("250", "OK"), false, "", ""},
    };
    auto o = Uj();
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Valaszol(e.Valasz);
        // Starts as true so that the cases without a warning prove that the call writes false.
        bool van = true;
        QString figy, pdf, url;
        EXPECT_EQ(o->Szamla_APEH_Feltoltese(7, *e.Rekord, van, figy, pdf, url), e.Ok) << S(o->HibaSzoveg_Generalasa());
        EXPECT_EQ(Utolso().Path.toStdString(), "/teszt/szamlak/ws/7/submit");
        EXPECT_EQ(van, *e.Figyelmeztetes != 0);
        EXPECT_EQ(S(figy), e.Figyelmeztetes);
        EXPECT_EQ(S(url), e.Url);
        if (e.Ok) {
            EXPECT_EQ(S(pdf), "U0lHTg==");
            EXPECT_TRUE(o->Kuldesi_Naplo().contains(QStringLiteral("> E-számla XML előkészítése küldéshez.")));
            EXPECT_TRUE(o->Kuldesi_Naplo().endsWith(QStringLiteral(">  Kész.")));
        } else {
            EXPECT_EQ(o->HTTPHibaKod(), -9999);
            EXPECT_EQ(S(o->HTTPHibaUzenet()), "XML feldolgozási hiba: Hiányzó XML tag \"signedpdf\"!");
        }
    }
    // Each case sends one request, so the first two recorded requests belong to the first two
    // cases.
    tvxtest::ExpectGolden(QStringLiteral("tests/portal/golden/szamla_submit.xml"), FServer.Requests()[0].Body);
    tvxtest::ExpectGolden(QStringLiteral("tests/portal/golden/szamla_submit_full.xml"), FServer.Requests()[1].Body);
}

// Checks the list of downloaded invoices and the mark for one of them, then the state tables
// behind the invoice screens.
TEST_F(PortalHivas, DownloadedInvoicesAreListedAndMarked)
{
    Valaszol(Valasz("250", "OK",
                    "<szamla><tervix_id>3001</tervix_id><letoltesdatum>2025-05-07T09:00:00</letoltesdatum>"
                    "<felhasznalo>Vera</felhasznalo><ip>10.0.0.5</ip></szamla>"
                    "<szamla><tervix_id>3002</tervix_id><letoltesdatum>-001-11-30T00:00:00</letoltesdatum>"
                    "<felhasznalo>Ödön</felhasznalo><ip>10.0.0.6</ip></szamla>",
                    "UTF-8"));
    auto o = Uj();
    QList<TQWLetoltottSzamlaListaTetel> l;
    ASSERT_TRUE(o->Szamla_Letoltottek_Listaja(7, l)) << S(o->HibaSzoveg_Generalasa());
    EXPECT_EQ(Utolso().Path.toStdString(), "/teszt/szamlak/ws/7/letoltvelist");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].Kod, 3001);
    EXPECT_EQ(S(DateTimeToQDateTime(l[0].LetoltesDatum).toString(QStringLiteral("yyyy-MM-dd HH:mm"))), "2025-05-07 09:00");
    // The second item's date has a negative year. It reads as 0, which means no date, and the rest
    // of the item is kept.
    EXPECT_EQ(l[1].LetoltesDatum, 0);
    EXPECT_EQ(S(l[1].Felhasznalo + u'|' + l[1].IPCim), "Ödön|10.0.0.6");

    Valaszol(Valasz("250", "OK"));
    ASSERT_TRUE(o->Szamla_Letoltott_Tetel_Szinkronban_Van(7, 3001));
    EXPECT_EQ(Utolso().Path.toStdString(), "/teszt/szamlak/ws/7/3001/synced");

    EXPECT_EQ(S(ESzamlaWebesAllapotLista()), "10,20,30");
    EXPECT_EQ(S(ESzamlaAllapotNev(1000)), "Kinyomtatva (normál)");
    // A state without a name gives a question mark and no error.
    EXPECT_EQ(S(ESzamlaAllapotNev(50)), "?");
    EXPECT_FALSE(ESzamlaWebesAllapot(40));
}

// --- The older service ----------------------------------------------------------------------

TEST_F(PortalHivas, OlderServiceJudgesItsAnswers)
{
    struct TEset {
        const char* Nev;
        int Status;
        QByteArray Test;
        bool Ok;
        // This client leaves the HTTP status in its code after a good call, so success shows 200
        // here, where the newer client shows -1. Negative codes stand for answers that arrived but
        // couldn't be used: -1200 for an empty one, -11 for a RespCode that is no integer.
        int Kod;
        const char* Uzenet;
        // The value is found by the element's name at any depth, as id lies inside a. A missing
        // element doesn't fail the call; its place gets the text "Nem található".
        const char* Ertek;
    } esetek[] = {
        {"200 with the value", 200, "<?xml version=\"1.0\"?><v><RespCode>0</RespCode><RespText>kész</RespText><a><id>41</id></a></v>",
         true, 200, "OK", "41"},
        {"200 without the value", 200, "<?xml version=\"1.0\"?><v><RespCode>0</RespCode></v>", true, 200, "OK",
         "Nem található"},
        {"500 with its message", 500, "<?xml version=\"1.0\"?><v><RespText>nincs ilyen levél</RespText></v>", false, 500,
         "\rnincs ilyen levél", nullptr},
        {"500 without a message", 500, "<?xml version=\"1.0\"?><v/>", false, 500, "Ismeretlen hiba", nullptr},
        {"no document element", 200, "", false, -1200, "A válasz XML üres! A hibaüzenet: OK", nullptr},
        {"code no integer", 200, "<?xml version=\"1.0\"?><v><RespCode>x</RespCode></v>", false, -11, nullptr, nullptr},
        {"status 404", 404, "nincs", false, 404, "Not Found", nullptr},
    };
    TnWSCObject o;
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // The handler keeps these copies and not a reference to the case.
        const QByteArray test = e.Test;
        const int status = e.Status;
        FServer.Handle("POST", "/teszt/zss/x", [test, status](const tvxtest::THttpsRequest&) {
            return tvxtest::THttpsReply::Text(status, test, "text/xml; charset=utf-8");
        });
        o.url = NWSCAlapURL() + QStringLiteral("/x");
        auto d = std::unique_ptr<TXMLDocument>(
            kxxmltools::CreateXMLDocument(nullptr, QStringLiteral("iso-8859-2"), QStringLiteral("k")));
        // These letters tell the code pages apart: in iso-8859-2 š is B9 and ź is BC, while
        // windows-1250 puts both elsewhere. The check on the body therefore proves that the page
        // given to the document was used.
        d->DocumentElement().append_child(pugi::node_pcdata).set_value("šź ő");
        // The caller lists the names it wants, and the call fills in the second field of each
        // entry.
        QList<TElem> kert{{QStringLiteral("id"), QString()}};
        EXPECT_EQ(o.hivas(d.get(), kert), e.Ok);
        EXPECT_EQ(o.hibakod, e.Kod);
        if (e.Uzenet) {
            EXPECT_EQ(S(o.hibauzi), e.Uzenet);
        }
        if (e.Ertek) {
            EXPECT_EQ(S(kert[0].ertek), e.Ertek);
        }
        EXPECT_TRUE(Utolso().Body.contains("<k>\xb9\xbc \xf5</k>")) << Utolso().Body.toStdString();
    }
}

namespace {

// Well-formed at any depth, so a refusal can come from the depth alone. Two levels give
// <a><a></a></a> after the declaration.
QByteArray Melyen(int szint)
{
    QByteArray s = "<?xml version=\"1.0\"?>";
    for (int i = 0; i < szint; ++i)
        s += "<a>";
    for (int i = 0; i < szint; ++i)
        s += "</a>";
    return s;
}

// Peak resident memory in bytes, from the kernel's status file. The label takes 6 characters and
// the value is in kB, so "VmHWM: 1234 kB" gives 1234 * 1024 = 1263616. Without the file the result
// is 0.
qint64 Csucsmemoria()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& sor : f.readAll().split('\n'))
            if (sor.startsWith("VmHWM:"))
                return sor.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// Writing 5 resets the peak to the present size on Linux. Without it, a higher peak from an
// earlier test would hide the growth measured here.
void CsucsTorles()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

}  // namespace

// A deeply nested answer is refused by the loader and gives the call's code;
// the client goes on. The list call gives -2, the older service -11.
TEST_F(PortalHivas, ADeeplyNestedAnswerGivesItsCodeAndTheClientGoesOn)
{
    // 100000 levels at 7 bytes each make an answer of about 700 kB, more than ten times what the
    // log check below allows.
    Valaszol(Melyen(100000));
    auto o = Uj();
    o->SubURL_Elokeszitese(7, QStringLiteral("teendok"), -1, {}, true, nullptr, -1);
    TXMLDocument* x = nullptr;
    EXPECT_FALSE(o->XML_Kuldes_Ex(x));
    EXPECT_EQ(x, nullptr);
    EXPECT_EQ(o->HTTPHibaKod(), -2);
    // Both clients are held to the same depth limit and the same text; just their codes differ.
    EXPECT_EQ(S(o->HTTPHibaUzenet()), S(xmlload::DepthText(OutsideXmlMaxDepth)));
    EXPECT_LT(MindenNaplo(*o).size(), 64 * 1024) << "the log holds an excerpt of the answer";

    FServer.Handle("POST", "/teszt/zss/x", [](const tvxtest::THttpsRequest&) {
        return tvxtest::THttpsReply::Text(200, Melyen(100000), "text/xml; charset=utf-8");
    });
    TnWSCObject n;
    n.url = NWSCAlapURL() + QStringLiteral("/x");
    auto d = std::unique_ptr<TXMLDocument>(
        kxxmltools::CreateXMLDocument(nullptr, QStringLiteral("utf-8"), QStringLiteral("k")));
    QList<TElem> kert{{QStringLiteral("id"), QString()}};
    EXPECT_FALSE(n.hivas(d.get(), kert));
    EXPECT_EQ(n.hibakod, -11);
    EXPECT_EQ(S(n.hibauzi), S(xmlload::DepthText(OutsideXmlMaxDepth)));

    Valaszol(Valasz("250", "Rendben"));
    // The same client sends again with the address prepared at the start, so the refusal must not
    // have damaged its state.
    EXPECT_TRUE(o->XML_Kuldes_Ex(x)) << "an ordinary answer reads as before";
    delete x;
}

// Every portal client takes its proxy from one routine: setting "2" gives
// the named proxy with its bypass list and login, "1" a direct connection,
// anything else the environment's.
TEST_F(PortalHivas, TheProxyOptionsAreMappedOnceForEveryClient)
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    o->WriteText(QStringLiteral("QORVANTA.PROXYSETTINGS..PROXYSETTING"), QStringLiteral("2"));
    o->WriteText(QStringLiteral("QORVANTA.PROXYSETTINGS..PROXYSERVER"), QStringLiteral("proxy.nyomda.hu:3128"));
    o->WriteText(QStringLiteral("QORVANTA.PROXYSETTINGS..PROXYBYPASSLIST"), QStringLiteral("localhost,10.0.0.1"));
    o->WriteText(QStringLiteral("QORVANTA.PROXYSETTINGS..PROXYUSERNAME"), QStringLiteral("proxyuser"));
    o->WriteText(QStringLiteral("QORVANTA.PROXYSETTINGS..PROXYPASSWORD"), QStringLiteral("ProxyTitok"));
    THttpSettings s;
    qw_urltipusok::QWHttpBeallitasok(s);
    EXPECT_EQ(s.Proxy.Mode, TProxyMode::Server);
    EXPECT_EQ(s.Proxy.Server, QStringLiteral("proxy.nyomda.hu:3128"));
    EXPECT_EQ(s.Proxy.Bypass, QStringLiteral("localhost,10.0.0.1"));
    EXPECT_EQ(s.Proxy.UserName, QStringLiteral("proxyuser"));
    EXPECT_EQ(s.Proxy.Password, QStringLiteral("ProxyTitok"));
    // A redirect isn't followed, so a request with its auth value goes to the configured address
    // alone.
    EXPECT_EQ(s.MaxRedirects, 0);
    EXPECT_EQ(s.CaFile, tvxtest::TTestCa::Default().CaFile());

    o->WriteText(QStringLiteral("QORVANTA.PROXYSETTINGS..PROXYSETTING"), QStringLiteral("1"));
    // Fresh settings for each mode, so no field can be left from the one before. The server and
    // login options are still filled in, yet "1" has to win over them.
    THttpSettings kozvetlen;
    qw_urltipusok::QWHttpBeallitasok(kozvetlen);
    EXPECT_EQ(kozvetlen.Proxy.Mode, TProxyMode::None);
    o->WriteText(QStringLiteral("QORVANTA.PROXYSETTINGS..PROXYSETTING"), QString());
    THttpSettings alap;
    qw_urltipusok::QWHttpBeallitasok(alap);
    EXPECT_EQ(alap.Proxy.Mode, TProxyMode::Default);

    const TNetPolicy p = qw_urltipusok::QWPolicy();
    EXPECT_EQ(p.ConnectTimeoutMs, 120000);
    EXPECT_EQ(p.SendIdleTimeoutMs, 300000);
    EXPECT_EQ(p.ReceiveIdleTimeoutMs, 300000);
    EXPECT_EQ(p.MaxAnswerBytes, 64LL * 1024 * 1024);
}

// An answer past the portal's 64 MiB is cut as it arrives: code -1 with the
// policy's text, memory bounded by the limit, the log bounded.
TEST_F(PortalHivas, AnAnswerOverTheLimitIsCodeMinusOneWithMemoryAndLogBounded)
{
    const qint64 limit = qw_urltipusok::QWPolicy().MaxAnswerBytes;
    FServer.Handle("*", "*", [](const tvxtest::THttpsRequest&) {
        tvxtest::THttpsReply r = tvxtest::THttpsReply::Text(200, "<?xml version=\"1.0\"?><package>", "text/xml");
        // 100 MiB is well past the 64 MiB limit. No length is announced, so the client can't
        // refuse by the header and has to count the bytes as they come.
        r.FillBytes = 100LL * 1024 * 1024;
        r.SendContentLength = false;
        return r;
    });
    auto o = Uj();
    o->SubURL_Elokeszitese(7, QStringLiteral("teendok"), -1, {}, true, nullptr, -1);
    // The order matters: the peak is reset first, then read as the base, then the call runs.
    CsucsTorles();
    const qint64 elotte = Csucsmemoria();
    QElapsedTimer ido;
    ido.start();
    TXMLDocument* x = nullptr;
    EXPECT_FALSE(o->XML_Kuldes_Ex(x));
    EXPECT_EQ(o->HTTPHibaKod(), -1);
    EXPECT_TRUE(o->HTTPHibaUzenet().startsWith(TNetPolicy::TooLargeText(limit))) << S(o->HTTPHibaUzenet());
    // The growth allowed is 64 + 32 = 96 MiB, which is less than the 100 MiB offered, so a client
    // that read the whole answer would fail.
    EXPECT_LT(Csucsmemoria() - elotte, limit + 32LL * 1024 * 1024);
    EXPECT_LT(ido.elapsed(), 30000);
    EXPECT_LT(MindenNaplo(*o).size(), 64 * 1024);
}

// Each hostile answer of the older service fails the call with its code and
// the policy's text within the deadline, memory bounded by the portal's
// 64 MiB. Its answers carry no namespace, so a foreign one is read like any
// other; an error status is refused with the answer's own texts.
TEST_F(PortalHivas, OlderServiceRefusesHostileAnswersInTimeAndMemory)
{
    const qint64 limit = qw_urltipusok::QWPolicy().MaxAnswerBytes;
    const QByteArray good =
        "<?xml version=\"1.0\"?><v><RespCode>0</RespCode><RespText>kész</RespText><a><id>41</id></a></v>";
    // The good answer with a default namespace on its root, which changes the namespace of all its
    // elements but not their names.
    const QByteArray foreign = QByteArray(good).replace("<v>", "<v xmlns=\"urn:evil\">");
    TnWSCObject o;
    QString ertek;
    // The first function sets the server for a mode; the second makes one call and returns an
    // empty text for an accepted answer, or the code and the message for a refused one.
    const auto eredmeny = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            // Captured by copy, since the handler runs after this function has returned. The
            // oversized answer is three times the limit, 192 MiB.
            FServer.Handle("POST", "/teszt/zss/x", [=](const tvxtest::THttpsRequest&) {
                return tvxtest::HostileReply(m, good, foreign, 3 * limit);
            });
        },
        [&] {
            o.url = NWSCAlapURL() + QStringLiteral("/x");
            auto d = std::unique_ptr<TXMLDocument>(
                kxxmltools::CreateXMLDocument(nullptr, QStringLiteral("iso-8859-2"), QStringLiteral("k")));
            QList<TElem> kert{{QStringLiteral("id"), QString()}};
            if (o.hivas(d.get(), kert)) {
                ertek = kert[0].ertek;
                return QString();
            }
            return QString::number(o.hibakod) + QLatin1Char(' ') + o.hibauzi;
        });
    EXPECT_EQ(S(ertek), "41");
    // Refusals in transport start with code -1. The error status gives "500 \r0\rkész": the
    // status, then the RespCode and the RespText of the good answer, each after a carriage return.
    tvxtest::ExpectHostileAnswersRefusedForeignTaken(eredmeny, limit,
                                                     tvxtest::HostileTransportTexts(QStringLiteral("-1 "), limit)
                                                         << QStringLiteral("500 \r0\rkész"));
}

TEST_F(PortalHivas, OlderServiceDocumentsAreBuiltByTheWriter)
{
    // One answer serves all the operations below. The second file has neither a name nor a size,
    // which the file list has to bear.
    FServer.Handle("POST", "*", [](const tvxtest::THttpsRequest&) {
        return tvxtest::THttpsReply::Text(
            200,
            "<?xml version=\"1.0\" encoding=\"windows-1250\"?><v><RespCode>0</RespCode><fajl><nyomda>7</nyomda>"
            "<kod>55</kod><fajlnev>a.pdf</fajlnev><fajlmeret>5000000000</fajlmeret></fajl><fajl><nyomda>7</nyomda>"
            "<kod>56</kod></fajl></v>",
            "text/xml");
    });
    TnWSCObject o;
    ASSERT_TRUE(o.dellevel(4411)) << S(o.hibauzi);
    EXPECT_EQ(Utolso().Path.toStdString(), "/teszt/zss/dellevel");
    tvxtest::ExpectGolden(QStringLiteral("tests/portal/golden/nwsc_dellevel.xml"), Utolso().Body);

    // Each operation appends its own name to the url, so the base is put back before the next one.
    // The deletion above needed no url from the caller.
    o.url = NWSCAlapURL();
    ASSERT_TRUE(o._setfiledownloaded(7, 55, QStringLiteral("ab<&\"cd")));
    EXPECT_EQ(Utolso().Path.toStdString(), "/teszt/zss/setfiledownloaded");
    tvxtest::ExpectGolden(QStringLiteral("tests/portal/golden/nwsc_setfiledownloaded.xml"), Utolso().Body);

    o.url = NWSCAlapURL();
    QList<TFileinfo> fajlok;
    ASSERT_TRUE(o._getfileinfo(7, fajlok, true));
    // The third argument, true, comes out as false in this element.
    EXPECT_TRUE(Utolso().Body.contains("<mind>false</mind>"));
    ASSERT_EQ(fajlok.size(), 2);
    // Above 4294967295, the largest unsigned 32-bit number, so the size has to be held in 64 bits.
    EXPECT_EQ(fajlok[0].fajlmeret, 5000000000LL);
    EXPECT_EQ(fajlok[1].kod, 56);

    o.url = NWSCAlapURL();
    const TDateTime nap = EncodeDate(2025, 5, 6);
    // The two times are 6 May at 14:30, as 14.5 / 24 of a day, and 8 May at midnight.
    ASSERT_TRUE(o._updatetaska(7, 901, QStringLiteral("25/0042"), 15, QStringLiteral("Plakát"), 2, false, 3,
                               QStringLiteral("Kiss"), QStringLiteral("PO"), nap + 14.5 / 24, QStringLiteral("kapu"),
                               nap + 2, QStringLiteral("reggel")));
    tvxtest::ExpectGolden(QStringLiteral("tests/portal/golden/nwsc_updatetaska.xml"), Utolso().Body);

    // The live address is used only in live mode.
    TQWBeallitasok b = QWBeallitasok();
    b.TesztCim.clear();
    // With no test address the call falls back on this one, whose plain http is refused before
    // sending.
    b.ElesCim = QStringLiteral("http://127.0.0.1:1/");
    SetQWBeallitasok(b);
    const int elotte = FServer.RequestCount();
    EXPECT_FALSE(o.dellevel(1));
    EXPECT_EQ(S(o.hibauzi), "A portál címe csak https:// kezdetű lehet (QW_ELES_CIM)!");
    EXPECT_EQ(FServer.RequestCount(), elotte);
    // The send log comes back as base64 and has to be decoded before the search. No address was
    // logged, as the call ended before it had one to use.
    EXPECT_FALSE(QString::fromLatin1(QByteArray::fromBase64(o.Kuldesi_Naplo_Lekerese().toLatin1())).contains(
        QStringLiteral("URL: ")));
}

// --- The call runner ----------------------------------------------------------------------

TEST_F(PortalHivas, CallRunnerRunsByModeAndReportsEachRunOnItsOwn)
{
    // Wrong use of the runner, no Init or an unknown mode, throws. A refusal by the portal just
    // makes Futtatas return false and goes to the event with its error flag.
    TAltalanos_QW_Hivas_Kezelo k;
    try {
        k.Futtatas(1, false);
        ADD_FAILURE() << "ran without Init";
    } catch (const Exception& e) {
        EXPECT_EQ(S(e.Message()), "Az interfész meghíváshoz inicializálásra van szükség!");
    }
    k.Init(7);
    try {
        k.Futtatas(4, false);
        ADD_FAILURE() << "mode 4 ran";
    } catch (const Exception& e) {
        EXPECT_EQ(S(e.Message()), "Ismeretlen interfész futtatási kód: 4!");
    }

    QList<QPair<QString, bool>> uzenetek;
    k.Uzenet_Esemeny = [&uzenetek](const QString& u, bool h) { uzenetek.append({u, h}); };
    k.Partner_Invitalas_Rekord_Beallitasa({5, EncodeDate(2024, 3, 1), QStringLiteral("v@c.hu"), QStringLiteral("V"), true});
    Valaszol(Valasz("403", "Nincs jog"));
    EXPECT_FALSE(k.Futtatas(1, true));
    ASSERT_EQ(uzenetek.size(), 1);
    // The message nests three layers: the runner's sentence, the client's error text with its
    // code, and after two carriage returns the raw answer.
    EXPECT_EQ(S(uzenetek[0].first),
              "A(z) partner invitálás során hiba történt. A hibaüzenet:\r\nQW hiba. Hibakód: -11551. Az XML válasz hibás. "
              "Hibakód: 403. A hibaüzenet: Nincs jog\r\rEredmény: "
                  + S(QString::fromLatin1(Valasz("403", "Nincs jog"))));
    EXPECT_TRUE(uzenetek[0].second);

    Valaszol(Valasz("250", "OK"));
    // The same runner and record again. The error of the first run must be gone afterwards, which
    // the empty hiba below shows.
    EXPECT_TRUE(k.Futtatas(1, true));
    EXPECT_EQ(S(uzenetek.last().first), "A(z) partner invitálás sikeresen lezajlott!");
    EXPECT_FALSE(uzenetek.last().second);
    QString naplo, hiba;
    k.Eredmeny_Lekeres(naplo, hiba);
    EXPECT_TRUE(hiba.isEmpty());
    EXPECT_TRUE(naplo.contains(QStringLiteral("auth=***")));

    std::unique_ptr<TXMLDocument> level(
        kxxmltools::CreateXMLDocument(nullptr, QStringLiteral("windows-1250"), QStringLiteral("ajanlat")));
    // The runner gets a bare pointer and the test keeps ownership, so the document has to live
    // until the run is over.
    k.Kuldendo_XML_Beallitasa(level.get());
    EXPECT_TRUE(k.Futtatas(2, false));
    EXPECT_EQ(Utolso().Path.toStdString(), "/teszt/ajanlatok/ws/7/submit");
    EXPECT_TRUE(Utolso().Body.endsWith("<ajanlat/>"));
}

// Fills a partner record from the database and derives the invitation from it. The postal and the
// billing columns all hold different values, so a mix-up of the two addresses would show.
TEST_F(PortalHivas, PartnerRecordsComeFromTheRegister)
{
    Db().Exec(QStringLiteral(
        "insert into partner (code, company, zip, city, street, ceg, isz, varos, utca, adoszam, rogzitve) values "
        "(8801, 'Vevő Kft.', '1111', 'Budapest', 'Fő u. 1.', 'Vevő Számla Kft.', '2222', 'Győr', 'Kis u. 2.', "
        "'12345678-2-41', '2024-03-01 10:00')"));
    const TQWAddPartnerRekord p = PortalPartnerRekordFeltoltes(8801);
    EXPECT_EQ(p.Partner_Kod, 8801);
    EXPECT_EQ(S(p.Nev + u'|' + p.Isz + u'|' + p.Varos + u'|' + p.Utca + u'|' + p.SzamlaCegNev + u'|' + p.SzamlaIsz + u'|'
                + p.SzamlaVaros + u'|' + p.SzamlaUtca + u'|' + p.Adoszam + u'|' + p.Orszag),
              "Vevő Kft.|1111|Budapest|Fő u. 1.|Vevő Számla Kft.|2222|Győr|Kis u. 2.|12345678-2-41|");
    const TQWPartnerInvitalasRekord m = PartnerInvitalasRekordKeszites(p, QStringLiteral("Vera"), QStringLiteral("v@c.hu"), true);
    // The record date has to be carried over unchanged, as it is part of the invitation hash.
    EXPECT_EQ(m.Partner_Rogzitve, p.Partner_Rogzitve);
    EXPECT_TRUE(m.CsakSzamlaJog);
    try {
        PortalPartnerRekordFeltoltes(8802);
        ADD_FAILURE() << "a missing partner was filled";
    } catch (const Exception& e) {
        EXPECT_EQ(S(e.Message()), "Nem található partner az adott kóddal (8802)!");
    }
    // The row is removed because the database is shared with other tests.
    Db().Exec(QStringLiteral("delete from partner where code = 8801"));
}

// --- The hooks the lower subsystems call ----------------------------------------------------

TEST_F(PortalHivas, StartUpAssignsTheHooksOfTheLowerSubsystems)
{
    // The hooks are global, so the earlier set is kept and put back at the end for the tests that
    // follow.
    const TPortalHooks elotte = PortalHooks;
    PortalInit::Initialization();

    QString hiba;
    EXPECT_TRUE(PortalHooks.LevelFeltoltesProc(7, QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"
                                                                  "<ajanlat><kod>4411</kod></ajanlat>"),
                                               hiba))
        << S(hiba);
    EXPECT_EQ(Utolso().Path.toStdString(), "/teszt/ajanlatok/ws/7/submit");
    EXPECT_TRUE(Utolso().Body.endsWith("<ajanlat><kod>4411</kod></ajanlat>"));

    // In testing mode the invitation link too is built on the test address.
    EXPECT_EQ(S(PortalHooks.AjanlatMeghivoURLProc(7, 4411)),
              S(FServer.Url(QStringLiteral("/teszt/meghivo/"), QStringLiteral("localhost")) + Md5("7_4411" + So.toLatin1())
                + QStringLiteral("/egyjog/ajanlat")));
    EXPECT_TRUE(PortalHooks.PortalKapcsolatProc());
    EXPECT_EQ(S(PortalHooks.QWXmlSzolgaltatasCimProc()),
              S(FServer.Url(QStringLiteral("/teszt/zss"), QStringLiteral("localhost"))));

    Db().Exec(QStringLiteral("insert into partner (code, company, rogzitve) values (8803, 'Vevő Kft.', '2024-03-01')"));
    // Mode 3 registers the partner and mode 1 invites, which the paths and the body show. Both
    // read the partner from the row inserted above.
    EXPECT_TRUE(PortalHooks.PortalHivasProc(3, 8803, QStringLiteral("Vera"), QStringLiteral("v@c.hu"), hiba)) << S(hiba);
    EXPECT_EQ(Utolso().Path.toStdString(), "/teszt/jogok/ws/7/addpartner");
    EXPECT_TRUE(PortalHooks.PortalHivasProc(1, 8803, QStringLiteral("Vera"), QStringLiteral("v@c.hu"), hiba)) << S(hiba);
    EXPECT_TRUE(Utolso().Body.contains("<email>v@c.hu</email><nev>Vera</nev><csakszamla>True</csakszamla>"));
    // The register's exception doesn't pass the hook: the caller gets false and the text in hiba.
    EXPECT_FALSE(PortalHooks.PortalHivasProc(3, 8804, QStringLiteral("Vera"), QStringLiteral("v@c.hu"), hiba));
    EXPECT_EQ(S(hiba), "Nem található partner az adott kóddal (8804)!");
    Db().Exec(QStringLiteral("delete from partner where code = 8803"));

    // The general answer is an envelope without a RespCode, so the older service gets one of its
    // own for this path.
    FServer.Handle("POST", "/teszt/zss/dellevel", [](const tvxtest::THttpsRequest&) {
        return tvxtest::THttpsReply::Text(200, "<?xml version=\"1.0\"?><v><RespCode>0</RespCode></v>");
    });
    // The hook returns nothing, so the test judges it by the request that arrived.
    PortalHooks.PortalLevelTorlesProc(4411);
    EXPECT_TRUE(Utolso().Body.contains("<kod>4411</kod>"));

    // Finalization comes first; whatever it does to the hooks is then overwritten by the saved
    // set.
    PortalInit::Finalization();
    PortalHooks = elotte;
}


// The older service's answer flattened in one walk over the document as
// loaded gives the lines of a walk over the document with its layout blanks
// dropped that builds each path as text: layout blanks, mixed content,
// CDATA, escapes, accents, empty and blank elements, text split by a
// comment, blanks around the root.
TEST(NwscLapitas, FlattenedLinesEqualTheTextPathWalk)
{
    // The slow reference walk. An element whose children are all text gives one line, path=text,
    // with the path joined by dots and the root left out: <v><a><b>1</b></a></v> gives "a.b=1".
    // Any other element is entered, so an empty one gives no line and text beside child elements
    // is dropped.
    std::function<void(pugi::xml_node, const QString&, QStringList&)> szovegesen =
        [&](pugi::xml_node n, const QString& ut, QStringList& sorok) {
            for (pugi::xml_node c : n.children()) {
                if (c.type() != pugi::node_element)
                    continue;
                const QString u = (ut.isEmpty() ? QString() : ut + u'.') + QString::fromUtf8(c.name());
                bool csakSzoveg = false;
                for (pugi::xml_node g : c.children()) {
                    csakSzoveg = g.type() == pugi::node_pcdata || g.type() == pugi::node_cdata;
                    // The first child that isn't text settles it. An element without children
                    // doesn't enter the loop and keeps false.
                    if (!csakSzoveg)
                        break;
                }
                if (csakSzoveg)
                    sorok << u + u'=' + kxxmltools::NodeText(c);
                else
                    szovegesen(c, u, sorok);
            }
        };
    // The no-break space, vertical tab and form feed are there because they are not among XML's
    // four layout blanks, though some trimming functions treat them as such.
    const char* const valaszok[] = {
        "<?xml version=\"1.0\"?><v><RespCode>0</RespCode><RespText>OK</RespText></v>",
        "<?xml version=\"1.0\"?>\n  <v>\n  <a>\n    <b>1</b>\n    <c> </c>\n  </a>\n  <d></d><e/>\n</v>\n",
        "<v><s>el&#337;tte &amp; ut&#225;na &lt;x&gt;</s><m>szöveg <i>dőlt</i> tovább</m></v>",
        "<v><c><![CDATA[<nem elem> & ]]></c><k>  <![CDATA[x]]>  </k><u>\xc2\xa0</u><w>\t\r\n</w></v>",
        "<v><t> eleje <!-- megjegyzés --> vége </t><b2> <!-- x --> </b2>"
        "<fajlok><fajl><kod>1</kod><nev>a.pdf</nev></fajl><fajl><kod>2</kod><nev/></fajl></fajlok></v>",
        "<v xmlns:q=\"urn:q\"><q:RespCode a=\"1\">150</q:RespCode><mely><m1><m2><m3>3</m3></m2></m1></mely></v>",
        "<v><a>\n<!-- x -->  </a><b> <![CDATA[]]> </b><c>x<!-- y --> </c></v>",
        "<v><p> \xc3\xa9<!-- y --> </p><q>\v<!-- z -->\f</q></v>",
    };
    for (const char* v : valaszok) {
        SCOPED_TRACE(v);
        const QString xml = QString::fromUtf8(v);
        pugi::xml_document d;
        kxxmltools::ParseXMLText(d, xml);
        QStringList vart;
        szovegesen(d.document_element(), QString(), vart);
        EXPECT_EQ(nwsc::XMLLapitas(xml), vart);
        // Two empty lists would be equal as well, so each sample must give at least one line.
        EXPECT_FALSE(vart.isEmpty());
    }
}

}  // namespace

}  // namespace test_qwiface
