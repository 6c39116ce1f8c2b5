// The SAP link's common part: the switch and modes by installation, the
// call id and the call-log row found again, the return messages judged by
// type, and one whole call through the client: both envelopes in the
// call's row and in the general log, the outcome recorded, errors of the
// transport and of SAP recorded as failures, and no password anywhere;
// the viewer's reports of a call and of its general log items, mailed only
// to the configured addresses after the user agrees; the switch read from
// the program's own command line.
#include "interfaces/sap/kvs_keszlet.h"
#include "interfaces/sap/kvs_kozos.h"
#include "interfaces/sap/kvs_soap_naplok.h"

#include "framework/tvpx_ifaces.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/params.h"
#include "platform/gui/dialogs.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "tests/interfaces/sap/saptestserver.h"
#include "tests/support/childtest.h"
#include "tests/support/recordingxdgemail.h"
#include "ui/frmshowanymemo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace test_kvs_kozos {

namespace {

// The switch and the mode are separate answers: 364 is on in mode 2, 10364 is on but in mode 1,
// and the two codes that are off report mode 1 as well. Mode 1 alone therefore does not tell
// whether the link is on.
TEST(SapKapcsolo, LinkAndModeByInstallation)
{
    struct TCase {
        int Kod;
        bool Aktiv;
        int Mod;
    };
    for (const TCase c : {TCase{364, true, 2}, TCase{10364, true, 1}, TCase{365, false, 1}, TCase{999, false, 1}}) {
        tvxtest::TInstallationScope nyomda(c.Kod);
        EXPECT_EQ(KVS_Kozos::SAPInterfeszAktiv(), c.Aktiv) << c.Kod;
        EXPECT_EQ(KVS_Kozos::SAPRendszerMod(), c.Mod) << c.Kod;
        // With the link off, asking for the current address must throw instead of returning one.
        // The codes that are on are not asked for an address here.
        if (!c.Aktiv) {
            EXPECT_THROW(KVS_Keszlet::ZMMAktualisURL(), Exception) << c.Kod;
        }
    }
    // The scopes of the loop ended with their passes, so 364 is set again here; Initialization and
    // the look-up by name after it must both run under an installation whose link is on.
    tvxtest::TInstallationScope nyomda(364);
    KVS_Kozos::Initialization();
    EXPECT_TRUE(TVPX_IFACES::Aktiv(QString::fromLatin1(KVS_Kozos::SAPInterfeszNev), true));
    try {
        // An address kind that ZMMURL does not handle must end in an exception. If none comes,
        // FAIL leaves the test at once; otherwise the catch compares the whole message, prefix
        // included.
        KVS_Keszlet::ZMMURL(3);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("SAP WS IF hiba: Eltérő, nem kezelt URL típus!"));
    }
}

// The link's switch as this run's command line gives it (a child run).
TEST(SapKapcsolo, DISABLED_SwitchOfThisRun)
{
    // The expected value comes from the environment, while the code under test reads the command
    // line. The parent test sets both together; with the variable unset the expectation is false,
    // which fits a run without the switch.
    const bool kapcsolo = qEnvironmentVariable("SAP_KAPCSOLO") == QLatin1String("1");
    struct TCase {
        int Kod;
        bool Aktiv;
    };
    // 999 and 998 follow the switch, whereas 365 must stay off and 364 on whichever way it stands.
    // The mode never follows the switch: it is 2 for 364 and 1 for the others.
    for (const TCase c : {TCase{999, kapcsolo}, TCase{998, kapcsolo}, TCase{365, false}, TCase{364, true}}) {
        tvxtest::TInstallationScope nyomda(c.Kod);
        EXPECT_EQ(KVS_Kozos::SAPInterfeszAktiv(), c.Aktiv) << c.Kod;
        EXPECT_EQ(KVS_Kozos::SAPRendszerMod(), c.Kod == 364 ? 2 : 1) << c.Kod;
    }
}

// The switch belongs to the command line of a whole process, so each of its two values needs a
// child process of its own. The DISABLED_ prefix keeps the child's test out of an ordinary run,
// where nobody would have set the expectation.
TEST(SapKapcsolo, CommandLineSwitchCountsOnlyOnTestInstallations)
{
    for (const bool kapcsolo : {false, true}) {
        tvxtest::TChildTest t(QStringLiteral("SapKapcsolo.DISABLED_SwitchOfThisRun"));
        t.Env(QStringLiteral("SAP_KAPCSOLO"), kapcsolo ? QStringLiteral("1") : QStringLiteral("0"));
        // In the off case no argument is added at all, but the variable is still set to 0, so the
        // child knows what to expect.
        if (kapcsolo)
            t.Args({QStringLiteral("/kvex_sap")});
        const tvxtest::TChildResult r = t.Run();
        EXPECT_TRUE(r.Ok()) << kapcsolo << r.Output.toStdString();
    }
}

