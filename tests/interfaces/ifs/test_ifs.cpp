// The IFS posting: the INST_INVOICE document of a proforma (golden), the
// answers read as XML (an ERROR_TEXT cannot pose as RESULT), each outcome
// with its IFSfeladva row and history, an answer lost after the ERP took
// the invoice and the repeat refused by the ERP's duplicate check, a
// refused login, a failure at every statement, and the switches by
// installation, also as the program's own command line.
#include "interfaces/ifs/ifs_interface.h"
#include "interfaces/ifs/ifs_tervix_interface.h"

#include "framework/tervixnaplo.h"
#include "interfaces/soap/soapregistry.h"
#include "platform/gui/dialogs.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/childtest.h"
#include "tests/support/golden.h"
#include "tests/support/httpsserver.h"

#include <QMutex>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace test_ifs {

namespace {

// The settings, the answers and the server's check of the request share this one namespace, so a
// client that sends another one gets a fault.
const char* const Nevter = "http://www.ifsworld.com/midsys/";

// The body is inserted as it stands and must already be well-formed XML. Answers use the prefixes
// S and ns2 while requests are expected with s and ns1, so the client cannot find its way in an
// answer by its own prefixes.
QByteArray IfsEnvelope(const QByteArray& body)
{
    return QByteArray("<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>") + body
           + "</S:Body></S:Envelope>";
}

// The inner document travels as escaped text, so "<RESULT>" goes out as "&lt;RESULT&gt;". The
// receiver has to parse twice: the envelope first, then the text of ResponseXml.
QByteArray LoadAnswer(const QByteArray& inner)
{
    return IfsEnvelope(QByteArray("<ns2:loadInstantInvoiceResponse xmlns:ns2=\"") + Nevter + "\"><ResponseXml>"
                       + QString::fromUtf8(inner).toHtmlEscaped().toUtf8() + "</ResponseXml></ns2:loadInstantInvoiceResponse>");
}

// The id 77 and the series SK are present even in a refusal, which is why the error dialogs below
// show them. The arguments are not escaped here; a caller that wants markup characters inside a
// value must escape them itself.
QByteArray Result(const char* result, const char* no, const char* error)
{
    return QByteArray("<INST_INVOICE_LOAD><RESULT>") + result + "</RESULT><INVOICE_ID>77</INVOICE_ID><SERIES_ID>SK"
           "</SERIES_ID><INVOICE_NO>"
           + no + "</INVOICE_NO><ERROR_TEXT>" + error + "</ERROR_TEXT><ERROR_DETAILS/></INST_INVOICE_LOAD>";
}

// Fixture that plays the ERP on a loopback HTTPS server. A test chooses the server's behaviour
// through FMod, posts proforma 41, then checks the dialogs, the stored row and the documents the
// server received.
class IfsFeladas : public tvxtest::BusinessSuite {
protected:
    // Siker takes the invoice and says so. Elveszett takes it too but answers too late. Hiba and
    // Hamis refuse with an error text, the second one with markup in it. Jogosultsag answers with
    // a SOAP fault about the login.
    enum class TMod { Siker, Hiba, Elveszett, Hamis, Jogosultsag };

