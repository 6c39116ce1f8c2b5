// The Dodez link against a loopback stand-in of its interface server: the
// registrations' contract and envelopes, the list answers, the settings,
// the session's opening and closing with the facade's order, the masked
// package files and the dump of the last answer, the customer and item
// searches, and the posting of stock vouchers: each voucher booked once,
// also when its answer is lost, and only for the chosen movement kinds.
#include "interfaces/dodez/dodez_kapcsolat.h"
#include "interfaces/dodez/dodez_kv_feladasok.h"
#include "interfaces/dodez/dodezinit.h"
#include "interfaces/dodez/frmkvdodezcikkszamvalaszto.h"
#include "interfaces/dodez/frmkvdodezopciok.h"

#include "framework/mailsecret.h"
#include "framework/tervixquery.h"
#include "hooks/interfaceshooks.h"
#include "partners/kvdodezpartnerkereses.h"
#include "partners/partner.h"
#include "platform/gui/dialogs.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "base/kxdstools.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "tests/interfaces/sap/dodeztestserver.h"
#include "tests/support/childtest.h"
#include "tests/support/golden.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QDirIterator>
#include <QFile>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

namespace test_dodez {

namespace {

using dodeztest::CegJelszo;
using dodeztest::RendszerJelszo;

QString Golden(const char* name) { return QStringLiteral("tests/interfaces/sap/golden/") + QString::fromLatin1(name); }

// Renders a type's members as "name type" in registered order, with "[]" for a list, for example
// "Adatok TKeszletBizonylatRemotable[]". A request wrapper is registered under its operation's
// name, so operations can be asked for as well. The type must exist, as the result of the look-up
// is used at once.
QStringList Tagok(const TSoapInterfaceReg& I, const char* Type)
{
    QStringList s;
    for (const TSoapMemberReg& m : I.Type(QString::fromLatin1(Type))->Members)
        s << m.Name + QLatin1Char(' ') + m.Type + (m.List ? QStringLiteral("[]") : QString());
    return s;
}

TEST(DodezProxyk, ServicesTheirNamespacesActionsAndTypeNamespaces)
{
    struct TCase {
        const TSoapInterfaceReg& I;
        const char* Namespace;
        const char* SajatTipus;
        const char* TipusNamespace;
    };
    const TCase cases[] = {
        {DodezProxyk::IL3sInterfaceSOAPServer(), "urn:SOAPInterface-IL3sInterfaceSOAPServer", "TSessionRemotable",
         "urn:Remotable_Global"},
        {DodezProxyk::IL3sInterfaceSOAPServer_Kozos(), "urn:SOAPInterface_Kozos-IL3sInterfaceSOAPServer_Kozos",
         "TIdoszakRemotable", "urn:Remotable_Kozos"},
        {DodezProxyk::IL3sInterfaceSOAPServer_Keszlet(), "urn:SOAPInterface_Keszlet-IL3sInterfaceSOAPServer_Keszlet",
         "TKeszletBizonylatRemotable", "urn:Remotable_Keszlet"},
        {DodezProxyk::IL3sInterfaceSOAPServer_Cikk(), "urn:SOAPInterface_Cikk-IL3sInterfaceSOAPServer_Cikk",
         "TCikkRemotable", "urn:Remotable_Cikk"},
        {DodezProxyk::IL3sInterfaceSOAPServer_Ugyfel(), "urn:SOAPInterface_Ugyfel-IL3sInterfaceSOAPServer_Ugyfel",
         "TUgyfelRemotable", "urn:Remotable_Ugyfel"},
        {DodezProxyk::Virel_IL3sInterfaceSOAPServer_Konyveles(),
         "urn:SOAPInterface_Konyveles-IL3sInterfaceSOAPServer_Konyveles", "TFokonyviTetelRemotable",
         "urn:Remotable_Konyveles"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.I.Name.toStdString());
        EXPECT_EQ(c.I.Namespace, QString::fromLatin1(c.Namespace));
        EXPECT_EQ(c.I.Style, TSoapStyle::RpcEncoded);
        EXPECT_EQ(c.I.Encoding, QStringLiteral("utf-8"));
        // One operation is enough here, as this checks how the action is put together, namespace,
        // "#" and name, and not the list of operations.
        const TSoapOperationReg& op = c.I.Operations.first();
        EXPECT_EQ(c.I.Action(op), QString::fromLatin1(c.Namespace) + QLatin1Char('#') + op.Name);
        EXPECT_EQ(c.I.Type(QString::fromLatin1(c.SajatTipus))->Namespace, QString::fromLatin1(c.TipusNamespace));
        // The login and the id answer belong to a common namespace that is the same in the six
        // services, unlike the service's own type above.
        EXPECT_EQ(c.I.Type(QStringLiteral("TConn"))->Namespace, QStringLiteral("urn:L3sInterfaceSOAPServer_Common"));
        EXPECT_EQ(c.I.Type(QStringLiteral("TIDkResponse"))->Namespace, QStringLiteral("urn:L3sInterfaceSOAPServer_Common"));
    }
    EXPECT_EQ(DodezProxyk::IL3sInterfaceSOAPServer().Type(QStringLiteral("TSOAPServerStatus"))->Namespace,
              QStringLiteral("urn:StatusHandler"));
}

TEST(DodezProxyk, OperationShapesOfTheContract)
{
    const TSoapInterfaceReg& K = DodezProxyk::IL3sInterfaceSOAPServer_Kozos();
    const TSoapInterfaceReg& S = DodezProxyk::IL3sInterfaceSOAPServer_Keszlet();
    const TSoapInterfaceReg& A = DodezProxyk::IL3sInterfaceSOAPServer();
    EXPECT_EQ(Tagok(K, "GetTermekjegyzekAfak"),
              (QStringList{"SessionID string", "Conn TConn", "TJegyz_ID string", "Mezo string", "Ertek string"}));
    EXPECT_EQ(Tagok(K, "PrepareKontirozasBekinalasok"),
              (QStringList{"SessionID string", "Conn TConn", "Torzs_ID string", "Mezo string", "Ertek string"}));
    EXPECT_EQ(Tagok(K, "GetKontirozasBekinalas"), (QStringList{"SessionID string", "Conn TConn", "Torzs_ID string",
                                                               "FSzlatip_Kod string", "Idoszak_ID string"}));
    EXPECT_EQ(Tagok(K, "GetValutaArfolyamok"), (QStringList{"SessionID string", "Conn TConn", "Bank_ID string",
                                                            "Deviza_Kod string", "Datum string"}));
    EXPECT_EQ(Tagok(K, "FetchNyelvek"), (QStringList{"SessionID string", "TransID string", "Size int"}));
    EXPECT_EQ(Tagok(K, "GetAfakulcsResponse"), (QStringList{"return TGetAfaKulcsResponse"}));
    // In these operations the data goes as one plain string, whereas InsertKeszletBizonylat below
    // takes a list of records.
    for (const char* op : {"InsertRaktar", "UpdateRaktar", "InsertRaktarJelleg", "UpdateRaktarJelleg", "InsertMozgasnem",
                           "UpdateMozgasnem", "InsertMunkaszam", "UpdateMunkaszam"})
        EXPECT_EQ(Tagok(S, op).last(), QStringLiteral("Adatok string")) << op;
    EXPECT_EQ(Tagok(S, "InsertKeszletBizonylat").last(), QStringLiteral("Adatok TKeszletBizonylatRemotable[]"));
    EXPECT_EQ(Tagok(S, "TKeszletBizonylatIDRemotable").first(), QStringLiteral("id string"));
    EXPECT_EQ(Tagok(A, "StartSession2"), (QStringList{"L3sConn TConn", "TimeOut int"}));
    // The answer wrapper must be registered even though it has no members; Tagok would otherwise
    // have no type to read.
    EXPECT_EQ(Tagok(A, "UpdateFelhasznaloJelszoResponse"), QStringList());
    EXPECT_EQ(A.Operations.size(), 18);
    // The second installation's copy declares the same contract.
    for (const auto& [first, second] :
         {std::pair{&A, &DodezProxyk::Virel_IL3sInterfaceSOAPServer()},
          std::pair{&K, &DodezProxyk::Virel_IL3sInterfaceSOAPServer_Kozos()}}) {
        EXPECT_EQ(first->Namespace, second->Namespace);
        ASSERT_EQ(first->Operations.size(), second->Operations.size());
        ASSERT_EQ(first->Types.size(), second->Types.size());
        // The sizes were compared first, so finding each name of the first map in the second is
        // enough to prove that both hold the same types.
        for (const auto& [name, t] : first->Types) {
            const TSoapTypeReg* o = second->Type(name);
            ASSERT_TRUE(o) << name.toStdString();
            EXPECT_EQ(o->Namespace, t.Namespace);
            EXPECT_EQ(Tagok(*first, name.toLatin1().constData()), Tagok(*second, name.toLatin1().constData()));
        }
    }
}

TEST(DodezProxyk, EnvelopesOfTheCalledOperations)
{
    // The ampersand in the password makes the golden file show that values are escaped when the
    // envelope is written.
    DodezProxyk::TConn conn{QStringLiteral("KORAVEX_CEG"), QStringLiteral("TERVIX"), QStringLiteral("t&tok")};
    TSoapRecord start;
    start.SetRecord(QStringLiteral("L3sConn"), conn.Record());
    TSoapRecord ugyfel;
    ugyfel.Set(QStringLiteral("SessionID"), QStringLiteral("SESS-1"));
    ugyfel.SetRecord(QStringLiteral("Conn"), conn.Record());
    ugyfel.Set(QStringLiteral("Mezo"), QStringLiteral("UPPER(MEGNEVEZES)"));
    // The value is given already escaped, with the backslash before the underscore and a closing
    // percent sign for a prefix search, because a record is written as it stands and the escaping
    // belongs to the search methods.
    ugyfel.Set(QStringLiteral("Ertek"), QStringLiteral("KOV\\_ACS%"));
    DodezProxyk::TKeszletBizonylatRemotable b;
    b.Hivszam = QStringLiteral("AB-12/3");
    b.MTip = QStringLiteral("2");
    // Two lines with different fields filled, the first only a quantity and the second only a
    // code, so the golden file also fixes how unset members are written. The quantity uses a
    // decimal comma.
    b.Tetelek = {DodezProxyk::TKeszletBizonylatTetelRemotable(), DodezProxyk::TKeszletBizonylatTetelRemotable()};
    b.Tetelek[0].Db = QStringLiteral("2,5");
    b.Tetelek[1].Kod1 = QStringLiteral("TK-55");
    TSoapRecord insert;
    insert.Set(QStringLiteral("SessionID"), QStringLiteral("SESS-1"));
    insert.SetRecord(QStringLiteral("Conn"), conn.Record());
    insert.SetList(QStringLiteral("Adatok"), {b.Record()});
    TSoapRecord fetch;
    fetch.Set(QStringLiteral("SessionID"), QStringLiteral("SESS-1"));
    fetch.Set(QStringLiteral("TransID"), QStringLiteral("9"));
    fetch.Set(QStringLiteral("Size"), QStringLiteral("50"));
    struct TCase {
        const TSoapInterfaceReg& I;
        const char* Op;
        TSoapRecord Req;
        const char* File;
    };
    const TCase cases[] = {
        {DodezProxyk::IL3sInterfaceSOAPServer(), "StartSession", start, "dodez_startsession.xml"},
        {DodezProxyk::IL3sInterfaceSOAPServer_Ugyfel(), "GetUgyfelek", ugyfel, "dodez_getugyfelek.xml"},
        {DodezProxyk::IL3sInterfaceSOAPServer_Keszlet(), "InsertKeszletBizonylat", insert,
         "dodez_insertkeszletbizonylat.xml"},
        {DodezProxyk::IL3sInterfaceSOAPServer_Cikk(), "FetchCikkek", fetch, "dodez_fetchcikkek.xml"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Op);
        // The bytes are compared with the golden file and then checked with the same encoding
        // rules the test server applies, so a golden file renewed with a wrong type would still
        // fail here.
        const QByteArray bytes = soapregistry::WriteRequest(c.I, QString::fromLatin1(c.Op), c.Req).ToBytes();
        tvxtest::ExpectGolden(Golden(c.File), bytes);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_buffer(bytes.constData(), size_t(bytes.size())));
        pugi::xml_node op = doc.document_element().child("s:Body").first_child();
        EXPECT_EQ(dodeztest::KodolasiHiba(op), QString());
    }
}

TEST(DodezProxyk, ListAnswersWithoutRowsAreEmpty)
{
    struct TCase {
        const char* Name;
        const char* Data;
        QStringList Ids;
    };
    // In four of the five cases something that belongs to a row or the list is absent or nil, or
    // no case of it exists at all; a nil item must be left out rather than become a row with an
    // empty ID.
    const TCase cases[] = {
        {"missing", "", {}},
        {"nil", "<Data xsi:nil=\"true\"/>", {}},
        {"empty array", "<Data xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:TRaktarRemotable[0]\"/>", {}},
        {"nil item", "<Data><item xsi:nil=\"true\"/><item><ID>4</ID></item></Data>", {QStringLiteral("4")}},
        {"two rows", "<Data><item><ID>4</ID></item><item><ID>5</ID><Kod>R5</Kod></item></Data>",
         {QStringLiteral("4"), QStringLiteral("5")}},
    };
    const TSoapInterfaceReg& S = DodezProxyk::IL3sInterfaceSOAPServer_Keszlet();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray env = dodeztest::Boritek(S.Namespace, QStringLiteral("GetRaktarak"),
                                                  QStringLiteral("<Msg/>") + QString::fromLatin1(c.Data));
        TSoapAnswer a;
        // pugixml nodes are only handles into their document, so the answer has to own the
        // document for as long as Body is read.
        a.Doc = std::make_unique<pugi::xml_document>();
        ASSERT_TRUE(a.Doc->load_buffer(env.constData(), size_t(env.size())));
        a.Body = soapxml::Child(a.Doc->document_element(), "Body");
        const TSoapRecord ret = soapregistry::ReadResponse(S, QStringLiteral("GetRaktarak"), a).Record(QStringLiteral("return"));
        QStringList ids;
        for (const TSoapRecord& r : DodezProxyk::ListaSorok(ret))
            ids << r.Text(QStringLiteral("ID"));
        EXPECT_EQ(ids, c.Ids);
    }
}