TEST(SapUzenetek, ReturnMessagesJudgedByType)
{
    struct TCase {
        const char* Tipusok;
        bool Hiba, Mutatni;
    };
    for (const TCase c : {TCase{"S", false, false}, TCase{"SWI", false, true}, TCase{"I", false, true},
                          TCase{"SE", true, true}, TCase{"A", true, true}, TCase{"X", true, true}}) {
        // The flags build up from message to message, so every row needs a fresh collector, or an
        // error in one row would carry over to the next.
        KVS_Kozos::TKVS_SAP_Uzenet_Jelzo j;
        int i = 0;
        // For "SE" the first pass adds type S with index 0 and text "Üzenet 0", the second adds
        // type E with index 1 and text "Üzenet 1". The earlier success must not hide the later
        // error.
        for (const char* t = c.Tipusok; *t; ++t) {
            TSoapRecord m;
            m.Set(QStringLiteral("TYPE_"), QString(QLatin1Char(*t)));
            m.Set(QStringLiteral("NUMBER"), QStringLiteral("001"));
            m.Set(QStringLiteral("MESSAGE_"), QStringLiteral("Üzenet %1").arg(i));
            KVS_Kozos::SAPUzenetFeldolgozas(m, i++, j);
        }
        EXPECT_EQ(j.Hiba_Volt, c.Hiba) << c.Tipusok;
        EXPECT_EQ(j.Mutatni_Kell, c.Mutatni) << c.Tipusok;
        if (c.Hiba) {
            try {
                // One error among the messages is enough to throw. The text must contain message 0
                // even for "SE", where that is the successful one, so the user gets the messages
                // before the error too.
                KVS_Kozos::SAPUzenetKezeles(j, true);
                FAIL() << c.Tipusok;
            } catch (const Exception& e) {
                EXPECT_TRUE(e.Message().startsWith(QStringLiteral("\r\n--------\r\n[")));
                EXPECT_TRUE(e.Message().contains(QStringLiteral("NR: 001\r\nÜzenet: Üzenet 0"))) << c.Tipusok;
            }
        } else {
            // Having something to show is no reason to throw: "SWI" and "I" set Mutatni_Kell and
            // still pass through here without an exception.
            EXPECT_NO_THROW(KVS_Kozos::SAPUzenetKezeles(j, true));
        }
    }
    KVS_Kozos::TKVS_SAP_Uzenet_Jelzo j;
    // A record with no fields has no type to judge, and it must be refused rather than taken for a
    // success.
    EXPECT_THROW(KVS_Kozos::SAPUzenetFeldolgozas(TSoapRecord(), 0, j), Exception);
    // An empty text stays empty, so the prefix can be applied to any outcome without turning a
    // success into an error; "x" shows the prefix being added.
    EXPECT_EQ(KVS_Kozos::SAPHibaSzoveg(QString()), QString());
    EXPECT_EQ(KVS_Kozos::SAPHibaSzoveg(QStringLiteral("x")), QStringLiteral("SAP WS IF hiba: x"));
}

// Fixture for tests that make real calls against the suite's test server. FAnswer holds one answer
// function at a time, so a test sets it before the call and a later setting replaces the earlier
// one. The rows are then read back through Conn().
class SapHivas : public saptest::SapSuite {
protected:
    // toInt turns a null into 0, so a max(kod) over an empty table also comes back as 0.
    int Count(const QString& sql) { return Conn()->QueryValue(sql).toInt(); }

    // The answer of ZMM_AKTIV: the number sent back plus the offset (0).
    void AktivValasz(int Eltolas = 0, int DelayMs = 0)
    {
        // The two numbers are captured by value because the function is kept in FAnswer and runs
        // after AktivValasz has returned.
        FAnswer = [Eltolas, DelayMs](const tvxtest::THttpsRequest& r) {
            pugi::xml_document d;
            // pugixml does not resolve namespaces, so the body is looked up under the literal name
            // s:Body, prefix included. A missing element yields 0 instead of an error. With
            // I_AKTIV 5 and offset 7 the answer carries 12, which the client must notice.
            d.load_buffer(r.Body.constData(), size_t(r.Body.size()));
            const int n = d.document_element().child("s:Body").first_child().child("I_AKTIV").text().as_int();
            tvxtest::THttpsReply reply = tvxtest::THttpsReply::Text(
                200,
                saptest::SapEnvelope("<n0:ZMM_AKTIVResponse xmlns:n0=\"urn:sap-com:document:sap:rfc:functions\">"
                                     "<E_AKTIV>"
                                     + QByteArray::number(n + Eltolas) + "</E_AKTIV></n0:ZMM_AKTIVResponse>"),
                "text/xml; charset=utf-8");
            reply.DelayMs = DelayMs;
            return reply;
        };
    }