    void SetUp() override
    {
        FOldFolder = TervixNaplo::NaploBeallitasok().NaploUtvonal;
        TervixNaplo::NaploBeallitasok().NaploUtvonal = FLog.path();
        // The settings are one object shared by the whole process and are changed through a
        // reference, so the whole value is copied here and put back in TearDown; otherwise later
        // tests would post to a closed server.
        FOld = IFS_Interface::IFSBeallitasok();
        IFS_Interface::TIFSBeallitasok& b = IFS_Interface::IFSBeallitasok();
        b.Host = QStringLiteral("127.0.0.1:%1").arg(FServer.Port());
        b.Nevter = QString::fromLatin1(Nevter);
        b.Felhasznalo = QStringLiteral("TERVIX_WS");
        b.CaFajl = tvxtest::TTestCa::Default().CaFile();
        // The read timeout of 1000 ms has to stay below the 3000 ms delay of the Elveszett mode,
        // or the late answer would still be read as a success.
        b.OlvasasiIdokorlatMs = 1000;
        Db().Truncate({QStringLiteral("ifsfeladva"), QStringLiteral("pszamal"), QStringLiteral("pszamfo")});
        // Only the fixture's own keys are deleted from the shared tables, while the posting and
        // proforma tables were emptied above. The three lines cover a job of each salesperson and
        // a line without a job, whose name is 30 times 11 characters, 330 in all, to exercise a
        // long text.
        Db().Exec(QStringLiteral(
            "delete from partner where code = 900; delete from taska where taskaszam in ('T-1', 'T-2'); "
            "delete from nev where kod in (901, 902);"
            "insert into partner (code, company, ifs_partner_kod) values (900, 'Vevő Kft.', 'C1001');"
            "insert into nev (kod, partner, nev) values (901, 900, 'Kovács Ödön'), (902, 900, 'Szabó');"
            "insert into taska (szam, taskaszam, kereskedo) values (9001, 'T-1', 901), (9002, 'T-2', 902);"
            "insert into pszamfo (kod, partner, dev, kelt, teljesites, fizetes, megjegyzes) values "
            "(41, 900, 'Ft', '2026-12-18', '2026-12-17', '2027-01-17', 'Decemberi szállítás');"
            "insert into pszamal (id, kod, vtsz, nev, db, netto, taska) values "
            "(1, 41, '4911', 'Szórólap A5', 1000, 12.5, 'T-1'), (2, 41, '4901', repeat('Hosszú név ', 30), 2, 1500, ''),"
            "(3, 41, '4911', 'Plakát', 10, 300, 'T-2')"));
        // The handler runs while the posting waits for its answer and works on the fixture's
        // members, so the state it changes is guarded by FMutex.
        FServer.Handle("POST", "/ifssvc/CMidSysInterface", [this](const tvxtest::THttpsRequest& r) {
            return Valasz(r);
        });
    }
    void TearDown() override
    {
        IFS_Interface::IFSBeallitasok() = FOld;
        TervixNaplo::NaploBeallitasok().NaploUtvonal = FOldFolder;
    }

    // As the ERP does: checks the envelope, takes each proforma once.
    tvxtest::THttpsReply Valasz(const tvxtest::THttpsRequest& r)
    {
        pugi::xml_document d;
        d.load_buffer(r.Body.constData(), size_t(r.Body.size()));
        // pugixml does not resolve namespaces, so nodes are found by their literal prefixed names.
        // A missing node yields a null node with empty text, so a malformed request ends in the
        // fault below and not in a crash.
        const pugi::xml_node env = d.document_element();
        const pugi::xml_node op = env.child("s:Body").first_child();
        const QByteArray user = env.child("s:Header").child("ns1:runAsIdentity").text().get();
        QMutexLocker lock(&FMutex);
        // The SOAPAction header must be present as a pair of quotes with nothing between them. An
        // operation without RequestXml is refused here too, which the test of the unset request
        // text relies on.
        if (r.Header("SOAPAction") != "\"\"" || QByteArray(op.name()) != "ns1:loadInstantInvoice"
            || QByteArray(env.attribute("xmlns:ns1").value()) != Nevter || user != "TERVIX_WS"
            || !op.child("RequestXml"))
            return tvxtest::THttpsReply::Text(500, IfsEnvelope("<S:Fault><faultcode>S:Client</faultcode><faultstring>"
                                                               "rossz boríték</faultstring></S:Fault>"),
                                              "text/xml");
        pugi::xml_document inv;
        // The text of RequestXml is a document of its own, so it is taken out unescaped and parsed
        // a second time.
        const QByteArray xml = op.child("RequestXml").text().get();
        // Recorded before the duplicate check, so a repeat that is refused can still be compared
        // with the first document.
        FDokumentumok << xml;
        inv.load_buffer(xml.constData(), size_t(xml.size()));
        const QString ref = QString::fromUtf8(inv.first_element_by_path("INST_INVOICE/INVOICE_HEAD/CODE_J").text().get());
        // Checked before the mode: once a reference is taken, even Siker answers DUPLICATE.
        if (FAtvett.contains(ref))
            return tvxtest::THttpsReply::Text(200, LoadAnswer(Result("ERROR", "", "DUPLICATE")), "text/xml");
        tvxtest::THttpsReply reply;
        switch (FMod) {
            case TMod::Siker:
            case TMod::Elveszett:
                // The reference counts as taken before the answer leaves, so in the Elveszett mode
                // the ERP has the invoice although the client never learns of it.
                FAtvett.insert(ref);
                reply = tvxtest::THttpsReply::Text(200, LoadAnswer(Result("SUCCESS", "SK-2026-15", "")), "text/xml");
                if (FMod == TMod::Elveszett)
                    reply.DelayMs = 3000;
                return reply;
            case TMod::Hiba:
                return tvxtest::THttpsReply::Text(200, LoadAnswer(Result("ERROR", "", "Ismeretlen vevő")), "text/xml");
            case TMod::Hamis:
                // LoadAnswer escapes the text once more, so "&lt;" is sent as "&amp;lt;". Parsing
                // the envelope gives back "&lt;", and parsing the inner document gives the plain
                // text "x</RESULT>SUCCESS". A search for tags in text unescaped too far would be
                // misled by it.
                return tvxtest::THttpsReply::Text(
                    200, LoadAnswer(Result("ERROR", "", "x&lt;/RESULT&gt;SUCCESS")), "text/xml");
            case TMod::Jogosultsag:
                return tvxtest::THttpsReply::Text(500, IfsEnvelope("<S:Fault><faultcode>S:Server</faultcode><faultstring>"
                                                                   "INVALID_SECURITY_USER: TERVIX_WS</faultstring>"
                                                                   "</S:Fault>"),
                                                  "text/xml");
        }
        return reply;
    }

