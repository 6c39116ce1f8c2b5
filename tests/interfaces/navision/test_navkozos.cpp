// The NAV link's wire form and machinery: golden envelopes of each
// operation kind, the field and enumeration names, the login on every
// request, the side files and logs without the password, no traffic without
// a base address, the record of accepted postings whatever the answer's
// prefix, the pack id, and the progress window as the operations drive it.
#include "interfaces/navision/navablak.h"
#include "interfaces/navision/navcikkek.h"
#include "interfaces/navision/navkozos.h"
#include "interfaces/navision/navregisztraciok.h"
#include "tests/interfaces/navision/navtestserver.h"

#include "framework/mailsecret.h"
#include "platform/core/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "tests/support/golden.h"
#include "tests/support/hostileanswers.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

namespace test_navkozos {

namespace {

QString Golden(const char* name) { return QStringLiteral("tests/interfaces/navision/golden/") + QString::fromLatin1(name); }

// Each block starts with a line such as "-- WS_Item.ReadMultiple" followed by the operation's
// action, so a difference in the joined golden shows which request it belongs to.
QByteArray Envelope(const QString& Page, const QString& Operation, const TSoapRecord& Request)
{
    // Inteface_Functions has its own accessor, while the other names go through Page(). The
    // comparison is exact, so the callers' spelling has to match this one.
    const TSoapInterfaceReg& I = Page == QLatin1String("Inteface_Functions") ? navregisztraciok::Inteface_Functions()
                                                                           : navregisztraciok::Page(Page);
    return "-- " + Page.toUtf8() + "." + Operation.toUtf8() + " " + I.Action(I.Operation(Operation)).toUtf8() + "\n"
           + soapregistry::WriteRequest(I, Operation, Request).ToBytes() + "\n";
}

TEST(NavRegistrations, EnvelopesOfEachOperationKindMatchTheGolden)
{
    // The blocks are joined in the order of the calls and compared as one byte string. Moving,
    // adding or dropping a request therefore changes the golden file too.
    QByteArray all;
    // ReadMultiple without a condition sends no filter; with three, three.
    TSoapRecord rm;
    rm.SetList(QStringLiteral("filter"), {});
    // These two members are set once. The later ReadMultiple requests reuse the same record and
    // set only the filter again.
    rm.Set(QStringLiteral("bookmarkKey"), QString()).Set(QStringLiteral("setSize"), QStringLiteral("0"));
    all += Envelope(QStringLiteral("WS_Item"), QStringLiteral("ReadMultiple"), rm);
    // The page name serves both the filters and the envelope, because Filter takes the page whose
    // field it names. The accented criterion also puts non-ASCII text into the golden bytes.
    const QString P = QStringLiteral("ItemLocation");
    rm.SetList(QStringLiteral("filter"), {navregisztraciok::Filter(P, QStringLiteral("Item_No"), QStringLiteral("P-100")),
                                          navregisztraciok::Filter(P, QStringLiteral("Location_Code"), L("GYÁRTÓ")),
                                          navregisztraciok::Filter(P, QStringLiteral("Lot_No"), QStringLiteral("A1"))});
    all += Envelope(P, QStringLiteral("ReadMultiple"), rm);
    // A filter on the name names the field "Name".
    rm.SetList(QStringLiteral("filter"),
               {navregisztraciok::Filter(QStringLiteral("WS_Customer"), QStringLiteral("Name_"), QStringLiteral("A*"))});
    all += Envelope(QStringLiteral("WS_Customer"), QStringLiteral("ReadMultiple"), rm);
    TSoapRecord read;
    read.Set(QStringLiteral("No"), QStringLiteral("T-0042"));
    all += Envelope(QStringLiteral("WS_Job"), QStringLiteral("Read"), read);
    // Create: only the members set, Key left out, an empty text written empty.
    TSoapRecord vevo;
    // The ampersand has to be escaped in XML, so this name makes the golden cover escaping as well
    // as accented letters.
    vevo.Set(QStringLiteral("Tervix_ID"), QStringLiteral("17"))
        .Set(QStringLiteral("Name_"), L("Nyomda & Társa Kft."))
        .Set(QStringLiteral("Address_2"), QString());
    TSoapRecord create;
    // The fields are not members of the request itself. They sit in a nested record whose member
    // name is the page name, and the other Create request below is built the same way.
    create.SetRecord(QStringLiteral("WS_Customer"), vevo);
    all += Envelope(QStringLiteral("WS_Customer"), QStringLiteral("Create"), create);
    TSoapRecord mozgas;
    // The pack id is a fixed text because NewPackID gives a different value on each call, and the
    // golden could then never match.
    mozgas.Set(QStringLiteral("PackID"), QStringLiteral("0123456789ABCDEF0101FEDCBA987654"))
        .Set(QStringLiteral("Job_No"), QStringLiteral("T-0042"))
        .Set(QStringLiteral("Entry_Type"), QStringLiteral("Return"))
        .Set(QStringLiteral("Quantity"), QStringLiteral("12.5"));
    // The request starts again from an empty record. Otherwise the WS_Customer member set for the
    // previous Create would still be in it beside WS_Job_Movement.
    create = TSoapRecord();
    create.SetRecord(QStringLiteral("WS_Job_Movement"), mozgas);
    all += Envelope(QStringLiteral("WS_Job_Movement"), QStringLiteral("Create"), create);
    TSoapRecord igeny1, igeny2;
    // The first entry carries a Key and the second does not, so the golden shows both forms of a
    // line within one UpdateMultiple list.
    igeny1.Set(QStringLiteral("Key"), QStringLiteral("12;abc=")).Set(QStringLiteral("Job_No"), QStringLiteral("T-0042"))
        .Set(QStringLiteral("Line_No"), QStringLiteral("7")).Set(QStringLiteral("Item_Lenght"), QStringLiteral("700"));
    igeny2.Set(QStringLiteral("Job_No"), QStringLiteral("T-0042")).Set(QStringLiteral("Line_No"), QStringLiteral("8"));
    TSoapRecord multi;
    multi.SetList(QStringLiteral("WS_Tervix_Material_Request_List"), {igeny1, igeny2});
    all += Envelope(QStringLiteral("WS_Tervix_Material_Request"), QStringLiteral("UpdateMultiple"), multi);
    TSoapRecord del;
    del.Set(QStringLiteral("Key"), QStringLiteral("12;abc="));
    all += Envelope(QStringLiteral("WS_Tervix_Material_Request"), QStringLiteral("Delete"), del);
    TSoapRecord post;
    post.Set(QStringLiteral("packID"), QStringLiteral("0123456789ABCDEF0101FEDCBA987654"));
    all += Envelope(QStringLiteral("Inteface_Functions"), QStringLiteral("PostDocument"), post);
    tvxtest::ExpectGolden(Golden("envelopes.xml"), all);
}

TEST(NavRegistrations, PagesOperationsAndTheTwoEntryTypesKeptApart)
{
    // Page, has Read, has Create, has Update, has Delete.
    const struct {
        // Create and Update each stand for a pair, the single operation and its Multiple form.
        // ReadMultiple, ReadByRecId, IsUpdated and GetRecIdFromKey have no column because they are
        // expected on every page.
        const char* Page;
        bool Read, Create, Update, Delete;
    } cases[] = {{"WS_Item", true, false, false, false},          {"ItemLocation", false, false, false, false},
                 {"WS_Customer", true, true, true, false},         {"WS_Job", true, true, true, false},
                 {"WS_Job_Movement", true, true, false, false},    {"WS_Tervix_Material_Request", true, true, true, true},
                 {"WS_ProductCategories", true, true, true, true}, {"WS_JobEntry", true, false, false, false},
                 {"WS_PaymentInformation", true, true, true, true}, {"WS_Location", true, true, true, true}};
    // The count ties the table above to the registrations: a page added there fails here until the
    // table has its row and this number is raised.
    ASSERT_EQ(navregisztraciok::PageNames().size(), 10);
    for (const auto& c : cases) {
        const TSoapInterfaceReg& I = navregisztraciok::Page(QString::fromLatin1(c.Page));
        // This searches the operation list by name, so an operation the page does not have comes
        // back as a plain false that can be compared with the table.
        auto has = [&I](const char* op) {
            for (const TSoapOperationReg& o : I.Operations)
                if (o.Name == QLatin1String(op))
                    return true;
            return false;
        };
        SCOPED_TRACE(c.Page);
        // The namespace ends in the page name in lower case: WS_Item gives
        // "urn:microsoft-dynamics-schemas/page/ws_item". Element and type names keep their
        // capitals.
        EXPECT_EQ(I.Namespace, QStringLiteral("urn:microsoft-dynamics-schemas/page/") + QString::fromLatin1(c.Page).toLower());
        EXPECT_EQ(has("Read"), c.Read);
        EXPECT_EQ(has("Create") && has("CreateMultiple"), c.Create);
        EXPECT_EQ(has("Update") && has("UpdateMultiple"), c.Update);
        EXPECT_EQ(has("Delete"), c.Delete);
        EXPECT_TRUE(has("ReadMultiple") && has("ReadByRecId") && has("IsUpdated") && has("GetRecIdFromKey"));
        for (const QString& t : {QStringLiteral("_Filter"), QStringLiteral("_Fields"), QStringLiteral("_List")})
            EXPECT_NE(I.Type(QString::fromLatin1(c.Page) + t), nullptr) << t.toStdString();
        EXPECT_NE(I.Type(QStringLiteral("Array_Of_") + QString::fromLatin1(c.Page) + QStringLiteral("_Filter")), nullptr);
    }
    // Whole lists are compared, so the order of the fields counts here and not just their
    // presence.
    EXPECT_EQ(navregisztraciok::FieldValues(QStringLiteral("WS_Location")),
              (QStringList{QStringLiteral("Code"), QStringLiteral("Name_")}));
    EXPECT_EQ(navregisztraciok::FieldValues(QStringLiteral("WS_Item")).size(), 13);
    EXPECT_EQ(navregisztraciok::EnumIndex(navregisztraciok::ItemLocationEntryTypes(), QStringLiteral("_blank_")), 7);
    EXPECT_EQ(navregisztraciok::EnumIndex(navregisztraciok::JobMovementEntryTypes(), QStringLiteral("Return")), 3);
    // A text that is not in the enumeration gives -1 and no exception, so a caller has to test for
    // -1 before using the result as an index.
    EXPECT_EQ(navregisztraciok::EnumIndex(navregisztraciok::JobMovementEntryTypes(), QStringLiteral("Output")), -1);
    EXPECT_EQ(navregisztraciok::EnumIndex(navregisztraciok::PaymentDocumentTypes(), QStringLiteral("Refund")), 6);
    EXPECT_ANY_THROW(navregisztraciok::Filter(QStringLiteral("WS_Item"), QStringLiteral("Name_"), QString()));
}

TEST(NavRegistrations, ARecordReadAndSentBackCarriesEveryFieldItHadPlusTheChanged)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(
        "<Read_Result xmlns=\"urn:microsoft-dynamics-schemas/page/ws_customer\"><WS_Customer><Key>K1</Key>"
        "<No>V0001</No><Name>Régi Név</Name><City>Pécs</City><Balance_LCY>12.50</Balance_LCY></WS_Customer>"
        "</Read_Result>"));
    const TSoapInterfaceReg& I = navregisztraciok::Page(QStringLiteral("WS_Customer"));
    // Reading starts at the document element, so the type asked for is the wrapper Read_Result.
    // The customer is then taken out of it by the page name. Type() returns a pointer that is
    // dereferenced here, so the name must be a registered one.
    TSoapRecord v = soapregistry::ReadRecord(I, *I.Type(QStringLiteral("Read_Result")), doc.document_element())
                        .Record(QStringLiteral("WS_Customer"));
    // The element is called Name on the wire but Name_ in the record. The Update below has to turn
    // it back into Name.
    EXPECT_EQ(v.Text(QStringLiteral("Name_")), L("Régi Név"));
    // The number is converted only when it is asked for. The record keeps the text "12.50", which
    // is why the Update below sends "12.50" and not "12.5".
    EXPECT_DOUBLE_EQ(NavKozos::FloatOf(v, QStringLiteral("Balance_LCY")), 12.5);
    // This field was not in the answer. FloatOf gives 0 for it, so the number alone does not tell
    // an absent field from a zero one.
    EXPECT_DOUBLE_EQ(NavKozos::FloatOf(v, QStringLiteral("Credit_Limit_LCY")), 0);
    // Phone_No is set last but is expected between City and Balance_LCY. The writer follows the
    // field order of the registered type, not the order in which members were set.
    v.Set(QStringLiteral("Phone_No"), QStringLiteral("+36 1 234"));
    TSoapRecord u;
    u.SetRecord(QStringLiteral("WS_Customer"), v);
    const QByteArray out = soapregistry::WriteRequest(I, QStringLiteral("Update"), u).ToBytes();
    const QByteArray expected = "<ns1:WS_Customer><ns1:Key>K1</ns1:Key><ns1:No>V0001</ns1:No><ns1:Name>Régi Név</ns1:Name>"
                                "<ns1:City>Pécs</ns1:City><ns1:Phone_No>+36 1 234</ns1:Phone_No>"
                                "<ns1:Balance_LCY>12.50</ns1:Balance_LCY></ns1:WS_Customer>";
    // Only the customer element is compared, as one unbroken run of bytes. An extra or reordered
    // field inside it fails the test, while the envelope around it is left to the golden test.
    EXPECT_TRUE(out.contains(expected)) << out.toStdString();
}