    // Every text the call left behind: the log files, the program log, the rows.
    QString AllLogs()
    {
        // Casting a whole row to text takes in every column, including those added to the tables
        // later. string_agg over no rows gives null, hence the coalesce to an empty text.
        QString all = TervixNaplo::NaploMemoriaLista().join(QLatin1Char('\n'));
        QDirIterator it(FLog.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(f.readAll());
        }
        all += Conn()->QueryValue(QStringLiteral("select coalesce(string_agg(t::text, '|'), '') from kvsap_naplo t")).toString();
        all += Conn()
                   ->QueryValue(QStringLiteral("select coalesce(string_agg(t::text, '|'), '') from altalanos_db_naplo t"))
                   .toString();
        return all;
    }
};

TEST_F(SapHivas, CallIdIsKeptOrMadeAndItsRowFoundAgain)
{
    KVS_Kozos::TKVS_InfoRec a;
    KVS_Kozos::InfoRecInit(a, QStringLiteral("SAP CIKK LEKÉRÉS"), QStringLiteral("MM004"), QStringLiteral("első"),
                           QStringLiteral("ZMM_GM"));
    // 49 is the prefix "SWE-" with 4 characters, 12 digits, one dash and 32 hexadecimal digits.
    EXPECT_EQ(a.Egyedi_ID.size(), 49);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^SWE-\\d{12}-[0-9A-F]{32}$")).match(a.Egyedi_ID).hasMatch())
        << a.Egyedi_ID.toStdString();
    const QString id = a.Egyedi_ID;
    // A record that already has an id keeps it; otherwise the later steps of one call would be
    // logged under different ids.
    KVS_Kozos::EgyediIDGeneralas(a);
    EXPECT_EQ(a.Egyedi_ID, id);

    // b starts as a copy and so carries a's id. InfoRecInit must replace it, or a reused record
    // would write its outcome into the row of the earlier call.
    KVS_Kozos::TKVS_InfoRec b = a;
    KVS_Kozos::InfoRecInit(b, QStringLiteral("SAP AKTÍV?"), QStringLiteral("PP002"), QString(), QStringLiteral("ZMM_AKTIV"));
    EXPECT_NE(b.Egyedi_ID, id);
    // Recording b's outcome between the two look-ups of a shows that the row is found by the call
    // it belongs to, not by being the latest. b gets its row although the test never calls
    // NaploRekord for it.
    const int kodA = KVS_Kozos::NaploRekord(a);
    KVS_Kozos::NaploEredmeny(b, true, QString(), QString());
    EXPECT_EQ(KVS_Kozos::NaploRekord(a), kodA);
    KVS_Kozos::NaploEredmeny(a, false, KVS_Kozos::SAPHibaSzoveg(QStringLiteral("rossz")), QString());
    // Two look-ups and two outcomes leave just one row for each call.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from kvsap_naplo")), 2);
    // A failure clears sikeres and sets sap_hiba. The coalesce is needed because joining a null
    // with || would make the whole text null; the expected NULL at the end shows that
    // feldolgozatlan stays null, not empty.
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select hibauzenet || '/' || sikeres::text || '/' || sap_hiba::text || "
                                                "'/' || coalesce(feldolgozatlan, 'NULL') from kvsap_naplo where kod = $1"),
                                 {kodA})
                  .toString(),
              QStringLiteral("SAP WS IF hiba: rossz/false/true/NULL"));
    // A success leaves a true null in hibauzenet, so queries can tell errors by "is null" without
    // also testing for empty text.
    EXPECT_TRUE(Conn()
                    ->QueryValue(QStringLiteral("select hibauzenet is null from kvsap_naplo where egyedi_id = $1"),
                                 {b.Egyedi_ID})
                    .toBool());
    // The general log names the item by interface and function joined with a dot. Repeating
    // NaploRekord for a must not add another item, so the count stays at 2.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from altalanos_db_naplo where kategoria = 'SAPWSL' and "
                                   "egyeb_azo in ('MM004.ZMM_GM', 'PP002.ZMM_AKTIV')")),
              2);
}

