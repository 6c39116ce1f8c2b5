// Installation 364's requisition service against a stand-in on loopback
// HTTPS (SOAP 1.1, rpc/encoded, text answers): the login's answers, the
// raw-message files (names, the password masked, owner-only), the fetch of
// requisition ids, the report decision when a job bag's editor closes, and
// the picker's question for an id not in the list.

#include "interfaces/nm/qelt_igeny_lista.h"
#include "interfaces/nm/qelt_kozos.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "interfaces/soap/soapregistry.h"
#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/support/childtest.h"
#include "platform/gui/forms.h"
#include "tests/support/businesssuite.h"
#include "tests/support/httpsserver.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

#include <pugixml.hpp>

#include <gtest/gtest.h>

namespace test_qelt {

namespace {

// Written to the options in SetUp, expected unchanged in the login call and searched for as raw
// bytes in the log files, so the sending and masking checks speak of the same value.
constexpr const char* Jelszo = "5f4dcc3b5aa765d61d8327deb882cf99";

// Wraps the text in the operation's own response element: login with OK:0 gives ns1:loginResponse
// holding one xsd:string return of OK:0. The text is escaped first, because a bare < or & in an
// answer would make the envelope malformed.
QByteArray Valasz(const QString& Muvelet, const QString& Szoveg)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope"
           " xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ns1=\"urn:server\""
           " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
           "<SOAP-ENV:Body><ns1:"
           + Muvelet.toUtf8() + "Response><return xsi:type=\"xsd:string\">" + Szoveg.toHtmlEscaped().toUtf8()
           + "</return></ns1:" + Muvelet.toUtf8() + "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// One call as the stand-in received it.
struct THivas {
    QString Muvelet;
    // Keyed by element name without regard to order. An element without text is kept as an empty
    // string, and a repeated name keeps its last value.
    QMap<QString, QString> Parameterek;
};

// Points the program's options at an HTTPS server inside the test process and scripts its answers
// through the fields below. A test sets an answer text, calls the qelt_kozos function and then
// compares the recorded calls, the tables or the log files.
class QELT : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{364};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    // A new folder for each test, so the counts of log files below see the files of one test.
    QTemporaryDir FNaplo;
    QString FRegiMappa;
    tvxtest::THttpsServer FServer;
    QMutex FMutex;
    // Holds the requests that passed the handler's checks. One refused with 400 is missing here,
    // while one answered with the 500 fault is present, as it is added before the fault is chosen.
    QList<THivas> FHivasok;
    // Answer texts by operation, read at the time of each request, so a test can change one
    // between two calls. The defaults let the login, the fetch and the report succeed.
    QString FLogin = L("OK:sess-42"), FLekerdezes = L("OK:"), FBejelentes = L("OK:");
    // When set, calls other than login get a SOAP fault. Login still answers, so the failure falls
    // on the call that follows a good login.
    bool FHiba = false;