TEST(NavPackID, ThirtyTwoUpperHexDigitsWithTheFixedThirdGroupAndNewEachTime)
{
    const QString a = NavKozos::ifTervixNav_NewPackID();
    const QString b = NavKozos::ifTervixNav_NewPackID();
    // 12 + 4 + 16 makes the 32 digits. In a GUID written without hyphens (8-4-4-4-12), digits 13
    // to 16 are the third group, and that is where the fixed 0101 stands.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{12}0101[0-9A-F]{16}$")).match(a).hasMatch()) << a.toStdString();
    EXPECT_NE(a, b);
}

using NavHivas = navtest::NavSuite;

TEST_F(NavHivas, NoBaseAddressFailsBeforeAnyTraffic)
{
    // Emptying the option is the whole setup: both calls below must give up on it before they
    // connect.
    GlobalOpcioTabla()->WriteText(QStringLiteral("JGNAV_WS_BASE"), QString());
    EXPECT_FALSE(NavCikkek::ifTervixNav_GetItemSync(nullptr, true, true));
    EXPECT_EQ(NavKozos::UtolsoHiba(), L("Navision kapcsolat elérhetősége nincs beállítva!"));
    double q = 1, q2 = 1;
    QString lot;
    EXPECT_FALSE(NavCikkek::ifTervixNav_GetItemQuantity(QStringLiteral("P-1"), QString(), QStringLiteral("X"), q, q2, lot));
    // The server's count covers both calls above, so neither the item sync nor the quantity query
    // has sent anything.
    EXPECT_EQ(FServer.RequestCount(), 0);
    // The logged line is four spaces, "ERROR: ", the operation's name in brackets and the message.
    // The progress window test uses the same beginning to mark a line as an error.
    EXPECT_TRUE(Naplo().contains(L("    ERROR: (ifTervixNav_GetItemSync) Navision kapcsolat elérhetősége nincs beállítva!")));
}