    // The argument is pasted into the select as SQL, so callers pass literals, often several
    // columns joined with "||". A null operand makes the whole joined value null, hence the
    // coalesce around resp_Feladva where it may be unset.
    QString Sor(const char* oszlopok) { return Db().QueryValue(QStringLiteral("select %1 from IFSfeladva where pszamfo_kod = 41").arg(QString::fromLatin1(oszlopok))); }

    // Posting is active at installation 986 and not at the other codes tried below, so the fixture
    // has to run as that one.
    tvxtest::TInstallationScope FNyomda{986};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    QTemporaryDir FLog;
    QString FOldFolder;
    IFS_Interface::TIFSBeallitasok FOld;
    tvxtest::THttpsServer FServer;
    QMutex FMutex;
    TMod FMod = TMod::Siker;
    // References already taken by the ERP. The set grows within a test, so a test that wants the
    // same proforma accepted again has to clear it.
    QSet<QString> FAtvett;
    QList<QByteArray> FDokumentumok;
};

// A request whose text was never set reaches the ERP as the operation's
// element without a child; one set to a text carries it.
TEST_F(IfsFeladas, UnsetRequestTextSendsTheOperationWithoutAChild)
{
    IFS_Interface::TIfsRIO rio(FServer.Url(QStringLiteral("/ifssvc/CMidSysInterface")));
    const TSoapInterfaceReg I = IFS_Interface::CMidSysInterfaceService(QString::fromLatin1(Nevter));
    TSoapRecord fejlec;
    fejlec.Set(QStringLiteral("Value"), QStringLiteral("TERVIX_WS"));
    // The server refuses the request because RequestXml is missing, so the fault is expected; the
    // subject of the test is the body recorded on the way.
    EXPECT_THROW(soapregistry::Invoke(rio, I, QStringLiteral("loadInstantInvoice"), TSoapRecord(), &fejlec), ESoapFault);
    ASSERT_EQ(FServer.RequestCount(), 1);
    const QByteArray body = FServer.Requests()[0].Body;
    pugi::xml_document d;
    ASSERT_TRUE(d.load_buffer(body.constData(), size_t(body.size())));
    const pugi::xml_node op = d.document_element().child("s:Body").first_child();
    EXPECT_STREQ(op.name(), "ns1:loadInstantInvoice");
    EXPECT_FALSE(op.first_child()) << body.constData();
    EXPECT_STREQ(d.document_element().child("s:Header").child("ns1:runAsIdentity").text().get(), "TERVIX_WS");
}

TEST_F(IfsFeladas, InvoiceDocumentOfAProforma)
{
    QString szam, xml;
    IFS_Tervix_Interface::Szamla_XML_Generalas(41, szam, xml);
    tvxtest::ExpectGolden(QStringLiteral("tests/interfaces/ifs/golden/inst_invoice.xml"), xml.toUtf8());
    // The expected value shows the rule: the first word without accents in capitals, then the
    // initial of the second. The two spaces between the words must not produce an empty second
    // word, and a single word gets no initial.
    EXPECT_EQ(IFS_Tervix_Interface::Monogram(QStringLiteral("Kovács  Ödön")), QStringLiteral("KOVACSO"));
    EXPECT_EQ(IFS_Tervix_Interface::Monogram(QStringLiteral("Szabó")), QStringLiteral("SZABO"));
    // The fixture inserts proforma 41 alone, so 42 has no head row and must throw.
    EXPECT_THROW(IFS_Tervix_Interface::Szamla_XML_Generalas(42, szam, xml), Exception);
    Db().Exec(QStringLiteral("update pszamfo set partner = 899 where kod = 41"));
    try {
        IFS_Tervix_Interface::Szamla_XML_Generalas(41, szam, xml);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ismeretlen számla partner!"));
    }
}

TEST_F(IfsFeladas, EachOutcomeWithItsRowAndHistory)
{
    TDialogScript s;
    FMod = TMod::Hiba;
    // The six values are RESULT, INVOICE_ID, SERIES_ID, INVOICE_NO, ERROR_TEXT and ERROR_DETAILS
    // in this order. The invoice number and the details are empty, which leaves the bare commas.
    s.Expect(QStringLiteral("Az IFS rendszere átvette a számlát, de HIBÁT jelzett!: \r\nERROR , 77 , SK ,  , Ismeretlen vevő , "),
             QStringLiteral("OK"), TDialogScript::Exact);
    IFS_Tervix_Interface::IFSSzamlaFeladas(41);
    EXPECT_EQ(Sor("resp_Result || '|' || coalesce(resp_Feladva, '')"), QStringLiteral("ERROR|"));

    // Text inside ERROR_TEXT does not make the result.
    FMod = TMod::Hamis;
    s.Expect(QStringLiteral("HIBÁT jelzett"), QStringLiteral("OK"));
    IFS_Tervix_Interface::IFSSzamlaFeladas(41);
    EXPECT_EQ(Sor("resp_Result || '|' || resp_ERROR_TEXT"), QStringLiteral("ERROR|x</RESULT>SUCCESS"));

    // Not asked after an error; then a success.
    FMod = TMod::Siker;
    s.Expect(QStringLiteral("Az IFS rendszere átvette a számlát feldolgozásra a következő tranzakció azonosítóval: "
                            "\r\nSUCCESS , 77 , SK , SK-2026-15 ,  , "),
             QStringLiteral("OK"), TDialogScript::Exact);
    IFS_Tervix_Interface::IFSSzamlaFeladas(41);
    EXPECT_EQ(Sor("resp_Result || '|' || resp_Feladva || '|' || resp_INVOICE_NO"), QStringLiteral("SUCCESS|Feladva|SK-2026-15"));
    // Each posting adds one entry, oldest first, with a line break between entries and none at the
    // end. Three postings therefore split into exactly three parts.
    const QStringList hist = Sor("resp_ResultHist").split(QStringLiteral("\r\n"));
    ASSERT_EQ(hist.size(), 3);
    EXPECT_TRUE(hist[0].startsWith(QStringLiteral("ERROR ( Ismeretlen vevő) -> ")));
    EXPECT_TRUE(hist[2].startsWith(QStringLiteral("SUCCESS (SK-2026-15 ) -> ")));
    // Counts the documents kept in requ_XML: "<INST_INVOICE>" has 14 characters, so removing three
    // of them shortens the text by 42, and 42 / 14 is 3. Each posting adds its document instead of
    // replacing the last one.
    EXPECT_EQ(Sor("(length(requ_XML) - length(replace(requ_XML, '<INST_INVOICE>', ''))) / 14"), QStringLiteral("3"));

    // After a success the user is asked; "Nem" sends nothing.
    const int elotte = FServer.RequestCount();
    s.Expect(QStringLiteral("Korábban sikeresen elküldött proforma! Elküldi újra?"), QStringLiteral("Nem"),
             TDialogScript::Exact);
    IFS_Tervix_Interface::IFSSzamlaFeladas(41);
    EXPECT_EQ(FServer.RequestCount(), elotte);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(IfsFeladas, LostAnswerIsRecordedAsUnknownAndTheRepeatCarriesTheSameReference)
{
    TDialogScript s;
    FMod = TMod::Elveszett;
    s.Expect(QStringLiteral(""), QStringLiteral("OK"));   // the transport's error as it is
    s.Expect(QStringLiteral("A feladás eredménye ismeretlen"), QStringLiteral("OK"));
    IFS_Tervix_Interface::IFSSzamlaFeladas(41);
    // The stored result is the "unknown" mark and resp_Feladva stays empty, so the row claims
    // neither a success nor a refusal.
    EXPECT_EQ(Sor("resp_Result || '|' || coalesce(resp_Feladva, '')"),
              QString::fromLatin1(IFS_Interface::IFSIsmeretlenEredmeny) + QLatin1Char('|'));
    EXPECT_TRUE(Sor("resp_ResultHist").startsWith(QStringLiteral("FOGADO VAGY NET HIBA ( ) -> ")));

    FMod = TMod::Siker;
    // An unknown outcome brings its own question before the repeat, worded differently from the
    // one after a success. "Igen" lets the posting go on.
    s.Expect(QStringLiteral("nem érkezett válasz"), QStringLiteral("Igen"));
    s.Expect(QStringLiteral("HIBÁT jelzett!: \r\nERROR , 77 , SK ,  , DUPLICATE , "), QStringLiteral("OK"));
    IFS_Tervix_Interface::IFSSzamlaFeladas(41);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    ASSERT_EQ(FDokumentumok.size(), 2);
    // The two documents are equal byte by byte, so the repeat carries the same CODE_J. That is
    // what lets the ERP recognise it and refuse a second booking.
    EXPECT_EQ(FDokumentumok[0], FDokumentumok[1]);
    EXPECT_EQ(Sor("resp_Result"), QStringLiteral("ERROR"));
    // One line break means two entries: the lost posting stays in the history beside the refusal.
    EXPECT_EQ(Sor("resp_ResultHist").count(QStringLiteral("\r\n")), 1);
}

TEST_F(IfsFeladas, RefusedLoginIsNamedInTheMessage)
{
    TDialogScript s;
    FMod = TMod::Jogosultsag;
    s.Expect(QStringLiteral("INVALID_SECURITY_USER"), QStringLiteral("OK"));
    s.Expect(QStringLiteral("Az IFS szerverre történő beküldés során hibába ütköztünk. \r\nLehetséges Internet kapcsolati "
                            "hiba!\r\nA feladás eredménye ismeretlen: újbóli feladás előtt ellenőrizze az IFS rendszerében, "
                            "hogy a számla megérkezett-e!\r\nA hiba a következő:\r\nÉrvénytelen bejelentkezési adatok!\r\n"
                            "Az IFS bejelentkezési adatok nem felelnek meg.Részletek:\r\nINVALID_SECURITY_USER: TERVIX_WS"),
             QStringLiteral("OK"), TDialogScript::Exact);
    IFS_Tervix_Interface::IFSSzamlaFeladas(41);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The ERP's refusal arrives as a fault, not as a load result, so the row gets the same
    // "unknown" mark as a lost answer.
    EXPECT_EQ(Sor("resp_Result"), QString::fromLatin1(IFS_Interface::IFSIsmeretlenEredmeny));
}

// Every statement of a posting failed in turn: the user is told, no
// posting counts as done and every table stays as it was; the posting
// that gets through records its success.
TEST_F(IfsFeladas, AFailureAtEveryStatementLeavesEveryTable)
{
    // One complete posting, run again for each injected failure. It returns true when the user saw
    // the acceptance message and nothing else.
    auto felad = [this] {
        // Without this, a run after one the ERP had already accepted would be answered DUPLICATE
        // and could never count as done.
        FAtvett.clear();
        QList<TDialogRequest> latott;
        // A failed statement brings dialogs the script does not foresee, so the script's
        // complaints are silenced. The inner block ends the script's life before the reporting
        // handler is set again.
        TDialogScript::SetFailureHandler([](const QString&) {});
        {
            TDialogScript s;
            s.Expect(QString(), QStringLiteral("OK"));
            IFS_Tervix_Interface::IFSSzamlaFeladas(41);
            latott = s.Seen();
        }
        TDialogScript::SetFailureHandler([](const QString& t) { ADD_FAILURE() << t.toStdString(); });
        return latott.size() == 1
               && latott[0].Text.startsWith(QStringLiteral("Az IFS rendszere átvette a számlát feldolgozásra"));
    };
    const int utasitasok = keszletinvariansok::HibaMindenUtasitasnal(Conn(), felad);
    // Guards against an empty proof: if the harness had met hardly any statements, the checks it
    // makes would say nothing.
    EXPECT_GT(utasitasok, 3);
    EXPECT_EQ(Sor("resp_Result"), QStringLiteral("SUCCESS"));
}

// The switches read from the program's own command line, in a child run of
// this program started with and without them.
TEST(IfsKapcsolok, DISABLED_SwitchesOfThisRun)
{
    // The parent test passes its choice in this variable, so the child knows which answer to
    // expect from the command line it was started with.
    const bool kapcsolo = qEnvironmentVariable("IFS_KAPCSOLO") == QLatin1String("1");
    for (const int kod : {986, 237, 5}) {
        tvxtest::TInstallationScope nyomda(kod);
        EXPECT_EQ(IFS_Interface::IFSFeladasAktiv(), kod == 986) << kod;
        EXPECT_EQ(IFS_Interface::IFSTesztAndSave(), kapcsolo && kod != 5) << kod;
    }
}

TEST(IfsKapcsolok, CommandLineSwitchAddsOnlyTheTestFiles)
{
    for (const bool kapcsolo : {false, true}) {
        // The switch is read from the program's own command line, so each state needs a fresh
        // process. The DISABLED_ prefix keeps the child's test out of an ordinary run.
        tvxtest::TChildTest t(QStringLiteral("IfsKapcsolok.DISABLED_SwitchesOfThisRun"));
        t.Env(QStringLiteral("IFS_KAPCSOLO"), kapcsolo ? QStringLiteral("1") : QStringLiteral("0"));
        if (kapcsolo)
            t.Args({QStringLiteral("/IFS_Feladas_TesztAndSave")});
        const tvxtest::TChildResult r = t.Run();
        EXPECT_TRUE(r.Ok()) << kapcsolo << r.Output.toStdString();
    }
}

TEST(IfsKapcsolok, PostingOnlyAt986AndTestFilesOnlyWithTheSwitch)
{
    struct TCase {
        int Kod;
        bool Kapcsolo, Aktiv, Mentes;
    };
    // The switch never turns posting on: 237 with it saves the test files but does not post. At 5
    // even the switch has no effect.
    for (const TCase c : {TCase{986, false, true, false}, TCase{986, true, true, true}, TCase{237, true, false, true},
                          TCase{237, false, false, false}, TCase{5, true, false, false}}) {
        EXPECT_EQ(IFS_Interface::IFSFeladasAktivKod(c.Kod), c.Aktiv) << c.Kod;
        EXPECT_EQ(IFS_Interface::IFSTesztAndSaveKod(c.Kod, c.Kapcsolo), c.Mentes) << c.Kod << c.Kapcsolo;
    }
    // Six decimals with a point, not the decimal comma of Hungarian number formats.
    EXPECT_EQ(IFS_Interface::IFSSzamFormatum(12.5), QStringLiteral("12.500000"));
    // Tag names match in any letter case, even when the opening and closing tags differ. An
    // opening tag with an attribute is not recognised, so the second call gives an empty text.
    EXPECT_EQ(IFS_Interface::TagTartalom(QStringLiteral("<a><Result>OK</result></a>"), QStringLiteral("RESULT")),
              QStringLiteral("OK"));
    EXPECT_EQ(IFS_Interface::TagTartalom(QStringLiteral("<RESULT x=\"1\">OK</RESULT>"), QStringLiteral("RESULT")),
              QString());
}

}  // namespace

}  // namespace test_ifs