    void SetUp() override
    {
        // Three job bags for the three branches of the report: 600 has a requisition and a state
        // at 50 percent, 601 has a requisition but a state at 0, and 602 has no requisition. The
        // spaces around the reason of 600 are there to be trimmed.
        Db().Exec(L("truncate qelt_igenylista, qelt_taska_igeny_allapotok, munka, taska cascade;"
                    "delete from allapot where kod in (51, 52);"
                    "insert into allapot (kod, nev, keszultseg) values (51, 'Nyomásban', 50), (52, 'Felvéve', 0);"
                    "insert into taska (szam, taskaszam, allapot, qelt_igeny_azo, qelt_indoklas) values"
                    " (600, '26/600', 51, 'IG-7', '  határidő rendben '), (601, '26/601', 52, 'IG-8', null),"
                    " (602, '26/602', 51, null, null)"));
        // Saved before the next line overwrites it. The log settings are global and outlive the
        // fixture, so TearDown needs the old value.
        FRegiMappa = TervixNaplo::NaploBeallitasok().NaploUtvonal;
        TervixNaplo::NaploBeallitasok().NaploUtvonal = FNaplo.path();
        TTervixOpcioTabla* o = GlobalOpcioTabla();
        o->WriteBool(L("QELT.SOAP.AKTIV"), true);
        o->WriteText(L("QELT.SOAP.URL"), FServer.Url(L("/PIRELK/soap/wpserver_tervix.php")));
        o->WriteText(L("QELT.SOAP.CAFAJL"), tvxtest::TTestCa::Default().CaFile());
        o->WriteText(L("QELT.SOAP.LOGIN.NEV"), L("nyomda"));
        o->WriteText(L("QELT.SOAP.LOGIN.JELSZO"), L(Jelszo));
        o->WriteText(L("QELT.SOAP.LOGIN.GT_ID"), L("3315"));
        // A request that breaks a rule is answered with 400 instead of failing an assertion here,
        // so the mistake surfaces in the test as a failed client call.
        FServer.Handle("POST", "/PIRELK/soap/wpserver_tervix.php", [this](const tvxtest::THttpsRequest& r) {
            pugi::xml_document d;
            if (!d.load_buffer(r.Body.constData(), size_t(r.Body.size())))
                return tvxtest::THttpsReply::Text(400, "not XML");
            const pugi::xml_node op = soapxml::Child(d.document_element(), "Body").first_child();
            THivas h{soapxml::LocalName(op), {}};
            // rpc/encoded: every parameter typed.
            for (pugi::xml_node c = op.first_child(); c; c = c.next_sibling()) {
                // pugixml does not resolve namespaces, so the attribute must carry literally the
                // xsi prefix. A missing attribute comes back as a null handle, which tests as
                // false.
                if (!c.attribute("xsi:type"))
                    return tvxtest::THttpsReply::Text(400, "untyped parameter");
                h.Parameterek.insert(QString::fromUtf8(c.name()), QString::fromUtf8(c.text().get()));
            }
            const QByteArray action = r.Header("SOAPAction");
            // Login is the exception: its action is named loginServer, unlike its element. Other
            // operations use their own name, so valtozasLekerdezes expects
            // "urn:server#valtozasLekerdezes". The quotes are part of the header value and are
            // compared too.
            const QByteArray vart = h.Muvelet == L("login") ? "\"urn:server#loginServer\""
                                                             : "\"urn:server#" + h.Muvelet.toUtf8() + "\"";
            if (action != vart || !r.Header("Content-Type").toLower().contains("charset=utf-8"))
                return tvxtest::THttpsReply::Text(400, "action or charset: " + action);
            // Held until the reply is built, so recording the call and choosing its answer form
            // one step.
            QMutexLocker lock(&FMutex);
            FHivasok << h;
            if (FHiba && h.Muvelet != L("login"))
                return tvxtest::THttpsReply::Text(
                    500,
                    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
                    "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>adatbázis hiba</faultstring>"
                    "</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>",
                    "text/xml; charset=utf-8");
            // An operation that is neither the login nor the fetch falls through to the report's
            // answer.
            const QString szoveg = h.Muvelet == L("login") ? FLogin
                                   : h.Muvelet == L("valtozasLekerdezes") ? FLekerdezes
                                                                           : FBejelentes;
            return tvxtest::THttpsReply::Text(200, Valasz(h.Muvelet, szoveg), "text/xml; charset=utf-8");
        });
    }
    // Without this, later tests would log into a folder that is deleted together with the fixture.
    void TearDown() override { TervixNaplo::NaploBeallitasok().NaploUtvonal = FRegiMappa; }