class DodezKapcsolat : public dodeztest::DodezSuite {
protected:
    // Every file under the log folder.
    QStringList Fajlok()
    {
        // The directory iterator promises no order, so the list is sorted to give the same result
        // on each run.
        QStringList s;
        QDirIterator it(FLog.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            s << it.next();
        s.sort();
        return s;
    }
};

TEST_F(DodezKapcsolat, SettingsNormaliseTheMovementKindsAndKeepPasswordsProtected)
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    // Commas and line breaks both separate. From this text 3 and 7 remain: "x" is no number, and
    // -2 and 0 are not positive. That -2 is dropped and not turned into 2 is checked by
    // MozgasFeladando(2) below.
    o->WriteText(QStringLiteral("KV.Dodez.KeszletMozgasok"), QStringLiteral(" 3, x ,-2\r\n 7 ,0"));
    TDodez_Kapcsolodasi_Info i;
    i.LoadFromDB();
    EXPECT_EQ(i.KeszletMozgasok, QStringLiteral("3,7"));
    // The customer service lives under the common server's path by default,
    // while its namespace names its own interface.
    EXPECT_EQ(i.UgyfelURI, QStringLiteral("/L3sInterfaceSOAPServer_Kozos/soap/IL3sInterfaceSOAPServer_Ugyfel"));
    EXPECT_TRUE(DodezProxyk::IL3sInterfaceSOAPServer_Ugyfel().Namespace.endsWith(QStringLiteral("_Ugyfel")));
    EXPECT_TRUE(i.MozgasFeladando(7));
    EXPECT_FALSE(i.MozgasFeladando(2));
    EXPECT_EQ(i.DbPwd, QString::fromLatin1(RendszerJelszo));
    EXPECT_EQ(i.ConDBPwd, QString::fromUtf8(CegJelszo));
    // Read from the option table itself, because the loaded settings hold the decoded passwords
    // and would look the same if plain text had been stored.
    EXPECT_TRUE(MailSecret::IsProtected(o->ReadText(QStringLiteral("KV.Dodez.DBPwd"), QString())));
    EXPECT_TRUE(MailSecret::IsProtected(o->ReadText(QStringLiteral("KV.Dodez.ConDBPwd"), QString())));
    // A value stored earlier in plain text is read as it stands.
    o->WriteText(QStringLiteral("KV.Dodez.DBPwd"), QStringLiteral("regi-sima"));
    i.LoadFromDB();
    EXPECT_EQ(i.DbPwd, QStringLiteral("regi-sima"));
    // The three values are movement, store and register in this order, as the three option reads
    // below show: FM, R9 and IK. The register's option name uses the single letter F, the other
    // two the full word.
    i.Mozgasok[tlm_Fogyas] = {QStringLiteral("FM"), QStringLiteral("R9"), QStringLiteral("IK")};
    i.KeszletMozgasok.clear();
    i.SaveToDB();
    EXPECT_EQ(o->ReadText(QStringLiteral("KV.Dodez.Keszlet_F_IktatoKonyv"), QString()), QStringLiteral("IK"));
    EXPECT_EQ(o->ReadText(QStringLiteral("KV.Dodez.Keszlet_Fogyas_Mozgas"), QString()), QStringLiteral("FM"));
    EXPECT_EQ(o->ReadText(QStringLiteral("KV.Dodez.Keszlet_Fogyas_Raktar_Kod"), QString()), QStringLiteral("R9"));
    // The default is "?", so an empty result proves that the option was stored as empty and is not
    // merely missing.
    EXPECT_EQ(o->ReadText(QStringLiteral("KV.Dodez.KeszletMozgasok"), QStringLiteral("?")), QString());
    EXPECT_EQ(o->ReadText(QStringLiteral("KV.Dodez.CondDBAlias"), QString()), QStringLiteral("KORAVEX_CEG"));
}

TEST_F(DodezKapcsolat, FacadeOpensTheSessionOnceAndClosesEverything)
{
    TDodez_Kapcsolat k;
    k.Kapcsolat_Infok_Betoltese();
    k.Kapcsolat_Nyitasa();
    // The order is fixed: the session must exist before the company database can be bound to it,
    // and the server refuses data calls until that is done. The warning behaviour is set last,
    // before the first data call.
    EXPECT_EQ(FServer.Muveletek(), (QStringList{"StartSession", "InitPldDB", "SetWarningBehavior"}));
    const QList<dodeztest::THivas> h = FServer.Hivasok();
    EXPECT_EQ(h[0].Parameterek.value(QStringLiteral("L3sConn.DBAlias")), QStringLiteral("qelt_koravex_Dodez3s"));
    EXPECT_EQ(h[1].Parameterek.value(QStringLiteral("ConnPld.DBAlias")), QStringLiteral("KORAVEX_CEG"));
    EXPECT_EQ(h[2].Parameterek.value(QStringLiteral("WB")), QStringLiteral("E"));
    EXPECT_EQ(k.AlapKapcs()->SessionID(), QStringLiteral("SESS-1"));
    // Opening an open link must do nothing. A further StartSession would leave the first session
    // open on the server, and the count would be above three.
    k.Kapcsolat_Nyitasa();
    EXPECT_EQ(FServer.Hivasok().size(), 3);
    // Every data connection works in the session with the company login.
    TClientDataSet ds;
    k.KeszletKapcs()->Mozgasok_Lekerese(&ds);
    k.CikkKapcs()->CikkCsoportok_Lekerese(&ds);
    k.KozosKapcs()->Mertekegyseg_Keresese(5, &ds);
    k.UgyfelKapcs()->Partner_Filter(QStringLiteral("KOD"), QStringLiteral("X"), true, &ds);
    // The first three calls are the opening, which carry their logins under other names, so they
    // are skipped. The data calls must repeat both the session id and the company login, as the
    // server checks them on each one.
    for (const dodeztest::THivas& c : FServer.Hivasok().mid(3)) {
        EXPECT_EQ(c.Parameterek.value(QStringLiteral("SessionID")), QStringLiteral("SESS-1")) << c.Muvelet.toStdString();
        EXPECT_EQ(c.Parameterek.value(QStringLiteral("Conn.DBUser")), QStringLiteral("TERVIX"));
    }
    // Clearing the record first makes CloseSession the only call left to see, which also shows
    // that closing sends nothing else.
    FServer.Torles();
    k.Kapcsolat_Zarasa();
    EXPECT_EQ(FServer.Muveletek(), QStringList{QStringLiteral("CloseSession")});
    EXPECT_EQ(FServer.NyitottMunkamenetek(), 0);
    EXPECT_FALSE(k.Kapcsolodott());
    EXPECT_EQ(k.AlapKapcs()->GetSessionID(), QString());
    // After closing, the connections must raise instead of calling with an empty session id, which
    // the server would answer with an unknown session fault.
    EXPECT_THROW(k.KeszletKapcs()->Mozgasok_Lekerese(&ds), Exception);
    EXPECT_THROW(k.UgyfelKapcs()->Partner_Filter(QStringLiteral("KOD"), QStringLiteral("X"), true, &ds), Exception);

    // Only the customer service.
    TDodez_Kapcsolat u;
    // Set before the settings are loaded and the link is opened; from then on the customer
    // connection works, while the stock and item connections raise as if they were closed.
    u.SetCsakUgyfelInterfesztNyisson(true);
    u.Kapcsolat_Infok_Betoltese();
    u.Kapcsolat_Nyitasa();
    u.UgyfelKapcs()->Partner_Filter(QStringLiteral("KOD"), QStringLiteral("X"), true, &ds);
    EXPECT_THROW(u.KeszletKapcs()->Mozgasok_Lekerese(&ds), Exception);
    EXPECT_THROW(u.CikkKapcs()->CikkCsoportok_Lekerese(&ds), Exception);
}