TEST_F(NavHivas, LoginOnEveryRequestSideFilesBesideTheLogAndNoPasswordAnywhere)
{
    // The password is stored protected, as the mail passwords are.
    GlobalOpcioTabla()->WriteText(QStringLiteral("JGNAV_USERPASS"),
                                  MailSecret::ProtectSecret(QString::fromLatin1(navtest::Jelszo)));
    // Only the location page gets a row. Any other page gets an empty result, which the item sync
    // has to accept as success.
    FAnswer = [](const navtest::TNavKeres& k) -> QByteArray {
        if (k.Page == QLatin1String("WS_Location"))
            return "<ReadMultiple_Result><WS_Location><Key>1</Key><Code>R1</Code><Name>Fő raktár</Name></WS_Location>"
                   "</ReadMultiple_Result>";
        return "<ReadMultiple_Result/>";
    };
    // The location set outlives a single call, so one left by an earlier test is dropped first.
    // The request count below relies on the locations being read here.
    NavCikkek::FreeWSLocation();
    TClientDataSet* r = NavCikkek::aWSLocation(true);
    ASSERT_EQ(r->RecordCount(), 1);
    EXPECT_EQ(r->FieldByName(QStringLiteral("Name"))->AsString(), L("Fő raktár"));
    EXPECT_TRUE(NavCikkek::ifTervixNav_GetItemSync(nullptr, false, true));
    // One request is the location query and the other the item sync. The number of side files
    // below follows from this.
    ASSERT_EQ(FServer.RequestCount(), 2);
    for (const tvxtest::THttpsRequest& req : FServer.Requests())
        EXPECT_TRUE(req.HasHeader("Authorization"));
    // The side files: beside the application log, its base name, the time
    // stamp and the tag; none of them, nor the log, holds the password.
    const QFileInfo log(TervixNaplo::AktualisNaploFajlNev());
    // The path is escaped because its dots and separators would otherwise act as pattern signs.
    // For a log named app.log the pattern expects "app", eleven digits, then "_1B.log" or
    // "_2A.log" in the same directory.
    const QRegularExpression named(QStringLiteral("^") + QRegularExpression::escape(log.absolutePath() + QLatin1Char('/') + log.completeBaseName())
                                   + QStringLiteral("\\d{11}_(1B|2A)\\.log$"));
    QStringList side;
    // The side file names are taken from the log itself: each one is the rest of the line after
    // this label. A change to the label's wording leaves the list empty and the count below fails.
    for (const QString& line : TervixNaplo::NaploMemoriaLista())
        if (line.contains(L("A stream külső napló fájl neve: ")))
            side << line.section(L("A stream külső napló fájl neve: "), 1).trimmed();
    // Two requests with two side files each make four. The pattern allows only the tags 1B and 2A,
    // so two files with 1B leave two with 2A.
    ASSERT_EQ(side.size(), 4);
    const QByteArray pass(navtest::Jelszo);
    for (const QString& f : side) {
        EXPECT_TRUE(named.match(f).hasMatch()) << f.toStdString();
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(pass)) << f.toStdString();
    }
    EXPECT_EQ(side.filter(QStringLiteral("_1B.log")).size(), 2);
    QFile logFile(log.absoluteFilePath());
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    EXPECT_FALSE(logFile.readAll().contains(pass));
    EXPECT_FALSE(Naplo().contains(QString::fromLatin1(pass)));
    // Basic login sends user and password joined by a colon in Base64, which anyone can turn back
    // into the password. That form must therefore stay out of the log as well as the plain one.
    EXPECT_FALSE(Naplo().contains(QString::fromLatin1((QByteArray(navtest::Felhasznalo) + ":" + pass).toBase64())));
}