    // Returns a copy taken under the lock, so callers can walk the list while the server goes on
    // receiving.
    QList<THivas> Hivasok()
    {
        QMutexLocker lock(&FMutex);
        return FHivasok;
    }
    // Keeps the report calls alone, in order of arrival, each as
    // requisition|state|completion|reason, for example IG-7|Nyomásban|50|határidő rendben. A
    // parameter that was not sent shows as an empty part.
    QStringList Bejelentesek()
    {
        QStringList r;
        for (const THivas& h : Hivasok())
            if (h.Muvelet == L("valtozasBejelentes"))
                r << h.Parameterek.value(L("igeny_azonositoja")) + L("|") + h.Parameterek.value(L("statusz_neve"))
                         + L("|") + h.Parameterek.value(L("keszultseg")) + L("|") + h.Parameterek.value(L("indoklas"));
        return r;
    }
    QString Mappa() { return TervixNaplo::NaploMappa(); }
    // Sorted by name. The names start with date and time to the millisecond, so earlier messages
    // come first, and the password test relies on this to find the login.
    QStringList Naplofajlok() { return QDir(Mappa()).entryList({L("*.soapbin.log")}, QDir::Files, QDir::Name); }
};

TEST_F(QELT, LoginAnswersAndTheSessionItGives)
{
    struct TEset {
        const char* Valasz;
        const char* Hiba;  // empty: logged in
    };
    // The text is split at colons. OK in either case needs a second part that is neither empty nor
    // 0. Otherwise the part before the first colon is the error, so HIBA:lejárt gives HIBA and a
    // text without a colon is shown whole. An empty first part gives the unknown-error text.
    const TEset esetek[] = {
        {"OK:sess-42", ""},
        {"ok: sess-43 ", ""},
        {"OK:0", "Érvénytelen SessionID!"},
        {"OK:", "Érvénytelen SessionID!"},
        {"Hibás jelszó", "Hibás jelszó"},
        {":valami", "Ismeretlen hiba"},
        {"HIBA:lejárt", "HIBA"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Valasz);
        FLogin = L(e.Valasz);
        const qelt_kozos::TQELTBeallitasok b = qelt_kozos::Beallitasok();
        qelt_kozos::TQELTRIO rio(b);
        try {
            const QString s = qelt_kozos::QELTBejelentkezes(rio, b);
            // Reached only if the login did not throw. For a row that expects an error the text is
            // not empty, so a missing exception fails here.
            EXPECT_EQ(QString::fromUtf8(e.Hiba), QString());
            EXPECT_TRUE(s.startsWith(L("sess-4")));
        } catch (const Exception& x) {
            // A row that expects success has an empty error text, so an unexpected exception fails
            // here unless its message is the bare prefix.
            EXPECT_EQ(x.Message(), L("Bejelentkezési hiba:\r") + L(e.Hiba));
        }
    }
    // The session id authorises further calls: the log shows the status only.
    TervixNaplo::NaploPufferbeIs(true, true);
    // The session id is the second of the three parts. The log masks that part alone and keeps the
    // status and the third part readable.
    FLogin = L("OK:sess-77:extra");
    const qelt_kozos::TQELTBeallitasok b = qelt_kozos::Beallitasok();
    qelt_kozos::TQELTRIO rio(b);
    EXPECT_EQ(qelt_kozos::QELTBejelentkezes(rio, b), L("sess-77"));
    // The lines are copied out before the next statement switches the buffering off.
    const QString naplo = TervixNaplo::NaploMemoriaLista().join(u'\n');
    TervixNaplo::NaploPufferbeIs(false, true);
    EXPECT_TRUE(naplo.contains(L("Eredmény: OK:********:extra"))) << naplo.toStdString();
    EXPECT_FALSE(naplo.contains(L("sess-77"))) << naplo.toStdString();

    // The first recorded call is the login of the first table row. If nothing was recorded,
    // value(0) gives an empty record and the comparisons fail without an out-of-range access.
    const THivas h = Hivasok().value(0);
    EXPECT_EQ(h.Parameterek.value(L("username")), L("nyomda"));
    EXPECT_EQ(h.Parameterek.value(L("password")), L(Jelszo));
    EXPECT_EQ(h.Parameterek.value(L("gt_id")), L("3315"));
}

TEST_F(QELT, RawMessagesAreLoggedWithThePasswordMasked)
{
    FLekerdezes = L("OK:A-1");
    // One fetch makes two calls, the login and the query, and each leaves a file before and one
    // after it. That gives the four files asserted next.
    EXPECT_EQ(qelt_kozos::QELTIgenyAzonositokLekerdezese(), QStringList{L("A-1")});
    const QStringList f = Naplofajlok();
    ASSERT_EQ(f.size(), 4);
    // Eight digits of date, nine of time with milliseconds, then two upper-case hex digits. The
    // double dot arises because the extension is passed with its own dot and another is put before
    // it, as the .xml example at the end of this test shows.
    const QRegularExpression nev(L("^\\d{8}_\\d{9}-[0-9A-F]{2}_QELT_(BEFORE|AFTER)_EXEC\\.\\.xml\\.soapbin\\.log$"));
    for (const QString& n : f) {
        SCOPED_TRACE(n.toStdString());
        EXPECT_TRUE(nev.match(n).hasMatch());
        QFile x(QDir(Mappa()).filePath(n));
        ASSERT_TRUE(x.open(QIODevice::ReadOnly));
        EXPECT_FALSE(x.readAll().contains(Jelszo));
        // Masks out the read bits of group and others and expects nothing left.
        EXPECT_EQ(x.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }
    EXPECT_EQ(f.filter(L("BEFORE")).size(), 2);
    QFile login(QDir(Mappa()).filePath(f.filter(L("BEFORE")).value(0)));
    ASSERT_TRUE(login.open(QIODevice::ReadOnly));
    const QByteArray b = login.readAll();
    // Masking must replace the password alone: the operation and the user name have to stay
    // readable in the login message.
    EXPECT_TRUE(b.contains("login")) << b.constData();
    EXPECT_TRUE(b.contains("nyomda"));
    // The application log neither.
    for (const QString& n : QDir(Mappa()).entryList(QDir::Files)) {
        // This pass takes every file in the folder, not just the .soapbin.log ones.
        QFile x(QDir(Mappa()).filePath(n));
        ASSERT_TRUE(x.open(QIODevice::ReadOnly));
        EXPECT_FALSE(x.readAll().contains(Jelszo)) << n.toStdString();
    }

    // A failed call keeps its last answer as the received file.
    FHiba = true;
    // The login succeeds again and the query gets the 500 fault. The single received file
    // therefore belongs to the failed call, and the successful calls before it left none.
    EXPECT_THROW(qelt_kozos::QELTIgenyAzonositokLekerdezese(), Exception);
    EXPECT_EQ(Naplofajlok().filter(QRegularExpression(L("_QELT_RECEIVED\\.\\.RECSTM\\.soapbin\\.log$"))).size(), 1);
    EXPECT_EQ(qelt_kozos::SOAPNaploFajlNev(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89)), 0x0A,
                                           L("QELT_BEFORE_EXEC"), L(".xml")),
              L("20260304_050607089-0A_QELT_BEFORE_EXEC..xml.soapbin.log"));
}

