// The registrations as the wire sees them: the SOAP action of each
// interface, golden request envelopes of the three binding styles, optional
// members left out when unset, renamed members read back by their program
// names, and faults of a registered class.
#include "interfaces/soap/sapregisztraciok.h"
#include "interfaces/soap/soapregistry.h"
#include "interfaces/soap/tervixbaserio.h"

#include "framework/tervixnaplo.h"
#include "tests/support/golden.h"
#include "tests/support/httpsserver.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace test_soapregistry {

namespace {

// Names go through fromLatin1, so golden file names have to stay within Latin-1. The result is a
// relative path.
QString Golden(const char* name) { return QStringLiteral("tests/interfaces/soap/golden/") + QString::fromLatin1(name); }

// A small rpc/encoded interface in the manner of the job-system links.
TSoapInterfaceReg RpcInterface()
{
    // Built afresh on each call, so a test may take its own copy without touching another test's
    // registration.
    TSoapInterfaceReg I;
    I.Name = QStringLiteral("IKonyveles");
    I.Namespace = QStringLiteral("urn:SOAPInterface_Konyveles-IL3sInterfaceSOAPServer_Konyveles");
    I.Encoding = QStringLiteral("utf-8");
    // The whole action is given here, operation part included. It therefore serves both operations
    // below, whatever their own names are.
    I.SoapAction = QStringLiteral("urn:SOAPInterface_Konyveles-IL3sInterfaceSOAPServer_Konyveles#InsertFokonyviTetel");
    // One type stands on each line: its name, a colon, then members as name and type. Name_>Name
    // puts the program name before the wire name, so code sets Name_ and the envelope carries
    // Name. The suffix [] marks a list, and a member may use another type of the same text, as
    // Conn uses TConn.
    soapregistry::AddTypes(I,
                           QStringLiteral("TConn: Session string, Name_>Name string\n"
                                          "InsertFokonyviTetel: Conn TConn, Osszeg double, Szamlak string[]\n"
                                          "InsertFokonyviTetelResponse: return int\n"),
                           true);
    // TConn belongs to a namespace other than the interface's, and the type text has no place for
    // one, so it is set on the entry after AddTypes has made it.
    I.Types[QStringLiteral("TConn")].Namespace = QStringLiteral("urn:L3sInterfaceSOAPServer_Common");
    I.Operations << TSoapOperationReg{QStringLiteral("InsertFokonyviTetel"), QStringLiteral("InsertFokonyviTetel"),
                                      QStringLiteral("InsertFokonyviTetel"),
                                      QStringLiteral("InsertFokonyviTetelResponse")};
    // A second operation that borrows the request and response types of the first. It lets the
    // test tell a fixed action from one built of the operation's name: the action must still end
    // in #InsertFokonyviTetel, not in #Masik.
    I.Operations << TSoapOperationReg{QStringLiteral("Masik"), QStringLiteral("Masik"),
                                      QStringLiteral("InsertFokonyviTetel"),
                                      QStringLiteral("InsertFokonyviTetelResponse")};
    return I;
}

TEST(SoapRegistrations, ActionsFollowThePatternOrStayFixed)
{
    // The action here is composed from the common prefix, the interface name, the operation name
    // and the word Request: zmm_serv and ZMM_AKTIV give the ending zmm_serv:ZMM_AKTIVRequest.
    const TSoapInterfaceReg& zmm = sapregisztraciok::zmm_serv();
    EXPECT_EQ(zmm.Action(zmm.Operation(QStringLiteral("ZMM_AKTIV"))),
              QStringLiteral("urn:sap-com:document:sap:rfc:functions:zmm_serv:ZMM_AKTIVRequest"));
    const TSoapInterfaceReg& get = sapregisztraciok::ZSD_GET_SO_SERV();
    EXPECT_EQ(get.Action(get.Operation(QStringLiteral("ZSD_GET_SALES_ORD"))),
              QStringLiteral("urn:sap-com:document:sap:rfc:functions:ZSD_GET_SO_SERV:ZSD_GET_SALES_ORDRequest"));
    const TSoapInterfaceReg rpc = RpcInterface();
    EXPECT_TRUE(rpc.Action(rpc.Operation(QStringLiteral("Masik"))).endsWith(QStringLiteral("#InsertFokonyviTetel")));
    // A dot cannot stand in a program identifier, so the type is registered with an underscore and
    // gets its dot back for the wire: quantum13_3 becomes quantum13.3.
    EXPECT_EQ(soapregistry::WireTypeName(QStringLiteral("quantum13_3")), QStringLiteral("quantum13.3"));
    // These two sizes pin long member lists. Adding or dropping a member in either registration
    // fails here, so a deliberate change has to bring its new count along.
    EXPECT_EQ(zmm.Type(QStringLiteral("ZBAPI2017_GM_ITEM_CREATE"))->Members.size(), 138);
    EXPECT_EQ(zmm.Type(QStringLiteral("ZMMS_MAT_LIST"))->Members.size(), 33);
}

TEST(SoapRegistrations, GoldenRequestsOfTheThreeStyles)
{
    // The first number shows that leading zeros survive because values travel as text. The second
    // holds an apostrophe, a quote and angle brackets, so the golden file also fixes how the
    // writer escapes them.
    TSoapRecord mat;
    mat.SetTexts(QStringLiteral("IT_MATNR_TAB"), {QStringLiteral("000000000000100001"), QStringLiteral("A'B\"<C>")});
    mat.Set(QStringLiteral("I_DATUM"), QStringLiteral("2026-12-19"));
    mat.Set(QStringLiteral("I_TIME"), QStringLiteral("14:25:01"));
    mat.Set(QStringLiteral("I_WERKS"), QStringLiteral("E120"));
    tvxtest::ExpectGolden(Golden("zmm_get_material.xml"),
                          soapregistry::WriteRequest(sapregisztraciok::zmm_serv(), QStringLiteral("ZMM_GET_MATERIAL"), mat)
                              .ToBytes());

    // A handful of members is set in the row; the golden file fixes what the writer does with
    // those left unset as well.
    TSoapRecord item;
    item.Set(QStringLiteral("POSNR"), QStringLiteral("000010"));
    item.Set(QStringLiteral("ZZ_PRODUCTION_START"), QStringLiteral("2026-12-01"));
    item.Set(QStringLiteral("ZZ_PRODUCTION_END"), QStringLiteral("2026-12-09"));
    item.Set(QStringLiteral("ZZ_PRODUCTION_STATUS"), QStringLiteral("100"));
    item.Set(QStringLiteral("ZZ_DELIVERY_DATE"), QStringLiteral("2026-12-10"));
    TSoapRecord change;
    // IT_POST_DATA has rows that are records, hence SetList. A table of plain values, such as
    // IT_MATNR_TAB above, goes through SetTexts instead.
    change.SetList(QStringLiteral("IT_POST_DATA"), {item});
    change.Set(QStringLiteral("IV_SALES_ORDER"), QStringLiteral("4500012345"));
    tvxtest::ExpectGolden(Golden("zsd_post_sales_ord_changes.xml"),
                          soapregistry::WriteRequest(sapregisztraciok::ZSD_SO_CHANGE_SERV(),
                                                     QStringLiteral("ZSD_POST_SALES_ORD_CHANGES"), change)
                              .ToBytes());

    // The nested record is filled first and then handed over as Conn. Its member is set as Name_,
    // the program name, and the accented letter in the value takes the text beyond ASCII.
    TSoapRecord conn;
    conn.Set(QStringLiteral("Session"), QStringLiteral("s-1"));
    conn.Set(QStringLiteral("Name_"), QStringLiteral("Kovács"));
    TSoapRecord rpc;
    rpc.SetRecord(QStringLiteral("Conn"), conn);
    // Osszeg is registered as a double, yet the record takes it as text, so the caller decides on
    // the decimal point and the number of digits.
    rpc.Set(QStringLiteral("Osszeg"), QStringLiteral("12.5"));
    rpc.SetTexts(QStringLiteral("Szamlak"), {QStringLiteral("311"), QStringLiteral("911")});
    tvxtest::ExpectGolden(Golden("rpc_encoded.xml"),
                          soapregistry::WriteRequest(RpcInterface(), QStringLiteral("InsertFokonyviTetel"), rpc).ToBytes());
}

TEST(SoapRegistrations, OptionalMembersGoOnlyWhenSet)
{
    // An empty record asks for the least the writer may send: the operation element with nothing
    // inside. Both spellings of a self-closed element are accepted, so the check does not hang on
    // the serializer's spacing.
    const QByteArray aktiv =
        soapregistry::WriteRequest(sapregisztraciok::zmm_serv(), QStringLiteral("ZMM_AKTIV"), TSoapRecord()).ToBytes();
    EXPECT_TRUE(aktiv.contains("<ns1:ZMM_AKTIV />") || aktiv.contains("<ns1:ZMM_AKTIV/>")) << aktiv.constData();
    // With a single member set, the request shows both rules at once: the unset IT_MATNR_TAB
    // disappears, while the unset I_WERKS and I_TIME keep their elements.
    TSoapRecord r;
    r.Set(QStringLiteral("I_DATUM"), QStringLiteral("2026-12-19"));
    const QByteArray mat =
        soapregistry::WriteRequest(sapregisztraciok::zmm_serv(), QStringLiteral("ZMM_GET_MATERIAL"), r).ToBytes();
    EXPECT_FALSE(mat.contains("IT_MATNR_TAB"));
    // Members that are not optional go out empty.
    EXPECT_TRUE(mat.contains("<I_WERKS") && mat.contains("<I_TIME"));
    // An empty list that was set goes out as an empty table.
    r.SetTexts(QStringLiteral("IT_MATNR_TAB"), {});
    // The same record is reused, so the one difference from the request above is that the list was
    // set. Being set, not having rows, decides whether the element is written.
    EXPECT_TRUE(soapregistry::WriteRequest(sapregisztraciok::zmm_serv(), QStringLiteral("ZMM_GET_MATERIAL"), r)
                    .ToBytes()
                    .contains("<IT_MATNR_TAB"));
}

// Runs registered calls against a local HTTPS server. A test puts its answer in FReply, then uses
// Call; the handler notes the SOAPAction header in FAction and sends FReply back whatever the
// request body was. The result comes back as a record, or as an exception for a fault or a refused
// answer.
class SoapRegistryCalls : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The log folder is a process-wide setting. It is saved before being pointed at the
        // temporary folder; the other way round the old value would be lost and later tests would
        // log into a deleted folder.
        FOldFolder = TervixNaplo::NaploBeallitasok().NaploUtvonal;
        TervixNaplo::NaploBeallitasok().NaploUtvonal = FLog.path();
        // The handler captures the fixture and reads FReply when a request arrives, so a test may
        // change the answer between two calls without registering the path again.
        FServer.Handle("POST", "/sap", [this](const tvxtest::THttpsRequest& r) {
            FAction = r.Header("SOAPAction");
            return FReply;
        });
    }
    // gtest runs this after a failed ASSERT too, and before the fixture's members are destroyed,
    // so the setting is back in place before FLog removes its folder.
    void TearDown() override { TervixNaplo::NaploBeallitasok().NaploUtvonal = FOldFolder; }

    // A new client object is made for each call, so nothing held in it carries over from one call
    // to the next within a test. The settings name the test CA's file, against which the server's
    // certificate can be checked.
    TSoapRecord Call(const TSoapInterfaceReg& I, const QString& op, const TSoapRecord& rec)
    {
        TSoapSettings s;
        s.Url = FServer.Url(QStringLiteral("/sap"));
        s.CaFile = tvxtest::TTestCa::Default().CaFile();
        TTervixBaseRIO rio(s);
        return soapregistry::Invoke(rio, I, op, rec);
    }

    // The body is pasted in as it is, without escaping, so it must already be well-formed XML. It
    // may use the soap-env prefix, which the envelope declares; the fault answers rely on that.
    static QByteArray Envelope(const QByteArray& body)
    {
        return "<soap-env:Envelope xmlns:soap-env=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap-env:Body>" + body
               + "</soap-env:Body></soap-env:Envelope>";
    }

    QTemporaryDir FLog;
    QString FOldFolder;
    tvxtest::THttpsServer FServer;
    tvxtest::THttpsReply FReply;
    // Holds the header of the latest request exactly as received, quotes included; it is empty
    // until a request has arrived.
    QByteArray FAction;
};