// Against a server that challenges, the link set to another scheme answers the
// challenge with the stored login: the query succeeds after the exchange; a
// wrong password fails it; no log or side file holds the password. An
// unknown scheme is refused before any traffic.
TEST_F(NavHivas, LoginAnswersTheServersChallengeWithTheSetScheme)
{
    // With this set, the fixture's server answers a login it did not ask for with 401, so the
    // first query below fails although the password is right.
    FKihivas = true;
    GlobalOpcioTabla()->WriteText(QStringLiteral("JGNAV_USERPASS"),
                                  MailSecret::ProtectSecret(QString::fromLatin1(navtest::Jelszo)));
    // The answer is the same for every request. Whether a query succeeds in this test therefore
    // depends on the login alone, and 4.5 shows that the answer was really read.
    FAnswer = [](const navtest::TNavKeres&) -> QByteArray {
        return "<ReadMultiple_Result><ItemLocation><Key>1</Key><Item_No>P-1</Item_No><Lot_No>B1</Lot_No>"
               "<Remaining_Quantity>4.5</Remaining_Quantity></ItemLocation></ReadMultiple_Result>";
    };
    double q = 0, q2 = 0;
    QString lot;
    // Basic, sent unasked, does not pass.
    EXPECT_FALSE(NavCikkek::ifTervixNav_GetItemQuantity(QStringLiteral("P-1"), QString(), QStringLiteral("R1"), q, q2, lot));
    EXPECT_TRUE(NavKozos::UtolsoHiba().contains(L("HTTP 401"))) << NavKozos::UtolsoHiba().toStdString();
    for (const char* mod : {"Any", "digest"}) {
        SCOPED_TRACE(mod);
        GlobalOpcioTabla()->WriteText(QStringLiteral("JGNAV_AUTH"), L(mod));
        // The headers are collected across requests. Clearing them makes the count and the last
        // header below belong to this scheme only.
        FAuthorizationok.clear();
        ASSERT_TRUE(NavCikkek::ifTervixNav_GetItemQuantity(QStringLiteral("P-1"), QString(), QStringLiteral("R1"), q, q2,
                                                           lot))
            << NavKozos::UtolsoHiba().toStdString();
        EXPECT_DOUBLE_EQ(q, 4.5);
        // The challenge, then the answer.
        ASSERT_GE(FAuthorizationok.size(), 2);
        // Both settings have to end in a Digest login. Its header names the user but carries only
        // a hash computed from the password, so the check further down can demand that no
        // collected header contains the password.
        EXPECT_TRUE(FAuthorizationok.last().startsWith("Digest username=\"NAVWS\""));
    }
    // JGNAV_AUTH still holds "digest" from the last pass of the loop, so this 401 comes after a
    // Digest exchange with the wrong password.
    GlobalOpcioTabla()->WriteText(QStringLiteral("JGNAV_USERPASS"), QStringLiteral("rossz"));
    EXPECT_FALSE(NavCikkek::ifTervixNav_GetItemQuantity(QStringLiteral("P-1"), QString(), QStringLiteral("R1"), q, q2, lot));
    EXPECT_TRUE(NavKozos::UtolsoHiba().contains(L("HTTP 401"))) << NavKozos::UtolsoHiba().toStdString();

    const QByteArray pass(navtest::Jelszo);
    EXPECT_FALSE(Naplo().contains(QString::fromLatin1(pass)));
    for (const QByteArray& a : FAuthorizationok)
        EXPECT_FALSE(a.contains(pass));
    // Every file below the log directory is searched, whatever its name, so a new kind of side
    // file is covered without changing the test.
    QDirIterator it(FLog.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains(pass)) << f.fileName().toStdString();
    }

    GlobalOpcioTabla()->WriteText(QStringLiteral("JGNAV_AUTH"), QStringLiteral("Kerberos"));
    // The earlier queries did reach the server. Without clearing them the zero below would say
    // nothing about the unknown scheme.
    FServer.ClearRequests();
    EXPECT_FALSE(NavCikkek::ifTervixNav_GetItemQuantity(QStringLiteral("P-1"), QString(), QStringLiteral("R1"), q, q2, lot));
    EXPECT_EQ(NavKozos::UtolsoHiba(), L("Ismeretlen Navision hitelesítési mód (JGNAV_AUTH): \"Kerberos\""));
    EXPECT_EQ(FServer.RequestCount(), 0);
    // The option is emptied again so that the unknown scheme does not stay in the option table
    // after this test.
    GlobalOpcioTabla()->WriteText(QStringLiteral("JGNAV_AUTH"), QString());
}