TEST_F(DodezKapcsolat, NoBaseAddressNoConnection)
{
    GlobalOpcioTabla()->WriteText(QStringLiteral("KV.Dodez.AlapURL"), QString());
    TDodez_Kapcsolat k;
    try {
        // Nothing was loaded into this link yet, so the message about missing settings is
        // expected. Further down the settings are loaded but the address in them is empty, which
        // must raise too.
        k.Kapcsolat_Nyitasa();
        FAIL() << "opened without settings";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A Dodez kapcsolódási információk nem kerültek inicializálásra vagy betöltésre!"));
    }
    k.Kapcsolat_Infok_Betoltese();
    EXPECT_THROW(k.Kapcsolat_Nyitasa(), Exception);
    // A plain http address is refused by the transport.
    GlobalOpcioTabla()->WriteText(QStringLiteral("KV.Dodez.AlapURL"), QStringLiteral("http://127.0.0.1:9"));
    k.Kapcsolat_Infok_Betoltese();
    EXPECT_THROW(k.Kapcsolat_Nyitasa(), Exception);
    // The factory offers no WSDL form and no built-in endpoint.
    EXPECT_THROW(DodezProxyk::Proxy(DodezProxyk::IL3sInterfaceSOAPServer(), true, FServer.AlapURL(), nullptr), Exception);
    EXPECT_THROW(DodezProxyk::Proxy(DodezProxyk::IL3sInterfaceSOAPServer(), false, QStringLiteral(" "), nullptr), Exception);
    // The server was running the whole time, so zero calls proves that the refusals above came
    // before any request was sent.
    EXPECT_EQ(FServer.Hivasok().size(), 0);
}

TEST_F(DodezKapcsolat, PackageFilesMaskThePasswordsAndFailedOpeningsDumpTheLastAnswer)
{
    {
        // The block ends the link's life without closing it by hand. Its destructor sends
        // CloseSession, which is why the count below expects five calls and so ten files.
        TDodez_Kapcsolat k;
        k.Kapcsolat_Infok_Betoltese();
        k.Kapcsolat_Nyitasa();
        TClientDataSet ds;
        k.CikkKapcs()->CikkCsoportok_Lekerese(&ds);
    }
    // Name of a package file: eight digits, an underscore, nine digits, two upper-case hex digits,
    // and then whether it was written before or after the call.
    const QRegularExpression nev(QStringLiteral("/\\d{8}_\\d{9}-[0-9A-F]{2}_DODEZ_(BEFORE|AFTER)_EXEC\\.xml\\.soapbin\\.log$"));
    QStringList csomagok;
    for (const QString& f : Fajlok())
        if (f.endsWith(QLatin1String(".soapbin.log")))
            csomagok << f;
    // StartSession, InitPldDB, SetWarningBehavior, GetCikkcsoportok, CloseSession: request and answer each.
    ASSERT_EQ(csomagok.size(), 10);
    bool maszkolt = false;
    for (const QString& f : csomagok) {
        EXPECT_TRUE(nev.match(f).hasMatch()) << f.toStdString();
        // The files hold business data, so neither the group nor others may read them. The
        // expected value is the empty set of the two flags.
        EXPECT_EQ(QFile(f).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        maszkolt |= file.readAll().contains("<DBPassword xsi:type=\"xsd:string\">********</DBPassword>");
    }
    EXPECT_TRUE(maszkolt);

    // The opening fails after an answer arrived that never reached the after-step.
    FServer.Hibak[QStringLiteral("InitPldDB")] = QStringLiteral("Adatbázis nem érhető el: ") + QString::fromUtf8(CegJelszo);
    TDodez_Kapcsolat k;
    k.Kapcsolat_Infok_Betoltese();
    try {
        k.Kapcsolat_Nyitasa();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Kapcsolódási hiba: Dodez SOAP DB inicializálási hiba: ")))
            << e.Message().toStdString();
    }
    QStringList dump;
    for (const QString& f : Fajlok())
        if (f.endsWith(QLatin1String("_DODEZ_RECEIVED.RECSTM.soapbin.log")))
            dump << f;
    ASSERT_EQ(dump.size(), 1);
    QFile d(dump.first());
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    // In the raw answer the password stands in its escaped form, since Hiba escapes the text.
    // Finding the mask right after the message shows that this form was recognised.
    EXPECT_TRUE(d.readAll().contains("Adatbázis nem érhető el: ********"));

    // A refused login reached the after-step: nothing more is dumped.
    FServer.Hibak.clear();
    // Written as plain text on purpose: the setting is read as it stands, and the server refuses
    // the login with a filled Msg and no fault, so the answer is processed in the normal way.
    GlobalOpcioTabla()->WriteText(QStringLiteral("KV.Dodez.DBPwd"), QStringLiteral("rossz-jelszo"));
    k.Kapcsolat_Infok_Betoltese();
    try {
        k.Kapcsolat_Nyitasa();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Kapcsolódási hiba: Dodez SOAP DB inicializálási hiba: Hibás bejelentkezés"));
    }
    int dumps = 0;
    for (const QString& f : Fajlok())
        dumps += f.contains(QLatin1String("DODEZ_RECEIVED"));
    // Still the single dump from the failed InitPldDB. A second one would mean that answers
    // already handled are dumped again.
    EXPECT_EQ(dumps, 1);

    // No password in any file of the log folder, the application log included.
    TervixNaplo::NaploPufferbeIs(false, true);
    for (const QString& f : Fajlok()) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray b = file.readAll();
        // The company password is looked for both raw and escaped, since an envelope holds the
        // second form and a log message may hold the first.
        for (const QByteArray& secret : {QByteArray(RendszerJelszo), QByteArray(CegJelszo),
                                         QString::fromUtf8(CegJelszo).toHtmlEscaped().toUtf8(), QByteArray("rossz-jelszo")})
            EXPECT_FALSE(b.contains(secret)) << f.toStdString() << " holds " << secret.constData();
    }
}

// A list above the platform's 8 MiB arrives whole under the link's own limit
// (256 MiB unless the option sets it); an answer above the set limit is
// refused with the transport's message.
TEST_F(DodezKapcsolat, ListDownloadsHaveTheLinksOwnAnswerLimit)
{
    // Codes are 40 characters long: "U", six digits and 33 filler characters. With its tags a row
    // takes about 260 bytes, so 45000 rows make roughly 11 MiB, which is above 8 MiB and above the
    // 5 MiB limit set further down.
    for (int i = 0; i < 45000; ++i)
        FServer.Ugyfelek.insert(QStringLiteral("U%1").arg(i, 6, 10, QLatin1Char('0')) + QString(33, u'x'),
                                QString::number(1000 + i));
    // A new link for each download, because the limit is taken from the options while the settings
    // are loaded and the connection is opened.
    const auto Lekeres = [this](TClientDataSet& ds) {
        TDodez_Kapcsolat k;
        k.Kapcsolat_Infok_Betoltese();
        k.Kapcsolat_Nyitasa();
        k.UgyfelKapcs()->Partner_Filter(QStringLiteral("KOD"), QStringLiteral("U"), false, &ds);
    };
    TClientDataSet ds;
    Lekeres(ds);
    EXPECT_EQ(ds.RecordCount(), 45000);
    GlobalOpcioTabla()->WriteInt(QStringLiteral("KV.Dodez.MaxValaszMB"), 5);
    // Both the option and the static limit are put back, since the static outlives this test and
    // later downloads would be cut at 5 MiB. The guard also runs when FAIL leaves the function
    // early.
    TRestoreGuard vissza([] {
        GlobalOpcioTabla()->WriteInt(QStringLiteral("KV.Dodez.MaxValaszMB"), 256);
        Dodez_AlapKapcsolat::MaxValaszBajt() = 256LL * 1024 * 1024;
    });
    try {
        Lekeres(ds);
        FAIL();
    } catch (const Exception& x) {
        // 5 MiB is 5 * 1024 * 1024 = 5242880 bytes, the number the message has to name.
        EXPECT_TRUE(x.Message().contains(QStringLiteral("A szolgáltatás válasza nagyobb a megengedett 5242880 bájtnál")))
            << x.Message().toStdString();
    }
}

TEST_F(DodezKapcsolat, SearchesEscapeTheValueAndTakeOnlyKnownFields)
{
    FServer.Ugyfelek = {{QStringLiteral("ABC"), QStringLiteral("41")}, {QStringLiteral("ABCD"), QStringLiteral("42")}};
    FServer.Cikkek[QStringLiteral("AB_C")] = {QStringLiteral("77"), QStringLiteral("Karton"), {QStringLiteral("5")}};
    TDodez_Kapcsolat k;
    k.Kapcsolat_Infok_Betoltese();
    k.Kapcsolat_Nyitasa();
    struct TCase {
        const char* Mezo;
        const char* Ertek;
        bool Pontos;
        const char* Kuldott;
        int Sorok;
    };
    // The flag chooses between an exact search and a prefix search. ABC as a prefix finds ABC and
    // ABCD, and exactly only ABC. In "12-3%" the percent sign was typed by the user, so it goes
    // out escaped and does not widen an exact search.
    for (const TCase c : {TCase{"KOD", "ABC", false, "ABC%", 2}, TCase{"KOD", "ABC", true, "ABC", 1},
                          TCase{"ADOSZAM", "12-3%", true, "12\\-3\\%", 0}, TCase{"UPPER(MEGNEVEZES)", "A_B", false, "A\\_B%", 0}}) {
        SCOPED_TRACE(c.Ertek);
        FServer.Torles();
        TClientDataSet ds;
        k.UgyfelKapcs()->Partner_Filter(QString::fromLatin1(c.Mezo), QString::fromLatin1(c.Ertek), c.Pontos, &ds);
        ASSERT_EQ(FServer.Hivasok().size(), 1);
        EXPECT_EQ(FServer.Hivasok()[0].Parameterek.value(QStringLiteral("Mezo")), QString::fromLatin1(c.Mezo));
        EXPECT_EQ(FServer.Hivasok()[0].Parameterek.value(QStringLiteral("Ertek")), QString::fromLatin1(c.Kuldott));
        EXPECT_EQ(ds.RecordCount(), c.Sorok);
    }
    FServer.Torles();
    TClientDataSet ds;
    // The field name is part of the search expression and cannot be escaped like a value, so a
    // name outside the known ones raises before anything is sent.
    EXPECT_THROW(k.UgyfelKapcs()->Partner_Filter(QStringLiteral("KOD) OR (1=1"), QStringLiteral("A"), true, &ds), Exception);
    EXPECT_EQ(FServer.Hivasok().size(), 0);
    QString id;
    k.UgyfelKapcs()->Ugyfel_ID_Dodez_Kodbol(QStringLiteral("ABCD"), id);
    EXPECT_EQ(id, QStringLiteral("42"));
    // The variable still holds 42 from the look-up before, so an empty result shows that a miss
    // clears it. Otherwise a caller could go on with another customer's id.
    k.UgyfelKapcs()->Ugyfel_ID_Dodez_Kodbol(QStringLiteral("NINCS"), id);
    EXPECT_EQ(id, QString());
    // The prepared answer is a successful reply with a filled Msg and no rows. It must raise with
    // the server's text and not pass for an empty list.
    FServer.Valaszok[QStringLiteral("GetUgyfelek")] = dodeztest::Mezok({{"Msg", QStringLiteral("Zárolt")}});
    try {
        k.UgyfelKapcs()->Partner_Filter(QStringLiteral("KOD"), QStringLiteral("A"), true, &ds);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ügyfél lekérési hiba: Zárolt"));
    }
    // Items: the escaped code with "%", and the units with their numbers.
    FServer.Torles();
    k.CikkKapcs()->Cikk_Keresese(QStringLiteral("AB_"), true, QVariant(), &ds);
    EXPECT_EQ(FServer.Hivasok()[0].Parameterek.value(QStringLiteral("Ertek")), QStringLiteral("AB\\_%"));
    // The server returns this row only for a search by item id, as no item has the code 77. Its
    // factor arrives as "1,5" and must become the number 1.5 whatever the decimal sign of the
    // machine.
    k.CikkKapcs()->Cikk_MertekEgysegek(77, &ds);
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Szorzo"))->AsFloat(), 1.5);
    EXPECT_TRUE(ds.ReadOnly());
    // Starts with a value, so that the empty result proves the miss overwrote it.
    QString raktar = QStringLiteral("x");
    k.KeszletKapcs()->Raktar_ID_Kodbol(QStringLiteral("NINCS"), raktar);
    EXPECT_EQ(raktar, QString());
}