TEST_F(SoapRegistryCalls, AnswerMembersArriveUnderTheirProgramNames)
{
    FReply = tvxtest::THttpsReply::Text(
        200,
        Envelope("<n0:ZSD_POST_SALES_ORD_CHANGESResponse xmlns:n0=\"urn:sap-com:document:sap:rfc:functions\">"
                 "<ET_RETURN><item><TYPE>W</TYPE><ID>V1</ID><NUMBER>042</NUMBER><MESSAGE>Figyelem</MESSAGE>"
                 "<SYSTEM>PRD</SYSTEM><ROW>0</ROW></item></ET_RETURN><IT_POST_DATA/>"
                 "</n0:ZSD_POST_SALES_ORD_CHANGESResponse>"),
        "text/xml");
    const TSoapRecord r = Call(sapregisztraciok::ZSD_SO_CHANGE_SERV(), QStringLiteral("ZSD_POST_SALES_ORD_CHANGES"),
                               TSoapRecord());
    // SOAP 1.1 sends the action as a quoted string, so the quotes belong to the expected value.
    EXPECT_EQ(FAction, "\"urn:sap-com:document:sap:rfc:functions:ZSD_SO_CHANGE_SERV:ZSD_POST_SALES_ORD_CHANGESRequest\"");
    const QList<TSoapRecord> msgs = r.List(QStringLiteral("ET_RETURN"));
    ASSERT_EQ(msgs.size(), 1);
    // The wire names TYPE, MESSAGE and SYSTEM are read back as TYPE_, MESSAGE_ and System_. The
    // last differs in letter case as well, so a program name cannot be worked out from the wire
    // name by adding an underscore.
    EXPECT_EQ(msgs[0].Text(QStringLiteral("TYPE_")), QStringLiteral("W"));
    EXPECT_EQ(msgs[0].Text(QStringLiteral("MESSAGE_")), QStringLiteral("Figyelem"));
    EXPECT_EQ(msgs[0].Text(QStringLiteral("System_")), QStringLiteral("PRD"));
    // LOG_NO is missing from the answer, and Has must say so rather than report a member with
    // empty text.
    EXPECT_FALSE(msgs[0].Has(QStringLiteral("LOG_NO")));
}