TEST_F(NavHivas, AWrongPasswordIsAFailureAndNavUnreachableStillOffersTheProducersWarehouse)
{
    GlobalOpcioTabla()->WriteText(QStringLiteral("JGNAV_USERPASS"), QStringLiteral("rossz"));
    // The prepared answer would be accepted, so the failure below can come only from the login.
    FAnswer = [](const navtest::TNavKeres&) -> QByteArray { return "<ReadMultiple_Result/>"; };
    EXPECT_FALSE(NavCikkek::ifTervixNav_GetItemSync(nullptr, false, true));
    EXPECT_FALSE(NavKozos::UtolsoHiba().isEmpty());
    TClientDataSet* r = NavCikkek::aWSLocation(true);
    // The server delivered no location, so this single row is supplied by the program itself. When
    // the query succeeds, as in the login test above, the set holds just the server's row.
    ASSERT_EQ(r->RecordCount(), 1);
    EXPECT_EQ(r->FieldByName(QStringLiteral("Code"))->AsString(), L("GYÁRTÓ"));
    EXPECT_EQ(r->FieldByName(QStringLiteral("Name"))->AsString(), L("Gyártói raktár"));
    // The substitute set is dropped here so that no later test finds it in place of locations it
    // expects to read.
    NavCikkek::FreeWSLocation();
}