TEST_F(QELT, FetchedIdsAreStoredOnce)
{
    // Holds stray spaces, an empty item and a repeated id, and must come down to IG-1 and IG-2.
    // The second download brings the same list and must add no row.
    FLekerdezes = L("OK: IG-1, IG-2,, IG-1 ");
    qelt_kozos::QELTIgenyekLetoltese(950);
    qelt_kozos::QELTIgenyekLetoltese(950);
    EXPECT_EQ(Db().QueryRows(L("select igeny_azo, x_ins_user from qelt_igenylista order by 1")),
              (QStringList{L("IG-1|950"), L("IG-2|950")}));
    FLekerdezes = L("HIBA:nincs jog");
    try {
        qelt_kozos::QELTIgenyekLetoltese(950);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        // Three layers joined by carriage returns: the download's own text, the query's text, and
        // the part of the service's answer before its colon.
        EXPECT_EQ(e.Message(), L("A QELT igények lekérése nem sikerült. Hibaüzenet:\rQELT lekérdezés hiba. Hibaüzenet:\rHIBA"));
    }
}

TEST_F(QELT, AJobBagIsReportedWhenNewOrChangedAndUntilTheServiceTakesIt)
{
    // Rows in order of kod, so index 1 is the second row written. A null reason or state reads as
    // a dash, and the last column tells whether a sending time is set.
    const auto sorok = [this] {
        return Db().QueryRows(L("select taska_kod, igeny_azo, statusz, keszultseg, coalesce(indoklas, '-'),"
                                " coalesce(allapot, '-'), feladva is not null from qelt_taska_igeny_allapotok order by kod"));
    };
    // No earlier row exists for 600, so one is written and sent. The reason arrives trimmed in the
    // call and in the table alike.
    qelt_kozos::QELTTaskaAllapotFeltoltes(600, 950, false);
    EXPECT_EQ(Bejelentesek(), QStringList{L("IG-7|Nyomásban|50|határidő rendben")});
    EXPECT_EQ(sorok(), QStringList{L("600|IG-7|Nyomásban|50|határidő rendben|feladva|t")});
    // Unchanged and sent: nothing.
    qelt_kozos::QELTTaskaAllapotFeltoltes(600, 950, false);
    EXPECT_EQ(Bejelentesek().size(), 1);
    // The reason changed and the service refuses: a new row left unsent.
    Db().Exec(L("update taska set qelt_indoklas = 'csúszik' where szam = 600"));
    FBejelentes = L("HIBA:ismeretlen igény");
    // The exception must not take the new row with it: the row stays with no state and no sending
    // time, which marks it as still to be sent.
    EXPECT_THROW(qelt_kozos::QELTTaskaAllapotFeltoltes(600, 950, false), Exception);
    EXPECT_EQ(sorok().value(1), L("600|IG-7|Nyomásban|50|csúszik|-|f"));
    // The next close sends the same row again.
    FBejelentes = L("OK:");
    // The row count stays at 2 because the unsent row is used again. The service has seen three
    // reports by now: the first, the refused one and this repeat.
    qelt_kozos::QELTTaskaAllapotFeltoltes(600, 950, false);
    EXPECT_EQ(sorok().size(), 2);
    EXPECT_EQ(sorok().value(1), L("600|IG-7|Nyomásban|50|csúszik|feladva|t"));
    EXPECT_EQ(Bejelentesek().size(), 3);
    // Forced: a new row although nothing changed.
    qelt_kozos::QELTTaskaAllapotFeltoltes(600, 950, true);
    EXPECT_EQ(sorok().size(), 3);
    EXPECT_EQ(Bejelentesek().size(), 4);

    // Completion 0 or no requisition: logged, not reported.
    qelt_kozos::QELTTaskaAllapotFeltoltes(601, 950, false);
    // 602 has no requisition and 601 has one at 0 percent. Both get a row whose state stays null,
    // and the count of reports does not move.
    qelt_kozos::QELTTaskaAllapotFeltoltes(602, 950, false);
    EXPECT_EQ(Bejelentesek().size(), 4);
    EXPECT_EQ(Db().QueryRows(L("select taska_kod, coalesce(allapot, '-') from qelt_taska_igeny_allapotok"
                               " where taska_kod > 600 order by kod")),
              (QStringList{L("601|-"), L("602|-")}));
    // The editor's close: the hook shows the error.
    qelt_kozos::Initialization();
    // An answer without a colon is a refusal. The reason is changed as well, since an unchanged
    // job bag that was already sent would not be reported and no error would arise.
    FBejelentes = L("nem");
    Db().Exec(L("update taska set qelt_indoklas = 'új' where szam = 600"));
    TDialogScript s;
    s.Expect(L("QELT táska állapot feltöltési hiba. Hibaüzenet:"), L("OK"));
    // Called directly, the upload throws. Through the hook the same failure has to end in a
    // dialog, because the caller is an editor that is closing.
    InterfacesHooks.QELTTaskaIgenyAllapotFeladasProc(600, 950);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(QELT, TheLinkIsOnAtItsInstallationWithItsSwitch)
{
    EXPECT_TRUE(qelt_kozos::QELTInterfeszAktiv());
    GlobalOpcioTabla()->WriteBool(L("QELT.SOAP.AKTIV"), false);
    EXPECT_FALSE(qelt_kozos::QELTInterfeszAktiv());
    GlobalOpcioTabla()->WriteBool(L("QELT.SOAP.AKTIV"), true);
    // Laid over the fixture's 364 for the rest of this test. The option is on again at this point,
    // so the installation number alone turns the link off.
    tvxtest::TInstallationScope masik{999};
    EXPECT_FALSE(qelt_kozos::QELTInterfeszAktiv());
}

// The switch of installation 999 read from the program's own command line,
// in a child run of this program started with and without it.
TEST_F(QELT, DISABLED_SwitchOfThisRun)
{
    tvxtest::TInstallationScope masik{999};
    // The parent test passes the expected result in the environment, while the function under test
    // has to find the switch on the command line. The DISABLED_ prefix keeps the test out of
    // ordinary runs, where neither is set up.
    EXPECT_EQ(qelt_kozos::QELTInterfeszAktiv(), qEnvironmentVariable("QELT_KAPCSOLO") == L("1"));
}

TEST(QELTKapcsolo, OnAt999OnlyWhenStartedWithTheSwitchInAnyCase)
{
    // No switch, a backslash, a slash with the letter case changed, and the bare word. The two
    // with a leading slash or backslash must turn the link on.
    for (const char* kapcsolo : {"", "\\QELT_interfesz", "/qelt_INTERFESZ", "qelt_interfesz"}) {
        SCOPED_TRACE(kapcsolo);
        const bool be = QByteArray(kapcsolo).size() > 0 && (kapcsolo[0] == '\\' || kapcsolo[0] == '/');
        tvxtest::TChildTest t(L("QELT.DISABLED_SwitchOfThisRun"));
        t.Env(L("QELT_KAPCSOLO"), be ? L("1") : L("0"));
        // For the empty case no argument is passed at all, instead of an empty one.
        if (*kapcsolo)
            t.Args({L(kapcsolo)});
        const tvxtest::TChildResult r = t.Run();
        EXPECT_TRUE(r.Ok()) << r.Output.constData() << r.Errors.constData();
    }
}

TEST_F(QELT, ThePickerAsksForAnIdNotInTheList)
{
    // Three ids are stored, but job bag 600 from SetUp already carries IG-7, so the picker lists
    // IG-1 and IG-9.
    Db().Exec(L("insert into qelt_igenylista (igeny_azo, x_ins_user) values ('IG-1', 950), ('IG-7', 950), ('IG-9', 950)"));
    std::unique_ptr<Tfrm_QELT_Igeny_Lista, TFormDeleter> f(CreateForm<Tfrm_QELT_Igeny_Lista>(nullptr));
    f->Megnyitas(L("IG-1"));
    // IG-7 is on a job bag already.
    EXPECT_EQ(f->qLista->RecordCount(), 2);
    // IG-9 is listed, so it is accepted without a question, and the spaces typed around it are
    // dropped.
    f->e_kod->SetText(L(" IG-9 "));
    f->btnOKClick();
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(f->Valasztott, L("IG-9"));
    // Cleared because the first OK left mrOk behind, which would make the mrNone check after the
    // refused question fail.
    f->SetModalResult(mrNone);
    f->e_kod->SetText(L("IG-7"));
    TDialogScript s;
    s.Expect(L("Ez az igény kód nem található az aktuális nézetben. Mégis ezt használja?"), L("Nem"), TDialogScript::Exact);
    f->btnOKClick();
    EXPECT_EQ(f->ModalResult(), mrNone);
    // The same id again, now answered with yes: an id outside the list is accepted once the user
    // confirms it, even one that another job bag holds.
    s.Expect(L("Ez az igény kód nem található az aktuális nézetben. Mégis ezt használja?"), L("Igen"), TDialogScript::Exact);
    f->btnOKClick();
    EXPECT_EQ(f->Valasztott, L("IG-7"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_qelt