TEST_F(DodezKapcsolat, CommonListSearchesSendTheirFieldsAndValues)
{
    TDodez_Kapcsolat k;
    k.Kapcsolat_Infok_Betoltese();
    k.Kapcsolat_Nyitasa();
    TDodez_KozosKapcsolat* c = k.KozosKapcs();
    TClientDataSet ds;
    struct TCase {
        const char* Nev;
        std::function<void()> Hivas;
        const char* Muvelet;
        const char* Mezo;
        const char* Ertek;
    };
    // The server has no data for these operations and answers with zero rows. What is checked is
    // therefore the field and value sent, and that a look-up without a hit returns false or
    // raises.
    const TCase cases[] = {
        {"account, no value, like", [&] { c->Szamlaszam_Keresese(QStringLiteral("12"), QVariant(), true, 0, &ds); },
         "GetSzamlak", "fkisz_id|", "12|%"},
        {"account by name", [&] { c->Szamlaszam_Keresese(QStringLiteral("12"), QStringLiteral("Anyag_"), false, 1, &ds); },
         "GetSzamlak", "fkisz_id|Szlanev", "12|Anyag\\_"},
        {"qualification by name, no value", [&] { c->UTK_Minosites_Keresese(QVariant(), true, QVariant(), true, &ds); },
         "GetMinositesek", "", ""},
        {"qualification by code", [&] { c->UTK_Minosites_Keresese(QStringLiteral("K1"), true, QVariant(), false, &ds); },
         "GetMinositesek", "KOD", "K1%"},
        {"qualification by group", [&] { c->UTK_Minosites_Keresese(QVariant(), false, 4, false, &ds); },
         "GetMinositesek", "CSOP_ID", "4"},
        {"qualification look-up", [&] { QString m; EXPECT_FALSE(c->UTK_Minosites_Lekerese(QStringLiteral("ab-1"), m)); },
         "GetMinositesek", "kod", "ABV1"},
        {"period of a date", [&] { EXPECT_THROW(c->FKISZ_ID_From_ErvDatum(QDate(2026, 3, 9)), Exception); },
         "GetIdoszakok", "datum", "2026.03.09"},
    };
    for (const TCase& t : cases) {
        SCOPED_TRACE(t.Nev);
        // The record is cleared for each case, so exactly one call must follow; a search that
        // asked twice or not at all fails at the count.
        FServer.Torles();
        t.Hivas();
        ASSERT_EQ(FServer.Hivasok().size(), 1);
        const dodeztest::THivas h = FServer.Hivasok().first();
        EXPECT_EQ(h.Muvelet, QString::fromLatin1(t.Muvelet));
        EXPECT_EQ(h.Parameterek.value(QStringLiteral("Mezo")), QString::fromLatin1(t.Mezo));
        EXPECT_EQ(h.Parameterek.value(QStringLiteral("Ertek")), QString::fromLatin1(t.Ertek));
    }
    // Only the text is checked here. That the call raises at all was already required by the last
    // case of the table, so a missing exception does not go unnoticed.
    try {
        c->FKISZ_ID_From_ErvDatum(QDate(2026, 3, 9));
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Hiba az érvényességi azonosító kinyerésében!"));
    }
}

// ---- posting

class DodezFeladas : public DodezKapcsolat {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since it creates the settings that point at the test
        // server; the lines after it add the posting options and the rows.
        DodezKapcsolat::SetUp();
        Db().Truncate({QStringLiteral("bizal"), QStringLiteral("bizfo"), QStringLiteral("idegencikk")});
        TPgConnection* c = Conn();
        c->ExecSQL(QStringLiteral("delete from mozgas where kod between 11 and 15"));
        // The direction decides how a voucher is posted: 11 takes from stock, 12 is a purchase, 13
        // has direction 0 and cannot be posted, 14 adds to stock without a purchase, and 15 is
        // left out of the chosen kinds below.
        c->ExecSQL(QStringLiteral("insert into mozgas (kod, keszletmod, nev, beszerzes) values (11, -1, 'Táska felhasználás', "
                                  "false), (12, 1, 'Beszerzés', true), (13, 0, 'Átsorolás', false), (14, 1, 'Megtakarítás', "
                                  "false), (15, 1, 'Nem feladott', false)"));
        c->ExecSQL(QStringLiteral("delete from cikk where kod in (501, 502)"));
        c->ExecSQL(QStringLiteral("insert into cikk (kod, cikkszam, me) values (501, 'P-100', 'ív'), (502, 'P-200', 'db')"));
        // The partner's own item numbers link the two systems. Partner 77 is also written to the
        // PartnerKod option below, so item 501 is looked up on the server as DZ-100.
        c->ExecSQL(QStringLiteral("insert into idegencikk (cikk, partner, cikkszam) values (501, 77, 'DZ-100'), (502, 77, 'DZ-200')"));
        c->ExecSQL(QStringLiteral("delete from taska where szam = 9001"));
        // Written in lower case with blanks, so the posting has to normalise both codes. The order
        // number is longer than the text field of the voucher and must be cut.
        c->ExecSQL(QStringLiteral("insert into taska (szam, taskaszam, cikkszam, rendszam) values (9001, 'ab 12/3', 'tk 55', "
                                  "'R-2026-0042 hosszú rendszám szöveg')"));
        c->ExecSQL(QStringLiteral("delete from partner where code in (61, 62)"));
        // The customer code has blanks around it and is in lower case, while the server knows only
        // ABCD. Partner 62 has no code at all, for the refusal test.
        c->ExecSQL(QStringLiteral("insert into partner (code, company, dodez_ugyfel_kod) values (61, 'Szállító Kft.', ' abcd '), "
                                  "(62, 'Kód nélkül', null)"));
        Bizonylat(7001, 11, 9001, 0, QString());
        // Three lines of the same item, so the posting has to keep them as separate lines while
        // naming the item only once in its log.
        for (int i = 0; i < 3; ++i)
            c->ExecSQL(QStringLiteral("insert into bizal (kod, cikk, mennyiseg, ertek) values (7001, 501, 2.5, 10)"));
        GlobalOpcioTabla()->WriteInt(QStringLiteral("KV.Dodez.PartnerKod"), 77);
        GlobalOpcioTabla()->WriteText(QStringLiteral("KV.Dodez.KeszletMozgasok"), QStringLiteral("11,12,13,14"));
        for (const char* k : {"Bevet", "Noveles", "Fogyas"}) {
            const QString w = QString::fromLatin1(k);
            // For Fogyas this gives the movement FOM, the store R-Fogyas and the register IKF; for
            // Bevet BEM, R-Bevet and IKB. The values differ between the kinds, so a mixed-up
            // setting shows in the envelope.
            GlobalOpcioTabla()->WriteText(QStringLiteral("KV.Dodez.Keszlet_") + w + QStringLiteral("_Mozgas"), w.left(2).toUpper() + QStringLiteral("M"));
            GlobalOpcioTabla()->WriteText(QStringLiteral("KV.Dodez.Keszlet_") + w + QStringLiteral("_Raktar_Kod"), QStringLiteral("R-") + w);
            GlobalOpcioTabla()->WriteText(QStringLiteral("KV.Dodez.Keszlet_") + w.left(1) + QStringLiteral("_IktatoKonyv"), QStringLiteral("IK") + w.left(1));
        }
        FServer.Raktarak = {{QStringLiteral("R-Bevet"), QStringLiteral("30")}, {QStringLiteral("R-Fogyas"), QStringLiteral("31")},
                            {QStringLiteral("R-Noveles"), QStringLiteral("32")}};
        FServer.Cikkek[QStringLiteral("DZ-100")] = {QStringLiteral("77"), QStringLiteral("Karton"), {QStringLiteral("5"), QStringLiteral("6")}};
        FServer.Cikkek[QStringLiteral("DZ-200")] = {QStringLiteral("78"), QStringLiteral("Doboz"), {QStringLiteral("5")}};
        FServer.Egysegek = {{QStringLiteral("5"), QStringLiteral("DB")}, {QStringLiteral("6"), QStringLiteral("IV")}};
        FServer.Ugyfelek = {{QStringLiteral("ABCD"), QStringLiteral("42")}};
    }
    void TearDown() override
    {
        // The read timeout is a static shared by the whole process. Without this reset, the 700 ms
        // of one test would apply to the tests after it.
        Dodez_AlapKapcsolat::OlvasasiIdokorlatMs() = 20000;
        DodezKapcsolat::TearDown();
    }
    void Bizonylat(int Kod, int Mozgas, int Taska, int Partner, const QString& Szallito)
    {
        // A zero for the job bag or the partner is stored as null through nullif. Quantity and
        // price are in the lines, which the tests insert themselves.
        Conn()->ExecSQL(QStringLiteral("insert into bizfo (kod, mozgas, taska, partner, szallito, datum, megjegyzes) values "
                                       "($1, $2, nullif($3, 0), nullif($4, 0), $5, '2026-12-18 10:30', 'Beérkezett papír, "
                                       "raklapon')"),
                        {Kod, Mozgas, Taska, Partner, Szallito});
    }
    // The results of one posting. ID starts at 0, so it can be told from the -1 of a refusal and
    // from a real voucher id.
    struct TEredmeny {
        int ID = 0;
        QString Hiba;
        QStringList Naplo;
    };
    TEredmeny Feladas(TDodez_KV_BizonylatFeladas_Kezelo& h, int Kod)
    {
        // An exception from the posting passes through and the collected values are lost with it,
        // so tests that expect one read the message from the exception.
        TEredmeny e;
        h.KeszletBizonylat_Feladasa(Kod, e.ID, e.Hiba, e.Naplo);
        return e;
    }
    QString Allapot(int Kod)
    {
        // Gives the state and the Dodez id joined by a colon: "feladva:5001" for a posted voucher,
        // "kuldes:" for one sent without a known answer, and "nincs" when there is no record.
        return Conn()
            ->QueryValue(QStringLiteral("select coalesce((select allapot || ':' || coalesce(dodez_biz_id::text, '') from "
                                        "dodez_bizonylat_feladas where bizfo_kod = $1), 'nincs')"),
                         {Kod})
            .toString();
    }
};