TEST_F(NavHivas, SideFilesAskedForWithinOneMillisecondGetDifferentNames)
{
    // Both calls pass the same tag, operation and content and follow each other directly, so the
    // time stamp alone may not tell the two names apart.
    const QByteArray x = "<a/>";
    const QString a = NavKozos::LogStream(QStringLiteral("1B"), QStringLiteral("Read"), &x);
    const QString b = NavKozos::LogStream(QStringLiteral("1B"), QStringLiteral("Read"), &x);
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFile::exists(b));
    // A null pointer means there is nothing to write: the returned name is empty and the log gets
    // a line saying so.
    EXPECT_TRUE(NavKozos::LogStream(QStringLiteral("2A"), QStringLiteral("Read"), nullptr).isEmpty());
    EXPECT_TRUE(Naplo().contains(L("Üres, nincs teendő!")));
}

TEST_F(NavHivas, AnAcceptedRecordIsRecordedWhateverPrefixTheAnswerUses)
{
    // Answer prefix, row key, user code, rows expected.
    const struct {
        const char* Prefix;
        // Kod is the key of the program's own row and User the person posting. The last two cases
        // set one of them to 0, and each must leave the table empty.
        int Kod, User;
        int Rows;
    } cases[] = {{"Soap", 17, 950, 1}, {"s", 18, 950, 1}, {"env", 19, 950, 1}, {"Soap", 0, 950, 0}, {"Soap", 20, 0, 0}};
    for (const auto& c : cases) {
        // The table is emptied for each case, so the number of rows is that of this posting alone.
        Db().Truncate({QStringLiteral("navision_feladas")});
        const QByteArray prefix(c.Prefix);
        // The handler runs later, when the request arrives, so it keeps its own copy of the
        // prefix. It is installed again on each pass to answer with the new one.
        FServer.Handle("POST", "*", [prefix](const tvxtest::THttpsRequest&) {
            return tvxtest::THttpsReply::Text(
                200,
                navtest::NavEnvelope("<Create_Result xmlns=\"urn:microsoft-dynamics-schemas/page/ws_customer\">"
                                     "<WS_Customer><Key>32;GwAAAAJ7/1YAMAAwADEANw==</Key><No>V0017</No></WS_Customer>"
                                     "</Create_Result>",
                                     prefix),
                "text/xml");
        });
        TSoapRecord v, req;
        v.Set(QStringLiteral("Tervix_ID"), QStringLiteral("17"));
        req.SetRecord(QStringLiteral("WS_Customer"), v);
        const TSoapRecord answer =
            NavKozos::Hivas(navregisztraciok::Page(QStringLiteral("WS_Customer")), QStringLiteral("Create"), req);
        EXPECT_EQ(answer.Record(QStringLiteral("WS_Customer")).Text(QStringLiteral("No")), QStringLiteral("V0017"));
        // The answer is not passed in, yet its key and result name end up in the row. The call
        // works from what the last Hivas left behind, so it must follow that Hivas before any
        // other one is made.
        NavKozos::NavisionFeladasRogzitese(QStringLiteral("partner"), c.Kod, c.User);
        SCOPED_TRACE(c.Prefix);
        const QStringList rows = Db().QueryRows(
            QStringLiteral("select if_nev, if_key, info, tervix_tabla, tervix_kod, x_ins_user from navision_feladas"));
        ASSERT_EQ(rows.size(), c.Rows);
        if (c.Rows) {
            // The parts follow the column order of the select. The request sends Tervix_ID 17 in
            // every case, so the 18 or 19 in the row comes from the argument of the recording
            // call.
            EXPECT_EQ(rows[0], QStringLiteral("WS_Customer|32;GwAAAAJ7/1YAMAAwADEANw==|Create_Result|partner|%1|950").arg(c.Kod));
        }
    }
}