TEST_F(SoapRegistryCalls, GenericRecordsCarryWhateverTheReleaseSends)
{
    FReply = tvxtest::THttpsReply::Text(
        200,
        Envelope("<n0:ZSD_GET_SALES_ORDResponse xmlns:n0=\"urn:sap-com:document:sap:rfc:functions\">"
                 "<ES_SALES_ORD_DATA><HEADERS><item><DOC_NUMBER>4500012345</DOC_NUMBER><SALES_ORG>E100</SALES_ORG>"
                 "</item></HEADERS><ITEMS/></ES_SALES_ORD_DATA></n0:ZSD_GET_SALES_ORDResponse>"),
        "text/xml");
    const TSoapRecord r =
        Call(sapregisztraciok::ZSD_GET_SO_SERV(), QStringLiteral("ZSD_GET_SALES_ORD"), TSoapRecord());
    // The fixed part of the answer is reached first, as a record holding the list HEADERS; the
    // rows below it take their member names from the elements received.
    const QList<TSoapRecord> h = r.Record(QStringLiteral("ES_SALES_ORD_DATA")).List(QStringLiteral("HEADERS"));
    ASSERT_EQ(h.size(), 1);
    EXPECT_EQ(h[0].Text(QStringLiteral("DOC_NUMBER")), QStringLiteral("4500012345"));
    // Members gives the names in order of arrival. The parentheses around the list keep the macro
    // from reading its comma as an argument separator.
    EXPECT_EQ(h[0].Members(), (QStringList{QStringLiteral("DOC_NUMBER"), QStringLiteral("SALES_ORG")}));
}