TEST_F(DodezFeladas, JobBagConsumptionIsPostedOnceWithItsCodes)
{
    TDodez_KV_BizonylatFeladas_Kezelo h;
    h.Dodez_Kapcsolat()->Kapcsolat_Nyitasa();
    // Removes the three opening calls, so the record holds only what the posting itself did.
    FServer.Torles();
    const TEredmeny e = Feladas(h, 7001);
    // The server numbers vouchers from 5000 plus its count, so the first one booked gets 5001.
    EXPECT_EQ(e.ID, 5001);
    EXPECT_EQ(e.Hiba, QString());
    // This compares a whole log line, so the item number must appear once although the voucher has
    // three lines with it.
    EXPECT_TRUE(e.Naplo.contains(QStringLiteral("Tervix cikkszámok: \"P-100\""))) << e.Naplo.join(u'\n').toStdString();
    EXPECT_TRUE(e.Naplo.join(u'\n').contains(QStringLiteral("A helyettesítés után használt mértékegység név: \"IV\".")));
    EXPECT_EQ(Allapot(7001), QStringLiteral("feladva:5001"));
    const QList<dodeztest::THivas> hivasok = FServer.Hivasok();
    // The insert must be the last call: store, item and unit have to be resolved to ids before the
    // voucher can be put together.
    ASSERT_EQ(hivasok.last().Muvelet, QStringLiteral("InsertKeszletBizonylat"));
    tvxtest::ExpectGolden(Golden("dodez_feladott_bizonylat.xml"), hivasok.last().Boritek);
    pugi::xml_document doc;
    const QByteArray& body = hivasok.last().Boritek;
    ASSERT_TRUE(doc.load_buffer(body.constData(), size_t(body.size())));
    pugi::xml_node b = doc.document_element().child("s:Body").first_child().child("Adatok").first_child();
    const auto T = [](pugi::xml_node n, const char* m) { return QString::fromUtf8(n.child(m).text().get()); };
    // The voucher's own number is the normalised job bag number: "ab 12/3" is upper-cased and its
    // blank becomes a hyphen, while the slash stays.
    EXPECT_EQ(T(b, "Hivszam"), QStringLiteral("AB-12/3"));
    EXPECT_EQ(T(b, "Ktrk_ID"), QStringLiteral("31"));
    EXPECT_EQ(T(b, "Konyvdat"), QStringLiteral("2026.12.18"));
    EXPECT_EQ(T(b, "MTip"), QStringLiteral("2"));
    EXPECT_EQ(T(b, "MNem"), QStringLiteral("FOM"));
    EXPECT_EQ(T(b, "Ikt_T_Kod"), QStringLiteral("IKF"));
    // The order number of the job bag, cut to its first 22 characters. The cut counts characters
    // and not bytes, so the accented letter before it counts as one.
    EXPECT_EQ(T(b, "Szoveg"), QStringLiteral("R-2026-0042 hosszú ren"));
    EXPECT_EQ(T(b, "Ugyf_ID"), QString());
    pugi::xml_node t = b.child("Tetelek").first_child();
    EXPECT_EQ(T(t, "KTFJ_ID"), QStringLiteral("77"));
    // Id 6 is the unit IV. The item's unit is written "ív" in the program's own table, so it is
    // matched after the substitution that the log line above reports.
    EXPECT_EQ(T(t, "Mert_ID"), QStringLiteral("6"));
    EXPECT_EQ(T(t, "Db"), QStringLiteral("2,5"));
    // A consumption carries no purchase price, although the line has a value of 10 in the table;
    // the purchase test further down expects the price to be sent.
    EXPECT_EQ(T(t, "BeszAr"), QStringLiteral("0"));
    EXPECT_EQ(T(t, "Kod1"), QStringLiteral("TK-55"));
    EXPECT_EQ(std::distance(b.child("Tetelek").begin(), b.child("Tetelek").end()), 3);

    // A second posting of the voucher is refused before anything is sent.
    FServer.Torles();
    const TEredmeny ujra = Feladas(h, 7001);
    EXPECT_EQ(ujra.ID, -1);
    EXPECT_TRUE(ujra.Hiba.startsWith(QStringLiteral("A bizonylat már fel lett adva"))) << ujra.Hiba.toStdString();
    // Zero calls means that the refusal came from the local record. Asking the server could not
    // prevent a second booking, since it books whatever it receives.
    EXPECT_EQ(FServer.Hivasok().size(), 0);
    EXPECT_EQ(FServer.Konyvelt(), 1);
    EXPECT_TRUE(Dodez_KV_Feladasok::BizonylatFeladva(7001));
}

TEST_F(DodezFeladas, VoucherWhoseAnswerIsLostIsBookedOnce)
{
    Dodez_AlapKapcsolat::OlvasasiIdokorlatMs() = 700;
    // The server books first and then waits 2000 ms, while the client gives up after 700 ms. That
    // is how an answer is lost although the work was done.
    FServer.Kesleltetes[QStringLiteral("InsertKeszletBizonylat")] = 2000;
    TDodez_KV_BizonylatFeladas_Kezelo h;
    h.Dodez_Kapcsolat()->Kapcsolat_Nyitasa();
    EXPECT_THROW(Feladas(h, 7001), ESoapError);
    EXPECT_EQ(FServer.Konyvelt(), 1);
    // The record was written before the call and stays in this state, as the client cannot know
    // whether the voucher was booked. It blocks further postings until the user releases it.
    EXPECT_EQ(Allapot(7001), QStringLiteral("kuldes:"));
    // Without the delay a second insert would succeed, so the unchanged count below can only come
    // from the record and not from another timeout.
    FServer.Kesleltetes.clear();
    const TEredmeny ujra = Feladas(h, 7001);
    EXPECT_EQ(ujra.ID, -1);
    EXPECT_FALSE(ujra.Hiba.isEmpty());
    EXPECT_EQ(FServer.Konyvelt(), 1);
}