// Each hostile answer of NAV fails the call with its text within the
// deadline, memory bounded by the link's 256 MiB (the item master in one
// answer); a result outside the page's namespace is no answer.
TEST_F(NavHivas, HostileAnswersFailTheCallInTimeAndMemory)
{
    // This is 268,435,456 bytes. The reply helper below is given three times as much, 768 MiB, so
    // an answer of that size cannot fit within the bound.
    constexpr qint64 limit = 256LL * 1024 * 1024;
    const QByteArray good = navtest::NavEnvelope(
        "<Create_Result xmlns=\"urn:microsoft-dynamics-schemas/page/ws_customer\">"
        "<WS_Customer><Key>32;GwAAAAJ7/1YAMAAwADEANw==</Key><No>V0017</No></WS_Customer></Create_Result>");
    // The replacement works in place, so it is made on a copy and the good answer stays whole. The
    // two differ only in the namespace, which leaves that as the only reason to treat them
    // differently.
    const QByteArray foreign = QByteArray(good).replace("urn:microsoft-dynamics-schemas/page/ws_customer", "urn:evil");
    const auto eredmeny = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            // The values are captured by copy because the handler is called after this lambda has
            // returned, when its parameter m no longer exists.
            FServer.Handle("POST", "*", [=](const tvxtest::THttpsRequest&) {
                return tvxtest::HostileReply(m, good, foreign, 3 * limit);
            });
        },
        [&] {
            TSoapRecord v, req;
            v.Set(QStringLiteral("Tervix_ID"), QStringLiteral("17"));
            req.SetRecord(QStringLiteral("WS_Customer"), v);
            // The lambda returns an empty text only when a customer number came back, which means
            // that the answer was accepted. An exception gives its message, and a call that
            // returns without a number gives its own text, so the two kinds of refusal can be told
            // apart.
            try {
                const TSoapRecord a = NavKozos::Hivas(navregisztraciok::Page(QStringLiteral("WS_Customer")),
                                                      QStringLiteral("Create"), req);
                return a.Record(QStringLiteral("WS_Customer")).Text(QStringLiteral("No")).isEmpty()
                           ? QStringLiteral("üres válasz")
                           : QString();
            } catch (const Exception& e) {
                return e.Message();
            }
        });
    tvxtest::ExpectHostileAnswersRefused(eredmeny, limit, tvxtest::SoapHostileTexts(limit));
}

TEST(NavAblakTest, RepeatsDroppedErrorsMarkedEmptyTotalAndClosingWithoutAWindow)
{
    NavAblak::CloseInterfaceForm(false);   // no window: nothing
    EXPECT_EQ(NavAblak::Aktualis(), nullptr);
    // Buffering is switched on so that the logged lines can be read back from memory below. It is
    // switched off again at the end of the test.
    TervixNaplo::NaploPufferbeIs(true, true);
    // The result is true for the call that creates the window and false when one is already open.
    // A caller can tell from it whether closing the window is its own task.
    ASSERT_TRUE(NavAblak::ShowInterfaceForm(nullptr));
    EXPECT_FALSE(NavAblak::ShowInterfaceForm(nullptr));
    TfrmTervixNavisionInterface* w = NavAblak::Aktualis();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tervix JQNAV Interface (WS_27)"));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    w->LogLine(QStringLiteral("Egy sor"));
    w->LogLine(QStringLiteral("Egy sor"));
    // The second identical line is dropped both in the window and in the log memory, so each holds
    // the text once.
    EXPECT_EQ(w->memLog->toPlainText().count(QStringLiteral("Egy sor")), 1);
    EXPECT_EQ(TervixNaplo::NaploMemoriaLista().filter(QStringLiteral("Egy sor")).size(), 1);
    w->SetStatus(QStringLiteral("fele"), true, 50);
    // The position stood at 50. A line beginning like an error sets it back to 0 and replaces the
    // status text, without a separate call.
    w->LogLine(QStringLiteral("    ERROR: (x) baj"));
    EXPECT_EQ(w->pbStatus->value(), 0);
    EXPECT_EQ(w->labStatus->text(), L(" * HIBA TÖRTÉNT * "));
    // With a total of 0 there is no percentage to work out, so the position is 0 even though the
    // count is 5. The next call, 1 of 4, gives 25.
    w->SetStatusCount(QStringLiteral("semmi"), 0, true, 5);
    EXPECT_EQ(w->pbStatus->value(), 0);
    w->SetStatusCount(QStringLiteral("negyed"), 4, true, 1);
    EXPECT_EQ(w->pbStatus->value(), 25);
    // Mégsem: the flag for the operation, Rendben enabled.
    w->b_Megsem->click();
    EXPECT_TRUE(w->Cancelled());
    EXPECT_TRUE(w->b_Rendben->isEnabled());
    NavAblak::CloseInterfaceForm(true);
    EXPECT_EQ(NavAblak::Aktualis(), nullptr);
    TervixNaplo::NaploPufferbeIs(false, true);
}