// A generic record of many members keeps the answer's order, and a member
// sent again replaces the earlier value in its place.
TEST_F(SoapRegistryCalls, GenericRecordOfManyMembersKeepsItsOrderAndTheLastOfARepeat)
{
    // Builds one row of F0 to F39, each holding its own number, with the expected order alongside
    // it.
    QByteArray item;
    QStringList order;
    for (int i = 0; i < 40; ++i) {
        item += "<F" + QByteArray::number(i) + ">" + QByteArray::number(i) + "</F" + QByteArray::number(i) + ">";
        order << QStringLiteral("F%1").arg(i);
    }
    // Repeats: one among the first members, one from far behind.
    item += "<F3>harmadik</F3><F30>harmincadik</F30><UJ>x</UJ>";
    // Only UJ is added to the expected order. The repeated F3 and F30 keep positions 3 and 30 and
    // just change their values, so 43 elements give 41 members.
    order << QStringLiteral("UJ");
    FReply = tvxtest::THttpsReply::Text(
        200,
        Envelope("<n0:ZSD_GET_SALES_ORDResponse xmlns:n0=\"urn:sap-com:document:sap:rfc:functions\">"
                 "<ES_SALES_ORD_DATA><HEADERS><item>"
                 + item + "</item></HEADERS></ES_SALES_ORD_DATA></n0:ZSD_GET_SALES_ORDResponse>"),
        "text/xml");
    const QList<TSoapRecord> h = Call(sapregisztraciok::ZSD_GET_SO_SERV(), QStringLiteral("ZSD_GET_SALES_ORD"), TSoapRecord())
                                     .Record(QStringLiteral("ES_SALES_ORD_DATA"))
                                     .List(QStringLiteral("HEADERS"));
    ASSERT_EQ(h.size(), 1);
    EXPECT_EQ(h[0].Members(), order);
    EXPECT_EQ(h[0].Text(QStringLiteral("F3")), QStringLiteral("harmadik"));
    EXPECT_EQ(h[0].Text(QStringLiteral("F30")), QStringLiteral("harmincadik"));
    EXPECT_EQ(h[0].Text(QStringLiteral("F39")), QStringLiteral("39"));
    // F39 is the last of the numbered members; F40 was not sent, so the lookup must also miss
    // properly in a record this large.
    EXPECT_FALSE(h[0].Has(QStringLiteral("F40")));
    // A copy looks its members up as the original, and sets its own.
    TSoapRecord copy = h[0];
    // Set returns the record, which allows the chain. F0 gets a new text, while F20 turns from a
    // text into a list of texts; neither may move its member.
    copy.Set(QStringLiteral("F0"), QStringLiteral("új")).SetTexts(QStringLiteral("F20"), {QStringLiteral("a")});
    EXPECT_EQ(copy.Members(), order);
    EXPECT_EQ(copy.Text(QStringLiteral("F0")), QStringLiteral("új"));
    EXPECT_EQ(copy.Texts(QStringLiteral("F20")), QStringList{QStringLiteral("a")});
    // SetTexts replaced what F20 held, so its former text 20 must not show through.
    EXPECT_EQ(copy.Text(QStringLiteral("F20")), QString());
    // Writing to the copy must leave the original as it was, even if the two share storage until
    // then.
    EXPECT_EQ(h[0].Text(QStringLiteral("F0")), QStringLiteral("0"));
}