TEST_F(SapHivas, WholeCallLeavesBothEnvelopesInItsRowsAndNoPassword)
{
    AktivValasz();
    EXPECT_TRUE(KVS_Keszlet::SAPAktiv());
    // The queries below read the table without a condition, so they mean this call only while
    // exactly one row exists; hence the assertion that stops the test.
    ASSERT_EQ(Count(QStringLiteral("select count(*) from kvsap_naplo")), 1);
    const QString sor = Conn()
                            ->QueryValue(QStringLiteral("select eljaras || '|' || iface_azo || '.' || iface_fn || '|' || "
                                                        "soap_url || '|' || sikeres::text from kvsap_naplo"))
                            .toString();
    EXPECT_EQ(sor, QStringLiteral("SAP AKTÍV?|PP002.ZMM_AKTIV|") + KVS_Keszlet::ZMMURL(1) + QStringLiteral("|true"));
    // The logged request is compared byte for byte with the body that reached the server, so it
    // must be what was sent and not a text rebuilt afterwards.
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select soap_before from kvsap_naplo")).toString().toUtf8(),
              Bodies().value(0));
    EXPECT_TRUE(Conn()->QueryValue(QStringLiteral("select soap_after from kvsap_naplo")).toString().contains(
        QStringLiteral("ZMM_AKTIVResponse")));
    // Ordering by kod gives the order of writing: the start of the call, the request, then the
    // answer.
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select string_agg(egyeb_azo, ',' order by kod) from altalanos_db_naplo "
                                                "where kategoria = 'SAPWSL'"))
                  .toString(),
              QStringLiteral("PP002.ZMM_AKTIV,PP002.ZMM_AKTIV.BEFORE,PP002.ZMM_AKTIV.AFTER"));
    const QStringList files = QDir(TervixNaplo::NaploMappa()).entryList({QStringLiteral("*_PP002.ZMM_AKTIV_*.xml.log")});
    EXPECT_EQ(files.size(), 2);
    EXPECT_FALSE(AllLogs().contains(QString::fromLatin1(saptest::Jelszo)));
}

TEST_F(SapHivas, TransportAndServiceFailuresAreRecordedAsFailures)
{
    struct TCase {
        const char* Nev;
        // Brings about the failure just before the call. The functions capture the fixture, which
        // outlives the list.
        std::function<void()> Beallit;
        // A piece the error text must contain. The slow case gives just the common prefix, because
        // the wording of a timeout is not fixed here.
        const char* Szoveg;
    };
    const QList<TCase> cases{
        {"401", [this] { KVS_Kozos::SAPBeallitasok().JelszoTeszt = QStringLiteral("rossz"); }, "HTTP 401"},
        {"fault", [this] { FAnswer = [](const tvxtest::THttpsRequest&) {
             return tvxtest::THttpsReply::Text(500, saptest::SapEnvelope(
                 "<soap-env:Fault><faultcode>soap-env:Server</faultcode><faultstring>SAP leállt</faultstring>"
                 "</soap-env:Fault>"), "text/xml");
         }; }, "SAP leállt"},
        {"500", [this] { FAnswer = [](const tvxtest::THttpsRequest&) {
             // Compared with the fault case, which has the same status 500: when the body holds a
             // SOAP fault its own text is reported, and without one the HTTP status is.
             return tvxtest::THttpsReply::Text(500, "<html>Internal Server Error</html>", "text/html");
         }; }, "HTTP 500"},
        {"slow", [this] { AktivValasz(0, 4000); }, "SAP WS IF hiba: "},
        {"offset", [this] { AktivValasz(7); }, "Eltérés az aktivitás ellenőrző számokban!"},
    };
    for (const TCase& c : cases) {
        // The 401 case spoils the password, so it is put back before each case. The answers need
        // no such reset, as each later case sets its own FAnswer.
        KVS_Kozos::SAPBeallitasok().JelszoTeszt = QString::fromLatin1(saptest::Jelszo);
        c.Beallit();
        KVS_Kozos::TKVS_InfoRec info;
        KVS_Kozos::InfoRecInit(info, QStringLiteral("SAP AKTÍV?"), QStringLiteral("PP002"), QString(),
                               QStringLiteral("ZMM_AKTIV"));
        QString hiba;
        // The check reports a failure by returning false and filling hiba; it does not throw.
        // Storing the outcome is left to the caller, as done on the next line, and the fresh info
        // of each pass gives each case its own row.
        EXPECT_FALSE(KVS_Keszlet::SAPAktivitasEllenorzes(info, hiba)) << c.Nev;
        KVS_Kozos::NaploEredmeny(info, false, hiba, QString());
        EXPECT_TRUE(hiba.startsWith(QStringLiteral("SAP WS IF hiba: "))) << c.Nev << hiba.toStdString();
        EXPECT_TRUE(hiba.contains(QString::fromUtf8(c.Szoveg))) << c.Nev << ": " << hiba.toStdString();
        // The user and the log must get the same text, so the stored message is compared as a
        // whole.
        EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select hibauzenet from kvsap_naplo where egyedi_id = $1"),
                                     {info.Egyedi_ID})
                      .toString(),
                  hiba)
            << c.Nev;
    }
    EXPECT_FALSE(AllLogs().contains(QString::fromLatin1(saptest::Jelszo)));
}