// The user releases a voucher whose answer was lost, after the question that
// names it and asks for a look at the Dodez side; it is then posted again and
// booked once more. A posted voucher is not released; a "no" keeps the record.
TEST_F(DodezFeladas, LostAnswerReleasedByTheUserIsPostedAgainAndAPostedOneIsNot)
{
    Conn()->ExecSQL(QStringLiteral("update bizfo set szam = 'FB-2026/77' where kod = 7001"));
    Dodez_AlapKapcsolat::OlvasasiIdokorlatMs() = 700;
    FServer.Kesleltetes[QStringLiteral("InsertKeszletBizonylat")] = 2000;
    TDodez_KV_BizonylatFeladas_Kezelo h;
    h.Dodez_Kapcsolat()->Kapcsolat_Nyitasa();
    EXPECT_THROW(Feladas(h, 7001), ESoapError);
    EXPECT_EQ(Allapot(7001), QStringLiteral("kuldes:"));
    // The stand-in did book it, which the question's look at the Dodez side
    // is for; the posting after the release books it once more.
    FServer.Kesleltetes.clear();
    {
        // The script answers the dialogs it expects, each recognised by a part of its text, and Ok
        // reports whether they came as expected.
        TDialogScript script;
        script.Expect(QStringLiteral("A(z) FB-2026/77 (7001) bizonylat feladásának válasza nem érkezett meg"),
                      QStringLiteral("Nem"));
        EXPECT_FALSE(Dodez_KV_Feladasok::FeladasFeloldasa(7001));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Allapot(7001), QStringLiteral("kuldes:"));
    {
        TDialogScript script;
        script.Expect(QStringLiteral("ellenőrizze a Dodez oldalon"), QStringLiteral("Igen"));
        EXPECT_TRUE(Dodez_KV_Feladasok::FeladasFeloldasa(7001));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // Releasing deletes the record instead of changing its state, so to the next posting the
    // voucher looks as if it had never been sent.
    EXPECT_EQ(Allapot(7001), QStringLiteral("nincs"));
    // Read from the log kept in memory, which the fixture's buffering switched on. The line has to
    // name the voucher, the user and the time, because the release may lead to a second booking.
    const QString naplo = TervixNaplo::NaploMemoriaLista().join(u'\n');
    EXPECT_TRUE(naplo.contains(QRegularExpression(QStringLiteral(
        "Dodez feladás feloldva: bizonylat FB-2026/77 \\(7001\\), felhasználó: Teszt Dóra \\(951\\), időpont: "
        "\\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d"))))
        << naplo.toStdString();
    const int konyvelt = FServer.Konyvelt();
    const TEredmeny e = Feladas(h, 7001);
    // The lost voucher was booked as 5001, so with a count of 1 the new one must get 5000 + 1 + 1
    // = 5002.
    EXPECT_EQ(e.ID, 5000 + konyvelt + 1);
    EXPECT_EQ(FServer.Konyvelt(), konyvelt + 1);
    EXPECT_EQ(Allapot(7001), QStringLiteral("feladva:%1").arg(e.ID));
    // Posted: refused without a question; the record stays.
    TDialogScript none;
    try {
        Dodez_KV_Feladasok::FeladasFeloldasa(7001);
        FAIL();
    } catch (const Exception& x) {
        EXPECT_EQ(x.Message(), QStringLiteral("A(z) FB-2026/77 (7001) bizonylat fel lett adva a Dodez rendszerbe (Dodez "
                                              "azonosító: %1), a feladása nem oldható fel!")
                                   .arg(e.ID));
    }
    EXPECT_TRUE(none.Ok()) << none.Report().toStdString();
    EXPECT_EQ(Allapot(7001), QStringLiteral("feladva:%1").arg(e.ID));
    // A voucher without a posting record has nothing to release, and this raises as well.
    EXPECT_THROW(Dodez_KV_Feladasok::FeladasFeloldasa(7999), Exception);
}

// Identifiers of Dodez's answers that are no number are refused naming their
// field; an unknown customer code and a unit Dodez does not have end the
// posting before anything is sent; a voucher id that is no number raises the
// conversion error with the record kept as posted.
// The settings window lists the vouchers whose answer was lost, not the
// posted ones; "Feladás feloldása" releases the chosen one after the
// question, and the voucher is then posted again and booked once.
TEST_F(DodezFeladas, TheSettingsWindowReleasesAVoucherWhoseAnswerWasLost)
{
    Conn()->ExecSQL(QStringLiteral("update bizfo set szam = 'FB-2026/77' where kod = 7001"));
    Bizonylat(7002, 11, 9001, 0, QString());
    Conn()->ExecSQL(QStringLiteral("update bizfo set szam = 'FB-2026/78' where kod = 7002"));
    // The records are written directly, so nothing was ever booked on the server for them. One is
    // posted and one is waiting, and the list must show only the second.
    Conn()->ExecSQL(QStringLiteral("insert into dodez_bizonylat_feladas (bizfo_kod, allapot, dodez_biz_id) values"
                                   " (7002, 'feladva', 4321), (7001, 'kuldes', null)"));
    std::unique_ptr<Tfrm_KVDodezOpciok> f(CreateForm<Tfrm_KVDodezOpciok>(nullptr));
    f->Prepare();
    // Walks the list and then returns to its first row, because the release button works on the
    // current row and must not be left standing at the end.
    const auto lista = [&f] {
        QStringList l;
        for (f->q_Megszakadt->First(); !f->q_Megszakadt->Eof(); f->q_Megszakadt->Next())
            l << f->q_Megszakadt->FieldByName(QStringLiteral("szam"))->AsString();
        f->q_Megszakadt->First();
        return l;
    };
    EXPECT_EQ(lista(), QStringList{QStringLiteral("FB-2026/77")});
    ASSERT_TRUE(f->btnFeloldas->isEnabled());
    {
        TDialogScript s;
        s.Expect(QStringLiteral("A(z) FB-2026/77 (7001) bizonylat feladásának válasza nem érkezett meg"), QStringLiteral("Nem"));
        f->btnFeloldas->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Allapot(7001), QStringLiteral("kuldes:"));
    // After a "no" the voucher must still be listed and its record unchanged, so that the user can
    // decide again later.
    EXPECT_EQ(lista(), QStringList{QStringLiteral("FB-2026/77")});
    {
        TDialogScript s;
        s.Expect(QStringLiteral("ellenőrizze a Dodez oldalon"), QStringLiteral("Igen"));
        f->btnFeloldas->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Allapot(7001), QStringLiteral("nincs"));
    EXPECT_EQ(Allapot(7002), QStringLiteral("feladva:4321"));
    EXPECT_EQ(lista(), QStringList());
    // With an empty list there is no current row to release, so the button has to be disabled
    // right after the last one is gone.
    EXPECT_FALSE(f->btnFeloldas->isEnabled());
    TDodez_KV_BizonylatFeladas_Kezelo h;
    h.Dodez_Kapcsolat()->Kapcsolat_Nyitasa();
    const int elotte = FServer.Konyvelt();
    const TEredmeny e = Feladas(h, 7001);
    EXPECT_GT(e.ID, 0) << e.Hiba.toStdString();
    EXPECT_EQ(FServer.Konyvelt(), elotte + 1);
    EXPECT_EQ(Allapot(7001), QStringLiteral("feladva:%1").arg(e.ID));
}

TEST_F(DodezFeladas, AnswersThatDoNotConvertAndUnknownCustomersAndUnits)
{
    Bizonylat(7010, 12, 0, 61, QStringLiteral("SZL-10"));
    Conn()->ExecSQL(QStringLiteral("insert into bizal (kod, cikk, mennyiseg, ertek) values (7010, 502, 4, 12.5)"));
    TDodez_KV_BizonylatFeladas_Kezelo h;
    h.Dodez_Kapcsolat()->Kapcsolat_Nyitasa();
    // Returns the text of the exception, or an empty string when the posting ended without one, so
    // a missing exception shows as a text mismatch.
    const auto Hibaja = [&](int Kod) {
        try {
            Feladas(h, Kod);
        } catch (const Exception& x) {
            return x.Message();
        }
        return QString();
    };
    FServer.Cikkek[QStringLiteral("DZ-200")].ID = QStringLiteral("X78");
    EXPECT_EQ(Hibaja(7010), QStringLiteral("A(z) ID mező értéke nem szám: \"X78\""));
    FServer.Cikkek[QStringLiteral("DZ-200")] = {QStringLiteral("78"), QStringLiteral("Doboz"), {QStringLiteral("5x")}};
    EXPECT_EQ(Hibaja(7010), QStringLiteral("A(z) Mert_ID mező értéke nem szám: \"5x\""));
    // The item now has only unit 6, which is IV, while the program keeps it in "db". The posting
    // must stop here, since a quantity in another unit would be booked wrongly.
    FServer.Cikkek[QStringLiteral("DZ-200")] = {QStringLiteral("78"), QStringLiteral("Doboz"), {QStringLiteral("6")}};
    EXPECT_EQ(Hibaja(7010),
              QStringLiteral("A Tervix cikk (\"P-200\") mértékegysége (\"db\") nem található a Dodez oldalon!"));
    // Errors found while the voucher is being put together must leave no record behind, or it
    // could not be posted after the data is corrected.
    EXPECT_EQ(Allapot(7010), QStringLiteral("nincs"));
    FServer.Cikkek[QStringLiteral("DZ-200")] = {QStringLiteral("78"), QStringLiteral("Doboz"), {QStringLiteral("5")}};

    FServer.Ugyfelek.clear();
    FServer.Torles();
    // An unknown customer is reported as a returned message with ID -1, not as an exception,
    // unlike the conversion errors around it.
    TEredmeny e = Feladas(h, 7010);
    EXPECT_EQ(e.ID, -1);
    EXPECT_EQ(e.Hiba, QStringLiteral("A Dodez ügyfél nem található a megadott kód alapján!"));
    EXPECT_FALSE(FServer.Muveletek().contains(QStringLiteral("InsertKeszletBizonylat")));
    EXPECT_EQ(Allapot(7010), QStringLiteral("nincs"));
    FServer.Ugyfelek = {{QStringLiteral("ABCD"), QStringLiteral("4x2")}};
    EXPECT_EQ(Hibaja(7010), QStringLiteral("A(z) ID mező értéke nem szám: \"4x2\""));
    FServer.Ugyfelek = {{QStringLiteral("ABCD"), QStringLiteral("42")}};

    // A successful answer with an id that is no number. The voucher counts as accepted, so the
    // record must stay as posted, with an empty id, to prevent a second booking.
    FServer.Valaszok[QStringLiteral("InsertKeszletBizonylat")] =
        dodeztest::Mezok({{"Msg", QString()}})
        + dodeztest::Lista(QStringLiteral("TKeszletBizonylatIDRemotable"), {dodeztest::Mezok({{"id", QStringLiteral("A-17")}})});
    EXPECT_THROW(Feladas(h, 7010), EConvertError);
    EXPECT_EQ(Allapot(7010), QStringLiteral("feladva:"));
}

// One workstation's posting, in a child run on the parent's database.
TEST_F(DodezFeladas, DISABLED_PostOnAnotherWorkstation)
{
    // The test is disabled in a normal run and starts only as a child process; the guard also
    // covers a run that includes disabled tests.
    if (!tvxtest::InChildTest())
        GTEST_SKIP();
    auto c = std::make_unique<TPgConnection>();
    // The database name comes from the parent through the environment. The connection becomes the
    // global one before the posting object is made, so records and settings are those of the
    // parent.
    c->SetDatabase(qEnvironmentVariable("DODEZ_DB"));
    c->Connect();
    UseGlobalConnection(c.get());
    QString eredmeny;
    try {
        TDodez_KV_BizonylatFeladas_Kezelo h;
        h.Dodez_Kapcsolat()->Kapcsolat_Nyitasa();
        const TEredmeny e = Feladas(h, 7001);
        // A refusal is printed with its own text and a success with the new id, so the parent can
        // tell them apart by the beginning of the line.
        eredmeny = e.ID > 0 ? QStringLiteral("OK %1").arg(e.ID) : e.Hiba;
    } catch (const std::exception& e) {
        eredmeny = QString::fromUtf8(e.what());
    }
    std::printf("EREDMENY:%s\n", eredmeny.toUtf8().constData());
    // The fixture's own connection is made global again before the local one is destroyed at the
    // end of this function.
    UseGlobalConnection(Conn());
}

// Two workstations past the first check wait at the record's table; the one
// that comes second finds the first one's record and sends nothing.
TEST_F(DodezFeladas, TwoWorkstationsPostingOneVoucherGiveOneSuccess)
{
    std::unique_ptr<TPgConnection> zar = Db().Connect();
    zar->StartTransaction();
    // A share lock lets other sessions read the table but holds up their writes. Both children
    // therefore pass the first check, which only reads, and then stop where the record is to be
    // made.
    zar->ExecSQL(QStringLiteral("lock table dodez_bizonylat_feladas in share mode"));
    std::unique_ptr<tvxtest::TChildTest> a[2];
    for (auto& g : a) {
        g = std::make_unique<tvxtest::TChildTest>(QStringLiteral("DodezFeladas.DISABLED_PostOnAnotherWorkstation"));
        g->Env(QStringLiteral("DODEZ_DB"), Db().Name()).Start();
    }
    QElapsedTimer t;
    t.start();
    // Waits until two lock requests on the table are pending, which proves that both children have
    // got that far. After 90 seconds it goes on anyway, so a child that failed to start does not
    // hang the run.
    while (zar->QueryValue(QStringLiteral("select count(*) from pg_locks l join pg_class c on c.oid = l.relation"
                                          " where c.relname = 'dodez_bizonylat_feladas' and not l.granted"))
                   .toInt()
               < 2
           && t.elapsed() < 90000)
        QThread::msleep(50);
    // Ending the transaction frees the table, and from here the two children compete for the
    // record.
    zar->Commit();
    QStringList eredmenyek;
    for (auto& g : a) {
        const tvxtest::TChildResult r = g->Wait();
        ASSERT_TRUE(r.Ok()) << r.Output.constData() << r.Errors.constData();
        const int i = r.Output.indexOf("EREDMENY:");
        ASSERT_GE(i, 0) << r.Output.constData();
        // The marker is nine characters long, and the text after it up to the line break is the
        // child's result. Other output of the child, before or after, is ignored.
        eredmenyek << QString::fromUtf8(r.Output.mid(i + 9)).section(QLatin1Char('\n'), 0, 0);
    }
    // Which child wins is open, so the results are sorted: the refusal begins with "A" and comes
    // before "OK".
    eredmenyek.sort();
    ASSERT_EQ(eredmenyek.size(), 2);
    EXPECT_EQ(eredmenyek[0], QStringLiteral("A bizonylat feladása egy másik munkahelyen már folyamatban van!"));
    EXPECT_TRUE(eredmenyek[1].startsWith(QStringLiteral("OK "))) << eredmenyek[1].toStdString();
    // Cutting the three characters of "OK " leaves the id, which must be the one stored in the
    // shared record.
    EXPECT_EQ(Allapot(7001), QStringLiteral("feladva:") + eredmenyek[1].mid(3));
}

TEST_F(DodezFeladas, RefusalsAndVouchersThatAreNotSent)
{
    Bizonylat(7002, 13, 9001, 0, QString());   // direction 0
    Bizonylat(7003, 12, 0, 61, QStringLiteral("   "));   // purchase without supplier number
    Bizonylat(7004, 12, 0, 62, QStringLiteral("SZL-1"));   // purchase, partner without customer code
    Bizonylat(7005, 15, 9001, 0, QString());   // movement kind not chosen
    Bizonylat(7006, 12, 0, 61, QStringLiteral("SZL-2/2026"));   // purchase, posted
    for (int k : {7002, 7003, 7004, 7005, 7006})
        Conn()->ExecSQL(QStringLiteral("insert into bizal (kod, cikk, mennyiseg, ertek) values ($1, 502, 4, 12.5)"), {k});
    TDodez_KV_BizonylatFeladas_Kezelo h;
    h.Dodez_Kapcsolat()->Kapcsolat_Nyitasa();
    FServer.Torles();
    struct TCase {
        int Kod;
        const char* Hiba;       // raised
        const char* Uzenet;     // returned
        bool Hivott;            // any service call made
    };
    // An error in the voucher itself is raised, while a missing customer code or a movement that
    // was not chosen comes back as a message. The last column shows how far the posting got: a
    // wrong movement or an unknown voucher stops it before any service is asked.
    for (const TCase c : {TCase{7002, "Nem feladható mozgásnem!", "", false},
                          TCase{7003, "A bizonylat szállító száma kitöltetlen!", "", true},
                          TCase{7004, "", "A Dodez ügyfél kód nincs kitöltve!", true},
                          TCase{7005, "", "A bizonylat mozgásneme (15) nincs a feladandó mozgásnemek között!", false},
                          TCase{9999, "A Tervix bizonylat fej v. tétel nem található (9999)!", "", false}}) {
        SCOPED_TRACE(c.Kod);
        FServer.Torles();
        TEredmeny e;
        try {
            e = Feladas(h, c.Kod);
            // Reached only when nothing was raised, so it fails for the cases that expect an
            // exception.
            EXPECT_STREQ(c.Hiba, "");
        } catch (const Exception& x) {
            EXPECT_EQ(x.Message(), QString::fromUtf8(c.Hiba));
        }
        // After an exception the result keeps its initial empty text, which is what the table
        // holds for those cases.
        EXPECT_EQ(e.Hiba, QString::fromUtf8(c.Uzenet));
        EXPECT_EQ(Allapot(c.Kod), QStringLiteral("nincs"));
        EXPECT_EQ(!FServer.Hivasok().isEmpty(), c.Hivott);
        EXPECT_FALSE(FServer.Muveletek().contains(QStringLiteral("InsertKeszletBizonylat")));
    }

    // Dodez refuses: the voucher is free for another posting.
    FServer.Valaszok[QStringLiteral("InsertKeszletBizonylat")] = dodeztest::Mezok({{"Msg", QStringLiteral("Zárolt időszak")}});
    try {
        Feladas(h, 7006);
        FAIL();
    } catch (const Exception& x) {
        EXPECT_EQ(x.Message(), QStringLiteral("A készletbizonylat beszúrása nem sikerült!"));
    }
    // A clear refusal differs from a lost answer: nothing was booked, so the record is removed and
    // the voucher can be sent again.
    EXPECT_EQ(Allapot(7006), QStringLiteral("nincs"));
    FServer.Valaszok.clear();
    FServer.Torles();
    const TEredmeny e = Feladas(h, 7006);
    EXPECT_EQ(e.ID, 5001);
    const dodeztest::THivas ins = FServer.Hivasok().last();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(ins.Boritek.constData(), size_t(ins.Boritek.size())));
    pugi::xml_node b = doc.document_element().child("s:Body").first_child().child("Adatok").first_child();
    EXPECT_STREQ(b.child("Hivszam").text().get(), "SZL-2/2026");
    EXPECT_STREQ(b.child("Ugyf_ID").text().get(), "42");
    EXPECT_STREQ(b.child("MTip").text().get(), "1");
    // A purchase takes its text from the remark, cut to the same 22 characters as the order number
    // of a consumption.
    EXPECT_STREQ(b.child("Szoveg").text().get(), "Beérkezett papír, rakl");
    // The purchase price is sent with a decimal comma, and the value is quantity times price: 4 *
    // 12.5 = 50. There is no job bag, so the code field stays empty.
    EXPECT_STREQ(b.child("Tetelek").first_child().child("BeszAr").text().get(), "12,5");
    EXPECT_STREQ(b.child("Tetelek").first_child().child("MErtek").text().get(), "50");
    EXPECT_STREQ(b.child("Tetelek").first_child().child("Kod1").text().get(), "");
    // The customer was looked up by its trimmed, upper-cased code, exactly.
    bool ugyfel = false;
    for (const dodeztest::THivas& hv : FServer.Hivasok())
        ugyfel |= hv.Muvelet == QLatin1String("GetUgyfelek") && hv.Parameterek.value(QStringLiteral("Ertek")) == QLatin1String("ABCD");
    EXPECT_TRUE(ugyfel);
}