// The records of a registered type share the slots of their member names:
// absent and nil members are not set, a member set later goes after the
// others and one set again stays in its place, as in a record set member
// by member; a copy sets its own.
TEST(SoapRegistrations, RecordsReadByTheirTypesSlotsActAsRecordsSetMemberByMember)
{
    TSoapInterfaceReg I;
    I.Name = QStringLiteral("Proba");
    soapregistry::AddTypes(I,
                           QStringLiteral("Belso: X string\n"
                                          "Rec: A string, B>Bw string, C Belso, D string[], E Belso[], F string, G string\n"),
                           true);
    pugi::xml_document d;
    // The elements are out of registered order, with G first and A last. A is present but empty
    // and so counts as set with empty text; F is nil and counts as not set.
    ASSERT_TRUE(d.load_string("<Rec xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><G>g</G><Bw>b</Bw>"
                              "<C><X>x</X></C><D><item>d1</item><item>d2</item></D><E><item><X>e1</X></item></E>"
                              "<F xsi:nil=\"true\"/><A></A></Rec>"));
    const TSoapRecord r = soapregistry::ReadRecord(I, *I.Type(QStringLiteral("Rec")), d.document_element());
    // The row is taken from a temporary record that is gone when the statement ends, so it has to
    // hold on to its own contents for the check further down.
    const TSoapRecord lista =
        soapregistry::ReadRecord(I, *I.Type(QStringLiteral("Rec")), d.document_element()).List(QStringLiteral("E")).value(0);
    TSoapRecord kezi;
    // The same record made by hand, in registered order. F is skipped to match the nil element,
    // and A is set to an empty text to match the empty one.
    kezi.Set(QStringLiteral("A"), QString()).Set(QStringLiteral("B"), QStringLiteral("b"));
    kezi.SetRecord(QStringLiteral("C"), TSoapRecord().Set(QStringLiteral("X"), QStringLiteral("x")));
    kezi.SetTexts(QStringLiteral("D"), {QStringLiteral("d1"), QStringLiteral("d2")});
    kezi.SetList(QStringLiteral("E"), QList<TSoapRecord>{TSoapRecord().Set(QStringLiteral("X"), QStringLiteral("e1"))});
    kezi.Set(QStringLiteral("G"), QStringLiteral("g"));
    // Flattens a record into comparable lines by asking every member for its text, its nested X,
    // its texts and its list size, whatever kind it is. For D the third part is d1,d2, and for E
    // the last part is 1. Accessors of the wrong kind are thereby compared too.
    auto leiras = [](const TSoapRecord& x) {
        QStringList l;
        for (const QString& m : x.Members())
            l << m + QLatin1Char('=') + x.Text(m) + QLatin1Char('/') + x.Record(m).Text(QStringLiteral("X"))
                     + QLatin1Char('/') + x.Texts(m).join(QLatin1Char(',')) + QLatin1Char('/')
                     + QString::number(x.List(m).size());
        // Presence is listed separately, for names that may be unset. Bw is the wire name of B and
        // H is not in the type, so neither may be found at this point.
        for (const char* m : {"A", "B", "Bw", "C", "D", "E", "F", "G", "H"})
            l << QString::fromLatin1(m) + (x.Has(QString::fromLatin1(m)) ? QStringLiteral("+") : QStringLiteral("-"));
        return l;
    };
    EXPECT_EQ(leiras(r), leiras(kezi));
    EXPECT_EQ(r.List(QStringLiteral("E")).value(0).Text(QStringLiteral("X")), QStringLiteral("e1"));
    EXPECT_EQ(lista.Text(QStringLiteral("X")), QStringLiteral("e1"));
    TSoapRecord masolat = r;
    TSoapRecord kezi2 = kezi;
    // Both copies get identical changes: B and A are set again, F is a registered member that was
    // unset, and H is unknown to the type.
    for (TSoapRecord* x : {&masolat, &kezi2}) {
        x->Set(QStringLiteral("B"), QStringLiteral("b2")).Set(QStringLiteral("F"), QStringLiteral("f"));
        x->Set(QStringLiteral("H"), QStringLiteral("h")).Set(QStringLiteral("A"), QStringLiteral("a"));
    }
    EXPECT_EQ(leiras(masolat), leiras(kezi2));
    // B and A keep their places. F goes behind G although it is registered before it, because it
    // was set later, and H follows F.
    EXPECT_EQ(masolat.Members(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                              QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("G"),
                                              QStringLiteral("F"), QStringLiteral("H")}));
    // The originals are compared once more after the copies were changed, since records sharing
    // slots must not share later writes.
    EXPECT_EQ(leiras(r), leiras(kezi));
    EXPECT_EQ(r.Text(QStringLiteral("B")), QStringLiteral("b"));
}