TEST_F(SapHivas, ReportZipHoldsTheCallWholeAndOnlyWhatItHas)
{
    // The offset makes the call fail after a complete answer has arrived, so the row has both
    // envelopes and an error text for the report.
    AktivValasz(7);
    {
        TDialogScript s;
        s.Expect(QStringLiteral("SAP WS IF hiba: Eltérés az aktivitás ellenőrző számokban!"), QStringLiteral("OK"));
        EXPECT_FALSE(KVS_Keszlet::SAPAktiv());
    }
    // The failed call has just written its row, so the highest kod is the one to report.
    const int kod = Count(QStringLiteral("select max(kod) from kvsap_naplo"));
    const QString id = Conn()->QueryValue(QStringLiteral("select egyedi_id from kvsap_naplo where kod = $1"), {kod}).toString();
    // The grid's copy is cut; the report's is whole.
    Conn()->ExecSQL(QStringLiteral("update kvsap_naplo set soap_after = soap_after || repeat('x', 5000) where kod = $1"), {kod});
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, KVS_SOAP_Naplok::NaploSQL()));
    // Both ends of the period are set to null, which must leave the list unbounded and not empty.
    q->ParamByName(QStringLiteral("tol"))->Clear();
    q->ParamByName(QStringLiteral("ig"))->Clear();
    q->Open();
    EXPECT_EQ(q->RecordCount(), 1);
    // The list query cuts the envelope to 4096 characters, well below the 5000 added above, so a
    // report built from the list would lose its end.
    EXPECT_EQ(q->FieldByName(QStringLiteral("soap_after"))->AsString().size(), 4096);
    // A user without a name on record must not drop the row from the list; the name is just empty.
    EXPECT_EQ(q->FieldByName(QStringLiteral("felh_nev"))->AsString(), QString());

    QTemporaryDir mappa;
    QString cim;
    const QString zip = KVS_SOAP_Naplok::JelentesKeszites(kod, mappa.path(), cim);
    EXPECT_EQ(zip, QDir(mappa.path()).filePath(id + QStringLiteral(".zip")));
    // The trailing space is part of the title and reappears in ADATOK.txt and in the mail's
    // subject.
    EXPECT_EQ(cim, QStringLiteral("SAP AKTÍV? (PP002.ZMM_AKTIV) probléma "));
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip});
    ASSERT_TRUE(unzip.waitForFinished(10000));
    // Both the names and their order are fixed; unzip -Z1 prints one entry name per line.
    EXPECT_EQ(QString::fromUtf8(unzip.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("ADATOK.txt"), QStringLiteral("SOAP_CALL.xml"), QStringLiteral("SOAP_RESULT.xml")}));
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, QStringLiteral("ADATOK.txt")});
    ASSERT_TRUE(unzip.waitForFinished(10000));
    const QString adatok = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(adatok.startsWith(QStringLiteral("Egyedi ID: ") + id + QStringLiteral("\r\nCím: SAP AKTÍV? (PP002.ZMM_AKTIV) "
                                                                                      "probléma \r\nFelhasználó: 950 - ")));
    EXPECT_TRUE(adatok.contains(QStringLiteral("Sikeres: Nem\r\n----------------------------------------\r\nHibaüzenet: "
                                               "SAP WS IF hiba: Eltérés az aktivitás ellenőrző számokban!\r\n")));
    // A field with no content has its line left out altogether.
    EXPECT_FALSE(adatok.contains(QStringLiteral("Info: ")));
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, QStringLiteral("SOAP_RESULT.xml")});
    ASSERT_TRUE(unzip.waitForFinished(10000));
    // All 5000 added characters must be at the end, which shows that the report reads the stored
    // envelope again.
    EXPECT_TRUE(unzip.readAllStandardOutput().endsWith(QByteArray(5000, 'x')));
    // A second report replaces the first.
    EXPECT_EQ(KVS_SOAP_Naplok::JelentesKeszites(kod, mappa.path(), cim), zip);
    EXPECT_EQ(QDir(mappa.path()).entryList(QDir::Files), QStringList{id + QStringLiteral(".zip")});
}

TEST_F(SapHivas, ScrambledLogsReachTheGeneralLogAsBytes)
{
    AktivValasz();
    KVS_Kozos::TKVS_InfoRec info;
    KVS_Kozos::InfoRecInit(info, QStringLiteral("SAP AKTÍV?"), QStringLiteral("PP002"), QString(),
                           QStringLiteral("ZMM_AKTIV"));
    KVS_Kozos::TKVS_RIO rio(KVS_Keszlet::ZMMAktualisURL());
    rio.SetInfoRec(info);
    // The call details and the scrambling are set before Invoke, since both envelopes are logged
    // during it.
    rio.SetEncodedLog(true);
    TSoapRecord kerdes;
    kerdes.Set(QStringLiteral("I_AKTIV"), QStringLiteral("5"));
    EXPECT_EQ(soapregistry::Invoke(rio, sapregisztraciok::zmm_serv(), QStringLiteral("ZMM_AKTIV"), kerdes)
                  .Text(QStringLiteral("E_AKTIV")),
              QStringLiteral("5"));
    // Each item gives its name, whether naplo is empty and whether adat is present. The envelopes
    // have moved from text to bytes; the start item has neither, as this call was given no info
    // text.
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select string_agg(egyeb_azo || ':' || (coalesce(naplo, '') = '')::text "
                                                "|| ':' || (adat is not null)::text, ',' order by kod) from "
                                                "altalanos_db_naplo where azonosito = $1"),
                                 {info.Egyedi_ID})
                  .toString(),
              QStringLiteral("PP002.ZMM_AKTIV:true:false,PP002.ZMM_AKTIV.BEFORE:true:true,PP002.ZMM_AKTIV.AFTER:true:true"));
    EXPECT_FALSE(AllLogs().contains(QString::fromLatin1(saptest::Jelszo)));
}