TEST(DodezFeladasiKod, NormalisedForDodez)
{
    EXPECT_EQ(Dodez_KV_Feladasok::FeladasiKodNormalizalas(QStringLiteral("ab 12/3")), QStringLiteral("AB-12/3"));
    // Letters are upper-cased, and what is not a plain letter, a digit or a slash turns into a
    // hyphen here: the accented first letter, the underscore and the dot.
    EXPECT_EQ(Dodez_KV_Feladasok::FeladasiKodNormalizalas(QStringLiteral("Év_2.x")), QStringLiteral("-V-2-X"));
    // The other normalisation puts V where this one puts a hyphen, for the hyphen itself and for
    // the accented letter, so the two must not be exchanged.
    EXPECT_EQ(Dodez_Kapcsolat::DodezKodNormalizalas(QStringLiteral("ab-1é")), QStringLiteral("ABV1V"));
}

// ---- windows and hooks

TEST_F(DodezKapcsolat, SettingsWindowShowsAndSavesTheStockPostingSettings)
{
    TPgConnection* c = Conn();
    c->ExecSQL(QStringLiteral("delete from mozgas where kod between 21 and 23"));
    c->ExecSQL(QStringLiteral("insert into mozgas (kod, keszletmod, nev) values (21, 1, 'Dodez bevét'), (22, -1, 'Dodez "
                              "kiadás'), (23, 0, 'Dodez átsorolás')"));
    c->ExecSQL(QStringLiteral("delete from partner where code = 63"));
    c->ExecSQL(QStringLiteral("insert into partner (code, company) values (63, 'Koravex Zrt.')"));
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    o->WriteText(QStringLiteral("KV.Dodez.KeszletMozgasok"), QStringLiteral("22"));
    o->WriteInt(QStringLiteral("KV.Dodez.PartnerKod"), 63);
    o->WriteText(QStringLiteral("KV.Dodez.Keszlet_Bevet_Raktar_Kod"), QStringLiteral("R1"));
    std::unique_ptr<Tfrm_KVDodezOpciok> f(CreateForm<Tfrm_KVDodezOpciok>(nullptr));
    f->Prepare();
    EXPECT_EQ(f->e_Partner->text(), QStringLiteral("Koravex Zrt."));
    EXPECT_EQ(f->e_DBPwd->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f->e_ConDBPwd->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(f->e_DBPwd->isHidden());
    // The form was not shown, so isVisible would be false in any case. isVisibleTo tells whether
    // the label would appear once the form is shown.
    EXPECT_FALSE(f->lblHttpFigyelmeztetes->isVisibleTo(f.get()));
    QListWidgetItem* bevet = nullptr;
    QListWidgetItem* kiadas = nullptr;
    for (int n = 0; n < f->clb_Mozgasnemek->count(); ++n) {
        QListWidgetItem* it = f->clb_Mozgasnemek->item(n);
        // A movement kind with direction 0 cannot be posted, so the list must not offer it at all.
        EXPECT_NE(it->data(Qt::UserRole).toInt(), 23);
        if (it->data(Qt::UserRole).toInt() == 21)
            bevet = it;
        if (it->data(Qt::UserRole).toInt() == 22)
            kiadas = it;
    }
    ASSERT_TRUE(bevet && kiadas);
    EXPECT_EQ(bevet->text(), QStringLiteral("[+]Dodez bevét"));
    EXPECT_EQ(kiadas->text(), QStringLiteral("[-]Dodez kiadás"));
    EXPECT_EQ(bevet->checkState(), Qt::Unchecked);
    EXPECT_EQ(kiadas->checkState(), Qt::Checked);
    // The row is found by its key and not by position, so the edit below lands on the right row
    // whatever their order.
    kxdstools::LocateOrRaise(f->cds_Mozgasok, QStringLiteral("kod"), QStringLiteral("Bevet"), TLocateOptions(), QStringLiteral("mozgás"));
    EXPECT_EQ(f->cds_Mozgasok->FieldByName(QStringLiteral("raktar_kod"))->AsString(), QStringLiteral("R1"));
    EXPECT_EQ(f->cds_Mozgasok->FieldByName(QStringLiteral("irany"))->AsString(), QStringLiteral("növelés"));
    f->cds_Mozgasok->Edit();
    f->cds_Mozgasok->FieldByName(QStringLiteral("ikt_konyv_kod"))->SetAsString(QStringLiteral("IK-B"));
    f->cds_Mozgasok->Post();
    // The two ticks are exchanged, so the saved value must change from 22 to 21. A save that only
    // added or only kept entries would fail.
    bevet->setCheckState(Qt::Checked);
    kiadas->setCheckState(Qt::Unchecked);
    f->m_MeAtvaltas->setPlainText(QStringLiteral("  ív=IV\nkg=KG  \n"));
    f->cxButton1Click();
    EXPECT_EQ(f->ModalResult(), mrOk);
    TDodez_Kapcsolodasi_Info i;
    i.LoadFromDB();
    EXPECT_EQ(i.KeszletMozgasok, QStringLiteral("21"));
    EXPECT_EQ(i.MeAtvaltas, QStringLiteral("ív=IV\nkg=KG"));
    EXPECT_EQ(i.Mozgasok[tlm_Bevet].IktatoKonyv_Kod, QStringLiteral("IK-B"));
    // The passwords were not touched in the window, so the save has to write the same ones back
    // and protect them again.
    EXPECT_EQ(i.DbPwd, QString::fromLatin1(RendszerJelszo));
    EXPECT_TRUE(MailSecret::IsProtected(o->ReadText(QStringLiteral("KV.Dodez.DBPwd"), QString())));
    EXPECT_EQ(i.KVDodezPartnerKod, 63);

    // Nothing checked: an empty list; an http address warns.
    o->WriteText(QStringLiteral("KV.Dodez.AlapURL"), QStringLiteral("http://dodez.local:8080"));
    std::unique_ptr<Tfrm_KVDodezOpciok> g(CreateForm<Tfrm_KVDodezOpciok>(nullptr));
    g->Prepare();
    EXPECT_TRUE(g->lblHttpFigyelmeztetes->isVisibleTo(g.get()));
    EXPECT_TRUE(g->lblHttpFigyelmeztetes->text().contains(QStringLiteral("http://dodez.local:8080")));
    // With no kind ticked the stored list must be empty, which means that nothing is posted, and
    // must not keep the earlier value.
    for (int n = 0; n < g->clb_Mozgasnemek->count(); ++n)
        g->clb_Mozgasnemek->item(n)->setCheckState(Qt::Unchecked);
    g->cxButton1Click();
    i.LoadFromDB();
    EXPECT_EQ(i.KeszletMozgasok, QString());
}

// "Módosítás" picks the partner of the item numbers in the partner register,
// and the save keeps its code; the two launchers open their windows; the
// voucher download only leaves the head rows read-only at the first.
TEST_F(DodezKapcsolat, PartnerPickerLaunchersAndTheVoucherDownload)
{
    TPgConnection* c = Conn();
    c->ExecSQL(QStringLiteral("delete from partner where code in (63, 64)"));
    c->ExecSQL(QStringLiteral("insert into partner (code, company) values (63, 'Koravex Zrt.'), (64, 'Partner Dodez Kft.')"));
    GlobalOpcioTabla()->WriteInt(QStringLiteral("KV.Dodez.PartnerKod"), 63);
    std::unique_ptr<Tfrm_KVDodezOpciok> f(CreateForm<Tfrm_KVDodezOpciok>(nullptr));
    f->Prepare();
    {
        TDialogScript s;
        int latott = 0;
        // Runs while the partner window is open. The current row is read before the search moves
        // it, so the value shows where the window was opened.
        s.ExpectForm(QStringLiteral("TPartnerForm"), [&latott](TForm* d) {
            auto* p = qobject_cast<TPartnerForm*>(d);
            latott = p->PartnerLista->FieldByName(QStringLiteral("code"))->AsInteger();
            EXPECT_TRUE(p->PartnerLista->Locate(QStringLiteral("code"), 64));
            p->BitBtn1Click();
            return p->ModalResult();
        });
        f->cxButton4Click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(latott, 63) << "opened at the current partner";
    }
    EXPECT_EQ(f->e_Partner->text(), QStringLiteral("Partner Dodez Kft."));
    // The choice in the picker only changes the window; the option is written by this button, as
    // the load after it shows.
    f->cxButton1Click();
    TDodez_Kapcsolodasi_Info i;
    i.LoadFromDB();
    EXPECT_EQ(i.KVDodezPartnerKod, 64);

    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_KVDodezOpciok"), [](TForm* d) {
            EXPECT_EQ(static_cast<Tfrm_KVDodezOpciok*>(d)->e_Partner->text(), QStringLiteral("Partner Dodez Kft."));
            return mrCancel;
        });
        // The window must open with the caller's number, and the text set in it must come back
        // through the same variable when it closes with OK.
        s.ExpectForm(QStringLiteral("Tfrm_KVDodezCikkszamValaszto"), [](TForm* d) {
            auto* v = static_cast<Tfrm_KVDodezCikkszamValaszto*>(d);
            EXPECT_EQ(v->e_dodez_cikkszam->text(), QStringLiteral("DZ-1"));
            v->e_dodez_cikkszam->setText(QStringLiteral("DZ-100"));
            return mrOk;
        });
        frmKVDodezOpciok::DodezOpciokMegnyitasa();
        QString cikkszam = QStringLiteral("DZ-1");
        EXPECT_TRUE(frmKVDodezCikkszamValaszto::DodezCikkszamValasztas(cikkszam));
        EXPECT_EQ(cikkszam, QStringLiteral("DZ-100"));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }

    TDodez_Kapcsolat k;
    k.Kapcsolat_Infok_Betoltese();
    k.Kapcsolat_Nyitasa();
    TClientDataSet fej;
    fej.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    fej.CreateDataSet();
    for (int n = 1; n <= 3; ++n) {
        fej.Append();
        fej.FieldByName(QStringLiteral("kod"))->SetAsInteger(n);
        fej.Post();
    }
    FServer.Torles();
    k.KeszletKapcs()->KeszletBizonylatok_Letoltese(QStringLiteral("R1"), QStringLiteral("BEM"), &fej, nullptr);
    EXPECT_TRUE(fej.ReadOnly());
    EXPECT_EQ(fej.FieldByName(QStringLiteral("kod"))->AsInteger(), 1);
    EXPECT_EQ(fej.RecordCount(), 3);
    // The method works only on the data set it was given here and asks no service, although the
    // link is open.
    EXPECT_TRUE(FServer.Hivasok().isEmpty());
}