// A tick writes the elapsed time and shows the estimate only while the
// operation is under way (position above 0 and below 100).
TEST(NavAblakTest, ATickShowsTheElapsedTimeAndTheEstimateOnlyMidway)
{
    ASSERT_TRUE(NavAblak::ShowInterfaceForm(nullptr));
    TfrmTervixNavisionInterface* w = NavAblak::Aktualis();
    // isVisibleTo asks whether the label would show if the window did, so the result does not
    // depend on the window really being on the screen.
    EXPECT_FALSE(w->labEstimated->isVisibleTo(w));
    const struct {
        int Pozicio;
        bool Latszik;
    } esetek[] = {{0, false}, {40, true}, {100, false}};
    // 0 and 100 are the two ends at which the estimate stays hidden, and 40 lies between them.
    // Going on from 40 to 100 also shows that the label is hidden again.
    for (const auto& e : esetek) {
        w->SetStatus(QStringLiteral("lépés"), true, e.Pozicio);
        // The tick is called directly, so the test neither waits for the window's timer nor
        // depends on when it fires.
        w->TimerTick();
        EXPECT_EQ(w->labEstimated->isVisibleTo(w), e.Latszik) << e.Pozicio;
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Eltelt idő: \\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d$"))
                        .match(w->labElapsed->text())
                        .hasMatch())
            << w->labElapsed->text().toStdString();
    }
    NavAblak::CloseInterfaceForm(true);
}

TEST(NavAblakTest, AFailingOperationTurnsTheWindowModalUntilRendbenAndDisablesTheOwnerMeanwhile)
{
    QWidget owner;
    owner.show();
    bool ownerDisabledWhileRunning = false;
    bool modalSeen = false;
    // After a failure Muvelet does not return until Rendben is pressed, so the click has to come
    // from inside its modal loop. This timer fires there; without it the test would wait forever.
    QTimer t;
    t.setInterval(10);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (auto* w = qobject_cast<TfrmTervixNavisionInterface*>(QApplication::activeModalWidget())) {
            // The state is read before the click, because the click ends the modal loop. By then
            // Rendben must be the only button enabled of the two, and the closing line must be in
            // the log.
            modalSeen = w->b_Rendben->isEnabled() && !w->b_Megsem->isEnabled()
                        && w->memLog->toPlainText().contains(L("Feldolgozás vége: "));
            w->b_Rendben->click();
        }
    });
    t.start();
    const bool ok = NavKozos::Muvelet(QStringLiteral("Proba"), QString(), &owner, false, NavKozos::TMuveletFajta::Feladas,
                                      NavKozos::TZaras::Letrehozo, [&] {
                                          // The owner is checked from inside the operation, the
                                          // only moment at which it is expected to be disabled.
                                          // The exception then becomes the false result and the
                                          // text of UtolsoHiba.
                                          ownerDisabledWhileRunning = !owner.isEnabled();
                                          throw Exception(QStringLiteral("nem megy"));
                                      });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(ownerDisabledWhileRunning);
    EXPECT_TRUE(modalSeen);
    EXPECT_EQ(NavAblak::Aktualis(), nullptr);
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_EQ(NavKozos::UtolsoHiba(), QStringLiteral("nem megy"));
    // Success: no modal loop, the window freed by the call that made it.
    modalSeen = false;
    EXPECT_TRUE(NavKozos::Muvelet(QStringLiteral("Proba"), QString(), &owner, false, NavKozos::TMuveletFajta::Feladas,
                                  NavKozos::TZaras::Letrehozo, [] {}));
    // The timer is still running during the second call, so a modal window left after a success
    // would be noticed and closed by it instead of stopping the test.
    EXPECT_FALSE(modalSeen);
    EXPECT_EQ(NavAblak::Aktualis(), nullptr);
}

}  // namespace

}  // namespace test_navkozos