TEST_F(SapHivas, ViewerListsThePeriodAndReportsIntoTheChosenFolder)
{
    AktivValasz();
    EXPECT_TRUE(KVS_Keszlet::SAPAktiv());
    // Moving the first call and its items back three days puts them outside the period the viewer
    // starts with. Both tables have to move, because each list is filtered on its own.
    Conn()->ExecSQL(QStringLiteral("update kvsap_naplo set idopont = idopont - interval '3 days'"));
    Conn()->ExecSQL(QStringLiteral("update altalanos_db_naplo set idopont = idopont - interval '3 days'"));
    AktivValasz();
    EXPECT_TRUE(KVS_Keszlet::SAPAktiv());
    std::unique_ptr<Tfrm_KVS_SOAP_Naplok> f(CreateForm<Tfrm_KVS_SOAP_Naplok>(nullptr));
    f->NaplokFrissitese();
    // Only the second call shows: one row in the call log and its three items, start, request and
    // answer, in the general one.
    EXPECT_EQ(f->q_nszur->RecordCount(), 1);
    EXPECT_EQ(f->q_szur->RecordCount(), 3);
    // An invalid QDate empties the lower bound, so the older call returns and the counts double to
    // 2 and 6.
    f->deTol->SetDate(QDate());
    f->NaplokFrissitese();
    EXPECT_EQ(f->q_nszur->RecordCount(), 2);
    EXPECT_EQ(f->q_szur->RecordCount(), 6);

    QTemporaryDir mappa;
    TDialogScript s;
    // Each expected dialog is entered before the click that opens it, as the click does not return
    // until the dialog has been answered.
    s.ExpectFile(TDialogKind::SelectFolder, QStringLiteral("Válasszon mappát"), mappa.path());
    f->MappaClick();
    EXPECT_EQ(f->edJelentesMappa->Text(), mappa.path());
    s.Expect(QStringLiteral("Az adatok lementésre kerültek a fájlba:\r\n") + mappa.path(), QStringLiteral("OK"));
    const QString zip = f->JelentesClick();
    EXPECT_TRUE(zip.startsWith(mappa.path()));
    EXPECT_TRUE(QFile::exists(zip));
    // No developers' address configured: no mail offered.
    EXPECT_FALSE(f->cbEmailben->isEnabled());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Names of the archive's entries in their stored order. If unzip cannot run, the list is empty and
// the caller's comparison fails.
QStringList ZipBejegyzesek(const QString& zip)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip});
    unzip.waitForFinished(10000);
    return QString::fromUtf8(unzip.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Content of one entry as raw bytes, left undecoded so that the caller can compare it exactly or
// decode it as UTF-8.
QByteArray ZipBejegyzes(const QString& zip, const QString& nev)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, nev});
    unzip.waitForFinished(10000);
    return unzip.readAllStandardOutput();
}