TEST_F(DodezKapcsolat, ItemPickerSearchesInAFreshSessionEachTime)
{
    FServer.Cikkek[QStringLiteral("DZ-100")] = {QStringLiteral("77"), QStringLiteral("Karton 70x100"), {QStringLiteral("5")}};
    // The second code begins with the first, so an exact search must find one row and a prefix
    // search two.
    FServer.Cikkek[QStringLiteral("DZ-1000")] = {QStringLiteral("78"), QStringLiteral("Karton 100x140"), {QStringLiteral("5")}};
    std::unique_ptr<Tfrm_KVDodezCikkszamValaszto> f(CreateForm<Tfrm_KVDodezCikkszamValaszto>(nullptr));
    f->e_dodez_cikkszam->setText(QStringLiteral(" DZ-100 "));
    f->FormActivate();
    // The whole life of a session for one search: it is closed at once, so a window left open does
    // not hold a session on the server.
    EXPECT_EQ(FServer.Muveletek(),
              (QStringList{"StartSession", "InitPldDB", "SetWarningBehavior", "GetCikkek", "CloseSession"}));
    EXPECT_EQ(FServer.Hivasok()[3].Parameterek.value(QStringLiteral("Ertek")), QStringLiteral("DZ\\-100"));
    EXPECT_EQ(f->c_result->RecordCount(), 1);
    EXPECT_EQ(FServer.NyitottMunkamenetek(), 0);
    // Activation happens again whenever the window gets the focus back. It must not repeat the
    // first search, so the count stays at five.
    f->FormActivate();
    EXPECT_EQ(FServer.Hivasok().size(), 5);
    FServer.Torles();
    f->c_pontos->setChecked(false);
    f->e_dodez_cikkszam->setText(QStringLiteral("DZ-1"));
    f->b_keresClick();
    // Index 3 is the search, as the three opening calls come first in the new session too. The
    // hyphen is escaped, and the percent sign is added because the exact box is not ticked.
    EXPECT_EQ(FServer.Hivasok()[3].Parameterek.value(QStringLiteral("Ertek")), QStringLiteral("DZ\\-1%"));
    EXPECT_EQ(f->c_result->RecordCount(), 2);
    // No row: OK keeps the window open.
    f->e_dodez_cikkszam->setText(QStringLiteral("NINCS"));
    f->b_keresClick();
    // The result is empty, so OK has nothing to take over and the window must stay open without a
    // result.
    f->cxButton3Click();
    EXPECT_NE(f->ModalResult(), mrOk);
    f->e_dodez_cikkszam->setText(QStringLiteral("DZ-1000"));
    f->c_pontos->setChecked(true);
    f->b_keresClick();
    f->cxButton3Click();
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(f->e_dodez_cikkszam->text(), QStringLiteral("DZ-1000"));
    // An empty search text makes no connection.
    FServer.Torles();
    // Blanks alone count as empty. Without this check a prefix search would ask for the whole item
    // list.
    f->e_dodez_cikkszam->setText(QStringLiteral("   "));
    f->b_keresClick();
    EXPECT_EQ(FServer.Hivasok().size(), 0);
}

TEST_F(DodezKapcsolat, HooksReachTheLinkAndGuardPostedVouchers)
{
    DodezInit::Initialization();
    ASSERT_TRUE(InterfacesHooks.DodezKapcsolatProc && InterfacesHooks.DodezPartnerKodProc
                && InterfacesHooks.DodezCikkszamValasztasProc && InterfacesHooks.DodezOpciokMegnyitasProc);
    GlobalOpcioTabla()->WriteInt(QStringLiteral("KV.Dodez.PartnerKod"), 64);
    EXPECT_EQ(InterfacesHooks.DodezPartnerKodProc(), 64);
    // The partner register's search opens only the customer service.
    FServer.Ugyfelek = {{QStringLiteral("KOVACS"), QStringLiteral("11")}};
    std::unique_ptr<KVDodezPartnerKereses::TDodezUgyfelKapcsolat> u = InterfacesHooks.DodezKapcsolatProc();
    u->Nyitas();
    // The second opening must add no calls, as the list of operations below contains a single
    // StartSession.
    u->Nyitas();
    TClientDataSet ds;
    u->PartnerFilter(KVDodezPartnerKereses::KeresesMezo(0), QStringLiteral("KOV"), &ds);
    EXPECT_EQ(ds.RecordCount(), 1);
    u->Zaras();
    EXPECT_EQ(FServer.Muveletek(), (QStringList{"StartSession", "InitPldDB", "SetWarningBehavior", "GetUgyfelek", "CloseSession"}));

    Conn()->ExecSQL(QStringLiteral("delete from kvsapkeszlet_feladas where bizfo_kod in (8001, 8002, 8003)"));
    // One voucher has a record in this link's table, still without an answer, one is recorded as
    // posted in the SAP table, and the third has none. Either table must block the change.
    Conn()->ExecSQL(QStringLiteral("insert into dodez_bizonylat_feladas (bizfo_kod, allapot) values (8001, 'kuldes')"));
    Conn()->ExecSQL(QStringLiteral("insert into kvsapkeszlet_feladas (bizfo_kod, allapot) values (8002, 'feladva')"));
    {
        TDialogScript s;
        // Two messages are expected for three calls: the voucher without a record must pass
        // without a dialog.
        s.Expect(QStringLiteral("Az adott bizonylat már feladásra került, ezért nem módosítható!"), QStringLiteral("OK"));
        s.Expect(QStringLiteral("Az adott bizonylat már feladásra került, ezért nem módosítható!"), QStringLiteral("OK"));
        EXPECT_TRUE(InterfacesHooks.BizonylatFeladvaTiltasProc(8001));
        EXPECT_TRUE(InterfacesHooks.BizonylatFeladvaTiltasProc(8002));
        EXPECT_FALSE(InterfacesHooks.BizonylatFeladvaTiltasProc(8003));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    {
        // Under another installation the same voucher must be free to change, although its record
        // is still in the table.
        tvxtest::TInstallationScope masik(7);
        EXPECT_FALSE(InterfacesHooks.BizonylatFeladvaTiltasProc(8001));
    }
    // The hooks are one global object, so they are emptied again; otherwise tests that run later
    // would reach this link through them.
    InterfacesHooks = TInterfacesHooks();
}

}  // namespace

}  // namespace test_dodez