// Each member takes the first element of its name wherever the answer puts
// it: children in the registered order, with others between them, out of
// order, repeated, missing, prefixed, nil, and a list's holder.
TEST(SoapRegistrations, EachMemberTakesTheFirstElementOfItsNameInAnyOrder)
{
    TSoapInterfaceReg I;
    I.Name = QStringLiteral("Proba");
    soapregistry::AddTypes(I, QStringLiteral("Rec: A string, B>Bw string, C string, D string[]\n"), true);
    const TSoapTypeReg& tipus = *I.Type(QStringLiteral("Rec"));
    // Each string is the content of one Rec element. No expected values are listed: the loop works
    // them out from the XML, so a new case needs just its string. The xsi prefix may be used
    // freely, as the wrapper around the case declares it.
    const char* const esetek[] = {
        "<A>a</A><Bw>b</Bw><C>c</C><D><item>d</item></D>",
        "<Key>k</Key><A>a</A><X>x</X><Bw>b</Bw><C>c</C>",
        "<C>c</C><A>a</A><D><item>d</item></D><Bw>b</Bw>",
        "<A>a1</A><A>a2</A><Bw>b</Bw><C>c</C>",
        "<A>a1</A><Bw>b</Bw><A>a2</A><C>c</C>",
        "<A>a</A><C>c</C><Bw>b</Bw>",
        "<A>a</A><C>c</C>",
        "<p:A xmlns:p=\"urn:p\">a</p:A><p:Bw xmlns:p=\"urn:p\">b</p:Bw><C>c</C>",
        "<A>a</A><!-- x --> <Bw>b</Bw> text <C>c</C>",
        "<A xsi:nil=\"true\"/><Bw>b</Bw><Bw>b2</Bw><C xsi:nil=\"true\">c</C>",
        "<D><item>d1</item><item>d2</item></D><A>a</A><D><item>d3</item></D>",
        "",
    };
    for (const char* eset : esetek) {
        // Names the case in any failure message of this pass, since the same checks run for all of
        // them.
        SCOPED_TRACE(eset);
        pugi::xml_document d;
        const QByteArray xml = QByteArray("<Rec xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">") + eset
                               + "</Rec>";
        ASSERT_TRUE(d.load_string(xml.constData()));
        const pugi::xml_node rec = d.document_element();
        const TSoapRecord r = soapregistry::ReadRecord(I, tipus, rec);
        // What the first element of each name holds, found by a plain walk.
        QStringList vart, kapott;
        // Pairs of program name and wire name: the element is looked up by the second, the record
        // is asked by the first. They differ for B alone.
        for (const auto& [nev, drot] : {std::pair{"A", "A"}, std::pair{"B", "Bw"}, std::pair{"C", "C"}}) {
            const pugi::xml_node n = soapxml::Child(rec, drot);
            // A missing element and a nil one both count as unset. For the case with A nil, Bw
            // twice and C nil around a text, this gives A-, B=b and C-.
            vart << (n && !soapxml::IsNil(n) ? QLatin1String(nev) + u'=' + QString::fromUtf8(n.text().get())
                                             : QLatin1String(nev) + u'-');
            kapott << (r.Has(QLatin1String(nev)) ? QLatin1String(nev) + u'=' + r.Text(QLatin1String(nev))
                                                 : QLatin1String(nev) + u'-');
        }
        QStringList tetelek;
        // Walks the first D holder alone, so d1,d2 is expected and d3 in the second holder is left
        // out. Without a D, pugixml's null node has no children, the loop does not run and the
        // expected text is empty.
        for (pugi::xml_node c = soapxml::Child(rec, "D").first_child(); c; c = c.next_sibling())
            tetelek << QString::fromUtf8(c.text().get());
        vart << tetelek.join(u',');
        kapott << r.Texts(QStringLiteral("D")).join(u',');
        EXPECT_EQ(kapott, vart);
    }
}

TEST_F(SoapRegistryCalls, FaultsOfARegisteredClassAndOthers)
{
    // The fault comes with HTTP status 500, and its detail must still be read from the body
    // instead of ending as a mere transport error.
    FReply = tvxtest::THttpsReply::Text(
        500,
        Envelope("<soap-env:Fault><faultcode>soap-env:Client</faultcode><faultstring>Hibás tétel</faultstring>"
                 "<detail><n0:ZSD_POST_SALES_ORD_CHANGES.Exception xmlns:n0=\"urn:sap-com:document:sap:rfc:functions\">"
                 "<Name>NOT_VALID_POSNR</Name><Text>Nincs ilyen tétel</Text></n0:ZSD_POST_SALES_ORD_CHANGES.Exception>"
                 "</detail></soap-env:Fault>"),
        "text/xml");
    try {
        Call(sapregisztraciok::ZSD_SO_CHANGE_SERV(), QStringLiteral("ZSD_POST_SALES_ORD_CHANGES"), TSoapRecord());
        // FAIL returns from the test at once, so a call that does not throw stops here and the
        // later checks are not run.
        FAIL() << "no fault";
    } catch (const ESoapServiceFault& f) {
        // The class is the local name of the detail element, dot included. Its contents are read
        // through the registered type, which is why Name is found as Name_.
        EXPECT_EQ(f.FaultClass(), QStringLiteral("ZSD_POST_SALES_ORD_CHANGES.Exception"));
        EXPECT_EQ(f.DetailRecord().Text(QStringLiteral("Name_")), QStringLiteral("NOT_VALID_POSNR"));
        EXPECT_EQ(f.Message(), QStringLiteral("Hibás tétel"));
    }
    // The same detail at a service that does not register it: a plain fault.
    try {
        // FReply is unchanged, so the interface making the call is what makes the difference.
        Call(sapregisztraciok::zmm_serv(), QStringLiteral("ZMM_AKTIV"), TSoapRecord());
        FAIL() << "no fault";
    } catch (const ESoapServiceFault&) {
        // Handlers are tried in order, so the narrower one stands first; behind ESoapFault it
        // would not get the chance to report a service fault.
        FAIL() << "registered fault at the wrong service";
    } catch (const ESoapFault& f) {
        EXPECT_EQ(f.Message(), QStringLiteral("Hibás tétel"));
    }
    // An answer of another operation is refused.
    FReply = tvxtest::THttpsReply::Text(200, Envelope("<n0:Other xmlns:n0=\"urn:x\"/>"), "text/xml");
    // The answer is well formed and has status 200, but its body element is Other instead of a
    // response to ZMM_AKTIV, and that alone must raise the error.
    EXPECT_THROW(Call(sapregisztraciok::zmm_serv(), QStringLiteral("ZMM_AKTIV"), TSoapRecord()), ESoapError);
}

}  // namespace

}  // namespace test_soapregistry