// The report goes to the configured addresses only after a "yes"; the mail
// client gets the subject, the body and the archive.
TEST_F(SapHivas, ReportIsMailedToTheConfiguredDevelopersAfterConfirmation)
{
    AktivValasz(3);
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Eltérés az aktivitás ellenőrző számokban!"), QStringLiteral("OK"));
        EXPECT_FALSE(KVS_Keszlet::SAPAktiv());
    }
    // The address is set before the form is created, since the mail box is enabled only when there
    // is someone to write to.
    KVS_Kozos::SAPBeallitasok().FejlesztoiCimek = QStringLiteral("fejlesztes@tervix.example");
    // Stands in for the desktop's mail command and records its arguments; it has to live as long
    // as clicks may start it.
    const tvxtest::TRecordingProgram levelezo(QStringLiteral("xdg-email"));
    std::unique_ptr<Tfrm_KVS_SOAP_Naplok> f(CreateForm<Tfrm_KVS_SOAP_Naplok>(nullptr));
    f->NaplokFrissitese();
    QTemporaryDir mappa;
    f->edJelentesMappa->SetText(mappa.path());
    ASSERT_TRUE(f->cbEmailben->isEnabled());
    f->cbEmailben->setChecked(true);
    const QString kerdes = QStringLiteral("Kívánja levélben elküldeni? Válassza a [NEM] gombot, ha más módon juttatja el a "
                                          "fejlesztőknek (pl. JIRA)");
    TDialogScript s;
    s.Expect(QStringLiteral("Az adatok lementésre kerültek a fájlba:"), QStringLiteral("OK"));
    // Exact demands the whole question; the other expectations here give just a part of the
    // message.
    s.Expect(kerdes, QStringLiteral("Nem"), TDialogScript::Exact);
    // Saying no still produces the archive, but the mail command must not have been started.
    const QString zip = f->JelentesClick();
    EXPECT_FALSE(levelezo.Ran());
    s.Expect(QStringLiteral("Az adatok lementésre kerültek a fájlba:"), QStringLiteral("OK"));
    s.Expect(kerdes, QStringLiteral("Igen"), TDialogScript::Exact);
    EXPECT_EQ(f->JelentesClick(), zip);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    const QStringList args = levelezo.Arguments();
    const QString targy = QStringLiteral("SAP IF gond: SAP AKTÍV? (PP002.ZMM_AKTIV) probléma ");
    // If the option were missing, indexOf would give -1 and value(0) the first argument, so the
    // comparison fails without reading outside the list.
    EXPECT_EQ(args.value(args.indexOf(QStringLiteral("--subject")) + 1), targy) << args.join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(args.value(args.indexOf(QStringLiteral("--body")) + 1),
              targy + QStringLiteral("\r\n\r\nTisztelt Fejlesztő! \r\nA mellékletben találja a fejlesztői információkat."));
    EXPECT_EQ(args.value(args.indexOf(QStringLiteral("--attach")) + 1), zip);
    EXPECT_TRUE(args.contains(QStringLiteral("fejlesztes@tervix.example")));

    KVS_Kozos::SAPBeallitasok().FejlesztoiCimek.clear();
    // The mail function refuses an empty address list itself, so it does not depend on the
    // disabled check box of the form.
    EXPECT_THROW(KVS_SOAP_Naplok::JelentesLevel(targy, zip), Exception);
}

// The hidden general page: the whole text of an item, and the report of
// every item of its call into a folder the user picks, the folder opened
// and the mail offered.
TEST_F(SapHivas, GeneralPageShowsTheWholeLogAndReportsEveryItemOfTheCall)
{
    AktivValasz();
    KVS_Kozos::TKVS_InfoRec info;
    KVS_Kozos::InfoRecInit(info, QStringLiteral("SAP AKTÍV?"), QStringLiteral("PP002"), QStringLiteral("kezdet"),
                           QStringLiteral("ZMM_AKTIV"));
    {
        KVS_Kozos::TKVS_RIO rio(KVS_Keszlet::ZMMAktualisURL());
        rio.SetInfoRec(info);
        rio.SetEncodedLog(true);
        TSoapRecord kerdes;
        kerdes.Set(QStringLiteral("I_AKTIV"), QStringLiteral("5"));
        soapregistry::Invoke(rio, sapregisztraciok::zmm_serv(), QStringLiteral("ZMM_AKTIV"), kerdes);
    }
    // A plain text item of the same call, longer than the grid shows.
    const QString hosszu = QStringLiteral("<x>") + QString(3000, QLatin1Char('y')) + QStringLiteral("</x>");
    // Inserted after the call, the item gets the highest kod of the four and is the one Last()
    // reaches below.
    Conn()->ExecSQL(QStringLiteral("insert into altalanos_db_naplo (user_kod, kategoria, azonosito, egyeb_azo, egyeb_info, "
                                   "naplo) values (950, 'SAPWSL', $1, 'PP002.ZMM_AKTIV.AFTER', 'http://x', $2)"),
                    {info.Egyedi_ID, hosszu});
    KVS_Kozos::SAPBeallitasok().FejlesztoiCimek = QStringLiteral("fejlesztes@tervix.example");
    const tvxtest::TRecordingProgram levelezo(QStringLiteral("xdg-email"));
    const tvxtest::TRecordingProgram megnyito(QStringLiteral("xdg-open"));
    std::unique_ptr<Tfrm_KVS_SOAP_Naplok> f(CreateForm<Tfrm_KVS_SOAP_Naplok>(nullptr));
    f->NaplokFrissitese();
    EXPECT_FALSE(f->btnTeljesNaplo->isVisible());
    ASSERT_EQ(f->q_szur->RecordCount(), 4);
    f->q_szur->Last();
    // The whole item is 3007 characters, 3000 between tags of 3 and 4, and the form's detail box
    // shows the first 2048.
    EXPECT_EQ(f->edNaploReszlet->Text().size(), 2048);
    TDialogScript s;
    // The handler runs while the window is open and its return value closes it. The cast relies on
    // the class name given to ExpectForm.
    s.ExpectForm(QStringLiteral("Tfrm_ShowAnyMemo"), [&hosszu](TForm* m) {
        auto* memo = static_cast<Tfrm_ShowAnyMemo*>(m);
        EXPECT_EQ(memo->Memo1->toPlainText(), hosszu);
        EXPECT_EQ(memo->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_EQ(memo->Caption(), QStringLiteral("Napló"));
        return mrClose;
    });
    f->TeljesNaploClick();

    QTemporaryDir mappa;
    s.ExpectFile(TDialogKind::SelectFolder, QStringLiteral("Válasszon mappát"), mappa.path());
    // The title takes the first item's name and lists the others in brackets. Two items are named
    // PP002.ZMM_AKTIV.AFTER, but the name appears once.
    s.Expect(QStringLiteral("Cím: PP002.ZMM_AKTIV (PP002.ZMM_AKTIV.BEFORE, PP002.ZMM_AKTIV.AFTER)\r\n\r\nAz adatok "
                            "lementésre kerültek a fájlba:\r\n"),
             QStringLiteral("OK"));
    s.Expect(QStringLiteral("Kívánja levélben elküldeni?"), QStringLiteral("Igen"));
    const QString zip = f->AltalanosJelentesClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(zip, QDir(mappa.path()).filePath(info.Egyedi_ID + QStringLiteral(".zip")));
    EXPECT_EQ(f->edUtolsoCim->Text(), QStringLiteral("PP002.ZMM_AKTIV (PP002.ZMM_AKTIV.BEFORE, PP002.ZMM_AKTIV.AFTER)"));
    // The call start's text, the scrambled envelopes as bytes, the plain item whole.
    EXPECT_EQ(ZipBejegyzesek(zip),
              (QStringList{QStringLiteral("EGYEB_ADATOK.txt"), QStringLiteral("1.PP002.ZMM_AKTIV.txt"),
                           QStringLiteral("2.PP002.ZMM_AKTIV.BEFORE.data"), QStringLiteral("3.PP002.ZMM_AKTIV.AFTER.data"),
                           QStringLiteral("4.PP002.ZMM_AKTIV.AFTER.xml")}));
    // The leading number keeps apart the two items that share a name, and the ending follows the
    // content: data for bytes, xml for markup, txt for other text.
    EXPECT_EQ(ZipBejegyzes(zip, QStringLiteral("4.PP002.ZMM_AKTIV.AFTER.xml")), hosszu.toUtf8());
    EXPECT_EQ(ZipBejegyzes(zip, QStringLiteral("1.PP002.ZMM_AKTIV.txt")), QByteArray("kezdet"));
    const QString egyeb = QString::fromUtf8(ZipBejegyzes(zip, QStringLiteral("EGYEB_ADATOK.txt")));
    EXPECT_TRUE(egyeb.startsWith(QStringLiteral("Cím: PP002.ZMM_AKTIV (PP002.ZMM_AKTIV.BEFORE, PP002.ZMM_AKTIV.AFTER)"
                                                "\r\n\r\n\r\n1. tétel:\r\n--------------------\r\nNapló ID: ")))
        << egyeb.toStdString();
    EXPECT_TRUE(egyeb.contains(QStringLiteral("\r\nFelhasználó: 950 - \r\nEgyéb info: http://x\r\n"
                                              "--------------------\r\n")));
    EXPECT_TRUE(egyeb.contains(QStringLiteral("4. tétel:")));
    // The folder is opened by a separate program, so the test waits for its run before reading the
    // arguments.
    ASSERT_TRUE(megnyito.WaitForRun());
    EXPECT_EQ(megnyito.Arguments(), QStringList{mappa.path()});
    EXPECT_EQ(levelezo.Arguments().value(levelezo.Arguments().indexOf(QStringLiteral("--subject")) + 1),
              QStringLiteral("SAP IF gond: PP002.ZMM_AKTIV (PP002.ZMM_AKTIV.BEFORE, PP002.ZMM_AKTIV.AFTER)"));

    // An item without its call id is refused.
    Conn()->ExecSQL(QStringLiteral("update altalanos_db_naplo set azonosito = ''"));
    try {
        QString cim;
        // The open list still holds the old kod, but the report reads the item again from the
        // table. Without a call id it could not tell which items belong together, so it must
        // throw.
        KVS_SOAP_Naplok::AltalanosJelentesKeszites(f->q_szur->FieldByName(QStringLiteral("kod"))->AsInteger(),
                                                   mappa.path(), cim);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nem találom az adott tételeket!"));
    }
}

}  // namespace

}  // namespace test_kvs_kozos
